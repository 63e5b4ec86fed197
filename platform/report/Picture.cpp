// Pictures on pages, decoded where they are drawn.
#include "platform/report/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <list>

namespace nuvri::report {

// Holds what copies of one Picture share; `kind` says which of the fields below are filled. It is
// built once by the constructor or a factory function and then handed out as a pointer to const,
// so its size, key and contents stay as they were for as long as a Picture holds it.
class Picture::Source {
public:
    enum class Kind { Memory, Data, File };
    Kind kind = Kind::Memory;
    QImage image;     // Memory
    QByteArray bytes; // Data
    QString path;     // File
    // Size and modification time as the file had them when it was opened. fromFile compares both
    // before it reuses this source.
    qint64 fileSize = 0;
    qint64 modified = 0;
    QSize size;          // as decoded
    bool turned = false; // a file whose EXIF orientation turns it as it is decoded
    qint64 key = 0;
};

namespace {

// The counter is atomic, so two threads making pictures at once never get the same key.
qint64 newKey()
{
    // Negative, so never one of QImage's cache keys (pictures made in memory keep theirs).
    static std::atomic<qint64> last{0};
    // The first key is -1; 0 is left for the null picture.
    return -(++last);
}

// Qt builds its quarter turns from this one bit: 270 degrees is 180 plus 90, and the mirrored
// quarter turns carry it too. One test therefore finds every transformation that swaps width and
// height.
bool turnsSideways(QImageIOHandler::Transformations t)
{
    return t.testFlag(QImageIOHandler::TransformationRotate90);
}

// The pictures of files in use: every picture of one unchanged file is one source.
struct FileSources {
    QMutex mutex;
    // Weak pointers, so the table does not keep a source alive once its last Picture is gone.
    QHash<QString, std::weak_ptr<const Picture::Source>> byPath;
    int insertsSincePrune = 0;
};

FileSources& fileSources()
{
    static FileSources s;
    return s;
}

// Pictures decoded for repaints, the most recent first, at most a few megabytes.
struct Decoded {
    qint64 key;
    QSize pixels;
    QImage image;
};

struct DecodedCache {
    QMutex mutex;
    std::list<Decoded> entries;
    // Sum of sizeInBytes() over `entries`; whoever adds or removes an entry changes it under the
    // same lock.
    qsizetype bytes = 0;
    static constexpr qsizetype kLimit = 16 * 1024 * 1024;
};

DecodedCache& decodedCache()
{
    static DecodedCache c;
    return c;
}

// Reads a source the way the engine always read its pictures: a file turned by its orientation,
// bytes as QImage::loadFromData reads them.
QImage decode(const Picture::Source& s, const QSize& scaled)
{
    switch (s.kind) {
    case Picture::Source::Kind::Memory:
        return s.image;
    case Picture::Source::Kind::Data: {
        // QBuffer wants a pointer it may write through, and the source is const. The copy shares
        // its data, so no bytes are duplicated for reading.
        QByteArray bytes = s.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (scaled.isValid())
            reader.setScaledSize(scaled);
        return reader.read();
    }
    case Picture::Source::Kind::File: {
        QImageReader reader(s.path);
        reader.setAutoTransform(true);
        // The reader scales before it turns, so the size has to be given as the file stores the
        // picture: a photo turned by 90 degrees and wanted at 300 x 400 is asked for at 400 x 300.
        if (scaled.isValid())
            reader.setScaledSize(
                s.turned && turnsSideways(reader.transformation()) ? scaled.transposed() : scaled);
        return reader.read();
    }
    }
    return {};
}

} // namespace

Picture::Picture(const QImage& image)
{
    if (image.isNull())
        return;
    auto s = std::make_shared<Source>();
    s->kind = Source::Kind::Memory;
    s->image = image;
    s->size = image.size();
    s->key = image.cacheKey();
    m_source = std::move(s);
}

Picture Picture::fromFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const qint64 size = info.size();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    FileSources& files = fileSources();
    {
        // Held for the lookup only; the file's header is read below without it, so a slow disk
        // does not block other threads.
        QMutexLocker lock(&files.mutex);
        if (const auto it = files.byPath.constFind(path); it != files.byPath.cend()) {
            if (auto s = it->lock(); s && s->fileSize == size && s->modified == modified)
                return Picture(std::move(s));
        }
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {};
    auto s = std::make_shared<Source>();
    s->kind = Source::Kind::File;
    s->path = path;
    s->fileSize = size;
    s->modified = modified;
    const QImageIOHandler::Transformations turn = reader.transformation();
    s->turned = turn != QImageIOHandler::TransformationNone;
    QSize stored = reader.size();
    if (!stored.isValid()) {
        // A format that does not tell its size before it is read.
        const QImage whole = reader.read();
        if (whole.isNull())
            return {};
        // Already turned, because the reader applies the orientation in read(); only the size from
        // the header needs swapping.
        s->size = whole.size();
    } else {
        s->size = turnsSideways(turn) ? stored.transposed() : stored;
    }
    s->key = newKey();
    QMutexLocker lock(&files.mutex);
    // Also replaces the entry of a file that has changed since. Pictures made from the older
    // source keep that source.
    files.byPath.insert(path, s);
    // Expired entries are swept once per 1024 insertions, which keeps the table from growing
    // without end and spares each call a walk through it.
    if (++files.insertsSincePrune >= 1024) {
        files.insertsSincePrune = 0;
        files.byPath.removeIf([](const auto& e) { return e.value().expired(); });
    }
    return Picture(std::move(s));
}

Picture Picture::fromData(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return {};
    auto s = std::make_shared<Source>();
    s->kind = Source::Kind::Data;
    s->bytes = bytes;
    // No orientation is applied to bytes, here or in decode(), so the stored size is the decoded
    // size.
    s->size = reader.size();
    if (!s->size.isValid()) {
        const QImage whole = reader.read();
        if (whole.isNull())
            return {};
        s->size = whole.size();
    }
    s->key = newKey();
    return Picture(std::move(s));
}

QSize Picture::size() const
{
    return m_source ? m_source->size : QSize();
}

qint64 Picture::cacheKey() const
{
    return m_source ? m_source->key : 0;
}

QImage Picture::toImage() const
{
    return m_source ? decode(*m_source, QSize()) : QImage();
}

// Looks for the picture at the limited size among the recent ones, else decodes it and keeps it if
// it is small enough. The source's key and the size together identify an entry.
QImage Picture::toImage(const QSize& pixels) const
{
    if (!m_source)
        return {};
    if (m_source->kind == Source::Kind::Memory)
        return m_source->image;
    const QSize own = m_source->size;
    // Each side is limited on its own: a 4000 x 3000 picture asked for at 5000 x 600 gives 4000 x
    // 600. The inner max keeps the clamp's range valid even for an empty size.
    const QSize wanted(std::clamp(pixels.width(), 1, std::max(1, own.width())),
                       std::clamp(pixels.height(), 1, std::max(1, own.height())));
    const QSize at = wanted == own ? QSize() : wanted;
    DecodedCache& cache = decodedCache();
    {
        QMutexLocker lock(&cache.mutex);
        for (auto it = cache.entries.begin(); it != cache.entries.end(); ++it) {
            if (it->key == m_source->key && it->pixels == wanted) {
                // Moves the entry to the front without copying it, so that eviction at the back
                // meets the least recently used first.
                cache.entries.splice(cache.entries.begin(), cache.entries, it);
                return cache.entries.front().image;
            }
        }
    }
    // Decoded outside the lock, so that repaints on other threads need not wait for it.
    QImage image = decode(*m_source, at);
    const qsizetype bytes = image.sizeInBytes();
    // One entry may take an eighth of the limit, 2 MiB. At four bytes a pixel, 800 x 600
    // (1,920,000 bytes) is kept, while 1000 x 600 (2,400,000) is returned but not kept. The entry
    // just added is therefore never evicted by the loop below.
    if (!image.isNull() && bytes <= DecodedCache::kLimit / 8) {
        QMutexLocker lock(&cache.mutex);
        cache.entries.push_front(Decoded{m_source->key, wanted, image});
        cache.bytes += bytes;
        while (cache.bytes > DecodedCache::kLimit && !cache.entries.empty()) {
            cache.bytes -= cache.entries.back().image.sizeInBytes();
            cache.entries.pop_back();
        }
    }
    return image;
}

QByteArray Picture::embeddableData() const
{
    if (!m_source)
        return {};
    switch (m_source->kind) {
    case Source::Kind::Memory:
        return {};
    case Source::Kind::Data:
        return m_source->bytes;
    case Source::Kind::File: {
        // The raw bytes would show the picture unturned, unlike toImage().
        if (m_source->turned)
            return {};
        QFile file(m_source->path);
        // A different length means the file no longer holds the picture this source describes.
        if (!file.open(QIODevice::ReadOnly) || file.size() != m_source->fileSize)
            return {};
        return file.readAll();
    }
    }
    return {};
}

QString Picture::filePath() const
{
    return m_source && m_source->kind == Source::Kind::File ? m_source->path : QString();
}

QByteArray Picture::data() const
{
    return m_source && m_source->kind == Source::Kind::Data ? m_source->bytes : QByteArray();
}

QImage Picture::memoryImage() const
{
    return m_source && m_source->kind == Source::Kind::Memory ? m_source->image : QImage();
}

// Drops decoded pixels only; the sources and their keys stay, so existing pictures simply decode
// again when next drawn.
void clearPictureCache()
{
    DecodedCache& cache = decodedCache();
    QMutexLocker lock(&cache.mutex);
    cache.entries.clear();
    cache.bytes = 0;
}

} // namespace nuvri::report
