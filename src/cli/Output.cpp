/*
 * Turns finished records into CSV and JSON text. Each field table pairs a name with a function
 * that picks one value from a record; a run selects its fields once and must pass the same
 * selection to CsvHeader and AppendCsvRecord, or header and cells would not line up. Values
 * evaluates the selection into an array on the caller's stack, which the CSV and JSON writers then
 * walk. A TValue only views its text, so the record must stay unchanged until its line or object
 * is appended. Easter and the Moon bypass the tables and hand their named values to the same
 * writers.
 */
#include "cli/Output.h"

#include "results/DateText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

// By TAbsence.
const QString absenceNames[] = {QString(), QStringLiteral("polar-day"), QStringLiteral("polar-night"),
                                QStringLiteral("outside-calendar"), QStringLiteral("skipped-day")};

TValue Text(QStringView text)
{
    return {TValue::Kind::Text, text};
}

// The text goes out unquoted in both formats, so it must already read as a JSON number;
// DecimalText and QString::number give such text for finite values.
TValue Number(QStringView text)
{
    return {TValue::Kind::Number, text};
}

// A text, or nothing where it is empty.
TValue TextOrNull(QStringView text)
{
    return text.isEmpty() ? TValue{} : Text(text);
}

TValue NumberOrNull(QStringView text)
{
    return text.isEmpty() ? TValue{} : Number(text);
}

// Absence is judged by the flag and not by an empty time, so for one event either Time or Absent
// gives a text and the other gives null.
TValue Time(const TEventValue &event)
{
    return event.absent == TAbsence::None ? Text(event.time) : TValue{};
}

// The enumerator's number is the index into absenceNames, so a new TAbsence value needs its name
// at the same position: PolarNight is 2 and gives polar-night. None is answered before the lookup;
// its empty entry only keeps the others in place.
TValue Absent(const TEventValue &event)
{
    return event.absent == TAbsence::None ? TValue{} : Text(absenceNames[int(event.absent)]);
}

// Horizon and member are template arguments, so each instance is a plain function that fits the
// table's function pointer, which a capturing lambda would not. The index relies on THorizon's
// numbers being the positions in r.twilights.
template <THorizon Twilight, TEventValue TTwilightValue::*Crossing>
TValue TwilightTime(const TDayRecord &r)
{
    return Time(r.twilights[std::size_t(Twilight)].*Crossing);
}

template <THorizon Twilight, TEventValue TTwilightValue::*Crossing>
TValue TwilightAbsent(const TDayRecord &r)
{
    return Absent(r.twilights[std::size_t(Twilight)].*Crossing);
}

