// Easter Sunday, the Moon's phase, the maps, help and About from the main window.

#include "OrvikFixture.h"
#include "support/ExpectBox.h"
#include "support/ProgramData.h"
#include "table/Tabulka.h"
#include "texts/Author.h"
#include "windows/Mapa.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using Icon = IDialogs::Icon;

// A main window in English or another language, the boxes of start-up gone.
class WindowsFixture : public OrvikFixture {
protected:
    // Starts the program and picks the language through its menu item, Slovak by default. The
    // boxes of start-up are dropped last, so a test sees just those it causes. Folders and files
    // that start-up depends on must be prepared before this call.
    TfrmOrvik &openIn(const char *languageItem = "mnuSlovensky")
    {
        TfrmOrvik &frm = open();
        trigger(languageItem);
        dialogs.messages.clear();
        return frm;
    }

    // The top-level window of the program with that object name, if one is shown.
    static QWidget *shownWindow(const char *name)
    {
        // The search covers the whole application, not just the children of the main window. A
        // window that was closed but not yet freed is passed over because it is no longer visible.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(name) && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    // A map's menu item and tool button must agree. Three states occur: true, false for a map that
    // can be opened; false, true while it is open; false, false when its picture could not be
    // found.
    void expectMapState(const char *item, const char *button, bool enabled, bool pressed) const
    {
        EXPECT_EQ(child<QAction>(item)->isEnabled(), enabled) << item;
        EXPECT_EQ(child<QToolButton>(button)->isEnabled(), enabled) << button;
        EXPECT_EQ(child<QToolButton>(button)->isChecked(), pressed) << button;
    }

    // Makes a window the active one, as a click of the user would.
    static void activate(QWidget *widget)
    {
        // Shortcuts work in the active window, and activation takes effect only after the window
        // system answers, hence the wait. A failed ASSERT leaves this helper alone, so the calling
        // test goes on.
        widget->show();
        widget->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
    }

    // Gives the address of a page in the test's own folder without checking that such a page
    // exists; the tests compare addresses and open nothing.
    QUrl localHelp(const char *page) const
    {
        return QUrl::fromLocalFile(folder.filePath(QStringLiteral("help/") + QLatin1String(page)));
    }
};

// ---------------------------------------------------------------- Easter

struct EasterBoxCase {
    const char *languageItem;
    const char *title;
    const char *text;
};

void PrintTo(const EasterBoxCase &c, std::ostream *os) { *os << c.languageItem; }

class EasterBox : public WindowsFixture, public testing::WithParamInterface<EasterBoxCase> {};

// The picked day is in October, long after Easter, and in another year than the today of the
// fixture. An answer taken from today would name 2008 instead of 1999.
TEST_P(EasterBox, TellsTheEasterSundayOfThePickedYearNotOfToday)
{
    openIn(GetParam().languageItem);
    window->SetKalendarDate(Dates::EncodeDate(1999, 10, 12));
    trigger("mnuVelkaNoc");
    ExpectBox(dialogs, Icon::Information, QString::fromUtf8(GetParam().title), QString::fromUtf8(GetParam().text));
}

// The year is the same in the three cases, so they differ by wording and by the order of day and
// month: "4. APRÍLA", "APRIL, 4." and "ÁPRILIS 4.".
INSTANTIATE_TEST_SUITE_P(
    Languages, EasterBox,
    testing::Values(EasterBoxCase{"mnuSlovensky", " Veľkonočná nedeľa", "V roku 1999 veľkonočná nedeľa vychádza na 4. APRÍLA"},
                    EasterBoxCase{"mnuAnglicky", " Easter Sunday", "In 1999 Easter Sunday is on APRIL, 4."},
                    EasterBoxCase{"mnuMadarsky", " Húsvétvasárnap", "1999 évben a Húsvétvasárnap dátuma ÁPRILIS 4."}));

TEST_F(WindowsFixture, EasterToolButtonAsksTheSame)
{
    openIn();
    // No date is picked first, so the year comes from the date the window starts with.
    child<QToolButton>("btnVelkaNoc")->click();
    // Today is in 2008.
    ExpectBox(dialogs, Icon::Information, QStringLiteral(" Veľkonočná nedeľa"),
              QStringLiteral("V roku 2008 veľkonočná nedeľa vychádza na 23. MARCA"));
}

// ---------------------------------------------------------------- Moon

class MoonPhaseWindow : public WindowsFixture {
protected:
    // The base has to run first, as it prepares the folder the pictures are copied into.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        ASSERT_TRUE(CopyPictures(folder.path()));
        // Takes the place of the blocking modal loop: the dialog is looked at and the command
        // returns at once. Title and picture are copied, because the dialog is gone when the test
        // compares them.
        runModal = [this](QDialog &dialog) {
            title = dialog.windowTitle();
            auto *image = dialog.findChild<QLabel *>(QStringLiteral("Image1"));
            // The picture from the file has the GIF's own pixel format, and QImage finds images of
            // different formats unequal. Both sides are therefore converted to RGB32. Without the
            // label the image stays empty, so the comparison fails instead of the test crashing.
            shown = image ? image->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
            ++modalRuns;
        };
    }

