/*
 * Draws the Sun chart of a year or of a day with a QPainter and tells in words what lies under the
 * pointer. The setters store the inputs and drop the data that depend on them; YearDays,
 * PickedEvents and PickedPath compute those data again when they are next asked for. YearAxes and
 * DayAxes turn a size and the data into the plot's geometry, and both the drawing and PointerText
 * use them, so a line and its text agree. Draw sets the font and the white ground first, then
 * draws the chosen view, then the legend in the room the axes left for it.
 */
#include "chart/ChartPicture.h"

#include "results/ResultLines.h"
#include "texts/ChartTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Logical units: a pixel of the window.
constexpr int fontPixels = 12;
constexpr qreal titleHeight = 26;
constexpr qreal marksHeight = 16; // the labels of today and the picked date, above the plot
constexpr qreal leftAxis = 50;
// Wider than the left axis: beside the hours of the day length it holds that scale's name, written
// upright.
constexpr qreal rightAxis = 58;
constexpr qreal bottomAxis = 20;
constexpr qreal legendRow = 18;
constexpr qreal padding = 8;
constexpr qreal swatchSide = 12;
constexpr qreal legendGap = 16;
// Must divide 24, or the loops that label the hours would miss 24 at the end of the axis.
constexpr int hoursPerTick = 3;
// Also the step to which DayAxes rounds the ends of its scale, so that labels counted up from the
// lowest altitude fall on whole tens.
constexpr int degreesPerTick = 10;
constexpr Real minutesPerDay = 1440;

struct TSkyLook {
    QColor fill;
    QColor ink; // of text on it
    // The text in all languages; the language is chosen when drawing, so SetLanguage has no cached
    // data to drop.
    const TTriText *name;
};

// By TSky.
const TSkyLook skyLooks[SkyCount] = {
    {QColor(0x0d, 0x1b, 0x3d), Qt::white, &ChartTexts::Night},
    {QColor(0x23, 0x3c, 0x72), Qt::white, &ChartTexts::AstronomicalTwilight},
    {QColor(0x42, 0x68, 0xa8), Qt::white, &ChartTexts::NauticalTwilight},
    {QColor(0x8e, 0xb4, 0xe3), Qt::black, &ChartTexts::CivilTwilight},
    {QColor(0xff, 0xf2, 0xbf), Qt::black, &ChartTexts::Daylight},
};

// The enum's value is the index, so the rows of the table must stay in the order of TSky.
const TSkyLook &LookOf(TSky sky)
{
    return skyLooks[int(sky)];
}

struct TCurveLook {
    const TTriText *name;
    QColor colour;
    Qt::PenStyle style;
};

// The looks of sunrise, noon and sunset serve both views: as curves over the year and as the dots
// of the day's events.
const TCurveLook sunriseLook{&ChartTexts::Sunrise, QColor(0xe0, 0x6c, 0x00), Qt::SolidLine};
const TCurveLook noonLook{&ChartTexts::SolarNoon, QColor(0xc0, 0x10, 0x10), Qt::SolidLine};
const TCurveLook sunsetLook{&ChartTexts::Sunset, QColor(0x7a, 0x3c, 0xc8), Qt::SolidLine};
const TCurveLook lengthLook{&ChartTexts::DayLength, QColor(0x10, 0x80, 0x30), Qt::DashLine};
const TCurveLook altitudeLook{&ChartTexts::Altitude, QColor(0xe0, 0x6c, 0x00), Qt::SolidLine};

const QColor todayColour(0xd0, 0x10, 0x10);
const QColor pickedColour(0x20, 0x20, 0x20);
const QColor frameColour(0x50, 0x50, 0x50);
const QColor gridColour(0x80, 0x80, 0x80, 0x70);
// About four fifths opaque (0xd0 of 0xff), so the sky and the lines still show faintly through a
// label's ground.
const QColor labelBackground(0xff, 0xff, 0xff, 0xd0);

// The year's curves: where each date puts them, and whether a time of day
// runs round the clock (a length does not).
struct TYearCurve {
    const TCurveLook *look;
    // Minutes from 0:00 on the clock, or a duration in minutes; nothing on a date without the
    // event. A plain function pointer, so the lambdas in the table cannot capture anything.
    std::optional<Real> (*minutes)(const TChartDay &day);
    // Decides whether DrawYear folds the value into one day. A day length of 1440 minutes must
    // stay at the top of the plot; folded, it would become 0 and drop to the bottom.
    bool roundTheClock;
};

const TYearCurve yearCurves[] = {
    {&sunriseLook, [](const TChartDay &day) { return day[THorizon::RiseSet].rise.Minutes(); }, true},
    {&noonLook, [](const TChartDay &day) { return std::optional<Real>(day.noon); }, true},
    {&sunsetLook, [](const TChartDay &day) { return day[THorizon::RiseSet].set.Minutes(); }, true},
    {&lengthLook, [](const TChartDay &day) { return std::optional<Real>(day.dayLength); }, false},
};

