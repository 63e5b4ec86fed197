// The parent and workplace approval documents: the class and student lists, the print list and
// the pages of the seven layouts on the page model and in a PDF.
#include "contracts/approval/Frm_StajOnayiVeliIsletme.h"
#include "contracts/approval/OnayBelgeleri.h"
#include "core/report/BelgeMetinleri.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/contracts/PencereTestYardimcilari.h"
#include "tests/contracts/StajTesti.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using namespace pencere;

// The dots that stand in for a missing date in a printed range. Can has a start but no leaving
// date, so his range is 02.09.2024, the "  ___  " separator and then these dots; Nur has only a
// leaving date, so the dots come first. The petition of CMD_COVID1 prints a shorter row of dots
// and does not use this constant.
const QString kUzunNokta = QStringLiteral("........../........../....................");

// Five students in three classes of different levels, each with a gap or an oddity that some test
// relies on. A test builds its window with pencere, changes options with sec and prints with bas,
// which hands back the page model. Adding a student or moving one to another class shifts the row
// numbers, page counts and page indexes that the tests spell out.
class OnayBelgeleri : public StajTesti {
protected:
    void SetUp() override
    {
        StajTesti::SetUp();
        // The doubled quote is SQL's escape, so the stored class is 12'B; a listing that pasted
        // this name unescaped into a query would fail on it. The rows go in as L4, L3, L2, so the
        // order L2, L3, L4 expected in the class grid cannot come from the insertion order.
        yilSql(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES "
                              "('11A', 'L4'), ('12''B', 'L3'), ('10C', 'L2')"));
        // Telephone and mobile are both filled so that the list has two numbers to join into "0312
        // 111 _ 0532 222".
        isletme(s("Alfa Yapı"), {{QStringLiteral("K_Adresi1"), s("İnönü Blv. No 12")},
                                 {QStringLiteral("K_Telefon"), QStringLiteral("0312 111")},
                                 {QStringLiteral("K_CepTel"), QStringLiteral("0532 222")},
                                 {QStringLiteral("K_Fax"), QStringLiteral("0312 333")},
                                 {QStringLiteral("K_isveren_vekili"), s("Murat Öz")}});
        // Can fills nearly every column that is checked. His mobile is stored as area code and
        // number, and his entry date as eight digits without dots; the list has to turn these into
        // "0533 777" and "02.09.2024". He has no leaving date, which gives the dotted end of his
        // range.
        ogrenci(QStringLiteral("12"), s("Can"),
                {{QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
                 {QStringLiteral("Ogr_Bolum_Adi"), s("Bilişim")},
                 {QStringLiteral("Ogr_Dali"), s("Yazılım")},
                 {QStringLiteral("Ogr_Veli_Adi"), s("Hasan")},
                 {QStringLiteral("Ogr_Veli_Soyadi"), s("Kaya")},
                 {QStringLiteral("Ogr_Veli_Adresi1"), s("Gül Sk. 3")},
                 {QStringLiteral("Ogr_ilce"), s("Çankaya")},
                 {QStringLiteral("Ogr_ili"), s("Ankara")},
                 {QStringLiteral("Ogr_Veli_CepTelefon"), QStringLiteral("0555 444")},
                 {QStringLiteral("Ogr_CepTelAlanKodu"), QStringLiteral("0533")},
                 {QStringLiteral("Ogr_CepTel"), QStringLiteral("777")},
                 {QStringLiteral("Ogr_Telefon"), QStringLiteral("0312 888")},
                 {QStringLiteral("ogr_calistigi_ise_giris_tarihi"), QStringLiteral("02092024")}});
        // The empty workplace name overrides the helper's own value, so Ece has no workplace and
        // her workplace telephone stays empty in the list.
        ogrenci(QStringLiteral("3"), s("Ece"),
                {{QStringLiteral("ogr_calistigi_isyerinin_adi"), QString()}});
        // Nur has left and has no entry date: the opposite gap to Can's, with dots at the start of
        // the range.
        ogrenci(QStringLiteral("7"), s("Nur"),
                {{QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("15012025")}});
        // The only student of the class with the apostrophe. Ticking that class as well as 11A
        // raises the student count from three to four.
        ogrenci(QStringLiteral("21"), s("Efe"), {{QStringLiteral("Ogr_Sinif"), s("12'B")}});
        // The class is stored with a leading space, yet Su must still be listed when 10C is
        // ticked. She is also the only L2 student, which the heading checks depend on.
        ogrenci(QStringLiteral("30"), s("Su"), {{QStringLiteral("Ogr_Sinif"), s(" 10C")}});
    }

