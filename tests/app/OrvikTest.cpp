// Start-up, settings file, closing, the abort timer and the results display.

#include "OrvikFixture.h"
#include "support/ExpectBox.h"

#include "platform/Folders.h"
#include "table/Tabulka.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

namespace {

using Icon = IDialogs::Icon;

// Adds nothing to OrvikFixture; it gives the tests a suite name of their own, and
// InstalledFirstStart below builds on it too.
class ShellTest : public OrvikFixture {};

// With no orvik.ini the window has to come up on its defaults: position 50, 50, Slovak, and SEČ as
// the time basis. The file does not exist until the window closes, so closing is what the second
// half of the test checks.
TEST_F(ShellTest, StartsWithoutSettingsFileAndWritesAllFourKeysInOrder)
{
    TfrmOrvik &frm = open();
    EXPECT_EQ(frm.pos(), QPoint(50, 50));
    EXPECT_TRUE(child<QAction>("mnuSlovensky")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("rbSEC")->isChecked());
    EXPECT_EQ(frm.TimeFormat(), tfCet);
    EXPECT_EQ(child<QGroupBox>("grpVysledky")->title(), QStringLiteral(" Výsledky v SEČ "));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral(" Orvik 4.0"));
    // Fixed size: minimise, but no maximise and no resizing.
    EXPECT_TRUE(frm.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frm.windowFlags() & Qt::WindowMaximizeButtonHint);
    frm.show();
    EXPECT_EQ(frm.minimumSize(), frm.maximumSize());

    // The close has to succeed before the file is read, since a refused close writes no settings
    // at all.
    ASSERT_TRUE(frm.close());
    const QString ini = QString::fromUtf8(readFile(QStringLiteral("orvik.ini")));
    const QStringList keys = {QStringLiteral("[Poloha]"), QStringLiteral("vlavo=50"), QStringLiteral("hore=50"),
                              QStringLiteral("[Nastavenie]"), QStringLiteral("jazyk=0"), QStringLiteral("formatcasu=1")};
    // Each key is searched from where the one before it was found, so a key that stands too early
    // counts as not found. A failed search gives -1; std::max then keeps the last good position,
    // and the remaining keys are still checked from there.
    qsizetype at = 0;
    for (const QString &key : keys) {
        const qsizetype found = ini.indexOf(key, at);
        EXPECT_GE(found, at) << key.toStdString() << " in order in\n" << ini.toStdString();
        at = std::max(found, at);
    }
}

TEST_F(ShellTest, KeepsThePositionAndForeignLinesOfTheSettingsFile)
{
    // The comment line and the [Other] section mean nothing to the program. They are there to show
    // that closing updates the file in place instead of writing it anew.
    writeFile(QStringLiteral("orvik.ini"), "; mine\n[Poloha]\nvlavo=60\nhore=120\n[Other]\nx=1\n");
    TfrmOrvik &frm = open();
    EXPECT_EQ(frm.pos(), QPoint(60, 120));
    frm.show();
    // pos() is checked before the window is shown and the frame after it, because the window
    // system adds the frame at show() and could shift the window by its border.
    EXPECT_EQ(frm.frameGeometry().topLeft(), QPoint(60, 120));
    ASSERT_TRUE(frm.close());
    const QByteArray ini = readFile(QStringLiteral("orvik.ini"));
    // The start is compared as one piece, so the comment must stay first and the unchanged
    // position must give the same bytes. The [Other] lines are only looked for, as the test does
    // not fix where they stand relative to [Nastavenie].
    EXPECT_TRUE(ini.startsWith("; mine\n[Poloha]\nvlavo=60\nhore=120\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[Other]\nx=1\n")) << ini.toStdString();
}

TEST_F(ShellTest, PositionOffTheScreenBringsTheWindowWhollyOntoThePrimaryScreen)
{
    // Both coordinates are off the screen, one to the left and one below, so a correction on a
    // single axis would not pass.
    writeFile(QStringLiteral("orvik.ini"), "[Poloha]\nvlavo=-300\nhore=7000\n");
    TfrmOrvik &frm = open();
    frm.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed by its size before it is shown, it is placed again once it has its frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(frm.frameGeometry()); }))
        << "frame at " << frm.frameGeometry().left() << ", " << frm.frameGeometry().top();
    // The frame is taken after the wait, when the window has settled, and before the close. The
    // file must hold this corrected place, not the -300 and 7000 it was started with.
    const QRect frame = frm.frameGeometry();
    ASSERT_TRUE(frm.close());
    const QByteArray ini = readFile(QStringLiteral("orvik.ini"));
    EXPECT_TRUE(ini.contains(QStringLiteral("vlavo=%1\nhore=%2\n").arg(frame.left()).arg(frame.top()).toLatin1()))
        << ini.toStdString();
}

