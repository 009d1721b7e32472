/*
 * Turns the requests of IDialogs into modal Qt dialogs and their results back into plain answers.
 * Each request has a builder that only sets the dialog up and a TQtDialogs method that runs it:
 * message() and choice() go through execBox, saveFileName() and choosePrinter() through runModal.
 * Both runners hold the dialog in a unique_ptr although its parent may delete it too, so they
 * watch it with a QPointer and give up ownership if it vanished during exec(). Without a choice
 * the caller gets the escape answer, an empty name or false.
 */
#include "widgets/QtDialogs.h"

#include "widgets/WindowTitle.h"

#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QPrintDialog>

#include <array>
#include <utility>

namespace {

QMessageBox::Icon boxIcon(IDialogs::Icon icon)
{
    // Information leaves the switch by its break, so it shares the final return with any value
    // outside the enumeration.
    switch (icon) {
    case IDialogs::Icon::Error:
        return QMessageBox::Critical;
    case IDialogs::Icon::Warning:
        return QMessageBox::Warning;
    case IDialogs::Icon::Question:
        return QMessageBox::Question;
    case IDialogs::Icon::None:
        return QMessageBox::NoIcon;
    case IDialogs::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

struct AnswerButton {
    IDialogs::Answer answer;
    QMessageBox::StandardButton button;
};

// Read in both directions: standardButton() goes from answer to button, answerOf() from button to
// answer. A new answer needs a row here, or it becomes NoButton and a click on it is never
// reported.
constexpr std::array<AnswerButton, 6> AnswerButtons{{
    {IDialogs::Answer::Ok, QMessageBox::Ok},
    {IDialogs::Answer::Yes, QMessageBox::Yes},
    {IDialogs::Answer::No, QMessageBox::No},
    {IDialogs::Answer::Save, QMessageBox::Save},
    {IDialogs::Answer::Discard, QMessageBox::Discard},
    {IDialogs::Answer::Cancel, QMessageBox::Cancel},
}};

QMessageBox::StandardButton standardButton(IDialogs::Answer answer)
{
    for (const AnswerButton &pair : AnswerButtons) {
        if (pair.answer == answer)
            return pair.button;
    }
    return QMessageBox::NoButton;
}

// The buttons of a box, and the answer when it is closed without one.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    IDialogs::Answer escape;
};

ButtonSet buttonSet(IDialogs::Buttons buttons)
{
    // The escape answer must be one of the set's own buttons, because BuildMessageBox looks it up
    // as the escape button. With Ok alone, closing the box counts as Ok.
    switch (buttons) {
    case IDialogs::Buttons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, IDialogs::Answer::No};
    case IDialogs::Buttons::SaveDiscardCancel:
        return {QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, IDialogs::Answer::Cancel};
    case IDialogs::Buttons::Ok:
        break;
    }
    return {QMessageBox::Ok, IDialogs::Answer::Ok};
}

IDialogs::Answer answerOf(int clicked, IDialogs::Answer escape)
{
    // For standard buttons exec() returns the value of the clicked button, so a click on Save
    // finds Answer::Save; a number without a row gives the escape answer.
    for (const AnswerButton &pair : AnswerButtons) {
        if (pair.button == clicked)
            return pair.answer;
    }
    return escape;
}

// Qt's own dialogs come with Qt's titles: they take the leading blank that
// every title of the program has.
void beginWithBlank(QWidget &dialog)
{
    // A title that already begins with a blank is left alone, so "Print" becomes " Print" and a
    // second call changes nothing.
    if (!dialog.windowTitle().startsWith(u' '))
        dialog.setWindowTitle(QLatin1Char(' ') + dialog.windowTitle());
}

// The dialog's answer once accepted, else `cancelled`; a parent destroyed
// while it was open took the dialog with it.
template <class Dialog, class Accepted, class Answer>
Answer runModal(std::unique_ptr<Dialog> dialog, const Accepted &accepted, Answer cancelled)
{
    // A parent deletes its child dialogs, so after exec() the unique_ptr may hold a dangling
    // pointer. It must then be released untouched, or the dialog would be deleted twice.
    const QPointer<Dialog> alive(dialog.get());
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (!alive) {
        (void)dialog.release();
        return cancelled;
    }
    // The dialog is destroyed on return, so accepted must give a value that does not refer into
    // it.
    return ok ? accepted(*dialog) : cancelled;
}

std::unique_ptr<QMessageBox> BuildBox(QWidget *parent, IDialogs::Icon icon, const QString &title, const QString &text)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(boxIcon(icon));
    box->setWindowTitle(title);
    // Texts come with Windows line ends; a label wants plain line feeds,
    // and a message never holds markup.
    box->setTextFormat(Qt::PlainText);
    // replace() works in place, so it is given a copy of the caller's text.
    box->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

// The index of a button of a choice box.
constexpr char choiceIndex[] = "choiceIndex";

// Runs the box: what exec() gave, and the box, or none when a parent
// destroyed while it was open took the box with it.
std::pair<int, std::unique_ptr<QMessageBox>> execBox(std::unique_ptr<QMessageBox> box, const QString &title)
{
    if (title.isEmpty())
        KeepTitleEmpty(*box);
    const QPointer<QMessageBox> alive(box.get());
    const int result = box->exec();
    if (!alive) {
        (void)box.release();
        // message() reads only the number and choice() only the box, so both can still answer when
        // the box is gone.
        return {result, nullptr};
    }
    return {result, std::move(box)};
}

} // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget *parent, IDialogs::Icon icon, const QString &title,
                                             const QString &text, IDialogs::Buttons buttons,
                                             IDialogs::Answer defaultButton)
{
    const ButtonSet set = buttonSet(buttons);
    auto box = BuildBox(parent, icon, title, text);
    box->setStandardButtons(set.buttons);
    // A default that the box does not show is ignored: Save asked for on a YesNo box sets no
    // default button here.
    if (set.buttons.testFlag(standardButton(defaultButton)))
        box->setDefaultButton(standardButton(defaultButton));
    box->setEscapeButton(standardButton(set.escape));
    return box;
}

