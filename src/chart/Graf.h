#pragma once

#include "chart/ChartPicture.h"
#include "texts/Languages.h"

#include <QLocale>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class IDialogs;
class QLabel;
class QTabBar;
class TSunChartView;

// What the chart window takes from the window that opens it, for its life.
struct TSunChartSetup {
    IDialogs *dialogs = nullptr;
    QLocale locale;                  // dates, month names, numbers and the time separator
    TUiLanguage language = ulSlovak; // the texts it is created with
};

// The Sun chart of a place on a clock: the year of the picked date and the
// picked date itself, in two views. It saves the chart as PNG or SVG and
// prints it; Esc closes it; freed when it closes.
class TfrmGraf : public QMainWindow {
    Q_OBJECT

public:
    TfrmGraf(TSunChartSetup setup, QWidget *owner);

    // Each input as the main window has it; the chart follows at once.
    void SetInputs(const TChartInputs &inputs);
    void SetPlace(const TChartPlace &place);
    void SetClock(const TChartClock &clock);
    void SetDate(QDate picked);
    void SetToday(QDate today);
    // Title, menus, views and the chart in the language; the main window
    // calls it on a switch of the language.
    void ApplyTexts(TUiLanguage language);

    TChartView View() const;
    void SetView(TChartView view);
    const TChartPicture &Picture() const;
    // The chart's size on the screen, which the files take too.
    QSize ChartSize() const;
    QString StatusText() const;

    void mnuUlozitPngClick();
    void mnuUlozitSvgClick();
    void mnuTlacitClick();
    void mnuZavrietClick();

signals:
    void closed(); // the window closes and is freed

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildForm();
    void ConnectHandlers();
    void Refresh();
    void SaveChart(const QString &extension, const QString &filter,
                   const std::function<QByteArray(QSize size)> &contents);

    TSunChartSetup m_setup;
    IDialogs &m_dialogs;
    TUiLanguage m_language;

    QTabBar *TabControl1 = nullptr;
    TSunChartView *PaintBox1 = nullptr;
    QLabel *m_statusText = nullptr;
};

// Opens one chart window at a time for the main window and keeps it in step
// with the main window's place, clock, dates and language.
class TSunChartOpener : public QObject {
    Q_OBJECT

public:
    TSunChartOpener(IDialogs &dialogs, const QLocale &locale, QWidget *owner);

    // Opens the chart with the inputs, or brings the open one to the front with them.
    void Open(const TChartInputs &inputs, TUiLanguage language);
    // An open chart takes the inputs; nothing when none is open.
    void Follow(const TChartInputs &inputs);
    void ApplyTexts(TUiLanguage language);
    TfrmGraf *Window() const { return m_window; }

private:
    IDialogs &m_dialogs;
    QLocale m_locale;
    QWidget *m_owner;
    QPointer<TfrmGraf> m_window;
};
