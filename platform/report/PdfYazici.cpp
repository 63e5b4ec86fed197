// Our own PDF writer.
//
// Each page's content stream works in twips from the paper's top-left corner (one `cm` at its
// head), so the page model's numbers go in as they are. Texts are laid out as drawText lays
// them out (PdfMetin: once per face, text and width, kept per thread) and written glyph by
// glyph as Identity-H strings of their face, one TJ per run with the glyphs' own positions;
// a text drawText would cut at its box is cut at it (`W`). Each face is embedded once per file
// as a TrueType subset (CIDFontType2) with its widths and a ToUnicode map; the subsets, the
// encoded pictures and the faces' tables are kept per process, so a run that writes one file
// per teacher reads and packs them once.
#include "platform/report/PdfYazici.h"

#include "platform/report/PdfMetin.h"
#include "platform/report/PdfYaziTipi.h"
#include "platform/report/TextMetrics.h"

#include <QBuffer>
#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QPageLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <future>
#include <map>
#include <numeric>
#include <system_error>
#include <thread>

namespace nuvri::report {

namespace {

// A zlib stream (FlateDecode) at libdeflate's fastest level; one compressor per thread.
QByteArray deflate(const char* data, qsizetype size)
{
    struct Compressor {
        libdeflate_compressor* c = libdeflate_alloc_compressor(1);
        ~Compressor() { libdeflate_free_compressor(c); }
    };
    thread_local Compressor compressor;
    QByteArray packed(static_cast<qsizetype>(libdeflate_zlib_compress_bound(compressor.c, static_cast<size_t>(size))),
                      Qt::Uninitialized);
    const size_t n = libdeflate_zlib_compress(compressor.c, data, static_cast<size_t>(size), packed.data(),
                                              static_cast<size_t>(packed.size()));
    packed.truncate(static_cast<qsizetype>(n));
    return packed;
}

QByteArray deflate(const QByteArray& data) { return deflate(data.constData(), data.size()); }

// Numbers into a buffer (QByteArray or std::string). Hundredths of a twip are finer than any
// printer's dot.
template <typename Buffer>
void appendNumber(Buffer& out, double v)
{
    long long h = std::llround(v * 100);
    char buf[32];
    char* p = buf;
    if (h < 0) {
        *p++ = '-';
        h = -h;
    }
    p = std::to_chars(p, buf + sizeof buf, h / 100).ptr;
    const int frac = static_cast<int>(h % 100);
    if (frac) {
        *p++ = '.';
        *p++ = static_cast<char>('0' + frac / 10);
        if (frac % 10)
            *p++ = static_cast<char>('0' + frac % 10);
    }
    out.append(buf, static_cast<size_t>(p - buf));
}

double hundredths(double v) { return std::llround(v * 100) / 100.0; }

template <typename Buffer>
void appendInt(Buffer& out, long long v)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, static_cast<size_t>(r.ptr - buf));
}

template <typename Buffer>
void appendHex4(Buffer& out, quint32 v)
{
    static const char digits[] = "0123456789ABCDEF";
    const char b[4] = {digits[(v >> 12) & 0xf], digits[(v >> 8) & 0xf], digits[(v >> 4) & 0xf], digits[v & 0xf]};
    out.append(b, 4);
}

QByteArray utf16Hex(const QString& text)
{
    QByteArray out("<FEFF");
    for (QChar c : text)
        appendHex4(out, c.unicode());
    out.append('>');
    return out;
}

// ---- Faces, kept per process: each face's subset only grows, so the next file of a run
// takes the packed font as it is unless it shows a glyph none before it showed.

struct PaketliYazi {
    QByteArray dosya;      // the packed TrueType file
    qsizetype dosyaBoyu = 0;  // its size before packing
    QByteArray genislikler;  // the /W array
    QByteArray unicode;    // the packed ToUnicode map
    QByteArray etiket;     // the subset's tag
};

struct YaziKaydi {
    std::vector<bool> gomulu;
    std::shared_ptr<const PaketliYazi> paket;
};

QByteArray subsetTag(const std::vector<bool>& glyphs)
{
    size_t h = 1469598103934665603ull;
    for (size_t g = 0; g < glyphs.size(); ++g) {
        if (glyphs[g])
            h = (h ^ g) * 1099511628211ull;
    }
    QByteArray tag(6, 'A');
    for (int i = 0; i < 6; ++i) {
        tag[i] = static_cast<char>('A' + h % 26);
        h /= 26;
    }
    return tag;
}

