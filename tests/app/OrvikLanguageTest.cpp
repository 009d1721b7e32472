// Interface language, date and time basis, location input.

#include "OrvikFixture.h"

#include "widgets/QtDialogs.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Drives the main window through its menu actions, radio buttons and entry fields, then compares
// what the controls show and what SunTime() holds with literal expectations. A test that needs a
// window builds it with open(), which starts in Slovak with the nine default records unless the
// test has written a locality file first. Rows of the case tables feed the parameterised tests,
// and the PrintTo beside each case type gives a failing case a readable name. Texts are compared
// whole, so leading blanks, runs of blanks and accent marks all count.
struct LanguageCase {
    const char *menuAction;
    // Captions and hints as the user sees them, straight from the texts of the program.
    const char *file, *tools, *help, *exit;
    // The two titles are checked at model columns 4 and 7, counted from 0: gridColumn3 is the
    // title at index 4, whatever its number says.
    const char *rbSec, *resultsTitle, *gridColumn3, *gridColumn7;
    // One text expected in three places: the status tip of the menu item, and both the status tip
    // and the tool tip of its button.
    const char *addHint;
    const char *recordNo;
    const char *label3;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing case is printed as raw bytes.
void PrintTo(const LanguageCase &c, std::ostream *os) { *os << c.menuAction; }

// The literals are UTF-8 bytes in plain char arrays, so the tests decode them with
// QString::fromUtf8; QLatin1String would garble the accents.
const LanguageCase languages[] = {
    {"mnuSlovensky", "&Súbor", "&Nástroje", "Nápov&eď", "&Koniec", "SEČ", " Výsledky v SEČ ", "ZŠ ´", "ZD °",
     " Zapísať vložené údaje do databáze", " Záznam číslo: 1/9",
     "Názov lokality                                 Posun času"},
    {"mnuAnglicky", "&File", "&Tools", "&Help", "E&xit", "CET", " Results in CET ", "Lat. ´", "Long.°",
     " Add dates to database", " Record No.: 1/9", "Name of locality                              Clock time"},
    {"mnuMadarsky", "&Fájl", "&Eszközök", "&Súgó", "&Kilépés", "CET", " Eredmény CET-ben ", "Sz. ´", "H. °",
     " Az adatokat menteni az adatbázisba", " Adatszám: 1/9",
     "A helyszín neve                             Időeltolódás"},
};

class LanguageTest : public OrvikFixture, public ::testing::WithParamInterface<LanguageCase> {};

// Takes samples from each kind of text: menu titles, a radio button, a group title, a label, grid
// titles, hints and the status panel.
TEST_P(LanguageTest, SwitchPutsEveryTextOfTheWindowInTheLanguage)
{
    const LanguageCase &c = GetParam();
    open();
    trigger(c.menuAction);

    const QList<QAction *> bar = window->menuBar()->actions();
    // Stops the test here if the count is wrong, because the next lines index bar[0] to bar[2].
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QString::fromUtf8(c.file));
    EXPECT_EQ(bar[1]->text(), QString::fromUtf8(c.tools));
    EXPECT_EQ(bar[2]->text(), QString::fromUtf8(c.help));
    EXPECT_EQ(child<QAction>("mnuKoniec")->text(), QString::fromUtf8(c.exit));
    EXPECT_EQ(child<QRadioButton>("rbSEC")->text(), QString::fromUtf8(c.rbSec));
    EXPECT_EQ(child<QGroupBox>("grpVysledky")->title(), QString::fromUtf8(c.resultsTitle));
    EXPECT_EQ(text("Label3"), QString::fromUtf8(c.label3));

    EXPECT_EQ(gridTitle(4), QString::fromUtf8(c.gridColumn3));
    EXPECT_EQ(gridTitle(7), QString::fromUtf8(c.gridColumn7));

    EXPECT_EQ(child<QAction>("mnuPridat")->statusTip(), QString::fromUtf8(c.addHint));
    EXPECT_EQ(child<QToolButton>("btnPridat")->statusTip(), QString::fromUtf8(c.addHint));
    EXPECT_EQ(child<QToolButton>("btnPridat")->toolTip(), QString::fromUtf8(c.addHint));
    // No locality file was written, so the window runs on its nine default records with the first
    // one selected: 1/9.
    EXPECT_EQ(panel(0), QString::fromUtf8(c.recordNo));

