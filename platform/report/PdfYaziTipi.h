// A TrueType face as our PDF writer embeds it: its tables read once per process from Qt's
// font, its glyphs' advances, the text each glyph stands for, and subsets of it that keep
// the glyph numbers (glyphs not asked for are emptied; a composite glyph keeps its parts).
#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>

#include <memory>
#include <vector>

namespace nuvri::report {

class PdfYaziTipi {
public:
    // The face of `font`, read once per process; null when it has no TrueType outlines
    // (a face of PostScript outlines goes through Qt's writer).
    static std::shared_ptr<PdfYaziTipi> yukle(const QRawFont& font);

    int glifSayisi() const { return m_glifSayisi; }
    int birimler() const { return m_birimler; }  // units per em
    // The glyph's advance in thousandths of the em.
    double genislik(quint32 glif) const;
    // The text a glyph stands for (UTF-16), empty when the face maps no character to it.
    QString metni(quint32 glif) const;
    bool kalin() const { return m_kalin; }
    bool egik() const { return m_egik; }

    // Face data for the PDF's font descriptor, in thousandths of the em.
    QByteArray postScriptAdi() const { return m_psAdi; }
    int yukseklik() const { return m_yukseklik; }  // ascent
    int derinlik() const { return m_derinlik; }    // descent (negative)
    int buyukHarf() const { return m_buyukHarf; }  // cap height
    int egim() const { return m_egim; }            // italic angle in degrees
    bool sabitAralikli() const { return m_sabit; }
    int kutu(int i) const { return m_kutu[i]; }    // bounding box: x0 y0 x1 y1

    // Adds to `kullanilan` the parts of every composite glyph in it (and their parts).
    void parcalariEkle(std::vector<bool>& kullanilan) const;
    // A TrueType file with the glyphs marked in `kullanilan` (glyph 0 always), every glyph
    // number kept; glyphs past the last one used are left out of the file.
    QByteArray altKume(const std::vector<bool>& kullanilan) const;

private:
    QByteArray tablo(const char* ad) const;
    QByteArray glifVerisi(quint32 glif) const;

    std::vector<std::pair<QByteArray, QByteArray>> m_tablolar;  // tag, data
    QByteArray m_glyf;
    std::vector<quint32> m_loca;  // glifSayisi + 1 offsets into glyf
    std::vector<quint16> m_ilerleme;  // advance per glyph, font units
    std::vector<char32_t> m_karakter;  // character per glyph, 0 for none
    int m_glifSayisi = 0;
    int m_birimler = 1000;
    int m_hmetrikSayisi = 0;
    bool m_kalin = false;
    bool m_egik = false;
    QByteArray m_psAdi;
    int m_yukseklik = 0;
    int m_derinlik = 0;
    int m_buyukHarf = 0;
    int m_egim = 0;
    bool m_sabit = false;
    int m_kutu[4] = {0, 0, 0, 0};
};

}  // namespace nuvri::report