// One start-up with a given formatcasu. The value is raw text, so that entries such as "x" can be
// tried; the other three fields are what the window must show for it, the title in UTF-8.
struct BasisCase {
    const char *value;
    const char *button;
    int timeFormat;
    const char *title;
};

// GoogleTest finds this by the argument's namespace and uses it to describe the parameter; without
// it a failure would list the bytes of the struct.
void PrintTo(const BasisCase &c, std::ostream *os) { *os << "formatcasu=" << c.value; }

class TimeBasisAtStartUp : public OrvikFixture, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(TimeBasisAtStartUp, TicksTheStoredButton)
{
    const BasisCase &c = GetParam();
    // The file holds this one key alone, so position and language stay at their defaults.
    writeFile(QStringLiteral("orvik.ini"), QByteArray("[Nastavenie]\nformatcasu=") + c.value + "\n");
    TfrmOrvik &frm = open();
    EXPECT_TRUE(child<QRadioButton>(c.button)->isChecked());
    EXPECT_EQ(frm.TimeFormat(), c.timeFormat);
    EXPECT_EQ(child<QGroupBox>("grpVysledky")->title(), QString::fromUtf8(c.title));
    ASSERT_TRUE(frm.close());
    // The file must end up with the basis in use, not the text it was read from. For "x" the
    // window falls back to SEČ and closing replaces formatcasu=x with formatcasu=1.
    EXPECT_TRUE(readFile(QStringLiteral("orvik.ini")).contains(QByteArray("formatcasu=") + QByteArray::number(c.timeFormat)));
}

INSTANTIATE_TEST_SUITE_P(Values, TimeBasisAtStartUp,
                         ::testing::Values(BasisCase{"0", "rbUTC", tfUtc, " Výsledky v UTC "},
                                           BasisCase{"1", "rbSEC", tfCet, " Výsledky v SEČ "},
                                           BasisCase{"2", "rbSELC", tfCest, " Výsledky v SELČ "},
                                           BasisCase{"3", "rbMiestny", tfLocal, " Výsledky podľa časovej zóny "},
                                           BasisCase{"4", "rbZakonny", tfClock, " Výsledky v zákonnom čase "},
                                           // Out of range or no number: the default, SEČ.
                                           BasisCase{"5", "rbSEC", tfCet, " Výsledky v SEČ "},
                                           BasisCase{"-1", "rbSEC", tfCet, " Výsledky v SEČ "},
                                           BasisCase{"x", "rbSEC", tfCet, " Výsledky v SEČ "}));

TEST_F(ShellTest, LanguageOutOfRangeFallsBackToSlovak)
{
    // The languages are numbered 0 to 2, so 3 is the first value above the range.
    writeFile(QStringLiteral("orvik.ini"), "[Nastavenie]\njazyk=3\n");
    TfrmOrvik &frm = open();
    EXPECT_TRUE(child<QAction>("mnuSlovensky")->isChecked());
    // A menu text is checked besides the tick, since the fallback has to load the Slovak texts and
    // not just mark the menu item. Closing then replaces the bad 3 with 0.
    EXPECT_EQ(child<QAction>("mnuKoniec")->text(), QStringLiteral("&Koniec"));
    ASSERT_TRUE(frm.close());
    EXPECT_TRUE(readFile(QStringLiteral("orvik.ini")).contains("jazyk=0\n"));
}

TEST_F(ShellTest, CloseIsRefusedWhileTheTableIsNotSaved)
{
    TfrmOrvik &frm = open();
    frm.show();
    // Opening the results table is enough to make it count as not saved; no further entry is
    // needed for the close to be refused.
    trigger("mnuTabulka");
    // Dropped here so that the box checked below can only come from the refused close.
    dialogs.messages.clear();
    EXPECT_FALSE(frm.close());
    EXPECT_TRUE(frm.isVisible());
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Upozornenie"),
              QStringLiteral("Tabuľka výsledkov nie je uložená"));
    // A refused close must stop before the settings are written. The first test shows that a close
    // that goes through does write them.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("orvik.ini"))));

    // The table closed without saving holds the window no longer.
    dialogs.answers = {IDialogs::Answer::Discard};
    // The answer is put in place before the table closes, because the table asks its question
    // during close(). With Discard it closes unsaved, and the next close of the main window goes
    // through.
    ASSERT_TRUE(frm.findChild<TfrmTabulka *>()->close());
    EXPECT_TRUE(frm.close());
}

