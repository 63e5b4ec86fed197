// Units of the report engine and the one place where they are converted.
// Layouts are measured in twips (1440 per inch, 20 per point). Millimetres are whole
// numbers where the user types margins; the two millimetre conversions cut toward zero,
// so that 10 mm -> 567 twips -> 10 mm and 15 mm -> 850 twips -> 14 mm, as the stored
// margin files expect.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

namespace nuvri::report {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

// Millimetres to twips: whole part of mm * 56.7.
int MilimetreTwip(int mm);
// Twips to millimetres: whole part of twips / 56.7.
int TwipMilimetre(int twips);

// Exact conversions for drawing and page sizes (no cutting).
double twipsToPoints(double twips);
double pointsToTwips(double points);
double twipsToMillimetres(double twips);
double millimetresToTwips(double mm);
double twipsToDevice(double twips, double dpi);

// The paper size codes the layouts use (the printer's paper codes).
enum class PaperCode : int {
    Letter = 1,
    A4 = 9,
    A5 = 11,
    Note = 18,
    Custom = 256,
};

enum class Orientation { Portrait, Landscape };

struct Margins {
    int left = 1440;
    int top = 1440;
    int right = 1440;
    int bottom = 1440;
    bool operator==(const Margins&) const = default;
};

// A paper in twips as it lies on the page (orientation applied).
struct PaperSpec {
    int code = static_cast<int>(PaperCode::A4);
    Orientation orientation = Orientation::Portrait;
    int customWidth = 0;   // twips, portrait sense, only for code 256
    int customHeight = 0;  // twips
    bool operator==(const PaperSpec&) const = default;
};

// True when the engine knows the paper code.
bool isKnownPaperCode(int code);
// Portrait size of a paper code in twips; custom sizes come with the layout.
QSizeF portraitSizeTwips(const PaperSpec& paper);
// The size of the page as printed (landscape swaps width and height).
QSizeF pageSizeTwips(const PaperSpec& paper);
// The same paper for QPdfWriter / QPrinter.
QPageSize toQPageSize(const PaperSpec& paper);
QPageLayout toQPageLayout(const PaperSpec& paper);

}  // namespace nuvri::report
