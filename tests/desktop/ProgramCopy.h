#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class XServer;

inline const QString mainTitle = QStringLiteral(" Orvik 4.0");

// The built program copied into a folder of its own, as a user unpacks it:
// it keeps orvik.ini and lokality.xml beside itself there.
class ProgramCopy {
public:
    ProgramCopy();

    // The folders are there and the executable is in place.
    bool valid() const { return m_valid; }
    // Puts the pictures and help pages beside the executable, as the build does.
    bool copyData();

    QString path() const { return filePath(QStringLiteral("orvik")); }
    // The runtime folder the copy is started with: its single-instance lock.
    QString runtimeFolder() const { return m_runtime.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // How a start differs from the usual one.
    struct Start {
        QString currentDir; // empty: the copy's own folder
        QString path;       // PATH, the folders searched for programs; empty: the machine's
    };
    // Starts the copy on the X server, in its own folder, with a home of its own.
    void start(QProcess &process, const XServer &x, const Start &how = {}) const;

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
    bool m_valid = false;
};
