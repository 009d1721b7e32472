/*
 * Throws the command line's input errors, with the message and each detail put through OneLine
 * first, so that every one keeps to a single line.
 */
#include "cli/InputError.h"

#include "cli/Arguments.h"

namespace {

QStringList OneLineEach(const QStringList &lines)
{
    QStringList shown;
    for (const QString &line : lines)
        shown << OneLine(line);
    return shown;
}

} // namespace

TInputError::TInputError(const QString &message, const QStringList &details)
    : std::runtime_error(OneLine(message).toStdString())
    , m_details(OneLineEach(details))
{
}

void Fail(const QString &message, const QStringList &details)
{
    throw TInputError(message, details);
}
