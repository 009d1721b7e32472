#pragma once

#include "texts/Languages.h"

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// Every message box and file or print dialog of the program goes through
// this interface, so that tests can answer them without a modal loop.
class IDialogs {
public:
    enum class Icon { Error, Warning, Question, Information, None };
    // SaveDiscardCancel asks whether to keep changes before they are lost.
    enum class Buttons { Ok, YesNo, SaveDiscardCancel };
    enum class Answer { Ok, Yes, No, Save, Discard, Cancel };

    virtual ~IDialogs() = default;

    // An application-modal message box; returns the button pressed
    // (Cancel, or No for Yes/No, when the box is closed another way).
    virtual Answer message(QWidget *parent, Icon icon, const QString &title, const QString &text,
                           Buttons buttons = Buttons::Ok, Answer defaultButton = Answer::Ok) = 0;

    // An application-modal message box with buttons of the program's own
    // words, in this order; returns the index of the one pressed, or
    // `escape` when the box is closed another way.
    virtual int choice(QWidget *parent, Icon icon, const QString &title, const QString &text,
                       const QStringList &buttons, int defaultButton, int escape) = 0;

    // The chosen file name, or an empty text when the user cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                                 const QString &filter) = 0;

    // Lets the user set up the printer; false when cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;
};

struct TBoxText;

// How one of the program's boxes is shown beyond its two texts.
struct TBoxOptions {
    QStringList arguments = {}; // fill %1, %2 ... of the text
    QString addition = {};      // a paragraph after the text, in the same language
    IDialogs::Buttons buttons = IDialogs::Buttons::Ok;
    IDialogs::Answer defaultButton = IDialogs::Answer::Ok;
};

// Shows one of the program's boxes, its title and text in the language.
IDialogs::Answer ShowBox(IDialogs &dialogs, QWidget *parent, IDialogs::Icon icon, const TBoxText &box,
                         TUiLanguage language, const TBoxOptions &options = {});
