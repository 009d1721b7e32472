// Any argument vector for orvik-cli (the input's bytes, split at NUL bytes):
// the program either answers (exit code 0, nothing on standard error) or
// refuses with exit code 2, one line on standard error and nothing on
// standard output. The program's own locality file is missing, so the
// default localities answer.

#include "FuzzFolder.h"

#include "cli/Cli.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TFuzzFolder folder;

    const QStringList arguments =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(QChar(u'\0'));
    const TCliEnvironment environment{QDate(2008, 2, 4), folder.Path(QStringLiteral("lokality.xml")), QLocale::c()};
    const TCliResult result = RunCli(arguments, environment);

    if (result.exitCode == 0) {
        if (!result.error.isEmpty())
            TFuzzFolder::Fail("an answer with something on standard error");
    } else if (result.exitCode == 2) {
        if (!result.output.isEmpty())
            TFuzzFolder::Fail("a refusal with something on standard output");
        if (result.error.count(u'\n') != 1 || !result.error.endsWith(u'\n'))
            TFuzzFolder::Fail("a refusal that is not one line");
    } else {
        TFuzzFolder::Fail("an exit code other than 0 and 2");
    }
    return 0;
}
