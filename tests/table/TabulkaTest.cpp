#include "table/TableWriter.h"

#include "TableSupport.h"
#include "support/ExpectBox.h"
#include "support/FileSizeLimit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using Answer = IDialogs::Answer;
using Icon = IDialogs::Icon;

const QString slovakTitle = QStringLiteral(" Tabuľka výsledkov");
const QString notSavedSk = QStringLiteral(" Tabuľka výsledkov nie je uložená");
const QString savedSk = QStringLiteral(" Tabuľka výsledkov je uložená");

// Table windows opened below an owner window, as the main window opens them.
class TableWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        owner.move(120, 40);
        owner.show();
    }

    TfrmTabulka &Open()
    {
        writer.OpenTableWindow(slovakTitle);
        return *writer.frmTabulka();
    }

    TfrmTabulka &Write(const QString &text)
    {
        TfrmTabulka &window = Open();
        writer.AppendToTable(text);
        return window;
    }

    QString path(const QString &name) const { return folder.filePath(name); }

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

    template <class T>
    static T *child(const TfrmTabulka &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QPlainTextEdit *memo(const TfrmTabulka &window) { return child<QPlainTextEdit>(window, "Memo1"); }
    static void trigger(const TfrmTabulka &window, const char *item) { child<QAction>(window, item)->trigger(); }

    static void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir folder;
    FakeDialogs dialogs;
    TUiLanguage language = ulSlovak;
    bool tableNotSaved = false;
    QWidget owner;
    TTableWriter writer{TTableHost{&owner, &dialogs, [this] { return language; },
                                   {QStringLiteral("Orvik 4.0"), QStringLiteral("Jana Nováková"),
                                    QStringLiteral("orvik.example.org")},
                                   [this] { return tableNotSaved; }, [this](bool value) { tableNotSaved = value; }}};
};

// ---------------------------------------------------------------- opening and writing

TEST_F(TableWindowTest, OpensBelowTheOwnerTitledAndMarked)
{
    TfrmTabulka &window = Open();
    EXPECT_EQ(window.parentWidget(), &owner);
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), owner.pos() + QPoint(0, 438));
    EXPECT_EQ(window.windowTitle(), slovakTitle);
    EXPECT_TRUE(window.TableModified());
    EXPECT_TRUE(tableNotSaved);
    EXPECT_EQ(window.StatusText(), QString());
    EXPECT_EQ(memo(window)->toPlainText(), QString());
    EXPECT_EQ(window.size(), QSize(537, 194));
    EXPECT_EQ(window.minimumSize(), QSize(537, 194));
    EXPECT_EQ(window.maximumSize(), QSize(630, 350));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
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

TEST_F(TableWindowTest, TheWindowMovedByTheUserIsNotPlacedAgain)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    window.move(300, 300);
    owner.move(10, 10);
    EXPECT_EQ(&Write(QStringLiteral("b\r\n")), &window);
    EXPECT_EQ(window.pos(), QPoint(300, 300));
}

TEST_F(TableWindowTest, AppendingKeepsTheUsersCursorAndUndoAndChangesOncePerLine)
{
    TfrmTabulka &window = Write(QStringLiteral("SK - Sliač, 04.feb.2008\r\n"));
    QPlainTextEdit *edit = memo(window);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(5);
    edit->setTextCursor(cursor);
    QTest::keyClicks(edit, QStringLiteral("xy"));
    const int undoSteps = edit->document()->availableUndoSteps();
    ASSERT_GT(undoSteps, 0);

    QSignalSpy changes(edit, &QPlainTextEdit::textChanged);
    for (const char *line : {"line one\r\n", "line two\r", "line three\n", "\r\n"})
        writer.AppendToTable(QString::fromUtf8(line));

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
    EXPECT_FALSE(tableNotSaved);

    QTest::keyClicks(memo(window), QStringLiteral("z"));
    EXPECT_EQ(window.StatusText(), notSavedSk);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(window.TableModified());
    EXPECT_FALSE(tableNotSaved) << "typing changed the main window's flag";
}

