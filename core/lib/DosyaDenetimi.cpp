#include "core/lib/DosyaDenetimi.h"

#include "core/lib/TextHelpers.h"

#include <algorithm>
#include <cstring>

namespace nuvri {

QString DenetimKarakteri(QStringView deger)
{
    const char16_t* birimler = deger.utf16();
    const qsizetype n = deger.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Printable ASCII, the usual case, four units at a time: below U+0080, from U+0020 on
        // (0x60 more reaches bit 7) and not U+007F (one more would).
        for (constexpr quint64 yedinci = 0x0080008000800080ULL; i + 4 <= n; i += 4) {
            quint64 blok;
            std::memcpy(&blok, birimler + i, sizeof blok);
            if ((blok & 0xFF80FF80FF80FF80ULL) != 0 ||
                ((blok + 0x0060006000600060ULL) & yedinci) != yedinci ||
                ((blok + 0x0001000100010001ULL) & yedinci) != 0)
                break;
        }
        if (i >= n)
            break;
        const QChar c = deger.at(i);
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F)
            continue;
        // U+0080 to U+009F come from text read in the wrong code page: an XML 1.1 reader takes
        // U+0085 for a line end, and a Windows-1254 reader shows its byte as "…".
        bool kotu = u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0xFFFE || u == 0xFFFF;
        if (c.isHighSurrogate()) {
            if (i + 1 < deger.size() && deger.at(i + 1).isLowSurrogate())
                ++i;
            else
                kotu = true;
        } else if (c.isLowSurrogate()) {
            kotu = true;
        }
        if (kotu)
            return QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
    }
    return QString();
}

const QString& SatirHucresi(const QStringList& satir, int kolon)
{
    static const QString bos;
    return kolon >= 1 && kolon <= satir.size() ? satir.at(kolon - 1) : bos;
}

QStringView YazilanGorunum(const QStringList& satir, const YazilanHucre& hucre)
{
    QStringView metin = SatirHucresi(satir, hucre.kolon);
    if (hucre.kirp)
        metin = metin.trimmed();
    // Cut as the files cut it (IlkKarakterler), which is a beginning of the text.
    if (hucre.genislik > 0)
        metin = IlkKarakterGorunumu(metin, hucre.genislik);
    return metin;
}

QString YazilanMetin(const QStringList& satir, const YazilanHucre& hucre)
{
    return YazilanGorunum(satir, hucre).toString();
}

QString OgrenciSahibi(const QString& numara, const QString& adi, const QString& soyadi)
{
    return QStringLiteral("%1 numaralı %2 %3 öğrencisinin")
        .arg(numara.trimmed(), adi.trimmed(), soyadi.trimmed());
}

DosyaDenetimi::DosyaDenetimi(TextEncoding kodlama)
{
    if (kodlama == TextEncoding::Iso88599)
        m_sayfa = SingleByteCodePage::Iso88599;
    else if (kodlama == TextEncoding::Cp1254)
        m_sayfa = SingleByteCodePage::Cp1254;
}

QString DosyaDenetimi::sahibi() const
{
    return m_ogrenci ? OgrenciSahibi(m_ogrenci->numara, m_ogrenci->adi, m_ogrenci->soyadi)
                     : m_sahibi;
}

void DosyaDenetimi::denetle(QStringView deger, const QString& kaynak)
{
    if (!m_red.isEmpty())
        return;
    // Printable ASCII, most of any value, holds no control character and is in both code pages.
    if (std::all_of(deger.cbegin(), deger.cend(),
                    [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; }))
        return;
    // The value as the file writes it, its letters composed: "S" and a combining cedilla are
    // the "Ş" both code pages hold.
    QString bilesik;
    deger = BilesikHarfler(deger, bilesik);
    if (const QString kod = DenetimKarakteri(deger); !kod.isEmpty()) {
        m_red =
            QStringLiteral("%1 \"%2\" bilgisi dosyaya yazılamaz: dosyada bulunamayan bir denetim "
                           "karakteri (%3) "
                           "içeriyor.\nBilgiyi düzeltip yeniden deneyiniz; dosya oluşturulmadı.")
                .arg(sahibi(), kaynak, kod);
        return;
    }
    if (!m_sayfa)
        return;
    if (const QString eksik = firstUnmappable(*m_sayfa, deger); !eksik.isEmpty()) {
        const QString kayit =
            QStringLiteral("%1 \"%2\" bilgisi (\"%3\")").arg(sahibi(), kaynak, eksik);
        if (!m_degisenSet.contains(kayit)) {
            m_degisenSet.insert(kayit);
            m_degisenler << kayit;
        }
    }
}

void DosyaDenetimi::satiriDenetle(const QStringList& satir, const QList<YazilanHucre>& hucreler,
                                  const QStringList& basliklar)
{
    // The cells are looked at where they are: cutting them would copy each one, as would
    // taking each heading out of the list.
    for (const YazilanHucre& h : hucreler)
        denetle(YazilanGorunum(satir, h), SatirHucresi(basliklar, h.kolon));
}

QString DosyaDenetimi::degisenlerNotu() const
{
    if (m_degisenler.isEmpty() || !m_sayfa)
        return QString();
    const QString sayfa = *m_sayfa == SingleByteCodePage::Iso88599 ? QStringLiteral("ISO-8859-9")
                                                                   : QStringLiteral("Windows-1254");
    return QStringLiteral("Dosyanın karakter kümesinde (%1) bulunmayan karakterler \"?\" olarak "
                          "yazıldı:\n\n- %2\n\n"
                          "Bu bilgileri düzeltip dosyayı yeniden hazırlayabilirsiniz.")
        .arg(sayfa, m_degisenler.join(QStringLiteral("\n- ")));
}

} // namespace nuvri
