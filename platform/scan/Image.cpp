// Picture work for photos.
#include "platform/scan/Image.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace nuvri::scan {

namespace {

// Rounds first, then clamps, so a tone shift may run past either end: 200 + 127.5 = 327.5 becomes
// 255. The bounds are long because lround returns long and std::clamp needs one type.
uchar clampChannel(double v)
{
    return static_cast<uchar>(std::clamp(std::lround(v), 0L, 255L));
}

// The new value for each possible channel byte, so any byte is a valid index. The array starts
// uninitialised; whoever builds a table must fill all 256 entries.
struct Table {
    uchar v[256];
};

// Writes `count` pixels of `from` through the channel table into `to`; alpha stays.
void mapLine(const quint32* from, quint32* to, qsizetype count, const uchar* t)
{
    // Each pixel is read before it is written, so `from` and `to` may be the same line, as
    // applyTable uses it.
    for (qsizetype i = 0; i < count; ++i) {
        const quint32 c = from[i];
        to[i] = (c & 0xff000000u) | (quint32(t[(c >> 16) & 0xff]) << 16) | (quint32(t[(c >> 8) & 0xff]) << 8) |
                quint32(t[c & 0xff]);
    }
}

// Both formats hold 32 bits a pixel, which mapLine relies on. ARGB32 is not premultiplied, so the
// colours can change while alpha stays as it is; premultiplied colours would have to stay within
// their alpha.
QImage::Format toneFormat(const QImage& image)
{
    return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Applies the channel table to every colour channel, in place when the picture is not shared.
QImage applyTable(QImage image, const Table& table)
{
    if (image.format() != toneFormat(image))
        image = image.convertToFormat(toneFormat(image));
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches a shared picture before handing out the line, so the caller's own copy
        // is not changed.
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        mapLine(line, line, image.width(), table.v);
    }
    return image;
}

Table brightnessTable(int value)
{
    Table table;
    // 100 shifts by 255 and turns everything white, -100 turns everything black; 50 shifts by
    // 127.5, so channel 0 becomes 128.
    const double shift = value * 255.0 / 100.0;
    for (int i = 0; i < 256; ++i)
        table.v[i] = clampChannel(i + shift);
    return table;
}

Table contrastTable(int value)
{
    // -100 flattens to grey; +100 spreads by 5 (a factor growing smoothly with the value).
    const double factor = value < 0 ? (100.0 + value) / 100.0 : std::pow(5.0, value / 100.0);
    // The spread is around 127.5, the middle of 0..255. At -50 the factor is 0.5 and channel 100
    // becomes 113.75, stored as 114; at +50 it is about 2.236 and 100 becomes 66. At -100 every
    // entry is 128.
    Table table;
    for (int i = 0; i < 256; ++i)
        table.v[i] = clampChannel(127.5 + (i - 127.5) * factor);
    return table;
}

}  // namespace

double fitFactor(const QSizeF& area, const QSizeF& image)
{
    // The test for a positive side keeps the division below from meeting zero when the area itself
    // is negative. An 800 x 400 picture in a 400 x 300 area gives 0.5 and 0.75, so 0.5 is used.
    const bool tooWide = image.width() > area.width() && image.width() > 0;
    const bool tooHigh = image.height() > area.height() && image.height() > 0;
    const double byWidth = tooWide ? area.width() / image.width() : 1.0;
    const double byHeight = tooHigh ? area.height() / image.height() : 1.0;
    return std::min(byWidth, byHeight);
}

QSize scaledSize(const QSize& pixels, double factor)
{
    // The minimum of 1 keeps thin pictures from vanishing: 1000 x 1 by 0.1 gives 100 x 1, not 100
    // x 0.
    return {std::max(1, static_cast<int>(std::lround(pixels.width() * factor))),
            std::max(1, static_cast<int>(std::lround(pixels.height() * factor)))};
}

QPoint clampToBox(const QPoint& point, const QSize& box)
{
    // The inner max matters because std::clamp is undefined when the upper bound is below the
    // lower one, as a negative box side would make it.
    return {std::clamp(point.x(), 0, std::max(0, box.width())),
            std::clamp(point.y(), 0, std::max(0, box.height()))};
}

QRect selectionRect(const QPoint& start, const QPoint& end)
{
    const int left = std::min(start.x(), end.x());
    const int top = std::min(start.y(), end.y());
    const int right = std::max(start.x(), end.x());
    const int bottom = std::max(start.y(), end.y());
    // Built from width and height, since QRect's constructor from two corner points counts both
    // corners and would come out one larger. A drag from (50, 40) to (10, 20) gives (10, 20) sized
    // 40 x 20; a click without movement gives an empty rectangle.
    return {left, top, right - left, bottom - top};
}

