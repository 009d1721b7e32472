// The results table: a month written into a table that is already long and
// into an empty one, and 10,000 lines printed into a PDF.
//   QT_QPA_PLATFORM=offscreen bin/bench_table --benchmark_repetitions=15

#include "astro/SunTime.h"
#include "results/ResultLines.h"
#include "table/PrintString.h"
#include "table/TableWriter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Nothing is asked of the user while the benchmarks run.
class SilentDialogs : public IDialogs {
public:
    Answer message(QWidget *, Icon, const QString &, const QString &, Buttons, Answer defaultButton) override
    {
        return defaultButton;
    }
    int choice(QWidget *, Icon, const QString &, const QString &, const QStringList &, int defaultButton, int) override
    {
        return defaultButton;
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    bool choosePrinter(QWidget *, QPrinter &) override { return false; }
};

TResultRequest Bratislava()
{
    return {QStringLiteral("SK - Bratislava"), Dates::EncodeDate(2008, 2, 4), FindTimeBasis(tfCet),
            TTextSlots::For(ulSlovak), QLocale(QLocale::Slovak, QLocale::Slovakia)};
}

// A shown table window below an owner, holding `lines` result lines.
struct TableAtHand {
    explicit TableAtHand(int lines)
    {
        owner.show();
        sun.SetTimeZone(1);
        writer.OpenTableWindow(QStringLiteral(" Tabuľka výsledkov"));
        QString text;
        const TResultRequest request = Bratislava();
        for (int i = 0; i < lines; ++i)
            text += FormatResultLine(request, request.date, sun);
        writer.AppendToTable(text);
        QApplication::processEvents();
    }

    SilentDialogs dialogs;
    QWidget owner;
    TSunTime sun{nullptr, Dates::EncodeDate(2008, 2, 4)};
    TTableWriter writer{TTableHost{&owner, &dialogs, [] { return ulSlovak; }, {}}};
};

// One month command, until the window has shown the new lines.
void MonthIntoTable(benchmark::State &state)
{
    TableAtHand table(int(state.range(0)));
    const TResultRequest request = Bratislava();
    for (auto _ : state) {
        table.writer.WriteMonth(request, table.sun);
        QApplication::processEvents();
    }
    state.counters["lines before"] = double(state.range(0));
}
BENCHMARK(MonthIntoTable)->Arg(0)->Arg(20'000)->Iterations(10)->Unit(benchmark::kMillisecond);

// 10,000 lines on A4 at 1200 dpi, as the table window prints them.
void PrintTenThousandLines(benchmark::State &state)
{
    TableAtHand table(10'000);
    TfrmTabulka &window = *table.writer.frmTabulka();
    const QString text = window.TableText();
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("table.pdf")));
    const auto header = [&window](QPainter &c, int page, TPrintRect area, bool &go) { window.PrintHeader(c, page, area, go); };
    const auto footer = [&window](QPainter &c, int page, TPrintRect area, bool &go) { window.PrintFooter(c, page, area, go); };
    const QFont font = window.findChild<QPlainTextEdit *>()->font();
    const TPrintMargins margins{0.8f, 0.8f, 0.8f, 0.8f, 6.0f};
    int pages = 0;
    for (auto _ : state)
        pages = PrintString(printer, PageWideLines(text, font, printer, margins), font, false, margins, header, footer);
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PrintTenThousandLines)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
