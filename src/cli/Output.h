#pragma once

#include "astro/SunTime.h"
#include "cli/Request.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <span>

// "2024-02-01": every date orvik-cli writes, in the fields and in the times.
void AppendIsoDate(QString &text, int year, int month, int day);
QString IsoDate(QDate date);

// "+01:00", "-03:30": the offset of a clock that is so many hours after UTC.
QString OffsetText(long double hours);

// A value as the structured formats write it: a text in quotes where the
// format quotes, a number as it stands, or nothing (JSON null, an empty CSV cell).
struct TValue {
    enum class Kind { Text, Number, Null };
    Kind kind = Kind::Null;
    QStringView text;
};

// Why an event has no time: the Sun stays up or down all day, or the time
// falls outside the calendar's years 1-9999.
enum class TAbsence { None, PolarDay, PolarNight, OutsideCalendar };

// An event of the day: its local time, or why it has none.
struct TEventValue {
    QString time; // "2024-02-01T07:20:28+01:00"; empty when absent
    TAbsence absent = TAbsence::None;
};

// The event as an ISO 8601 local date-time with the clock's offset, seconds
// cut as in the result lines, or the reason it has no time.
TEventValue EventValue(TSunTime &sunTime, TSunEvent event, QStringView offset);

// A place as the structured formats write it, made once for its days.
struct TPlaceText {
    QString name;
    QString latitude;  // decimal degrees, north positive
    QString longitude; // decimal degrees, east positive
};
TPlaceText PlaceText(const QString &name, TSunTime &sunTime);

// One place on one day.
struct TDayRecord {
    const TPlaceText *place = nullptr;
    QString date;
    QStringView basis;
    QString utcOffset;
    TEventValue sunrise;
    TEventValue noon;
    TEventValue sunset;
};

// The fields of a day in CSV and JSON, in this order, under these names;
// `meaning` is what --help says of each.
struct TOutputField {
    const char *name;
    const char *meaning;
    TValue (*value)(const TDayRecord &record);
};
std::span<const TOutputField> OutputFields();

// Line ends are line feeds; text is UTF-8. A CSV field is put in double
// quotes when it holds a comma, a double quote, a carriage return or a line
// feed, a double quote inside doubled.
QString CsvHeader();
void AppendCsvRecord(QString &text, const TDayRecord &record);
// One JSON object on one line, without its line end.
void AppendJsonRecord(QString &text, const TDayRecord &record);

// Easter Sunday and the Moon's phase fraction with the program's picture, in
// the format (the structured ones as one record, the Moon's text as one line).
QString EasterOutput(TCliRequest::Format format, int year, QDate easter);
QString MoonOutput(TCliRequest::Format format, QDate day, double phase, int picture);