TEST_F(TableWindowTest, MenusAndStatusKeepTheLanguageOfCreationTheBoxesFollowTheMoment)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    language = ulEnglish;
    writer.OpenTableWindow(QStringLiteral(" Table of results"));
    writer.AppendToTable(QStringLiteral("b\r\n"));
    EXPECT_EQ(writer.frmTabulka(), &window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Table of results"));
    EXPECT_EQ(child<QMenu>(window, "mnuTabulka")->title(), QStringLiteral("&Tabuľka"));
    EXPECT_EQ(window.StatusText(), notSavedSk);

    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(window.close());
    ExpectBox(dialogs, Icon::Question, QStringLiteral(" Confirmation"),
              QStringLiteral("Table of results is modified. Save the table?"));
    EXPECT_EQ(dialogs.messages[0].buttons, IDialogs::Buttons::YesNoCancel);
}

TEST_F(TableWindowTest, HungarianMenusForAWindowCreatedInHungarian)
{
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

class SaveNameTest : public TableWindowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveNameTest, TheFirstSaveAsksForANameAndAddsTxtWhenNoneIsTyped)
{
    const SaveCase &c = GetParam();
    QDir(folder.path()).mkpath(QStringLiteral("sub.dir"));
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QString::fromUtf8(c.typed));
    trigger(window, "mnuUlozit");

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

INSTANTIATE_TEST_SUITE_P(Names, SaveNameTest,
                         ::testing::Values(SaveCase{"NoExtension", "OrvikTab", "OrvikTab.txt"},
                                           SaveCase{"TxtTyped", "vysledky.txt", "vysledky.txt"},
                                           SaveCase{"OtherExtension", "vysledky.dat", "vysledky.dat"},
                                           SaveCase{"DotInTheFolderOnly", "sub.dir/tab", "sub.dir/tab.txt"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TableWindowTest, ACancelledSaveRemembersNothingAndTheNextSaveAsksAgain)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.savePath.clear();
    EXPECT_FALSE(window.SaveTable());
    EXPECT_EQ(window.TableFileName(), QString());
    EXPECT_TRUE(window.TableModified());
    EXPECT_TRUE(tableNotSaved);
    EXPECT_EQ(window.StatusText(), notSavedSk);

    dialogs.savePath = path(QStringLiteral("t.txt"));
    EXPECT_TRUE(window.SaveTable());
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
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
    EXPECT_EQ(dialogs.saveRequests[1].proposedName, path(QStringLiteral("first.txt")));
    EXPECT_EQ(window.TableFileName(), path(QStringLiteral("second.txt")));
    EXPECT_EQ(read(QStringLiteral("second.txt")), "a\r\n");

    writer.AppendToTable(QStringLiteral("b\r\n"));
    trigger(window, "mnuUlozit");
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(read(QStringLiteral("second.txt")), "a\r\nb\r\n");
    EXPECT_EQ(read(QStringLiteral("first.txt")), "a\r\n");
}

TEST_F(TableWindowTest, SavingAnUnchangedTableDoesNothing)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(window.SaveTable());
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
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(QString::fromUtf8("ľčôžý ČĽŤ\u00a0!"));
    dialogs.savePath = path(QStringLiteral("OrvikTab"));
    ASSERT_TRUE(window.SaveTable());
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
    EXPECT_TRUE(tableNotSaved);
    EXPECT_EQ(window.StatusText(), notSavedSk);
    EXPECT_TRUE(child<QAction>(window, "mnuUlozit")->isEnabled());
    EXPECT_EQ(window.TableFileName(), QStringLiteral("/proc/self/OrvikTab.txt"));
}

