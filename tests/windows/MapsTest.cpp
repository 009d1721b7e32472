// The maps as maps: their projection bounds, the place they mark, the place
// a click picks, and the night and twilight the world map veils.

#include "astro/Subsolar.h"
#include "support/FakeDialogs.h"
#include "support/ProgramData.h"
#include "windows/Mapa.h"
#include "windows/MapPicture.h"
#include "windows/NightShade.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <set>

namespace {

QString PicturesDir()
{
    return ProgramDataDir() + QStringLiteral("/grafika");
}

// The file's name comes from the map's own record, so a test needs to know just which map it
// wants.
QString BoundsFile(TMap map)
{
    return PicturesDir() + QLatin1Char('/') + QLatin1String(MapInfo(map).bounds);
}

// Converted to the same format as Shown() gives, so that == between the two compares colours
// alone.
QImage Picture(TMap map)
{
    return QImage(PicturesDir() + QLatin1Char('/') + QLatin1String(MapInfo(map).picture))
        .convertToFormat(QImage::Format_RGB32);
}

// grab() draws the widget and its children into a pixmap, so the window need not be on the screen.
QImage Shown(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle that holds every pixel in which the two pictures differ.
QRect Differences(const QImage &a, const QImage &b)
{
    // Starts as a null rectangle, which a union ignores, so equal pictures give an empty result.
    // The loops follow the size of a, so b must be at least as large.
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The window is created without a parent, so the returned pointer is its owner. Another folder can
// be passed to open a map whose files have been changed.
std::unique_ptr<TfrmMap> OpenWindow(TMap map, const QString &picturesDir = PicturesDir())
{
    return std::unique_ptr<TfrmMap>(
        MapInfo(map).create(picturesDir + QLatin1Char('/') + QLatin1String(MapInfo(map).picture), nullptr));
}

const char *MapName(TMap map)
{
    return map == TMap::World ? "world" : "Slovakia";
}

// ------------------------------------------------------- the bounds' pixels

struct KnownPixel {
    TMap map;
    const char *place;
    double latitude;
    double longitudeEast;
    double x; // by hand from the map's JSON bounds
    double y;
};

std::ostream &operator<<(std::ostream &out, const KnownPixel &c)
{
    return out << c.place << " on the " << MapName(c.map) << " map";
}

constexpr double Bratislava[] = {48 + 9 / 60.0, 17 + 7 / 60.0 + 1 / 3600.0};      // 48°09'00" N, 17°07'01" E
constexpr double Zilina[] = {49 + 13 / 60.0 + 14 / 3600.0, 18 + 44 / 60.0 + 15 / 3600.0}; // 49°13'14" N, 18°44'15" E

// World: x = (lon + 180) / 360 · 897, y = (90 − lat) / 180 · 467.
// Slovakia: x = (lon − 16.2) / 6.8 · 670, y = (50.25 − lat) / 3.1 · 460.
// Bratislava on the world map: 197.116944 / 360 · 897 = 491.1497, 41.85 / 180 · 467 = 108.5775.
const KnownPixel knownPixels[] = {
    {TMap::World, "Bratislava", Bratislava[0], Bratislava[1], 491.1497, 108.5775},
    {TMap::World, "Zilina", Zilina[0], Zilina[1], 495.1876, 105.8000},
    {TMap::World, "0 N 0 E", 0, 0, 448.5, 233.5},
    {TMap::World, "top-left corner", 90, -180, 0, 0},
    // 180° E itself is the meridian of the left edge.
    {TMap::World, "bottom-right corner", -90, 180 - 1e-9, 897, 467},
    {TMap::World, "Sydney", -33.8688, 151.2093, 825.2632, 321.3707},
    {TMap::Slovakia, "Bratislava", Bratislava[0], Bratislava[1], 90.3460, 311.6129},
    {TMap::Slovakia, "Zilina", Zilina[0], Zilina[1], 250.0184, 152.7563},
    {TMap::Slovakia, "top-left corner", 50.25, 16.2, 0, 0},
    {TMap::Slovakia, "bottom-right corner", 47.15, 23.0, 670, 460},
};

class MapBoundsPixel : public testing::TestWithParam<KnownPixel> {};

// Tests the program's bounds files and the projection together. For Zilina on the map of Slovakia,
// x = (18.7375 − 16.2) / 6.8 · 670 = 250.0184. The expected values have four decimals, so a
// thousandth of a pixel is a fair tolerance.
TEST_P(MapBoundsPixel, IsWhereTheRecordedBoundsPutThePlace)
{
    const KnownPixel &c = GetParam();
    const std::optional<EquirectangularMap> map = ReadMapBounds(BoundsFile(c.map));
    ASSERT_TRUE(map);
    const MapPixel pixel = PixelOf(*map, c.latitude, c.longitudeEast);
    EXPECT_NEAR(double(pixel.x), c.x, 1e-3);
    EXPECT_NEAR(double(pixel.y), c.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Places, MapBoundsPixel, testing::ValuesIn(knownPixels));

// The map of Slovakia was drawn with the default localities on it, each a
// red dot of 3.5 pixels' radius: the bounds put each place on its dot.
struct DrawnLocality {
    const char *name;
    // Degrees, minutes and seconds, north here and east below.
    int latitude[3];
    int longitude[3];
};

std::ostream &operator<<(std::ostream &out, const DrawnLocality &c)
{
    return out << c.name;
}

// Taking the array by reference to three ints makes any other length a compile error. Minutes and
// seconds are added, which suits the northern and eastern places in the table: {48, 36, 59} gives
// 48 + 0.6 + 0.0164 = 48.6164.
double Degrees(const int (&dms)[3])
{
    return dms[0] + dms[1] / 60.0 + dms[2] / 3600.0;
}

class SlovakiaMapLocality : public testing::TestWithParam<DrawnLocality> {};

TEST_P(SlovakiaMapLocality, LiesOnItsDrawnDot)
{
    const std::optional<EquirectangularMap> map = ReadMapBounds(BoundsFile(TMap::Slovakia));
    ASSERT_TRUE(map);
    const MapPixel pixel = PixelOf(*map, Degrees(GetParam().latitude), Degrees(GetParam().longitude));
    // The cast cuts the fraction off, which gives the pixel that contains the point. As the dot
    // has a radius, bounds that are wrong by a pixel or two can still pass here.
    const QRgb drawn = Picture(TMap::Slovakia).pixel(int(pixel.x), int(pixel.y));
    // Strong red with weak green and blue means the dot; the colour is printed in hexadecimal on
    // failure.
    EXPECT_GT(qRed(drawn), 150) << std::hex << drawn;
    EXPECT_LT(qGreen(drawn), 90) << std::hex << drawn;
    EXPECT_LT(qBlue(drawn), 90) << std::hex << drawn;
}

INSTANTIATE_TEST_SUITE_P(Defaults, SlovakiaMapLocality, testing::Values(
    DrawnLocality{"Sliac", {48, 36, 59}, {19, 8, 35}}, DrawnLocality{"Bratislava", {48, 9, 0}, {17, 7, 1}},
    DrawnLocality{"Kosice", {48, 43, 19}, {21, 15, 37}}, DrawnLocality{"Poprad", {49, 3, 37}, {20, 17, 58}},
    DrawnLocality{"Michalovce", {48, 45, 16}, {21, 54, 58}}, DrawnLocality{"Zilina", {49, 13, 14}, {18, 44, 15}},
    DrawnLocality{"Piestany", {48, 35, 30}, {17, 49, 41}}, DrawnLocality{"Presov", {48, 59, 30}, {21, 14, 45}},
    DrawnLocality{"Roznava", {48, 39, 23}, {20, 31, 55}}));

// ------------------------------------------------------- the bounds' file

struct BoundsFileCase {
    const char *name;
    // Written to the file byte for byte, so it need not be valid JSON.
    QByteArray contents;
};

std::ostream &operator<<(std::ostream &out, const BoundsFileCase &c)
{
    return out << c.name;
}

class MapBoundsFile : public testing::TestWithParam<BoundsFileCase> {};

TEST_P(MapBoundsFile, ThatDescribesNoMapGivesNone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("svet.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().contents);
    // Closing flushes the bytes to the disk before the reader opens the file by its name.
    file.close();
    EXPECT_FALSE(ReadMapBounds(file.fileName()));
}

// A valid description from which the faulty ones are made, each by a single change, so that a
// refusal can be put down to that change.
const QByteArray goodBounds = R"({"projection": "equirectangular", "width": 897, "height": 467,
    "leftLongitude": -180, "rightLongitude": 180, "topLatitude": 90, "bottomLatitude": -90})";

// Works on a copy, so goodBounds stays intact for the next case. If from is not found, the text
// stays valid, the reader returns a map and the case fails, so a misspelt pattern does not pass
// unnoticed.
QByteArray With(const char *from, const char *to)
{
    return QByteArray(goodBounds).replace(from, to);
}

// Each case breaks one demand: an object with the known projection, all bounds present as numbers,
// whole sizes above zero, edges in order and latitudes within the poles. In the last one the added
// spaces are harmless in JSON, so the length alone can be the ground for refusal.
INSTANTIATE_TEST_SUITE_P(Files, MapBoundsFile, testing::Values(
    BoundsFileCase{"empty", ""},
    BoundsFileCase{"no JSON", "projection=equirectangular"},
    BoundsFileCase{"an array", "[1, 2, 3]"},
    BoundsFileCase{"another projection", With("equirectangular", "mercator")},
    BoundsFileCase{"a bound missing", With(R"("topLatitude": 90, )", "")},
    BoundsFileCase{"a bound as text", With(R"("leftLongitude": -180)", R"("leftLongitude": "-180")")},
    BoundsFileCase{"a width in fractions", With(R"("width": 897)", R"("width": 897.5)")},
    BoundsFileCase{"no height", With(R"("height": 467)", R"("height": 0)")},
    BoundsFileCase{"edges swapped", With(R"("leftLongitude": -180, "rightLongitude": 180)",
                                         R"("leftLongitude": 180, "rightLongitude": -180)")},
    BoundsFileCase{"past the pole", With(R"("topLatitude": 90)", R"("topLatitude": 95)")},
    BoundsFileCase{"far too long", goodBounds + QByteArray(70'000, ' ')}));

TEST(MapBoundsFile, MissingOrAFolderGivesNoneAndTheProgramsOwnAreRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_FALSE(ReadMapBounds(folder.filePath(QStringLiteral("svet.json"))));
    // A path that exists but is a folder must give none as well, not just a path that is missing.
    EXPECT_FALSE(ReadMapBounds(folder.path()));
    const std::optional<EquirectangularMap> world = ReadMapBounds(BoundsFile(TMap::World));
    ASSERT_TRUE(world);
    EXPECT_EQ(world->width, 897);
    EXPECT_EQ(world->height, 467);
    const std::optional<EquirectangularMap> slovakia = ReadMapBounds(BoundsFile(TMap::Slovakia));
    ASSERT_TRUE(slovakia);
    // The bounds and the picture must agree in size, or pixels computed from the bounds would miss
    // their places on the picture.
    EXPECT_EQ(QSize(slovakia->width, slovakia->height), MapInfo(TMap::Slovakia).pictureSize);
}

// ------------------------------------------------------- the place marked

enum class Label { None, Right, Left };

struct MarkCase {
    TMap map;
    const char *name;
    double latitude;
    double longitudeEast;
    double x; // by hand from the bounds, as above
    double y;
    // The side on which the name is expected, or None where the name is empty.
    Label label;
};

std::ostream &operator<<(std::ostream &out, const MarkCase &c)
{
    return out << '"' << c.name << "\" on the " << MapName(c.map) << " map";
}

class MapMark : public testing::TestWithParam<MarkCase> {};

// The mark is a ring of 5.5 pixels' radius; the name begins 9 pixels from
// the place, on the side where the map has room for it.
TEST_P(MapMark, CentresOnThePlaceWithItsNameBeside)
{
    const MarkCase &c = GetParam();
    const auto window = OpenWindow(c.map);
    window->SetPlace(QString::fromUtf8(c.name), c.latitude, c.longitudeEast);
    // No moment is set, so there is no veil, and the mark with its name is all that can differ
    // from the drawn picture.
    const QRect changed = Differences(Shown(*window), Picture(c.map));
    ASSERT_FALSE(changed.isEmpty());
    // The ring and its halo reach 8 pixels from the middle.
    const double reach = 8;
    switch (c.label) {
    case Label::None:
        // With no name the changed area is the ring alone, and its middle is the place. right() is
        // the last pixel inside, hence the + 1: columns 440 to 456 give (440 + 456 + 1) / 2 =
        // 448.5.
        EXPECT_NEAR((changed.left() + changed.right() + 1) / 2.0, c.x, 1);
        EXPECT_NEAR((changed.top() + changed.bottom() + 1) / 2.0, c.y, 1);
        EXPECT_LE(changed.width(), 2 * reach + 1);
        break;
    case Label::Right:
        // The name lies to the right, so the left edge still belongs to the ring: for Bratislava
        // about 491.15 − 8 = 483.15. Reaching more than 20 pixels to the right shows that a name
        // was drawn.
        EXPECT_NEAR(changed.left(), c.x - reach, 1.5);
        EXPECT_GT(changed.right(), c.x + 20);
        break;
    case Label::Left:
        // The mirror of the case above: the right edge is the ring's, and the name accounts for
        // the reach to the left.
        EXPECT_NEAR(changed.right() + 1, c.x + reach, 1.5);
        EXPECT_LT(changed.left(), c.x - 20);
        break;
    }
    // Limits on one side only: the ring must be there in full height, but a name may reach above
    // or below it.
    EXPECT_LE(changed.top(), c.y - reach + 1.5);
    EXPECT_GE(changed.bottom() + 1, c.y + reach - 1.5);
}

// Tarawa lies at 879.5 of 897 pixels, which leaves 17.5 to the right, too few for its name, so the
// name goes left. Honolulu, at 55, has room on the right. Veľké Slemence has 84 pixels left on the
// map of Slovakia, and the longer name does not fit there.
INSTANTIATE_TEST_SUITE_P(Places, MapMark, testing::Values(
    MarkCase{TMap::World, "", Bratislava[0], Bratislava[1], 491.1497, 108.5775, Label::None},
    MarkCase{TMap::World, "Bratislava", Bratislava[0], Bratislava[1], 491.1497, 108.5775, Label::Right},
    MarkCase{TMap::World, "", 0, 0, 448.5, 233.5, Label::None},
    MarkCase{TMap::World, "Tarawa", 1.4518, 172.9717, 879.4878, 229.7334, Label::Left},
    MarkCase{TMap::World, "Honolulu", 21.3069, -157.8583, 55.1697, 178.2204, Label::Right},
    MarkCase{TMap::Slovakia, "", Zilina[0], Zilina[1], 250.0184, 152.7563, Label::None},
    MarkCase{TMap::Slovakia, "Žilina", Zilina[0], Zilina[1], 250.0184, 152.7563, Label::Right},
    MarkCase{TMap::Slovakia, "Košice", 48.7211, 21.2583, 498.3913, 226.8690, Label::Right},
    MarkCase{TMap::Slovakia, "Veľké Slemence", 48.5125, 22.1486, 586.1121, 257.8226, Label::Left}));

TEST(MapMark, APlaceOffTheMapLeavesItAsDrawn)
{
    const auto window = OpenWindow(TMap::Slovakia);
    // 2.35° E lies west of the map's left edge at 16.2°, so neither ring nor name may appear, not
    // even at the border.
    window->SetPlace(QStringLiteral("Paris"), 48.8566, 2.3522);
    EXPECT_EQ(Shown(*window), Picture(TMap::Slovakia));
}

// ------------------------------------------------------- the place picked

struct ClickCase {
    TMap map;
    const char *place;
    // Used in both directions: the click is computed from these coordinates, and the signal must
    // give them back.
    double latitude;
    double longitudeEast;
};

std::ostream &operator<<(std::ostream &out, const ClickCase &c)
{
    return out << c.place << " on the " << MapName(c.map) << " map";
}

class MapClick : public testing::TestWithParam<ClickCase> {};

TEST_P(MapClick, PicksThePlaceUnderTheMouseWithinOnePixel)
{
    const ClickCase &c = GetParam();
    const auto window = OpenWindow(c.map);
    const std::optional<EquirectangularMap> map = ReadMapBounds(BoundsFile(c.map));
    ASSERT_TRUE(map);
    QSignalSpy picked(window.get(), &TfrmMap::picked);
    const MapPixel pixel = PixelOf(*map, c.latitude, c.longitudeEast);
    // The click goes to the child that shows the picture, so its coordinates are the map's pixels.
    auto *image = window->findChild<QWidget *>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(int(pixel.x), int(pixel.y)));
    ASSERT_EQ(picked.size(), 1);
    // The click lands on a whole pixel, so up to one pixel is lost on each axis. On the world map
    // that is 360 / 897 = 0.401° of longitude and 180 / 467 = 0.385° of latitude; on the map of
    // Slovakia about 0.010° and 0.007°.
    const double pixelWidth = double(map->rightLongitude - map->leftLongitude) / map->width;
    const double pixelHeight = double(map->topLatitude - map->bottomLatitude) / map->height;
    // The signal carries the latitude first and the longitude, east positive, second.
    EXPECT_NEAR(picked[0][0].toDouble(), c.latitude, pixelHeight);
    EXPECT_NEAR(picked[0][1].toDouble(), c.longitudeEast, pixelWidth);
}

// The corner cases test the outermost pixels: 179.9° E gives 359.9 / 360 · 897 = 896.75, which is
// column 896, the last one, and 89.9° S gives row 466, also the last.
INSTANTIATE_TEST_SUITE_P(Places, MapClick, testing::Values(
    ClickCase{TMap::World, "Bratislava", Bratislava[0], Bratislava[1]},
    ClickCase{TMap::World, "0 N 0 E", 0, 0},
    ClickCase{TMap::World, "Sydney", -33.8688, 151.2093},
    ClickCase{TMap::World, "Honolulu", 21.3069, -157.8583},
    // Pixel (1, 1): QTest takes a click at (0, 0) for one in the middle.
    ClickCase{TMap::World, "near the top-left corner", 89.5, -179.5},
    ClickCase{TMap::World, "near the bottom-right corner", -89.9, 179.9},
    ClickCase{TMap::Slovakia, "Bratislava", Bratislava[0], Bratislava[1]},
    ClickCase{TMap::Slovakia, "Zilina", Zilina[0], Zilina[1]},
    ClickCase{TMap::Slovakia, "near the top-left corner", 50.24, 16.21},
    ClickCase{TMap::Slovakia, "near the bottom-right corner", 47.16, 22.99}));

TEST(MapClick, OnlyALeftClickOnAMapWithBoundsPicks)
{
    const auto window = OpenWindow(TMap::World);
    QSignalSpy picked(window.get(), &TfrmMap::picked);
    auto *image = window->findChild<QWidget *>(QStringLiteral("Image1"));
    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(100, 100));
    QTest::mouseClick(image, Qt::MiddleButton, {}, QPoint(100, 100));
    // The point lies well inside the map, so it is the button that makes these clicks count for
    // nothing.
    EXPECT_EQ(picked.size(), 0);

    // The picture alone, without its bounds: a map to look at, no more.
    QTemporaryDir folder;
    ASSERT_TRUE(CopyPictures(folder.path()));
    // Only the bounds go; the picture stays, so the window below must still load.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("grafika/svet.json"))));
    const auto bare = OpenWindow(TMap::World, folder.filePath(QStringLiteral("grafika")));
    ASSERT_TRUE(bare->Loaded());
    QSignalSpy barePicked(bare.get(), &TfrmMap::picked);
    // The place and the moment are set although neither can be put on a map without bounds; the
    // last check shows that they leave the picture unchanged.
    bare->SetPlace(QStringLiteral("Bratislava"), Bratislava[0], Bratislava[1]);
    bare->SetMoment(QDateTime(QDate(2024, 6, 20), QTime(20, 51), QTimeZone::utc()));
    QTest::mouseClick(bare->findChild<QWidget *>(QStringLiteral("Image1")), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(barePicked.size(), 0);
    EXPECT_EQ(Shown(*bare), Picture(TMap::World));
}

// ------------------------------------------------------- night and twilight

// The place at the angular distance along the initial bearing (clockwise
// from north) from a start, on the sphere; the usual destination formulae,
// east positive.
MapCoordinates Destination(double latitude, double longitudeEast, double distance, double bearing)
{
    // The trigonometric functions take radians, so degrees are converted on the way in and back at
    // the end. From 0° N 0° E, 90° along bearing 90° gives latitude asin(0) = 0 and longitude
    // atan2(1, 0) = 90° E.
    const double rad = std::numbers::pi / 180;
    const double phi = latitude * rad;
    const double d = distance * rad;
    const double theta = bearing * rad;
    const double phi2 = std::asin(std::sin(phi) * std::cos(d) + std::cos(phi) * std::sin(d) * std::cos(theta));
    const double lambda2 = longitudeEast * rad
        + std::atan2(std::sin(theta) * std::sin(d) * std::cos(phi), std::cos(d) - std::sin(phi) * std::sin(phi2));
    // remainder() brings the longitude back to −180..180 after a path over the date line: 190
    // becomes −170.
    return {phi2 / rad, std::remainder(lambda2 / rad, 360.0)};
}

struct SunCase {
    const char *name;
    SubsolarPoint sun; // longitude west positive
};

std::ostream &operator<<(std::ostream &out, const SunCase &c)
{
    return out << c.name;
}

class NightShadeTest : public testing::TestWithParam<SunCase> {
protected:
    void SetUp() override
    {
        const std::optional<EquirectangularMap> bounds = ReadMapBounds(BoundsFile(TMap::World));
        ASSERT_TRUE(bounds);
        map = *bounds;
        // One image serves the whole test; its pixels are band numbers, not colours.
        shade = NightShade(map, GetParam().sun);
    }

    // The bands found within one pixel of the place.
    std::set<int> BandsAround(const MapCoordinates &place) const
    {
        const MapPixel pixel = PixelOf(map, place.latitude, place.longitudeEast);
        std::set<int> bands;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Adding the width first keeps the operand of % from going negative. With the Sun
                // at 179.8° W the place is in column 0, and dx = −1 leads to (0 − 1 + 897) % 897 =
                // 896, the last column.
                const int x = (int(pixel.x) + dx + map.width) % map.width; // the map wraps round
                // Rows do not wrap: beyond a pole there is no next row, so the edge row is read
                // again.
                const int y = std::clamp(int(pixel.y) + dy, 0, map.height - 1);
                // The palette index is the band: 0 for day, 1 to 3 for civil, nautical and
                // astronomical twilight, 4 for night.
                bands.insert(shade.pixelIndex(x, y));
            }
        }
        return bands;
    }

    // Zeros until SetUp has read the bounds; BandsAround divides by the width, so it must run
    // after that.
    EquirectangularMap map{};
    QImage shade;
};

// 90° from the subsolar point the Sun is on the horizon; 6°, 12° and 18°
// further on it is at the lower ends of the three twilights.
TEST_P(NightShadeTest, BandsMeetWhereTheSunIsAtTheirLimits)
{
    ASSERT_EQ(shade.size(), QSize(897, 467));
    const SubsolarPoint &sun = GetParam().sun;
    // Where the day meets civil twilight, civil nautical, nautical astronomical, astronomical night.
    const double distances[] = {90, 96, 102, 108};
    for (std::size_t band = 0; band < std::size(distances); ++band) {
        const double distance = distances[band];
        // Twelve bearings from 15° to 345° follow each limit all the way round the Sun.
        for (double bearing = 15; bearing < 360; bearing += 30) {
            // The Sun's longitude counts west as positive and Destination counts east, hence the
            // minus: 132.30 becomes −132.30.
            const MapCoordinates place = Destination(double(sun.latitude), -double(sun.longitude), distance, bearing);
            const std::set<int> bands = BandsAround(place);
            // A limit is met when the bands on both sides of it lie within one pixel of the
            // computed place: at 96°, for example, bands 1 and 2. A border shifted by more than
            // about a pixel would show one band alone.
            EXPECT_TRUE(bands.count(int(band)) && bands.count(int(band) + 1))
                << "band " << band << " at " << distance << "° on bearing " << bearing << "°: "
                << double(place.latitude) << ", " << double(place.longitudeEast);
        }
    }
}

TEST_P(NightShadeTest, IsDayUnderTheSunAndNightOppositeIt)
{
    const SubsolarPoint &sun = GetParam().sun;
    const MapCoordinates under{sun.latitude, -sun.longitude};
    // The point opposite has the latitude's sign turned and the longitude moved by half a circle.
    // For 132.30° W that is 180 − 132.30 = 47.70° E; for −135.25 the sum 315.25 is brought back to
    // −44.75.
    const MapCoordinates opposite{-sun.latitude, std::remainder(180 - sun.longitude, 360.0L)};
    // The whole set is compared, so no other band may appear even in a neighbouring pixel.
    EXPECT_EQ(BandsAround(under), std::set<int>{0});
    EXPECT_EQ(BandsAround(opposite), std::set<int>{4});
    // 45° from either, well inside day and night.
    EXPECT_EQ(BandsAround(Destination(double(under.latitude), double(under.longitudeEast), 45, 100)),
              std::set<int>{0});
    // 45° from the opposite point is 135° from the Sun, well past the 108° where night begins.
    EXPECT_EQ(BandsAround(Destination(double(opposite.latitude), double(opposite.longitudeEast), 45, 100)),
              std::set<int>{4});
}

// Both hemispheres, the equator and longitudes on either side of Greenwich are covered, with one
// Sun close to the date line, where the bands cross the map's edge.
INSTANTIATE_TEST_SUITE_P(Suns, NightShadeTest, testing::Values(
    SunCase{"June solstice", {23.44L, 132.30L}},
    SunCase{"March equinox", {0, -135.25L}},
    SunCase{"December solstice", {-23.44L, -39.48L}},
    SunCase{"overhead at the date line", {10, 179.8L}},
    SunCase{"overhead at Greenwich", {-5, 0}}));

// The world map at the June solstice of 2024, 20:50:58 UTC: the Sun stands
// over 23.44° N, 132.30° W.
const QDateTime solstice(QDate(2024, 6, 20), QTime(20, 50, 58), QTimeZone::utc());

TEST(WorldMapNight, VeilsTheNightAndLeavesTheDayAsDrawn)
{
    const auto window = OpenWindow(TMap::World);
    const std::optional<EquirectangularMap> map = ReadMapBounds(BoundsFile(TMap::World));
    ASSERT_TRUE(map);
    window->SetMoment(solstice);
    const QImage shown = Shown(*window);
    const QImage picture = Picture(TMap::World);
    // Reads the colour at the same place from either image, so the veiled and the drawn pixel can
    // be compared directly.
    const auto at = [&](const QImage &image, double latitude, double longitudeEast) {
        const MapPixel pixel = PixelOf(*map, latitude, longitudeEast);
        return image.pixel(int(pixel.x), int(pixel.y));
    };
    // Bratislava at 22:50 summer time, the Sun 13° below its horizon; Hawaii in the afternoon.
    const QRgb drawn = at(picture, Bratislava[0], Bratislava[1]);
    // Each channel is checked by itself, so a veil that merely shifts the tint without darkening
    // does not pass.
    const QRgb veiled = at(shown, Bratislava[0], Bratislava[1]);
    EXPECT_LT(qRed(veiled), qRed(drawn));
    EXPECT_LT(qGreen(veiled), qGreen(drawn));
    EXPECT_LT(qBlue(veiled), qBlue(drawn));
    // Exact equality: by day not even a faint veil may lie over the picture.
    EXPECT_EQ(at(shown, 21.3069, -157.8583), at(picture, 21.3069, -157.8583));
    // The same moment by another zone's clock is the same Sun.
    window->SetMoment(solstice.toTimeZone(QTimeZone("Europe/Bratislava")));
    // The whole image is compared, so the Sun's picture must stay in place as well as the veil.
    EXPECT_EQ(Shown(*window), shown);
    // No moment, no veil.
    window->SetMoment(QDateTime());
    // An invalid QDateTime stands for no moment. The result must equal the bare picture, so the
    // Sun goes along with the veil.
    EXPECT_EQ(Shown(*window), picture);
}

TEST(WorldMapNight, TheSunIsDrawnWhereItStandsOverhead)
{
    const auto window = OpenWindow(TMap::World);
    window->SetMoment(solstice);
    const QImage shown = Shown(*window);
    // 132.30° W, 23.44° N: (47.70 / 360 · 897, 66.56 / 180 · 467) = (118.85, 172.69).
    const QRgb sun = shown.pixel(118, 172);
    // Much red and green with little blue is yellow. No place is set, so a mark cannot be the
    // source of that colour.
    EXPECT_GT(qRed(sun), 200);
    EXPECT_GT(qGreen(sun), 150);
    EXPECT_LT(qBlue(sun), 100);
}

TEST(SlovakiaMapNight, IsNeverVeiled)
{
    const auto window = OpenWindow(TMap::Slovakia);
    // Midnight local time in December: if this map had a veil, it would cover the whole picture.
    window->SetMoment(QDateTime(QDate(2024, 12, 21), QTime(23, 0), QTimeZone::utc()));
    EXPECT_EQ(Shown(*window), Picture(TMap::Slovakia));
}

// ------------------------------------------------------- the opener

// A main window's worth for one map: the command that opens it.
class MapOpener : public testing::Test {
protected:
    // Looks the window up by object name among the owner's descendants; null while none is open.
    TfrmMap *Window() const { return owner.findChild<TfrmMap *>(QStringLiteral("frmSvet")); }

    FakeDialogs dialogs;
    // Declared before the command, which takes it as its parent and is deleted with it.
    QWidget owner;
    QAction *command = new QAction(&owner);
    TTextSlots texts;
};

TEST_F(MapOpener, GivesEachNewMapThePlaceAndMomentAndPassesItsClicksOn)
{
    const TProgramFolders folders = TProgramFolders::Choose({ProgramDataDir(), ProgramDataDir(), {}, {}});
    TMapOpener opener(TMap::World, dialogs, folders, command, &owner);
    QSignalSpy picked(&opener, &TMapOpener::picked);
    // The place and the moment are given before a window exists, so the opener has to keep them
    // and hand them over when it opens one.
    opener.SetPlace(QStringLiteral("Bratislava"), Bratislava[0], Bratislava[1]);
    opener.SetMoment(solstice);
    opener.Open(texts, ulEnglish);
    ASSERT_NE(Window(), nullptr);

    // What a window given the same by hand shows.
    const auto expected = OpenWindow(TMap::World);
    expected->SetPlace(QStringLiteral("Bratislava"), Bratislava[0], Bratislava[1]);
    expected->SetMoment(solstice);
    EXPECT_EQ(Shown(*Window()), Shown(*expected));

    // A change while the map is open shows at once.
    opener.SetPlace(QString(), 0, 0);
    // Both windows get the same change, an empty name leaving the ring alone, so they must look
    // alike again.
    expected->SetPlace(QString(), 0, 0);
    EXPECT_EQ(Shown(*Window()), Shown(*expected));

    // 0° N 0° E lies at (448.5, 233.5), so this click is on its pixel; the tolerance of 0.4° is
    // about one pixel. The signal is watched on the opener, which shows that the window's click is
    // passed on.
    QTest::mouseClick(Window()->findChild<QWidget *>(QStringLiteral("Image1")), Qt::LeftButton, {}, QPoint(448, 233));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_NEAR(picked[0][0].toDouble(), 0, 0.4);
    EXPECT_NEAR(picked[0][1].toDouble(), 0, 0.4);
    opener.Close();
}

} // namespace
