// How the spread grid prints: the print set-up, the header language of its page headers and
// footers, and the arithmetic of its pages (kept apart from any painter so it can be tested
// by tables).
//
// Header language. A header or footer is text with codes that start with "/":
//   /l /c /r   what follows goes to the left, centre or right part of the line
//   /p         the page number
//   /n         a new line
//   /fn"Face"  font face          /fz"12"  font size in points
//   /fb1 /fb0  bold on, off       /fi1 /fi0 italic on, off       /fu1 /fu0 underline on, off
//   /fs<n>     keeps the font as it now is as font n (a digit)
//   /f<n>      takes font n back (a font never kept leaves the font as it is)
//   //         a slash
// Text before any alignment code is centred. The font starts as the program's face, 10
// points, plain, on every page; font codes change it for the rest of the header or footer.
// Any other "/" sequence is printed as it stands.
// Example: /fn"Arial"/fz"14"/fb1/r/p/cÖğrenci Listesi/n — on one line, the page number at
// the right and the title centred, in 14-point bold.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <vector>

namespace nuvri::grid {

struct PrintSetup {
    QString header;  // header language, printed at the top of every page
    QString footer;  // printed at the bottom of every page
    QMarginsF marginsMm{10, 10, 10, 10};  // left, top, right, bottom
    bool columnHeadings = true;  // the heading row on top of the table, on every page
    bool rowNumbers = false;     // the row headings (row numbers) left of the table
    bool gridLines = true;       // lines between the cells
    bool border = true;          // a line around the table
    bool shadows = true;         // headings on the grid's heading colour
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString printerName;  // the printer chosen in the set-up; empty: the machine's default
};

namespace printing {

enum class Part { Left, Centre, Right };

struct FontState {
    QString face;  // empty: the program's face
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontState&) const = default;
};

// A piece of a header line in one font.
struct Run {
    Part part = Part::Centre;
    QString text;
    FontState font;
    bool operator==(const Run&) const = default;
};

using HeaderLine = std::vector<Run>;

// Reads a header or footer for page `page`. An empty text gives no line; a text ending in
// "/n" gives no empty last line.
std::vector<HeaderLine> parseHeader(const QString& text, int page);

// The rows of each page: the visible rows' heights (in any one unit), the height left for
// rows on the first page and on the others. Each page takes as many whole rows as fit, and
// at least one. Returns the index of the first row of every page; no rows give one page.
std::vector<int> pageStarts(const std::vector<double>& rowHeights, double firstPageHeight,
                            double otherPageHeight);

}  // namespace printing

}  // namespace nuvri::grid