    // Exactly the triggered item may be checked; the other two must have lost their mark.
    for (const char *item : {"mnuSlovensky", "mnuAnglicky", "mnuMadarsky"})
        EXPECT_EQ(child<QAction>(item)->isChecked(), QLatin1String(item) == QLatin1String(c.menuAction)) << item;
    // Language names are the same in every language.
    EXPECT_EQ(child<QAction>("mnuMadarsky")->text(), QStringLiteral("&Magyarul"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(languages));

// The tables tie a text to a control by object name. A name that no object in the window bears
// would leave its text shown nowhere, and findChild would return null for it here.
TEST_F(OrvikFixture, EveryTextOfTheTablesReachesAControl)
{
    open();
    // The braced list holds both tables in an array that lives as long as the loop; it compiles
    // only while both functions return the same type.
    for (const auto &texts : {CaptionTexts(), HintTexts()}) {
        for (const TNamedText &named : texts)
            EXPECT_NE(window->findChild<QObject *>(QLatin1String(named.name)), nullptr) << named.name;
    }
}

// The tool bar left to right, each button with the menu item whose command it gives.
const std::pair<const char *, const char *> toolButtons[] = {
    {"btnVlastne", "mnuVlastne"},         {"btnDatabaza", "mnuDatabaza"}, {"btnPridat", "mnuPridat"},
    {"btnZmazat", "mnuZmazat"},           {"btnSvet", "mnuSvet"},         {"btnSlovensko", "mnuSlovensko"},
    {"btnVelkaNoc", "mnuVelkaNoc"},       {"btnFazeMesiaca", "mnuFazaMesiaca"}, {"btnGraf", "mnuGraf"},
    {"btnTabulka", "mnuTabulka"},         {"btnTabulkaMes", "mnuTabulkaMes"},
};

TEST_F(OrvikFixture, EachToolButtonGivesItsMenuItemsCommandAndShowsItsHintInEveryLanguage)
{
    open();
    QStringList order;
    // The tool bar lists actions, not buttons, so widgetForAction leads from each to its button;
    // separators have no place in the expected order.
    for (QAction *action : child<QToolBar>("ToolBar1")->actions()) {
        if (!action->isSeparator())
            order << child<QToolBar>("ToolBar1")->widgetForAction(action)->objectName();
    }
    QStringList expected;
    for (const auto &[button, item] : toolButtons)
        expected << QLatin1String(button);
    // Comparing whole lists catches a missing, an extra and a misplaced button alike.
    EXPECT_EQ(order, expected);

    // Slovak comes last because the window starts in it: this way the switch back to it is tested
    // as well.
    for (const char *language : {"mnuAnglicky", "mnuMadarsky", "mnuSlovensky"}) {
        trigger(language);
        for (const auto &[button, item] : toolButtons) {
            QToolButton *tool = child<QToolButton>(button);
            // With the menu item as its default action the button runs the same command and takes
            // its hints from it.
            EXPECT_EQ(tool->defaultAction(), child<QAction>(item)) << button;
            // Two empty hints would pass the comparison below, so emptiness is ruled out first.
            EXPECT_FALSE(tool->statusTip().isEmpty()) << button;
            EXPECT_EQ(tool->statusTip(), child<QAction>(item)->statusTip()) << button << " in " << language;
            EXPECT_EQ(tool->toolTip(), tool->statusTip()) << button << " in " << language;
        }
    }
}

TEST_F(OrvikFixture, TabReachesTheToolButtonsAndTheOneWithTheFocusShowsIt)
{
    open();
    window->show();
    QApplication::setActiveWindow(window.get());
    // Keyboard focus belongs to the active window only; the rest of the test would mean nothing
    // without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QToolButton *first = child<QToolButton>("btnVlastne");
    // Taken when the window is already active, so that later pictures differ from it by the focus
    // alone.
    const QImage unfocused = first->grab().toImage();

    // From the date picker on, as the user goes round the window.
    child<QWidget>("Kalendar")->setFocus();
    // Keys go to whichever widget has the focus at that moment. The limit of 20 presses ends the
    // loop if Tab never arrives at a tool button.
    for (int press = 0; press < 20 && !qobject_cast<QToolButton *>(QApplication::focusWidget()); ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), first)
        << "focus on " << QApplication::focusWidget()->objectName().toStdString();
    // A changed picture proves that the focus is visible; the last line of the test checks that
    // the button returns to its old look.
    EXPECT_NE(first->grab().toImage(), unfocused);

    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), first);
    EXPECT_EQ(first->grab().toImage(), unfocused);
}

