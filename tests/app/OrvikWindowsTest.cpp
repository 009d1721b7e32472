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
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(name) && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    void expectMapState(const char *item, const char *button, bool enabled, bool pressed) const
    {
        EXPECT_EQ(child<QAction>(item)->isEnabled(), enabled) << item;
        EXPECT_EQ(child<QToolButton>(button)->isEnabled(), enabled) << button;
        EXPECT_EQ(child<QToolButton>(button)->isChecked(), pressed) << button;
    }

    // Makes a window the active one, as a click of the user would.
    static void activate(QWidget *widget)
    {
        widget->show();
        widget->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
    }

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

TEST_P(EasterBox, TellsTheEasterSundayOfThePickedYearNotOfToday)
{
    openIn(GetParam().languageItem);
    window->SetKalendarDate(Dates::EncodeDate(1999, 10, 12));
    trigger("mnuVelkaNoc");
    ExpectBox(dialogs, Icon::Information, QString::fromUtf8(GetParam().title), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EasterBox,
    testing::Values(EasterBoxCase{"mnuSlovensky", " Veľkonočná nedeľa", "V roku 1999 veľkonočná nedeľa vychádza na 4. APRÍLA"},
                    EasterBoxCase{"mnuAnglicky", " Easter Sunday", "In 1999 Easter Sunday is on APRIL, 4."},
                    EasterBoxCase{"mnuMadarsky", " Húsvétvasárnap", "1999 évben a Húsvétvasárnap dátuma ÁPRILIS 4."}));

TEST_F(WindowsFixture, EasterToolButtonAsksTheSame)
{
    openIn();
    child<QToolButton>("btnVelkaNoc")->click();
    // Today is in 2008.
    ExpectBox(dialogs, Icon::Information, QStringLiteral(" Veľkonočná nedeľa"),
              QStringLiteral("V roku 2008 veľkonočná nedeľa vychádza na 23. MARCA"));
}

// ---------------------------------------------------------------- Moon

class MoonPhaseWindow : public WindowsFixture {
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        ASSERT_TRUE(CopyPictures(folder.path()));
        runModal = [this](QDialog &dialog) {
            title = dialog.windowTitle();
            auto *image = dialog.findChild<QLabel *>(QStringLiteral("Image1"));
            shown = image ? image->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
            ++modalRuns;
        };
    }

    static QImage picture(int number)
    {
        return QImage(ProgramDataDir() + QStringLiteral("/grafika/%1.gif").arg(number, 2, 10, QLatin1Char('0')))
            .convertToFormat(QImage::Format_RGB32);
    }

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

TEST_P(MoonOfPickedDay, ShowsThePhaseAtThePickersTimeOfDay)
{
    const MoonDayCase &c = GetParam();
    openIn();
    window->SetKalendarDate(Dates::EncodeDate(c.year, c.month, c.day));
    trigger("mnuFazaMesiaca");
    EXPECT_TRUE(dialogs.messages.empty());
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
    trigger("mnuAnglicky");
    trigger("mnuFazaMesiaca");
    EXPECT_EQ(title, QStringLiteral(" Moon phase"));
    EXPECT_EQ(modalRuns, 2);
}

TEST_F(MoonPhaseWindow, MissingPictureIsReportedAndNoWindowShown)
{
    openIn();
    window->SetKalendarDate(Dates::EncodeDate(2006, 1, 14));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("grafika/13.gif"))));
    trigger("mnuFazaMesiaca");
    ExpectBox(dialogs, Icon::Error, QStringLiteral("Orvik 4.0"), QStringLiteral("Cannot open file grafika/13.gif."));
    EXPECT_EQ(modalRuns, 0);
    EXPECT_EQ(window->findChild<QDialog *>(), nullptr);
}

TEST_F(MoonPhaseWindow, EscapeClosesItAndLeavesTheMainWindowAsItWas)
{
    openIn();
    const QString results = text("Sunrise");
    bool closed = false;
    runModal = [&closed](QDialog &dialog) {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        closed = !dialog.isVisible();
    };
    trigger("mnuFazaMesiaca");
    EXPECT_TRUE(closed);
    EXPECT_EQ(window->findChild<QDialog *>(), nullptr);
    EXPECT_EQ(text("Sunrise"), results);
    EXPECT_EQ(window->SelYear(), 2008);
    EXPECT_TRUE(dialogs.messages.empty());
}

// ---------------------------------------------------------------- maps

class MapWindows : public WindowsFixture {
protected:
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

