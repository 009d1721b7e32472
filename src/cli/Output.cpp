#include "cli/Output.h"

#include "results/DateText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

// By TAbsence.
const QString absenceNames[] = {QString(), QStringLiteral("polar-day"), QStringLiteral("polar-night"),
                                QStringLiteral("outside-calendar")};

TValue Text(QStringView text)
{
    return {TValue::Kind::Text, text};
}

TValue Number(QStringView text)
{
    return {TValue::Kind::Number, text};
}

TValue Time(const TEventValue &event)
{
    return event.absent == TAbsence::None ? Text(event.time) : TValue{};
}

TValue Absent(const TEventValue &event)
{
    return event.absent == TAbsence::None ? TValue{} : Text(absenceNames[int(event.absent)]);
}

const TOutputField outputFields[] = {
    {"place", "the locality's name (may be empty)", [](const TDayRecord &r) { return Text(r.place->name); }},
    {"latitude", "decimal degrees, north positive", [](const TDayRecord &r) { return Number(r.place->latitude); }},
    {"longitude", "decimal degrees, east positive", [](const TDayRecord &r) { return Number(r.place->longitude); }},
    {"date", "the day, YYYY-MM-DD", [](const TDayRecord &r) { return Text(r.date); }},
    {"basis", "utc, cet, cest, local, or the --zone name", [](const TDayRecord &r) { return Text(r.basis); }},
    {"utcOffset", "the clock's offset from UTC on the day, +HH:MM", [](const TDayRecord &r) { return Text(r.utcOffset); }},
    {"sunrise", "YYYY-MM-DDThh:mm:ss+HH:MM on that clock (the date may be the day before or after); none when it has no time",
     [](const TDayRecord &r) { return Time(r.sunrise); }},
    {"noon", "likewise for solar noon", [](const TDayRecord &r) { return Time(r.noon); }},
    {"sunset", "likewise for sunset", [](const TDayRecord &r) { return Time(r.sunset); }},
    {"sunriseAbsent",
     "why sunrise has no time: polar-day (the Sun stays up), polar-night (it stays down) or outside-calendar "
     "(the time falls outside the years 1-9999); none when it has one",
     [](const TDayRecord &r) { return Absent(r.sunrise); }},
    {"noonAbsent", "likewise for solar noon", [](const TDayRecord &r) { return Absent(r.noon); }},
    {"sunsetAbsent", "likewise for sunset", [](const TDayRecord &r) { return Absent(r.sunset); }},
};

// Shortest text that reads back as the same double.
QString DecimalText(double value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return QString::fromLatin1(digits, end - digits);
}

bool NeedsCsvQuotes(QStringView text)
{
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    }
    return false;
}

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
            text.append(QStringView(escape, 6));
        } else {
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

struct TNamedValue {
    const char *name;
    TValue value;
};

void AppendCsvLine(QString &text, std::span<const TNamedValue> members)
{
    for (const TNamedValue &member : members) {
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
    if (format == TCliRequest::Format::Csv) {
        AppendCsvHeader(text, members);
        AppendCsvLine(text, members);
    } else {
        AppendJsonObject(text, members);
        text.append(u'\n');
    }
    return text;
}

constexpr std::size_t fieldCount = std::size(outputFields);

std::array<TNamedValue, fieldCount> DayValues(const TDayRecord &record)
{
    std::array<TNamedValue, fieldCount> values{};
    for (std::size_t i = 0; i < fieldCount; ++i)
        values[i] = {outputFields[i].name, outputFields[i].value(record)};
    return values;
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

QString IsoDate(QDate date)
{
    QString text;
    AppendIsoDate(text, date.year(), date.month(), date.day());
    return text;
}

QString OffsetText(long double hours)
{
    const int minutes = int(std::lround(hours * 60));
    QString text(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'));
    AppendPadded(text, std::abs(minutes) / 60, 2);
    text.append(u':');
    AppendPadded(text, std::abs(minutes) % 60, 2);
    return text;
}

TEventValue EventValue(TSunTime &sunTime, TSunEvent event, QStringView offset)
{
    const TDateTime value = sunTime.GetEventTime(event);
    if (value == 0)
        return {{}, sunTime.GetEventStatus(event) == TEventStatus::PolarDay ? TAbsence::PolarDay : TAbsence::PolarNight};
    if (!ShowsAsEventTime(value))
        return {{}, TAbsence::OutsideCalendar};
    const TClockReading clock = ReadClock(value);
    TEventValue shown;
    shown.time.reserve(25);
    AppendIsoDate(shown.time, clock.date.year, clock.date.month, clock.date.day);
    shown.time.append(u'T').append(ClockText(clock, u":")).append(offset);
    return shown;
}

TPlaceText PlaceText(const QString &name, TSunTime &sunTime)
{
    // The component counts west positive; readers of these formats expect east.
    return {name, DecimalText(double(sunTime.Latitude().GetValue())),
            DecimalText(-double(sunTime.Longitude().GetValue()))};
}

std::span<const TOutputField> OutputFields()
{
    return outputFields;
}

QString CsvHeader()
{
    std::array<TNamedValue, fieldCount> names{};
    for (std::size_t i = 0; i < fieldCount; ++i)
        names[i].name = outputFields[i].name;
    QString text;
    AppendCsvHeader(text, names);
    return text;
}

void AppendCsvRecord(QString &text, const TDayRecord &record)
{
    AppendCsvLine(text, DayValues(record));
}

void AppendJsonRecord(QString &text, const TDayRecord &record)
{
    AppendJsonObject(text, DayValues(record));
}

QString EasterOutput(TCliRequest::Format format, int year, QDate easter)
{
    const QString yearText = QString::number(year);
    const QString date = IsoDate(easter);
    return SmallRecord(format, {{"year", Number(yearText)}, {"easter", Text(date)}});
}

QString MoonOutput(TCliRequest::Format format, QDate day, double phase, int picture)
{
    const QString date = IsoDate(day);
    const QString fraction = QString::number(phase, 'f', 6);
    const QString pictureText = QString::number(picture);
    if (format == TCliRequest::Format::Text) {
        QString line = date + u' ' + fraction + u' ';
        AppendPadded(line, picture, 2);
        return line + u'\n';
    }
    return SmallRecord(format, {{"date", Text(date)}, {"phase", Number(fraction)}, {"picture", Number(pictureText)}});
}
