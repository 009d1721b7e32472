/*
 * Sorts the pixels of a map into bands from day to night and stores each band as the pixel's
 * colour index. The sine of the Sun's altitude is put together from terms of the row and of the
 * column, so these are computed once per row and column, 1,364 times for 897 by 467 pixels, and
 * the inner loop only multiplies, adds and compares.
 */
#include "windows/NightShade.h"

#include <cmath>
#include <vector>

namespace {

// A veil of the night sky's blue, more opaque band by band; the day is clear.
constexpr std::array<int, ShadeLimitCount + 1> veilAlpha{0, 56, 96, 132, 164};
constexpr QRgb veil = qRgb(6, 14, 40);

} // namespace

std::array<Real, ShadeLimitCount> ShadeLimits()
{
    return {0, HorizonAltitude(THorizon::Civil), HorizonAltitude(THorizon::Nautical),
            HorizonAltitude(THorizon::Astronomical)};
}

QImage NightShade(const EquirectangularMap &map, const SubsolarPoint &sun)
{
    QImage shade(map.width, map.height, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const int alpha : veilAlpha)
        colours.append(qRgba(qRed(veil), qGreen(veil), qBlue(veil), alpha));
    shade.setColorTable(colours);

    // The altitude's sine against the limits' sines: no arc sine per pixel.
    std::array<double, ShadeLimitCount> limitSines{};
    // The sine rises with the altitude from -90 to 90 degrees, so comparing sines sorts as
    // comparing altitudes would.
    const std::array<Real, ShadeLimitCount> limits = ShadeLimits();
    for (std::size_t i = 0; i < ShadeLimitCount; ++i)
        limitSines[i] = double(std::sin(DegToRad(limits[i])));
    std::vector<double> meridian(std::size_t(map.width));
    for (int column = 0; column < map.width; ++column) {
        // Longitude depends on the column alone, so row 0 stands for all rows.
        const Real longitudeWest = -CoordinatesOfPixel(map, column, 0).longitudeEast;
        meridian[std::size_t(column)] = double(MeridianTerm(sun, longitudeWest));
    }
    for (int row = 0; row < map.height; ++row) {
        const ParallelTerms parallel = ParallelTermsAt(sun, CoordinatesOfPixel(map, 0, row).latitude);
        const auto sinPart = double(parallel.sinPart);
        const auto cosPart = double(parallel.cosPart);
        uchar *line = shade.scanLine(row);
        for (std::size_t column = 0; column < meridian.size(); ++column) {
            const double sine = sinPart + cosPart * meridian[column];
            // The band is the number of limits the Sun is below: at -8 degrees it is under 0 and
            // -6 but not -12, so 2. Exactly on a limit counts as the lighter band.
            int band = 0;
            for (const double limit : limitSines)
                band += int(sine < limit);
            line[column] = uchar(band);
        }
    }
    return shade;
}
