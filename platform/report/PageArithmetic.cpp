// Band fitting, band splitting and page numbering.
#include "platform/report/PageArithmetic.h"

#include <algorithm>

namespace nuvri::report {

namespace {

// Fills shift with the distance each slot moves down. Working from top to bottom means the shift
// of a slot above is final before those below read it. Stacked growth adds up: if A grows by 200
// and B beneath it by 100, B moves 200 and a slot below both moves 300.
void pushDown(const std::vector<BandSlot>& slots, const std::vector<double>& growth, std::vector<double>& shift)
{
    std::vector<size_t> order(slots.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return slots[a].rect.top() < slots[b].rect.top(); });
    for (size_t oi = 0; oi < order.size(); ++oi) {
        const size_t i = order[oi];
        double push = 0;
        for (size_t oj = 0; oj < oi; ++oj) {
            const size_t j = order[oj];
            // The largest push counts, not the sum, so neighbours side by side growing by 100 and
            // 300 push what is below by 300. Half a twip of tolerance lets touching edges count as
            // above; slots that overlap vertically do not push each other.
            if (growth[j] > 0 && slots[j].rect.bottom() <= slots[i].rect.top() + 0.5)
                push = std::max(push, shift[j] + growth[j]);
            else if (slots[j].rect.bottom() <= slots[i].rect.top() + 0.5)
                push = std::max(push, shift[j]);
        }
        shift[i] = push;
    }
}

}  // namespace

BandGeometry fitBand(const std::vector<BandSlot>& slots, double designHeight, bool bandCanGrow,
                     bool bandCanShrink)
{
    BandGeometry g;
    g.rects.reserve(slots.size());
    // Growth of each control.
    std::vector<double> growth(slots.size(), 0.0);
    for (size_t i = 0; i < slots.size(); ++i) {
        const BandSlot& s = slots[i];
        if (bandCanGrow && s.canGrow && s.visible && s.neededHeight > s.rect.height())
            growth[i] = s.neededHeight - s.rect.height();
    }
    // A control is pushed down by the growth of the controls that end above its top
    // (including what pushed those down); nothing moves when nothing grows.
    std::vector<double> shift(slots.size(), 0.0);
    if (std::any_of(growth.begin(), growth.end(), [](double g) { return g > 0; }))
        pushDown(slots, growth, shift);
    // Hidden controls are left out, so a band that may shrink and has no visible control ends with
    // height 0.
    double lowest = 0;
    double grownBottom = designHeight;  // room below the controls absorbs their growth
    for (size_t i = 0; i < slots.size(); ++i) {
        QRectF r = slots[i].rect;
        r.translate(0, shift[i]);
        r.setHeight(r.height() + growth[i]);
        g.rects.push_back(r);
        if (slots[i].visible) {
            lowest = std::max(lowest, r.bottom());
            // Only controls that moved or grew can enlarge the band. With a design height of 1000,
            // a control ending at 600 and growing by 200 ends at 800, and the band stays at 1000.
            if (shift[i] > 0 || growth[i] > 0)
                grownBottom = std::max(grownBottom, r.bottom());
        }
    }
    double height = designHeight;
    if (bandCanGrow)
        height = std::max(height, grownBottom);
    if (bandCanShrink)
        height = std::min(height, lowest);
    g.height = std::max(0.0, height);
    return g;
}

// A control crossing the break moves whole. With room 600, band height 1000 and controls at 0-300,
// 350-700 and 800-950, the last two move, lift is 350 and heightRest is 650.
BandSplit splitBand(const std::vector<QRectF>& rects, double bandHeight, double room)
{
    BandSplit split;
    double firstMoving = bandHeight;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].bottom() <= room + 0.5)
            split.stay.push_back(static_cast<int>(i));
        else {
            split.move.push_back(static_cast<int>(i));
            firstMoving = std::min(firstMoving, rects[i].top());
        }
    }
    if (split.move.empty()) {
        // The band may still be taller than the room; the blank space under its controls is then
        // cut off and heightRest stays 0.
        split.heightHere = std::min(bandHeight, room);
        return split;
    }
    split.lift = std::max(0.0, firstMoving);
    split.heightHere = room;
    split.heightRest = std::max(0.0, bandHeight - split.lift);
    return split;
}

// A run's count is known only once the next run starts, so it is filled in backwards at that
// point. Restarts at the first and third of five pages give numbers 1, 2, 1, 2, 3 and counts 2, 2,
// 3, 3, 3.
std::vector<PageNumbering> numberPages(const std::vector<bool>& restartsHere)
{
    std::vector<PageNumbering> out(restartsHere.size());
    size_t runStart = 0;
    for (size_t i = 0; i < restartsHere.size(); ++i) {
        if (i > 0 && restartsHere[i]) {
            for (size_t j = runStart; j < i; ++j)
                out[j].count = static_cast<int>(i - runStart);
            runStart = i;
        }
        out[i].number = static_cast<int>(i - runStart) + 1;
    }
    // The last run has no restart after it to close it, so its count is set here; empty input
    // passes through with an empty result.
    for (size_t j = runStart; j < restartsHere.size(); ++j)
        out[j].count = static_cast<int>(restartsHere.size() - runStart);
    return out;
}

}  // namespace nuvri::report
