#include "table/PageLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const char *const marginsTooLarge =
    "PrintString: the supplied margins are too large, thereis no area to print left on the page.";

// Nearest integer, halves to the even neighbour; margins are single precision,
// and their product with the resolution is exact in long double.
int Round(long double value)
{
    return int(std::lrint(value));
}

} // namespace

TPageGeometry PageGeometry(const TPrinterMeasures &m, const TPrintMargins &margins)
{
    if (!(margins.linesPerInch > 0))
        throw TPrintError("PrintString: the line pitch must be positive.");
    const int left = std::max(Round((long double)m.dpiX * margins.left), m.gapX);
    const int top = std::max(Round((long double)m.dpiY * margins.top), m.gapY);
    const int right = std::min(m.sheetWidth - Round((long double)m.dpiX * margins.right), m.gapX + m.pageWidth);
    const int bottom = std::min(m.sheetHeight - Round((long double)m.dpiY * margins.bottom), m.gapY + m.pageHeight);
    if (left >= right || top >= bottom)
        throw TPrintError(marginsTooLarge);

    TPageGeometry geometry;
    geometry.text = {left - m.gapX, top - m.gapY, right - m.gapX, bottom - m.gapY};
    geometry.header = {geometry.text.left, 0, geometry.text.right, geometry.text.top};
    geometry.footer = {geometry.text.left, geometry.text.bottom, geometry.text.right, m.pageHeight};
    geometry.linePitch = Round((long double)m.dpiY / margins.linesPerInch);
    return geometry;
}

int LinesPerPage(const TPageGeometry &geometry, int textHeight)
{
    // A line is printed while its text still ends inside the text area.
    const int room = geometry.text.bottom - geometry.text.top - textHeight;
    if (room < 0)
        throw TPrintError(marginsTooLarge);
    // Lines that do not advance all share the first page.
    if (geometry.linePitch <= 0)
        return INT_MAX;
    return room / geometry.linePitch + 1;
}

std::vector<TPageLines> LayOutPages(int lineCount, const TPageGeometry &geometry, int textHeight)
{
    const int perPage = LinesPerPage(geometry, textHeight);
    std::vector<TPageLines> pages;
    for (int first = 0; first < lineCount;) {
        const int count = std::min(perPage, lineCount - first);
        pages.push_back({first, count});
        first += count;
    }
    return pages;
}
