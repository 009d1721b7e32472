#pragma once

#include "places/DataFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// The time zone of any point on Earth, from the program's zone map
// (data/places/zones.bin), read the first time a zone is asked for, never
// before (see TDataFile). The map is a quadtree of the world's zones,
// approximate within a few kilometres of a border; at sea it gives the
// nautical zones (Etc/GMT+5). Zone names are those of the system's tzdata.
// Questions may come from several threads at once.
class TZoneMap : public TDataFile {
public:
    explicit TZoneMap(QString filePath);

    // The IANA zone at the point, in degrees (north and east positive);
    // empty for a point off the globe or when the map cannot be read.
    QByteArray ZoneAt(double latitude, double longitude) const;

    // Every zone the map can give.
    QList<QByteArray> Zones() const;

private:
    QString Take(const QByteArray &content) const;

    mutable QList<QByteArray> m_zones;
    mutable int m_poleZone = 0;
    mutable int m_columns = 0;
    mutable int m_rows = 0;
    // The top grid, row by row from the north pole and each row from 180°W,
    // then each node's four quarters (north-west, north-east, south-west,
    // south-east): a value below the zone count is a zone, any other a node.
    mutable std::vector<quint16> m_cells;
};
