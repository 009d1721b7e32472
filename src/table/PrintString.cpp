#include "table/PrintString.h"

#include "platform/SafeFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

namespace {

// What the text height is measured on: a capital with a mark and a descender.
const QString textSample = QStringLiteral("Äy");

struct TPrintJob {
    const QStringList &lines;
    const QFont &font;
    const TPrintMargins &margins;
    const THeaderFooterProc &header;
    const THeaderFooterProc &footer;
};

// Qt draws text with the pen, so the lines get back the pen they started
// with as well as their font, whatever a callback set for its small print.
void CallBack(const THeaderFooterProc &proc, QPainter &canvas, int pageNumber, TPrintRect area,
              bool &continuePrinting)
{
    if (!proc)
        return;
    canvas.save();
    proc(canvas, pageNumber, area, continuePrinting);
    canvas.restore();
}

void DrawLines(QPainter &canvas, const TPrintJob &job, const TPageGeometry &geometry, TPageLines page)
{
    const int ascent = canvas.fontMetrics().ascent();
    for (int i = 0; i < page.count; ++i)
        canvas.drawText(geometry.text.left, geometry.text.top + i * geometry.linePitch + ascent,
                        job.lines[page.first + i]);
}

// Draws every page on the device; returns the last page's number, or 0 when a callback stopped.
int DrawPages(QPagedPaintDevice &device, const TPrintJob &job)
{
    QPainter canvas;
    if (!canvas.begin(&device))
        throw TPrintError("PrintString: the print job could not be begun.");
    const TPageGeometry geometry = PageGeometry(MeasuresOf(device), job.margins);
    canvas.setFont(job.font);
    const int textHeight = canvas.fontMetrics().size(0, textSample).height();
    const std::vector<TPageLines> pages = LayOutPages(int(job.lines.size()), geometry, textHeight);

    bool continuePrinting = true;
    int pageNumber = 1;
    for (std::size_t i = 0; i < pages.size() && continuePrinting; ++i) {
        if (i > 0) {
            if (!device.newPage())
                throw TPrintError("PrintString: the printer could not start a new page.");
            ++pageNumber;
        }
        CallBack(job.header, canvas, pageNumber, geometry.header, continuePrinting);
        if (!continuePrinting)
            break;
        DrawLines(canvas, job, geometry, pages[i]);
        CallBack(job.footer, canvas, pageNumber, geometry.footer, continuePrinting);
    }
    if (!canvas.end())
        throw TPrintError("PrintString: the print job could not be ended.");
    return continuePrinting ? pageNumber : 0;
}

} // namespace

TPrinterMeasures MeasuresOf(const QPagedPaintDevice &device)
{
    const QPageLayout layout = device.pageLayout();
    const QRect sheet = layout.fullRectPixels(device.logicalDpiX());
    const QRect printable = layout.paintRectPixels(device.logicalDpiX());
    return {device.logicalDpiX(), device.logicalDpiY(), sheet.width(), sheet.height(),
            printable.left(),     printable.top(),      printable.width(), printable.height()};
}

QStringList PageWideLines(const QString &text, const QFont &font, QPagedPaintDevice &device,
                          const TPrintMargins &margins)
{
    const TPageGeometry geometry = PageGeometry(MeasuresOf(device), margins);
    const qreal width = geometry.text.right - geometry.text.left;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();

    QStringList pieces;
    for (const QString &line : lines) {
        // Laid out on the device itself, so that a piece is as wide as it prints.
        QTextLayout layout(line, font, &device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            piece.setLineWidth(width);
            pieces << line.mid(piece.textStart(), piece.textLength());
        }
        layout.endLayout();
    }
    return pieces;
}

int RunPrintJob(QPrinter &printer, bool measureOnly, const TPageDrawing &draw)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (toFile && printer.outputFileName().isEmpty())
        throw TPrintError("PrintString: the printer has no file to print to.");

    // Qt cannot take back pages once they went to a printer, so the job is
    // drawn first into a document in memory with the printer's measures; only
    // a job that ran to its end and is to be printed reaches the printer.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter standIn(&document);
    standIn.setResolution(printer.resolution());
    standIn.setPageLayout(printer.pageLayout());
    standIn.setTitle(printer.docName());
    standIn.setCreator(printer.creator());
    const int pages = draw(standIn);
    if (pages == 0 || measureOnly)
        return pages;

    if (toFile)
        WriteFileAtomically(printer.outputFileName(), document.data());
    else
        draw(printer);
    return pages;
}

int PrintString(QPrinter &printer, const QStringList &lines, const QFont &font, bool measureOnly,
                const TPrintMargins &margins, const THeaderFooterProc &header, const THeaderFooterProc &footer)
{
    const TPrintJob job{lines, font, margins, header, footer};
    return RunPrintJob(printer, measureOnly, [&job](QPagedPaintDevice &device) { return DrawPages(device, job); });
}
