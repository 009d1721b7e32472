#pragma once

#include "astro/SolarCalc.h"
#include "localities/Locality.h"
#include "texts/Languages.h"
#include "texts/TimeBases.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QStringList>

#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

// What was asked for on the command line.
struct TCliRequest {
    enum class Command { Help, Version, SunTimes, SunPosition, Find, Easter, Moon };
    enum class Format { Text, Csv, Json, Ndjson };

    Command command = Command::SunTimes;
    // Places: names from the locality file or the world's places, all of the
    // file, or one typed place.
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
    // Clock: a time basis; with the place's clock, an IANA zone that stands
    // for the zone of every place (--zone).
    const TTimeBasis *basis = nullptr;
    QString zone;
    // The twilights whose dawn and dusk are given, in THorizon's order.
    std::vector<THorizon> twilights;
    // The moment of --at, as the basis's clock reads it.
    QDate atDate;
    QTime atTime;
    // --find: the text, and how many places at most.
    QString findText;
    int findLimit = 0;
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
