// Kills a process while it rewrites the program's files, again and again:
// each file must then hold one whole round, never a mix, never nothing.

#include "Versions.h"

#include "localities/LocalityFile.h"
#include "localities/XmlDocument.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int Kills = 100;

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The round a file holds whole, or -1.
int LocalityRound(const QString &path)
{
    QVector<TLocality> records;
    try {
        TXmlDocument::Load(path, records);
    } catch (const std::runtime_error &) {
        return -1;
    }
    if (records.isEmpty())
        return -1;
    const int k = records.front()[lfMesto].section(QLatin1Char(' '), 0, 0).mid(1).toInt();
    return records == CrashVersions::Records(k) ? k : -1;
}

int SettingsRound(const QString &path)
{
    const QByteArray bytes = ReadAll(path);
    const int k = bytes.mid(bytes.indexOf("vlavo=") + 6).split('\n').front().toInt();
    return bytes == CrashVersions::Settings(k) ? k : -1;
}

int TableRound(const QString &path)
{
    const QByteArray bytes = ReadAll(path);
    const int k = bytes.mid(6, bytes.indexOf('\r') - 6).toInt();
    return bytes == CrashVersions::Table(k) ? k : -1;
}

struct TFileRound {
    const char *name;
    int (*round)(const QString &path);
};

const TFileRound Files[] = {
    {"lokality.xml", LocalityRound},
    {"orvik.ini", SettingsRound},
    {"OrvikTab.txt", TableRound},
};

// The writer reports each round it has ended with one byte.
bool WaitForRound(QProcess &writer)
{
    while (writer.bytesAvailable() == 0) {
        if (!writer.waitForReadyRead(30000))
            return false;
    }
    writer.read(1);
    return true;
}

TEST(CrashSafety, KilledWriterLeavesEveryFileWholeOldOrWholeNew)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    TXmlDocument document = TXmlDocument::CreateEmpty();
    WriteLocalityFile(document, CrashVersions::Records(0), dir.filePath(QLatin1String(LocalityFileName)));
    WriteFileAtomically(dir.filePath(QStringLiteral("orvik.ini")), CrashVersions::Settings(0));
    WriteFileAtomically(dir.filePath(QStringLiteral("OrvikTab.txt")), CrashVersions::Table(0));

    int rounds[std::size(Files)] = {};
    int next = 1;
    QRandomGenerator random(20080204);
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(CRASH_WRITER), {folder.path(), QString::number(next)});
        ASSERT_TRUE(WaitForRound(writer)) << "the writer did not get going";
        // Anywhere in the round that follows: between writes, inside one,
        // during a rename.
        QElapsedTimer round;
        round.start();
        ASSERT_TRUE(WaitForRound(writer));
        QThread::usleep(random.bounded(quint32(round.nsecsElapsed() / 1000)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(30000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

        for (std::size_t f = 0; f < std::size(Files); ++f) {
            const QString path = dir.filePath(QLatin1String(Files[f].name));
            const int round = Files[f].round(path);
            ASSERT_GE(round, rounds[f]) << Files[f].name << " after kill " << kill << ": "
                                        << (round < 0 ? "not one whole round" : "an older round");
            rounds[f] = round;
        }
        next = *std::max_element(std::begin(rounds), std::end(rounds)) + 1;
    }
    // The kills fell on a writer that was getting on with its work.
    EXPECT_GT(next, Kills);
}

} // namespace