// The order here is the order of the CSV columns and JSON members. A horizon as last item makes a
// field optional; DayFields includes the others in every run. A function must return a view of
// text that outlives the call, such as a member of the record: a view of a QString made inside it
// would dangle.
const TOutputField outputFields[] = {
    {"place", "the locality's name (may be empty)", [](const TDayRecord &r) { return Text(r.place->name); }},
    {"latitude", "decimal degrees, north positive", [](const TDayRecord &r) { return Number(r.place->latitude); }},
    {"longitude", "decimal degrees, east positive", [](const TDayRecord &r) { return Number(r.place->longitude); }},
    {"date", "the day, YYYY-MM-DD", [](const TDayRecord &r) { return Text(r.date); }},
    {"basis", "utc, cet, cest, local, clock, or the --zone name", [](const TDayRecord &r) { return Text(r.basis); }},
    {"zone", "the IANA zone of the clock (clock and --zone); none for a fixed offset",
     [](const TDayRecord &r) { return TextOrNull(r.zone); }},
    {"utcOffset",
     "the clock's offset from UTC on the day (a zone's at solar noon), +HH:MM, or +HH:MM:SS for an offset "
     "with seconds; none on a day the clock skipped",
     [](const TDayRecord &r) { return TextOrNull(r.utcOffset); }},
    {"sunrise",
     "YYYY-MM-DDThh:mm:ss+HH:MM on that clock, with the offset in force at that moment (the date may be the day "
     "before or after); none when it has no time",
     [](const TDayRecord &r) { return Time(r.sunrise); }},
    {"noon", "likewise for solar noon", [](const TDayRecord &r) { return Time(r.noon); }},
    {"sunset", "likewise for sunset", [](const TDayRecord &r) { return Time(r.sunset); }},
    {"sunriseAbsent",
     "why sunrise has no time: polar-day (the Sun stays above the horizon all day), polar-night (it stays below), "
     "outside-calendar (the time falls outside the years 1-9999) or skipped-day (the zone's clock skipped the "
     "day); none when it has one",
     [](const TDayRecord &r) { return Absent(r.sunrise); }},
    {"noonAbsent", "likewise for solar noon", [](const TDayRecord &r) { return Absent(r.noon); }},
    {"sunsetAbsent", "likewise for sunset", [](const TDayRecord &r) { return Absent(r.sunset); }},
    {"dayLengthSeconds",
     "how long the Sun stands above the horizon that day, in whole seconds: from sunrise to sunset, 86400 on a "
     "polar day, 0 on a polar night; none on a day the clock skipped",
     [](const TDayRecord &r) { return NumberOrNull(r.dayLengthSeconds); }},
    {"dayLength", "the same as HH:MM:SS", [](const TDayRecord &r) { return TextOrNull(r.dayLength); }},
    {"civilDawn",
     "with --twilight civil or all: the moment the Sun's centre rises through 6 degrees below the horizon, as "
     "sunrise is given",
     TwilightTime<THorizon::Civil, &TTwilightValue::dawn>, THorizon::Civil},
    {"civilDusk", "the moment it sets through them", TwilightTime<THorizon::Civil, &TTwilightValue::dusk>, THorizon::Civil},
    {"civilDawnAbsent", "why civil dawn has no time, as for sunrise (polar-day: the Sun stays above those 6 degrees)",
     TwilightAbsent<THorizon::Civil, &TTwilightValue::dawn>, THorizon::Civil},
    {"civilDuskAbsent", "likewise for civil dusk", TwilightAbsent<THorizon::Civil, &TTwilightValue::dusk>, THorizon::Civil},
    {"nauticalDawn", "with --twilight nautical or all: the same at 12 degrees below the horizon",
     TwilightTime<THorizon::Nautical, &TTwilightValue::dawn>, THorizon::Nautical},
    {"nauticalDusk", "likewise", TwilightTime<THorizon::Nautical, &TTwilightValue::dusk>, THorizon::Nautical},
    {"nauticalDawnAbsent", "likewise", TwilightAbsent<THorizon::Nautical, &TTwilightValue::dawn>, THorizon::Nautical},
    {"nauticalDuskAbsent", "likewise", TwilightAbsent<THorizon::Nautical, &TTwilightValue::dusk>, THorizon::Nautical},
    {"astronomicalDawn", "with --twilight astronomical or all: the same at 18 degrees below the horizon",
     TwilightTime<THorizon::Astronomical, &TTwilightValue::dawn>, THorizon::Astronomical},
    {"astronomicalDusk", "likewise", TwilightTime<THorizon::Astronomical, &TTwilightValue::dusk>, THorizon::Astronomical},
    {"astronomicalDawnAbsent", "likewise", TwilightAbsent<THorizon::Astronomical, &TTwilightValue::dawn>, THorizon::Astronomical},
    {"astronomicalDuskAbsent", "likewise", TwilightAbsent<THorizon::Astronomical, &TTwilightValue::dusk>, THorizon::Astronomical},
};

