#pragma once

#include "localities/Locality.h"
#include "places/Gazetteer.h"
#include "places/PlaceSearch.h"

#include <QDate>
#include <QObject>

#include <optional>

class QThread;
class TLocalityDatabase;

// The places the search box offers: the records of the user's own database
// and the world's gazetteer. The gazetteer is read on a worker thread once
// the box is first about to be used, never at start-up; until it has been
// read the search finds the user's own places only.
class TPlaceFinder : public QObject {
    Q_OBJECT

public:
    TPlaceFinder(const TLocalityDatabase &database, QString gazetteerFile, QObject *parent = nullptr);
    // Waits for the reading of the gazetteer.
    ~TPlaceFinder() override;

    // Starts reading the gazetteer, unless it is read or being read.
    void Prepare();
    // The gazetteer was read, or found unreadable.
    bool WorldRead() const { return m_worldRead; }
    // The gazetteer was found unreadable.
    bool WorldUnreadable() const { return m_worldRead && !m_gazetteer.Available(); }

    // At most `limit` places for what the user typed, "Name" or "Name, CC",
    // best first (FindPlaces); a record found is numbered from 0 in the
    // database's order.
    QList<TPlaceMatch> Find(const QString &text, int limit) const;

signals:
    // The gazetteer has been read, or found unreadable: a search finds more now.
    void worldRead();

private:
    const TLocalityDatabase &m_database;
    TGazetteer m_gazetteer;
    QThread *m_reader = nullptr;
    bool m_worldRead = false;
    mutable std::optional<TOwnPlaces> m_own; // made at the first search after each change of the database
};

// The record of a place of the gazetteer in the database's form: its
// country code, " - " and its name ("SK - Žilina"), its coordinates to the
// nearest second of arc, and the standard offset of its zone on the day as
// the record's hours and minutes. An offset beyond +12 hours, more than the
// record and the sun-time component take, is written a day earlier (Tonga's
// +13:00 as -11:00): the clock reads the same hour.
TLocality RecordOfPlace(const TPlaceMatch &place, QDate day);
