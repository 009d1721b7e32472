#include "astro/SunTime.h"
#include "localities/Locality.h"
#include "results/Place.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int DaysInYear = 365;
constexpr int EventsPerDay = 3;
// Sunrise, noon and sunset, and dawn and dusk of the three twilights.
constexpr int EventsWithTwilights = EventsPerDay + 6;

const TDateTime FirstDay = Dates::EncodeDate(2006, 1, 1);

void ReportEvents(benchmark::State &state, double eventsPerIteration)
{
    state.counters["events"] =
        benchmark::Counter(double(state.iterations()) * eventsPerIteration, benchmark::Counter::kIsRate);
}

// A year of results the way the main window and the month tables ask for them.
void SunTimeYear(benchmark::State &state)
{
    TSunTime sun([](int) { return TTimeZoneInformation{}; }, FirstDay);
    sun.SetTimeZone(1);
    sun.Latitude().SetDegrees(48);
    sun.Latitude().SetMinutes(37);
    sun.Latitude().SetSeconds(4);
    sun.Longitude().SetDegrees(19);
    sun.Longitude().SetMinutes(8);
    sun.Longitude().SetSeconds(22);
    sun.Longitude().SetDir(dEast);
    for (auto _ : state) {
        for (int day = 0; day < DaysInYear; ++day) {
            // Each day differs from the one before, so every day computes afresh.
            sun.SetDate(FirstDay + day);
            benchmark::DoNotOptimize(sun.GetEventTime(seSunrise));
            benchmark::DoNotOptimize(sun.GetEventTime(seNoon));
            benchmark::DoNotOptimize(sun.GetEventTime(seSunset));
        }
    }
    ReportEvents(state, DaysInYear * EventsPerDay);
}
BENCHMARK(SunTimeYear);

// The solar routines alone for the same year.
void SolarChainYear(benchmark::State &state)
{
    const Real latitude = 48.617778L;
    const Real longitude = -19.139444L;
    const Real firstJd = JulianDay(FirstDay);
    for (auto _ : state) {
        for (int day = 0; day < DaysInYear; ++day) {
            const Real jd = firstJd + day;
            benchmark::DoNotOptimize(SunriseUTC(jd, latitude, longitude));
            benchmark::DoNotOptimize(SunsetUTC(jd, latitude, longitude));
            benchmark::DoNotOptimize(SolarNoonUTC(jd, longitude));
        }
    }
    ReportEvents(state, DaysInYear * EventsPerDay);
}
BENCHMARK(SolarChainYear);

struct Place {
    Real latitude;
    Real longitude;
};

// The nine localities of the default database, as the component reads them.
std::vector<Place> DefaultPlaces()
{
    std::vector<Place> places;
    TSunTime sun(nullptr, FirstDay);
    for (const TLocality &locality : DefaultLocalities()) {
        ApplyLocality(locality, sun);
        places.push_back({sun.Latitude().GetValue(), sun.Longitude().GetValue()});
    }
    return places;
}

// A year of the nine default places: sunrise, noon and sunset of each day
// (NinePlacesYear), and with them the dawn and dusk of the three twilights
// (NinePlacesYearWithTwilights). The second should take at most three times
// as long as the first.
template <typename Day>
void NinePlaces(benchmark::State &state, Day day, int eventsPerDay)
{
    const std::vector<Place> places = DefaultPlaces();
    const Real firstJd = JulianDay(FirstDay);
    for (auto _ : state) {
        for (const Place &place : places) {
            for (int d = 0; d < DaysInYear; ++d)
                benchmark::DoNotOptimize(day(firstJd + d, place.latitude, place.longitude));
        }
    }
    ReportEvents(state, double(places.size()) * DaysInYear * eventsPerDay);
}

void NinePlacesYear(benchmark::State &state)
{
    NinePlaces(state, SolarEventsUTC, EventsPerDay);
}
BENCHMARK(NinePlacesYear);

void NinePlacesYearWithTwilights(benchmark::State &state)
{
    NinePlaces(state, SolarDayUTC, EventsWithTwilights);
}
BENCHMARK(NinePlacesYearWithTwilights);

// The same through the component, as the main window and the command line
// would ask: the three events, then all nine.
template <typename Ask>
void NinePlacesComponent(benchmark::State &state, Ask ask, int eventsPerDay)
{
    const QVector<TLocality> localities = DefaultLocalities();
    TSunTime sun(nullptr, FirstDay);
    sun.SetTimeZone(1);
    for (auto _ : state) {
        for (const TLocality &locality : localities) {
            ApplyLocality(locality, sun);
            for (int d = 0; d < DaysInYear; ++d) {
                sun.SetDate(FirstDay + d);
                ask(sun);
            }
        }
    }
    ReportEvents(state, double(localities.size()) * DaysInYear * eventsPerDay);
}

void AskThree(TSunTime &sun)
{
    for (const int event : {seSunrise, seNoon, seSunset})
        benchmark::DoNotOptimize(sun.GetEventTime(event));
}

void NinePlacesYearComponent(benchmark::State &state)
{
    NinePlacesComponent(state, AskThree, EventsPerDay);
}
BENCHMARK(NinePlacesYearComponent);

void NinePlacesYearComponentWithTwilights(benchmark::State &state)
{
    NinePlacesComponent(
        state,
        [](TSunTime &sun) {
            AskThree(sun);
            for (const THorizon horizon : {THorizon::Civil, THorizon::Nautical, THorizon::Astronomical}) {
                benchmark::DoNotOptimize(sun.GetCrossingTime(horizon, TCrossing::Rise));
                benchmark::DoNotOptimize(sun.GetCrossingTime(horizon, TCrossing::Set));
            }
        },
        EventsWithTwilights);
}
BENCHMARK(NinePlacesYearComponentWithTwilights);

} // namespace

BENCHMARK_MAIN();
