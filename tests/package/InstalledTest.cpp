// The package's program where the package puts it, run as the user who
// installed it (root): InstalledLayout.sh lays the package over /usr in a
// mount namespace of its own and runs this there.

#include "../desktop/XServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString program = QStringLiteral("/usr/bin/orvik");

// Recurses at the place where a folder sorts, so the list comes in the order of QDir's default
// sort by name: .config before .local, and the dotted lock file before lokality.xml. The test
// compares the whole list in that order. A folder with no files in it leaves no entry.
QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    // Hidden is needed because the program's files lie under .config and .local, which would
    // otherwise be passed over.
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            files += FilesUnder(entry.filePath());
        else
            files += entry.filePath();
    }
    return files;
}

TEST(InstalledProgram, KeepsItsFilesInTheUsersFoldersAndFindsItsDataFromAnyFolder)
{
    ASSERT_TRUE(QFile::exists(program)) << "the package is not laid over /usr";
    XServer x;
    ASSERT_TRUE(x.running()) << "Xvfb or the window manager did not start";
    // Declared after the X server and before the process. Locals are destroyed in reverse, so if
    // an assertion returns early the program is killed before its folders are deleted and its
    // display goes away.
    QTemporaryDir home, runtime, start;
    // The XDG base directory specification wants the runtime folder open to its owner alone, mode
    // 0700.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Taken before the program starts, as the reference for the last check.
    const QStringList binBefore = QDir(QStringLiteral("/usr/bin")).entryList(QDir::Files);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Without these variables the XDG defaults under HOME apply, .config and .local/share among
    // them. A value inherited from the caller would lead the files out of the temporary home and
    // away from the list expected below.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.remove(QLatin1String(name));
    // Colons separate the options, so this adds to what the caller set. With the variable unset
    // the value is just ":intercept_strndup=0".
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":intercept_strndup=0"));
    QProcess orvik;
    orvik.setProcessEnvironment(environment);
    orvik.setWorkingDirectory(start.path());
    orvik.setProcessChannelMode(QProcess::ForwardedChannels);
    orvik.start(program, {});
    ASSERT_TRUE(orvik.waitForStarted(timeoutMs));

    // The first start: the default database, after the box that says so.
    const xcb_window_t missing = x.waitForActiveTitle(QStringLiteral(" Chýba súbor"), timeoutMs);
    ASSERT_NE(missing, 0u) << "the missing-file box did not come";
    x.keys({keyReturn});
    // The box has to be gone before the main window is looked for and given keys.
    ASSERT_TRUE(x.waitUntilGone(missing, timeoutMs));
    const xcb_window_t window = x.waitForTitle(QStringLiteral(" Orvik 4.0"), timeoutMs);
    ASSERT_NE(window, 0u) << "the main window did not appear";

    // The pictures come from the installed data folder.
    for (const auto &[command, title] : {std::pair{"nm", " Mapa sveta"}, std::pair{"nf", " Fáza Mesiaca"}}) {
        SCOPED_TRACE(title);
        // Each round starts by giving the focus back to the main window, since the picture window
        // of the round before had it.
        ASSERT_TRUE(x.activate(window, timeoutMs));
        ASSERT_TRUE(x.menu(window, command));
        const xcb_window_t shown = x.waitForActiveTitle(QString::fromUtf8(title), timeoutMs);
        ASSERT_NE(shown, 0u) << "it did not open; the focus is on \"" << x.title(x.activeWindow()).toStdString()
                             << '"';
        x.keys({keyEscape});
        ASSERT_TRUE(x.waitUntilGone(shown, timeoutMs));
    }

    ASSERT_TRUE(x.activate(window, timeoutMs));
    // An ordinary close lets the program end by itself. The folders are listed only after it has
    // finished, when it can no longer change them.
    x.keys({keyAlt, keyF4});
    ASSERT_TRUE(orvik.waitForFinished(timeoutMs)) << "Alt+F4 did not end the program";
    EXPECT_EQ(orvik.exitCode(), 0);

    // The locality file's lock stays beside it, for whoever writes next.
    EXPECT_EQ(FilesUnder(home.path()),
              (QStringList{home.filePath(QStringLiteral(".config/orvik/orvik.ini")),
                           home.filePath(QStringLiteral(".local/share/orvik/.lokality.xml.lock")),
                           home.filePath(QStringLiteral(".local/share/orvik/lokality.xml"))}));
    EXPECT_EQ(QDir(start.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
        << "the program wrote into the folder it was started from";
    EXPECT_EQ(QDir(QStringLiteral("/usr/bin")).entryList(QDir::Files), binBefore)
        << "the program wrote beside its executable";
}

} // namespace
