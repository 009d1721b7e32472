#pragma once

#include "astro/MapProjection.h"
#include "astro/Subsolar.h"

#include <QImage>

#include <array>

// The Sun's altitudes, in degrees, that part day from night: the true
// horizon (the terminator), then the lower ends of civil, nautical and
// astronomical twilight.
inline constexpr std::size_t ShadeLimitCount = 4;
std::array<Real, ShadeLimitCount> ShadeLimits();

// The band of each pixel of the map with the Sun at the subsolar point: 0
// day, 1 civil, 2 nautical and 3 astronomical twilight, 4 night, by the Sun's
// altitude at the pixel's middle. An 8-bit indexed picture of the map's size
// whose colour table darkens the map more the deeper the band.
QImage NightShade(const EquirectangularMap &map, const SubsolarPoint &sun);
