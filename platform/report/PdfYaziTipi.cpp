// TrueType faces for our PDF writer.
#include "platform/report/PdfYaziTipi.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <map>

namespace nuvri::report {

namespace {

// Big-endian read that gives 0 for a position outside the table. The parsers below can therefore
// follow offsets found in the font without checking each one, and an absent table reads as zeros.
quint16 u16(const QByteArray& d, qsizetype at)
{
    if (at < 0 || at + 2 > d.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(d.constData()) + at;
    return static_cast<quint16>((p[0] << 8) | p[1]);
}

qint16 s16(const QByteArray& d, qsizetype at) { return static_cast<qint16>(u16(d, at)); }

quint32 u32(const QByteArray& d, qsizetype at)
{
    return (static_cast<quint32>(u16(d, at)) << 16) | u16(d, at + 2);
}

// Overwrites two bytes that must already exist; the data does not grow here, unlike in append32.
void put16(QByteArray& d, qsizetype at, quint16 v)
{
    d[at] = static_cast<char>(v >> 8);
    d[at + 1] = static_cast<char>(v & 0xff);
}

void put32(QByteArray& d, qsizetype at, quint32 v)
{
    put16(d, at, static_cast<quint16>(v >> 16));
    put16(d, at + 2, static_cast<quint16>(v & 0xffff));
}

void append32(QByteArray& d, quint32 v)
{
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xff),
                       static_cast<char>((v >> 8) & 0xff), static_cast<char>(v & 0xff)};
    d.append(b, 4);
}

// The TrueType table checksum: big-endian 32-bit words summed modulo 2^32, a short tail filled
// with zeros. The bytes 00 00 00 01 02 give 1 + 0x02000000 = 0x02000001.
quint32 checksum(const QByteArray& d)
{
    quint32 sum = 0;
    const qsizetype whole = d.size() / 4 * 4;
    for (qsizetype i = 0; i < whole; i += 4)
        sum += u32(d, i);
    if (whole < d.size()) {
        quint32 last = 0;
        // Runs past the end on purpose, so the sum equals that of the zero-padded table altKume
        // writes.
        for (qsizetype i = whole; i < whole + 4; ++i)
            last = (last << 8) | (i < d.size() ? static_cast<uchar>(d[i]) : 0u);
        sum += last;
    }
    return sum;
}

// Font units to the thousandths of the em that PDF uses: 1434 units of a 2048-unit em are 700.2,
// so 700. The divisor must not be zero; yukle keeps it at 16 or more.
int thousandths(int value, int unitsPerEm) { return static_cast<int>(std::lround(value * 1000.0 / unitsPerEm)); }

// The text a glyph stands for: the lowest character the face maps to it, control characters
// aside (a face may give the tab the blank's glyph).
void readCmap(const QByteArray& cmap, std::vector<char32_t>& chars)
{
    // Glyph 0 is the missing-character glyph and stands for no text. The lowest character wins
    // whatever order the subtable lists them in: a glyph mapped from both 0x20 and 0xA0 keeps
    // 0x20.
    auto note = [&](char32_t c, quint32 glyph) {
        if (glyph == 0 || glyph >= chars.size() || c < 0x20 || (c >= 0x7f && c < 0xa0))
            return;
        if (chars[glyph] == 0 || c < chars[glyph])
            chars[glyph] = c;
    };
    const int count = u16(cmap, 2);
    qsizetype format4 = -1;
    qsizetype format12 = -1;
    for (int i = 0; i < count; ++i) {
        const int platform = u16(cmap, 4 + i * 8);
        const int encoding = u16(cmap, 6 + i * 8);
        const qsizetype at = u32(cmap, 8 + i * 8);
        const int format = u16(cmap, at);
        // Unicode subtables are those of platform 0, or of Windows with encoding 1 (basic plane)
        // or 10 (full range).
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode)
            continue;
        if (format == 12 && format12 < 0)
            format12 = at;
        else if (format == 4 && format4 < 0)
            format4 = at;
    }
    // Format 12 also reaches characters beyond 0xFFFF, so when it is there format 4 is not read.
    if (format12 >= 0) {
        const quint32 groups = u32(cmap, format12 + 12);
        for (quint32 g = 0; g < groups; ++g) {
            const qsizetype at = format12 + 16 + static_cast<qsizetype>(g) * 12;
            const quint32 first = u32(cmap, at);
            // The cap at the last Unicode code point bounds the loop below, whatever the group
            // claims; a group starting beyond it is dropped by the next test.
            const quint32 last = std::min<quint32>(u32(cmap, at + 4), 0x10ffff);
            const quint32 glyph = u32(cmap, at + 8);
            if (last < first || last - first > 0x10ffff)
                continue;
            for (quint32 c = first; c <= last; ++c)
                note(c, glyph + (c - first));
        }
        return;
    }
    if (format4 < 0)
        return;
    // The field holds twice the segment count. The four parallel arrays follow one another, with a
    // two-byte pad after the first, hence the extra 2 in `starts`.
    const int segments = u16(cmap, format4 + 6) / 2;
    const qsizetype ends = format4 + 14;
    const qsizetype starts = ends + segments * 2 + 2;
    const qsizetype deltas = starts + segments * 2;
    const qsizetype offsets = deltas + segments * 2;
    for (int s = 0; s < segments; ++s) {
        const quint32 end = u16(cmap, ends + s * 2);
        const quint32 start = u16(cmap, starts + s * 2);
        const quint16 delta = u16(cmap, deltas + s * 2);
        const quint16 offset = u16(cmap, offsets + s * 2);
        // 0xffff belongs to the segment that closes the table and is no character.
        for (quint32 c = start; c <= end && c != 0xffff; ++c) {
            quint32 glyph = 0;
            if (offset == 0) {
                // The delta works modulo 65536, which is how it goes negative: 0x41 + 0xFFE3 =
                // 0x10024, so glyph 0x24.
                glyph = (c + delta) & 0xffff;
            } else {
                // The offset counts bytes from its own place in the offsets array, so that place
                // is part of the sum.
                const qsizetype at = offsets + s * 2 + offset + (c - start) * 2;
                glyph = u16(cmap, at);
                // A 0 in the glyph array means no glyph and must stay 0; adding the delta would
                // turn it into a real one.
                if (glyph != 0)
                    glyph = (glyph + delta) & 0xffff;
            }
            note(c, glyph);
        }
    }
}

