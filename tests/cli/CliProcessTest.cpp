// The built orvik-cli as scripts run it: in a working folder of its own, its
// output read from a pipe or sent to a file, under the limits a caller sets.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct ProcessRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// What a child does to itself before it becomes orvik-cli.
struct ChildSetup {
    std::vector<QByteArray> arguments; // bytes as they are, UTF-8 or not
    QByteArray folder;
    std::vector<QByteArray> environment; // NAME=value, over the test's own
    rlim_t addressSpace = RLIM_INFINITY;
    int processors = 0; // 0: as many as the test has
    enum class Output { Pipe, File, Closed } output = Output::Pipe;
    QByteArray outputFile;
    bool ignoreSigpipe = false;
};

std::vector<QByteArray> Environment(const std::vector<QByteArray> &over)
{
    std::vector<QByteArray> all;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        const QByteArray name = variable.left(variable.indexOf('=') + 1);
        if (std::none_of(over.begin(), over.end(), [&](const QByteArray &o) { return o.startsWith(name); }))
            all.push_back(variable);
    }
    all.insert(all.end(), over.begin(), over.end());
    return all;
}

// orvik-cli started by hand: QProcess takes its arguments as text, and sets
// neither limits nor signal dispositions.
class Child {
public:
    explicit Child(const ChildSetup &setup)
    {
        std::vector<QByteArray> arguments{QByteArrayLiteral(ORVIK_CLI_EXECUTABLE)};
        arguments.insert(arguments.end(), setup.arguments.begin(), setup.arguments.end());
        const std::vector<QByteArray> environment = Environment(setup.environment);
        std::vector<char *> argv;
        for (const QByteArray &a : arguments)
            argv.push_back(const_cast<char *>(a.constData()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (const QByteArray &e : environment)
            envp.push_back(const_cast<char *>(e.constData()));
        envp.push_back(nullptr);
        int out[2], err[2];
        EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(err, O_CLOEXEC), 0);
        // The first of the processors this test may use.
        cpu_set_t allowed, processors;
        CPU_ZERO(&processors);
        sched_getaffinity(0, sizeof allowed, &allowed);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < setup.processors; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                CPU_SET(cpu, &processors);
                ++taken;
            }
        }