TEST_F(ShellTest, ExitMenuItemClosesThroughTheSamePath)
{
    TfrmOrvik &frm = open();
    frm.show();
    EXPECT_EQ(child<QAction>("mnuKoniec")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    // The hidden window and the written orvik.ini are the two effects a direct close() has, so the
    // menu item must not quit by a way that skips the settings.
    trigger("mnuKoniec");
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("orvik.ini"))));
}

class AbortTest : public OrvikFixture {
protected:
    // Starts with a locality file that cannot be parsed and returns the window with the abort
    // timer running. The bad file has to be written before open(), which reads it. The checks are
    // EXPECT because ASSERT needs a function returning void, so a failure here does not stop the
    // calling test.
    TfrmOrvik &openDamaged()
    {
        writeFile(QStringLiteral("lokality.xml"), "this is no XML");
        TfrmOrvik &frm = open();
        frm.show();
        EXPECT_TRUE(frm.DatabaseDamaged());
        EXPECT_TRUE(frm.AbortTimerActive());
        dialogs.messages.clear();
        return frm;
    }
};

TEST_F(AbortTest, EndsAtTheSixthTick)
{
    TfrmOrvik &frm = openDamaged();
    // The tick handler is called directly, so the test need not wait for the timer. Five calls
    // must leave no trace: no box, and the window still shown.
    for (int tick = 1; tick <= 5; ++tick)
        frm.UkonciPriChybe();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(frm.isVisible());

    // The sixth call reports the end and closes the window in one go. The settings file shows that
    // this goes through the normal close, not a bare exit.
    frm.UkonciPriChybe();
    ExpectBox(dialogs, Icon::Error, QString(), QStringLiteral("Koniec programu"));
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(frm.AbortTimerActive());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("orvik.ini"))));
}

// A file damaged while the program runs, found when it is read again after
// another program changed it: results written before then are not lost.
TEST_F(AbortTest, UnsavedTableKeepsTheProgramRunningWithTheTimerOff)
{
    // The program starts with a sound file here, unlike openDamaged(), because the table has to be
    // open before the damage is found.
    TfrmOrvik &frm = open();
    frm.show();
    trigger("mnuTabulka");
    writeFile(QStringLiteral("lokality.xml"), "this is no XML");
    // Queued before mnuZmazat, which runs to its end inside trigger(): the damage is already
    // checked on the line after it.
    dialogs.answers.push_back(IDialogs::Answer::Yes);
    trigger("mnuZmazat"); // the reload comes first, by default
    ASSERT_TRUE(frm.DatabaseDamaged());
    dialogs.messages.clear();
    // The sixth tick tries to close, and the unsaved table refuses, so two boxes come in this
    // order: the end of the program, then the warning. The timer must be off afterwards, or the
    // same pair would come again at a later tick.
    for (int tick = 1; tick <= 6; ++tick)
        frm.UkonciPriChybe();
    ExpectBoxes(dialogs, {{Icon::Error, QString(), QStringLiteral("Koniec programu")},
                          {Icon::Warning, QStringLiteral(" Upozornenie"), QStringLiteral("Tabuľka výsledkov nie je uložená")}});
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.AbortTimerActive());
}

TEST_F(AbortTest, WithoutDamageTheTimerOnlyCounts)
{
    TfrmOrvik &frm = open();
    frm.show();
    dialogs.messages.clear();
    // Ten calls go well past the sixth, where a damaged database would end the program. The count
    // has to reach exactly 10, so it neither stops nor starts again at six.
    for (int tick = 1; tick <= 10; ++tick)
        frm.UkonciPriChybe();
    EXPECT_EQ(frm.AbortTicks(), 10);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(frm.isVisible());
}

