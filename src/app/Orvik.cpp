#include "app/Orvik.h"

#include "app/LocalityGrid.h"
#include "app/LocationGroup.h"
#include "app/Settings.h"
#include "app/WindowPlace.h"
#include "astro/MoonPhase.h"
#include "localities/LocalityFile.h"
#include "localities/XmlDocument.h"
#include "platform/Guard.h"
#include "results/DateText.h"
#include "results/ResultLines.h"
#include "table/TableWriter.h"
#include "texts/Author.h"
#include "widgets/Look.h"
#include "widgets/NamedControls.h"
#include "windows/AuxiliaryWindows.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

TfrmOrvik::TfrmOrvik(TOrvikEnvironment environment, QWidget *parent)
    : QMainWindow(parent)
    , m_env(std::move(environment))
    , m_dialogs(*m_env.dialogs)
    , m_sunTime(m_env.zoneSource, m_env.today())
{
    // The component's built-in configuration in this window.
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

    setLocale(m_env.locale);
    BuildForm();
    ConnectHandlers();
    Guard([this] { FormCreate(); });
    PlaceFrame();
}

TfrmOrvik::~TfrmOrvik() = default;

void TfrmOrvik::Guard(const std::function<void()> &handler)
{
    RunGuarded(m_dialogs, this, handler, this);
}

