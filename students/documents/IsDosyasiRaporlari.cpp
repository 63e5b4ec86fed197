// The work file layouts.
#include "students/documents/IsDosyasiRaporlari.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"

#include <utility>

namespace nuvri {

namespace {

// Fills the report fields of the work file cover, the diary page and the daily follow-up form.
// Texts that stay the same for the whole report are written in reportStart(), while satiriDoldur()
// writes those of one grid row. The two student layouts look the student up again and use
// bulundu() to decide whether the grid's own texts may still be printed. The cover also goes
// through the shared workplace card, which must be loaded for the row before it is read.
QString adSoyad(const IsaretliSatirOkuyucu& satir)
{
    return satir.hucre(ogrenci_sutunu::Adi) + QLatin1Char(' ') +
           satir.hucre(ogrenci_sutunu::Soyadi);
}

} // namespace

Act_Ogrenci_IsDosyasi::Act_Ogrenci_IsDosyasi(const grid::SpreadGrid& ogrenciler)
    : IzgaraBelgeIsleyicisi(ogrenciler)
{
}

void Act_Ogrenci_IsDosyasi::reportStart(report::Report& rapor)
{
    // The override replaces the base step, so the base version has to be called explicitly.
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OKULU"), RaporOkulAdi());
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_DERSYILI"),
                  oturum().gDersYili + QStringLiteral(" ÖĞRETİM YILI"));
}

void Act_Ogrenci_IsDosyasi::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    const BelgeOgrencisi o = belgeOgrencisi(satir.hucre(ogrenci_sutunu::Numara),
                                            satir.hucre(ogrenci_sutunu::Adi),
                                            satir.hucre(ogrenci_sutunu::Soyadi));
    // A student deleted since the grid was listed prints with every field of his empty.
    const bool var = o.bulundu();
    // The workplace name comes from the grid row, not from the student's record, and the card is
    // loaded by that same name, so name and address on the page belong together.
    const QString isyeri = var ? satir.hucre(ogrenci_sutunu::Isyeri) : QString();
    // The cover prints the card's address and officer, not its student counts.
    if (var)
        IsletmeBilgileriYukle(isyeri, KartSayimi::Ogrencisiz);
    // For a student not found no card is loaded, and the shared one may still hold the workplace
    // of an earlier page. The empty card stands in so that this address and officer are not
    // printed. It must live as long as kart, which may refer to it.
    const IsletmeKarti bos;
    const IsletmeKarti& kart = var ? isletmeKarti() : bos;
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ADSOYAD"), var ? adSoyad(satir) : QString());
    // These fields are not guarded by var; they rely on metin() giving an empty text when the
    // student was not found.
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGRNO"), o.metin(QStringLiteral("Ogr_Numarasi")));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SINIF"), o.metin(QStringLiteral("ogr_sinif")));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_BOLUMU"), o.metin(QStringLiteral("ogr_bolum_adi")));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETMESI"), isyeri);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETMEADRESI1"), kart.gIsletmeAdresi);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_USTAOGRETICI"), kart.gEgitimSorumlusu);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_KRD_OGRETMEN"),
                  o.metin(QStringLiteral("ogr_koordinator_ogretmen")));
}

Act_Ogrenci_IsGunluk_1::Act_Ogrenci_IsGunluk_1(const grid::SpreadGrid& alanlar, QString tarih)
    : IzgaraBelgeIsleyicisi(alanlar), m_tarih(std::move(tarih))
{
}

void Act_Ogrenci_IsGunluk_1::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_KURUM"), RaporOkulAdi());
}

void Act_Ogrenci_IsGunluk_1::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    // Every page gets the same date, printed as the text handed in, with no parsing or formatting.
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_TARIH"), m_tarih);
    // Column 3 is a bare number here, so a change in the column order of the window's field grid
    // must be followed in this line.
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_BOLUM"), satir.hucre(3));
}

Act_GunlukTakip_Formu::Act_GunlukTakip_Formu(const grid::SpreadGrid& ogrenciler)
    : IzgaraBelgeIsleyicisi(ogrenciler)
{
}

void Act_GunlukTakip_Formu::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    const BelgeOgrencisi o = belgeOgrencisi(satir.hucre(ogrenci_sutunu::Numara),
                                            satir.hucre(ogrenci_sutunu::Adi),
                                            satir.hucre(ogrenci_sutunu::Soyadi));
    // A student deleted since the grid was listed keeps the grid's workplace, nothing else.
    const bool var = o.bulundu();
    // The grid cells still hold a deleted student's texts, so each one taken from the grid needs
    // the var test. The class below comes from the record and needs none.
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_NUMARASI"),
                  var ? satir.hucre(ogrenci_sutunu::Numara) : QString());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ADISOYADI"), var ? adSoyad(satir) : QString());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SINIFI"), o.metin(QStringLiteral("ogr_sinif")));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_BOLUMU"),
                  var ? satir.hucre(ogrenci_sutunu::AlanDal) : QString());
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_ISLETME"), satir.hucre(ogrenci_sutunu::Isyeri));
}

} // namespace nuvri
