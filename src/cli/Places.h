#pragma once

#include "localities/Locality.h"
#include "places/Gazetteer.h"
#include "places/PlaceSearch.h"
#include "places/ZoneMap.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The world's places and the zone map, each read the first time a run asks
// something of it.
struct TWorldPlaces {
    TWorldPlaces(const QString &gazetteerFile, const QString &zoneMapFile);

    TGazetteer gazetteer;
    TZoneMap zones;
};

// A place of the run.
struct TCliPlace {
    TLocality record; // its name, clock offset and angles, as the window holds a place
    QByteArray zone;  // a world place's zone; empty: the zone of its coordinates
};

// The place of each name of --place: a locality of the file by its exact
// name, by the same name in another Unicode form (NFC), or by the name or the
// part after "CC - " without regard to case and accents ("zilina" finds "SK -
// Žilina"), also as "Name, CC"; else a world place of that name, "Name" or
// "Name, CC". A world place comes as the window takes one: its name in the
// database's form ("NZ - Auckland"), its coordinates to the second of arc,
// its zone's standard offset on `today`. Throws TInputError for a name of no
// place or of several (with the candidates).
QVector<TCliPlace> NamedPlaces(const QStringList &names, const QVector<TLocality> &localities, const TWorldPlaces &world,
                               QDate today);

// The places whose name matches a text, best first (see FindPlaces): the
// file's localities and the world's places. Throws TInputError when the
// world's places cannot be read.
QList<TPlaceMatch> FoundPlaces(const QString &text, const QVector<TLocality> &localities, const TWorldPlaces &world,
                               int limit);

// A locality as the search takes it.
TOwnPlaces OwnPlacesOf(const QVector<TLocality> &localities);
