#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <unistd.h>

// A user with no name and no privileges, for the cases where root's own
// would hide a fault: root may read, rename and write whatever it likes.
inline constexpr uid_t SecondUserId = 54321;

// Why a test cannot act as the second user; empty when it can: it needs to
// run as root, and setpriv (util-linux) to change users.
inline QString SecondUserUnavailable()
{
    if (::geteuid() != 0)
        return QStringLiteral("acts as a second user only when the tests run as root");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return QStringLiteral("needs setpriv to act as a second user");
    return QString();
}

// Starts the program as the second user, with no supplementary groups.
inline void StartAsSecondUser(QProcess &process, const QString &program, const QStringList &arguments)
{
    const QString id = QString::number(SecondUserId);
    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                              QStringLiteral("--clear-groups"), program}
                      + arguments);
}