    // A window with the students of the classes listed and all of them ticked.
    std::unique_ptr<Frm_StajOnayiVeliIsletme> pencere(const QStringList& siniflar)
    {
        auto w = std::make_unique<Frm_StajOnayiVeliIsletme>();
        grid::SpreadGrid& g = *w->SPR_SINIF();
        // Classes are found by their text in column 2 and ticked by writing "1" into column 1.
        // This has to happen before the click below, because the student list is built from the
        // ticked classes. A name that matches no row ticks nothing, so a misspelt class shows up
        // only as missing students.
        for (const QString& sinif : siniflar)
            for (int r = 1; r <= g.maxRows(); ++r)
                if (g.text(r, 2) == sinif)
                    g.setText(r, 1, QStringLiteral("1"));
        kontrol<QPushButton>(*w, "CMD_GOSTER")->click();
        // The student grid is filled by the click, so its rows can be ticked only now. A test that
        // wants fewer students writes "0" back into column 1.
        grid::SpreadGrid& o = *w->SPR_OGRENCI();
        for (int r = 1; r <= o.maxRows(); ++r)
            o.setText(r, 1, QStringLiteral("1"));
        return w;
    }

    // Qt clears the other buttons of an exclusive group, so one call is enough to switch an
    // option. setChecked emits toggled but not clicked.
    static void sec(QWidget& w, const char* ad) { kontrol<QRadioButton>(w, ad)->setChecked(true); }

    // The print must show exactly one preview, otherwise the test fails. The document comes back
    // by value, so an earlier print stays available for checks after the same window has printed
    // again.
    static report::Document bas(QWidget& w, const char* dugme) { return tiklaVeYakala(w, dugme); }
};

