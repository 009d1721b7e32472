/*
 * Turns the command line into one TCliRequest, or throws TUsageError with a message naming what is
 * wrong. One option table feeds both the Qt parser and CliOptions; ParseArguments parses against
 * it, settles which command is asked for and lets the Read functions check their options and fill
 * their fields of the shared request. Help and version come first, then output format and
 * language, then the commands that stand alone, and last the ones that need a place and a clock.
 * The order matters in one place above all: ReadTwilight looks at the format that ReadOutput has
 * stored.
 */
#include "cli/Request.h"

#include "astro/DateTime.h"
#include "cli/Arguments.h"
#include "cli/Coordinates.h"
#include "cli/Output.h"
#include "cli/ZoneNames.h"
#include "platform/Integer.h"
#include "results/DateText.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// The description of --limit below repeats this number, so the two change together.
constexpr int defaultFindLimit = 20;

// The names must match the literals that the Read functions ask for, since the parser knows an
// option only through its row here. A row without a value name becomes a flag; of the rows with
// one, only "place" may be given more than once.
const TOptionRow optionRows[] = {
    {"place", nullptr, "NAME",
     "a locality of the locality file by its name, else a place of the world as \"Name\" or \"Name, CC\" "
     "(\"Auckland, NZ\"); the exact name first, then without regard to case and accents; may be repeated"},
    {"all-places", nullptr, nullptr, "every locality of the locality file, in the file's order"},
    {"db", nullptr, "FILE", "the locality file to read instead of the program's lokality.xml"},
    {"lat", nullptr, "LATITUDE", "a typed place's latitude: 48:37:04N, 48.6178N or -33.9 (north positive)"},
    {"lon", nullptr, "LONGITUDE", "a typed place's longitude: 19:08:22E, 19.1394E or -77.03 (east positive)"},
    {"offset", nullptr, "HOURS",
     "a typed place's clock offset from UTC, -12:00 to +14:00, such as +1:00 or -3:30; alone, it asks for --basis local"},
    {"name", nullptr, "TEXT", "a typed place's name in the output (empty unless given)"},
    {"date", nullptr, "YYYY-MM-DD", "one day (default: today)"},
    {"month", nullptr, "YYYY-MM", "every day of a month"},
    {"year", nullptr, "YYYY", "every day of a year"},
    {"from", nullptr, "YYYY-MM-DD", "the first day of a range, with --to"},
    {"to", nullptr, "YYYY-MM-DD", "the last day of a range, with --from"},
    {"basis", nullptr, "BASIS",
     "utc, cet, cest, local or clock: the clock the times are given in (default: clock, the zone of the place's "
     "coordinates with its summer time; local with --offset)"},
    {"zone", nullptr, "ZONE", "an IANA time zone such as Europe/Bratislava as every place's clock, with its offset on each day"},
    {"twilight", nullptr, "KIND", "civil, nautical, astronomical or all: the dawn and dusk of that twilight too"},
    {"at", nullptr, "YYYY-MM-DDTHH:MM", "the Sun's altitude and azimuth at that moment on the clock of the basis, for each place"},
    {"find", nullptr, "TEXT", "the places whose name matches, best first, from the locality file and the world's places"},
    {"limit", nullptr, "COUNT", "how many places --find gives at most (default: 20)"},
    {"lang", nullptr, "LANG", "sk, en or hu: the language of the result lines (default: sk)"},
    {"csv", nullptr, nullptr, "comma-separated values, a header line first"},
    {"json", nullptr, nullptr, "a JSON array of one object per record"},
    {"ndjson", nullptr, nullptr, "the same objects, one per line, without the array"},
    {"easter", nullptr, "YEAR", "the date of Easter Sunday in that year"},
    {"moon", nullptr, "YYYY-MM-DD", "the Moon's phase on that day and the picture the program shows"},
    {"help", "h", nullptr, "this text"},
    {"version", nullptr, nullptr, "the program's version"},
};

// What goes only with some commands.
const char *const placeOptions[] = {"place", "all-places", "db", "lat", "lon", "offset", "name"};
// A new option of one of these groups has to join its list: --easter and --moon return without
// reading such options, so one left out here would be ignored without a word.
const char *const spanOptions[] = {"date", "month", "year", "from", "to"};
// Kept apart from the days because --at refuses those but still takes a clock.
const char *const clockOptions[] = {"basis", "zone"};
const char *const detailOptions[] = {"twilight", "at", "find", "limit"};

