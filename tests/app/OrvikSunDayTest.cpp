// The results group's day length and the polar day or night it names where
// the Sun does not rise or set, against Astronomy Engine's crossings
// (tests/astro/fixtures), in the three languages and after a switch.

#include "OrvikFixture.h"

#include "astro/SunReference.h"
#include "support/SunPlaces.h"

#include <QComboBox>

#include <cmath>
#include <vector>

namespace {

// The words of one language, as the user reads them.
struct LanguageWords {
    const char *languageItem;
    const char *noEvent;
    const char *polarDay;
    const char *polarNight;
    const char *dayLength;
};

void PrintTo(const LanguageWords &c, std::ostream *os) { *os << c.languageItem; }

const LanguageWords languageWords[] = {
    {"mnuSlovensky", "nenastáva", "Polárny deň", "Polárna noc", "Dĺžka dňa"},
    {"mnuAnglicky", "N/A", "Polar day", "Polar night", "Day length"},
    {"mnuMadarsky", "nincs", "Sarki nappal", "Sarki éjszaka", "A nappal hossza"},
};

// The day length of a polar day or night, and the case named after it.
QString polarText(const LanguageWords &words, bool polarDay)
{
    return polarDay ? QStringLiteral("24:00:00  ") + QString::fromUtf8(words.polarDay)
                    : QStringLiteral("00:00:00  ") + QString::fromUtf8(words.polarNight);
}

// McMurdo Station, a place of the fixtures south of the Antarctic circle.
constexpr TestPlace McMurdo{"McMurdo", {77, 51, 0}, true, {166, 40, 12}, true};

class SunDayFixture : public OrvikFixture {
protected:
    // The place typed into own data, as the user would.
    void enterPlace(const TestPlace &place)
    {
        trigger("mnuVlastne");
        const char *latitude[] = {"seSirkaST", "seSirkaMin", "seSirkaSek"};
        const char *longitude[] = {"seDlzkaST", "seDlzkaMin", "seDlzkaSek"};
        for (int i = 0; i < 3; ++i) {
            spin(latitude[i])->setText(QString::number(place.latitude[i]));
            spin(longitude[i])->setText(QString::number(place.longitude[i]));
        }
        child<QComboBox>("PolohaS")->setCurrentIndex(place.south ? 1 : 0);
        child<QComboBox>("PolohaD")->setCurrentIndex(place.east ? 1 : 0);
        child<QComboBox>("PolohaD")->activated(child<QComboBox>("PolohaD")->currentIndex());
    }

    void pick(int year, int month, int day) { window->SetKalendarDate(Dates::EncodeDate(year, month, day)); }

