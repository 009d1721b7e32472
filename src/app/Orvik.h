#pragma once

#include "app/OrvikState.h"
#include "app/Settings.h"
#include "astro/SunTime.h"
#include "localities/LocalityFile.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/QtTranslation.h"
#include "results/ResultLines.h"
#include "texts/TimeBases.h"
#include "windows/Desktop.h"

#include <QDateTime>
#include <QLocale>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class TAuxiliaryWindows;
class TLocalityDatabase;
enum class TPendingUse;
class TLocalityGrid;
class TLocationGroup;
class TNamedControls;
class TPlaceFinder;
class TPlaceSearchBox;
class TZoneMap;
class TSunChartOpener;
class TTableWriter;
class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;
struct TChartInputs;
struct TPlaceMatch;
struct TResultRequest;

// What the main window takes from outside; tests pass their own.
struct TOrvikEnvironment {
    IDialogs *dialogs = nullptr;
    TProgramFolders folders; // orvik.ini, lokality.xml, the pictures and the help pages
    TZoneSource zoneSource;
    std::function<TDateTime()> today;
    std::function<QTime()> timeOfDay; // local, now: the moment the world map veils the night for
    QLocale locale; // dates, the date picker and the order of localities
    TDesktop desktop; // opens help pages and addresses, runs modal windows
};

// Nominal widths of the status panels; the third fills the rest.
inline constexpr int StatusPanelWidths[3] = {120, 240, 50};

