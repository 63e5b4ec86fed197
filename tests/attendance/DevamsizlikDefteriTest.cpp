// The attendance book: who is listed, each page with its own student's month totals in the
// order of the school year, pages of students not found, and the text a reader gets.
#include "attendance/lists/DevamsizlikDefteri.h"
#include "attendance/lists/devamsizlik_defteri.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/attendance/DevamTestOrtami.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

class DevamsizlikDefteriTesti : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        oturum().gDersYili = QStringLiteral("2023-2024");
        m_ali = kisi(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("11111111110"));
        m_can = kisi(QStringLiteral("102"), QStringLiteral("Can"), QStringLiteral("Ak"), QStringLiteral("22222222220"));
        m_ece = kisi(QStringLiteral("103"), QStringLiteral("Ece"), QStringLiteral("Su"), QStringLiteral("33333333330"));
        for (const OgrenciTanimi& o : {m_ali, m_can, m_ece})
            ogrenciEkle(o);
        // Can's exit date is not stored at all; Ece has left her workplace.
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_calistigi_isden_ayrilis_tarihi = NULL "
                           "WHERE trim(Ogr_Numarasi) = '102'"));
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_calistigi_isden_ayrilis_tarihi = '31012024' "
                           "WHERE trim(Ogr_Numarasi) = '103'"));
    }

    // A month row with its stored report and leave counts.
    void ay(const OgrenciTanimi& o, int yil, int ayNo, const QString& adi, const QString& isletme,
            const QString& okul, int rapor, int izin)
    {
        devamYaz(o, yil, ayNo, isletme, okul);
        sql(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Ay_Adi = ?, D_Rapor_Sayisi = ?, D_izin_sayisi = ? "
                           "WHERE D_Yil = ? AND D_Ay_Kod = ? AND D_OgrNo = ?"),
            {adi, rapor, izin, QString::number(yil), QString::number(ayNo), noktasiz(o.no)});
    }

    static QString alan(const report::Page& s, const QString& ad)
    {
        const report::PageItem* o = s.find(ad);
        return o ? o->text : QString();
    }

    OgrenciTanimi m_ali, m_can, m_ece;
};

TEST_F(DevamsizlikDefteriTesti, IsyerindekilerListelenirBosCikisTarihiDeHerSayfaKendiAylariniBasar)
{
    // Ali: March stored before October; Can: one month. 2 X at school, 3 at the workplace.
    ay(m_ali, 2024, 3, QStringLiteral("MART"), QStringLiteral("XXX"), QStringLiteral("XX"), 1, 2);
    ay(m_ali, 2023, 10, QStringLiteral("EKİM"), QStringLiteral("C"), QString(), 0, 0);
    ay(m_can, 2023, 11, QStringLiteral("KASIM"), QString(), QStringLiteral("X"), 0, 4);

    devamsizlik_defteri w;
    grid::SpreadGrid& g = *w.v1();
    ASSERT_EQ(g.maxRows(), 2);  // Ece has left
    EXPECT_EQ(g.text(1, 3), QStringLiteral("Ali"));
    EXPECT_EQ(g.text(2, 3), QStringLiteral("Can"));
    g.setText(1, 1, QStringLiteral("1"));
    g.setText(2, 1, QStringLiteral("1"));
    w.Chk_ciksin()->setChecked(true);

    const QList<report::Document> belgeler = GosterilenOnizlemeler([&] { w.Yazdir(); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    ASSERT_EQ(belge.pageCount(), 2);
    const report::Page& ali = belge.page(0);
    EXPECT_EQ(alan(ali, QStringLiteral("FLD_ADISOYADI")), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(alan(ali, QStringLiteral("FLD_DERSYILI")), QStringLiteral("2023-2024"));
    // School-year order; the workplace's X and the C never count; zero prints empty.
    EXPECT_EQ(alan(ali, QStringLiteral("G1")), QStringLiteral("EKİM"));
    EXPECT_EQ(alan(ali, QStringLiteral("G1_D")), QString());
    EXPECT_EQ(alan(ali, QStringLiteral("G1_Ö")), QString());
    EXPECT_EQ(alan(ali, QStringLiteral("G2")), QStringLiteral("MART"));
    EXPECT_EQ(alan(ali, QStringLiteral("G2_D")), QStringLiteral("2"));
    EXPECT_EQ(alan(ali, QStringLiteral("G2_Ö")), QStringLiteral("3"));
    EXPECT_EQ(alan(ali, QStringLiteral("G3")), QString());
    const report::Page& can = belge.page(1);
    EXPECT_EQ(alan(can, QStringLiteral("FLD_ADISOYADI")), QStringLiteral("Can Ak"));
    EXPECT_EQ(alan(can, QStringLiteral("G1")), QStringLiteral("KASIM"));
    EXPECT_EQ(alan(can, QStringLiteral("G1_D")), QStringLiteral("1"));
    EXPECT_EQ(alan(can, QStringLiteral("G1_Ö")), QStringLiteral("4"));
    EXPECT_EQ(alan(can, QStringLiteral("G2")), QString());

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("defter.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca : {"İŞLETMELERDE MESLEK EĞİTİMİ DEVAM / DEVAMSIZLIK DEFTERİ", "Ali Kaya", "Can Ak",
                              "KASIM", "MART", "TOPLAM", "D: Özürsüz Devamsızlık"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

TEST_F(DevamsizlikDefteriTesti, BulunamayanOgrenciBosSayfaSecenekKapaliAylarBosNumarasizSatirdaBiter)
{
    ay(m_ali, 2024, 3, QStringLiteral("MART"), QString(), QStringLiteral("XX"), 1, 2);
    devamsizlik_defteri w;
    grid::SpreadGrid& g = *w.v1();
    ASSERT_EQ(g.maxRows(), 2);
    g.setText(1, 1, QStringLiteral("1"));
    g.setText(2, 1, QStringLiteral("1"));
    g.setMaxRows(4);  // two empty rows, as Enter appends them; the first ticked
    g.setText(3, 1, QStringLiteral("1"));
    g.setText(4, 1, QStringLiteral("1"));
    sql(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE trim(Ogr_Numarasi) = '102'"));

    // The option unticked: no month on any page.
    const QList<report::Document> b1 = GosterilenOnizlemeler([&] { w.Yazdir(); });
    ASSERT_EQ(b1.size(), 1);
    ASSERT_EQ(b1.at(0).pageCount(), 2);  // the empty number ends the book
    EXPECT_EQ(alan(b1.at(0).page(0), QStringLiteral("G1")), QString());
    EXPECT_EQ(alan(b1.at(0).page(0), QStringLiteral("FLD_OGRNO")), QStringLiteral("101"));
    for (const char* ad : {"FLD_ADISOYADI", "FLD_OGRNO", "FLD_BOLUM"})
        EXPECT_EQ(alan(b1.at(0).page(1), QString::fromLatin1(ad)), QString()) << ad;
}

}  // namespace
}  // namespace nuvri::test
