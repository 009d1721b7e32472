// Places named on the command line: the locality file's first, exactly, in
// NFC, then without case and accents; then the world's places; several of a
// name refused with the candidates. And --find. The world's places here are
// the places' tests' small gazetteer.

#include "CliRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the command line with names of places and checks the exit code, the output and the error
// text. The fixture's helpers form a chain: localityFile writes a small XML file into the test's
// own temporary folder, its path goes in after --db, run collects the result, and json adds --json
// and parses what was printed. Two parameterized suites use them, one for names that find a single
// place and one for names that several places bear. The remaining tests cover near misses, a
// gazetteer that is not there, and the order and formats of --find.
class CliPlacesTest : public testing::Test {
protected:
    TCollectedRun run(const QStringList &arguments, const QString &gazetteer = PlacesFixture("small-gazetteer.tsv")) const
    {
        // No test of this class writes lokality.xml, so a run without --db finds no such file and
        // takes the default localities. The fixed date and the C locale keep the results
        // independent of the machine's own.
        TCliEnvironment environment
            = CliEnvironment(QDate(2024, 7, 1), folder.filePath(QStringLiteral("lokality.xml")), QLocale::c());
        environment.gazetteerFile = gazetteer;
        return RunCollected(arguments, environment);
    }

    QJsonArray json(const QStringList &arguments) const
    {
        // A wrong exit code is recorded but does not stop the test. Output that is not a JSON
        // array parses to an empty one, so callers assert the size before they index.
        const TCollectedRun result = run(arguments + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
        return QJsonDocument::fromJson(result.output.toUtf8()).array();
    }

    // A locality file of these records, each a name and its coordinates.
    QString localityFile(const QList<std::tuple<const char *, const char *, const char *>> &records) const
    {
        QByteArray xml = "<?xml version=\"1.0\"?>\n<SuborDat>";
        for (const auto &[name, latitude, longitude] : records) {
            // A coordinate is written "degrees:minutes", so "48:45" becomes 48 in ZS1 and 45 in
            // ZS2. Both parts are needed, since index 1 is read without a check. Seconds are fixed
            // at 0 and the hemispheres at N and E, and the name goes in unescaped, so it must hold
            // no XML markup.
            const QList<QByteArray> lat = QByteArray(latitude).split(':');
            const QList<QByteArray> lon = QByteArray(longitude).split(':');
            xml += "<Riadok><Mesto>" + QByteArray(name) + "</Mesto><Hod>1</Hod><Min>0</Min><ZS1>" + lat[0] + "</ZS1><ZS2>"
                   + lat[1] + "</ZS2><ZS3>0</ZS3><ZS4>N</ZS4><ZD1>" + lon[0] + "</ZD1><ZD2>" + lon[1]
                   + "</ZD2><ZD3>0</ZD3><ZD4>E</ZD4></Riadok>";
        }
        xml += "</SuborDat>\n";
        // The file name is the same for each call, so a second call within one test replaces the
        // first file. QFile closes on return, which puts the bytes on disk before a run reads
        // them.
        const QString path = folder.filePath(QStringLiteral("places.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        return path;
    }

    QTemporaryDir folder;
};

// A name and the place it finds: a default locality, or a place of the
// gazetteer fixture, which comes in the database's form with the fixture's
// coordinates and zone.
struct NameCase {
    const char *what;
    QString typed;
    const char *place;
    double latitude;
    double longitude;
    const char *zone;
};

// GoogleTest prints a failing parameter through this operator, so the report shows the case's
// description and not the bytes of the struct.
std::ostream &operator<<(std::ostream &out, const NameCase &c)
{
    return out << c.what;
}

class CliPlaceNameTest : public CliPlacesTest, public testing::WithParamInterface<NameCase> {};

TEST_P(CliPlaceNameTest, FindsThePlace)
{
    const NameCase &c = GetParam();
    const QJsonArray days = json({QStringLiteral("--place"), c.typed, QStringLiteral("--date"), QStringLiteral("2024-07-01")});
    ASSERT_EQ(days.size(), 1);
    const QJsonObject day = days[0].toObject();
    // The comparison is of UTF-8 bytes, so an answer with the right letters in another
    // normalization form would fail.
    EXPECT_EQ(day["place"].toString().toStdString(), c.place);
    // The record holds whole seconds of arc.
    EXPECT_NEAR(day["latitude"].toDouble(), c.latitude, 1 / 7200.0);
    // Half a second of arc is the most that rounding to whole seconds can shift a value. Łódź's
    // 19.46667 is 19°28′0.012″ and comes back as 19.466667, about 0.000003 off against the
    // 0.000139 allowed.
    EXPECT_NEAR(day["longitude"].toDouble(), c.longitude, 1 / 7200.0);
    EXPECT_EQ(day["zone"].toString().toStdString(), c.zone);
}

// The default localities' Žilina lies at 49°13′14″ N, 18°44′15″ E.
constexpr double zilinaLatitude = 49 + 13 / 60.0 + 14 / 3600.0;
// The divisors are floating point because 44 / 60 in integers would be 0. The sum is 18.7375,
// while the gazetteer's Žilina lies at 18.73941; the gap is far above the tolerance, so these
// cases also show that the locality answered.
constexpr double zilinaLongitude = 18 + 44 / 60.0 + 15 / 3600.0;

INSTANTIATE_TEST_SUITE_P(Names, CliPlaceNameTest, testing::Values(
    NameCase{"the exact name", QStringLiteral("SK - Žilina"), "SK - Žilina", zilinaLatitude, zilinaLongitude, "Europe/Bratislava"},
    NameCase{"decomposed (NFD)", QStringLiteral("SK - Z\u030Cilina"), "SK - Žilina", zilinaLatitude, zilinaLongitude, "Europe/Bratislava"},
    NameCase{"in capitals", QStringLiteral("sk - ŽILINA"), "SK - Žilina", zilinaLatitude, zilinaLongitude, "Europe/Bratislava"},
    NameCase{"without the accents and the country", QStringLiteral("zilina"), "SK - Žilina", zilinaLatitude, zilinaLongitude, "Europe/Bratislava"},
    NameCase{"with the country after a comma", QStringLiteral("Žilina, sk"), "SK - Žilina", zilinaLatitude, zilinaLongitude, "Europe/Bratislava"},
    // The default localities' Košice lies at 48°43′19″ N, 21°15′37″ E, the world's at 48.71395, 21.25808.
    NameCase{"the locality before the world's place", QStringLiteral("Košice"), "SK - Košice", 48 + 43 / 60.0 + 19 / 3600.0,
             21 + 15 / 60.0 + 37 / 3600.0, "Europe/Bratislava"},
    NameCase{"a world place", QStringLiteral("Łódź"), "PL - Łódź", 51.75, 19.46667, "Europe/Warsaw"},
    NameCase{"a world place without its marks", QStringLiteral("lodz, PL"), "PL - Łódź", 51.75, 19.46667, "Europe/Warsaw"},
    NameCase{"a world place decomposed", QStringLiteral("Saint-E\u0301tienne"), "FR - Saint-Étienne", 45.43389, 4.39, "Europe/Paris"},
    NameCase{"a world place without its dash", QStringLiteral("saint etienne"), "FR - Saint-Étienne", 45.43389, 4.39, "Europe/Paris"},
    NameCase{"a world place by a country it is counted under", QStringLiteral("Mariehamn, FI"), "AX - Mariehamn", 60.09726, 19.93481, "Europe/Mariehamn"},
    NameCase{"a world place without its okina", QStringLiteral("Kaneohe"), "US - Kāneʻohe", 21.39994, -157.79895, "Pacific/Honolulu"}));

struct AmbiguousCase {
    const char *what;
    QList<std::tuple<const char *, const char *, const char *>> localities; // empty: the defaults
    QString typed;
    const char *message;
    QStringList candidates; // the beginnings of the lines after the first
};

std::ostream &operator<<(std::ostream &out, const AmbiguousCase &c)
{
    return out << c.what;
}

class CliAmbiguousNameTest : public CliPlacesTest, public testing::WithParamInterface<AmbiguousCase> {};

TEST_P(CliAmbiguousNameTest, IsRefusedWithTheCandidates)
{
    const AmbiguousCase &c = GetParam();
    QStringList arguments{QStringLiteral("--place"), c.typed};
    // An empty list leaves --db out, and the run then uses the default localities.
    if (!c.localities.isEmpty())
        arguments << QStringLiteral("--db") << localityFile(c.localities);
    const TCollectedRun result = run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.output.isEmpty());
    // The error text must end in a newline, which leaves an empty last piece after the split. That
    // piece is taken off first, then the message, so that only the candidates' lines remain.
    QStringList lines = result.error.split(u'\n');
    ASSERT_TRUE(lines.takeLast().isEmpty()) << result.error.toStdString();
    EXPECT_TRUE(lines.takeFirst().startsWith(QStringLiteral("orvik-cli: ") + QString::fromUtf8(c.message)))
        << result.error.toStdString();
    // The counts must agree before the loop, both to catch an extra candidate and to keep the
    // index within both lists.
    ASSERT_EQ(lines.size(), c.candidates.size()) << result.error.toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("  ") + c.candidates[i])) << lines[i].toStdString();
}

