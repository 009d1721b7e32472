/*
 * Puts a chart picture on three kinds of paint device: an image saved as PNG, an SVG document and
 * a printed page. Each path sets up a painter and a size, leaves the drawing to
 * TChartPicture::Draw, and ends the painter before the result is used. Only printing scales the
 * painter, because paper has units of its own.
 */
#include "chart/ChartOutput.h"

#include "table/PageLayout.h"
#include "table/PrintString.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

const TPrintMargins chartMargins{0.8f, 0.8f, 0.8f, 0.8f, 6.0f};
// The printed chart is laid out this many units wide, a window's width, and
// at most as high as a window's chart for that width.
constexpr qreal printedWidth = 1000;
constexpr qreal printedShape = 0.65;

int DrawChartPage(QPagedPaintDevice &device, const TChartPicture &picture, TChartView view)
{
    QPainter canvas;
    if (!canvas.begin(&device))
        throw TPrintError("PrintChart: the print job could not be begun.");
    const TPrintRect text = PageGeometry(MeasuresOf(device), chartMargins).text;
    const QRectF area(QPointF(text.left, text.top), QPointF(text.right, text.bottom));
    const qreal scale = area.width() / printedWidth;
    // A text area of 2000 by 1000 device units gives a scale of 2 and a height of min(650, 500) =
    // 500 units.
    const QSizeF size(printedWidth, std::min(printedWidth * printedShape, area.height() / scale));
    canvas.translate(area.topLeft());
    canvas.scale(scale, scale);
    picture.Draw(canvas, view, size);
    // Ended explicitly, because the painter's destructor could not report a failure.
    if (!canvas.end())
        throw TPrintError("PrintChart: the print job could not be ended.");
    return 1;
}

} // namespace

QByteArray ChartPng(const TChartPicture &picture, TChartView view, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    picture.Draw(painter, view, size);
    painter.end();
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    image.save(&file, "PNG");
    return file.data();
}

QByteArray ChartSvg(const TChartPicture &picture, TChartView view, QSize size, const QString &title)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter(&generator);
    picture.Draw(painter, view, size);
    // The generator completes the document when the painter ends, so the buffer is read after
    // this.
    painter.end();
    return file.data();
}

int PrintChart(QPrinter &printer, const TChartPicture &picture, TChartView view)
{
    return RunPrintJob(printer, false,
                       [&](QPagedPaintDevice &device) { return DrawChartPage(device, picture, view); });
}
