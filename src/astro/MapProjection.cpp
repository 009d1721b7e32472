/*
 * Converts linearly between degrees and continuous picture coordinates, with y growing downwards
 * from the top latitude. The conversions divide by the map's spans and size without checking them,
 * so the map should have passed IsValidMap. PixelOf can give a point outside the picture, which
 * Shows detects.
 */
#include "astro/MapProjection.h"

#include <cmath>

bool IsValidMap(const EquirectangularMap &map)
{
    const bool finite = std::isfinite(map.leftLongitude) && std::isfinite(map.rightLongitude)
                        && std::isfinite(map.topLatitude) && std::isfinite(map.bottomLatitude);
    return finite && map.width > 0 && map.height > 0 && map.leftLongitude < map.rightLongitude
           && map.rightLongitude - map.leftLongitude <= 360 && map.bottomLatitude < map.topLatitude
           && map.bottomLatitude >= -90 && map.topLatitude <= 90;
}

MapPixel PixelOf(const EquirectangularMap &map, Real latitude, Real longitudeEast)
{
    // A map of the whole turn shows every meridian once, 180° E at its left edge as 180° W.
    if (map.rightLongitude - map.leftLongitude == 360) {
        // The turn is reduced as an offset from the left edge: with that edge at -180, 190 becomes
        // 370, then 10, then -170.
        longitudeEast -= map.leftLongitude;
        ReduceToRange(longitudeEast, 0, 360);
        longitudeEast += map.leftLongitude;
    }
    return {(longitudeEast - map.leftLongitude) / (map.rightLongitude - map.leftLongitude) * map.width,
            (map.topLatitude - latitude) / (map.topLatitude - map.bottomLatitude) * map.height};
}

MapCoordinates CoordinatesOf(const EquirectangularMap &map, MapPixel pixel)
{
    return {map.topLatitude - pixel.y / map.height * (map.topLatitude - map.bottomLatitude),
            map.leftLongitude + pixel.x / map.width * (map.rightLongitude - map.leftLongitude)};
}

MapCoordinates CoordinatesOfPixel(const EquirectangularMap &map, int column, int row)
{
    // Without the half, the result would be the pixel's top-left corner.
    return CoordinatesOf(map, {column + 0.5L, row + 0.5L});
}

bool Shows(const EquirectangularMap &map, MapPixel pixel)
{
    return pixel.x >= 0 && pixel.x < map.width && pixel.y >= 0 && pixel.y < map.height;
}
