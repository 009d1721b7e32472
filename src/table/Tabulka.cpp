/*
 * Shows the results as editable text and takes it to a file or to paper. A change to the text,
 * typed or appended, passes through Memo1Change, which sets the modified flag; a finished save
 * clears it in Saved(), and Dotaz() reads it to decide whether closing needs a question. Saving
 * encodes the text first, then settles the file name, then writes. Menu commands and the close
 * event run inside guards. Status and captions are kept so that ApplyTexts can redo them in
 * another language, while boxes and print messages ask the setup for the language each time.
 */
#include "table/Tabulka.h"

#include "platform/Guard.h"
#include "platform/SafeFile.h"
#include "table/PrintString.h"
#include "table/TableFile.h"
#include "texts/TableTexts.h"
#include "widgets/Look.h"
#include "widgets/NamedControls.h"
#include "widgets/WindowFrame.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStatusBar>

#include <cmath>

namespace {

// Has no extension of its own: SaveTableAs adds one when the name that comes back has no dot.
const QString proposedFileName = QStringLiteral("OrvikTab");
const QString fileFilter = QStringLiteral("text (*.txt)");
const QString defaultExtension = QStringLiteral(".txt");
const QString printJobName = QStringLiteral("Orvik-Tab");
const TPrintMargins pageMargins{0.8f, 0.8f, 0.8f, 0.8f, 6.0f};

constexpr QSize sizeAtCreation(537, 194);
constexpr int memoPointSize = 10;
// Fewest lines of text the window keeps in view however small it is made.
constexpr int fewestShownLines = 3;

// The commands that have a key of their own.
const std::pair<const char *, QKeyCombination> commandKeys[] = {
    {"mnuUlozit", Qt::CTRL | Qt::Key_S},
    {"mnuTlacit", Qt::CTRL | Qt::Key_P},
};

// Header and footer: a gray rule and gray small print.
const QColor decorGray(128, 128, 128);
const QString decorFamily = QStringLiteral("Arial");
constexpr int decorPointSize = 8;

// Built on each call, because a QFont at namespace scope would be constructed before the
// application object that fonts depend on.
QFont DecorFont()
{
    return QFont(decorFamily, decorPointSize);
}

// A solid gray pen a point wide; returns the width in pixels.
int SetDecorPen(QPainter &canvas)
{
    // A point is 1/72 inch: at 600 dots per inch 600 / 72 = 8.33, rounded to 8 pixels.
    const int width = int(std::lrint(canvas.device()->logicalDpiY() / 72.0));
    canvas.setPen(QPen(decorGray, width, Qt::SolidLine));
    return width;
}

// An eighteenth of an inch: how far the small print keeps from the text.
int EighteenthInch(const QPainter &canvas)
{
    return canvas.device()->logicalDpiY() / 18;
}

QString WithLineFeeds(const QString &text)
{
    // The pairs go first; replacing single carriage returns first would turn each CR LF into two
    // line breaks. "a\r\nb\rc" becomes "a\nb\nc".
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

} // namespace

// m_dialogs refers to what m_setup holds, so m_setup must stay declared before it, and
// setup.dialogs must not be null. BuildForm has to run first: ConnectHandlers looks its actions up
// by name and FormCreate writes into its status label.
TfrmTabulka::TfrmTabulka(TTableWindowSetup setup, QWidget *owner)
    : QMainWindow(owner, ResizableWindowFlags)
    , m_setup(std::move(setup))
    , m_dialogs(*m_setup.dialogs)
{
    // An accepted close also frees the window, so whoever keeps a pointer to it needs one that
    // notices, like the QPointer in TTableWriter.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildForm();
    ConnectHandlers();
    FormCreate();
}

void TfrmTabulka::BuildForm()
{
    setObjectName(QStringLiteral("frmTabulka"));
    resize(sizeAtCreation);

    Memo1 = named(new QPlainTextEdit, "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Words too long for a line are broken anywhere, so no text runs out of reach although the
    // horizontal scroll bar is off.
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = Memo1->font();
    font.setPointSize(memoPointSize);
    Memo1->setFont(font);
    setCentralWidget(Memo1);

    // Menu and items start without captions; ApplyTexts fills them in by object name, so a name
    // changed here must change in the caption table, commandKeys and ConnectHandlers too.
    QMenu *menu = named(menuBar()->addMenu(QString()), "mnuTabulka");
    auto item = [menu](const char *name) { return named(menu->addAction(QString()), name); };
    mnuUlozit = item("mnuUlozit");
    item("mnuUlozitAko");
    item("mnuTlacit");
    menu->addSeparator();
    item("mnuZavrietTabulku");
    for (const auto &[name, key] : commandKeys)
        findChild<QAction *>(QLatin1String(name))->setShortcut(QKeySequence(key));

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    m_statusText = new QLabel;
    statusBar()->addWidget(m_statusText, 1);
    KeepSensibleMinimum();
}

// The window grows as far as the user likes, to see a month at once, and
// shrinks no further than a few lines of text and the whole status text.
void TfrmTabulka::KeepSensibleMinimum()
{
    // Frame and document margin count twice, at the top and at the bottom. With a line spacing of
    // 16, a frame of 1 and a margin of 4, the height is 3 * 16 + 2 * (1 + 4) = 58 pixels.
    const int margins = 2 * (Memo1->frameWidth() + int(std::ceil(Memo1->document()->documentMargin())));
    Memo1->setMinimumHeight(fewestShownLines * Memo1->fontMetrics().lineSpacing() + margins);
    // Both status texts are measured in each language, so the width still suffices after a switch
    // of language.
    QStringList statusTexts;
    for (const TLanguageInfo &info : UiLanguages()) {
        for (const TTriText *text : {&TableTexts::TextNotSaved, &TableTexts::TextSaved})
            statusTexts << text->in(info.language);
    }
    m_statusText->setMinimumWidth(WidthForTexts(m_statusText, statusTexts));
}

void TfrmTabulka::ConnectHandlers()
{
    const std::pair<const char *, void (TfrmTabulka::*)()> commands[] = {
        {"mnuUlozit", &TfrmTabulka::mnuUlozitClick},
        {"mnuUlozitAko", &TfrmTabulka::mnuUlozitAkoClick},
        {"mnuTlacit", &TfrmTabulka::mnuTlacitClick},
        {"mnuZavrietTabulku", &TfrmTabulka::mnuZavrietTabulkuClick},
    };
    // The method pointer is copied into the lambda, because the local array is gone by the time an
    // action is triggered.
    for (const auto &command : commands) {
        auto *action = findChild<QAction *>(QLatin1String(command.first));
        connect(action, &QAction::triggered, this,
                Guarded(m_dialogs, this, [this, method = command.second] { (this->*method)(); }));
    }
    // Connected only after BuildForm has set the editor up, so nothing done there counts as a
    // change of the table.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
}

void TfrmTabulka::FormCreate()
{
    ApplyTexts(m_setup.language());
}

void TfrmTabulka::ApplyTexts(TUiLanguage language)
{
    // Set before ShowStatus, which reads it to pick the language of the status text.
    m_language = language;
    setWindowTitle(TTextSlots::For(language).txtTitleTable);
    TNamedControls(*this).applyCaptions(TableCaptionTexts(), language);
    ShowStatus(m_status);
}

QString TfrmTabulka::StatusText() const
{
    return m_statusText->text();
}

// Keeps the pointer and not the string, so that ApplyTexts can show the same status in another
// language; the text must outlive the window. Null shows an empty status.
void TfrmTabulka::ShowStatus(const TTriText *status)
{
    m_status = status;
    m_statusText->setText(status ? status->in(m_language) : QString());
}

// ---------------------------------------------------------------- text

void TfrmTabulka::AppendText(const QString &text)
{
    // A separate cursor on the document leaves the one the user sees where it is. No line break is
    // added, so the text must bring its own.
    QTextCursor end(Memo1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(WithLineFeeds(text));
}

QString TfrmTabulka::TableText() const
{
    // The raw text keeps no-break spaces, which toPlainText would turn into plain ones, but it
    // parts paragraphs with U+2029. Each separator is swapped for one line feed, so the length
    // stays the same.
    QString text = Memo1->document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

void TfrmTabulka::Memo1Change()
{
    m_tableModified = true;
    ShowStatus(&TableTexts::TextNotSaved);
    mnuUlozit->setEnabled(true);
}

// ---------------------------------------------------------------- saving

void TfrmTabulka::mnuUlozitClick()
{
    if (m_tableModified)
        SaveTable();
}

// Works on an unchanged table too, and later plain saves go to the name chosen here.
void TfrmTabulka::mnuUlozitAkoClick()
{
    SaveTableAs(m_tableFileName);
}

// False means that the user backed out, at the file name or at the question about lost characters.
// An exception from the write skips Saved(), so the table still counts as modified.
bool TfrmTabulka::SaveTable()
{
    if (m_tableFileName.isEmpty())
        return SaveTableAs(proposedFileName);
    const std::optional<QByteArray> bytes = TableBytes();
    if (!bytes)
        return false;
    WriteFileAtomically(m_tableFileName, *bytes);
    Saved();
    return true;
}

bool TfrmTabulka::SaveTableAs(const QString &proposedName)
{
    // Encoded before the file dialog opens, so a user who refuses to lose characters is not asked
    // for a name.
    const std::optional<QByteArray> bytes = TableBytes();
    if (!bytes)
        return false;
    QString name = m_dialogs.saveFileName(this, QString(), proposedName, fileFilter);
    if (name.isEmpty())
        return false;
    // Only the last part of the path is searched for a dot: "/data.old/june" becomes
    // "/data.old/june.txt", while "june.csv" stays as it is.
    if (!QFileInfo(name).fileName().contains(u'.'))
        name += defaultExtension;
    m_tableFileName = name;
    WriteFileAtomically(m_tableFileName, *bytes);
    Saved();
    return true;
}

// The file's bytes, once the user has agreed to lose what Windows-1250 cannot hold.
std::optional<QByteArray> TfrmTabulka::TableBytes()
{
    const TTableBytes table = EncodeTableText(TableText());
    // No is the default button, and any answer but Yes gives no bytes, which both save methods
    // take as backing out.
    if (!table.lost.isEmpty()
        && ShowBox(Boxes::UnsavableCharacters, IDialogs::Icon::Question, LostCharactersText(table.lost),
                   IDialogs::Buttons::YesNo, IDialogs::Answer::No)
               != IDialogs::Answer::Yes)
        return std::nullopt;
    return table.bytes;
}

// The signal comes last, so that its receivers find the flag and the status already settled.
void TfrmTabulka::Saved()
{
    m_tableModified = false;
    ShowStatus(&TableTexts::TextSaved);
    mnuUlozit->setEnabled(false);
    emit saved();
}

// ---------------------------------------------------------------- closing

void TfrmTabulka::mnuZavrietTabulkuClick()
{
    // Goes through closeEvent, so the menu item asks the same question as the title bar's button.
    close();
}

void TfrmTabulka::closeEvent(QCloseEvent *event)
{
    // A save that fails here is reported, and the window stays open.
    bool mayClose = false;
    RunGuarded(m_dialogs, this, [this, &mayClose] { mayClose = Dotaz(); }, this);
    event->setAccepted(mayClose);
    if (mayClose)
        FormClose();
}

// True when the window may close; an unmodified table closes without a question.
bool TfrmTabulka::Dotaz()
{
    return !m_tableModified || AskSaveChanges();
}

// Save lets the window close only if the save went through, so backing out of the file dialog
// keeps it open. Discard leaves the modified flag set; TTableWriter::AnyTableModified passes over
// the closed window because it is no longer visible.
bool TfrmTabulka::AskSaveChanges()
{
    switch (ShowBox(Boxes::SaveChanges, IDialogs::Icon::Question, {}, IDialogs::Buttons::SaveDiscardCancel,
                    IDialogs::Answer::Save)) {
    case IDialogs::Answer::Save:
        return SaveTable();
    case IDialogs::Answer::Discard:
        return true;
    default:
        return false;
    }
}

// Runs while the window still exists, so receivers of the signal can still use its pointer.
void TfrmTabulka::FormClose()
{
    emit closed();
}

IDialogs::Answer TfrmTabulka::ShowBox(const TBoxText &box, IDialogs::Icon icon, const QString &argument,
                                      IDialogs::Buttons buttons, IDialogs::Answer defaultButton)
{
    // An empty argument gives an empty list, not a list holding one empty string.
    const QStringList arguments = argument.isEmpty() ? QStringList() : QStringList{argument};
    // The leading :: is needed, since the member of the same name hides the free function here.
    return ::ShowBox(m_dialogs, this, icon, box, m_setup.language(),
                     {.arguments = arguments, .buttons = buttons, .defaultButton = defaultButton});
}

// ---------------------------------------------------------------- printing

void TfrmTabulka::mnuTlacitClick()
{
    // A PDF that cannot be written is named with the reason; whatever else
    // goes wrong, the user learns only that the printer is not ready.
    try {
        QPrinter printer(QPrinter::HighResolution);
        if (!m_dialogs.choosePrinter(this, printer))
            return;
        printer.setDocName(printJobName);
        // Broken into lines only after the printer is chosen, and with the same font and margins
        // that PrintString gets, so that the lines match the page they are printed on.
        const QStringList lines = PageWideLines(TableText(), Memo1->font(), printer, pageMargins);
        const int pages = PrintString(
            printer, lines, Memo1->font(), false, pageMargins,
            [this](QPainter &canvas, int page, TPrintRect area, bool &go) { PrintHeader(canvas, page, area, go); },
            [this](QPainter &canvas, int page, TPrintRect area, bool &go) { PrintFooter(canvas, page, area, go); });
        m_dialogs.message(this, IDialogs::Icon::None, ProgramTitle,
                          TableTexts::PagesPrinted.in(m_setup.language()).arg(pages));
    } catch (const TFileWriteError &e) {
        const TUiLanguage language = m_setup.language();
        m_dialogs.message(this, IDialogs::Icon::Error, Boxes::PrinterError.title.in(language),
                          ErrorBoxText(e.message(language)));
    } catch (const std::exception &) {
        ShowBox(Boxes::PrinterError, IDialogs::Icon::Error);
    }
}

// At 600 dots per inch with area.bottom at 1000, the rule lies at 1000 - 33 = 967 and the text
// ends a pen width higher, at 959. The three texts share one rectangle and are kept apart only by
// their alignment.
void TfrmTabulka::PrintHeader(QPainter &canvas, int, TPrintRect area, bool &) const
{
    const int gap = SetDecorPen(canvas);
    const int rule = area.bottom - EighteenthInch(canvas);
    canvas.drawLine(area.left, rule, area.right, rule);
    canvas.setFont(DecorFont());
    const QRect above(QPoint(area.left, area.top), QPoint(area.right, rule - gap));
    const std::pair<Qt::Alignment, QString> texts[] = {
        {Qt::AlignLeft, m_setup.header.program},
        {Qt::AlignHCenter, m_setup.header.author},
        {Qt::AlignRight, m_setup.header.webAddress},
    };
    for (const auto &[alignment, text] : texts)
        canvas.drawText(above, int(alignment | Qt::AlignBottom), text);
}

void TfrmTabulka::PrintFooter(QPainter &canvas, int pageNumber, TPrintRect area, bool &) const
{
    SetDecorPen(canvas);
    canvas.drawLine(area.left, area.top, area.right, area.top);
    canvas.setFont(DecorFont());
    const QString text = QStringLiteral("- %1 -").arg(pageNumber);
    const QFontMetrics metrics = canvas.fontMetrics();
    canvas.drawText(area.right - metrics.horizontalAdvance(text), area.top + EighteenthInch(canvas) + metrics.ascent(),
                    text);
}
