#include "localities/Locality.h"

#include "LocalityTestSupport.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QStringList Names(const QVector<TLocality> &localities)
{
    QStringList names;
    for (const TLocality &locality : localities)
        names.append(locality[lfMesto]);
    return names;
}

TLocality WithField(TLocalityField column, const QString &text)
{
    TLocality locality = Bratislava();
    locality[column] = text;
    return locality;
}

// The field tests applied to a loaded file; the ranges are the add test's too.
struct FieldCase {
    TLocalityField column;
    const char *text;
    bool valid;
};

std::ostream &operator<<(std::ostream &out, const FieldCase &c)
{
    return out << LocalityFieldNames[c.column] << " = \"" << c.text << '"';
}

class FieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTest, CountsOneFaultPerInvalidField)
{
    const FieldCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(FieldIsValid(c.column, text), c.valid);
    EXPECT_EQ(CountFaults({WithField(c.column, text)}), c.valid ? 0 : 1);
}

const FieldCase FieldCases[] = {
    // Out of range and the bounds around them.
    {lfHod, "13", false}, {lfHod, "-13", false}, {lfHod, "-12", true}, {lfHod, "12", true},
    {lfMin, "46", false}, {lfMin, "-1", false}, {lfMin, "30", true}, {lfMin, "45", true},
    {lfZS1, "91", false}, {lfZS1, "90", true}, {lfZS1, "0", true},
    {lfZS2, "60", false}, {lfZS2, "59", true},
    {lfZS3, "60", false}, {lfZS3, "-1", false},
    {lfZD1, "181", false}, {lfZD1, "180", true},
    {lfZD2, "60", false},
    {lfZD3, "60", false}, {lfZD3, "59", true},
    // Kept as text but read as numbers.
    {lfHod, "+5", true}, {lfZS2, "05", true},
    // Empty or not an integer at all.
    {lfHod, "", false}, {lfZS1, "a", false}, {lfMin, "1,5", false}, {lfZS2, "5 ", false}, {lfZD2, " 5", false},
    {lfZD1, "-", false},
    // Hemisphere letters are exact capitals.
    {lfZS4, "N", true}, {lfZS4, "S", true}, {lfZS4, "n", false}, {lfZS4, "E", false}, {lfZS4, "", false},
    {lfZS4, "NS", false}, {lfZD4, "W", true}, {lfZD4, "E", true}, {lfZD4, "e", false}, {lfZD4, "N", false},
    // A name is anything but blank.
    {lfMesto, "", false}, {lfMesto, "   ", false}, {lfMesto, "\t", false}, {lfMesto, " x ", true}, {lfMesto, "&<>", true},
};
INSTANTIATE_TEST_SUITE_P(Fields, FieldTest, testing::ValuesIn(FieldCases));

struct HemisphereCase {
    const TAngleFields &angle;
    const char *text;
    char letter;
};

std::ostream &operator<<(std::ostream &out, const HemisphereCase &c)
{
    return out << LocalityFieldNames[c.angle.hemisphere] << " = \"" << c.text << '"';
}

class HemisphereTest : public testing::TestWithParam<HemisphereCase> {};

