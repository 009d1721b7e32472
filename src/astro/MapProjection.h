#pragma once

#include "astro/SolarCalc.h"

// A map drawn in the equirectangular projection: longitude and latitude run
// linearly across and down the picture. Degrees; longitude positive EAST, as
// maps are drawn and their bounds written (the chain counts west positive).
struct EquirectangularMap {
    Real leftLongitude;  // of the picture's left edge
    Real rightLongitude; // of its right edge
    Real topLatitude;
    Real bottomLatitude;
    int width; // pixels
    int height;
};

// Picture coordinates from the top-left corner, continuous: the pixel in
// column i and row j covers [i, i + 1) × [j, j + 1).
struct MapPixel {
    Real x;
    Real y;
};

struct MapCoordinates {
    Real latitude;
    Real longitudeEast;
};

// Whether the bounds make a map: a picture of some size, edges in the right
// order, a latitude range within the poles and no more than a turn of
// longitude.
bool IsValidMap(const EquirectangularMap &map);

// On a map of the whole turn of longitude, any longitude lands on the map.
MapPixel PixelOf(const EquirectangularMap &map, Real latitude, Real longitudeEast);
MapCoordinates CoordinatesOf(const EquirectangularMap &map, MapPixel pixel);
// The place at the middle of the pixel in column i and row j.
MapCoordinates CoordinatesOfPixel(const EquirectangularMap &map, int column, int row);
bool Shows(const EquirectangularMap &map, MapPixel pixel);
