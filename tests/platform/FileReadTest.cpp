// What the program reads, and what it refuses to: every kind of thing a
// path can name, files that claim a size they do not have, and how a file
// is known again before it is written.

#include "platform/FileRead.h"
#include "texts/Texts.h"

#include "support/InChild.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The bytes that system calls take for a path. Used as a temporary in a call, they live until the
// call is over, so constData() is valid there.
QByteArray Name(const QString &path)
{
    return QFile::encodeName(path);
}

// Runs the read in a child process, so that a read that hangs ends the child and not the whole
// test run. Just a number comes back, hence the cast.
int StatusInChild(const std::function<TReadStatus()> &read)
{
    return ResultInChild([&read] { return int(read()); });
}

class FileReadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    void write(const QString &file, const QByteArray &bytes) const
    {
        // Closed on leaving the function, so the bytes are in the file before the next read.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

// The path names something that is not an ordinary file.
struct SpecialCase {
    const char *what;
    std::function<QString(const QString &folder)> make; // makes it in the folder, returns its path
    TFileKind kind;
};

std::ostream &operator<<(std::ostream &out, const SpecialCase &c)
{
    return out << c.what;
}

QString Link(const QString &folder, const char *target)
{
    const QString link = QDir(folder).filePath(QStringLiteral("lokality.xml"));
    ::symlink(target, Name(link).constData());
    return link;
}

// A plain open of such a pipe for reading waits until a writer comes, which is the hang the test
// looks for.
QString Fifo(const QString &folder)
{
    const QString fifo = QDir(folder).filePath(QStringLiteral("lokality.xml"));
    ::mkfifo(Name(fifo).constData(), 0600);
    return fifo;
}

const SpecialCase SpecialCases[] = {
    {"a named pipe nobody writes to", Fifo, TFileKind::Pipe},
    // Someone holds its other end open: a reader that opened it would then
    // wait for bytes that never come.
    {"a named pipe held open by a writer",
     [](const QString &folder) {
         // Opened below for both reading and writing, since opening for writing alone would wait
         // for a reader.
         const QString fifo = Fifo(folder);
         ::open(Name(fifo).constData(), O_RDWR | O_CLOEXEC); // left open for the test's life
         return fifo;
     },
     TFileKind::Pipe},
    {"a link to /dev/zero", [](const QString &folder) { return Link(folder, "/dev/zero"); }, TFileKind::Device},
    {"a link to /dev/null", [](const QString &folder) { return Link(folder, "/dev/null"); }, TFileKind::Device},
    {"a folder",
     [](const QString &folder) {
         const QString inner = QDir(folder).filePath(QStringLiteral("lokality.xml"));
         QDir().mkdir(inner);
         return inner;
     },
     TFileKind::Folder},
    {"a socket",
     [](const QString &folder) {
         const QString socket = QDir(folder).filePath(QStringLiteral("lokality.xml"));
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The address starts as zeros and its last byte is left alone, so the path ends with a
         // zero even when it is cut.
         std::strncpy(address.sun_path, Name(socket).constData(), sizeof address.sun_path - 1);
         // It is bind() that makes the entry in the folder; the socket need not listen.
         const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
         ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
         return socket;
     },
     TFileKind::Socket},
};

class SpecialFileTest : public FileReadTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialFileTest, IsRefusedWithoutWaitingAndWithoutReading)
{
    const QString special = GetParam().make(m_dir.path());
    // Reading to the limit would make /dev/zero TooLarge and /dev/null an empty file; NotRegular
    // shows that the kind decided.
    EXPECT_EQ(StatusInChild([&] { return ReadRegularFile(special, 1 << 20).status; }), int(TReadStatus::NotRegular))
        << "a negative number is the signal that ended a read that hung";

    // Read once more in this process, as the child hands back just the status and the refusal is
    // needed too.
    const TFileRead read = ReadRegularFile(special, 1 << 20);
    EXPECT_EQ(read.refusal.kind, GetParam().kind);
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_EQ(RefusalText(read.refusal, ulEnglish),
              QStringLiteral("it is not an ordinary file but ") + FileKindName(int(GetParam().kind)).in(ulEnglish));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileTest, ::testing::ValuesIn(SpecialCases));

// Files of /proc say they are empty and give what they like.
struct ProcCase {
    const char *file;
    qint64 limit;
    std::vector<TReadStatus> answers; // any of these
};

std::ostream &operator<<(std::ostream &out, const ProcCase &c)
{
    return out << c.file << " within " << c.limit << " bytes";
}

class ProcFileTest : public FileReadTest, public ::testing::WithParamInterface<ProcCase> {};

TEST_P(ProcFileTest, IsReadWithinTheLimitWhateverItsSize)
{
    // /proc/self is resolved by whoever opens it, so the child below reads its own maps and not
    // the test's.
    const QString link = Link(m_dir.path(), GetParam().file);
    struct stat status {};
    ASSERT_EQ(::stat(Name(link).constData(), &status), 0);
    // The case is about files that state a size of 0 and still give bytes; with a true size it
    // would prove nothing.
    ASSERT_EQ(status.st_size, 0) << "the file no longer claims to be empty";

    const int answer = StatusInChild([&] { return ReadRegularFile(link, GetParam().limit).status; });
    EXPECT_NE(std::find(GetParam().answers.begin(), GetParam().answers.end(), TReadStatus(answer)),
              GetParam().answers.end())
        << "status " << answer;
}

