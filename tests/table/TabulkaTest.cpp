/*
 * Drives table windows through their writer, with fake dialogs answering in place of a user, and
 * checks titles, status texts, questions, saved bytes and printed pages. A typical test opens a
 * window and appends text, sets the answers the dialogs are to give, triggers a menu item or key,
 * and then reads the recorded boxes, the files in a temporary folder or a PDF. Answers must be set
 * before the action, since the dialogs are asked while it runs. The fixtures for save names, close
 * questions and printing build on the first one, so they share its owner window, writer and
 * current language.
 */
#include "table/TableWriter.h"

#include "TableSupport.h"
#include "platform/Guard.h"
#include "support/ExpectBox.h"
#include "support/FileSizeLimit.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using Answer = IDialogs::Answer;
using Icon = IDialogs::Icon;

// The space in front belongs to these texts: they are compared exactly, so dropping it here fails
// the tests.
const QString slovakTitle = QStringLiteral(" Tabuľka výsledkov");
const QString notSavedSk = QStringLiteral(" Tabuľka výsledkov nie je uložená");
const QString savedSk = QStringLiteral(" Tabuľka výsledkov je uložená");

// Table windows opened below an owner window, as the main window opens them.
class TableWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works in a folder
        // that was not made.
        ASSERT_TRUE(folder.isValid());
        // Room below it on the screen for a table window.
        owner.setGeometry(120, 40, 400, 200);
        // Shown before a table opens, because the expected place is computed from the owner's
        // frame, and a window has no real frame until it is on the screen.
        owner.show();
    }

    // Just below the owner's frame, left edges aligned.
    QPoint belowOwner() const { return {owner.frameGeometry().left(), owner.frameGeometry().bottom() + 1}; }

    // Asks the writer for a window and returns the one it now writes into. That is the same window
    // while its table is unsaved, and a new one once it was saved. The reference lasts until that
    // window is closed and deleted.
    TfrmTabulka &Open()
    {
        writer.OpenTableWindow(slovakTitle);
        return *writer.frmTabulka();
    }

    // Goes through Open first, so after a save the text lands in a new window. A test that wants
    // to go on in the saved window calls AppendToTable on the writer alone, which stays with the
    // current one.
    TfrmTabulka &Write(const QString &text)
    {
        TfrmTabulka &window = Open();
        writer.AppendToTable(text);
        return window;
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    // A file that is missing or cannot be opened reads as empty, so tests for a missing file ask
    // QFile::exists instead.
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Looks a part of the window up by its object name, which makes those names something the
    // tests depend on. A missing part is recorded with its name before null is returned.
    template <class T>
    static T *child(const TfrmTabulka &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QPlainTextEdit *memo(const TfrmTabulka &window) { return child<QPlainTextEdit>(window, "Memo1"); }
    static void trigger(const TfrmTabulka &window, const char *item) { child<QAction>(window, item)->trigger(); }

    // Deleting a closed window is a posted event that waits for an event loop, and plain
    // processEvents calls outside one leave it pending. Sending these events by hand makes the
    // deletion happen now, so that a test can see it.
    static void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The order of these members matters: the writer comes last, so the dialogs, language and
    // owner it refers to exist before it and outlive it. Table windows are children of the owner
    // and are destroyed with it at the latest.
    QTemporaryDir folder;
    FakeDialogs dialogs;
    TUiLanguage language = ulSlovak;
    QWidget owner;
    // The language is handed over as a function, not as a value, so a test that assigns to the
    // member changes what the next question or box says. Windows already open keep their captions
    // until ApplyLanguage is called.
    TTableWriter writer{TTableHost{&owner, &dialogs, [this] { return language; },
                                   {QStringLiteral("Orvik 4.0"), QStringLiteral("Jana Nováková"),
                                    QStringLiteral("orvik.example.org")}}};
};

// ---------------------------------------------------------------- opening and writing

TEST_F(TableWindowTest, OpensBelowTheOwnerTitledAndMarked)
{
    TfrmTabulka &window = Open();
    EXPECT_EQ(window.parentWidget(), &owner);
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry().topLeft(), belowOwner());
    EXPECT_EQ(window.windowTitle(), slovakTitle);
    // A table counts as unsaved from the moment it opens, before any line is in it, while the
    // status text stays empty until the first line arrives.
    EXPECT_TRUE(window.TableModified());
    EXPECT_TRUE(writer.TableNotSaved());
    EXPECT_EQ(window.StatusText(), QString());
    EXPECT_EQ(memo(window)->toPlainText(), QString());
    // The size inside the frame; the title bar and borders that frameGeometry includes come on top
    // of it.
    EXPECT_EQ(window.size(), QSize(537, 194));
    EXPECT_EQ(memo(window)->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    const struct {
        const char *item;
        const char *caption;
    } menu[] = {{"mnuUlozit", "&Uložiť"}, {"mnuUlozitAko", "Uložiť &Ako"}, {"mnuTlacit", "&Tlačiť"},
                {"mnuZavrietTabulku", "&Zavrieť"}};
    EXPECT_EQ(child<QMenu>(window, "mnuTabulka")->title(), QStringLiteral("&Tabuľka"));
    for (const auto &m : menu) {
        EXPECT_EQ(child<QAction>(window, m.item)->text(), QString::fromUtf8(m.caption));
        EXPECT_TRUE(child<QAction>(window, m.item)->isEnabled());
    }
}

// An event handled in one round may post another, as a layout request does after a resize, so a
// single pass can leave the sizes measured afterwards out of date.
void LetTheWindowSettle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A month holds up to 31 lines of results.
TEST_F(TableWindowTest, AMonthCanBeSeenAtOnce)
{
    QString month;
    // Padding the day to two digits, 01 to 31, keeps the lines equally long, so none of them wraps
    // sooner than the others.
    for (int day = 1; day <= 31; ++day)
        month += QStringLiteral("SK - Bratislava, %1.jan.2008, [SEČ] =>   07:16:37,   12:05:24,   16:54:47\r\n")
                     .arg(day, 2, 10, QLatin1Char('0'));
    TfrmTabulka &window = Write(month);
    const QRect screen = window.screen()->availableGeometry();
    window.resize(screen.size());
    LetTheWindowSettle();
    // Makes sure the window really got the whole free area; otherwise the scroll bar below would
    // be judged at another size.
    EXPECT_EQ(window.size(), screen.size());
    // A scroll range that ends at 0 has nowhere to go, which means that all the lines fit in the
    // view.
    EXPECT_EQ(memo(window)->verticalScrollBar()->maximum(), 0) << "a part of the month is out of view";
}

// However small the user makes it, the status text shows whole in every
// language, and a few lines of the table.
TEST_F(TableWindowTest, ShrinksNoFurtherThanShowsTheStatusAndThreeLines)
{
    TfrmTabulka &window = Write(QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
    // Far below any usable size, so Qt stops at the window's minimum, and that minimum is what the
    // rest of the test measures.
    window.resize(1, 1);
    LetTheWindowSettle();
    EXPECT_EQ(window.size(), window.minimumSize());
    const QPlainTextEdit *edit = memo(window);
    // The viewport is measured rather than the editor, whose height also takes in its border and
    // any horizontal scroll bar.
    EXPECT_GE(edit->viewport()->height(), 3 * edit->fontMetrics().lineSpacing());

    QLabel *status = child<QStatusBar>(window, "StatusBar1")->findChild<QLabel *>();
    ASSERT_NE(status, nullptr);
    dialogs.savePath = path(QStringLiteral("t.txt"));
    for (const TUiLanguage shown : {ulSlovak, ulEnglish, ulHungarian}) {
        writer.ApplyLanguage(shown);
        // Unsaved comes first and saved second, so both status texts are measured in each
        // language. The append turns the table saved in the round before back into an unsaved one,
        // in the same window, since no new one is asked for.
        for (const bool saved : {false, true}) {
            if (saved)
                ASSERT_TRUE(window.SaveTable());
            else
                writer.AppendToTable(QStringLiteral("5\r\n"));
            LetTheWindowSettle();
            // A label cuts off text wider than its contents, so the room inside it must be at
            // least the width the font gives the text.
            EXPECT_GE(status->contentsRect().width(), status->fontMetrics().horizontalAdvance(status->text()))
                << status->text().toStdString();
        }
    }
}

TEST_F(TableWindowTest, TheWindowMovedByTheUserIsNotPlacedAgain)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    window.move(300, 300);
    // With the owner elsewhere, a window placed afresh would land at a different point, and the
    // position checked below would show it.
    owner.move(10, 10);
    // The table is still unsaved, so the second Write must come back with the same window;
    // comparing addresses proves it.
    EXPECT_EQ(&Write(QStringLiteral("b\r\n")), &window);
    EXPECT_EQ(window.pos(), QPoint(300, 300));
}

TEST_F(TableWindowTest, AppendingKeepsTheUsersCursorAndUndoAndChangesOncePerLine)
{
    TfrmTabulka &window = Write(QStringLiteral("SK - Sliač, 04.feb.2008\r\n"));
    QPlainTextEdit *edit = memo(window);
    QTextCursor cursor = edit->textCursor();
    // Position 5 is just behind "SK - ", in front of the town's name. Typing two letters there
    // moves the cursor to 7, where it must still be after the four appended lines.
    cursor.setPosition(5);
    edit->setTextCursor(cursor);
    QTest::keyClicks(edit, QStringLiteral("xy"));
    const int undoSteps = edit->document()->availableUndoSteps();
    ASSERT_GT(undoSteps, 0);

    QSignalSpy changes(edit, &QPlainTextEdit::textChanged);
    // The endings differ on purpose: CR LF, a lone CR, a lone LF, and an empty line. Each must end
    // exactly one line, so a CR LF counted twice would show up as an extra blank line in the text
    // compared below.
    for (const char *line : {"line one\r\n", "line two\r", "line three\n", "\r\n"})
        writer.AppendToTable(QString::fromUtf8(line));

    // One signal per appended line: inserting the text and its line end as separate edits would
    // give more than four.
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(edit->textCursor().position(), 7);
    EXPECT_GE(edit->document()->availableUndoSteps(), undoSteps) << "the user's undo steps were dropped";
    EXPECT_EQ(window.TableText(), QStringLiteral("SK - xySliač, 04.feb.2008\nline one\nline two\nline three\n\n"));
    EXPECT_EQ(window.StatusText(), notSavedSk);
}

TEST_F(TableWindowTest, StatusAndSaveItemFollowChangesAndSaves)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    QAction *save = child<QAction>(window, "mnuUlozit");
    EXPECT_EQ(window.StatusText(), notSavedSk);
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(window.SaveTable());
    EXPECT_EQ(window.StatusText(), savedSk);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(window.TableModified());
    EXPECT_FALSE(writer.TableNotSaved());

    // Two separate states are told apart here. Typing makes the window's own table modified again,
    // with its status text and save item, while the writer's flag stays as the save left it.
    QTest::keyClicks(memo(window), QStringLiteral("z"));
    EXPECT_EQ(window.StatusText(), notSavedSk);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(window.TableModified());
    EXPECT_FALSE(writer.TableNotSaved()) << "typing changed the unsaved-table flag";
}

