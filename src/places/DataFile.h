#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <mutex>

// One of the program's data files, read whole the first time anything is
// asked of it and never before, by whichever thread asks first.
class TDataFile {
public:
    // Keeps what a file's content holds; gives the fault found, and then
    // keeps nothing, or an empty text.
    using TTake = std::function<QString(QByteArray content)>;

    TDataFile(QString filePath, qint64 largestSize, TTake take);
    TDataFile(const TDataFile &) = delete;
    TDataFile &operator=(const TDataFile &) = delete;

    // Whether the file could be read and understood; reads it the first time.
    bool Available() const;
    // Why it could not: the file and the first fault found; empty while
    // nothing is wrong.
    QString Problem() const;

protected:
    // Reads the file unless it has been read already.
    void Load() const;

private:
    QString m_filePath;
    qint64 m_largestSize;
    TTake m_take;
    mutable std::once_flag m_loaded;
    mutable QString m_problem;
};
