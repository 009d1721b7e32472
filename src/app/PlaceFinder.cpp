/*
 * Answers searches from two sources: a list built from the database on demand, and a gazetteer
 * loaded by a worker thread. Prepare starts the worker, whose end sets the flag that lets Find use
 * the gazetteer. RecordOfPlace turns a match into a database record.
 */
#include "app/PlaceFinder.h"

#include "localities/LocalityDatabase.h"
#include "results/Place.h"

#include <QThread>
#include <QTimeZone>

#include <cmath>

TPlaceFinder::TPlaceFinder(const TLocalityDatabase &database, QString gazetteerFile, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_gazetteer(std::move(gazetteerFile))
{
    connect(&database, &TLocalityDatabase::changed, this, [this] { m_own.reset(); });
}

TPlaceFinder::~TPlaceFinder()
{
    // The worker uses m_gazetteer, which is destroyed before the base class deletes the child
    // thread, so it must have ended by here.
    if (m_reader)
        m_reader->wait();
}

void TPlaceFinder::Prepare()
{
    if (m_reader)
        return;
    m_reader = QThread::create([this] { m_gazetteer.Available(); });
    m_reader->setParent(this);
    // With this object as context the slot runs in its own thread, not the worker's, so
    // m_worldRead needs no lock.
    connect(m_reader, &QThread::finished, this, [this] {
        m_worldRead = true;
        emit worldRead();
    });
    m_reader->start(QThread::LowPriority);
}

QList<TPlaceMatch> TPlaceFinder::Find(const QString &text, int limit) const
{
    if (!m_own) {
        QList<TOwnPlace> places;
        for (const TLocality &record : m_database.Records()) {
            const TPlaceDegrees degrees = PlaceDegrees(record);
            // Hours become whole minutes: 5.5 gives 330.
            places.append({record[lfMesto], degrees.latitude, degrees.longitude,
                           int(std::lround(ClockOffsetHours(record) * 60))});
        }
        m_own.emplace(std::move(places));
    }
    // Asked before it has been read, the gazetteer would be read here, on
    // the thread of the window.
    const TGazetteer *world = m_worldRead ? &m_gazetteer : nullptr;
    const TPlaceQuery query = ParsePlaceQuery(text);
    return FindPlaces(query.name, &*m_own, world, limit, query.country);
}

TLocality RecordOfPlace(const TPlaceMatch &place, QDate day)
{
    const QTimeZone zone(place.zone);
    int minutes = zone.isValid() ? zone.standardTimeOffset(QDateTime(day, QTime(12, 0), Qt::UTC)) / 60 : 0;
    constexpr int largestRecordMinutes = 12 * 60;
    // For example, 12:45 is 765 minutes and becomes -675, or -11:15; exactly 12:00 stays 720.
    if (minutes > largestRecordMinutes)
        minutes -= 24 * 60;
    const QString name = place.country.isEmpty() ? place.name : place.country + QStringLiteral(" - ") + place.name;
    return LocalityOf(name, place.latitude, place.longitude, minutes);
}