QRect sourceCrop(const QRect& selection, const QSize& box, const QSize& source)
{
    if (box.width() <= 0 || box.height() <= 0 || source.isEmpty())
        return {};
    // One ratio serves both axes, so the crop keeps the selection's proportions. For a 3000 x 2000
    // source and a 600 x 500 box the ratios are 5 and 4; with 4, a selection at (100, 50) sized
    // 200 x 100 becomes (400, 200) sized 800 x 400.
    const double ratio = std::min(static_cast<double>(source.width()) / box.width(),
                                  static_cast<double>(source.height()) / box.height());
    const auto r = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    const QRect crop(r(selection.left()), r(selection.top()), r(selection.width()),
                     r(selection.height()));
    // Position and size are rounded separately, so their sum can pass the source's edge by a
    // pixel; the intersection trims that. A selection wholly outside gives an empty rectangle.
    return crop.intersected(QRect(QPoint(0, 0), source));
}

QSize previewSize(const QSize& photo, const QSize& box)
{
    // Unlike scaledSize there is no minimum, so a side shorter than one unit after fitting becomes
    // 0.
    const double f = fitFactor(QSizeF(box), QSizeF(photo));
    return {static_cast<int>(photo.width() * f), static_cast<int>(photo.height() * f)};
}

QImage adjustBrightness(const QImage& image, int value)
{
    value = std::clamp(value, -100, 100);
    if (value == 0 || image.isNull())
        return image;
    return applyTable(image, brightnessTable(value));
}

QImage adjustContrast(const QImage& image, int value)
{
    value = std::clamp(value, -100, 100);
    if (value == 0 || image.isNull())
        return image;
    return applyTable(image, contrastTable(value));
}

QImage adjustTones(QImage image, int brightness, int contrast)
{
    brightness = std::clamp(brightness, -100, 100);
    contrast = std::clamp(contrast, -100, 100);
    // With nothing to change the picture also keeps its format; otherwise applyTable returns it in
    // one of the two 32-bit formats.
    if (image.isNull() || (brightness == 0 && contrast == 0))
        return image;
    // One pass with the two tables composed: brightness first, then contrast.
    const Table b = brightnessTable(brightness);
    const Table c = contrastTable(contrast);
    Table both;
    // The brightness result is already rounded and clamped when it indexes the contrast table, so
    // the outcome equals adjustBrightness followed by adjustContrast. Brightness 100 with contrast
    // -100 takes every channel to 255 and then to 128.
    for (int i = 0; i < 256; ++i)
        both.v[i] = c.v[b.v[i]];
    return applyTable(std::move(image), both);
}

QImage cropAndTone(const QImage& source, const QRect& rect, int brightness, int contrast)
{
    brightness = std::clamp(brightness, -100, 100);
    contrast = std::clamp(contrast, -100, 100);
    const QRect r = rect.intersected(source.rect());
    if (r.isEmpty())
        return {};
    if (brightness == 0 && contrast == 0)
        return source.copy(r);
    // A source already in the tone format is only shared here, not copied; another format is
    // converted whole before the crop is read.
    const QImage from = source.format() == toneFormat(source) ? source : source.convertToFormat(toneFormat(source));
    const Table b = brightnessTable(brightness);
    const Table c = contrastTable(contrast);
    Table both;
    for (int i = 0; i < 256; ++i)
        both.v[i] = c.v[b.v[i]];
    // Read from the source and written toned in one pass, without an intermediate copy.
    QImage out(r.size(), from.format());
    // left() is added after the cast, so it counts pixels and not bytes. The rectangle was cut to
    // the source above, which keeps every read inside its line.
    for (int y = 0; y < r.height(); ++y)
        mapLine(reinterpret_cast<const quint32*>(from.constScanLine(r.top() + y)) + r.left(),
                reinterpret_cast<quint32*>(out.scanLine(y)), r.width(), both.v);
    return out;
}

QImage loadPicture(const QString& path, int* code)
{
    // BMP and JPEG only, told by the content.
    const QByteArray format = QImageReader::imageFormat(path).toLower();
    QImage image;
    if (format == "bmp" || format == "jpeg" || format == "jpg") {
        QImageReader reader(path, format);
        image = reader.read();
    }
    // The image is null both for a format that is not accepted and for a file that fails to
    // decode; the code does not tell them apart.
    if (code)
        *code = image.isNull() ? LoadFailed : LoadOk;
    return image;
}

bool saveJpeg(const QImage& image, const QString& path, QString* error, int quality)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (image.isNull())
        return fail(QStringLiteral("Kaydedilecek resim yok."));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Klasör oluşturulamadı: ") + QDir::toNativeSeparators(folder));
    QSaveFile file(path);
    // The order matters: commit runs only after opening and encoding succeeded. Without a commit
    // QSaveFile drops its temporary file, and an older photo at the path stays.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "JPG", quality) || !file.commit())
        return fail(QStringLiteral("Fotoğraf dosyası yazılamadı: ") + QDir::toNativeSeparators(path));
    return true;
}

}  // namespace nuvri::scan
