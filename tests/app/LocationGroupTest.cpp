/*
 * Checks the group of location inputs from both sides: records are shown and read back, and single
 * widgets, found by their object names, are filled and looked at as a user would. The group's
 * record is also passed to the functions that use it, for the angles, the clock offset and the
 * first refused field. Most tests work on a group that is never shown; the angle limits need a
 * visible, active window, because their steps move the focus.
 */
#include "app/LocationGroup.h"

#include "astro/SunTime.h"
#include "platform/Guard.h"
#include "results/Place.h"
#include "support/Records.h"
#include "widgets/SpinEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// googletest builds a new fixture for each test, so no record or text carries over from one to the
// next.
class LocationGroupTest : public testing::Test {
protected:
    // findChild gives null for an unknown name, so renaming a widget in the group breaks the tests
    // here and not the build.
    TSpinEdit *spin(const char *name) const { return group.findChild<TSpinEdit *>(QLatin1String(name)); }
    QComboBox *list(const char *name) const { return group.findChild<QComboBox *>(QLatin1String(name)); }
    QLineEdit *name() const { return group.findChild<QLineEdit *>(QStringLiteral("Edit1")); }
    // The input a new record may not hold first; none when it may be added.
    QWidget *firstRefusedInput() const
    {
        // The check names a field and the group gives its widget, so a test can compare with the
        // very input the user would be sent to.
        const std::optional<TLocalityField> field = FirstRefusedField(group.Locality());
        return field ? group.Input(*field) : nullptr;
    }

    TLocationGroup group;
};

TEST_F(LocationGroupTest, ARecordComesBackAsTyped)
{
    // The order is name, offset hours and minutes, then degrees, minutes, seconds and letter of
    // the latitude and of the longitude. "+1" and "05" would come back as 1 and 5 if the group
    // kept numbers instead of texts.
    const TLocality record = Record({"SK - Žilina", "+1", "05", "49", "13", "14", "N", "18", "44", "15", "E"});
    group.ShowLocality(record);
    EXPECT_EQ(group.Locality(), record);
    // The comparison above would also hold for a group that merely stored the record, so some
    // widgets are looked at too.
    EXPECT_EQ(name()->text(), QStringLiteral("SK - Žilina"));
    EXPECT_EQ(spin("seSirkaMin")->text(), QStringLiteral("13"));
    EXPECT_EQ(list("PolohaD")->currentText(), QStringLiteral("E"));
}

struct HemisphereCase {
    const char *latitude;
    const char *longitude;
    const char *shownLatitude;
    const char *shownLongitude;
};

// googletest prints the case with this when a test fails; the quotes make the blank in " N"
// visible.
std::ostream &operator<<(std::ostream &out, const HemisphereCase &c)
{
    return out << '"' << c.latitude << "\" \"" << c.longitude << '"';
}

// WithParamInterface adds only the parameter: the fixture already derives from testing::Test,
// which TestWithParam would bring in a second time.
class HemisphereTest : public LocationGroupTest, public testing::WithParamInterface<HemisphereCase> {};

// Only an exact capital N is north, only an exact capital E is east.
TEST_P(HemisphereTest, OnlyTheExactLetterSelectsItsItem)
{
    const HemisphereCase &c = GetParam();
    group.ShowLocality(Record({"X", "1", "0", "48", "0", "0", c.latitude, "17", "0", "0", c.longitude}));
    EXPECT_EQ(list("PolohaS")->currentText(), QLatin1String(c.shownLatitude));
    EXPECT_EQ(list("PolohaD")->currentText(), QLatin1String(c.shownLongitude));
}

// Neither case nor blanks are forgiven, and there is no empty choice: "n", " N" and an empty text
// all show S, and likewise "e" and "E " show W.
INSTANTIATE_TEST_SUITE_P(Letters, HemisphereTest, testing::Values(
    HemisphereCase{"N", "E", "N", "E"}, HemisphereCase{"S", "W", "S", "W"},
    HemisphereCase{"n", "e", "S", "W"}, HemisphereCase{" N", "E ", "S", "W"},
    HemisphereCase{"", "", "S", "W"}));

TEST_F(LocationGroupTest, GivesTheComponentBothAnglesWithTheirDirections)
{
    TSunTime sun(nullptr, Dates::EncodeDate(2006, 6, 21));
    group.ShowLocality(Record({"SK - Bratislava", "1", "0", "48", "9", "0", "N", "17", "7", "1", "E"}));
    ApplyLocality(group.Locality(), sun);
    // Decimal degrees, north and west positive.
    EXPECT_NEAR(double(sun.Latitude().GetValue()), 48.15, 1e-12);
    // East is negative here: 17 degrees 7 minutes 1 second E is about -17.11694.
    EXPECT_NEAR(double(sun.Longitude().GetValue()), -(17 + 7 / 60.0 + 1 / 3600.0), 1e-12);

    // The two opposite directions, on the same component, so the new angles must replace the old.
    // The sign covers the whole angle: 12 degrees 2 minutes 36 seconds S is -12.04333, not -12
    // with the minutes added back.
    group.ShowLocality(Record({"Lima", "-5", "0", "12", "2", "36", "S", "77", "1", "42", "W"}));
    ApplyLocality(group.Locality(), sun);
    EXPECT_NEAR(double(sun.Latitude().GetValue()), -(12 + 2 / 60.0 + 36 / 3600.0), 1e-12);
    EXPECT_NEAR(double(sun.Longitude().GetValue()), 77 + 1 / 60.0 + 42 / 3600.0, 1e-12);
}

