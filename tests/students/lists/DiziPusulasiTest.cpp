// The rosters of the job entry notification: pages of 35 rows on the same or on separate
// forms, the registration number boxes, the stationery's places, and the window's listing.
#include "core/lib/GridHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/lists/DiziPusulasi.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::ogrenci {
namespace {

// The tests build two grids of numbered students, one for each half of the roster, run the report
// handler over them and compare the row numbers of each half page by page. Expected pages come
// from numaralar() and printed ones from sayfaNumaralari(), both with a blank for an unused row,
// so a comparison also checks the 35 rows. The last test leaves the handler aside and drives the
// window with stored students. The registration number test changes the shared institution
// settings and puts them back at its end.
std::unique_ptr<grid::SpreadGrid> grup(int sayi, const QString& ad)
{
    std::unique_ptr<grid::SpreadGrid> g(SutunluListeIzgarasi(
        nullptr, QStringLiteral("v"), QStringList(4, QString()), QList<double>(4, 8)));
    for (int i = 1; i <= sayi; ++i)
        SatirEkle(*g, {QString::number(i), ad, QStringLiteral("Kaya%1").arg(i),
                       QStringLiteral("SGK%1").arg(i)});
    return g;
}

// The numbers printed in one half, page by page, with "" for a row without a student.
QList<QStringList> sayfaNumaralari(const report::Document& belge, const char* alan)
{
    // One inner list is kept for each page, so a test can tell a half that is blank on one page
    // from one that continues there.
    QList<QStringList> sayfalar;
    for (const report::Page& sayfa : belge.pages()) {
        QStringList s;
        // A blank row still has its item with an empty text, so it is kept. Leaving it out would
        // hide a page with fewer than 35 rows.
        for (const report::PageItem* oge : sayfa.findAll(QString::fromLatin1(alan)))
            s << oge->text;
        sayfalar << s;
    }
    return sayfalar;
}

// Gives the numbers ilk to son, then blanks up to toplam. With (36, 40, 35) that is five numbers
// and 30 blanks; with (1, 0, 35) the first loop does not run and all 35 are blank.
QStringList numaralar(int ilk, int son, int toplam)
{
    QStringList s;
    for (int i = ilk; i <= son; ++i)
        s << QString::number(i);
    while (s.size() < toplam)
        s << QString();
    return s;
}

class DiziPusulasi : public BelgeTesti {
protected:
    // Prints the roster for two groups of the given sizes. Each call replaces both member grids
    // and so frees those of the call before.
    report::Document bas(int ilk, int tekrar, DiziTarafi taraf, bool matbu = false)
    {
        m_ilk = grup(ilk, QStringLiteral("Ali"));
        m_tekrar = grup(tekrar, QStringLiteral("Can"));
        Ar_DiziPusulasi isleyici(*m_ilk, *m_tekrar,
                                 {QStringLiteral("OKUL"), QStringLiteral("Adres"),
                                  QStringLiteral("Bilişim"), QStringLiteral("11A"),
                                  QStringLiteral("01.10.2024")},
                                 taraf, matbu);
        // The report design and the handler's matbu flag have to belong together, so both are
        // chosen from the same argument.
        return calistir(matbu ? Ar_DiziPusulasi::matbuRaporAdi() : Ar_DiziPusulasi::raporAdi(),
                        isleyici);
    }
    std::unique_ptr<grid::SpreadGrid> m_ilk;
    std::unique_ptr<grid::SpreadGrid> m_tekrar;
};

// The longer group decides the page count: 40 students need two pages of 35, and the group of 10
// has a wholly blank half on the second.
TEST_F(DiziPusulasi, AyniFormdaIkiGrupYanYanaOtuzBesSatirlikSayfalar)
{
    for (const bool matbu : {false, true}) {
        SCOPED_TRACE(matbu);
        // The stationery prints both groups side by side whatever the option.
        const report::Document belge =
            bas(10, 40, matbu ? DiziTarafi::FarkliForm : DiziTarafi::AyniForm, matbu);
        ASSERT_EQ(belge.pageCount(), 2);
        const auto sol = sayfaNumaralari(belge, "TXT_SIRA1");
        const auto sag = sayfaNumaralari(belge, "TXT_SIRA2");
        EXPECT_EQ(sol.at(0), numaralar(1, 10, 35));
        EXPECT_EQ(sol.at(1), numaralar(1, 0, 35));
        EXPECT_EQ(sag.at(0), numaralar(1, 35, 35));
        EXPECT_EQ(sag.at(1), numaralar(36, 40, 35));
        EXPECT_EQ(tumAlanlar(belge, "TXT_AD1").first(), QStringLiteral(" Ali Kaya1"));
        // The values of both pages stand in one list, 35 for each page. Index 39 is therefore the
        // fifth row of page two, which is student 40.
        EXPECT_EQ(tumAlanlar(belge, "TXT_SSK2").at(39), QStringLiteral("SGK40"));
    }
    // No students: one page of 35 empty rows.
    const report::Document bos = bas(0, 0, DiziTarafi::AyniForm);
    ASSERT_EQ(bos.pageCount(), 1);
    EXPECT_EQ(sayfaNumaralari(bos, "TXT_SIRA1").at(0), numaralar(1, 0, 35));
}

// Each group is paged by itself: 36 students take two pages and 3 take one. The half that belongs
// to the other group keeps its 35 rows, all blank.
TEST_F(DiziPusulasi, FarkliFormdaGruplarAyriSayfalarda)
{
    const report::Document belge = bas(36, 3, DiziTarafi::FarkliForm);
    ASSERT_EQ(belge.pageCount(), 3);
    const auto sol = sayfaNumaralari(belge, "TXT_SIRA1");
    const auto sag = sayfaNumaralari(belge, "TXT_SIRA2");
    EXPECT_EQ(sol.at(0), numaralar(1, 35, 35));
    EXPECT_EQ(sol.at(1), numaralar(36, 36, 35));
    EXPECT_EQ(sag.at(1), numaralar(1, 0, 35));
    EXPECT_EQ(sol.at(2), numaralar(1, 0, 35));
    EXPECT_EQ(sag.at(2), numaralar(1, 3, 35));

    // On separate forms an empty group takes no page. Two empty groups give no page at all, unlike
    // the same-form roster, which still prints one.
    EXPECT_EQ(bas(0, 5, DiziTarafi::FarkliForm).pageCount(), 1);
    EXPECT_EQ(bas(0, 0, DiziTarafi::FarkliForm).pageCount(), 0);
}

TEST_F(DiziPusulasi, SicilNumarasiKutulariVeMatbuYerleri)
{
    // The boxes take 1, 4, 2, 9, 3, 2 and 2 digits, 23 together. Dashes in the input do not count
    // as digits, and a short number fills the boxes from the left: seven digits fill the first
    // three and leave four empty.
    const struct {
        QString numara;
        QStringList kutular;
    } durumlar[] = {
        {QStringLiteral("12345678901234567890123"),
         metinler({"1", "2345", "67", "890123456", "789", "01", "23"})},
        {QStringLiteral("1-2345-67-890123456-789-01-23"),
         metinler({"1", "2345", "67", "890123456", "789", "01", "23"})},
        {QStringLiteral("1234567"), metinler({"1", "2345", "67", "", "", "", ""})}};
    for (const auto& d : durumlar)
        EXPECT_EQ(SicilNoParcalari(d.numara), d.kutular) << qPrintable(d.numara);

    // The report takes the number and the principal from the shared settings, so they must be set
    // before the pages are made.
    kurumAyarlari().gKurumNumarasi = QStringLiteral("1-2345-67-890123456-789-01-23");
    kurumAyarlari().gMudurAdi = QStringLiteral("Mehmet Yılmaz");
    const report::Document matbu = bas(1, 0, DiziTarafi::AyniForm, true);
    ASSERT_EQ(matbu.pageCount(), 1);
    const report::Page& sayfa = matbu.page(0);
    const report::PageItem* sira = sayfa.find(QStringLiteral("lblSICIL4"));
    // The next lines use the pointer, so a missing box has to end the test here.
    ASSERT_NE(sira, nullptr);
    EXPECT_EQ(sira->text, QStringLiteral("890123456"));
    // Left margin 500 and top margin 350 put the design's 7255/500 here on the paper.
    EXPECT_EQ(sira->rect.topLeft(), QPointF(500 + 7255, 350 + 500));
    // Field and class share one label, and the 13 blanks between them set the distance at which
    // the class is printed.
    EXPECT_EQ(alan(sayfa, "lblBOLUM"), QStringLiteral("Bilişim") + QString(13, u' ') +
                                           QStringLiteral("11A"));
    EXPECT_EQ(alan(sayfa, "lblMUDUR"), QStringLiteral("Mehmet Yılmaz"));
    EXPECT_EQ(sayfa.findAll(QStringLiteral("LBL_BILDIRGE")).size(), 0u);

    // The plain form is printed while the settings above still hold, since its PDF is expected to
    // contain the fourth box, 890123456.
    const report::Document duz = bas(1, 0, DiziTarafi::AyniForm);
    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("dizi.pdf"));
    ASSERT_TRUE(report::writePdf(duz, pdf));
    const QString metin = pdfText(pdf);
    for (const char* beklenen : {"DİZİ PUSULASI", "SİGORTALI İŞE İLK DEFA GİRENLER", "890123456",
                                 "Ali Kaya1", "ŞUBE MÜDÜRLÜĞÜ"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
    // The settings outlive this test. Resetting them keeps the number and the principal's name out
    // of later ones.
    kurumAyarlari() = KurumAyarlari{};
}

TEST_F(DiziPusulasi, PencereSigortasiYatmayaniListelemezTarihiTamamlar)
{
    // A braced list needs one common type. Deduction turns each literal into const char*, so the
    // tuples agree although the texts differ in length.
    for (const auto& [no, durum, yatmayacak, giris] :
         {std::tuple{"1", "İ", "", "05032024"}, std::tuple{"2", "T", "", "05032024"},
          std::tuple{"3", "İ", "E", "05032024"}, std::tuple{"4", "İ", "", "06032024"}}) {
        QVariantMap m = ogrenci(QString::fromUtf8(no), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                                QString(), QStringLiteral("11A"));
        m.insert(QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim"));
        m.insert(QStringLiteral("ogr_ise_baslama_durumu"), QString::fromUtf8(durum));
        m.insert(QStringLiteral("Ogr_SigortaYatmayacak"), QString::fromUtf8(yatmayacak));
        m.insert(QStringLiteral("ogr_calistigi_ise_giris_tarihi"), QString::fromUtf8(giris));
        ogrenciEkle(m);
    }
    dizi_pusulasi w;
    w.show();
    tikla(w, "Command3");
    // Students 1 and 4 go to the first list and student 2, whose status is "T", to the second.
    EXPECT_EQ(w.v1()->maxRows(), 2);  // "E" is never listed
    EXPECT_EQ(w.v2()->maxRows(), 1);

    QLineEdit* tarih = w.girisTarihi();
    tarih->setText(QStringLiteral("05032024"));
    QFocusEvent ayrilis(QEvent::FocusOut);
    // Setting the text does not move the focus, so the event is sent by hand. sendEvent delivers
    // it before returning, which lets the next line check the completed date.
    QApplication::sendEvent(tarih, &ayrilis);
    EXPECT_EQ(tarih->text(), QStringLiteral("05.03.2024"));
    // Enter lists again by the date. The field now has dots while the stored dates have none, and
    // they must still match: student 1 stays and student 4, who began a day later, drops out.
    Q_EMIT tarih->returnPressed();
    ASSERT_EQ(w.v1()->maxRows(), 1);
    EXPECT_EQ(w.v1()->text(1, 1), QStringLiteral("1"));
}

} // namespace
} // namespace nuvri::test::ogrenci
