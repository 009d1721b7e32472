// Construction of the main window's controls. The behaviour lives in Orvik.cpp.

#include "app/Orvik.h"

#include "app/SpinEdit.h"
#include "app/ToolIcons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Blue text through the palette: a style sheet would put the whole window
// under the slower style-sheet style.
void setBlueText(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    widget->setPalette(palette);
}

QFont boldFont(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

// The degree, minute and second marks over a row of angle fields.
QLabel *angleMarks(const char *name)
{
    auto *label = named(new QLabel(QStringLiteral(" °        '        ''")), name);
    QFont font = label->font();
    font.setPixelSize(19);
    label->setFont(font);
    setBlueText(label);
    return label;
}

QComboBox *hemisphereList(const char *name, const char *first, const char *second)
{
    auto *list = named(new QComboBox, name);
    list->addItems({QLatin1String(first), QLatin1String(second)});
    list->setCurrentIndex(-1);
    list->setFont(boldFont(list));
    return list;
}

} // namespace

void TfrmOrvik::BuildForm()
{
    setWindowTitle(QStringLiteral(" Orvik 4.0"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);

    Label1 = named(new QLabel, "Label1");
    column->addWidget(Label1);

    StringGrid1 = named(new QTableWidget(1, LocalityFieldCount), "StringGrid1");
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(16);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(20);
    StringGrid1->setColumnWidth(0, 130);
    for (int c = 1; c < LocalityFieldCount; ++c)
        StringGrid1->setColumnWidth(c, 35);
    // A title row without titles until the load fills it.
    StringGrid1->setHorizontalHeaderLabels(QStringList(LocalityFieldCount, QString()));
    StringGrid1->setMinimumSize(512, 111);
    StringGrid1->setFixedHeight(111);
    column->addWidget(StringGrid1);

    auto *lower = new QHBoxLayout;
    lower->addWidget(BuildLocalityGroup(), 0, Qt::AlignTop);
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

QWidget *TfrmOrvik::BuildLocalityGroup()
{
    grpLokality = named(new QGroupBox, "grpLokality");
    grpLokality->setEnabled(false);
    auto *grid = new QGridLayout(grpLokality);

    auto spin = [](const char *name, int min, int max, int step, const QString &initial) {
        auto *edit = named(new TSpinEdit(min, max, step), name);
        edit->setText(initial);
        return edit;
    };
    auto boldSpin = [&](const char *name, int max, int initial) {
        TSpinEdit *edit = spin(name, 0, max, 1, QString::number(initial));
        edit->setFont(boldFont(edit));
        return edit;
    };

    grid->addWidget(named(new QLabel, "Label3"), 0, 0, 1, 5);
    Edit1 = named(new QLineEdit, "Edit1");
    grid->addWidget(Edit1, 1, 0, 1, 3);
    seHod = spin("seHod", -12, 12, 1, QStringLiteral("0"));
    seMin = spin("seMin", 0, 45, 15, QStringLiteral("0"));
    grid->addWidget(seHod, 1, 3);
    grid->addWidget(seMin, 1, 4);

    // Latitude above longitude: title, marks and hemisphere title, then the fields.
    const struct {
        const char *title, *marks, *direction;
        const char *spins[3];
        TSpinEdit *TfrmOrvik::*fields[3];
        int maxDegrees, initial;
        const char *list, *first, *second;
        QComboBox *TfrmOrvik::*listField;
    } angles[] = {
        {"Label5", "lblDlzka", "lblPolohaS", {"seSirkaST", "seSirkaMin", "seSirkaSek"},
         {&TfrmOrvik::seSirkaST, &TfrmOrvik::seSirkaMin, &TfrmOrvik::seSirkaSek}, 90, 50,
         "PolohaS", "N", "S", &TfrmOrvik::PolohaS},
        {"Label4", "lblSirka", "lblPolohaD", {"seDlzkaST", "seDlzkaMin", "seDlzkaSek"},
         {&TfrmOrvik::seDlzkaST, &TfrmOrvik::seDlzkaMin, &TfrmOrvik::seDlzkaSek}, 180, 15,
         "PolohaD", "W", "E", &TfrmOrvik::PolohaD},
    };
    int top = 2;
    for (const auto &angle : angles) {
        grid->addWidget(named(new QLabel, angle.title), top, 0, 1, 5);
        grid->addWidget(angleMarks(angle.marks), top + 1, 0, 1, 3);
        grid->addWidget(named(new QLabel, angle.direction), top + 1, 3, 1, 2);
        for (int i = 0; i < 3; ++i) {
            TSpinEdit *edit = boldSpin(angle.spins[i], i == 0 ? angle.maxDegrees : 59, angle.initial);
            grid->addWidget(edit, top + 2, i);
            this->*angle.fields[i] = edit;
        }
        QComboBox *list = hemisphereList(angle.list, angle.first, angle.second);
        grid->addWidget(list, top + 2, 3, 1, 2);
        this->*angle.listField = list;
        top += 3;
    }
    return grpLokality;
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
    Kalendar->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    date->addWidget(Kalendar);
    Label6 = named(new QLabel, "Label6");
    date->addWidget(Label6);
    date->addStretch();
    row->addLayout(date);

    auto *basis = named(new QGroupBox, "grpCasV");
    auto *buttons = new QVBoxLayout(basis);
    rbUTC = named(new QRadioButton, "rbUTC");
    rbSEC = named(new QRadioButton, "rbSEC");
    rbSELC = named(new QRadioButton, "rbSELC");
    rbMiestny = named(new QRadioButton, "rbMiestny");
    for (QRadioButton *button : {rbUTC, rbSEC, rbSELC, rbMiestny})
        buttons->addWidget(button);
    rbUTC->setChecked(true);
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
        time->setMinimumWidth(time->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00  00. september 0000")));
        grid->addWidget(caption, i, 0);
        grid->addWidget(time, i, 1);
        this->*rows[i].field = time;
    }
    grid->setColumnStretch(1, 1);
    return grpVysledky;
}

void TfrmOrvik::BuildMenus()
{
    auto item = [this](QMenu *menu, const char *name, const QKeySequence &shortcut = {}) {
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
    mnuSlovensky = item(jazyk, "mnuSlovensky");
    mnuAnglicky = item(jazyk, "mnuAnglicky");
    mnuMadarsky = item(jazyk, "mnuMadarsky");
    for (QAction *language : {mnuSlovensky, mnuAnglicky, mnuMadarsky})
        language->setCheckable(true);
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
    item(napoved, "mnuPomoc", QKeySequence(Qt::Key_F1));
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
        connect(button, &QToolButton::toggled, button, [button, this] {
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
    const int widths[] = {120, 240, 50};
    for (int i = 0; i < 3; ++i) {
        statusPanels[i] = new QLabel;
        statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        statusPanels[i]->setMinimumWidth(widths[i]);
        statusPanels[i]->setFrameShape(QFrame::StyledPanel);
        statusPanels[i]->setFrameShadow(QFrame::Sunken);
        bar->addWidget(statusPanels[i], i == 2 ? 1 : 0);
    }
}
