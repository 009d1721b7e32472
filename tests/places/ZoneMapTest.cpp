/*
 * Checks the lookup of a time zone by latitude and longitude, first with the program's own map,
 * then with tiny maps built here. The program's map is held against fixture points, the system's
 * tzdata and a list of capitals. SmallMap() writes the binary layout value by value, and its
 * parameters spoil one value at a time, so one builder serves both the walk through a good map and
 * the damaged files. These reach TZoneMap as real files, written by TScratchFile.
 */
#include "places/ZoneMap.h"
#include "PlacesTestSupport.h"

#include <QHash>
#include <QSet>
#include <QTimeZone>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

// Ends with a slash because file names are appended straight to it.
const QString systemZones = QStringLiteral("/usr/share/zoneinfo/");

// tzdata's links (alias to target) and the names that zone.tab gives the
// zones of countries.
struct TzData {
    // Holds single steps: a target may itself be a link, so CurrentName() follows them in a loop.
    QHash<QByteArray, QByteArray> links;
    QSet<QByteArray> countryZones;
};

// Gives both tables empty when either file cannot be opened. CurrentName() then returns each name
// unchanged, and a caller can tell by the empty links.
TzData ReadTzData()
{
    TzData data;
    QFile zi(systemZones + QStringLiteral("tzdata.zi"));
    QFile tab(systemZones + QStringLiteral("zone.tab"));
    if (!zi.open(QIODevice::ReadOnly) || !tab.open(QIODevice::ReadOnly))
        return data;
    for (const QByteArray &line : zi.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A link line reads "L target alias", so the key is the third field: "L Europe/Prague
        // Europe/Bratislava" is stored as Europe/Bratislava to Europe/Prague.
        if (fields.size() == 3 && fields[0] == "L")
            data.links.insert(fields[2], fields[1]);
    }
    for (const QByteArray &line : tab.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // The columns are country code, position, zone and sometimes a remark, hence three or
        // more.
        if (fields.size() >= 3 && !line.startsWith('#'))
            data.countryZones.insert(fields[2]);
    }
    return data;
}

// The name the system gives a zone today: a link that names no country's
// zone (America/Godthab) stands for the zone it links to.
QByteArray CurrentName(const TzData &data, QByteArray zone)
{
    // A name in zone.tab ends the walk even when it is a link: Europe/Bratislava stays, though
    // tzdata may link it to Europe/Prague. America/Godthab is not listed there and goes on to
    // America/Nuuk.
    while (data.links.contains(zone) && !data.countryZones.contains(zone))
        zone = data.links.value(zone);
    return zone;
}

TEST(ZoneMapTest, AnswersAsTheBoundaryDataDoes)
{
    const TZoneMap map(ProgramPlacesFile("zones.bin"));
    ASSERT_TRUE(map.Available()) << map.Problem().toStdString();
    const TzData tzdata = ReadTzData();
    const QList<QList<QByteArray>> points = FixtureRows("zone-points.tsv");
    // Without rows the loop would check nothing and the test would pass.
    ASSERT_FALSE(points.isEmpty());
    for (const QList<QByteArray> &point : points) {
        ASSERT_EQ(point.size(), 3);
        const double latitude = point[0].toDouble();
        const double longitude = point[1].toDouble();
        // The fixture may hold an older name than the map, so it is brought up to date before the
        // two are compared.
        EXPECT_EQ(map.ZoneAt(latitude, longitude), CurrentName(tzdata, point[2]))
            << "at " << point[0].toStdString() << ", " << point[1].toStdString();
    }
}

