/*
 * Checks the arithmetic that turns printer measures, margins in inches and a text height into
 * pixel areas, lines per page and page ranges, without a printer or painter. The geometry tests
 * feed literal measures to PageGeometry and compare its rectangles. The line and page tests build
 * a TPageGeometry by hand, so they do not depend on the margin arithmetic. LinesPerPage is held
 * against a plain loop, LayOutPages against written-out ranges, and an area that holds no text
 * must end in a TPrintError.
 */
#include "table/PageLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument's type, so this one stays outside
// the unnamed namespace below; moved inside, it would no longer be found for TPrintRect.
void PrintTo(const TPrintRect &r, std::ostream *out)
{
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

struct GeometryCase {
    const char *name;
    // Pixels per inch across and down, paper size, offset of the printable area on the paper, size
    // of the printable area.
    TPrinterMeasures measures;
    // In the order left, right, top, bottom, then lines per inch.
    TPrintMargins margins;
    // Counted from the corner of the printable area, not of the paper: 0.8 inch on letter600 gives
    // 480 - 75 = 405.
    TPrintRect text, header, footer;
    int linePitch;
};

std::ostream &operator<<(std::ostream &out, const GeometryCase &c)
{
    return out << c.name;
}

// Letter paper at 600 dpi with an unprintable strip of 1/8 inch all round.
constexpr TPrinterMeasures letter600{600, 600, 5100, 6600, 75, 75, 4950, 6450};

class PageGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PageGeometryTest, FollowsTheMarginsAndThePrintableArea)
{
    const GeometryCase &c = GetParam();
    const TPageGeometry geometry = PageGeometry(c.measures, c.margins);
    EXPECT_EQ(geometry.text, c.text);
    EXPECT_EQ(geometry.header, c.header);
    EXPECT_EQ(geometry.footer, c.footer);
    EXPECT_EQ(geometry.linePitch, c.linePitch);
}

// The last argument names each case after its `name`, which must therefore be unique and hold only
// letters, digits and underscores. Far edges are cut to the printable area: without margins the
// right edge would be 5100 - 75 = 5025 and becomes 4950.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageGeometryTest,
    ::testing::Values(
        // 0.8 inch in single precision is a little more than 480 pixels; it rounds to 480.
        GeometryCase{"TableMargins", letter600, {0.8f, 0.8f, 0.8f, 0.8f, 6.0f},
                     {405, 405, 4545, 6045}, {405, 0, 4545, 405}, {405, 6045, 4545, 6450}, 100},
        // Margins inside the unprintable strips give way to it: the text runs
        // from the printable area's left edge down to its bottom edge.
        GeometryCase{"NoMargins", letter600, {0, 0, 0, 0, 6.0f},
                     {0, 0, 4950, 6450}, {0, 0, 4950, 0}, {0, 6450, 4950, 6450}, 100},
        GeometryCase{"EachSideOnItsOwn", letter600, {0, 1, 2, 0, 4.0f},
                     {0, 1125, 4425, 6450}, {0, 0, 4425, 1125}, {0, 6450, 4425, 6450}, 150},
        // Halves go to the even neighbour: 150.5 -> 150, 151.5 -> 152, 50.5 -> 50, 51.5 -> 52.
        GeometryCase{"HalvesToEven", {301, 303, 3000, 4000, 0, 0, 3000, 4000}, {0.5f, 0.5f, 0.5f, 0.5f, 6.0f},
                     {150, 152, 2850, 3848}, {150, 0, 2850, 152}, {150, 3848, 2850, 4000}, 50},
        GeometryCase{"PitchHalfUp", {600, 309, 5100, 3000, 0, 0, 5100, 3000}, {0, 0, 0, 0, 6.0f},
                     {0, 0, 5100, 3000}, {0, 0, 5100, 0}, {0, 3000, 5100, 3000}, 52}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PageGeometry, MarginsThatLeaveNoTextAreaAreAPrinterError)
{
    // On letter600 the first pair gives left 2550 - 75 = 2475 and right 5100 - 2550 - 75 = 2475:
    // an area of zero width is refused just as a crossed one is.
    const TPrintMargins cases[] = {
        {4.25f, 4.25f, 0.8f, 0.8f, 6.0f}, // left meets right
        {5.0f, 5.0f, 0.8f, 0.8f, 6.0f},   // left beyond right
        {0.8f, 0.8f, 5.5f, 5.5f, 6.0f},   // top meets bottom
    };
    for (const TPrintMargins &margins : cases) {
        // Caught by hand because the text is compared too, which EXPECT_THROW cannot do; without
        // the ADD_FAILURE a call that throws nothing would pass.
        try {
            PageGeometry(letter600, margins);
            ADD_FAILURE() << "margins " << margins.left << " / " << margins.top << " were accepted";
        } catch (const TPrintError &e) {
            EXPECT_STREQ(e.what(),
                         "PrintString: the supplied margins are too large, thereis no area to print left on the page.");
        }
    }
}