    // Pads the number to two digits, so 1 is read from 01.gif and 13 from 13.gif. It reads the
    // program's data folder, not the test's copy, so a picture deleted by a test does not matter
    // here.
    static QImage picture(int number)
    {
        return QImage(ProgramDataDir() + QStringLiteral("/grafika/%1.gif").arg(number, 2, 10, QLatin1Char('0')))
            .convertToFormat(QImage::Format_RGB32);
    }

    // These three hold what the last dialog showed and how many were run; a second dialog
    // overwrites the title and the picture.
    QString title;
    QImage shown;
    int modalRuns = 0;
};

struct MoonDayCase {
    int year, month, day;
    int picture; // at 21:39:43.5 of the day
};

void PrintTo(const MoonDayCase &c, std::ostream *os) { *os << c.year << '-' << c.month << '-' << c.day; }

class MoonOfPickedDay : public MoonPhaseWindow, public testing::WithParamInterface<MoonDayCase> {};

// The formula in the comment below can be followed with 6 January 2000: 21:39:43.5 is 0.305 days
// after the reference, a fraction of about 0.010, right after new Moon. 14 January 1850 lies
// before the reference, so its quotient is negative, about -1854.948; counted upwards from the
// preceding new Moon that is 0.052.
TEST_P(MoonOfPickedDay, ShowsThePhaseAtThePickersTimeOfDay)
{
    const MoonDayCase &c = GetParam();
    openIn();
    window->SetKalendarDate(Dates::EncodeDate(c.year, c.month, c.day));
    trigger("mnuFazaMesiaca");
    EXPECT_TRUE(dialogs.messages.empty());
    // Must hold before the pictures are compared, since without a dialog the image would still be
    // the empty one.
    ASSERT_EQ(modalRuns, 1);
    EXPECT_EQ(shown, picture(c.picture));
}

// From frac((JD - 2451550.09766) / 29.53059) at 21:39:43.5, worked in exact
// arithmetic: 14 January 2006 at midnight would give picture 12, and
// 1850 read with its time of day counted the wrong way picture 2.
INSTANTIATE_TEST_SUITE_P(Days, MoonOfPickedDay,
                         testing::Values(MoonDayCase{2006, 1, 14, 13}, MoonDayCase{2000, 1, 6, 29},
                                         MoonDayCase{1850, 1, 14, 1}));

TEST_F(MoonPhaseWindow, TitleFollowsTheLanguageAndTheToolButtonOpensItToo)
{
    openIn("mnuMadarsky");
    child<QToolButton>("btnFazeMesiaca")->click();
    EXPECT_EQ(title, QStringLiteral(" Holdfázis"));
    // The language changes between two openings in the same running program, so the title has to
    // be taken anew each time and not kept from the first dialog.
    trigger("mnuAnglicky");
    trigger("mnuFazaMesiaca");
    EXPECT_EQ(title, QStringLiteral(" Moon phase"));
    EXPECT_EQ(modalRuns, 2);
}