// Takes the first usable record and falls back to the family and style names. Characters a PDF
// name cannot hold are replaced afterwards, in yukle.
QByteArray postScriptName(const QByteArray& name, const QRawFont& font)
{
    // Name 6 in the Windows (UTF-16) or Macintosh (Roman) records.
    const int count = u16(name, 2);
    const qsizetype strings = u16(name, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype rec = 6 + i * 12;
        if (u16(name, rec + 6) != 6)
            continue;
        const int platform = u16(name, rec);
        const qsizetype length = u16(name, rec + 8);
        const qsizetype at = strings + u16(name, rec + 10);
        if (at + length > name.size())
            continue;
        QByteArray out;
        if (platform == 3 || platform == 0) {
            // PostScript names are ASCII, so the low seven bits of each UTF-16 unit are enough.
            for (qsizetype k = 0; k + 1 < length; k += 2)
                out.append(static_cast<char>(u16(name, at + k) & 0x7f));
        } else if (platform == 1) {
            out = name.mid(at, length);
        }
        if (!out.isEmpty())
            return out;
    }
    return (font.familyName() + font.styleName()).toLatin1();
}

}  // namespace

// Entries are not removed from the map, so one face keeps one address for the life of the process.
// The writer relies on that: fontOf compares face pointers and packedFace keys its records by
// them.
std::shared_ptr<PdfYaziTipi> PdfYaziTipi::yukle(const QRawFont& font)
{
    static QMutex mutex;
    static std::map<QByteArray, std::shared_ptr<PdfYaziTipi>> faces;
    const QByteArray head = font.fontTable("head");
    if (head.size() < 54)
        return nullptr;
    // The head table is part of the key so that faces of the same name from differing files stay
    // apart.
    const QByteArray key = font.familyName().toUtf8() + '|' + font.styleName().toUtf8() + '|' + head;
    // Held until the return, so two threads cannot read the same face twice into two objects.
    QMutexLocker lock(&mutex);
    const auto found = faces.find(key);
    if (found != faces.end())
        return found->second;

    auto face = std::make_shared<PdfYaziTipi>();
    std::shared_ptr<PdfYaziTipi> none;
    const QByteArray glyf = font.fontTable("glyf");
    const QByteArray loca = font.fontTable("loca");
    const QByteArray maxp = font.fontTable("maxp");
    const QByteArray hhea = font.fontTable("hhea");
    const QByteArray hmtx = font.fontTable("hmtx");
    // The sizes cover the fixed fields read below, the last being the metric count at byte 34 of
    // hhea. The null is remembered too, so an unsuitable face is turned down at once next time.
    if (glyf.isEmpty() || loca.isEmpty() || maxp.size() < 6 || hhea.size() < 36 || hmtx.isEmpty()) {
        faces.emplace(key, none);
        return none;
    }
    face->m_glyf = glyf;
    face->m_birimler = std::max<int>(16, u16(head, 18));
    face->m_glifSayisi = u16(maxp, 4);
    const bool longOffsets = s16(head, 50) != 0;
    const int n = face->m_glifSayisi;
    // One offset more than there are glyphs: a glyph's length is the next offset less its own.
    face->m_loca.resize(static_cast<size_t>(n) + 1);
    for (int g = 0; g <= n; ++g) {
        // The short form stores half the offset: a stored 100 means byte 200.
        const quint32 at = longOffsets ? u32(loca, g * 4) : 2u * u16(loca, g * 2);
        // Capped at the table's size, so that glifVerisi cannot reach past the outlines.
        face->m_loca[static_cast<size_t>(g)] = std::min<quint32>(at, static_cast<quint32>(glyf.size()));
    }
    face->m_hmetrikSayisi = std::clamp<int>(u16(hhea, 34), 1, std::max(1, n));
    face->m_ilerleme.resize(static_cast<size_t>(n));
    // Glyphs past the last full metric share its advance: with 3 metrics, glyph 10 reads metric 2,
    // at byte 8.
    for (int g = 0; g < n; ++g)
        face->m_ilerleme[static_cast<size_t>(g)] = u16(hmtx, std::min(g, face->m_hmetrikSayisi - 1) * 4);
    // Must be sized before readCmap, which ignores glyphs beyond the vector's end.
    face->m_karakter.assign(static_cast<size_t>(n), 0);
    readCmap(font.fontTable("cmap"), face->m_karakter);

    const int units = face->m_birimler;
    for (int i = 0; i < 4; ++i)
        face->m_kutu[i] = thousandths(s16(head, 36 + i * 2), units);
    face->m_yukseklik = thousandths(s16(hhea, 4), units);
    face->m_derinlik = thousandths(s16(hhea, 6), units);
    face->m_buyukHarf = face->m_yukseklik;
    const QByteArray os2 = font.fontTable("OS/2");
    // OS/2 has a cap height only from version 2 on; otherwise the ascent set above stands.
    if (os2.size() >= 90 && u16(os2, 0) >= 2)
        face->m_buyukHarf = thousandths(s16(os2, 88), units);
    const quint16 macStyle = u16(head, 44);
    // Bold by the head table's style bit or by a weight of 600 and up. The writer leaves a bold
    // text to Qt when its face is not bold by this test.
    face->m_kalin = (macStyle & 1) || (os2.size() >= 6 && u16(os2, 4) >= 600);
    // 0x201 joins the italic bit (0) and the oblique bit (9).
    face->m_egik = (macStyle & 2) || (os2.size() >= 64 && (u16(os2, 62) & 0x201));
    const QByteArray post = font.fontTable("post");
    if (post.size() >= 16) {
        // The angle is a 16.16 fixed number, of which only the upper half is taken: -9.5 is
        // 0xFFF68000 and gives -10.
        face->m_egim = s16(post, 4);
        face->m_sabit = u32(post, 12) != 0;
    }
    face->m_psAdi = postScriptName(font.fontTable("name"), font);
    face->m_psAdi.replace(' ', "");
    for (char& c : face->m_psAdi) {
        // The name goes into the PDF as a bare name object, where blanks and these delimiters
        // would end it.
        if (c <= ' ' || c > '~' || QByteArray("()<>[]{}/%#").contains(c))
            c = '-';
    }
    // The tables the file keeps besides the glyphs.
    for (const char* tag : {"cvt ", "fpgm", "prep", "head", "hhea", "maxp", "hmtx"}) {
        // glyf and loca are not kept here because altKume builds them anew; hinting tables a face
        // lacks are skipped.
        const QByteArray data = font.fontTable(tag);
        if (!data.isEmpty())
            face->m_tablolar.emplace_back(QByteArray(tag), data);
    }
    faces.emplace(key, face);
    return face;
}