TEST(ZoneMapTest, GivesCurrentNamesThatTheSystemKnows)
{
    const TzData tzdata = ReadTzData();
    // With no links CurrentName() changes nothing, and the comparison below would hold for any
    // name.
    if (tzdata.links.isEmpty())
        GTEST_SKIP() << "no tzdata.zi in " << systemZones.toStdString();
    const TZoneMap map(ProgramPlacesFile("zones.bin"));
    const QList<QByteArray> zones = map.Zones();
    ASSERT_FALSE(zones.isEmpty()) << map.Problem().toStdString();
    for (const QByteArray &zone : zones) {
        // QTimeZone is valid just for an ID that the system's database has.
        EXPECT_TRUE(QTimeZone(zone).isValid()) << zone.toStdString();
        // A name that changes here is an outdated alias, which the map must not give.
        EXPECT_EQ(CurrentName(tzdata, zone), zone);
    }
}

// Capitals and their zones as zone.tab names them; the positions as atlases
// give them.
struct Capital {
    const char *name;
    double latitude;
    double longitude;
    // Compared byte for byte, so an alias fails: New Delhi must give Asia/Kolkata, not
    // Asia/Calcutta.
    const char *zone;
};

std::ostream &operator<<(std::ostream &out, const Capital &c)
{
    return out << c.name;
}

class CapitalZoneTest : public testing::TestWithParam<Capital> {};

TEST_P(CapitalZoneTest, IsTheCapitalsZone)
{
    const TZoneMap map(ProgramPlacesFile("zones.bin"));
    EXPECT_EQ(map.ZoneAt(GetParam().latitude, GetParam().longitude), QByteArray(GetParam().zone));
}

// Kinshasa and Brazzaville lie less than 0.2 degrees apart in latitude but have different zones,
// which tests how fine the map is. Suva and Nuku'alofa stand on either side of the 180th meridian.
// Ankara and Canberra are answered with the zone of another city.
const Capital capitals[] = {
    {"Bratislava", 48.1486, 17.1077, "Europe/Bratislava"},
    {"Prague", 50.0755, 14.4378, "Europe/Prague"},
    {"Vienna", 48.2082, 16.3738, "Europe/Vienna"},
    {"Budapest", 47.4979, 19.0402, "Europe/Budapest"},
    {"Warsaw", 52.2297, 21.0122, "Europe/Warsaw"},
    {"Berlin", 52.5200, 13.4050, "Europe/Berlin"},
    {"Paris", 48.8566, 2.3522, "Europe/Paris"},
    {"London", 51.5074, -0.1278, "Europe/London"},
    {"Madrid", 40.4168, -3.7038, "Europe/Madrid"},
    {"Lisbon", 38.7223, -9.1393, "Europe/Lisbon"},
    {"Rome", 41.9028, 12.4964, "Europe/Rome"},
    {"Athens", 37.9838, 23.7275, "Europe/Athens"},
    {"Kyiv", 50.4501, 30.5234, "Europe/Kyiv"},
    {"Moscow", 55.7558, 37.6173, "Europe/Moscow"},
    {"Ankara", 39.9334, 32.8597, "Europe/Istanbul"},
    {"Reykjavik", 64.1466, -21.9426, "Atlantic/Reykjavik"},
    {"Nuuk", 64.1814, -51.6941, "America/Nuuk"},
    {"Washington", 38.9072, -77.0369, "America/New_York"},
    {"Ottawa", 45.4215, -75.6972, "America/Toronto"},
    {"Mexico City", 19.4326, -99.1332, "America/Mexico_City"},
    {"Bogota", 4.7110, -74.0721, "America/Bogota"},
    {"Lima", -12.0464, -77.0428, "America/Lima"},
    {"Santiago", -33.4489, -70.6693, "America/Santiago"},
    {"Buenos Aires", -34.6037, -58.3816, "America/Argentina/Buenos_Aires"},
    {"Brasilia", -15.7939, -47.8828, "America/Sao_Paulo"},
    {"Cairo", 30.0444, 31.2357, "Africa/Cairo"},
    {"Nairobi", -1.2921, 36.8219, "Africa/Nairobi"},
    {"Abuja", 9.0765, 7.3986, "Africa/Lagos"},
    {"Pretoria", -25.7479, 28.2293, "Africa/Johannesburg"},
    {"Kinshasa", -4.4419, 15.2663, "Africa/Kinshasa"},
    {"Brazzaville", -4.2634, 15.2429, "Africa/Brazzaville"},
    {"Riyadh", 24.7136, 46.6753, "Asia/Riyadh"},
    {"Tehran", 35.6892, 51.3890, "Asia/Tehran"},
    {"Kabul", 34.5553, 69.2075, "Asia/Kabul"},
    {"New Delhi", 28.6139, 77.2090, "Asia/Kolkata"},
    {"Kathmandu", 27.7172, 85.3240, "Asia/Kathmandu"},
    {"Dhaka", 23.8103, 90.4125, "Asia/Dhaka"},
    {"Beijing", 39.9042, 116.4074, "Asia/Shanghai"},
    {"Ulaanbaatar", 47.8864, 106.9057, "Asia/Ulaanbaatar"},
    {"Seoul", 37.5665, 126.9780, "Asia/Seoul"},
    {"Tokyo", 35.6762, 139.6503, "Asia/Tokyo"},
    {"Manila", 14.5995, 120.9842, "Asia/Manila"},
    {"Jakarta", -6.2088, 106.8456, "Asia/Jakarta"},
    {"Canberra", -35.2809, 149.1300, "Australia/Sydney"},
    {"Wellington", -41.2865, 174.7762, "Pacific/Auckland"},
    {"Suva", -18.1248, 178.4501, "Pacific/Fiji"},
    {"Nuku'alofa", -21.1394, -175.2049, "Pacific/Tongatapu"},
    {"Apia", -13.8333, -171.7667, "Pacific/Apia"},
    {"South Tarawa", 1.4518, 172.9717, "Pacific/Tarawa"},
    {"Honolulu", 21.3069, -157.8583, "Pacific/Honolulu"},
};

