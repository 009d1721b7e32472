/*
 * Searches two sources of places for a typed text and hands back the hits as TPlaceMatch values.
 * FindPlaces folds the text once, then asks both name indexes for each kind of match in turn, best
 * kind first, so the list grows in its final order and needs no sorting. The indexes yield only
 * record numbers; a match is built from the place itself once it is to be kept. ParsePlaceQuery
 * splits a text into the name and country that FindPlaces takes as separate arguments.
 */
#include "places/PlaceSearch.h"

#include "places/Fold.h"
#include "places/Gazetteer.h"

#include <QSet>

namespace {

const QLatin1String countrySeparator(" - ");

// The "CC" of a name in the database's form "CC - Name"; empty for any other name.
QString CountryOf(const QString &name)
{
    // The first separator must start at index 2: "SK - Žilina" passes, "Ulm - SK - X" does not.
    // This also guarantees that code[0] and code[1] exist.
    if (name.indexOf(countrySeparator) != 2)
        return {};
    const QString code = name.left(2);
    const bool letters = code[0].isLetter() && code[1].isLetter();
    return letters ? code.toUpper() : QString();
}

TPlaceMatch GazetteerMatch(const TGazetteer &gazetteer, int index, TMatch match)
{
    const TGazetteerPlace place = gazetteer.Place(index);
    TPlaceMatch found;
    found.match = match;
    found.index = index;
    found.name = place.name;
    found.country = place.country;
    found.population = place.population;
    found.latitude = place.latitude;
    found.longitude = place.longitude;
    found.zone = place.zone;
    return found;
}

} // namespace

TPlaceMatch OwnPlaceMatch(const TOwnPlaces &own, int index, TMatch match)
{
    const TOwnPlace &place = own.Places().at(index);
    TPlaceMatch found;
    found.match = match;
    found.own = true;
    found.index = index;
    found.name = place.name;
    found.country = CountryOf(place.name);
    found.latitude = place.latitude;
    found.longitude = place.longitude;
    found.offsetMinutes = place.offsetMinutes;
    return found;
}

TOwnPlaces::TOwnPlaces(QList<TOwnPlace> places)
    : m_places(std::move(places))
{
    for (int i = 0; i < m_places.size(); ++i) {
        const QString &name = m_places[i].name;
        m_names.Add(i, name);
        // Both names carry the same number, so a hit on either leads to the same place. A
        // non-empty code means that the five characters cut off here are there.
        if (!CountryOf(name).isEmpty())
            m_names.Add(i, QStringView(name).sliced(2 + countrySeparator.size()));
    }
}

TPlaceQuery ParsePlaceQuery(QStringView text)
{
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (comma >= 0) {
        const QStringView code = text.sliced(comma + 1).trimmed();
        // "Paris, Texas" fails this test, so the whole text stays the name.
        if (code.size() == 2 && code[0].isLetter() && code[1].isLetter())
            return {text.left(comma).trimmed().toString(), code.toString().toUpper()};
    }
    return {text.trimmed().toString(), QString()};
}

QList<TPlaceMatch> FindPlaces(QStringView text, const TOwnPlaces *own, const TGazetteer *gazetteer, int limit,
                              QStringView country)
{
    QList<TPlaceMatch> found;
    const QByteArray key = FoldForMatching(text).toUtf8();
    if (key.isEmpty() || limit <= 0)
        return found;
    const QString code = country.toString().toUpper();
    if (gazetteer && !gazetteer->Available())
        gazetteer = nullptr;
    // A place with two matching names is found once, by the better one.
    QSet<int> ownFound;
    // The two sources number their records independently: own place 3 and gazetteer place 3 are
    // different places, hence a set for each.
    QSet<int> gazetteerFound;
    // Adds a place unless it is there already or outside the country; false once the list is full.
    const auto take = [&](QSet<int> &seen, int record, bool inCountry, auto match) {
        // Own places may fill the list just before the gazetteer is searched for the same kind of
        // match; its first hit is then refused here.
        if (found.size() >= limit)
            return false;
        if (inCountry && !seen.contains(record)) {
            seen.insert(record);
            found.append(match());
        }
        return found.size() < limit;
    };
    for (const TMatch match : {TMatch::Exact, TMatch::Prefix, TMatch::Contained}) {
        if (found.size() >= limit)
            break;
        if (own) {
            own->Names().Find(key, match, [&](int record) {
                const bool inCountry = code.isEmpty() || CountryOf(own->Places().at(record).name) == code;
                return take(ownFound, record, inCountry, [&] { return OwnPlaceMatch(*own, record, match); });
            });
        }
        if (gazetteer) {
            gazetteer->Names().Find(key, match, [&](int record) {
                const bool inCountry = code.isEmpty() || gazetteer->InCountry(record, code);
                return take(gazetteerFound, record, inCountry,
                            [&] { return GazetteerMatch(*gazetteer, record, match); });
            });
        }
    }
    return found;
}
