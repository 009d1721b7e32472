#include "windows/AuxiliaryWindows.h"

#include "astro/MoonPhase.h"
#include "platform/Dialogs.h"
#include "results/EasterText.h"
#include "widgets/Look.h"
#include "windows/About.h"
#include "windows/FazeMesiaca.h"
#include "windows/Help.h"

TAuxiliaryWindows::TAuxiliaryWindows(TAuxiliaryEnvironment environment, const TNamedControls &controls,
                                     QWidget *owner)
    : m_env(std::move(environment))
    , m_owner(owner)
{
    for (const TMap map : {TMap::World, TMap::Slovakia})
        m_maps[int(map)] = std::make_unique<TMapOpener>(map, *m_env.dialogs, m_env.dataDir, controls, owner);
}

TAuxiliaryWindows::~TAuxiliaryWindows() = default;

void TAuxiliaryWindows::ShowEasterSunday(int year, TUiLanguage language)
{
    QString text;
    EasterSundayText(year, language, text);
    m_env.dialogs->message(m_owner, IDialogs::Icon::Information, Boxes::EasterSunday.title.in(language), text);
}

void TAuxiliaryWindows::ShowMoonPhase(TDateTime kalendarValue, const QString &title)
{
    // Freed on every way out, also when the picture cannot be read.
    TfrmFazeMesiaca frmFazeMesiaca(m_owner);
    frmFazeMesiaca.setWindowTitle(title);
    if (const auto picture = MoonPicture(MoonPhase(kalendarValue)))
        frmFazeMesiaca.LoadPicture(m_env.dataDir, *picture);
    placeInScreenCentre(&frmFazeMesiaca);
    m_env.desktop.runModal(frmFazeMesiaca);
}

void TAuxiliaryWindows::OpenMap(TMap map, const TTextSlots &texts, TUiLanguage language)
{
    m_maps[int(map)]->Open(texts, language);
}

void TAuxiliaryWindows::CloseMaps()
{
    for (const auto &map : m_maps)
        map->Close();
}

void TAuxiliaryWindows::SetMapPlace(const QString &name, double latitude, double longitudeEast)
{
    for (const auto &map : m_maps)
        map->SetPlace(name, latitude, longitudeEast);
}

void TAuxiliaryWindows::SetMapMoment(const QDateTime &moment)
{
    for (const auto &map : m_maps)
        map->SetMoment(moment);
}

void TAuxiliaryWindows::OpenHelp(TUiLanguage language)
{
    m_env.desktop.openUrl(LocalHelpUrl(m_env.dataDir, language));
}

void TAuxiliaryWindows::OpenOnLineHelp(TUiLanguage language)
{
    m_env.desktop.openUrl(OnLineHelpUrl(language));
}

void TAuxiliaryWindows::ShowAbout(const QString &title, TUiLanguage language)
{
    TfrmAbout frmAbout(language, m_env.desktop.openUrl, m_owner);
    frmAbout.setWindowTitle(title);
    placeInScreenCentre(&frmAbout);
    m_env.desktop.runModal(frmAbout);
}
