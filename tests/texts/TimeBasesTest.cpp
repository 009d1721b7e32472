#include "texts/TimeBases.h"


#include <gtest/gtest.h>

namespace {

// The results title and the result-line tag of each basis, in the words the
// program's users read them in.
struct BasisCase {
    TTimeFormat format;
    TUiLanguage language;
    const char *title;
    const char *tag;
};

std::ostream &operator<<(std::ostream &out, const BasisCase &c)
{
    return out << "basis " << int(c.format) << ", language " << int(c.language);
}

class TimeBasisTextTest : public testing::TestWithParam<BasisCase> {};

TEST_P(TimeBasisTextTest, NamesTheBasisInTheLanguage)
{
    const BasisCase &c = GetParam();
    const TTimeBasis *basis = &TimeBases()[c.format];
    EXPECT_EQ(basis->format, c.format);
    const TTextSlots texts = TTextSlots::For(c.language);
    EXPECT_EQ(texts.*basis->title, QString::fromUtf8(c.title));
    EXPECT_EQ(texts.*basis->tag, QString::fromUtf8(c.tag));
}

INSTANTIATE_TEST_SUITE_P(Bases, TimeBasisTextTest, testing::Values(
    BasisCase{tfUtc, ulSlovak, " Výsledky v UTC ", ", [UTC] =>   "},
    BasisCase{tfCet, ulSlovak, " Výsledky v SEČ ", ", [SEČ] =>   "},
    BasisCase{tfCet, ulHungarian, " Eredmény CET-ben ", ", [CET] =>   "},
    BasisCase{tfCest, ulEnglish, " Results in CEST ", ", [CEST] =>   "},
    BasisCase{tfLocal, ulSlovak, " Výsledky podľa časovej zóny ", ", [miestny] =>   "},
    BasisCase{tfLocal, ulHungarian, " Eredmények helyi idő szerint ", ", [Helyi] =>   "},
    BasisCase{tfClock, ulSlovak, " Výsledky v zákonnom čase ", ", [zákonný] =>   "},
    BasisCase{tfClock, ulEnglish, " Results in clock time ", ", [Clock] =>   "},
    BasisCase{tfClock, ulHungarian, " Eredmények törvényes idő szerint ", ", [Törvényes] =>   "}));

TEST(TimeBases, GiveTheClockHoursOfTheFixedBasesOnly)
{
    EXPECT_EQ(FindTimeBasis(tfUtc)->hours, 0.0L);
    EXPECT_EQ(FindTimeBasis(tfCet)->hours, 1.0L);
    EXPECT_EQ(FindTimeBasis(tfCest)->hours, 2.0L);
    EXPECT_FALSE(FindTimeBasis(tfLocal)->hours.has_value());
    EXPECT_FALSE(FindTimeBasis(tfClock)->hours.has_value());
}

TEST(TimeBases, OnlyTheClockTakesTheZoneOfThePlace)
{
    for (const TTimeBasis &basis : TimeBases())
        EXPECT_EQ(basis.zoneOfPlace, basis.format == tfClock) << basis.key;
}

TEST(TimeBases, AStoredValueOutsideTheTableNamesNoBasis)
{
    EXPECT_EQ(FindTimeBasis(-1), nullptr);
    EXPECT_EQ(FindTimeBasis(TimeBasisCount), nullptr);
}

TEST(TimeBases, AreFoundByTheirCommandLineNames)
{
    const std::pair<const char *, TTimeFormat> names[] = {
        {"utc", tfUtc}, {"cet", tfCet}, {"cest", tfCest}, {"local", tfLocal}, {"clock", tfClock}};
    for (const auto &[name, format] : names)
        EXPECT_EQ(FindTimeBasis(QString::fromLatin1(name)), &TimeBases()[format]) << name;
    EXPECT_EQ(FindTimeBasis(QStringLiteral("CET")), nullptr);
    EXPECT_EQ(FindTimeBasis(QStringLiteral("sec")), nullptr);
    EXPECT_STREQ(TimeBases()[tfClock].button, "rbZakonny");
}

} // namespace