// This table must not grow longer than outputFields, whose length sizes the array that holds the
// values of any record. Time and offset use Text, so an empty one would be written as an empty
// string and not as null.
const TPositionField positionFields[] = {
    {"place", "the locality's name (may be empty)", [](const TPositionRecord &r) { return Text(r.place->name); }},
    {"latitude", "decimal degrees, north positive", [](const TPositionRecord &r) { return Number(r.place->latitude); }},
    {"longitude", "decimal degrees, east positive", [](const TPositionRecord &r) { return Number(r.place->longitude); }},
    {"basis", "as for days", [](const TPositionRecord &r) { return Text(r.basis); }},
    {"zone", "as for days", [](const TPositionRecord &r) { return TextOrNull(r.zone); }},
    {"time", "the moment, YYYY-MM-DDThh:mm:ss+HH:MM on that clock", [](const TPositionRecord &r) { return Text(r.time); }},
    {"utcOffset", "the clock's offset from UTC at the moment", [](const TPositionRecord &r) { return Text(r.utcOffset); }},
    {"altitude",
     "of the Sun's centre above the horizon, degrees, seen from the Earth's centre, without refraction",
     [](const TPositionRecord &r) { return Number(r.altitude); }},
    {"azimuth", "degrees from north through east, 0 to 360", [](const TPositionRecord &r) { return Number(r.azimuth); }},
};

// Country, zone and population are null when empty, while the name stays a text even then. The
// limit on the length is the same as for positionFields.
const TFoundField foundFields[] = {
    {"name", "as its source writes it: a locality's own name (\"SK - Žilina\"), or a world place's",
     [](const TFoundRecord &r) { return Text(r.name); }},
    {"country", "ISO 3166-1 code; a locality's from \"CC - Name\", else none",
     [](const TFoundRecord &r) { return TextOrNull(r.country); }},
    {"latitude", "decimal degrees, north positive", [](const TFoundRecord &r) { return Number(r.latitude); }},
    {"longitude", "decimal degrees, east positive", [](const TFoundRecord &r) { return Number(r.longitude); }},
    {"zone", "the IANA zone at the place", [](const TFoundRecord &r) { return TextOrNull(r.zone); }},
    {"population", "inhabitants; none for a locality and where not known",
     [](const TFoundRecord &r) { return NumberOrNull(r.population); }},
};

bool NeedsCsvQuotes(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c == u',' || c == u'"' || c == u'\n' || c == u'\r'; });
}

// Only a text is searched for characters that need quotes. A null adds nothing, so in CSV it looks
// the same as an empty text; JSON keeps the two apart. As an example, the text Inn, "Old" becomes
// "Inn, ""Old""".
void AppendCsvValue(QString &line, const TValue &value)
{
    if (value.kind == TValue::Kind::Text && NeedsCsvQuotes(value.text)) {
        line.append(u'"');
        for (const QChar c : value.text) {
            if (c == u'"')
                line.append(u'"');
            line.append(c);
        }
        line.append(u'"');
    } else if (value.kind != TValue::Kind::Null) {
        line.append(value.text);
    }
}

// What JSON writes for a character that cannot stand for itself in a string.
struct TJsonEscape {
    char16_t character;
    const char16_t *escape;
};
// The quote and the backslash must be escaped in JSON; the other three are control characters that
// have a short form. AppendJsonString writes the remaining control characters by their number.
const TJsonEscape jsonEscapes[] = {{u'"', u"\\\""}, {u'\\', u"\\\\"}, {u'\n', u"\\n"}, {u'\r', u"\\r"}, {u'\t', u"\\t"}};

void AppendJsonString(QString &text, QStringView value)
{
    text.append(u'"');
    for (const QChar c : value) {
        const auto named = std::find_if(std::begin(jsonEscapes), std::end(jsonEscapes),
                                        [c](const TJsonEscape &e) { return e.character == c.unicode(); });
        if (named != std::end(jsonEscapes)) {
            text.append(named->escape);
        } else if (c.unicode() < 0x20) {
            const char16_t escape[] = {u'\\', u'u', u'0', u'0', u"01"[c.unicode() >> 4], u"0123456789abcdef"[c.unicode() & 0xF]};
            // The array has no terminating null, so its length is given.
            text.append(QStringView(escape, 6));
        } else {
            // Letters beyond ASCII stand for themselves, and the two halves of a surrogate pair
            // pass through one after the other, still in order.
            text.append(c);
        }
    }
    text.append(u'"');
}

