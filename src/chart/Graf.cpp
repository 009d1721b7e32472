/*
 * Runs the chart window: builds its menu, tabs, chart widget and status line, and passes inputs on
 * to the picture held by the chart widget. Each setter changes the picture and then refreshes the
 * widget, which repaints and sends the pointer's text to the status line. Saving and printing take
 * the same picture and view as the screen. The opener at the end keeps at most one window and
 * creates a new one after the last was freed.
 */
#include "chart/Graf.h"

#include "chart/ChartOutput.h"
#include "chart/ChartView.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/SafeFile.h"
#include "texts/ChartTexts.h"
#include "texts/TableTexts.h"
#include "widgets/Look.h"
#include "widgets/NamedControls.h"
#include "widgets/WindowFrame.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

const QString proposedFileName = QStringLiteral("OrvikGraf");
const QString printJobName = QStringLiteral("Orvik-Graf");

// The views in the order of their tabs.
const std::pair<TChartView, const TTriText *> views[] = {
    {TChartView::Year, &ChartTexts::Year},
    {TChartView::Day, &ChartTexts::Day},
};

} // namespace

// The dialogs pointer is dereferenced here, so the setup must carry one that outlives the window.
// m_setup is declared before m_dialogs and m_language and is therefore filled before they read
// from it.
TfrmGraf::TfrmGraf(TSunChartSetup setup, QWidget *owner)
    : QMainWindow(owner, ResizableWindowFlags)
    , m_setup(std::move(setup))
    , m_dialogs(*m_setup.dialogs)
    , m_language(m_setup.language)
{
    // Closing deletes the window, so it must be created with new and not held by a plain pointer
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The order matters: the handlers look up actions that BuildForm has named, and ApplyTexts
    // ends in a refresh whose pointer text needs the connected status label.
    BuildForm();
    ConnectHandlers();
    ApplyTexts(m_language);
}

void TfrmGraf::BuildForm()
{
    setObjectName(QStringLiteral("frmGraf"));

    QMenu *menu = named(menuBar()->addMenu(QString()), "mnuPriebeh");
    auto item = [menu](const char *name) { return named(menu->addAction(QString()), name); };
    item("mnuUlozitPng");
    item("mnuUlozitSvg");
    item("mnuTlacit")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    menu->addSeparator();
    item("mnuZavriet");

    auto *centre = new QWidget;
    auto *layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    TabControl1 = named(new QTabBar, "TabControl1");
    TabControl1->setExpanding(false);
    // Adding the first tab makes it current before anything listens to the tab bar. The chart
    // widget starts with the year as well, so tab and view agree from the start.
    for (std::size_t i = 0; i < std::size(views); ++i)
        TabControl1->addTab(QString());
    layout->addWidget(TabControl1);
    PaintBox1 = named(new TSunChartView(m_setup.locale, m_language), "PaintBox1");
    layout->addWidget(PaintBox1, 1);
    setCentralWidget(centre);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    m_statusText = new QLabel;
    m_statusText->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_statusText, 1);
    adjustSize();
}

void TfrmGraf::ConnectHandlers()
{
    // The names must match those given in BuildForm, because each action is found by its object
    // name and connected without a test for null.
    const std::pair<const char *, void (TfrmGraf::*)()> commands[] = {
        {"mnuUlozitPng", &TfrmGraf::mnuUlozitPngClick},
        {"mnuUlozitSvg", &TfrmGraf::mnuUlozitSvgClick},
        {"mnuTlacit", &TfrmGraf::mnuTlacitClick},
        {"mnuZavriet", &TfrmGraf::mnuZavrietClick},
    };
    for (const auto &[name, method] : commands) {
        auto *action = findChild<QAction *>(QLatin1String(name));
        connect(action, &QAction::triggered, this, Guarded(m_dialogs, this, [this, method = method] { (this->*method)(); }));
    }
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int index) {
        // Qt reports index -1 when a tab bar has no current tab, which must not be used to read
        // the array.
        if (index >= 0)
            PaintBox1->SetView(views[index].first);
    });
    connect(PaintBox1, &TSunChartView::pointerTextChanged, m_statusText, &QLabel::setText);
}

void TfrmGraf::ApplyTexts(TUiLanguage language)
{
    m_language = language;
    SetWindowLanguage(this, language);
    setWindowTitle(TTextSlots::For(language).txtTitleSunChart);
    TNamedControls(*this).applyCaptions(ChartCaptionTexts(), language);
    for (std::size_t i = 0; i < std::size(views); ++i)
        TabControl1->setTabText(int(i), views[i].second->in(language));
    PaintBox1->Picture().SetLanguage(language);
    Refresh();
}

// Needed after each change made through Picture(): that reference goes straight to the picture,
// and the widget does not learn of the change by itself.
void TfrmGraf::Refresh()
{
    PaintBox1->Refresh();
}