// What a table window shows in one language, and its close question.
struct WindowTexts {
    TUiLanguage language;
    const char *title;
    const char *menu;
    const char *saveItem;
    const char *closeItem;
    const char *notSaved;
    const char *saved;
    const char *questionTitle;
    const char *question;
};

// Slovak comes last because the windows open in Slovak: going to English, Hungarian and back makes
// each step a real change, so captions left over from the language before cannot pass.
const WindowTexts windowTexts[] = {
    {ulEnglish, " Table of results", "&Table", "&Save", "&Close", " Table of results is not saved",
     " Table of results is saved", " Confirmation", "Table of results is modified. Save the table?"},
    {ulHungarian, " Eredmények táblázata", "&Táblázat", "&Mentés", "&Kilépés", " Az eredmények táblázata nincs mentve",
     " Az eredmények táblázat mentve van", " Megerősítés", "Az eredmények táblázata megváltozott. Menteni?"},
    {ulSlovak, " Tabuľka výsledkov", "&Tabuľka", "&Uložiť", "&Zavrieť", " Tabuľka výsledkov nie je uložená",
     " Tabuľka výsledkov je uložená", " Potvrdenie", "Tabuľka výsledkov bola zmenená. Uložiť zmeny?"},
};

// A saved table and the one being written into follow every switch, the
// older one too, though it is written to no more.
TEST_F(TableWindowTest, ASwitchOfTheLanguageReachesTheTitleMenuAndStatusOfEveryTable)
{
    TfrmTabulka &saved = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(saved.SaveTable());
    // The first table is saved, so this opens a second window; the two then show the saved and the
    // unsaved status text side by side.
    TfrmTabulka &written = Write(QStringLiteral("b\r\n"));
    ASSERT_NE(&written, &saved);

    for (const WindowTexts &texts : windowTexts) {
        SCOPED_TRACE(texts.title);
        // Both are needed: the member is what the close question asks for, and ApplyLanguage
        // relabels the windows already open.
        language = texts.language;
        writer.ApplyLanguage(texts.language);
        for (const TfrmTabulka *window : {&saved, &written}) {
            EXPECT_EQ(window->windowTitle(), QString::fromUtf8(texts.title));
            EXPECT_EQ(child<QMenu>(*window, "mnuTabulka")->title(), QString::fromUtf8(texts.menu));
            EXPECT_EQ(child<QAction>(*window, "mnuUlozit")->text(), QString::fromUtf8(texts.saveItem));
            EXPECT_EQ(child<QAction>(*window, "mnuZavrietTabulku")->text(), QString::fromUtf8(texts.closeItem));
        }
        EXPECT_EQ(saved.StatusText(), QString::fromUtf8(texts.saved));
        EXPECT_EQ(written.StatusText(), QString::fromUtf8(texts.notSaved));

        dialogs.messages.clear();
        // Cancel makes close() return false and keeps the window, so the next language can ask the
        // same question again.
        dialogs.answers = {Answer::Cancel};
        EXPECT_FALSE(written.close());
        ExpectBox(dialogs, Icon::Question, QString::fromUtf8(texts.questionTitle), QString::fromUtf8(texts.question));
    }
}

