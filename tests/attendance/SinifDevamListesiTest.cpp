// The class attendance list: the day counts, the rows and pages it builds from the month rows,
// the layout on the page model and through pdftotext, and the window's listing.
#include "attendance/lists/Lst_SinifDevamsiz.h"
#include "attendance/lists/SinifDevamListesi.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/attendance/DevamTestOrtami.h"
#include "tests/attendance/ListeTestDestegi.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Each character of the string is one day. X counts as unexcused, İ, R, S and C as excused, and
// whatever else is there is passed over without a count.
TEST(SinifDevamSayimi, XOzursuzIRSCOzurluGerisiHicSayilmaz)
{
    struct Durum {
        const char* gunler;
        int ozursuz;
        int ozurlu;
    };
    const Durum durumlar[] = {
        {"", 0, 0},
        {"                               ", 0, 0},
        {"XXİRSC", 2, 4},
        {"YYYFKU x", 0, 0},  // half days and the other codes, a small x too, count nowhere
        {"X", 1, 0},         // a short string counts what it has
        {"İİİİİİİİİİİİİİİİİİİİİİİİİİİİİİİXXXX", 0, 31},  // nothing past day 31
    };
    for (const Durum& d : durumlar) {
        // The conversion matters for the count: İ is two bytes in UTF-8 but one character in a
        // QString. Counted by bytes, the days would shift and the limit of 31 would fall in the
        // wrong place.
        const GunSayilari s = DevamsizlikGunleriniSay(QString::fromUtf8(d.gunler));
        EXPECT_EQ(s.ozursuz, d.ozursuz) << d.gunler;
        EXPECT_EQ(s.ozurlu, d.ozurlu) << d.gunler;
    }
}

class SinifDevamListesiTesti : public DevamTestOrtami {
protected:
    // The report gets the handler by pointer, so the handler has to live until run() returns. The
    // finished document is returned by value and can be checked after the report is gone.
    static report::Document calistir(AR_S_SinifDevamsizlik& isleyici)
    {
        report::Report r(GomuluRaporDuzeni(QStringLiteral("attendance"), AR_S_SinifDevamsizlik::raporAdi()),
                         &isleyici);
        return r.run();
    }
};

TEST_F(SinifDevamListesiTesti, YilinAySatirlariniSayarSifirBosBasilirSiraSinifaGoreBaslar)
{
    const OgrenciTanimi ali = kisi(QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                                   QStringLiteral("11111111110"));
    const OgrenciTanimi cem = kisi(QStringLiteral("7"), QStringLiteral("Cem"), QStringLiteral("Ak"),
                                   QStringLiteral("22222222220"), QStringLiteral("12-B"));
    ogrenciEkle(ali);
    ogrenciEkle(cem);
    // Two months of the year and one outside it (next school year's September).
    devamYaz(ali, 2023, 10, QStringLiteral("XRY"), QStringLiteral("  İ X"));
    devamYaz(ali, 2024, 3, QStringLiteral("SC"), QStringLiteral("X"));
    // If this month were counted, its eight X would raise the total from 7 to 15.
    devamYaz(ali, 2025, 9, QStringLiteral("XXXX"), QStringLiteral("XXXX"));

    const SinifDevamListesi liste = SinifDevamListesiKur(
        {{ali.no, ali.adi, ali.soyadi, ali.sinif}, {cem.no, cem.adi, cem.soyadi, cem.sinif}},
        QStringLiteral("01.06.2024"));
    ASSERT_EQ(liste.satirlar.size(), 2);
    const SinifDevamSatiri& a = liste.satirlar.at(0);
    // The list shows the number without its leading zeros, although the student was passed in as
    // "0042".
    EXPECT_EQ(a.numara, QStringLiteral("42"));
    EXPECT_EQ(a.adSoyad, QStringLiteral("Ali Kaya"));
    EXPECT_EQ(a.sayilar.okul.ozursuz, 2);
    EXPECT_EQ(a.sayilar.okul.ozurlu, 1);
    EXPECT_EQ(a.sayilar.isletme.ozursuz, 1);
    EXPECT_EQ(a.sayilar.isletme.ozurlu, 3);
    EXPECT_EQ(a.sayilar.toplam(), 7);
    EXPECT_EQ(liste.satirlar.at(1).sira, 1);  // a new class starts again at 1
    // There is one heading for each page, holding the class and the date, so two classes give two
    // headings even with one student each.
    EXPECT_EQ(liste.basliklar, (QList<QStringList>{{QStringLiteral("11-A"), QStringLiteral("01.06.2024")},
                                                   {QStringLiteral("12-B"), QStringLiteral("01.06.2024")}}));

    AR_S_SinifDevamsizlik isleyici(liste);
    const report::Document belge = calistir(isleyici);
    ASSERT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(metinler(belge.page(0), "Field_Sinif"), QStringList{QStringLiteral("Sınıf : 11-A")});
    EXPECT_EQ(metinler(belge.page(1), "Field_Sinif"), QStringList{QStringLiteral("Sınıf : 12-B")});
    EXPECT_EQ(metinler(belge.page(0), "Field8"), QStringList{QStringLiteral("7")});
    // Cem has no month row: every count an empty cell, not "0".
    for (const char* ad : {"Field4", "Field5", "Field6", "Field7", "Field8"})
        EXPECT_EQ(metinler(belge.page(1), ad), QStringList{QString()}) << ad;
    EXPECT_EQ(belge.page(0).paper.code, 1);
}

