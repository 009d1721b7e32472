#pragma once

#include "astro/DateTime.h"
#include "astro/SolarCalc.h"
#include "cli/Output.h"
#include "places/ClockOffsets.h"
#include "results/ResultLines.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <optional>
#include <vector>

// The clock a place's times are given on: a fixed offset, counted as the
// window counts it, or the offsets of a zone.
struct TPlaceClock {
    std::optional<long double> hours; // hours after UTC
    const TClockOffsets *offsets = nullptr;
    QString zone; // the zone's name, with offsets
};

// A place ready for its days.
struct TDayPlace {
    TPlaceText text;
    Real latitude;  // degrees north, as the record's angles give them
    Real longitude; // degrees WEST, the solar chain's way
    TPlaceClock clock;
};

// An event on the place's clock.
struct TClockEvent {
    TAbsence absent = TAbsence::None;
    TDateTime local = 0;   // its date and time on the clock
    int offsetSeconds = 0; // the clock's offset from UTC then
};

// The events of one day on the place's clock. On a fixed offset they are
// those of the solar day of the date, as the window has them; on a zone's
// clock, those of the local day: its solar noon, the sunrise before it, the
// sunset after it, each with the offset in force at its moment.
struct TPlaceDay {
    bool skipped = false;  // the zone's clock skipped the day: no events at all
    int offsetSeconds = 0; // the clock's offset at solar noon
    TClockEvent sunrise;
    TClockEvent noon;
    TClockEvent sunset;
    Real dayLengthMinutes = 0;
    std::array<TClockEvent, HorizonCount> dawns; // by THorizon, those asked for
    std::array<TClockEvent, HorizonCount> dusks;
};
TPlaceDay PlaceDayOf(const TDayPlace &place, QDate date, const std::vector<THorizon> &twilights);

// The day as the structured formats write it; the place's texts and the
// basis are the caller's and must outlive the record.
void FillDayRecord(TDayRecord &record, const TDayPlace &place, QDate date, const TPlaceDay &day,
                   const std::vector<THorizon> &twilights);
// The times of the result line: 0 for each event without a time.
TLineTimes LineTimesOf(const TPlaceDay &day);

// Where the Sun stands at a moment that the place's clock reads as `date`
// and `time`: the moment as the clock shows it, with its offset (a reading
// the clock skipped shows as far after the change), and the Sun's altitude
// and azimuth.
struct TPlacePosition {
    QString time;
    int offsetSeconds = 0;
    SunPosition sun{};
};
TPlacePosition PositionAt(const TDayPlace &place, QDate date, QTime time);
