/*
 * Checks the table of time bases from three sides: the title and tag each basis shows in a
 * language, the fixed hours or zone flag it carries, and the ways to look it up. AllTimeBases()
 * holds the clock basis as well, while TimeBases() and the lookup by number leave it out, so the
 * tests reach that basis by index or by its command-line name.
 */
#include "texts/TimeBases.h"

#include <QStringList>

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
    // The format itself is the index, so the rows of the table must stand in the order of the
    // enum's values; the format check below catches a row out of place.
    const TTimeBasis *basis = &AllTimeBases()[c.format];
    EXPECT_EQ(basis->format, c.format);
    const TTextSlots texts = TTextSlots::For(c.language);
    // The basis holds pointers to members, not strings: -> binds tighter than .*, so basis->title
    // is read first and then picks the slot out of the texts for the language.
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
    // Read by index because FindTimeBasis(tfClock) gives null, which the next test requires; going
    // through it here would dereference null.
    EXPECT_FALSE(AllTimeBases()[tfClock].hours.has_value());
    // The place's own clock is its zone's; "local" is its record's offset.
    EXPECT_TRUE(AllTimeBases()[tfClock].zoneOfPlace);
    EXPECT_FALSE(FindTimeBasis(tfLocal)->zoneOfPlace);
}

// Until the window offers the place's clock, the window builds, reads and
// stores the four bases it has always had, and a stored 4 still falls back.
TEST(TimeBases, TheWindowKeepsItsFourBasesUntilItOffersTheClock)
{
    QStringList buttons;
    for (const TTimeBasis &basis : TimeBases())
        buttons << QLatin1String(basis.button);
    // The order is checked along with the names, so moving a row fails here as well as adding one.
    EXPECT_EQ(buttons, (QStringList{"rbUTC", "rbSEC", "rbSELC", "rbMiestny"}));
    EXPECT_EQ(FindTimeBasis(-1), nullptr);
    EXPECT_EQ(FindTimeBasis(tfClock), nullptr);
    EXPECT_EQ(FindTimeBasis(TimeBasisCount), nullptr);
    for (const auto &texts : {CaptionTexts(), HintTexts()}) {
        for (const TNamedText &text : texts)
            EXPECT_STRNE(text.name, "rbZakonny");
    }
}

TEST(TimeBases, AreFoundByTheirCommandLineNames)
{
    const std::pair<const char *, TTimeFormat> names[] = {
        {"utc", tfUtc}, {"cet", tfCet}, {"cest", tfCest}, {"local", tfLocal}, {"clock", tfClock}};
    // Comparing addresses shows that the lookup returns the table's own entry, not an equal one.
    // Unlike the lookup by number, the one by name does find the clock basis.
    for (const auto &[name, format] : names)
        EXPECT_EQ(FindTimeBasis(QString::fromLatin1(name)), &AllTimeBases()[format]) << name;
    // Names match by exact case, so "CET" finds nothing although "cet" does.
    EXPECT_EQ(FindTimeBasis(QStringLiteral("CET")), nullptr);
    EXPECT_EQ(FindTimeBasis(QStringLiteral("sec")), nullptr);
    EXPECT_STREQ(AllTimeBases()[tfClock].button, "rbZakonny");
}

} // namespace
