/*
 * Fills the school database with teachers, students, work-day codes and visits, then turns what
 * the guidance form code made of them into plain strings that tests can compare. The writers
 * insert straight into the tables through the shared db(), with no checks of their own, so a test
 * can store names and dates in any spelling. yeniListe then reads those tables into a fresh list,
 * so the data has to be written before it is called. The remaining helpers flatten list rows and
 * tracked-form records to text, or find a teacher's row.
 */
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"

#include "core/startup/AcikVeritabanlari.h"

namespace nuvri::test {

void RehberlikTesti::SetUp()
{
    // The base set-up comes first because the model is chosen on top of the school it prepares. A
    // derived fixture can choose another model after calling this one.
    CizelgeTesti::SetUp();
    model(GorevModeli::Tarihli);
}

void RehberlikTesti::koordinator(const QString& ad, const QString& soyad, const QString& alan, const QString& eposta)
{
    db().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                "KO_ogretmen_bolum_adi, KO_Ogretmen_EPosta) VALUES (?, ?, ?, ?)"),
                 {ad, soyad, alan, eposta});
}

// Surname and class are fixed, and the number is appended to the name: "Öğrenci" with "0001" gives
// "Öğrenci0001". The coordinator text is the two teacher fields joined by one blank, so both ways
// of finding the teacher agree. A test that needs them to differ must update the row afterwards.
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

// Numbers are padded to four digits, so `ilk` 3 gives "0003" and text order follows numeric order
// up to 9999. Calls whose ranges overlap write the same number twice. Department and the three
// dates stay unset.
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