class TfrmOrvik : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmOrvik(TOrvikEnvironment environment, QWidget *parent = nullptr);
    ~TfrmOrvik() override;

    TUiLanguage UiLanguage() const { return m_state.Language(); }
    TTimeFormat TimeFormat() const { return m_state.Basis()->format; }
    // The locality file was found damaged: the program is to end.
    bool DatabaseDamaged() const { return m_databaseDamaged; }
    int AbortTicks() const { return m_abortTicks; }
    bool AbortTimerActive() const;
    const TTextSlots &Texts() const { return m_texts; }
    TSunTime &SunTime() { return m_sunTime; }
    // The results table holds lines that were not saved.
    bool TableNotSaved() const;

    // Date state of the picked date.
    int SelDay() const { return m_selDay; }
    int SelMonth() const { return m_selMonth; }
    int SelYear() const { return m_selYear; }
    int SelWeekday() const { return m_selWeekday; }
    int SelDayOfYear() const { return m_selDayOfYear; }
    QString SelWeekdayName() const { return m_selWeekdayName; }
    // The picker's full value: the picked day at 21:39:43.5.
    TDateTime KalendarValue() const;
    void SetKalendarDate(TDateTime day); // as the user picks: raises KalendarChange

    // A tick of the abort timer.
    void UkonciPriChybe();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildForm();
    QWidget *BuildDateAndBasis();
    QWidget *BuildResultsGroup();
    void BuildCommands();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void ConnectHandlers();
    void Guard(const std::function<void()> &handler);

    void FormCreate();
    bool FormClose();
    void PlaceFrame();
    void SaveSettings();
    void DisplayHint(const QString &hint);
    void ShowAbortMessage();
    void ShowBox(const TBoxText &box, IDialogs::Icon icon, const TBoxOptions &options = {});

    // The commands, each one action of the menu and, most, of the tool bar.
    void mnuKoniecClick();
    void mnuSlovenskyClick();
    void mnuAnglickyClick();
    void mnuMadarskyClick();
    void mnuVlastneClick();
    void mnuDatabazaClick();
    void mnuPridatClick();
    void mnuZmazatClick();
    void mnuTabulkaClick();
    void mnuTabulkaMesClick();
    void mnuVelkaNocClick();
    void mnuFazaMesiacaClick();
    void mnuGrafClick();
    void mnuSvetClick();
    void mnuSlovenskoClick();
    void mnuPomocClick();
    void mnuOnLineClick();
    void mnuOProgrameClick();

    void ShowResults();
    void RowToInputs();
    void InputsToSunTime();
    void VyberLOK();
    void KalendarChange();
    void SortLocalities();
    void FillGridHeader();

    // The language: the switch, the window in the state's language, and the
    // texts made of pieces rebuilt after a switch.
    void SwitchLanguage(TUiLanguage language);
    void LanguageChanged();
    void ShowLanguage();
    // One language's captions, hints and text slots.
    void ApplyTexts();
    void RefreshLanguageTexts();
    void FixTextWidths();
    QString WeekdayName(int weekday) const;

    void SetStartupDate();
    void SetDateState(TDateTime day);
    QString DateLabelText() const;
    QString DateLabelText(const QString &weekdayName, int dayOfYear) const;
    QString StartDateText() const;
    // The state's time basis: its button ticked, the zone, the title, the results.
    void ShowBasis();
    void ShowBasisTitle();
    // The user typed into the location inputs.
    void LocationTyped();
    // The state's place in the location inputs, and computed in own-data mode.
    void ShowPlace();

    void LoadLocalityDatabase();
    void ShowRecordNumber();
    bool DatabaseMode() const;
    // The controls and commands of the state's entry mode.
    void ShowEntryMode();
    void UpdateDeleteState();
    // Saves the database; a change the file does not take stays in the list,
    // and the user is told so.
    void WriteLocalities();
    // The box that tells how the locality file was read, if it tells anything.
    void ShowLoadNotice(const TLoadNotice &notice);
    // What a load or a reload of the locality file found, told and followed up.
    void FollowLoad(LoadOutcome outcome);
    // Another program changed the locality file, and nothing was written.
    void OfferReload(const TLocalityFileChanged &changed);
    void ReloadLocalities(TPendingUse use);
    // The file was found damaged and the program is to end.
    void ShowProgramEnding();

    TResultRequest ResultRequest() const;
    // The times of each day on the clock of the component's place; throws
    // when the zone map cannot be read.
    TDayTimes ClockDayTimes();

    // The search box: Ctrl+F goes to it; a place taken from it is shown, a
    // record of the database picked in the grid, a place of the world as
    // own data.
    void FindPlace();
    void PlaceTaken(const TPlaceMatch &place);

    // The windows that show the place and the day beside this one: the Sun
    // chart and the maps follow the results.
    void FollowResults();
    TChartInputs ChartInputs();
    // The picked date at the time of day now, for the world map's night.
    QDateTime MapMoment() const;
    void ShowMapMoment();
    // A click on a map: its place in own data, computed.
    void MapPicked(double latitude, double longitudeEast);
    // How long the Sun stands above the horizon, and where a sunrise or
    // sunset does not occur, which case it is.
    QString DayLengthText();
    // The three events in the basis: with the place's clock, its local day's.
    void ShowEventTimes();

    TOrvikEnvironment m_env;
    IDialogs &m_dialogs;
    TSunTime m_sunTime;
    const TSettingsRead m_startSettings; // as the settings file held them at start-up
    TOrvikState m_state;
    std::unique_ptr<TLocalityDatabase> m_database;
    std::unique_ptr<TZoneMap> m_zones;        // read when a place's clock is first asked for
    std::unique_ptr<TPlaceFinder> m_finder;   // reads the gazetteer when the search box is first used
    TTextSlots m_texts; // the words of the state's language
    TQtTranslation m_qtTranslation;
    std::unique_ptr<TNamedControls> m_named; // the controls and commands the texts go to
    std::unique_ptr<TAuxiliaryWindows> m_windows;
    std::unique_ptr<TTableWriter> m_tableWriter;
    std::unique_ptr<TSunChartOpener> m_sunChart;

    bool m_databaseDamaged = false;
    int m_abortTicks = 0;
    int m_selDay = 0;
    int m_selMonth = 0;
    int m_selYear = 0;
    int m_selWeekday = 0;
    int m_selDayOfYear = 0;
    QString m_selWeekdayName;
    TDateTime m_startDate = 0;

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr; // the world map's moment, while it is open
    TLocalityGrid *StringGrid1 = nullptr;
    TPlaceSearchBox *Hladat = nullptr;
    TLocationGroup *grpLokality = nullptr;
    QDateEdit *Kalendar = nullptr;
    QLabel *Label6 = nullptr;
    std::array<QRadioButton *, TimeBasisCount> m_basisButtons{}; // in TTimeFormat order
    QGroupBox *grpVysledky = nullptr;
    QLabel *Sunrise = nullptr;
    QLabel *Noon = nullptr;
    QLabel *Sunset = nullptr;
    QLabel *Pasmo = nullptr; // the zone and offset of the place's clock
    QLabel *DayLength = nullptr; // and the polar day or night after it
    QLabel *m_statusPanels[3] = {};

    QAction *mnuVlastne = nullptr;
    QAction *mnuDatabaza = nullptr;
    QAction *mnuPridat = nullptr;
    QAction *mnuZmazat = nullptr;
    std::array<QAction *, UiLanguageCount> m_languageItems{}; // in TUiLanguage order
    QAction *mnuKoniec = nullptr;
    QAction *mnuSvet = nullptr;
    QAction *mnuSlovensko = nullptr;
    QAction *mnuVelkaNoc = nullptr;
    QAction *mnuFazaMesiaca = nullptr;
    QAction *mnuGraf = nullptr;
    QAction *mnuTabulka = nullptr;
    QAction *mnuTabulkaMes = nullptr;
    QAction *mnuPomoc = nullptr;
    QAction *mnuOnLine = nullptr;
    QAction *mnuOPrograme = nullptr;
};
