/*
 * Shows a chart picture in a widget and tells in words what it says under the pointer. A change of
 * view or pointer is stored first and then goes through Refresh, so the repaint and the emitted
 * text start from the same state.
 */
#include "chart/ChartView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A day's column two to three pixels wide, the clock's day a pixel to about three minutes.
constexpr QSize chartSize(960, 600);

} // namespace

TSunChartView::TSunChartView(const QLocale &locale, TUiLanguage language, QWidget *parent)
    : QWidget(parent)
    , m_picture(locale, language)
{
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Qt no longer clears the background, so Draw has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(chartSize / 2);
}

QSize TSunChartView::sizeHint() const
{
    return chartSize;
}

void TSunChartView::SetView(TChartView view)
{
    m_view = view;
    Refresh();
}

void TSunChartView::Refresh()
{
    update();
    TellPointer();
}

void TSunChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_picture.Draw(painter, m_view, size(), m_pointer);
}

void TSunChartView::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position();
    Refresh();
}

void TSunChartView::leaveEvent(QEvent *)
{
    m_pointer.reset();
    Refresh();
}

void TSunChartView::TellPointer()
{
    emit pointerTextChanged(m_pointer ? m_picture.PointerText(m_view, size(), *m_pointer) : QString());
}
