// The built program on a real X server with a window manager: one instance
// per user, closing in order, where the window stands, what its titles read
// and that it keeps its size while it is used.

#include "ProgramCopy.h"
#include "XServer.h"

#include "localities/LocalityFile.h"

#include <QDir>
#include <QFile>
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

TEST_F(DesktopTest, APositionOffTheScreenBringsTheTitleBarBackOntoIt)
{
    writeFile(QStringLiteral("orvik.ini"), "[Poloha]\nvlavo=3000\nhore=-500\n");
    QProcess program;
    const xcb_window_t window = startShown(program);
    ASSERT_NE(window, 0u) << "the main window did not appear";
    const QRect frame = x.frameGeometry(window);
    // Its left end and its middle, where the title stands, are on the screen.
    const QPoint titleBar[] = {frame.topLeft(), frame.topLeft() + QPoint(frame.width() / 2, 10)};
    for (const QPoint &point : titleBar)
        EXPECT_TRUE(x.screen().contains(point)) << "frame at " << frame.x() << ", " << frame.y();
    closeWithAltF4(program, window);
    EXPECT_EQ(savedPosition(), frame.topLeft());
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

} // namespace