TEST_F(TableWindowTest, AnEmptyStatusStaysEmptyThroughASwitch)
{
    TfrmTabulka &window = Open();
    // With no line written yet there is no status to translate. The switch must not bring up a
    // "not saved" text, but the first line after it must use the new language.
    writer.ApplyLanguage(ulEnglish);
    EXPECT_EQ(window.StatusText(), QString());
    writer.AppendToTable(QStringLiteral("a\r\n"));
    EXPECT_EQ(window.StatusText(), QStringLiteral(" Table of results is not saved"));
}

TEST_F(TableWindowTest, HungarianMenusForAWindowCreatedInHungarian)
{
    // Set before the window exists, and ApplyLanguage is not called: the captions have to come
    // from the language asked for while the window is made.
    language = ulHungarian;
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    EXPECT_EQ(child<QMenu>(window, "mnuTabulka")->title(), QStringLiteral("&Táblázat"));
    EXPECT_EQ(child<QAction>(window, "mnuUlozitAko")->text(), QStringLiteral("M&entés másként"));
    EXPECT_EQ(child<QAction>(window, "mnuZavrietTabulku")->text(), QStringLiteral("&Kilépés"));
    EXPECT_EQ(window.StatusText(), QStringLiteral(" Az eredmények táblázata nincs mentve"));
}

// ---------------------------------------------------------------- saving

struct SaveCase {
    const char *name;
    const char *typed;  // in the dialog, relative to the test's folder
    const char *stored; // the file written
};