// Only an exact capital N is north and only an exact capital E is east;
// any other text stands for the other hemisphere.
TEST_P(HemisphereTest, OnlyTheExactLetterOfNorthOrEastStandsForItself)
{
    EXPECT_EQ(HemisphereOf(GetParam().angle, QString::fromUtf8(GetParam().text)), GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(Letters, HemisphereTest, testing::Values(
    HemisphereCase{LatitudeFields, "N", 'N'}, HemisphereCase{LatitudeFields, "S", 'S'},
    HemisphereCase{LatitudeFields, "n", 'S'}, HemisphereCase{LatitudeFields, " N", 'S'},
    HemisphereCase{LatitudeFields, "", 'S'}, HemisphereCase{LatitudeFields, "E", 'S'},
    HemisphereCase{LongitudeFields, "E", 'E'}, HemisphereCase{LongitudeFields, "W", 'W'},
    HemisphereCase{LongitudeFields, "e", 'W'}, HemisphereCase{LongitudeFields, "E ", 'W'},
    HemisphereCase{LongitudeFields, "", 'W'}, HemisphereCase{LongitudeFields, "N", 'W'}));

struct AngleFieldsCase {
    const TAngleFields &angle;
    double degrees;
    const char *fields[4]; // degrees, minutes, seconds, hemisphere; by hand
};

std::ostream &operator<<(std::ostream &out, const AngleFieldsCase &c)
{
    return out << LocalityFieldNames[c.angle.degrees] << " from " << c.degrees;
}

class AngleFieldsTest : public testing::TestWithParam<AngleFieldsCase> {};

TEST_P(AngleFieldsTest, AreTheSignedDegreesToTheNearestSecond)
{
    const AngleFieldsCase &c = GetParam();
    TLocality locality = Bratislava();
    SetAngleFields(locality, c.angle, c.degrees);
    const TLocalityField fields[] = {c.angle.degrees, c.angle.minutes, c.angle.seconds, c.angle.hemisphere};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(locality[fields[i]], QLatin1String(c.fields[i])) << LocalityFieldNames[fields[i]];
    // The other angle and the rest of the record stay.
    const TAngleFields &other = &c.angle == &LatitudeFields ? LongitudeFields : LatitudeFields;
    EXPECT_EQ(locality[other.degrees], Bratislava()[other.degrees]);
    EXPECT_EQ(locality[lfMesto], Bratislava()[lfMesto]);
}

// -33.8688° is 33° 52' 7.68"; 48.999999° is 48° 59' 59.9964", a carry up to
// whole degrees; beyond its bounds an angle stops at them.
INSTANTIATE_TEST_SUITE_P(Angles, AngleFieldsTest, testing::Values(
    AngleFieldsCase{LatitudeFields, -33.8688, {"33", "52", "8", "S"}},
    AngleFieldsCase{LatitudeFields, 48.15, {"48", "9", "0", "N"}},
    AngleFieldsCase{LatitudeFields, 48.999999, {"49", "0", "0", "N"}},
    AngleFieldsCase{LatitudeFields, 0, {"0", "0", "0", "N"}},
    AngleFieldsCase{LatitudeFields, -90.2, {"90", "0", "0", "S"}},
    AngleFieldsCase{LongitudeFields, -157.7258, {"157", "43", "33", "W"}},
    AngleFieldsCase{LongitudeFields, 17.118507, {"17", "7", "7", "E"}},
    AngleFieldsCase{LongitudeFields, 180.5, {"180", "0", "0", "E"}}));

TEST(CountFaults, TestsEveryFieldOfEveryRecord)
{
    TLocality first = Bratislava();
    first[lfMesto].clear();
    first[lfZS4] = QStringLiteral("n");
    TLocality second = Bratislava();
    second[lfZD4].clear();

    EXPECT_EQ(CountFaults({first, Bratislava(), second}), 3);
    EXPECT_EQ(CountFaults({TLocality{}}), LocalityFieldCount);
    EXPECT_EQ(CountFaults({}), 0);
}

// A file is checked field by field, as it always was: an angle whose parts
// add up past the pole or the date line is computed at the limit, and the
// file stays valid.
TEST(CountFaults, TakesEachFieldOfAnAngleOnItsOwn)
{
    TLocality beyond = Bratislava();
    beyond[lfZS1] = QStringLiteral("90");
    beyond[lfZS2] = QStringLiteral("59");
    beyond[lfZS3] = QStringLiteral("59");
    beyond[lfZD1] = QStringLiteral("180");
    beyond[lfZD2] = QStringLiteral("30");
    EXPECT_EQ(CountFaults({beyond}), 0);
    EXPECT_EQ(FirstRefusedField(beyond), lfZS2) << "but a typed one is not added";
}

TEST(IsBlankName, CountsWhiteSpaceOnlyAsEmpty)
{
    EXPECT_TRUE(isBlankName(QString()));
    EXPECT_TRUE(isBlankName(QStringLiteral("  \t ")));
    EXPECT_TRUE(isBlankName(QStringLiteral("\u00a0"))); // a no-break space shows nothing either
    EXPECT_FALSE(isBlankName(QStringLiteral(" Zvolen ")));
}

TEST(DefaultLocalities, AreNineValidRecordsStartingWithSliac)
{
    const QVector<TLocality> defaults = DefaultLocalities();
    ASSERT_EQ(defaults.size(), 9);
    EXPECT_EQ(defaults.first()[lfMesto], QStringLiteral("SK - Sliač"));
    EXPECT_EQ(SortKeyLine(defaults.last()), QStringLiteral("SK - Rožňava;1;0;48;39;23;N;20;31;55;E"));
    EXPECT_EQ(CountFaults(defaults), 0);
}

TEST(SortKeyLine, JoinsTheFieldsWithSemicolons)
{
    EXPECT_EQ(SortKeyLine(Bratislava()), QStringLiteral("SK - Bratislava;1;0;48;9;0;N;17;7;1;E"));
}

TEST(SortLocalities, OrdersTheDefaultsInSlovak)
{
    QVector<TLocality> localities = DefaultLocalities();
    SortLocalities(localities, QLocale(QLocale::Slovak, QLocale::Slovakia));

    const QStringList expected = {
        QStringLiteral("SK - Bratislava"), QStringLiteral("SK - Košice"),
        QStringLiteral("SK - Michalovce"), QStringLiteral("SK - Piešťany"),
        QStringLiteral("SK - Poprad"), QStringLiteral("SK - Prešov"),
        QStringLiteral("SK - Rožňava"), QStringLiteral("SK - Sliač"),
        QStringLiteral("SK - Žilina"),
    };
    EXPECT_EQ(Names(localities), expected);
}

TEST(SortLocalities, FollowsTheLocalesCollation)
{
    // Slovak sorts "ch" as one letter after "h"; English does not.
    const QVector<TLocality> input = {WithField(lfMesto, QStringLiteral("Ilava")),
                                      WithField(lfMesto, QStringLiteral("Chlmec")),
                                      WithField(lfMesto, QStringLiteral("Hurbanovo"))};
    QVector<TLocality> slovak = input;
    SortLocalities(slovak, QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(Names(slovak), QStringList({"Hurbanovo", "Chlmec", "Ilava"}));

    QVector<TLocality> english = input;
    SortLocalities(english, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Names(english), QStringList({"Chlmec", "Hurbanovo", "Ilava"}));
}

class SortWithoutCollationTest : public ::testing::TestWithParam<const char *> {};

// C and POSIX have no collation of their own; in the Unicode root collation
// (DUCET) a diacritic weighs less than any base letter, so "Ľ" sorts with "L".
TEST_P(SortWithoutCollationTest, SortsLettersWithDiacriticsWithTheirBaseLetters)
{
    QVector<TLocality> localities = {WithField(lfMesto, QStringLiteral("Zvolen")),
                                     WithField(lfMesto, QStringLiteral("Lučenec")),
                                     WithField(lfMesto, QStringLiteral("Ľubochňa")),
                                     WithField(lfMesto, QStringLiteral("Žilina")),
                                     WithField(lfMesto, QStringLiteral("Košice"))};
    SortLocalities(localities, QLocale(QString::fromLatin1(GetParam())));
    EXPECT_EQ(Names(localities), QStringList({"Košice", "Ľubochňa", "Lučenec", "Žilina", "Zvolen"}));
}

INSTANTIATE_TEST_SUITE_P(Locales, SortWithoutCollationTest, ::testing::Values("C", "POSIX", "C.UTF-8"));

TEST(SortLocalities, IgnoresCaseAndKeepsTheOrderOfEqualLines)
{
    QVector<TLocality> localities = {WithField(lfMesto, QStringLiteral("b")), WithField(lfMesto, QStringLiteral("A")),
                                     WithField(lfMesto, QStringLiteral("a")), WithField(lfMesto, QStringLiteral("B"))};
    SortLocalities(localities, QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(Names(localities), QStringList({"A", "a", "b", "B"}));
}

TEST(SortLocalities, OrdersEqualNamesByTheRestOfTheLineAsText)
{
    // As text 48 comes before 5, and both records stay.
    TLocality south = WithField(lfZS1, QStringLiteral("5"));
    TLocality north = WithField(lfZS1, QStringLiteral("48"));
    QVector<TLocality> localities = {south, north};
    SortLocalities(localities, QLocale(QLocale::Slovak, QLocale::Slovakia));
    ASSERT_EQ(localities.size(), 2);
    EXPECT_EQ(localities[0], north);
    EXPECT_EQ(localities[1], south);
}

} // namespace
