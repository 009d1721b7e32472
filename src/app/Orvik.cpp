#include "app/Orvik.h"

#include "app/DateText.h"
#include "app/SpinEdit.h"
#include "localities/LocalityFile.h"
#include "localities/XmlDocument.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

const QString iniName = QStringLiteral("orvik.ini");
const QString localityFileName = QStringLiteral("lokality.xml");

// The picker's value keeps this time of day whatever date is picked.
constexpr TDateTime kalendarInitialValue = 38353.9025870255;
constexpr TDateTime kalendarTimeOfDay = kalendarInitialValue - 38353.0;

struct TSetting {
    const char *section;
    const char *key;
    int defaultValue;
};
const TSetting settingLeft = {"Poloha", "vlavo", 50};
const TSetting settingTop = {"Poloha", "hore", 50};
const TSetting settingLanguage = {"Nastavenie", "jazyk", ulSlovak};
const TSetting settingTimeFormat = {"Nastavenie", "formatcasu", tfCet};

int readSetting(const TIniFile &ini, const TSetting &setting)
{
    return ini.ReadInteger(QLatin1String(setting.section), QLatin1String(setting.key), setting.defaultValue);
}

void writeSetting(TIniFile &ini, const TSetting &setting, int value)
{
    ini.WriteInteger(QLatin1String(setting.section), QLatin1String(setting.key), value);
}

void setCaption(QObject *target, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(target))
        group->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setText(text);
    else if (auto *menu = qobject_cast<QMenu *>(target))
        menu->setTitle(text);
}

void setHint(QObject *target, const QString &text)
{
    if (auto *menu = qobject_cast<QMenu *>(target))
        menu->menuAction()->setStatusTip(text);
    else if (auto *widget = qobject_cast<QWidget *>(target))
        widget->setStatusTip(text);
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setStatusTip(text);
}

// The component's angle parts are 16-bit; a typed number outside the field's
// range reaches it only until the field is left, so negatives count as 0.
std::uint16_t angleWord(int value)
{
    return std::uint16_t(std::clamp(value, 0, 0xFFFF));
}

void setPressed(QToolButton *button, bool enabled, bool pressed)
{
    button->setEnabled(enabled);
    button->setProperty("pressed", pressed);
    const QSignalBlocker block(button);
    button->setChecked(pressed);
}

} // namespace

TfrmOrvik::TfrmOrvik(TOrvikEnvironment environment, QWidget *parent)
    : QMainWindow(parent)
    , m_env(std::move(environment))
    , m_dialogs(*m_env.dialogs)
    , m_sunTime(m_env.zoneSource)
{
    // The component's built-in configuration in this window.
    m_sunTime.SetDate(m_env.today());
    m_sunTime.SetUseSysTimeZone(false);
    m_sunTime.SetTimeZone(1);
    m_sunTime.Latitude().SetDegrees(48);
    m_sunTime.Latitude().SetMinutes(37);
    m_sunTime.Latitude().SetSeconds(4);
    m_sunTime.Latitude().SetDir(dNorth);
    m_sunTime.Longitude().SetDegrees(19);
    m_sunTime.Longitude().SetMinutes(8);
    m_sunTime.Longitude().SetSeconds(22);
    m_sunTime.Longitude().SetDir(dEast);

    BuildForm();
    ConnectHandlers();
    Guard([this] { FormCreate(); });
}

TfrmOrvik::~TfrmOrvik() = default;

void TfrmOrvik::Guard(const std::function<void()> &handler)
{
    RunGuarded(m_dialogs, this, handler);
}

