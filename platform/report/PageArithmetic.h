// The arithmetic of pages, kept apart from any painter so that it can be checked by tables:
// how a band grows and shrinks with its controls, where a band that does not fit is split,
// how much room a page has left, and how pages are numbered when groups restart numbering.
#pragma once

#include <QRectF>

#include <vector>

namespace nuvri::report {

// One control of a band as the fitting sees it.
struct BandSlot {
    QRectF rect;                // design rectangle, twips from the band's top
    double neededHeight = 0;    // height its content asks for (text measured), twips
    bool canGrow = false;       // may become taller than designed
    bool visible = true;
};

struct BandGeometry {
    std::vector<QRectF> rects;  // final rectangles, same order as the slots
    double height = 0;          // final band height
};

// Grows the controls that may grow (when the band may), pushes down what lies below a
// grown control, and shrinks the band to its lowest visible control when it may shrink.
BandGeometry fitBand(const std::vector<BandSlot>& slots, double designHeight, bool bandCanGrow,
                     bool bandCanShrink);

// Where a band that is not kept together breaks: the controls that end above `room` stay
// on this page; the rest move to the next one, lifted by `lift` (the top of the first
// control that moves). A band whose every control fits has nothing to move.
struct BandSplit {
    std::vector<int> stay;
    std::vector<int> move;
    double lift = 0;
    double heightHere = 0;   // height used on this page
    double heightRest = 0;   // height of what moves on
};
BandSplit splitBand(const std::vector<QRectF>& rects, double bandHeight, double room);

// The vertical room of one page's body.
class PageSpace {
public:
    PageSpace(double top, double bottom) : m_top(top), m_bottom(bottom), m_y(top) {}
    double y() const { return m_y; }
    double top() const { return m_top; }
    double bottom() const { return m_bottom; }
    double room() const { return m_bottom - m_y; }
    double fullRoom() const { return m_bottom - m_top; }
    bool fits(double height) const { return height <= room() + 0.5; }
    void advance(double height) { m_y += height; }
    void setBottom(double bottom) { m_bottom = bottom; }

private:
    double m_top;
    double m_bottom;
    double m_y;
};

struct PageNumbering {
    int number = 1;
    int count = 1;
};
// Numbers pages given, for each page, whether numbering starts again on it (the first
// page always starts); each page gets its number and the page count of its run.
std::vector<PageNumbering> numberPages(const std::vector<bool>& restartsHere);

}  // namespace nuvri::report
