#include "cli/Output.h"

#include "astro/SunTime.h"
#include "results/DateText.h"
#include "results/ResultLines.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

const QString polarDay = QStringLiteral("polar-day");
const QString polarNight = QStringLiteral("polar-night");
const char *const csvColumns[] = {"place", "date", "basis", "utc_offset", "sunrise", "noon", "sunset"};

// "2024-02-01": Qt's own ISO formatting goes through the calendar and the
// locale, a hundred times the work for a year of days.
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

// "+01:00", "-03:30": the offset of a clock that is so many hours after UTC.
QString OffsetText(long double hours)
{
    const int minutes = int(std::lround(hours * 60));
    QString text(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'));
    AppendPadded(text, std::abs(minutes) / 60, 2);
    text.append(u':');
    AppendPadded(text, std::abs(minutes) % 60, 2);
    return text;
}

// The event as an ISO 8601 local date-time with its offset, seconds cut as in
// the result lines; for an event that does not occur, whether the Sun stays
// up or down all day; empty for a time the calendar cannot name.
QString EventText(TSunTime &sunTime, TSunEvent event, const QString &offset)
{
    const TDateTime value = sunTime.GetEventTime(event);
    if (value == 0)
        return sunTime.SunUpAtNoon() ? polarDay : polarNight;
    if (!ShowsAsEventTime(value))
        return {};
    // "2024-02-01T07:20:28+01:00", seconds cut as in the result lines.
    const TClockReading clock = ReadClock(value);
    QString text;
    text.reserve(25);
    AppendIsoDate(text, clock.date.year, clock.date.month, clock.date.day);
    return text + u'T' + ClockText(clock, u":") + offset;
}

QString CsvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString CsvLine(const QStringList &fields)
{
    QString line;
    for (const QString &field : fields)
        line.append(CsvField(field)).append(u',');
    line.back() = u'\n';
    return line;
}

QString CsvHeader()
{
    QStringList names;
    for (const char *name : csvColumns)
        names << QLatin1String(name);
    return CsvLine(names);
}

QString JsonText(const QJsonValue &value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

} // namespace

TOutputTable::TOutputTable(TCliRequest::Format format, QString basisName)
    : m_format(format)
    , m_basisName(std::move(basisName))
{
}

void TOutputTable::AddDay(const TLocality &place, QDate day, TSunTime &sunTime, const QString &line)
{
    const QString offset = OffsetText(sunTime.TimeZone());
    const QString date = IsoDate(day);
    switch (m_format) {
    case TCliRequest::Format::Text:
        // The table window's line, with this system's line end.
        m_text += line.chopped(line.endsWith(ResultLineEnd) ? ResultLineEnd.size() : 0) + QLatin1Char('\n');
        break;
    case TCliRequest::Format::Csv:
        m_text += CsvLine({place[lfMesto], date, m_basisName, offset, EventText(sunTime, seSunrise, offset),
                           EventText(sunTime, seNoon, offset), EventText(sunTime, seSunset, offset)});
        break;
    case TCliRequest::Format::Json:
        m_json.append(QJsonObject{
            {QStringLiteral("place"), place[lfMesto]},
            {QStringLiteral("latitude"), double(sunTime.Latitude().GetValue())},
            // The component counts west positive; JSON readers expect east.
            {QStringLiteral("longitude"), -double(sunTime.Longitude().GetValue())},
            {QStringLiteral("date"), date},
            {QStringLiteral("basis"), m_basisName},
            {QStringLiteral("utcOffset"), offset},
            {QStringLiteral("sunrise"), EventText(sunTime, seSunrise, offset)},
            {QStringLiteral("noon"), EventText(sunTime, seNoon, offset)},
            {QStringLiteral("sunset"), EventText(sunTime, seSunset, offset)},
        });
        break;
    }
}

void TOutputTable::EndMonth()
{
    if (m_format == TCliRequest::Format::Text)
        m_text += QLatin1Char('\n');
}

void TOutputTable::Append(const TOutputTable &later)
{
    m_text += later.m_text;
    for (const auto &row : later.m_json)
        m_json.append(row);
}

QString TOutputTable::Text() const
{
    switch (m_format) {
    case TCliRequest::Format::Csv:
        return CsvHeader() + m_text;
    case TCliRequest::Format::Json:
        return JsonText(m_json);
    case TCliRequest::Format::Text:
        break;
    }
    return m_text;
}

QString EasterOutput(TCliRequest::Format format, int year, QDate easter)
{
    const QString date = easter.toString(Qt::ISODate);
    if (format == TCliRequest::Format::Csv)
        return CsvLine({QStringLiteral("year"), QStringLiteral("easter")}) + CsvLine({QString::number(year), date});
    return JsonText(QJsonObject{{QStringLiteral("year"), year}, {QStringLiteral("easter"), date}});
}

QString MoonOutput(TCliRequest::Format format, QDate day, double phase, int picture)
{
    const QString date = day.toString(Qt::ISODate);
    const QString fraction = QString::number(phase, 'f', 6);
    switch (format) {
    case TCliRequest::Format::Text:
        return QStringLiteral("%1 %2 %3\n").arg(date, fraction).arg(picture, 2, 10, QLatin1Char('0'));
    case TCliRequest::Format::Csv:
        return CsvLine({QStringLiteral("date"), QStringLiteral("phase"), QStringLiteral("picture")})
            + CsvLine({date, fraction, QString::number(picture)});
    case TCliRequest::Format::Json:
        break;
    }
    return JsonText(QJsonObject{{QStringLiteral("date"), date}, {QStringLiteral("phase"), phase},
                                {QStringLiteral("picture"), picture}});
}
