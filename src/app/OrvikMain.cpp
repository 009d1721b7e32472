#include "app/OrvikMain.h"

#include "app/Orvik.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "widgets/QtDialogs.h"
#include "widgets/ToolIcons.h"
#include "platform/SingleInstance.h"
#include "platform/SystemZone.h"
#include "texts/Author.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPointer>

namespace {

// The single-instance lock of this user's logon.
const QString lockName = QStringLiteral("PxzdjRmnwl68");

// Every size the icon theme has, so that the window manager and the task
// bar find theirs without scaling.
QIcon ProgramIcon()
{
    QList<TIconFile> files;
    // One folder a size, named after it: 48x48/apps/orvik.png. (A listing
    // without a name filter: a filter would be compiled as a pattern.)
    const QString root = QStringLiteral(":/icons/");
    for (const QString &size : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int side = size.section(u'x', 0, 0).toInt();
        files.append({QSize(side, side), root + size + QStringLiteral("/apps/orvik.png")});
    }
    return IconFromFiles(files);
}

void BringToFront(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

// Without a lock the program still runs, its files guarded by their own
// locks; the user learns why a second start would not find this one.
void ShowLockProblem(IDialogs &dialogs, const TSingleInstance &instance, TSingleInstance::Status status,
                     TUiLanguage language)
{
    const bool refused = status == TSingleInstance::Status::FolderRefused;
    const TBoxText &box = refused ? Boxes::InstanceFolderRefused : Boxes::InstanceLockFailed;
    const QString where = QDir::toNativeSeparators(refused ? instance.folder() : instance.fileName());
    dialogs.message(nullptr, IDialogs::Icon::Warning, box.title.in(language),
                    box.text.in(language).arg(where, instance.reason(language)));
}

} // namespace

int RunOrvik(int argc, char **argv, const std::function<void(TfrmOrvik &)> &started)
{
    QApplication application(argc, argv);
    QApplication::setStyle(StyleWithDeferredExtensionIcons());
    // The windows' class is the desktop file's id, so the desktop puts them
    // with the program's launcher. No application display name: Qt would
    // append it to every window title.
    QApplication::setApplicationName(DesktopFileId);
    QGuiApplication::setDesktopFileName(DesktopFileId);
    QApplication::setWindowIcon(ProgramIcon());
    TQtDialogs dialogs;
    const TProgramFolders folders = ProcessProgramFolders();

    TSingleInstance instance(lockName);
    const TSingleInstance::Status lock = instance.tryLock();
    // Another instance of this user runs already: it comes to the front, and this one ends.
    if (lock == TSingleInstance::Status::Running) {
        instance.askToShow();
        return 0;
    }
    if (lock != TSingleInstance::Status::Held)
        ShowLockProblem(dialogs, instance, lock, TUiLanguage(ReadSettings(folders.SettingsFile()).language));
    // A later start asks this one to come to the front; while the main
    // window is still being made, a box of its start-up stands for it.
    QPointer<QWidget> mainWindow;
    QObject::connect(&instance, &TSingleInstance::showRequested, &application, [&mainWindow] {
        if (QWidget *window = mainWindow ? mainWindow.data() : QApplication::activeModalWidget())
            BringToFront(*window);
    });
    instance.listen();

    TOrvikEnvironment environment;
    environment.dialogs = &dialogs;
    environment.folders = folders;
    environment.folders.MakeWritableFolders();
    environment.zoneSource = &SystemZoneRecord;
    environment.today = &Dates::Today;
    environment.timeOfDay = &Dates::TimeOfDayNow;
    environment.locale = QLocale();
    environment.desktop = SystemDesktop();

    TfrmOrvik frmOrvik(environment);
    mainWindow = &frmOrvik;
    frmOrvik.show();
    if (started)
        started(frmOrvik);
    application.exec();
    return 0;
}
