#pragma once

#include <stdexcept>
#include <vector>

// Where printed lines go on the page, worked out from the printer's measures
// alone, so that it can be checked without a printer.

// A failure of a print job; the table window turns every one into its printer error box.
class TPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The printer's measures in printer pixels.
struct TPrinterMeasures {
    int dpiX = 0;
    int dpiY = 0;
    int sheetWidth = 0;
    int sheetHeight = 0;
    int gapX = 0;       // from the sheet's left edge to the printable area
    int gapY = 0;       // from the sheet's top edge to the printable area
    int pageWidth = 0;  // of the printable area
    int pageHeight = 0; // of the printable area
};

// Margins in inches from the sheet's edges, and the line pitch.
struct TPrintMargins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float linesPerInch = 6;
};

// Right and bottom are the first pixel outside, as the printer's rectangles have them.
struct TPrintRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const TPrintRect &, const TPrintRect &) = default;
};

// Areas in drawing coordinates, which start at the printable area's top-left corner.
struct TPageGeometry {
    TPrintRect text;
    TPrintRect header; // above the text area
    TPrintRect footer; // below the text area
    int linePitch = 0;
};

// A run of lines on one page: lines [first, first + count), the first at the text area's top.
struct TPageLines {
    int first = 0;
    int count = 0;
};

// Margins narrower than the printer's unprintable strips are widened to them.
// Throws TPrintError when the margins leave no text area.
TPageGeometry PageGeometry(const TPrinterMeasures &measures, const TPrintMargins &margins);

// How many lines of `textHeight` one page holds; throws TPrintError when not even one does.
int LinesPerPage(const TPageGeometry &geometry, int textHeight);

// The pages that `lineCount` lines fill, in order.
std::vector<TPageLines> LayOutPages(int lineCount, const TPageGeometry &geometry, int textHeight);
