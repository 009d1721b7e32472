#pragma once

#include "localities/Locality.h"
#include "texts/Languages.h"
#include "texts/TimeBases.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <stdexcept>

// What was asked for on the command line.
struct TCliRequest {
    enum class Command { Help, Version, SunTimes, Easter, Moon };
    enum class Format { Text, Csv, Json, Ndjson };

    Command command = Command::SunTimes;
    // Places: names from the locality file, all of it, or one typed place.
    QStringList placeNames;
    bool allPlaces = false;
    std::optional<QString> database; // none: lokality.xml where the program keeps it
    std::optional<TLocality> typedPlace;
    // Days: from the first to the last, both included.
    QDate first;
    QDate last;
    // Whole months, each closed by an empty line in the result lines, as the
    // window's month command writes them (--month, --year).
    bool monthBlocks = false;
    // Clock: a time basis, or an IANA zone taken on each day.
    const TTimeBasis *basis = nullptr;
    QString zone;
    TUiLanguage language = ulSlovak;
    Format format = Format::Text;
    int easterYear = 0;
    QDate moonDate;
};

// A command line that asks for nothing sensible; what() names what is wrong.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments (without the program's name); `today` fills in a
// missing date. Throws TUsageError.
TCliRequest ParseArguments(const QStringList &arguments, QDate today);

// One option of the command line, as --help lists it.
struct TOptionRow {
    const char *name;
    const char *shortName; // nullptr: none
    const char *valueName; // nullptr: a flag
    const char *description;
};
std::span<const TOptionRow> CliOptions();