// The twilight limits of the day chart; the rise-and-set horizon shows as
// the true horizon.
constexpr THorizon twilightLimits[] = {THorizon::Civil, THorizon::Nautical, THorizon::Astronomical};

// The size is set in pixels, not points, so that one unit of text is one logical unit: a painter
// scaled for paper enlarges the letters together with the plot, and widths measured without a
// painter hold for the drawing too.
QFont ChartFont()
{
    QFont font;
    font.setPixelSize(fontPixels);
    return font;
}

// Folds a time that runs past either midnight back into the day. The remainder of std::fmod keeps
// the sign of its argument, hence the second step: 1500 becomes 60, while -30 stays -30 and is
// then raised to 1410.
Real WithinDay(Real minutes)
{
    const Real within = std::fmod(minutes, minutesPerDay);
    return within < 0 ? within + minutesPerDay : within;
}

// Takes 24 as well as 0, for the two ends of the axis: hour 3 gives 03 and hour 24 gives 24, each
// followed by the locale's separator and 00.
QString HourText(int hour, const QLocale &locale)
{
    return QStringLiteral("%1%2").arg(hour, 2, 10, QLatin1Char('0')).arg(TimeSeparator(locale)) + QStringLiteral("00");
}

// Rounds to the nearest whole degree, halves away from zero: -5.6 reads as -6°.
QString DegreesText(Real degrees, const QLocale &locale)
{
    return locale.toString(int(std::lround(degrees))) + u'°';
}

// The sign is told by the hemisphere letter alone, so the number is written without it: latitude
// -33.5 and longitude -151.25 give 33.50° S, 151.25° E where the locale uses a decimal point.
// Without a name the coordinates stand alone instead of in brackets.
QString PlaceText(const TChartPlace &place, const QLocale &locale)
{
    const auto angle = [&locale](Real value, char hemisphere) {
        return locale.toString(double(std::fabs(value)), 'f', 2) + QStringLiteral("° ") + QLatin1Char(hemisphere);
    };
    // Longitudes count west positive; the prime meridian is named east.
    const QString where = angle(place.latitude, place.latitude >= 0 ? 'N' : 'S') + QStringLiteral(", ")
        + angle(place.longitude, place.longitude > 0 ? 'W' : 'E');
    return place.name.isEmpty() ? where : place.name + QStringLiteral(" (") + where + u')';
}

struct TLegendItem {
    QString name;
    QColor colour;
    std::optional<Qt::PenStyle> line; // none: a swatch of the sky
};

// The skies from the table's last row to its first, then the curves of the view. LegendRows counts
// with this list and DrawLegend draws from it, so the room kept and the room used come from the
// same items.
std::vector<TLegendItem> LegendItems(TChartView view, TUiLanguage language)
{
    std::vector<TLegendItem> items;
    for (int sky = SkyCount - 1; sky >= 0; --sky)
        items.push_back({skyLooks[sky].name->in(language), skyLooks[sky].fill, std::nullopt});
    const auto curve = [&](const TCurveLook &look) { items.push_back({look.name->in(language), look.colour, look.style}); };
    if (view == TChartView::Year) {
        for (const TYearCurve &yearCurve : yearCurves)
            curve(*yearCurve.look);
    } else {
        curve(altitudeLook);
    }
    return items;
}

// Swatch, a space of 4, the name and the gap to the next item: a name 40 wide takes 12 + 4 + 40 +
// 16 = 72. The gap counts for the last item of a row too.
qreal LegendItemWidth(const QFontMetricsF &metrics, const TLegendItem &item)
{
    return swatchSide + 4 + metrics.horizontalAdvance(item.name) + legendGap;
}

// Text with a pale ground under it, readable on any sky.
void DrawLabel(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text)
{
    // The ground covers the text as laid out, not the whole box, with 2 units more at either end.
    // The text takes the painter's current pen, which the caller must have set.
    const QRectF used = painter.boundingRect(box, int(alignment), text).adjusted(-2, 0, 2, 0);
    painter.fillRect(used, labelBackground);
    painter.drawText(box, int(alignment), text);
}