TEST_F(TableWindowTest, AWriteCutShortLeavesTheEarlierFileWhole)
{
    TfrmTabulka &window = Write(QStringLiteral("first\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(window.SaveTable());
    window.AppendText(QString(4096, u'x'));
    {
        const FileSizeLimit limit(64);
        trigger(window, "mnuUlozit");
    }
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(read(QStringLiteral("t.txt")), "first\r\n");
    EXPECT_TRUE(window.TableModified());
}

TEST_F(TableWindowTest, CharactersOutsideWindows1250AreNamedBeforeSaving)
{
    TfrmTabulka &window = Write(QString::fromUtf8("Tromsø → 中\r\n"));
    language = ulEnglish;
    dialogs.savePath = path(QStringLiteral("t.txt"));

    dialogs.answers = {Answer::No};
    EXPECT_FALSE(window.SaveTable());
    ExpectBox(dialogs, Icon::Question, QStringLiteral(" Confirmation"),
              QString::fromUtf8("These characters cannot be kept in a Windows-1250 file: ø (U+00F8), → (U+2192), "
                                "中 (U+4E2D)\r\n\r\nSave them as »?«?"));
    EXPECT_EQ(dialogs.messages[0].buttons, IDialogs::Buttons::YesNo);
    EXPECT_TRUE(dialogs.saveRequests.empty()) << "the name was asked for a save that does not happen";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("t.txt"))));
    EXPECT_TRUE(window.TableModified());
    EXPECT_TRUE(tableNotSaved);

    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(window.SaveTable());
    EXPECT_EQ(read(QStringLiteral("t.txt")), "Troms? ? ?\r\n");
    EXPECT_EQ(memo(window)->toPlainText(), QString::fromUtf8("Tromsø → 中\n")) << "the window's text was changed";
}

// ---------------------------------------------------------------- closing

struct CloseCase {
    const char *name;
    Answer answer;
    bool fileChosen; // the save dialog, for Yes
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
    QPointer<TfrmTabulka> alive(&window);
    QSignalSpy closed(&window, &TfrmTabulka::closed);
    dialogs.answers = {c.answer};
    if (c.fileChosen)
        dialogs.savePath = path(QStringLiteral("t.txt"));

    trigger(window, "mnuZavrietTabulku");
    DeleteClosedWindows();

    ASSERT_GE(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral(" Potvrdenie"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Tabuľka výsledkov bola zmenená. Uložiť zmeny?"));
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Question);
    EXPECT_EQ(alive.isNull(), c.closes);
    EXPECT_EQ(closed.count(), c.closes ? 1 : 0);
    EXPECT_EQ(tableNotSaved, !c.closes);
    EXPECT_EQ(QFile::exists(path(QStringLiteral("t.txt"))), c.written);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         ::testing::Values(CloseCase{"YesSaves", Answer::Yes, true, true, true},
                                           CloseCase{"YesButTheDialogIsCancelled", Answer::Yes, false, false, false},
                                           CloseCase{"NoClosesWithoutSaving", Answer::No, false, true, false},
                                           CloseCase{"CancelKeepsItOpen", Answer::Cancel, false, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TableWindowTest, ASavedTableClosesWithoutAQuestion)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(window.SaveTable());
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TableWindowTest, AFailedSaveFromTheCloseQuestionKeepsTheWindowOpen)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.answers = {Answer::Yes};
    dialogs.savePath = QStringLiteral("/proc/self/t.txt");
    EXPECT_FALSE(window.close());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Orvik 4.0"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(tableNotSaved);
}

TEST_F(TableWindowTest, LinesAfterASaveGoIntoANewWindowTheSavedOneStaysAsItIs)
{
    TfrmTabulka &first = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(first.SaveTable());

    owner.move(200, 20);
    TfrmTabulka &second = Write(QStringLiteral("b\r\n"));
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.pos(), QPoint(200, 458));
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.TableText(), QStringLiteral("a\n"));
    EXPECT_EQ(second.TableText(), QStringLiteral("b\n"));
    EXPECT_TRUE(tableNotSaved);
}

// The flag belongs to the table being written into: an older table, saved
// or closed, must not declare the newer one's lines saved.
TEST_F(TableWindowTest, AnOlderTableSavedOrClosedLeavesTheNewerOneUnsaved)
{
    TfrmTabulka &first = Write(QStringLiteral("a\r\n"));
    dialogs.savePath = path(QStringLiteral("first.txt"));
    ASSERT_TRUE(first.SaveTable());
    Write(QStringLiteral("b\r\n"));
    ASSERT_TRUE(tableNotSaved);

    QTest::keyClicks(memo(first), QStringLiteral("z"));
    ASSERT_TRUE(first.SaveTable());
    EXPECT_TRUE(tableNotSaved);
    ASSERT_TRUE(first.close());
    EXPECT_TRUE(tableNotSaved);

    dialogs.answers = {Answer::No};
    ASSERT_TRUE(writer.frmTabulka()->close());
    EXPECT_FALSE(tableNotSaved);
}

