#pragma once

#include "platform/Dialogs.h"

#include <QMessageBox>

#include <memory>

class QFileDialog;
class QPrintDialog;

// The message box of IDialogs::message, ready to be shown.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget *parent, IDialogs::Icon icon, const QString &title,
                                             const QString &text, IDialogs::Buttons buttons,
                                             IDialogs::Answer defaultButton);

// The box of IDialogs::choice, ready to be shown; the escape button rejects it.
std::unique_ptr<QMessageBox> BuildChoiceBox(QWidget *parent, IDialogs::Icon icon, const QString &title,
                                            const QString &text, const QStringList &buttons, int defaultButton,
                                            int escape);

// The file and print dialogs of IDialogs, ready to be shown: Qt's own, their
// titles beginning with a blank like every other title of the program.
std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget *parent, const QString &title, const QString &proposedName,
                                             const QString &filter);
std::unique_ptr<QPrintDialog> BuildPrintDialog(QPrinter &printer, QWidget *parent);

// The dialogs of the running program, on Qt's message box, file and print dialogs.
class TQtDialogs : public IDialogs {
public:
    Answer message(QWidget *parent, Icon icon, const QString &title, const QString &text,
                   Buttons buttons = Buttons::Ok, Answer defaultButton = Answer::Ok) override;
    int choice(QWidget *parent, Icon icon, const QString &title, const QString &text, const QStringList &buttons,
               int defaultButton, int escape) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                         const QString &filter) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
};
