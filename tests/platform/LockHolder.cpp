// Holds a lock as another running program does, for the tests that need two
// real processes:
//   lock_holder instance <folder>
//     takes the single-instance lock of the folder as a starting Orvik does
//     and prints what tryLock answered ("held", "running", "refused",
//     "failed"); once it holds it, listens until it is killed and prints
//     "shown" for each later start that asks it to show itself.
//   lock_holder file <lock file> shared|exclusive [milliseconds]
//     takes that lock, prints "held", and keeps it for that long (until it
//     is killed when no time is given).

#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Say(const char *word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}

int HoldInstance(QCoreApplication &application, const QString &folder)
{
    TSingleInstance instance(QStringLiteral("PxzdjRmnwl68"), folder);
    switch (instance.tryLock()) {
    case TSingleInstance::Status::Held:
        break;
    case TSingleInstance::Status::Running:
        Say("running");
        return 1;
    case TSingleInstance::Status::FolderRefused:
        Say("refused");
        return 1;
    case TSingleInstance::Status::Failed:
        Say("failed");
        return 1;
    }
    if (!instance.listen())
        return 3;
    QObject::connect(&instance, &TSingleInstance::showRequested, [] { Say("shown"); });
    Say("held");
    return application.exec();
}

int HoldFile(const QString &lockFile, bool exclusive, long milliseconds)
{
    const TFileLock lock(lockFile, exclusive ? TFileLock::Mode::Exclusive : TFileLock::Mode::Shared, 0);
    if (!lock.held())
        return 1;
    Say("held");
    if (milliseconds < 0) {
        for (;;)
            QThread::sleep(60);
    }
    QThread::msleep(milliseconds);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "instance") == 0)
        return HoldInstance(application, QString::fromLocal8Bit(argv[2]));
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "file") == 0)
        return HoldFile(QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "exclusive") == 0,
                        argc == 5 ? std::atol(argv[4]) : -1);
    return 2;
}
