/*
 * Checks how a moment becomes a fraction x of the lunar month and how x selects a picture from 1
 * to 29. The bounds tests hand x straight to MoonPicture, so a wrong interval shows up apart from
 * any date arithmetic. The day tests start from a calendar date and go through MoonPhase, once at
 * midnight and once in the evening. The real Moons go through PictureNear, which first picks the
 * evening closest to the astronomical moment, and then through IsOneOf. The tests keep no state
 * between cases.
 */
#include "astro/MoonPhase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>

namespace {

// The date picker's time of day, at which the program takes the phase.
constexpr TDateTime kalendarTimeOfDay = 0.9025870255;

struct BoundCase {
    double x;
    int picture;
};

// GoogleTest prints a failing parameter with this operator, which it finds through the namespace
// of the argument; without it the message would show raw bytes.
std::ostream &operator<<(std::ostream &out, const BoundCase &c)
{
    return out << "x = " << c.x;
}

class MoonPictureBounds : public testing::TestWithParam<BoundCase> {};

TEST_P(MoonPictureBounds, ChoosesThePictureOfTheIntervalHoldingX)
{
    // The result is an optional, and an empty one equals no int, so a missing picture fails here
    // without being dereferenced.
    EXPECT_EQ(MoonPicture(GetParam().x), GetParam().picture);
}

// Each interval holds its lower decimal bound and not its upper one; 1 belongs to the last.
INSTANTIATE_TEST_SUITE_P(Edges, MoonPictureBounds,
                         testing::Values(BoundCase{0, 29}, BoundCase{0.017856, 29}, BoundCase{0.017857, 1},
                                         BoundCase{0.053570999, 1}, BoundCase{0.053571, 2},
                                         BoundCase{0.267857, 8}, BoundCase{0.3124999, 8}, BoundCase{0.3125, 9},
                                         BoundCase{0.479167, 13}, BoundCase{0.5, 13}, BoundCase{0.520832999, 13},
                                         BoundCase{0.520833, 14}, BoundCase{0.546875, 15},
                                         BoundCase{0.984374999, 28}, BoundCase{0.984375, 29}, BoundCase{1, 29}));

TEST(MoonPicture, NoPictureOutsideTheMonth)
{
    EXPECT_FALSE(MoonPicture(-0.000001));
    EXPECT_FALSE(MoonPicture(1.000001));
    // NaN is neither below 0 nor above 1, so a range check made only of those two comparisons
    // would let it through.
    EXPECT_FALSE(MoonPicture(std::nan("")));
}

// Both halves belong to one date: adding 0.9025870255 day moves x by 0.9025870255 / 29.53059 =
// 0.030564. On 1 January 2006 that takes x from 0.0386, below the bound 0.053571, to 0.0691 above
// it, so picture 1 becomes 2.
struct PhaseCase {
    int year, month, day;
    double evening; // x at 21:39:43.5
    int eveningPicture;
    double midnight; // x at 0:00
    int midnightPicture;
};

std::ostream &operator<<(std::ostream &out, const PhaseCase &c)
{
    return out << c.year << '-' << c.month << '-' << c.day;
}

class MoonPhaseOfDay : public testing::TestWithParam<PhaseCase> {};

TEST_P(MoonPhaseOfDay, TheTimeOfDayDecidesThePicture)
{
    const PhaseCase &c = GetParam();
    const TDateTime day = Dates::EncodeDate(c.year, c.month, c.day);
    const TDateTime evening = Dates::AddToDay(day, kalendarTimeOfDay);
    // 1e-9 of a month is about 2.6 ms. The evening may lie beyond the wrap: on 31 December 9999 x
    // goes from 0.988 at midnight through 1 to 0.0185.
    EXPECT_NEAR(MoonPhase(evening), c.evening, 1e-9);
    EXPECT_EQ(MoonPicture(MoonPhase(evening)), c.eveningPicture);
    // Dates before the reference new Moon give a negative quotient, and the fraction must still
    // count upwards from the next lower integer: 1 January of year 1 gives about -24724.3485,
    // hence 0.6515 and not 0.3485.
    EXPECT_NEAR(MoonPhase(day), c.midnight, 1e-9);
    EXPECT_EQ(MoonPicture(MoonPhase(day)), c.midnightPicture);
}

// x = frac((JD - 2451550.09766) / 29.53059), worked in exact rational
// arithmetic (Python's fractions) from the Julian dates of the proleptic
// Gregorian calendar (date.toordinal() + 1721424.5).
INSTANTIATE_TEST_SUITE_P(Days, MoonPhaseOfDay,
                         testing::Values(PhaseCase{2006, 1, 1, 0.069123814509, 2, 0.038559337961, 1},
                                         PhaseCase{2006, 1, 14, 0.509345293321, 13, 0.478780816773, 12},
                                         PhaseCase{2006, 6, 21, 0.859729420425, 25, 0.829164943877, 24},
                                         PhaseCase{2000, 1, 1, 0.841009848618, 24, 0.810445372070, 23},
                                         PhaseCase{2000, 1, 6, 0.010325802007, 29, 0.979761325459, 28},
                                         PhaseCase{9999, 12, 31, 0.018515953305, 1, 0.987951476757, 29},
                                         PhaseCase{1, 1, 1, 0.682095312877, 19, 0.651530836329, 18}));

struct Moment {
    int year, month, day, hour, minute; // UT
};

std::ostream &operator<<(std::ostream &out, const Moment &m)
{
    return out << m.year << '-' << m.month << '-' << m.day << ' ' << m.hour << ':' << m.minute;
}

// The picture shown for the day whose 21:39:43.5 lies nearest the moment.
std::optional<int> PictureNear(const Moment &m)
{
    // 1440.0 keeps the division in floating point; the minutes of a day are below 1440, so an
    // integer division would give 0.
    const TDateTime moment = Dates::EncodeDate(m.year, m.month, m.day) + (m.hour * 60 + m.minute) / 1440.0;
    // Taking off the time of day, adding 0.5 and flooring rounds to the nearest evening. For 01:23
    // on 31 January 1900, 0.0576 - 0.9026 + 0.5 = -0.345 floors to the day before, whose evening
    // is 3.7 hours away.
    const TDateTime day = std::floor(moment - kalendarTimeOfDay + 0.5);
    return MoonPicture(MoonPhase(Dates::AddToDay(day, kalendarTimeOfDay)));
}

// Real new and full Moons, UT to the minute, from PyEphem 4.1.4
// (ephem.next_new_moon, ephem.next_full_moon). A mean month strays from the
// real Moon by up to about 14 hours, and the picked evening by up to 12 more,
// so the picture may be a neighbour of the exact one.
const Moment newMoons[] = {
    {1900, 1, 1, 13, 52}, {1900, 1, 31, 1, 23}, {1900, 3, 1, 11, 25}, {1900, 3, 30, 20, 30}, {1900, 4, 29, 5, 23},
    {1900, 5, 28, 14, 50}, {1900, 6, 27, 1, 27}, {1900, 7, 26, 13, 43}, {1900, 8, 25, 3, 53}, {1900, 9, 23, 19, 57},
    {1900, 10, 23, 13, 27}, {1900, 11, 22, 7, 17}, {1900, 12, 22, 0, 1}, {2024, 1, 11, 11, 57},
    {2024, 2, 9, 22, 59}, {2024, 3, 10, 9, 0}, {2024, 4, 8, 18, 21}, {2024, 5, 8, 3, 22}, {2024, 6, 6, 12, 38},
    {2024, 7, 5, 22, 57}, {2024, 8, 4, 11, 13}, {2024, 9, 3, 1, 56}, {2024, 10, 2, 18, 49}, {2024, 11, 1, 12, 47},
    {2024, 12, 1, 6, 21}, {2024, 12, 30, 22, 27}, {2025, 1, 29, 12, 36}, {2025, 2, 28, 0, 45},
    {2025, 3, 29, 10, 58}, {2025, 4, 27, 19, 31}, {2025, 5, 27, 3, 2}, {2025, 6, 25, 10, 32}, {2025, 7, 24, 19, 11},
    {2025, 8, 23, 6, 6}, {2025, 9, 21, 19, 54}, {2025, 10, 21, 12, 25}, {2025, 11, 20, 6, 47},
    {2025, 12, 20, 1, 43}, {2026, 1, 18, 19, 52}, {2026, 2, 17, 12, 1}, {2026, 3, 19, 1, 23}, {2026, 4, 17, 11, 52},
    {2026, 5, 16, 20, 1}, {2026, 6, 15, 2, 54}, {2026, 7, 14, 9, 44}, {2026, 8, 12, 17, 37}, {2026, 9, 11, 3, 27},
    {2026, 10, 10, 15, 50}, {2026, 11, 9, 7, 2}, {2026, 12, 9, 0, 52}, {2100, 1, 10, 12, 55}, {2100, 2, 9, 4, 54},
    {2100, 3, 10, 22, 28}, {2100, 4, 9, 16, 16}, {2100, 5, 9, 8, 53}, {2100, 6, 7, 23, 31}, {2100, 7, 7, 12, 6},
    {2100, 8, 5, 23, 1}, {2100, 9, 4, 8, 49}, {2100, 10, 3, 18, 2}, {2100, 11, 2, 3, 14}, {2100, 12, 1, 13, 0},
    {2100, 12, 30, 23, 56},
};

// The years are those of newMoons: 1900, 2024 to 2026, and 2100. A calendar month can hold two
// full Moons, as May 2026 does.
const Moment fullMoons[] = {
    {1900, 1, 15, 19, 7}, {1900, 2, 14, 13, 50}, {1900, 3, 16, 8, 12}, {1900, 4, 15, 1, 2}, {1900, 5, 14, 15, 37},
    {1900, 6, 13, 3, 39}, {1900, 7, 12, 13, 22}, {1900, 8, 10, 21, 30}, {1900, 9, 9, 5, 6}, {1900, 10, 8, 13, 18},
    {1900, 11, 6, 23, 0}, {1900, 12, 6, 10, 38}, {2024, 1, 25, 17, 54}, {2024, 2, 24, 12, 30}, {2024, 3, 25, 7, 0},
    {2024, 4, 23, 23, 49}, {2024, 5, 23, 13, 53}, {2024, 6, 22, 1, 8}, {2024, 7, 21, 10, 17}, {2024, 8, 19, 18, 26},
    {2024, 9, 18, 2, 34}, {2024, 10, 17, 11, 26}, {2024, 11, 15, 21, 28}, {2024, 12, 15, 9, 2},
    {2025, 1, 13, 22, 27}, {2025, 2, 12, 13, 53}, {2025, 3, 14, 6, 55}, {2025, 4, 13, 0, 22}, {2025, 5, 12, 16, 56},
    {2025, 6, 11, 7, 44}, {2025, 7, 10, 20, 37}, {2025, 8, 9, 7, 55}, {2025, 9, 7, 18, 9}, {2025, 10, 7, 3, 48},
    {2025, 11, 5, 13, 19}, {2025, 12, 4, 23, 14}, {2026, 1, 3, 10, 3}, {2026, 2, 1, 22, 9}, {2026, 3, 3, 11, 38},
    {2026, 4, 2, 2, 12}, {2026, 5, 1, 17, 23}, {2026, 5, 31, 8, 45}, {2026, 6, 29, 23, 57}, {2026, 7, 29, 14, 36},
    {2026, 8, 28, 4, 18}, {2026, 9, 26, 16, 49}, {2026, 10, 26, 4, 12}, {2026, 11, 24, 14, 53},
    {2026, 12, 24, 1, 28}, {2100, 1, 26, 2, 49}, {2100, 2, 24, 14, 51}, {2100, 3, 26, 1, 4}, {2100, 4, 24, 9, 43},
    {2100, 5, 23, 17, 25}, {2100, 6, 22, 1, 11}, {2100, 7, 21, 10, 12}, {2100, 8, 19, 21, 29},
    {2100, 9, 18, 11, 32}, {2100, 10, 18, 4, 5}, {2100, 11, 16, 22, 19}, {2100, 12, 16, 16, 59},
};

// An absent picture fails like a wrong one, and the message then shows 0. The presence check has
// to come before the dereference.
testing::AssertionResult IsOneOf(std::optional<int> picture, std::initializer_list<int> expected)
{
    if (picture && std::find(expected.begin(), expected.end(), *picture) != expected.end())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "picture " << picture.value_or(0);
}

class NewMoon : public testing::TestWithParam<Moment> {};

TEST_P(NewMoon, ShowsTheNewMoonOrANeighbour)
{
    // The three pictures are consecutive across the wrap of the month: 28, then 29, then 1 again.
    EXPECT_TRUE(IsOneOf(PictureNear(GetParam()), {28, 29, 1}));
}

INSTANTIATE_TEST_SUITE_P(PyEphem, NewMoon, testing::ValuesIn(newMoons));

class FullMoon : public testing::TestWithParam<Moment> {};

TEST_P(FullMoon, ShowsTheFullMoonOrANeighbour)
{
    // Both deviations together reach about 26 hours, or 26 / 24 / 29.53 = 0.037 of a month. From
    // the middle at 0.5 that leads to 0.537, still short of 0.546875, where picture 15 begins.
    EXPECT_TRUE(IsOneOf(PictureNear(GetParam()), {12, 13, 14}));
}

INSTANTIATE_TEST_SUITE_P(PyEphem, FullMoon, testing::ValuesIn(fullMoons));

} // namespace
