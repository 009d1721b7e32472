#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// The program's own data/ folder of the source tree: pictures and help pages.
inline QString ProgramDataDir()
{
    return QDir(qEnvironmentVariable("ORVIK_TEST_DATA")).absoluteFilePath(QStringLiteral("../data"));
}

// Copies the program's pictures, and the maps' projection bounds beside
// them, into grafika/ of a working folder.
inline bool CopyPictures(const QString &workDir)
{
    const QDir source(ProgramDataDir() + QStringLiteral("/grafika"));
    if (!QDir(workDir).mkpath(QStringLiteral("grafika")))
        return false;
    const QStringList files = source.entryList({QStringLiteral("*.gif"), QStringLiteral("*.json")}, QDir::Files);
    for (const QString &file : files) {
        if (!QFile::copy(source.filePath(file), workDir + QStringLiteral("/grafika/") + file))
            return false;
    }
    return source.entryList({QStringLiteral("*.gif")}, QDir::Files).size() == 31;
}