TEST_F(SinifDevamListesiTesti, OtuzYediOgrenciIkiSayfaIkinciSayfa37IleSurerPdfMetni)
{
    // One student more than the 36 that fit on a page, all in one class, so that the page break
    // comes from the number of rows alone. They are not stored as students: the list is built from
    // the values passed in.
    QList<ListeOgrencisi> ogrenciler;
    for (int i = 1; i <= 37; ++i)
        ogrenciler << ListeOgrencisi{QString::number(100 + i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad"),
                                     QStringLiteral("10-C")};
    const SinifDevamListesi liste = SinifDevamListesiKur(ogrenciler, QStringLiteral("15.05.2024"));
    ASSERT_EQ(liste.basliklar.size(), 2);
    // Indexes count from 0, so 36 is the 37th student, the first on the new page, and 35 is the
    // last on the page before.
    EXPECT_TRUE(liste.satirlar.at(36).yeniSayfa);
    EXPECT_FALSE(liste.satirlar.at(35).yeniSayfa);

    AR_S_SinifDevamsizlik isleyici(liste);
    const report::Document belge = calistir(isleyici);
    ASSERT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(metinler(belge.page(0), "Field1").size(), 36);
    // The serial runs on over a page break within a class; only a new class starts it again at 1.
    EXPECT_EQ(metinler(belge.page(1), "Field1"), QStringList{QStringLiteral("37")});
    EXPECT_EQ(metinler(belge.page(1), "Field_Sinif"), QStringList{QStringLiteral("Sınıf : 10-C")});
    EXPECT_EQ(metinler(belge.page(1), "Field_Tarih"), QStringList{QStringLiteral("Tarih : 15.05.2024")});

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    // "Ad37 Soyad" is the one student on the second page, so finding it shows that this page
    // reached the PDF too.
    for (const char* parca : {"SINIF DEVAMSIZLIK LİSTESİ", "Sınıf : 10-C", "Tarih : 15.05.2024", "Ad37 Soyad",
                              "Okul Devamsızlığı", "İşletme Devamsızlığı"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

TEST_F(SinifDevamListesiTesti, PencereIsaretliSiniflarinOgrencileriniSinifSirasiylaListelerVeBasar)
{
    // The students are stored with the later class first, so 11-A in row 1 below shows that the
    // window sorts the classes and does not keep the order of entry.
    ogrenciEkle(kisi(QStringLiteral("5"), QStringLiteral("Eda"), QStringLiteral("Su"), QStringLiteral("33333333330"),
                     QStringLiteral("12-B")));
    ogrenciEkle(kisi(QStringLiteral("9"), QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("11111111110"),
                     QStringLiteral("11-A")));
    Lst_SinifDevamsiz w;
    grid::SpreadGrid& siniflar = *w.vaSpread1();
    ASSERT_EQ(siniflar.maxRows(), 2);
    w.findChild<QAbstractButton*>(QStringLiteral("Command4"))->click();  // every class, then the students
    grid::SpreadGrid& ogrenciler = *w.vaSpread2();
    ASSERT_EQ(ogrenciler.maxRows(), 2);
    EXPECT_EQ(ogrenciler.text(1, 5), QStringLiteral("11-A"));
    EXPECT_EQ(ogrenciler.text(2, 5), QStringLiteral("12-B"));
    // Listed students arrive already ticked; printing without any further step would take them
    // all.
    EXPECT_EQ(ogrenciler.text(1, 1), QStringLiteral("1"));

    // Takes the tick off Eda in row 2. Her class then has nobody left to print, so one page
    // remains, with Ali alone.
    ogrenciler.setText(2, 1, QStringLiteral("0"));
    const QList<report::Document> belgeler = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(belgeler.size(), 1);
    ASSERT_EQ(belgeler.at(0).pageCount(), 1);
    EXPECT_EQ(belgeler.at(0).page(0).find(QStringLiteral("Field3"))->text, QStringLiteral("Ali Kaya"));
}

// Unticked "Sınıf Bazında": class by class in the class grid's order; ticked: by class in Turkish
// order (Ç after C, before D), each class keeping its students' order.
TEST_F(SinifDevamListesiTesti, OgrencilerSinifIzgarasiSirasiylaYaDaTurkceSinifSirasiylaGelir)
{
    int tc = 0;
    // Stored from the highest number to the lowest, so neither the order of the classes nor that
    // of the students inside 10-C can come from the order of entry. The first element names
    // std::pair; the others take their type from it.
    for (const auto& [no, sinif] :
         {std::pair{"30", "10-D"}, {"20", "10-Ç"}, {"12", "10-C"}, {"11", "10-C"}})
        ogrenciEkle(kisi(QString::fromLatin1(no), QStringLiteral("Ad") + QString::fromLatin1(no),
                         QStringLiteral("Soy"), QStringLiteral("1111111111%1").arg(tc++),
                         QString::fromUtf8(sinif)));
    Lst_SinifDevamsiz w;
    grid::SpreadGrid& siniflar = *w.vaSpread1();
    // Four students but three classes, as 10-C has two of them.
    ASSERT_EQ(siniflar.maxRows(), 3);
    // The grid in an order of its own, every class marked.
    const QStringList izgaraSirasi{QStringLiteral("10-D"), QStringLiteral("10-C"),
                                   QStringLiteral("10-Ç")};
    for (int r = 1; r <= 3; ++r) {
        siniflar.setText(r, 1, QStringLiteral("1"));
        // The class names are overwritten in the grid itself, so the listing has to follow what
        // the grid shows at that moment.
        siniflar.setText(r, 2, izgaraSirasi.at(r - 1));
    }
    auto* sinifBazinda = w.findChild<QCheckBox*>(QStringLiteral("chkSinif"));
    ASSERT_NE(sinifBazinda, nullptr);
    const struct {
        bool sinifBazinda;
        QStringList numaralar;
    } durumlar[] = {
        {false,
         {QStringLiteral("30"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("20")}},
        {true,
         {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("30")}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sinifBazinda);
        sinifBazinda->setChecked(d.sinifBazinda);
        // The box is set before the click because the click builds the list. The second pass must
        // replace the rows of the first: added rows would make eight numbers instead of four.
        w.findChild<QAbstractButton*>(QStringLiteral("Command5"))->click();
        EXPECT_EQ(sutun(*w.vaSpread2(), 2), d.numaralar);
    }
}

}  // namespace
}  // namespace nuvri::test