void TfrmOrvik::ConnectHandlers()
{
    // Every handler runs guarded: a failure ends it in the general error box.
    auto handler = [this](void (TfrmOrvik::*method)()) { return Guarded(m_dialogs, this, [this, method] { (this->*method)(); }); };
    const std::pair<QAction *, void (TfrmOrvik::*)()> items[] = {
        {mnuKoniec, &TfrmOrvik::mnuKoniecClick},     {mnuSlovensky, &TfrmOrvik::mnuSlovenskyClick},
        {mnuAnglicky, &TfrmOrvik::mnuAnglickyClick}, {mnuMadarsky, &TfrmOrvik::mnuMadarskyClick},
        {mnuVlastne, &TfrmOrvik::mnuVlastneClick},   {mnuDatabaza, &TfrmOrvik::mnuDatabazaClick},
        {mnuPridat, &TfrmOrvik::mnuPridatClick},     {mnuZmazat, &TfrmOrvik::mnuZmazatClick}};
    for (const auto &[item, method] : items)
        connect(item, &QAction::triggered, this, handler(method));
    const std::pair<QToolButton *, void (TfrmOrvik::*)()> buttons[] = {
        {btnVlastne, &TfrmOrvik::mnuVlastneClick}, {btnDatabaza, &TfrmOrvik::mnuDatabazaClick},
        {btnPridat, &TfrmOrvik::mnuPridatClick},   {btnZmazat, &TfrmOrvik::mnuZmazatClick}};
    for (const auto &[button, method] : buttons)
        connect(button, &QToolButton::clicked, this, handler(method));

    connect(Timer1, &QTimer::timeout, this, handler(&TfrmOrvik::UkonciPriChybe));
    connect(Kalendar, &QDateEdit::dateChanged, this, handler(&TfrmOrvik::KalendarChange));
    for (TSpinEdit *spin : {seSirkaST, seSirkaMin, seSirkaSek, seDlzkaST, seDlzkaMin, seDlzkaSek, seHod, seMin})
        connect(spin, &TSpinEdit::changed, this, handler(&TfrmOrvik::LocationChanged));
    for (QComboBox *list : {PolohaS, PolohaD})
        connect(list, &QComboBox::activated, this, handler(&TfrmOrvik::LocationChanged));

    // A time basis runs its handler when its button becomes ticked, not when it is cleared.
    const std::pair<QRadioButton *, TTimeFormat> bases[] = {
        {rbUTC, tfUtc}, {rbSEC, tfCet}, {rbSELC, tfCest}, {rbMiestny, tfLocal}};
    for (const auto &[button, format] : bases) {
        const auto chosen = Guarded(m_dialogs, this, [this, format = format] { TimeBasisChosen(format); });
        connect(button, &QRadioButton::toggled, this, [chosen](bool ticked) {
            if (ticked)
                chosen();
        });
    }
    // Choosing a row by mouse or keyboard; rows selected by the program block this.
    const auto picked = handler(&TfrmOrvik::VyberLOK);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [picked](int row, int, int previousRow) {
        if (row >= 0 && row != previousRow)
            picked();
    });

    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    for (QObject *child : findChildren<QObject *>()) {
        if (!child->objectName().isEmpty())
            m_named.insert(child->objectName(), child);
    }
}

// ---------------------------------------------------------------- start-up

void TfrmOrvik::FormCreate()
{
    ReadSettings();
    m_databaseDamaged = false;
    Timer1->start();
    m_abortTicks = 0;

    CheckLanguage(TUiLanguage(m_uiLanguage));
    ApplyTexts(TUiLanguage(m_uiLanguage));

    QRadioButton *const basisButtons[] = {rbUTC, rbSEC, rbSELC, rbMiestny};
    basisButtons[m_timeFormat]->setChecked(true);

    SetStartupDate();
    LoadLocalityDatabase();
    SortLocalities();
    RowToInputs();
    InputsToSunTime();
    ShowResults();
    ShowRecordNumber();
}

void TfrmOrvik::ReadSettings()
{
    const TIniFile ini(m_env.appDir + iniName);
    move(readSetting(ini, settingLeft), readSetting(ini, settingTop));
    // A hand-edited value out of range would leave the window without captions.
    const int language = readSetting(ini, settingLanguage);
    m_uiLanguage = IsUiLanguage(language) ? language : settingLanguage.defaultValue;
    const int format = readSetting(ini, settingTimeFormat);
    m_timeFormat = format >= tfUtc && format <= tfLocal ? format : settingTimeFormat.defaultValue;
}

