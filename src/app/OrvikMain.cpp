#include "app/OrvikMain.h"

#include "app/Orvik.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "widgets/QtDialogs.h"
#include "platform/SingleInstance.h"
#include "platform/SystemZone.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace {

// The single-instance lock of this user's logon.
const QString lockName = QStringLiteral("PxzdjRmnwl68");

QIcon ProgramIcon()
{
    QIcon icon;
    for (const char *size : {"16x16", "32x32", "48x48", "256x256"})
        icon.addFile(QStringLiteral(":/icons/%1/apps/orvik.png").arg(QLatin1String(size)));
    return icon;
}

} // namespace

int RunOrvik(int argc, char **argv, const std::function<void(TfrmOrvik &)> &started)
{
    QApplication application(argc, argv);
    // Another instance of this user runs already: end at once, silently.
    TSingleInstance instance(lockName);
    if (!instance.tryLock())
        return 0;
    // No application display name: Qt would append it to every window title.
    QApplication::setApplicationName(ProgramTitle);
    QApplication::setWindowIcon(ProgramIcon());

    TQtDialogs dialogs;
    TOrvikEnvironment environment;
    environment.dialogs = &dialogs;
    const QString programDir = QApplication::applicationDirPath();
    const TProgramFolders folders =
        ChooseProgramFolders(programDir, QDir::currentPath(), IsWritableFolder(programDir), SessionUserFolders());
    MakeProgramFolders(folders);
    environment.appDir = folders.settings + QLatin1Char('/');
    environment.workDir = folders.localities;
    environment.dataDir = folders.data;
    environment.zoneSource = &SystemZoneRecord;
    environment.today = &Dates::Today;
    environment.locale = QLocale();
    environment.desktop = SystemDesktop();

    TfrmOrvik frmOrvik(environment);
    frmOrvik.show();
    if (started)
        started(frmOrvik);
    application.exec();
    return 0;
}
