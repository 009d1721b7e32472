/*
 * Checks reading and saving of settings files byte by byte, in a temporary folder. Constructing a
 * TIniFile reads the file, ReadInteger answers from it or gives the caller's default, and
 * WriteInteger changes reach the disk with Save. The tests prepare a file, run these steps and
 * compare the raw bytes, because lines the program does not own must survive unchanged. Other
 * groups cover files that are refused, such as pipes and oversized ones, and saves that fail.
 */
#include "platform/IniFile.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include "support/FileSizeLimit.h"
#include "support/InChild.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opened without text mode, so \r\n arrives as it is stored. A file that cannot be opened gives
// the same empty array as an empty file.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. The bytes are on disk when the function returns, because the QFile
// is closed on leaving it. ASSERT_TRUE needs a function returning void and leaves only this
// helper, not the calling test.
void writeBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class IniFileTest : public ::testing::Test {
protected:
    // Gives a path only; the file exists once a test has made it. The folder is new for each test.
    QString path(const QString &name = QStringLiteral("orvik.ini")) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    const TIniFile ini(path());
    EXPECT_EQ(ini.ReadInteger("Poloha", "vlavo", 50), 50);
    EXPECT_EQ(ini.ReadInteger("Nastavenie", "formatcasu", 1), 1);
}

TEST_F(IniFileTest, AnOrdinaryFileIsReadAndNothingIsRefused)
{
    writeBytes(path(), "[Poloha]\nvlavo=7\n");
    const TIniFile ini(path());
    EXPECT_EQ(ini.ReadInteger("Poloha", "vlavo", 50), 7);
    EXPECT_FALSE(ini.refusal().has_value());
    // A missing file is an ordinary first start, not a refusal: it gives defaults and no reason.
    EXPECT_FALSE(TIniFile(path(QStringLiteral("missing.ini"))).refusal().has_value());
}

// What is not an ordinary file of a settings file's size reads as an empty
// file, says why, and never keeps the program waiting.
struct RefusedIniCase {
    const char *what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // path as an argument.
    void (*make)(const QString &file);
    TReadStatus status;
};

std::ostream &operator<<(std::ostream &out, const RefusedIniCase &c)
{
    return out << c.what;
}

// WithParamInterface adds the parameter to the existing fixture. Deriving from TestWithParam as
// well would bring in a second testing::Test base.
class RefusedIniTest : public IniFileTest, public ::testing::WithParamInterface<RefusedIniCase> {};

TEST_P(RefusedIniTest, ReadsAsEmptyAndSaysWhy)
{
    GetParam().make(path());
    // Read in a child process first, because opening a pipe without a writer, or reading /dev/zero
    // to its end, could block for good. The expected 50 is the default passed to ReadInteger,
    // meaning that nothing was read.
    EXPECT_EQ(ResultInChild([this] { return TIniFile(path()).ReadInteger("Poloha", "vlavo", 50); }), 50)
        << "a negative number is the signal that ended a read that hung";
    // The child's object is out of reach here, so the file is read once more in this process to
    // ask for the refusal.
    const TIniFile ini(path());
    ASSERT_TRUE(ini.refusal().has_value());
    EXPECT_EQ(ini.refusal()->status, GetParam().status);
}

// The two pipes hang in different places. Without a writer, a blocking open waits; with one held
// open, the open succeeds but a read waits for data that never comes. The link shows that the
// target's kind counts, as /dev/zero is a device.
const RefusedIniCase RefusedIniCases[] = {
    {"a named pipe", [](const QString &file) { ::mkfifo(QFile::encodeName(file).constData(), 0600); },
     TReadStatus::NotRegular},
    {"a named pipe held open by a writer",
     [](const QString &file) {
         ::mkfifo(QFile::encodeName(file).constData(), 0600);
         ::open(QFile::encodeName(file).constData(), O_RDWR | O_CLOEXEC); // left open for the test's life
     },
     TReadStatus::NotRegular},
    {"a link to /dev/zero", [](const QString &file) { ::symlink("/dev/zero", QFile::encodeName(file).constData()); },
     TReadStatus::NotRegular},
    {"a megabyte and a byte",
     [](const QString &file) {
         // The file starts with a valid key, so a reader that ignored the size would return 7
         // instead of the default 50. Resizing makes it one byte larger than the limit.
         QFile out(file);
         out.open(QIODevice::WriteOnly);
         out.write("[Poloha]\nvlavo=7\n");
         out.resize(MaxSettingsFileSize + 1);
     },
     TReadStatus::TooLarge},
};
INSTANTIATE_TEST_SUITE_P(Kinds, RefusedIniTest, ::testing::ValuesIn(RefusedIniCases));

