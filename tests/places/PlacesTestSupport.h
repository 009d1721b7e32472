#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline QString PlacesTestFile(const char *name)
{
    return qEnvironmentVariable("ORVIK_TEST_DATA") + QStringLiteral("/places/") + QLatin1String(name);
}

inline QString PlacesFixture(const char *name)
{
    return PlacesTestFile("fixtures/") + QLatin1String(name);
}

// The program's own data/places/ of the source tree.
inline QString ProgramPlacesFile(const char *name)
{
    return QDir(qEnvironmentVariable("ORVIK_TEST_DATA")).absoluteFilePath(QStringLiteral("../data/places/"))
           + QLatin1String(name);
}

// The tab-separated rows of a fixture, comments left out.
inline QList<QList<QByteArray>> FixtureRows(const char *name)
{
    QFile file(PlacesFixture(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    QList<QList<QByteArray>> rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            rows.append(line.split('\t'));
    }
    return rows;
}

// A file of the given bytes in a folder of its own, removed with the object.
class TScratchFile {
public:
    explicit TScratchFile(const QByteArray &content)
    {
        QFile file(Path());
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            ADD_FAILURE() << "cannot write " << Path().toStdString();
    }
    QString Path() const { return m_dir.filePath(QStringLiteral("file")); }

private:
    QTemporaryDir m_dir;
};
