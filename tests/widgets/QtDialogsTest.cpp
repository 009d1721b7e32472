/*
 * Checks the program's message, choice, file and print dialogs in two ways. The Build functions
 * return a dialog that is never shown, so its icon, buttons, title and text can be read directly.
 * The calls on TQtDialogs block until the user answers, so those tests first queue a timer that
 * acts on the open dialog from inside its event loop, and then compare the returned answer.
 * Closing a box, or destroying its parent, must give the answer of its escape button.
 */
#include "widgets/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Answer = IDialogs::Answer;
using Buttons = IDialogs::Buttons;
using Icon = IDialogs::Icon;

struct BoxCase {
    const char *name;
    Icon icon;
    Buttons buttons;
    Answer defaultButton;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton shownDefault; // NoButton: Qt's own choice
    QMessageBox::StandardButton escape;
};

std::ostream &operator<<(std::ostream &out, const BoxCase &c)
{
    return out << c.name;
}

class BuildMessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BuildMessageBoxTest, HasTheAskedLook)
{
    const BoxCase &c = GetParam();
    // Declared before the box so that it is destroyed after it; a QWidget deletes the children it
    // still has when it goes.
    QWidget parent;
    const auto box = BuildMessageBox(&parent, c.icon, QStringLiteral(" Upozornenie"), QStringLiteral("Text"),
                                     c.buttons, c.defaultButton);
    EXPECT_EQ(box->icon(), c.shownIcon);
    EXPECT_EQ(box->standardButtons(), c.shownButtons);
    // In the DefaultNotOnTheBox case the asked default, Ok, is not among Yes and No, so no
    // particular default is expected, but the other checks still apply.
    if (c.shownDefault != QMessageBox::NoButton) {
        // defaultButton() returns a QPushButton pointer and button() a QAbstractButton pointer;
        // the cast gives both sides one type.
        EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()), box->button(c.shownDefault));
    }
    EXPECT_EQ(box->escapeButton(), box->button(c.escape));
    EXPECT_EQ(box->windowTitle(), " Upozornenie") << "the leading blank belongs to the title";
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->parentWidget(), &parent);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits, without the spaces that other tables' labels may have.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BuildMessageBoxTest,
    ::testing::Values(
        BoxCase{"Error", Icon::Error, Buttons::Ok, Answer::Ok, QMessageBox::Critical, QMessageBox::Ok,
                QMessageBox::Ok, QMessageBox::Ok},
        BoxCase{"Warning", Icon::Warning, Buttons::Ok, Answer::Ok, QMessageBox::Warning, QMessageBox::Ok,
                QMessageBox::Ok, QMessageBox::Ok},
        BoxCase{"Information", Icon::Information, Buttons::Ok, Answer::Ok, QMessageBox::Information,
                QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
        BoxCase{"Plain", Icon::None, Buttons::Ok, Answer::Ok, QMessageBox::NoIcon, QMessageBox::Ok,
                QMessageBox::Ok, QMessageBox::Ok},
        BoxCase{"QuestionNoByDefault", Icon::Question, Buttons::YesNo, Answer::No, QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No},
        BoxCase{"KeepChanges", Icon::Question, Buttons::SaveDiscardCancel, Answer::Save, QMessageBox::Question,
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, QMessageBox::Cancel},
        BoxCase{"DefaultNotOnTheBox", Icon::Question, Buttons::YesNo, Answer::Ok, QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, QMessageBox::No}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BuildMessageBox, TextIsPlainWithLineFeeds)
{
    const auto box = BuildMessageBox(nullptr, Icon::Error, QString(),
                                     QStringLiteral("Prosím, vyplňte <b>všetky</b>,\r\n\r\nčíselné údaje!"),
                                     Buttons::Ok, Answer::Ok);
    // Each CR LF pair becomes one line feed, so the blank line survives as two of them, and the
    // tags stay visible as typed because the format is plain text.
    EXPECT_EQ(box->text(), "Prosím, vyplňte <b>všetky</b>,\n\nčíselné údaje!");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

// Acts on the message box once it is open.
void whenBoxOpens(std::function<void(QMessageBox &)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // ASSERT_NE returns from the lambda on failure, so the action never receives a null box.
        ASSERT_NE(box, nullptr);
        action(*box);
    });
}

