// The tourism and health contracts: the proposed wage, the class toggle, the student list and
// the pages of the four layouts on the page model and in a PDF.
#include "contracts/healthtourism/TipSozlesme.h"
#include "contracts/healthtourism/ogrenci_tip_sozlesme.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/AmountWords.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/contracts/PencereTestYardimcilari.h"
#include "tests/contracts/StajTesti.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using namespace pencere;

// Sets up three students for three situations: Can with a workplace, parent and dates, Ali without
// a workplace, and Efe in another class, who must stay out of the lists of 11A.
class TipSozlesme : public StajTesti {
protected:
    void SetUp() override
    {
        StajTesti::SetUp();
        isletme(s("Alfa Yapı"), {{QStringLiteral("K_Adresi1"), s("İnönü Blv. No 12")},
                                 {QStringLiteral("K_uretim_alani"), s("Otelcilik")},
                                 {QStringLiteral("K_Telefon"), QStringLiteral("0312 111")},
                                 {QStringLiteral("K_Fax"), QStringLiteral("0312 333")},
                                 {QStringLiteral("K_EMail"), QStringLiteral("alfa@example.org")},
                                 {QStringLiteral("K_isveren_vekili"), s("Murat Öz")},
                                 {QStringLiteral("K_Isveren_Unvan"), s("Genel Müdür")}});
        // Dates are stored as eight digits, day first: "05032008" is printed as 05/03/2008 and
        // "02092024" is listed as 02/09/2024.
        ogrenci(QStringLiteral("12"), s("Can"),
                {{QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
                 {QStringLiteral("Ogr_Bolum_Adi"), s("Konaklama")},
                 {QStringLiteral("Ogr_Veli_Adi"), s("Hasan")},
                 {QStringLiteral("Ogr_Veli_Soyadi"), s("Kaya")},
                 {QStringLiteral("Ogr_Dogum_Tarihi"), QStringLiteral("05032008")},
                 {QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("02092024")}});
        // The column name is spelt like the default in ogrenci, so the empty value replaces "Alfa
        // Yapı" instead of naming the column twice.
        ogrenci(QStringLiteral("4"), s("Ali"), {{QStringLiteral("ogr_calistigi_isyerinin_adi"), QString()}});
        ogrenci(QStringLiteral("9"), s("Efe"), {{QStringLiteral("Ogr_Sinif"), QStringLiteral("12B")}});
    }

    // The window with class 11A's students listed and all ticked.
    std::unique_ptr<ogrenci_tip_sozlesme> pencere()
    {
        // Sets each class row to either 1 or 0, so the result does not depend on ticks the window
        // starts with. The students are sorted by name, which makes Ali row 1 and Can row 2; tests
        // that print just Can untick row 1.
        auto w = std::make_unique<ogrenci_tip_sozlesme>();
        grid::SpreadGrid& g = *w->v2();
        for (int r = 1; r <= g.maxRows(); ++r)
            g.setText(r, 1, g.text(r, 2) == QStringLiteral("11A") ? QStringLiteral("1")
                                                                   : QStringLiteral("0"));
        kontrol<QPushButton>(*w, "Command2")->click();
        grid::SpreadGrid& o = *w->v1();
        for (int r = 1; r <= o.maxRows(); ++r)
            o.setText(r, 1, QStringLiteral("1"));
        return w;
    }

    static report::Document bas(QWidget& w, const char* dugme) { return tiklaVeYakala(w, dugme); }
};

TEST_F(TipSozlesme, OnerilenUcretOkulYilininAyindan)
{
    // Two filled months are enough: slot 1 is September 2024 and slot 5 January 2025. The date
    // must find its slot by year and month together, and the proposal is 60 percent of that slot's
    // wage.
    DonemAyTablosu aylar;
    aylar.gYilKodu[1] = 2024;
    aylar.gAyKodu[1] = 9;
    aylar.gYilKodu[5] = 2025;
    aylar.gAyKodu[5] = 1;
    aylar.gAsgariUcretTutar[5] = 26005.5;
    // The proposal is written to the kuruş, rounded half away from zero on the amount's
    // decimal value, whatever binary digits 60 × wage / 100 leaves behind.
    const struct {
        double brut;
        const char* onerilen;
    } durumlar[] = {
        {17002.12, "10201,27"},   // 10201.271999999999 as a double
        {20002.5, "12001,50"},
        {22104.67, "13262,80"},   // 13262.802
        {20002.525, "12001,52"},  // 12001.515: a half kuruş goes up
        {17002.125, "10201,28"},  // 10201.275
        {33030, "19818,00"},
        {0.01, "0,01"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.brut);
        // Changes the wage of slot 1 alone, the month of the date asked for. The smallest case is
        // 0.01: 60 percent is 0.006, which rounds up to 0,01.
        aylar.gAsgariUcretTutar[1] = d.brut;
        EXPECT_EQ(OnerilenOgrenciUcreti(QDate(2024, 9, 30), aylar),
                  QString::fromLatin1(d.onerilen));
    }
    // Takes slot 5, not slot 1: 26005.5 × 0.6 = 15603.3, written with two decimals.
    EXPECT_EQ(OnerilenOgrenciUcreti(QDate(2025, 1, 2), aylar), QStringLiteral("15603,30"));
    // A month outside the school year (or the same month of another year) proposes nothing.
    EXPECT_EQ(OnerilenOgrenciUcreti(QDate(2025, 7, 1), aylar), QString());
    // September is in the table, but for 2024, so the month number alone is not enough for a
    // match.
    EXPECT_EQ(OnerilenOgrenciUcreti(QDate(2023, 9, 1), aylar), QString());

    // A positive amount is worded just as YaziyaCevir does it. Empty text, zero, a negative amount
    // and text that is no number give no words at all, so that the contract does not spell out a
    // wage that was never entered.
    EXPECT_EQ(UcretYazisi(QStringLiteral("12001,5")), YaziyaCevir(QStringLiteral("12001,5")));
    for (const char* bos : {"", "0", "-5", "abc"})
        EXPECT_EQ(UcretYazisi(QString::fromLatin1(bos)), QString()) << bos;
}

// The window proposes this month's wage in its box, and the tourism back page prints that
// amount and its words as the clerk left them.
TEST_F(TipSozlesme, OnerilenUcretKurusunaKadarBasilir)
{
    // The window proposes the wage of the current month, so the table has to hold today's month
    // whenever the test runs. The date is read once, which keeps year and month from the same day.
    const QDate bugun = QDate::currentDate();
    DonemAyTablosu& aylar = donemAyTablosu();
    aylar.gYilKodu[3] = bugun.year();
    aylar.gAyKodu[3] = static_cast<qint16>(bugun.month());
    // Filled before the window is made, since the proposal already stands in the box when pencere
    // returns. 17002.12 × 0.6 = 10201.272, shown as 10201,27.
    aylar.gAsgariUcretTutar[3] = 17002.12;
    auto w = pencere();
    auto* ucret = kontrol<QLineEdit>(*w, "txtOgrenciUcret");
    EXPECT_EQ(ucret->text(), QStringLiteral("10201,27"));

    // Unticks Ali, so the two pages are the front and back of Can's contract.
    w->v1()->setText(1, 1, QStringLiteral("0"));
    const report::Document belge = bas(*w, "CmdTip3");
    ASSERT_EQ(belge.pages().size(), 2u);
    const report::Page& arka = belge.pages().at(1);
    EXPECT_EQ(alan(arka, "FldBrutUcret"), QStringLiteral("10201,27"));
    // Lira and kuruş are worded apart: 10201 before "TL." and 27 before "KR.".
    EXPECT_EQ(alan(arka, "fldBrutUcretYazi"), s("onbinikiyüzbir TL.yirmiyedi KR."));
}

TEST_F(TipSozlesme, SiniflarTopluIsaretlenirOgrencilerAdaGore)
{
    // Uses a window of its own, because pencere would already have changed the ticks that the
    // button is to set.
    auto w = std::make_unique<ogrenci_tip_sozlesme>();
    QPushButton* tum = kontrol<QPushButton>(*w, "btn_allselect");
    EXPECT_EQ(tum->text(), s("Tümünü İşaretli"));
    tum->click();
    EXPECT_EQ(tum->text(), s("Tümünü Kaldır"));
    for (int r = 1; r <= w->v2()->maxRows(); ++r)
        EXPECT_EQ(w->v2()->text(r, 1), QStringLiteral("1"));
    // The second click clears the ticks, but the caption becomes "Tümünü Seç" and does not return
    // to the one the window opened with.
    tum->click();
    EXPECT_EQ(tum->text(), s("Tümünü Seç"));
    EXPECT_EQ(w->v2()->text(1, 1), QStringLiteral("0"));
    // The start date is filled with today, written with dots.
    EXPECT_EQ(kontrol<QLineEdit>(*w, "TxtSozlesmeTar_0")->text(),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

    auto p = pencere();
    const grid::SpreadGrid& g = *p->v1();
    // Efe of 12B is left out. Ali comes before Can by name; sorted as text by number, "12" would
    // have come before "4".
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 3), s("Ali"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("12"));
    EXPECT_EQ(g.text(2, 9), QStringLiteral("12345678901"));
    EXPECT_EQ(g.text(2, 11), QStringLiteral("02/09/2024"));
    // A missing start date stays empty and does not turn into bare slashes.
    EXPECT_EQ(g.text(1, 11), QString());
    EXPECT_EQ(g.text(2, 12), s("Hasan Kaya"));
}

TEST_F(TipSozlesme, SaglikSozlesmeleri)
{
    auto w = pencere();
    grid::SpreadGrid& g = *w->v1();
    // A ticked row with an empty number is skipped; an unknown number prints empty fields.
    SatirEkle(g, {QStringLiteral("1"), QString()});
    // Four rows are now ticked: Ali, Can, one without a number and 999. Three pages are expected,
    // as the row without a number prints none.
    SatirEkle(g, {QStringLiteral("1"), QStringLiteral("999")});
    kontrol<QLineEdit>(*w, "TxtSozlesmeTar_0")->setText(QStringLiteral("16.09.2024"));

    const report::Document tip1 = bas(*w, "CmdTip1");
    ASSERT_EQ(tip1.pages().size(), 3u);
    const report::Page& can = tip1.pages().at(1);
    EXPECT_EQ(alan(can, "TxtAdSoyad"), s("Can Kaya"));
    EXPECT_EQ(alan(can, "TxtDtarihi"), QStringLiteral("05/03/2008"));
    EXPECT_EQ(alan(can, "TxtFirmaAdi"), s("Alfa Yapı"));
    EXPECT_TRUE(alan(can, "TxtFirmaAdresi").contains(s("İnönü Blv. No 12")));
    // The workplace has a telephone number, yet this layout leaves the field empty; the tourism
    // front page is where it is printed.
    EXPECT_EQ(alan(can, "TxtFirmaTel"), QString());
    EXPECT_EQ(alan(can, "TxtOkulAdi"), RaporOkulAdi());
    EXPECT_EQ(alan(can, "TxtMudAdSoyad"), s("Zeynep Ak"));
    EXPECT_EQ(alan(can, "Field1"), QStringLiteral("2024-2025"));
    // The contract date is printed as typed, with dots, while the stored birth date gets slashes.
    // The end date was not entered, so its field is empty.
    EXPECT_EQ(alan(can, "FldSozlesmeBasTar"), QStringLiteral("16.09.2024"));
    EXPECT_EQ(alan(can, "FldSozlesmeBitTar"), QString());
    const report::Page& ali = tip1.pages().at(0);
    EXPECT_EQ(alan(ali, "TxtFirmaAdi"), QString());
    // The unknown student's page follows Can's, so its empty fields also show that nothing of the
    // previous student is carried over.
    const report::Page& bilinmeyen = tip1.pages().at(2);
    EXPECT_EQ(alan(bilinmeyen, "TxtAdSoyad"), QString());
    EXPECT_EQ(alan(bilinmeyen, "TxtNo"), QString());
    EXPECT_EQ(alan(bilinmeyen, "TxtVeliAdSoyad"), QString());

    // The end date is entered between the two prints in the same window, so the second layout must
    // read the box afresh.
    kontrol<QLineEdit>(*w, "TxtSozlesmeTar_1")->setText(QStringLiteral("20.06.2025"));
    const report::Document tip2 = bas(*w, "CmdTip2");
    ASSERT_EQ(tip2.pages().size(), 3u);
    const report::Page& can2 = tip2.pages().at(1);
    // This layout shows the parent and the principal twice, under names differing by a final 1,
    // and both places have to be filled.
    for (const char* ad : {"TxtVadSoyad", "TxtVadSoyad1"})
        EXPECT_EQ(alan(can2, ad), s("Hasan Kaya")) << ad;
    for (const char* ad : {"TxtMudAdSoyad", "TxtMudAdSoyad1"})
        EXPECT_EQ(alan(can2, ad), s("Zeynep Ak")) << ad;
    EXPECT_EQ(alan(can2, "TxtOgretimYil1"), QStringLiteral("2024-2025"));
    EXPECT_EQ(alan(can2, "FldSozlesmeBitTar"), QStringLiteral("20.06.2025"));
}

TEST_F(TipSozlesme, TurizmOnVeArkaYuz)
{
    auto w = pencere();
    w->v1()->setText(1, 1, QStringLiteral("0"));
    kontrol<QLineEdit>(*w, "TxtSozlesmeTar_0")->setText(QStringLiteral("16.09.2024"));
    kontrol<QLineEdit>(*w, "TxtSozlesmeTar_1")->setText(QStringLiteral("20.06.2025"));
    // Typed with one decimal to show that the clerk's text is printed unchanged, not reformatted
    // to 12001,50, and that the words are made from the same text.
    kontrol<QLineEdit>(*w, "txtOgrenciUcret")->setText(QStringLiteral("12001,5"));
    const report::Document belge = bas(*w, "CmdTip3");
    // One ticked student gives two pages: index 0 is the front and index 1 the back.
    ASSERT_EQ(belge.pages().size(), 2u);
    const report::Page& on = belge.pages().at(0);
    EXPECT_EQ(alan(on, "TxtAdSoyad"), s("Can Kaya"));
    EXPECT_EQ(alan(on, "TxtOkulAdi"), RaporOkulAdi());
    EXPECT_EQ(alan(on, "TxtFirmaAdi"), s("Alfa Yapı"));
    EXPECT_EQ(alan(on, "TxtFirmaUretimAlani"), s("Otelcilik"));
    EXPECT_EQ(alan(on, "TxtFirmaTel"), QStringLiteral("0312 111"));
    EXPECT_EQ(alan(on, "TxtFirmaFaxNo"), QStringLiteral("0312 333"));
    EXPECT_EQ(alan(on, "TxtFirmaEposta"), QStringLiteral("alfa@example.org"));
    EXPECT_EQ(alan(on, "ONY_ISLETME_GOREV"), s("Genel Müdür"));
    const report::Page& arka = belge.pages().at(1);
    // Both dates go into one label, with the text and spacing compared exactly, including the
    // missing blank after the second colon.
    EXPECT_EQ(alan(arka, "LBL_1"), s("Sözleşmenin Başlangıç Tarihi:  16.09.2024     Sözleşmenin "
                                     "Bitiş Tarihi:20.06.2025"));
    EXPECT_EQ(alan(arka, "FldBrutUcret"), QStringLiteral("12001,5"));
    EXPECT_EQ(alan(arka, "fldBrutUcretYazi"), YaziyaCevir(QStringLiteral("12001,5")));
    EXPECT_EQ(alan(arka, "LBL_2"),
              s("2025 Turizm sezonu için geçerli olan iş bu sözleşmede yer almayan konularda "
                "ilgili kanun ve yönetmelik hükümleri uygulanır."));
    EXPECT_EQ(alan(arka, "ONY_VELI"), s("Hasan Kaya"));
    // The workplace signs with three separate fields: its name and its representative on the back,
    // and the representative's title on the front.
    EXPECT_EQ(alan(arka, "ONY_ISLETME"), s("Alfa Yapı"));
    EXPECT_EQ(alan(arka, "ONY_ISLETME_VEKILI"), s("Murat Öz"));
    EXPECT_EQ(alan(arka, "ONY_MUDUR"), s("Zeynep Ak"));
    EXPECT_EQ(alan(arka, "ONY_MUDUR_GOREV"), s("Okul Müdürü"));
    // The number label is put back when the print ends.
    EXPECT_TRUE(kontrol<QLabel>(*w, "Label2")->text().isEmpty());

    const QString pdf = m_klasor.path() + QStringLiteral("/turizm.pdf");
    ASSERT_TRUE(report::writePdf(belge, pdf));
    // Searched without tidying the blanks, so each phrase has to come out of the PDF in one piece.
    // It also confirms that the Turkish letters survive the writing.
    const QString metin = pdfText(pdf);
    for (const char* parca : {"İŞLETMELERDE MESLEK EĞİTİMİ SÖZLEŞMESİ", "Buna Göre Öğrenciye Ayda En Az",
                              "12001,5", "Turizm sezonu", "Okul Müdürü"})
        EXPECT_TRUE(metin.contains(s(parca))) << parca;
}

} // namespace
} // namespace nuvri::test
