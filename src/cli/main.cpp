#include "cli/Arguments.h"
#include "cli/Cli.h"

#include "localities/LocalityFile.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "results/DateText.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

TWriteResult WriteAll(int descriptor, QByteArrayView bytes)
{
    const char *next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // Only where SIGPIPE is ignored; otherwise the signal has ended the program, silently.
            if (errno == EPIPE)
                return {TWriteResult::Status::Closed, {}};
            return {TWriteResult::Status::Failed, QString::fromLocal8Bit(std::strerror(errno))};
        }
        next += written;
        left -= written;
    }
    return {};
}

// A standard descriptor closed by the caller (>&-) would go to the next file
// opened; held by /dev/null opened for reading, a write there fails as it
// should.
void HoldStandardDescriptors()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", O_RDONLY);
    }
}

} // namespace

int main(int argc, char **argv)
{
    HoldStandardDescriptors();

    // Taken as the bytes they are: a file name need not be UTF-8.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << ArgumentText(argv[i]);

    QCoreApplication application(argc, argv);
    TCliEnvironment environment;
    environment.today = ToQDate(Dates::Today());
    // The locality file the window uses; nothing is created.
    const TProgramFolders folders = ProcessProgramFolders();
    environment.localityFile = folders.LocalityFile();
    environment.locale = QLocale();
    environment.gazetteerFile = folders.PlacesFile(GazetteerFileName);
    environment.zoneMapFile = folders.PlacesFile(ZoneMapFileName);

    TCliResult result =
        RunCli(arguments, environment, [](QByteArrayView bytes) { return WriteAll(STDOUT_FILENO, bytes); });
    // A file system may report a failed write only when the file is closed.
    if (result.exitCode == 0 && ::close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR) {
        result = {1, WriteErrorLine(QString::fromLocal8Bit(std::strerror(errno)))};
    }
    WriteAll(STDERR_FILENO, result.error.toUtf8());
    return result.exitCode;
}
