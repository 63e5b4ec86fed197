/*
 * Matches the query program's answer text to the ticked rows of the grid. SorguCevaplariniOku cuts
 * the text by its punctuation instead of using a JSON parser: first the outer list, then the
 * objects, then their members. It builds one answer at a time and stores it on reaching sicil_no,
 * passed through SicilNoGosterimi.
 */
#include "jobnotice/sgk/SorguSonuclari.h"

namespace nuvri::sigortakiti {

QString SicilNoGosterimi(const QString& sicil)
{
    // Ten to twelve characters are rearranged as well: 1234567890 gives 0123456789.
    if (sicil.size() < 10)
        return sicil;
    return sicil.mid(9, 4) + sicil.left(9);
}

std::optional<int> GecersizTcSatiri(const std::vector<SorguSatiri>& satirlar)
{
    for (size_t i = 0; i < satirlar.size(); ++i)
        if (satirlar[i].isaretli && satirlar[i].tc.trimmed().size() != 11)
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<std::vector<SorguCevabi>> SorguCevaplariniOku(const QString& metin, SorguYonu yon,
                                                            const std::vector<SorguSatiri>& satirlar)
{
    QString t = metin;
    t.remove(QStringLiteral("\"end\""));
    // Line breaks and tabs must go first, because the objects are separated below by looking for
    // },{ without anything in between.
    t.remove(QStringLiteral("\r\n"));
    t.remove(u'\t');
    const qsizetype bas = t.indexOf(u'[');
    const qsizetype son = t.lastIndexOf(u']');
    if (bas < 0 || son < 0 || son < bas)
        return std::nullopt;
    t = t.mid(bas + 1, son - bas - 1);

    const QString tarihAnahtari = yon == SorguYonu::Giris ? QStringLiteral("giris_tarihi") : QStringLiteral("cikis_tarihi");
    std::vector<SorguCevabi> cevaplar;
    for (QString parca : t.split(QStringLiteral("},{"))) {
        parca.remove(u'{');
        parca.remove(u'}');
        parca.remove(u'"');
        QString tc;
        SorguCevabi cevap;
        for (const QString& uye : parca.split(u',')) {
            const QStringList kisimlar = uye.split(u':');
            if (kisimlar.size() < 2)
                continue;
            const QString anahtar = kisimlar.at(0).trimmed().toLower();
            const QString deger = kisimlar.at(1).trimmed();
            if (anahtar == QStringLiteral("tc")) {
                tc = deger;
            } else if (anahtar == tarihAnahtari) {
                cevap.tarih = deger;
            } else if (anahtar == QStringLiteral("evrak_tarihi")) {
                cevap.evrakTarihi = deger;
            } else if (anahtar == QStringLiteral("kod")) {
                cevap.evrakSayisi = deger;
            } else if (anahtar == QStringLiteral("sicil_no")) {
                // The answer is stored at this member, so the identity number, the date and the
                // document values must stand before it in the object.
                for (size_t i = 0; i < satirlar.size(); ++i) {
                    // The first ticked row with this number takes the answer, and an empty number
                    // matches no row.
                    if (!tc.isEmpty() && satirlar[i].isaretli && satirlar[i].tc.trimmed() == tc) {
                        SorguCevabi c = cevap;
                        c.satir = static_cast<int>(i);
                        c.sicilVar = !deger.isEmpty();
                        c.sicilNo = SicilNoGosterimi(deger);
                        cevaplar.push_back(c);
                        break;
                    }
                }
            }
        }
    }
    // An empty list gives an empty vector, which differs from the nullopt for missing brackets.
    return cevaplar;
}

} // namespace nuvri::sigortakiti