// The twilights by their names on the command line.
struct TTwilightName {
    const char *name;
    THorizon horizon;
};
// With "all" the horizons enter the request in the order of these rows, and TCliRequest::twilights
// promises THorizon's order.
const TTwilightName twilightNames[] = {
    {"civil", THorizon::Civil}, {"nautical", THorizon::Nautical}, {"astronomical", THorizon::Astronomical}};

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Never returns, which is why callers may dereference an optional right after the check that calls
// this. The message often quotes what the user typed, so it goes through OneLine first.
[[noreturn]] void Fail(const QString &message)
{
    throw TUsageError(OneLine(message).toStdString());
}

QString Option(const char *name)
{
    return QStringLiteral("--") + QLatin1String(name);
}

bool IsSet(const QCommandLineParser &parser, const char *name)
{
    return parser.isSet(QLatin1String(name));
}

QString Value(const QCommandLineParser &parser, const char *name)
{
    return parser.value(QLatin1String(name));
}

// Counts options, not occurrences: one option given twice still counts as one here. The message
// lists the whole group, so --csv with --json is answered with "give only one of --csv, --json,
// --ndjson".
void RequireOneAtMost(const QCommandLineParser &parser, std::initializer_list<const char *> names)
{
    const auto set = std::count_if(names.begin(), names.end(), [&](const char *name) { return IsSet(parser, name); });
    if (set > 1) {
        QStringList options;
        for (const char *name : names)
            options << Option(name);
        Fail(QStringLiteral("give only one of %1").arg(options.join(QStringLiteral(", "))));
    }
}

// Fails on the first option of the list that is set beside the command. The command itself is
// skipped because "at" and "find" stand in detailOptions too, and `allowed` exempts one more. With
// command "find" and allowed "db", --db passes while --lat gives "--find does not go with --lat".
template <std::size_t N>
void RefuseWith(const QCommandLineParser &parser, const char *command, const char *const (&others)[N],
                const char *allowed = nullptr)
{
    for (const char *other : others) {
        if (qstrcmp(other, command) != 0 && (!allowed || qstrcmp(other, allowed) != 0) && IsSet(parser, other))
            Fail(QStringLiteral("%1 does not go with %2").arg(Option(command), Option(other)));
    }
}

// The pattern over the whole text: a plain $ would also let a final line break through.
QRegularExpression WholePattern(const char *pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
}

// A number that the pattern has already taken as ASCII digits; still checked.
int Number(const QString &option, const QString &text, const QString &digits)
{
    const std::optional<int> value = ParseInteger(digits);
    if (!value)
        Fail(QStringLiteral("%1 %2: not a number").arg(option, Quoted(text)));
    return *value;
}

// Both bounds are included. Days, months and years all pass through here, so the three accept the
// same span of years.
void RequireCalendarYear(const QString &option, const QString &text, int year)
{
    if (year < Dates::FirstYear || year > Dates::LastYear)
        Fail(QStringLiteral("%1 %2: the year lies outside %3-%4")
                 .arg(option, Quoted(text))
                 .arg(Dates::FirstYear)
                 .arg(Dates::LastYear));
}

// Checks form, then year, then calendar, so each mistake gets its own message. "2023-2-9" fails
// the form; "2023-02-29" has the right form but fails isValid(), as 2023 is no leap year.
QDate ParseDay(const QString &option, const QString &text)
{
    static const QRegularExpression form = WholePattern("([0-9]{4})-([0-9]{2})-([0-9]{2})");
    const auto match = form.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("%1 %2: not a date of the form YYYY-MM-DD").arg(option, Quoted(text)));
    const int year = Number(option, text, match.captured(1));
    RequireCalendarYear(option, text, year);
    const QDate date(year, Number(option, text, match.captured(2)), Number(option, text, match.captured(3)));
    if (!date.isValid())
        Fail(QStringLiteral("%1 %2: no such day").arg(option, Quoted(text)));
    return date;
}

