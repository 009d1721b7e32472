/*
 * Resolves the names given to --place and finds the places that match a search text. For --place
 * the user's own localities come first: NamedPlace turns to the gazetteer only when no locality
 * bears the name, and a name that fits several places ends in an error that lists them, not in a
 * guess. Both kinds leave as a TCliPlace with a locality record, but only a world place brings its
 * zone. A match's index counts within the list it came from, so own and world matches must not be
 * mixed up.
 */
#include "cli/Places.h"

#include "astro/SunTime.h"
#include "cli/Coordinates.h"
#include "cli/InputError.h"
#include "places/Fold.h"
#include "results/Place.h"

#include <QTimeZone>

#include <cmath>

namespace {

// More places of one name than anyone reads through; the first are listed.
constexpr int matchesSought = 1000;
constexpr int candidatesListed = 10;
constexpr int nearestListed = 3;

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A locality's coordinates, degrees north and east, as the sun-time component reads its record.
TOwnPlace OwnPlaceOf(const TLocality &locality)
{
    TSunTime sun(nullptr, 0);
    ApplyLocality(locality, sun);
    // The sun-time component counts longitude positive to the west, hence the minus. The clock
    // offset goes from hours to whole minutes by rounding, so a fraction that is not exact in
    // binary cannot lose a minute: 5.75 hours is 345.
    return {locality[lfMesto], double(sun.Latitude().GetValue()), -double(sun.Longitude().GetValue()),
            int(std::lround(ClockOffsetHours(locality) * 60))};
}

// How the user would name a match on the command line.
QString NameOf(const TPlaceMatch &match)
{
    // A locality's name is given whole, as OwnMatches compares it; a world place gets the "Name,
    // CC" form that ParsePlaceQuery takes apart again.
    if (match.own || match.country.isEmpty())
        return match.name;
    return match.name + QStringLiteral(", ") + match.country;
}

// A candidate as the user tells it from the others: a world place with the
// code of its region (GeoNames' admin1: "MO" for Missouri).
QString CandidateLine(const TPlaceMatch &match, const TGazetteer *gazetteer)
{
    QString line = NameOf(match);
    // Only a world match's index may be looked up in the gazetteer; an own match's index counts
    // the localities.
    if (!match.own && gazetteer) {
        if (const QString admin = gazetteer->Place(match.index).admin; !admin.isEmpty())
            line += QStringLiteral(" (%1)").arg(admin);
    }
    line += QStringLiteral(": ") + QString::number(match.latitude, 'f', 5) + QStringLiteral(", ")
            + QString::number(match.longitude, 'f', 5);
    if (match.own)
        return line + QStringLiteral(", in the locality file");
    line += QStringLiteral(", ") + QString::fromUtf8(match.zone);
    if (match.population > 0)
        line += QStringLiteral(", %1 inhabitants").arg(match.population);
    return line;
}

// Lists the first candidates and counts the rest: 14 matches give ten lines and "and 4 more". Fail
// throws, so callers need no return after it.
[[noreturn]] void FailWithCandidates(const QString &message, const QList<TPlaceMatch> &matches,
                                     const TGazetteer *gazetteer = nullptr)
{
    QStringList lines;
    // first() must not be asked for more than the list holds, hence the smaller of the two
    // numbers.
    for (const TPlaceMatch &match : matches.first(std::min<qsizetype>(matches.size(), candidatesListed)))
        lines << CandidateLine(match, gazetteer);
    if (matches.size() > candidatesListed)
        lines << QStringLiteral("and %1 more").arg(matches.size() - candidatesListed);
    Fail(message, lines);
}

// FindPlaces also gives near matches, which serve as suggestions but must not decide which place a
// name means.
QList<TPlaceMatch> ExactOnly(QList<TPlaceMatch> matches)
{
    matches.removeIf([](const TPlaceMatch &match) { return match.match != TMatch::Exact; });
    return matches;
}

// The localities whose name is the text as it stands, or in another form.
template <typename Same>
QList<TPlaceMatch> OwnNamed(const TOwnPlaces &own, Same same)
{
    QList<TPlaceMatch> found;
    // The loop goes by index because the match has to carry it: NamedPlace uses it to pick the
    // record from the localities, which OwnPlacesOf passes on in their order.
    for (int index = 0; index < own.Places().size(); ++index) {
        if (same(own.Places()[index].name))
            found << OwnPlaceMatch(own, index, TMatch::Exact);
    }
    return found;
}

// The localities of a name, in the order of trust: the exact text, the same
// text in NFC, then folded, as a whole and as "Name, CC".
QList<TPlaceMatch> OwnMatches(const QString &name, const TOwnPlaces &own)
{
    // Each looser comparison runs only when those before it found nothing, so an exact name is not
    // made ambiguous by localities that match it in a looser form only.
    QList<TPlaceMatch> matches = OwnNamed(own, [&name](const QString &other) { return other == name; });
    // One letter can be written in two ways, ž as U+017E or as z followed by U+030C; NFC turns
    // both into the first.
    const QString nfc = name.normalized(QString::NormalizationForm_C);
    if (matches.isEmpty())
        matches = OwnNamed(own, [&nfc](const QString &other) { return other.normalized(QString::NormalizationForm_C) == nfc; });
    if (matches.isEmpty())
        matches = ExactOnly(FindPlaces(name, &own, nullptr, matchesSought));
    const TPlaceQuery query = ParsePlaceQuery(name);
    if (matches.isEmpty() && !query.country.isEmpty())
        matches = ExactOnly(FindPlaces(query.name, &own, nullptr, matchesSought, query.country));
    return matches;
}

int StandardOffsetMinutes(const QByteArray &zone, QDate today)
{
    const QTimeZone clock(zone);
    // The zone's offset without daylight saving, asked for the given day because zones change it
    // over the years. Dividing by 60.0 leaves the rounding to lround: 20700 seconds give 345
    // minutes. An unknown zone counts as UTC.
    return clock.isValid() ? int(std::lround(clock.standardTimeOffset(QDateTime(today, QTime(12, 0), Qt::UTC)) / 60.0))
                           : 0;
}

TCliPlace WorldPlace(const TPlaceMatch &match, QDate today)
{
    // The country goes in front, as in the locality name "SK - Žilina".
    const QString name = match.country.isEmpty() ? match.name : match.country + QStringLiteral(" - ") + match.name;
    return {TypedLocality(name, OffsetFromMinutes(StandardOffsetMinutes(match.zone, today)),
                          LatitudeFromDegrees(match.latitude), LongitudeFromDegrees(match.longitude)),
            match.zone};
}

// Searches without the country, so a right name with a wrong country still brings suggestions.
// With none the result is empty and the message reads on without them.
QString NearestNames(const QString &name, const TOwnPlaces &own, const TGazetteer *gazetteer)
{
    QStringList names;
    for (const TPlaceMatch &match : FindPlaces(ParsePlaceQuery(name).name, &own, gazetteer, nearestListed))
        names << NameOf(match);
    return names.isEmpty() ? QString() : QStringLiteral("; the nearest: ") + names.join(QStringLiteral("; "));
}

TCliPlace NamedPlace(const QString &name, const QVector<TLocality> &localities, const TOwnPlaces &own,
                     const TWorldPlaces &world, QDate today)
{
    const QList<TPlaceMatch> mine = OwnMatches(name, own);
    if (mine.size() == 1)
        return {localities[mine.front().index], {}};
    if (mine.size() > 1)
        FailWithCandidates(QStringLiteral("--place %1: %2 localities of the locality file bear that name; give one "
                                          "of them by its whole name:")
                               .arg(Quoted(name))
                               .arg(mine.size()),
                           mine);
    // Checked only after the localities, so a name found among them works even when the gazetteer
    // cannot be read.
    if (!world.gazetteer.Available()) {
        Fail(QStringLiteral("no place %1 in the locality file%2, and the world's places cannot be read: %3")
                 .arg(Quoted(name), NearestNames(name, own, nullptr), world.gazetteer.Problem()));
    }
    const TPlaceQuery query = ParsePlaceQuery(name);
    // The localities are left out, having given no match above, so each index here refers to the
    // gazetteer.
    const QList<TPlaceMatch> theirs = ExactOnly(FindPlaces(query.name, nullptr, &world.gazetteer, matchesSought, query.country));
    if (theirs.size() == 1)
        return WorldPlace(theirs.front(), today);
    if (theirs.isEmpty())
        Fail(QStringLiteral("no place %1 in the locality file or among the world's places%2")
                 .arg(Quoted(name), NearestNames(name, own, &world.gazetteer)));
    // The advice to add a country is given only when the name came without one.
    const QString more = query.country.isEmpty() ? QStringLiteral("give the country as \"Name, CC\" or")
                                                 : QStringLiteral("give");
    FailWithCandidates(QStringLiteral("--place %1: %2 places of the world bear that name; %3 the coordinates by "
                                      "--lat and --lon:")
                           .arg(Quoted(name))
                           .arg(theirs.size())
                           .arg(more),
                       theirs, &world.gazetteer);
}

} // namespace

