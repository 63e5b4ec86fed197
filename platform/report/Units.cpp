// Unit conversions and paper sizes of the report engine.
#include "platform/report/Units.h"

#include <cmath>

namespace nuvri::report {

namespace {
// 56.7 twips to a millimetre, kept as the integer ratio 567/10 so that the cut is exact.
constexpr long long kTwipsPerTenMm = 567;
}  // namespace

int MilimetreTwip(int mm)
{
    // Integer arithmetic truncates toward zero, as the stored margins expect.
    return static_cast<int>(static_cast<long long>(mm) * kTwipsPerTenMm / 10);
}

int TwipMilimetre(int twips)
{
    // Multiplying by 10 first keeps the tenth of the ratio: 850 twips gives 8500 / 567 = 14.
    // Negative values are cut toward zero too.
    return static_cast<int>(static_cast<long long>(twips) * 10 / kTwipsPerTenMm);
}

double twipsToPoints(double twips) { return twips / kTwipsPerPoint; }
double pointsToTwips(double points) { return points * kTwipsPerPoint; }
double twipsToMillimetres(double twips) { return twips * 25.4 / kTwipsPerInch; }
double millimetresToTwips(double mm) { return mm * kTwipsPerInch / 25.4; }
double twipsToDevice(double twips, double dpi) { return twips * dpi / kTwipsPerInch; }

// Custom counts as known by its code alone, even when its two sides are not set.
bool isKnownPaperCode(int code)
{
    switch (static_cast<PaperCode>(code)) {
    case PaperCode::Letter:
    case PaperCode::A4:
    case PaperCode::A5:
    case PaperCode::Note:
    case PaperCode::Custom:
        return true;
    }
    return false;
}

QSizeF portraitSizeTwips(const PaperSpec& paper)
{
    // Any int may be cast to the enum; a code that matches no case leaves the switch and gets the
    // A4 size below, 11906 x 16838 twips.
    switch (static_cast<PaperCode>(paper.code)) {
    case PaperCode::Letter:
    case PaperCode::Note:  // Note is letter-sized paper
        return {8.5 * kTwipsPerInch, 11.0 * kTwipsPerInch};
    case PaperCode::A5:
        return {std::round(millimetresToTwips(148)), std::round(millimetresToTwips(210))};
    case PaperCode::Custom:
        // Both sides must be positive. With only one set, the paper is treated as A4.
        if (paper.customWidth > 0 && paper.customHeight > 0)
            return {double(paper.customWidth), double(paper.customHeight)};
        break;
    case PaperCode::A4:
        break;
    }
    // Whole twips, so that band fitting adds up exactly.
    return {std::round(millimetresToTwips(210)), std::round(millimetresToTwips(297))};
}

QSizeF pageSizeTwips(const PaperSpec& paper)
{
    // Custom sides are in the portrait sense, so they are swapped for landscape like the named
    // papers.
    QSizeF size = portraitSizeTwips(paper);
    if (paper.orientation == Orientation::Landscape)
        size.transpose();
    return size;
}

QPageSize toQPageSize(const PaperSpec& paper)
{
    switch (static_cast<PaperCode>(paper.code)) {
    case PaperCode::Letter:
        return QPageSize(QPageSize::Letter);
    case PaperCode::Note:
        return QPageSize(QPageSize::Note);
    case PaperCode::A5:
        return QPageSize(QPageSize::A5);
    case PaperCode::A4:
        return QPageSize(QPageSize::A4);
    case PaperCode::Custom:
        break;
    }
    // Custom and unknown codes arrive here, so an unknown code becomes A4 measured in points
    // (11906 / 20 = 595.3 wide). ExactMatch keeps Qt from snapping a custom paper to a standard
    // size that is merely close.
    const QSizeF twips = portraitSizeTwips(paper);
    return QPageSize(QSizeF(twipsToPoints(twips.width()), twipsToPoints(twips.height())),
                     QPageSize::Point, QString(), QPageSize::ExactMatch);
}

QPageLayout toQPageLayout(const PaperSpec& paper)
{
    // The size is passed in portrait form because QPageLayout turns it itself; a size from
    // pageSizeTwips would be turned twice.
    return QPageLayout(toQPageSize(paper),
                       paper.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

}  // namespace nuvri::report
