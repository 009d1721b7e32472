/*
 * Checks what loading, writing and moving aside do to the records and to the bytes on disk. A test
 * usually puts a fixture into its own temporary folder, loads it, and then compares the result,
 * the file and the folder's listing. Writing needs the document of an earlier load, so even a new
 * file begins with loading a missing one. Damaged fixtures go through both the load that moves
 * them aside and the plain read that does not, and unusual encodings through load, write and load
 * again.
 */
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
        // The bytes are read and written rather than the file copied, so the caller gets exactly
        // what was installed and can compare it with the file after a load.
        const QByteArray bytes = ReadBytes(FixturePath(fixture));
        WriteBytes(FilePath(), bytes);
        return bytes;
    }

    QTemporaryDir m_dir;
};

// A missing file has an outcome of its own and is not an error. Loading does not put the defaults
// in its place; that takes a separate write.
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
    // The two escaped bytes are "č" in UTF-8, the encoding that holds when the declaration names
    // none. The second escape ends at "<", which is not a hexadecimal digit.
    EXPECT_TRUE(ReadBytes(FilePath())
                    .startsWith("<?xml version=\"1.0\"?>\n"
                                "<SuborDat><Riadok><Mesto>SK - Slia\xc4\x8d</Mesto>"));

    const LoadResult second = LoadLocalityFile(FilePath());
    EXPECT_EQ(second.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(second.records, DefaultLocalities());
}

// The names with Ž, Š and ľ show that the bytes were decoded by the declared encoding; read as
// UTF-8 they would not come out right.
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
    // The listing is asked for without hidden files, so the lock file does not count.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{LocalityFileName});
}

TEST_F(LocalityFileTest, RootWithoutChildrenIsAValidEmptyDatabase)
{
    Install("no_children.xml");
    LoadResult result = LoadLocalityFile(FilePath());
    EXPECT_EQ(result.outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(result.records.isEmpty());

    // Writing no records must give a file that loads again, not one that is taken for damaged the
    // next time.
    WriteLocalityFile(result.document, {}, FilePath());
    EXPECT_EQ(LoadLocalityFile(FilePath()).outcome, LoadOutcome::Loaded);
}

struct DamagedCase {
    const char *fixture;
    // Whether records can be had from the file although it is damaged.
    bool readable;
};

std::ostream &operator<<(std::ostream &out, const DamagedCase &c)
{
    return out << c.fixture;
}

class DamagedFileTest : public LocalityFileTest, public testing::WithParamInterface<DamagedCase> {};

// The file must be gone from its own path and be found whole under the new name, so that its owner
// can still repair it by hand.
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

// ReadLocalityFile comes to the same verdict as LoadLocalityFile but leaves the folder alone, so
// there is no backup path to give.
TEST_P(DamagedFileTest, IsOnlyReportedWhenJustRead)
{
    const QByteArray bytes = Install(GetParam().fixture);
    const LoadResult result = ReadLocalityFile(FilePath());

    EXPECT_EQ(result.outcome, LoadOutcome::Damaged);
    EXPECT_EQ(result.readable, GetParam().readable);
    EXPECT_TRUE(result.backupPath.isEmpty());
    EXPECT_EQ(ReadBytes(FilePath()), bytes);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QLatin1String(LocalityFileName)});
}

// False stands for XML that cannot be taken in as a whole, true for XML that parses but holds a
// record that breaks a rule. Each fixture marked true must hold exactly one record, since the test
// counts on it.
const DamagedCase DamagedCases[] = {
    {"empty.xml", false},     {"truncated.xml", false}, {"not_xml.xml", false},
    {"billion_laughs.xml", false},
    {"missing_zd4.xml", true}, {"small_n.xml", true},  {"small_e.xml", true},
    {"hod_13.xml", true},     {"not_integer.xml", true}, {"blank_name.xml", true},
    // Entities past their bounds, a NUL character hiding the rest of a file.
    {"entity_field_bound.xml", false}, {"entity_file_bound.xml", false},
    {"entity_empty_references.xml", false}, {"entity_elements.xml", false}, {"entity_comments.xml", false},
    {"entity_refers_to_itself.xml", false},
    {"nul_after_root.xml", false}, {"utf16_nul.xml", false},
};
INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedFileTest, testing::ValuesIn(DamagedCases));

// Each load moves the file away, which frees the path for the next fixture. The first backup has
// no number and the following ones count from 2; all three are compared at the end, when a later
// move could already have spoilt an earlier one.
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

// Files whose declared encoding libxml2 reads but writes back wrongly, or not
// at all; the names are what the fixtures hold, in character references
// where the encoding could not carry them.
struct EncodingCase {
    const char *fixture;
    const char *name; // of the one record; none for an empty root
};

std::ostream &operator<<(std::ostream &out, const EncodingCase &c)
{
    return out << c.fixture;
}

class EncodingTest : public LocalityFileTest, public testing::WithParamInterface<EncodingCase> {};

