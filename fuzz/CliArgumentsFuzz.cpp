// Any argument vector for orvik-cli (the input's bytes, split at NUL bytes):
// the program either answers (exit code 0, nothing on standard error) or
// refuses with exit code 2, one line on standard error and nothing on
// standard output. The program's own locality file is missing, so the
// default localities answer. The reader of the output leaves after a
// megabyte, as `| head` would, so that a run of many years ends soon.

#include "FuzzFolder.h"

#include "cli/Arguments.h"
#include "cli/Cli.h"

#include <cstddef>
#include <cstdint>

namespace {
constexpr qsizetype readerLeavesAfter = 1 << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TFuzzFolder folder;

    // As the program takes its arguments: bytes that are not UTF-8 kept as they are.
    const QStringList arguments =
        ArgumentText(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size))).split(QChar(u'\0'));
    const TCliEnvironment environment{QDate(2008, 2, 4), folder.Path(QStringLiteral("lokality.xml")), QLocale::c()};
    qsizetype written = 0;
    const TCliResult result = RunCli(arguments, environment, [&written](QByteArrayView bytes) {
        written += bytes.size();
        return TWriteResult{written > readerLeavesAfter ? TWriteResult::Status::Closed : TWriteResult::Status::Written, {}};
    });

    if (result.exitCode == 0) {
        if (!result.error.isEmpty())
            TFuzzFolder::Fail("an answer with something on standard error");
    } else if (result.exitCode == 2) {
        if (written > 0)
            TFuzzFolder::Fail("a refusal with something on standard output");
        if (result.error.count(u'\n') != 1 || !result.error.endsWith(u'\n'))
            TFuzzFolder::Fail("a refusal that is not one line");
    } else {
        TFuzzFolder::Fail("an exit code other than 0 and 2");
    }
    return 0;
}
