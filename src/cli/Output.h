#pragma once

#include "cli/Request.h"

#include <QDate>
#include <QJsonArray>
#include <QString>

class TSunTime;

// The results of a run, gathered in the chosen format and printed only once
// the whole run has succeeded.
class TOutputTable {
public:
    TOutputTable(TCliRequest::Format format, QString basisName);

    // One place on one day; `line` is the program's result line for it.
    void AddDay(const TLocality &place, QDate day, TSunTime &sunTime, const QString &line);
    // After the last day of a month: the empty line that closes a month.
    void EndMonth();
    // What a later part of the run gathered, after this part's.
    void Append(const TOutputTable &later);

    QString Text() const;

private:
    TCliRequest::Format m_format;
    QString m_basisName;
    QString m_text;
    QJsonArray m_json;
};

// Easter Sunday as CSV or JSON.
QString EasterOutput(TCliRequest::Format format, int year, QDate easter);
// The Moon's phase fraction and the program's picture for the day.
QString MoonOutput(TCliRequest::Format format, QDate day, double phase, int picture);
