// Construction of the main window's controls. The behaviour lives in Orvik.cpp.

#include "app/Orvik.h"

#include "app/LocalityGrid.h"
#include "app/LocationGroup.h"
#include "widgets/Look.h"
#include "widgets/ToolIcons.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

void TfrmOrvik::BuildForm()
{
    setWindowTitle(QLatin1Char(' ') + ProgramTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);

    column->addWidget(named(new QLabel, "Label1"));
    StringGrid1 = new TLocalityGrid;
    StringGrid1->setMinimumSize(512, 111);
    StringGrid1->setFixedHeight(111);
    column->addWidget(StringGrid1);

    auto *lower = new QHBoxLayout;
    grpLokality = new TLocationGroup;
    lower->addWidget(grpLokality, 0, Qt::AlignTop);
    auto *right = new QVBoxLayout;
    right->addWidget(BuildDateAndBasis());
    right->addWidget(BuildResultsGroup());
    lower->addLayout(right);
    column->addLayout(lower);

    setCentralWidget(central);
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);
    SetDatabaseMode(true);

    // Fixed size that still follows the captions of the language in force.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *TfrmOrvik::BuildDateAndBasis()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    auto *date = new QVBoxLayout;
    date->addWidget(named(new QLabel, "Label2"));
    Kalendar = named(new QDateEdit, "Kalendar");
    Kalendar->setCalendarPopup(true);
    Kalendar->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    Kalendar->setDisplayFormat(m_env.locale.dateFormat(QLocale::ShortFormat));
    date->addWidget(Kalendar);
    Label6 = named(new QLabel, "Label6");
    date->addWidget(Label6);
    date->addStretch();
    row->addLayout(date);

    auto *basis = named(new QGroupBox, "grpCasV");
    auto *buttons = new QVBoxLayout(basis);
    for (const TTimeBasis &entry : TimeBases()) {
        m_basisButtons[entry.format] = named(new QRadioButton, entry.button);
        buttons->addWidget(m_basisButtons[entry.format]);
    }
    m_basisButtons[tfUtc]->setChecked(true);
    row->addWidget(basis);
    return box;
}

QWidget *TfrmOrvik::BuildResultsGroup()
{
    grpVysledky = named(new QGroupBox, "grpVysledky");
    grpVysledky->setFont(boldFont(grpVysledky));
    auto *grid = new QGridLayout(grpVysledky);
    const struct {
        const char *caption;
        const char *time;
        QLabel *TfrmOrvik::*field;
    } rows[] = {
        {"lblVychod", "Sunrise", &TfrmOrvik::Sunrise},
        {"lblPoludnie", "Noon", &TfrmOrvik::Noon},
        {"lblZapad", "Sunset", &TfrmOrvik::Sunset},
    };
    QFont normal = grpVysledky->font();
    normal.setBold(false);
    for (int i = 0; i < 3; ++i) {
        auto *caption = named(new QLabel, rows[i].caption);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setFont(normal);
        auto *time = named(new QLabel, rows[i].time);
        time->setFont(normal);
        setBlueText(time);
        grid->addWidget(caption, i, 0);
        grid->addWidget(time, i, 1);
        this->*rows[i].field = time;
    }
    grid->setColumnStretch(1, 1);
    return grpVysledky;
}

void TfrmOrvik::BuildMenus()
{
    auto item = [](QMenu *menu, const char *name, const QKeySequence &shortcut = {}) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        return action;
    };
    auto top = [this](const char *name) {
        QMenu *menu = menuBar()->addMenu(QString());
        menu->setObjectName(QLatin1String(name));
        return menu;
    };

    QMenu *subor = top("mnuSubor");
    mnuVlastne = item(subor, "mnuVlastne");
    mnuDatabaza = item(subor, "mnuDatabaza");
    mnuDatabaza->setEnabled(false);
    subor->addSeparator();
    mnuPridat = item(subor, "mnuPridat");
    mnuPridat->setEnabled(false);
    mnuZmazat = item(subor, "mnuZmazat");
    subor->addSeparator();
    QMenu *jazyk = subor->addMenu(QString());
    jazyk->setObjectName(QStringLiteral("mnuJazyk"));
    for (const TLanguageInfo &language : UiLanguages())
        item(jazyk, language.menuItem)->setCheckable(true);
    subor->addSeparator();
    mnuKoniec = item(subor, "mnuKoniec", QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *nastroje = top("mnuNastroje");
    item(nastroje, "mnuSvet");
    item(nastroje, "mnuSlovensko");
    nastroje->addSeparator();
    item(nastroje, "mnuVelkaNoc");
    item(nastroje, "mnuFazaMesiaca");
    nastroje->addSeparator();
    item(nastroje, "mnuTabulka");
    item(nastroje, "mnuTabulkaMes");

    QMenu *napoved = top("mnuNapoved");
    // F1 from every window of the program, while no modal window is open.
    item(napoved, "mnuPomoc", QKeySequence(Qt::Key_F1))->setShortcutContext(Qt::ApplicationShortcut);
    item(napoved, "mnuOnLine");
    item(napoved, "mnuOPrograme");
}

void TfrmOrvik::BuildToolBar()
{
    auto *bar = named(new QToolBar, "ToolBar1");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, bar);

    struct ButtonRow {
        const char *name; // nullptr: a separator
        int picture;
        QToolButton *TfrmOrvik::*field;
    };
    const ButtonRow rows[] = {
        {nullptr, 0, nullptr},
        {"btnVlastne", 0, &TfrmOrvik::btnVlastne},
        {"btnDatabaza", 1, &TfrmOrvik::btnDatabaza},
        {nullptr, 0, nullptr},
        {"btnPridat", 2, &TfrmOrvik::btnPridat},
        {"btnZmazat", 3, &TfrmOrvik::btnZmazat},
        {nullptr, 0, nullptr},
        {"btnSvet", 6, nullptr},
        {"btnSlovensko", 7, nullptr},
        {nullptr, 0, nullptr},
        {"btnVelkaNoc", 4, nullptr},
        {"btnFazeMesiaca", 5, nullptr},
        {nullptr, 0, nullptr},
        {"btnTabulka", 8, &TfrmOrvik::btnTabulka},
        {"btnTabulkaMes", 9, nullptr},
    };
    for (const ButtonRow &row : rows) {
        if (!row.name) {
            bar->addSeparator();
            continue;
        }
        auto *button = named(new QToolButton, row.name);
        button->setIcon(ToolIcon(row.picture));
        button->setAutoRaise(true);
        button->setCheckable(true);
        // A press must not latch: the pressed look is set by the program alone.
        connect(button, &QToolButton::toggled, button, [button] {
            const QSignalBlocker block(button);
            button->setChecked(button->property("pressed").toBool());
        });
        bar->addWidget(button);
        if (row.field)
            this->*row.field = button;
    }
    btnTabulka->setProperty("tag", 0);
}

void TfrmOrvik::BuildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        m_statusPanels[i] = new QLabel;
        m_statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_statusPanels[i]->setMinimumWidth(StatusPanelWidths[i]);
        m_statusPanels[i]->setFrameShape(QFrame::StyledPanel);
        m_statusPanels[i]->setFrameShadow(QFrame::Sunken);
        bar->addWidget(m_statusPanels[i], i == 2 ? 1 : 0);
    }
}