// Walks the year in runs of consecutive dates with the same polar case and writes the case's name
// once in the middle of each run. A run stops at the year's border, so a polar night that lasts
// over New Year makes two runs, one at each end of the plot, each named if it has room.
void DrawPolarLabels(QPainter &painter, const std::vector<TChartDay> &days, const TYearAxes &axes,
                     TUiLanguage language)
{
    const QFontMetricsF metrics(painter.font());
    std::size_t first = 0;
    while (first < days.size()) {
        const TEventStatus polar = days[first].PolarCase();
        std::size_t end = first + 1;
        while (end < days.size() && days[end].PolarCase() == polar)
            ++end;
        if (polar != TEventStatus::Occurs) {
            const QString text = ChartTexts::PolarCaseName(polar).in(language);
            // In the evening, clear of solar noon's curve and of the day length's at either edge.
            const qreal y = axes.TimeY(19.5 * 60);
            const QRectF run(QPointF(axes.ColumnLeft(int(first)), y - legendRow / 2),
                             QPointF(axes.ColumnLeft(int(end)), y + legendRow / 2));
            // A run too short for its name is told by its skies and the pointer's text.
            if (metrics.horizontalAdvance(text) + padding <= run.width()) {
                // The ink is chosen for the sky the label is expected to lie on: that of daylight
                // for a polar day, that of night otherwise.
                painter.setPen(LookOf(polar == TEventStatus::PolarDay ? TSky::Day : TSky::Night).ink);
                painter.drawText(run, Qt::AlignCenter, text);
            }
        }
        first = end;
    }
}

// Where labels `thickness` wide go along a line, their wishes in order,
// so that none covers another: each at its wish where it has room, a crowd
// of them side by side about the middle of their wishes.
std::vector<qreal> SpreadLabels(const std::vector<qreal> &wishes, qreal thickness)
{
    // Labels that touch, kept as a count and a sum so that two crowds merge by adding; the average
    // wish is the crowd's middle.
    struct TCrowd {
        std::size_t count;
        qreal wishes; // their sum
    };
    const auto start = [thickness](const TCrowd &crowd) {
        // The crowd's near edge: the middle of its wishes less half its whole width.
        return crowd.wishes / qreal(crowd.count) - qreal(crowd.count) * thickness / 2;
    };
    std::vector<TCrowd> crowds;
    for (const qreal wish : wishes) {
        crowds.push_back({1, wish});
        // With a thickness of 16, wishes 100 and 104 begin at 92 and 96. The second would have to
        // begin at 108 or later, so they merge: the middle is 102, the start 86, and the labels
        // are centred at 94 and 110. A merged crowd reaches further back than before and may now
        // touch the one ahead of it, so the test is repeated until there is room or one crowd is
        // left.
        while (crowds.size() > 1) {
            const TCrowd &last = crowds.back();
            TCrowd &before = crowds[crowds.size() - 2];
            if (start(last) >= start(before) + qreal(before.count) * thickness)
                break;
            before.count += last.count;
            before.wishes += last.wishes;
            crowds.pop_back();
        }
    }
    std::vector<qreal> places;
    places.reserve(wishes.size());
    for (const TCrowd &crowd : crowds) {
        // Centres, not edges, and one for each wish in the order given, so the caller can match
        // them by index.
        for (std::size_t i = 0; i < crowd.count; ++i)
            places.push_back(start(crowd) + (qreal(i) + 0.5) * thickness);
    }
    return places;
}

} // namespace

int TYearAxes::DayAt(QPointF point) const
{
    if (!plot.contains(point) || days <= 0)
        return -1;
    // QRectF::contains counts the border as inside. On the right edge of a year of 365 days the
    // quotient is 365, one past the last index, and is brought back to 364.
    return std::clamp(int((point.x() - plot.left()) / plot.width() * days), 0, days - 1);
}

std::optional<Real> TDayAxes::TimeAt(QPointF point) const
{
    if (!plot.contains(point))
        return std::nullopt;
    // Both edges count as inside, so the result runs from 0 to 1440 inclusive.
    return Real((point.x() - plot.left()) / plot.width()) * minutesPerDay;
}

TChartPicture::TChartPicture(const QLocale &locale, TUiLanguage language)
    : m_locale(locale)
    , m_language(language)
{
}

// For changes that touch all the data, such as the place or the clock. References handed out
// earlier by YearDays, PickedEvents and PickedPath end here.
void TChartPicture::Changed()
{
    m_year.reset();
    m_events.reset();
    m_path.reset();
}

// Each part that is not valid is filled from the present inputs before the whole is replaced, so a
// caller may leave out a date or the clock. The place is taken as it comes.
void TChartPicture::SetInputs(TChartInputs inputs)
{
    if (!inputs.picked.isValid())
        inputs.picked = m_inputs.picked;
    if (!inputs.today.isValid())
        inputs.today = m_inputs.today;
    if (!inputs.clock.hoursAfterUtc)
        inputs.clock = m_inputs.clock;
    m_inputs = std::move(inputs);
    Changed();
}

void TChartPicture::SetPlace(TChartPlace place)
{
    m_inputs.place = std::move(place);
    Changed();
}

void TChartPicture::SetClock(TChartClock clock)
{
    if (!clock.hoursAfterUtc)
        return;
    m_inputs.clock = std::move(clock);
    Changed();
}

