/*
 * Builds icons through QIcon engines, which make a picture when it is asked for and not when the
 * icon is created. ToolIcon picks a drawing function by index from Drawings and hands it to
 * TToolIconEngine, which scales the 16-unit grid to the wanted rectangle and calls it.
 * IconFromFiles keeps sizes and paths, and loads a file on each request for a picture.
 * StyleWithDeferredExtensionIcons wraps a style so that two of its standard icons are fetched
 * late, by TDeferredIconEngine. The drawing functions share nothing but the painter, so each sets
 * the pen and brush it needs.
 */
#include "widgets/ToolIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

// Every picture is drawn on a 16 x 16 grid; lines lie on half units so that
// they fall on whole pixels at 16 px.
namespace {

constexpr qreal Grid = 16.0;

const QColor Outline(0x40, 0x40, 0x40);

QPen outlinePen(const QColor &color, qreal width = 1.0)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its pen set on the painter, so a caller that draws an outlined shape afterwards must set
// its own.
void drawLines(QPainter &p, const QColor &color, std::initializer_list<QLineF> lines)
{
    p.setPen(outlinePen(color, 1.0));
    for (const QLineF &line : lines)
        p.drawLine(line);
}

void drawSheetWithPen(QPainter &p)
{
    QPainterPath sheet;
    sheet.moveTo(2.5, 1.5);
    sheet.lineTo(9.5, 1.5);
    sheet.lineTo(12.5, 4.5);
    sheet.lineTo(12.5, 14.5);
    sheet.lineTo(2.5, 14.5);
    sheet.closeSubpath();
    p.setPen(outlinePen(QColor(0x50, 0x50, 0x50)));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    // The folded corner still uses the pen of the sheet, so its edges match the outline.
    p.drawPolygon(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
    drawLines(p, QColor(0x60, 0x80, 0xc0), {{4.5, 6.5, 10.5, 6.5}, {4.5, 8.5, 10.5, 8.5}, {4.5, 10.5, 7.5, 10.5}});

    // The pen lies across the sheet, its point at the bottom left.
    p.save();
    // From here x runs along the pen, up and to the right, with the origin on the sheet at (10,
    // 9). The point at (-5.9, 0) lands at about (5.8, 13.2), since 5.9 times the cosine of 45° is
    // 4.2.
    p.translate(10.0, 9.0);
    p.rotate(-45.0);
    p.setPen(outlinePen(QColor(0x70, 0x50, 0x00), 0.8));
    p.setBrush(QColor(0xf0, 0xc0, 0x20));
    p.drawRect(QRectF(-2.5, -1.3, 7.0, 2.6));
    p.setBrush(QColor(0xe0, 0x70, 0x80));
    p.drawRect(QRectF(4.5, -1.3, 1.6, 2.6));
    p.setBrush(QColor(0xf4, 0xdc, 0xa8));
    p.drawPolygon(QPolygonF({{-2.5, -1.3}, {-5.8, 0.0}, {-2.5, 1.3}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawPolygon(QPolygonF({{-4.6, -0.5}, {-5.9, 0.0}, {-4.6, 0.5}}));
    p.restore();
}

struct TableColours {
    QColor body;
    QColor header;
    QColor lines;
};

// A table of three columns: a header row and rows of equal height below it.
void drawTable(QPainter &p, const QRectF &frame, qreal headerHeight, int rows, const TableColours &colours)
{
    // The fills go down without a pen, then the grid lines, and the frame last, so that it covers
    // the ends of the lines.
    p.setPen(Qt::NoPen);
    p.setBrush(colours.body);
    p.drawRect(frame);
    p.setBrush(colours.header);
    p.drawRect(QRectF(frame.left(), frame.top(), frame.width(), headerHeight));

    p.setPen(outlinePen(colours.lines));
    const qreal bodyTop = frame.top() + headerHeight;
    // For a frame from 2.5 to 14.5 with a header of 3 and three rows, the body starts at 5.5 and
    // each row is 3 high: lines at 5.5, 8.5 and 11.5. The line of row 0 parts the header from the
    // body.
    const qreal rowHeight = (frame.bottom() - bodyTop) / rows;
    for (int row = 0; row < rows; ++row)
        p.drawLine(QLineF(frame.left(), bodyTop + row * rowHeight, frame.right(), bodyTop + row * rowHeight));
    // Rounded so that the lines stay on half units: a width of 13 gives 4, not 4.33, with lines at
    // 5.5 and 9.5 for a left edge of 1.5. The last column takes the remainder, here 5.
    const qreal columnWidth = std::round(frame.width() / 3.0);
    for (int column = 1; column < 3; ++column) {
        const qreal x = frame.left() + column * columnWidth;
        p.drawLine(QLineF(x, frame.top(), x, frame.bottom()));
    }
    p.setPen(outlinePen(Outline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

void drawHeaderTable(QPainter &p)
{
    drawTable(p, QRectF(1.5, 2.5, 13.0, 12.0), 3.0, 3,
              {Qt::white, QColor(0x30, 0x60, 0xb0), QColor(0x90, 0x90, 0x90)});
}

void drawSign(QPainter &p, const QPainterPath &shape, const QColor &light, const QColor &dark,
              const QColor &edge)
{
    // The gradient is fixed to the grid, not to the shape, so plus and minus are shaded alike at
    // the same height. The bar of the minus, from 5.5 to 10.5, shows just the middle part of it,
    // from about 0.29 to 0.71.
    QLinearGradient fill(0.0, 2.0, 0.0, 14.0);
    fill.setColorAt(0.0, light);
    fill.setColorAt(1.0, dark);
    p.setPen(outlinePen(edge));
    p.setBrush(fill);
    p.drawPath(shape);
}

void drawPlus(QPainter &p)
{
    QPainterPath vertical;
    vertical.addRect(QRectF(5.5, 1.5, 5.0, 13.0));
    QPainterPath horizontal;
    horizontal.addRect(QRectF(1.5, 5.5, 13.0, 5.0));
    // United into one path, the two bars get a single outline; drawn one by one they would show
    // edges where they cross.
    drawSign(p, vertical.united(horizontal), QColor(0x70, 0xe0, 0x60), QColor(0x10, 0x90, 0x10),
             QColor(0x0a, 0x50, 0x0a));
}

void drawMinus(QPainter &p)
{
    QPainterPath bar;
    bar.addRect(QRectF(1.5, 5.5, 13.0, 5.0));
    drawSign(p, bar, QColor(0xff, 0x70, 0x60), QColor(0xc0, 0x10, 0x10), QColor(0x70, 0x08, 0x08));
}

void drawEasterEgg(QPainter &p)
{
    // Four curves that end where they began, at (8, 1). The same path serves three times: as the
    // fill, as the clip for the decoration and as the outline.
    QPainterPath egg;
    egg.moveTo(8.0, 1.0);
    egg.cubicTo(11.4, 1.0, 13.5, 6.2, 13.5, 9.5);
    egg.cubicTo(13.5, 12.8, 11.0, 15.0, 8.0, 15.0);
    egg.cubicTo(5.0, 15.0, 2.5, 12.8, 2.5, 9.5);
    egg.cubicTo(2.5, 6.2, 4.6, 1.0, 8.0, 1.0);

    QRadialGradient shade(6.0, 6.0, 9.0);
    shade.setColorAt(0.0, QColor(0xff, 0x50, 0x40));
    shade.setColorAt(1.0, QColor(0xb0, 0x10, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(egg);

    p.save();
    // The stripes run from x = 1 to x = 15, past both sides of the egg, and the clip trims them to
    // its curve.
    p.setClipPath(egg);
    QPolygonF zigzag;
    // Nine points, 1.75 apart, reach from 1.0 to 15.0; the even ones lie low at 9.5, the odd ones
    // high at 7.0.
    for (int i = 0; i <= 8; ++i)
        zigzag << QPointF(1.0 + i * 1.75, i % 2 ? 7.0 : 9.5);
    p.setPen(outlinePen(QColor(0xff, 0xe0, 0x30), 1.4));
    p.drawPolyline(zigzag);
    p.setPen(outlinePen(QColor(0x20, 0x50, 0xd0), 1.4));
    p.drawLine(QLineF(1.0, 12.2, 15.0, 12.2));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF &dot : {QPointF(6.2, 4.3), QPointF(9.8, 4.3), QPointF(8.0, 2.6)})
        p.drawEllipse(dot, 0.9, 0.9);
    // Also drops the clip, which would otherwise cut away the outer half of the outline drawn
    // next.
    p.restore();

    p.setPen(outlinePen(QColor(0x60, 0x08, 0x08), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(egg);
}

void drawCrescentMoon(QPainter &p)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(7.5, 8.0), 6.5, 6.5);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(11.0, 6.5), 5.6, 5.6);
    QLinearGradient glow(2.0, 2.0, 10.0, 14.0);
    glow.setColorAt(0.0, QColor(0xff, 0xf0, 0x80));
    glow.setColorAt(1.0, QColor(0xf0, 0xb0, 0x00));
    p.setPen(outlinePen(QColor(0x90, 0x68, 0x00), 0.9));
    p.setBrush(glow);
    // The second circle is cut out of the disc and leaves the crescent on the left. At y = 6.5 the
    // disc begins at about 1.2 and the cut at 5.4, so the crescent is some 4.2 units thick there.
    p.drawPath(disc.subtracted(shadow));
}

// Lets a caller list the corners as bare pairs of numbers.
QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(points);
}

void drawGlobe(QPainter &p)
{
    const QPointF centre(8.0, 8.0);
    const qreal radius = 6.8;
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);

    QRadialGradient sea(5.5, 5.5, 10.0);
    sea.setColorAt(0.0, QColor(0x90, 0xd0, 0xff));
    sea.setColorAt(1.0, QColor(0x18, 0x48, 0xb0));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawPath(ball);

    p.save();
    // The land and the grid lines are cut at the edge of the ball; the eastern piece reaches x =
    // 15, while the ball ends at 14.8. The land has no outline because the painter still has no
    // pen from the sea.
    p.setClipPath(ball);
    // Europe and Africa, with a piece of Asia beyond them.
    p.setBrush(QColor(0x30, 0xa0, 0x30));
    p.drawPolygon(polygon({{5.5, 2.0}, {9.0, 1.5}, {11.0, 3.0}, {9.5, 4.5}, {7.5, 5.0}, {6.0, 4.5}}));
    p.drawPolygon(polygon({{5.0, 6.0}, {8.5, 5.8}, {10.5, 7.5}, {10.0, 10.0}, {8.5, 13.5}, {7.2, 13.8},
                           {6.5, 10.5}, {4.5, 8.5}}));
    p.drawPolygon(polygon({{11.5, 2.5}, {15.0, 3.5}, {15.0, 8.5}, {12.5, 7.0}, {11.0, 5.0}}));
    // Partly transparent white, so that sea and land show through the lines.
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 0x70), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QLineF(centre.x() - radius, centre.y(), centre.x() + radius, centre.y()));
    // A narrow ellipse of half width 3.06 gives one meridian on either side of the straight one.
    p.drawEllipse(centre, radius * 0.45, radius);
    p.drawLine(QLineF(centre.x(), centre.y() - radius, centre.x(), centre.y() + radius));
    // The clip has to go before the rim is drawn, or half the width of the rim would be lost.
    p.restore();

    p.setPen(outlinePen(QColor(0x10, 0x28, 0x70), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ball);
}

// Slovakia's border as longitude and latitude, clockwise from Bratislava.
constexpr QPointF SlovakBorder[] = {
    {16.98, 48.17}, {16.94, 48.55}, {17.05, 48.78}, {17.38, 48.82}, {17.70, 48.88},
    {17.95, 49.00}, {18.10, 49.10}, {18.40, 49.32}, {18.85, 49.52}, {19.20, 49.42},
    {19.48, 49.60}, {19.80, 49.40}, {19.90, 49.20}, {20.15, 49.30}, {20.40, 49.42},
    {20.70, 49.40}, {21.10, 49.38}, {21.50, 49.44}, {21.85, 49.38}, {22.20, 49.15},
    {22.56, 49.08}, {22.40, 48.80}, {22.30, 48.62}, {22.15, 48.40}, {21.70, 48.38},
    {21.25, 48.52}, {20.50, 48.50}, {20.20, 48.27}, {19.70, 48.20}, {18.95, 48.07},
    {18.72, 47.80}, {17.70, 47.77}, {17.10, 48.04},
};

// Projects the border on to the grid: 15 units wide with a margin of 0.5 at the left and right,
// and centred from top to bottom.
QPolygonF slovakOutline()
{
    // These four limits repeat the extremes of SlovakBorder by hand. A change to the table that
    // moves an extreme must be made here too, or the outline shifts or leaves the grid.
    constexpr qreal west = 16.94;
    constexpr qreal east = 22.56;
    constexpr qreal north = 49.60;
    constexpr qreal south = 47.77;
    // Degrees of longitude are shorter than those of latitude at 48.7° N.
    const qreal squeeze = std::cos(48.7 * std::numbers::pi / 180.0);
    // One scale serves both directions, so the shape is not distorted. The width is 5.62° times
    // 0.66, about 3.71, which gives a scale of about 4.04; the height of 1.83° then takes 7.4
    // units, and the top margin is 4.3.
    const qreal scale = 15.0 / ((east - west) * squeeze);
    const qreal top = (Grid - (north - south) * scale) / 2.0;
    QPolygonF outline;
    // Latitude grows to the north but y grows downwards, hence the subtraction from north. The
    // first point, 16.98 and 48.17, comes to about (0.6, 10.1).
    for (const QPointF &point : SlovakBorder)
        outline << QPointF(0.5 + (point.x() - west) * squeeze * scale, top + (north - point.y()) * scale);
    return outline;
}

void drawSlovakia(QPainter &p)
{
    // The gradient spans 4 to 12, just around the outline, which lies between about 4.3 and 11.7.
    QLinearGradient land(0.0, 4.0, 0.0, 12.0);
    land.setColorAt(0.0, QColor(0x80, 0xd0, 0x70));
    land.setColorAt(1.0, QColor(0x30, 0x90, 0x30));
    p.setPen(outlinePen(QColor(0x10, 0x50, 0x10), 0.8));
    p.setBrush(land);
    p.drawPolygon(slovakOutline());
}

// Shared by the yellow table and the calendar picture, so that both keep the same colours.
const TableColours YellowTable{QColor(0xff, 0xe8, 0x70), QColor(0xf0, 0xa8, 0x10), QColor(0xb0, 0x80, 0x10)};

void drawYellowTable(QPainter &p)
{
    drawTable(p, QRectF(1.5, 2.5, 13.0, 12.0), 3.0, 3, YellowTable);
}

void drawMonthTable(QPainter &p)
{
    // The leaf ends at y = 8.0 and the table below starts at 9.5, which leaves a gap between their
    // outlines.
    const QRectF leaf(2.5, 0.5, 11.0, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(leaf);
    p.setBrush(QColor(0xd0, 0x28, 0x28));
    p.drawRect(QRectF(leaf.left(), leaf.top(), leaf.width(), 2.0));
    p.setPen(outlinePen(Outline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(leaf);

    // "1-31" in strokes below the binding; no font needed, sharp at any size.
    const qreal top = 3.6;
    const qreal bottom = 6.9;
    const qreal middle = (top + bottom) / 2.0;
    QPainterPath text;
    // Adds a digit 1 to the common path: a short stroke rising to the top, then the stem at x. It
    // starts with moveTo, so it does not join on to the figure before it.
    const auto one = [&](qreal x) {
        text.moveTo(x - 0.8, top + 0.8);
        text.lineTo(x, top);
        text.lineTo(x, bottom);
    };
    one(4.9);
    text.moveTo(6.0, middle);
    text.lineTo(7.2, middle);
    // The 3 has a flat top, a slanting stroke back to just above the middle, and one curve that
    // bulges right and ends at the bottom left.
    text.moveTo(8.1, top);
    text.lineTo(10.0, top);
    text.lineTo(9.0, middle - 0.3);
    text.cubicTo(10.6, middle - 0.3, 10.6, bottom, 8.0, bottom);
    one(12.0);
    p.setPen(outlinePen(Qt::black, 0.9));
    // The figures are open lines; with a brush, drawPath would close and fill them.
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);

    drawTable(p, QRectF(1.5, 9.5, 13.0, 6.0), 2.0, 2, YellowTable);
}

// Daylight over the year as the Sun chart draws it: widest at midsummer,
// between the curves of sunrise and sunset, in a night-blue frame.
void drawSunChart(QPainter &p)
{
    const QRectF frame(1.5, 2.5, 13.0, 11.0);
    const qreal middle = frame.center().y();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x30, 0x68));
    p.drawRect(frame);

    // Twelve steps give 13 points, the first and last on the sides of the frame.
    constexpr int steps = 12;
    QPolygonF sunset;
    QPolygonF sunrise;
    for (int i = 0; i <= steps; ++i) {
        const qreal x = frame.left() + frame.width() * i / steps;
        // Half the height of the daylight: 1.6 at both ends and 4.2 at step 6. With the middle at
        // y = 8.0 the band is then widest from 3.8 to 12.2, inside the frame of 2.5 to 13.5.
        const qreal half = 1.6 + 2.6 * std::sin(std::numbers::pi * i / steps);
        sunset << QPointF(x, middle - half);
        sunrise << QPointF(x, middle + half);
    }
    // The area goes out along sunset and comes back along sunrise, which is why the second curve
    // is added in reverse. Added forwards, the edges would cross and the shape would fold into a
    // bow tie.
    QPolygonF daylight = sunset;
    for (auto point = sunrise.crbegin(); point != sunrise.crend(); ++point)
        daylight << *point;
    QLinearGradient light(0.0, middle - 4.0, 0.0, middle + 4.0);
    light.setColorAt(0.0, QColor(0xff, 0xe0, 0x60));
    light.setColorAt(0.5, QColor(0xff, 0xf6, 0xc8));
    light.setColorAt(1.0, QColor(0xff, 0xe0, 0x60));
    p.setBrush(light);
    p.drawPolygon(daylight);

    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(0xe0, 0x6c, 0x00), 0.9));
    p.drawPolyline(sunset);
    p.drawPolyline(sunrise);
    p.setPen(outlinePen(Outline));
    // Drawn again last, as the ends of both curves lie on the sides of the frame.
    p.drawRect(frame);
}

using Drawing = void (*)(QPainter &);

// The position in this list is the index that ToolIcon takes, so the order must match the list in
// the header. Too few entries would still compile and leave null pointers at the end, which draw
// would then call; ToolIconCount and this list must change together.
constexpr std::array<Drawing, ToolIconCount> Drawings{
    drawSheetWithPen, drawHeaderTable, drawPlus,  drawMinus,       drawEasterEgg,
    drawCrescentMoon, drawGlobe,       drawSlovakia, drawYellowTable, drawMonthTable,
    drawSunChart,
};

// Holds just a function pointer and draws afresh for each request, so no picture is kept between
// calls.
class TToolIconEngine : public QIconEngine {
public:
    explicit TToolIconEngine(Drawing drawing)
        : m_drawing(drawing)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The disabled look is made by the style from a finished pixmap, so this mode cannot be
        // drawn straight on to the painter.
        if (mode == QIcon::Disabled) {
            // On a screen with ratio 2 a rectangle of 16 x 16 gets a pixmap of 32 x 32, so the
            // picture stays sharp.
            const qreal ratio = painter->device()->devicePixelRatioF();
            painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
            return;
        }
        // draw changes the transform, the pen, the brush and a render hint, all of which belong to
        // the caller's painter.
        painter->save();
        draw(*painter, rect);
        painter->restore();
    }

    // QIcon asks for the size in device pixels and sets the pixel ratio itself.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture(size);
        // A new pixmap has undefined contents, and the drawings do not cover the whole square.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        draw(painter, QRectF(QPointF(0, 0), size));
        // The painter must let go of the pixmap before it is copied out or given to the style.
        painter.end();
        if (mode != QIcon::Disabled)
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
    }

    QIconEngine *clone() const override { return new TToolIconEngine(m_drawing); }

private:
    // Square, centred in the rectangle.
    void draw(QPainter &painter, const QRectF &rect) const
    {
        const qreal side = std::min(rect.width(), rect.height());
        painter.setRenderHint(QPainter::Antialiasing);
        // Moves before it scales, as the offset is in units of the rectangle. A rectangle of 24 x
        // 16 gives a side of 16 and a shift of 4 to the right; after that the drawing sees 0 to 16
        // both ways.
        painter.translate(rect.center() - QPointF(side, side) / 2.0);
        painter.scale(side / Grid, side / Grid);
        m_drawing(painter);
    }

    Drawing m_drawing;
};

// Chooses by the sizes given in the list, not by those of the pictures in the files, and keeps no
// loaded picture.
class TFileIconEngine : public QIconEngine {
public:
    explicit TFileIconEngine(QList<TIconFile> files)
        : m_files(std::move(files))
    {
        // pixmap relies on this order: its search stops at the first fit, and its fallback takes
        // the last entry as the largest.
        std::sort(m_files.begin(), m_files.end(),
                  [](const TIconFile &a, const TIconFile &b) { return a.size.width() < b.size.width(); });
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // The smallest picture at least as large as asked for, else the largest,
    // at the size asked for.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // An empty list gives a null pixmap; back() below needs at least one entry.
        if (m_files.isEmpty())
            return {};
        // With widths 16, 32 and 48, a request for 24 takes 32 and shrinks it, while one for 64
        // finds no fit and enlarges 48.
        const auto fits = std::find_if(m_files.begin(), m_files.end(), [&size](const TIconFile &file) {
            return file.size.width() >= size.width() && file.size.height() >= size.height();
        });
        QPixmap picture;
        // When the file cannot be read, the picture stays null, and so does the result of scaling
        // it.
        picture.load(fits == m_files.end() ? m_files.back().path : fits->path);
        return picture.size() == size ? picture
                                      : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    // Answered from the list, in order of width, without opening a file.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const TIconFile &file : m_files)
            sizes << file.size;
        return sizes;
    }