// The first case needs a file without Žilina, since a locality of that name would answer before
// the world's places are asked. Localities are expected in the file's order: SK - Nové Mesto
// stands before CZ - Nové Mesto. Minutes show up as decimals, so "48:19" is 48 + 19 / 60 =
// 48.31667.
INSTANTIATE_TEST_SUITE_P(Names, CliAmbiguousNameTest, testing::Values(
    AmbiguousCase{"two world places of a name", {{"SK - Bratislava", "48:9", "17:7"}}, QStringLiteral("Žilina"),
                  "--place \"Žilina\": 2 places of the world bear that name; give the country",
                  {QStringLiteral("Žilina, SK (08): 49.22315, 18.73941, Europe/Bratislava, 85985 inhabitants"),
                   QStringLiteral("Žilina, CZ (88): 50.03000, 14.50000, Europe/Prague")}},
    AmbiguousCase{"two localities without their accents", {{"SK - Nové Mesto", "48:45", "17:50"}, {"CZ - Nové Mesto", "50:20", "16:9"}},
                  QStringLiteral("nove mesto"), "--place \"nove mesto\": 2 localities of the locality file bear that name",
                  {QStringLiteral("SK - Nové Mesto: 48.75000, 17.83333, in the locality file"),
                   QStringLiteral("CZ - Nové Mesto: 50.33333, 16.15000, in the locality file")}},
    AmbiguousCase{"two localities of one exact name", {{"SK - Nitra", "48:19", "18:5"}, {"SK - Nitra", "48:18", "18:4"}},
                  QStringLiteral("SK - Nitra"), "--place \"SK - Nitra\": 2 localities", {QStringLiteral("SK - Nitra: 48.31667"), QStringLiteral("SK - Nitra: 48.30000")}},
    AmbiguousCase{"accents that tell two localities apart, folded", {{"SK - Žilina", "49:13", "18:44"}, {"SK - Zilina", "48:0", "17:0"}},
                  QStringLiteral("sk - zilina"), "--place \"sk - zilina\": 2 localities", {QStringLiteral("SK - Žilina"), QStringLiteral("SK - Zilina")}}));

