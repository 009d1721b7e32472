#pragma once

#include "platform/Dialogs.h"
#include "table/PageLayout.h"
#include "texts/Languages.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QPainter;
class QPlainTextEdit;
struct TBoxText;
struct TTriText;

// Who the printed pages come from, in the header above the rule.
struct TPrintHeaderTexts {
    QString program;
    QString author;
    QString webAddress;
};

// What a table window takes from the window that opens it.
struct TTableWindowSetup {
    IDialogs *dialogs = nullptr;
    // The language checked in the main window at the moment: the texts the
    // window is created with, its question boxes and print messages.
    std::function<TUiLanguage()> language;
    TPrintHeaderTexts header;
};

// The results table: an editable text that the user can save, print and close.
class TfrmTabulka : public QMainWindow {
    Q_OBJECT

public:
    TfrmTabulka(TTableWindowSetup setup, QWidget *owner);

    QString TableFileName() const { return m_tableFileName; }
    bool TableModified() const { return m_tableModified; }
    void SetTableModified(bool value) { m_tableModified = value; }
    QString StatusText() const;

    // Title, menus and status text in the language; the main window calls it
    // on a switch of the language.
    void ApplyTexts(TUiLanguage language);

    // Adds text at the end, its line breaks of any kind taken as line breaks;
    // the user's cursor, selection and undo steps stay.
    void AppendText(const QString &text);
    // The text with its line breaks as line feeds; wrapping adds none.
    QString TableText() const;

    void mnuUlozitClick();
    void mnuUlozitAkoClick();
    void mnuTlacitClick();
    void mnuZavrietTabulkuClick();

    bool SaveTable();
    bool SaveTableAs(const QString &proposedName);
    bool AskSaveChanges();
    bool Dotaz();

    void PrintHeader(QPainter &canvas, int pageNumber, TPrintRect area, bool &continuePrinting) const;
    void PrintFooter(QPainter &canvas, int pageNumber, TPrintRect area, bool &continuePrinting) const;

signals:
    void saved();  // the text was written to its file
    void closed(); // the window closes and is freed

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildForm();
    void KeepSensibleMinimum();
    void ConnectHandlers();
    void FormCreate();
    void FormClose();
    void Memo1Change();
    void Saved();
    void ShowStatus(const TTriText *status);
    std::optional<QByteArray> TableBytes();
    IDialogs::Answer ShowBox(const TBoxText &box, IDialogs::Icon icon, const QString &argument = {},
                             IDialogs::Buttons buttons = IDialogs::Buttons::Ok,
                             IDialogs::Answer defaultButton = IDialogs::Answer::Ok);

    TTableWindowSetup m_setup;
    IDialogs &m_dialogs;
    QString m_tableFileName;
    bool m_tableModified = false;
    TUiLanguage m_language = ulSlovak;  // of the window's own texts
    const TTriText *m_status = nullptr; // the status text, in whichever language; none at first

    QPlainTextEdit *Memo1 = nullptr;
    QLabel *m_statusText = nullptr;
    QAction *mnuUlozit = nullptr;
};
