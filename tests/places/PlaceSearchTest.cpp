/*
 * Checks the search for places in two sources, the own places and the gazetteer: what a text
 * finds, in which order, how many at most and within which country. A table of cases runs against
 * one gazetteer shared by the suite, each result turned into short strings so that a whole list is
 * compared at once. Separate tests look at the fields of a match, at names with a country in
 * front, and at a gazetteer that is null or cannot be read. A second table goes to the query
 * parser, which splits a typed text into a name and a country code.
 */
#include "places/PlaceSearch.h"
#include "PlacesTestSupport.h"
#include "places/Gazetteer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// An own place is written with a star, a gazetteer's with its country.
std::vector<std::string> Described(const QList<TPlaceMatch> &matches)
{
    std::vector<std::string> names;
    // Keeps the order of the matches, so comparing the result checks the ranking as well as the
    // content.
    for (const TPlaceMatch &match : matches)
        names.push_back(
            (match.own ? QStringLiteral("*") + match.name : match.name + QStringLiteral("/") + match.country)
                .toStdString());
    return names;
}

// The order matters: a match's index counts from here, and own places of equal rank come out in
// this order, Žilina before Sliač for "sk". The last name has no country in front.
TOwnPlaces OwnPlaces()
{
    return TOwnPlaces({
        {QStringLiteral("SK - Žilina"), 49.22056, 18.73944, 60},
        {QStringLiteral("SK - Sliač"), 48.61639, 19.14278, 60},
        {QStringLiteral("HU - Győr"), 47.68333, 17.63512, 60},
        {QStringLiteral("Chata pod Chopkom"), 48.94, 19.59, 60},
    });
}

struct SearchCase {
    const char16_t *text;
    // Empty searches every country; a code may be in either case.
    const char16_t *country;
    // 0 must give an empty list, not an unlimited one.
    int limit;
    std::vector<const char16_t *> expected;
};

// gtest prints a failed case with this; without it the message would show the raw bytes of the
// struct.
std::ostream &operator<<(std::ostream &out, const SearchCase &c)
{
    return out << '"' << QString::fromUtf16(c.text).toStdString() << "\" in \""
               << QString::fromUtf16(c.country).toStdString() << "\", at most " << c.limit;
}

class SearchOrderTest : public testing::TestWithParam<SearchCase> {
protected:
    // Read once for the suite and not once a case; the tests reach it through a pointer to const.
    static void SetUpTestSuite() { gazetteer = new TGazetteer(PlacesFixture("small-gazetteer.tsv")); }
    static void TearDownTestSuite() { delete gazetteer; }
    static const TGazetteer *gazetteer;
};

const TGazetteer *SearchOrderTest::gazetteer = nullptr;

TEST_P(SearchOrderTest, FindsBestFirst)
{
    // Stops with the gazetteer's own reason instead of reporting a wrong list.
    ASSERT_TRUE(gazetteer->Available()) << gazetteer->Problem().toStdString();
    const TOwnPlaces own = OwnPlaces();
    const SearchCase &c = GetParam();
    std::vector<std::string> expected;
    for (const char16_t *name : c.expected)
        expected.push_back(QString::fromUtf16(name).toStdString());
    EXPECT_EQ(
        Described(FindPlaces(QString::fromUtf16(c.text), &own, gazetteer, c.limit, QString::fromUtf16(c.country))),
        expected);
}

