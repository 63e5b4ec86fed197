#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"

#include "core/startup/AcikVeritabanlari.h"

namespace nuvri::test {

void RehberlikTesti::SetUp()
{
    CizelgeTesti::SetUp();
    model(GorevModeli::Tarihli);
}

void RehberlikTesti::koordinator(const QString& ad, const QString& soyad, const QString& alan, const QString& eposta)
{
    db().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                "KO_ogretmen_bolum_adi, KO_Ogretmen_EPosta) VALUES (?, ?, ?, ?)"),
                 {ad, soyad, alan, eposta});
}

void RehberlikTesti::ogrenciYaz(const Ogrenci& o)
{
    db().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                                "Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, Ogr_Koordinator_Ogretmen, "
                                "ogr_calistigi_isyerinin_adi, Ogr_Bolum_Adi, ogr_calistigi_ise_giris_tarihi, "
                                "ogr_calistigi_isden_ayrilis_tarihi, Ogr_OKUL_SGK_BITIS_TARIHI, Ogr_IsletmeGunKodu) "
                                "VALUES (?, ?, 'Demir', '11-A', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {o.no, o.adi + o.no, o.ogretmenAdi, o.ogretmenSoyadi, o.ogretmenAdi + u' ' + o.ogretmenSoyadi,
                  o.isletme, o.bolum, o.giris, o.cikis, o.sgkBitis, o.gunKodu});
}

void RehberlikTesti::ogrenciler(const QString& ad, const QString& soyad, const QString& isletme, int sayi, int ilk,
                                const QString& gunKodu)
{
    for (int i = 0; i < sayi; ++i) {
        Ogrenci o;
        o.no = QString::number(ilk + i).rightJustified(4, u'0');
        o.ogretmenAdi = ad;
        o.ogretmenSoyadi = soyad;
        o.isletme = isletme;
        o.gunKodu = gunKodu;
        ogrenciYaz(o);
    }
}

void RehberlikTesti::gunKodu(const QString& kod, const QString& desen)
{
    db().execute(QStringLiteral("INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
                                "VALUES (?, ?, ?)"),
                 {kod, kod, desen});
}

RehberlikListesi RehberlikTesti::yeniListe()
{
    RehberlikListesi l(db());
    l.secenekler.baslangic = QDate(2024, 3, 1);
    l.secenekler.bitis = QDate(2024, 3, 31);
    l.AlanlariYukle();
    l.OgretmenleriYukle();
    l.IsletmeleriYukle();
    return l;
}

QStringList RehberlikTesti::evrakKodlari()
{
    QStringList s;
    for (const QVariantList& r : db().rows(QStringLiteral("SELECT Barkod_Kodu, Ogretmen_Adi, Ogretmen_Soyadi, "
                                                          "Isletme_Adi, Belge_Tarihi FROM EvrakTakibi ORDER BY rowid")))
        s << QStringList{r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString(),
                         r.at(4).toString()}
                 .join(u'|');
    return s;
}

QStringList RehberlikTesti::ozet(const std::vector<RehberlikSatiri>& satirlar)
{
    QStringList s;
    for (const RehberlikSatiri& r : satirlar)
        s << QStringList{r.ogretmen, r.isletme, r.gorevTarihi, r.barkod.isEmpty() ? QString() : QStringLiteral("#")}.join(
                 QStringLiteral(" | "));
    return s;
}

int RehberlikTesti::satir(const RehberlikListesi& l, const QString& ad)
{
    for (size_t i = 0; i < l.ogretmenler.size(); ++i)
        if (l.ogretmenler[i].adi == ad)
            return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace nuvri::test
