#include "app/OrvikMain.h"

#include "app/Orvik.h"
#include "platform/Clock.h"
#include "widgets/QtDialogs.h"
#include "platform/SingleInstance.h"
#include "platform/SystemZone.h"

#include <QApplication>
#include <QDir>

namespace {
// The single-instance lock of this user's logon.
const QString lockName = QStringLiteral("PxzdjRmnwl68");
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

    TQtDialogs dialogs;
    TOrvikEnvironment environment;
    environment.dialogs = &dialogs;
    environment.appDir = QApplication::applicationDirPath() + QLatin1Char('/');
    environment.workDir = QDir::currentPath();
    environment.zoneSource = &SystemZoneRecord;
    environment.today = &Dates::Today;
    environment.locale = QLocale();

    TfrmOrvik frmOrvik(environment);
    frmOrvik.show();
    if (started)
        started(frmOrvik);
    application.exec();
    return 0;
}
