#pragma once

#include <QLocale>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

// The fields of a locality, in the order of the grid's columns and of the
// file's elements: name, clock offset hours and minutes, latitude degrees,
// minutes, seconds and N/S, longitude degrees, minutes, seconds and W/E.
enum TLocalityField : int {
    lfMesto,
    lfHod,
    lfMin,
    lfZS1,
    lfZS2,
    lfZS3,
    lfZS4,
    lfZD1,
    lfZD2,
    lfZD3,
    lfZD4,
    LocalityFieldCount
};

// One locality as its eleven texts, kept exactly as typed or read ("05" stays
// "05"), indexed by TLocalityField.
using TLocality = std::array<QString, LocalityFieldCount>;

// Element name of each field in the locality file, in column order.
inline constexpr std::array<const char *, LocalityFieldCount> LocalityFieldNames = {
    "Mesto", "Hod", "Min", "ZS1", "ZS2", "ZS3", "ZS4", "ZD1", "ZD2", "ZD3", "ZD4",
};

// The nine Slovak localities put in place when no locality file exists,
// in the order the new file lists them (Sliač first).
QVector<TLocality> DefaultLocalities();

// The fields joined by ";", the text records are sorted by.
QString SortKeyLine(const TLocality &locality);

// Orders the records by their key lines in the collation of the locale (the
// Unicode root collation for C and POSIX), ignoring letter case; records
// whose lines compare equal keep their order.
void SortLocalities(QVector<TLocality> &localities, const QLocale &locale = QLocale());

// Where a record goes into records sorted so: where sorting them with the
// record added at the end would put it.
qsizetype SortedPlace(const QVector<TLocality> &sorted, const TLocality &locality, const QLocale &locale = QLocale());

// Inclusive bounds of a numeric field.
struct FieldRange {
    int min;
    int max;
};

// The fields of one of a locality's two angles, their bounds and their
// hemisphere letters.
struct TAngleFields {
    TLocalityField degrees;
    TLocalityField minutes;
    TLocalityField seconds;
    TLocalityField hemisphere;
    int maxDegrees; // minutes and seconds go up to MaxAngleMinutes
    // The hemisphere letters in the order they are offered for choice; the
    // second is the sun-time component's negative direction (south, east).
    std::array<char, 2> letters;
    // North or east: a text stands for this letter only when it is exactly
    // this letter, and for the other one otherwise. Signed degrees count it
    // positive (ISO 6709).
    char northOrEast;
};

inline constexpr int MaxAngleMinutes = 59;

inline constexpr TAngleFields LatitudeFields = {lfZS1, lfZS2, lfZS3, lfZS4, 90, {'N', 'S'}, 'N'};
inline constexpr TAngleFields LongitudeFields = {lfZD1, lfZD2, lfZD3, lfZD4, 180, {'W', 'E'}, 'E'};
// Latitude first, as the record holds them.
inline constexpr std::array<TAngleFields, 2> AngleFields = {LatitudeFields, LongitudeFields};

// The largest minutes or seconds that an angle of these degrees may be
// given: 0 at the angle's limit, where any more would lie beyond the pole or
// the date line, else MaxAngleMinutes.
int MaxAnglePart(const TAngleFields &angle, int degrees);

// The letter of the other hemisphere of the angle.
char OtherHemisphere(const TAngleFields &angle, char letter);
// The hemisphere letter that a record's text stands for.
char HemisphereOf(const TAngleFields &angle, const QString &text);
// Writes the angle into the record's fields from signed degrees, north and
// east positive, to the nearest second: -33.8688 as a latitude gives 33, 52,
// 8 and "S". Beyond the angle's bounds it stops at them.
void SetAngleFields(TLocality &locality, const TAngleFields &angle, double degrees);

// The bounds of a numeric field; nothing for the name and the hemisphere letters.
std::optional<FieldRange> NumericRange(TLocalityField field);

// True for a name that is empty or holds white space only.
bool isBlankName(const QString &name);

// Whether a field's text is acceptable: a name that is not blank, an integer
// within the field's bounds, or the exact capital hemisphere letter.
bool FieldIsValid(TLocalityField field, const QString &text);

// The number of fields, over all records, that are not valid.
int CountFaults(const QVector<TLocality> &localities);

// The first field, in record order, that keeps a typed place out of the
// database: a blank name, a number that is empty or out of its field's
// range, or minutes or seconds that carry an angle past its limit (90°
// latitude, 180° longitude; the hemispheres come from a choice and are not
// tested). A file's records are checked field by field only (CountFaults). Nothing
// when the place may be added. Throws TConversionError for a number that is
// no integer at all.
std::optional<TLocalityField> FirstRefusedField(const TLocality &locality);