void TfrmOrvik::ConnectHandlers()
{
    m_named = std::make_unique<TNamedControls>(*this);
    m_windows = std::make_unique<TAuxiliaryWindows>(TAuxiliaryEnvironment{&m_dialogs, m_env.folders, m_env.desktop},
                                                    *m_named, this);
    m_tableWriter = std::make_unique<TTableWriter>(TTableHost{
        this, &m_dialogs, [this] { return CheckedLanguage(); }, {ProgramTitle, AuthorName, AuthorWebAddress},
        [this] { return TableNotSaved(); }, [this](bool value) { SetTableNotSaved(value); }});
    // Every handler runs guarded: a failure ends it in the general error box.
    auto handler = [this](void (TfrmOrvik::*method)()) { return Guarded(m_dialogs, this, [this, method] { (this->*method)(); }); };
    const std::pair<const char *, void (TfrmOrvik::*)()> commands[] = {
        {"mnuKoniec", &TfrmOrvik::mnuKoniecClick},     {"mnuSlovensky", &TfrmOrvik::mnuSlovenskyClick},
        {"mnuAnglicky", &TfrmOrvik::mnuAnglickyClick}, {"mnuMadarsky", &TfrmOrvik::mnuMadarskyClick},
        {"mnuVlastne", &TfrmOrvik::mnuVlastneClick},   {"mnuDatabaza", &TfrmOrvik::mnuDatabazaClick},
        {"mnuPridat", &TfrmOrvik::mnuPridatClick},     {"mnuZmazat", &TfrmOrvik::mnuZmazatClick},
        {"mnuVelkaNoc", &TfrmOrvik::mnuVelkaNocClick}, {"mnuFazaMesiaca", &TfrmOrvik::mnuFazaMesiacaClick},
        {"mnuSvet", &TfrmOrvik::mnuSvetClick},         {"mnuSlovensko", &TfrmOrvik::mnuSlovenskoClick},
        {"mnuPomoc", &TfrmOrvik::mnuPomocClick},       {"mnuOnLine", &TfrmOrvik::mnuOnLineClick},
        {"mnuOPrograme", &TfrmOrvik::mnuOProgrameClick}, {"mnuTabulka", &TfrmOrvik::mnuTabulkaClick},
        {"mnuTabulkaMes", &TfrmOrvik::mnuTabulkaMesClick}};
    for (const auto &[name, method] : commands)
        connect(m_named->get<QAction>(name), &QAction::triggered, this, handler(method));
    // A tool button shares the handler of the menu item of the same role.
    for (const TButtonRole &role : ToolButtonRoles()) {
        const auto command = std::find_if(std::begin(commands), std::end(commands),
                                          [&role](const auto &c) { return qstrcmp(c.first, role.menuItem) == 0; });
        if (command != std::end(commands))
            connect(m_named->get<QToolButton>(role.button), &QToolButton::clicked, this, handler(command->second));
    }

    connect(Timer1, &QTimer::timeout, this, handler(&TfrmOrvik::UkonciPriChybe));
    connect(Kalendar, &QDateEdit::dateChanged, this, handler(&TfrmOrvik::KalendarChange));
    connect(grpLokality, &TLocationGroup::changed, this, handler(&TfrmOrvik::LocationChanged));
    connect(StringGrid1, &TLocalityGrid::picked, this, handler(&TfrmOrvik::VyberLOK));

    // A time basis runs its handler when its button becomes ticked, not when it is cleared.
    for (const TTimeBasis &basis : TimeBases()) {
        const auto chosen = Guarded(m_dialogs, this, [this, &basis] { TimeBasisChosen(basis); });
        connect(m_basisButtons[basis.format], &QRadioButton::toggled, this, [chosen](bool ticked) {
            if (ticked)
                chosen();
        });
    }

    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

// ---------------------------------------------------------------- start-up

void TfrmOrvik::FormCreate()
{
    ApplySettings();
    m_databaseDamaged = false;
    Timer1->start();
    m_abortTicks = 0;

    CheckLanguage(TUiLanguage(m_uiLanguage));
    ApplyTexts(TUiLanguage(m_uiLanguage));
    m_basisButtons[m_timeFormat]->setChecked(true);

    SetStartupDate();
    LoadLocalityDatabase();
    SortLocalities();
    RowToInputs();
    InputsToSunTime();
    ShowResults();
    ShowRecordNumber();
}

void TfrmOrvik::ApplySettings()
{
    const TSettingsRead read = ReadSettingsFile(m_env.folders.SettingsFile());
    const TOrvikSettings &settings = read.settings;
    m_savedPosition = QPoint(settings.left, settings.top);
    m_uiLanguage = settings.language;
    m_timeFormat = settings.timeFormat;
    m_settingsRefused = read.refusal.has_value();
    if (read.refusal) {
        const TUiLanguage language = TUiLanguage(m_uiLanguage);
        m_dialogs.message(this, IDialogs::Icon::Warning, Boxes::SettingsFileRefused.title.in(language),
                          Boxes::SettingsFileRefused.text.in(language).arg(
                              QDir::toNativeSeparators(QFileInfo(m_env.folders.SettingsFile()).absoluteFilePath()),
                              RefusalText(*read.refusal, language)));
    }
}

// The settings mean the frame's outer corner. On X11 the frame is known only
// once the window manager has framed the window, so the native window is
// made at its final size and asked to put its frame there before it is shown.
void TfrmOrvik::PlaceFrame()
{
    ensurePolished();
    layout()->activate();
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QPoint position = FramePosition(m_savedPosition, frameGeometry().size(), screens,
                                          QGuiApplication::primaryScreen()->availableGeometry());
    // A box shown during start-up has made the native window already, at
    // another size: the native window takes the final size first, or showing
    // would place it anew by its inner corner.
    create();
    move(position);
    windowHandle()->resize(size());
    windowHandle()->setFramePosition(position);
    KeepFrameOnScreens(*this, screens, QGuiApplication::primaryScreen()->availableGeometry());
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
    // Text typed into a table after its save would be lost as surely as unsaved results.
    if (TableNotSaved() || m_tableWriter->AnyTableModified()) {
        ShowBox(Boxes::TableNotSaved, IDialogs::Icon::Warning);
        return false;
    }
    // A settings file that cannot be written is reported, and the window
    // still closes; one that was not read is never written.
    if (!m_settingsRefused)
        Guard([this] { SaveSettings(); });
    return true;
}

void TfrmOrvik::SaveSettings()
{
    WriteSettings(m_env.folders.SettingsFile(), {pos().x(), pos().y(), m_uiLanguage, m_timeFormat});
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
    m_statusPanels[1]->setText(bar < 0 ? hint : hint.mid(bar + 1));
}

// ---------------------------------------------------------------- results

void TfrmOrvik::ShowResults()
{
    const std::pair<QLabel *, TSunEvent> events[] = {{Sunrise, seSunrise}, {Noon, seNoon}, {Sunset, seSunset}};
    // With no record to pick there is no place to compute for.
    const bool noPlace = DatabaseMode() && StringGrid1->RecordCount() == 0;
    for (const auto &[label, sunEvent] : events) {
        if (noPlace) {
            label->clear();
            continue;
        }
        const TDateTime time = m_sunTime.GetEventTime(sunEvent);
        label->setText(ShowsAsEventTime(time) ? EventTimeText(time, m_env.locale) : m_texts.txtNoEvent);
    }
}

// ---------------------------------------------------------------- language

void TfrmOrvik::mnuSlovenskyClick() { SwitchLanguage(ulSlovak); }
void TfrmOrvik::mnuAnglickyClick() { SwitchLanguage(ulEnglish); }
void TfrmOrvik::mnuMadarskyClick() { SwitchLanguage(ulHungarian); }

void TfrmOrvik::SwitchLanguage(TUiLanguage language)
{
    CheckLanguage(language);
    m_windows->CloseMaps();
    m_uiLanguage = language;
    ApplyTexts(language);
    RefreshLanguageTexts();
    m_tableWriter->ApplyLanguage(language);
}

void TfrmOrvik::CheckLanguage(TUiLanguage language)
{
    for (const TLanguageInfo &info : UiLanguages())
        m_named->get<QAction>(info.menuItem)->setChecked(info.language == language);
    SetWindowLanguage(this, language); // the general error box speaks it too
}

void TfrmOrvik::ApplyTexts(TUiLanguage language)
{
    m_qtTranslation.Use(language);
    m_texts = TTextSlots::For(language);
    m_named->applyCaptions(CaptionTexts(), language);
    grpVysledky->setTitle(m_texts.*CheckedBasis().title);
    m_named->applyHints(HintTexts(), language);
    m_named->copyHints(ToolButtonRoles());
    FixTextWidths(language);
}

// Every text that changes while the window is used gets the room of the
// longest one this language can show, so the window keeps one size and
// nothing beside those texts moves.
void TfrmOrvik::FixTextWidths(TUiLanguage language)
{
    // Each month with each weekday name and a two-digit day (a week from the
    // 20th), which a long date may name; the three labels share one font.
    QStringList events = {m_texts.txtNoEvent};
    for (int month = 1; month <= 12; ++month) {
        for (int day = 20; day < 27; ++day)
            events << EventTimeText(Dates::EncodeDate(2024, month, day) + 0.5, m_env.locale);
    }
    const int eventWidth = WidthForTexts(Sunrise, events);
    for (QLabel *label : {Sunrise, Noon, Sunset})
        label->setFixedWidth(eventWidth);

    QStringList dateLabels;
    for (int weekday = 1; weekday <= 7; ++weekday)
        dateLabels << DateLabelText(WeekdayNameIn(weekday, language), 366);
    Label6->setFixedWidth(WidthForTexts(Label6, dateLabels));

    QStringList titles;
    for (const TTimeBasis &basis : TimeBases())
        titles << m_texts.*basis.title;
    grpVysledky->setMinimumWidth(WidthForTitles(grpVysledky, titles));

    QStringList hints;
    for (const TNamedText &hint : HintTexts())
        hints << hint.text.in(language);
    m_statusPanels[1]->setFixedWidth(std::max(StatusPanelWidths[1], WidthForTexts(m_statusPanels[1], hints)));
    const QStringList records = {m_texts.txtOwnData, m_texts.txtRecordNo + QStringLiteral("999/999")};
    m_statusPanels[0]->setMinimumWidth(std::max(StatusPanelWidths[0], WidthForTexts(m_statusPanels[0], records)));
}

void TfrmOrvik::RefreshLanguageTexts()
{
    FillGridHeader();
    m_selWeekdayName = WeekdayName(m_selWeekday);
    Label6->setText(DateLabelText());
    m_statusPanels[2]->setText(StartDateText() + m_texts.txtDayWord);
    if (DatabaseMode())
        ShowRecordNumber();
    else
        m_statusPanels[0]->setText(m_texts.txtOwnData);
}

TUiLanguage TfrmOrvik::CheckedLanguage(bool *any) const
{
    for (const TLanguageInfo &info : UiLanguages()) {
        if (m_named->get<QAction>(info.menuItem)->isChecked()) {
            if (any)
                *any = true;
            return info.language;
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
    // Before 30 December 1899 the time of day counts away from zero.
    return Dates::AddToDay(FromQDate(Kalendar->date()), KalendarTimeOfDay);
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
    m_statusPanels[2]->setText(StartDateText() + m_texts.txtDayWord);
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
    return DateLabelText(m_selWeekdayName, m_selDayOfYear);
}

QString TfrmOrvik::DateLabelText(const QString &weekdayName, int dayOfYear) const
{
    return weekdayName + QStringLiteral(", ") + QString::number(dayOfYear) + QStringLiteral(". ") + m_texts.txtDayWord;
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

void TfrmOrvik::TimeBasisChosen(const TTimeBasis &basis)
{
    m_sunTime.SetTimeZone(basis.hours.value_or(grpLokality->ClockOffsetHours()));
    grpVysledky->setTitle(m_texts.*basis.title);
    ShowResults();
    m_timeFormat = basis.format;
}

const TTimeBasis &TfrmOrvik::CheckedBasis() const
{
    for (const TTimeBasis &basis : TimeBases()) {
        if (m_basisButtons[basis.format]->isChecked())
            return basis;
    }
    return TimeBases().back();
}

// ---------------------------------------------------------------- location input

void TfrmOrvik::RowToInputs()
{
    if (const int record = StringGrid1->CurrentRecord(); record > 0)
        grpLokality->ShowLocality(StringGrid1->Record(record));
    else
        grpLokality->ShowNoLocality(); // a deleted record must not stay on show
    ShowRecordNumber();
}

void TfrmOrvik::InputsToSunTime()
{
    grpLokality->ApplyTo(m_sunTime);
    const TTimeBasis &basis = CheckedBasis();
    m_sunTime.SetTimeZone(basis.hours.value_or(grpLokality->ClockOffsetHours()));
    grpVysledky->setTitle(m_texts.*basis.title);
}

void TfrmOrvik::LocationChanged()
{
    if (DatabaseMode())
        return;
    InputsToSunTime();
    ShowResults();
}

void TfrmOrvik::ShowRecordNumber()
{
    m_statusPanels[0]->setText(m_texts.txtRecordNo + QString::number(StringGrid1->CurrentRecord()) + QLatin1Char('/')
                             + QString::number(StringGrid1->RecordCount()));
}

// ---------------------------------------------------------------- locality database

void TfrmOrvik::FillGridHeader()
{
    StringGrid1->SetTitles(m_texts.txtGridHeader.split(QLatin1Char('\r')));
}

void TfrmOrvik::SetRecords(const QVector<TLocality> &records)
{
    StringGrid1->SetRecords(records);
    UpdateDeleteState();
}

void TfrmOrvik::LoadLocalityDatabase()
{
    LoadResult loaded = LoadLocalityFile(m_env.folders.LocalityFile());
    m_xmlDocument = std::make_unique<TXmlDocument>(std::move(loaded.document));
    const TLoadNotice notice = loaded.notice();
    switch (LoadAnswer(loaded.outcome).effect) {
    case TLoadEffect::Defaults:
        if (m_env.folders.Installed()) {
            // Not the program's folder but the user's own data folder.
            const TUiLanguage language = CheckedLanguage();
            m_dialogs.message(this, IDialogs::Icon::Warning, Boxes::MissingFileInstalled.title.in(language),
                              Boxes::MissingFileInstalled.text.in(language).arg(m_env.folders.LocalityFolder()));
        } else {
            ShowLoadNotice(notice);
        }
        FillGridHeader();
        SetRecords(DefaultLocalities());
        // A file that cannot be created is reported; the program runs on the defaults.
        Guard([this] { WriteLocalities(); });
        break;
    case TLoadEffect::Records:
        FillGridHeader();
        SetRecords(loaded.records);
        break;
    case TLoadEffect::EndsProgram:
        if (loaded.readable) {
            FillGridHeader();
            SetRecords(loaded.records);
        }
        ShowLoadNotice(notice);
        m_databaseDamaged = true;
        break;
    case TLoadEffect::WithoutDatabase:
        FillGridHeader();
        SetRecords({});
        m_refusedLoad = notice;
        ShowLoadNotice(notice);
        break;
    }
}

void TfrmOrvik::ShowLoadNotice(const TLoadNotice &notice)
{
    const TLoadAnswer &answer = LoadAnswer(notice.outcome);
    const TUiLanguage language = CheckedLanguage();
    m_dialogs.message(this, answer.icon, answer.box->title.in(language), LoadNoticeText(notice, language));
}

void TfrmOrvik::SortLocalities()
{
    QVector<TLocality> records = StringGrid1->TakeRecords();
    ::SortLocalities(records, m_env.locale);
    SetRecords(records);
    StringGrid1->SelectRecord(1);
    RowToInputs();
}

void TfrmOrvik::WriteLocalities()
{
    const TWriteReport report = WriteLocalityFile(*m_xmlDocument, StringGrid1->Records(), m_env.folders.LocalityFile());
    if (!report.handEditsCopy.isEmpty()) {
        const TUiLanguage language = CheckedLanguage();
        m_dialogs.message(this, IDialogs::Icon::Information, Boxes::HandEditsKept.title.in(language),
                          Boxes::HandEditsKept.text.in(language).arg(QFileInfo(report.handEditsCopy).fileName()));
    }
}

void TfrmOrvik::VyberLOK()
{
    RowToInputs();
    InputsToSunTime();
    ShowResults();
}

bool TfrmOrvik::DatabaseMode() const
{
    return !grpLokality->isEnabled();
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
    const bool database = DatabaseMode();
    const bool canDelete = database && StringGrid1->RecordCount() > 0;
    mnuZmazat->setEnabled(canDelete);
    setPressed(btnZmazat, canDelete, !database);
}

void TfrmOrvik::mnuVlastneClick()
{
    SetDatabaseMode(false);
    grpLokality->ClearForOwnData();
    m_statusPanels[0]->setText(m_texts.txtOwnData);
}

void TfrmOrvik::mnuDatabazaClick()
{
    SetDatabaseMode(true);
    VyberLOK();
}

void TfrmOrvik::mnuPridatClick()
{
    // A file that was not read is never overwritten.
    if (m_refusedLoad) {
        ShowLoadNotice(*m_refusedLoad);
        return;
    }
    if (QWidget *failing = grpLokality->FirstFailingInput()) {
        ShowBox(Boxes::InputError, IDialogs::Icon::Error);
        failing->setFocus();
        return;
    }
    QVector<TLocality> records = StringGrid1->Records();
    records.append(grpLokality->Locality());
    SetRecords(records);
    SortLocalities();
    WriteLocalities();
}

void TfrmOrvik::mnuZmazatClick()
{
    const int record = StringGrid1->CurrentRecord();
    if (record < 1)
        return;
    const TUiLanguage language = CheckedLanguage();
    const IDialogs::Answer answer =
        m_dialogs.message(this, IDialogs::Icon::Question, Boxes::DeleteRecord.title.in(language),
                          Boxes::DeleteRecord.text.in(language), IDialogs::Buttons::YesNo, IDialogs::Answer::No);
    if (answer == IDialogs::Answer::Yes) {
        QVector<TLocality> records = StringGrid1->Records();
        records.removeAt(record - 1);
        SetRecords(records);
        StringGrid1->SelectRecord(std::min(record, StringGrid1->RecordCount()));
    }
    VyberLOK();
    WriteLocalities();
}

// ---------------------------------------------------------------- Easter, Moon, maps, help, About

void TfrmOrvik::mnuVelkaNocClick() { m_windows->ShowEasterSunday(m_selYear, TUiLanguage(m_uiLanguage)); }
void TfrmOrvik::mnuFazaMesiacaClick()
{
    m_windows->ShowMoonPhase(KalendarValue(), m_texts.txtTitleMoon, CheckedLanguage());
}
void TfrmOrvik::mnuSvetClick() { m_windows->OpenMap(TMap::World, m_texts, CheckedLanguage()); }
void TfrmOrvik::mnuSlovenskoClick() { m_windows->OpenMap(TMap::Slovakia, m_texts, CheckedLanguage()); }
void TfrmOrvik::mnuPomocClick() { m_windows->OpenHelp(CheckedLanguage()); }
void TfrmOrvik::mnuOnLineClick() { m_windows->OpenOnLineHelp(CheckedLanguage()); }
void TfrmOrvik::mnuOProgrameClick() { m_windows->ShowAbout(m_texts.txtTitleAbout, CheckedLanguage()); }

// ---------------------------------------------------------------- results table

void TfrmOrvik::mnuTabulkaClick() { m_tableWriter->WriteDay(ResultRequest(), m_sunTime); }
void TfrmOrvik::mnuTabulkaMesClick() { m_tableWriter->WriteMonth(ResultRequest(), m_sunTime); }

// The picked place and day in the time basis, words and locale of the moment.
TResultRequest TfrmOrvik::ResultRequest() const
{
    return {grpLokality->Name(), KalendarValue(), FindTimeBasis(m_timeFormat), m_texts, m_env.locale};
}
