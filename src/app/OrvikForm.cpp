// Construction of the main window's controls. The behaviour lives in Orvik.cpp.

#include "app/Orvik.h"

#include "app/LocalityGrid.h"
#include "app/LocationGroup.h"
#include "app/PlaceSearchBox.h"
#include "platform/Guard.h"
#include "widgets/Look.h"
#include "widgets/ToolIcons.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// Builds the whole window top down. m_finder and m_database are dereferenced here, so both must
// exist before the call. BuildCommands has to come before BuildMenus and BuildToolBar, since these
// two only place the actions it has stored in the members.
void TfrmOrvik::BuildForm()
{
    setWindowTitle(QLatin1Char(' ') + ProgramTitle);
    // CustomizeWindowHint drops the default title bar buttons, so just the ones listed appear.
    // Maximize is left out because the layout fixes the window's size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);

    auto *above = new QHBoxLayout;
    above->addWidget(named(new QLabel, "Label1"));
    above->addStretch();
    auto *findCaption = named(new QLabel, "lblHladat");
    Hladat = new TPlaceSearchBox(*m_finder);
    // As the caption's buddy, the search box gets the focus when the caption's mnemonic key is
    // pressed.
    findCaption->setBuddy(Hladat);
    above->addWidget(findCaption);
    above->addWidget(Hladat);
    column->addLayout(above);
    StringGrid1 = new TLocalityGrid(*m_database);
    StringGrid1->setMinimumSize(512, 111);
    // Overrides the minimum height just set: the grid stays 111 high, while its width may grow
    // beyond 512 with the row below it.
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
    BuildCommands();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();

    // Both timers get only their interval here and stand still until started. As children of the
    // window they are deleted with it.
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);
    // The night moves a quarter of a degree a minute, under a pixel of the world map.
    Timer2 = named(new QTimer(this), "Timer2");
    Timer2->setInterval(60'000);

    // Fixed size that still follows the captions of the language in force.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Puts the date column and the group of time bases side by side. The returned box has no parent
// yet; it gets one through the layout the caller adds it to.
QWidget *TfrmOrvik::BuildDateAndBasis()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    auto *date = new QVBoxLayout;
    date->addWidget(named(new QLabel, "Label2"));
    Kalendar = named(new QDateEdit, "Kalendar");
    Kalendar->setCalendarPopup(true);
    // Both ends are inclusive, and the picker pulls a date outside them back to the nearer end, so
    // a date set later can't leave the range.
    Kalendar->setDateRange(QDate(Dates::FirstYear, 1, 1), QDate(Dates::LastYear, 12, 31));
    // The order of day, month and year follows the environment's locale, not the language chosen
    // for the texts.
    Kalendar->setDisplayFormat(m_env.locale.dateFormat(QLocale::ShortFormat));
    date->addWidget(Kalendar);
    Label6 = named(new QLabel, "Label6");
    date->addWidget(Label6);
    // The place's clock names its zone and offset on the picked date below
    // it, in the room beside the time bases, broken into lines where it is
    // wider than the date.
    Pasmo = named(new QLabel, "Pasmo");
    Pasmo->setWordWrap(true);
    Pasmo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBlueText(Pasmo);
    // A hidden label takes no room in the column, so the date part stays compact until there is a
    // clock to name.
    Pasmo->hide();
    date->addWidget(Pasmo);
    date->addStretch();
    row->addLayout(date);

    auto *basis = named(new QGroupBox, "grpCasV");
    auto *buttons = new QVBoxLayout(basis);
    // Five bases in the room that four took.
    buttons->setSpacing(0);
    // The buttons appear in table order but are stored by format, so each format must be a
    // distinct index below TimeBasisCount; one left out would leave a null button. Sharing the
    // group box as parent makes them exclude each other.
    for (const TTimeBasis &entry : TimeBases()) {
        m_basisButtons[entry.format] = named(new QRadioButton, entry.button);
        buttons->addWidget(m_basisButtons[entry.format]);
    }
    row->addWidget(basis);
    return box;
}

