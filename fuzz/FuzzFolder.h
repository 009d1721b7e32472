#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// One folder for the whole run, on a memory file system where there is one
// (a write there syncs at no cost), emptied before each input.
class TFuzzFolder {
public:
    TFuzzFolder()
        : m_dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/orvik-fuzz-XXXXXX")
                                                           : QDir::tempPath() + QStringLiteral("/orvik-fuzz-XXXXXX"))
    {
    }

    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // Leaves only this file, with exactly these bytes.
    void Hold(const QString &name, const QByteArray &bytes) const
    {
        QDir dir(m_dir.path());
        for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(entry);
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            Fail("cannot write the input file");
    }

    [[noreturn]] static void Fail(const char *what)
    {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }

private:
    QTemporaryDir m_dir;
};

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