void TChartPicture::SetPicked(QDate date)
{
    if (!date.isValid())
        return;
    // Within the year, the year's data stay.
    if (date.year() != m_inputs.picked.year())
        m_year.reset();
    // Stored only now, because the comparison of the years above needs the old date. The events
    // and the path belong to a single date and are dropped at each call.
    m_inputs.picked = date;
    m_events.reset();
    m_path.reset();
}

// No computed data depend on today, only the mark in DrawYear, so nothing is dropped.
void TChartPicture::SetToday(QDate date)
{
    if (date.isValid())
        m_inputs.today = date;
}

// Computed at the first call after a change and kept until the next one; the reference holds only
// as long. As a const method that fills a mutable member, it must not be called by two threads at
// once on the same picture, and the same goes for the two getters below.
const std::vector<TChartDay> &TChartPicture::YearDays() const
{
    if (!m_year)
        m_year = ChartYear(m_inputs.picked.year(), m_inputs.place, m_inputs.clock.hoursAfterUtc);
    return *m_year;
}

const std::vector<TClockEvent> &TChartPicture::PickedEvents() const
{
    if (!m_events)
        m_events = ClockDayEvents(m_inputs.picked, m_inputs.place, m_inputs.clock.hoursAfterUtc);
    return *m_events;
}

const std::vector<TAltitudePoint> &TChartPicture::PickedPath() const
{
    // Every five minutes: a pixel or two apart at the window's size.
    if (!m_path)
        m_path = AltitudeCurve(m_inputs.picked, m_inputs.place, m_inputs.clock.hoursAfterUtc, 5);
    return *m_path;
}

// Lays the legend out without drawing it, to learn how many rows to keep free. Breaking the row
// only when x > 0 lets an item wider than the row have a row to itself without an empty one before
// it. DrawLegend repeats this rule, shifted by the padding; a change to one must be made to both,
// or the legend leaves the room kept for it.
int TChartPicture::LegendRows(TChartView view, qreal width) const
{
    // There is no painter here, so the font is made anew; it is the one Draw sets before
    // DrawLegend measures.
    const QFontMetricsF metrics(ChartFont());
    int rows = 1;
    qreal x = 0;
    for (const TLegendItem &item : LegendItems(view, m_language)) {
        const qreal itemWidth = LegendItemWidth(metrics, item);
        if (x > 0 && x + itemWidth > width) {
            ++rows;
            x = 0;
        }
        x += itemWidth;
    }
    return rows;
}

// The plot before the legend's rows are taken off. A size of 1000 by 650 gives 50 to 942 across
// and 42 to 622 down; a legend of one row then moves the bottom up to 604.
QRectF TChartPicture::PlotArea(QSizeF size) const
{
    return QRectF(QPointF(leftAxis, titleHeight + marksHeight),
                  QPointF(size.width() - rightAxis, size.height() - bottomAxis - padding));
}

TYearAxes TChartPicture::YearAxes(QSizeF size) const
{
    QRectF plot = PlotArea(size);
    plot.setBottom(plot.bottom() - LegendRows(TChartView::Year, size.width() - 2 * padding) * legendRow);
    // The number of columns comes from the data, so a leap year gets its extra one. This makes
    // YearAxes compute the year if it is not there yet.
    return {plot, int(YearDays().size())};
}

TDayAxes TChartPicture::DayAxes(QSizeF size) const
{
    QRectF plot = PlotArea(size);
    plot.setBottom(plot.bottom() - LegendRows(TChartView::Day, size.width() - 2 * padding) * legendRow);
    // Both start at the horizon, so altitude 0 is on the scale even if the Sun stays above or
    // below it all day.
    Real lowest = 0;
    Real highest = 0;
    for (const TAltitudePoint &point : PickedPath()) {
        lowest = std::min(lowest, point.sun.altitude);
        highest = std::max(highest, point.sun.altitude);
    }
    // The twilight limits always in sight, and whole tens at the edges.
    const Real low = std::min<Real>(-20, std::floor(lowest / degreesPerTick) * degreesPerTick);
    // Lowest -47 and highest 61.4 give a scale from -50 to 70. If the Sun never rises, the top is
    // still 10, so the scale spans at least 30 degrees and AltitudeY never divides by zero.
    const Real high = std::max<Real>(10, std::ceil(highest / degreesPerTick) * degreesPerTick);
    // An altitude a rounding error beyond 90 would be rounded outwards to 100; this holds the
    // scale to altitudes that exist.
    return {plot, std::max<Real>(low, -90), std::min<Real>(high, 90)};
}

