// The locality file among other programs and other users: files that are not
// what they seem, a file changed behind the program's back, two writers, a
// change that would make the file too large, hand edits, and what a save keeps.

#include "localities/LocalityFile.h"

#include "LocalityTestSupport.h"
#include "support/InChild.h"
#include "support/ProcessLines.h"
#include "support/SecondUser.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the file name bytes the system calls need. Callers take constData() of the temporary
// inside the call itself, because the bytes live only until the end of that full expression.
QByteArray Name(const QString &path)
{
    return QFile::encodeName(path);
}

// Builds a file by hand, without the writer under test. The declaration names no encoding, so XML
// takes the bytes as UTF-8, which is what toUtf8 gives. Field values go in unescaped, so a record
// passed here must not contain "&" or "<".
QByteArray Compact(const QVector<TLocality> &records)
{
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<SuborDat>";
    for (const TLocality &record : records) {
        bytes += "<Riadok>";
        for (int k = 0; k < LocalityFieldCount; ++k)
            bytes += QByteArray("<") + LocalityFieldNames[k] + '>' + record[k].toUtf8() + "</"
                     + LocalityFieldNames[k] + '>';
        bytes += "</Riadok>";
    }
    return bytes + "</SuborDat>\n";
}

// The test object, and with it the folder, is new for each test, so no file or lock carries over.
// The second process is a member so that TearDown can reach it however the test ended.
class LocalitySafetyTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override
    {
        // A failed ASSERT returns from the test early, perhaps with the helper still waiting for a
        // line. It is killed and waited for here, before the members go and the folder is removed.
        if (m_other.state() != QProcess::NotRunning) {
            m_other.kill();
            m_other.waitForFinished(ProcessWaitMs);
        }
    }

    QString FilePath() const { return m_dir.filePath(LocalityFileName); }
    // The files of the folder, hidden ones too.
    QStringList Entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir m_dir;
    QProcess m_other;
};

// ---------------------------------------------------------------- files that are not what they seem

struct SpecialCase {
    const char *what;
    // Puts the special thing at the path where the locality file is expected.
    std::function<void(const QString &file)> make;
    LoadOutcome outcome;
    // Null where the wording of the refusal is not compared.
    const char *why; // in English
};

// googletest names the parameter in its messages through this operator; without it a failure would
// show the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const SpecialCase &c)
{
    return out << c.what;
}

// Opening a pipe for reading blocks until a writer comes, and /dev/zero never ends, so these have
// to be told by their type before anything is read. The pagemap passes for an ordinary file by its
// type, hence the other outcome: it is refused as unreadable.
const SpecialCase SpecialCases[] = {
    {"a named pipe", [](const QString &file) { ::mkfifo(Name(file).constData(), 0600); }, LoadOutcome::NotRegular,
     "it is not an ordinary file but a named pipe (FIFO)"},
    {"a link to /dev/zero", [](const QString &file) { ::symlink("/dev/zero", Name(file).constData()); },
     LoadOutcome::NotRegular, "it is not an ordinary file but a device"},
    {"a folder", [](const QString &file) { QDir().mkdir(file); }, LoadOutcome::NotRegular,
     "it is not an ordinary file but a folder"},
    {"a link to /proc/self/pagemap", [](const QString &file) { ::symlink("/proc/self/pagemap", Name(file).constData()); },
     LoadOutcome::Unreadable, nullptr},
};

class SpecialFileTest : public LocalitySafetyTest, public testing::WithParamInterface<SpecialCase> {};

// The first load runs in a child process, so that a load which blocks or never ends can be stopped
// and reported by its signal. The second runs here, because the records and the refusal are needed
// as objects and the child hands back only a number.
TEST_P(SpecialFileTest, IsRefusedAtOnceAndLeftWhereItIs)
{
    GetParam().make(FilePath());
    // Taken before the first load, since loading itself adds a file. The System flag in Entries is
    // what makes the pipe and the link to a device show up in the list.
    const QStringList before = Entries();
    EXPECT_EQ(ResultInChild([this] { return int(LoadLocalityFile(FilePath()).outcome); }), int(GetParam().outcome))
        << "a negative number is the signal that ended a load that hung";

    const LoadResult loaded = LoadLocalityFile(FilePath());
    EXPECT_TRUE(loaded.records.isEmpty());
    if (GetParam().why) {
        EXPECT_EQ(RefusalText(loaded.refusal, ulEnglish), QLatin1String(GetParam().why));
    }
    EXPECT_EQ(LoadAnswer(loaded.outcome).effect, TLoadEffect::WithoutDatabase);
    // Nothing moved aside: only the lock file was added.
    QStringList after = Entries();
    after.removeOne(QStringLiteral(".lokality.xml.lock"));
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileTest, testing::ValuesIn(SpecialCases));

