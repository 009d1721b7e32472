// The world map's redraw: the night and twilight veil for a new moment, and
// the whole window drawn with it, veil, Sun and place, as a change of the
// moment or the place shows it.
//   QT_QPA_PLATFORM=offscreen bin/bench_maps --benchmark_repetitions=15

#include "astro/Subsolar.h"
#include "windows/MapPicture.h"
#include "windows/Mapa.h"
#include "windows/NightShade.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTimeZone>

#include <memory>

namespace {

// The program's pictures lie beside the built executable.
QString PictureFile(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("grafika/") + QLatin1String(name));
}

QDateTime Moment(int minutes)
{
    return QDateTime(QDate(2024, 6, 20), QTime(0, 0), QTimeZone::utc()).addSecs(qint64(minutes) * 60);
}

void NightShadeOfTheWorld(benchmark::State &state)
{
    const std::optional<EquirectangularMap> map = ReadMapBounds(PictureFile(MapInfo(TMap::World).bounds));
    if (!map) {
        state.SkipWithError("no grafika/svet.json beside the benchmark");
        return;
    }
    int minutes = 0;
    for (auto _ : state) {
        const QImage shade = NightShade(*map, SubsolarPointAt(Dates::EncodeDate(2024, 6, 20) + minutes++ / 1440.0));
        benchmark::DoNotOptimize(shade.constBits());
    }
}
BENCHMARK(NightShadeOfTheWorld)->Unit(benchmark::kMillisecond);

// The world map window, or none (and the benchmark skipped) without its picture.
std::unique_ptr<TfrmMap> WorldMap(benchmark::State &state)
{
    std::unique_ptr<TfrmMap> window(MapInfo(TMap::World).create(PictureFile(MapInfo(TMap::World).picture), nullptr));
    if (window->Loaded())
        return window;
    state.SkipWithError("no grafika/svet.gif beside the benchmark");
    return nullptr;
}

// What the user waits for: a new moment given and the window drawn anew.
void WorldMapNewMoment(benchmark::State &state)
{
    const std::unique_ptr<TfrmMap> window = WorldMap(state);
    if (!window)
        return;
    window->SetPlace(QStringLiteral("Bratislava"), 48.15, 17.1169);
    int minutes = 0;
    for (auto _ : state) {
        window->SetMoment(Moment(minutes++));
        const QPixmap drawn = window->grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
}
BENCHMARK(WorldMapNewMoment)->Unit(benchmark::kMillisecond);

// A new place at the same moment: the veil is kept, only drawn.
void WorldMapNewPlace(benchmark::State &state)
{
    const std::unique_ptr<TfrmMap> window = WorldMap(state);
    if (!window)
        return;
    window->SetMoment(Moment(20 * 60 + 51));
    int step = 0;
    for (auto _ : state) {
        window->SetPlace(QStringLiteral("Bratislava"), 48.15, -170 + step++ % 340);
        const QPixmap drawn = window->grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
}
BENCHMARK(WorldMapNewPlace)->Unit(benchmark::kMillisecond);

} // namespace