INSTANTIATE_TEST_SUITE_P(World, CapitalZoneTest, testing::ValuesIn(capitals));

// A map built here: two zones, a grid of two cells (the western and the
// eastern hemisphere), the eastern one a node of four quarters.
QByteArray SmallMap(quint16 pole = 0, quint16 eastCell = 2, quint16 firstQuarter = 1, qsizetype cut = 0)
{
    // The layout is the signature, four 16-bit counts and indexes, the number of nodes in 32 bits,
    // the zone names, the cells of the grid and four values for each node. With the defaults that
    // makes 8 + 8 + 4 + 20 + 4 + 8 = 52 bytes.
    QByteArray map("ORVIKTZ1");
    const auto u16 = [&](quint16 v) {
        char bytes[2];
        // Writes the low byte first on any machine, as the file's format wants it.
        qToLittleEndian(v, bytes);
        map.append(bytes, 2);
    };
    u16(2); // zones
    // The zone at latitude 90, kept apart from the grid: {90, 45} gives Zone/West although the
    // quarter there says Zone/East. Latitude -90 goes through the grid.
    u16(pole);
    u16(2); // columns
    u16(1); // rows
    char nodes[4];
    qToLittleEndian(quint32(1), nodes);
    map.append(nodes, 4);
    // The length has to be given, or append() would stop at the first zero and lose Zone/East.
    // Each name is 9 letters and its zero, twice 10 bytes.
    map.append("Zone/West\0Zone/East\0", 20);
    u16(0);        // the western hemisphere: Zone/West
    // Values below the number of zones are zones, the rest are nodes. With two zones, 0 and 1 are
    // zones and 2 is node 2 - 2 = 0.
    u16(eastCell); // the eastern one: node 0
    // The quarters go north-west, north-east, south-west, south-east; 1, 0, 0, 1 reads East, West,
    // West, East.
    u16(firstQuarter);
    u16(0);
    u16(0);
    u16(1);
    return map.chopped(cut);
}

