#pragma once

#include <QByteArray>
#include <QProcess>

// How long a test waits for another process to answer: long enough for a
// loaded machine. It catches a hang, not a slow answer.
inline constexpr int ProcessWaitMs = 30000;

// The next line the process writes, without its end; empty when none came.
inline QByteArray NextLine(QProcess &process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(ProcessWaitMs))
            return QByteArray();
    }
    return process.readLine().trimmed();
}
