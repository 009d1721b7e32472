#include "places/Gazetteer.h"
#include "places/LocalDay.h"
#include "places/PlaceSearch.h"
#include "places/ZoneMap.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

const QString placesDir = QStringLiteral(ORVIK_PLACES_DIR);
const QString gazetteerFile = placesDir + QStringLiteral("/gazetteer.tsv");
const QString zonesFile = placesDir + QStringLiteral("/zones.bin");

// What the search box shows at most.
constexpr int shownMatches = 50;

struct Point {
    double latitude;
    double longitude;
};

// Points spread evenly over the sphere, the same on every run.
std::vector<Point> SpreadPoints(int count)
{
    std::mt19937 random(20240715);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({std::asin(2 * unit(random) - 1) * 180 / M_PI, 360 * unit(random) - 180});
    return points;
}

const TGazetteer &Gazetteer()
{
    static const TGazetteer gazetteer(gazetteerFile);
    if (!gazetteer.Available())
        qFatal("%s", qPrintable(gazetteer.Problem()));
    return gazetteer;
}

const TZoneMap &Zones()
{
    static const TZoneMap zones(zonesFile);
    if (!zones.Available())
        qFatal("%s", qPrintable(zones.Problem()));
    return zones;
}

void GazetteerFirstUse(benchmark::State &state);
// First, while nothing else has been read.
BENCHMARK(GazetteerFirstUse)->Unit(benchmark::kMillisecond)->Iterations(5);

void ZoneAtPoints(benchmark::State &state, const std::vector<Point> &points)
{
    const TZoneMap &zones = Zones();
    for (auto _ : state) {
        for (const Point &point : points)
            benchmark::DoNotOptimize(zones.ZoneAt(point.latitude, point.longitude));
    }
    state.SetItemsProcessed(state.iterations() * qint64(points.size()));
}

// The zone of a point anywhere on Earth, at sea mostly.
void ZoneAnywhere(benchmark::State &state)
{
    ZoneAtPoints(state, SpreadPoints(4096));
}
BENCHMARK(ZoneAnywhere);

// The zone of inhabited places, where the map is finest.
void ZoneOfPlaces(benchmark::State &state)
{
    const TGazetteer &gazetteer = Gazetteer();
    std::vector<Point> points;
    for (int i = 0; i < gazetteer.Count(); i += 33) {
        const TGazetteerPlace place = gazetteer.Place(i);
        points.push_back({place.latitude, place.longitude});
    }
    ZoneAtPoints(state, points);
}
BENCHMARK(ZoneOfPlaces);

// One keystroke in the search box: the whole gazetteer and the nine default
// localities, at most the matches the box shows.
void Keystroke(benchmark::State &state, const char16_t *text, const TOwnPlaces *own)
{
    const TGazetteer &gazetteer = Gazetteer();
    const QString typed = QString::fromUtf16(text);
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<TPlaceMatch> matches = FindPlaces(typed, own, &gazetteer, shownMatches);
        found = matches.size();
        benchmark::DoNotOptimize(matches.constData());
    }
    state.counters["found"] = double(found);
}

const TOwnPlaces *DefaultLocalities()
{
    static const TOwnPlaces own({
        {QStringLiteral("SK - Sliač"), 48.61639, 19.14306, 60},
        {QStringLiteral("SK - Bratislava"), 48.15, 17.11694, 60},
        {QStringLiteral("SK - Košice"), 48.72194, 21.26028, 60},
        {QStringLiteral("SK - Poprad"), 49.06028, 20.29944, 60},
        {QStringLiteral("SK - Michalovce"), 48.75444, 21.91611, 60},
        {QStringLiteral("SK - Žilina"), 49.22056, 18.7375, 60},
        {QStringLiteral("SK - Piešťany"), 48.59167, 17.82806, 60},
        {QStringLiteral("SK - Prešov"), 48.99167, 21.24583, 60},
        {QStringLiteral("SK - Rožňava"), 48.65639, 20.53194, 60},
    });
    return &own;
}

// A big database of made-up names, as tools/bench-localities.sh makes them.
const TOwnPlaces *BigDatabase()
{
    static const TOwnPlaces own = [] {
        static const char *const syllables[] = {"bra", "ti",   "sla", "va",  "ko",  "ši",   "ce", "ži", "li", "na",
                                                "po",  "prad", "mi",  "cha", "lov", "pieš", "ťa", "ny", "győ"};
        std::mt19937 random(100000);
        QList<TOwnPlace> places;
        for (int i = 0; i < 100000; ++i) {
            QString name = QStringLiteral("SK - ");
            for (int s = 0; s < 3; ++s)
                name += QString::fromUtf8(syllables[random() % std::size(syllables)]);
            places.append({name, 48, 19, 60});
        }
        return TOwnPlaces(places);
    }();
    return &own;
}

BENCHMARK_CAPTURE(Keystroke, one_letter_a, u"a", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, one_letter_z, u"z", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, one_letter_x, u"x", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, zi, u"zi", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, zil, u"Žil", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, zilina, u"zilina", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, new_york, u"new york", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, san, u"san", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, nothing_found, u"qxz", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, long_rare, u"nuku'alofa", DefaultLocalities());
BENCHMARK_CAPTURE(Keystroke, big_database_a, u"a", BigDatabase());
BENCHMARK_CAPTURE(Keystroke, big_database_zilina, u"zilina", BigDatabase());
BENCHMARK_CAPTURE(Keystroke, big_database_nothing, u"qxz", BigDatabase());

// Resident memory of the process in KiB.
double ResidentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / 1024 : 0;
}

// The first use of the gazetteer: reading the file and folding every name.
// The memory is that of the first reading, before anything was freed.
void GazetteerFirstUse(benchmark::State &state)
{
    double grown = -1;
    qsizetype held = 0;
    for (auto _ : state) {
        const double before = ResidentKiB();
        auto gazetteer = std::make_unique<TGazetteer>(gazetteerFile);
        benchmark::DoNotOptimize(gazetteer->Available());
        state.PauseTiming();
        if (grown < 0)
            grown = ResidentKiB() - before;
        held = gazetteer->Bytes();
        gazetteer.reset();
        state.ResumeTiming();
    }
    state.counters["resident_growth_KiB"] = grown;
    state.counters["held_KiB"] = double(held) / 1024;
}

// The events of a local day on the place's own clock.
void PlaceDay(benchmark::State &state)
{
    const TZoneMap &zones = Zones();
    QDate date(2024, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlaceLocalDay(zones, date, 48.14816, 17.10674));
        date = date.addDays(1);
    }
}
BENCHMARK(PlaceDay);

// The same on a clock made once, as a month table or orvik-cli's --zone asks.
void LocalDayOnAClock(benchmark::State &state)
{
    const QTimeZone clock("Europe/Bratislava");
    QDate date(2024, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalDayEvents(clock, date, 48.14816, 17.10674));
        date = date.addDays(1);
    }
}
BENCHMARK(LocalDayOnAClock);

} // namespace

BENCHMARK_MAIN();