struct PointCase {
    double latitude;
    double longitude;
    // Empty where the map must give no zone.
    const char *zone;
};

std::ostream &operator<<(std::ostream &out, const PointCase &c)
{
    return out << c.latitude << ", " << c.longitude;
}

class SmallMapTest : public testing::TestWithParam<PointCase> {};

TEST_P(SmallMapTest, WalksToTheQuarter)
{
    // Declared before the map, so the file is removed after the map is gone.
    const TScratchFile file(SmallMap());
    const TZoneMap map(file.Path());
    ASSERT_TRUE(map.Available()) << map.Problem().toStdString();
    EXPECT_EQ(map.ZoneAt(GetParam().latitude, GetParam().longitude), QByteArray(GetParam().zone));
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// For {45, 135} the longitude picks the eastern cell, whose middle lies at 90 east and on the
// equator; the point is in the north-east quarter, whose value 0 is Zone/West. The limits
// themselves, such as -180 and 180, still have a zone. NaN needs its own cases because it compares
// false with every bound.
const PointCase smallMapPoints[] = {
    {45, -90, "Zone/West"},
    {-45, -0.001, "Zone/West"},
    {-90, -180, "Zone/West"},
    {45, 45, "Zone/East"},   // north-west quarter
    {45, 135, "Zone/West"},  // north-east
    {-45, 45, "Zone/West"},  // south-west
    {-45, 135, "Zone/East"}, // south-east
    {-90, 180, "Zone/East"},
    {0, 0, "Zone/West"},   // the divisors just above 360 and 180 keep it west and north
    {90, 45, "Zone/West"}, // the pole's own zone
    {90.001, 0, ""},
    {0, 180.001, ""},
    {-90.001, 0, ""},
    {0, -180.001, ""},
    {nan, 0, ""},
    {0, nan, ""},
};

INSTANTIATE_TEST_SUITE_P(Points, SmallMapTest, testing::ValuesIn(smallMapPoints));

struct DamagedMap {
    const char *what;
    QByteArray content;
};

std::ostream &operator<<(std::ostream &out, const DamagedMap &c)
{
    return out << c.what;
}

class DamagedMapTest : public testing::TestWithParam<DamagedMap> {};

// The damage has to be found on loading: the map is unavailable before any point is asked for.
TEST_P(DamagedMapTest, IsNotAvailableAndGivesNoZone)
{
    const TScratchFile file(GetParam().content);
    const TZoneMap map(file.Path());
    EXPECT_FALSE(map.Available());
    EXPECT_TRUE(map.Problem().startsWith(file.Path())) << map.Problem().toStdString();
    // In the good map this point is in Zone/East, so the empty answer comes from the damage.
    EXPECT_TRUE(map.ZoneAt(45, 45).isEmpty());
}

// "GIF89a" takes the place of the first six bytes, so the length stays right and just the
// signature is wrong. A pole zone of 2 is past zones 0 and 1. A cell of 3 means node 1, where
// there is just node 0. A first quarter of 2 means node 0 again, and a walk into it would not end.
const DamagedMap damagedMaps[] = {
    {"empty", QByteArray()},
    {"another kind of file", "GIF89a" + SmallMap().mid(6)},
    {"cut short", SmallMap(0, 2, 1, 1)},
    {"a byte too many", SmallMap() + '\0'},
    {"a pole zone past the zones", SmallMap(2)},
    {"a node past the nodes", SmallMap(0, 3)},
    {"a node pointing to itself", SmallMap(0, 2, 2)},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedMapTest, testing::ValuesIn(damagedMaps));

TEST(ZoneMapTest, AMissingFileGivesNoZone)
{
    // The constructor does not fail on a missing file; the object answers as a damaged map does.
    const TZoneMap map(QStringLiteral("/nonexistent/zones.bin"));
    EXPECT_FALSE(map.Available());
    EXPECT_TRUE(map.ZoneAt(48, 17).isEmpty());
}

} // namespace