std::shared_ptr<const PaketliYazi> pack(const PdfYaziTipi& face, const std::vector<bool>& glyphs)
{
    auto p = std::make_shared<PaketliYazi>();
    const QByteArray file = face.altKume(glyphs);
    p->dosyaBoyu = file.size();
    p->dosya = deflate(file);
    p->etiket = subsetTag(glyphs);
    // Widths of runs of consecutive glyphs.
    QByteArray w("[");
    int g = 0;
    const int n = static_cast<int>(glyphs.size());
    while (g < n) {
        if (!glyphs[static_cast<size_t>(g)]) {
            ++g;
            continue;
        }
        appendInt(w, g);
        w.append(" [");
        bool first = true;
        while (g < n && glyphs[static_cast<size_t>(g)]) {
            if (!first)
                w.append(' ');
            appendNumber(w, face.genislik(static_cast<quint32>(g)));
            first = false;
            ++g;
        }
        w.append("] ");
    }
    w.append(']');
    p->genislikler = w;
    // ToUnicode: each glyph's text, a hundred to a block.
    std::vector<std::pair<int, QString>> map;
    for (int k = 1; k < n; ++k) {
        if (!glyphs[static_cast<size_t>(k)])
            continue;
        QString text = face.metni(static_cast<quint32>(k));
        if (!text.isEmpty())
            map.emplace_back(k, std::move(text));
    }
    QByteArray cmap(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    for (size_t i = 0; i < map.size(); i += 100) {
        const size_t count = std::min<size_t>(100, map.size() - i);
        appendInt(cmap, static_cast<long long>(count));
        cmap.append(" beginbfchar\n");
        for (size_t k = i; k < i + count; ++k) {
            cmap.append('<');
            appendHex4(cmap, static_cast<quint32>(map[k].first));
            cmap.append("> <");
            for (QChar c : map[k].second)
                appendHex4(cmap, c.unicode());
            cmap.append(">\n");
        }
        cmap.append("endbfchar\n");
    }
    cmap.append("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    p->unicode = deflate(cmap);
    return p;
}

// The packed subset of `face` that holds every glyph of `used`.
std::shared_ptr<const PaketliYazi> packedFace(const std::shared_ptr<PdfYaziTipi>& face, std::vector<bool> used)
{
    static QMutex mutex;
    static std::map<const PdfYaziTipi*, YaziKaydi> records;
    QMutexLocker lock(&mutex);
    YaziKaydi& r = records[face.get()];
    r.gomulu.resize(static_cast<size_t>(face->glifSayisi()), false);
    used.resize(r.gomulu.size(), false);
    bool grows = !r.paket;
    for (size_t g = 0; g < used.size(); ++g) {
        if (used[g] && !r.gomulu[g]) {
            r.gomulu[g] = true;
            grows = true;
        }
    }
    if (grows) {
        face->parcalariEkle(r.gomulu);
        r.paket = pack(*face, r.gomulu);
    }
    return r.paket;
}

// ---- Pictures, encoded once per process (by the picture's cache key).

struct KodlanmisResim {
    QByteArray sozluk;  // the image dictionary's entries
    QByteArray veri;
    QByteArray maskeSozlugu;  // the soft mask's entries, empty when none
    QByteArray maskeVerisi;
};

// The components of a baseline or progressive JPEG and its size, from its frame header.
bool jpegFrame(const QByteArray& data, int& width, int& height, int& components)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF)
            return false;
        const uchar marker = p[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const int length = (p[at + 2] << 8) | p[at + 3];
        if ((marker >= 0xC0 && marker <= 0xC2)) {
            if (at + 10 > n)
                return false;
            height = (p[at + 5] << 8) | p[at + 6];
            width = (p[at + 7] << 8) | p[at + 8];
            components = p[at + 9];
            return true;
        }
        if ((marker >= 0xC3 && marker <= 0xCF) || marker == 0xDA)
            return false;  // lossless, arithmetic or no frame before the scan
        at += 2 + length;
    }
    return false;
}

