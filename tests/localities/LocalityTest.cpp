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
        names.append(locality[0]);
    return names;
}

TLocality WithField(int column, const QString &text)
{
    TLocality locality = Bratislava();
    locality[column] = text;
    return locality;
}

struct IntegerCase {
    const char *text;
    std::optional<int> value;
};

std::ostream &operator<<(std::ostream &out, const IntegerCase &c)
{
    return out << '"' << c.text << '"';
}

class ParseIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ReadsSignAndDecimalDigitsOnly)
{
    EXPECT_EQ(ParseInteger(QString::fromUtf8(GetParam().text)), GetParam().value);
}

const IntegerCase IntegerCases[] = {
    {"0", 0}, {"05", 5}, {"+5", 5}, {"-12", -12}, {"-0", 0},
    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"+-5", std::nullopt},
    {" 5", std::nullopt}, {"5 ", std::nullopt}, {"1,5", std::nullopt}, {"1.5", std::nullopt},
    {"a", std::nullopt}, {"5a", std::nullopt}, {"0x10", std::nullopt}, {"$10", std::nullopt},
    {"١٢", std::nullopt}, // Arabic-Indic digits are not decimal digits here
    {"５", std::nullopt},  // nor is a full-width five
};
INSTANTIATE_TEST_SUITE_P(Texts, ParseIntegerTest, testing::ValuesIn(IntegerCases));

// The field tests applied to a loaded file; the ranges are the add test's too.
struct FieldCase {
    int column;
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
    {1, "13", false}, {1, "-13", false}, {1, "-12", true}, {1, "12", true},
    {2, "46", false}, {2, "-1", false}, {2, "30", true}, {2, "45", true},
    {3, "91", false}, {3, "90", true}, {3, "0", true},
    {4, "60", false}, {4, "59", true},
    {5, "60", false}, {5, "-1", false},
    {7, "181", false}, {7, "180", true},
    {8, "60", false},
    {9, "60", false}, {9, "59", true},
    // Kept as text but read as numbers.
    {1, "+5", true}, {4, "05", true},
    // Empty or not an integer at all.
    {1, "", false}, {3, "a", false}, {2, "1,5", false}, {4, "5 ", false}, {8, " 5", false},
    {7, "-", false},
    // Hemisphere letters are exact capitals.
    {6, "N", true}, {6, "S", true}, {6, "n", false}, {6, "E", false}, {6, "", false},
    {6, "NS", false}, {10, "W", true}, {10, "E", true}, {10, "e", false}, {10, "N", false},
    // A name is anything but blank.
    {0, "", false}, {0, "   ", false}, {0, "\t", false}, {0, " x ", true}, {0, "&<>", true},
};
INSTANTIATE_TEST_SUITE_P(Fields, FieldTest, testing::ValuesIn(FieldCases));

TEST(CountFaults, TestsEveryFieldOfEveryRecord)
{
    TLocality first = Bratislava();
    first[0].clear();
    first[6] = QStringLiteral("n");
    TLocality second = Bratislava();
    second[10].clear();

    EXPECT_EQ(CountFaults({first, Bratislava(), second}), 3);
    EXPECT_EQ(CountFaults({TLocality{}}), LocalityFieldCount);
    EXPECT_EQ(CountFaults({}), 0);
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
    EXPECT_EQ(defaults.first()[0], QStringLiteral("SK - Sliač"));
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
    const QVector<TLocality> input = {WithField(0, QStringLiteral("Ilava")),
                                      WithField(0, QStringLiteral("Chlmec")),
                                      WithField(0, QStringLiteral("Hurbanovo"))};
    QVector<TLocality> slovak = input;
    SortLocalities(slovak, QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(Names(slovak), QStringList({"Hurbanovo", "Chlmec", "Ilava"}));

    QVector<TLocality> english = input;
    SortLocalities(english, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Names(english), QStringList({"Chlmec", "Hurbanovo", "Ilava"}));
}

TEST(SortLocalities, IgnoresCaseAndKeepsTheOrderOfEqualLines)
{
    QVector<TLocality> localities = {WithField(0, QStringLiteral("b")), WithField(0, QStringLiteral("A")),
                                     WithField(0, QStringLiteral("a")), WithField(0, QStringLiteral("B"))};
    SortLocalities(localities, QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(Names(localities), QStringList({"A", "a", "b", "B"}));
}

TEST(SortLocalities, OrdersEqualNamesByTheRestOfTheLineAsText)
{
    // As text 48 comes before 5, and both records stay.
    TLocality south = WithField(3, QStringLiteral("5"));
    TLocality north = WithField(3, QStringLiteral("48"));
    QVector<TLocality> localities = {south, north};
    SortLocalities(localities, QLocale(QLocale::Slovak, QLocale::Slovakia));
    ASSERT_EQ(localities.size(), 2);
    EXPECT_EQ(localities[0], north);
    EXPECT_EQ(localities[1], south);
}

} // namespace
