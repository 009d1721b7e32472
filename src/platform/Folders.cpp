/*
 * Settles which folders the program's files live in. The functions at the end gather the facts:
 * the executable's folder, the current folder, the user's base folders and the configured install
 * paths. Choose turns them into five folders and an installed flag, looking at the disk as it is
 * at that moment. The file getters afterwards only join a name to a stored folder and do not check
 * that the file exists.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString programFolderName = QStringLiteral("orvik");

// Symbolic links resolved (a merged /usr makes /bin and /usr/bin one
// folder); a missing folder keeps its clean path and matches nothing real.
QString canonical(const QString &folder)
{
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(folder) : resolved;
}

bool isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

// The subfolder of the current folder where that holds it, else the one beside the executable.
QString besideTheProgram(const TFolderFacts &facts, const QString &subfolder)
{
    const QString inCurrent = QDir(facts.currentDir).filePath(subfolder);
    // Each subfolder is decided on its own. With /home/u current and the executable in /opt/x,
    // "help" gives /home/u/help if that is a folder, else /opt/x/help, even when that one is
    // missing too.
    return QDir::cleanPath(isFolder(inCurrent) ? inCurrent : QDir(facts.executableDir).filePath(subfolder));
}

} // namespace

TProgramFolders TProgramFolders::Choose(const TFolderFacts &facts)
{
    TProgramFolders folders;
    // The empty test comes first because an empty binDir would otherwise compare equal to an empty
    // executableDir.
    folders.m_installed = !facts.install.binDir.isEmpty() && isFolder(facts.install.dataDir)
                          && canonical(facts.executableDir) == canonical(facts.install.binDir);
    if (folders.m_installed) {
        folders.m_settings = QDir(facts.user.configHome).filePath(programFolderName);
        folders.m_localities = QDir(facts.user.dataHome).filePath(programFolderName);
        folders.m_pictures = QDir(facts.install.dataDir).filePath(PicturesFolderName);
        folders.m_help = QDir(facts.install.dataDir).filePath(HelpFolderName);
        folders.m_places = QDir(facts.install.dataDir).filePath(PlacesFolderName);
    } else {
        folders.m_settings = QDir::cleanPath(facts.executableDir);
        folders.m_localities = QDir::cleanPath(facts.currentDir);
        folders.m_pictures = besideTheProgram(facts, PicturesFolderName);
        folders.m_help = besideTheProgram(facts, HelpFolderName);
        folders.m_places = besideTheProgram(facts, PlacesFolderName);
    }
    return folders;
}

QString TProgramFolders::SettingsFile() const
{
    return QDir(m_settings).filePath(SettingsFileName);
}

QString TProgramFolders::LocalityFile() const
{
    return QDir(m_localities).filePath(QLatin1String(LocalityFileName));
}

QString TProgramFolders::PictureFile(const QString &name) const
{
    return QDir(m_pictures).filePath(name);
}

QString TProgramFolders::HelpFile(const QString &name) const
{
    return QDir(m_help).filePath(name);
}

QString TProgramFolders::PlacesFile(const QString &name) const
{
    return QDir(m_places).filePath(name);
}

void TProgramFolders::MakeWritableFolders() const
{
    // mkpath also makes missing parents and accepts a folder that already exists, so repeated
    // calls do no harm.
    for (const QString &folder : {m_settings, m_localities})
        QDir().mkpath(folder);
}

TUserFolders SessionUserFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

TInstallLayout ConfiguredInstallLayout()
{
    return {QStringLiteral(ORVIK_INSTALL_BINDIR), QStringLiteral(ORVIK_INSTALL_DATADIR)};
}

TProgramFolders ProcessProgramFolders()
{
    // applicationDirPath needs the QCoreApplication object to exist already. The current folder is
    // taken once here, so changing it later does not move folders already chosen.
    return TProgramFolders::Choose({QCoreApplication::applicationDirPath(), QDir::currentPath(),
                                    SessionUserFolders(), ConfiguredInstallLayout()});
}
