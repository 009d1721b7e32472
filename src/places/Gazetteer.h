#pragma once

#include "places/DataFile.h"
#include "places/NameIndex.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// One place of the world gazetteer.
struct TGazetteerPlace {
    QString name;
    QString country;            // ISO 3166-1 alpha-2 code, "SK"
    QStringList otherCountries; // further codes the place is counted under, mostly none
    QString admin;              // code of its first-level division, GeoNames' admin1 ("08")
    quint32 population = 0;     // inhabitants; 0 where the source gives none
    double latitude = 0;        // degrees, north positive
    double longitude = 0;       // degrees, east positive
    QByteArray zone;            // IANA time zone of the point, a name the system's tzdata knows
};

// The world's places of at least 1,000 inhabitants, read from the program's
// gazetteer file (data/places/gazetteer.tsv) the first time anything is asked
// of it, never before (see TDataFile). Places are numbered from 0, most
// inhabitants first. Questions may come from several threads at once.
class TGazetteer : public TDataFile {
public:
    explicit TGazetteer(QString filePath);

    int Count() const;
    // The place of a number from 0 to Count() - 1.
    TGazetteerPlace Place(int index) const;
    // Whether the place is counted under the country code (any case).
    bool InCountry(int index, QStringView country) const;

    // The folded names, for the search; empty while not Available().
    const TNameIndex &Names() const;

    // Memory held once read, in bytes.
    qsizetype Bytes() const;

private:
    QString Take(QByteArray content) const;

    mutable QByteArray m_text;            // the file as read
    mutable std::vector<quint32> m_lines; // where each place's line begins in m_text
    mutable QList<QByteArray> m_zones;
    mutable TNameIndex m_names;
};
