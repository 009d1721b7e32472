#include "app/OrvikMain.h"

#include "app/Orvik.h"
#include "platform/QtDialogs.h"
#include "platform/SingleInstance.h"
#include "platform/SystemZone.h"

#include <QApplication>
#include <QDir>

int RunOrvik(int argc, char **argv, const std::function<void(TfrmOrvik &)> &started)
{
    QApplication application(argc, argv);
    // Another instance of this user runs already: end at once, silently.
    TSingleInstance instance(QStringLiteral("PxzdjRmnwl68"));
    if (!instance.tryLock())
        return 0;
    QApplication::setApplicationName(QStringLiteral("Orvik 4.0"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvik 4.0"));

    TQtDialogs dialogs;
    TOrvikEnvironment environment;
    environment.dialogs = &dialogs;
    environment.appDir = QApplication::applicationDirPath() + QLatin1Char('/');
    environment.workDir = QDir::currentPath();
    environment.zoneSource = &SystemZoneRecord;

    TfrmOrvik frmOrvik(environment);
    frmOrvik.show();
    if (started)
        started(frmOrvik);
    application.exec();
    return 0;
}