IDialogs::Answer TQtDialogs::message(QWidget *parent, Icon icon, const QString &title, const QString &text,
                                     Buttons buttons, Answer defaultButton)
{
    const int clicked = execBox(BuildMessageBox(parent, icon, title, text, buttons, defaultButton), title).first;
    return answerOf(clicked, buttonSet(buttons).escape);
}

std::unique_ptr<QMessageBox> BuildChoiceBox(QWidget *parent, IDialogs::Icon icon, const QString &title,
                                            const QString &text, const QStringList &buttons, int defaultButton,
                                            int escape)
{
    auto box = BuildBox(parent, icon, title, text);
    for (int i = 0; i < buttons.size(); ++i) {
        // Only the button at index escape gets the reject role. An index outside the list, such as
        // -1, matches no button, so no default or escape button is set for it.
        QPushButton *button =
            box->addButton(buttons[i], i == escape ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        // The box lays its buttons out by their roles, not in this order.
        button->setProperty(choiceIndex, i);
        if (i == defaultButton)
            box->setDefaultButton(button);
        if (i == escape)
            box->setEscapeButton(button);
    }
    return box;
}

int TQtDialogs::choice(QWidget *parent, Icon icon, const QString &title, const QString &text,
                       const QStringList &buttons, int defaultButton, int escape)
{
    // The number from exec() is dropped, since for buttons added by text it is not their index.
    // The box is kept until the clicked button has been read, because it owns its buttons.
    const std::unique_ptr<QMessageBox> box =
        execBox(BuildChoiceBox(parent, icon, title, text, buttons, defaultButton, escape), title).second;
    const QAbstractButton *clicked = box ? box->clickedButton() : nullptr;
    // The property holds the position in the caller's list, so the third button gives 2 wherever
    // the box placed it.
    return clicked ? clicked->property(choiceIndex).toInt() : escape;
}

std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget *parent, const QString &title, const QString &proposedName,
                                             const QString &filter)
{
    // As QFileDialog::getSaveFileName sets it up.
    auto dialog = std::make_unique<QFileDialog>(parent, title, proposedName, filter);
    // AnyFile accepts the name of a file that does not exist yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    beginWithBlank(*dialog);
    return dialog;
}

std::unique_ptr<QPrintDialog> BuildPrintDialog(QPrinter &printer, QWidget *parent)
{
    // The dialog keeps this pointer and works on the caller's printer, which must therefore
    // outlive it.
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    beginWithBlank(*dialog);
    return dialog;
}

QString TQtDialogs::saveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                                 const QString &filter)
{
    // value(0) gives an empty string for an empty selection, so the caller sees the same result as
    // after a cancel.
    return runModal(BuildSaveDialog(parent, title, proposedName, filter),
                    [](QFileDialog &dialog) { return dialog.selectedFiles().value(0); }, QString());
}

bool TQtDialogs::choosePrinter(QWidget *parent, QPrinter &printer)
{
    // On acceptance the settings are already in printer, so the callback has only to report
    // success.
    return runModal(BuildPrintDialog(printer, parent), [](QPrintDialog &) { return true; }, false);
}
