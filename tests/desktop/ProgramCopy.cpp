#include "ProgramCopy.h"

#include "XServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The data folders that the build lays beside the executable.
const char *const dataFolders[] = {"grafika", "help", "places"};

bool CopyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

ProgramCopy::ProgramCopy()
{
    m_valid = m_folder.isValid() && m_runtime.isValid() && m_home.isValid()
              && QFile::copy(QStringLiteral(ORVIK_EXECUTABLE), path());
    // The runtime folder must be the user's alone, or Qt refuses it.
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool ProgramCopy::copyData()
{
    const QDir built(QStringLiteral(ORVIK_DATA_DIR));
    for (const char *folder : dataFolders) {
        const QString name = QLatin1String(folder);
        if (!CopyFolder(built.filePath(name), filePath(name)))
            return false;
    }
    return true;
}

void ProgramCopy::start(QProcess &process, const XServer &x, const Start &how) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // Qt's own file and print dialogs, whatever desktop the machine has.
    environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("generic"));
    // They remember folders and propose files in the user's home: keep them
    // out of the real one.
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("XDG_CACHE_HOME"));
    // libxkbcommon-x11 hands strndup a length-bounded name that has no
    // terminating NUL, which is legal; the sanitizer's strndup reads on
    // past the bound and reports it.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":intercept_strndup=0"));
    if (!how.path.isEmpty())
        environment.insert(QStringLiteral("PATH"), how.path);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(how.currentDir.isEmpty() ? m_folder.path() : how.currentDir);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(path(), {});
    ASSERT_TRUE(process.waitForStarted(timeoutMs));
}