TEST_F(CliPlacesTest, TheSameNameInAnotherFormIsNoAmbiguity)
{
    // The same two records are ambiguous for "sk - zilina", which matches only once case and
    // accents are dropped. Here the typed name equals the first record once composed, so the exact
    // match decides and the second record is not a rival.
    const QString file = localityFile({{"SK - Žilina", "49:13", "18:44"}, {"SK - Zilina", "48:0", "17:0"}});
    const QJsonArray days = json({QStringLiteral("--place"), QStringLiteral("SK - Z\u030Cilina"), QStringLiteral("--db"), file});
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].toObject()["latitude"].toDouble(), 49 + 13 / 60.0);
    // A country tells the world's two places apart, as it tells two localities apart.
    const QJsonArray czech = json({QStringLiteral("--place"), QStringLiteral("Žilina, CZ"), QStringLiteral("--db"), file});
    ASSERT_EQ(czech.size(), 1);
    // Both localities in the file are Slovak, so CZ leaves only the gazetteer's place, reported
    // with its country in front.
    EXPECT_EQ(czech[0].toObject()["place"].toString().toStdString(), "CZ - Žilina");
}

TEST_F(CliPlacesTest, ANameOfNoPlaceNamesTheNearest)
{
    const TCollectedRun unknown = run({QStringLiteral("--place"), QStringLiteral("Atlantis")});
    EXPECT_EQ(unknown.exitCode, 2);
    // The whole text is compared, so a name that nothing resembles must come without any list of
    // nearest places.
    EXPECT_EQ(unknown.error.toStdString(), "orvik-cli: no place \"Atlantis\" in the locality file or among the world's places\n");
    // Names that begin with it: the locality, then the world's by inhabitants.
    const TCollectedRun cut = run({QStringLiteral("--place"), QStringLiteral("Zilin")});
    EXPECT_EQ(cut.exitCode, 2);
    // The locality keeps its file form, while the world's places carry the country after a comma.
    // The Czech Žilina, which has no number of inhabitants, is not among the three.
    EXPECT_TRUE(cut.error.endsWith(QStringLiteral("; the nearest: SK - Žilina; Žilina, SK; Žilina-Zástranie, SK\n")))
        << cut.error.toStdString();
}

