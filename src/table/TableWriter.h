#pragma once

#include "table/Tabulka.h"

#include <QObject>
#include <QPointer>

#include <functional>

class TSunTime;
struct TResultRequest;

// What the table windows take from the main window.
struct TTableHost {
    QWidget *owner = nullptr; // owns the windows, which open below its frame
    IDialogs *dialogs = nullptr;
    std::function<TUiLanguage()> language; // the main window's at the moment
    TPrintHeaderTexts header;
};

// Writes result lines into the table window created last, and opens a new
// one when that table was saved or closed.
class TTableWriter : public QObject {
    Q_OBJECT

public:
    explicit TTableWriter(TTableHost host);

    void WriteDay(const TResultRequest &request, TSunTime &sunTime);
    void WriteMonth(const TResultRequest &request, TSunTime &sunTime);

    // The window ready for writing, shown in front and titled; the table
    // not saved.
    void OpenTableWindow(const QString &title);
    void AppendToTable(const QString &text);

    TfrmTabulka *frmTabulka() const { return m_frmTabulka; }

    // The table written into last holds lines that were not saved: set by
    // every write, cleared when that table is saved or closed.
    bool TableNotSaved() const { return m_tableNotSaved; }

    // Every open table window takes the language's texts.
    void ApplyLanguage(TUiLanguage language);

    // Whether any open table window holds text changed since it was saved:
    // typed into after a save, for one.
    bool AnyTableModified() const;

private:
    void CreateTableWindow();
    QMargins OwnerFrameMargins() const;
    // Where the frame of `window`, of that size, goes.
    QPoint TableCorner(const TfrmTabulka &window, QSize frame) const;
    QList<TfrmTabulka *> TableWindows() const;
    void TableDone(const TfrmTabulka *window);

    TTableHost m_host;
    QPointer<TfrmTabulka> m_frmTabulka;
    bool m_tableNotSaved = false;
};