TEST_F(OnayBelgeleri, SiniflarSeviyeyeGoreOgrencilerSinifSinif)
{
    // 10C is left unticked: it must appear in the class grid but bring no student into the list.
    auto w = pencere({QStringLiteral("11A"), s("12'B")});
    EXPECT_EQ(sutun(*w->SPR_SINIF(), 2), QStringList({QStringLiteral("10C"), s("12'B"), QStringLiteral("11A")}));
    EXPECT_EQ(sutun(*w->SPR_SINIF(), 3), QStringList({QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L4")}));
    // Grid order of the classes, each by number; the student who left is listed too.
    const grid::SpreadGrid& g = *w->SPR_OGRENCI();
    // Numbers are compared as text within a class: 11A gives 12, 3, 7, where a numeric order would
    // be 3, 7, 12. Efe's 21 comes first because 12'B stands above 11A in the class grid.
    EXPECT_EQ(sutun(g, onay_sutunu::Numara),
              QStringList({QStringLiteral("21"), QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("7")}));

    // Row 1 is Efe of 12'B, so Can is on row 2, Ece on row 3 and Nur on row 4. The literal rows in
    // the last checks follow from this too.
    const int can = 2;
    using namespace onay_sutunu;
    EXPECT_EQ(g.text(can, AdSoyad), s("Can Kaya"));
    EXPECT_EQ(g.text(can, AlanDal), s("Bilişim / Yazılım"));
    EXPECT_EQ(g.text(can, VeliAdresi), s("Gül Sk. 3 Çankaya Ankara"));
    EXPECT_EQ(g.text(can, IsletmeAdresi).contains(s("İnönü Blv. No 12")), true);
    EXPECT_EQ(g.text(can, CepTel), QStringLiteral("0533 777"));
    EXPECT_EQ(g.text(can, EvTel), QStringLiteral("0312 888"));
    EXPECT_EQ(g.text(can, VeliTel), QStringLiteral("0555 444"));
    EXPECT_EQ(g.text(can, IsletmeTel), QStringLiteral("0312 111 _ 0532 222"));
    EXPECT_EQ(g.text(can, IsletmeFaks), QStringLiteral("0312 333"));
    EXPECT_EQ(g.text(can, IsletmeYetkilisi), s("Murat Öz"));
    EXPECT_EQ(g.text(can, IseGiris), QStringLiteral("02.09.2024"));
    EXPECT_EQ(g.text(can, Seviye), QStringLiteral("L4"));
    EXPECT_EQ(g.text(3, IsletmeTel), QString());
    EXPECT_EQ(g.text(4, IstenAyrilis), QStringLiteral("15.01.2025"));
}

TEST_F(OnayBelgeleri, SayfaSayilariVeKagitlar)
{
    const report::PaperSpec a4{static_cast<int>(report::PaperCode::A4), report::Orientation::Portrait};
    const report::PaperSpec yatay{static_cast<int>(report::PaperCode::A4), report::Orientation::Landscape};
    const report::PaperSpec a5{static_cast<int>(report::PaperCode::A5), report::Orientation::Portrait};
    // One print: the ticked classes, the three controls that choose the layout, and the page count
    // and paper expected from them.
    struct Durum {
        QStringList siniflar;
        const char* belge;
        const char* kagit;
        const char* dugme;
        int sayfa;
        report::PaperSpec kagitBoyu;
    };
    // 11A alone has three students; with 12'B there are four. An odd and an even count are both
    // needed to check the rounding of the two-per-page layout.
    const QStringList uc{QStringLiteral("11A")};
    const QStringList dort{QStringLiteral("11A"), s("12'B")};
    // With OPT_LISTE_TIPI_2, Command5 puts two students on a landscape A4, so three students and
    // four students both need 2 pages. OPT_LISTE_TIPI_0 and OPT_LISTE_TIPI_1 give each student a
    // page, on A4 and A5. CMD_COVID stays at one portrait A4 page per student even when
    // OPT_LISTE_TIPI_2 is chosen, and CMD_COVID1 prints two pages per student, 3 x 2 = 6.
    const Durum durumlar[] = {
        {uc, "OPT_ONAY_BELGE_TIPI_0", "OPT_LISTE_TIPI_2", "Command5", 2, yatay},
        {dort, "OPT_ONAY_BELGE_TIPI_0", "OPT_LISTE_TIPI_2", "Command5", 2, yatay},
        {uc, "OPT_ONAY_BELGE_TIPI_1", "OPT_LISTE_TIPI_2", "Command5", 2, yatay},
        {uc, "OPT_ONAY_BELGE_TIPI_0", "OPT_LISTE_TIPI_0", "Command5", 3, a4},
        {uc, "OPT_ONAY_BELGE_TIPI_1", "OPT_LISTE_TIPI_0", "Command5", 3, a4},
        {uc, "OPT_ONAY_BELGE_TIPI_0", "OPT_LISTE_TIPI_1", "Command5", 3, a5},
        {uc, "OPT_ONAY_BELGE_TIPI_1", "OPT_LISTE_TIPI_1", "Command5", 3, a5},
        {uc, "OPT_ONAY_BELGE_TIPI_0", "OPT_LISTE_TIPI_0", "CMD_COVID", 3, a4},
        {uc, "OPT_ONAY_BELGE_TIPI_0", "OPT_LISTE_TIPI_2", "CMD_COVID", 3, a4},
        {uc, "OPT_ONAY_BELGE_TIPI_1", "OPT_LISTE_TIPI_2", "CMD_COVID", 3, a4},
        {uc, "OPT_ONAY_BELGE_TIPI_1", "OPT_LISTE_TIPI_2", "CMD_COVID1", 6, a4},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.belge) + " " + d.kagit + " " + d.dugme + " " +
                     std::to_string(d.siniflar.size()));
        // Each case gets a new window, so no option chosen in one case carries over into the next.
        auto w = pencere(d.siniflar);
        sec(*w, d.belge);
        sec(*w, d.kagit);
        const report::Document belge = bas(*w, d.dugme);
        // The count is asserted before the loop, since a document without pages would pass the
        // paper check without comparing anything.
        ASSERT_EQ(static_cast<int>(belge.pages().size()), d.sayfa);
        for (const report::Page& sayfa : belge.pages())
            EXPECT_EQ(sayfa.paper, d.kagitBoyu);
    }
}

TEST_F(OnayBelgeleri, IkiTaneSayfadaTekOgrenciSagYariyiBosBirakir)
{
    // No option is set before the first print, so this part also pins the defaults: the parent's
    // permission, two students to a page, with the whole-year suffix on the dates.
    auto w = pencere({QStringLiteral("11A")});
    const report::Document belge = bas(*w, "Command5");
    ASSERT_EQ(belge.pages().size(), 2u);
    // Field names end in _1 for the left half and _2 for the right. Three students fill the first
    // page with Can and Ece and leave Nur alone on the left of the second.
    const report::Page& ilk = belge.pages().at(0);
    const report::Page& son = belge.pages().at(1);
    EXPECT_EQ(alan(ilk, "FLD_OGRENCI_ADISOYADI_1"), s("Can Kaya"));
    EXPECT_EQ(alan(ilk, "FLD_OGRENCI_ADISOYADI_2"), s("Ece Kaya"));
    EXPECT_EQ(alan(son, "FLD_OGRENCI_ADISOYADI_1"), s("Nur Kaya"));
    EXPECT_EQ(alan(son, "FLD_OGRENCI_ADISOYADI_2"), QString());
    EXPECT_EQ(alan(son, "FLD_STAJ_TARIHLERI_2"), QString());
    // Headings on both halves; the dates from the student with " (Yıl Boyunca)".
    EXPECT_EQ(alan(son, "LBL_BASLIK2_2"), s("VELİ İZİN BELGESİ"));
    EXPECT_EQ(alan(ilk, "LBL_BASLIK1_2"),
              s("2024-2025 EĞİTİM ÖĞRETİM YILI İŞLETMELERDE MESLEKİ EĞİTİM"));
    // The school name and the province line are read from the program's settings instead of being
    // spelled out, so the check follows whatever the fixture configured.
    EXPECT_EQ(alan(ilk, "LBL_BASLIK3_1"), RaporOkulAdi() + s(" MÜDÜRLÜĞÜNE"));
    EXPECT_EQ(alan(ilk, "LBL_BASLIK4_1"), kurumAyarlari().gIlIlceYazisi);
    EXPECT_EQ(alan(ilk, "FLD_STAJ_TARIHLERI_1"),
              QStringLiteral("02.09.2024  ___  ") + kUzunNokta + s(" (Yıl Boyunca)"));
    EXPECT_EQ(alan(son, "FLD_STAJ_TARIHLERI_1"),
              kUzunNokta + QStringLiteral("  ___  15.01.2025 (Yıl Boyunca)"));
    EXPECT_EQ(alan(ilk, "FLD_VELI_TEL_1"), QStringLiteral("0555 444"));
    // The home number comes first, then the mobile, joined in the same way as the two numbers of
    // the workplace.
    EXPECT_EQ(alan(ilk, "FLD_OGRENCI_TEL_1"), QStringLiteral("0312 888 _ 0533 777"));

    // The workplace's acceptance: no suffix, its statement, "Yaz Stajı" wording.
    sec(*w, "OPT_ONAY_BELGE_TIPI_1");
    sec(*w, "OPT_LISTE_TIPI_0");
    // The window is reused on purpose: the second print has to pick up the options as they stand
    // now. With one student to a page the three students need 3 pages, and the fields still end in
    // _1.
    sec(*w, "OPT_STAJ_TIPI_1");
    const report::Document kabul = bas(*w, "Command5");
    ASSERT_EQ(kabul.pages().size(), 3u);
    const report::Page& k = kabul.pages().at(0);
    EXPECT_EQ(alan(k, "FLD_STAJ_TARIHLERI_1"), QStringLiteral("02.09.2024  ___  ") + kUzunNokta);
    EXPECT_EQ(alan(k, "LBL_BASLIK1_1"), s("2024-2025 DÖNEMİ YAZ STAJI"));
    EXPECT_EQ(alan(k, "LBL_ACIKLAMA_1"),
              s("               Aşağıda kişisel bilgileri öğrencinizin 2024-2025 Eğitim Öğretim "
                "yılı sonunda işletmemizde yaz stajı yapması uygundur."));
    EXPECT_EQ(alan(k, "FLD_ISLETME_YEKILISI_1"), s("Murat Öz"));
    EXPECT_EQ(alan(k, "FLD_OGRENCI_DALI_1"), s("Yazılım"));
    EXPECT_EQ(alan(k, "FLD_OGRENCI_SINIFI_1"), QStringLiteral("11A"));
}

TEST_F(OnayBelgeleri, EkrandanAlinanTarihlerBoxTerkEdilinceDuzelir)
{
    auto w = pencere({QStringLiteral("11A")});
    // The range now comes from the two text boxes and no longer from the student's record, so
    // Can's own 02.09.2024 must not appear in the result.
    sec(*w, "OPT_STAJ_TARIHI_1");
    sec(*w, "OPT_LISTE_TIPI_0");
    QLineEdit* bas0 = kontrol<QLineEdit>(*w, "TXT_STAJ_TARIHI_0");
    QLineEdit* bit1 = kontrol<QLineEdit>(*w, "TXT_STAJ_TARIHI_1");
    bas0->setText(QStringLiteral("31.02.2024"));
    // Setting the text from code does not emit editingFinished, so the test emits it to stand for
    // leaving the box. The 31st of February is no date, and the box is emptied.
    Q_EMIT bas0->editingFinished();
    EXPECT_EQ(bas0->text(), QString());
    bit1->setText(QStringLiteral("1.9.2024"));
    Q_EMIT bit1->editingFinished();
    // A real date without leading zeros is accepted and kept as typed, and it is printed in that
    // form too.
    EXPECT_EQ(bit1->text(), QStringLiteral("1.9.2024"));
    const report::Document belge = bas(*w, "Command5");
    ASSERT_FALSE(belge.pages().empty());
    // The emptied start box prints as dots, just as a missing date in a student's record does.
    EXPECT_EQ(alan(belge.pages().front(), "FLD_STAJ_TARIHLERI_1"),
              kUzunNokta + s("  ___  1.9.2024 (Yıl Boyunca)"));
}

TEST_F(OnayBelgeleri, CovidBelgelerindeYilSatiriSeviyeyeGore)
{
    auto w = pencere({QStringLiteral("10C"), QStringLiteral("11A")});
    kontrol<QDateEdit>(*w, "TXT_LISTE_TARIHI")->setDate(QDate(2025, 6, 2));
    for (const char* belgeTipi : {"OPT_ONAY_BELGE_TIPI_0", "OPT_ONAY_BELGE_TIPI_1"}) {
        SCOPED_TRACE(belgeTipi);
        sec(*w, belgeTipi);
        const report::Document belge = bas(*w, "CMD_COVID");
        // Su of 10C is on the first page, followed by Can, Ece and Nur of 11A.
        ASSERT_EQ(belge.pages().size(), 4u);
        // Su's class is L2, so her heading is the bare school year for both document types. Can's
        // class is L4, and his heading also names the training, in words that depend on the
        // document type.
        EXPECT_EQ(alan(belge.pages().at(0), "LBL_BASLIK1_1"), s("2024-2025 EĞİTİM ÖĞRETİM YILI"));
        EXPECT_EQ(alan(belge.pages().at(1), "LBL_BASLIK1_1"),
                  belgeTipi[20] == '0'
                      ? s("2024-2025 EĞİTİM ÖĞRETİM YILI İŞLETMELERDE MESLEKİ EĞİTİM")
                      : s("2024-2025 DÖNEMİ MESLEKİ EĞİTİM STAJI"));
        EXPECT_EQ(alan(belge.pages().at(0), "FLD_TARIH"), QStringLiteral("02.06.2025"));
        // Unlike the permission printed by Command5, these pages carry no whole-year suffix for
        // either type.
        EXPECT_EQ(alan(belge.pages().at(1), "FLD_STAJ_TARIHLERI_1"),
                  QStringLiteral("02.09.2024  ___  ") + kUzunNokta);
    }
    // The loop left OPT_ONAY_BELGE_TIPI_1 selected, so this prints the workplace's document again.
    // Only the beginning and the end of its statement are pinned.
    const report::Document kabul = bas(*w, "CMD_COVID");
    const QString taahhut = alan(kabul.pages().at(0), "LBL_ACIKLAMA_1");
    EXPECT_TRUE(taahhut.startsWith(s("               Aşağıda kişisel bilgileri bulunan öğrencinizin "
                                     "Mesleki ve Teknik Eğitim Genel Müdürlüğünün 06.07.2020 tarih ve "
                                     "90757378-250.99/8958357 sayılı resmi yazı gereği; Öğrencinin ")));
    EXPECT_TRUE(taahhut.endsWith(s("kabul ve taahüt ederim.")));
}

TEST_F(OnayBelgeleri, TekSayfaDilekceHerOgrenciyiIkiKezBasar)
{
    auto w = pencere({QStringLiteral("10C"), QStringLiteral("11A")});
    grid::SpreadGrid& g = *w->SPR_OGRENCI();
    // Rows 1 and 2 are Su and Can. Unticking the rest leaves one student of L2 and one of L4,
    // enough to see how the level changes the wording.
    for (int r = 3; r <= g.maxRows(); ++r)
        g.setText(r, 1, QStringLiteral("0"));
    sec(*w, "OPT_STAJ_TIPI_1");
    kontrol<QDateEdit>(*w, "TXT_LISTE_TARIHI")->setDate(QDate(2025, 6, 2));
    const report::Document belge = bas(*w, "CMD_COVID1");
    ASSERT_EQ(belge.pages().size(), 4u);
    QStringList adlar;
    for (const report::Page& p : belge.pages())
        adlar << alan(p, "FLD_OGRENCI_ADISOYADI");
    // The two copies of a student follow each other; the set is not printed through once and then
    // repeated. Can's first copy is therefore at index 2.
    EXPECT_EQ(adlar, QStringList({s("Su Kaya"), s("Su Kaya"), s("Can Kaya"), s("Can Kaya")}));

    const report::Page& su = belge.pages().at(0);
    const report::Page& can = belge.pages().at(2);
    // The summer option is on, yet the L2 student keeps the bare school year; only Can's headings
    // change to the summer wording.
    EXPECT_EQ(alan(su, "LBL_BASLIK1_1"), s("2024-2025 EĞİTİM ÖĞRETİM YILI"));
    EXPECT_EQ(alan(can, "LBL_BASLIK1_1"), s("2024-2025 DÖNEMİ YAZ STAJI"));
    EXPECT_EQ(alan(can, "LBL_BASLIK1_2"), s("2024-2025 DÖNEMİ YAZ STAJI"));
    EXPECT_EQ(alan(can, "FLD_OGRENCI_NO_SINIF"), QStringLiteral("11A / 12"));
    EXPECT_EQ(alan(can, "FLD_TARIH"), QStringLiteral("02.06.2025"));
    const QString veli = alan(can, "LBL_ACIKLAMA_1");
    // The whole text is compared because the name, both dates and the kind of training are set
    // into it. The missing end date appears as the short row of dots, inside a range joined by a
    // hyphen.
    EXPECT_EQ(veli, s("             Velisi bulunduğum Can Kaya için Sağlık Bakanlığınca yayınlanan "
                      "COVİT-19 kılavuzu kapsamında alınan her türlü tedbire uyarak 02.09.2024 - "
                      "..../..../........ tarihleri arasında İşletmelerde Yaz Stajına başlamasına "
                      "izin veriyorum.\n             Herhangi bir olumsuzluk durumunda okula, "
                      "işletmeye ve sağlık kuruluşlarına bilgi vereceğim.\n             Gereğini "
                      "arz ederim."));
    EXPECT_TRUE(alan(can, "LBL_ACIKLAMA_2").startsWith(s("             İşletmelerde Yaz Stajına kendi isteğimle")));
    EXPECT_TRUE(alan(can, "LBL_ACIKLAMA_3").startsWith(
        s("             İşletmemizde Yaz Stajı yapacak olan yukarda kimliği yazılı öğrenciniz Can "
          "Kaya için 02.09.2024 - ..../..../........ tarihinden itibaren Yaz Stajına başlamasına")));

    const QString pdf = m_klasor.path() + QStringLiteral("/dilekce.pdf");
    // The checks above read fields of the page model. The PDF shows that the fixed wording of the
    // layout reaches the paper as well.
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca : {"ÖĞRENCİLER İÇİN VELİ/ÖĞRENCİ MUVAFAKAT DİLEKÇESİ",
                              "ÖĞRENCİLER İÇİN İŞLETME MUVAFAKAT DİLEKÇESİ", "Sınıfı ve okul no",
                              "Açıklama : Bu dilekçe iki nüsha"})
        EXPECT_TRUE(metin.contains(s(parca))) << parca;
}

