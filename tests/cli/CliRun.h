#pragma once

#include "cli/Cli.h"

#include <QDir>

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

// A file of the program's own places/ in the source tree.
inline QString ProgramPlacesFile(const char *name)
{
    return QDir(qEnvironmentVariable("ORVIK_TEST_DATA")).absoluteFilePath(QStringLiteral("../data/places/"))
           + QLatin1String(name);
}

// A fixture of the places' tests.
inline QString PlacesFixture(const char *name)
{
    return qEnvironmentVariable("ORVIK_TEST_DATA") + QStringLiteral("/places/fixtures/") + QLatin1String(name);
}

// What the program takes from its surroundings, with the world's places and
// zones of the program's own data.
inline TCliEnvironment CliEnvironment(QDate today, const QString &localityFile, const QLocale &locale)
{
    return {today, localityFile, locale, ProgramPlacesFile("gazetteer.tsv"), ProgramPlacesFile("zones.bin")};
}
