/*
 * Opens the windows beside the main one: message box, Moon picture, maps, help and About. The maps
 * are made once in the constructor and live as long as this object, while the Moon and About
 * dialogs are local to one call. Links, from help and from About alike, go through OpenLink, which
 * also reports a failure.
 */
#include "windows/AuxiliaryWindows.h"

#include "astro/MoonPhase.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "results/EasterText.h"
#include "widgets/Look.h"
#include "windows/About.h"
#include "windows/FazeMesiaca.h"
#include "windows/Help.h"

#include <QPointer>
#include <QUrl>

#include <stdexcept>

TAuxiliaryWindows::TAuxiliaryWindows(TAuxiliaryEnvironment environment, const std::array<QAction *, 2> &mapCommands,
                                     QWidget *owner)
    : m_env(std::move(environment))
    , m_owner(owner)
{
    // The value of TMap is the index into both m_maps and mapCommands, so the commands must come
    // in that order.
    for (const TMap map : {TMap::World, TMap::Slovakia}) {
        m_maps[int(map)] =
            std::make_unique<TMapOpener>(map, *m_env.dialogs, m_env.folders, mapCommands[int(map)], owner);
    }
}

// Defined here, where TMapOpener is a complete type, as deleting the map openers requires.
TAuxiliaryWindows::~TAuxiliaryWindows() = default;

void TAuxiliaryWindows::ShowEasterSunday(int year, TUiLanguage language)
{
    ShowBox(*m_env.dialogs, m_owner, IDialogs::Icon::Information, Boxes::EasterSunday, language,
            {.arguments = EasterSundayArguments(year, language)});
}

void TAuxiliaryWindows::ShowMoonPhase(TDateTime kalendarValue, const QString &title, TUiLanguage language)
{
    // Freed on every way out, also when the picture cannot be read.
    TfrmFazeMesiaca frmFazeMesiaca(m_owner);
    frmFazeMesiaca.SetTitle(title);
    // With no picture for this phase, the dialog opens with its title alone.
    if (const auto picture = MoonPicture(MoonPhase(kalendarValue))) {
        const QString name = MoonPictureName(*picture);
        // A picture that cannot be loaded ends the call before the dialog is shown; the caller has
        // to deal with the exception.
        if (!frmFazeMesiaca.LoadPicture(m_env.folders.PictureFile(name)))
            throw std::runtime_error(
                Boxes::PictureNotOpened.in(language).arg(PicturesFolderName + QLatin1Char('/') + name).toStdString());
    }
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
    OpenLink(LocalHelpUrl(m_env.folders, language), language);
}

void TAuxiliaryWindows::OpenOnLineHelp(TUiLanguage language)
{
    OpenLink(OnLineHelpUrl(language), language);
}

void TAuxiliaryWindows::OpenLink(const QUrl &url, TUiLanguage language)
{
    // The report may come after the launcher has ended, when the window may be gone.
    const QPointer<QWidget> owner = m_owner;
    // Copied out so that the callback does not need this object, which may be gone by then.
    IDialogs *dialogs = m_env.dialogs;
    m_env.desktop.openUrl(url, [owner, dialogs, url, language](const TLinkFailure &failure) {
        // Without an owner there is nothing to show the message over, so the failure goes
        // unreported.
        if (!owner)
            return;
        // A kind other than the two tested counts as a failed launcher.
        const TTriText &reason = failure.kind == TLinkFailure::Kind::PageMissing ? Boxes::LinkPageMissing
                                 : failure.kind == TLinkFailure::Kind::NoLauncher ? Boxes::LinkNoLauncher
                                                                                  : Boxes::LinkLauncherFailed;
        QString why = reason.in(language);
        if (!failure.detail.isEmpty())
            why += QStringLiteral(" (") + failure.detail + QLatin1Char(')');
        // A local page is named by its path, as the user would look for it, and not as a file URL.
        const QString link = url.isLocalFile() ? url.toLocalFile() : url.toString();
        dialogs->message(owner, IDialogs::Icon::Error, ProgramTitle,
                         ErrorBoxText(Boxes::LinkNotOpened.in(language).arg(link, why)));
    });
}

void TAuxiliaryWindows::ShowAbout(const QString &title, TUiLanguage language)
{
    // The captured this is used while the dialog exists, and the dialog ends with this call.
    TfrmAbout frmAbout(language, [this, language](const QUrl &url) { OpenLink(url, language); }, m_owner);
    frmAbout.setWindowTitle(title);
    placeInScreenCentre(&frmAbout);
    m_env.desktop.runModal(frmAbout);
}