// By their stated size of 0 all three would fit, so the limit has to be kept while reading. 64 <<
// 20 is 64 MiB, far less than pagemap can give.
const ProcCase ProcCases[] = {
    // A line of it is longer than the limit.
    {"/proc/self/maps", 64, {TReadStatus::TooLarge}},
    {"/proc/self/maps", 1 << 20, {TReadStatus::Read}},
    // Eight bytes for every page of the address space: many gigabytes. It
    // answers a read of a length that is no multiple of eight with EINVAL.
    {"/proc/self/pagemap", 64 << 20, {TReadStatus::TooLarge, TReadStatus::Unreadable}},
};

INSTANTIATE_TEST_SUITE_P(Proc, ProcFileTest, ::testing::ValuesIn(ProcCases));

TEST_F(FileReadTest, AnOrdinaryFileIsReadWhole)
{
    write(path("lokality.xml"), "abc");
    // The limit is the very size of the file: three bytes within 3 are read, four in the next test
    // are not.
    const TFileRead read = ReadRegularFile(path("lokality.xml"), 3);
    EXPECT_EQ(read.status, TReadStatus::Read);
    EXPECT_EQ(read.bytes, "abc");
    EXPECT_TRUE(read.identity.exists);
    EXPECT_EQ(read.identity.size, 3);
    // SHA-1 of "abc", FIPS 180-2, appendix A.1.
    EXPECT_EQ(read.identity.digest.toHex(), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(FileReadTest, OneByteMoreThanTheLimitIsTooLarge)
{
    write(path("lokality.xml"), "abcd");
    const TFileRead read = ReadRegularFile(path("lokality.xml"), 3);
    EXPECT_EQ(read.status, TReadStatus::TooLarge);
    // No part of the file is handed on, not even the three bytes that fit.
    EXPECT_TRUE(read.bytes.isEmpty());
    // The text names the limit in whole megabytes, so 3 bytes become 0.
    EXPECT_EQ(RefusalText(read.refusal, ulEnglish), QStringLiteral("it is larger than 0 MB"));
}

TEST_F(FileReadTest, NothingThereIsMissing)
{
    const TFileRead read = ReadRegularFile(path("lokality.xml"), 100);
    EXPECT_EQ(read.status, TReadStatus::Missing);
    EXPECT_FALSE(read.identity.exists);
    // A file that is not there has the identity of a default object, so "was missing" compares
    // like any other state.
    EXPECT_EQ(IdentityFound(read), TFileIdentity());
}

TEST_F(FileReadTest, APathThroughAFileIsUnreadableWithTheSystemsReason)
{
    write(path("a file"), "x");
    // A plain file used as a folder gives ENOTDIR, not ENOENT, and must not be taken for a missing
    // file.
    const TFileRead read = ReadRegularFile(path("a file") + QStringLiteral("/lokality.xml"), 100);
    EXPECT_EQ(read.status, TReadStatus::Unreadable);
    // The system's reason is passed on as it is, whichever language is asked for.
    EXPECT_EQ(RefusalText(read.refusal, ulSlovak), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
}

// What another program may do to a file between two of the program's own
// reads; each must make the file another one.
struct ChangeCase {
    const char *what;
    std::function<void(const QString &file)> change;
};

std::ostream &operator<<(std::ostream &out, const ChangeCase &c)
{
    return out << c.what;
}

// Writes into the existing file and makes no new one, so its inode stays the same. Size, times and
// content are left to tell the change.
void Overwrite(const QString &file, const QByteArray &bytes, bool keepTimes)
{
    // Has to be read before the open, which cuts the file to nothing and so changes its time.
    struct stat before {};
    ::stat(Name(file).constData(), &before);
    const int fd = ::open(Name(file).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ::write(fd, bytes.constData(), size_t(bytes.size()));
    // Comes after the write, which would set the time anew. The access and modification times go
    // back, in the order futimens() takes them; the change time cannot be set this way.
    if (keepTimes) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ::futimens(fd, times);
    }
    ::close(fd);
}

// No single property notices all of these. "<a>2</a>" has 8 bytes as "<a>1</a>" has, so the size
// is the same; with the time set back, the modification time is too; and a new file of the same
// bytes has the same digest.
const ChangeCase ChangeCases[] = {
    {"rewritten in place, same size", [](const QString &file) { Overwrite(file, "<a>2</a>", false); }},
    {"rewritten in place, same size, its time set back",
     [](const QString &file) { Overwrite(file, "<a>2</a>", true); }},
    {"grown", [](const QString &file) { Overwrite(file, "<a>12</a>", false); }},
    {"replaced by a new file of the same bytes",
     [](const QString &file) {
         // Both files exist until the rename, so the new one is sure to have another inode;
         // removing first could let the number be used again.
         const QString other = file + QStringLiteral(".new");
         QFile::copy(file, other);
         ::rename(Name(other).constData(), Name(file).constData());
     }},
    {"removed", [](const QString &file) { QFile::remove(file); }},
    {"replaced by a named pipe",
     [](const QString &file) {
         // The name must be free, as mkfifo() fails on one that exists.
         QFile::remove(file);
         ::mkfifo(Name(file).constData(), 0600);
     }},
};

class IdentityTest : public FileReadTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(IdentityTest, AChangedFileIsAnotherFile)
{
    const QString file = path("lokality.xml");
    write(file, "<a>1</a>");
    const TFileIdentity seen = ReadRegularFile(file, 100).identity;
    // Two reads of an untouched file have to agree, or the inequality below would hold for any
    // file.
    EXPECT_EQ(IdentityFound(ReadRegularFile(file, 100)), seen) << "unchanged, yet another file";
    GetParam().change(file);
    // Asked for failed reads too: a removed file and a pipe must also differ from the file seen
    // before.
    EXPECT_NE(IdentityFound(ReadRegularFile(file, 100)), seen);
}

INSTANTIATE_TEST_SUITE_P(Changes, IdentityTest, ::testing::ValuesIn(ChangeCases));

} // namespace
