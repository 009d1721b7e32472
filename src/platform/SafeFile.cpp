#include "platform/SafeFile.h"

#include <QDir>
#include <QSaveFile>

TFileWriteError::TFileWriteError(const QString &path, const QString &reason)
    : std::runtime_error(
          QStringLiteral("Cannot write file \"%1\": %2").arg(QDir::toNativeSeparators(path), reason).toStdString())
    , m_path(path)
    , m_reason(reason)
{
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
