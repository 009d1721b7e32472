#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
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

// A change of a zone's offset, and the zone's offset at an instant from all of them.
struct Change {
    qint64 atMs; // the first instant of the new offset
    int before;
    int after;
};

inline int OffsetAt(const QList<Change> &changes, qint64 ms)
{
    int offset = changes.front().before;
    for (const Change &change : changes) {
        if (change.atMs <= ms)
            offset = change.after;
    }
    return offset;
}

// The zones' changes as Python's zoneinfo finds them in the system's tzdata,
// from 1880 to 2030 unless other years are given.
inline QMap<QByteArray, QList<Change>> ZoneinfoChanges(const QList<QByteArray> &zones, int firstYear = 0,
                                                       int lastYear = 0)
{
    QStringList arguments{PlacesTestFile("zone_changes.py")};
    if (firstYear > 0)
        arguments << QStringLiteral("--years") << QString::number(firstYear) << QString::number(lastYear);
    for (const QByteArray &zone : zones)
        arguments << QString::fromLatin1(zone);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!python.waitForFinished(120'000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        ADD_FAILURE() << "python3 zone_changes.py: " << python.readAllStandardError().toStdString();
        return {};
    }
    QMap<QByteArray, QList<Change>> changes;
    for (const QByteArray &line : python.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 4)
            continue;
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(fields[1]), Qt::ISODate);
        changes[fields[0]].append({at.toMSecsSinceEpoch(), fields[2].toInt(), fields[3].toInt()});
    }
    return changes;
}