TEST_F(OnayBelgeleri, IkiTaneSayfaPdfMetni)
{
    auto w = pencere({QStringLiteral("11A")});
    const QString pdf = m_klasor.path() + QStringLiteral("/veli.pdf");
    // Cleared so that the count below covers this print alone.
    m_dialoglar.clear();
    ASSERT_TRUE(report::writePdf(bas(*w, "Command5"), pdf));
    QString metin = pdfText(pdf);
    for (const char* parca : {"VELİ İZİN BELGESİ", "Can Kaya", "Ece Kaya", "Nur Kaya",
                              "(Yıl Boyunca)", "Saygılarımla arz ederim.", "Velinin Adresi"})
        EXPECT_TRUE(metin.contains(s(parca))) << parca;
    // Before the school wrote its statement: named once, ruled space on both copies.
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(
        s("Onay belgelerinin metni girilmemiş: VELİ İZİN BELGESİ.\n")));
    // A bracket on the page would mean that a section name had been printed in place of the
    // missing statement.
    EXPECT_FALSE(metin.contains(u'['));

    // The statement written once is on both copies of both pages.
    QFile dosya(BelgeMetniDosyaYolu(QStringLiteral("VeliIsletmeOnayBelgeleri")));
    // QFile::open creates a file but no folders, so the folder of the texts has to exist by this
    // point.
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dosya.write(s("[VELİ İZİN BELGESİ]\nstaj yapmasına izin veriyorum.\n").toUtf8());
    // Closed before the next print, so that the text is on disk when the print reads it.
    dosya.close();
    m_dialoglar.clear();
    ASSERT_TRUE(report::writePdf(bas(*w, "Command5"), pdf));
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    // The sentence wraps in the narrow halves; simplified turns the line breaks into single spaces
    // so that it can be found as one string.
    metin = pdfText(pdf).simplified();
    // Two pages with two halves make 4, although there are only three students: the empty right
    // half of the last page carries the statement too. The match also includes the layout's own
    // words on both sides of the typed text.
    EXPECT_EQ(metin.count(s("usta/usta öğreticisinin gözetiminde staj yapmasına izin veriyorum. Saygılarımla")), 4)
        << metin.toStdString();
}

} // namespace
} // namespace nuvri::test