// ---------------------------------------------------------------- closing

void TfrmOrvik::mnuKoniecClick()
{
    close();
}

void TfrmOrvik::closeEvent(QCloseEvent *event)
{
    event->setAccepted(FormClose());
}

bool TfrmOrvik::FormClose()
{
    if (TableNotSaved()) {
        ShowBox(Boxes::TableNotSaved, IDialogs::Icon::Warning);
        return false;
    }
    // A settings file that cannot be written is reported, and the window still closes.
    Guard([this] { WriteSettings(); });
    return true;
}

void TfrmOrvik::WriteSettings()
{
    TIniFile ini(m_env.appDir + iniName);
    writeSetting(ini, settingLeft, pos().x());
    writeSetting(ini, settingTop, pos().y());
    writeSetting(ini, settingLanguage, m_uiLanguage);
    writeSetting(ini, settingTimeFormat, m_timeFormat);
    ini.Save();
}

bool TfrmOrvik::TableNotSaved() const
{
    return btnTabulka->property("tag").toInt() == 1;
}

void TfrmOrvik::SetTableNotSaved(bool value)
{
    btnTabulka->setProperty("tag", value ? 1 : 0);
}

void TfrmOrvik::UkonciPriChybe()
{
    ++m_abortTicks;
    if (m_abortTicks > 5 && m_databaseDamaged) {
        Timer1->stop();
        ShowAbortMessage();
        close();
    }
}

bool TfrmOrvik::AbortTimerActive() const
{
    return Timer1->isActive();
}

void TfrmOrvik::ShowAbortMessage()
{
    ShowBox(Boxes::ProgramAborted, IDialogs::Icon::Error);
}

void TfrmOrvik::ShowBox(const TBoxText &box, IDialogs::Icon icon, const QString &extraLine)
{
    const TUiLanguage language = CheckedLanguage();
    QString text = box.text.in(language);
    if (!extraLine.isEmpty())
        text += QStringLiteral("\n\r\n\r") + extraLine;
    m_dialogs.message(this, icon, box.title.in(language), text);
}

// ---------------------------------------------------------------- hints