// ---------------------------------------------------------------- printing

class TablePrintTest : public TableWindowTest {
protected:
    void SetUp() override
    {
        TableWindowTest::SetUp();
        dialogs.setUpPrinter = [this](QPrinter &printer) { PrintToPdf(printer, pdf, paper); };
    }

    QString pdf = path(QStringLiteral("table.pdf"));
    QSize paper = sixLinePaper;
};

TEST_F(TablePrintTest, ThirteenLinesPrintOnThreeNumberedPagesWithTheHeader)
{
    QString lines;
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
        ASSERT_EQ(text.size(), perPage[page] + 2) << pages[page].toStdString();
        EXPECT_TRUE(text.first().startsWith(QStringLiteral("Orvik 4.0"))) << text.first().toStdString();
        EXPECT_TRUE(text.first().contains(QStringLiteral("Jana Nováková")));
        EXPECT_TRUE(text.first().endsWith(QStringLiteral("orvik.example.org")));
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
        language = c.language;
        trigger(window, "mnuTlacit");
        ExpectBox(dialogs, Icon::None, QStringLiteral("Orvik 4.0"), QString::fromUtf8(c.text));
    }
}

TEST_F(TablePrintTest, AFailureOfAnyKindShowsOnlyThePrinterErrorBox)
{
    paper = QSize(72, 72); // no room inside the margins
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    for (const TUiLanguage shown : {ulSlovak, ulEnglish, ulHungarian}) {
        language = shown;
        dialogs.messages.clear();
        trigger(window, "mnuTlacit");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
    }
    ExpectBox(dialogs, Icon::Error, QStringLiteral(" Nyomtatási hiba"), QStringLiteral("Hiba történt a nyomtatás alatt"));

}

// A PDF that cannot be written is no printer that is not ready: the box
// names the file and the system's reason, after the program's own words.
TEST_F(TablePrintTest, APdfThatCannotBeWrittenIsNamedWithTheReason)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    const QString unwritable = QStringLiteral("/proc/self/t.pdf");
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
        const FileSizeLimit limit(64);
        trigger(window, "mnuTlacit");
    }
    ExpectBox(dialogs, Icon::Error, QStringLiteral(" Printer error"),
              QStringLiteral("Cannot write file \"%1\": %2.").arg(pdf, QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(TablePrintTest, ACancelledPrintDialogPrintsNothing)
{
    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    dialogs.printerChosen = false;
    trigger(window, "mnuTlacit");
    EXPECT_EQ(dialogs.printerRequests, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(TableWindowTest, PrintedLinesAreTheShownOnesAWrappedLineInPieces)
{
    const QString longLine = QStringLiteral("word ").repeated(60).trimmed();
    TfrmTabulka &window = Write(QStringLiteral("short\r\n\r\n") + longLine + QStringLiteral("\r\n"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStringList lines = window.ShownLines();
    ASSERT_GT(lines.size(), 4) << "the long line was not wrapped";
    EXPECT_EQ(lines[0], QStringLiteral("short"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines.mid(2).join(QString()), longLine) << "the pieces do not make the line";
    for (const QString &piece : lines.mid(2))
        EXPECT_FALSE(piece.isEmpty());
}

TEST_F(TableWindowTest, AnEmptyTableHasNoLinesToPrint)
{
    TfrmTabulka &window = Open();
    EXPECT_TRUE(window.ShownLines().isEmpty());
    writer.AppendToTable(QStringLiteral("\r\n"));
    EXPECT_EQ(window.ShownLines(), QStringList{QString()});
}

// ---------------------------------------------------------------- keys

TEST_F(TableWindowTest, KeysTheTableDoesNotUseReachTheProgramsShortcuts)
{
    QWidget other;
    QAction help(&other);
    help.setShortcut(QKeySequence(Qt::Key_F1));
    help.setShortcutContext(Qt::ApplicationShortcut);
    other.addAction(&help);
    other.show();
    QSignalSpy triggered(&help, &QAction::triggered);

    TfrmTabulka &window = Write(QStringLiteral("a\r\n"));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    memo(window)->setFocus();
    QTest::keyClick(memo(window), Qt::Key_F1);
    EXPECT_EQ(triggered.count(), 1);
}

} // namespace