struct AnswerCase {
    const char *name;
    Buttons buttons;
    QMessageBox::StandardButton pressed; // NoButton: the box is closed
    Answer expected;
};

std::ostream &operator<<(std::ostream &out, const AnswerCase &c)
{
    return out << c.name;
}

class QtDialogsAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(QtDialogsAnswerTest, ReturnsTheButtonPressed)
{
    const AnswerCase &c = GetParam();
    // Capturing by reference is fine here, as the action runs while message() below is still
    // waiting.
    whenBoxOpens([&c](QMessageBox &box) {
        if (c.pressed == QMessageBox::NoButton)
            box.close();
        else
            box.button(c.pressed)->click();
    });
    TQtDialogs dialogs;
    // No is passed as the default in each case, even where the box has no such button, so the
    // results for Ok, Save or Cancel can't come from simply handing the default back.
    EXPECT_EQ(dialogs.message(nullptr, Icon::Question, QStringLiteral(" Erase"), QStringLiteral("Erase this record?"),
                              c.buttons, Answer::No),
              c.expected);
}

// The three closed cases fix what dismissing a box means: Ok when that is the only button, No for
// Yes and No, and Cancel when there is one.
INSTANTIATE_TEST_SUITE_P(Buttons, QtDialogsAnswerTest,
                         ::testing::Values(AnswerCase{"Ok", Buttons::Ok, QMessageBox::Ok, Answer::Ok},
                                           AnswerCase{"Yes", Buttons::YesNo, QMessageBox::Yes, Answer::Yes},
                                           AnswerCase{"No", Buttons::YesNo, QMessageBox::No, Answer::No},
                                           AnswerCase{"Save", Buttons::SaveDiscardCancel, QMessageBox::Save,
                                                      Answer::Save},
                                           AnswerCase{"Discard", Buttons::SaveDiscardCancel, QMessageBox::Discard,
                                                      Answer::Discard},
                                           AnswerCase{"Cancel", Buttons::SaveDiscardCancel, QMessageBox::Cancel,
                                                      Answer::Cancel},
                                           AnswerCase{"ClosedOk", Buttons::Ok, QMessageBox::NoButton, Answer::Ok},
                                           AnswerCase{"ClosedYesNo", Buttons::YesNo, QMessageBox::NoButton, Answer::No},
                                           AnswerCase{"ClosedSaveDiscardCancel", Buttons::SaveDiscardCancel,
                                                      QMessageBox::NoButton, Answer::Cancel}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(QtDialogs, ParentDestroyedWhileTheBoxIsOpen)
{
    // On the heap because the timer's action deletes it while message() is running; nothing may
    // touch it afterwards.
    auto *parent = new QWidget;
    whenBoxOpens([parent](QMessageBox &) { delete parent; });
    TQtDialogs dialogs;
    // The default is Yes but the expected answer is No, so losing the box counts as dismissing it
    // and never as agreeing.
    EXPECT_EQ(dialogs.message(parent, Icon::Question, QString(), QStringLiteral("?"), Buttons::YesNo, Answer::Yes),
              Answer::No);
}

// A choice box's buttons are the given words; whichever order the box lays
// them out in, the answer is the index the caller gave.
TEST(QtDialogs, AChoiceAnswersTheIndexOfTheButtonPressed)
{
    const QStringList buttons = {QStringLiteral("Reload and apply"), QStringLiteral("Reload without changes"),
                                 QStringLiteral("Cancel")};
    // The last two arguments are indexes into the button list: 0 is the default and 2 the escape
    // button, as the checks below confirm.
    const auto box = BuildChoiceBox(nullptr, Icon::Warning, QStringLiteral(" Changed"), QStringLiteral("a\r\nb"),
                                    buttons, 0, 2);
    QStringList shown;
    for (const QAbstractButton *button : box->buttons())
        shown << button->text();
    // Sorting removes the dependence on the layout order, which varies by platform. "Cancel" sorts
    // before both "Reload" texts, and "and" before "without", hence indexes 2, 0, 1 below.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{buttons[2], buttons[0], buttons[1]}));
    EXPECT_EQ(box->defaultButton()->text(), buttons[0]);
    EXPECT_EQ(box->escapeButton()->text(), buttons[2]);
    EXPECT_EQ(box->text(), QStringLiteral("a\nb"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);

    // -1: the box is closed without a button.
    for (int pressed : {0, 1, 2, -1}) {
        whenBoxOpens([&](QMessageBox &open) {
            // Handled first, as -1 must not reach buttons[pressed].
            if (pressed < 0) {
                open.close();
                return;
            }
            for (QAbstractButton *button : open.buttons()) {
                // Buttons are found by their text, so the words in the list must differ for
                // exactly one to be clicked.
                if (button->text() == buttons[pressed])
                    button->click();
            }
        });
        TQtDialogs dialogs;
        // A press returns its own index, while closing gives 2, the escape index passed in.
        EXPECT_EQ(dialogs.choice(nullptr, Icon::Warning, QStringLiteral(" Changed"), QStringLiteral("?"), buttons, 0, 2),
                  pressed < 0 ? 2 : pressed)
            << "pressed " << pressed;
    }

    auto *parent = new QWidget;
    whenBoxOpens([parent](QMessageBox &) { delete parent; });
    TQtDialogs dialogs;
    // Destroying the parent also gives the escape index, not the default 0.
    EXPECT_EQ(dialogs.choice(parent, Icon::Warning, QString(), QStringLiteral("?"), buttons, 0, 2), 2);
}

// Qt's own dialogs keep Qt's titles ("Save As" and "Print" in English) and
// begin them with the blank that every title of the program begins with; a
// title of the program's own stays as it is given.
TEST(QtDialogs, FileAndPrintDialogTitlesBeginWithABlank)
{
    const QString filter = QStringLiteral("Text (*.txt)");
    EXPECT_EQ(BuildSaveDialog(nullptr, QString(), QStringLiteral("OrvikTab.txt"), filter)->windowTitle(),
              QStringLiteral(" Save As"));
    // The given title already begins with a blank, and the result must not gain a second one.
    EXPECT_EQ(BuildSaveDialog(nullptr, QStringLiteral(" Uložiť"), QStringLiteral("OrvikTab.txt"), filter)->windowTitle(),
              QStringLiteral(" Uložiť"));
    QPrinter printer;
    EXPECT_EQ(BuildPrintDialog(printer, nullptr)->windowTitle(), QStringLiteral(" Print"));
}

// The save dialog proposes the name in the folder given and answers with the
// file chosen, or nothing when cancelled.
TEST(QtDialogs, SaveDialogAnswersWithTheChosenFile)
{
    // A fresh folder holds no file of the proposed name, so accepting the dialog raises no
    // question about overwriting.
    QTemporaryDir folder;
    const QString proposed = folder.filePath(QStringLiteral("OrvikTab.txt"));
    TQtDialogs dialogs;
    for (const bool accept : {true, false}) {
        // Queued before saveFileName(), which blocks until the dialog is accepted or rejected.
        QTimer::singleShot(0, [accept] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // QFileDialog declares accept() as protected, while QDialog has it public. Calling
            // through the base pointer compiles and, the function being virtual, still runs the
            // file dialog's own version.
            QDialog *box = dialog;
            accept ? box->accept() : box->reject();
        });
        const QString chosen = dialogs.saveFileName(nullptr, QString(), proposed, QStringLiteral("Text (*.txt)"));
        // QString compares null and empty as equal, so a cancelled dialog may answer with either.
        EXPECT_EQ(chosen, accept ? proposed : QString()) << (accept ? "accepted" : "cancelled");
    }
}

} // namespace