TEST_F(IniFileTest, NamesCompareWithoutCase)
{
    writeBytes(path(), "[POLOHA]\nVlavo=7\n");
    TIniFile ini(path());
    EXPECT_EQ(ini.ReadInteger("poloha", "VLAVO", 50), 7);

    // The key is matched without regard to case, and its line keeps the spelling it had in the
    // file; no second vlavo line or Poloha section appears.
    ini.WriteInteger("Poloha", "vlavo", 8);
    ini.Save();
    EXPECT_EQ(readBytes(path()), "[POLOHA]\nVlavo=8\n");
}

TEST_F(IniFileTest, KeysInAnotherSectionOrCommentedOutAreNotRead)
{
    // Three decoys: a key before the first section, the same key in another section, and one
    // behind a semicolon. Returning 1, 2 or 3 instead of 50 tells which one was taken.
    writeBytes(path(), "vlavo=1\n[Nastavenie]\nvlavo=2\n[Poloha]\n;vlavo=3\n");
    const TIniFile ini(path());
    EXPECT_EQ(ini.ReadInteger("Poloha", "vlavo", 50), 50);
}

struct ValueCase {
    const char *text;
    int expected;
};

std::ostream &operator<<(std::ostream &out, const ValueCase &c)
{
    return out << '"' << c.text << '"';
}

class IniValueTest : public IniFileTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(IniValueTest, ReadsDecimalIntegersOnly)
{
    // Spaces around the value and a pair of quotes are dropped: "  -35  " reads as -35 and
    // "\"42\"" as 42. Anything else besides a sign and digits gives the default, as does
    // 99999999999, which exceeds an int.
    writeBytes(path(), QByteArray("[Poloha]\nvlavo=") + GetParam().text + "\n");
    const TIniFile ini(path());
    EXPECT_EQ(ini.ReadInteger("Poloha", "vlavo", -999), GetParam().expected);
}

// -999 is the default the test asks with: the value is no integer.
INSTANTIATE_TEST_SUITE_P(Values, IniValueTest,
                         ::testing::Values(ValueCase{"120", 120}, ValueCase{"  -35  ", -35}, ValueCase{"+7", 7},
                                           ValueCase{"\"42\"", 42}, ValueCase{"", -999}, ValueCase{"abc", -999},
                                           ValueCase{"1,5", -999}, ValueCase{"12abc", -999},
                                           ValueCase{"0x10", -999}, ValueCase{"- 5", -999},
                                           ValueCase{"99999999999", -999}));

TEST_F(IniFileTest, NewFileHoldsKeysInTheOrderOfWriting)
{
    TIniFile ini(path());
    ini.WriteInteger("Poloha", "vlavo", 50);
    ini.WriteInteger("Nastavenie", "jazyk", 1);
    // Returns to a section already begun, so hore joins vlavo under [Poloha] although jazyk was
    // written in between.
    ini.WriteInteger("Poloha", "hore", -20);
    ini.WriteInteger("Nastavenie", "formatcasu", 3);
    ini.Save();

    EXPECT_EQ(readBytes(path()), "[Poloha]\nvlavo=50\nhore=-20\n[Nastavenie]\njazyk=1\nformatcasu=3\n");
    const TIniFile again(path());
    EXPECT_EQ(again.ReadInteger("Poloha", "hore", 0), -20);
    EXPECT_EQ(again.ReadInteger("Nastavenie", "formatcasu", 0), 3);
}

