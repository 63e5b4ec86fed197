// Palette, font, number-format and cell-format records of .xls files.
#include "platform/office/XlsStyles.h"

#include <limits>

namespace nuvri::office::xls {
namespace {

constexpr quint16 RecFont = 0x0031;
constexpr quint16 RecFormat = 0x041E;
constexpr quint16 RecXf = 0x00E0;
constexpr quint16 RecStyle = 0x0293;
constexpr quint16 RecPalette = 0x0092;

constexpr int FirstPaletteIndex = 8;
constexpr quint16 DefaultCellXf = 15;
constexpr quint16 FirstCustomFormat = 164;

// The palette a reader assumes when a file carries none (indexes 8 to 63).
constexpr std::array<QRgb, 56> DefaultPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// Number formats every reader knows by index; no FORMAT record is needed for them.
quint16 builtInFormat(const QString& format)
{
    if (format.isEmpty() || format == QLatin1String("General"))
        return 0;
    if (format == QLatin1String("0"))
        return 1;
    if (format == QLatin1String("0.00"))
        return 2;
    if (format == QLatin1String("#,##0"))
        return 3;
    if (format == QLatin1String("#,##0.00"))
        return 4;
    return 0xFFFF;
}

void writeFont(ByteWriter& out, bool bold, quint16 colour)
{
    ByteWriter r;
    r.u16(200);  // 10 pt in twentieths of a point
    r.u16(0);
    r.u16(colour);
    r.u16(bold ? 700 : 400);
    r.u16(0);    // no super/subscript
    r.u8(0);     // no underline
    r.u8(2);     // swiss family
    r.u8(162);   // Turkish character set
    r.u8(0);
    const QByteArray name("Arial");
    r.u8(quint8(name.size()));
    r.u8(0);  // 8-bit characters
    r.bytes(name);
    record(out, RecFont, r);
}

void writeXf(ByteWriter& out, quint16 font, quint16 format, bool style, int fill)
{
    ByteWriter r;
    r.u16(font);
    r.u16(format);
    // Locked; a style format has no parent (0xFFF), a cell format has the Normal style.
    r.u16(style ? 0xFFF5 : 0x0001);
    r.u8(0x20);  // general horizontal, bottom vertical alignment
    r.u8(0);
    r.u8(0);
    // Which attribute groups the format sets itself: cells set them all.
    r.u8(style ? (font == 0 && format == 0 ? 0x00 : 0xF4) : 0xFC);
    r.u32(0);  // no borders
    r.u32(fill >= 0 ? (1u << 26) : 0);  // solid pattern
    r.u16(fill >= 0 ? quint16(fill | (65 << 7)) : 0x20C0);
    record(out, RecXf, r);
}

}  // namespace

void record(ByteWriter& out, quint16 type, const QByteArray& data)
{
    Q_ASSERT(data.size() <= 8224);
    out.u16(type);
    out.u16(quint16(data.size()));
    out.bytes(data);
}

void record(ByteWriter& out, quint16 type, const ByteWriter& data)
{
    record(out, type, data.data());
}

StyleTable::StyleTable() : m_palette(DefaultPalette) {}

quint16 StyleTable::colourIndex(const QColor& c)
{
    const QRgb rgb = c.rgb() & 0xFFFFFF;
    for (size_t i = 0; i < m_palette.size(); ++i) {
        if (m_palette[i] == rgb) {
            m_slotTaken[i] = true;
            return quint16(FirstPaletteIndex + i);
        }
    }
    // Take a free slot from the end, where the rarely used default colours sit.
    for (size_t i = m_palette.size(); i-- > 0;) {
        if (!m_slotTaken[i]) {
            m_slotTaken[i] = true;
            m_palette[i] = rgb;
            m_paletteChanged = true;
            return quint16(FirstPaletteIndex + i);
        }
    }
    // More distinct colours than a palette holds: the nearest one.
    size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < m_palette.size(); ++i) {
        const int dr = qRed(m_palette[i]) - c.red();
        const int dg = qGreen(m_palette[i]) - c.green();
        const int db = qBlue(m_palette[i]) - c.blue();
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return quint16(FirstPaletteIndex + best);
}

quint16 StyleTable::fontIndex(const Font& f)
{
    if (f == Font{})
        return 0;
    qsizetype i = m_fonts.indexOf(f);
    if (i < 0) {
        m_fonts.append(f);
        i = m_fonts.size() - 1;
    }
    // Font index 4 does not exist in this format: the fifth record is index 5.
    return quint16(5 + i);
}

quint16 StyleTable::formatIndex(const QString& format)
{
    const quint16 builtIn = builtInFormat(format);
    if (builtIn != 0xFFFF)
        return builtIn;
    auto it = m_formats.constFind(format);
    if (it != m_formats.cend())
        return *it;
    const quint16 index = quint16(FirstCustomFormat + m_formats.size());
    m_formats.insert(format, index);
    return index;
}

quint16 StyleTable::xfIndex(const CellStyle& style)
{
    if (style.isDefault())
        return DefaultCellXf;
    Font font;
    font.bold = style.bold;
    if (style.fore.isValid())
        font.colour = colourIndex(style.fore);
    const XfKey key{fontIndex(font), formatIndex(style.numberFormat),
                    style.back.isValid() ? int(colourIndex(style.back)) : -1};
    auto it = m_xfIndex.find(key);
    if (it != m_xfIndex.end())
        return it->second;
    const quint16 index = quint16(DefaultCellXf + 1 + m_xfs.size());
    m_xfs.append(key);
    m_xfIndex.emplace(key, index);
    return index;
}

void StyleTable::write(ByteWriter& out) const
{
    for (int i = 0; i < 4; ++i)
        writeFont(out, false, 0x7FFF);
    for (const Font& f : m_fonts)
        writeFont(out, f.bold, f.colour);

    for (auto it = m_formats.cbegin(); it != m_formats.cend(); ++it) {
        ByteWriter r;
        r.u16(it.value());
        r.u16(quint16(it.key().size()));
        r.u8(1);  // 16-bit characters
        for (QChar c : it.key())
            r.u16(c.unicode());
        record(out, RecFormat, r);
    }

    // Readers expect the 15 style formats and the default cell format at fixed indexes.
    writeXf(out, 0, 0, true, -1);
    for (int i = 1; i < 15; ++i)
        writeXf(out, i < 5 ? quint16((i + 1) / 2) : 0, 0, true, -1);
    writeXf(out, 0, 0, false, -1);
    for (const XfKey& key : m_xfs)
        writeXf(out, std::get<0>(key), std::get<1>(key), false, std::get<2>(key));

    ByteWriter style;
    style.u16(0x8000);  // built-in style, format 0
    style.u8(0);        // "Normal"
    style.u8(0xFF);
    record(out, RecStyle, style);

    if (m_paletteChanged) {
        ByteWriter r;
        r.u16(quint16(m_palette.size()));
        for (QRgb rgb : m_palette) {
            r.u8(quint8(qRed(rgb)));
            r.u8(quint8(qGreen(rgb)));
            r.u8(quint8(qBlue(rgb)));
            r.u8(0);
        }
        record(out, RecPalette, r);
    }
}

}  // namespace nuvri::office::xls
