// The introduction card layout.
#include "students/documents/TanitimKartiRaporu.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/OgrenciAramalari.h"
#include "students/documents/BelgeFotograflari.h"

#include <utility>

namespace nuvri {

// Fills the student introduction card. reportStart writes the signer, notes and date that the
// window supplies for the whole run. satiriDoldur takes number, name and surname from the grid
// row, uses them to find the student's record, and fills the page from that record, the photo and
// the workplace card. KanGrubuAdi turns the stored blood group code into its printed form on the
// way. The workplace card is shared state, so it has to be loaded for a student before it is read.
QString KanGrubuAdi(const QString& kod)
{
    // The position carries the meaning: the entry at index n - 1 belongs to code n, so the order
    // must not change.
    static const QStringList adlar{QStringLiteral("A(RH+)"),  QStringLiteral("A(RH-)"),
                                   QStringLiteral("B(RH+)"),  QStringLiteral("B(RH-)"),
                                   QStringLiteral("AB(RH+)"), QStringLiteral("AB(RH-)"),
                                   QStringLiteral("0(RH+)"),  QStringLiteral("0(RH-)")};
    const QString k = kod.trimmed();
    // The length test comes first, so at(0) is never reached on an empty string. "3" gives index
    // 2, "B(RH+)"; "0", "9" and "12" give empty text.
    if (k.size() != 1 || k.at(0) < u'1' || k.at(0) > u'8')
        return {};
    return adlar.at(k.at(0).unicode() - u'1');
}

Act_OgrenciTanitim_Karti::Act_OgrenciTanitim_Karti(const grid::SpreadGrid& ogrenciler,
                                                   Girdiler girdiler)
    : IzgaraBelgeIsleyicisi(ogrenciler), m_girdiler(std::move(girdiler))
{
}

void Act_OgrenciTanitim_Karti::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    // With a blank signer the field is not written at all, so whatever the layout holds there
    // stays.
    if (!m_girdiler.imzaci.trimmed().isEmpty())
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_KOORD_MUDUR"), m_girdiler.imzaci);
    // value() returns an empty string past the end of the list, so fewer than five notes leave the
    // remaining lines blank instead of reading out of range.
    for (int i = 1; i <= 5; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_ACIKLAMA%1").arg(i),
                      m_girdiler.aciklamalar.value(i - 1));
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_TARIH"), m_girdiler.tarih);
}

