#pragma once

#include "localities/Locality.h"
#include "texts/Languages.h"
#include "texts/TimeBases.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// What was asked for on the command line.
struct TCliRequest {
    enum class Command { Help, Version, SunTimes, Easter, Moon };
    enum class Span { Day, Month, Year };
    enum class Format { Text, Csv, Json };

    Command command = Command::SunTimes;
    // Places: names from the locality file, all of it, or one typed place.
    QStringList placeNames;
    bool allPlaces = false;
    QString database; // empty: lokality.xml where the program keeps it
    std::optional<TLocality> typedPlace;
    // Days: the first day and how far the span reaches.
    Span span = Span::Day;
    QDate first;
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

// The text of --help.
QString HelpText();
