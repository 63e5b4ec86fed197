// The bulk attendance sheets: the 32 cells of a month row, the layout's cell names, and the
// sheets of the ticked students on the page model and through pdftotext.
#include "attendance/lists/TopluDevamListesi.h"
#include "attendance/lists/devamsizlik_bildirme_formu1_toplu.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/attendance/DevamTestOrtami.h"
#include "tests/attendance/ListeTestDestegi.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Checks the bulk sheets at two levels. The first test calls the cell and field-name functions
// directly, with no window or database. The second writes students and attendance, lists them in
// the window, and captures the documents ListeAl shows, first with the workplace strings and then,
// after Opt1 is set, with the school ones. Records must be written before the window lists them,
// and the workplace document is kept to be written out as a PDF at the end.
TEST(TopluDevamHucreleri, OkulGunleriSayisizIsletmeGunleriSayiliBosVeNullAyri)
{
    struct Durum {
        QVariant gunler;
        bool okul;
        QString ilkUc;  // cells 1 to 3 joined
        QString sayi;   // cell 32
    };
    // The strings are padded to 31 days. In "XRY" the count is 2 because X and R count and Y does
    // not; in "iDKC UF" it is 4, for i, D, K and C, since "YFU" shows that Y, F and U add nothing.
    const Durum durumlar[] = {
        {QStringLiteral("XRY").leftJustified(31), true, QStringLiteral("XRY"), QString()},
        {QStringLiteral("XRY").leftJustified(31), false, QStringLiteral("XRY"), QStringLiteral("2")},
        {QStringLiteral("iDKC UF").leftJustified(31), false, QStringLiteral("iDK"), QStringLiteral("4")},
        {QStringLiteral("YFU").leftJustified(31), false, QStringLiteral("YFU"), QString()},
        {QString(), false, QString(), QString()},         // empty, not Null: empty cells, no count
        {QVariant(), false, QStringLiteral("   "), QStringLiteral(" ")},  // Null: 32 blanks
        {QString(), true, QStringLiteral("   "), QStringLiteral(" ")},    // school, empty: 32 blanks
    };
    for (const Durum& d : durumlar) {
        // A blank cell holds one space and an empty cell holds no text, so three joined blanks
        // give "   " and three empty cells give "".
        const QStringList h = AySatiriHucreleri(d.gunler, d.okul);
        ASSERT_EQ(h.size(), 32);
        EXPECT_EQ(h.at(0) + h.at(1) + h.at(2), d.ilkUc) << d.gunler.toString().toStdString();
        EXPECT_EQ(h.at(31), d.sayi) << d.gunler.toString().toStdString();
    }
    EXPECT_EQ(AySatiriAlanAdlari(1).first(), QStringLiteral("Field18"));
    EXPECT_EQ(AySatiriAlanAdlari(1).last(), QStringLiteral("Field49"));
    // Row 14 starts at Field978, below the Field1043 that ends row 12, so the names cannot be
    // worked out by counting on 32 per row.
    EXPECT_EQ(AySatiriAlanAdlari(14).first(), QStringLiteral("Field978"));
    EXPECT_EQ(AySatiriAlanAdlari(12).last(), QStringLiteral("Field1043"));
    EXPECT_TRUE(AySatiriAlanAdlari(15).isEmpty());
}

class TopluDevamListesiTesti : public DevamTestOrtami {};

TEST_F(TopluDevamListesiTesti, IsaretliOgrenciBasinaYilSayfasiSilinenOgrenciAtlanir)
{
    const OgrenciTanimi ali = kisi(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                                   QStringLiteral("11111111110"));
    const OgrenciTanimi can = kisi(QStringLiteral("102"), QStringLiteral("Can"), QStringLiteral("Ak"),
                                   QStringLiteral("22222222220"));
    ogrenciEkle(ali);
    ogrenciEkle(can);
    sql(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Telefon) VALUES (?, '0312 000 11 22')"), {ali.isyeri});
    // Day n is character n of the string: the workplace X and R fall on days 1 and 4, the school İ
    // on day 3.
    devamYaz(ali, 2023, 9, QStringLiteral("X  R"), QStringLiteral("  İ"));  // month entry 1
    devamYaz(ali, 2024, 3, QStringLiteral("SSY"), QString());               // month entry 7

    devamsizlik_bildirme_formu1_toplu w;
    ASSERT_GE(w.v3()->maxRows(), 1);
    w.findChild<QAbstractButton*>(QStringLiteral("Command5"))->click();
    w.OgrenciGoster();
    ASSERT_EQ(w.v1()->maxRows(), 2);
    EXPECT_EQ(w.v1()->text(1, 1), QStringLiteral("1"));
    // The grid still holds both ticked rows, so ListeAl meets a ticked student whose record is
    // gone. It has to pass over him and still print Ali.
    sql(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE trim(Ogr_Numarasi) = '102'"));

    const QList<report::Document> isletme = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(isletme.size(), 1);
    const report::Document& d = isletme.at(0);
    const auto alan = [&d](const char* ad) { return metinler(d, ad); };
    EXPECT_EQ(alan("txt_adsoyad"), QStringList{QStringLiteral("Ali Kaya")});  // Can has no sheet
    EXPECT_EQ(alan("Field18"), QStringList{QStringLiteral("X")});
    EXPECT_EQ(alan("Field21"), QStringList{QStringLiteral("R")});
    EXPECT_EQ(alan("Field49"), QStringList{QStringLiteral("2")});
    // The count cells lie 64 fields apart per month entry: entry 1 is Field49, entry 2 Field113,
    // and entry 7 is 49 + 6 * 64 = 433.
    EXPECT_EQ(alan("Field433"), QStringList{QStringLiteral("2")});  // S S, not Y
    EXPECT_EQ(alan("Field113"), QStringList{QString()});           // no row in October
    EXPECT_EQ(alan("Lbl_BASLIK2"),
              QStringList{QStringLiteral("TOPLU İŞLETME DEVAM DEVAMSIZLIK BİLDİRME FORMU")});

    w.Opt1()->setChecked(true);
    // The same listing is printed again without a new OgrenciGoster. The school string goes into
    // the same fields as the workplace one, so day 3 is Field20 here too.
    const QList<report::Document> okul = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(okul.size(), 1);
    const report::Page& s = okul.at(0).page(0);
    EXPECT_EQ(s.find(QStringLiteral("Field20"))->text, QStringLiteral("İ"));
    EXPECT_EQ(s.find(QStringLiteral("Field49"))->text, QString());  // the school row has no count

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("toplu.pdf"));
    // The PDF is made from the workplace document captured earlier, which the reference d still
    // points into. A failed write stops the test here, before the text is read back.
    ASSERT_TRUE(report::writePdf(d, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca : {"TOPLU İŞLETME DEVAM DEVAMSIZLIK BİLDİRME FORMU", "Ali Kaya", "ÖĞRENCİ AD SOYAD",
                              "İşletmenin Adı"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

}  // namespace
}  // namespace nuvri::test