void Act_OgrenciTanitim_Karti::satiriDoldur(report::Report& rapor,
                                            const IsaretliSatirOkuyucu& satir)
{
    const QString adi = satir.hucre(ogrenci_sutunu::Adi);
    const QString soyadi = satir.hucre(ogrenci_sutunu::Soyadi);
    const BelgeOgrencisi o = belgeOgrencisi(satir.hucre(ogrenci_sutunu::Numara), adi, soyadi);
    // The flag guards the parts that do not come from the record: the names read from the grid,
    // the separators and the workplace card.
    const bool var = o.bulundu();
    const auto yaz = [&rapor](const char* alan, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(alan), deger);
    };
    // A student deleted since the grid was listed prints with every field of his empty.
    const auto ikili = [var](const QString& a, const QString& ayrac, const QString& b) {
        // Without the test a missing student would still print a lone " / " or " - ". For a
        // student who was found, the separator stays even if one side is empty.
        return var ? a + ayrac + b : QString();
    };

    // The photo is looked up by the same ogr_mernis value that is printed in FLD_KIMLIKNO.
    BelgeResmiYaz(rapor, QStringLiteral("IMG"),
                  OgrenciFotoHerUzanti(o.metin(QStringLiteral("ogr_mernis"))));
    // The name comes from the grid row and not from the record, so it needs ikili to blank it when
    // no record was found.
    yaz("FLD_ADSOYAD", ikili(adi, QStringLiteral(" "), soyadi));
    yaz("FLD_SINIF", o.metin(QStringLiteral("ogr_sinif")));
    yaz("FLD_BOLUM", AlanDalMetni(o.metin(QStringLiteral("ogr_bolum_adi")),
                                  o.metin(QStringLiteral("ogr_dali"))));
    yaz("FLD_NO", o.metin(QStringLiteral("Ogr_Numarasi")));
    yaz("FLD_KIMLIKNO", o.metin(QStringLiteral("ogr_mernis")));
    yaz("FLD_BABA", o.metin(QStringLiteral("ogr_nufus_baba_adi")));
    yaz("FLD_ANA", o.metin(QStringLiteral("ogr_nufus_ana_adi")));
    yaz("FLD_DOGUMYERI",
        ikili(o.metin(QStringLiteral("ogr_nufus_dogum_yeri")), QStringLiteral(" / "),
              o.tarih(QStringLiteral("ogr_nufus_dogum_tarihi"))));
    yaz("FLD_KANGRUBU", KanGrubuAdi(o.metin(QStringLiteral("ogr_nufus_kangrubu"))));
    // kayit() is dereferenced only when a record was found; the order of this condition protects
    // the access.
    yaz("FLD_IKAMETGAH1", var ? OgrenciAdresi(*o.kayit()) : QString());
    yaz("FLD_VELIADI", o.metin(QStringLiteral("ogr_veli_adi")));
    yaz("FLD_VELI_ADRES1", o.metin(QStringLiteral("ogr_veli_adresi1")));
    yaz("FLD_VELI_ADRES2", ikili(o.metin(QStringLiteral("ogr_veli_adresi2")), QStringLiteral(" - "),
                                 o.metin(QStringLiteral("ogr_veli_ev_tel"))));
    yaz("FLD_NUFUS_IL", o.metin(QStringLiteral("ogr_nufus_ili")));
    yaz("FLD_NUFUS_ILCE", o.metin(QStringLiteral("ogr_nufus_ilcesi")));
    yaz("FLD_NUFUS_MAHALLE", o.metin(QStringLiteral("ogr_nufus_mahalle_koy")));
    yaz("FLD_NUFUS_CILTNO", o.metin(QStringLiteral("ogr_nufus_cilt_no")));
    yaz("FLD_NUFUS_SIRANO", o.metin(QStringLiteral("ogr_nufus_sayfa")));
    yaz("FLD_NUFUS_AILESIRANO", o.metin(QStringLiteral("ogr_nufus_hane")));
    yaz("FLD_NUFUS_KAYITNO", o.metin(QStringLiteral("ogr_nufus_kayit_no")));
    yaz("FLD_NUFUS_VERILGIYER", o.metin(QStringLiteral("ogr_nufus_verildigi_nufus")));
    yaz("FLD_NUFUS_CSERINO", o.metin(QStringLiteral("ogr_nufus_cuzdanseri_no")));
    yaz("FLD_NUFUS_VERILISTAR", o.tarih(QStringLiteral("ogr_nufus_verilis_tarihi")));
    const QString isyeri = o.metin(QStringLiteral("ogr_calistigi_isyerinin_adi"));
    yaz("FLD_ISLETMEADI", isyeri);
    QString isyeriAdresi;
    QString isyeriTelefonu;
    if (var) {
        // isletmeKarti() takes no argument and gives the card loaded last. Loading it here for
        // each student found keeps the address and phone of the previous page's workplace off this
        // one.
        IsletmeBilgileriYukle(isyeri, KartSayimi::Ogrencisiz);
        isyeriAdresi = isletmeKarti().gIsletmeAdresi;
        isyeriTelefonu = QStringLiteral("TEL:") + isletmeKarti().gIsletmeTelefon;
    }
    // Both strings are still empty when no student was found, so these writes clear the fields,
    // and the "TEL:" prefix does not appear alone on such a page.
    yaz("FLD_ISLETME_ADRESTEL1", isyeriAdresi);
    yaz("FLD_ISLETME_ADRESTEL2", isyeriTelefonu);
    yaz("FLD_BASLAMATAR", o.tarih(QStringLiteral("ogr_calistigi_ise_giris_tarihi")));
    yaz("FLD_SSKNO", o.metin(QStringLiteral("ogr_ssk_no")));
}

} // namespace nuvri