    // The shown day length in minutes; nothing when it is no "hh:mm:ss" alone.
    std::optional<double> shownDayLength() const
    {
        const QStringList parts = text("DayLength").split(u':');
        if (parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2 || parts[2].size() != 2)
            return std::nullopt;
        return parts[0].toInt() * 60 + parts[1].toInt() + parts[2].toInt() / 60.0;
    }
};

// Signed degrees of a place, north and east positive, to find its fixture rows.
double LatitudeOf(const TestPlace &place)
{
    const double degrees = place.latitude[0] + place.latitude[1] / 60.0 + place.latitude[2] / 3600.0;
    return place.south ? -degrees : degrees;
}

double LongitudeWestOf(const TestPlace &place)
{
    const double degrees = place.longitude[0] + place.longitude[1] / 60.0 + place.longitude[2] / 3600.0;
    return place.east ? -degrees : degrees;
}

// The days of the fixture at the place whose sunrise and sunset the chain is
// held to: both occur at a rate that times them, or neither does, clear of a
// grazing Sun.
struct FixtureDay {
    const sunref::Crossing *rise;
    const sunref::Crossing *set;
};

std::vector<FixtureDay> FixtureDays(const TestPlace &place)
{
    const auto clear = [](const sunref::Crossing &row) {
        if (row.margin < sunref::GrazingMargin)
            return false;
        return row.status != TEventStatus::Occurs || row.rate >= sunref::SlowestTimedRate;
    };
    std::vector<FixtureDay> days;
    for (const sunref::Crossing &rise : sunref::Crossings()) {
        if (std::fabs(rise.latitude - LatitudeOf(place)) > 1e-6 || std::fabs(rise.longitude - LongitudeWestOf(place)) > 1e-6
            || rise.horizon != THorizon::RiseSet || rise.crossing != TCrossing::Rise)
            continue;
        const sunref::Crossing &set = sunref::CrossingAt(rise.latitude, rise.longitude, rise.year, rise.month, rise.day,
                                                         THorizon::RiseSet, TCrossing::Set);
        const bool bothOccur = rise.status == TEventStatus::Occurs && set.status == TEventStatus::Occurs;
        if (clear(rise) && clear(set) && (bothOccur || rise.status == set.status))
            days.push_back({&rise, &set});
    }
    return days;
}

class SunDayInLanguage : public SunDayFixture, public testing::WithParamInterface<LanguageWords> {};

// Each day: the case where the Sun does not rise or set, under the program's
// no-event word, and how long it stands above the horizon: 24 h on a polar
// day, none on a polar night, sunset less sunrise on any other.
TEST_P(SunDayInLanguage, NamesThePolarDaysAndNightsAndGivesTheDayLength)
{
    const LanguageWords &words = GetParam();
    open();
    trigger(words.languageItem);
    EXPECT_EQ(text("lblDlzkaDna"), QString::fromUtf8(words.dayLength));
    for (const TestPlace &place : {Longyearbyen, McMurdo}) {
        enterPlace(place);
        const std::vector<FixtureDay> days = FixtureDays(place);
        ASSERT_GT(days.size(), 10u) << place.name;
        for (const auto &[rise, set] : days) {
            pick(rise->year, rise->month, rise->day);
            SCOPED_TRACE(rise->line);
            const std::optional<double> length = shownDayLength();
            EXPECT_TRUE(text("Noon").contains(u':')) << text("Noon").toStdString();
            if (rise->status == TEventStatus::Occurs) {
                ASSERT_TRUE(length) << text("DayLength").toStdString();
                EXPECT_NE(text("Sunrise"), QString::fromUtf8(words.noEvent));
                // Each crossing within its own tolerance; the shown seconds are cut.
                const double tolerance = double(sunref::TimeTolerance(*rise) + sunref::TimeTolerance(*set)) + 1 / 60.0;
                EXPECT_NEAR(*length, double(set->minutes - rise->minutes), tolerance);
                continue;
            }
            EXPECT_EQ(text("DayLength"), polarText(words, rise->status == TEventStatus::PolarDay));
            EXPECT_EQ(text("Sunrise"), QString::fromUtf8(words.noEvent));
            EXPECT_EQ(text("Sunset"), QString::fromUtf8(words.noEvent));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SunDayInLanguage, testing::ValuesIn(languageWords));

// A polar night at Longyearbyen and a polar day at McMurdo (Astronomy Engine:
// the Sun 10.7° below and 11.9° above the horizon at best), each language
// switched to in turn: every word of the results group follows at once.
TEST_F(SunDayFixture, ALanguageSwitchPutsThePolarCaseAndTheDayLengthInTheNewLanguage)
{
    struct Shown {
        const TestPlace &place;
        int year, month, day;
        bool polarDay;
    };
    const Shown cases[] = {{Longyearbyen, 2024, 12, 15, false}, {McMurdo, 2024, 12, 15, true}};
    for (const Shown &shown : cases) {
        ASSERT_EQ(sunref::CrossingAt(LatitudeOf(shown.place), LongitudeWestOf(shown.place), shown.year, shown.month,
                                     shown.day, THorizon::RiseSet, TCrossing::Rise)
                      .status,
                  shown.polarDay ? TEventStatus::PolarDay : TEventStatus::PolarNight);
        open();
        enterPlace(shown.place);
        pick(shown.year, shown.month, shown.day);
        for (const LanguageWords &words : {languageWords[1], languageWords[2], languageWords[0], languageWords[2]}) {
            trigger(words.languageItem);
            SCOPED_TRACE(std::string(shown.place.name) + " in " + words.languageItem);
            EXPECT_EQ(text("DayLength"), polarText(words, shown.polarDay));
            EXPECT_EQ(text("Sunrise"), QString::fromUtf8(words.noEvent));
            EXPECT_EQ(text("Sunset"), QString::fromUtf8(words.noEvent));
            EXPECT_EQ(text("lblDlzkaDna"), QString::fromUtf8(words.dayLength));
        }
    }
}

// The first locality, Bratislava, at the fixture's exact coordinates: a
// picked record shows its day length as typed data does.
TEST_F(SunDayFixture, ARecordOfTheDatabaseShowsItsDayLength)
{
    open();
    ASSERT_EQ(child<QLineEdit>("Edit1")->text(), QStringLiteral("SK - Bratislava"));
    pick(2024, 6, 18);
    const sunref::Crossing &rise =
        sunref::CrossingAt(LatitudeOf(Bratislava), LongitudeWestOf(Bratislava), 2024, 6, 18, THorizon::RiseSet, TCrossing::Rise);
    const sunref::Crossing &set =
        sunref::CrossingAt(LatitudeOf(Bratislava), LongitudeWestOf(Bratislava), 2024, 6, 18, THorizon::RiseSet, TCrossing::Set);
    const std::optional<double> length = shownDayLength();
    ASSERT_TRUE(length) << text("DayLength").toStdString();
    EXPECT_NEAR(*length, double(set.minutes - rise.minutes),
                double(sunref::TimeTolerance(rise) + sunref::TimeTolerance(set)) + 1 / 60.0);
}

// With no record to pick there is nothing to compute for.
TEST_F(SunDayFixture, AnEmptyDatabaseShowsNoDayLength)
{
    writeFile(QStringLiteral("lokality.xml"), "<?xml version=\"1.0\"?>\n<SuborDat/>\n");
    open();
    EXPECT_TRUE(text("DayLength").isEmpty());
}

} // namespace
