#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

// What the command-line program takes from its surroundings; tests pass their own.
struct TCliEnvironment {
    QDate today;
    QString localityFile;  // the program's own lokality.xml
    QLocale locale;        // month names and the time separator of result lines
    QString gazetteerFile; // the world's places, read only when a name asks for them
    QString zoneMapFile;   // the time zone of a point, read only for the place's own clock
};

// How a write of output went: all bytes written, the reader gone (a closed
// pipe), or failed for the reason given (a full disk, a closed file).
struct TWriteResult {
    enum class Status { Written, Closed, Failed };
    Status status = Status::Written;
    QString reason;
};

// Where the output goes, piece by piece as the run makes it.
using TOutputWriter = std::function<TWriteResult(QByteArrayView bytes)>;

// How a run ended: 0 done, or its reader left; 1 the output could not be
// written; 2 a wrong argument or input, found before any output. With 1 and
// 2, `error` holds what goes to standard error: one line, and with a name
// that several places bear, their lines after it.
struct TCliResult {
    int exitCode = 0;
    QString error;
};

// The whole program on these arguments (without the program's name). Reads
// the locality file and the program's data of places and zones, nothing
// else; writes no file.
TCliResult RunCli(const QStringList &arguments, const TCliEnvironment &environment, const TOutputWriter &write);

// The line on standard error for output that could not be written.
QString WriteErrorLine(const QString &reason);
