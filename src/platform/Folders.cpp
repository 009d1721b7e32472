#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>
#include <QFile>

#include <unistd.h>

namespace {

const QString folderName = QStringLiteral("orvik");
const QString installedData = QStringLiteral("../share/orvik");

QString programFolder(const QString &base)
{
    return QDir(base).filePath(folderName);
}

} // namespace

TProgramFolders ChooseProgramFolders(const QString &executableDir, const QString &currentDir,
                                     bool programFolderWritable, const TUserFolders &user)
{
    if (programFolderWritable)
        return {QDir::cleanPath(executableDir), QDir::cleanPath(currentDir), QDir::cleanPath(currentDir)};
    return {programFolder(user.configHome), programFolder(user.dataHome),
            QDir::cleanPath(QDir(executableDir).filePath(installedData))};
}

void MakeProgramFolders(const TProgramFolders &folders)
{
    for (const QString &folder : {folders.settings, folders.localities})
        QDir().mkpath(folder);
}

TUserFolders SessionUserFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

bool IsWritableFolder(const QString &folder)
{
    // The kernel's answer: permissions, access lists and read-only mounts.
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}