struct MissingMoonCase {
    const char *languageItem;
    const char *text;
};

void PrintTo(const MissingMoonCase &c, std::ostream *os) { *os << c.languageItem; }

class MoonPictureMissing : public MoonPhaseWindow, public testing::WithParamInterface<MissingMoonCase> {};

TEST_P(MoonPictureMissing, IsReportedInTheLanguageAndNoWindowShown)
{
    openIn(GetParam().languageItem);
    window->SetKalendarDate(Dates::EncodeDate(2006, 1, 14));
    // 13.gif is the picture for 14 January 2006, as in the cases above. It is removed after
    // start-up, so the file must be read when the command runs.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("grafika/13.gif"))));
    trigger("mnuFazaMesiaca");
    ExpectBox(dialogs, Icon::Error, QStringLiteral("Orvik 4.0"), QString::fromUtf8(GetParam().text));
    // The dialog must not be run without its picture, and the next check makes sure that none is
    // left behind as a child of the main window.
    EXPECT_EQ(modalRuns, 0);
    EXPECT_EQ(window->findChild<QDialog *>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MoonPictureMissing,
    testing::Values(MissingMoonCase{"mnuSlovensky", "Súbor grafika/13.gif sa nedá otvoriť."},
                    MissingMoonCase{"mnuAnglicky", "Cannot open file grafika/13.gif."},
                    MissingMoonCase{"mnuMadarsky", "A(z) grafika/13.gif fájl nem nyitható meg."}));

TEST_F(MoonPhaseWindow, EscapeClosesItAndLeavesTheMainWindowAsItWas)
{
    openIn();
    const QString results = text("Sunrise");
    bool closed = false;
    // Replaces the function from SetUp(), so title, shown and modalRuns are not filled in here. No
    // modal loop runs, so the dialog has to be shown before it can be closed by a key.
    runModal = [&closed](QDialog &dialog) {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        closed = !dialog.isVisible();
    };
    trigger("mnuFazaMesiaca");
    EXPECT_TRUE(closed);
    EXPECT_EQ(window->findChild<QDialog *>(), nullptr);
    EXPECT_EQ(text("Sunrise"), results);
    // The picked date is still the one from start-up, so opening and closing the dialog did not
    // move it.
    EXPECT_EQ(window->SelYear(), 2008);
    EXPECT_TRUE(dialogs.messages.empty());
}

// ---------------------------------------------------------------- maps

class MapWindows : public WindowsFixture {
protected:
    // Tests that open maps need the pictures in the folder; those based directly on WindowsFixture
    // start without them.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        ASSERT_TRUE(CopyPictures(folder.path()));
    }
};