// The limit cuts after the ranking: "k" is also in "Chata pod Chopkom", which would come fifth and
// is dropped at 4. The own "SK - Žilina" is exact for "zilina" because the part after the dash
// counts as a name too, while "sk" finds it by its beginning. A text of blanks and dashes folds to
// nothing and finds nothing, not everything.
const SearchCase searchCases[] = {
    // Exact names first (own before the gazetteer's, then most inhabitants),
    // then names that begin with the text, then names that contain it; a
    // place whose two names match is there once.
    {u"zilina", u"", 10, {u"*SK - Žilina", u"Žilina/SK", u"Žilina/CZ", u"Žilina-Zástranie/SK", u"Horná Žilina/SK"}},
    {u"ŽILINA", u"", 10, {u"*SK - Žilina", u"Žilina/SK", u"Žilina/CZ", u"Žilina-Zástranie/SK", u"Horná Žilina/SK"}},
    {u"Z\u030Cilina",
     u"",
     10,
     {u"*SK - Žilina", u"Žilina/SK", u"Žilina/CZ", u"Žilina-Zástranie/SK", u"Horná Žilina/SK"}},
    {u"bratislava", u"", 10, {u"Bratislava/SK", u"Bratislava - Vajnory/SK"}},
    {u"lava", u"", 10, {u"Bratislava/SK", u"Bratislava - Vajnory/SK"}},
    {u"sk", u"", 10, {u"*SK - Žilina", u"*SK - Sliač"}},
    // A prefix of the gazetteer goes before what an own place merely contains.
    {u"k", u"", 4, {u"Košice/SK", u"Kāneʻohe/US", u"*SK - Žilina", u"*SK - Sliač"}},
    {u"i", u"", 3, {u"*SK - Žilina", u"*SK - Sliač", u"Bratislava/SK"}},
    {u"i", u"", 0, {}},
    // Folded letters, blanks and dashes.
    {u"lodz", u"", 10, {u"Łódź/PL"}},
    {u"grossen", u"", 10, {u"Großenhain/DE"}},
    {u"saint etienne", u"", 10, {u"Saint-Étienne/FR"}},
    {u"SAINT-ETIENNE", u"", 10, {u"Saint-Étienne/FR"}},
    {u"kaneohe", u"", 10, {u"Kāneʻohe/US"}},
    {u"sliac", u"", 10, {u"*SK - Sliač"}},
    {u"gyor", u"", 10, {u"*HU - Győr"}},
    {u"chopkom", u"", 10, {u"*Chata pod Chopkom"}},
    // Within a country: the own place's "CC - ", the gazetteer's codes.
    {u"zilina", u"CZ", 10, {u"Žilina/CZ"}},
    {u"zilina", u"sk", 10, {u"*SK - Žilina", u"Žilina/SK", u"Žilina-Zástranie/SK", u"Horná Žilina/SK"}},
    {u"mariehamn", u"FI", 10, {u"Mariehamn/AX"}},
    {u"mariehamn", u"AX", 10, {u"Mariehamn/AX"}},
    {u"mariehamn", u"SE", 10, {}},
    // Nothing to look for, or nothing found.
    {u"", u"", 10, {}},
    {u"  -  ", u"", 10, {}},
    {u"xyz", u"", 10, {}},
};

INSTANTIATE_TEST_SUITE_P(SmallGazetteer, SearchOrderTest, testing::ValuesIn(searchCases));

TEST(PlaceSearchTest, AMatchCarriesItsPlace)
{
    const TGazetteer gazetteer(PlacesFixture("small-gazetteer.tsv"));
    const TOwnPlaces own = OwnPlaces();
    // No country is given, so the search is not narrowed; the limit of 2 cuts off the third exact
    // name, the Czech Žilina.
    const QList<TPlaceMatch> found = FindPlaces(u"zilina", &own, &gazetteer, 2);
    ASSERT_EQ(found.size(), 2);

    EXPECT_TRUE(found[0].own);
    EXPECT_EQ(found[0].match, TMatch::Exact);
    EXPECT_EQ(found[0].index, 0);
    EXPECT_EQ(found[0].country, QStringLiteral("SK"));
    // An own place has an offset and no zone; a gazetteer's place, below, has a zone and no
    // offset.
    EXPECT_EQ(found[0].offsetMinutes, 60);
    EXPECT_EQ(found[0].latitude, 49.22056);
    EXPECT_EQ(found[0].longitude, 18.73944);
    EXPECT_TRUE(found[0].zone.isEmpty());

    EXPECT_FALSE(found[1].own);
    EXPECT_EQ(found[1].match, TMatch::Exact);
    // Counted in the gazetteer, not in the own places, whose four entries end at index 3.
    EXPECT_EQ(found[1].index, 4);
    EXPECT_EQ(found[1].name, QStringLiteral("Žilina"));
    EXPECT_EQ(found[1].population, 85985u);
    EXPECT_EQ(found[1].latitude, 49.22315);
    EXPECT_EQ(found[1].longitude, 18.73941);
    EXPECT_EQ(found[1].zone, QByteArrayLiteral("Europe/Bratislava"));
    EXPECT_FALSE(found[1].offsetMinutes);
}

