#pragma once

#include "localities/Locality.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// What the writer child puts in each file at its k-th round, and what the
// test expects to find whole after a kill. Sizes change from round to round,
// so that a file cut short or mixed from two rounds cannot pass for one.
namespace CrashVersions {

inline QVector<TLocality> Records(int k)
{
    QVector<TLocality> records;
    for (int i = 0; i < 20 + k % 30; ++i) {
        TLocality record = DefaultLocalities().at(i % 9);
        record[lfMesto] = QStringLiteral("V%1 #%2 %3").arg(k).arg(i).arg(record[lfMesto]);
        records.append(record);
    }
    return records;
}

inline QByteArray Settings(int k)
{
    return "[Poloha]\nvlavo=" + QByteArray::number(k) + "\nhore=" + QByteArray::number(-k) + "\n";
}

// Big, and cheap to make: most of a round goes into writing it.
inline QByteArray Table(int k)
{
    const QByteArray line = QByteArray::number(k) + "\t06:12:45\t12:01:30\t17:49:02\r\n";
    return "Round " + QByteArray::number(k) + "\r\n" + line.repeated(100000 + k % 7000);
}

} // namespace CrashVersions
