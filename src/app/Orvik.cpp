#include "app/Orvik.h"

#include "app/LocalityGrid.h"
#include "app/LocationGroup.h"
#include "app/PlaceClock.h"
#include "app/PlaceFinder.h"
#include "app/PlaceSearchBox.h"
#include "app/Settings.h"
#include "app/WindowPlace.h"
#include "astro/MoonPhase.h"
#include "chart/Graf.h"
#include "localities/LocalityDatabase.h"
#include "places/ZoneMap.h"
#include "platform/Guard.h"
#include "results/DateText.h"
#include "results/Place.h"
#include "results/ResultLines.h"
#include "table/TableWriter.h"
#include "texts/Author.h"
#include "texts/ChartTexts.h"
#include "widgets/Look.h"
#include "widgets/NamedControls.h"
#include "windows/AuxiliaryWindows.h"

#include <QAction>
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
#include <QShortcut>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

TfrmOrvik::TfrmOrvik(TOrvikEnvironment environment, QWidget *parent)
    : QMainWindow(parent)
    , m_env(std::move(environment))
    , m_dialogs(*m_env.dialogs)
    , m_sunTime(m_env.zoneSource, m_env.today())
    , m_startSettings(ReadSettingsFile(m_env.folders.SettingsFile()))
    , m_state(m_startSettings.settings.language, *FindTimeBasis(m_startSettings.settings.timeFormat))
    , m_database(std::make_unique<TLocalityDatabase>(m_env.folders.LocalityFile(), m_env.locale))
    , m_zones(std::make_unique<TZoneMap>(m_env.folders.PlacesFile(ZoneMapFileName)))
    , m_finder(std::make_unique<TPlaceFinder>(*m_database, m_env.folders.PlacesFile(GazetteerFileName)))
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

TfrmOrvik::~TfrmOrvik()
{
    // The grid views the database, and the search box the finder, which go
    // with the members, before the window's controls.
    delete StringGrid1;
    delete Hladat;
}

void TfrmOrvik::Guard(const std::function<void()> &handler)
{
    RunGuarded(m_dialogs, this, handler, this);
}

