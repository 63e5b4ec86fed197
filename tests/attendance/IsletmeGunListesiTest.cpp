// Students by workplace days: grouping by pattern then class, the serial per pattern, who has
// left, the address line and the workplace telephone.
#include "attendance/lists/ogrenci_listesi_gunler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/attendance/DevamTestOrtami.h"
#include "tests/attendance/ListeTestDestegi.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Seeds six students on two workplace day patterns and follows them through the list window to the
// printed page. SetUp writes the patterns, the students, two exit dates and one telephone; the
// test then ticks patterns in vaSpread1 and classes in v2. OgrenciGoster fills v1 from those
// ticks, and ListeAl prints the rows of v1 in the order they stand there. So the calls have an
// order: tick, show, sort if wanted, list.
class IsletmeGunListesiTesti : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        // A pattern has one digit a day from Monday on: 1100000 is Monday and Tuesday, 0011000
        // Wednesday and Thursday.
        isletmeGunuEkle(QStringLiteral("P1"), QStringLiteral("1100000"));
        isletmeGunuEkle(QStringLiteral("P2"), QStringLiteral("0011000"));
        sql(QStringLiteral("UPDATE IsletmeGunleri SET IsletmeGunAciklama = 'Pzt-Salı' WHERE IsletmeGunKodu = 'P1'"));
        sql(QStringLiteral("UPDATE IsletmeGunleri SET IsletmeGunAciklama = 'Çar-Per' WHERE IsletmeGunKodu = 'P2'"));
        const struct {
            const char* no;
            const char* adi;
            const char* sinif;
            const char* kod;
        } ogrenciler[] = {{"12", "Can", "A", "P1"}, {"3", "Ali", "B", "P1"}, {"7", "Eda", "A", "P2"},
                          {"5", "Nur", "B", "P2"},  {"9", "Oya", "A", "P1"}, {"8", "Tan", "C", "P1"}};
        // The students go in as 12, 3, 7, 5, 9, 8, so insertion order cannot pass for the expected
        // one; nor can text order, which puts "12" before "9".
        for (const auto& o : ogrenciler) {
            ogrenciEkle(kisi(QString::fromLatin1(o.no), QString::fromUtf8(o.adi), QStringLiteral("Kaya"),
                             QStringLiteral("1000000000") + QString::fromLatin1(o.no).right(1),
                             QString::fromLatin1(o.sinif)));
            // trim lets the plain number match a stored number that carries blanks.
            sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_IsletmeGunKodu = ? WHERE trim(Ogr_Numarasi) = ?"),
                {QString::fromLatin1(o.kod), QString::fromLatin1(o.no)});
        }
        // Oya's exit date is not stored at all (she is still there); Nur has left.
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_calistigi_isden_ayrilis_tarihi = NULL "
                           "WHERE trim(Ogr_Numarasi) = '9'"));
        // The date is eight digits, day first: 1 February 2024.
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_calistigi_isden_ayrilis_tarihi = '01022024' "
                           "WHERE trim(Ogr_Numarasi) = '5'"));
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Telefon = '0555 111 22 33' WHERE trim(Ogr_Numarasi) = '3'"));
    }

    // Column 1 holds the tick as the text "1"; grid rows count from 1.
    static void hepsiniIsaretle(grid::SpreadGrid& g)
    {
        for (int r = 1; r <= g.maxRows(); ++r)
            g.setText(r, 1, QStringLiteral("1"));
    }
};

TEST_F(IsletmeGunListesiTesti, DesenSonraSinifSonraNumaraSirasiSeriHerDesendeYenidenBaslar)
{
    ogrenci_listesi_gunler w;
    ASSERT_EQ(w.vaSpread1()->maxRows(), 2);
    hepsiniIsaretle(*w.vaSpread1());
    // Classes A and B only.
    for (int r = 1; r <= w.v2()->maxRows(); ++r)
        if (w.v2()->text(r, 2) != QStringLiteral("C"))
            w.v2()->setText(r, 1, QStringLiteral("1"));
    // The ticks of both grids must be set by now, as this call fills v1 from them.
    w.OgrenciGoster();
    const grid::SpreadGrid& g = *w.v1();
    // P1/A (9 before 12), P1/B, P2/A; Nur has left; Tan's class is not ticked.
    EXPECT_EQ(sutun(g, 1), (QStringList{QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("3"),
                                        QStringLiteral("7")}));
    // Column 6 shows the pattern's description, not its code P1 or P2.
    EXPECT_EQ(sutun(g, 6), (QStringList{QStringLiteral("Pzt-Salı"), QStringLiteral("Pzt-Salı"),
                                        QStringLiteral("Pzt-Salı"), QStringLiteral("Çar-Per")}));

    w.findChild<QCheckBox*>(QStringLiteral("Chk_Ayrilan"))->setChecked(true);
    // Filled again with leavers let in. g refers to the same grid, so it sees the new rows; Nur,
    // class B of P2, comes after Eda of class A.
    w.OgrenciGoster();
    EXPECT_EQ(sutun(g, 1).last(), QStringLiteral("5"));

    const QList<report::Document> belgeler = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    // Three students of P1 count 1 to 3, then the two of P2 start again at 1.
    EXPECT_EQ(metinler(belge, "TXT_SIRA"), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                        QStringLiteral("1"), QStringLiteral("2")}));
    // The day heading prints once a group: two headings for five students.
    EXPECT_EQ(metinler(belge, "FLD_GUN"), (QStringList{QStringLiteral("Pzt-Salı"), QStringLiteral("Çar-Per")}));
    const QStringList adresler = metinler(belge, "TXT_ADRES");
    ASSERT_EQ(adresler.size(), 5);
    // Index 2 is number 3, the one student given a telephone; index 0 is number 9, whose line must
    // not end in an empty separator.
    EXPECT_TRUE(adresler.at(2).endsWith(QStringLiteral(" / 0555 111 22 33"))) << adresler.at(2).toStdString();
    EXPECT_FALSE(adresler.at(0).contains(QStringLiteral(" / "))) << adresler.at(0).toStdString();
    EXPECT_EQ(belge.page(0).paper.code, 18);

    // A sort on screen is what prints; the serial restarts with every change of pattern.
    w.Sirala(2);  // by first name: Ali(P1) Can(P1) Eda(P2) Nur(P2) Oya(P1)
    // Oya is the third student of P1 but gets serial 1, because the row before her is of P2: the
    // previous row decides, not a count kept for the pattern.
    const QList<report::Document> sirali = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(sirali.size(), 1);
    EXPECT_EQ(metinler(sirali.at(0), "TXT_SIRA"), (QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                               QStringLiteral("1"), QStringLiteral("2"),
                                                               QStringLiteral("1")}));

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("gunler.pdf"));
    // The PDF is made from belge, the document taken before the sort.
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca : {"İŞLETMEYE GİTTİĞİ GÜN :", "Pzt-Salı", "Çar-Per", "Oya Kaya", "EV ADRESİ / TELEFON"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

}  // namespace
}  // namespace nuvri::test
