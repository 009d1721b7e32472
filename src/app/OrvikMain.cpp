#include "app/OrvikMain.h"

#include "app/Orvik.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "widgets/QtDialogs.h"
#include "widgets/ToolIcons.h"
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
    QList<TIconFile> files;
    for (const int size : {16, 32, 48, 256})
        files.append({QSize(size, size), QStringLiteral(":/icons/%1x%1/apps/orvik.png").arg(size)});
    return IconFromFiles(files);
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