void TfrmOrvik::ConnectHandlers()
{
    m_named = std::make_unique<TNamedControls>(*this);
    m_windows = std::make_unique<TAuxiliaryWindows>(TAuxiliaryEnvironment{&m_dialogs, m_env.folders, m_env.desktop},
                                                    std::array<QAction *, 2>{mnuSvet, mnuSlovensko}, this);
    m_tableWriter = std::make_unique<TTableWriter>(TTableHost{
        this, &m_dialogs, [this] { return m_state.Language(); }, {ProgramTitle, AuthorName, AuthorWebAddress}});
    // Its window is made when it is first opened: the chart costs nothing at start-up.
    m_sunChart = std::make_unique<TSunChartOpener>(m_dialogs, m_env.locale, this);

    // Every handler runs guarded: a failure ends it in the general error box.
    auto handler = [this](void (TfrmOrvik::*method)()) { return Guarded(m_dialogs, this, [this, method] { (this->*method)(); }); };
    connect(Timer1, &QTimer::timeout, this, handler(&TfrmOrvik::UkonciPriChybe));
    connect(Kalendar, &QDateEdit::dateChanged, this, handler(&TfrmOrvik::KalendarChange));
    connect(grpLokality, &TLocationGroup::changed, this, handler(&TfrmOrvik::LocationTyped));
    connect(grpLokality, &TLocationGroup::nameChanged, this, handler(&TfrmOrvik::LocationTyped));
    connect(StringGrid1, &TLocalityGrid::picked, this, handler(&TfrmOrvik::VyberLOK));
    connect(Hladat, &TPlaceSearchBox::taken, this,
            [this](const TPlaceMatch &place) { Guard([this, &place] { PlaceTaken(place); }); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this, &TfrmOrvik::FindPlace);
    connect(m_database.get(), &TLocalityDatabase::changed, this, &TfrmOrvik::UpdateDeleteState);
    connect(Timer2, &QTimer::timeout, this, handler(&TfrmOrvik::ShowMapMoment));
    // The world map's command is checked while the map is open.
    connect(mnuSvet, &QAction::toggled, Timer2, [this](bool open) { open ? Timer2->start() : Timer2->stop(); });
    for (const TMap map : {TMap::World, TMap::Slovakia}) {
        connect(&m_windows->Map(map), &TMapOpener::picked, this, [this](double latitude, double longitudeEast) {
            Guard([&] { MapPicked(latitude, longitudeEast); });
        });
    }

    connect(&m_state, &TOrvikState::languageChanged, this, handler(&TfrmOrvik::LanguageChanged));
    connect(&m_state, &TOrvikState::basisChanged, this, handler(&TfrmOrvik::ShowBasis));
    connect(&m_state, &TOrvikState::entryModeChanged, this, &TfrmOrvik::ShowEntryMode);
    connect(&m_state, &TOrvikState::placeChanged, this, handler(&TfrmOrvik::ShowPlace));

    // A time basis is chosen when its button becomes ticked, not when it is cleared.
    for (const TTimeBasis &basis : TimeBases()) {
        connect(m_basisButtons[basis.format], &QRadioButton::toggled, this, [this, &basis](bool ticked) {
            if (ticked)
                m_state.SetBasis(&basis);
        });
    }

    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

// ---------------------------------------------------------------- start-up

void TfrmOrvik::FormCreate()
{
    if (const std::optional<TFileRefusal> &refusal = m_startSettings.refusal) {
        const QString file = QDir::toNativeSeparators(QFileInfo(m_env.folders.SettingsFile()).absoluteFilePath());
        ShowBox(Boxes::SettingsFileRefused, IDialogs::Icon::Warning,
                {.arguments = {file, RefusalText(*refusal, m_state.Language())}});
    }
    Timer1->start();
    m_abortTicks = 0;

    ShowLanguage();
    ShowEntryMode();
    ShowBasis();

    SetStartupDate();
    LoadLocalityDatabase();
    SortLocalities();
    RowToInputs();
    InputsToSunTime();
    ShowResults();
    ShowRecordNumber();
    // The grid is where the window starts, though the search box comes before it.
    StringGrid1->setFocus();
    if (m_databaseDamaged)
        ShowProgramEnding();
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
    const QPoint position = FramePosition(QPoint(m_startSettings.settings.left, m_startSettings.settings.top), frameGeometry().size(),
                                          screens, QGuiApplication::primaryScreen()->availableGeometry());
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
    // Changes the locality file did not take go with the window: the user decides.
    if (m_database->Unsaved()) {
        const QString file = QDir::toNativeSeparators(QFileInfo(m_database->Path()).absoluteFilePath());
        const IDialogs::Answer answer = ::ShowBox(
            m_dialogs, this, IDialogs::Icon::Warning, Boxes::UnsavedLocalities, m_state.Language(),
            {.arguments = {file}, .buttons = IDialogs::Buttons::YesNo, .defaultButton = IDialogs::Answer::No});
        if (answer != IDialogs::Answer::Yes)
            return false;
    }
    // A settings file that cannot be written is reported, and the window
    // still closes; one that was not read is never written.
    if (!m_startSettings.refusal)
        Guard([this] { SaveSettings(); });
    return true;
}

void TfrmOrvik::SaveSettings()
{
    WriteSettings(m_env.folders.SettingsFile(), {pos().x(), pos().y(), m_state.Language(), TimeFormat()});
}

bool TfrmOrvik::TableNotSaved() const
{
    return m_tableWriter->TableNotSaved();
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

void TfrmOrvik::ShowBox(const TBoxText &box, IDialogs::Icon icon, const TBoxOptions &options)
{
    ::ShowBox(m_dialogs, this, icon, box, m_state.Language(), options);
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
    // With no record to pick there is no place to compute for.
    if (!m_state.HasPlace()) {
        for (QLabel *label : {Sunrise, Noon, Sunset, Pasmo, DayLength})
            label->clear();
        return;
    }
    ShowEventTimes();
    DayLength->setText(DayLengthText());
    FollowResults();
}

void TfrmOrvik::ShowEventTimes()
{
    QLabel *const labels[] = {Sunrise, Noon, Sunset};
    TLineTimes times;
    if (m_state.Basis()->zoneOfPlace) {
        const TLocalDay day = PlaceClockDay(*m_zones, m_sunTime, m_sunTime.EventDate());
        if (!day.clock.isValid()) {
            for (QLabel *label : labels)
                label->clear();
            Pasmo->setText(PlaceTexts::ZoneUnknown.in(m_state.Language()));
            return;
        }
        Pasmo->setText(ClockZoneText(day));
        times = ClockLineTimes(day);
    } else {
        times = {m_sunTime.GetEventTime(seSunrise), m_sunTime.GetEventTime(seNoon), m_sunTime.GetEventTime(seSunset)};
    }
    const TDateTime shown[] = {times.sunrise, times.noon, times.sunset};
    for (int event = 0; event < 3; ++event) {
        labels[event]->setText(ShowsAsEventTime(shown[event]) ? EventTimeText(shown[event], m_env.locale)
                                                              : m_texts.txtNoEvent);
    }
}

QString TfrmOrvik::DayLengthText()
{
    // With the colons of the times above it.
    QString length = LengthText(m_sunTime.GetDayLength(), u":");
    // On the first or last day of a polar day or night only one of them is missing.
    for (const TSunEvent sunEvent : {seSunrise, seSunset}) {
        const TEventStatus status = m_sunTime.GetEventStatus(sunEvent);
        if (status != TEventStatus::Occurs)
            return length + QStringLiteral("  ") + ChartTexts::PolarCaseName(status).in(m_state.Language());
    }
    return length;
}

// ---------------------------------------------------------------- language

void TfrmOrvik::mnuSlovenskyClick() { SwitchLanguage(ulSlovak); }
void TfrmOrvik::mnuAnglickyClick() { SwitchLanguage(ulEnglish); }
void TfrmOrvik::mnuMadarskyClick() { SwitchLanguage(ulHungarian); }

void TfrmOrvik::SwitchLanguage(TUiLanguage language)
{
    // The maps take their titles only when they open.
    m_windows->CloseMaps();
    // Choosing the language in force applies it anew.
    if (language == m_state.Language())
        LanguageChanged();
    else
        m_state.SetLanguage(language);
}

void TfrmOrvik::LanguageChanged()
{
    ShowLanguage();
    RefreshLanguageTexts();
    // The no-event word and the polar case in the new language too.
    ShowResults();
    m_tableWriter->ApplyLanguage(m_state.Language());
    m_sunChart->ApplyTexts(m_state.Language());
}

void TfrmOrvik::ShowLanguage()
{
    for (const TLanguageInfo &info : UiLanguages())
        m_languageItems[info.language]->setChecked(info.language == m_state.Language());
    SetWindowLanguage(this, m_state.Language()); // the general error box speaks it too
    ApplyTexts();
}

void TfrmOrvik::ApplyTexts()
{
    const TUiLanguage language = m_state.Language();
    m_qtTranslation.Use(language);
    m_texts = TTextSlots::For(language);
    m_named->applyCaptions(CaptionTexts(), language);
    ShowBasisTitle();
    m_named->applyHints(HintTexts(), language);
    Hladat->SetLanguage(language, m_env.locale);
    FixTextWidths();
}

// Every text that changes while the window is used gets the room of the
// longest one this language can show, so the window keeps one size and
// nothing beside those texts moves.
void TfrmOrvik::FixTextWidths()
{
    const TUiLanguage language = m_state.Language();
    // A long date is as wide as its weekday's and its month's names make it,
    // with a two-digit day: the widest weekday of a week from the 20th, then
    // that weekday in every month. The three labels share one font.
    const auto eventText = [this](int month, int day) {
        return EventTimeText(Dates::EncodeDate(2024, month, day) + 0.5, m_env.locale);
    };
    QStringList week;
    for (int day = 20; day < 27; ++day)
        week << eventText(1, day);
    const int widestDay = 20 + int(week.indexOf(WidestText(Sunrise, week)));
    const int weekday = Dates::DayOfWeek(Dates::EncodeDate(2024, 1, widestDay));
    QStringList events = {m_texts.txtNoEvent};
    for (int month = 1; month <= 12; ++month) {
        int day = 20;
        while (Dates::DayOfWeek(Dates::EncodeDate(2024, month, day)) != weekday)
            ++day;
        events << eventText(month, day);
    }
    const int eventWidth = WidthForTexts(Sunrise, events);
    for (QLabel *label : {Sunrise, Noon, Sunset})
        label->setFixedWidth(eventWidth);

    QStringList dateLabels;
    for (int weekday = 1; weekday <= 7; ++weekday)
        dateLabels << DateLabelText(WeekdayNameIn(weekday, language), 366);
    Label6->setFixedWidth(WidthForTexts(Label6, dateLabels));
    // The zone below the date breaks into lines within the date's column.
    Pasmo->setFixedWidth(Label6->minimumWidth());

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
    // The start date stays for the whole run; only its language changes.
    const QStringList startDate = {StartDateText() + m_texts.txtDayWord};
    m_statusPanels[2]->setMinimumWidth(std::max(StatusPanelWidths[2], WidthForTexts(m_statusPanels[2], startDate)));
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

QString TfrmOrvik::WeekdayName(int weekday) const
{
    return WeekdayNameIn(weekday, m_state.Language());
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
    ShowMapMoment();
}

void TfrmOrvik::ShowBasis()
{
    m_basisButtons[TimeFormat()]->setChecked(true);
    const bool clock = m_state.Basis()->zoneOfPlace;
    Pasmo->setVisible(clock);
    m_sunTime.SetTimeZone(ClockHoursUnder(*m_state.Basis(), m_state.Place()));
    ShowBasisTitle();
    ShowResults();
}

void TfrmOrvik::ShowBasisTitle()
{
    grpVysledky->setTitle(m_texts.*m_state.Basis()->title);
}

// ---------------------------------------------------------------- location input

void TfrmOrvik::RowToInputs()
{
    const int record = StringGrid1->CurrentRecord();
    TLocality place;
    if (record > 0) {
        place = m_database->Record(record);
        // Its hemispheres as the inputs read them.
        for (const TAngleFields &angle : AngleFields)
            place[angle.hemisphere] = QLatin1Char(HemisphereOf(angle, place[angle.hemisphere]));
    }
    m_state.SetPlace(place); // none: a deleted record must not stay on show
    ShowRecordNumber();
}

void TfrmOrvik::InputsToSunTime()
{
    ApplyLocality(m_state.Place(), m_sunTime);
    m_sunTime.SetTimeZone(ClockHoursUnder(*m_state.Basis(), m_state.Place()));
    ShowBasisTitle();
}

void TfrmOrvik::LocationTyped()
{
    if (!DatabaseMode())
        m_state.SetPlace(grpLokality->Locality());
}

void TfrmOrvik::ShowPlace()
{
    if (m_state.HasPlace())
        grpLokality->ShowLocality(m_state.Place());
    else
        grpLokality->ShowNoLocality();
    // Results are written for a place only.
    mnuTabulka->setEnabled(m_state.HasPlace());
    mnuTabulkaMes->setEnabled(m_state.HasPlace());
    // In database mode the one who picked the record computes it.
    if (!DatabaseMode()) {
        InputsToSunTime();
        ShowResults();
    }
}

void TfrmOrvik::ShowRecordNumber()
{
    m_statusPanels[0]->setText(m_texts.txtRecordNo + QString::number(StringGrid1->CurrentRecord()) + QLatin1Char('/')
                               + QString::number(m_database->Count()));
}

// ---------------------------------------------------------------- locality database

void TfrmOrvik::FillGridHeader()
{
    StringGrid1->SetTitles(m_texts.txtGridHeader.split(QLatin1Char('\r')));
}

void TfrmOrvik::LoadLocalityDatabase()
{
    FollowLoad(m_database->Load());
}

void TfrmOrvik::FollowLoad(LoadOutcome outcome)
{
    FillGridHeader();
    ShowLoadNotice(m_database->Notice());
    // Only once its box is closed: the abort timer may tick while it is open.
    m_databaseDamaged = m_database->Damaged();
    // The defaults become the file, and a reload's changes go to it; one
    // that cannot be written is reported, and the program runs on.
    if (outcome == LoadOutcome::Missing || m_database->Unsaved())
        Guard([this] { WriteLocalities(); });
}

void TfrmOrvik::ShowLoadNotice(const TLoadNotice &notice)
{
    const TLoadAnswer &answer = LoadAnswer(notice.outcome);
    if (!answer.box)
        return;
    // An installed program's file is not in its own folder but in the user's.
    if (notice.outcome == LoadOutcome::Missing && m_env.folders.Installed()) {
        ShowBox(Boxes::MissingFileInstalled, answer.icon, {.arguments = {m_env.folders.LocalityFolder()}});
        return;
    }
    const TUiLanguage language = m_state.Language();
    m_dialogs.message(this, answer.icon, answer.box->title.in(language), LoadNoticeText(notice, language));
}

void TfrmOrvik::SortLocalities()
{
    m_database->Sort();
    StringGrid1->SelectRecord(1);
    RowToInputs();
}

void TfrmOrvik::WriteLocalities()
{
    try {
        const TWriteReport report = m_database->Save();
        if (!report.handEditsCopy.isEmpty())
            ShowBox(Boxes::HandEditsKept, IDialogs::Icon::Information,
                    {.arguments = {QFileInfo(report.handEditsCopy).fileName()}});
    } catch (const TLocalityFileChanged &changed) {
        OfferReload(changed);
    } catch (const TFileWriteError &failure) {
        // The defaults' first write holds no change of the user's.
        if (!m_database->Unsaved())
            throw;
        m_dialogs.message(this, IDialogs::Icon::Error, ProgramTitle,
                          ErrorBoxText(FailureMessage(failure, this)) + QStringLiteral("\n\r\n\r")
                              + Boxes::ChangeNotSaved.in(m_state.Language()));
    }
}

// The user reloads the file and has the changes not yet in it made on it,
// or drops them, or keeps the window's list as it is, the changes still
// unsaved and asked about again at the next write. With no change of the
// user's the file is simply read again.
void TfrmOrvik::OfferReload(const TLocalityFileChanged &changed)
{
    const TUiLanguage language = m_state.Language();
    const QString reason = ErrorBoxText(changed.message(language));
    const QString title = Boxes::LocalityFileReload.title.in(language);
    if (!m_database->Unsaved()) {
        ReloadLocalities(TPendingUse::Drop);
        if (!LoadAnswer(m_database->Outcome()).box)
            m_dialogs.message(this, IDialogs::Icon::Information, title,
                              reason + QStringLiteral("\n\r\n\r") + Boxes::LocalityFileReloaded.in(language));
        return;
    }
    enum { reloadAndApply, reloadWithout, cancel };
    const int chosen = m_dialogs.choice(
        this, IDialogs::Icon::Warning, title,
        reason + QStringLiteral("\n\r\n\r") + Boxes::LocalityFileReload.text.in(language),
        {Boxes::ReloadAndApply.in(language), Boxes::ReloadWithout.in(language), Boxes::ReloadCancel.in(language)},
        reloadAndApply, cancel);
    if (chosen == reloadAndApply || chosen == reloadWithout)
        ReloadLocalities(chosen == reloadAndApply ? TPendingUse::Apply : TPendingUse::Drop);
}

void TfrmOrvik::ReloadLocalities(TPendingUse use)
{
    const LoadOutcome outcome = m_database->Reload(use);
    // As after a load or an add: the first record, in either mode.
    StringGrid1->SelectRecord(1);
    VyberLOK();
    FollowLoad(outcome);
    if (m_databaseDamaged)
        ShowProgramEnding();
}

// Until the program ends the window shows no place and takes no command
// but Exit.
void TfrmOrvik::ShowProgramEnding()
{
    m_state.SetEntryMode(TEntryMode::Database);
    StringGrid1->SelectRecord(0);
    VyberLOK();
    m_statusPanels[0]->clear();
    centralWidget()->setEnabled(false);
    for (QAction *action : findChildren<QAction *>(Qt::FindDirectChildrenOnly))
        action->setEnabled(action == mnuKoniec);
}

void TfrmOrvik::VyberLOK()
{
    RowToInputs();
    InputsToSunTime();
    ShowResults();
}

bool TfrmOrvik::DatabaseMode() const
{
    return m_state.EntryMode() == TEntryMode::Database;
}

void TfrmOrvik::ShowEntryMode()
{
    const bool database = DatabaseMode();
    grpLokality->setEnabled(!database);
    StringGrid1->setEnabled(database);
    // The command of the mode in force is checked and cannot be given again.
    mnuVlastne->setEnabled(database);
    mnuVlastne->setChecked(!database);
    mnuDatabaza->setEnabled(!database);
    mnuDatabaza->setChecked(database);
    mnuPridat->setEnabled(!database);
    UpdateDeleteState();
}

void TfrmOrvik::UpdateDeleteState()
{
    // Deleting needs a record to delete, and database mode.
    mnuZmazat->setEnabled(DatabaseMode() && m_database->Count() > 0);
}

void TfrmOrvik::mnuVlastneClick()
{
    m_state.SetEntryMode(TEntryMode::OwnData);
    m_state.SetPlace(TLocationGroup::OwnDataStart());
    m_statusPanels[0]->setText(m_texts.txtOwnData);
}

void TfrmOrvik::mnuDatabazaClick()
{
    m_state.SetEntryMode(TEntryMode::Database);
    VyberLOK();
}

void TfrmOrvik::mnuPridatClick()
{
    const TAddResult added = m_database->Add(m_state.Place());
    switch (added.kind) {
    case TAddResult::Kind::FileRefused:
        // A file that was not read is never overwritten: the reason once more.
        ShowLoadNotice(m_database->Notice());
        return;
    case TAddResult::Kind::FieldRefused:
        ShowBox(Boxes::InputError, IDialogs::Icon::Error);
        grpLokality->Input(added.field)->setFocus();
        return;
    case TAddResult::Kind::Added:
        break;
    }
    StringGrid1->SelectRecord(1);
    RowToInputs();
    WriteLocalities();
}

void TfrmOrvik::mnuZmazatClick()
{
    const int record = StringGrid1->CurrentRecord();
    if (record < 1)
        return;
    const IDialogs::Answer answer =
        ::ShowBox(m_dialogs, this, IDialogs::Icon::Question, Boxes::DeleteRecord, m_state.Language(),
                  {.buttons = IDialogs::Buttons::YesNo, .defaultButton = IDialogs::Answer::No});
    if (answer == IDialogs::Answer::Yes)
        StringGrid1->SelectRecord(m_database->Remove(record));
    VyberLOK();
    WriteLocalities();
}

// ---------------------------------------------------------------- Easter, Moon, maps, help, About

void TfrmOrvik::mnuVelkaNocClick() { m_windows->ShowEasterSunday(m_selYear, m_state.Language()); }
void TfrmOrvik::mnuFazaMesiacaClick()
{
    m_windows->ShowMoonPhase(KalendarValue(), m_texts.txtTitleMoon, m_state.Language());
}
void TfrmOrvik::mnuGrafClick() { m_sunChart->Open(ChartInputs(), m_state.Language()); }
void TfrmOrvik::mnuSvetClick()
{
    // The night of this minute, not of the last pick's.
    ShowMapMoment();
    m_windows->OpenMap(TMap::World, m_texts, m_state.Language());
}
void TfrmOrvik::mnuSlovenskoClick() { m_windows->OpenMap(TMap::Slovakia, m_texts, m_state.Language()); }
void TfrmOrvik::mnuPomocClick() { m_windows->OpenHelp(m_state.Language()); }
void TfrmOrvik::mnuOnLineClick() { m_windows->OpenOnLineHelp(m_state.Language()); }
void TfrmOrvik::mnuOProgrameClick() { m_windows->ShowAbout(m_texts.txtTitleAbout, m_state.Language()); }

// ---------------------------------------------------------------- results table

void TfrmOrvik::mnuTabulkaClick()
{
    if (m_state.Basis()->zoneOfPlace)
        m_tableWriter->WriteDay(ResultRequest(), ClockDayTimes());
    else
        m_tableWriter->WriteDay(ResultRequest(), m_sunTime);
}

void TfrmOrvik::mnuTabulkaMesClick()
{
    if (m_state.Basis()->zoneOfPlace)
        m_tableWriter->WriteMonth(ResultRequest(), ClockDayTimes());
    else
        m_tableWriter->WriteMonth(ResultRequest(), m_sunTime);
}

TDayTimes TfrmOrvik::ClockDayTimes()
{
    if (!m_zones->Available())
        throw std::runtime_error(
            PlaceTexts::ZoneMapUnreadable.in(m_state.Language()).arg(m_zones->Problem()).toStdString());
    return PlaceClockTimes(*m_zones, m_sunTime);
}

// The picked place and day in the time basis, words and locale of the moment.
TResultRequest TfrmOrvik::ResultRequest() const
{
    return {m_state.Place()[lfMesto], KalendarValue(), m_state.Basis(), m_texts, m_env.locale};
}

// ---------------------------------------------------------------- finding a place

void TfrmOrvik::FindPlace()
{
    Hladat->setFocus(Qt::ShortcutFocusReason);
    Hladat->selectAll();
}

void TfrmOrvik::PlaceTaken(const TPlaceMatch &place)
{
    // A record of the database is picked where it stands, not copied.
    if (place.own) {
        m_state.SetEntryMode(TEntryMode::Database);
        StringGrid1->SelectRecord(place.index + 1);
        VyberLOK();
        return;
    }
    m_state.SetEntryMode(TEntryMode::OwnData);
    m_state.SetPlace(RecordOfPlace(place, ToQDate(m_env.today())));
    m_statusPanels[0]->setText(m_texts.txtOwnData);
}

// ---------------------------------------------------------------- the Sun chart and the maps

void TfrmOrvik::FollowResults()
{
    // The component's angles, as the results were computed from them; maps count longitude east.
    m_windows->SetMapPlace(m_state.Place()[lfMesto], double(m_sunTime.Latitude().GetValue()),
                           -double(m_sunTime.Longitude().GetValue()));
    m_sunChart->Follow(ChartInputs());
}

TChartInputs TfrmOrvik::ChartInputs()
{
    const TChartPlace place{m_state.Place()[lfMesto], m_sunTime.Latitude().GetValue(),
                            m_sunTime.Longitude().GetValue()};
    return {place, ChartClockIn(*m_state.Basis(), *m_zones, m_sunTime), Kalendar->date(), ToQDate(m_env.today())};
}

QDateTime TfrmOrvik::MapMoment() const
{
    return QDateTime(Kalendar->date(), m_env.timeOfDay());
}

void TfrmOrvik::ShowMapMoment()
{
    m_windows->SetMapMoment(MapMoment());
}

void TfrmOrvik::MapPicked(double latitude, double longitudeEast)
{
    // The clock offset stays as it was: a map knows no zones.
    TLocality place = m_state.Place() == TLocality{} ? TLocationGroup::OwnDataStart() : m_state.Place();
    place[lfMesto].clear();
    SetAngleFields(place, LatitudeFields, latitude);
    SetAngleFields(place, LongitudeFields, longitudeEast);
    m_state.SetEntryMode(TEntryMode::OwnData);
    m_state.SetPlace(place);
    m_statusPanels[0]->setText(m_texts.txtOwnData);
}
