// Picture work for photos: loading BMP and JPEG files, fitting a picture into a display area,
// turning a selection drawn on the fitted picture into a crop of the full-size source, the two
// tone adjustments and JPEG output. The geometry is pure arithmetic, so it can be checked
// without any window.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace nuvri::scan {

// The factor that shrinks a picture of `image` units into `area`, keeping its proportions:
// 1 when it fits; area width / image width when only the width is too large; area height /
// image height when only the height is; the smaller of the two when both are.
double fitFactor(const QSizeF& area, const QSizeF& image);

// The pixel size after resampling by the factor, each side rounded to the nearest integer
// (at least 1).
QSize scaledSize(const QSize& pixels, double factor);

// The point held inside a box of `box` units: x in [0, width], y in [0, height].
QPoint clampToBox(const QPoint& point, const QSize& box);

// The rectangle between two corners of a drag, in either direction: left <= right, top <=
// bottom, the corners' coordinates themselves (width = right - left).
QRect selectionRect(const QPoint& start, const QPoint& end);

// The rectangle of the source picture that a selection on the display box stands for: every
// coordinate times min(source width / box width, source height / box height), rounded to the
// nearest integer, then kept inside the source.
QRect sourceCrop(const QRect& selection, const QSize& box, const QSize& source);

// The size a photo is drawn at in a preview box: fitted as fitFactor says, each side cut to
// its integer part.
QSize previewSize(const QSize& photo, const QSize& box);

// The first tone adjustment: every colour channel moved by value * 255 / 100 (value -100 to
// +100, clamped); 0 returns the picture unchanged.
QImage adjustBrightness(const QImage& image, int value);
// The second: the channels spread from (positive) or drawn towards (negative) the middle grey;
// -100 gives flat grey, +100 a strong spread; 0 returns the picture unchanged.
QImage adjustContrast(const QImage& image, int value);
// Both adjustments in their order: brightness first, then contrast, in one pass (in place when
// the picture is not shared).
QImage adjustTones(QImage image, int brightness, int contrast);

// The rectangle of the source (kept inside it) with both adjustments, read and toned in one
// pass: the same picture as adjustTones(source.copy(rect), brightness, contrast).
QImage cropAndTone(const QImage& source, const QRect& rect, int brightness, int contrast);

// Result codes of loading a file: 0 when the picture was read, otherwise not 0.
inline constexpr int LoadOk = 0;
inline constexpr int LoadFailed = -1;

// Reads a picture file by its content (BMP or JPEG, whatever the extension says); `code` gets
// LoadOk or LoadFailed. A null image when the file cannot be read.
QImage loadPicture(const QString& path, int* code = nullptr);

// Writes the picture as a JPEG file through a temporary file renamed into place, so a failed
// write never leaves half a file behind. False with the reason (naming the file) in `error`.
bool saveJpeg(const QImage& image, const QString& path, QString* error = nullptr, int quality = 92);

}  // namespace nuvri::scan