QByteArray PdfYaziTipi::tablo(const char* ad) const
{
    for (const auto& [tag, data] : m_tablolar) {
        if (tag == ad)
            return data;
    }
    return {};
}

// Left unrounded: glyphs() moves its pen by this value and pack() writes it to the /W array, so
// the two must come from the same place. An unknown glyph has width 0.
double PdfYaziTipi::genislik(quint32 glif) const
{
    if (glif >= m_ilerleme.size())
        return 0;
    return m_ilerleme[glif] * 1000.0 / m_birimler;
}

// For a glyph with an empty text, pack() writes no ToUnicode entry. A character beyond 0xFFFF
// comes back as two UTF-16 units.
QString PdfYaziTipi::metni(quint32 glif) const
{
    if (glif >= m_karakter.size() || m_karakter[glif] == 0)
        return {};
    const char32_t c = m_karakter[glif];
    const QString text = QString::fromUcs4(&c, 1);
    // Ligatures stand for their letters.
    if (c >= 0xfb00 && c <= 0xfb06)
        return text.normalized(QString::NormalizationForm_KC);
    return text;
}

// A view into m_glyf, not a copy, so it must not outlive the face. Equal offsets mean a glyph
// without an outline, such as the blank.
QByteArray PdfYaziTipi::glifVerisi(quint32 glif) const
{
    if (glif + 1 >= m_loca.size() || m_loca[glif + 1] <= m_loca[glif])
        return {};
    return QByteArray::fromRawData(m_glyf.constData() + m_loca[glif], m_loca[glif + 1] - m_loca[glif]);
}

