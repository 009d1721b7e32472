// The Sun chart: the year chart computed and drawn offscreen at the size the
// window gives it, about 1,100 events (sunrise, solar noon, sunset) and
// 2,200 twilight crossings for 368 solar days; and each half on its own.
//   bin/bench_chart --benchmark_repetitions=15

#include "chart/ChartPicture.h"
#include "chart/ChartView.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTimeZone>

namespace {

// Bratislava on its own clock, summer time included.
TChartInputs Bratislava()
{
    return {{QStringLiteral("Bratislava"), 48.15L, -17.116944L},
            {&TTextSlots::txtResultsLocal, ZoneOffset(QTimeZone("Europe/Bratislava"))},
            QDate(2024, 4, 18),
            QDate(2024, 6, 1)};
}

QSize WindowChartSize()
{
    return TSunChartView(QLocale::c(), ulSlovak).sizeHint();
}

void Draw(const TChartPicture &picture, TChartView view, QImage &image)
{
    QPainter painter(&image);
    picture.Draw(painter, view, image.size());
}

// What the window does when it opens or its inputs change: the year's data
// anew, then the picture.
void YearChartComputedAndDrawn(benchmark::State &state)
{
    QImage image(WindowChartSize(), QImage::Format_RGB32);
    TChartPicture picture(QLocale(QLocale::Slovak, QLocale::Slovakia), ulSlovak);
    for (auto _ : state) {
        picture.SetInputs(Bratislava());
        Draw(picture, TChartView::Year, image);
    }
    state.counters["days"] = double(picture.YearDays().size());
}
BENCHMARK(YearChartComputedAndDrawn)->Unit(benchmark::kMillisecond);

// The year's data alone.
void YearComputed(benchmark::State &state)
{
    const TChartInputs inputs = Bratislava();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartYear(2024, inputs.place, inputs.clock.hoursAfterUtc));
}
BENCHMARK(YearComputed)->Unit(benchmark::kMillisecond);

// A repaint: the data kept, the picture drawn again, as when the pointer moves.
void YearDrawn(benchmark::State &state)
{
    QImage image(WindowChartSize(), QImage::Format_RGB32);
    TChartPicture picture(QLocale(QLocale::Slovak, QLocale::Slovakia), ulSlovak);
    picture.SetInputs(Bratislava());
    picture.YearDays();
    for (auto _ : state)
        Draw(picture, TChartView::Year, image);
}
BENCHMARK(YearDrawn)->Unit(benchmark::kMillisecond);

// The day's view from new inputs.
void DayChartComputedAndDrawn(benchmark::State &state)
{
    QImage image(WindowChartSize(), QImage::Format_RGB32);
    TChartPicture picture(QLocale(QLocale::Slovak, QLocale::Slovakia), ulSlovak);
    for (auto _ : state) {
        picture.SetInputs(Bratislava());
        Draw(picture, TChartView::Day, image);
    }
}
BENCHMARK(DayChartComputedAndDrawn)->Unit(benchmark::kMillisecond);

} // namespace
