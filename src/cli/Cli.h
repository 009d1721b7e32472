#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

// What the command-line program takes from its surroundings; tests pass their own.
struct TCliEnvironment {
    QDate today;
    QString localityFile; // the program's own lokality.xml
    QLocale locale;       // month names and the time separator of result lines
};

// What a run printed, and how it ended: 0 done, 2 a wrong argument or input
// (then `error` holds one line and `output` nothing).
struct TCliResult {
    int exitCode = 0;
    QString output;
    QString error;
};

// The whole program on these arguments (without the program's name). Reads
// the locality file and nothing else; writes no file.
TCliResult RunCli(const QStringList &arguments, const TCliEnvironment &environment);