struct OffsetCase {
    const char *hours;
    const char *minutes;
    long double expected;
};

std::ostream &operator<<(std::ostream &out, const OffsetCase &c)
{
    return out << '"' << c.hours << "\" \"" << c.minutes << '"';
}

class ClockOffsetTest : public LocationGroupTest, public testing::WithParamInterface<OffsetCase> {};

// The minutes are added upwards even to negative hours: -4 and 30 give -3.5, not -4.5. The
// expected values are halves and quarters, exact in binary, so they can be compared without a
// tolerance.
TEST_P(ClockOffsetTest, AddsTheMinutesToTheSignedHours)
{
    spin("seHod")->setText(QLatin1String(GetParam().hours));
    spin("seMin")->setText(QLatin1String(GetParam().minutes));
    EXPECT_EQ(ClockOffsetHours(group.Locality()), GetParam().expected);
}

// An empty hours field counts as its minimum, -12.
INSTANTIATE_TEST_SUITE_P(Offsets, ClockOffsetTest, testing::Values(
    OffsetCase{"1", "0", 1.0L}, OffsetCase{"-4", "30", -3.5L}, OffsetCase{"", "30", -11.5L},
    OffsetCase{"5", "45", 5.75L}));

// The faults are put in from the back to the front and left standing, so each new one must take
// over from those behind it: seconds of the longitude, degrees of the latitude, name. This proves
// the order of the check, not only that it finds a fault.
TEST_F(LocationGroupTest, FindsTheFirstInputANewRecordMayNotHold)
{
    group.ShowLocality(Record({"Zvolen", "1", "0", "48", "34", "39", "N", "19", "7", "24", "E"}));
    EXPECT_EQ(firstRefusedInput(), nullptr);

    spin("seDlzkaSek")->setText(QStringLiteral("60"));
    EXPECT_EQ(firstRefusedInput(), spin("seDlzkaSek"));
    spin("seSirkaST")->setText(QString());
    EXPECT_EQ(firstRefusedInput(), spin("seSirkaST"));
    // A name of blanks alone is refused like an empty one.
    name()->setText(QStringLiteral("  "));
    EXPECT_EQ(firstRefusedInput(), name());
}

// "1,5" is not reported as a refused field: the conversion throws, and the exception must come
// through to the caller.
TEST_F(LocationGroupTest, ATextThatIsNoIntegerEndsTheCheckWithAConversionError)
{
    group.ShowLocality(Record({"Zvolen", "1,5", "0", "48", "34", "39", "N", "19", "7", "24", "E"}));
    EXPECT_THROW(firstRefusedInput(), TConversionError);
}

TEST_F(LocationGroupTest, OwnDataStartsFromZeroNorthAndEast)
{
    // A southern and western place first, so that N and E below are set by the start record and
    // not left from before.
    group.ShowLocality(Record({"Lima", "-5", "0", "12", "2", "36", "S", "77", "1", "42", "W"}));
    group.ShowLocality(TLocationGroup::OwnDataStart());
    EXPECT_EQ(group.Locality(), Record({"", "0", "0", "0", "0", "0", "N", "0", "0", "0", "E"}));
    EXPECT_EQ(list("PolohaS")->currentText(), QStringLiteral("N"));
    EXPECT_EQ(list("PolohaD")->currentText(), QStringLiteral("E"));
}

TEST_F(LocationGroupTest, ReportsEveryNumberAndHemisphereChangeOfTheUserButNotAShownRecord)
{
    int changes = 0;
    int names = 0;
    QObject::connect(&group, &TLocationGroup::changed, [&changes] { ++changes; });
    QObject::connect(&group, &TLocationGroup::nameChanged, [&names] { ++names; });
    spin("seSirkaST")->setText(QStringLiteral("45"));
    spin("seMin")->setText(QStringLiteral("15"));
    // A list sends activated() for a choice of the user and not for setCurrentIndex(), so the test
    // sends it itself.
    list("PolohaS")->activated(1);
    name()->setText(QStringLiteral("name only"));
    // Two numbers and one hemisphere make 3; the name has its own signal and does not count among
    // them.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(names, 1);

    // Filling and emptying the group from the program must leave both counts as they were.
    group.ShowLocality(Record({"Lima", "-5", "0", "12", "2", "36", "S", "77", "1", "42", "W"}));
    group.ShowNoLocality();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(names, 1);
}

// The user types into fields one after another: each step puts the text into
// a field and leaves it for the name.
struct LimitStep {
    const char *field;
    const char *text;
};