void TfrmGraf::SetInputs(const TChartInputs &inputs)
{
    PaintBox1->Picture().SetInputs(inputs);
    Refresh();
}

void TfrmGraf::SetPlace(const TChartPlace &place)
{
    PaintBox1->Picture().SetPlace(place);
    Refresh();
}

void TfrmGraf::SetClock(const TChartClock &clock)
{
    PaintBox1->Picture().SetClock(clock);
    Refresh();
}

void TfrmGraf::SetDate(QDate picked)
{
    PaintBox1->Picture().SetPicked(picked);
    Refresh();
}

void TfrmGraf::SetToday(QDate today)
{
    PaintBox1->Picture().SetToday(today);
    Refresh();
}

TChartView TfrmGraf::View() const
{
    return PaintBox1->View();
}

// Only the tab is switched here; its currentChanged signal then sets the widget's view, so the two
// cannot drift apart. Choosing the tab that is already current sends no signal and changes
// nothing.
void TfrmGraf::SetView(TChartView view)
{
    for (std::size_t i = 0; i < std::size(views); ++i) {
        if (views[i].first == view)
            TabControl1->setCurrentIndex(int(i));
    }
}

const TChartPicture &TfrmGraf::Picture() const
{
    return PaintBox1->Picture();
}

QSize TfrmGraf::ChartSize() const
{
    // Before the window is first shown its layout has placed nothing yet.
    return PaintBox1->isVisible() ? PaintBox1->size() : PaintBox1->sizeHint();
}

QString TfrmGraf::StatusText() const
{
    return m_statusText->text();
}

// ---------------------------------------------------------------- files

void TfrmGraf::SaveChart(const QString &extension, const QString &filter,
                         const std::function<QByteArray(QSize size)> &contents)
{
    // An empty name ends the save before the contents are made, so a cancelled dialog costs no
    // drawing.
    QString name = m_dialogs.saveFileName(this, QString(), proposedFileName, filter);
    if (name.isEmpty())
        return;
    // Only the last part of the path is searched for a dot: "/a.b/chart" becomes "/a.b/chart.png",
    // while "chart.v2" keeps the name as typed.
    if (!QFileInfo(name).fileName().contains(u'.'))
        name += extension;
    WriteFileAtomically(name, contents(ChartSize()));
}

void TfrmGraf::mnuUlozitPngClick()
{
    SaveChart(QStringLiteral(".png"), QStringLiteral("PNG (*.png)"),
              [this](QSize size) { return ChartPng(Picture(), View(), size); });
}

void TfrmGraf::mnuUlozitSvgClick()
{
    SaveChart(QStringLiteral(".svg"), QStringLiteral("SVG (*.svg)"),
              [this](QSize size) { return ChartSvg(Picture(), View(), size, windowTitle().trimmed()); });
}

// ---------------------------------------------------------------- printing

void TfrmGraf::mnuTlacitClick()
{
    // Whatever goes wrong, the user learns only that the printer is not ready.
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        if (!m_dialogs.choosePrinter(this, printer))
            return;
        printer.setDocName(printJobName);
        PrintChart(printer, Picture(), View());
    } catch (const std::exception &) {
        // The caught error's own text is dropped and one fixed box is shown in the window's
        // current language.
        const TBoxText &box = Boxes::PrinterError;
        m_dialogs.message(this, IDialogs::Icon::Error, box.title.in(m_language), box.text.in(m_language));
    }
}

// ---------------------------------------------------------------- closing

void TfrmGraf::mnuZavrietClick()
{
    close();
}

void TfrmGraf::keyPressEvent(QKeyEvent *event)
{
    // Esc closes it, as it closes the maps.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QMainWindow::keyPressEvent(event);
}

void TfrmGraf::closeEvent(QCloseEvent *event)
{
    // Qt deletes a window marked delete-on-close through a later event, so slots connected
    // directly to closed() still find it alive.
    event->accept();
    emit closed();
}

// ---------------------------------------------------------------- opener

TSunChartOpener::TSunChartOpener(IDialogs &dialogs, const QLocale &locale, QWidget *owner)
    : m_dialogs(dialogs)
    , m_locale(locale)
    , m_owner(owner)
{
}

void TSunChartOpener::Open(const TChartInputs &inputs, TUiLanguage language)
{
    // The QPointer turns null when the window is destroyed, which is how a closed chart is told
    // from an open one.
    if (!m_window) {
        m_window = new TfrmGraf({&m_dialogs, m_locale, language}, m_owner);
        placeInScreenCentre(m_window);
    } else {
        m_window->ApplyTexts(language);
    }
    // The inputs go in before show, so the first painting of a new window already has them.
    m_window->SetInputs(inputs);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TSunChartOpener::Follow(const TChartInputs &inputs)
{
    if (m_window)
        m_window->SetInputs(inputs);
}

void TSunChartOpener::ApplyTexts(TUiLanguage language)
{
    if (m_window)
        m_window->ApplyTexts(language);
}
