#include "platform/SafeFile.h"

#include "texts/Texts.h"

#include <QDir>
#include <QSaveFile>

namespace {

QString messageText(const TTriText &message, TUiLanguage language, const QString &path, const QString &reason)
{
    return message.in(language).arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

TFileWriteError::TFileWriteError(const QString &path, const QString &reason)
    : TFileWriteError(path, reason, Boxes::FileNotWritten)
{
}

TFileWriteError::TFileWriteError(const QString &path, const QString &reason, const TTriText &message)
    : std::runtime_error(messageText(message, ulEnglish, path, reason).toStdString())
    , m_path(path)
    , m_reason(reason)
    , m_message(&message)
{
}

QString TFileWriteError::message(TUiLanguage language) const
{
    return messageText(*m_message, language, m_path, m_reason);
}

void WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    // Unbuffered: a write that stops short (a full disk) sets no error that
    // commit() would see, and must be caught before the cut-off file takes
    // the old one's place. An uncommitted QSaveFile removes its new file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TFileWriteError(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("only part of the data could be written");
        throw TFileWriteError(path, reason);
    }
    if (!file.commit())
        throw TFileWriteError(path, file.errorString());
}