bool TfrmOrvik::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TfrmOrvik::eventFilter(QObject *watched, QEvent *event)
{
    // A control without a hint of its own shows its nearest parent's.
    if (event->type() == QEvent::Enter) {
        for (auto *widget = qobject_cast<QWidget *>(watched); widget && widget != this; widget = widget->parentWidget()) {
            if (!widget->statusTip().isEmpty()) {
                DisplayHint(widget->statusTip());
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmOrvik::DisplayHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    statusPanels[1]->setText(bar < 0 ? hint : hint.mid(bar + 1));
}

// ---------------------------------------------------------------- results

void TfrmOrvik::ShowResults()
{
    const std::pair<QLabel *, TSunEvent> events[] = {{Sunrise, seSunrise}, {Noon, seNoon}, {Sunset, seSunset}};
    // With no record to pick there is no place to compute for.
    const bool noPlace = !grpLokality->isEnabled() && RecordCount() == 0;
    for (const auto &[label, sunEvent] : events) {
        if (noPlace) {
            label->clear();
            continue;
        }
        const TDateTime time = m_sunTime.GetEventTime(sunEvent);
        label->setText(time != 0 ? EventTimeText(time) : m_texts.txtNoEvent);
    }
}

// ---------------------------------------------------------------- language

void TfrmOrvik::mnuSlovenskyClick() { SwitchLanguage(ulSlovak); }
void TfrmOrvik::mnuAnglickyClick() { SwitchLanguage(ulEnglish); }
void TfrmOrvik::mnuMadarskyClick() { SwitchLanguage(ulHungarian); }

void TfrmOrvik::SwitchLanguage(TUiLanguage language)
{
    CheckLanguage(language);
    m_uiLanguage = language;
    ApplyTexts(language);
    RefreshLanguageTexts();
}

void TfrmOrvik::CheckLanguage(TUiLanguage language)
{
    mnuSlovensky->setChecked(language == ulSlovak);
    mnuAnglicky->setChecked(language == ulEnglish);
    mnuMadarsky->setChecked(language == ulHungarian);
}

void TfrmOrvik::ApplyTexts(TUiLanguage language)
{
    m_qtTranslation.Use(language);
    m_texts = TTextSlots::For(language);
    for (const TNamedText &caption : CaptionTexts())
        setCaption(Named(caption.name), caption.text.in(language));
    grpVysledky->setTitle(ResultsTitle());
    for (const TNamedText &hint : HintTexts())
        setHint(Named(hint.name), hint.text.in(language));
    for (const TButtonRole &role : ToolButtonRoles()) {
        auto *item = qobject_cast<QAction *>(Named(role.menuItem));
        qobject_cast<QToolButton *>(Named(role.button))->setStatusTip(item->statusTip());
    }
}

QObject *TfrmOrvik::Named(const char *name) const
{
    return m_named.value(QLatin1String(name));
}

void TfrmOrvik::RefreshLanguageTexts()
{
    FillGridHeader();
    m_selWeekdayName = WeekdayName(m_selWeekday);
    Label6->setText(DateLabelText());
    statusPanels[2]->setText(StartDateText() + m_texts.txtDayWord);
    if (grpLokality->isEnabled())
        statusPanels[0]->setText(m_texts.txtOwnData);
    else
        ShowRecordNumber();
}

TUiLanguage TfrmOrvik::CheckedLanguage(bool *any) const
{
    const std::pair<QAction *, TUiLanguage> items[] = {
        {mnuSlovensky, ulSlovak}, {mnuAnglicky, ulEnglish}, {mnuMadarsky, ulHungarian}};
    for (const auto &[item, language] : items) {
        if (item->isChecked()) {
            if (any)
                *any = true;
            return language;
        }
    }
    if (any)
        *any = false;
    return TUiLanguage(m_uiLanguage);
}

QString TfrmOrvik::WeekdayName(int weekday) const
{
    bool any = false;
    const TUiLanguage language = CheckedLanguage(&any);
    return any ? WeekdayNameIn(weekday, language) : QString();
}

// ---------------------------------------------------------------- date and time basis

TDateTime TfrmOrvik::KalendarValue() const
{
    return FromQDate(Kalendar->date()) + kalendarTimeOfDay;
}

void TfrmOrvik::SetKalendarDate(TDateTime day)
{
    Kalendar->setDate(ToQDate(day));
}

void TfrmOrvik::SetStartupDate()
{
    m_startDate = m_env.today();
    {
        const QSignalBlocker block(Kalendar);
        Kalendar->setDate(ToQDate(m_startDate));
    }
    SetDateState(m_startDate);
    statusPanels[2]->setText(StartDateText() + m_texts.txtDayWord);
}

void TfrmOrvik::SetDateState(TDateTime day)
{
    const Dates::YearMonthDay ymd = Dates::DecodeDate(day);
    m_selYear = ymd.year;
    m_selMonth = ymd.month;
    m_selDay = ymd.day;
    m_selWeekday = Dates::DayOfWeek(day);
    m_selDayOfYear = Dates::DayOfYear(day);
    m_selWeekdayName = WeekdayName(m_selWeekday);
    Label6->setText(DateLabelText());
}

QString TfrmOrvik::DateLabelText() const
{
    return m_selWeekdayName + QStringLiteral(", ") + QString::number(m_selDayOfYear) + QStringLiteral(". ")
        + m_texts.txtDayWord;
}

QString TfrmOrvik::StartDateText() const
{
    const Dates::YearMonthDay ymd = Dates::DecodeDate(m_startDate);
    return QStringLiteral(" %1.%2.%3, %4, %5. ")
        .arg(ymd.day)
        .arg(ymd.month)
        .arg(ymd.year)
        .arg(WeekdayName(Dates::DayOfWeek(m_startDate)))
        .arg(Dates::DayOfYear(m_startDate));
}

void TfrmOrvik::KalendarChange()
{
    const TDateTime day = FromQDate(Kalendar->date());
    SetDateState(day);
    m_sunTime.SetDate(day);
    ShowResults();
}

long double TfrmOrvik::LocalZoneHours() const
{
    return seHod->value() + seMin->value() / 60.0L;
}

void TfrmOrvik::TimeBasisChosen(TTimeFormat format)
{
    const long double zones[] = {0, 1, 2, LocalZoneHours()};
    m_sunTime.SetTimeZone(zones[format]);
    grpVysledky->setTitle(ResultsTitle());
    ShowResults();
    m_timeFormat = format;
}

QString TfrmOrvik::ResultsTitle() const
{
    if (rbUTC->isChecked())
        return m_texts.txtResultsUtc;
    if (rbSEC->isChecked())
        return m_texts.txtResultsCet;
    if (rbSELC->isChecked())
        return m_texts.txtResultsCest;
    return m_texts.txtResultsLocal;
}

// ---------------------------------------------------------------- location input

void TfrmOrvik::RowToInputs()
{
    const int row = CurrentRecord();
    if (row > 0) {
        const TLocality record = Record(row);
        Edit1->setText(record[0]);
        TSpinEdit *const spins[] = {seHod, seMin, seSirkaST, seSirkaMin, seSirkaSek};
        for (int i = 0; i < 5; ++i)
            spins[i]->setText(record[i + 1]);
        PolohaS->setCurrentIndex(record[6] == QLatin1String("N") ? 0 : 1);
        TSpinEdit *const longitude[] = {seDlzkaST, seDlzkaMin, seDlzkaSek};
        for (int i = 0; i < 3; ++i)
            longitude[i]->setText(record[i + 7]);
        PolohaD->setCurrentIndex(record[10] == QLatin1String("E") ? 1 : 0);
    }
    ShowRecordNumber();
}

void TfrmOrvik::InputsToSunTime()
{
    TLatitude &latitude = m_sunTime.Latitude();
    latitude.SetDegrees(angleWord(seSirkaST->value()));
    latitude.SetMinutes(angleWord(seSirkaMin->value()));
    latitude.SetSeconds(angleWord(seSirkaSek->value()));
    latitude.SetDir(PolohaS->currentIndex() == 1 ? dSouth : dNorth);
    TLongitude &longitude = m_sunTime.Longitude();
    longitude.SetDegrees(angleWord(seDlzkaST->value()));
    longitude.SetMinutes(angleWord(seDlzkaMin->value()));
    longitude.SetSeconds(angleWord(seDlzkaSek->value()));
    longitude.SetDir(PolohaD->currentIndex() == 1 ? dEast : dWest);

    const std::pair<QRadioButton *, long double> zones[] = {
        {rbUTC, 0}, {rbSEC, 1}, {rbSELC, 2}, {rbMiestny, LocalZoneHours()}};
    for (const auto &[button, hours] : zones) {
        if (button->isChecked())
            m_sunTime.SetTimeZone(hours);
    }
    grpVysledky->setTitle(ResultsTitle());
}

void TfrmOrvik::LocationChanged()
{
    if (!grpLokality->isEnabled())
        return;
    InputsToSunTime();
    ShowResults();
}

void TfrmOrvik::ShowRecordNumber()
{
    statusPanels[0]->setText(m_texts.txtRecordNo + QString::number(CurrentRecord()) + QLatin1Char('/')
                             + QString::number(RecordCount()));
}

// ---------------------------------------------------------------- locality database

int TfrmOrvik::RecordCount() const
{
    return StringGrid1->rowCount();
}

int TfrmOrvik::CurrentRecord() const
{
    return StringGrid1->currentRow() + 1;
}

TLocality TfrmOrvik::Record(int row) const
{
    TLocality record;
    for (int column = 0; column < LocalityFieldCount; ++column) {
        if (const QTableWidgetItem *cell = StringGrid1->item(row - 1, column))
            record[column] = cell->text();
    }
    return record;
}

QVector<TLocality> TfrmOrvik::Records() const
{
    QVector<TLocality> records;
    for (int row = 1; row <= RecordCount(); ++row)
        records.append(Record(row));
    return records;
}

void TfrmOrvik::SetRecords(const QVector<TLocality> &records)
{
    const QSignalBlocker block(StringGrid1);
    StringGrid1->setRowCount(int(records.size()));
    for (int row = 0; row < records.size(); ++row) {
        for (int column = 0; column < LocalityFieldCount; ++column)
            StringGrid1->setItem(row, column, new QTableWidgetItem(records[row][column]));
    }
    UpdateDeleteState();
}

void TfrmOrvik::SelectRecord(int row)
{
    const QSignalBlocker block(StringGrid1);
    if (row >= 1 && row <= RecordCount())
        StringGrid1->setCurrentCell(row - 1, 0);
    else
        StringGrid1->setCurrentCell(-1, -1);
}

void TfrmOrvik::FillGridHeader()
{
    StringGrid1->setHorizontalHeaderLabels(m_texts.txtGridHeader.split(QLatin1Char('\r')));
    // The narrow columns widen where a language's title would not fit.
    QHeaderView *header = StringGrid1->horizontalHeader();
    for (int column = 1; column < LocalityFieldCount; ++column)
        StringGrid1->setColumnWidth(column, std::max(35, header->sectionSizeHint(column)));
}

QString TfrmOrvik::LocalityPath() const
{
    return QDir(m_env.workDir).filePath(QLatin1String(LocalityFileName));
}

void TfrmOrvik::LoadLocalityDatabase()
{
    LoadResult loaded = LoadLocalityFile(LocalityPath());
    m_xmlDocument = std::make_unique<TXmlDocument>(std::move(loaded.document));
    switch (loaded.outcome) {
    case LoadOutcome::Missing:
        ShowBox(Boxes::MissingFile, IDialogs::Icon::Warning);
        FillGridHeader();
        SetRecords(DefaultLocalities());
        // A file that cannot be created is reported; the program runs on the defaults.
        Guard([this] { WriteLocalities(); });
        break;
    case LoadOutcome::Loaded:
        FillGridHeader();
        SetRecords(loaded.records);
        break;
    case LoadOutcome::Damaged:
        if (loaded.readable) {
            FillGridHeader();
            SetRecords(loaded.records);
        }
        ShowBox(Boxes::DamagedFile, IDialogs::Icon::Warning,
                loaded.backupPath.isEmpty()
                    ? QString()
                    : Boxes::DamagedFileBackup.in(CheckedLanguage()).arg(QFileInfo(loaded.backupPath).fileName()));
        m_databaseDamaged = true;
        break;
    }
}

void TfrmOrvik::SortLocalities()
{
    QVector<TLocality> records = Records();
    ::SortLocalities(records);
    SetRecords(records);
    SelectRecord(1);
    RowToInputs();
}

void TfrmOrvik::WriteLocalities()
{
    WriteLocalityFile(*m_xmlDocument, Records(), LocalityPath());
}

void TfrmOrvik::VyberLOK()
{
    RowToInputs();
    InputsToSunTime();
    ShowResults();
}

void TfrmOrvik::SetDatabaseMode(bool database)
{
    grpLokality->setEnabled(!database);
    StringGrid1->setEnabled(database);
    mnuVlastne->setEnabled(database);
    setPressed(btnVlastne, database, !database);
    mnuDatabaza->setEnabled(!database);
    setPressed(btnDatabaza, !database, database);
    mnuPridat->setEnabled(!database);
    setPressed(btnPridat, !database, database);
    UpdateDeleteState();
}

void TfrmOrvik::UpdateDeleteState()
{
    // Deleting needs a record to delete, and database mode.
    const bool database = !grpLokality->isEnabled();
    const bool canDelete = database && RecordCount() > 0;
    mnuZmazat->setEnabled(canDelete);
    setPressed(btnZmazat, canDelete, !database);
}

void TfrmOrvik::mnuVlastneClick()
{
    SetDatabaseMode(false);
    Edit1->clear();
    for (TSpinEdit *spin : {seHod, seMin, seSirkaST, seSirkaMin, seSirkaSek})
        spin->setText(QStringLiteral("0"));
    PolohaS->setCurrentIndex(0);
    for (TSpinEdit *spin : {seDlzkaST, seDlzkaMin, seDlzkaSek})
        spin->setText(QStringLiteral("0"));
    PolohaD->setCurrentIndex(1);
    statusPanels[0]->setText(m_texts.txtOwnData);
}

void TfrmOrvik::mnuDatabazaClick()
{
    SetDatabaseMode(true);
    VyberLOK();
}

QWidget *TfrmOrvik::FirstFailingInput() const
{
    if (isBlankName(Edit1->text()))
        return Edit1;
    const std::pair<TSpinEdit *, int> spins[] = {{seHod, 1},     {seMin, 2},      {seSirkaST, 3},
                                                 {seSirkaMin, 4}, {seSirkaSek, 5}, {seDlzkaST, 7},
                                                 {seDlzkaMin, 8}, {seDlzkaSek, 9}};
    for (const auto &[spin, column] : spins) {
        if (spin->text().isEmpty())
            return spin;
        // A text that is no integer at all ends the add in the general error box.
        const int value = StrToInt(spin->text());
        const FieldRange range = *NumericRange(column);
        if (value < range.min || value > range.max)
            return spin;
    }
    return nullptr;
}

TLocality TfrmOrvik::InputsToLocality() const
{
    return {Edit1->text(),
            seHod->text(),
            seMin->text(),
            seSirkaST->text(),
            seSirkaMin->text(),
            seSirkaSek->text(),
            PolohaS->currentIndex() == 1 ? QStringLiteral("S") : QStringLiteral("N"),
            seDlzkaST->text(),
            seDlzkaMin->text(),
            seDlzkaSek->text(),
            PolohaD->currentIndex() == 1 ? QStringLiteral("E") : QStringLiteral("W")};
}

void TfrmOrvik::mnuPridatClick()
{
    if (QWidget *failing = FirstFailingInput()) {
        ShowInputErrorBox();
        failing->setFocus();
        return;
    }
    QVector<TLocality> records = Records();
    records.append(InputsToLocality());
    SetRecords(records);
    SortLocalities();
    WriteLocalities();
}

void TfrmOrvik::ShowInputErrorBox()
{
    ShowBox(Boxes::InputError, IDialogs::Icon::Error);
}

void TfrmOrvik::mnuZmazatClick()
{
    const int row = CurrentRecord();
    if (row < 1)
        return;
    const TUiLanguage language = CheckedLanguage();
    const IDialogs::Answer answer =
        m_dialogs.message(this, IDialogs::Icon::Question, Boxes::DeleteRecord.title.in(language),
                          Boxes::DeleteRecord.text.in(language), IDialogs::Buttons::YesNo, IDialogs::Answer::No);
    if (answer == IDialogs::Answer::Yes) {
        QVector<TLocality> records = Records();
        records.removeAt(row - 1);
        SetRecords(records);
        SelectRecord(std::min(row, RecordCount()));
    }
    VyberLOK();
    WriteLocalities();
}
