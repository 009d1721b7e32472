#pragma once

#include "astro/SunTime.h"
#include "results/DateText.h"
#include "results/SunChart.h"

#include <QDate>

#include <cmath>
#include <cstdint>
#include <memory>

// Places by degrees, minutes and seconds, as the main window's inputs hold
// them, for the Sun chart's tests: the chart gets the angles the component
// holds, so both work from the very same place.
struct TestPlace {
    const char *name;
    std::uint16_t latitude[3]; // degrees, minutes, seconds
    bool south;
    std::uint16_t longitude[3];
    bool east;
};

// Where the program starts, Bratislava, and places of the Astronomy Engine
// fixtures (tests/astro/fixtures) at their exact coordinates.
inline constexpr TestPlace StartPlace{"Banská Bystrica", {48, 37, 4}, false, {19, 8, 22}, true};
inline constexpr TestPlace Bratislava{"Bratislava", {48, 9, 0}, false, {17, 7, 1}, true};
inline constexpr TestPlace Longyearbyen{"Longyearbyen", {78, 13, 12}, false, {15, 39, 0}, true};
inline constexpr TestPlace Sydney{"Sydney", {33, 52, 12}, true, {151, 12, 36}, true};
inline constexpr TestPlace Honolulu{"Honolulu", {21, 18, 36}, false, {157, 51, 36}, false};
inline constexpr TestPlace Quito{"Quito", {0, 13, 12}, true, {78, 30, 36}, false};
inline constexpr TestPlace Ushuaia{"Ushuaia", {54, 48, 0}, true, {68, 18, 0}, false};
// Eight hours east of Greenwich: on UTC its sunrise falls on the day before.
inline constexpr TestPlace Perth{"Perth", {31, 57, 0}, true, {115, 51, 36}, true};

// The component at the place on the date, on a clock `hours` after UTC.
inline std::unique_ptr<TSunTime> ComponentAt(const TestPlace &place, QDate date, long double hours)
{
    auto sun = std::make_unique<TSunTime>(nullptr, FromQDate(date));
    sun->SetUseSysTimeZone(false);
    sun->SetTimeZone(hours);
    const auto set = [](TAngle &angle, const std::uint16_t (&dms)[3], bool negative) {
        angle.SetDegrees(dms[0]);
        angle.SetMinutes(dms[1]);
        angle.SetSeconds(dms[2]);
        angle.SetNegative(negative);
    };
    set(sun->Latitude(), place.latitude, place.south);
    set(sun->Longitude(), place.longitude, place.east);
    return sun;
}

inline TChartPlace ChartPlaceOf(const TestPlace &place)
{
    const auto sun = ComponentAt(place, QDate(2000, 1, 1), 0);
    return {QString::fromUtf8(place.name), sun->Latitude().GetValue(), sun->Longitude().GetValue()};
}

// A local time of the component in minutes after 0:00 of the date. Before
// 30 December 1899 a TDateTime counts its time of day away from zero, so the
// whole day is the value cut towards zero.
inline Real MinutesAfter(QDate date, TDateTime value)
{
    const auto wholeDay = [](TDateTime v) { return v >= 0 ? std::floor(v) : std::ceil(v); };
    return (Real(wholeDay(value) - wholeDay(FromQDate(date))) + Real(Dates::TimeOfDay(value))) * 1440;
}