TEST_F(OrvikFixture, TextsKeepTheirBlanksAndMarks)
{
    const TTextSlots sk = TTextSlots::For(ulSlovak);
    // One string holds all eleven column titles, separated by carriage returns.
    EXPECT_EQ(sk.txtGridHeader, QStringLiteral("Lokalita\rHod.\rMin.\rZŠ °\rZŠ ´\rZŠ ˝\rN/S\rZD °\rZD ´\rZD ˝\rE/W"));
    // Three characters after the start of the match (Z, Š, blank) stands the seconds mark. It must
    // be U+02DD, the double acute accent, which is easily mistaken for a straight quotation mark.
    EXPECT_EQ(sk.txtGridHeader.at(sk.txtGridHeader.indexOf(QStringLiteral("ZŠ ˝")) + 3).unicode(), 0x02DD);
    EXPECT_EQ(TTextSlots::For(ulEnglish).txtTagCet, QStringLiteral(", [CET] =>   "));
    EXPECT_EQ(TTextSlots::For(ulSlovak).txtTagCest, QStringLiteral(", [SELČ] =>   "));
    EXPECT_EQ(TTextSlots::For(ulHungarian).txtNoEvent, QStringLiteral("nincs"));
    // Columns count from 0, so 8 is the title that stands ninth in the Slovak header above, ZD ´.
    EXPECT_EQ(GridColumnTitle(8, ulEnglish), QStringLiteral("Long.´"));
}

// Panel 0 depends on the mode as well as the language. A switch must translate the notice of
// own-data mode and not put a record number in its place.
TEST_F(OrvikFixture, SwitchInOwnDataModeKeepsTheOwnDataNotice)
{
    open();
    trigger("mnuVlastne");
    trigger("mnuAnglicky");
    EXPECT_EQ(panel(0), QStringLiteral(" Fill in your dates"));
    trigger("mnuMadarsky");
    EXPECT_EQ(panel(0), QStringLiteral(" Saját adat belépése"));
}

// pickRow counts from 0 while the panel counts from 1, so row 2 reads 3/9; the switch must not
// jump back to the first record.
TEST_F(OrvikFixture, SwitchInDatabaseModeKeepsTheSelectedRecord)
{
    open();
    pickRow(2);
    EXPECT_EQ(panel(0), QStringLiteral(" Záznam číslo: 3/9"));
    trigger("mnuAnglicky");
    EXPECT_EQ(panel(0), QStringLiteral(" Record No.: 3/9"));
}

TEST_F(OrvikFixture, DateTextsFollowTheLanguageAndPanelTwoStaysOnTheStartDate)
{
    open(); // today is 4 February 2008, a Monday
    // Day of the year: 31 days of January + 4 = 35.
    EXPECT_EQ(text("Label6"), QStringLiteral("pondelok, 35. deň"));
    EXPECT_EQ(panel(2), QStringLiteral(" 4.2.2008, pondelok, 35. deň"));
    trigger("mnuAnglicky");
    EXPECT_EQ(text("Label6"), QStringLiteral("Monday, 35. day"));
    EXPECT_EQ(panel(2), QStringLiteral(" 4.2.2008, Monday, 35. day"));
    trigger("mnuMadarsky");
    EXPECT_EQ(text("Label6"), QStringLiteral("hétfő, 35. nap"));

    window->SetKalendarDate(Dates::EncodeDate(2008, 12, 31));
    // 2008 is a leap year, so its last day is number 366. The label follows the picked date,
    // whereas panel 2 below still shows today's, 4 February.
    EXPECT_EQ(text("Label6"), QStringLiteral("szerda, 366. nap"));
    EXPECT_EQ(window->SelDayOfYear(), 366);
    EXPECT_EQ(window->SelYear(), 2008);
    EXPECT_EQ(window->SelMonth(), 12);
    EXPECT_EQ(panel(2), QStringLiteral(" 4.2.2008, hétfő, 35. nap"));
    EXPECT_EQ(window->SunTime().EventDate(), Dates::EncodeDate(2008, 12, 31));
    // The picker keeps its time of day, 21:39:43.5.
    EXPECT_NEAR(window->KalendarValue(), Dates::EncodeDate(2008, 12, 31) + 0.9025870255, 1e-9);

    // Crossing into the next year starts the day count again at 1.
    window->SetKalendarDate(Dates::EncodeDate(2009, 1, 1));
    EXPECT_EQ(window->SelDayOfYear(), 1);
}

