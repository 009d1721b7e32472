#pragma once

#include "table/PageLayout.h"

#include <QFont>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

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

TPrinterMeasures MeasuresOf(const QPagedPaintDevice &device);
