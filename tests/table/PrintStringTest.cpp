/*
 * Prints through PrintString into a PDF in a temporary folder and reads the file back, as text by
 * page or as an image, to check what reached the paper. The fixture holds the printer, font,
 * margins and callbacks; a test changes these members first and then calls Print, which passes
 * them on as they stand. The default callbacks record the page numbers and areas they get, so
 * tests can also check runs that leave no new file. Tests of refused, stopped or measured jobs
 * first put known bytes in the file and expect them back. PageWideLines is checked with the same
 * printer and margins.
 */
#include "table/PrintString.h"

#include "TableSupport.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// The numbers are padded to two digits, as in "Riadok 01 Košice", so each line is distinct and the
// text read back shows which page it landed on.
QStringList Numbered(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Riadok %1 Košice").arg(i, 2, 10, QLatin1Char('0'));
    return lines;
}

// Every test gets its own folder and printer. The folder must be declared before the path, which
// is built from it during initialization.
class PrintStringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        PrintToPdf(printer, pdf, sixLinePaper);
        // The text area is 3217 - 2 * 960 = 1297 pixels high and lines lie 200 apart. Six lines
        // need 5 * 200 + height <= 1297, so at most 297; a seventh stays out only if 6 * 200 +
        // height > 1297, so at least 98. A font outside these bounds would break the page counts
        // below, and a fatal failure here keeps the test body from running.
        const int textHeight = QFontMetrics(font, &printer).size(0, QStringLiteral("Äy")).height();
        ASSERT_GE(textHeight, 98);
        ASSERT_LE(textHeight, 297);
    }

    QByteArray Pdf() const
    {
        // A file that cannot be opened reads as empty, so a comparison with the kept bytes fails
        // if the job removed it.
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Keep(const QByteArray &bytes) const
    {
        // Opening for writing drops the old content, and the destructor closes the file, so the
        // bytes are in place before the job starts.
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    int Print(const QStringList &lines, bool measureOnly = false) const
    {
        return PrintString(printer, lines, font, measureOnly, margins, header, footer);
    }

    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("table.pdf"));
    // Mutable so that the const Print can hand it to PrintString.
    mutable QPrinter printer{QPrinter::HighResolution};
    QFont font{QStringLiteral("DejaVu Sans"), 10};
    TPrintMargins margins = tableMargins;

    struct Call {
        int page;
        TPrintRect area;
    };
    std::vector<Call> headers;
    std::vector<Call> footers;
    // Pages count from 1, so 0 stops none.
    int stopAtPage = 0; // the header stops the job on this page
    THeaderFooterProc header = [this](QPainter &, int page, TPrintRect area, bool &go) {
        headers.push_back({page, area});
        if (page == stopAtPage)
            go = false;
    };
    // The baseline lies one descent above the bottom edge, which keeps the number inside the area;
    // it then shows up as the last text line of each page.
    THeaderFooterProc footer = [this](QPainter &canvas, int page, TPrintRect area, bool &) {
        footers.push_back({page, area});
        canvas.drawText(area.left, area.bottom - canvas.fontMetrics().descent(), QStringLiteral("- %1 -").arg(page));
    };
};

TEST_F(PrintStringTest, ThirteenLinesFillThreePagesOfSix)
{
    EXPECT_EQ(Print(Numbered(13)), 3);

    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    const QStringList lines = Numbered(13);
    // Six lines each on pages one and two, the thirteenth alone on page three.
    const std::vector<QStringList> expected = {lines.mid(0, 6), lines.mid(6, 6), lines.mid(12, 1)};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_EQ(TextLines(pages[page]), expected[page] + QStringList{QStringLiteral("- %1 -").arg(page + 1)});
    }

    // At 1200 dpi the margins are 960 pixels; the paper is 10200 by 3217.
    ASSERT_EQ(headers.size(), 3u);
    ASSERT_EQ(footers.size(), 3u);
    // The right edge is 10200 - 960 = 9240 and the footer's top 3217 - 960 = 2257. The areas reach
    // from 0 to 3217, the full height of the paper.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(headers[i].page, i + 1);
        EXPECT_EQ(footers[i].page, i + 1);
        EXPECT_EQ(headers[i].area, (TPrintRect{960, 0, 9240, 960}));
        EXPECT_EQ(footers[i].area, (TPrintRect{960, 2257, 9240, 3217}));
    }
}

