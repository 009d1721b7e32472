#pragma once

#include "astro/SolarCalc.h"
#include "cli/Request.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>
#include <vector>

// "2024-02-01": every date orvik-cli writes, in the fields and in the times.
void AppendIsoDate(QString &text, int year, int month, int day);
QString IsoDate(QDate date);


// A value as the structured formats write it: a text in quotes where the
// format quotes, a number as it stands, or nothing (JSON null, an empty CSV cell).
struct TValue {
    enum class Kind { Text, Number, Null };
    Kind kind = Kind::Null;
    QStringView text;
};

// Why an event has no time: the Sun stays above or below its horizon all
// day, the time falls outside the calendar's years 1-9999, or the clock
// skipped the day.
enum class TAbsence { None, PolarDay, PolarNight, OutsideCalendar, SkippedDay };

// An event of the day: its local time, or why it has none.
struct TEventValue {
    QString time; // "2024-02-01T07:20:28+01:00"; empty when absent
    TAbsence absent = TAbsence::None;
};

// A place as the structured formats write it, made once for its days.
struct TPlaceText {
    QString name;
    QString latitude;  // decimal degrees, north positive
    QString longitude; // decimal degrees, east positive
};

// The shortest decimal that reads back as the same double.
QString DecimalText(double value);

// The dawn and dusk of one twilight.
struct TTwilightValue {
    TEventValue dawn;
    TEventValue dusk;
};

// One place on one day.
struct TDayRecord {
    const TPlaceText *place = nullptr;
    QString date;
    QStringView basis;
    QStringView zone;  // the clock's zone; empty for a fixed offset
    QString utcOffset; // empty on a day the clock skipped
    TEventValue sunrise;
    TEventValue noon;
    TEventValue sunset;
    QString dayLengthSeconds; // empty on a day the clock skipped
    QString dayLength;
    std::array<TTwilightValue, HorizonCount> twilights; // by THorizon; those asked for
};

// One place at the moment of --at.
struct TPositionRecord {
    const TPlaceText *place = nullptr;
    QStringView basis;
    QStringView zone;
    QString time; // the moment on the clock, with its offset
    QString utcOffset;
    QString altitude;
    QString azimuth;
};

// One place that --find found.
struct TFoundRecord {
    QString name;
    QString country; // empty: none
    QString latitude;
    QString longitude;
    QString zone;
    QString population; // empty: not known
};

// The fields of a record in CSV and JSON, in this order, under these names;
// `meaning` is what --help says of each. A twilight's fields are written only
// when its dawn and dusk are asked for.
template <typename Record>
struct TFieldOf {
    const char *name;
    const char *meaning;
    TValue (*value)(const Record &record);
    std::optional<THorizon> twilight = std::nullopt;
};
using TOutputField = TFieldOf<TDayRecord>;
using TPositionField = TFieldOf<TPositionRecord>;
using TFoundField = TFieldOf<TFoundRecord>;

std::span<const TOutputField> OutputFields();
std::span<const TPositionField> PositionFields();
std::span<const TFoundField> FoundFields();
// The day fields of a run: all but the twilights not asked for.
std::vector<const TOutputField *> DayFields(const std::vector<THorizon> &twilights);

// Line ends are line feeds; text is UTF-8. A CSV field is put in double
// quotes when it holds a comma, a double quote, a carriage return or a line
// feed, a double quote inside doubled.
template <typename Record>
QString CsvHeader(std::span<const TFieldOf<Record> *const> fields);
template <typename Record>
void AppendCsvRecord(QString &text, std::span<const TFieldOf<Record> *const> fields, const Record &record);
// One JSON object on one line, without its line end.
template <typename Record>
void AppendJsonRecord(QString &text, std::span<const TFieldOf<Record> *const> fields, const Record &record);

// Every field of a table, for the records that have no optional ones.
template <typename Record>
std::vector<const TFieldOf<Record> *> AllFields(std::span<const TFieldOf<Record>> table)
{
    std::vector<const TFieldOf<Record> *> fields;
    for (const TFieldOf<Record> &field : table)
        fields.push_back(&field);
    return fields;
}

// Easter Sunday and the Moon's phase fraction with the program's picture, in
// the format (the structured ones as one record, the Moon's text as one line).
QString EasterOutput(TCliRequest::Format format, int year, QDate easter);
QString MoonOutput(TCliRequest::Format format, QDate day, double phase, int picture);