std::ostream &operator<<(std::ostream &out, const SaveCase &c)
{
    return out << c.name;
}

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring in beside the one from the window fixture.
class SaveNameTest : public TableWindowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveNameTest, TheFirstSaveAsksForANameAndAddsTxtWhenNoneIsTyped)
{
    const SaveCase &c = GetParam();
    // The case with a dot in its folder needs that folder to exist, or the save would fail for a
    // reason that has nothing to do with the name.
    QDir(folder.path()).mkpath(QStringLiteral("sub.dir"));
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QString::fromUtf8(c.typed));
    trigger(window, "mnuUlozit");

    // Fatal, because the next lines index the first request, which does not exist when no dialog
    // was opened.
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("OrvikTab"));
    EXPECT_EQ(dialogs.saveRequests[0].filter, QStringLiteral("text (*.txt)"));
    EXPECT_EQ(window.TableFileName(), path(QString::fromUtf8(c.stored)));
    EXPECT_EQ(read(QString::fromUtf8(c.stored)), "a\r\n");
    EXPECT_TRUE(dialogs.messages.empty());

    // Later saves go to the same file without a dialog.
    writer.AppendToTable(QStringLiteral("b\r\n"));
    trigger(window, "mnuUlozit");
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(read(QString::fromUtf8(c.stored)), "a\r\nb\r\n");
}

// An extension is looked for in the file's own name: vysledky.dat stays as typed, while
// sub.dir/tab becomes sub.dir/tab.txt, because its dot belongs to the folder. Searching the whole
// path for a dot would leave that last file without .txt.
INSTANTIATE_TEST_SUITE_P(Names, SaveNameTest,
                         ::testing::Values(SaveCase{"NoExtension", "OrvikTab", "OrvikTab.txt"},
                                           SaveCase{"TxtTyped", "vysledky.txt", "vysledky.txt"},
                                           SaveCase{"OtherExtension", "vysledky.dat", "vysledky.dat"},
                                           SaveCase{"DotInTheFolderOnly", "sub.dir/tab", "sub.dir/tab.txt"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TableWindowTest, ACancelledSaveRemembersNothingAndTheNextSaveAsksAgain)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    // An empty path is how the fake save dialog reports that the user cancelled.
    dialogs.savePath.clear();
    EXPECT_FALSE(window.SaveTable());
    EXPECT_EQ(window.TableFileName(), QString());
    EXPECT_TRUE(window.TableModified());
    EXPECT_TRUE(writer.TableNotSaved());
    EXPECT_EQ(window.StatusText(), notSavedSk);

    dialogs.savePath = path(QStringLiteral("t.txt"));
    EXPECT_TRUE(window.SaveTable());
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    // The default name is proposed again: a cancelled dialog must leave nothing behind that the
    // next one could offer.
    EXPECT_EQ(dialogs.saveRequests[1].proposedName, QStringLiteral("OrvikTab"));
}

TEST_F(TableWindowTest, SaveAsProposesTheLastNameAndRemembersTheNewOne)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("first.txt"));
    ASSERT_TRUE(window.SaveTable());

    // Save as does not wait for a change.
    dialogs.savePath = path(QStringLiteral("second.txt"));
    trigger(window, "mnuUlozitAko");
    ASSERT_EQ(dialogs.saveRequests.size(), 2u);
    // After a save the proposal is the full path of the last file, not the default name, so the
    // dialog can start in that file's folder.
    EXPECT_EQ(dialogs.saveRequests[1].proposedName, path(QStringLiteral("first.txt")));
    EXPECT_EQ(window.TableFileName(), path(QStringLiteral("second.txt")));
    EXPECT_EQ(read(QStringLiteral("second.txt")), "a\r\n");

    writer.AppendToTable(QStringLiteral("b\r\n"));
    trigger(window, "mnuUlozit");
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(read(QStringLiteral("second.txt")), "a\r\nb\r\n");
    // The earlier file keeps its single line, which shows that the later save went to the new name
    // alone.
    EXPECT_EQ(read(QStringLiteral("first.txt")), "a\r\n");
}

TEST_F(TableWindowTest, SavingAnUnchangedTableDoesNothing)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(window.SaveTable());
    // The file is altered behind the window's back, so a save that wrote the unchanged table
    // anyway would replace these words and be noticed.
    write(QStringLiteral("t.txt"), "changed outside");
    trigger(window, "mnuUlozit");
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(read(QStringLiteral("t.txt")), "changed outside");
}

// The bytes from the Windows-1250 code chart: š 9A, ľ BE, č E8, ô F4, ž 9E,
// ý FD, Č C8, Ľ BC, Ť 8D, no-break space A0.
TEST_F(TableWindowTest, TheFileHoldsTheWindowsTextInWindows1250WithCrLf)
{
    TfrmTabulka &window = Write(QStringLiteral("SK - Košice, 04.feb.2008\r\n"));
    writer.AppendToTable(QStringLiteral("\r\n"));
    // The user edits by hand: a line of their own at the end.
    QPlainTextEdit *edit = memo(window);
    // Inserting happens at the cursor, so it is moved behind the appended lines first. The added
    // text has no line end, and the file must not gain one.
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(QString::fromUtf8("ľčôžý ČĽŤ\u00a0!"));
    dialogs.savePath = path(QStringLiteral("OrvikTab"));
    ASSERT_TRUE(window.SaveTable());
    // The last byte before the exclamation mark is A0, the no-break space.
    // QTextDocument::toPlainText turns that character into an ordinary space, so a file written
    // from it would hold 20 here.
    EXPECT_EQ(read(QStringLiteral("OrvikTab.txt")).toHex(' '),
              QByteArray("SK - Ko\x9a" "ice, 04.feb.2008\r\n\r\n\xbe\xe8\xf4\x9e\xfd \xc8\xbc\x8d\xa0!").toHex(' '));
}

