#pragma once

#include "astro/DateTime.h"
#include "platform/Folders.h"
#include "texts/Texts.h"
#include "windows/Desktop.h"
#include "windows/Mapa.h"

#include <QString>

#include <array>
#include <memory>

class IDialogs;
class QAction;
class QUrl;
class QWidget;

// What the auxiliary windows take from the main window's surroundings.
struct TAuxiliaryEnvironment {
    IDialogs *dialogs = nullptr;
    TProgramFolders folders; // the pictures and the local help pages
    TDesktop desktop;
};

// Easter Sunday, the Moon's phase, the two maps, help and About, for the
// main window, which calls these from its handlers and tells of a switch of
// the language. It hands over the commands that open the maps (in TMap
// order), which stay in step with them.
class TAuxiliaryWindows {
public:
    TAuxiliaryWindows(TAuxiliaryEnvironment environment, const std::array<QAction *, 2> &mapCommands, QWidget *owner);
    ~TAuxiliaryWindows();

    void ShowEasterSunday(int year, TUiLanguage language);
    // The phase at the picker's full value, the picked day at its time of day;
    // a picture that cannot be read fails in the language.
    void ShowMoonPhase(TDateTime kalendarValue, const QString &title, TUiLanguage language);
    void OpenMap(TMap map, const TTextSlots &texts, TUiLanguage language);
    // A switch of the language closes the open maps, the world map first.
    void CloseMaps();
    // The place and the moment for both maps, as TMapOpener takes them.
    void SetMapPlace(const QString &name, double latitude, double longitudeEast);
    void SetMapMoment(const QDateTime &moment);
    // Each map's opener, for its picked() signal.
    TMapOpener &Map(TMap map) { return *m_maps[int(map)]; }
    void OpenHelp(TUiLanguage language);
    void OpenOnLineHelp(TUiLanguage language);
    void ShowAbout(const QString &title, TUiLanguage language);

private:
    // A link the desktop cannot open is told in the general error box.
    void OpenLink(const QUrl &url, TUiLanguage language);

    TAuxiliaryEnvironment m_env;
    QWidget *m_owner;
    std::array<std::unique_ptr<TMapOpener>, 2> m_maps; // in TMap order
};
