/*
 * Fills the student-count grid by running the month calculation once for each document type and
 * month, moving the session's working month along as it goes. Each run leaves its totals in the
 * record passed in; six figures are taken from there into the type's block and added to the sum
 * block. The carried-over figure passes from one month to the next, so the months of a type must
 * run in rising order.
 */
#include "insurance/declaration/OgrenciSayilari.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <algorithm>

namespace nuvri {

namespace {

// Puts the working month back however the control ends.
class CalismaAyiKoruyucu {
public:
    CalismaAyiKoruyucu()
        : m_yil(oturum().gIslemYili), m_ay(oturum().gIslemAyi), m_sira(oturum().gIslemAySirasi)
    {
    }
    ~CalismaAyiKoruyucu()
    {
        OturumBilgisi& o = oturum();
        o.gIslemYili = m_yil;
        o.gIslemAyi = m_ay;
        o.gIslemAySirasi = m_sira;
    }
    // A copy would write the saved month back a second time when it ends, so copying is ruled out.
    CalismaAyiKoruyucu(const CalismaAyiKoruyucu&) = delete;
    CalismaAyiKoruyucu& operator=(const CalismaAyiKoruyucu&) = delete;
    int sira() const { return m_sira; }

private:
    int m_yil, m_ay, m_sira;
};

} // namespace

const QStringList& SayimSatirlari()
{
    static const QStringList satirlar{
        QStringLiteral("Devreden Sigortalı Sayısı"), QStringLiteral("İşe Giren"),
        QStringLiteral("İşten Çıkan"),              QStringLiteral("BU AY SİGORTALI"),
        QStringLiteral("Sİgorta Hesaplanmayan"),    QStringLiteral("Toplam Öğrenci Sayısı"),
    };
    return satirlar;
}

QString SayimBlokKodu(int blok)
{
    static const QStringList kodlar{QStringLiteral("7"),  QStringLiteral("42"), QStringLiteral("49"),
                                    QStringLiteral("50"), QStringLiteral("22"), QStringLiteral("43"),
                                    QStringLiteral("Toplam")};
    // An index outside 0 to 6 gives an empty string instead of failing.
    return kodlar.value(blok);
}

OgrenciSayilariSonucu OgrenciSayilariniHesapla(const BeyannameSecimi& secim, const std::array<SayimBelgesi, 6>& turler,
                                               SgkBelgeToplamlari& belgeler)
{
    OgrenciSayilariSonucu sonuc;
    BeyannameSecimi okuma = secim;
    okuma.kayitliOku = true;
    const CalismaAyiKoruyucu koruyucu;
    // Every type and month visits the schools again: their databases stay open for the count.
    const ZiyaretBaglantilari ziyaretler;
    // With a month order of 0 or below no month runs: the counts stay empty and `belgeler` is left
    // as it came.
    const int sonAy = std::clamp(koruyucu.sira(), 0, DonemAyTablosu::kAySayisi);
    for (int j = 1; j <= 6; ++j) {
        const SayimBelgesi& tur = turler.at(static_cast<std::size_t>(j - 1));
        // The block follows the type's code, whatever row of the grid holds it.
        int blok = j - 1;
        // The number conversion drops a leading zero, so "07" finds "7". Code "42" gives block 1,
        // hence a = 6 and rows 7 to 12. A code outside the list keeps the block of its own grid
        // row.
        for (int b = 0; b < 6; ++b)
            if (SayimBlokKodu(b) == QString::number(tur.kod.trimmed().toInt()))
                blok = b;
        const int a = blok * 6;
        long devreden = 0;
        for (int k = 1; k <= sonAy; ++k) {
            OturumBilgisi& o = oturum();
            const DonemAyTablosu& aylar = donemAyTablosu();
            o.gIslemAySirasi = k;
            o.gIslemAyi = aylar.gAyKodu[k];
            o.gIslemYili = aylar.gYilKodu[k];
            // Cleared before each run, so nothing of the previous type or month stays in the
            // figures read below. The totals are indexed by grid row j, not by block.
            belgeler.sifirla();
            belgeler.SeciliBelgeSirasi = static_cast<quint8>(j);
            belgeler.SeciliBelgeTuru = tur.kod;
            belgeler.SeciliKanunNo = tur.kanunNo;
            BelgeTuruSonucu calisma = BelgeTuruHesapla(okuma, belgeler);
            const BelgeToplami& t = belgeler.BelgeToplamlari.at(static_cast<std::size_t>(j));
            const std::array<long, 6> degerler{devreden,
                                               t.IseGirenSayisi,
                                               t.IstenCikanSayisi,
                                               t.SigortaliOgrenciSayisi,
                                               t.ToplamOgrenciSayisi - t.SigortaliOgrenciSayisi,
                                               t.ToplamOgrenciSayisi};
            for (int r = 0; r < 6; ++r) {
                sonuc.deger[a + r + 1][k] = degerler[r];
                // The first type to reach a month turns the empty cell into a number; months never
                // visited stay empty rather than 0.
                sonuc.deger[36 + r + 1][k] = sonuc.deger[36 + r + 1][k].value_or(0) + degerler[r];
            }
            // The carry for the next month: 20 insured with 3 leaving gives 17. It is set after
            // the copy above, which needs the previous month's value.
            devreden = t.SigortaliOgrenciSayisi - t.IstenCikanSayisi;
            for (const QString& okul : std::as_const(calisma.atlananOkullar))
                if (!sonuc.atlananOkullar.contains(okul))
                    sonuc.atlananOkullar << okul;
            // Moved away only once its skipped schools have been read; each run replaces the one
            // before.
            sonuc.sonCalisma = std::move(calisma);
        }
    }
    return sonuc;
}

} // namespace nuvri
