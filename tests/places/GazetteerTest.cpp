/*
 * Tests the gazetteer's reader on small files written for the purpose, then the program's own
 * gazetteer by searching it for well-known places. A damaged file must leave the gazetteer
 * unavailable, empty and with a problem that starts with the file's path. The searches go through
 * ParsePlaceQuery and FindPlaces, so they also cover folding and ranking. The last test checks the
 * zone names in the program's gazetteer against the zone map and the system's time zones.
 */
#include "places/Gazetteer.h"
#include "PlacesTestSupport.h"
#include "places/PlaceSearch.h"
#include "places/ZoneMap.h"

#include <QSet>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// The count says how many zone names follow, one to a line. Places refer to them by position from
// 0, so with this header 0 is the sole valid index.
const QByteArray zonesHeader = "zones\t1\nEurope/Bratislava\n";
// Tab-separated fields: name, country, other countries, admin, population, latitude, longitude and
// zone index. The third is empty here but still counts as a field.
const QByteArray zilina = "Žilina\tSK\t\t08\t85985\t49.22315\t18.73941\t0\n";
// With 236563 inhabitants against 85985, this row has to stand before Žilina's, as places go by
// falling population.
const QByteArray kosice = "Košice\tSK\t\t03\t236563\t48.71395\t21.25808\t0\n";

struct DamagedCase {
    const char *what;
    QByteArray content;
};

std::ostream &operator<<(std::ostream &out, const DamagedCase &c)
{
    return out << c.what;
}

class DamagedGazetteerTest : public testing::TestWithParam<DamagedCase> {};

// The search at the end matters because several of these files hold a good row for Žilina. None of
// the rows may be found once the file as a whole is refused.
TEST_P(DamagedGazetteerTest, IsNotAvailableAndSaysWhy)
{
    const TScratchFile file(GetParam().content);
    const TGazetteer gazetteer(file.Path());
    EXPECT_FALSE(gazetteer.Available());
    EXPECT_TRUE(gazetteer.Problem().startsWith(file.Path())) << gazetteer.Problem().toStdString();
    EXPECT_EQ(gazetteer.Count(), 0);
    EXPECT_TRUE(FindPlaces(u"zilina", nullptr, &gazetteer, 10).isEmpty());
}

// Each entry breaks the format in one way, so a failure points to one rule. In the entry with
// fewer zones, for example, only one name stands before the line that counts the places.
const DamagedCase damagedGazetteers[] = {
    {"empty", ""},
    {"no zone count", "places\t1\n" + zilina},
    {"fewer zones than counted", "zones\t2\nEurope/Bratislava\nplaces\t1\n" + zilina},
    {"fewer places than counted", zonesHeader + "places\t2\n" + zilina},
    {"more places than counted", zonesHeader + "places\t1\n" + kosice + zilina},
    {"a field short", zonesHeader + "places\t1\nŽilina\tSK\t\t08\t85985\t49.22315\t18.73941\n"},
    {"a field too many", zonesHeader + "places\t1\nŽilina\tSK\t\t08\t85985\t49.22315\t18.73941\t0\t0\n"},
    {"a latitude past the pole", zonesHeader + "places\t1\nŽilina\tSK\t\t08\t85985\t91\t18.73941\t0\n"},
    {"a longitude past 180", zonesHeader + "places\t1\nŽilina\tSK\t\t08\t85985\t49.2\t-180.5\t0\n"},
    {"a zone not in the list", zonesHeader + "places\t1\nŽilina\tSK\t\t08\t85985\t49.2\t18.7\t1\n"},
    {"a population that is no number", zonesHeader + "places\t1\nŽilina\tSK\t\t08\tmany\t49.2\t18.7\t0\n"},
    {"an empty name", zonesHeader + "places\t1\n\tSK\t\t08\t85985\t49.2\t18.7\t0\n"},
    {"more inhabitants after fewer", zonesHeader + "places\t2\n" + zilina + kosice},
    {"the last line cut short", zonesHeader + "places\t1\n" + zilina.chopped(1)},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedGazetteerTest, testing::ValuesIn(damagedGazetteers));

TEST(GazetteerTest, AMissingFileIsNotAvailable)
{
    const TGazetteer gazetteer(QStringLiteral("/nonexistent/gazetteer.tsv"));
    EXPECT_FALSE(gazetteer.Available());
    EXPECT_TRUE(gazetteer.Problem().startsWith(QStringLiteral("/nonexistent/gazetteer.tsv")));
}

TEST(GazetteerTest, ReadsThePlacesOfAFile)
{
    // The second row covers what the first lacks: several other countries in one field, a
    // population of 0 and a negative longitude.
    const TScratchFile file("# a comment\n" + zonesHeader + "places\t2\n" + kosice
                            + "Mariehamn\tAX\tFI,SE\t211\t0\t60.09726\t-19.93481\t0\n");
    const TGazetteer gazetteer(file.Path());
    ASSERT_TRUE(gazetteer.Available()) << gazetteer.Problem().toStdString();
    ASSERT_EQ(gazetteer.Count(), 2);
    // Places are numbered from 0 in the file's order, so 1 is Mariehamn.
    const TGazetteerPlace place = gazetteer.Place(1);
    EXPECT_EQ(place.name, QStringLiteral("Mariehamn"));
    EXPECT_EQ(place.country, QStringLiteral("AX"));
    EXPECT_EQ(place.otherCountries, (QStringList{QStringLiteral("FI"), QStringLiteral("SE")}));
    EXPECT_EQ(place.admin, QStringLiteral("211"));
    EXPECT_EQ(place.population, 0u);
    // Compared exactly, so the position has to keep the full precision of a double.
    EXPECT_EQ(place.latitude, 60.09726);
    EXPECT_EQ(place.longitude, -19.93481);
    EXPECT_EQ(place.zone, QByteArrayLiteral("Europe/Bratislava"));
    // Matches through the other countries, not the place's own AX, and regardless of case.
    EXPECT_TRUE(gazetteer.InCountry(1, u"se"));
    EXPECT_FALSE(gazetteer.InCountry(0, u"FI"));
}

