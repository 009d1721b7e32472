#pragma once

#include "platform/Folders.h"
#include "texts/Texts.h"

#include <QDateTime>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <optional>

class IDialogs;
class QAction;
class TMapPicture;
class TfrmMap;

enum class TMap { World, Slovakia };

// What tells one map from the other.
struct TMapInfo {
    const char *instance; // the window's object name
    const char *picture;  // the file name in the pictures folder
    const char *bounds;   // the picture's projection bounds, beside it
    QSize pictureSize;    // the picture box, the whole inside of the window
    bool shadesNight;     // veils night and twilight at the moment set
    QString TTextSlots::*title;
    TfrmMap *(*create)(const QString &picturePath, QWidget *owner);
};

const TMapInfo &MapInfo(TMap map);

// A map at its own size from the top-left corner, in a window of fixed size
// beside the main window. Esc closes it; freed when it closes. Where its
// projection bounds can be read, it marks the place set, picks a place by a
// click and, on the world map, veils night and twilight at the moment set.
//
// Coordinates are decimal degrees, north and EAST positive, as maps are
// drawn; the sun-time component's longitude counts west positive.
class TfrmMap : public QWidget {
    Q_OBJECT

public:
    // Loads the picture file at once; a window whose picture failed is not shown.
    TfrmMap(TMap map, const QString &picturePath, QWidget *owner);

    bool Loaded() const { return m_loaded; }

    // A dot with the name beside it; an empty name, the dot alone.
    void SetPlace(const QString &name, double latitude, double longitudeEast);
    // The Sun's place at this moment, in whatever zone it is given; an
    // invalid moment, or one outside the years 1-9999, veils nothing.
    void SetMoment(const QDateTime &moment);

signals:
    void closed();
    // A click on the map: the middle of the pixel under the mouse.
    void picked(double latitude, double longitudeEast);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    const TMapInfo &m_info;
    TMapPicture *Image1 = nullptr;
    bool m_loaded = false;
};

class TfrmSvet final : public TfrmMap {
    Q_OBJECT

public:
    TfrmSvet(const QString &picturePath, QWidget *owner) : TfrmMap(TMap::World, picturePath, owner) {}
};

class TfrmSlovakia final : public TfrmMap {
    Q_OBJECT

public:
    TfrmSlovakia(const QString &picturePath, QWidget *owner) : TfrmMap(TMap::Slovakia, picturePath, owner) {}
};

// Opens one map at a time and keeps the command that opens it in step:
// disabled and checked while the map is open, disabled for good once its
// picture failed to load.
class TMapOpener : public QObject {
    Q_OBJECT

public:
    TMapOpener(TMap map, IDialogs &dialogs, const TProgramFolders &folders, QAction *command, QWidget *owner);

    // The title from the texts in force; a failure is told in the language.
    void Open(const TTextSlots &texts, TUiLanguage language);
    void Close();

    // What the map shows, now if it is open and whenever it opens: the place
    // and the moment as TfrmMap takes them.
    void SetPlace(const QString &name, double latitude, double longitudeEast);
    void SetMoment(const QDateTime &moment);

signals:
    // From the open map, as TfrmMap::picked.
    void picked(double latitude, double longitudeEast);

private:
    struct Place {
        QString name;
        double latitude;
        double longitudeEast;
    };

    void ShowState(bool available, bool open);

    const TMapInfo &m_map;
    IDialogs &m_dialogs;
    QString m_picturePath;
    QWidget *m_owner;
    QAction *m_command;
    QPointer<TfrmMap> m_window;
    std::optional<Place> m_place;
    QDateTime m_moment;
};
