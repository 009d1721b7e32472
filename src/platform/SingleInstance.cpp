#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

} // namespace

TSingleInstance::TSingleInstance(const QString &name)
    : TSingleInstance(name, runtimeFolder())
{
}

TSingleInstance::TSingleInstance(const QString &name, const QString &folder)
    : m_fileName(QDir(folder).filePath(name + QStringLiteral(".lock")))
    , m_lock(m_fileName)
{
}

bool TSingleInstance::tryLock()
{
    // The default stale-lock detection stays on: it recognises a lock whose
    // owner no longer runs and removes it.
    return m_lock.isLocked() || m_lock.tryLock(0);
}