TEST_F(MapWindows, OneOfEachAtATimeWithItsCommandsPressedAndDisabled)
{
    openIn("mnuAnglicky");
    trigger("mnuSvet");
    QWidget *world = shownWindow("frmSvet");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->windowTitle(), QStringLiteral(" Chart of the World"));
    EXPECT_EQ(world->size(), QSize(897, 467));
    expectMapState("mnuSvet", "btnSvet", false, true);
    expectMapState("mnuSlovensko", "btnSlovensko", true, false);

    // The map is open and its commands are disabled, so neither the menu item nor the button may
    // open a second one. Counting the children would also reveal a map that was made but not
    // shown.
    trigger("mnuSvet");
    child<QToolButton>("btnSvet")->click();
    EXPECT_EQ(window->findChildren<TfrmMap *>().size(), 1);

    child<QToolButton>("btnSlovensko")->click();
    QWidget *slovakia = shownWindow("frmSlovakia");
    ASSERT_NE(slovakia, nullptr);
    EXPECT_EQ(slovakia->windowTitle(), QStringLiteral(" Chart of Slovakia"));
    expectMapState("mnuSlovensko", "btnSlovensko", false, true);

    // Closing one map must free its own commands and leave those of the other map as they are.
    world->close();
    expectMapState("mnuSvet", "btnSvet", true, false);
    expectMapState("mnuSlovensko", "btnSlovensko", false, true);
    // A click on the tool button does not latch its pressed look.
    child<QToolButton>("btnSlovensko")->setEnabled(true);
    // The button was enabled by hand because a click on a disabled one does nothing. A click
    // toggles a checkable button, so the program has to restore the pressed look while the map is
    // open.
    child<QToolButton>("btnSlovensko")->click();
    EXPECT_TRUE(child<QToolButton>("btnSlovensko")->isChecked());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MapWindows, MissingPictureIsReportedOnceAndLeavesThatMapUnavailable)
{
    // Removed before the start, so this map has never been opened when the first command fails.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("grafika/svet.gif"))));
    openIn();
    trigger("mnuSvet");
    // The first attempt disables both commands, so this one and the click after it must stay
    // silent: three attempts, one box.
    trigger("mnuSvet");
    child<QToolButton>("btnSvet")->click();
    ExpectBox(dialogs, Icon::Error, QStringLiteral(" Chyba súboru"),
              QStringLiteral("Súbor »svet.gif« sa nenachádza v adresári"));
    EXPECT_EQ(shownWindow("frmSvet"), nullptr);
    expectMapState("mnuSvet", "btnSvet", false, false);

    trigger("mnuSlovensko");
    EXPECT_NE(shownWindow("frmSlovakia"), nullptr);
    // Nothing makes it available again: not a language switch, not the other map closing.
    trigger("mnuMadarsky");
    // The switch of language also closes the open map of Slovakia, whose commands become available
    // again. The world map stays disabled, so the switch must not simply enable both.
    expectMapState("mnuSvet", "btnSvet", false, false);
    expectMapState("mnuSlovensko", "btnSlovensko", true, false);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

struct MapErrorCase {
    const char *languageItem;
    const char *item;
    const char *title;
    const char *text;
};

void PrintTo(const MapErrorCase &c, std::ostream *os) { *os << c.item << " in " << c.languageItem; }

class MapPictureDeleted : public MapWindows, public testing::WithParamInterface<MapErrorCase> {};

// An earlier success must not be relied on: the picture was there at the first opening and is gone
// at the second, so it has to be looked for each time.
TEST_P(MapPictureDeleted, AfterAnOpeningIsReportedAtTheNext)
{
    const MapErrorCase &c = GetParam();
    openIn(c.languageItem);
    trigger(c.item);
    // Ends the test if no map opened, since the next line uses the pointer without checking it.
    ASSERT_EQ(window->findChildren<TfrmMap *>().size(), 1);
    window->findChild<TfrmMap *>()->close();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("grafika/svet.gif"))));
    // Both pictures are removed whichever map the case is about, so the same steps serve either
    // one.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("grafika/slovensko.gif"))));
    trigger(c.item);
    ExpectBox(dialogs, Icon::Error, QString::fromUtf8(c.title), QString::fromUtf8(c.text));
}

// The Slovak text for the world map is checked in the test with the picture removed before
// start-up; with these five, both maps are covered in the three languages.
INSTANTIATE_TEST_SUITE_P(
    Languages, MapPictureDeleted,
    testing::Values(MapErrorCase{"mnuAnglicky", "mnuSvet", " File error", "File »svet.gif« is not in the folder"},
                    MapErrorCase{"mnuMadarsky", "mnuSvet", " Fájlhiba", "A »svet.gif« fájl nem található"},
                    MapErrorCase{"mnuSlovensky", "mnuSlovensko", " Chyba súboru",
                                 "Súbor »slovensko.gif« sa nenachádza v adresári"},
                    MapErrorCase{"mnuAnglicky", "mnuSlovensko", " File error",
                                 "File »slovensko.gif« is not in the folder"},
                    MapErrorCase{"mnuMadarsky", "mnuSlovensko", " Fájlhiba", "A »slovensko.gif« fájl nem található"}));

