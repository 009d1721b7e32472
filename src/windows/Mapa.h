#pragma once

#include "platform/Folders.h"
#include "texts/Texts.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

class IDialogs;
class QAction;
class QLabel;
class QToolButton;
class TNamedControls;
class TfrmMap;

enum class TMap { World, Slovakia };

// What tells one map from the other.
struct TMapInfo {
    const char *instance; // the window's object name
    const char *picture;  // the file name in the pictures folder
    QSize pictureSize;    // the picture box, the whole inside of the window
    QString TTextSlots::*title;
    const char *menuItem; // the main window's menu item and tool button that open it
    const char *button;
    TfrmMap *(*create)(const QString &picturePath, QWidget *owner);
};

const TMapInfo &MapInfo(TMap map);

// A map at its own size from the top-left corner, in a window of fixed size
// beside the main window. Esc closes it; freed when it closes.
class TfrmMap : public QWidget {
    Q_OBJECT

public:
    // Loads the picture file at once; a window whose picture failed is not shown.
    TfrmMap(TMap map, const QString &picturePath, QWidget *owner);

    bool Loaded() const { return m_loaded; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *Image1 = nullptr;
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

// Opens one map at a time and keeps the main window's menu item and tool
// button in step: disabled and pressed while the map is open, disabled for
// good once its picture failed to load.
class TMapOpener : public QObject {
    Q_OBJECT

public:
    TMapOpener(TMap map, IDialogs &dialogs, const TProgramFolders &folders, const TNamedControls &controls,
               QWidget *owner);

    // The title from the texts in force; a failure is told in the language.
    void Open(const TTextSlots &texts, TUiLanguage language);
    void Close();

private:
    void ShowState(bool available, bool open);

    const TMapInfo &m_map;
    IDialogs &m_dialogs;
    QString m_picturePath;
    QWidget *m_owner;
    QAction *m_item;
    QToolButton *m_button;
    QPointer<TfrmMap> m_window;
};