// Whoever runs the test cannot write into /proc/self.
TEST_F(TableWindowTest, AFailedSaveIsReportedAndTheTableStaysUnsaved)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = QStringLiteral("/proc/self/OrvikTab.txt");
    trigger(window, "mnuUlozit");

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Orvik 4.0"));
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("/proc/self/OrvikTab.txt")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(window.TableModified());
    EXPECT_TRUE(writer.TableNotSaved());
    EXPECT_EQ(window.StatusText(), notSavedSk);
    EXPECT_TRUE(child<QAction>(window, "mnuUlozit")->isEnabled());
    // Unlike a cancelled dialog, a failed write keeps the chosen name, while the table still
    // counts as unsaved.
    EXPECT_EQ(window.TableFileName(), QStringLiteral("/proc/self/OrvikTab.txt"));
}

TEST_F(TableWindowTest, AWriteCutShortLeavesTheEarlierFileWhole)
{
    TfrmTabulka &window = Write(QStringLiteral("first\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(window.SaveTable());
    // Appended to the window itself, not through the writer. The 4096 letters are far more than
    // the 64 bytes allowed below, so the write must fail part of the way.
    window.AppendText(QString(4096, u'x'));
    {
        // The braces end the limit straight after the save, so it does not affect the reading and
        // checking that follow.
        const FileSizeLimit limit(64);
        trigger(window, "mnuUlozit");
    }
    EXPECT_EQ(dialogs.messages.size(), 1u);
    // All seven bytes of the first save are still there. Opening the file for writing and
    // truncating it would have lost them before the failure was known.
    EXPECT_EQ(read(QStringLiteral("t.txt")), "first\r\n");
    EXPECT_TRUE(window.TableModified());
}

TEST_F(TableWindowTest, CharactersOutsideWindows1250AreNamedBeforeSaving)
{
    TfrmTabulka &window = Write(QString::fromUtf8("Tromsø → 中\r\n"));
    // Changed after the window was made in Slovak: the question follows the language of the
    // moment, not that of the window's captions.
    language = ulEnglish;
    dialogs.savePath = path(QStringLiteral("t.txt"));

    dialogs.answers = {Answer::No};
    EXPECT_FALSE(window.SaveTable());
    ExpectBox(dialogs, Icon::Question, QStringLiteral(" Confirmation"),
              QString::fromUtf8("These characters cannot be kept in a Windows-1250 file: ø (U+00F8), → (U+2192), "
                                "中 (U+4E2D)\r\n\r\nSave them as »?«?"));
    EXPECT_EQ(dialogs.messages[0].buttons, IDialogs::Buttons::YesNo);
    // The order of the questions matters: first whether losing characters is acceptable, then the
    // name. Asked the other way round, the user would pick a file and then see nothing saved.
    EXPECT_TRUE(dialogs.saveRequests.empty()) << "the name was asked for a save that does not happen";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("t.txt"))));
    EXPECT_TRUE(window.TableModified());
    EXPECT_TRUE(writer.TableNotSaved());

    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(window.SaveTable());
    // One question mark stands for each lost character, while the spaces and the CR LF stay:
    // "Tromsø → 中" becomes "Troms? ? ?".
    EXPECT_EQ(read(QStringLiteral("t.txt")), "Troms? ? ?\r\n");
    EXPECT_EQ(memo(window)->toPlainText(), QString::fromUtf8("Tromsø → 中\n")) << "the window's text was changed";
}

// ---------------------------------------------------------------- closing

struct CloseCase {
    const char *name;
    Answer answer;
    // When false, the path stays empty and the save dialog counts as cancelled.
    bool fileChosen; // the save dialog, for Save
    bool closes;
    bool written;
};

std::ostream &operator<<(std::ostream &out, const CloseCase &c)
{
    return out << c.name;
}

class CloseQuestionTest : public TableWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestionTest, DecidesWhetherTheWindowCloses)
{
    const CloseCase &c = GetParam();
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    // A QPointer turns null when its object is deleted, so it can be asked after the close, when
    // the plain reference may no longer be used.
    QPointer<TfrmTabulka> alive(&window);
    QSignalSpy closed(&window, &TfrmTabulka::closed);
    dialogs.answers = {c.answer};
    if (c.fileChosen)
        dialogs.savePath = path(QStringLiteral("t.txt"));

    trigger(window, "mnuZavrietTabulku");
    // Must come before the checks: a closed window is still in memory until its pending deletion
    // is delivered, and the pointer would not be null yet.
    DeleteClosedWindows();