TEST_F(IniFileTest, WritingKeepsEveryOtherLineAndTheLineEnds)
{
    // Uses \r\n throughout, to see that changed and added lines take over the file's line ends.
    writeBytes(path(), "; written by hand\r\n"
                       "[Okno]\r\n"
                       "farba=modra\r\n"
                       "\r\n"
                       "[Poloha]\r\n"
                       "  vlavo = 10  \r\n"
                       "; the top edge follows\r\n"
                       "sirka=300\r\n"
                       "\r\n"
                       "[Iné]\r\n"
                       "x=\xc5\xbe\r\n");
    TIniFile ini(path());
    ini.WriteInteger("Poloha", "vlavo", 120);
    ini.WriteInteger("Poloha", "hore", 80);
    ini.WriteInteger("Nastavenie", "jazyk", 2);
    ini.Save();

    // In a changed line, everything up to the equals sign stays and everything after it is
    // replaced: "  vlavo = 10  " becomes "  vlavo =120". The new key hore goes after the last
    // non-blank line of its section, before the empty line that separates it from the next one. A
    // section that is not there yet is added at the end.
    EXPECT_EQ(readBytes(path()), "; written by hand\r\n"
                                 "[Okno]\r\n"
                                 "farba=modra\r\n"
                                 "\r\n"
                                 "[Poloha]\r\n"
                                 "  vlavo =120\r\n"
                                 "; the top edge follows\r\n"
                                 "sirka=300\r\n"
                                 "hore=80\r\n"
                                 "\r\n"
                                 "[Iné]\r\n"
                                 "x=\xc5\xbe\r\n"
                                 "[Nastavenie]\r\n"
                                 "jazyk=2\r\n");
}

TEST_F(IniFileTest, UnchangedFileIsWrittenBackAsItWas)
{
    const QByteArray text = "[Poloha]\nvlavo=1\n\n; end\n[Nastavenie]\njazyk=0\n";
    writeBytes(path(), text);
    TIniFile(path()).Save();
    EXPECT_EQ(readBytes(path()), text);
}

struct SaveFailureCase {
    const char *name;
    // For the row that makes a directory, this path itself becomes the directory, so the file
    // cannot take its place.
    const char *iniPath; // relative to the test folder
    bool makeDirectory;
};

std::ostream &operator<<(std::ostream &out, const SaveFailureCase &c)
{
    return out << c.name;
}

class IniSaveFailureTest : public IniFileTest, public ::testing::WithParamInterface<SaveFailureCase> {};

// The tests run as root, for whom a read-only folder is no obstacle; a folder
// that does not exist, or a directory where the file should be, fails for anyone.
TEST_P(IniSaveFailureTest, ThrowsWithTheFullPath)
{
    const QString iniPath = path(QString::fromUtf8(GetParam().iniPath));
    if (GetParam().makeDirectory) {
        ASSERT_TRUE(QDir().mkpath(iniPath));
    }
    // Constructing and writing are outside the try block: with an unusable path they must not
    // throw, and only Save reports the failure.
    TIniFile ini(iniPath);
    ini.WriteInteger("Poloha", "vlavo", 50);

    try {
        ini.Save();
        FAIL() << "Save did not fail";
    } catch (const TFileWriteError &e) {
        // Only the start is compared, because the reason after the colon comes from the system and
        // may differ. It must still be given, which the next check asks.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Unable to write to " + iniPath + ": ")) << e.what();
        EXPECT_FALSE(e.reason().isEmpty());
        EXPECT_EQ(e.path(), iniPath);
    }
    // A failed save must leave a directory at that path in place, and must not create one where
    // there was none.
    EXPECT_EQ(QFileInfo(iniPath).isDir(), GetParam().makeDirectory);
}

INSTANTIATE_TEST_SUITE_P(Paths, IniSaveFailureTest,
                         ::testing::Values(SaveFailureCase{"MissingFolder", "chýba/orvik.ini", false},
                                           SaveFailureCase{"PathIsAFolder", "orvik.ini", true}),
                         [](const auto &info) { return std::string(info.param.name); });


