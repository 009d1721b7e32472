/*
 * Helpers shared by the locality tests: they find fixture files, move whole files to and from disk
 * and let gtest print readable values. When ReadBytes or WriteBytes fails, the test is marked as
 * failed but the caller goes on.
 */
#pragma once

#include "localities/Locality.h"
#include "localities/XmlDocument.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

inline QString FixturePath(const char *name)
{
    return qEnvironmentVariable("ORVIK_TEST_DATA") + QStringLiteral("/localities/fixtures/")
           + QLatin1String(name);
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    // ASSERT leaves only this helper, and it needs a void function. The file is closed on return,
    // so the caller can read it at once.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The records of a locality file, through the program's reader.
inline QVector<TLocality> ReadRecords(const QString &path)
{
    QVector<TLocality> records;
    TXmlDocument::Load(path, records);
    return records;
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const TLocality &locality, std::ostream *out)
{
    PrintTo(SortKeyLine(locality), out);
}

// The default Bratislava record, the one the fixture files hold.
inline TLocality Bratislava()
{
    // Index 1 depends on the order of the defaults.
    return DefaultLocalities().at(1);
}