TEST(PageGeometry, ALinePitchThatIsNoPositiveNumberIsRefused)
{
    // NaN compares false with everything, so a test for `<= 0` alone would let it through.
    for (const float linesPerInch : {0.0f, -6.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(PageGeometry(letter600, {0.8f, 0.8f, 0.8f, 0.8f, linesPerInch}), TPrintError) << linesPerInch;
}

// ---------------------------------------------------------------- lines per page

TPageGeometry OneInchHigh(int pitch)
{
    TPageGeometry geometry;
    // 600 pixels high, and starting at 100 so that a count which forgot the top would come out
    // wrong.
    geometry.text = {0, 100, 4000, 700};
    geometry.linePitch = pitch;
    return geometry;
}

// The page loop as written out: a line goes on while its text ends inside the area.
int LinesByWalking(const TPageGeometry &geometry, int textHeight)
{
    // Needs a pitch above zero, or y never moves and the loop does not end.
    int lines = 0;
    for (int y = geometry.text.top; y + textHeight <= geometry.text.bottom; y += geometry.linePitch)
        ++lines;
    return lines;
}

TEST(LinesPerPage, SixLinesOfASixthOfAnInchFillAnInchToItsEdge)
{
    // With a height of 100 the sixth line starts at 600 and ends at 700, exactly on the edge,
    // which still counts. One pixel more ends it at 701, so five remain.
    EXPECT_EQ(LinesPerPage(OneInchHigh(100), 100), 6);
    EXPECT_EQ(LinesPerPage(OneInchHigh(100), 101), 5);
    EXPECT_EQ(LinesPerPage(OneInchHigh(100), 600), 1);
}

TEST(LinesPerPage, AgreesWithThePageLoopWalkedLineByLine)
{
    // The pitch starts at 1 to keep the walk finite, and the height stays within the area's 600
    // pixels, so at least one line fits and LinesPerPage has no reason to throw.
    for (int pitch = 1; pitch <= 700; pitch += 7) {
        for (int textHeight = 0; textHeight <= 600; textHeight += 13) {
            const TPageGeometry geometry = OneInchHigh(pitch);
            ASSERT_EQ(LinesPerPage(geometry, textHeight), LinesByWalking(geometry, textHeight))
                << "pitch " << pitch << ", text height " << textHeight;
        }
    }
}

// The loop would begin pages without end: not one line fits.
TEST(LinesPerPage, TextTallerThanTheAreaIsTheMarginsError)
{
    EXPECT_THROW(LinesPerPage(OneInchHigh(100), 601), TPrintError);
    EXPECT_THROW(LayOutPages(13, OneInchHigh(100), 601), TPrintError);
}

// ---------------------------------------------------------------- pages

struct PagesCase {
    int lineCount;
    int perPage;
    std::vector<std::pair<int, int>> pages; // first line, count
};

void PrintTo(const PagesCase &c, std::ostream *os) { *os << c.lineCount << " lines, " << c.perPage << " a page"; }

class LayOutPagesTest : public ::testing::TestWithParam<PagesCase> {};

TEST_P(LayOutPagesTest, FillEachPageBeforeTheNext)
{
    const PagesCase &c = GetParam();
    // A text height of one pitch: perPage lines fill the area exactly.
    TPageGeometry geometry;
    // For 6 lines a page the area is 60 high, and the sixth line runs from 50 to 60.
    geometry.text = {0, 0, 1000, c.perPage * 10};
    geometry.linePitch = 10;
    const std::vector<TPageLines> pages = LayOutPages(c.lineCount, geometry, 10);
    // Fatal on purpose: the loop below indexes both vectors by the same i.
    ASSERT_EQ(pages.size(), c.pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].first, c.pages[i].first) << "page " << i + 1;
        EXPECT_EQ(pages[i].count, c.pages[i].second) << "page " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, LayOutPagesTest,
                         ::testing::Values(PagesCase{13, 6, {{0, 6}, {6, 6}, {12, 1}}},
                                           PagesCase{12, 6, {{0, 6}, {6, 6}}},
                                           PagesCase{1, 6, {{0, 1}}},
                                           PagesCase{0, 6, {}},
                                           PagesCase{5, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}));

TEST(LayOutPages, LinesThatDoNotAdvanceShareOnePage)
{
    // With a pitch of 0 every line starts at 100 and ends at 200, inside the area, so no line ever
    // asks for a second page.
    EXPECT_EQ(LayOutPages(1000, OneInchHigh(0), 100).size(), 1u);
}

} // namespace