// Without the world's places, the locality file's names still work.
TEST_F(CliPlacesTest, AMissingGazetteerIsNeededOnlyForWorldPlaces)
{
    const QString missing = folder.filePath(QStringLiteral("no-gazetteer.tsv"));
    // The default localities answer this name, so the run succeeds although the gazetteer's path
    // leads nowhere.
    EXPECT_EQ(run({QStringLiteral("--place"), QStringLiteral("zilina")}, missing).exitCode, 0);
    const TCollectedRun world = run({QStringLiteral("--place"), QStringLiteral("Łódź")}, missing);
    EXPECT_EQ(world.exitCode, 2);
    EXPECT_TRUE(world.error.contains(QStringLiteral("the world's places cannot be read: ") + missing)) << world.error.toStdString();
    // The same name fails with --find, even though a locality matches it, because the listing
    // needs the world's places as well.
    const TCollectedRun find = run({QStringLiteral("--find"), QStringLiteral("zilina")}, missing);
    EXPECT_EQ(find.exitCode, 2);
    EXPECT_TRUE(find.error.contains(QStringLiteral("cannot be read"))) << find.error.toStdString();
}

// By the fixture: exact names, then names that begin with the text, then
// names that hold it; the locality first, then by inhabitants.
TEST_F(CliPlacesTest, FindListsTheBestFirstInEveryFormat)
{
    const QJsonArray found = json({QStringLiteral("--find"), QStringLiteral("ZILINA")});
    // The rows stand in the order the output must have.
    const struct {
        const char *name;
        QJsonValue country;
        QJsonValue population;
        const char *zone;
    } expected[] = {
        {"SK - Žilina", QStringLiteral("SK"), QJsonValue::Null, "Europe/Bratislava"},
        {"Žilina", QStringLiteral("SK"), 85985, "Europe/Bratislava"},
        {"Žilina", QStringLiteral("CZ"), QJsonValue::Null, "Europe/Prague"},
        {"Žilina-Zástranie", QStringLiteral("SK"), 2100, "Europe/Bratislava"},
        {"Horná Žilina", QStringLiteral("SK"), 1500, "Europe/Bratislava"},
    };
    ASSERT_EQ(found.size(), std::size(expected));
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QJsonObject place = found[i].toObject();
        EXPECT_EQ(place["name"].toString().toStdString(), expected[i].name) << i;
        EXPECT_EQ(place["country"], expected[i].country) << i;
        // An absent key reads as undefined, which does not equal null, so an unknown population
        // must be written out as null.
        EXPECT_EQ(place["population"], expected[i].population) << i;
        EXPECT_EQ(place["zone"].toString().toStdString(), expected[i].zone) << i;
    }
    // Found places keep the gazetteer's own decimals, hence the exact comparison. In whole seconds
    // of arc, 49.22315 would have become 49.223056.
    EXPECT_EQ(found[1].toObject()["latitude"].toDouble(), 49.22315);
    EXPECT_EQ(found[1].toObject()["longitude"].toDouble(), 18.73941);

    const TCollectedRun csv = run({QStringLiteral("--find"), QStringLiteral("zilina"), QStringLiteral("--limit"),
                                   QStringLiteral("2"), QStringLiteral("--csv")});
    EXPECT_EQ(csv.output.section(u'\n', 0, 0).toStdString(), "name,country,latitude,longitude,zone,population");
    // Section 2 is the third line: the header is 0 and the locality is 1.
    EXPECT_EQ(csv.output.section(u'\n', 2, 2).toStdString(), "Žilina,SK,49.22315,18.73941,Europe/Bratislava,85985");
    // The limit counts places and not lines, so a limit of 2 gives three newlines with the
    // header's.
    EXPECT_EQ(csv.output.count(u'\n'), 3);
    const TCollectedRun text = run({QStringLiteral("--find"), QStringLiteral("Žilina, CZ")});
    // Plain text prints 50.03 and 14.5 without padding, unlike the five decimals in the list of
    // candidates, and ends after the zone when no population is known.
    EXPECT_EQ(text.output.toStdString(), "Žilina, CZ: 50.03, 14.5, Europe/Prague\n");
}

} // namespace
