// The built program on a real X server with a window manager: one instance
// per user, closing in order, where the window stands, what its titles read
// and that it keeps its size while it is used.

#include "ProgramCopy.h"
#include "XServer.h"

#include "localities/LocalityFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.running()) << "Xvfb or the window manager did not start";
        ASSERT_TRUE(program.valid());
        // A locality file in place, so that no message box waits at start-up.
        TXmlDocument document = TXmlDocument::CreateEmpty();
        WriteLocalityFile(document, DefaultLocalities(), filePath(QLatin1String(LocalityFileName)));
    }

    QString filePath(const QString &name) const { return program.filePath(name); }

    void writeFile(const QString &name, const QByteArray &contents) const
    {
        QFile file(filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    void start(QProcess &process) { program.start(process, x); }

    // Starts the program and waits until its main window is shown, drawn and
    // has the keyboard focus, so that the keys a test presses reach it; 0 when
    // it is not.
    xcb_window_t startShown(QProcess &process)
    {
        start(process);
        const xcb_window_t window = x.waitForTitle(mainTitle, timeoutMs);
        return window != 0 && x.activate(window, timeoutMs) ? window : 0;
    }

    // Alt+F4 on the keyboard: the window manager takes it and closes the
    // window that has the focus, so the window gets the focus first (a box
    // that just closed may have left it nowhere).
    void closeWithAltF4(QProcess &process, xcb_window_t window)
    {
        ASSERT_TRUE(x.activate(window, timeoutMs)) << "the main window did not get the focus";
        x.keys({keyAlt, keyF4});
        ASSERT_TRUE(process.waitForFinished(timeoutMs)) << "Alt+F4 did not end the program";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    // The saved position, vlavo and hore.
    std::optional<QPoint> savedPosition() const
    {
        QFile ini(filePath(QStringLiteral("orvik.ini")));
        if (!ini.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QString text = QString::fromUtf8(ini.readAll());
        const auto left = QRegularExpression(QStringLiteral("vlavo=(-?\\d+)")).match(text);
        const auto top = QRegularExpression(QStringLiteral("hore=(-?\\d+)")).match(text);
        if (!left.hasMatch() || !top.hasMatch())
            return std::nullopt;
        return QPoint(left.captured(1).toInt(), top.captured(1).toInt());
    }

    XServer x;
    ProgramCopy program;
};

TEST_F(DesktopTest, SecondInstanceEndsAtOnceAndTheFirstClosesInOrder)
{
    QProcess first;
    start(first);
    const xcb_window_t window = x.waitForTitle(mainTitle, timeoutMs);
    ASSERT_NE(window, 0u) << "the main window did not appear";

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(timeoutMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_FALSE(QFile::exists(filePath(QStringLiteral("orvik.ini"))));

    x.requestClose(window);
    ASSERT_TRUE(first.waitForFinished(timeoutMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    QFile ini(filePath(QStringLiteral("orvik.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("[Poloha]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("jazyk=0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("formatcasu=1"))) << text.toStdString();
}

// A second start asks the running instance, through its lock's channel, to
// come back and to the front, and ends.
TEST_F(DesktopTest, ASecondStartBringsBackTheRunningWindow)
{
    QProcess first;
    const xcb_window_t window = startShown(first);
    ASSERT_NE(window, 0u) << "the main window did not appear";
    x.iconify(window);
    ASSERT_TRUE(WaitFor([&] { return x.isIconic(window); }, timeoutMs)) << "the window manager did not minimise it";

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(timeoutMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return !x.isIconic(window); }, timeoutMs)) << "the running window stayed minimised";
    EXPECT_NE(x.waitForActive([window](xcb_window_t active) { return active == window; }, timeoutMs), 0u)
        << "the running window did not come to the front";
    closeWithAltF4(first, window);
}

// A runtime folder that others may write to could let them hold the lock:
// the program says so and runs all the same.
TEST_F(DesktopTest, ARuntimeFolderOpenToOthersIsSaidAndTheProgramRuns)
{
    ASSERT_TRUE(QFile::setPermissions(program.runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                                   | QFileDevice::WriteOther | QFileDevice::ExeOther));
    QProcess process;
    start(process);
    const xcb_window_t box = x.waitForActiveTitle(QStringLiteral(" Upozornenie"), timeoutMs);
    ASSERT_NE(box, 0u) << "the box about the lock did not appear";
    x.keys({keyReturn});
    ASSERT_TRUE(x.waitUntilGone(box, timeoutMs));
    const xcb_window_t window = x.waitForTitle(mainTitle, timeoutMs);
    ASSERT_NE(window, 0u) << "the main window did not appear";
    EXPECT_TRUE(QDir(program.runtimeFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
        << "a lock was made in the folder";
    closeWithAltF4(process, window);
}

// The settings file means the frame's outer corner: the frame stands there,
// and the same corner is written back, start after start.
TEST_F(DesktopTest, ThePositionStaysOverThreeStartsClosedWithAltF4)
{
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(testing::Message() << "start " << run);
        QProcess program;
        const xcb_window_t window = startShown(program);
        ASSERT_NE(window, 0u) << "the main window did not appear";
        EXPECT_EQ(x.frameGeometry(window).topLeft(), QPoint(50, 50));
        closeWithAltF4(program, window);
        EXPECT_EQ(savedPosition(), QPoint(50, 50));
    }
}

TEST_F(DesktopTest, TheFrameGoesWhereTheSettingsFileSays)
{
    writeFile(QStringLiteral("orvik.ini"), "[Poloha]\nvlavo=200\nhore=150\n");
    QProcess program;
    const xcb_window_t window = startShown(program);
    ASSERT_NE(window, 0u) << "the main window did not appear";
    EXPECT_EQ(x.frameGeometry(window).topLeft(), QPoint(200, 150));
    closeWithAltF4(program, window);
    EXPECT_EQ(savedPosition(), QPoint(200, 150));
}

// Far off the screen, or only partly off it: the frame comes wholly onto it.
TEST_F(DesktopTest, APositionPartlyOrWhollyOffTheScreenBringsTheFrameWhollyOntoIt)
{
    const char *const settings[] = {"[Poloha]\nvlavo=3000\nhore=-500\n", "[Poloha]\nvlavo=600\nhore=500\n"};
    for (const char *ini : settings) {
        SCOPED_TRACE(ini);
        writeFile(QStringLiteral("orvik.ini"), ini);
        QProcess program;
        const xcb_window_t window = startShown(program);
        ASSERT_NE(window, 0u) << "the main window did not appear";
        const QRect frame = x.frameGeometry(window);
        EXPECT_TRUE(x.screen().contains(frame))
            << "frame at " << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height();
        closeWithAltF4(program, window);
        EXPECT_EQ(savedPosition(), frame.topLeft());
    }
}

// The main window high on the screen leaves room below it; low on the screen
// (brought wholly onto it), room above it only.
TEST_F(DesktopTest, TheTableOpensJustBelowTheMainWindowOrAboveWhereOnlyThatFitsWhole)
{
    const struct {
        const char *ini;
        bool below;
    } cases[] = {{"[Poloha]\nvlavo=50\nhore=20\n", true}, {"[Poloha]\nvlavo=50\nhore=600\n", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ini);
        writeFile(QStringLiteral("orvik.ini"), c.ini);
        QProcess program;
        const xcb_window_t window = startShown(program);
        ASSERT_NE(window, 0u) << "the main window did not appear";
        // Alt+N opens the tools menu, T writes the result to the table.
        x.keys({keyAlt, 'n'});
        ASSERT_TRUE(x.settle(window, timeoutMs));
        x.keys({'t'});
        const xcb_window_t table = x.waitForTitle(QStringLiteral(" Tabuľka výsledkov"), timeoutMs);
        ASSERT_NE(table, 0u) << "the table window did not appear";
        ASSERT_TRUE(x.settle(table, timeoutMs));

        const QRect owner = x.frameGeometry(window);
        const QRect frame = x.frameGeometry(table);
        EXPECT_TRUE(x.screen().contains(frame)) << "table at " << frame.x() << ", " << frame.y();
        EXPECT_FALSE(frame.intersects(owner)) << "the table covers the main window";
        EXPECT_EQ(frame.left(), owner.left());
        if (c.below)
            EXPECT_EQ(frame.top(), owner.bottom() + 1);
        else
            EXPECT_EQ(frame.bottom() + 1, owner.top());
        program.kill();
        ASSERT_TRUE(program.waitForFinished(timeoutMs));
    }
}

TEST_F(DesktopTest, TitlesReadExactlyAsTheProgramSetsThem)
{
    QFile::remove(filePath(QLatin1String(LocalityFileName)));
    QProcess program;
    start(program);
    const xcb_window_t box = x.waitForActiveTitle(QStringLiteral(" Chýba súbor"), timeoutMs);
    ASSERT_NE(box, 0u) << "the missing-file box did not appear with its own title";
    x.keys({keyReturn});
    ASSERT_TRUE(x.waitUntilGone(box, timeoutMs));
    const xcb_window_t window = x.waitForTitle(mainTitle, timeoutMs);
    ASSERT_NE(window, 0u) << "the main window did not appear with its own title";
    closeWithAltF4(program, window);
}

TEST_F(DesktopTest, TheAbortBoxHasAnEmptyTitle)
{
    writeFile(QLatin1String(LocalityFileName), "<SuborDat><Riadok>");
    QProcess program;
    start(program);
    const xcb_window_t damaged = x.waitForActiveTitle(QStringLiteral(" Chyba v súbore"), timeoutMs);
    ASSERT_NE(damaged, 0u) << "the damaged-file box did not appear";
    x.keys({keyReturn});
    ASSERT_TRUE(x.waitUntilGone(damaged, timeoutMs));
    // The abort box comes some seconds later: the one box that is left.
    const xcb_window_t aborted = x.waitForActive([this](xcb_window_t w) { return x.isTransient(w); }, timeoutMs);
    ASSERT_NE(aborted, 0u) << "the abort box did not appear";
    EXPECT_EQ(x.title(aborted), QString());
    EXPECT_EQ(x.legacyTitle(aborted), QByteArray());
    x.keys({keyReturn});
    ASSERT_TRUE(program.waitForFinished(timeoutMs));
}

// Hints change under the pointer and dates under the keys; the window keeps
// its size through all of them.
TEST_F(DesktopTest, TheWindowKeepsItsSizeAcrossDatesAndHints)
{
    QProcess program;
    const xcb_window_t window = startShown(program);
    ASSERT_NE(window, 0u) << "the main window did not appear";
    const QRect frame = x.frameGeometry(window);
    auto settled = [&] { return x.settle(window, timeoutMs); };

    for (int y = 0; y < frame.height(); y += 8) {
        for (int across = 0; across < frame.width(); across += 8)
            x.movePointer(frame.x() + across, frame.y() + y);
        ASSERT_TRUE(settled());
        ASSERT_EQ(x.frameGeometry(window).size(), frame.size()) << "with the pointer on row " << y;
    }

    // The grid has the focus; Tab goes to the date picker's day, Tab again to its month.
    const QByteArray before = x.image(window);
    x.keys({keyTab});
    for (int day = 0; day < 31; ++day) {
        x.keys({keyDown});
        ASSERT_TRUE(settled());
        ASSERT_EQ(x.frameGeometry(window).size(), frame.size()) << "after " << day + 1 << " days back";
    }
    x.keys({keyTab});
    for (int month = 0; month < 12; ++month) {
        x.keys({keyDown});
        ASSERT_TRUE(settled());
        ASSERT_EQ(x.frameGeometry(window).size(), frame.size()) << "after " << month + 1 << " months back";
    }
    EXPECT_NE(x.image(window), before) << "the keys did not reach the date picker";
    closeWithAltF4(program, window);
}

// Started from a folder that holds only the locality file, as from a
// terminal elsewhere: the pictures come from beside the program, and Esc
// closes the map and the Moon's window.
TEST_F(DesktopTest, StartedFromAnotherFolderTheMapsAndTheMoonOpenAndEscClosesThem)
{
    ASSERT_TRUE(program.copyData());
    QTemporaryDir elsewhere;
    TXmlDocument document = TXmlDocument::CreateEmpty();
    WriteLocalityFile(document, DefaultLocalities(), elsewhere.filePath(QLatin1String(LocalityFileName)));
    QProcess orvik;
    program.start(orvik, x, {elsewhere.path(), {}});
    const xcb_window_t window = x.waitForTitle(mainTitle, timeoutMs);
    ASSERT_NE(window, 0u) << "the main window did not appear";
    const struct {
        const char *command;
        const char *title;
        const char *screenshot;
    } windows[] = {{"nm", " Mapa sveta", "elsewhere-map-world.png"},
                   {"ns", " Mapa Slovenska", "elsewhere-map-slovakia.png"},
                   {"nf", " Fáza Mesiaca", "elsewhere-moon.png"}};
    for (const auto &opened : windows) {
        SCOPED_TRACE(opened.title);
        ASSERT_TRUE(x.activate(window, timeoutMs));
        ASSERT_TRUE(x.menu(window, opened.command));
        const xcb_window_t shown = x.waitForActiveTitle(QString::fromUtf8(opened.title), timeoutMs);
        ASSERT_NE(shown, 0u) << "it did not open; the focus is on \"" << x.title(x.activeWindow()).toStdString()
                             << '"';
        // For a person to look at: the whole title, the picture in the middle.
        const QDir screenshots(QStringLiteral(ORVIK_SCREENSHOT_DIR));
        ASSERT_TRUE(screenshots.mkpath(QStringLiteral(".")));
        x.screenshot(shown, timeoutMs).save(screenshots.filePath(QLatin1String(opened.screenshot)));
        x.keys({keyEscape});
        EXPECT_TRUE(x.waitUntilGone(shown, timeoutMs)) << "Esc did not close it";
    }
    closeWithAltF4(orvik, window);
    EXPECT_TRUE(QFile::exists(filePath(QStringLiteral("orvik.ini"))));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{QLatin1String(LocalityFileName)});
}

// A link that cannot open brings the general error box, not just a line on
// standard error.
struct LinkCase {
    const char *name;
    bool withData;      // the help pages beside the program
    bool withLauncher;  // the machine's PATH, else one without xdg-open
    xcb_keysym_t key;   // F1, or 0 for the menu command below
    const char *command;
};

void PrintTo(const LinkCase &c, std::ostream *os) { *os << c.name; }

class DesktopLinks : public DesktopTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(DesktopLinks, ThatCannotOpenBringTheErrorBox)
{
    const LinkCase &c = GetParam();
    if (c.withData) {
        ASSERT_TRUE(program.copyData());
    }
    QTemporaryDir noPrograms;
    QProcess orvik;
    program.start(orvik, x, {{}, c.withLauncher ? QString() : noPrograms.path()});
    const xcb_window_t window = x.waitForTitle(mainTitle, timeoutMs);
    ASSERT_NE(window, 0u) << "the main window did not appear";
    ASSERT_TRUE(x.activate(window, timeoutMs));
    if (c.key) {
        x.keys({c.key});
    } else {
        ASSERT_TRUE(x.menu(window, c.command));
    }
    const xcb_window_t box = x.waitForActive(
        [this](xcb_window_t w) { return x.isTransient(w) && x.title(w) == QLatin1String("Orvik 4.0"); }, timeoutMs);
    ASSERT_NE(box, 0u) << "no error box came";
    x.keys({keyReturn});
    ASSERT_TRUE(x.waitUntilGone(box, timeoutMs));
    closeWithAltF4(orvik, window);
}

constexpr xcb_keysym_t keyF1 = 0xffbe;

INSTANTIATE_TEST_SUITE_P(Links, DesktopLinks,
                         testing::Values(LinkCase{"HelpPageMissing", false, true, keyF1, ""},
                                         LinkCase{"HelpWithoutALauncher", true, false, keyF1, ""},
                                         LinkCase{"OnLineHelpWithoutALauncher", true, false, 0, "el"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The desktop finds the program's launcher by the windows' class, and the
// task bar and window switcher take the icon in their own sizes.
TEST_F(DesktopTest, TheWindowsClassIsTheDesktopFilesIdAndItsIconComesInEverySize)
{
    QProcess orvik;
    const xcb_window_t window = startShown(orvik);
    ASSERT_NE(window, 0u) << "the main window did not appear";

    QFile desktopFile(QStringLiteral(ORVIK_DESKTOP_FILE));
    ASSERT_TRUE(desktopFile.open(QIODevice::ReadOnly)) << ORVIK_DESKTOP_FILE;
    const QString entry = QString::fromUtf8(desktopFile.readAll());
    const QString id = QFileInfo(desktopFile.fileName()).completeBaseName();
    const auto startupClass = QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"),
                                                 QRegularExpression::MultilineOption).match(entry);
    ASSERT_TRUE(startupClass.hasMatch()) << "the desktop file names no StartupWMClass";
    EXPECT_EQ(startupClass.captured(1), id);
    const QByteArrayList windowClass = x.windowClass(window);
    ASSERT_EQ(windowClass.size(), 2) << "WM_CLASS: " << windowClass.join(' ').toStdString();
    EXPECT_EQ(QString::fromUtf8(windowClass[1]), id);

    // The sizes of the icon theme that the package installs.
    QSet<QSize> installed;
    for (const QString &size : QDir(QStringLiteral(ORVIK_ICON_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QStringList sides = size.split(u'x');
        if (sides.size() == 2)
            installed.insert(QSize(sides[0].toInt(), sides[1].toInt()));
    }
    ASSERT_FALSE(installed.isEmpty());
    const QList<QSize> given = x.iconSizes(window);
    EXPECT_EQ(QSet<QSize>(given.begin(), given.end()), installed);
    closeWithAltF4(orvik, window);
}

} // namespace