// The caller's painter gets its state back at the end. The font must be set before the views are
// drawn, as they and DrawLegend measure with the painter's font.
void TChartPicture::Draw(QPainter &painter, TChartView view, QSizeF size, std::optional<QPointF> pointer) const
{
    painter.save();
    painter.setFont(ChartFont());
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    if (view == TChartView::Year)
        DrawYear(painter, size, pointer);
    else
        DrawDay(painter, size, pointer);
    DrawLegend(painter, view, size);
    painter.restore();
}

// The size must be the one the chart was drawn at, because the plot is worked out from it afresh.
// In the day view the Sun is computed for the very minute pointed at, not read from the
// five-minute path.
QString TChartPicture::PointerText(TChartView view, QSizeF size, QPointF pointer) const
{
    if (view == TChartView::Year) {
        const int index = YearAxes(size).DayAt(pointer);
        return index < 0 ? QString() : ChartDayText(YearDays()[std::size_t(index)], m_language, m_locale);
    }
    const std::optional<Real> minutes = DayAxes(size).TimeAt(pointer);
    if (!minutes)
        return {};
    return ChartMomentText(AltitudeAt(m_inputs.picked, m_inputs.place, m_inputs.clock.hoursAfterUtc, *minutes),
                           m_language, m_locale);
}

void TChartPicture::DrawTitle(QPainter &painter, QSizeF size, const QString &when, const QString &extra) const
{
    // The clock's title is a pointer to a member of the text slots, so the same clock finds its
    // name in whichever language is set.
    const QString clock = (TTextSlots::For(m_language).*m_inputs.clock.title).trimmed();
    const QString title = PlaceText(m_inputs.place, m_locale) + QStringLiteral(" · ") + when + QStringLiteral(" · ") + clock;
    const QRectF line(padding, 0, size.width() - 2 * padding, titleHeight);
    painter.save();
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    // A long place name is cut with an ellipsis at the right, which takes the date and the clock's
    // name first.
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(bold).elidedText(title, Qt::ElideRight, line.width()));
    painter.restore();
    // What the title adds goes below it, above the plot's right end.
    painter.drawText(QRectF(padding, titleHeight, size.width() - 2 * padding, marksHeight),
                     Qt::AlignRight | Qt::AlignVCenter, extra);
}

void TChartPicture::DrawLegend(QPainter &painter, TChartView view, QSizeF size) const
{
    const QFontMetricsF metrics(painter.font());
    const int rows = LegendRows(view, size.width() - 2 * padding);
    qreal x = padding;
    // Measured up from the bottom edge, to fill exactly the strip that the axes took off the plot.
    qreal y = size.height() - padding - rows * legendRow;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TLegendItem &item : LegendItems(view, m_language)) {
        const qreal width = LegendItemWidth(metrics, item);
        if (x > padding && x + width > size.width() - padding) {
            x = padding;
            y += legendRow;
        }
        const QRectF swatch(x, y + (legendRow - swatchSide) / 2, swatchSide, swatchSide);
        if (item.line) {
            // The flat cap ends the sample line at the swatch's sides, so it is as wide as the
            // squares of the skies.
            painter.setPen(QPen(item.colour, 2.5, *item.line, Qt::FlatCap));
            painter.drawLine(QLineF(swatch.left(), swatch.center().y(), swatch.right(), swatch.center().y()));
        } else {
            painter.setPen(QPen(frameColour, 0.8));
            painter.setBrush(item.colour);
            painter.drawRect(swatch);
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(swatch.right() + 4, y, width, legendRow), Qt::AlignLeft | Qt::AlignVCenter, item.name);
        x += width;
    }
    painter.restore();
}