namespace nuvri::test {
namespace {

// A database error while the students are listed goes to the general error box with the
// continue option, and the student grid is left empty.
TEST_F(OnayBelgeleri, ListelemeHatasiGenelHataKutusunaDevamIle)
{
    std::unique_ptr<Frm_StajOnayiVeliIsletme> w = pencere({QStringLiteral("11A")});
    // The first listing has to succeed, otherwise the empty grid at the end would prove nothing.
    ASSERT_GT(w->SPR_OGRENCI()->maxRows(), 0);
    // Renaming the table makes the next student query fail while the window and its ticked class
    // stay as they are.
    yilSql(QStringLiteral("ALTER TABLE OgrenciBilgisi RENAME TO OgrenciBilgisiYedek"));
    m_dialoglar.clear();
    // The answer is queued before the click because the error box asks for it while the click is
    // still being handled.
    m_dialoglar.queueAnswer(ui::Answer::Ok);
    pencere::kontrol<QPushButton>(*w, "CMD_GOSTER")->click();
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, pencere::s("Genel HATA"));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(
        QStringLiteral("Frm_StajOnayiVeliIsletme")));
    // The rows of the earlier listing must be gone, so that no outdated student can be ticked and
    // printed after the error.
    EXPECT_EQ(w->SPR_OGRENCI()->maxRows(), 0);
}

} // namespace
} // namespace nuvri::test