void AppendJsonMember(QString &text, const char *name, const TValue &value)
{
    // The names are plain ASCII.
    text.append(u'"').append(QLatin1String(name)).append(u"\": ");
    switch (value.kind) {
    case TValue::Kind::Text:
        AppendJsonString(text, value.text);
        break;
    case TValue::Kind::Number:
        text.append(value.text);
        break;
    case TValue::Kind::Null:
        text.append(u"null");
        break;
    }
}

// Owns neither the name nor the text: both must live until the line or object has been appended.
struct TNamedValue {
    const char *name;
    TValue value;
};

void AppendCsvLine(QString &text, std::span<const TNamedValue> members)
{
    for (const TNamedValue &member : members) {
        // The address tells the first member from the rest, so a comma precedes all but the first.
        // A null still gets its comma, which keeps the number of cells equal to the header's.
        if (&member != members.data())
            text.append(u',');
        AppendCsvValue(text, member.value);
    }
    text.append(u'\n');
}

void AppendCsvHeader(QString &text, std::span<const TNamedValue> members)
{
    for (const TNamedValue &member : members)
        text.append(QLatin1String(member.name)).append(u',');
    // Every name was given a comma after it, and the last comma is turned into the line end. This
    // needs at least one member, since otherwise there is no comma of this header to replace.
    text.back() = u'\n';
}

void AppendJsonObject(QString &text, std::span<const TNamedValue> members)
{
    text.append(u'{');
    for (const TNamedValue &member : members) {
        if (&member != members.data())
            text.append(u", ");
        AppendJsonMember(text, member.name, member.value);
    }
    text.append(u'}');
}

// Easter and the Moon: a record of their own, as a header and a line of CSV
// or as one JSON object on its line.
QString SmallRecord(TCliRequest::Format format, std::initializer_list<TNamedValue> members)
{
    QString text;
    // Any format other than Csv takes the JSON branch; MoonOutput deals with Text before it calls
    // this.
    if (format == TCliRequest::Format::Csv) {
        AppendCsvHeader(text, members);
        AppendCsvLine(text, members);
    } else {
        AppendJsonObject(text, members);
        text.append(u'\n');
    }
    return text;
}

// Enough room for the fields of any record without a heap allocation.
constexpr std::size_t mostFields = std::size(outputFields);

// Fills the front of the caller's array and returns just that part. The array belongs to the
// caller so that the span is still valid after the return. The fields must number no more than
// mostFields, the array's length.
template <typename Record>
std::span<const TNamedValue> Values(std::span<const TFieldOf<Record> *const> fields, const Record &record,
                                    std::array<TNamedValue, mostFields> &values)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        values[i] = {fields[i]->name, fields[i]->value(record)};
    return std::span(values).first(fields.size());
}

} // namespace

void AppendIsoDate(QString &text, int year, int month, int day)
{
    AppendPadded(text, year, 4);
    text.append(u'-');
    AppendPadded(text, month, 2);
    text.append(u'-');
    AppendPadded(text, day, 2);
}

// The date must be valid: QDate answers 0 for year, month and day of an invalid one, and those
// zeros would be written as if they were a date.
QString IsoDate(QDate date)
{
    QString text;
    AppendIsoDate(text, date.year(), date.month(), date.day());
    return text;
}

QString DecimalText(double value)
{
    // The shortest form of a finite double takes at most 24 characters, as in
    // -2.2250738585072014e-308, so the buffer suffices and the error code need not be read.
    char digits[32];
    // Without a precision to_chars writes the fewest digits that give the double back, and it
    // ignores the locale, so the separator is a point everywhere: 48.20 gives 48.2 and 17.0 gives
    // 17. It writes no terminating null, hence the length below.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return QString::fromLatin1(digits, end - digits);
}

// The span refers to a static table, so pointers to its fields, such as those DayFields collects,
// stay valid for the whole run.
std::span<const TOutputField> OutputFields()
{
    return outputFields;
}