TEST_F(MapWindows, LanguageSwitchClosesTheOpenMapsAndTheNextOpeningHasTheNewTitle)
{
    openIn("mnuAnglicky");
    trigger("mnuSvet");
    trigger("mnuSlovensko");
    // An open map keeps the title it was made with, so the switch closes it instead of leaving a
    // window in the old language.
    trigger("mnuMadarsky");
    EXPECT_EQ(shownWindow("frmSvet"), nullptr);
    EXPECT_EQ(shownWindow("frmSlovakia"), nullptr);
    expectMapState("mnuSvet", "btnSvet", true, false);
    expectMapState("mnuSlovensko", "btnSlovensko", true, false);

    trigger("mnuSvet");
    // Stops the test when no map is shown, because the next line asks the returned window for its
    // title.
    ASSERT_NE(shownWindow("frmSvet"), nullptr);
    EXPECT_EQ(shownWindow("frmSvet")->windowTitle(), QStringLiteral(" A Föld térképe"));
    trigger("mnuSlovensko");
    ASSERT_NE(shownWindow("frmSlovakia"), nullptr);
    EXPECT_EQ(shownWindow("frmSlovakia")->windowTitle(), QStringLiteral(" Szlovákia térképe"));
}

TEST_F(MapWindows, OpenMapsGoWithTheMainWindow)
{
    openIn();
    trigger("mnuSvet");
    // QPointer turns null when its widget is destroyed, so it can be asked safely after the main
    // window has gone. A map that was merely hidden would leave it set.
    QPointer<QWidget> world = shownWindow("frmSvet");
    ASSERT_FALSE(world.isNull());
    window.reset();
    EXPECT_TRUE(world.isNull());
}

// ---------------------------------------------------------------- help

// One text a language's menu item leads to.
struct LanguageText {
    // Shared by two suites: the text is the name of a help page in HelpPages and the title of the
    // window in AboutTitle.
    const char *languageItem;
    const char *text;
};

void PrintTo(const LanguageText &c, std::ostream *os) { *os << c.languageItem; }

class HelpPages : public WindowsFixture, public testing::WithParamInterface<LanguageText> {};

TEST_P(HelpPages, OpenInTheCheckedLanguageHereAndOnTheAuthorsSite)
{
    openIn(GetParam().languageItem);
    trigger("mnuPomoc");
    trigger("mnuOnLine");
    // The addresses are recorded in the order of the commands, the local page first. The count is
    // checked before indexing.
    ASSERT_EQ(openedUrls.size(), 2u);
    EXPECT_EQ(openedUrls[0], localHelp(GetParam().text));
    EXPECT_TRUE(openedUrls[0].isLocalFile());
    EXPECT_EQ(openedUrls[1].toString(),
              QStringLiteral("https://") + AuthorWebAddress + QStringLiteral("/pomoc/") + QLatin1String(GetParam().text));
    EXPECT_TRUE(dialogs.messages.empty());
}

// The page without a suffix is the Slovak one; the same names are used in the local folder and on
// the web.
INSTANTIATE_TEST_SUITE_P(Languages, HelpPages,
                         testing::Values(LanguageText{"mnuSlovensky", "orvik.htm"},
                                         LanguageText{"mnuAnglicky", "orvik_en.htm"},
                                         LanguageText{"mnuMadarsky", "orvik_hu.htm"}));

TEST_F(MapWindows, F1OpensTheHelpFromTheMainWindowAMapAndAnyOtherWindowOfTheProgram)
{
    openIn("mnuAnglicky");
    activate(window.get());
    QTest::keyClick(window.get(), Qt::Key_F1);

    trigger("mnuSvet");
    QWidget *world = shownWindow("frmSvet");
    ASSERT_NE(world, nullptr);
    activate(world);
    QTest::keyClick(world, Qt::Key_F1);

    // This window has no parent and knows nothing of the main window, so F1 can only work here if
    // it is handled for the application as a whole.
    QWidget other;
    activate(&other);
    QTest::keyClick(&other, Qt::Key_F1);

    // One address for each key press: a window must not miss the key, nor may two handlers both
    // answer it.
    ASSERT_EQ(openedUrls.size(), 3u);
    for (const QUrl &url : openedUrls)
        EXPECT_EQ(url, localHelp("orvik_en.htm"));
}

