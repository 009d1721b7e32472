#include "cli/Request.h"

#include "cli/Coordinates.h"
#include "platform/Integer.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

// The years the program's calendar can name.
constexpr int firstYear = 1;
constexpr int lastYear = 9999;

struct TOptionRow {
    const char *name;
    const char *valueName; // nullptr: a flag
    const char *description;
};

const TOptionRow optionRows[] = {
    {"place", "NAME", "a locality of the locality file by its exact name; may be repeated"},
    {"all-places", nullptr, "every locality of the locality file, in the program's order"},
    {"db", "FILE", "the locality file to read instead of the program's lokality.xml"},
    {"lat", "LATITUDE", "a typed place's latitude: 48:37:04N, 48.6178N or -33.9 (north positive)"},
    {"lon", "LONGITUDE", "a typed place's longitude: 19:08:22E, 19.1394E or -77.03 (east positive)"},
    {"offset", "HOURS", "a typed place's clock offset from UTC, for --basis local: +1:00, -3:30 (default +0:00)"},
    {"name", "TEXT", "a typed place's name in the output (empty unless given)"},
    {"date", "YYYY-MM-DD", "one day (default: today)"},
    {"month", "YYYY-MM", "every day of a month"},
    {"year", "YYYY", "every day of a year"},
    {"basis", "BASIS", "utc, cet, cest or local: the clock the times are given in (default: cet)"},
    {"zone", "ZONE", "an IANA time zone such as Europe/Bratislava, its offset taken on each day"},
    {"lang", "LANG", "sk, en or hu: the language of the result lines (default: sk)"},
    {"csv", nullptr, "comma-separated values with ISO 8601 local times"},
    {"json", nullptr, "a JSON array with ISO 8601 local times"},
    {"easter", "YEAR", "the date of Easter Sunday in that year"},
    {"moon", "YYYY-MM-DD", "the Moon's phase on that day and the picture the program shows"},
    {"help", nullptr, "this text"},
    {"version", nullptr, "the program's version"},
};

// What a place, a span, a clock or an output option means only with others.
const char *const placeOptions[] = {"place", "all-places", "db", "lat", "lon", "offset", "name"};
const char *const dayOptions[] = {"date", "month", "year", "basis", "zone"};

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

[[noreturn]] void Fail(const QString &message)
{
    throw TUsageError(message.toStdString());
}

QString Option(const char *name)
{
    return QStringLiteral("--") + QLatin1String(name);
}

int CountSet(const QCommandLineParser &parser, std::initializer_list<const char *> names)
{
    int set = 0;
    for (const char *name : names)
        set += parser.isSet(QLatin1String(name)) ? 1 : 0;
    return set;
}

void RequireOneAtMost(const QCommandLineParser &parser, std::initializer_list<const char *> names)
{
    if (CountSet(parser, names) > 1) {
        QStringList options;
        for (const char *name : names)
            options << Option(name);
        Fail(QStringLiteral("give only one of %1").arg(options.join(QStringLiteral(", "))));
    }
}

template <std::size_t N>
void RefuseWith(const QCommandLineParser &parser, const char *command, const char *const (&others)[N])
{
    for (const char *other : others) {
        if (parser.isSet(QLatin1String(other)))
            Fail(QStringLiteral("%1 does not go with %2").arg(Option(command), Option(other)));
    }
}

QDate ParseDay(const QString &option, const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("%1 %2: not a date of the form YYYY-MM-DD").arg(option, Quoted(text)));
    const int year = *ParseInteger(match.captured(1));
    const QDate date(year, *ParseInteger(match.captured(2)), *ParseInteger(match.captured(3)));
    if (year < firstYear || year > lastYear)
        Fail(QStringLiteral("%1 %2: the year lies outside %3-%4").arg(option, Quoted(text)).arg(firstYear).arg(lastYear));
    if (!date.isValid())
        Fail(QStringLiteral("%1 %2: no such day").arg(option, Quoted(text)));
    return date;
}

int ParseYear(const QString &option, const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{1,4}$"));
    if (!form.match(text).hasMatch())
        Fail(QStringLiteral("%1 %2: not a year").arg(option, Quoted(text)));
    const int year = *ParseInteger(text);
    if (year < firstYear || year > lastYear)
        Fail(QStringLiteral("%1 %2: the year lies outside %3-%4").arg(option, Quoted(text)).arg(firstYear).arg(lastYear));
    return year;
}