// The fields looked at need not be those typed into: one case overfills the longitude and checks
// that the latitude stays.
struct AngleLimitCase {
    const char *what;
    std::vector<LimitStep> steps;
    const char *fields[3]; // degrees, minutes, seconds
    std::array<const char *, 3> expected;
};

std::ostream &operator<<(std::ostream &out, const AngleLimitCase &c)
{
    return out << c.what;
}

class AngleLimitTest : public LocationGroupTest, public testing::WithParamInterface<AngleLimitCase> {
protected:
    // A disabled widget takes no focus, and in a window that is not active setFocus() sends no
    // focus events, so the steps would not really leave a field. If the window does not become
    // active, the ASSERT keeps the test body from running.
    void SetUp() override
    {
        group.setEnabled(true);
        group.show();
        group.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&group));
    }
};

TEST_P(AngleLimitTest, NoPartTakesTheAngleBeyondThePoleOrTheDateLine)
{
    const AngleLimitCase &c = GetParam();
    group.ShowLocality(Record({"Zvolen", "1", "0", "48", "34", "39", "N", "19", "7", "24", "E"}));
    for (const LimitStep &step : c.steps) {
        spin(step.field)->setFocus(Qt::TabFocusReason);
        spin(step.field)->setText(QLatin1String(step.text));
        // Leaving the field, as with the Tab key, lets whatever it does on losing the focus run
        // before the next step or the check.
        name()->setFocus(Qt::TabFocusReason);
    }
    for (int part = 0; part < 3; ++part)
        EXPECT_EQ(spin(c.fields[part])->text(), QLatin1String(c.expected[part])) << c.fields[part];
    // The limited angle must also be one that a new record may hold.
    EXPECT_EQ(firstRefusedInput(), nullptr);
}

// Degrees, minutes, seconds. The cases below list the elements one by one, since an array member
// cannot be initialised from another array.
const char *const latitudeFields[3] = {"seSirkaST", "seSirkaMin", "seSirkaSek"};
const char *const longitudeFields[3] = {"seDlzkaST", "seDlzkaMin", "seDlzkaSek"};

// All start from 48 34 39 N, 19 7 24 E. Latitude 95 becomes 90 and clears the minutes and seconds;
// the 30 typed next falls back to 0. At 89 the limit is not reached, so 59 minutes stand beside
// the old 39 seconds. Going to 90 and back to 89 does not restore those seconds: they stay 0.
INSTANTIATE_TEST_SUITE_P(Steps, AngleLimitTest, testing::Values(
    AngleLimitCase{"latitude 95, then minutes 30", {{"seSirkaST", "95"}, {"seSirkaMin", "30"}},
                   {latitudeFields[0], latitudeFields[1], latitudeFields[2]}, {"90", "0", "0"}},
    AngleLimitCase{"minutes 30, then latitude 90", {{"seSirkaMin", "30"}, {"seSirkaST", "90"}},
                   {latitudeFields[0], latitudeFields[1], latitudeFields[2]}, {"90", "0", "0"}},
    AngleLimitCase{"latitude 89 keeps its minutes", {{"seSirkaST", "89"}, {"seSirkaMin", "59"}},
                   {latitudeFields[0], latitudeFields[1], latitudeFields[2]}, {"89", "59", "39"}},
    AngleLimitCase{"back from 90 the minutes may be more again",
                   {{"seSirkaST", "90"}, {"seSirkaST", "89"}, {"seSirkaMin", "59"}},
                   {latitudeFields[0], latitudeFields[1], latitudeFields[2]}, {"89", "59", "0"}},
    AngleLimitCase{"longitude 180, then seconds 1", {{"seDlzkaST", "180"}, {"seDlzkaSek", "1"}},
                   {longitudeFields[0], longitudeFields[1], longitudeFields[2]}, {"180", "0", "0"}},
    AngleLimitCase{"longitude 200, latitude untouched", {{"seDlzkaST", "200"}},
                   {latitudeFields[0], latitudeFields[1], latitudeFields[2]}, {"48", "34", "39"}}));

// The lists build their choices only when opened; they are bold all the same
// and ask for the room a bold list of the same letters asks for.
TEST_F(LocationGroupTest, TheHemisphereListsAndTheirChoicesAreBold)
{
    group.show();
    for (const char *name : {"PolohaS", "PolohaD"}) {
        QComboBox *hemisphere = list(name);
        EXPECT_TRUE(hemisphere->font().bold()) << name;
        // The yardstick: an ordinary list with the same two letters, made bold. It is polished
        // before it is measured, so that the style has had its say on the font.
        QComboBox plain;
        plain.addItems({hemisphere->itemText(0), hemisphere->itemText(1)});
        QFont bold = plain.font();
        bold.setBold(true);
        plain.setFont(bold);
        plain.ensurePolished();
        EXPECT_EQ(hemisphere->sizeHint(), plain.sizeHint()) << name;

        // Opened for real, since the choices' font can be judged only once their view is there.
        hemisphere->showPopup();
        EXPECT_TRUE(hemisphere->view()->isVisible()) << name;
        EXPECT_TRUE(hemisphere->view()->font().bold()) << name;
        hemisphere->hidePopup();
    }
}

} // namespace
