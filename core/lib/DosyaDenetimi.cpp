#include "core/lib/DosyaDenetimi.h"

#include "core/lib/TextHelpers.h"

namespace nuvri {

QString DenetimKarakteri(const QString& deger)
{
    for (qsizetype i = 0; i < deger.size(); ++i) {
        const QChar c = deger.at(i);
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F)
            continue;
        bool kotu = u < 0x20 || u == 0x7F || u == 0xFFFE || u == 0xFFFF;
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

QString YazilanMetin(const QStringList& satir, const YazilanHucre& hucre)
{
    QString metin = satir.value(hucre.kolon - 1);
    if (hucre.kirp)
        metin = metin.trimmed();
    return hucre.genislik > 0 ? IlkKarakterler(metin, hucre.genislik) : metin;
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

void DosyaDenetimi::denetle(const QString& deger, const QString& kaynak)
{
    if (!m_red.isEmpty())
        return;
    if (const QString kod = DenetimKarakteri(deger); !kod.isEmpty()) {
        m_red =
            QStringLiteral("%1 \"%2\" bilgisi dosyaya yazılamaz: dosyada bulunamayan bir denetim "
                           "karakteri (%3) "
                           "içeriyor.\nBilgiyi düzeltip yeniden deneyiniz; dosya oluşturulmadı.")
                .arg(m_sahibi, kaynak, kod);
        return;
    }
    if (!m_sayfa)
        return;
    if (const QString eksik = firstUnmappable(*m_sayfa, deger); !eksik.isEmpty()) {
        const QString kayit =
            QStringLiteral("%1 \"%2\" bilgisi (\"%3\")").arg(m_sahibi, kaynak, eksik);
        if (!m_degisenler.contains(kayit))
            m_degisenler << kayit;
    }
}

void DosyaDenetimi::satiriDenetle(const QStringList& satir, const QList<YazilanHucre>& hucreler,
                                  const QStringList& basliklar)
{
    for (const YazilanHucre& h : hucreler)
        denetle(YazilanMetin(satir, h), basliklar.value(h.kolon - 1));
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
