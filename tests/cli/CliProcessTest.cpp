// The built orvik-cli as scripts run it: in a working folder of its own.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProcessRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

class CliProcessTest : public testing::Test {
protected:
    ProcessRun run(const QStringList &arguments)
    {
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(ORVIK_CLI_EXECUTABLE), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QStringList listing() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

TEST_F(CliProcessTest, WithoutALocalityFileUsesTheDefaultsAndWritesNothing)
{
    const ProcessRun result = run({"--all-places", "--date", "2024-06-21", "--lang", "en"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.count('\n'), 9);
    EXPECT_TRUE(result.err.isEmpty());
    EXPECT_TRUE(listing().isEmpty()) << listing().join(u' ').toStdString();
}

TEST_F(CliProcessTest, ADamagedLocalityFileIsReportedNotMoved)
{
    const QByteArray damaged = "<SuborDat><Riadok><Mesto>SK - Zvolen</Mesto>";
    QFile file(folder.filePath(QStringLiteral("lokality.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    const ProcessRun result = run({"--place", "SK - Zvolen"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("damaged")) << result.err.toStdString();
    EXPECT_EQ(listing(), QStringList{QStringLiteral("lokality.xml")});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

} // namespace