// Another user's file with mode 0600: the program cannot read it, and must
// neither call it damaged nor move it.
TEST_F(LocalitySafetyTest, AFileTheUserCannotReadIsReportedAndLeftAlone)
{
    // GTEST_SKIP returns from the test, so nothing below runs without a second user.
    if (const QString why = SecondUserUnavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    WriteBytes(FilePath(), Compact({Bratislava()}));
    ASSERT_EQ(::chmod(Name(FilePath()).constData(), 0600), 0);
    // A folder the second user may write to, so that a rename would succeed.
    ASSERT_EQ(::chmod(Name(m_dir.path()).constData(), 0777), 0);

    // The helper loads the file under the other user's id and prints the outcome on one line and
    // the system's reason on the next. The expected reason comes from strerror, so it follows the
    // wording of the C library.
    StartAsSecondUser(m_other, QStringLiteral(LOCALITY_TOOL), {QStringLiteral("load"), FilePath()});
    EXPECT_EQ(NextLine(m_other), "Unreadable");
    EXPECT_EQ(NextLine(m_other), QByteArray(std::strerror(EACCES)));
    ASSERT_TRUE(m_other.waitForFinished(ProcessWaitMs));
    // The test still owns the file, so mode 0600 lets it read the bytes back even though the
    // helper could not.
    EXPECT_EQ(ReadBytes(FilePath()), Compact({Bratislava()}));
    EXPECT_FALSE(QFileInfo::exists(FilePath() + QStringLiteral(".damaged")));
}

// A damaged file where nothing can be renamed: it stays, and the program
// does not claim to have moved it.
TEST_F(LocalitySafetyTest, ADamagedFileInAReadOnlyFolderIsLeftAndSaidSo)
{
    if (const QString why = SecondUserUnavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString folder = m_dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = QDir(folder).filePath(LocalityFileName);
    // Neither element is closed, so this cannot be well-formed XML.
    WriteBytes(file, "<SuborDat><Riadok>");
    // With 0755 the second user can pass through the outer folder to the inner one but can change
    // nothing in it.
    ASSERT_EQ(::chmod(Name(m_dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chown(Name(folder).constData(), SecondUserId, SecondUserId), 0);
    // A rename needs write permission on the folder, not on the file. Mode 0555 takes it away even
    // from the owner, so moving the file aside fails with EACCES although reading it works.
    ASSERT_EQ(::chmod(Name(folder).constData(), 0555), 0);

    StartAsSecondUser(m_other, QStringLiteral(LOCALITY_TOOL), {QStringLiteral("load"), file});
    EXPECT_EQ(NextLine(m_other), "DamagedNotMoved");
    EXPECT_EQ(NextLine(m_other), QByteArray(std::strerror(EACCES)));
    ASSERT_TRUE(m_other.waitForFinished(ProcessWaitMs));
    EXPECT_EQ(ReadBytes(file), "<SuborDat><Riadok>");

    // The load ran in another process, so its notice is put together here from the same outcome
    // and reason, to check the text the user would see.
    TLoadNotice notice;
    notice.outcome = LoadOutcome::DamagedNotMoved;
    notice.refusal.reason = QString::fromLocal8Bit(std::strerror(EACCES));
    const QString text = LoadNoticeText(notice, ulEnglish);
    EXPECT_TRUE(text.startsWith(QStringLiteral("File »lokality.xml« is damaged and cannot be moved aside: ")
                                + notice.refusal.reason + QStringLiteral("\n\r\n\r")))
        << text.toStdString();
    // The program goes on without the database in this case, so the text must not announce that it
    // stops.
    EXPECT_FALSE(text.contains(QStringLiteral("will be stopped")));
    EXPECT_EQ(LoadAnswer(LoadOutcome::DamagedNotMoved).effect, TLoadEffect::WithoutDatabase);
}

// ---------------------------------------------------------------- a file changed behind the program's back

struct ChangeCase {
    const char *what;
    std::function<void(const QString &file)> change; // what another program does after the load
};

std::ostream &operator<<(std::ostream &out, const ChangeCase &c)
{
    return out << c.what;
}

// Makes 29 records by going round the first nine defaults, which must therefore exist. The number
// added to each name keeps the repeats apart: records 0 and 9 come from the same default but end
// in " 0" and " 9".
QVector<TLocality> TwentyNine()
{
    QVector<TLocality> records;
    for (int i = 0; i < 29; ++i) {
        TLocality record = DefaultLocalities().at(i % 9);
        record[lfMesto] += QStringLiteral(" %1").arg(i);
        records.append(record);
    }
    return records;
}

const ChangeCase ChangeCases[] = {
    {"another program wrote 29 records", [](const QString &file) { WriteBytes(file, Compact(TwentyNine())); }},
    // Same size, same time of day to the second: only the bytes tell.
    {"a record's letter changed in place",
     [](const QString &file) {
         // Both words have ten letters, so the file keeps its length.
         QByteArray bytes = ReadBytes(file);
         bytes.replace("Bratislava", "Bratislavo");
         // Opened without O_TRUNC and written from offset 0, so the file stays the same one on
         // disk. Replacing it by a new file would be noticed more easily.
         const int fd = ::open(Name(file).constData(), O_WRONLY | O_CLOEXEC);
         ::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0);
         ::close(fd);
     }},
    {"a file too large to read was put in its place",
     [](const QString &file) {
         // Built under another name and then renamed over the file, so the path leads to a
         // different file in one step.
         const QString large = file + QStringLiteral(".large");
         QFile out(large);
         out.open(QIODevice::WriteOnly);
         out.write("<SuborDat>");
         // One byte past the limit is the smallest size that must be refused.
         out.resize(MaxLocalityFileSize + 1); // sparse
         out.close();
         ::rename(Name(large).constData(), Name(file).constData());
     }},
    {"it was removed", [](const QString &file) { QFile::remove(file); }},
};

class ChangedFileTest : public LocalitySafetyTest, public testing::WithParamInterface<ChangeCase> {};

// Load, change by the other program, then a write with the document of the first load. That write
// must throw and leave the path as the other program left it; only a fresh load gives a document
// that may be written.
TEST_P(ChangedFileTest, IsNeitherOverwrittenNorLostAndCanBeLoadedAgain)
{
    WriteBytes(FilePath(), Compact(DefaultLocalities()));
    LoadResult loaded = LoadLocalityFile(FilePath());
    ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded);
    GetParam().change(FilePath());
    const bool there = QFileInfo::exists(FilePath());
    // Taken after the change and before the write, so it is the other program's content that must
    // survive.
    const QByteArray theirs = there ? ReadBytes(FilePath()) : QByteArray();

    // One record fewer gives the write a real change to make, so the refusal cannot be mistaken
    // for a save with nothing to do.
    QVector<TLocality> erased = loaded.records;
    erased.removeFirst();
    try {
        WriteLocalityFile(loaded.document, erased, FilePath());
        FAIL() << "the other program's file was overwritten";
    } catch (const TLocalityFileChanged &e) {
        EXPECT_EQ(e.message(ulSlovak), QStringLiteral("Súbor »%1« medzitým zmenil iný program; zmena sa doň "
                                                      "nezapísala, aby sa jeho obsah nestratil")
                                           .arg(FilePath()));
    }
    // A removed file must stay removed: the refused write may not bring it back with the old
    // records.
    EXPECT_EQ(QFileInfo::exists(FilePath()), there);
    if (there) {
        EXPECT_EQ(ReadBytes(FilePath()), theirs);
    }

    // The file as it is now, with the change made again on it.
    LoadResult again = LoadLocalityFile(FilePath());
    if (again.outcome != LoadOutcome::Loaded && again.outcome != LoadOutcome::Missing)
        return; // a file the program does not read is never written
    // After the first change 29 records become 30. After the removal the load gives no records,
    // and the write makes a new file with this one alone.
    again.records.append(Bratislava());
    WriteLocalityFile(again.document, again.records, FilePath());
    EXPECT_EQ(ReadRecords(FilePath()), again.records);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedFileTest, testing::ValuesIn(ChangeCases));

// The document of a missing file stands for "there was nothing here". A file that has appeared
// since counts as changed, just as a rewritten one does.
TEST_F(LocalitySafetyTest, AFileMadeWhileTheDefaultsWereShownIsNotOverwritten)
{
    LoadResult missing = LoadLocalityFile(FilePath());
    ASSERT_EQ(missing.outcome, LoadOutcome::Missing);
    WriteBytes(FilePath(), Compact(TwentyNine()));
    EXPECT_THROW(WriteLocalityFile(missing.document, DefaultLocalities(), FilePath()), TLocalityFileChanged);
    EXPECT_EQ(ReadRecords(FilePath()), TwentyNine());
}

// Window A erases record 0, window B erases record 1: record 0 must not come back.
TEST_F(LocalitySafetyTest, TwoWritersNeverUndoEachOthersChanges)
{
    WriteBytes(FilePath(), Compact(DefaultLocalities()));
    // The helper loads, says so, and holds back its write until it gets a line. Waiting for
    // "loaded" makes sure that both sides start from the same file.
    m_other.start(QStringLiteral(LOCALITY_TOOL), {QStringLiteral("erase"), FilePath(), QStringLiteral("1")});
    ASSERT_EQ(NextLine(m_other), "loaded");

    LoadResult mine = LoadLocalityFile(FilePath());
    mine.records.removeFirst();
    WriteLocalityFile(mine.document, mine.records, FilePath());

    // Sent only after this side has written, so the helper's document is out of date by then. It
    // answers "changed" and its own erasure is not written.
    m_other.write("go\n");
    EXPECT_EQ(NextLine(m_other), "changed");
    EXPECT_EQ(ReadRecords(FilePath()), mine.records);
}

// While another program holds the lock, a write waits for it and comes after.
TEST_F(LocalitySafetyTest, AWriteWaitsForTheLockOfAnotherWriter)
{
    WriteBytes(FilePath(), Compact(DefaultLocalities()));
    // Loaded before the helper takes the lock, so that the write is the step that has to wait.
    LoadResult mine = LoadLocalityFile(FilePath());
    m_other.start(QStringLiteral(LOCALITY_TOOL), {QStringLiteral("hold"), FilePath(), QStringLiteral("300")});
    ASSERT_EQ(NextLine(m_other), "held");
    WriteLocalityFile(mine.document, {Bratislava()}, FilePath());
    // The helper counts the records it finds while it holds the lock. The nine defaults must still
    // be there, not the single record written above.
    EXPECT_EQ(NextLine(m_other), "9") << "the file was written while another program held its lock";
    EXPECT_EQ(ReadRecords(FilePath()), QVector<TLocality>{Bratislava()});
}

// ---------------------------------------------------------------- never write what the reader would refuse

// ">" stands as itself in a field and takes four bytes, "&gt;", as the
// writer writes it: a file of a quarter of the limit grows past it.
TEST_F(LocalitySafetyTest, AChangeThatWouldMakeTheFileTooLargeIsRefusedBeforeWriting)
{
    // Raw, the field takes a quarter of the limit and 1024 bytes more. Escaped, each byte becomes
    // four, which comes to about 4096 bytes over the limit before the rest of the file is counted.
    const qsizetype quarter = MaxLocalityFileSize / 4 + 1024;
    QByteArray bytes = Compact({Bratislava()});
    bytes.replace("<Mesto>SK - Bratislava</Mesto>", "<Mesto>" + QByteArray(quarter, '>') + "</Mesto>");
    WriteBytes(FilePath(), bytes);
    LoadResult loaded = LoadLocalityFile(FilePath());
    ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded);
    // Shows that the file is within the limit as it stands, so a refusal below can only come from
    // what the writer would make of it.
    ASSERT_LT(QFileInfo(FilePath()).size(), MaxLocalityFileSize);

    loaded.records.append(Bratislava());
    try {
        WriteLocalityFile(loaded.document, loaded.records, FilePath());
        FAIL() << "a file the program cannot read again was written";
    } catch (const TLocalityFileWouldBeTooLarge &e) {
        EXPECT_EQ(e.message(ulEnglish), QStringLiteral("The change was not written: the file \"%1\" would be larger "
                                                       "than 64 MB, which the program cannot read again. The file "
                                                       "stays as it was")
                                            .arg(FilePath()));
    }
    EXPECT_EQ(ReadBytes(FilePath()), bytes);
    // No half-written or temporary file may be left beside the original. The names come sorted,
    // the one with the dot first.
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral(".lokality.xml.lock"), QLatin1String(LocalityFileName)}));
}