TWorldPlaces::TWorldPlaces(const QString &gazetteerFile, const QString &zoneMapFile)
    : gazetteer(gazetteerFile)
    , zones(zoneMapFile)
{
}

TOwnPlaces OwnPlacesOf(const QVector<TLocality> &localities)
{
    QList<TOwnPlace> places;
    places.reserve(localities.size());
    for (const TLocality &locality : localities)
        places << OwnPlaceOf(locality);
    return TOwnPlaces(std::move(places));
}

QVector<TCliPlace> NamedPlaces(const QStringList &names, const QVector<TLocality> &localities, const TWorldPlaces &world,
                               QDate today)
{
    // Built once for all the names. The first name that cannot be settled throws, so no partial
    // list is returned.
    const TOwnPlaces own = OwnPlacesOf(localities);
    QVector<TCliPlace> places;
    for (const QString &name : names)
        places << NamedPlace(name, localities, own, world, today);
    return places;
}

QList<TPlaceMatch> FoundPlaces(const QString &text, const QVector<TLocality> &localities, const TWorldPlaces &world,
                               int limit)
{
    // Unlike NamedPlace, a search fails at once without the gazetteer, so that a short answer is
    // not taken for a complete one.
    if (!world.gazetteer.Available())
        Fail(QStringLiteral("the world's places cannot be read: %1").arg(world.gazetteer.Problem()));
    const TOwnPlaces own = OwnPlacesOf(localities);
    const TPlaceQuery query = ParsePlaceQuery(text);
    // Near matches are kept here, and localities and world places share the one limit.
    return FindPlaces(query.name, &own, &world.gazetteer, limit, query.country);
}
