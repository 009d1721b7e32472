#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

const QString folderName = QStringLiteral("orvik");
const QString installedData = QStringLiteral("../share/orvik");

QString madeFolder(const QString &base)
{
    const QString folder = QDir(base).filePath(folderName);
    QDir().mkpath(folder);
    return folder;
}

} // namespace

TProgramFolders ChooseProgramFolders(const QString &executableDir, const QString &currentDir,
                                     bool programFolderWritable, const TUserFolders &user)
{
    if (programFolderWritable)
        return {QDir::cleanPath(executableDir), QDir::cleanPath(currentDir), QDir::cleanPath(currentDir)};
    return {madeFolder(user.configHome), madeFolder(user.dataHome),
            QDir::cleanPath(QDir(executableDir).filePath(installedData))};
}

TUserFolders SessionUserFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

bool IsWritableFolder(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".orvik-XXXXXX")));
    return probe.open();
}
