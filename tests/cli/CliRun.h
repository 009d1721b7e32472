#pragma once

#include "cli/Cli.h"

// A run of orvik-cli in this process, its output gathered.
struct TCollectedRun {
    int exitCode;
    QString output;
    QString error;
};

inline TCollectedRun RunCollected(const QStringList &arguments, const TCliEnvironment &environment)
{
    QByteArray output;
    const TCliResult result = RunCli(arguments, environment, [&output](QByteArrayView bytes) {
        output.append(bytes);
        return TWriteResult{};
    });
    return {result.exitCode, QString::fromUtf8(output), result.error};
}
