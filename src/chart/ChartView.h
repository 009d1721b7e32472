#pragma once

#include "chart/ChartPicture.h"

#include <QWidget>

#include <optional>

// The chart drawn in a widget of its own, at the widget's size; the pointer
// draws a line where it is and tells what the chart says there.
class TSunChartView : public QWidget {
    Q_OBJECT

public:
    TSunChartView(const QLocale &locale, TUiLanguage language, QWidget *parent = nullptr);

    TChartPicture &Picture() { return m_picture; }
    const TChartPicture &Picture() const { return m_picture; }
    TChartView View() const { return m_view; }
    void SetView(TChartView view);
    // After a change of the picture's inputs or language: drawn anew, and the pointer's text told anew.
    void Refresh();

    QSize sizeHint() const override;

signals:
    // Empty when the pointer is outside the plot or gone.
    void pointerTextChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void TellPointer();

    TChartPicture m_picture;
    TChartView m_view = TChartView::Year;
    std::optional<QPointF> m_pointer;
};