    trigger("mnuSvet");
    child<QToolButton>("btnSvet")->click();
    EXPECT_EQ(window->findChildren<TfrmMap *>().size(), 1);

    child<QToolButton>("btnSlovensko")->click();
    QWidget *slovakia = shownWindow("frmSlovakia");
    ASSERT_NE(slovakia, nullptr);
    EXPECT_EQ(slovakia->windowTitle(), QStringLiteral(" Chart of Slovakia"));
    expectMapState("mnuSlovensko", "btnSlovensko", false, true);

    world->close();
    expectMapState("mnuSvet", "btnSvet", true, false);
    expectMapState("mnuSlovensko", "btnSlovensko", false, true);
    // A click on the tool button does not latch its pressed look.
    child<QToolButton>("btnSlovensko")->setEnabled(true);
    child<QToolButton>("btnSlovensko")->click();
    EXPECT_TRUE(child<QToolButton>("btnSlovensko")->isChecked());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MapWindows, MissingPictureIsReportedOnceAndLeavesThatMapUnavailable)
{
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("grafika/svet.gif"))));
    openIn();
    trigger("mnuSvet");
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

TEST_P(MapPictureDeleted, AfterAnOpeningIsReportedAtTheNext)
{
    const MapErrorCase &c = GetParam();
    openIn(c.languageItem);
    trigger(c.item);
    ASSERT_EQ(window->findChildren<TfrmMap *>().size(), 1);
    window->findChild<TfrmMap *>()->close();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("grafika/svet.gif"))));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("grafika/slovensko.gif"))));
    trigger(c.item);
    ExpectBox(dialogs, Icon::Error, QString::fromUtf8(c.title), QString::fromUtf8(c.text));
}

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
    trigger("mnuMadarsky");
    EXPECT_EQ(shownWindow("frmSvet"), nullptr);
    EXPECT_EQ(shownWindow("frmSlovakia"), nullptr);
    expectMapState("mnuSvet", "btnSvet", true, false);
    expectMapState("mnuSlovensko", "btnSlovensko", true, false);

    trigger("mnuSvet");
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
    QPointer<QWidget> world = shownWindow("frmSvet");
    ASSERT_FALSE(world.isNull());
    window.reset();
    EXPECT_TRUE(world.isNull());
}

// ---------------------------------------------------------------- help

// One text a language's menu item leads to.
struct LanguageText {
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
    ASSERT_EQ(openedUrls.size(), 2u);
    EXPECT_EQ(openedUrls[0], localHelp(GetParam().text));
    EXPECT_TRUE(openedUrls[0].isLocalFile());
    EXPECT_EQ(openedUrls[1].toString(),
              QStringLiteral("https://") + AuthorWebAddress + QStringLiteral("/pomoc/") + QLatin1String(GetParam().text));
    EXPECT_TRUE(dialogs.messages.empty());
}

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

    QWidget other;
    activate(&other);
    QTest::keyClick(&other, Qt::Key_F1);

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
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : table, Qt::Key_F1);
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0], localHelp("orvik_en.htm"));
}

TEST_F(WindowsFixture, F1DoesNothingWhileAModalWindowIsOpen)
{
    openIn("mnuAnglicky");
    window->show();
    runModal = [](QDialog &dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        activate(&dialog);
        QTest::keyClick(&dialog, Qt::Key_F1);
    };
    trigger("mnuOPrograme");
    EXPECT_TRUE(openedUrls.empty());
}

TEST_F(WindowsFixture, PicturesAndHelpPagesComeFromTheDataFolder)
{
    QTemporaryDir data;
    ASSERT_TRUE(CopyPictures(data.path()));
    dataDir = data.path();
    openIn("mnuAnglicky");
    trigger("mnuSlovensko");
    EXPECT_NE(shownWindow("frmSlovakia"), nullptr);
    trigger("mnuFazaMesiaca");
    trigger("mnuPomoc");
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0], QUrl::fromLocalFile(data.filePath(QStringLiteral("help/orvik_en.htm"))));
}

// ---------------------------------------------------------------- About

class AboutTitle : public WindowsFixture, public testing::WithParamInterface<LanguageText> {};

TEST_P(AboutTitle, FollowsTheLanguageAndTheWindowIsFreedAfterItCloses)
{
    openIn(GetParam().languageItem);
    QString title;
    QString product;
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
    EXPECT_EQ(window->findChild<QDialog *>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutTitle,
                         testing::Values(LanguageText{"mnuSlovensky", " O programe ..."},
                                         LanguageText{"mnuAnglicky", " About ..."},
                                         LanguageText{"mnuMadarsky", " A programról ..."}));

} // namespace