    ASSERT_GE(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral(" Potvrdenie"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Tabuľka výsledkov bola zmenená. Uložiť zmeny?"));
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Question);
    EXPECT_EQ(dialogs.messages[0].buttons, IDialogs::Buttons::SaveDiscardCancel);
    EXPECT_EQ(dialogs.messages[0].defaultButton, Answer::Save);
    EXPECT_EQ(alive.isNull(), c.closes);
    EXPECT_EQ(closed.count(), c.closes ? 1 : 0);
    // Closing clears the writer's flag even when the lines were discarded, for there is no longer
    // a table to save; a window kept open leaves it set.
    EXPECT_EQ(writer.TableNotSaved(), !c.closes);
    EXPECT_EQ(QFile::exists(path(QStringLiteral("t.txt"))), c.written);
}

// Save closes the window only if the save goes through: cancelling the file dialog after choosing
// Save leaves the window open and no file written, the same outcome as Cancel.
INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         ::testing::Values(CloseCase{"SaveSaves", Answer::Save, true, true, true},
                                           CloseCase{"SaveButTheDialogIsCancelled", Answer::Save, false, false, false},
                                           CloseCase{"DiscardClosesWithoutSaving", Answer::Discard, false, true, false},
                                           CloseCase{"CancelKeepsItOpen", Answer::Cancel, false, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TableWindowTest, ASavedTableClosesWithoutAQuestion)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(window.SaveTable());
    EXPECT_TRUE(window.close());
    // The table has not changed since the save, so there is nothing to ask about; a box recorded
    // here would mean a needless question.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TableWindowTest, AFailedSaveFromTheCloseQuestionKeepsTheWindowOpen)
{
    // The box speaks the language of the window that owns the table.
    SetWindowLanguage(&owner, ulSlovak);
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.answers = {Answer::Save};
    dialogs.savePath = QStringLiteral("/proc/self/t.txt");
    EXPECT_FALSE(window.close());
    // Two boxes in order: the close question at index 0, then the error of the failed save at
    // index 1. Fatal, since the second one is indexed below.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Orvik 4.0"));
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(QStringLiteral("Súbor »/proc/self/t.txt« sa nedá zapísať: ")))
        << dialogs.messages[1].text.toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(writer.TableNotSaved());
}

TEST_F(TableWindowTest, LinesAfterASaveGoIntoANewWindowTheSavedOneStaysAsItIs)
{
    TfrmTabulka &first = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(first.SaveTable());

    // Moves the place below the owner clear of the first window, so the new one is expected
    // exactly there and not cascaded.
    owner.move(200, 20);
    TfrmTabulka &second = Write(QStringLiteral("b\r\n"));
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.frameGeometry().topLeft(), belowOwner());
    EXPECT_TRUE(first.isVisible());
    // Each window holds its own line and nothing of the other's, so the second table neither
    // copies the first nor adds to it.
    EXPECT_EQ(first.TableText(), QStringLiteral("a\n"));
    EXPECT_EQ(second.TableText(), QStringLiteral("b\n"));
    EXPECT_TRUE(writer.TableNotSaved());
}

// The saved table stays open where it opened: the next one must not hide it.
TEST_F(TableWindowTest, ASecondTableIsCascadedFromTheFirstStillOpen)
{
    TfrmTabulka &first = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(first.SaveTable());
    TfrmTabulka &second = Write(QStringLiteral("b\r\n"));

    const QRect earlier = first.frameGeometry();
    const QRect later = second.frameGeometry();
    EXPECT_EQ(earlier.topLeft(), belowOwner());
    // Only the direction is checked, right and down, because the sizes of the frames depend on the
    // window manager.
    EXPECT_GT(later.left(), earlier.left());
    EXPECT_GT(later.top(), earlier.top()) << "the first one's title bar is hidden";
    EXPECT_FALSE(later.intersects(owner.frameGeometry()));
    EXPECT_TRUE(owner.screen()->availableGeometry().contains(later));
}

// The flag belongs to the table being written into: an older table, saved
// or closed, must not declare the newer one's lines saved.
TEST_F(TableWindowTest, AnOlderTableSavedOrClosedLeavesTheNewerOneUnsaved)
{
    TfrmTabulka &first = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("first.txt"));
    ASSERT_TRUE(first.SaveTable());
    Write(QStringLiteral("b\r\n"));
    ASSERT_TRUE(writer.TableNotSaved());

    // Makes the older table modified again: saving an unchanged one does nothing, and the check
    // after it would then prove nothing.
    QTest::keyClicks(memo(first), QStringLiteral("z"));
    ASSERT_TRUE(first.SaveTable());
    EXPECT_TRUE(writer.TableNotSaved());
    ASSERT_TRUE(first.close());
    EXPECT_TRUE(writer.TableNotSaved());

    dialogs.answers = {Answer::Discard};
    // The writer's current window is the newer table, so discarding this one is what clears the
    // flag.
    ASSERT_TRUE(writer.frmTabulka()->close());
    EXPECT_FALSE(writer.TableNotSaved());
}

// ---------------------------------------------------------------- printing

class TablePrintTest : public TableWindowTest {
protected:
    void SetUp() override
    {
        TableWindowTest::SetUp();
        // The function reads the path and paper size when a print starts, not now, so a test may
        // still assign another paper size after SetUp.
        dialogs.setUpPrinter = [this](QPrinter &printer) { PrintToPdf(printer, pdf, paper); };
    }

    // Can be computed here because the base fixture, with its temporary folder, is complete before
    // the members of this class are initialised.
    QString pdf = path(QStringLiteral("table.pdf"));
    QSize paper = sixLinePaper;
};