// ---------------------------------------------------------------- hand edits

struct HandEditCase {
    const char *fixture;
    bool foreign; // holds what the program does not write
};

std::ostream &operator<<(std::ostream &out, const HandEditCase &c)
{
    return out << c.fixture;
}

class HandEditTest : public LocalitySafetyTest, public testing::WithParamInterface<HandEditCase> {};

// Saves twice with one document. The first save copies the original bytes beside the file if they
// hold foreign content, and reports the path; the second must neither report nor touch the copy,
// which would otherwise be replaced by the program's own output.
TEST_P(HandEditTest, IsCopiedBesideTheFileBeforeItsFirstRewriteOnly)
{
    const QByteArray original = ReadBytes(FixturePath(GetParam().fixture));
    WriteBytes(FilePath(), original);
    LoadResult loaded = LoadLocalityFile(FilePath());
    ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(loaded.document.HoldsForeignContent(), GetParam().foreign);

    // The records are unchanged, yet this counts as a rewrite: the foreign content is at stake
    // even when no record differs.
    const TWriteReport first = WriteLocalityFile(loaded.document, loaded.records, FilePath());
    const QString copy = FilePath() + QStringLiteral(".bak");
    EXPECT_EQ(first.handEditsCopy, GetParam().foreign ? copy : QString());
    EXPECT_EQ(QFileInfo::exists(copy), GetParam().foreign);
    if (!GetParam().foreign)
        return;
    EXPECT_EQ(ReadBytes(copy), original);

    // The same document is used without loading again, so it has to know the file as the first
    // save left it; otherwise this save would be refused as a change by another program.
    loaded.records.append(Bratislava());
    const TWriteReport second = WriteLocalityFile(loaded.document, loaded.records, FilePath());
    EXPECT_TRUE(second.handEditsCopy.isEmpty()) << "said twice";
    EXPECT_EQ(ReadBytes(copy), original);
}