int ParseYear(const QString &option, const QString &text)
{
    // At most four digits, so the number cannot overflow an int.
    static const QRegularExpression form = WholePattern("[0-9]{1,4}");
    if (!form.match(text).hasMatch())
        Fail(QStringLiteral("%1 %2: not a year").arg(option, Quoted(text)));
    const int year = Number(option, text, text);
    RequireCalendarYear(option, text, year);
    return year;
}

// Gives the first day of the month; ReadDays works out the last day from it.
QDate ParseMonth(const QString &option, const QString &text)
{
    static const QRegularExpression form = WholePattern("([0-9]{4})-([0-9]{2})");
    const auto match = form.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("%1 %2: not a month of the form YYYY-MM").arg(option, Quoted(text)));
    // Only the year's digits are handed on, so a year out of range is quoted without its month.
    const int year = ParseYear(option, match.captured(1));
    const int month = Number(option, text, match.captured(2));
    if (month < 1 || month > 12)
        Fail(QStringLiteral("%1 %2: no such month").arg(option, Quoted(text)));
    return QDate(year, month, 1);
}

// Leaves `database` unset without --db, which stands for the program's own locality file. Both
// ReadPlaces and ReadFind end up here, the two ways in which that file is used.
void ReadDatabase(const QCommandLineParser &parser, TCliRequest &request)
{
    if (!IsSet(parser, "db"))
        return;
    const QString name = Value(parser, "db");
    // An empty name is no file; taking the program's own one instead would hide the mistake.
    if (name.isEmpty())
        Fail(QStringLiteral("--db \"\": no file name"));
    request.database = name;
}

// Takes exactly one source of places: names or all of the locality file, or one typed pair of
// coordinates. Options that mean something only for the other source are refused rather than
// ignored.
void ReadPlaces(const QCommandLineParser &parser, TCliRequest &request)
{
    const bool fromFile = IsSet(parser, "place") || IsSet(parser, "all-places");
    const bool typed = IsSet(parser, "lat") || IsSet(parser, "lon");
    if (fromFile && typed)
        Fail(QStringLiteral("name places either from the locality file (--place, --all-places) or by --lat and --lon"));
    if (!fromFile && !typed)
        Fail(QStringLiteral("no place given: use --place, --all-places, or --lat and --lon"));
    RequireOneAtMost(parser, {"place", "all-places"});
    if (fromFile) {
        for (const char *typedOnly : {"offset", "name"}) {
            if (IsSet(parser, typedOnly))
                Fail(QStringLiteral("%1 is for a place given by --lat and --lon").arg(Option(typedOnly)));
        }
        // values() keeps every --place in the order given; with --all-places the list is empty and
        // the flag alone speaks.
        request.placeNames = parser.values(QStringLiteral("place"));
        request.allPlaces = IsSet(parser, "all-places");
        ReadDatabase(parser, request);
        return;
    }
    if (IsSet(parser, "db"))
        Fail(QStringLiteral("--db is for places from the locality file"));
    // At least one of the two is set by now, so this catches a half-given pair.
    if (!IsSet(parser, "lat") || !IsSet(parser, "lon"))
        Fail(QStringLiteral("a typed place needs both --lat and --lon"));
    const QString latitudeText = Value(parser, "lat");
    const auto latitude = ParseLatitude(latitudeText);
    if (!latitude)
        Fail(QStringLiteral("--lat %1: not a latitude (48:37:04N, 48.6178N or -33.9, at most 90°)").arg(Quoted(latitudeText)));
    const QString longitudeText = Value(parser, "lon");
    const auto longitude = ParseLongitude(longitudeText);
    if (!longitude)
        Fail(QStringLiteral("--lon %1: not a longitude (19:08:22E, 19.1394E or -77.03, at most 180°)").arg(Quoted(longitudeText)));
    // Without --offset the typed place carries a zero offset, and ReadClock then leaves the basis
    // at the place's own clock instead of switching it to local.
    std::optional<TOffsetText> offset = TOffsetText{QStringLiteral("0"), QStringLiteral("0")};
    if (IsSet(parser, "offset")) {
        const QString offsetText = Value(parser, "offset");
        offset = ParseClockOffset(offsetText);
        // The limits are held in minutes and multiplied by 60 for OffsetText, so the message
        // follows the constants if they change.
        if (!offset)
            Fail(QStringLiteral("--offset %1: not a clock offset from %2 to %3")
                     .arg(Quoted(offsetText), OffsetText(MinClockOffsetMinutes * 60), OffsetText(MaxClockOffsetMinutes * 60)));
    }
    request.typedPlace = TypedLocality(ShownArgument(Value(parser, "name")), *offset, *latitude, *longitude);
}