TEST_F(TablePrintTest, ThirteenLinesPrintOnThreeNumberedPagesWithTheHeader)
{
    QString lines;
    // Thirteen lines at six to a page fill two pages and leave one line for a third: 6 + 6 + 1.
    for (int i = 1; i <= 13; ++i)
        lines += QStringLiteral("Riadok %1 Žilina\r\n").arg(i, 2, 10, QLatin1Char('0'));
    TfrmTabulka &window = Write(lines);
    trigger(window, "mnuTlacit");

    ExpectBox(dialogs, Icon::None, QStringLiteral("Orvik 4.0"), QStringLiteral("Prebieha tlač výsledkov, počet strán: 3"));
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    const int perPage[] = {6, 6, 1};
    int line = 1;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        const QStringList text = TextLines(pages[page]);
        // Two more than the table's own lines, for the header at the top and the page number at
        // the bottom; blank lines were taken out before.
        ASSERT_EQ(text.size(), perPage[page] + 2) << pages[page].toStdString();
        EXPECT_TRUE(text.first().startsWith(QStringLiteral("Orvik 4.0"))) << text.first().toStdString();
        EXPECT_TRUE(text.first().contains(QStringLiteral("Jana Nováková")));
        EXPECT_TRUE(text.first().endsWith(QStringLiteral("orvik.example.org")));
        // The line number runs on from page to page, so a line lost or printed twice at a page
        // break shifts all that follow and fails.
        for (int i = 0; i < perPage[page]; ++i, ++line)
            EXPECT_EQ(text[1 + i], QStringLiteral("Riadok %1 Žilina").arg(line, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(text.last(), QStringLiteral("- %1 -").arg(page + 1));
    }
}

TEST_F(TablePrintTest, ThePageCountIsToldInTheLanguageOfTheMoment)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    const struct {
        TUiLanguage language;
        const char *text;
    } cases[] = {{ulEnglish, "1 pages printed"}, {ulHungarian, "1 oldal nyomtatva"}};
    for (const auto &c : cases) {
        dialogs.messages.clear();
        // ApplyLanguage is left out on purpose: the window stays labelled in Slovak while the
        // message must already use the new language.
        language = c.language;
        trigger(window, "mnuTlacit");
        ExpectBox(dialogs, Icon::None, QStringLiteral("Orvik 4.0"), QString::fromUtf8(c.text));
    }
}

TEST_F(TablePrintTest, AFailureOfAnyKindShowsOnlyThePrinterErrorBox)
{
    // 72 points are one inch, and the two margins of 0.8 inch need 1.6, so no text area is left
    // and the print must fail.
    paper = QSize(72, 72); // no room inside the margins
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    for (const TUiLanguage shown : {ulSlovak, ulEnglish, ulHungarian}) {
        language = shown;
        dialogs.messages.clear();
        trigger(window, "mnuTlacit");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
    }
    // The loop ends in Hungarian, so this compares the whole box in that language; for the other
    // two the loop checks just that a single error box came.
    ExpectBox(dialogs, Icon::Error, QStringLiteral(" Nyomtatási hiba"), QStringLiteral("Hiba történt a nyomtatás alatt"));

}

