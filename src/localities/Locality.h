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

// Inclusive bounds of a numeric field.
struct FieldRange {
    int min;
    int max;
};

// The bounds of a numeric field; nothing for the name and the hemisphere letters.
std::optional<FieldRange> NumericRange(TLocalityField field);

// True for a name that is empty or holds white space only.
bool isBlankName(const QString &name);

// Whether a field's text is acceptable: a name that is not blank, an integer
// within the field's bounds, or the exact capital hemisphere letter.
bool FieldIsValid(TLocalityField field, const QString &text);

// The number of fields, over all records, that are not valid.
int CountFaults(const QVector<TLocality> &localities);
