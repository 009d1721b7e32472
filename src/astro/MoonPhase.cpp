#include "astro/MoonPhase.h"

#include "astro/SolarCalc.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr Real SynodicMonth = 29.53059L;
// A real mean new Moon: 6 January 2000, 18:14 (Meeus, Astronomical
// Algorithms, ch. 49, lunation 0).
constexpr Real NewMoonEpoch = 2451550.09766L;

struct TPictureRow {
    double from; // the phase from which the picture is shown
    int picture;
};

// Each picture up to the next row's bound; the last also at 1. The bounds are
// these decimals, not the fractions they approximate.
constexpr TPictureRow pictureRows[] = {
    {0, 29},        {0.017857, 1},  {0.053571, 2},  {0.089286, 3},  {0.125, 4},     {0.160714, 5},
    {0.196429, 6},  {0.232143, 7},  {0.267857, 8},  {0.3125, 9},    {0.354167, 10}, {0.395833, 11},
    {0.4375, 12},   {0.479167, 13}, {0.520833, 14}, {0.546875, 15}, {0.578125, 16}, {0.609375, 17},
    {0.640625, 18}, {0.671875, 19}, {0.703125, 20}, {0.734375, 21}, {0.765625, 22}, {0.796875, 23},
    {0.828125, 24}, {0.859375, 25}, {0.890625, 26}, {0.921875, 27}, {0.953125, 28}, {0.984375, 29},
};

} // namespace

double MoonPhase(TDateTime moment)
{
    const Real jd = JulianDay(moment) + Dates::TimeOfDay(moment);
    const Real months = (jd - NewMoonEpoch) / SynodicMonth;
    // Counted from below, so that moments before the epoch fall into [0, 1) too.
    return double(months - std::floor(months));
}

std::optional<int> MoonPicture(double x)
{
    if (!(x >= 0 && x <= 1))
        return std::nullopt;
    const auto above = std::upper_bound(std::begin(pictureRows), std::end(pictureRows), x,
                                        [](double value, const TPictureRow &row) { return value < row.from; });
    return std::prev(above)->picture;
}
