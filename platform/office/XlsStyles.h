// The look of .xls cells: the colour palette, fonts, number formats and cell formats (XF
// records) that the workbook's cell styles need, collected before the records are written.
#pragma once

#include "platform/office/ByteWriter.h"
#include "platform/office/Workbook.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <map>
#include <tuple>

namespace nuvri::office::xls {

// Appends one record (type, length, data). Data longer than a record may hold is the
// caller's to split.
void record(ByteWriter& out, quint16 type, const QByteArray& data);
void record(ByteWriter& out, quint16 type, const ByteWriter& data);

class StyleTable {
public:
    StyleTable();

    // The cell format index for a style; 15 is the default cell format.
    quint16 xfIndex(const CellStyle& style);

    // FONT, FORMAT, XF, STYLE and (when colours were customised) PALETTE records, in the
    // order the workbook globals want them.
    void write(ByteWriter& out) const;

private:
    struct Font {
        bool bold = false;
        quint16 colour = 0x7FFF;  // automatic
        friend auto operator<=>(const Font&, const Font&) = default;
    };
    using XfKey = std::tuple<quint16 /*font*/, quint16 /*format*/, int /*fill or -1*/>;

    quint16 colourIndex(const QColor& c);
    quint16 fontIndex(const Font& f);
    quint16 formatIndex(const QString& format);

    std::array<QRgb, 56> m_palette;
    std::array<bool, 56> m_slotTaken{};
    bool m_paletteChanged = false;
    QList<Font> m_fonts;  // beyond the four default fonts
    QMap<QString, quint16> m_formats;  // custom formats, numbered from 164
    std::map<XfKey, quint16> m_xfIndex;
    QList<XfKey> m_xfs;  // beyond the 16 standard formats
};

}  // namespace nuvri::office::xls
