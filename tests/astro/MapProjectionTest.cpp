// The equirectangular maps: which bounds make one, the whole turn of
// longitude, and pixels and places as each other's inverse.

#include "astro/MapProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// The bounds are left, right, top and bottom in degrees, east and north positive, then the width
// and height in pixels. This map spans the whole 360 degrees, so longitudes wrap on it; the next
// spans 6.8 and must not wrap.
constexpr EquirectangularMap World{-180, 180, 90, -90, 897, 467};
constexpr EquirectangularMap Slovakia{16.2L, 23.0L, 50.25L, 47.15L, 670, 460};

struct BoundsCase {
    const char *name;
    EquirectangularMap map;
    bool valid;
};

std::ostream &operator<<(std::ostream &out, const BoundsCase &c)
{
    return out << c.name;
}

// NaN fails every ordered comparison, so IsValidMap can refuse it only if it requires the right
// order of the bounds, not if it merely looks for a wrong one.
constexpr Real NaN = std::numeric_limits<Real>::quiet_NaN();
constexpr Real Infinity = std::numeric_limits<Real>::infinity();

class MapBoundsTest : public testing::TestWithParam<BoundsCase> {};

TEST_P(MapBoundsTest, MakeAMapOrNot)
{
    EXPECT_EQ(IsValidMap(GetParam().map), GetParam().valid);
}

// The limits themselves are allowed: a span of exactly 360 degrees and edges at exactly 90 and
// -90. The right edge may pass 180, as in 170 to 190, since it is the span that counts.
INSTANTIATE_TEST_SUITE_P(Bounds, MapBoundsTest, testing::Values(
    BoundsCase{"world", World, true},
    BoundsCase{"Slovakia", Slovakia, true},
    BoundsCase{"a map across 180 degrees", {170, 190, 10, -10, 100, 100}, true},
    BoundsCase{"left edge east of the right", {23, 16.2L, 50.25L, 47.15L, 670, 460}, false},
    BoundsCase{"no longitude at all", {16.2L, 16.2L, 50.25L, 47.15L, 670, 460}, false},
    BoundsCase{"top below the bottom", {16.2L, 23, 47.15L, 50.25L, 670, 460}, false},
    BoundsCase{"past the north pole", {-180, 180, 91, -90, 897, 467}, false},
    BoundsCase{"past the south pole", {-180, 180, 90, -90.5L, 897, 467}, false},
    BoundsCase{"more than a turn", {-180, 181, 90, -90, 897, 467}, false},
    BoundsCase{"no width", {-180, 180, 90, -90, 0, 467}, false},
    BoundsCase{"negative height", {-180, 180, 90, -90, 897, -1}, false},
    BoundsCase{"not a number", {NaN, 180, 90, -90, 897, 467}, false},
    BoundsCase{"infinite", {-180, Infinity, 90, -90, 897, 467}, false}));

struct WrapCase {
    Real longitudeEast;
    Real sameAs; // a longitude on the map of the same meridian
};

std::ostream &operator<<(std::ostream &out, const WrapCase &c)
{
    return out << "longitude " << double(c.longitudeEast);
}

class WholeTurnTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WholeTurnTest, ShowsEveryMeridianOnce)
{
    const MapPixel pixel = PixelOf(World, 10, GetParam().longitudeEast);
    // The distance from the left edge as a share of the turn, times the width. Longitude 190 is
    // the meridian -170, so x is 10 / 360 * 897, about 24.92.
    const Real expected = (GetParam().sameAs + 180) / 360 * 897;
    EXPECT_NEAR(pixel.x, expected, 1e-9L);
    EXPECT_TRUE(Shows(World, pixel));
}

// 180 and 540 have to land on x = 0 and not on 897, which is already outside the picture. -359 is
// longitude 1, at about x = 450.99.
INSTANTIATE_TEST_SUITE_P(Longitudes, WholeTurnTest, testing::Values(
    WrapCase{180, -180}, WrapCase{190, -170}, WrapCase{-190, 170}, WrapCase{540, -180}, WrapCase{-180, -180},
    WrapCase{179.99L, 179.99L}, WrapCase{-359, 1}));

TEST(PartOfTheWorld, ShowsNothingOfAnotherTurn)
{
    // 377.12 names the same meridian as 17.12, but a map of less than a turn must not bring it
    // back into the picture. The last check shows that the place itself is on the map, so the two
    // refusals come from the turn alone.
    EXPECT_FALSE(Shows(Slovakia, PixelOf(Slovakia, 48.15L, 17.12L + 360)));
    EXPECT_FALSE(Shows(Slovakia, PixelOf(Slovakia, 48.15L, 17.12L - 360)));
    EXPECT_TRUE(Shows(Slovakia, PixelOf(Slovakia, 48.15L, 17.12L)));
}

struct EdgeCase {
    const char *name;
    MapPixel pixel;
    bool shown;
};

std::ostream &operator<<(std::ostream &out, const EdgeCase &c)
{
    return out << c.name;
}

class MapEdgeTest : public testing::TestWithParam<EdgeCase> {};

// Pixels cover [i, i + 1): the right and bottom edges belong to no pixel.
TEST_P(MapEdgeTest, BelongsToThePictureOrNot)
{
    EXPECT_EQ(Shows(Slovakia, GetParam().pixel), GetParam().shown);
}

// In the four refused cases one coordinate is on or past an edge while the other stays inside, so
// each edge is tested by itself.
INSTANTIATE_TEST_SUITE_P(Edges, MapEdgeTest, testing::Values(
    EdgeCase{"top-left corner", {0, 0}, true},
    EdgeCase{"inside the last pixel", {669.999L, 459.999L}, true},
    EdgeCase{"right edge", {670, 10}, false},
    EdgeCase{"bottom edge", {10, 460}, false},
    EdgeCase{"left of the map", {-0.001L, 10}, false},
    EdgeCase{"above the map", {10, -0.001L}, false}));

// Each pixel's middle, projected back, lands in the middle of that pixel.
TEST(MapPixels, AndPlacesAreEachOthersInverse)
{
    for (const EquirectangularMap &map : {World, Slovakia}) {
        // Steps of 7 and 5 thin out the work: the world map takes 129 columns by 94 rows instead
        // of all 418899 pixels, and column 0 and row 0 are still included.
        for (int column = 0; column < map.width; column += 7) {
            for (int row = 0; row < map.height; row += 5) {
                const MapCoordinates place = CoordinatesOfPixel(map, column, row);
                const MapPixel pixel = PixelOf(map, place.latitude, place.longitudeEast);
                // CoordinatesOfPixel gives the middle of a pixel, hence the 0.5. Column 0 of the
                // world map is 0.5 * 360 / 897, about 0.2 degrees, east of -180, and PixelOf has
                // to turn that back into 0.5, not 0.
                ASSERT_NEAR(pixel.x, column + 0.5L, 1e-9L) << column << ", " << row;
                ASSERT_NEAR(pixel.y, row + 0.5L, 1e-9L) << column << ", " << row;
            }
        }
    }
}

} // namespace