// Painted in layers, each over the last: skies, grid, polar names, curves, marks, pointer, and at
// the end the frame and the axes.
void TChartPicture::DrawYear(QPainter &painter, QSizeF size, std::optional<QPointF> pointer) const
{
    const std::vector<TChartDay> &days = YearDays();
    const TYearAxes axes = YearAxes(size);
    const int year = m_inputs.picked.year();
    // Nothing extra under the title, because that strip holds the labels of today and the picked
    // date.
    DrawTitle(painter, size, QString::number(year), QString());

    // The skies, date by date; each column reaches halfway into the next, so
    // that a viewer that smooths edges shows no seams between them.
    const qreal column = axes.plot.width() / axes.days;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const qreal left = axes.ColumnLeft(int(i));
        // The next date's sky covers the overlap. The last date has none after it, so it keeps a
        // single width and ends at the plot's edge.
        const qreal width = i + 1 < days.size() ? 1.5 * column : column;
        for (const TSkySpan &span : days[i].sky)
            painter.fillRect(QRectF(QPointF(left, axes.TimeY(span.to)), QPointF(left + width, axes.TimeY(span.from))),
                             LookOf(span.sky).fill);
    }

    // A pen of width 0 draws one device pixel wide at any scale, so the grid stays fine on paper
    // as well.
    painter.setPen(QPen(gridColour, 0));
    for (int hour = hoursPerTick; hour < 24; hour += hoursPerTick)
        painter.drawLine(QLineF(axes.plot.left(), axes.TimeY(hour * 60), axes.plot.right(), axes.TimeY(hour * 60)));
    for (int month = 2; month <= 12; ++month) {
        // Column indexes count from 0 and dayOfYear from 1: the 1st of March is day 60 of a common
        // year, column 59, and column 60 in a leap year.
        const qreal x = axes.ColumnLeft(QDate(year, month, 1).dayOfYear() - 1);
        painter.drawLine(QLineF(x, axes.plot.top(), x, axes.plot.bottom()));
    }
    DrawPolarLabels(painter, days, axes, m_language);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps thick strokes from spilling over the plot's edges. The restore after the curves lifts
    // the clip, which the marks need, as they start above the plot.
    painter.setClipRect(axes.plot);
    for (const TYearCurve &curve : yearCurves) {
        QPainterPath path;
        std::optional<Real> previous;
        for (std::size_t i = 0; i < days.size(); ++i) {
            std::optional<Real> minutes = curve.minutes(days[i]);
            if (minutes && curve.roundTheClock)
                minutes = WithinDay(*minutes);
            // The 0 only fills in for a missing time; without minutes the point is not used.
            const QPointF point(axes.ColumnCentre(int(i)), axes.TimeY(minutes.value_or(0)));
            // A missing event breaks the curve, and so does a time that runs round the clock.
            if (minutes && previous && std::fabs(*minutes - *previous) < minutesPerDay / 2)
                path.lineTo(point);
            else if (minutes)
                path.moveTo(point);
            // Storing an empty value too makes the first date after a gap start a new piece. A
            // time that goes from 1438 to 2 between two dates differs by 1436, more than the 720
            // allowed, and so starts a new piece instead of crossing the whole plot.
            previous = minutes;
        }
        painter.setPen(QPen(curve.look->colour, 2, curve.look->style, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();

    // Today and the picked date, their labels above the plot on either side of their lines.
    const auto mark = [&](QDate date, const QColor &colour, Qt::PenStyle style, const QString &label, bool toTheRight) {
        // Today may lie in another year than the one shown, and then has no mark.
        if (date.year() != year)
            return;
        const qreal x = axes.ColumnCentre(date.dayOfYear() - 1);
        painter.setPen(QPen(colour, 1.5, style));
        painter.drawLine(QLineF(x, axes.plot.top() - 3, x, axes.plot.bottom()));
        // Near the year's end or start a label turns to the side that has room for it.
        const qreal width = painter.fontMetrics().horizontalAdvance(label);
        // In a picture 1000 wide, a line at 930 with a label 80 wide would need 930 + 3 + 80 =
        // 1013 to its right, so the label goes to the left. A label meant for the left moves over
        // only if it would begin below 0.
        const bool right = toTheRight ? x + 3 + width <= size.width() : x - 3 - width < 0;
        // As wide as the whole picture, so the box never limits the text; the alignment sets it
        // against the line.
        const QRectF box(right ? x + 3 : x - 3 - size.width(), titleHeight, size.width(), marksHeight);
        painter.drawText(box, int((right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter), label);
    };
    const QString pickedText = m_locale.toString(m_inputs.picked, QLocale::ShortFormat);
    // One mark with both texts, as two would lie on each other. Otherwise today is drawn last and
    // stays on top where they meet.
    if (m_inputs.picked == m_inputs.today) {
        mark(m_inputs.today, todayColour, Qt::SolidLine,
             ChartTexts::Today.in(m_language) + QStringLiteral(", ") + pickedText, true);
    } else {
        mark(m_inputs.picked, pickedColour, Qt::DashLine, pickedText, false);
        mark(m_inputs.today, todayColour, Qt::SolidLine, ChartTexts::Today.in(m_language), true);
    }

    if (pointer) {
        const int index = axes.DayAt(*pointer);
        if (index >= 0) {
            painter.setPen(QPen(QColor(0, 0, 0, 0xa0), 1));
            // The line goes to the middle of the date's column, not to the pointer itself, since
            // the chart has one value for each date.
            const qreal x = axes.ColumnCentre(index);
            painter.drawLine(QLineF(x, axes.plot.top(), x, axes.plot.bottom()));
        }
    }

    painter.setPen(QPen(frameColour, 1));
    // Without this a brush set earlier would fill the frame and hide the plot.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(axes.plot);
    painter.setPen(Qt::black);
    const QString hourUnit = ChartTexts::HourUnit.in(m_language);
    for (int hour = 0; hour <= 24; hour += hoursPerTick) {
        const qreal y = axes.TimeY(hour * 60);
        painter.drawText(QRectF(0, y - legendRow / 2, axes.plot.left() - 4, legendRow), Qt::AlignRight | Qt::AlignVCenter,
                         HourText(hour, m_locale));
        // The same height read as a duration, in hours with their unit, for the day length's
        // curve; the left side reads it as a time of day.
        painter.drawText(QRectF(axes.plot.right() + 4, y - legendRow / 2, rightAxis, legendRow),
                         Qt::AlignLeft | Qt::AlignVCenter, m_locale.toString(hour) + u' ' + hourUnit);
    }
    // The day length's axis named along it.
    painter.save();
    painter.setPen(lengthLook.colour);
    painter.translate(size.width() - 4, axes.plot.center().y());
    // After the turn, x runs up the page and y to the right, so a box from -legendRow to 0 lies
    // just left of the origin and is centred on the plot's height.
    painter.rotate(-90);
    painter.drawText(QRectF(-axes.plot.height() / 2, -legendRow, axes.plot.height(), legendRow), Qt::AlignCenter,
                     ChartTexts::DayLength.in(m_language));
    painter.restore();
    for (int month = 1; month <= 12; ++month) {
        const int first = QDate(year, month, 1).dayOfYear() - 1;
        const QRectF box(QPointF(axes.ColumnLeft(first), axes.plot.bottom() + 2),
                         QPointF(axes.ColumnLeft(first + QDate(year, month, 1).daysInMonth()),
                                 axes.plot.bottom() + bottomAxis));
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, m_locale.monthName(month, QLocale::ShortFormat));
    }
}

// Layers as in the year view: skies, grid and limits, the Sun's path, then the events with their
// labels, the pointer, the frame and the axes.
void TChartPicture::DrawDay(QPainter &painter, QSizeF size, std::optional<QPointF> pointer) const
{
    const TDayAxes axes = DayAxes(size);
    // Computed for this one date, so showing a day does not set off the computation of a whole
    // year.
    const TChartDay day = ChartDay(m_inputs.picked, m_inputs.place, m_inputs.clock.hoursAfterUtc);
    QString extra = ChartTexts::DayLength.in(m_language) + u' ' + ChartLengthText(day.dayLength, m_locale);
    if (day.PolarCase() != TEventStatus::Occurs)
        extra = ChartTexts::PolarCaseName(day.PolarCase()).in(m_language) + QStringLiteral(" · ") + extra;
    DrawTitle(painter, size, m_locale.toString(m_inputs.picked, QLocale::LongFormat), extra);

    // The skies by the Sun's altitude, each above its horizon.
    painter.fillRect(axes.plot, LookOf(TSky::Night).fill);
    // Each pass fills from the top of the plot down to its horizon, over the upper part of the
    // pass before. What stays visible of a sky is the band between its horizon and the next, so
    // the walk must go from the lowest horizon to the highest.
    for (auto horizon = Horizons.rbegin(); horizon != Horizons.rend(); ++horizon) {
        // A horizon outside the scale is held at the plot's edge, so that no sky is painted beyond
        // the frame.
        const qreal y = std::clamp(axes.AltitudeY(HorizonAltitude(*horizon)), axes.plot.top(), axes.plot.bottom());
        painter.fillRect(QRectF(QPointF(axes.plot.left(), axes.plot.top()), QPointF(axes.plot.right(), y)),
                         LookOf(SkyAbove(*horizon)).fill);
    }
    painter.setPen(QPen(gridColour, 0));
    for (int hour = hoursPerTick; hour < 24; hour += hoursPerTick)
        painter.drawLine(QLineF(axes.TimeX(hour * 60), axes.plot.top(), axes.TimeX(hour * 60), axes.plot.bottom()));

    // The horizon and the twilight limits, named at the right.
    const auto limit = [&](Real altitude, const QPen &pen, const QString &name) {
        const qreal y = axes.AltitudeY(altitude);
        painter.setPen(pen);
        painter.drawLine(QLineF(axes.plot.left(), y, axes.plot.right(), y));
        painter.setPen(Qt::black);
        // The box stands on the line, so the name sits just above it, a little in from the right
        // edge.
        DrawLabel(painter, QRectF(axes.plot.left(), y - legendRow, axes.plot.width() - 4, legendRow),
                  Qt::AlignRight | Qt::AlignBottom, name);
    };
    limit(0, QPen(Qt::black, 1.5), ChartTexts::Horizon.in(m_language));
    for (const THorizon horizon : twilightLimits)
        limit(HorizonAltitude(horizon), QPen(frameColour, 1, Qt::DashLine), DegreesText(HorizonAltitude(horizon), m_locale));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(axes.plot);
    QPolygonF path;
    for (const TAltitudePoint &point : PickedPath())
        path << QPointF(axes.TimeX(point.minutes), axes.AltitudeY(point.sun.altitude));
    painter.setPen(QPen(altitudeLook.colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(path);
    painter.restore();

    // Each event a dot on the path, its time written upright beside it: the
    // twilights' times alone, the three events' with their names.
    struct TEventLabel {
        QPointF dot;
        QString text;
        qreal length;
        bool below;
        qreal x = 0;
    };
    const QFontMetricsF metrics(painter.font());
    // The labels are turned upright, so along the time axis each takes the height of a line of
    // text, not its length.
    const qreal thickness = metrics.height() + 2;
    std::vector<TEventLabel> labels;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TClockEvent &event : PickedEvents()) {
        const QPointF dot(axes.TimeX(event.minutes), axes.AltitudeY(event.altitude));
        const bool named = event.horizon == THorizon::RiseSet;
        const TCurveLook &look = event.kind == TClockEvent::Kind::Noon ? noonLook
                                 : event.kind == TClockEvent::Kind::Rise ? sunriseLook
                                                                         : sunsetLook;
        QString text = ChartClockText(event.minutes, m_locale, false);
        if (named)
            text = look.name->in(m_language) + u' ' + text;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(named ? look.colour : QColor(Qt::white));
        painter.drawEllipse(dot, 3.5, 3.5);
        // The 4 matches the 2 units that DrawLabel adds at either end of its ground.
        const qreal length = metrics.horizontalAdvance(text) + 4;
        // Below the dot, unless that runs out of the plot; solar noon above.
        const bool below = event.kind != TClockEvent::Kind::Noon ? dot.y() + 6 + length <= axes.plot.bottom()
                                                                   : dot.y() - 6 - length < axes.plot.top();
        labels.push_back({dot, text, length, below});
    }
    // Events close in time share the room about them, each label joined to its dot.
    for (const bool below : {true, false}) {
        // The two sides are spread apart from each other, as a label above a dot cannot cover one
        // below it at the same height. SpreadLabels takes its wishes in order, so this counts on
        // PickedEvents giving the events by time.
        std::vector<TEventLabel *> side;
        std::vector<qreal> wishes;
        for (TEventLabel &label : labels) {
            if (label.below == below) {
                // Pointers into the vector hold because no label is added after this point.
                side.push_back(&label);
                wishes.push_back(label.dot.x());
            }
        }
        const std::vector<qreal> places = SpreadLabels(wishes, thickness);
        for (std::size_t i = 0; i < side.size(); ++i)
            side[i]->x = places[i];
    }
    for (const TEventLabel &label : labels) {
        const qreal gap = label.below ? 6 : -6;
        const QPointF start(label.x, label.dot.y() + gap);
        // A label at its own place needs no line; only one moved by more than half a unit is
        // joined to its dot.
        if (std::fabs(label.x - label.dot.x()) > 0.5) {
            painter.setPen(QPen(frameColour, 0.8));
            painter.drawLine(label.dot, start);
        }
        painter.save();
        painter.translate(start);
        painter.rotate(-90);
        painter.setPen(Qt::black);
        // In the turned frame x runs up the page. A label below its dot therefore ends at the
        // start point and reaches back into negative x, while one above begins there; both read
        // upwards.
        const QRectF box = label.below ? QRectF(-label.length, -thickness / 2, label.length, thickness)
                                       : QRectF(0, -thickness / 2, label.length, thickness);
        DrawLabel(painter, box, Qt::AlignCenter, label.text);
        painter.restore();
    }
    painter.restore();

    if (pointer) {
        if (const std::optional<Real> minutes = axes.TimeAt(*pointer)) {
            painter.setPen(QPen(QColor(0, 0, 0, 0xa0), 1));
            // Follows the pointer exactly, unlike the year's line, because time runs on without
            // steps here.
            const qreal x = axes.TimeX(*minutes);
            painter.drawLine(QLineF(x, axes.plot.top(), x, axes.plot.bottom()));
        }
    }

    painter.setPen(QPen(frameColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(axes.plot);
    painter.setPen(Qt::black);
    for (int hour = 0; hour <= 24; hour += hoursPerTick) {
        const qreal x = axes.TimeX(hour * 60);
        painter.drawText(QRectF(x - 30, axes.plot.bottom() + 2, 60, bottomAxis), Qt::AlignHCenter | Qt::AlignTop,
                         HourText(hour, m_locale));
    }
    // The ends are whole tens, which floating point holds exactly, so the sum meets the upper end
    // and labels it: from -20 to 70 makes ten labels.
    for (Real degrees = axes.low; degrees <= axes.high; degrees += degreesPerTick) {
        const qreal y = axes.AltitudeY(degrees);
        painter.drawText(QRectF(0, y - legendRow / 2, axes.plot.left() - 4, legendRow), Qt::AlignRight | Qt::AlignVCenter,
                         DegreesText(degrees, m_locale));
    }
}
