#include "localities/LocalityFile.h"

#include "LocalityTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class LocalityFileTest : public testing::Test {
protected:
    QString FilePath() const { return m_dir.filePath(LocalityFileName); }

    // The fixture becomes the locality file of the test's folder.
    QByteArray Install(const char *fixture)
    {
        const QByteArray bytes = ReadBytes(FixturePath(fixture));
        WriteBytes(FilePath(), bytes);
        return bytes;
    }

    QTemporaryDir m_dir;
};

TEST_F(LocalityFileTest, MissingFileGivesAnEmptyDocumentAndWritesNothing)
{
    const LoadResult result = LoadLocalityFile(FilePath());
    EXPECT_EQ(result.outcome, LoadOutcome::Missing);
    EXPECT_TRUE(result.records.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(FilePath()));
}

TEST_F(LocalityFileTest, DefaultsAreWrittenInTableOrderAndReadBack)
{
    LoadResult first = LoadLocalityFile(FilePath());
    WriteLocalityFile(first.document, DefaultLocalities(), FilePath());
    EXPECT_TRUE(ReadBytes(FilePath())
                    .startsWith("<?xml version=\"1.0\"?>\n"
                                "<SuborDat><Riadok><Mesto>SK - Slia\xc4\x8d</Mesto>"));

    const LoadResult second = LoadLocalityFile(FilePath());
    EXPECT_EQ(second.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(second.records, DefaultLocalities());
}

TEST_F(LocalityFileTest, ValidFileIsReadInFileOrderAndLeftAlone)
{
    const QByteArray bytes = Install("windows_1250.xml");
    const LoadResult result = LoadLocalityFile(FilePath());
    EXPECT_EQ(result.outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(result.readable);
    ASSERT_EQ(result.records.size(), 4);
    EXPECT_EQ(result.records[0][lfMesto], QStringLiteral("SK - Žilina"));
    EXPECT_EQ(result.records[3][lfMesto], QStringLiteral("SK - Šaľa"));
    EXPECT_TRUE(result.backupPath.isEmpty());
    EXPECT_EQ(ReadBytes(FilePath()), bytes);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{LocalityFileName});
}

TEST_F(LocalityFileTest, RootWithoutChildrenIsAValidEmptyDatabase)
{
    Install("no_children.xml");
    LoadResult result = LoadLocalityFile(FilePath());
    EXPECT_EQ(result.outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(result.records.isEmpty());

    WriteLocalityFile(result.document, {}, FilePath());
    EXPECT_EQ(LoadLocalityFile(FilePath()).outcome, LoadOutcome::Loaded);
}

struct DamagedCase {
    const char *fixture;
    bool readable;
};

std::ostream &operator<<(std::ostream &out, const DamagedCase &c)
{
    return out << c.fixture;
}

class DamagedFileTest : public LocalityFileTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, IsMovedAsideWhole)
{
    const QByteArray bytes = Install(GetParam().fixture);
    const LoadResult result = LoadLocalityFile(FilePath());

    EXPECT_EQ(result.outcome, LoadOutcome::Damaged);
    EXPECT_EQ(result.readable, GetParam().readable);
    // A readable file keeps its records for the grid; an unreadable one gives none.
    EXPECT_EQ(result.records.size(), GetParam().readable ? 1 : 0);
    EXPECT_EQ(result.backupPath, FilePath() + ".damaged");
    EXPECT_FALSE(QFileInfo::exists(FilePath()));
    EXPECT_EQ(ReadBytes(result.backupPath), bytes);
}

const DamagedCase DamagedCases[] = {
    {"empty.xml", false},     {"truncated.xml", false}, {"not_xml.xml", false},
    {"billion_laughs.xml", false},
    {"missing_zd4.xml", true}, {"small_n.xml", true},  {"small_e.xml", true},
    {"hod_13.xml", true},     {"not_integer.xml", true}, {"blank_name.xml", true},
};
INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedFileTest, testing::ValuesIn(DamagedCases));

TEST_F(LocalityFileTest, LaterBackupsNeverOverwriteEarlierOnes)
{
    const QByteArray first = Install("truncated.xml");
    EXPECT_EQ(LoadLocalityFile(FilePath()).backupPath, FilePath() + ".damaged");
    const QByteArray second = Install("hod_13.xml");
    EXPECT_EQ(LoadLocalityFile(FilePath()).backupPath, FilePath() + ".damaged-2");
    const QByteArray third = Install("empty.xml");
    EXPECT_EQ(LoadLocalityFile(FilePath()).backupPath, FilePath() + ".damaged-3");

    EXPECT_EQ(ReadBytes(FilePath() + ".damaged"), first);
    EXPECT_EQ(ReadBytes(FilePath() + ".damaged-2"), second);
    EXPECT_EQ(ReadBytes(FilePath() + ".damaged-3"), third);
    EXPECT_FALSE(QFileInfo::exists(FilePath()));
}

TEST_F(LocalityFileTest, MoveAsideOfNothingGivesNoPath)
{
    EXPECT_TRUE(MoveAside(FilePath()).isEmpty());
}

} // namespace