struct ZoneCase {
    const char *hours;
    const char *minutes;
    // In hours. EXPECT_EQ can compare exactly because whole hours, halves and quarters have exact
    // binary values.
    long double expected;
};

void PrintTo(const ZoneCase &c, std::ostream *os) { *os << '"' << c.hours << "\" h \"" << c.minutes << "\" min"; }

class LocalTimeBasis : public OrvikFixture, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(LocalTimeBasis, AddsTheMinutesToTheSignedHours)
{
    const ZoneCase &c = GetParam();
    open();
    // The fields are followed only in own-data mode, so the mode is set before anything is typed.
    trigger("mnuVlastne");
    spin("seHod")->setText(QLatin1String(c.hours));
    spin("seMin")->setText(QLatin1String(c.minutes));
    child<QRadioButton>("rbMiestny")->setChecked(true);
    EXPECT_EQ(window->SunTime().TimeZone(), c.expected);
    // This and the title hold for the refused 12:45 too: the basis becomes local although the zone
    // stays at 1.
    EXPECT_EQ(window->TimeFormat(), tfLocal);
    EXPECT_EQ(child<QGroupBox>("grpVysledky")->title(), QStringLiteral(" Výsledky podľa časovej zóny "));
}

// The minutes are added even to negative hours: -4 h and 30 min give -4 + 0.5 = -3.5, not -4.5. An
// empty hours field counts as the lowest value, -12, hence -12 + 0.5 = -11.5.
INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeBasis,
                         ::testing::Values(ZoneCase{"-4", "30", -3.5L}, ZoneCase{"", "30", -11.5L},
                                           ZoneCase{"", "0", -12.0L}, ZoneCase{"5", "45", 5.75L},
                                           // 12.75 h is refused by the component: SEČ stays.
                                           ZoneCase{"12", "45", 1.0L}));

TEST_F(OrvikFixture, FixedBasesIgnoreTheClockOffset)
{
    open();
    // rbSEC must stay last: the second half of the test needs it selected, and shows that 5 typed
    // into seHod leaves its zone at 1.
    const std::pair<const char *, long double> bases[] = {{"rbUTC", 0}, {"rbSELC", 2}, {"rbSEC", 1}};
    for (const auto &[button, hours] : bases) {
        child<QRadioButton>(button)->setChecked(true);
        EXPECT_EQ(window->SunTime().TimeZone(), hours) << button;
    }
    trigger("mnuVlastne");
    spin("seHod")->setText(QStringLiteral("5"));
    EXPECT_EQ(window->SunTime().TimeZone(), 1.0L);
    EXPECT_EQ(window->TimeFormat(), tfCet);
}

TEST_F(OrvikFixture, TypingRecomputesAfterEveryKeyInOwnDataModeOnly)
{
    open();
    window->show();
    TSpinEdit *degrees = spin("seSirkaST");
    // The value from the selected record. In database mode, changing the field's text must leave
    // it alone.
    const int databaseDegrees = window->SunTime().Latitude().Degrees();
    degrees->setText(QStringLiteral("7")); // as copying a row does: the change reaches nothing
    EXPECT_EQ(window->SunTime().Latitude().Degrees(), databaseDegrees);

    trigger("mnuVlastne");
    degrees->setFocus();
    degrees->setText(QString());
    std::vector<int> seen;
    // Connected only after the field was emptied, so that change is not recorded. Qt calls slots
    // in the order of connection, so this one runs after those that open() connected to the same
    // signal.
    QObject::connect(degrees, &TSpinEdit::changed, window.get(),
                     [&] { seen.push_back(window->SunTime().Latitude().Degrees()); });
    QTest::keyClicks(degrees, QStringLiteral("45"));
    // One entry for each key: 4 after the first, 45 after the second.
    EXPECT_EQ(seen, (std::vector<int>{4, 45}));
    EXPECT_EQ(degrees->text(), QStringLiteral("45"));
    EXPECT_FALSE(text("Sunrise").isEmpty());
}