std::span<const TPositionField> PositionFields()
{
    return positionFields;
}

std::span<const TFoundField> FoundFields()
{
    return foundFields;
}

// Walks the table and not the request, so the fields keep the table's order and appear once,
// however the twilights are ordered or repeated. For Nautical alone the result is the 15 general
// fields and 4 of the 12 twilight ones, 19 in all.
std::vector<const TOutputField *> DayFields(const std::vector<THorizon> &twilights)
{
    std::vector<const TOutputField *> fields;
    for (const TOutputField &field : outputFields) {
        // A field without a horizon passes on the first test, so the optional is read only where
        // it holds a value.
        if (!field.twilight || std::find(twilights.begin(), twilights.end(), *field.twilight) != twilights.end())
            fields.push_back(&field);
    }
    return fields;
}

// Needs no record, so a header can be written before the first one is made. The selection must
// hold at least one field, as AppendCsvHeader requires.
template <typename Record>
QString CsvHeader(std::span<const TFieldOf<Record> *const> fields)
{
    // The values stay null here, since the header reads the names alone.
    std::array<TNamedValue, mostFields> names{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        names[i].name = fields[i]->name;
    QString text;
    AppendCsvHeader(text, std::span(names).first(fields.size()));
    return text;
}

// Appends to the text and leaves what it already holds, so many records can be gathered in one
// string before it is written.
template <typename Record>
void AppendCsvRecord(QString &text, std::span<const TFieldOf<Record> *const> fields, const Record &record)
{
    std::array<TNamedValue, mostFields> values{};
    AppendCsvLine(text, Values(fields, record, values));
}

template <typename Record>
void AppendJsonRecord(QString &text, std::span<const TFieldOf<Record> *const> fields, const Record &record)
{
    std::array<TNamedValue, mostFields> values{};
    AppendJsonObject(text, Values(fields, record, values));
}

// The header only declares these templates, so the instances that other sources link against are
// made here. A new record type needs its own three lines, or its callers fail to link.
template QString CsvHeader(std::span<const TOutputField *const>);
template QString CsvHeader(std::span<const TPositionField *const>);
template QString CsvHeader(std::span<const TFoundField *const>);
template void AppendCsvRecord(QString &, std::span<const TOutputField *const>, const TDayRecord &);
template void AppendCsvRecord(QString &, std::span<const TPositionField *const>, const TPositionRecord &);
template void AppendCsvRecord(QString &, std::span<const TFoundField *const>, const TFoundRecord &);
template void AppendJsonRecord(QString &, std::span<const TOutputField *const>, const TDayRecord &);
template void AppendJsonRecord(QString &, std::span<const TPositionField *const>, const TPositionRecord &);
template void AppendJsonRecord(QString &, std::span<const TFoundField *const>, const TFoundRecord &);

QString EasterOutput(TCliRequest::Format format, int year, QDate easter)
{
    // TValue only views its text, so the strings are kept as locals until SmallRecord has copied
    // them into its result.
    const QString yearText = QString::number(year);
    const QString date = IsoDate(easter);
    return SmallRecord(format, {{"year", Number(yearText)}, {"easter", Text(date)}});
}

QString MoonOutput(TCliRequest::Format format, QDate day, double phase, int picture)
{
    const QString date = IsoDate(day);
    // Six decimals with a point in any locale: 0.5 gives 0.500000. Rounding can lift a phase just
    // below 1, such as 0.9999997, to 1.000000.
    const QString fraction = QString::number(phase, 'f', 6);
    const QString pictureText = QString::number(picture);
    if (format == TCliRequest::Format::Text) {
        QString line = date + u' ' + fraction + u' ';
        // The text line pads the picture to two digits, while the structured formats use the plain
        // number, because a JSON number may not start with a spare zero: picture 7 is 07 here and
        // 7 there.
        AppendPadded(line, picture, 2);
        return line + u'\n';
    }
    return SmallRecord(format, {{"date", Text(date)}, {"phase", Number(fraction)}, {"picture", Number(pictureText)}});
}
