#pragma once

#include "places/NameIndex.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class TGazetteer;

// A place of the user's own locality database, as the search needs it.
struct TOwnPlace {
    QString name;          // as stored: "SK - Žilina"
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    int offsetMinutes = 0; // the record's clock offset from UTC, east positive
};

// The user's own places, ready to be searched: each by its whole name and,
// for a name in the database's form "CC - Name" (two letters, " - ", the
// name), by the part after " - " as its alternate name.
class TOwnPlaces {
public:
    TOwnPlaces() = default;
    explicit TOwnPlaces(QList<TOwnPlace> places);

    const QList<TOwnPlace> &Places() const { return m_places; }
    const TNameIndex &Names() const { return m_names; }

private:
    QList<TOwnPlace> m_places;
    TNameIndex m_names;
};

// One place found.
struct TPlaceMatch {
    TMatch match = TMatch::Contained;
    bool own = false;                 // from the user's own places, else from the gazetteer
    int index = 0;                    // its number in TOwnPlaces::Places() or in the gazetteer
    QString name;                     // as its source writes it
    QString country;                  // ISO 3166-1 alpha-2 code; for an own place the "CC" of "CC - Name", or empty
    quint32 population = 0;           // 0 for an own place
    double latitude = 0;              // degrees, north positive
    double longitude = 0;             // degrees, east positive
    QByteArray zone;                  // a gazetteer place's IANA zone; empty for an own place
    std::optional<int> offsetMinutes; // an own place's clock offset
};

// One of the user's own places as a match of that kind.
TPlaceMatch OwnPlaceMatch(const TOwnPlaces &own, int index, TMatch match);

// What the user asked for as "Name" or "Name, CC" ("Auckland, NZ"): the
// name, and the country code when the text after the last comma is two
// letters.
struct TPlaceQuery {
    QString name;
    QString country;
};
TPlaceQuery ParsePlaceQuery(QStringView text);

// At most `limit` places whose name (or alternate name) matches the text,
// best first: exact names, then names that begin with it, then names that
// contain it; within each, the user's own places in their order, then the
// gazetteer's, most inhabitants first. Names are compared folded
// (FoldForMatching). With a country code, only places counted under it.
// The gazetteer is read here if it has not been yet; either source may be
// missing (nullptr).
QList<TPlaceMatch> FindPlaces(QStringView text, const TOwnPlaces *own, const TGazetteer *gazetteer, int limit,
                              QStringView country = {});