QWidget *TfrmOrvik::BuildResultsGroup()
{
    grpVysledky = named(new QGroupBox, "grpVysledky");
    // The bold font is meant for the group's title, but child labels inherit it. That is why
    // captions and values are each given the normal font below.
    grpVysledky->setFont(boldFont(grpVysledky));
    auto *grid = new QGridLayout(grpVysledky);
    const struct {
        const char *caption;
        const char *time;
        // A pointer to member lets one loop fill three fields: i = 1 puts the caption lblPoludnie
        // in row 1, column 0, and stores the new label in Noon before it goes to column 1.
        QLabel *TfrmOrvik::*field;
    } rows[] = {
        {"lblVychod", "Sunrise", &TfrmOrvik::Sunrise},
        {"lblPoludnie", "Noon", &TfrmOrvik::Noon},
        {"lblZapad", "Sunset", &TfrmOrvik::Sunset},
    };
    QFont normal = grpVysledky->font();
    normal.setBold(false);
    const auto value = [&normal](const char *name) {
        auto *label = named(new QLabel, name);
        label->setFont(normal);
        setBlueText(label);
        return label;
    };
    const auto caption = [&normal, grid](const char *name, int row) {
        auto *label = named(new QLabel, name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(normal);
        grid->addWidget(label, row, 0);
    };
    for (int i = 0; i < 3; ++i) {
        caption(rows[i].caption, i);
        this->*rows[i].field = value(rows[i].time);
        grid->addWidget(this->*rows[i].field, i, 1);
    }
    // The day length, and after it the polar day or night where it is one.
    caption("lblDlzkaDna", 3);
    DayLength = value("DayLength");
    grid->addWidget(DayLength, 3, 1);
    // Spare width goes to the values, so the right-aligned captions stay close to them.
    grid->setColumnStretch(1, 1);
    return grpVysledky;
}

namespace {

// A command: its action, named after its menu item, and its handler.
struct TCommandRow {
    QAction *TfrmOrvik::*action;
    const char *name;
    void (TfrmOrvik::*handler)();
};

// A tool button: its command, its own name and its picture; no command: a separator.
struct TButtonRow {
    // When this is null, the name and the picture are not read.
    QAction *TfrmOrvik::*action;
    const char *name;
    int picture;
};

} // namespace

// Creates each action once, with its handler connected, and stores it in its member. Menu and tool
// bar then share that object, so enabling or checking it shows in both places.
void TfrmOrvik::BuildCommands()
{
    const TCommandRow commands[] = {
        {&TfrmOrvik::mnuVlastne, "mnuVlastne", &TfrmOrvik::mnuVlastneClick},
        {&TfrmOrvik::mnuDatabaza, "mnuDatabaza", &TfrmOrvik::mnuDatabazaClick},
        {&TfrmOrvik::mnuPridat, "mnuPridat", &TfrmOrvik::mnuPridatClick},
        {&TfrmOrvik::mnuZmazat, "mnuZmazat", &TfrmOrvik::mnuZmazatClick},
        {&TfrmOrvik::mnuKoniec, "mnuKoniec", &TfrmOrvik::mnuKoniecClick},
        {&TfrmOrvik::mnuSvet, "mnuSvet", &TfrmOrvik::mnuSvetClick},
        {&TfrmOrvik::mnuSlovensko, "mnuSlovensko", &TfrmOrvik::mnuSlovenskoClick},
        {&TfrmOrvik::mnuVelkaNoc, "mnuVelkaNoc", &TfrmOrvik::mnuVelkaNocClick},
        {&TfrmOrvik::mnuFazaMesiaca, "mnuFazaMesiaca", &TfrmOrvik::mnuFazaMesiacaClick},
        {&TfrmOrvik::mnuGraf, "mnuGraf", &TfrmOrvik::mnuGrafClick},
        {&TfrmOrvik::mnuTabulka, "mnuTabulka", &TfrmOrvik::mnuTabulkaClick},
        {&TfrmOrvik::mnuTabulkaMes, "mnuTabulkaMes", &TfrmOrvik::mnuTabulkaMesClick},
        {&TfrmOrvik::mnuPomoc, "mnuPomoc", &TfrmOrvik::mnuPomocClick},
        {&TfrmOrvik::mnuOnLine, "mnuOnLine", &TfrmOrvik::mnuOnLineClick},
        {&TfrmOrvik::mnuOPrograme, "mnuOPrograme", &TfrmOrvik::mnuOProgrameClick},
    };
    // Every handler runs guarded: a failure ends it in the general error box.
    const auto command = [this](const char *name, void (TfrmOrvik::*handler)()) {
        // The window owns the action and is also the connection's context, so the handler can't be
        // called after the window is gone.
        auto *action = named(new QAction(this), name);
        connect(action, &QAction::triggered, this, Guarded(m_dialogs, this, [this, handler] { (this->*handler)(); }));
        return action;
    };
    for (const TCommandRow &row : commands)
        this->*row.action = command(row.name, row.handler);
    // The mode in force shows checked, as its sunken tool button did.
    mnuVlastne->setCheckable(true);
    // No action group ties the two modes together. Qt flips the check mark of a chosen item before
    // its handler runs, so choosing the mode in force unchecks it; the code that shows the mode
    // has to set both.
    mnuDatabaza->setCheckable(true);
    mnuKoniec->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // No place to write results for until one is picked or typed.
    mnuTabulka->setEnabled(false);
    mnuTabulkaMes->setEnabled(false);
    // F1 from every window of the program, while no modal window is open.
    mnuPomoc->setShortcut(QKeySequence(Qt::Key_F1));
    mnuPomoc->setShortcutContext(Qt::ApplicationShortcut);

    // Indexed by the language's enum value, so the order must match TUiLanguage: value 1 gets
    // mnuAnglickyClick and slot 1 of m_languageItems. A new language needs a handler at its own
    // position, or the index runs past the end.
    void (TfrmOrvik::*const languageHandlers[])() = {&TfrmOrvik::mnuSlovenskyClick, &TfrmOrvik::mnuAnglickyClick,
                                                     &TfrmOrvik::mnuMadarskyClick};
    for (const TLanguageInfo &language : UiLanguages()) {
        QAction *action = command(language.menuItem, languageHandlers[language.language]);
        action->setCheckable(true);
        m_languageItems[language.language] = action;
    }
}

// Places the finished actions in three menus. The titles start empty because they depend on the
// language; the object names tell the menus apart.
void TfrmOrvik::BuildMenus()
{
    auto top = [this](const char *name) {
        QMenu *menu = menuBar()->addMenu(QString());
        menu->setObjectName(QLatin1String(name));
        return menu;
    };

    QMenu *subor = top("mnuSubor");
    subor->addActions({mnuVlastne, mnuDatabaza});
    subor->addSeparator();
    subor->addActions({mnuPridat, mnuZmazat});
    subor->addSeparator();
    QMenu *jazyk = subor->addMenu(QString());
    jazyk->setObjectName(QStringLiteral("mnuJazyk"));
    for (QAction *item : m_languageItems)
        jazyk->addAction(item);
    subor->addSeparator();
    subor->addAction(mnuKoniec);

    QMenu *nastroje = top("mnuNastroje");
    nastroje->addActions({mnuSvet, mnuSlovensko});
    nastroje->addSeparator();
    nastroje->addActions({mnuVelkaNoc, mnuFazaMesiaca, mnuGraf});
    nastroje->addSeparator();
    nastroje->addActions({mnuTabulka, mnuTabulkaMes});

    QMenu *napoved = top("mnuNapoved");
    napoved->addActions({mnuPomoc, mnuOnLine, mnuOPrograme});
}

void TfrmOrvik::BuildToolBar()
{
    auto *bar = named(new QToolBar, "ToolBar1");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // This action would let the user hide the tool bar from the window's own context menu, for
    // instance over the menu bar; disabled, it can't.
    bar->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, bar);

    // The picture numbers are independent of the button order: btnSvet, with 6, stands before
    // btnVelkaNoc, with 4. Moving a row therefore doesn't change its picture.
    const TButtonRow buttons[] = {
        {nullptr, nullptr, 0},
        {&TfrmOrvik::mnuVlastne, "btnVlastne", 0},
        {&TfrmOrvik::mnuDatabaza, "btnDatabaza", 1},
        {nullptr, nullptr, 0},
        {&TfrmOrvik::mnuPridat, "btnPridat", 2},
        {&TfrmOrvik::mnuZmazat, "btnZmazat", 3},
        {nullptr, nullptr, 0},
        {&TfrmOrvik::mnuSvet, "btnSvet", 6},
        {&TfrmOrvik::mnuSlovensko, "btnSlovensko", 7},
        {nullptr, nullptr, 0},
        {&TfrmOrvik::mnuVelkaNoc, "btnVelkaNoc", 4},
        {&TfrmOrvik::mnuFazaMesiaca, "btnFazeMesiaca", 5},
        {&TfrmOrvik::mnuGraf, "btnGraf", 10},
        {nullptr, nullptr, 0},
        {&TfrmOrvik::mnuTabulka, "btnTabulka", 8},
        {&TfrmOrvik::mnuTabulkaMes, "btnTabulkaMes", 9},
    };
    for (const TButtonRow &row : buttons) {
        // Separators must be handled first, as reading a member through a null pointer to member
        // is undefined.
        if (!row.action) {
            bar->addSeparator();
            continue;
        }
        QAction *action = this->*row.action;
        // The icon belongs to the shared action, so the menu item can show it too.
        action->setIcon(ToolIcon(row.picture));
        bar->addAction(action);
        // The tool bar creates the button while adding the action; asked earlier, this would
        // return null.
        QWidget *button = bar->widgetForAction(action);
        button->setObjectName(QLatin1String(row.name));
        // Reached by Tab like every other control, which a tool bar's own
        // buttons are not; the style frames the one with the keyboard focus.
        button->setFocusPolicy(Qt::TabFocus);
    }
}

// Lays out three sunken panels. Their widths are minimums, so a longer text widens a panel instead
// of being cut. The size grip is off because the window can't be resized.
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
        // Only the last panel has a stretch factor, so it starts at 50 and takes all the width the
        // other two leave. Widgets added this way are covered while the bar shows a temporary
        // message.
        bar->addWidget(m_statusPanels[i], i == 2 ? 1 : 0);
    }
}