// Works through a to-do list. A part is queued only when it is first marked, so shared parts are
// read once and glyphs that refer to each other cannot loop forever.
void PdfYaziTipi::parcalariEkle(std::vector<bool>& kullanilan) const
{
    kullanilan.resize(static_cast<size_t>(m_glifSayisi), false);
    std::vector<quint32> todo;
    for (size_t g = 0; g < kullanilan.size(); ++g) {
        if (kullanilan[g])
            todo.push_back(static_cast<quint32>(g));
    }
    while (!todo.empty()) {
        const quint32 g = todo.back();
        todo.pop_back();
        const QByteArray d = glifVerisi(g);
        // A negative contour count marks a composite glyph; its part records begin after the
        // 10-byte header.
        if (d.size() < 10 || s16(d, 0) >= 0)
            continue;
        qsizetype at = 10;
        for (;;) {
            if (at + 4 > d.size())
                break;
            const quint16 flags = u16(d, at);
            const quint16 part = u16(d, at + 2);
            if (part < kullanilan.size() && !kullanilan[part]) {
                kullanilan[part] = true;
                todo.push_back(part);
            }
            // A record is flags and part number (4 bytes), then two arguments as words or bytes,
            // then an optional scale of 2, 4 or 8 bytes. Flags 0x29 give 4 + 4 + 2 = 10 bytes,
            // with another record to follow (0x20).
            at += 4 + ((flags & 0x1) ? 4 : 2);
            if (flags & 0x8)
                at += 2;
            else if (flags & 0x40)
                at += 4;
            else if (flags & 0x80)
                at += 8;
            if (!(flags & 0x20))
                break;
        }
    }
}