TEST_F(ShellTest, UnwritableSettingsFileIsReportedAndTheWindowStillCloses)
{
    // Runs as root in CI, where permissions do not stop a write: a folder
    // that does not exist cannot be written by anyone.
    folders = TProgramFolders::Choose({path(QStringLiteral("gone")), folder.path(), {}, {}});
    // The folders are replaced before this call, so the window works with them from its start. The
    // first path is the one the error text must name.
    TfrmOrvik &frm = open();
    frm.show();
    dialogs.messages.clear();
    // A failed write must not hold the window open, or the user could not leave the program.
    EXPECT_TRUE(frm.close());
    // In the language of the interface, the system's reason after the program's words.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // Indexing is sound here because the size check above ends the test if the list is empty.
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Orvik 4.0"));
    const QString shown = dialogs.messages[0].text;
    // Only the beginning and the final full stop are fixed. The words between them are the
    // system's reason, which can differ from one system to another.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Nastavenia sa nedajú zapísať do %1/orvik.ini: ").arg(path(QStringLiteral("gone")))))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u'.')) << shown.toStdString();
}

TEST_F(ShellTest, FailureInAHandlerShowsTheGeneralErrorBoxAndTheProgramGoesOn)
{
    open();
    trigger("mnuVlastne");
    child<QLineEdit>("Edit1")->setText(QStringLiteral("Zvolen"));
    // The comma makes the text no integer, and it is read when mnuPridat runs. The failure thus
    // arises inside a menu handler, and the box shows it in English although the interface is
    // Slovak.
    spin("seHod")->setText(QStringLiteral("1,5"));
    dialogs.messages.clear();
    trigger("mnuPridat");
    ExpectBox(dialogs, Icon::Error, QStringLiteral("Orvik 4.0"), QStringLiteral("'1,5' is not a valid integer value."));
    // Reading the rows after the box shows that the window still works and that the failed command
    // left no half-made row.
    EXPECT_EQ(shownRows(), 9);
}

class ResultsTest : public OrvikFixture {
protected:
    // Fills in a place of the user's own. Each array needs four entries, which the compiler does
    // not check: degrees, minutes, seconds and the letter of the hemisphere. {"19", "8", "22",
    // "E"} means 19° 8' 22" east.
    void enterPlace(const char *lat[4], const char *lon[4])
    {
        trigger("mnuVlastne");
        const char *latitude[] = {"seSirkaST", "seSirkaMin", "seSirkaSek"};
        const char *longitude[] = {"seDlzkaST", "seDlzkaMin", "seDlzkaSek"};
        for (int i = 0; i < 3; ++i) {
            spin(latitude[i])->setText(QLatin1String(lat[i]));
            spin(longitude[i])->setText(QLatin1String(lon[i]));
        }
        // The comparison gives the list index: N is 0 and S is 1, and below W is 0 and E is 1. Any
        // other letter would silently count as N or W.
        child<QComboBox>("PolohaS")->setCurrentIndex(QLatin1String(lat[3]) == QLatin1String("S"));
        child<QComboBox>("PolohaD")->setCurrentIndex(QLatin1String(lon[3]) == QLatin1String("E"));
        // Setting an index from code does not emit activated(), so it is emitted by hand, once and
        // last, when the whole place has been entered.
        child<QComboBox>("PolohaD")->activated(child<QComboBox>("PolohaD")->currentIndex());
    }

    // Built with the fixture's locale, so that no month name has to be written into the tests.
    QString longDate(int year, int month, int day) const
    {
        return locale.toString(QDate(year, month, day), QLocale::LongFormat);
    }

    // The shown time of day in seconds; the label must end with the long date.
    double shownSeconds(const char *label, const QString &date) const
    {
        // The first eight characters are the time and the rest must be two blanks and the date.
        // "03:40:50" gives 3 * 3600 + 40 * 60 + 50 = 13250. A text that is no time fails the check
        // and yields 0.
        const QString shown = text(label);
        EXPECT_TRUE(shown.endsWith(QStringLiteral("  ") + date)) << shown.toStdString();
        const QTime time = QTime::fromString(shown.left(8), QStringLiteral("HH:mm:ss"));
        EXPECT_TRUE(time.isValid()) << shown.toStdString();
        return time.msecsSinceStartOfDay() / 1000.0;
    }
};