// A PDF that cannot be written is no printer that is not ready: the box
// names the file and the system's reason, after the program's own words.
TEST_F(TablePrintTest, APdfThatCannotBeWrittenIsNamedWithTheReason)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    const QString unwritable = QStringLiteral("/proc/self/t.pdf");
    // The name alone is set: its .pdf ending makes QPrinter write a PDF, so the failure comes from
    // the file and not from a printer.
    dialogs.setUpPrinter = [&unwritable](QPrinter &printer) { printer.setOutputFileName(unwritable); };
    trigger(window, "mnuTlacit");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral(" Chyba tlače"));
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Súbor »%1« sa nedá zapísať: ").arg(unwritable)))
        << dialogs.messages[0].text.toStdString();

    // A full disk, as a file size limit makes it: no PDF, and the reason.
    dialogs.messages.clear();
    language = ulEnglish;
    dialogs.setUpPrinter = [this](QPrinter &printer) { PrintToPdf(printer, pdf, sixLinePaper); };
    {
        // 64 bytes are too few for any PDF, so writing it runs into the limit.
        const FileSizeLimit limit(64);
        trigger(window, "mnuTlacit");
    }
    // EFBIG is the system's error for a file grown past its limit. Its text is taken from strerror
    // instead of written out, as it depends on the system and its locale.
    ExpectBox(dialogs, Icon::Error, QStringLiteral(" Printer error"),
              QStringLiteral("Cannot write file \"%1\": %2.").arg(pdf, QString::fromLocal8Bit(std::strerror(EFBIG))));
    // A failed print must not leave a piece of a PDF behind that could be taken for the result.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(TablePrintTest, ACancelledPrintDialogPrintsNothing)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.printerChosen = false;
    trigger(window, "mnuTlacit");
    // Shows that the dialog was really asked for; without this, a menu item that did nothing would
    // pass the other two checks as well.
    EXPECT_EQ(dialogs.printerRequests, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

// A result line is wider than the window made narrow, and the page holds it whole.
TEST_F(TablePrintTest, ALineTheWindowWrapsIsPrintedWhole)
{
    const QString line = QStringLiteral("SK - Bratislava, 04.feb.2008, [SELČ] =>   07:16:37,   12:05:24,   16:54:47");
    TfrmTabulka &window = Write(line + QStringLiteral("\r\n"));
    window.resize(window.minimumSize());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QTextBlock block = memo(window)->document()->firstBlock();
    // A plain text edit lays its blocks out when they are needed. Asking for the block's rectangle
    // forces that, or the line count read next could be that of a block not yet laid out.
    memo(window)->document()->documentLayout()->blockBoundingRect(block);
    ASSERT_GT(block.layout()->lineCount(), 1) << "the window does not wrap the line";

    trigger(window, "mnuTlacit");
    const QStringList text = TextLines(PdfPages(pdf).value(0));
    // The header, one result line and the page number; a line broken as in the window would give
    // more.
    ASSERT_EQ(text.size(), 3) << PdfPages(pdf).value(0).toStdString();
    // Runs of blanks are reduced to one on both sides, since pdftotext need not give back the same
    // number of spaces between columns.
    EXPECT_EQ(text[1].simplified(), line.simplified());
}

// Letter paper is 850 pixels wide at 100 dpi; between margins of 0.8 inch the
// text runs from 80 to 770. Words of six letters or fewer leave no gap at the
// right wider than about 60 pixels, where the text area ends.
TEST_F(TablePrintTest, ALineWiderThanThePageBreaksAtItsRightMarginOnly)
{
    const QStringList words = {QStringLiteral("Žilina"), QStringLiteral("Sliač"), QStringLiteral("Nitra"),
                               QStringLiteral("Senec"), QStringLiteral("Ilava")};
    QStringList line;
    // Sixty words, the five towns over and over, are too wide for one printed line, and breaks can
    // fall between short words.
    for (int i = 0; i < 60; ++i)
        line << words[i % words.size()];
    paper = QSize(612, 792);
    TfrmTabulka &window = Write(line.join(u' ') + QStringLiteral("\r\n"));
    // A narrow window wraps the text much sooner than the page does, so a print that followed the
    // window's breaks would end well short of the right margin.
    window.resize(window.minimumSize());
    trigger(window, "mnuTlacit");

    const QStringList text = TextLines(PdfPages(pdf).value(0));
    ASSERT_GT(text.size(), 3) << "the line was not broken";
    // Without the header and the page number, the pieces joined by single blanks must give the
    // whole line again, so breaks fall between words and no word is lost or repeated.
    EXPECT_EQ(text.mid(1, text.size() - 2).join(u' '), line.join(u' '));

    const QImage page = PdfFirstPage(pdf);
    ASSERT_FALSE(page.isNull());
    // Counts clearly dark pixels in a rectangle whose right and lower ends are not included. The
    // threshold of 100 leaves out the pale edges that smoothing gives to letters.
    auto darkIn = [&page](int fromX, int toX, int fromY, int toY) {
        int dark = 0;
        for (int y = fromY; y < toY; ++y) {
            for (int x = fromX; x < toX; ++x)
                dark += qGray(page.pixel(x, y)) < 100;
        }
        return dark;
    };
    // Starts two pixels beyond the edge at 770 to allow for rounding, and 80 pixels down, so that
    // the header is not counted.
    EXPECT_EQ(darkIn(772, page.width(), 80, page.height()), 0) << "text past the right margin";
    // The lines start 80 pixels down, 100 / 6 apart; the last one is shorter.
    const qsizetype pieces = text.size() - 2;
    // The last piece is left out, since it ends wherever the words run out.
    for (int i = 0; i + 1 < pieces; ++i) {
        // For example, the fourth line, i = 3, starts at 80 + 50 = 130. The strip checked is 16
        // pixels high, just under the pitch of about 16.7, so it stays clear of the next line.
        const int top = 80 + int(i * 100.0 / 6);
        EXPECT_GT(darkIn(710, 772, top, top + 16), 0) << "line " << i + 1 << " ends short of the margin";
    }
}

// ---------------------------------------------------------------- keys

// Qt counts a window active while a window of the same owner is: only the
// application knows which one has the focus.
void Activate(TfrmTabulka &window)
{
    window.activateWindow();
    // A fatal failure in a helper ends just the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
}

// Each key acts in the table window that has the focus, not in another one.
TEST_F(TablePrintTest, CtrlSSavesAndCtrlPPrintsTheActiveTable)
{
    TfrmTabulka &first = Write(QStringLiteral("first\r\n"));
    dialogs.savePath = path(QStringLiteral("first.txt"));
    ASSERT_TRUE(first.SaveTable());
    TfrmTabulka &second = Write(QStringLiteral("second\r\n"));
    // Gives the older table something to save as well, past the writer, which goes on with the
    // second. With both modified, a key that reached the wrong window would change the wrong file.
    first.AppendText(QStringLiteral("more\r\n"));

    ASSERT_NO_FATAL_FAILURE(Activate(second));
    dialogs.savePath = path(QStringLiteral("second.txt"));
    QTest::keyClick(memo(second), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(read(QStringLiteral("second.txt")), "second\r\n");
    // The added line is not in the file yet, so Ctrl+S in the second window left the first one
    // alone.
    EXPECT_EQ(read(QStringLiteral("first.txt")), "first\r\n");

    QTest::keyClick(memo(second), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.printerRequests, 1);
    // Index 0 is the header, so the table's first line is at 1; value() gives an empty string
    // rather than failing when the page or line is missing.
    EXPECT_EQ(TextLines(PdfPages(pdf).value(0)).value(1), QStringLiteral("second"));

    ASSERT_NO_FATAL_FAILURE(Activate(first));
    QTest::keyClick(memo(first), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(read(QStringLiteral("first.txt")), "first\r\nmore\r\n");
    EXPECT_EQ(dialogs.saveRequests.size(), 2u) << "a table with a name asked for one";
}

TEST_F(TableWindowTest, KeysTheTableDoesNotUseReachTheProgramsShortcuts)
{
    QWidget other;
    QAction help(&other);
    help.setShortcut(QKeySequence(Qt::Key_F1));
    // An application shortcut works whichever of the program's windows is active, so it must fire
    // although the action belongs to another window.
    help.setShortcutContext(Qt::ApplicationShortcut);
    other.addAction(&help);
    other.show();
    QSignalSpy triggered(&help, &QAction::triggered);

    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    memo(window)->setFocus();
    // The key goes to the editor, which has the focus. If the editor or its window kept it, the
    // action would not fire and the count would stay 0.
    QTest::keyClick(memo(window), Qt::Key_F1);
    EXPECT_EQ(triggered.count(), 1);
}

} // namespace