// Parts of composite glyphs are not looked for here: the caller runs parcalariEkle on the set
// first, as packedFace does.
QByteArray PdfYaziTipi::altKume(const std::vector<bool>& kullanilan) const
{
    int last = 0;
    for (int g = std::min<int>(m_glifSayisi, static_cast<int>(kullanilan.size())) - 1; g > 0; --g) {
        if (kullanilan[static_cast<size_t>(g)]) {
            last = g;
            break;
        }
    }
    // With glyph 36 the last one used, n is 37 and loca gets 38 offsets.
    const int n = last + 1;
    QByteArray glyf;
    QByteArray loca;
    loca.reserve((n + 1) * 4);
    for (int g = 0; g < n; ++g) {
        append32(loca, static_cast<quint32>(glyf.size()));
        // A glyph not asked for adds no bytes, so its offset equals the next one and it reads as
        // empty while its number stays.
        if (g == 0 || kullanilan[static_cast<size_t>(g)]) {
            glyf.append(glifVerisi(static_cast<quint32>(g)));
            while (glyf.size() % 4)
                glyf.append('\0');
        }
    }
    append32(loca, static_cast<quint32>(glyf.size()));

    const int metrics = std::min(m_hmetrikSayisi, n);
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    for (const auto& [tag, source] : m_tablolar) {
        // The edits below detach this copy; the face's own table stays whole for the next subset.
        QByteArray data = source;
        if (tag == "head") {
            // Must be zero before any checksum is taken, since both the table's and the file's are
            // defined that way.
            put32(data, 8, 0);     // the file's checksum, set below
            put16(data, 50, 1);    // long glyph offsets
        } else if (tag == "maxp") {
            put16(data, 4, static_cast<quint16>(n));
        } else if (tag == "hhea") {
            put16(data, 34, static_cast<quint16>(metrics));
        } else if (tag == "hmtx") {
            // Full metrics take 4 bytes, the remaining glyphs 2 each: n = 37 with 3 metrics keeps
            // 12 + 68 = 80 bytes.
            data.truncate(std::min<qsizetype>(data.size(), metrics * 4 + (n - metrics) * 2));
        }
        tables.emplace_back(tag, data);
    }
    tables.emplace_back(QByteArray("glyf"), glyf);
    tables.emplace_back(QByteArray("loca"), loca);
    // The table directory has to be in tag order, as readers may search it by halves.
    std::sort(tables.begin(), tables.end());

    const int count = static_cast<int>(tables.size());
    int power = 1;
    int selector = 0;
    // The largest power of two within the count, for the header's search fields: 9 tables give
    // power 8, selector 3, range 128 and shift 144 - 128 = 16.
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    QByteArray file;
    append32(file, 0x00010000);
    file.append(static_cast<char>(count >> 8)).append(static_cast<char>(count & 0xff));
    const int range = power * 16;
    file.append(static_cast<char>(range >> 8)).append(static_cast<char>(range & 0xff));
    file.append(static_cast<char>(selector >> 8)).append(static_cast<char>(selector & 0xff));
    const int shift = count * 16 - range;
    file.append(static_cast<char>(shift >> 8)).append(static_cast<char>(shift & 0xff));
    // Data starts after the 12-byte header and 16 bytes per table: 156 for 9 tables.
    quint32 offset = 12 + 16 * count;
    qsizetype headAt = -1;
    for (const auto& [tag, data] : tables) {
        file.append(tag.constData(), 4);
        append32(file, checksum(data));
        append32(file, offset);
        append32(file, static_cast<quint32>(data.size()));
        if (tag == "head")
            headAt = offset;
        // The directory states the unpadded length, but offsets advance by the padded one,
        // matching the padding written below.
        offset += static_cast<quint32>((data.size() + 3) / 4 * 4);
    }
    for (const auto& [tag, data] : tables) {
        file.append(data);
        while (file.size() % 4)
            file.append('\0');
    }
    // Comes last because it sums the finished file; the constant is the one the TrueType format
    // sets for this field.
    if (headAt >= 0)
        put32(file, headAt + 8, 0xB1B0AFBAu - checksum(file));
    return file;
}

}  // namespace nuvri::report