// Both answers are covered: foreign content must give a copy, while a mere difference in form must
// not leave one behind.
const HandEditCase HandEditCases[] = {
    {"hand_comment.xml", true},
    {"hand_doctype.xml", true},
    {"hand_processing_instruction.xml", true},
    {"hand_attribute.xml", true},
    {"hand_namespace.xml", true},
    {"hand_text_between_records.xml", true},
    {"hand_markup_in_field.xml", true},
    // An element of its own, and a second name.
    {"extra_element.xml", true},
    // Records named otherwise than the writer names them.
    {"other_order.xml", true},
    // Layout, encodings, a prefixed root and an empty one: all as the writer keeps them.
    {"hand_laid.xml", false},
    {"windows_1250.xml", false},
    {"byte_order_mark.xml", false},
    {"prefixed_root.xml", false},
    {"no_children.xml", false},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, HandEditTest, testing::ValuesIn(HandEditCases));

// With ".bak" taken, the next copy gets the first free number, which starts at 2.
TEST_F(LocalitySafetyTest, AnEarlierCopyOfHandEditsIsNeverOverwritten)
{
    WriteBytes(FilePath() + QStringLiteral(".bak"), "an earlier copy");
    const QByteArray original = ReadBytes(FixturePath("hand_comment.xml"));
    WriteBytes(FilePath(), original);
    LoadResult loaded = LoadLocalityFile(FilePath());
    const TWriteReport report = WriteLocalityFile(loaded.document, loaded.records, FilePath());
    EXPECT_EQ(report.handEditsCopy, FilePath() + QStringLiteral(".bak-2"));
    EXPECT_EQ(ReadBytes(FilePath() + QStringLiteral(".bak")), "an earlier copy");
    EXPECT_EQ(ReadBytes(FilePath() + QStringLiteral(".bak-2")), original);
}

// ---------------------------------------------------------------- what a save keeps

TEST_F(LocalitySafetyTest, AFileWithASecondNameKeepsItAndItsMode)
{
    WriteBytes(FilePath(), Compact(DefaultLocalities()));
    const QString other = m_dir.filePath(QStringLiteral("shared.xml"));
    ASSERT_EQ(::link(Name(FilePath()).constData(), Name(other).constData()), 0);
    // The mode belongs to the file and not to a name, so this sets it for both names.
    ASSERT_EQ(::chmod(Name(FilePath()).constData(), 0640), 0);

    LoadResult loaded = LoadLocalityFile(FilePath());
    loaded.records.removeFirst();
    WriteLocalityFile(loaded.document, loaded.records, FilePath());
    // Read through the second name. A save that put a new file in place of the old one would leave
    // the former records here.
    EXPECT_EQ(ReadRecords(other), loaded.records);
    struct stat status {};
    ASSERT_EQ(::stat(Name(FilePath()).constData(), &status), 0);
    EXPECT_EQ(status.st_nlink, 2u);
    // The mask drops the bits for the file type and keeps the permissions with the set-id and
    // sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

} // namespace
