// Kills a process while it rewrites the program's files, again and again:
// each file must then hold one whole round, never a mix, never nothing,
// under each of its names. And two processes writing the locality file at
// once, one of them killed again and again, lose none of each other's writes.

#include "Versions.h"

#include "localities/LocalityFile.h"
#include "localities/XmlDocument.h"
#include "platform/SafeFile.h"

#include "support/ProcessLines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include <unistd.h>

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

// The table file has a second name: it is updated in place, and what a kill
// cut off is put back as the next write or read of it would.
const QString TableSecondName = QStringLiteral("Table of the week.txt");

int TableRound(const QString &path)
{
    if (!RecoverInterruptedUpdate(path))
        return -1;
    const QByteArray bytes = ReadAll(path);
    const int k = bytes.mid(6, bytes.indexOf('\r') - 6).toInt();
    const bool whole = bytes == CrashVersions::Table(k) && ReadAll(QFileInfo(path).dir().filePath(TableSecondName)) == bytes;
    return whole ? k : -1;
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
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath(QStringLiteral("OrvikTab.txt"))).constData(),
                     QFile::encodeName(dir.filePath(TableSecondName)).constData()),
              0);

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

namespace {

constexpr int WriterKills = 40;

// How many records each writer has in the file, if the file holds each
// writer's records once each and in the order written, "<writer> 0" first;
// nothing when it does not.
std::optional<std::map<QString, int>> WritersRecords(const QString &path)
{
    const LoadResult loaded = LoadLocalityFile(path);
    if (loaded.outcome != LoadOutcome::Loaded)
        return std::nullopt;
    std::map<QString, int> counts;
    for (const TLocality &record : loaded.records) {
        const QString writer = record[lfMesto].section(QLatin1Char(' '), 0, 0);
        const int n = record[lfMesto].section(QLatin1Char(' '), 1).toInt();
        if (n != counts[writer]++)
            return std::nullopt;
    }
    return counts;
}

// The writes a writer has reported so far, one byte each.
int Reported(QProcess &writer, int &count)
{
    writer.waitForReadyRead(0);
    count += int(writer.readAll().size());
    return count;
}

TEST(CrashSafety, TwoWritersOneOfThemKilledLoseNoWrite)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QLatin1String(LocalityFileName));
    TXmlDocument document = TXmlDocument::CreateEmpty();
    WriteLocalityFile(document, {}, path);

    QProcess steady;
    steady.start(QStringLiteral(LOCALITY_TOOL), {QStringLiteral("append"), path, QStringLiteral("B"), QStringLiteral("0")});
    ASSERT_TRUE(steady.waitForStarted(ProcessWaitMs));
    int steadyWrites = 0;
    int killedWrites = 0;
    QRandomGenerator random(20080204);
    for (int kill = 0; kill < WriterKills; ++kill) {
        QProcess killed;
        killed.start(QStringLiteral(LOCALITY_TOOL),
                     {QStringLiteral("append"), path, QStringLiteral("A"), QString::number(killedWrites)});
        ASSERT_TRUE(killed.waitForReadyRead(ProcessWaitMs)) << "the writer that is killed did not write";
        QThread::usleep(random.bounded(20000u));
        killed.kill();
        ASSERT_TRUE(killed.waitForFinished(ProcessWaitMs));
        int reported = killedWrites;
        Reported(killed, reported);
        // What the steady writer reported before the file is looked at must be in it.
        const int steadyReported = Reported(steady, steadyWrites);

        const auto counts = WritersRecords(path);
        ASSERT_TRUE(counts) << "after kill " << kill << ": the file is not every writer's records in order";
        // What the killed writer reported is there, and perhaps the one more
        // it wrote before it could say so.
        const int killedThere = counts->count(QStringLiteral("A")) ? counts->at(QStringLiteral("A")) : 0;
        ASSERT_GE(killedThere, reported) << "a write of the killed writer was lost";
        ASSERT_LE(killedThere, reported + 1);
        ASSERT_GE(counts->count(QStringLiteral("B")) ? counts->at(QStringLiteral("B")) : 0, steadyReported)
            << "a write of the steady writer was lost";
        killedWrites = killedThere;
    }
    steady.kill();
    ASSERT_TRUE(steady.waitForFinished(ProcessWaitMs));
    const auto counts = WritersRecords(path);
    ASSERT_TRUE(counts);
    EXPECT_GE(counts->at(QStringLiteral("B")), Reported(steady, steadyWrites));
    // Each killed writer wrote before it was killed (the loop waited for
    // that); the steady one wrote among them.
    EXPECT_GT(steadyWrites, 0);
}

} // namespace
