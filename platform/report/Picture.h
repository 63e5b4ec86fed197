// A picture on a page: a picture file, the bytes of one, or a picture made in memory. A file or
// bytes are kept as they are and decoded only where the picture is drawn, at the size it is
// drawn at, and let go afterwards, so a document of ten thousand photos holds no decoded photo
// between its pages. Copies share what they hold; every picture of the same file (the copies of
// one photo on a sheet) is one picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace nuvri::report {

class Picture {
public:
    Picture() = default;
    // A picture made in memory (a grid's cell picture), kept as it is.
    Picture(const QImage& image); // NOLINT: an image is a picture
    Picture& operator=(const QImage& image) { return *this = Picture(image); }

    // The picture in the file, read from it whenever it is drawn, turned as its EXIF orientation
    // says; null when there is no such file or it holds no picture Qt can read (its header is
    // read now).
    static Picture fromFile(const QString& path);
    // The picture those bytes of a picture file hold (PNG, JPEG, BMP ...); null when they hold
    // none.
    static Picture fromData(const QByteArray& bytes);

    bool isNull() const { return !m_source; }
    // The picture's size in pixels, as decoded.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    // Equal for copies of one picture and for every picture of the same unchanged file.
    qint64 cacheKey() const;

    // The picture decoded at its own size; null when it cannot be read (any more).
    QImage toImage() const;
    // The picture decoded for drawing into `pixels` device pixels: no larger than that where the
    // picture is larger (a JPEG is decoded straight at the smaller size), else at its own size.
    // The last few such pictures are kept for the next repaint.
    QImage toImage(const QSize& pixels) const;

    // The bytes of the picture's file (read from the file now), exactly as they show the picture
    // toImage() gives, so that they can be embedded as they are; empty for a picture made in
    // memory, one whose file no longer reads, and a file whose orientation turns it.
    QByteArray embeddableData() const;

    // Where the picture comes from: its file (empty for bytes and pictures made in memory).
    QString filePath() const;
    // The bytes it was made from (empty for a file or a picture made in memory).
    QByteArray data() const;
    // The picture made in memory (null for a file or bytes).
    QImage memoryImage() const;

    class Source;

private:
    explicit Picture(std::shared_ptr<const Source> source) : m_source(std::move(source)) {}
    std::shared_ptr<const Source> m_source;
};

// Forgets the pictures kept for repaints (tests, benches).
void clearPictureCache();

} // namespace nuvri::report