// Sets the first and last day, both included. Without any day option both are `today`; monthBlocks
// is set only where the span is made of whole months by request, so --from and --to over a full
// month leave it false.
void ReadDays(const QCommandLineParser &parser, TCliRequest &request, QDate today)
{
    const bool range = IsSet(parser, "from") || IsSet(parser, "to");
    // --from and --to count together as one span: given both, the sum is 1, while --date with
    // --from makes 2 and fails.
    const int spans = int(IsSet(parser, "date")) + int(IsSet(parser, "month")) + int(IsSet(parser, "year")) + int(range);
    if (spans > 1)
        Fail(QStringLiteral("give only one of --date, --month, --year, or --from with --to"));
    request.first = request.last = today;
    if (IsSet(parser, "date")) {
        request.first = request.last = ParseDay(QStringLiteral("--date"), Value(parser, "date"));
    } else if (IsSet(parser, "month")) {
        request.first = ParseMonth(QStringLiteral("--month"), Value(parser, "month"));
        // The first day is already counted, hence the minus one: for 2024-02, 29 days, adding 28
        // to 1 February gives 29 February.
        request.last = request.first.addDays(request.first.daysInMonth() - 1);
        request.monthBlocks = true;
    } else if (IsSet(parser, "year")) {
        const int year = ParseYear(QStringLiteral("--year"), Value(parser, "year"));
        request.first = QDate(year, 1, 1);
        request.last = QDate(year, 12, 31);
        request.monthBlocks = true;
    } else if (range) {
        // A missing end is refused, not filled in with today.
        if (!IsSet(parser, "from") || !IsSet(parser, "to"))
            Fail(QStringLiteral("a range needs both --from and --to"));
        request.first = ParseDay(QStringLiteral("--from"), Value(parser, "from"));
        request.last = ParseDay(QStringLiteral("--to"), Value(parser, "to"));
        // Equal days pass and make a range of one day.
        if (request.last < request.first)
            Fail(QStringLiteral("--to %1 lies before --from %2").arg(Quoted(Value(parser, "to")), Quoted(Value(parser, "from"))));
    }
}

// Called only when --zone is set. The name must match in case too, but the suggestions ignore
// case, so "europe/bratislava" is refused with "Europe/Bratislava" first among the nearest where
// the system has that zone.
void ReadZone(const QCommandLineParser &parser, TCliRequest &request)
{
    const QString zone = Value(parser, "zone");
    if (!IsSystemZoneName(zone)) {
        const QStringList nearest = NearestZoneNames(zone, SystemZoneNames(), 3);
        Fail(QStringLiteral("--zone %1: not a time zone of this system%2")
                 .arg(Quoted(zone),
                      nearest.isEmpty() ? QString() : QStringLiteral("; the nearest: ") + nearest.join(QStringLiteral(", "))));
    }
    request.zone = zone;
}

// The place's own clock unless a basis, a zone or a typed offset says otherwise.
void ReadClock(const QCommandLineParser &parser, TCliRequest &request)
{
    // --offset is not part of this pair: an explicit --basis or --zone may stand beside it and
    // wins over the local basis that the offset alone would choose.
    RequireOneAtMost(parser, {"basis", "zone"});
    const TTimeBasis &clock = TimeBases()[tfClock];
    request.basis = IsSet(parser, "offset") ? &TimeBases()[tfLocal] : &clock;
    if (IsSet(parser, "basis")) {
        const QString key = Value(parser, "basis");
        // An unknown key gives null and fails at once, so the basis is set whenever this function
        // returns.
        request.basis = FindTimeBasis(QStringView(key));
        if (!request.basis)
            Fail(QStringLiteral("--basis %1: not one of utc, cet, cest, local, clock").arg(Quoted(key)));
    }
    if (IsSet(parser, "zone")) {
        ReadZone(parser, request);
        // A zone works only through the place's clock, so this also replaces the local basis
        // chosen for a typed --offset.
        request.basis = &clock;
    }
}

