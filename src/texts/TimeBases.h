#pragma once

#include "texts/Texts.h"

#include <QStringView>

#include <optional>
#include <span>

// The time basis of shown results and result lines.
enum TTimeFormat : int { tfUtc = 0, tfCet = 1, tfCest = 2, tfLocal = 3, tfClock = 4 };
constexpr int TimeBasisCount = 5;

// Everything that depends on the time basis, one row per basis in TTimeFormat order.
struct TTimeBasis {
    TTimeFormat format;
    const char *key;                  // its name on a command line
    const char *button;               // its radio button in the main window
    std::optional<long double> hours; // clock hours after UTC; none: the place's own clock
    bool zoneOfPlace;                 // the place's own clock is the zone at its coordinates, else its clock offset
    bool inWindow;                    // the main window offers it: a radio button, a stored formatcasu value
    QString TTextSlots::*title;       // title of the results group
    QString TTextSlots::*tag;         // tag of a result line
};

// Every basis, as the command line offers them.
std::span<const TTimeBasis> AllTimeBases();
// The bases the main window offers: the first rows of AllTimeBases().
std::span<const TTimeBasis> TimeBases();
// The row of a stored value among the window's bases; nullptr for a value
// that names none of them.
const TTimeBasis *FindTimeBasis(int format);
// The row of a command-line name; nullptr for a name of no basis.
const TTimeBasis *FindTimeBasis(QStringView key);