TEST_F(MapWindows, F1OpensTheHelpFromTheResultsTable)
{
    openIn("mnuAnglicky");
    window->show();
    trigger("mnuTabulka");
    auto *table = window->findChild<TfrmTabulka *>();
    ASSERT_NE(table, nullptr);
    activate(table);
    // The key goes to the control that has the focus, as it would from the keyboard, so a control
    // in the table must not swallow F1. If nothing has the focus, the table itself gets it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : table, Qt::Key_F1);
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0], localHelp("orvik_en.htm"));
}

TEST_F(WindowsFixture, F1DoesNothingWhileAModalWindowIsOpen)
{
    openIn("mnuAnglicky");
    window->show();
    // As the real modal loop is not run, the dialog is made modal by hand and activated before the
    // key is pressed. Otherwise the test would not show that an open modal window blocks the help.
    runModal = [](QDialog &dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        activate(&dialog);
        QTest::keyClick(&dialog, Qt::Key_F1);
    };
    trigger("mnuOPrograme");
    EXPECT_TRUE(openedUrls.empty());
}

// Started from a folder that holds only the locality file, the program finds
// its pictures and help pages beside its executable.
TEST_F(WindowsFixture, StartedFromAnotherFolderPicturesAndHelpComeFromBesideTheProgram)
{
    // Two folders with separate contents: this one gets the pictures and the help folder, while
    // the fixture's folder has none of them. A picture that appears can thus only come from here.
    QTemporaryDir program;
    ASSERT_TRUE(CopyPictures(program.path()));
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("help")));
    // Set before openIn(), so that the program starts with these folders: the first is the one
    // beside the executable, the second the one it was started from.
    folders = TProgramFolders::Choose({program.path(), folder.path(), {}, {}});
    QImage moon;
    runModal = [&moon](QDialog &dialog) {
        moon = dialog.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().toImage();
    };
    openIn("mnuAnglicky");
    trigger("mnuSlovensko");
    EXPECT_NE(shownWindow("frmSlovakia"), nullptr);
    trigger("mnuFazaMesiaca");
    EXPECT_FALSE(moon.isNull());
    trigger("mnuPomoc");
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0], QUrl::fromLocalFile(program.filePath(QStringLiteral("help/orvik_en.htm"))));
    // The locality file must still be in the folder the program was started from, even though
    // pictures and help come from the other one.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("lokality.xml"))));
}

// ---------------------------------------------------------------- links that do not open

struct LinkFailureCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char *name;
    const char *languageItem;
    const char *command; // a menu item, or an About window's link label
    TLinkFailure failure;
    const char *text; // {help}: the local help folder, {web} and {mail}: the author's addresses
};

void PrintTo(const LinkFailureCase &c, std::ostream *os) { *os << c.name; }

class LinkNotOpened : public WindowsFixture, public testing::WithParamInterface<LinkFailureCase> {};