QDate ParseMonth(const QString &option, const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("%1 %2: not a month of the form YYYY-MM").arg(option, Quoted(text)));
    const int year = ParseYear(option, match.captured(1));
    const int month = *ParseInteger(match.captured(2));
    if (month < 1 || month > 12)
        Fail(QStringLiteral("%1 %2: no such month").arg(option, Quoted(text)));
    return QDate(year, month, 1);
}

void ReadPlaces(const QCommandLineParser &parser, TCliRequest &request)
{
    const bool fromFile = parser.isSet(QStringLiteral("place")) || parser.isSet(QStringLiteral("all-places"));
    const bool typed = parser.isSet(QStringLiteral("lat")) || parser.isSet(QStringLiteral("lon"));
    if (fromFile && typed)
        Fail(QStringLiteral("name places either from the locality file (--place, --all-places) or by --lat and --lon"));
    if (!fromFile && !typed)
        Fail(QStringLiteral("no place given: use --place, --all-places, or --lat and --lon"));
    RequireOneAtMost(parser, {"place", "all-places"});
    if (fromFile) {
        for (const char *typedOnly : {"offset", "name"}) {
            if (parser.isSet(QLatin1String(typedOnly)))
                Fail(QStringLiteral("%1 is for a place given by --lat and --lon").arg(Option(typedOnly)));
        }
        request.placeNames = parser.values(QStringLiteral("place"));
        request.allPlaces = parser.isSet(QStringLiteral("all-places"));
        request.database = parser.value(QStringLiteral("db"));
        return;
    }
    if (parser.isSet(QStringLiteral("db")))
        Fail(QStringLiteral("--db is for places from the locality file"));
    if (!parser.isSet(QStringLiteral("lat")) || !parser.isSet(QStringLiteral("lon")))
        Fail(QStringLiteral("a typed place needs both --lat and --lon"));
    const QString latitudeText = parser.value(QStringLiteral("lat"));
    const auto latitude = ParseLatitude(latitudeText);
    if (!latitude)
        Fail(QStringLiteral("--lat %1: not a latitude (48:37:04N, 48.6178N or -33.9, at most 90°)").arg(Quoted(latitudeText)));
    const QString longitudeText = parser.value(QStringLiteral("lon"));
    const auto longitude = ParseLongitude(longitudeText);
    if (!longitude)
        Fail(QStringLiteral("--lon %1: not a longitude (19:08:22E, 19.1394E or -77.03, at most 180°)").arg(Quoted(longitudeText)));
    std::optional<TOffsetText> offset = TOffsetText{QStringLiteral("0"), QStringLiteral("0")};
    if (parser.isSet(QStringLiteral("offset"))) {
        const QString offsetText = parser.value(QStringLiteral("offset"));
        offset = ParseClockOffset(offsetText);
        if (!offset)
            Fail(QStringLiteral("--offset %1: not a clock offset from -12:00 to +12:00 with 0 to 45 minutes").arg(Quoted(offsetText)));
    }
    request.typedPlace = TypedLocality(parser.value(QStringLiteral("name")), *offset, *latitude, *longitude);
}

void ReadDays(const QCommandLineParser &parser, TCliRequest &request, QDate today)
{
    RequireOneAtMost(parser, {"date", "month", "year"});
    request.first = today;
    if (parser.isSet(QStringLiteral("date"))) {
        request.first = ParseDay(QStringLiteral("--date"), parser.value(QStringLiteral("date")));
    } else if (parser.isSet(QStringLiteral("month"))) {
        request.span = TCliRequest::Span::Month;
        request.first = ParseMonth(QStringLiteral("--month"), parser.value(QStringLiteral("month")));
    } else if (parser.isSet(QStringLiteral("year"))) {
        request.span = TCliRequest::Span::Year;
        request.first = QDate(ParseYear(QStringLiteral("--year"), parser.value(QStringLiteral("year"))), 1, 1);
    }
}

