#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <mutex>
#include <vector>

// The time zone of any point on Earth, from the program's zone map
// (data/places/zones.bin), read the first time a zone is asked for, never
// before. The map is a quadtree of the world's zones, approximate within a
// few kilometres of a border; at sea it gives the nautical zones (Etc/GMT+5).
// Zone names are those of the system's tzdata. Questions may come from
// several threads at once.
class TZoneMap {
public:
    explicit TZoneMap(QString filePath);
    TZoneMap(const TZoneMap &) = delete;
    TZoneMap &operator=(const TZoneMap &) = delete;

    // Whether the map could be read; reads it the first time.
    bool Available() const;
    // Why it could not: the file and the fault; empty while nothing is wrong.
    QString Problem() const;

    // The IANA zone at the point, in degrees (north and east positive);
    // empty for a point off the globe or when the map cannot be read.
    QByteArray ZoneAt(double latitude, double longitude) const;

    // Every zone the map can give.
    QList<QByteArray> Zones() const;

private:
    void Load() const;
    bool Read() const;

    QString m_filePath;
    mutable std::once_flag m_loaded;
    mutable QString m_problem;
    mutable QList<QByteArray> m_zones;
    mutable int m_poleZone = 0;
    mutable int m_columns = 0;
    mutable int m_rows = 0;
    // The top grid, row by row from the north pole and each row from 180°W,
    // then each node's four quarters (north-west, north-east, south-west,
    // south-east): a value below the zone count is a zone, any other a node.
    mutable std::vector<quint16> m_cells;
};
