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

// Who the printed pages come from, in the header above the rule.
struct TPrintHeaderTexts {
    QString program;
    QString author;
    QString webAddress;
};

// What a table window takes from the window that opens it.
struct TTableWindowSetup {
    IDialogs *dialogs = nullptr;
    // The language checked in the main window at the moment: the title of
    // the question boxes and the print messages.
    std::function<TUiLanguage()> language;
    // Menus and status texts keep the language the window was created in.
    TUiLanguage creationLanguage = ulSlovak;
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

    // Adds text at the end, its line breaks of any kind taken as line breaks;
    // the user's cursor, selection and undo steps stay.
    void AppendText(const QString &text);
    // The text with its line breaks as line feeds; wrapping adds none.
    QString TableText() const;
    // The lines as the window shows them, a wrapped line as its pieces.
    QStringList ShownLines() const;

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
    void ConnectHandlers();
    void FormCreate();
    void FormClose();
    void Memo1Change();
    void Saved();
    std::optional<QByteArray> TableBytes();
    IDialogs::Answer ShowBox(const TBoxText &box, IDialogs::Icon icon, const QString &argument = {},
                             IDialogs::Buttons buttons = IDialogs::Buttons::Ok,
                             IDialogs::Answer defaultButton = IDialogs::Answer::Ok);

    TTableWindowSetup m_setup;
    IDialogs &m_dialogs;
    QString m_tableFileName;
    bool m_tableModified = false;

    QPlainTextEdit *Memo1 = nullptr;
    QLabel *m_statusText = nullptr;
    QAction *mnuUlozit = nullptr;
};