TEST_F(ResultsTest, ShowsTimeTwoBlanksAndTheLongDate)
{
    open();
    const char *lat[] = {"48", "37", "4", "N"};
    const char *lon[] = {"19", "8", "22", "E"};
    enterPlace(lat, lon);
    // The basis is the default SEČ, as no settings file was written, and that matches the
    // reference times below. The labels are read after the date is set, so they show this day.
    window->SetKalendarDate(Dates::EncodeDate(2006, 6, 21));
    // Reference: PyEphem 4.1.4 for this place and day in SEČ, the Sun's centre
    // 0.833° below the horizon (03:40:50.4, 11:45:10.5, 19:49:30.6); the
    // low-precision formulae stay within a minute of it at mid-latitudes.
    const QString date = longDate(2006, 6, 21);
    EXPECT_NEAR(shownSeconds("Sunrise", date), 3 * 3600 + 40 * 60 + 50.4, 60);
    EXPECT_NEAR(shownSeconds("Noon", date), 11 * 3600 + 45 * 60 + 10.5, 60);
    EXPECT_NEAR(shownSeconds("Sunset", date), 19 * 3600 + 49 * 60 + 30.6, 60);
}

TEST_F(ResultsTest, PolarDayShowsTheNoEventWordAndStillTheNoon)
{
    open();
    // At 70° N the Sun stays up whenever its declination is above 90 - 70 = 20°. On 21 June it is
    // about 23.4°, so there is no sunrise or sunset, while the Sun still crosses the meridian and
    // noon must be shown.
    const char *lat[] = {"70", "0", "0", "N"};
    const char *lon[] = {"0", "0", "0", "E"};
    enterPlace(lat, lon);
    window->SetKalendarDate(Dates::EncodeDate(2006, 6, 21));
    EXPECT_EQ(text("Sunrise"), QStringLiteral("nenastáva"));
    EXPECT_EQ(text("Sunset"), QStringLiteral("nenastáva"));
    EXPECT_TRUE(text("Noon").endsWith(longDate(2006, 6, 21))) << text("Noon").toStdString();
}

TEST_F(ResultsTest, EventBeyondTheYear9999ShowsTheNoEventWord)
{
    open();
    const char *lat[] = {"0", "0", "0", "N"};
    const char *lon[] = {"0", "0", "0", "E"};
    enterPlace(lat, lon);
    // Together with rbMiestny this shifts the results by +12 h. Sunrise goes from about 06:00 to
    // 18:00 of the same day, but noon goes from about 12:00 to 24:00, which already belongs to the
    // year 10000.
    spin("seHod")->setText(QStringLiteral("12"));
    child<QRadioButton>("rbMiestny")->setChecked(true);
    window->SetKalendarDate(Dates::EncodeDate(9999, 12, 31));
    // At 0° E the Sun rises near 06:00 UTC, culminates near 12:00 and sets near
    // 18:00: with +12 h only the sunrise still falls on 31 December 9999.
    EXPECT_TRUE(text("Sunrise").endsWith(longDate(9999, 12, 31))) << text("Sunrise").toStdString();
    EXPECT_EQ(text("Noon"), QStringLiteral("nenastáva"));
    EXPECT_EQ(text("Sunset"), QStringLiteral("nenastáva"));
}

TEST_F(ResultsTest, FarEastInUtcShowsThePreviousDay)
{
    open();
    child<QRadioButton>("rbUTC")->setChecked(true);
    const char *lat[] = {"0", "0", "0", "N"};
    // The Earth turns 15° an hour, so at 179° E the Sun is 179 / 15, or about 11.9 hours, ahead of
    // Greenwich. A sunrise near 06:00 local solar time is then shortly after 18:00 UTC on 20
    // March.
    const char *lon[] = {"179", "0", "0", "E"};
    enterPlace(lat, lon);
    window->SetKalendarDate(Dates::EncodeDate(2006, 3, 21));
    EXPECT_TRUE(text("Sunrise").startsWith(QStringLiteral("18:"))) << text("Sunrise").toStdString();
    EXPECT_TRUE(text("Sunrise").endsWith(longDate(2006, 3, 20))) << text("Sunrise").toStdString();
}

} // namespace