TEST_F(IniFileTest, FailedSaveLeavesTheOldFileWhole)
{
    const QByteArray old = "[Poloha]\nvlavo=10\nhore=20\n";
    writeBytes(path(), old);
    TIniFile ini(path());
    ini.WriteInteger("Nastavenie", "jazyk", 1);
    ini.WriteInteger("Nastavenie", "formatcasu", 2);

    {
        // The limit applies to this block only. It ends with the closing brace, before the file is
        // read back and the folder listed.
        const FileSizeLimit limit(8);
        EXPECT_THROW(ini.Save(), std::runtime_error);
    }
    EXPECT_EQ(readBytes(path()), old);
    // A save that goes through a temporary file must also remove it on failure, so orvik.ini has
    // to be the only file left.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"orvik.ini"}) << "a half-written file was left";
}

QString fixture(const char *name)
{
    // The ORVIK_TEST_DATA environment variable must name the test data folder. If it is unset, the
    // path starts at /platform and no fixture is found.
    return qEnvironmentVariable("ORVIK_TEST_DATA") + QStringLiteral("/platform/fixtures/") + QLatin1String(name);
}

// Hand-edited files: the program's keys are written, and every byte of the
// rest stays where it was; only a last line without an end gets one before
// a line is added after it.
struct ForeignLinesCase {
    const char *fixture;
    const char *written;
};

std::ostream &operator<<(std::ostream &out, const ForeignLinesCase &c)
{
    return out << c.fixture;
}

class ForeignLinesTest : public IniFileTest, public ::testing::WithParamInterface<ForeignLinesCase> {};

TEST_P(ForeignLinesTest, StayByteForByte)
{
    // The test edits a copy, so the fixture itself stays unchanged for later runs.
    QFile::copy(fixture(GetParam().fixture), path());
    TIniFile ini(path());
    ini.WriteInteger("Poloha", "vlavo", 120);
    ini.WriteInteger("Poloha", "hore", 80);
    ini.WriteInteger("Nastavenie", "jazyk", 2);
    ini.Save();
    EXPECT_EQ(readBytes(path()), QByteArray(GetParam().written));

    // Reads the result back through a new object, so the saved file must also be understood by the
    // reader and not only match byte for byte.
    const TIniFile again(path());
    EXPECT_EQ(again.ReadInteger("Poloha", "vlavo", 0), 120);
    EXPECT_EQ(again.ReadInteger("Poloha", "hore", 0), 80);
    EXPECT_EQ(again.ReadInteger("Nastavenie", "jazyk", 0), 2);
}

// The byte order mark stays in front of [Poloha] and does not hide the section, otherwise a second
// one would be added. In the mixed file the added keys end with \r\n, and the lone \r after [Iné]
// is kept as it stands.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ForeignLinesTest,
    ::testing::Values(ForeignLinesCase{"cr_cr_last_line.ini",
                                       "a\r\r\n[Poloha]\nvlavo=120\nhore=80\n[Nastavenie]\njazyk=2\n"},
                      ForeignLinesCase{"byte_order_mark.ini",
                                       "\xef\xbb\xbf[Poloha]\nvlavo=120\nhore=80\n[Nastavenie]\njazyk=2\n"},
                      ForeignLinesCase{"mixed_line_ends.ini",
                                       "; mixed line ends\r\n[Poloha]\nvlavo=120\r\nhore=80\r\n\r\r\n"
                                       "[Iné]\rx=1\n  \t\nlast\r\n[Nastavenie]\r\njazyk=2\r\n"}));

TEST_F(IniFileTest, ByteOrderMarkHidesNoSection)
{
    // Opens the fixture directly, which is possible because nothing is saved here. Getting 50
    // would mean that the mark had kept the section from being recognised.
    const TIniFile ini(fixture("byte_order_mark.ini"));
    EXPECT_EQ(ini.ReadInteger("Poloha", "vlavo", 50), 7);
}

} // namespace
