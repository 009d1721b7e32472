// Any argument vector for orvik-cli (the input's bytes, split at NUL bytes):
// the program either answers (exit code 0, nothing on standard error) or
// refuses with exit code 2, one line on standard error (and the candidates
// of a name that several places bear, each on a line of its own after two
// blanks) and nothing on standard output. The program's own locality file is
// missing, so the default localities answer; a small gazetteer stands for the
// world's places. The reader of the output leaves after a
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
    const TCliEnvironment environment{QDate(2008, 2, 4), folder.Path(QStringLiteral("lokality.xml")), QLocale::c(),
                                      QStringLiteral(ORVIK_FUZZ_GAZETTEER), QStringLiteral(ORVIK_FUZZ_ZONE_MAP)};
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
        const QStringList lines = result.error.split(u'\n');
        if (lines.size() < 2 || !lines.back().isEmpty() || !lines.front().startsWith(QStringLiteral("orvik-cli: ")))
            TFuzzFolder::Fail("a refusal that is not one line");
        for (const QString &candidate : lines.mid(1, lines.size() - 2)) {
            if (!candidate.startsWith(QStringLiteral("  ")))
                TFuzzFolder::Fail("a refusal whose further lines are no candidates");
        }
    } else {
        TFuzzFolder::Fail("an exit code other than 0 and 2");
    }
    return 0;
}