namespace {

TEST_F(ShellTest, HintsGoToStatusPanelOneOnly)
{
    TfrmOrvik &frm = open();
    // A control with a hint of its own, and one that shows its parent's.
    QEvent enter(QEvent::Enter);
    // The event is sent by hand, so the test does not depend on where the mouse pointer is.
    QApplication::sendEvent(child<QWidget>("seSirkaST"), &enter);
    EXPECT_EQ(panel(1), QStringLiteral(" Stupne zemepisnej šírky (0-90)"));
    QApplication::sendEvent(child<QWidget>("Sunrise"), &enter);
    EXPECT_EQ(panel(1), QStringLiteral(" Zobraziť výsledky v určenom formáte času"));
    // A highlighted menu item.
    child<QAction>("mnuVelkaNoc")->showStatusText(&frm);
    EXPECT_EQ(panel(1), QStringLiteral(" Vypočítať veľkonočnú nedeľu v danom roku"));
    // By default QMainWindow shows a status tip as the status bar's temporary message, which would
    // hide the ordinary panels. The tip must reach the panel and leave that message empty.
    EXPECT_TRUE(frm.statusBar()->currentMessage().isEmpty());
    // Controls carry no tooltips; only the tool buttons show their hints so.
    for (const char *name : {"seSirkaST", "StringGrid1", "Kalendar"})
        EXPECT_TRUE(child<QWidget>(name)->toolTip().isEmpty()) << name;
}

} // namespace

namespace {

// An installed program, whose own folder root can write to: the first start
// keeps its files in the user's folders and says that the file was missing
// there, not in a main folder.
struct InstalledStartCase {
    int language; // jazyk of orvik.ini
    const char *title;
    const char *text; // %1: the user's data folder
};

void PrintTo(const InstalledStartCase &c, std::ostream *os) { *os << "jazyk=" << c.language; }

class InstalledFirstStart : public ShellTest, public testing::WithParamInterface<InstalledStartCase> {};

// The loop makes the program's folders and the settings folder, but not home/.local/share/orvik or
// work. The program has to make the first itself and must leave the second alone.
TEST_P(InstalledFirstStart, UsesTheUsersFoldersAndNamesThem)
{
    for (const char *made : {"usr/bin", "usr/share/orvik/grafika", "usr/share/orvik/help", "home/.config/orvik"})
        ASSERT_TRUE(QDir().mkpath(path(QLatin1String(made))));
    // Just the language is stored, so that the start-up warning already comes in it.
    writeFile(QStringLiteral("home/.config/orvik/orvik.ini"),
              "[Nastavenie]\njazyk=" + QByteArray::number(GetParam().language) + "\n");
    folders = TProgramFolders::Choose({path(QStringLiteral("usr/bin")), path(QStringLiteral("work")),
                                       {path(QStringLiteral("home/.local/share")), path(QStringLiteral("home/.config"))},
                                       {path(QStringLiteral("usr/bin")), path(QStringLiteral("usr/share/orvik"))}});
    // The rest has no meaning for a program taken as not installed, so the test stops here in that
    // case.
    ASSERT_TRUE(folders->Installed());
    // Has to come before open(), which writes the default locality file into the user's data
    // folder.
    folders->MakeWritableFolders();
    TfrmOrvik &frm = open();
    const QString dataFolder = path(QStringLiteral("home/.local/share/orvik"));
    ExpectBox(dialogs, IDialogs::Icon::Warning, QString::fromUtf8(GetParam().title),
              QString::fromUtf8(GetParam().text).arg(dataFolder));
    EXPECT_TRUE(QFile::exists(dataFolder + QStringLiteral("/lokality.xml")));
    EXPECT_TRUE(frm.close());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("home/.config/orvik/orvik.ini"))));
    // Root could write here without an error, so an empty folder is the sole sign that no file was
    // put beside the program.
    EXPECT_EQ(QDir(path(QStringLiteral("usr/bin"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("work"))));
}

// The values 0, 1 and 2 stand for Slovak, English and Hungarian. The path falls at the end of a
// sentence in each text, so the full stop follows %1 directly.
INSTANTIATE_TEST_SUITE_P(
    Languages, InstalledFirstStart,
    testing::Values(
        InstalledStartCase{0, " Chýba súbor",
                           "Súbor »lokality.xml« neexistuje vo vašom priečinku údajov %1.\n\r\n\r"
                           "Program bude spustený s preddefinovanou databázou."},
        InstalledStartCase{1, " File error",
                           "File »lokality.xml« is not in your data folder %1.\n\r\n\r"
                           "The program starts with the default database."},
        InstalledStartCase{2, " Hiba",
                           "A »lokality.xml« fájl nincs meg az adatmappájában: %1.\n\r\n\r"
                           "A program új alap-adatbázissal indul."}));

} // namespace