// A picture's image object: the bytes of a JPEG file as they are (nothing decoded), any other
// picture decoded once and packed. Packed pictures are kept per process by their cache key (a
// school's logo of a run that writes one file per teacher is packed once), a few megabytes at
// most; the photos of a large document pass through one at a time.
std::shared_ptr<const KodlanmisResim> encodeImage(const Picture& picture,
                                                  const QByteArray& givenBytes)
{
    static QMutex mutex;
    static std::map<qint64, std::shared_ptr<const KodlanmisResim>> cache;
    static qsizetype cached = 0;
    const qint64 key = picture.cacheKey();
    {
        QMutexLocker lock(&mutex);
        const auto it = cache.find(key);
        if (it != cache.end())
            return it->second;
    }
    auto r = std::make_shared<KodlanmisResim>();
    int w = 0;
    int h = 0;
    int comps = 0;
    const QSize own = picture.size();
    const QByteArray fileBytes = givenBytes.isEmpty() ? picture.embeddableData() : givenBytes;
    if (jpegFrame(fileBytes, w, h, comps) && w == own.width() && h == own.height() &&
        (comps == 1 || comps == 3)) {
        // The file's own JPEG data, as it is.
        QByteArray size("/Width ");
        appendInt(size, w);
        size.append(" /Height ");
        appendInt(size, h);
        r->sozluk = size + (comps == 1 ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB") +
                    " /BitsPerComponent 8 /Filter /DCTDecode";
        r->veri = fileBytes;
        return r;
    }
    const QImage image = picture.toImage();
    if (image.isNull())
        return nullptr;
    QByteArray size("/Width ");
    appendInt(size, image.width());
    size.append(" /Height ");
    appendInt(size, image.height());
    const bool gray = image.isGrayscale() && !image.hasAlphaChannel();
    QByteArray samples;
    QByteArray alpha;
    if (gray) {
        const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
        samples.reserve(g.width() * g.height());
        for (int y = 0; y < g.height(); ++y)
            samples.append(reinterpret_cast<const char*>(g.constScanLine(y)), g.width());
    } else {
        const QImage c = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                       : QImage::Format_RGB888);
        const int bpp = image.hasAlphaChannel() ? 4 : 3;
        samples.reserve(c.width() * c.height() * 3);
        bool seeThrough = false;
        for (int y = 0; y < c.height(); ++y) {
            const auto* line = reinterpret_cast<const char*>(c.constScanLine(y));
            if (bpp == 3) {
                samples.append(line, c.width() * 3);
                continue;
            }
            for (int x = 0; x < c.width(); ++x) {
                samples.append(line + x * 4, 3);
                alpha.append(line[x * 4 + 3]);
                seeThrough = seeThrough || static_cast<uchar>(line[x * 4 + 3]) != 255;
            }
        }
        if (!seeThrough)
            alpha.clear();
    }
    r->sozluk = size + (gray ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB") +
                " /BitsPerComponent 8 /Filter /FlateDecode";
    r->veri = deflate(samples);
    r->veri.squeeze();
    if (!alpha.isEmpty()) {
        r->maskeSozlugu =
            size + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode";
        r->maskeVerisi = deflate(alpha);
        r->maskeVerisi.squeeze();
    }
    constexpr qsizetype kLimit = 8 * 1024 * 1024;
    const qsizetype bytes = r->veri.size() + r->maskeVerisi.size();
    if (bytes > kLimit / 4)
        return r;
    QMutexLocker lock(&mutex);
    cached += bytes;
    if (cached > kLimit) {
        cache.clear();
        cached = bytes;
    }
    cache.emplace(key, r);
    return r;
}

// ---- The file.

struct BelgeYazisi {
    std::shared_ptr<PdfYaziTipi> yuz;
    std::vector<bool> kullanilan;
    int nesne = 0;  // the Type0 font's object
};

// What the content stream has set of the graphics state (PDF's defaults at a page's head).
struct State {
    QRgb fill = 0;
    QRgb stroke = 0;
    bool hasFill = false;
    bool hasStroke = false;
    double width = 1;
    int cap = 0;
    int join = 0;
};

class Yazici {
public:
    explicit Yazici(QIODevice& device) : m_text(pdfTextCache()), m_device(device)
    {
        // Texts are laid out for a 1440-dpi device, as on Qt's PDF writer set to twips.
        m_layoutDevice = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dpm = qRound(kTwipsPerInch / 0.0254);
        m_layoutDevice.setDotsPerMeterX(dpm);
        m_layoutDevice.setDotsPerMeterY(dpm);
        m_painter.begin(&m_layoutDevice);
        m_text.useDevice(m_layoutDevice.logicalDpiY());
        m_out.reserve(kFlushAt + (1 << 16));
        m_out.append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        m_offsets.push_back(0);
        m_catalog = reserve();
        m_pages = reserve();
        m_info = reserve();
        m_resources = reserve();
    }

    PdfSonucu write(const Document& document, const PageProgress& progress)
    {
        std::vector<int> pages;
        const int total = document.pageCount();
        pages.reserve(static_cast<size_t>(total));
        for (int i = 0; i < total; ++i) {
            const int obj = writePage(document.page(i));
            if (obj < 0)
                return PdfSonucu::QtYazsin;
            pages.push_back(obj);
            // The pages' streams go out packed a few megabytes at a time, and what is written
            // goes to the device as it comes: nothing of the file grows with its pages here.
            if (m_pendingBytes >= kPackAt)
                writeContents();
            if (!flush())
                return PdfSonucu::Yazilamadi;
            if (progress && !progress(i + 1, total))
                return PdfSonucu::Durduruldu;
        }
        writeContents();
        begin(m_catalog);
        m_out.append("<< /Type /Catalog /Pages ");
        ref(m_pages);
        m_out.append(" >>\n");
        end();
        begin(m_pages);
        m_out.append("<< /Type /Pages /Kids [");
        for (int p : pages) {
            ref(p);
            m_out.append(' ');
            flush();
        }
        m_out.append("] /Count ");
        appendInt(m_out, static_cast<long long>(pages.size()));
        m_out.append(" >>\n");
        end();
        const QString title = document.displayTitle();
        begin(m_info);
        m_out.append("<< ");
        if (!title.isEmpty()) {
            m_out.append("/Title ");
            m_out.append(utf16Hex(title));
            m_out.append(' ');
        }
        m_out.append("/Creator (Nuvri) /Producer (Nuvri) /CreationDate (D:");
        m_out.append(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1());
        m_out.append("Z) >>\n");
        end();
        writeResources();
        writeFonts();
        const qint64 xref = offset();
        m_out.append("xref\n0 ");
        appendInt(m_out, static_cast<long long>(m_offsets.size()));
        m_out.append("\n0000000000 65535 f \n");
        char entry[24];
        for (size_t i = 1; i < m_offsets.size(); ++i) {
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(m_offsets[i]));
            m_out.append(entry, 20);
            if (!flush())
                return PdfSonucu::Yazilamadi;
        }
        m_out.append("trailer\n<< /Size ");
        appendInt(m_out, static_cast<long long>(m_offsets.size()));
        m_out.append(" /Root ");
        ref(m_catalog);
        m_out.append(" /Info ");
        ref(m_info);
        m_out.append(" >>\nstartxref\n");
        appendInt(m_out, xref);
        m_out.append("\n%%EOF\n");
        return flush(true) ? PdfSonucu::Yazildi : PdfSonucu::Yazilamadi;
    }

private:
    int reserve()
    {
        m_offsets.push_back(-1);
        return static_cast<int>(m_offsets.size()) - 1;
    }
    qint64 offset() const { return m_written + m_out.size(); }
    // What is written so far to the device, once there is enough of it (or now).
    bool flush(bool now = false)
    {
        if (m_out.isEmpty() || (!now && m_out.size() < kFlushAt))
            return true;
        const bool ok = m_device.write(m_out) == m_out.size();
        m_written += m_out.size();
        m_out.resize(0); // keeps its room
        return ok;
    }
    void begin(int obj)
    {
        m_offsets[static_cast<size_t>(obj)] = offset();
        appendInt(m_out, obj);
        m_out.append(" 0 obj\n");
    }
    void end() { m_out.append("endobj\n"); }
    void ref(int obj)
    {
        appendInt(m_out, obj);
        m_out.append(" 0 R");
    }
    // A stream object: its dictionary's entries (the length aside) and its data as stored.
    void stream(int obj, const QByteArray& entries, const QByteArray& data)
    {
        begin(obj);
        m_out.append("<< ");
        m_out.append(entries);
        m_out.append(" /Length ");
        appendInt(m_out, data.size());
        m_out.append(" >>\nstream\n");
        m_out.append(data);
        m_out.append("\nendstream\n");
        end();
    }

    // ---- A page's content.

    void fillColor(const QColor& c)
    {
        const QRgb rgb = c.rgb();
        if (m_g.hasFill && rgb == m_g.fill)
            return;
        m_g.fill = rgb;
        m_g.hasFill = true;
        color(rgb);
        m_c.append(" rg\n");
    }
    void strokeColor(const QColor& c)
    {
        const QRgb rgb = c.rgb();
        if (m_g.hasStroke && rgb == m_g.stroke)
            return;
        m_g.stroke = rgb;
        m_g.hasStroke = true;
        color(rgb);
        m_c.append(" RG\n");
    }
    void color(QRgb rgb)
    {
        auto part = [&](int v) {
            if (v == 0 || v == 255) {
                m_c += v ? '1' : '0';
                return;
            }
            char buf[8];
            const int k = static_cast<int>(std::lround(v * 1000.0 / 255));
            std::snprintf(buf, sizeof buf, ".%03d", k);
            std::string_view digits(buf);
            while (digits.back() == '0')
                digits.remove_suffix(1);
            m_c.append(digits);
        };
        part(qRed(rgb));
        m_c += ' ';
        part(qGreen(rgb));
        m_c += ' ';
        part(qBlue(rgb));
    }
    // Qt's pens: square caps and bevelled joins unless asked otherwise.
    void pen(const QColor& c, double width, int cap = 2, int join = 2)
    {
        endText();
        strokeColor(c);
        if (width != m_g.width) {
            m_g.width = width;
            appendNumber(m_c, width);
            m_c.append(" w\n");
        }
        if (cap != m_g.cap) {
            m_g.cap = cap;
            appendInt(m_c, cap);
            m_c.append(" J\n");
        }
        if (join != m_g.join) {
            m_g.join = join;
            appendInt(m_c, join);
            m_c.append(" j\n");
        }
    }
    void rect(const QRectF& r)
    {
        appendNumber(m_c, r.x());
        m_c += ' ';
        appendNumber(m_c, r.y());
        m_c += ' ';
        appendNumber(m_c, r.width());
        m_c += ' ';
        appendNumber(m_c, r.height());
        m_c.append(" re");
    }
    void point(const QPointF& p, const char* op)
    {
        appendNumber(m_c, p.x());
        m_c += ' ';
        appendNumber(m_c, p.y());
        m_c.append(op);
    }
    void fillRect(const QRectF& r, const QColor& c)
    {
        endText();
        fillColor(c);
        rect(r);
        m_c.append(" f\n");
    }
    void strokeRect(const QRectF& r, const QColor& c, double width)
    {
        pen(c, width);
        rect(r);
        m_c.append(" S\n");
    }
    void line(const QPointF& a, const QPointF& b, const QColor& c, double width)
    {
        pen(c, width);
        point(a, " m ");
        point(b, " l S\n");
    }
    void beginText()
    {
        if (!m_inText) {
            m_c.append("BT\n");
            m_inText = true;
            m_hasLine = false;
        }
    }
    void endText()
    {
        if (m_inText) {
            m_c.append("ET\n");
            m_inText = false;
        }
    }
    // The state a `q` keeps and its `Q` brings back.
    State save()
    {
        endText();
        m_c.append("q\n");
        return m_g;
    }
    void restore(const State& s)
    {
        endText();
        m_c.append("Q\n");
        m_g = s;
        m_font = -1;
    }
    void clip(const QRectF& r)
    {
        rect(r);
        m_c.append(" W n\n");
    }

    int fontOf(const QRawFont& raw)
    {
        for (const auto& [font, index] : m_rawFonts) {
            if (font == raw)
                return index;
        }
        const auto face = PdfYaziTipi::yukle(raw);
        int index = -1;
        if (face) {
            for (size_t i = 0; i < m_fonts.size(); ++i) {
                if (m_fonts[i].yuz == face)
                    index = static_cast<int>(i);
            }
            if (index < 0) {
                m_fonts.push_back(BelgeYazisi{face, std::vector<bool>(static_cast<size_t>(face->glifSayisi())), 0});
                index = static_cast<int>(m_fonts.size()) - 1;
            }
        }
        m_rawFonts.emplace_back(raw, index);
        return index;
    }

    // A text as drawText sets it in `box`; false when it cannot be drawn the same here.
    bool text(const QRectF& box, int flags, const QString& value, const FontSpec& spec, const QColor& color)
    {
        const int font = m_text.fontId(spec);
        const double lineWidth = (flags & Qt::TextWordWrap) ? std::max<double>(0, box.width()) : double(0x01000000);
        const auto laid = m_text.laidOut(font, m_painter, value, lineWidth, flags & Qt::AlignJustify);
        if (laid->direct)
            return false;
        const LaidPlacement placed = placeLaidText(*laid, box, flags);
        State saved{};
        if (placed.clipped) {
            saved = save();
            clip(box);
        }
        for (size_t i = 0; i < placed.origins.size(); ++i) {
            for (const QGlyphRun& run : laid->lines[i].runs) {
                if (!glyphs(run, placed.origins[i], spec, color))
                    return false;
            }
        }
        if (placed.clipped)
            restore(saved);
        return true;
    }

    bool glyphs(const QGlyphRun& run, const QPointF& origin, const FontSpec& spec, const QColor& color)
    {
        const QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        const qsizetype n = std::min(ids.size(), at.size());
        if (n == 0)
            return true;
        const QRawFont raw = run.rawFont();
        const int font = fontOf(raw);
        if (font < 0)
            return false;
        BelgeYazisi& f = m_fonts[static_cast<size_t>(font)];
        // A face Qt would thicken or slant itself is left to Qt.
        if ((spec.bold && !f.yuz->kalin()) || (spec.italic && !f.yuz->egik()))
            return false;
        beginText();
        fillColor(color);
        const double size = raw.pixelSize();
        if (font != m_font || size != m_fontSize) {
            m_font = font;
            m_fontSize = size;
            m_c.append("/F");
            appendInt(m_c, font + 1);
            m_c += ' ';
            appendNumber(m_c, size);
            m_c.append(" Tf\n");
        }
        const int glyphCount = f.yuz->glifSayisi();
        qsizetype i = 0;
        while (i < n) {
            // One TJ per baseline, started from the last one's start (the text matrix turns
            // the page's downward y back up for the letters).
            const double y = at[i].y();
            const QPointF start = at[i] + origin;
            if (!m_hasLine) {
                m_lineStart = QPointF(hundredths(start.x()), hundredths(start.y()));
                m_c.append("1 0 0 -1 ");
                point(m_lineStart, " Tm [<");
                m_hasLine = true;
            } else {
                const QPointF move(hundredths(start.x() - m_lineStart.x()), hundredths(start.y() - m_lineStart.y()));
                m_lineStart += move;
                appendNumber(m_c, move.x());
                m_c += ' ';
                appendNumber(m_c, -move.y());
                m_c.append(" Td [<");
            }
            // Where the reader's pen stands, against where Qt set each glyph: a correction
            // where they part by more than a tenth of a twip.
            double x = m_lineStart.x() - origin.x();
            qsizetype k = i;
            for (; k < n && at[k].y() == y; ++k) {
                const quint32 g = ids[k];
                if (g >= static_cast<quint32>(glyphCount))
                    return false;
                const double gap = at[k].x() - x;
                if (std::abs(gap) > 0.1) {
                    const double shift = hundredths(-gap * 1000 / size);
                    m_c += '>';
                    appendNumber(m_c, shift);
                    m_c += '<';
                    x -= shift * size / 1000;
                }
                appendHex4(m_c, g);
                f.kullanilan[g] = true;
                x += f.yuz->genislik(g) * size / 1000;
            }
            m_c.append(">] TJ\n");
            i = k;
        }
        return true;
    }

    bool item(const PageItem& item)
    {
        if (item.backColor.alpha() > 0 && item.kind != ItemKind::Line)
            fillRect(item.rect, item.backColor);
        switch (item.kind) {
        case ItemKind::Text:
            if (!item.text.isEmpty()
                && !text(item.textRect(), textFlags(item.hAlign, item.vAlign, item.wordWrap), item.text, item.font,
                         item.foreColor))
                return false;
            break;
        case ItemKind::RichText:
            if (!richText(item))
                return false;
            break;
        case ItemKind::Line:
            line(item.rect.topLeft(), item.rect.bottomRight(), item.foreColor, std::max(1, item.lineWidth));
            break;
        case ItemKind::Box:
            if (item.lineWidth > 0 && !item.border.any())
                strokeRect(item.rect, item.foreColor, item.lineWidth);
            break;
        case ItemKind::Image:
            image(item);
            break;
        case ItemKind::Barcode:
            if (!barcode(item))
                return false;
            break;
        case ItemKind::CheckBox:
            if (!checkBox(item))
                return false;
            break;
        }
        border(item.rect, item.border);
        return true;
    }

    // Rich text as the preview's text document draws it, cut at its box: paragraphs of plain,
    // bold or italic runs in solid colours. Lists, tables, pictures, links, decorations and
    // shaded runs are left to Qt.
    bool richText(const PageItem& item)
    {
        const auto doc = richTextDocument(item.text, item.font, item.rect.width(), item.hAlign);
        doc->size();  // lays it out
        const QTextFrame* root = doc->rootFrame();
        if (!root->childFrames().isEmpty() || root->frameFormat().border() > 0
            || root->frameFormat().background().style() != Qt::NoBrush)
            return false;
        const QRectF clipBox(QPointF(0, 0), item.rect.size());
        const State saved = save();
        clip(item.rect);
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QTextBlockFormat bf = block.blockFormat();
            if (block.textList() || bf.background().style() != Qt::NoBrush
                || bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
                return false;
            const QTextLayout* layout = block.layout();
            if (!layout || !block.isVisible())
                continue;
            const QPointF at = item.rect.topLeft() + layout->position();
            for (int l = 0; l < layout->lineCount(); ++l) {
                const QTextLine line = layout->lineAt(l);
                // The document draws only the lines that reach into its box.
                const double top = layout->position().y() + line.y();
                if (top > clipBox.bottom() || top + line.height() < clipBox.top())
                    continue;
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    if (!fragment.isValid())
                        continue;
                    const int from = std::max(fragment.position() - block.position(), line.textStart());
                    const int to = std::min(fragment.position() - block.position() + fragment.length(),
                                            line.textStart() + line.textLength());
                    if (to <= from)
                        continue;
                    const QTextCharFormat f = fragment.charFormat();
                    const QBrush ink = f.foreground();
                    if (f.isImageFormat() || f.isAnchor() || f.fontUnderline() || f.fontStrikeOut() || f.fontOverline()
                        || f.background().style() != Qt::NoBrush
                        || (ink.style() != Qt::NoBrush && ink.style() != Qt::SolidPattern))
                        return false;
                    const QColor color = ink.style() == Qt::NoBrush ? item.foreColor : ink.color();
                    if (color.alpha() != 255)
                        return false;
                    FontSpec spec;
                    spec.bold = f.font().bold();
                    spec.italic = f.font().italic();
                    for (const QGlyphRun& run : line.glyphRuns(from, to - from)) {
                        if (!glyphs(run, at, spec, color))
                            return false;
                    }
                }
            }
        }
        restore(saved);
        return true;
    }

    void border(const QRectF& r, const Border& b)
    {
        if (!b.any())
            return;
        if (b.left == b.top && b.top == b.right && b.right == b.bottom) {
            strokeRect(r, b.color, b.left);
            return;
        }
        auto side = [&](int width, QPointF a, QPointF c) {
            if (width > 0)
                line(a, c, b.color, width);
        };
        side(b.top, r.topLeft(), r.topRight());
        side(b.bottom, r.bottomLeft(), r.bottomRight());
        side(b.left, r.topLeft(), r.bottomLeft());
        side(b.right, r.topRight(), r.bottomRight());
    }

    bool barcode(const PageItem& item)
    {
        const int total = std::accumulate(item.barcodeModules.begin(), item.barcodeModules.end(), 0);
        if (total <= 0)
            return true;
        QRectF area = item.rect;
        if (item.showBarcodeText) {
            const double textHeight = pointsToTwips(item.font.size) * 1.3;
            const QRectF textRect(area.left(), area.bottom() - textHeight, area.width(), textHeight);
            if (!text(textRect, Qt::AlignHCenter | Qt::AlignVCenter, item.text, item.font, item.foreColor))
                return false;
            area.setBottom(textRect.top());
        }
        const double module = area.width() / total;
        double x = area.left();
        bool bar = true;
        for (int w : item.barcodeModules) {
            if (bar)
                fillRect(QRectF(x, area.top(), w * module, area.height()), item.foreColor);
            x += w * module;
            bar = !bar;
        }
        return true;
    }

    // As the preview draws it: the square, the tick in it, the caption beside it.
    bool checkBox(const PageItem& item)
    {
        const CheckBoxShape shape = checkBoxShape(item);
        if (!shape.visible)
            return true;
        strokeRect(shape.box, item.foreColor, std::max(1, item.lineWidth));
        if (item.checked) {
            pen(item.foreColor, shape.tickWidth, 1, 1);
            point(shape.tick[0], " m ");
            point(shape.tick[1], " l ");
            point(shape.tick[2], " l S\n");
        }
        return shape.caption.isEmpty() || text(shape.caption, shape.captionFlags, item.text, item.font, item.foreColor);
    }

    void image(const PageItem& item)
    {
        if (item.image.isNull())
            return;
        const qint64 key = item.image.cacheKey();
        auto it = m_imageIds.find(key);
        if (it == m_imageIds.end()) {
            // Written as soon as a page shows it, so no picture waits for the end of the file.
            const auto encoded = encodeImage(item.image, item.imageData);
            if (!encoded)
                return;
            m_images.push_back(writeImage(*encoded));
            it = m_imageIds.emplace(key, static_cast<int>(m_images.size())).first;
        }
        const QRectF box = item.rect;
        QRectF target = box;
        bool clipped = false;
        switch (item.imageSizing) {
        case ImageSizing::Stretch:
            break;
        case ImageSizing::Zoom: {
            QSizeF size = QSizeF(item.image.size());
            size.scale(box.size(), Qt::KeepAspectRatio);
            target = QRectF(box.left() + (box.width() - size.width()) / 2,
                            box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
            break;
        }
        case ImageSizing::Clip:
            // The picture at its own size (taken at 96 dots per inch), cut at the box.
            target = QRectF(box.topLeft(), QSizeF(item.image.size()) * (kTwipsPerInch / 96.0));
            clipped = true;
            break;
        }
        const State saved = save();
        if (clipped)
            clip(box);
        appendNumber(m_c, target.width());
        m_c.append(" 0 0 ");
        appendNumber(m_c, -target.height());
        m_c += ' ';
        point(QPointF(target.left(), target.bottom()), " cm /Im");
        appendInt(m_c, it->second);
        m_c.append(" Do\n");
        restore(saved);
    }

    int writePage(const Page& page)
    {
        m_c.clear();  // keeps its room for the next page
        m_g = State();
        m_inText = false;
        m_font = -1;
        const QRect full = toQPageLayout(page.paper).fullRectPoints();
        // Twips from the top-left corner.
        m_c.append("0.05 0 0 -0.05 0 ");
        appendInt(m_c, full.height());
        m_c.append(" cm\n");
        for (const PageItem& it : page.items) {
            const bool seeThrough = (it.backColor.alpha() > 0 && it.backColor.alpha() < 255 && it.kind != ItemKind::Line)
                || (it.border.any() && it.border.color.alpha() != 255)
                || (it.foreColor.alpha() != 255 && it.kind != ItemKind::Image);
            if (seeThrough || !item(it))
                return -1;
        }
        endText();
        const int content = reserve();
        m_pendingBytes += m_c.size();
        m_contents.push_back(Content{content, std::move(m_c), {}});
        m_c = std::string();
        m_c.reserve(m_contents.back().text.size() + 1024);
        const int obj = reserve();
        begin(obj);
        m_out.append("<< /Type /Page /Parent ");
        ref(m_pages);
        m_out.append(" /MediaBox [0 0 ");
        appendInt(m_out, full.width());
        m_out.append(' ');
        appendInt(m_out, full.height());
        m_out.append("] /Resources ");
        ref(m_resources);
        m_out.append(" /Contents ");
        ref(content);
        m_out.append(" >>\n");
        end();
        return obj;
    }

    // The pages' streams, packed on a few threads at once when there is much to pack.
    void writeContents()
    {
        const size_t n = m_contents.size();
        // A helper thread pays when it has a quarter of a megabyte or more to pack.
        size_t bytes = 0;
        for (const Content& c : m_contents)
            bytes += c.text.size();
        const size_t threads = std::clamp<size_t>(
            std::min<size_t>({4, n, bytes / (256 * 1024), std::max(1u, std::thread::hardware_concurrency())}), 1, 4);
        std::atomic<size_t> next{0};
        auto pack = [this, n, &next] {
            for (size_t i = next++; i < n; i = next++) {
                Content& c = m_contents[i];
                c.packed = deflate(c.text.data(), static_cast<qsizetype>(c.text.size()));
                c.text = std::string();
            }
        };
        std::vector<std::future<void>> helpers;
        try {
            for (size_t t = 1; t < threads; ++t)
                helpers.push_back(std::async(std::launch::async, pack));
        } catch (const std::system_error&) {
            // No thread to be had: this one packs what is left.
        }
        pack();
        for (auto& h : helpers)
            h.get();
        for (const Content& c : m_contents) {
            stream(c.object, "/Filter /FlateDecode", c.packed);
            flush();
        }
        m_contents.clear();
        m_pendingBytes = 0;
    }

    void writeResources()
    {
        for (BelgeYazisi& f : m_fonts)
            f.nesne = reserve();
        begin(m_resources);
        m_out.append("<< /ProcSet [/PDF /Text /ImageB /ImageC]");
        std::vector<int> objects;
        for (const BelgeYazisi& f : m_fonts)
            objects.push_back(f.nesne);
        resourceList(" /Font <<", " /F", objects);
        resourceList(" /XObject <<", " /Im", m_images);
        m_out.append(" >>\n");
        end();
    }

    // A resource dictionary's entries: `prefix` numbered from 1, each with its object.
    void resourceList(const char* head, const char* prefix, const std::vector<int>& objects)
    {
        if (objects.empty())
            return;
        m_out.append(head);
        for (size_t i = 0; i < objects.size(); ++i) {
            m_out.append(prefix);
            appendInt(m_out, static_cast<long long>(i) + 1);
            m_out.append(' ');
            ref(objects[i]);
            flush();
        }
        m_out.append(" >>");
    }

    void writeFonts()
    {
        for (BelgeYazisi& f : m_fonts) {
            const auto packed = packedFace(f.yuz, f.kullanilan);
            const PdfYaziTipi& face = *f.yuz;
            const QByteArray name = "/" + packed->etiket + "+" + face.postScriptAdi();
            const int cid = reserve();
            const int descriptor = reserve();
            const int file = reserve();
            const int unicode = reserve();
            begin(f.nesne);
            m_out.append("<< /Type /Font /Subtype /Type0 /BaseFont " + name
                         + " /Encoding /Identity-H /DescendantFonts [");
            ref(cid);
            m_out.append("] /ToUnicode ");
            ref(unicode);
            m_out.append(" >>\n");
            end();
            begin(cid);
            m_out.append("<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name
                         + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                           " /CIDToGIDMap /Identity /FontDescriptor ");
            ref(descriptor);
            m_out.append(" /DW 0 /W ");
            m_out.append(packed->genislikler);
            m_out.append(" >>\n");
            end();
            begin(descriptor);
            m_out.append("<< /Type /FontDescriptor /FontName " + name + " /Flags ");
            appendInt(m_out, 4 | (face.sabitAralikli() ? 1 : 0) | (face.egim() != 0 ? 64 : 0));
            m_out.append(" /FontBBox [");
            for (int i = 0; i < 4; ++i) {
                appendInt(m_out, face.kutu(i));
                m_out.append(i < 3 ? " " : "]");
            }
            m_out.append(" /ItalicAngle ");
            appendInt(m_out, face.egim());
            m_out.append(" /Ascent ");
            appendInt(m_out, face.yukseklik());
            m_out.append(" /Descent ");
            appendInt(m_out, face.derinlik());
            m_out.append(" /CapHeight ");
            appendInt(m_out, face.buyukHarf());
            m_out.append(" /StemV 80 /FontFile2 ");
            ref(file);
            m_out.append(" >>\n");
            end();
            QByteArray entries("/Filter /FlateDecode /Length1 ");
            appendInt(entries, packed->dosyaBoyu);
            stream(file, entries, packed->dosya);
            stream(unicode, "/Filter /FlateDecode", packed->unicode);
        }
    }

    // An image object (with its soft mask), written now; its object number.
    int writeImage(const KodlanmisResim& r)
    {
        int mask = 0;
        if (!r.maskeVerisi.isEmpty()) {
            mask = reserve();
            stream(mask, "/Type /XObject /Subtype /Image " + r.maskeSozlugu, r.maskeVerisi);
        }
        QByteArray entries = "/Type /XObject /Subtype /Image " + r.sozluk;
        if (mask) {
            entries.append(" /SMask ");
            appendInt(entries, mask);
            entries.append(" 0 R");
        }
        const int obj = reserve();
        stream(obj, entries, r.veri);
        flush();
        return obj;
    }

    static constexpr qsizetype kFlushAt = 1 << 20;
    static constexpr size_t kPackAt = 4u << 20;

    PdfTextCache& m_text;
    QIODevice& m_device;
    QImage m_layoutDevice;
    QPainter m_painter;
    QByteArray m_out;
    qint64 m_written = 0; // bytes already on the device
    std::vector<qint64> m_offsets;
    int m_catalog = 0;
    int m_pages = 0;
    int m_info = 0;
    int m_resources = 0;
    std::vector<BelgeYazisi> m_fonts;
    std::vector<std::pair<QRawFont, int>> m_rawFonts;
    std::vector<int> m_images;        // the image objects, /Im1 first
    std::map<qint64, int> m_imageIds; // picture's cache key -> its number (from 1)

    // The pages' streams, packed when every page is drawn.
    struct Content {
        int object;
        std::string text;
        QByteArray packed;
    };
    std::vector<Content> m_contents;
    size_t m_pendingBytes = 0;
    // The page being written and the state its stream has set.
    std::string m_c;
    State m_g;
    bool m_inText = false;
    bool m_hasLine = false;  // a line of text has begun in this text object
    QPointF m_lineStart;     // where, as written into the stream
    int m_font = -1;
    double m_fontSize = 0;
};

}  // namespace

PdfSonucu pdfYaz(const Document& document, QIODevice& out, const PageProgress& ilerleme)
{
    if (document.isEmpty())
        return PdfSonucu::QtYazsin;
    Yazici writer(out);
    return writer.write(document, ilerleme);
}

bool pdfYaz(const Document& document, QByteArray& out)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (pdfYaz(document, buffer) != PdfSonucu::Yazildi)
        return false;
    out = std::move(bytes);
    return true;
}

}  // namespace nuvri::report
