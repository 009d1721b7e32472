/*
 * Puts both questions behind one load: whichever caller comes first reads the file and passes its
 * bytes to the taker, while others wait in call_once and then find the same stored fault, or none.
 */
#include "places/DataFile.h"

#include <QFile>

TDataFile::TDataFile(QString filePath, qint64 largestSize, TTake take)
    : m_filePath(std::move(filePath))
    , m_largestSize(largestSize)
    , m_take(std::move(take))
{
}

bool TDataFile::Available() const
{
    Load();
    return m_problem.isEmpty();
}

QString TDataFile::Problem() const
{
    Load();
    return m_problem;
}

void TDataFile::Load() const
{
    std::call_once(m_loaded, [this] {
        QFile file(m_filePath);
        QString fault;
        if (!file.open(QIODevice::ReadOnly))
            fault = file.errorString();
        else if (file.size() > m_largestSize)
            fault = QStringLiteral("larger than any file of its kind");
        else
            fault = m_take(file.readAll());
        // An empty fault leaves m_problem empty, which Available() takes as success.
        if (!fault.isEmpty())
            m_problem = QStringLiteral("%1: %2").arg(m_filePath, fault);
    });
}