TEST_P(LinkNotOpened, IsToldInTheGeneralErrorBoxWithTheReason)
{
    const LinkFailureCase &c = GetParam();
    // The chosen failure is what opening a link reports. The address is recorded all the same,
    // which is why one entry is expected below.
    linkFailure = c.failure;
    openIn(c.languageItem);
    // The prefix decides the way: "mnuPomoc" is run from the menu, whereas "Label3" is clicked in
    // the About window.
    if (QByteArray(c.command).startsWith("mnu")) {
        trigger(c.command);
    } else {
        runModal = [&c](QDialog &dialog) {
            dialog.show();
            auto *label = dialog.findChild<QLabel *>(QLatin1String(c.command));
            // ASSERT inside the lambda leaves only the lambda. The test itself then stops at the
            // count of opened addresses, which stays at 0.
            ASSERT_NE(label, nullptr);
            // Clicks near the left edge, where the text begins, at half height. The middle of a
            // label wider than its text could miss the link.
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, label->height() / 2));
        };
        trigger("mnuOPrograme");
    }
    ASSERT_EQ(openedUrls.size(), 1u);
    // The placeholders are filled in here because the folder is a temporary one with a new path in
    // each run. A local page is shown as a plain path, a web or mail link with its scheme.
    ExpectBox(dialogs, Icon::Error, QStringLiteral("Orvik 4.0"),
              QString::fromUtf8(c.text)
                  .replace(QStringLiteral("{help}"), folder.filePath(QStringLiteral("help")))
                  .replace(QStringLiteral("{web}"), AuthorWebAddress)
                  .replace(QStringLiteral("{mail}"), AuthorEmail));
}

using Kind = TLinkFailure::Kind;

// Covers the three kinds of failure. The launcher's own message follows in brackets if there is
// one; with an empty message, as in the last case, the brackets are left out as well.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkNotOpened,
    testing::Values(
        LinkFailureCase{"MissingPageInSlovak", "mnuSlovensky", "mnuPomoc", {Kind::PageMissing, {}},
                        "»{help}/orvik.htm« sa nedá otvoriť: stránka neexistuje."},
        LinkFailureCase{"NoLauncherInEnglish", "mnuAnglicky", "mnuPomoc", {Kind::NoLauncher, {}},
                        "Cannot open »{help}/orvik_en.htm«: no program to open links is installed (xdg-open, of the "
                        "xdg-utils package)."},
        LinkFailureCase{"OnLineHelpInHungarian", "mnuMadarsky", "mnuOnLine",
                        {Kind::LauncherFailed, QStringLiteral("xdg-open: no method available")},
                        "»https://{web}/pomoc/orvik_hu.htm« nem nyitható meg: az asztali környezet nem nyitotta meg "
                        "(xdg-open: no method available)."},
        LinkFailureCase{"AboutMailInEnglish", "mnuAnglicky", "Label3", {Kind::NoLauncher, {}},
                        "Cannot open »mailto:{mail}«: no program to open links is installed (xdg-open, of the "
                        "xdg-utils package)."},
        LinkFailureCase{"AboutWebSiteInSlovak", "mnuSlovensky", "Label6", {Kind::LauncherFailed, {}},
                        "»https://{web}« sa nedá otvoriť: pracovné prostredie ho neotvorilo."}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- About

class AboutTitle : public WindowsFixture, public testing::WithParamInterface<LanguageText> {};

TEST_P(AboutTitle, FollowsTheLanguageAndTheWindowIsFreedAfterItCloses)
{
    openIn(GetParam().languageItem);
    QString title;
    QString product;
    // Texts are read while the dialog exists, since it must be freed by the time the checks run.
    // Return has to close it, which is checked inside because the window cannot be asked later.
    runModal = [&](QDialog &dialog) {
        title = dialog.windowTitle();
        product = dialog.findChild<QLabel *>(QStringLiteral("ProductName"))->text();
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    };
    trigger("mnuOPrograme");
    EXPECT_EQ(title, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(product, QStringLiteral("ORVIK v4.0"));
    // A closed dialog that was only hidden would still be found here, and another would be added
    // with each opening.
    EXPECT_EQ(window->findChild<QDialog *>(), nullptr);
}

// Only the title changes with the language; the product name is expected to be the same in the
// three cases.
INSTANTIATE_TEST_SUITE_P(Languages, AboutTitle,
                         testing::Values(LanguageText{"mnuSlovensky", " O programe ..."},
                                         LanguageText{"mnuAnglicky", " About ..."},
                                         LanguageText{"mnuMadarsky", " A programról ..."}));

} // namespace