// Well-known places of the program's gazetteer, with their position as
// atlases give it (to a tenth of a degree) and the zone their clocks keep.
struct KnownPlace {
    const char16_t *query;
    double latitude;
    double longitude;
    const char *zone;
};

std::ostream &operator<<(std::ostream &out, const KnownPlace &c)
{
    return out << QString::fromUtf16(c.query).toStdString();
}

class ProgramGazetteerTest : public testing::TestWithParam<KnownPlace> {
protected:
    // Loads the program's gazetteer once for all the parameterized tests, instead of once for each
    // place.
    static void SetUpTestSuite() { gazetteer = new TGazetteer(ProgramPlacesFile("gazetteer.tsv")); }
    static void TearDownTestSuite() { delete gazetteer; }
    static const TGazetteer *gazetteer;
};

const TGazetteer *ProgramGazetteerTest::gazetteer = nullptr;

TEST_P(ProgramGazetteerTest, FindsTheBestKnownPlaceOfTheName)
{
    ASSERT_TRUE(gazetteer->Available()) << gazetteer->Problem().toStdString();
    // Splits a query such as "Žilina, SK" into the name and the country that narrows the search.
    const TPlaceQuery query = ParsePlaceQuery(GetParam().query);
    // A limit of 1 keeps just the best match, so the test also fails if a lesser place of the same
    // name ranks first.
    const QList<TPlaceMatch> found = FindPlaces(query.name, nullptr, gazetteer, 1, query.country);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].match, TMatch::Exact);
    // A tenth of a degree is about 11 km of latitude: wide enough for differing city centres,
    // narrow enough to tell towns apart.
    EXPECT_NEAR(found[0].latitude, GetParam().latitude, 0.1);
    EXPECT_NEAR(found[0].longitude, GetParam().longitude, 0.1);
    EXPECT_EQ(found[0].zone, QByteArray(GetParam().zone));
}

// Queries are written with accents, without them and with a plain apostrophe, and each must still
// count as an exact match.
const KnownPlace knownPlaces[] = {
    {u"Žilina, SK", 49.22, 18.74, "Europe/Bratislava"},
    {u"zilina", 49.22, 18.74, "Europe/Bratislava"},
    {u"Bratislava", 48.15, 17.11, "Europe/Bratislava"},
    {u"Győr", 47.68, 17.63, "Europe/Budapest"},
    {u"Lodz", 51.77, 19.46, "Europe/Warsaw"},
    {u"Nuuk", 64.18, -51.72, "America/Nuuk"},
    {u"Reykjavik", 64.14, -21.94, "Atlantic/Reykjavik"},
    {u"Auckland, NZ", -36.85, 174.76, "Pacific/Auckland"},
    {u"Kathmandu", 27.71, 85.32, "Asia/Kathmandu"},
    {u"Adelaide, AU", -34.93, 138.60, "Australia/Adelaide"},
    {u"Honolulu", 21.31, -157.86, "Pacific/Honolulu"},
    {u"Tokyo", 35.69, 139.69, "Asia/Tokyo"},
    {u"Sao Paulo", -23.55, -46.63, "America/Sao_Paulo"},
    {u"Nuku'alofa", -21.14, -175.20, "Pacific/Tongatapu"},
};

INSTANTIATE_TEST_SUITE_P(World, ProgramGazetteerTest, testing::ValuesIn(knownPlaces));

// Each place's zone is one the system's tzdata knows and one the zone map
// can give (whose names are checked against tzdata in the map's tests).
TEST(ProgramGazetteerTest, EveryZoneIsOneOfTheMapAndTheSystem)
{
    // A plain TEST does not use the fixture of the same name, so the shared gazetteer is not there
    // and the file is loaded again.
    const TGazetteer gazetteer(ProgramPlacesFile("gazetteer.tsv"));
    const TZoneMap map(ProgramPlacesFile("zones.bin"));
    ASSERT_TRUE(gazetteer.Available()) << gazetteer.Problem().toStdString();
    const QList<QByteArray> mapZones = map.Zones();
    // A set, so that each zone is checked once however many places share it.
    QSet<QByteArray> zones;
    for (int i = 0; i < gazetteer.Count(); ++i)
        zones.insert(gazetteer.Place(i).zone);
    for (const QByteArray &zone : zones) {
        EXPECT_TRUE(QTimeZone(zone).isValid()) << zone.toStdString();
        EXPECT_TRUE(mapZones.contains(zone)) << zone.toStdString();
    }
}

} // namespace
