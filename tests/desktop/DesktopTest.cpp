// The built program on a real X server: one instance per user, and an
// orderly close that writes the settings file.

#include "XServer.h"

#include "localities/LocalityFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(runtimeDir.isValid());
        // The program keeps orvik.ini beside itself: run a copy in a folder of our own.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_EXECUTABLE), programPath()));
        // A locality file in place, so that no message box waits at start-up.
        TXmlDocument document = TXmlDocument::CreateEmpty();
        WriteLocalityFile(document, DefaultLocalities(), programDir.filePath(QLatin1String(LocalityFileName)));
        QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString programPath() const { return programDir.filePath(QStringLiteral("orvik")); }

    void start(QProcess &process)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), x.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        // libxkbcommon-x11 hands strndup a length-bounded name that has no
        // terminating NUL, which is legal; the sanitizer's strndup reads on
        // past the bound and reports it.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":intercept_strndup=0"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(programDir.path());
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(programPath(), {});
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    XServer x;
    QTemporaryDir programDir;
    QTemporaryDir runtimeDir;
};

TEST_F(DesktopTest, SecondInstanceEndsAtOnceAndTheFirstClosesInOrder)
{
    ASSERT_TRUE(x.running()) << "Xvfb did not start";
    QProcess first;
    start(first);
    const xcb_window_t window = x.waitForWindow(QStringLiteral("Orvik 4.0"), 30000);
    ASSERT_NE(window, 0u) << "the main window did not appear";

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_FALSE(QFile::exists(programDir.filePath(QStringLiteral("orvik.ini"))));

    x.requestClose(window);
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    QFile ini(programDir.filePath(QStringLiteral("orvik.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("[Poloha]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("jazyk=0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("formatcasu=1"))) << text.toStdString();
}

} // namespace