void ReadClock(const QCommandLineParser &parser, TCliRequest &request)
{
    RequireOneAtMost(parser, {"basis", "zone"});
    request.basis = FindTimeBasis(tfCet);
    if (parser.isSet(QStringLiteral("basis"))) {
        const QString key = parser.value(QStringLiteral("basis"));
        request.basis = FindTimeBasis(QStringView(key));
        if (!request.basis)
            Fail(QStringLiteral("--basis %1: not one of utc, cet, cest, local").arg(Quoted(key)));
    }
    if (parser.isSet(QStringLiteral("zone"))) {
        request.zone = parser.value(QStringLiteral("zone"));
        if (!QTimeZone(request.zone.toUtf8()).isValid())
            Fail(QStringLiteral("--zone %1: no such time zone").arg(Quoted(request.zone)));
        request.basis = FindTimeBasis(tfLocal);
    }
}

void ReadOutput(const QCommandLineParser &parser, TCliRequest &request)
{
    RequireOneAtMost(parser, {"csv", "json"});
    if (parser.isSet(QStringLiteral("csv")))
        request.format = TCliRequest::Format::Csv;
    if (parser.isSet(QStringLiteral("json")))
        request.format = TCliRequest::Format::Json;
    if (parser.isSet(QStringLiteral("lang"))) {
        const QString code = parser.value(QStringLiteral("lang"));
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
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TOptionRow &row : optionRows) {
        QCommandLineOption option(QLatin1String(row.name), QLatin1String(row.description));
        if (row.valueName)
            option.setValueName(QLatin1String(row.valueName));
        parser.addOption(option);
    }
}

} // namespace

TCliRequest ParseArguments(const QStringList &arguments, QDate today)
{
    QCommandLineParser parser;
    DefineOptions(parser);
    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("orvik-cli")} + arguments))
        Fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        Fail(QStringLiteral("unexpected argument %1").arg(Quoted(parser.positionalArguments().front())));
    for (const TOptionRow &row : optionRows) {
        if (row.valueName && parser.values(QLatin1String(row.name)).size() > 1 && qstrcmp(row.name, "place") != 0)
            Fail(QStringLiteral("%1 given more than once").arg(Option(row.name)));
    }

    TCliRequest request;
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        request.command = parser.isSet(QStringLiteral("help")) ? TCliRequest::Command::Help : TCliRequest::Command::Version;
        return request;
    }
    ReadOutput(parser, request);
    RequireOneAtMost(parser, {"easter", "moon"});
    if (parser.isSet(QStringLiteral("easter"))) {
        RefuseWith(parser, "easter", placeOptions);
        RefuseWith(parser, "easter", dayOptions);
        request.command = TCliRequest::Command::Easter;
        request.easterYear = ParseYear(QStringLiteral("--easter"), parser.value(QStringLiteral("easter")));
        return request;
    }
    if (parser.isSet(QStringLiteral("moon"))) {
        RefuseWith(parser, "moon", placeOptions);
        RefuseWith(parser, "moon", dayOptions);
        request.command = TCliRequest::Command::Moon;
        request.moonDate = ParseDay(QStringLiteral("--moon"), parser.value(QStringLiteral("moon")));
        return request;
    }
    ReadPlaces(parser, request);
    ReadDays(parser, request, today);
    ReadClock(parser, request);
    return request;
}

QString HelpText()
{
    QString text = QStringLiteral(
        "Usage: orvik-cli [options]\n"
        "Sunrise, solar noon and sunset for places and days, as Orvik computes them.\n\n"
        "Options:\n");
    for (const TOptionRow &row : optionRows) {
        QString left = QStringLiteral("  --") + QLatin1String(row.name);
        if (row.valueName)
            left += QLatin1Char(' ') + QLatin1String(row.valueName);
        text += left.leftJustified(26) + QLatin1Char(' ') + QString::fromUtf8(row.description) + QLatin1Char('\n');
    }
    text += QStringLiteral(
        "\nThe locality file is the one the program uses (lokality.xml), or --db FILE;\n"
        "without one, the program's nine default localities. Nothing is ever written.\n\n"
        "Examples:\n"
        "  orvik-cli --place \"SK - Žilina\" --date 2006-06-21 --lang en\n"
        "  orvik-cli --all-places --month 2024-02 --csv\n"
        "  orvik-cli --lat 48:37:04N --lon 19:08:22E --year 2024 --zone Europe/Bratislava --json\n"
        "  orvik-cli --lat 78.2N --lon 15.6E --offset +1:00 --basis local --date 2024-06-21\n"
        "  orvik-cli --easter 2038 --lang hu\n"
        "  orvik-cli --moon 2006-06-21\n\n"
        "A wrong argument gives one line on standard error and exit code 2.\n");
    return text;
}