// Inserts its rows itself instead of using koordinator and ogrenciYaz, because it needs Null
// fields and a coordinator text that disagrees with the teacher fields.
void RehberlikTesti::karisikAdlar()
{
    const QVariant yok;
    const auto ogretmen = [&](const QVariant& ad, const QVariant& soyad, const QVariant& alan) {
        db().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                    "KO_ogretmen_bolum_adi) VALUES (?, ?, ?)"),
                     {ad, soyad, alan});
    };
    ogretmen(QStringLiteral("İsmail"), QStringLiteral("Işık"), QStringLiteral("Elektrik"));
    // The same name in the tables' collation but for the blank, which the list drops.
    ogretmen(QStringLiteral("ismail"), QStringLiteral("ışık "), QStringLiteral("Bilişim"));
    // A dotless capital I: in Turkish its small letter is ı, not i, so this is a different name
    // from the two above.
    ogretmen(QStringLiteral("Ismail"), QStringLiteral("Işık"), QStringLiteral("Makine"));
    ogretmen(QStringLiteral("Ali"), QStringLiteral("Kaya  "), QStringLiteral("Elektrik"));
    ogretmen(yok, yok, yok);

    // Every student works every day; the first and the third share a number, the third with a name
    // that sorts first.
    gunKodu(QStringLiteral("T"), QStringLiteral("1111111"));
    int sira = 0;
    const auto ogrenci = [&](const QVariant& adi, const QVariant& soyadi, const QVariant& koordinator,
                             const QVariant& isletme, const QString& bolum, const QVariant& cikis,
                             const QVariant& sgkBitis) {
        // Numbers follow the order of the calls: 501, 502, 501 again, then 504 onwards. A call
        // added before the third would move the shared number to another student.
        ++sira;
        db().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                                    "Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, Ogr_Koordinator_Ogretmen, "
                                    "ogr_calistigi_isyerinin_adi, Ogr_Bolum_Adi, ogr_calistigi_isden_ayrilis_tarihi, "
                                    "Ogr_OKUL_SGK_BITIS_TARIHI, Ogr_IsletmeGunKodu) "
                                    "VALUES (?, ?, 'Demir', '11-A', ?, ?, ?, ?, ?, ?, ?, 'T')"),
                     {QString::number(sira == 3 ? 501 : 500 + sira), QStringLiteral("Öğrenci%1").arg(sira == 3 ? 0 : sira), adi, soyadi,
                      koordinator, isletme, bolum, cikis, sgkBitis});
    };
    const QString ismail = QStringLiteral("İsmail"), isik = QStringLiteral("Işık");
    ogrenci(QStringLiteral("İSMAİL"), QStringLiteral("IŞIK"), QStringLiteral("ismail ışık"), QStringLiteral("Çelik A.Ş."),
            QStringLiteral("Elektrik"), yok, yok);
    // Leaves on 1 March 2024, the first day of the period yeniListe sets.
    ogrenci(QStringLiteral("ismail"), QStringLiteral("ışık"), QStringLiteral("İsmail Işık  "),
            QStringLiteral("ÇELİK A.Ş.  "), QStringLiteral("Makine"), QStringLiteral("01032024"), yok);
    ogrenci(ismail, isik, QStringLiteral("İSMAİL IŞIK"), QStringLiteral(" çelik a.ş."), QString(), yok, yok);
    ogrenci(ismail, isik, QStringLiteral("İsmail Işık"), QStringLiteral("Beta"), QStringLiteral("Elektrik"), yok,
            QStringLiteral("  "));
    // A blank inside the joined name: not his by the teacher fields, his by the coordinator.
    ogrenci(QStringLiteral("İsmail "), isik, QStringLiteral("İsmail Işık"), QStringLiteral("Epsilon"), QString(), yok,
            yok);
    // Leaves on 15 March, between the Beta visits of 7 and 25 March below.
    ogrenci(ismail, QStringLiteral("Işık  "), yok, QStringLiteral("Beta"), QString(), QStringLiteral("15032024"), yok);
    ogrenci(QStringLiteral("Ismail"), isik, QStringLiteral("Ismail Işık"), QStringLiteral("Çelik A.Ş."),
            QStringLiteral("Makine"), yok, yok);
    ogrenci(QStringLiteral("Ali "), QStringLiteral("Kaya"), QStringLiteral("Ali Kaya  "), QStringLiteral("Gama"),
            QStringLiteral("Elektrik"), yok, yok);
    // Leaves on 20 March, so the Gama visit of the 8th falls before it and that of the 22nd after.
    ogrenci(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Ali Kaya"), QStringLiteral("Gama"),
            QStringLiteral("Bilişim"), QStringLiteral("20032024"), yok);
    // Ali's by the teacher fields, İsmail's by the coordinator.
    ogrenci(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("ismail IŞIK"), QStringLiteral("Alfa"),
            QStringLiteral("Elektrik"), yok, yok);
    // Null and empty coordinator texts are both covered by these two students, and Null and blank
    // workplaces by the two after them.
    ogrenci(yok, yok, yok, QStringLiteral("Delta"), QStringLiteral("Elektrik"), yok, yok);
    ogrenci(yok, yok, QString(), QStringLiteral("Delta"), QStringLiteral("Makine"), yok, yok);
    ogrenci(ismail, isik, QStringLiteral("İsmail Işık"), yok, QStringLiteral("Elektrik"), yok, yok);
    ogrenci(ismail, isik, QStringLiteral("İsmail Işık"), QStringLiteral("   "), QStringLiteral("Elektrik"), yok, yok);
    // Here the insurance end date, 10 March, falls between the two Gama visits, while the leaving
    // date is Null.
    ogrenci(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Ali Kaya"), QStringLiteral("gama"),
            QStringLiteral("Elektrik"), yok, QStringLiteral("10032024"));

    // Visit dates are written with dots, unlike the students' eight-digit dates.
    ziyaret(ismail, isik, QStringLiteral("Çelik A.Ş."), QStringLiteral("05.03.2024"));
    ziyaret(QStringLiteral("İSMAİL"), QStringLiteral("IŞIK"), QStringLiteral("çelik a.ş."), QStringLiteral("12.03.2024"));
    ziyaret(QStringLiteral("ismail"), QStringLiteral("ışık"), QStringLiteral("Beta"), QStringLiteral("07.03.2024"));
    ziyaret(ismail, isik, QStringLiteral("Beta"), QStringLiteral("25.03.2024"));
    ziyaret(QStringLiteral("Ismail"), isik, QStringLiteral("Çelik A.Ş."), QStringLiteral("06.03.2024"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Gama"), QStringLiteral("08.03.2024"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("gama"), QStringLiteral("22.03.2024"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("09.03.2024"));
    // A visit by a teacher who has no record above, at a workplace whose students name no teacher.
    ziyaret(QStringLiteral("Veli"), QStringLiteral("Can"), QStringLiteral("Delta"), QStringLiteral("11.03.2024"));
}

// The code also serves as its own description. In the pattern 1 marks a working day, so "1111100"
// is Monday to Friday.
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

// Null and empty fields both come out as empty text, so the result cannot tell them apart.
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

// A barcode is reduced to "#", and a row without one ends in an empty last part. Tests can thus
// check that a code was given without knowing its value.
QStringList RehberlikTesti::ozet(const std::vector<RehberlikSatiri>& satirlar)
{
    QStringList s;
    for (const RehberlikSatiri& r : satirlar)
        s << QStringList{r.ogretmen, r.isletme, r.gorevTarihi, r.barkod.isEmpty() ? QString() : QStringLiteral("#")}.join(
                 QStringLiteral(" | "));
    return s;
}

// Compares the first name alone, letter case and blanks included, and takes the first match. Index
// 0 becomes row 1, which leaves 0 to mean that no teacher was found.
int RehberlikTesti::satir(const RehberlikListesi& l, const QString& ad)
{
    for (size_t i = 0; i < l.ogretmenler.size(); ++i)
        if (l.ogretmenler[i].adi == ad)
            return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace nuvri::test
