#pragma once

#include "texts/Texts.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

class IDialogs;
class QAction;
class QLabel;
class TfrmMap;

enum class TMap { World, Slovakia };

// What tells one map from the other.
struct TMapInfo {
    const char *instance; // the window's object name
    const char *picture;  // relative to the data folder
    QSize pictureSize;    // the picture box, the whole inside of the window
    QString TTextSlots::*title;
    TfrmMap *(*create)(const QString &dataDir, QWidget *owner);
};

const TMapInfo &MapInfo(TMap map);

// A map at its own size from the top-left corner, in a window of fixed size
// beside the main window. Freed when it closes.
class TfrmMap : public QWidget {
    Q_OBJECT

public:
    // Loads the picture at once; a window whose picture failed is not shown.
    TfrmMap(TMap map, const QString &dataDir, QWidget *owner);

    bool Loaded() const { return m_loaded; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *Image1 = nullptr;
    bool m_loaded = false;
};

class TfrmSvet final : public TfrmMap {
    Q_OBJECT

public:
    TfrmSvet(const QString &dataDir, QWidget *owner) : TfrmMap(TMap::World, dataDir, owner) {}
};

class TfrmSlovakia final : public TfrmMap {
    Q_OBJECT

public:
    TfrmSlovakia(const QString &dataDir, QWidget *owner) : TfrmMap(TMap::Slovakia, dataDir, owner) {}
};

// Opens one map at a time and keeps the command that opens it in step:
// disabled and checked while the map is open, disabled for good once its
// picture failed to load.
class TMapOpener : public QObject {
    Q_OBJECT

public:
    TMapOpener(TMap map, IDialogs &dialogs, QString dataDir, QAction *command, QWidget *owner);

    // The title from the texts in force; a failure is told in the language.
    void Open(const TTextSlots &texts, TUiLanguage language);
    void Close();

private:
    void ShowState(bool available, bool open);

    const TMapInfo &m_map;
    IDialogs &m_dialogs;
    QString m_dataDir;
    QWidget *m_owner;
    QAction *m_command;
    QPointer<TfrmMap> m_window;
};
