#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Answers the program's dialogs without showing them, and remembers each call.
// A message box takes the next answer from `answers`; when none is queued it
// answers with its default button, as pressing Enter would, or with its
// first button (Ok, Yes or Save) when the default is not one of its buttons.
class FakeDialogs : public IDialogs {
public:
    struct Message {
        QWidget *parent;
        Icon icon;
        QString title;
        QString text;
        Buttons buttons;
        Answer defaultButton;
        QStringList choices = {}; // the buttons of a choice box
    };
    struct SaveRequest {
        QString title;
        QString proposedName;
        QString filter;
    };

    std::vector<Message> messages;
    std::deque<Answer> answers;
    // A choice box takes the next of these, else its default button.
    std::deque<int> choiceAnswers;

    std::vector<SaveRequest> saveRequests;
    QString savePath; // empty: the user cancelled

    int printerRequests = 0;
    bool printerChosen = true;
    std::function<void(QPrinter &)> setUpPrinter; // what the user sets in the dialog

    Answer message(QWidget *parent, Icon icon, const QString &title, const QString &text,
                   Buttons buttons = Buttons::Ok, Answer defaultButton = Answer::Ok) override
    {
        messages.push_back({parent, icon, title, text, buttons, defaultButton});
        if (!answers.empty()) {
            const Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return offers(buttons, defaultButton) ? defaultButton : firstButton(buttons);
    }

    int choice(QWidget *parent, Icon icon, const QString &title, const QString &text, const QStringList &buttons,
               int defaultButton, int) override
    {
        messages.push_back({parent, icon, title, text, Buttons::Ok, Answer::Ok, buttons});
        if (choiceAnswers.empty())
            return defaultButton;
        const int answer = choiceAnswers.front();
        choiceAnswers.pop_front();
        return answer;
    }

    QString saveFileName(QWidget *, const QString &title, const QString &proposedName,
                         const QString &filter) override
    {
        saveRequests.push_back({title, proposedName, filter});
        return savePath;
    }

    bool choosePrinter(QWidget *, QPrinter &printer) override
    {
        ++printerRequests;
        if (printerChosen && setUpPrinter)
            setUpPrinter(printer);
        return printerChosen;
    }

private:
    static bool offers(Buttons buttons, Answer answer)
    {
        switch (buttons) {
        case Buttons::Ok:
            return answer == Answer::Ok;
        case Buttons::YesNo:
            return answer == Answer::Yes || answer == Answer::No;
        case Buttons::SaveDiscardCancel:
            return answer == Answer::Save || answer == Answer::Discard || answer == Answer::Cancel;
        }
        return false;
    }

    static Answer firstButton(Buttons buttons)
    {
        switch (buttons) {
        case Buttons::YesNo:
            return Answer::Yes;
        case Buttons::SaveDiscardCancel:
            return Answer::Save;
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
};