// Has to run after ReadOutput: the last check reads the format, which would still be Text before
// it.
void ReadTwilight(const QCommandLineParser &parser, TCliRequest &request)
{
    if (!IsSet(parser, "twilight"))
        return;
    const QString kind = Value(parser, "twilight");
    for (const TTwilightName &twilight : twilightNames) {
        // "all" matches every row and collects three horizons, "nautical" matches one. A word that
        // matches none leaves the list empty, which is how the check below knows it.
        if (kind == QLatin1String("all") || kind == QLatin1String(twilight.name))
            request.twilights.push_back(twilight.horizon);
    }
    if (request.twilights.empty())
        Fail(QStringLiteral("--twilight %1: not one of civil, nautical, astronomical, all").arg(Quoted(kind)));
    if (request.format == TCliRequest::Format::Text)
        Fail(QStringLiteral("--twilight needs --csv, --json or --ndjson: a result line holds sunrise, solar noon and sunset"));
}

// Fills atDate and atTime as written; no zone is applied here, since the clock is the request's
// basis. The date goes through ParseDay and so keeps its limits on the year.
void ReadMoment(const QCommandLineParser &parser, TCliRequest &request)
{
    static const QRegularExpression form = WholePattern("([0-9]{4}-[0-9]{2}-[0-9]{2})T([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?");
    const QString text = Value(parser, "at");
    const auto match = form.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("--at %1: not a moment of the form YYYY-MM-DDTHH:MM").arg(Quoted(text)));
    request.atDate = ParseDay(QStringLiteral("--at"), match.captured(1));
    // Seconds are optional: "T12:30" leaves the fourth group empty and gives 0 seconds,
    // "T12:30:45" gives 45.
    request.atTime = QTime(Number(QStringLiteral("--at"), text, match.captured(2)),
                           Number(QStringLiteral("--at"), text, match.captured(3)),
                           match.capturedLength(4) > 0 ? Number(QStringLiteral("--at"), text, match.captured(4)) : 0);
    // The pattern checks only digits, so 24:00 and 12:60 come this far and are refused here.
    if (!request.atTime.isValid())
        Fail(QStringLiteral("--at %1: no such time of day").arg(Quoted(text)));
}

// Blanks alone count as nothing to look for. Trimming serves only that test; the stored text keeps
// its outer blanks.
void ReadFind(const QCommandLineParser &parser, TCliRequest &request)
{
    request.findText = ShownArgument(Value(parser, "find"));
    if (request.findText.trimmed().isEmpty())
        Fail(QStringLiteral("--find \"\": nothing to look for"));
    request.findLimit = defaultFindLimit;
    if (IsSet(parser, "limit")) {
        // Six digits cap the count at 999999, well within an int. "0" fits the pattern and is
        // refused by the comparison with 1, while "007" is taken as 7.
        static const QRegularExpression form = WholePattern("[0-9]{1,6}");
        const QString text = Value(parser, "limit");
        if (!form.match(text).hasMatch() || Number(QStringLiteral("--limit"), text, text) < 1)
            Fail(QStringLiteral("--limit %1: not a count from 1").arg(Quoted(text)));
        request.findLimit = Number(QStringLiteral("--limit"), text, text);
    }
    ReadDatabase(parser, request);
}

// Runs before the commands part, so --easter, --moon and --find accept a format and a language
// too. Where nothing is given, the request keeps its defaults, Text and Slovak.
void ReadOutput(const QCommandLineParser &parser, TCliRequest &request)
{
    RequireOneAtMost(parser, {"csv", "json", "ndjson"});
    if (IsSet(parser, "csv"))
        request.format = TCliRequest::Format::Csv;
    if (IsSet(parser, "json"))
        request.format = TCliRequest::Format::Json;
    if (IsSet(parser, "ndjson"))
        request.format = TCliRequest::Format::Ndjson;
    if (IsSet(parser, "lang")) {
        const QString code = Value(parser, "lang");
        // Held in a variable so that both iterators come from the same range and `found` can still
        // be read after the search. The code is compared with regard to case.
        const auto languages = UiLanguages();
        const auto found = std::find_if(languages.begin(), languages.end(),
                                        [&code](const TLanguageInfo &info) { return code == QLatin1String(info.code); });
        if (found == languages.end())
            Fail(QStringLiteral("--lang %1: not one of sk, en, hu").arg(Quoted(code)));
        request.language = found->language;
    }
}