        m_pid = fork();
        if (m_pid == 0) {
            // Only calls that are safe between fork and exec.
            if (chdir(setup.folder.constData()) != 0)
                _exit(126);
            if (setup.output == ChildSetup::Output::Pipe)
                dup2(out[1], STDOUT_FILENO);
            else if (setup.output == ChildSetup::Output::File)
                dup2(open(setup.outputFile.constData(), O_WRONLY), STDOUT_FILENO);
            else
                close(STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            const rlimit limit{setup.addressSpace, setup.addressSpace};
            setrlimit(RLIMIT_AS, &limit);
            if (setup.processors > 0)
                sched_setaffinity(0, sizeof processors, &processors);
            signal(SIGPIPE, setup.ignoreSigpipe ? SIG_IGN : SIG_DFL);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        m_out = out[0];
        m_err = err[0];
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child()
    {
        if (m_pid > 0 && !m_reaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        CloseOutput();
        close(m_err);
    }

    pid_t Pid() const { return m_pid; }

    // Up to `size` bytes of standard output; empty at its end.
    QByteArray Read(qsizetype size = 1 << 20)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        ssize_t got;
        do
            got = read(m_out, bytes.data(), std::size_t(size));
        while (got < 0 && errno == EINTR);
        bytes.resize(std::max<ssize_t>(got, 0));
        return bytes;
    }

    // The first `count` lines of standard output, as they arrive.
    QByteArray ReadLines(int count)
    {
        QByteArray lines;
        char c = 0;
        while (count > 0 && read(m_out, &c, 1) == 1) {
            lines.append(c);
            count -= c == '\n' ? 1 : 0;
        }
        return lines;
    }

    void CloseOutput()
    {
        if (m_out >= 0)
            close(m_out);
        m_out = -1;
    }

    struct End {
        int status;
        QByteArray err;
        double cpuSeconds;
    };

    End Wait()
    {
        QByteArray err;
        char buffer[4096];
        for (ssize_t got; (got = read(m_err, buffer, sizeof buffer)) != 0;) {
            if (got > 0)
                err.append(buffer, got);
            else if (errno != EINTR)
                break;
        }
        int status = 0;
        rusage usage{};
        EXPECT_EQ(wait4(m_pid, &status, 0, &usage), m_pid);
        m_reaped = true;
        const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
        return {status, err, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
    }

    // The processor time the child has used so far.
    double CpuSeconds() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = stat.readAll();
        // Fields after the command's name in parentheses: utime and stime are the 12th and 13th.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    bool m_reaped = false;
};

bool ExitedWith(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

std::string Status(int status)
{
    return WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                             : "signal " + std::to_string(WTERMSIG(status));
}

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

    ChildSetup setup(std::vector<QByteArray> arguments) const
    {
        ChildSetup s;
        s.arguments = std::move(arguments);
        s.folder = QFile::encodeName(folder.path());
        return s;
    }

    // A locality file of `count` valid places spread over the globe, named
    // "Place 1" ... in the order written.
    QByteArray writeGazetteer(int count, const char *name = "gazetteer.xml") const
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SuborDat>";
        for (int i = 1; i <= count; ++i) {
            xml += "<Riadok><Mesto>Place " + QByteArray::number(i) + "</Mesto><Hod>"
                + QByteArray::number(i % 25 - 12) + "</Hod><Min>" + QByteArray::number(i % 4 * 15) + "</Min><ZS1>"
                + QByteArray::number(i % 89) + "</ZS1><ZS2>" + QByteArray::number(i % 60) + "</ZS2><ZS3>"
                + QByteArray::number(i * 7 % 60) + "</ZS3><ZS4>" + (i % 2 ? "N" : "S") + "</ZS4><ZD1>"
                + QByteArray::number(i % 180) + "</ZD1><ZD2>" + QByteArray::number(i * 3 % 60) + "</ZD2><ZD3>"
                + QByteArray::number(i * 11 % 60) + "</ZD3><ZD4>" + (i % 3 ? "E" : "W") + "</ZD4></Riadok>";
        }
        xml += "</SuborDat>\n";
        return writeFile(name, xml);
    }

    QByteArray writeFile(const QByteArray &name, const QByteArray &bytes) const
    {
        const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
        const int descriptor = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(descriptor, 0) << std::strerror(errno);
        EXPECT_EQ(write(descriptor, bytes.constData(), std::size_t(bytes.size())), bytes.size());
        close(descriptor);
        return path;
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

// The program finds the world's places and zones beside itself, started
// from any folder; the values are GeoNames' for Bratislava.
TEST_F(CliProcessTest, FindsTheWorldsPlacesBesideItself)
{
    const ProcessRun found = run({"--find", "bratislava", "--limit", "1", "--csv"});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_EQ(found.out, QByteArray("name,country,latitude,longitude,zone,population\n"
                                    "SK - Bratislava,SK,48.15,17.116944444444446,Europe/Bratislava,\n"));
    const ProcessRun world = run({"--find", "bratislava, sk", "--limit", "2", "--ndjson"});
    EXPECT_TRUE(world.out.contains("\"name\": \"Bratislava\", \"country\": \"SK\", \"latitude\": 48.14816, "
                                   "\"longitude\": 17.10674, \"zone\": \"Europe/Bratislava\", \"population\": 423737"))
        << world.out.toStdString();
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

// Holding the whole output of 2,000 places through a year would take more
// than 240 MB as JSON's bytes alone; the run must end well within half that.
TEST_F(CliProcessTest, ABigJobRunsWithinAMemoryLimitFarBelowItsOutput)
{
    constexpr int places = 2000;
    constexpr rlim_t limitMb = 128;
    ChildSetup s = setup({"--db", writeGazetteer(places), "--all-places", "--year", "2024", "--json"});
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer maps terabytes of shadow memory, so no address-space
    // limit can hold; it enforces one of its own on resident memory, freed
    // memory kept aside for its checks included.
    QByteArray options = qgetenv("ASAN_OPTIONS");
    options += ":hard_rss_limit_mb=" + QByteArray::number(limitMb) + ":quarantine_size_mb=16";
    s.environment.push_back("ASAN_OPTIONS=" + options);
#else
    // Each thread's stack and malloc arena count as reserved address space:
    // a few processors and one arena keep them within the limit.
    s.addressSpace = limitMb << 20;
    s.processors = 4;
    s.environment.push_back("GLIBC_TUNABLES=glibc.malloc.arena_max=1");
#endif
    Child child(s);
    qint64 lines = 0;
    QByteArray tail;
    for (QByteArray chunk; !(chunk = child.Read()).isEmpty();) {
        lines += chunk.count('\n');
        tail = (tail + chunk).right(1024);
    }
    const Child::End end = child.Wait();
    EXPECT_TRUE(ExitedWith(end.status, 0)) << Status(end.status) << ' ' << end.err.toStdString();
    EXPECT_TRUE(end.err.isEmpty()) << end.err.toStdString();
    EXPECT_EQ(lines, 1 + qint64(places) * 366 + 1); // "[", a line per place and day, "]"
    EXPECT_TRUE(tail.contains("\"place\": \"Place 2000\", ")) << tail.toStdString();
    EXPECT_TRUE(tail.endsWith("}\n]\n")) << tail.toStdString();
}

// The first lines come while most of the work is still to be done: the
// processor time the child has used by then is a small part of its whole.
TEST_F(CliProcessTest, TheFirstLinesArriveLongBeforeTheJobEnds)
{
    Child child(setup({"--db", writeGazetteer(500), "--all-places", "--year", "2024", "--csv"}));
    const QByteArray first = child.ReadLines(2);
    const double cpuAtFirstLines = child.CpuSeconds();
    EXPECT_TRUE(first.startsWith("place,")) << first.toStdString();
    EXPECT_TRUE(first.contains("\nPlace 1,")) << first.toStdString();
    while (!child.Read().isEmpty()) {
    }
    const Child::End end = child.Wait();
    ASSERT_TRUE(ExitedWith(end.status, 0)) << Status(end.status) << ' ' << end.err.toStdString();
    EXPECT_GE(cpuAtFirstLines, 0);
    EXPECT_LT(cpuAtFirstLines, end.cpuSeconds / 4) << "of " << end.cpuSeconds << " s";
}

struct WriteErrorCase {
    const char *what;
    std::vector<QByteArray> arguments;
    ChildSetup::Output output;
    int error; // errno of the failed write
};

std::ostream &operator<<(std::ostream &out, const WriteErrorCase &c)
{
    return out << c.what;
}

class CliWriteErrorTest : public CliProcessTest, public testing::WithParamInterface<WriteErrorCase> {};

TEST_P(CliWriteErrorTest, EndsWithExitCodeOneAndTheReason)
{
    ChildSetup s = setup(GetParam().arguments);
    s.output = GetParam().output;
    s.outputFile = "/dev/full";
    Child child(s);
    const Child::End end = child.Wait();
    EXPECT_TRUE(ExitedWith(end.status, 1)) << Status(end.status);
    EXPECT_EQ(end.err, "orvik-cli: cannot write the output: " + QByteArray(std::strerror(GetParam().error)) + '\n');
}

const std::vector<QByteArray> aYearOfPlaces{"--all-places", "--year", "2024", "--csv"};

INSTANTIATE_TEST_SUITE_P(Outputs, CliWriteErrorTest, testing::Values(
    WriteErrorCase{"a year to a full disk", aYearOfPlaces, ChildSetup::Output::File, ENOSPC},
    WriteErrorCase{"a day to a full disk", {"--place", "SK - Sliač", "--json"}, ChildSetup::Output::File, ENOSPC},
    WriteErrorCase{"help to a full disk", {"--help"}, ChildSetup::Output::File, ENOSPC},
    WriteErrorCase{"easter to a full disk", {"--easter", "2024"}, ChildSetup::Output::File, ENOSPC},
    WriteErrorCase{"the moon to a full disk", {"--moon", "2024-01-01", "--ndjson"}, ChildSetup::Output::File, ENOSPC},
    WriteErrorCase{"a year to a closed output", aYearOfPlaces, ChildSetup::Output::Closed, EBADF},
    WriteErrorCase{"the version to a closed output", {"--version"}, ChildSetup::Output::Closed, EBADF}));

// A reader that has read enough (| head -1) ends the program silently:
// the signal ends it where the caller left SIGPIPE as it is; where the
// caller ignores it, the program stops with exit code 0.
TEST_F(CliProcessTest, AClosedPipeEndsTheRunSilently)
{
    for (const bool ignored : {false, true}) {
        ChildSetup s = setup(aYearOfPlaces);
        s.ignoreSigpipe = ignored;
        Child child(s);
        EXPECT_TRUE(child.ReadLines(1).startsWith("place,"));
        child.CloseOutput();
        const Child::End end = child.Wait();
        if (ignored)
            EXPECT_TRUE(ExitedWith(end.status, 0)) << Status(end.status);
        else
            EXPECT_TRUE(WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGPIPE) << Status(end.status);
        EXPECT_TRUE(end.err.isEmpty()) << end.err.toStdString();
    }
}

// Slovak collation puts "Ch" after "H" and "Č" after "C"; the root collation
// of C does neither. The file's order holds under both.
TEST_F(CliProcessTest, AllPlacesKeepTheFilesOrderUnderEveryLanguage)
{
    const QStringList names{"SK - Zvolen", "SK - Čadca", "SK - Hronec", "SK - Cukor", "SK - Chrenovec", "SK - Ábelová"};
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SuborDat>";
    for (const QString &name : names) {
        xml += "<Riadok><Mesto>" + name.toUtf8()
            + "</Mesto><Hod>1</Hod><Min>0</Min><ZS1>48</ZS1><ZS2>0</ZS2><ZS3>0</ZS3><ZS4>N</ZS4>"
              "<ZD1>19</ZD1><ZD2>0</ZD2><ZD3>0</ZD3><ZD4>E</ZD4></Riadok>";
    }
    xml += "</SuborDat>\n";
    const QByteArray file = writeFile("lokality.xml", xml);
    for (const char *language : {"LANG=sk_SK.UTF-8", "LANG=C.UTF-8", "LANG=hu_HU.UTF-8"}) {
        ChildSetup s = setup({"--db", file, "--all-places", "--date", "2024-06-21", "--csv"});
        s.environment = {language, "LC_ALL=", "LC_COLLATE="};
        Child child(s);
        QByteArray out;
        for (QByteArray chunk; !(chunk = child.Read()).isEmpty();)
            out += chunk;
        const Child::End end = child.Wait();
        ASSERT_TRUE(ExitedWith(end.status, 0)) << language << ' ' << end.err.toStdString();
        QStringList listed;
        for (const QByteArray &line : out.split('\n').mid(1, names.size()))
            listed << QString::fromUtf8(line.left(line.indexOf(',')));
        EXPECT_EQ(listed, names) << language;
    }
}

// A file name is bytes: one that is not UTF-8 is opened as it is, and shown
// escaped where it is named.
TEST_F(CliProcessTest, ALocalityFileWhoseNameIsNotUtf8IsOpenedByItsBytes)
{
    writeGazetteer(3, "lokality-\xff\xfe.xml");
    const QByteArray present = QFile::encodeName(folder.path()) + "/lokality-\xff\xfe.xml";
    const QByteArray missing = QFile::encodeName(folder.path()) + "/chýba-\xe1.xml";
    {
        Child child(setup({"--db", present, "--all-places", "--date", "2024-06-21", "--csv"}));
        const QByteArray out = child.ReadLines(4);
        const Child::End end = child.Wait();
        EXPECT_TRUE(ExitedWith(end.status, 0)) << Status(end.status) << ' ' << end.err.toStdString();
        EXPECT_TRUE(out.contains("\nPlace 3,")) << out.toStdString();
    }
    {
        Child child(setup({"--db", missing, "--all-places"}));
        const Child::End end = child.Wait();
        EXPECT_TRUE(ExitedWith(end.status, 2)) << Status(end.status);
        EXPECT_TRUE(end.err.endsWith("/chýba-\\xe1.xml\"\n")) << end.err.toStdString();
    }
}

} // namespace
