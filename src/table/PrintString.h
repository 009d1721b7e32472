#pragma once

#include "table/PageLayout.h"

#include <QFont>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QString;

// Draws the header or footer of a page into `area`; clearing `continuePrinting` stops the job.
using THeaderFooterProc =
    std::function<void(QPainter &canvas, int pageNumber, TPrintRect area, bool &continuePrinting)>;

// Prints the lines as one job, each line as it is, at a fixed pitch down each
// page between the margins, with a header and a footer on every page (either
// may be empty). Returns the number of the last page, or 0 when a callback
// stopped the job. A job that is measured only or stopped leaves nothing
// behind. Throws TPrintError or TFileWriteError.
int PrintString(QPrinter &printer, const QStringList &lines, const QFont &font, bool measureOnly,
                const TPrintMargins &margins, const THeaderFooterProc &header, const THeaderFooterProc &footer);

// Draws every page of a job on the device; returns the number of the last
// page, or 0 when the job was stopped.
using TPageDrawing = std::function<int(QPagedPaintDevice &device)>;

// Runs a print job drawn by `draw`: first into a document in memory with the
// printer's measures, then, unless it was stopped or is measured only, once
// more on the printer, or into the printer's PDF file written whole. Returns
// what `draw` returned. Throws TPrintError or TFileWriteError.
int RunPrintJob(QPrinter &printer, bool measureOnly, const TPageDrawing &draw);

TPrinterMeasures MeasuresOf(const QPagedPaintDevice &device);

// The lines of `text` (line feeds between them; the empty line after a final
// line feed is none) as they fit across the text area that the margins leave
// on the device's page in `font`: a line too wide breaks after a blank, or
// anywhere when a word alone is too wide. Throws TPrintError when the margins
// leave no text area.
QStringList PageWideLines(const QString &text, const QFont &font, QPagedPaintDevice &device,
                          const TPrintMargins &margins);
