#pragma once

#include "results/SunChart.h"
#include "texts/Languages.h"

#include <QDate>
#include <QLocale>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

class QPainter;

// The two pictures of the chart: the year of the picked date, and the picked date itself.
enum class TChartView { Year, Day };

// What a chart is drawn for.
struct TChartInputs {
    TChartPlace place;
    TChartClock clock{&TTextSlots::txtResultsUtc, FixedOffset(0)};
    QDate picked{2000, 1, 1}; ///< until it is given
    QDate today{2000, 1, 1};
};

// Where the year chart puts a date and a time of day: the dates of the year
// side by side as columns, the clock's day from 0:00 at the bottom to 24:00
// at the top; the day length on the same scale, 0 h to 24 h.
struct TYearAxes {
    QRectF plot;
    int days = 365;

    qreal ColumnLeft(int index) const { return plot.left() + index * plot.width() / days; }
    qreal ColumnCentre(int index) const { return plot.left() + (index + 0.5) * plot.width() / days; }
    qreal TimeY(Real minutes) const { return plot.bottom() - qreal(minutes) / 1440 * plot.height(); }
    // -1 outside the plot.
    int DayAt(QPointF point) const;
};

// Where the day chart puts a time of day and an altitude: 0:00 to 24:00
// from left to right, the altitudes from `low` to `high` degrees upwards.
struct TDayAxes {
    QRectF plot;
    Real low = -20;
    Real high = 70;

    qreal TimeX(Real minutes) const { return plot.left() + qreal(minutes) / 1440 * plot.width(); }
    qreal AltitudeY(Real degrees) const { return plot.bottom() - qreal((degrees - low) / (high - low)) * plot.height(); }
    // Nothing outside the plot.
    std::optional<Real> TimeAt(QPointF point) const;
};

// The Sun chart as a picture for the window, the files and the printer. Its
// data come from the inputs, computed when first needed after a change, and
// it is drawn in logical units (a pixel on the screen) on any painter.
class TChartPicture {
public:
    TChartPicture(const QLocale &locale, TUiLanguage language);

    // A date that is not valid is not taken, nor a clock without its offsets.
    const TChartInputs &Inputs() const { return m_inputs; }
    void SetInputs(TChartInputs inputs);
    void SetPlace(TChartPlace place);
    void SetClock(TChartClock clock);
    void SetPicked(QDate date);
    void SetToday(QDate date);
    TUiLanguage Language() const { return m_language; }
    void SetLanguage(TUiLanguage language) { m_language = language; }
    const QLocale &Locale() const { return m_locale; }

    // The year of the picked date, day by day; the picked date's events and the Sun's path that day.
    const std::vector<TChartDay> &YearDays() const;
    const std::vector<TClockEvent> &PickedEvents() const;
    const std::vector<TAltitudePoint> &PickedPath() const;

    TYearAxes YearAxes(QSizeF size) const;
    TDayAxes DayAxes(QSizeF size) const;

    // The chart at the size, with a line where the pointer is, if anywhere.
    void Draw(QPainter &painter, TChartView view, QSizeF size, std::optional<QPointF> pointer = {}) const;
    // What the chart tells of the pointer's place: the day's values, or the
    // Sun at that time; empty outside the plot.
    QString PointerText(TChartView view, QSizeF size, QPointF pointer) const;

private:
    void Changed();
    QRectF PlotArea(QSizeF size) const;
    int LegendRows(TChartView view, qreal width) const;
    void DrawYear(QPainter &painter, QSizeF size, std::optional<QPointF> pointer) const;
    void DrawDay(QPainter &painter, QSizeF size, std::optional<QPointF> pointer) const;
    void DrawTitle(QPainter &painter, QSizeF size, const QString &when, const QString &extra) const;
    void DrawLegend(QPainter &painter, TChartView view, QSizeF size) const;

    QLocale m_locale;
    TUiLanguage m_language;
    TChartInputs m_inputs;

    mutable std::optional<std::vector<TChartDay>> m_year;
    mutable std::optional<std::vector<TClockEvent>> m_events;
    mutable std::optional<std::vector<TAltitudePoint>> m_path;
};