// A load, a write with one more record and a second load must agree on every record, whichever
// encoding the writer settles on.
TEST_P(EncodingTest, RewriteReadsBackAsTheSameRecords)
{
    const QByteArray declared = ReadBytes(FixturePath(GetParam().fixture));
    Install(GetParam().fixture);
    LoadResult first = LoadLocalityFile(FilePath());
    ASSERT_EQ(first.outcome, LoadOutcome::Loaded);
    QVector<TLocality> expected;
    // An empty root expects no records. Otherwise the one record is Bratislava's with only the
    // name replaced.
    if (GetParam().name) {
        TLocality record = Bratislava();
        record[lfMesto] = QString::fromUtf8(GetParam().name);
        expected.append(record);
    }
    EXPECT_EQ(first.records, expected);

    TLocality added = Bratislava();
    // No single-byte encoding holds all of these letters, so some must be written as character
    // references, or the whole file as UTF-8.
    added[lfMesto] = QStringLiteral("SK - Šaľa, HU - Győr, VN - Huế, 中");
    expected.append(added);
    WriteLocalityFile(first.document, expected, FilePath());
    const LoadResult second = LoadLocalityFile(FilePath());
    EXPECT_EQ(second.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(second.records, expected);

    // Either the file's own declaration, or UTF-8 saying so.
    const QString encoding = first.document.Encoding();
    // The document is asked after the write, which may have switched it to UTF-8. The file read
    // back must name the same encoding unless that happened.
    EXPECT_TRUE(encoding == second.document.Encoding() || encoding == QStringLiteral("UTF-8")) << encoding.toStdString();
    if (encoding == QStringLiteral("UTF-8") && !declared.contains("UTF-8"))
        EXPECT_TRUE(ReadBytes(FilePath()).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    else
        EXPECT_TRUE(ReadBytes(FilePath()).startsWith(declared.left(declared.indexOf("?>") + 2)))
            << ReadBytes(FilePath()).left(60).toStdString();
}

// The Vietnamese names end in a plain "e" and a combining acute accent. QString compares without
// normalising, so a single composed letter would not be equal.
const EncodingCase EncodingCases[] = {
    {"encoding_utf7.xml", nullptr},
    {"encoding_hz.xml", "SK - Bratislava"},
    {"encoding_iso2022kr.xml", "SK - Bratislava"},
    {"encoding_nats_dano.xml", "SK - Bratislava"},
    {"encoding_ibm932.xml", "SK - Trenán"},
    {"encoding_ibm943.xml", "SK - Trenán"},
    {"encoding_cp1258.xml", "VN - Hue\u0301"},
    {"encoding_tcvn.xml", "VN - Hue\u0301"},
    {"utf16.xml", "SK - Bratislava"},
};
INSTANTIATE_TEST_SUITE_P(Fixtures, EncodingTest, testing::ValuesIn(EncodingCases));

TEST_F(LocalityFileTest, UnencodableLetterNeitherVanishesNorBreaksTheNextOne)
{
    Install("encoding_windows1250_no_hyphen.xml");
    LoadResult first = LoadLocalityFile(FilePath());
    ASSERT_EQ(first.outcome, LoadOutcome::Loaded);
    ASSERT_EQ(first.records.size(), 2);
    // The letter stands between two others: if it were dropped the name would read "AB", and if it
    // upset the encoder the "B" would suffer. The escape takes exactly four digits, so the "B"
    // after it is not part of it.
    EXPECT_EQ(first.records[0][lfMesto], QStringLiteral("A\u01bcB"));
    // This name is the letter alone, so losing it would leave the name blank.
    EXPECT_EQ(first.records[1][lfMesto], QStringLiteral("\u01bc"));

    WriteLocalityFile(first.document, first.records, FilePath());
    const LoadResult second = LoadLocalityFile(FilePath());
    EXPECT_EQ(second.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(second.records, first.records);
}

TEST_F(LocalityFileTest, FileBeyondTheSizeLimitIsRefusedAndLeftAsItIs)
{
    // The smallest size that is refused, and one far beyond it. The second round opens the file
    // left by the first, hence Truncate.
    for (const qint64 size : {MaxLocalityFileSize + 1, MaxLocalityFileSize * 4}) {
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write("<SuborDat>"), 10);
        ASSERT_TRUE(file.resize(size)); // sparse: no disk space taken
        // Closed before the load, so that nothing is left in the buffer and the file is complete
        // on disk.
        file.close();

        const LoadResult result = LoadLocalityFile(FilePath());
        EXPECT_EQ(result.outcome, LoadOutcome::TooLarge);
        EXPECT_TRUE(result.records.isEmpty());
        // Too large is not damaged: the file is not moved aside and keeps its name, size and
        // beginning.
        EXPECT_TRUE(result.backupPath.isEmpty());
        EXPECT_EQ(QFileInfo(FilePath()).size(), size);
        EXPECT_EQ(ReadBytes(FilePath()).left(10), QByteArray("<SuborDat>"));
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{LocalityFileName});
    }
}

// Called directly, without a load before it. The empty path is how the caller learns that nothing
// was moved.
TEST_F(LocalityFileTest, MoveAsideOfNothingGivesNoPath)
{
    EXPECT_TRUE(MoveAside(FilePath()).isEmpty());
}

} // namespace
