#pragma once

#include <QLocale>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

constexpr int LocalityFieldCount = 11;

// One locality as its eleven texts, kept exactly as typed or read ("05" stays
// "05"), in column order: name, clock offset hours and minutes, latitude
// degrees, minutes, seconds and N/S, longitude degrees, minutes, seconds and W/E.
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

// Orders the records by their key lines in the collation of the locale,
// ignoring letter case; records whose lines compare equal keep their order.
void SortLocalities(QVector<TLocality> &localities, const QLocale &locale = QLocale());

// Inclusive bounds of a numeric field.
struct FieldRange {
    int min;
    int max;
};

// The bounds of a numeric column; nothing for the name and the hemisphere letters.
std::optional<FieldRange> NumericRange(int column);

// A decimal integer with an optional sign and nothing else (no blanks, no
// separators); nothing when the text is not one or overflows int.
std::optional<int> ParseInteger(const QString &text);

// True for a name that is empty or holds white space only.
bool isBlankName(const QString &name);

// Whether a field's text is acceptable in its column: a name that is not
// blank, an integer within the column's bounds, or the exact capital
// hemisphere letter.
bool FieldIsValid(int column, const QString &text);

// The number of fields, over all records, that are not valid.
int CountFaults(const QVector<TLocality> &localities);