// What a callback sets for its small print stays with it: the lines keep
// their font and their black.
TEST_F(PrintStringTest, TheLinesKeepTheirLookWhateverTheCallbacksSet)
{
    // Leaves a thick red pen and a large bold font set on the canvas, which the lines printed next
    // must not pick up. This header replaces the recording one, so `headers` stays empty.
    header = [](QPainter &canvas, int, TPrintRect area, bool &) {
        canvas.setPen(QPen(Qt::red, 40));
        canvas.setFont(QFont(QStringLiteral("DejaVu Sans"), 30, QFont::Bold));
        canvas.drawLine(area.left, area.bottom - 100, area.right, area.bottom - 100);
    };
    footer = nullptr;
    ASSERT_EQ(Print({QString(40, u'M')}), 1);

    const QImage page = PdfFirstPage(pdf);
    ASSERT_FALSE(page.isNull());
    // At 100 dpi the text area starts 80 pixels down and in; its first line is about 16 high.
    int red = 0;
    int dark = 0;
    // The rule is 40 pixels wide at 1200 dpi and ends near row 73 of the image, so it cannot add
    // red to the rows counted here.
    for (int y = 80; y < 100; ++y) {
        for (int x = 80; x < 500; ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 100;
            dark += c.red() < 100 && c.green() < 100 && c.blue() < 100;
        }
    }
    EXPECT_EQ(red, 0) << "the lines took the header's pen";
    EXPECT_GT(dark, 500);
    EXPECT_EQ(TextLines(PdfPages(pdf).value(0)), QStringList{QString(40, u'M')});
    // The rule lies 100 pixels of 1200 dpi above the text area: at 100 dpi about 72 down.
    const QColor rule = page.pixelColor(300, 72);
    EXPECT_TRUE(rule.red() > 150 && rule.green() < 100) << "the header's rule is missing";
}

TEST_F(PrintStringTest, WithoutHeaderAndFooterPagesCarryOnlyTheLines)
{
    header = nullptr;
    footer = nullptr;
    EXPECT_EQ(Print(Numbered(7)), 2);
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(TextLines(pages[0]), Numbered(6));
    EXPECT_EQ(TextLines(pages[1]), Numbered(7).mid(6));
}

// A job that is stopped or measured only leaves the earlier file as it was.
TEST_F(PrintStringTest, AHeaderThatStopsTheJobDiscardsIt)
{
    // Stopping on page 2 shows that a page already finished, footer included, is discarded too.
    // The fixture lives through both passes, so the records are cleared and the file is rewritten
    // each time.
    for (const int stop : {1, 2}) {
        SCOPED_TRACE(stop);
        Keep("earlier");
        headers.clear();
        footers.clear();
        stopAtPage = stop;
        EXPECT_EQ(Print(Numbered(13)), 0);
        EXPECT_EQ(int(headers.size()), stop);
        EXPECT_EQ(int(footers.size()), stop - 1) << "the stopped page got a footer";
        EXPECT_EQ(Pdf(), "earlier");
    }
}

TEST_F(PrintStringTest, AMeasureOnlyRunCountsThePagesAndPrintsNothing)
{
    Keep("earlier");
    // The callbacks run for each page even when only measuring, so they must not count on their
    // drawing being kept.
    EXPECT_EQ(Print(Numbered(13), true), 3);
    EXPECT_EQ(headers.size(), 3u);
    EXPECT_EQ(footers.size(), 3u);
    EXPECT_EQ(Pdf(), "earlier");
}

TEST_F(PrintStringTest, NoLinesGiveOnePageNumberAndNoCallback)
{
    // The result is 1 although LayOutPages gives no pages for zero lines; a caller cannot tell an
    // empty print from a single page by this number.
    EXPECT_EQ(Print({}), 1);
    EXPECT_TRUE(headers.empty());
}