TEST(PlaceSearchTest, OnlyANameOfTheFormCountryDashNameHasAnAlternate)
{
    const TOwnPlaces own({{QStringLiteral("Banská Bystrica - centrum"), 48.74, 19.15, 60},
                          {QStringLiteral("SK - Žilina"), 49.22, 18.74, 60},
                          {QStringLiteral("ZA-Centrum"), -26.2, 28.04, 120}});
    // Looking at the first match is enough: the best comes first, so Contained there means that no
    // place did better. "centrum" follows a dash in two names, but "Banská Bystrica" is no country
    // code and "ZA-Centrum" has no blanks around its dash.
    for (const auto &[text, match] : {std::pair{u"centrum", TMatch::Contained}, std::pair{u"zilina", TMatch::Exact}}) {
        const QList<TPlaceMatch> found = FindPlaces(text, &own, nullptr, 10);
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(found[0].match, match) << QString::fromUtf16(text).toStdString();
    }
}

TEST(PlaceSearchTest, WithoutAGazetteerFindsOwnPlacesAlone)
{
    const TOwnPlaces own = OwnPlaces();
    const TGazetteer missing(QStringLiteral("/nonexistent/gazetteer.tsv"));
    // The cast gives the list one type; a bare nullptr beside &missing would not compile.
    for (const TGazetteer *gazetteer : {static_cast<const TGazetteer *>(nullptr), &missing})
        EXPECT_EQ(Described(FindPlaces(u"zilina", &own, gazetteer, 10)), std::vector<std::string>{"*SK - Žilina"});
    // The search gives the same answer for both, so the reason has to be asked of the gazetteer.
    EXPECT_FALSE(missing.Problem().isEmpty());
}

struct QueryCase {
    const char16_t *text;
    const char16_t *name;
    const char16_t *country;
};

std::ostream &operator<<(std::ostream &out, const QueryCase &c)
{
    return out << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class PlaceQueryTest : public testing::TestWithParam<QueryCase> {};

TEST_P(PlaceQueryTest, SplitsTheCountryOff)
{
    const TPlaceQuery query = ParsePlaceQuery(QString::fromUtf16(GetParam().text));
    EXPECT_EQ(query.name, QString::fromUtf16(GetParam().name));
    EXPECT_EQ(query.country, QString::fromUtf16(GetParam().country));
}

// The last comma counts, and just when two letters follow it: "Paris, Texas, US" keeps "Paris,
// Texas" as its name. "D.C.", "2" and "ARG" are no such codes, so those texts stay whole, comma
// included. Blanks around both parts go, and the code is put in capitals.
const QueryCase queryCases[] = {
    {u"Auckland, NZ", u"Auckland", u"NZ"},
    {u" Auckland ,nz ", u"Auckland", u"NZ"},
    {u"Paris, Texas, US", u"Paris, Texas", u"US"},
    {u"Auckland", u"Auckland", u""},
    {u"Washington, D.C.", u"Washington, D.C.", u""},
    {u"Nové Mesto, 2", u"Nové Mesto, 2", u""},
    {u"Buenos Aires, ARG", u"Buenos Aires, ARG", u""},
    {u"Žilina, Sk", u"Žilina", u"SK"},
};

INSTANTIATE_TEST_SUITE_P(Texts, PlaceQueryTest, testing::ValuesIn(queryCases));

} // namespace