TEST_F(OrvikFixture, LeavingAFieldWritesTheNearestBound)
{
    open();
    window->show();
    // Leaving a field is a focus event, which needs an active window.
    QApplication::setActiveWindow(window.get());
    trigger("mnuVlastne");
    TSpinEdit *degrees = spin("seSirkaST");
    degrees->setFocus();
    degrees->setText(QString());
    QTest::keyClicks(degrees, QStringLiteral("95"));
    EXPECT_EQ(degrees->text(), QStringLiteral("95"));
    EXPECT_EQ(window->SunTime().Latitude().Degrees(), 5); // 95 as read, reduced by the component
    // Moving the focus away is what corrects the field: 95 is written back as 90, the nearest
    // bound, and the calculation goes from 5 to 90 with it.
    spin("seSirkaMin")->setFocus();
    EXPECT_EQ(degrees->text(), QStringLiteral("90"));
    EXPECT_EQ(window->SunTime().Latitude().Degrees(), 90);
}

// The first two members go into the ZS4 and ZD4 elements of the file, the last two are the entries
// the lists must then show.
struct HemisphereCase {
    const char *latitudeCell;
    const char *longitudeCell;
    const char *latitudeShown;
    const char *longitudeShown;
};

void PrintTo(const HemisphereCase &c, std::ostream *os)
{
    *os << '"' << c.latitudeCell << "\" / \"" << c.longitudeCell << '"';
}

class HemisphereCells : public OrvikFixture, public ::testing::WithParamInterface<HemisphereCase> {};

TEST_P(HemisphereCells, OnlyTheExactCapitalLetterCountsAsNorthOrEast)
{
    const HemisphereCase &c = GetParam();
    // Written before open(), which loads the file. With a single record in it, that record is the
    // one selected and copied into the lists.
    writeFile(QStringLiteral("lokality.xml"),
              QByteArray("<?xml version=\"1.0\"?><SuborDat><Riadok><Mesto>X</Mesto><Hod>1</Hod><Min>0</Min>"
                         "<ZS1>48</ZS1><ZS2>0</ZS2><ZS3>0</ZS3><ZS4>")
                  + c.latitudeCell + "</ZS4><ZD1>17</ZD1><ZD2>0</ZD2><ZD3>0</ZD3><ZD4>" + c.longitudeCell
                  + "</ZD4></Riadok></SuborDat>");
    open();
    EXPECT_EQ(child<QComboBox>("PolohaS")->currentText(), QLatin1String(c.latitudeShown));
    EXPECT_EQ(child<QComboBox>("PolohaD")->currentText(), QLatin1String(c.longitudeShown));
}

// Any other letter makes the file damaged, and a damaged file's records are
// not shown: LocationGroupTest shows what the lists make of such letters.
INSTANTIATE_TEST_SUITE_P(Cells, HemisphereCells,
                         ::testing::Values(HemisphereCase{"N", "E", "N", "E"}, HemisphereCase{"S", "W", "S", "W"},
                                           HemisphereCase{"N", "W", "N", "W"}));

struct QtButtonsCase {
    const char *menuAction;
    const char *yes;
    const char *no;
};

void PrintTo(const QtButtonsCase &c, std::ostream *os) { *os << c.menuAction; }

class QtOwnTexts : public OrvikFixture, public ::testing::WithParamInterface<QtButtonsCase> {};

// The captions of the standard buttons come from Qt and not from the program's own text tables, so
// a language switch has to reach Qt too.
TEST_P(QtOwnTexts, MessageBoxButtonsFollowTheInterfaceLanguage)
{
    const QtButtonsCase &c = GetParam();
    open();
    trigger(c.menuAction);
    // Built directly, because the window's own dialogs are answered by the test; the box is not
    // run here, only its buttons are read.
    auto box = BuildMessageBox(window.get(), IDialogs::Icon::Question, QStringLiteral("t"), QStringLiteral("x"),
                               IDialogs::Buttons::YesNo, IDialogs::Answer::No);
    // The ampersand marks the shortcut letter and is no part of the word compared.
    EXPECT_EQ(box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QString::fromUtf8(c.yes));
    EXPECT_EQ(box->button(QMessageBox::No)->text().remove(QLatin1Char('&')), QString::fromUtf8(c.no));
}

INSTANTIATE_TEST_SUITE_P(Languages, QtOwnTexts,
                         ::testing::Values(QtButtonsCase{"mnuSlovensky", "Áno", "Nie"},
                                           QtButtonsCase{"mnuMadarsky", "Igen", "Nem"},
                                           QtButtonsCase{"mnuAnglicky", "Yes", "No"}));

} // namespace
