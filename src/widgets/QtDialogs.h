#pragma once

#include "platform/Dialogs.h"

#include <QMessageBox>

#include <memory>

// The message box of IDialogs::message, ready to be shown.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget *parent, IDialogs::Icon icon, const QString &title,
                                             const QString &text, IDialogs::Buttons buttons,
                                             IDialogs::Answer defaultButton);

// The dialogs of the running program, on Qt's message box, file and print dialogs.
class TQtDialogs : public IDialogs {
public:
    Answer message(QWidget *parent, Icon icon, const QString &title, const QString &text,
                   Buttons buttons = Buttons::Ok, Answer defaultButton = Answer::Ok) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                         const QString &filter) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
};
