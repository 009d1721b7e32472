#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// The program's own data/ folder of the source tree: pictures and help pages.
inline QString ProgramDataDir()
{
    return QDir(qEnvironmentVariable("ORVIK_TEST_DATA")).absoluteFilePath(QStringLiteral("../data"));
}

// Copies the program's pictures into grafika/ of a working folder.
inline bool CopyPictures(const QString &workDir)
{
    const QDir source(ProgramDataDir() + QStringLiteral("/grafika"));
    if (!QDir(workDir).mkpath(QStringLiteral("grafika")))
        return false;
    const QStringList pictures = source.entryList({QStringLiteral("*.gif")}, QDir::Files);
    for (const QString &picture : pictures) {
        if (!QFile::copy(source.filePath(picture), workDir + QStringLiteral("/grafika/") + picture))
            return false;
    }
    return pictures.size() == 31;
}
