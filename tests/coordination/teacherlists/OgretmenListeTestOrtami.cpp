/*
 * Writes rows straight into the tables behind db() with bound values and puts fixed headings and
 * names into two program-wide objects, so that a printed list has known text. A test first seeds
 * its rows, then builds a report and passes it to pdfMetni, which goes through a real PDF file to
 * get the text back.
 */
#include "tests/coordination/teacherlists/OgretmenListeTestOrtami.h"

#include "core/settings/KurumAyarlari.h"
#include "platform/report/PagePainter.h"
#include "tests/platform/report/PdfTools.h"

#include <gtest/gtest.h>

namespace nuvri::test {

void OgretmenListeTesti::SetUp()
{
    GorevTesti::SetUp();
    OnayBasliklari& b = onayBasliklari();
    b.gBaslik[1] = QStringLiteral("T.C.");
    b.gBaslik[2] = QStringLiteral("ÇANKAYA KAYMAKAMLIĞI");
    b.gBaslik[3] = QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi Müdürlüğü");
    b.gBaslik[4] = QStringLiteral("İşletmelerde Meslek Eğitimi");
    kurumAyarlari().gMudurAdi = QStringLiteral("Şükrü Öztürk");
    kurumAyarlari().gKoordMudur = QStringLiteral("Gülşen Işık");
}

void OgretmenListeTesti::TearDown()
{
    // Both objects outlive the test, so they are overwritten with default ones here; otherwise the
    // next test would print this school's headings and names.
    onayBasliklari() = OnayBasliklari();
    kurumAyarlari() = KurumAyarlari();
    GorevTesti::TearDown();
}

void OgretmenListeTesti::ogrenciEkle(const QString& no, const QString& ad, const QString& soyad,
                                     const QString& koordinator, const QString& isletme, const QString& bolum,
                                     const QString& dal, const QString& cikis)
{
    db().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, ogr_bolum_adi, ogr_dali, "
                                "Ogr_calistigi_isden_ayrilis_tarihi, Ogr_Sinif) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {no, ad, soyad, koordinator, isletme, bolum, dal, cikis, QStringLiteral("11-A")});
}

void OgretmenListeTesti::isletme(const QString& ad, const QString& adres1, const QString& adres2)
{
    db().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Adresi2) VALUES (?, ?, ?)"),
                 {ad, adres1, adres2});
}

void OgretmenListeTesti::ogretmenDali(const QString& ad, const QString& soyad, const QString& dal)
{
    // This is an update, so the teacher must already have a row: an unknown name matches nothing
    // and raises no error.
    db().execute(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_ogretmen_dal_adi = ? "
                                "WHERE KO_Ogretmen_Adi = ? AND KO_Ogretmen_Soyadi = ?"),
                 {dal, ad, soyad});
}

void OgretmenListeTesti::gorev(const QString& ad, const QString& soyad, const QString& isletme,
                               const QStringList& bayraklar)
{
    QVariantList p{ad, soyad, isletme};
    // value() gives an empty text past the end of the list, so {"X"} means Monday only, and an
    // eighth flag is ignored.
    for (int g = 0; g < 7; ++g)
        p << bayraklar.value(g);
    db().execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi, "
                                "KG_Pazartesi, KG_Sali, KG_Carsamba, KG_Persembe, KG_Cuma, KG_Cumartesi, KG_Pazar) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 p);
}

QString OgretmenListeTesti::pdfMetni(const report::Document& belge, const QString& ad)
{
    const QString yol = m_tmp.file(ad + QStringLiteral(".pdf"));
    QString hata;
    // An ASSERT cannot be used in a function that returns a value, so a failed write is recorded
    // with its reason and the reading goes on.
    EXPECT_TRUE(report::writePdf(belge, yol, &hata)) << hata.toStdString();
    return pdfText(yol);
}

}  // namespace nuvri::test