TEST_F(PrintStringTest, AreasThatHoldNoLineAreTheMarginsError)
{
    // 115 points are 1917 pixels at 1200 dpi, less than the two margins of 960. A height of 72
    // points is 1200 pixels, again less than 1920. At 100 points the em alone is about 1667
    // pixels, more than the 1297 of the area.
    const struct {
        const char *name;
        QSize paper;
        int pointSize;
    } cases[] = {
        {"margins cross from the sides", QSize(115, 193), 10}, // 1917 pixels wide
        {"margins cross from top and bottom", QSize(612, 72), 10},
        {"text taller than the area", sixLinePaper, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Keep("earlier");
        // Paper and font size are set anew in each pass, since the printer and font carry over
        // from the one before.
        PrintToPdf(printer, pdf, c.paper);
        font.setPointSize(c.pointSize);
        try {
            Print(Numbered(3));
            ADD_FAILURE() << "printed";
        } catch (const TPrintError &e) {
            EXPECT_STREQ(e.what(),
                         "PrintString: the supplied margins are too large, thereis no area to print left on the page.");
        }
        EXPECT_EQ(Pdf(), "earlier");
    }
}

// DejaVu Sans Mono advances every character 1233/2048 of an em (its hmtx
// table): at 10 points and 1200 dpi 100.3 pixels, so the 8280 pixels between
// the margins hold 82 characters.
struct BreakCase {
    const char *name;
    QString text;
    QStringList lines;
};

std::ostream &operator<<(std::ostream &out, const BreakCase &c)
{
    return out << c.name;
}

// Takes the parameter through WithParamInterface because PrintStringTest already derives from
// ::testing::Test, which TestWithParam would bring in a second time.
class PageWideLinesTest : public PrintStringTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(PageWideLinesTest, BreaksLinesAtTheTextAreasWidth)
{
    font = QFont(QStringLiteral("DejaVu Sans Mono"), 10);
    // Qt quietly substitutes another font when this one is not installed, and the widths the cases
    // count on would no longer hold.
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(PageWideLines(GetParam().text, font, printer, margins), GetParam().lines);
}

// 82 characters take about 8228 pixels and 83 about 8328, over the 8280 available. Sixteen "aaaa "
// make 80 characters and a seventeenth word would reach 84, so the break comes after the sixteenth
// blank, which stays on its line. A final line feed ends the last line without opening an empty
// one.
INSTANTIATE_TEST_SUITE_P(
    Lines, PageWideLinesTest,
    ::testing::Values(
        BreakCase{"FillsTheWidth", QString(82, u'x'), {QString(82, u'x')}},
        BreakCase{"OneCharacterTooManyBreaksAnywhere", QString(83, u'x'), {QString(82, u'x'), QStringLiteral("x")}},
        BreakCase{"BreaksAfterABlank", QStringLiteral("aaaa ").repeated(20).trimmed(),
                  {QStringLiteral("aaaa ").repeated(16), QStringLiteral("aaaa ").repeated(4).trimmed()}},
        BreakCase{"AWordTooLongStartsALine", QStringLiteral("ab ") + QString(90, u'x'),
                  {QStringLiteral("ab "), QString(82, u'x'), QString(8, u'x')}},
        BreakCase{"EachLineOnItsOwn", QStringLiteral("a\n\nb\n"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        BreakCase{"NoFinalLineFeed", QStringLiteral("a"), {QStringLiteral("a")}},
        BreakCase{"AnEmptyLine", QStringLiteral("\n"), {QString()}},
        BreakCase{"Nothing", QString(), {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrintStringTest, NoTextAreaNoLines)
{
    PrintToPdf(printer, pdf, QSize(115, 193));
    EXPECT_THROW(PageWideLines(QStringLiteral("a"), font, printer, margins), TPrintError);
}

TEST_F(PrintStringTest, APdfPrinterWithoutAFileCannotPrint)
{
    printer.setOutputFileName(QString());
    EXPECT_THROW(Print(Numbered(3)), TPrintError);
}

TEST_F(PrintStringTest, APdfThatCannotBeWrittenIsAFailure)
{
    // Linux lets no one create files under /proc/self, root included, so this fails whoever runs
    // the tests. Any exception type is accepted here, not only TPrintError.
    printer.setOutputFileName(QStringLiteral("/proc/self/table.pdf"));
    EXPECT_ANY_THROW(Print(Numbered(3)));
}

} // namespace
