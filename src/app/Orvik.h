#pragma once

#include "astro/SunTime.h"
#include "localities/Locality.h"
#include "localities/LocalityFile.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/QtTranslation.h"
#include "texts/TimeBases.h"
#include "windows/Desktop.h"

#include <QLocale>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class TAuxiliaryWindows;
class TLocalityGrid;
class TLocationGroup;
class TNamedControls;
class TTableWriter;
class TXmlDocument;
class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;
class QToolButton;
struct TBoxText;
struct TResultRequest;

// What the main window takes from outside; tests pass their own.
struct TOrvikEnvironment {
    IDialogs *dialogs = nullptr;
    TProgramFolders folders; // orvik.ini, lokality.xml, the pictures and the help pages
    TZoneSource zoneSource;
    std::function<TDateTime()> today;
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

    int UiLanguage() const { return m_uiLanguage; }
    int TimeFormat() const { return m_timeFormat; }
    bool DatabaseDamaged() const { return m_databaseDamaged; }
    int AbortTicks() const { return m_abortTicks; }
    bool AbortTimerActive() const;
    const TTextSlots &Texts() const { return m_texts; }
    TSunTime &SunTime() { return m_sunTime; }

    // The unsaved-results flag, kept as the tag of the table tool button.
    bool TableNotSaved() const;
    void SetTableNotSaved(bool value);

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

    QString WeekdayName(int weekday) const;

    void mnuKoniecClick();
    void mnuSlovenskyClick();
    void mnuAnglickyClick();
    void mnuMadarskyClick();
    void mnuVlastneClick();
    void mnuDatabazaClick();
    void mnuPridatClick();
    void mnuZmazatClick();
    void UkonciPriChybe();
    void ShowResults();
    void RowToInputs();
    void InputsToSunTime();
    void VyberLOK();
    void KalendarChange();
    void SortLocalities();
    void FillGridHeader();
    void mnuTabulkaClick();
    void mnuTabulkaMesClick();

    // Easter, the Moon's phase, the maps, help and About.
    void mnuVelkaNocClick();
    void mnuFazaMesiacaClick();
    void mnuSvetClick();
    void mnuSlovenskoClick();
    void mnuPomocClick();
    void mnuOnLineClick();
    void mnuOProgrameClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildForm();
    QWidget *BuildDateAndBasis();
    QWidget *BuildResultsGroup();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void ConnectHandlers();
    void Guard(const std::function<void()> &handler);

    void FormCreate();
    bool FormClose();
    void ApplySettings();
    void PlaceFrame();
    void SaveSettings();
    void DisplayHint(const QString &hint);
    void ShowAbortMessage();
    void ShowBox(const TBoxText &box, IDialogs::Icon icon, const QString &extraLine = {});

    void SwitchLanguage(TUiLanguage language);
    void CheckLanguage(TUiLanguage language);
    // One language's captions, hints and text slots.
    void ApplyTexts(TUiLanguage language);
    void RefreshLanguageTexts();
    TUiLanguage CheckedLanguage(bool *any = nullptr) const;
    void FixTextWidths(TUiLanguage language);

    void SetStartupDate();
    void SetDateState(TDateTime day);
    QString DateLabelText() const;
    QString DateLabelText(const QString &weekdayName, int dayOfYear) const;
    QString StartDateText() const;
    void TimeBasisChosen(const TTimeBasis &basis);
    const TTimeBasis &CheckedBasis() const;
    void LocationChanged();

    void LoadLocalityDatabase();
    void ShowRecordNumber();
    void SetDatabaseMode(bool database);
    bool DatabaseMode() const;
    void UpdateDeleteState();
    void SetRecords(const QVector<TLocality> &records);
    void WriteLocalities();
    void ShowLoadNotice(const TLoadNotice &notice);

    TResultRequest ResultRequest() const;

    TOrvikEnvironment m_env;
    IDialogs &m_dialogs;
    TSunTime m_sunTime;
    std::unique_ptr<TXmlDocument> m_xmlDocument;
    TTextSlots m_texts;
    TQtTranslation m_qtTranslation;
    std::unique_ptr<TNamedControls> m_named; // the controls and menu items the texts go to
    std::unique_ptr<TAuxiliaryWindows> m_windows;
    std::unique_ptr<TTableWriter> m_tableWriter;

    int m_uiLanguage = ulSlovak;
    int m_timeFormat = tfCet;
    bool m_databaseDamaged = false;
    std::optional<TLoadNotice> m_refusedLoad; // a file not read: never written
    bool m_settingsRefused = false;            // a settings file not read: never written
    int m_abortTicks = 0;
    int m_selDay = 0;
    int m_selMonth = 0;
    int m_selYear = 0;
    int m_selWeekday = 0;
    int m_selDayOfYear = 0;
    QString m_selWeekdayName;
    TDateTime m_startDate = 0;
    QPoint m_savedPosition; // the frame's outer top-left corner from the settings file

    QTimer *Timer1 = nullptr;
    TLocalityGrid *StringGrid1 = nullptr;
    TLocationGroup *grpLokality = nullptr;
    QDateEdit *Kalendar = nullptr;
    QLabel *Label6 = nullptr;
    std::array<QRadioButton *, TimeBasisCount> m_basisButtons{}; // in TTimeFormat order
    QGroupBox *grpVysledky = nullptr;
    QLabel *Sunrise = nullptr;
    QLabel *Noon = nullptr;
    QLabel *Sunset = nullptr;
    QLabel *m_statusPanels[3] = {};

    QAction *mnuVlastne = nullptr;
    QAction *mnuDatabaza = nullptr;
    QAction *mnuPridat = nullptr;
    QAction *mnuZmazat = nullptr;
    QAction *mnuKoniec = nullptr;
    QToolButton *btnVlastne = nullptr;
    QToolButton *btnDatabaza = nullptr;
    QToolButton *btnPridat = nullptr;
    QToolButton *btnZmazat = nullptr;
    QToolButton *btnTabulka = nullptr;
};