void DefineOptions(QCommandLineParser &parser)
{
    // Makes "-lat" mean --lat; by default Qt would read it as the three short options l, a and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TOptionRow &row : optionRows) {
        QStringList names{QLatin1String(row.name)};
        if (row.shortName)
            names << QLatin1String(row.shortName);
        QCommandLineOption option(names, QLatin1String(row.description));
        // The value name is what makes Qt expect a value after the option; without it the option
        // is a flag.
        if (row.valueName)
            option.setValueName(QLatin1String(row.valueName));
        parser.addOption(option);
    }
}

} // namespace

// A view of the static table, valid for the whole run. Whoever lists the options sees the very
// rows the parser was built from.
std::span<const TOptionRow> CliOptions()
{
    return optionRows;
}

// Errors that concern the line as a whole come first: unknown options, stray words, repeated
// values. They are therefore reported even beside --help. After that each command returns as soon
// as its own options are read, and what falls through to the end is the default command, SunTimes.
TCliRequest ParseArguments(const QStringList &arguments, QDate today)
{
    QCommandLineParser parser;
    DefineOptions(parser);
    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("orvik-cli")} + arguments))
        Fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        Fail(QStringLiteral("unexpected argument %1").arg(Quoted(parser.positionalArguments().front())));
    // The parser's value() gives the last of several values, so a second --lat would silently
    // replace the first. Repeated flags change nothing and pass.
    for (const TOptionRow &row : optionRows) {
        if (row.valueName && parser.values(QLatin1String(row.name)).size() > 1 && qstrcmp(row.name, "place") != 0)
            Fail(QStringLiteral("%1 given more than once").arg(Option(row.name)));
    }

    TCliRequest request;
    // Help wins when both are set. The remaining options are not examined, so a bad latitude does
    // not keep the user from the help text.
    if (IsSet(parser, "help") || IsSet(parser, "version")) {
        request.command = IsSet(parser, "help") ? TCliRequest::Command::Help : TCliRequest::Command::Version;
        return request;
    }
    ReadOutput(parser, request);
    // None of the four is fine too; the request then stays at SunTimes.
    RequireOneAtMost(parser, {"easter", "moon", "find", "at"});
    // These two need neither place, day span nor clock, so all four lists are refused. Only the
    // format and the language may go with them.
    for (const char *alone : {"easter", "moon"}) {
        if (!IsSet(parser, alone))
            continue;
        RefuseWith(parser, alone, placeOptions);
        RefuseWith(parser, alone, spanOptions);
        RefuseWith(parser, alone, clockOptions);
        RefuseWith(parser, alone, detailOptions);
    }
    if (IsSet(parser, "easter")) {
        request.command = TCliRequest::Command::Easter;
        request.easterYear = ParseYear(QStringLiteral("--easter"), Value(parser, "easter"));
        return request;
    }
    if (IsSet(parser, "moon")) {
        request.command = TCliRequest::Command::Moon;
        request.moonDate = ParseDay(QStringLiteral("--moon"), Value(parser, "moon"));
        return request;
    }
    if (IsSet(parser, "find")) {
        // --db stays allowed because the search covers the locality file as well.
        RefuseWith(parser, "find", placeOptions, "db");
        RefuseWith(parser, "find", spanOptions);
        RefuseWith(parser, "find", clockOptions);
        RefuseWith(parser, "find", detailOptions, "limit");
        request.command = TCliRequest::Command::Find;
        ReadFind(parser, request);
        return request;
    }
    // --find has returned by now, and the loop above has refused --limit for --easter and --moon,
    // so this guards the commands that need a place.
    if (IsSet(parser, "limit"))
        Fail(QStringLiteral("--limit goes with --find"));
    // Refuses --offset for places from the file, so ReadClock afterwards meets an offset only with
    // a typed place.
    ReadPlaces(parser, request);
    ReadClock(parser, request);
    if (IsSet(parser, "at")) {
        // The moment brings its own date, so no span of days may stand beside it; the second list
        // keeps --twilight out.
        RefuseWith(parser, "at", spanOptions);
        RefuseWith(parser, "at", detailOptions);
        request.command = TCliRequest::Command::SunPosition;
        ReadMoment(parser, request);
        return request;
    }
    ReadDays(parser, request, today);
    ReadTwilight(parser, request);
    return request;
}
