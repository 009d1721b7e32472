#include "places/ZoneMap.h"

#include <QtEndian>

#include <cmath>

namespace {

constexpr char magic[] = "ORVIKTZ1";
constexpr qsizetype magicSize = sizeof(magic) - 1;
// The counts and sizes after the magic: four of 16 bits, one of 32.
constexpr qsizetype headerSize = magicSize + qsizetype(4) * 2 + 4;
constexpr qint64 largestFile = qint64(16) * 1024 * 1024;

// Just above 360 and 180, so that 180°E and 90°S still fall into the last
// column and row: the map's own arithmetic, which its answers depend on.
const double fullCircle = std::nextafter(360.0, 361.0);
const double halfCircle = std::nextafter(180.0, 181.0);

quint16 U16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}

} // namespace

TZoneMap::TZoneMap(QString filePath)
    : TDataFile(std::move(filePath), largestFile, [this](const QByteArray &content) { return Take(content); })
{
}

QString TZoneMap::Take(const QByteArray &data) const
{
    const auto fault = [this](const char *what) {
        m_zones.clear();
        m_cells.clear();
        return QString::fromLatin1(what);
    };
    if (data.size() < headerSize || !data.startsWith(magic))
        return fault("not a zone map");
    const char *header = data.constData() + magicSize;
    const int zoneCount = U16(header);
    m_poleZone = U16(header + 2);
    m_columns = U16(header + 4);
    m_rows = U16(header + 6);
    const quint32 nodeCount = qFromLittleEndian<quint32>(header + 8);

    qsizetype at = headerSize;
    for (int i = 0; i < zoneCount; ++i) {
        const qsizetype end = data.indexOf('\0', at);
        if (end <= at)
            return fault("a zone name is missing");
        m_zones.append(data.mid(at, end - at));
        at = end + 1;
    }
    const qint64 cellCount = qint64(m_columns) * m_rows + qint64(nodeCount) * 4;
    if (zoneCount == 0 || m_poleZone >= zoneCount || m_columns == 0 || m_rows == 0 || data.size() - at != cellCount * 2
        || zoneCount + qint64(nodeCount) > 0x10000)
        return fault("the map's sizes do not agree");
    m_cells.resize(std::size_t(cellCount));
    const qsizetype gridCells = qsizetype(m_columns) * m_rows;
    for (qsizetype i = 0; i < qsizetype(cellCount); ++i) {
        const quint16 value = U16(data.constData() + at + 2 * i);
        // Each node points only to later ones, so every walk ends.
        const qsizetype node = qsizetype(value) - zoneCount;
        const qsizetype holder = i < gridCells ? -1 : (i - gridCells) / 4;
        if (node >= 0 && (node >= qsizetype(nodeCount) || node <= holder))
            return fault("a node of the map points where it may not");
        m_cells[std::size_t(i)] = value;
    }
    return {};
}

QByteArray TZoneMap::ZoneAt(double latitude, double longitude) const
{
    if (!(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180) || !Available())
        return {};
    if (latitude >= 90)
        return m_zones[m_poleZone];
    const int zoneCount = int(m_zones.size());
    // Cell coordinates in the grid; each step into a node doubles them and
    // keeps the fraction, whose integer part picks the quarter.
    double x = m_columns * (180 + longitude) / fullCircle;
    double y = m_rows * (90 - latitude) / halfCircle;
    int column = int(x);
    int row = int(y);
    int value = m_cells[std::size_t(row) * m_columns + column];
    const std::size_t nodes = std::size_t(m_columns) * m_rows;
    while (value >= zoneCount) {
        x = 2 * (x - column);
        y = 2 * (y - row);
        column = int(x);
        row = int(y);
        value = m_cells[nodes + std::size_t(value - zoneCount) * 4 + std::size_t(row) * 2 + column];
    }
    return m_zones[value];
}

QList<QByteArray> TZoneMap::Zones() const
{
    Load();
    return m_zones;
}
