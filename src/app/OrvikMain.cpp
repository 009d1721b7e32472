#include "app/OrvikMain.h"

#include "app/Orvik.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "widgets/QtDialogs.h"
#include "platform/SingleInstance.h"
#include "platform/SystemZone.h"
#include "texts/Author.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace {

// The single-instance lock of this user's logon.
const QString lockName = QStringLiteral("PxzdjRmnwl68");

// Every size the icon theme has, so that the window manager and the task
// bar find theirs without scaling.
QIcon ProgramIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("orvik.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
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
    // The windows' class is the desktop file's id, so the desktop puts them
    // with the program's launcher. No application display name: Qt would
    // append it to every window title.
    QApplication::setApplicationName(DesktopFileId);
    QGuiApplication::setDesktopFileName(DesktopFileId);
    QApplication::setWindowIcon(ProgramIcon());

    TQtDialogs dialogs;
    TOrvikEnvironment environment;
    environment.dialogs = &dialogs;
    environment.folders = ProcessProgramFolders();
    environment.folders.MakeWritableFolders();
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