    QIconEngine *clone() const override { return new TFileIconEngine(m_files); }

private:
    QList<TIconFile> m_files;
};

// A standard picture of a style, asked of it when the icon is first drawn or measured.
class TDeferredIconEngine : public QIconEngine {
public:
    // The style is held by QPointer, which turns null if the style is destroyed before the icon is
    // drawn.
    TDeferredIconEngine(QPointer<QStyle> style, QStyle::StandardPixmap picture)
        : m_style(std::move(style))
        , m_picture(picture)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // QIcon asks for the size in device pixels and sets the pixel ratio itself.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // A ratio of 1.0 keeps the inner icon from multiplying a size that is already in device
        // pixels.
        return icon().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // Answers without calling icon(), which would fetch the picture merely to check for it.
    bool isNull() override { return false; }

    // The clone does not take over a fetched icon and asks the style again when it needs one.
    QIconEngine *clone() const override { return new TDeferredIconEngine(m_style, m_picture); }

private:
    // Fetches on the first call and keeps the answer. The optional tells "not asked yet" from
    // "asked and got an empty icon", so a style that is gone is not tried again.
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_picture) : QIcon();
        return *m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_picture;
    std::optional<QIcon> m_icon;
};

class TDeferredExtensionIconsStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap picture, const QStyleOption *option, const QWidget *widget) const override
    {
        // The engine must ask the base style. Asking this one would return another deferred icon
        // each time, without end. The option and widget are not passed on, since they may no
        // longer exist when the icon is drawn.
        if (picture == SP_ToolBarHorizontalExtensionButton || picture == SP_ToolBarVerticalExtensionButton)
            return QIcon(new TDeferredIconEngine(baseStyle(), picture));
        return QProxyStyle::standardIcon(picture, option, widget);
    }
};

} // namespace

QIcon IconFromFiles(QList<TIconFile> files)
{
    return QIcon(new TFileIconEngine(std::move(files)));
}

QStyle *StyleWithDeferredExtensionIcons()
{
    // Made without a base, the proxy works on the application's default style. The caller owns the
    // result until QApplication::setStyle takes it over.
    return new TDeferredExtensionIconsStyle;
}

QIcon ToolIcon(int index)
{
    // The array does not check its index, so values out of range are stopped here.
    if (index < 0 || index >= ToolIconCount)
        return QIcon();
    return QIcon(new TToolIconEngine(Drawings[index]));
}
