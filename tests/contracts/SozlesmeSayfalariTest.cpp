// The contract's pages on the page model and, written to PDF, through pdftotext: the front
// page's student, parent and workplace, the wage in the articles, the signature block and the
// page labels, and the sets of pages a print gives.
#include "contracts/contract/SozlesmeRaporlari.h"
#include "core/documents/BelgeIzgaralari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/contracts/SozlesmeTesti.h"
#include "tests/platform/report/PdfTools.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// 26 characters, exactly one for each of the boxes LBL_IBAN_1 to LBL_IBAN_26.
const QString kIban = QStringLiteral("TR120006200000000123456789");

// Tests pages at two levels. onYuz and calistir run a single layout with its handler, while bas
// puts together the full sets for the ticked grid rows. Students must be recorded before izgara()
// is called, since the grid gets one row per student, and the tests address pages and rows by
// position.
class Sayfalar : public SozlesmeTesti {
protected:
    void SetUp() override
    {
        SozlesmeTesti::SetUp();
        // The phone "0" counts as no phone, so the front page has to print the mobile number
        // instead. Type "1" is the value that ticks ChkKamu.
        isletme(QStringLiteral("Alfa Yapı"),
                {{QStringLiteral("K_Telefon"), QStringLiteral("0")},
                 {QStringLiteral("K_CepTel"), QStringLiteral("0533 444 55 66")},
                 {QStringLiteral("K_isveren_vekili"), QStringLiteral("Ayşe Demir")},
                 {QStringLiteral("K_Isveren_Unvan"), QStringLiteral("Şube Müdürü")},
                 {QStringLiteral("K_egitim_Sorumlusu"), QStringLiteral("Usta Rıza")},
                 {QStringLiteral("K_TC_KimlikNo"), QStringLiteral("11111111110")},
                 {QStringLiteral("K_Personel_Sayisi"), 25},
                 {QStringLiteral("k_isletme_tipi"), QStringLiteral("1")},
                 {QStringLiteral("K_SGK_Sicil_No"), QStringLiteral("998877")}});
        // The counterpart to the first workplace: it has a real landline, and no type is given
        // here, which the tests expect to tick ChkOzel.
        isletme(QStringLiteral("Beta Gıda"),
                {{QStringLiteral("K_Telefon"), QStringLiteral("0312 555 66 77")},
                 {QStringLiteral("K_isveren_vekili"), QStringLiteral("Can Er")}});
    }

    // Fills the options by position: side, back format, blank page, summer training. The last two
    // are both bool, so swapping them would still compile.
    static SozlesmeSecenekleri secenek(SozlesmeYuzu yuz, ArkaYuzBicimi arka, bool bos = false,
                                       bool yaz = false)
    {
        return {yuz, arka, bos, yaz};
    }
    // Prints the front page of one grid row, counted from 1. The row has to be set before calistir
    // runs the layout. The date passed here differs from the 14.09.2025 seen on the sets made by
    // bas, so a mix-up of the two would show.
    static report::Document onYuz(const grid::SpreadGrid& g, int satir)
    {
        Ar_Sozlesme_OnYuz isleyici(g, QStringLiteral("16.09.2025"));
        isleyici.setISLEM_ROW(satir);
        return calistir(QStringLiteral("Ar_Sozlesme_OnYuz"), &isleyici);
    }
    // Reads the boxes from left to right and puts "_" for an empty one, so a gap or a shifted
    // character stays visible. "TR12" gives TR12 followed by 22 underscores.
    static QString ibanKutulari(const report::Page& sayfa)
    {
        QString m;
        for (int i = 1; i <= 26; ++i) {
            // The temporary byte array lives until the end of this full expression, long enough
            // for alan to read the pointer.
            const QString k = alan(sayfa, QStringLiteral("LBL_IBAN_%1").arg(i).toLatin1().constData());
            m += k.isEmpty() ? QStringLiteral("_") : k;
        }
        return m;
    }
};

// A student with nearly every field filled in, so each printed field can be traced to its source
// columns.
TEST_F(Sayfalar, OnYuzOgrenciVeliVeIsletmeIleDolar)
{
    // Several values must be changed or joined on the way to the page: the birth date 05032008
    // gains dots, the area code and the number become one phone, and the two address parts become
    // one line. The relation BABAANNE contains both BABA and ANNE, so a plain substring test would
    // tick the wrong boxes.
    ogrenci(QStringLiteral("101"), QStringLiteral("Ali"),
            {{QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
             {QStringLiteral("Ogr_nufus_Dogum_Yeri"), QStringLiteral("Çorum")},
             {QStringLiteral("Ogr_nufus_Dogum_tarihi"), QStringLiteral("05032008")},
             {QStringLiteral("ogr_nufus_baba_adi"), QStringLiteral("Hasan")},
             {QStringLiteral("ogr_nufus_ana_adi"), QStringLiteral("Fatma")},
             {QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim")},
             {QStringLiteral("ogr_dali"), QStringLiteral("Web")},
             {QStringLiteral("Ogr_CepTelAlanKodu"), QStringLiteral("0532")},
             {QStringLiteral("Ogr_CepTel"), QStringLiteral("123 45 67")},
             {QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Hasan")},
             {QStringLiteral("Ogr_Veli_Soyadi"), QStringLiteral("Kaya")},
             {QStringLiteral("Ogr_Veli_Yakinlik"), QStringLiteral("BABAANNE")},
             {QStringLiteral("Ogr_Veli_Adresi1"), QStringLiteral("Gül Sk. 3")},
             {QStringLiteral("Ogr_Veli_Adresi2"), QStringLiteral("Ankara")},
             {QStringLiteral("Ogr_Veli_Ev_Tel"), QStringLiteral("0312 111 22 33")},
             {QStringLiteral("Ogr_Veli_CepTelefon"), QStringLiteral("0505 999 88 77")},
             {QStringLiteral("Ogr_VeliEmail"), QStringLiteral("veli@ornek.tr")},
             {QStringLiteral("Ogr_Ibanno"), kIban}});
    auto g = izgara();
    const report::Document belge = onYuz(*g, 1);
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& s = belge.page(0);
    // Pairs of field name and expected text. Field24 joins the trainer and the identity number
    // with a slash, and the workplace phone is the mobile because the landline is "0".
    const std::pair<const char*, QString> beklenen[] = {
        {"TXT_OKUL_ADI", QStringLiteral("Deneme Mesleki ve Teknik Anadolu Lisesi")},
        {"TXT_OKUL_NUMARASI", QStringLiteral("101")},
        {"TXT_ADI_SOYADI", QStringLiteral("Ali Kaya")},
        {"TXT_TCKIMLIK_NO", QStringLiteral("12345678901")},
        {"TXT_SINIFI", QStringLiteral("11A")},
        {"TXT_DOGUM_YERI", QStringLiteral("Çorum")},
        {"TXT_DOGUM_TARIHI", QStringLiteral("05.03.2008")},
        {"TXT_BABA_ADI", QStringLiteral("Hasan")},
        {"TXT_ANA_ADI", QStringLiteral("Fatma")},
        {"TXT_ALAN_DAL", QStringLiteral("Bilişim/Web")},
        {"TXT_BASLAMA_TARIHI", QStringLiteral("16.09.2025")},
        {"TXT_TELEFONU", QStringLiteral("0532 123 45 67")},
        {"TXT_OGRETMEN_ADI", QStringLiteral("Mehmet Yılmaz")},
        {"TXT_OGRETMEN_IS_TELEFONU", QStringLiteral("İş Telefonu:  0312 222 33 44")},
        {"TXT_OGRETMEN_CEP_TELEFONU", QStringLiteral("Cep Telefonu: 0532 111 22 33")},
        {"TXT_VELI_ADI", QStringLiteral("Hasan Kaya")},
        {"TXT_DIGER", QStringLiteral("BABAANNE")},
        {"TXT_VELI_ADRESI", QStringLiteral("Gül Sk. 3 Ankara")},
        // Home phone and mobile each from their own column.
        {"TXT_VELI_EV_TELEFONU", QStringLiteral("0312 111 22 33")},
        {"TXT_VELI_CEP_TELEFONU", QStringLiteral("0505 999 88 77")},
        {"TXT_VELI_EPOSTA_ADRESI", QStringLiteral("veli@ornek.tr")},
        {"TXT_ISLETME_ADI", QStringLiteral("Alfa Yapı")},
        {"TXT_ISLETME_TELEFONU", QStringLiteral("0533 444 55 66")},
        {"TXT_ISLETME_TEMSILCISI", QStringLiteral("Ayşe Demir")},
        {"TXT_ISLETME_SGK_NOSU", QStringLiteral("SGK SİCİL NO. / BAĞ-KUR NO: 998877")},
        {"Field24", QStringLiteral("Usta Rıza/11111111110")},
        {"Label282", QStringLiteral("25")},
    };
    // The field name is added to the failure text, since one loop checks the entire table.
    for (const auto& [ad, metin] : beklenen)
        EXPECT_EQ(alan(s, ad), metin) << ad;
    // The grandmother is neither the mother nor the father.
    EXPECT_FALSE(isaretli(s, "CHK_ANNE"));
    EXPECT_FALSE(isaretli(s, "CHK_BABA"));
    // The relation goes into the third box, with its wording in TXT_DIGER.
    EXPECT_TRUE(isaretli(s, "CHK_DIGER"));
    EXPECT_TRUE(isaretli(s, "ChkKamu"));
    EXPECT_FALSE(isaretli(s, "ChkOzel"));
    // One character per box.
    EXPECT_EQ(ibanKutulari(s), kIban);
}

// The student's record spells the workplace in capitals and with a leading space; both must be
// ignored when the workplace is looked up.
TEST_F(Sayfalar, OnYuzIsletmeyiAdininBaskaYazilisiylaBulur)
{
    // "ALFA YAPI" is "Alfa Yapı" in Turkish letter case (ı/I), as the workplace names' key reads
    // it.
    ogrenci(QStringLiteral("101"), QStringLiteral("Ali"),
            {{QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral(" ALFA YAPI")}});
    auto g = izgara();
    // The page is held by value because the document returned by onYuz is a temporary that ends
    // with this statement.
    const report::Page s = onYuz(*g, 1).page(0);
    // The checks use fields that come from the workplace record. The name would prove nothing, as
    // it is printed from the student's record even when no workplace is found.
    EXPECT_EQ(alan(s, "Field24"), QStringLiteral("Usta Rıza/11111111110"));
    EXPECT_EQ(alan(s, "Label282"), QStringLiteral("25"));
    EXPECT_TRUE(isaretli(s, "ChkKamu"));
}

// Three degrees of incomplete data: missing parts in a student's record, a workplace that is not
// on record, and a grid row without a student.
TEST_F(Sayfalar, OnYuzKisaIbanDalsizAlanVeBulunamayanOgrenci)
{
    // The short IBAN must leave the remaining boxes empty, and the relation ANNESİ must still be
    // taken as the mother although it has an ending.
    ogrenci(QStringLiteral("101"), QStringLiteral("Ali"),
            {{QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim")},
             {QStringLiteral("Ogr_Ibanno"), QStringLiteral("TR12")},
             {QStringLiteral("Ogr_Veli_Yakinlik"), QStringLiteral("ANNESİ")},
             {QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Beta Gıda")}});
    ogrenci(QStringLiteral("102"), QStringLiteral("Cem"),
            {{QStringLiteral("ogr_dali"), QStringLiteral("Web")},
             {QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Yok Böyle")}});
    auto g = izgara();
    const report::Page ali = onYuz(*g, 1).page(0);
    // The slash stays when the branch is missing, whereas a branch without a field prints without
    // one.
    EXPECT_EQ(alan(ali, "TXT_ALAN_DAL"), QStringLiteral("Bilişim/"));
    EXPECT_EQ(ibanKutulari(ali), QStringLiteral("TR12") + QString(22, u'_'));
    EXPECT_TRUE(isaretli(ali, "CHK_ANNE"));
    // With the mother's box ticked, the wording of the relation is not repeated in the third
    // field.
    EXPECT_EQ(alan(ali, "TXT_DIGER"), QString());
    // This workplace has a landline, so that number is printed.
    EXPECT_EQ(alan(ali, "TXT_ISLETME_TELEFONU"), QStringLiteral("0312 555 66 77"));
    EXPECT_TRUE(isaretli(ali, "ChkOzel"));

    // A branch without a field; a workplace not on record leaves the workplace fields empty.
    const report::Page cem = onYuz(*g, 2).page(0);
    EXPECT_EQ(alan(cem, "TXT_ALAN_DAL"), QStringLiteral("Web"));
    // The name is the student's own text, so it appears although the lookup failed.
    EXPECT_EQ(alan(cem, "TXT_ISLETME_ADI"), QStringLiteral("Yok Böyle"));
    EXPECT_EQ(alan(cem, "TXT_ISLETME_TEMSILCISI"), QString());
    EXPECT_EQ(alan(cem, "Field24"), QString());
    // An unknown workplace must not fall back to either type; both boxes stay open.
    EXPECT_FALSE(isaretli(cem, "ChkKamu") || isaretli(cem, "ChkOzel"));

    // A number no student has (a row typed in by hand): the captions only.
    SatirEkle(*g, {QStringLiteral("1"), QStringLiteral("999"), QStringLiteral("Elle"),
                   QStringLiteral("Yazılan")});
    // A row with a tick and no number at all must behave like one with an unknown number.
    SatirEkle(*g, {QStringLiteral("1")});
    // The two students take rows 1 and 2, so the appended rows are 3 and 4.
    for (const int satir : {3, 4}) {
        SCOPED_TRACE(satir);
        const report::Page bos = onYuz(*g, satir).page(0);
        // Even the school, the teacher and the start date stay empty, although they do not depend
        // on the student. The name typed into row 3 is not printed either, because names come from
        // the student's record.
        for (const char* ad : {"TXT_OKUL_ADI", "TXT_OKUL_NUMARASI", "TXT_ADI_SOYADI",
                               "TXT_OGRETMEN_ADI", "TXT_OGRETMEN_IS_TELEFONU", "TXT_ISLETME_ADI",
                               "TXT_BASLAMA_TARIHI", "TXT_VELI_ADI"})
            EXPECT_EQ(alan(bos, ad), QString()) << ad;
        for (const char* kutu : {"CHK_ANNE", "CHK_BABA", "CHK_DIGER", "ChkKamu", "ChkOzel"})
            EXPECT_FALSE(isaretli(bos, kutu)) << kutu;
        EXPECT_EQ(ibanKutulari(bos), QString(26, u'_'));
        // The heading belongs to the layout, so it shows that the page itself was printed.
        EXPECT_EQ(alan(bos, "LBL_BASLIK"),
                  QStringLiteral("İŞLETMELERDE MESLEKİ EĞİTİM / STAJ SÖZLEŞMESİ"));
    }
}

// The home phone and the mobile must not stand in for each other. An empty column gives an empty
// field, and the bare "05" is printed as it is.
TEST_F(Sayfalar, VeliTelefonlariKendiSutunlarindan)
{
    const struct {
        const char* ev;
        const char* cep;
    } durumlar[] = {{"0312 111 22 33", "0505 999 88 77"},
                    {"", "05"},
                    {"0312 111 22 33", ""},
                    {"", "0505 999 88 77"}};
    // Raised before use, so the students get numbers 101 to 104 and grid row n matches durumlar[n
    // - 1].
    int no = 100;
    for (const auto& d : durumlar)
        ogrenci(QString::number(++no), QStringLiteral("Ali"),
                {{QStringLiteral("Ogr_Veli_Ev_Tel"), QString::fromUtf8(d.ev)},
                 {QStringLiteral("Ogr_Veli_CepTelefon"), QString::fromUtf8(d.cep)}});
    auto g = izgara();
    for (int satir = 1; satir <= 4; ++satir) {
        SCOPED_TRACE(satir);
        const report::Page s = onYuz(*g, satir).page(0);
        EXPECT_EQ(alan(s, "TXT_VELI_EV_TELEFONU"), QString::fromUtf8(durumlar[satir - 1].ev));
        EXPECT_EQ(alan(s, "TXT_VELI_CEP_TELEFONU"), QString::fromUtf8(durumlar[satir - 1].cep));
    }
}

// The articles hold a row of dots in brackets where the wage belongs. The handler is told how long
// that row is, and the length differs between the two layouts.
TEST_F(Sayfalar, UcretMaddelerdekiNoktalarinYerineYazilir)
{
    const struct {
        const char* duzen;
        // If this count did not match the layout, the dots would not be found as a whole and part
        // of them could stay beside the wage.
        int nokta;
    } sayfalar[] = {{"Ar_Sozlesme_ArkaYuz_2", 20}, {"Ar_Sozlesme_ArkaYuz_TekSayfa", 47}};
    for (const auto& s : sayfalar) {
        SCOPED_TRACE(s.duzen);
        // The exact placeholder, brackets included, which must still be there when the wage is 0.
        const QString bosluk = QStringLiteral("(") + QString(s.nokta, u'.') + u')';
        // The wage is set before the handler is made, here and again for the zero case, which gets
        // a handler of its own.
        ayUcretleri(1234.56);
        Ar_Sozlesme_Ucret isleyici(s.nokta);
        const report::Page dolu = calistir(QString::fromLatin1(s.duzen), &isleyici).page(0);
        for (const char* ad : {"Label310", "LABEL_4"}) {
            EXPECT_TRUE(alan(dolu, ad).contains(QStringLiteral("başlangıçta (1.234,56) TL")))
                << ad << alan(dolu, ad).toStdString();
            // Looks for ten dots in a row. Replacing 20 of 47 dots, for example, would leave 27
            // and fail here, while the thousands dot in 1.234,56 does no harm.
            EXPECT_FALSE(alan(dolu, ad).contains(u'.' + QString(9, u'.')));
        }
        ayUcretleri(0);
        Ar_Sozlesme_Ucret sifir(s.nokta);
        const report::Page bos = calistir(QString::fromLatin1(s.duzen), &sifir).page(0);
        for (const char* ad : {"Label310", "LABEL_4"})
            EXPECT_TRUE(alan(bos, ad).contains(bosluk)) << ad;
    }
}

// The summer single page takes both the rate and the wage into its text. Two rates are run because
// the ending written after the number changes with the rate.
TEST_F(Sayfalar, YazStajiTekSayfaOranVeUcretle)
{
    const struct {
        int oran;
        const char* devam;
    } durumlar[] = {{30, "%30'undan az olmamak "}, {25, "%25'ından az olmamak "}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.oran);
        // The wage is given directly, so it stays 6.000,75 for both rates and the rate alone
        // changes between the rounds.
        ayUcretleri(6000.75, d.oran);
        Ar_Sozlesme_ArkaYuz_TekSayfa_YazStaji isleyici;
        const report::Page s =
            calistir(QStringLiteral("Ar_Sozlesme_ArkaYuz_TekSayfa_YazStaji"), &isleyici).page(0);
        const QString p = alan(s, "LABEL_4");
        // The beginning and the end of the article are checked separately; the text between them
        // is left open.
        EXPECT_TRUE(p.startsWith(QStringLiteral("    (1/a) İşletmelerde mesleki eğitim gören/staj "
                                                "yapan öğrencilere, mesleki eğitimin devam ettiği "
                                                "sürece yürürlükteki asgari ücretin net tutarının ") +
                                 QString::fromUtf8(d.devam) +
                                 QStringLiteral("üzere ücret ödenir. Ücret, başlangıçta 6.000,75 "
                                                "TL'dır. ")))
            << p.toStdString();
        EXPECT_TRUE(p.endsWith(QStringLiteral("(Nuvri Sayılı Kanun, Geçici madde 12). (Nuvri sayılı Kanunun 12 "
                                              "nci maddesi yürürlükte kaldığı sürece birinci fıkra yerine (1/a) "
                                              "fıkrası uygulanacaktır.)")))
            << p.toStdString();
        const QString o = QString::number(d.oran);
        // The rate has to be filled in at both places of the formula. The comparison is exact,
        // down to the double spaces, and LABEL_6 has one more space before the last "x" than
        // LABEL_5.
        EXPECT_EQ(alan(s, "LABEL_5"), QStringLiteral("Ödenecek ücret = (Net Asg.ücret x %") + o +
                                          QStringLiteral(") -  (Net Asg.Ücr.x  %") + o +
                                          QStringLiteral(" x Devamsız Gün Sayısı) / 30"));
        EXPECT_EQ(alan(s, "LABEL_6"), QStringLiteral("    (2/a) Ödenecek ücret = (Net Asg.ücret x %") +
                                          o + QStringLiteral(") -  (Net Asg.Ücr.x  %") + o +
                                          QStringLiteral("  x Devamsız Gün Sayısı) / 30"));
        EXPECT_TRUE(alan(s, "LABEL_3").startsWith(QStringLiteral("    (4) Staj süresi toplam ")));
    }
}

// Guards against data of one student leaking into the next: the students differ in workplace,
// employer and parent, and both sets are printed in one run.
TEST_F(Sayfalar, IkiOgrenciKendiIsletmeVeVelisiyleImzaSayfalari)
{
    ogrenci(QStringLiteral("101"), QStringLiteral("Ali"),
            {{QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Hasan")},
             {QStringLiteral("Ogr_Veli_Soyadi"), QStringLiteral("Kaya")}});
    ogrenci(QStringLiteral("102"), QStringLiteral("Cem"),
            {{QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Sevgi")},
             {QStringLiteral("Ogr_Veli_Soyadi"), QStringLiteral("Er")},
             {QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Beta Gıda")}});
    auto g = izgara();
    const report::Document belge =
        bas(*g, secenek(SozlesmeYuzu::OnVeArka, ArkaYuzBicimi::AltiSayfa));
    // Two students with eight pages each: one front page, six back pages and one signature page.
    // The second set starts at index 8.
    ASSERT_EQ(belge.pageCount(), 16);
    // Index 6 is the last back page and 7 the signature page; adding 8 gives 14 and 15 for the
    // second student.
    const struct {
        int sayfa;
        const char* isletme;
        const char* isveren;
        const char* veli;
    } imzalar[] = {{6, "Alfa Yapı", "Ayşe Demir", "Hasan Kaya"},
                   {7, "Alfa Yapı", "Ayşe Demir", "Hasan Kaya"},
                   {14, "Beta Gıda", "Can Er", "Sevgi Er"},
                   {15, "Beta Gıda", "Can Er", "Sevgi Er"}};
    for (const auto& i : imzalar) {
        SCOPED_TRACE(i.sayfa);
        const report::Page& s = belge.page(i.sayfa);
        EXPECT_EQ(alan(s, "TXT_ISLETME_ADI"), QString::fromUtf8(i.isletme));
        EXPECT_EQ(alan(s, "TXT_ISVEREN_ADI"), QString::fromUtf8(i.isveren));
        EXPECT_EQ(alan(s, "TXT_VELI_ADI"), QString::fromUtf8(i.veli));
        // The principal and the three list dates are the same for both students, so they are not
        // part of the table.
        EXPECT_EQ(alan(s, "TXT_MUDUR_ADI"), QStringLiteral("Zeynep Ak"));
        for (const char* t : {"TXT_LISTE_TARIHI1", "TXT_LISTE_TARIHI2", "TXT_LISTE_TARIHI3"})
            EXPECT_EQ(alan(s, t), QStringLiteral("14.09.2025"));
    }
    EXPECT_EQ(alan(belge.page(6), "TXT_ISVEREN_GOREVI"), QStringLiteral("Şube Müdürü"));
    // Article 25 of the last back page carries the list date with slashes.
    EXPECT_TRUE(alan(belge.page(6), "Label411").contains(QStringLiteral(" 14/09/2025 tarihinde")));
    // The label counts from 1, so index 7 reads "Sayfa 8".
    EXPECT_EQ(alan(belge.page(7), "LBL_SAYFA"), QStringLiteral("Sayfa 8"));

    // The front choice gives two pages per student, the front page and the signature page. The
    // latter keeps the number 3 it has in the full single-page set, although it is the second page
    // here.
    const report::Document tek = bas(*g, secenek(SozlesmeYuzu::On, ArkaYuzBicimi::TekSayfa));
    ASSERT_EQ(tek.pageCount(), 4);
    EXPECT_EQ(alan(tek.page(1), "LBL_SAYFA"), QStringLiteral("Sayfa 3"));
    // Index 3 is the signature page of the second student.
    EXPECT_EQ(alan(tek.page(3), "TXT_VELI_ADI"), QStringLiteral("Sevgi Er"));
}

// Checks how many pages each choice of side, back format and blank page gives for one student.
TEST_F(Sayfalar, SayfaTakimlariVeYazStajiSayfasi)
{
    ogrenci(QStringLiteral("101"), QStringLiteral("Ali"));
    ogrenci(QStringLiteral("102"), QStringLiteral("Cem"));
    auto g = izgara();
    // Rows from izgara() start out ticked. Clearing the first leaves one student, so the page
    // counts below are those of a single set.
    g->setText(1, 1, QStringLiteral("0"));
    using Y = SozlesmeYuzu;
    using A = ArkaYuzBicimi;
    // Both sides with six back pages make 1 + 6 + 1 = 8, with the single back page 1 + 1 + 1 = 3.
    // The blank page adds one to these sets, but the front alone stays at 2 and the back alone at
    // 6 even when it is asked for.
    const struct {
        SozlesmeSecenekleri secenek;
        int sayfa;
    } durumlar[] = {{secenek(Y::OnVeArka, A::AltiSayfa), 8},
                    {secenek(Y::OnVeArka, A::AltiSayfa, true), 9},
                    {secenek(Y::OnVeArka, A::TekSayfa), 3},
                    {secenek(Y::OnVeArka, A::TekSayfa, true), 4},
                    {secenek(Y::On, A::AltiSayfa, true), 2},
                    {secenek(Y::On, A::TekSayfa), 2},
                    {secenek(Y::Arka, A::AltiSayfa, true), 6},
                    {secenek(Y::Arka, A::TekSayfa), 1}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sayfa);
        EXPECT_EQ(bas(*g, d.secenek).pageCount(), d.sayfa);
    }

    // Summer training keeps the count at 8, because it exchanges the last back page for another
    // layout instead of adding one.
    const report::Document yaz = bas(*g, secenek(Y::OnVeArka, A::AltiSayfa, false, true));
    ASSERT_EQ(yaz.pageCount(), 8);
    EXPECT_EQ(yaz.page(6).reportName, QStringLiteral("Ar_Sozlesme_ArkaYuz_6_YazStaji"));
    // This layout names its page label LBL_SAYFA_NO, unlike the LBL_SAYFA of the signature page.
    EXPECT_EQ(alan(yaz.page(6), "LBL_SAYFA_NO"), QStringLiteral("Sayfa 7"));
    // The exchanged page has no parent field at all, which is different from an empty one: find
    // gives null.
    EXPECT_EQ(yaz.page(6).find(QStringLiteral("TXT_VELI_ADI")), nullptr);
    EXPECT_TRUE(yaz.page(6).texts().join(u' ').contains(
        QStringLiteral("Öğrenciye Ödenecek Ücret = (Asg.ücret x %60) - (Asg.Ücr.x %60 x Devamsız "
                       "Gün Sayısı) /30 şeklindedir.")));
}

// Checks that the text survives the way into a real PDF, where fonts, positions and reading order
// play a part that the page model does not show.
TEST_F(Sayfalar, PdfMetniSayfalarinYazilariniTasir)
{
    ayUcretleri(1234.56);
    ogrenci(QStringLiteral("101"), QStringLiteral("Ali"),
            {{QStringLiteral("Ogr_Ibanno"), kIban},
             {QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Hasan")},
             {QStringLiteral("Ogr_Veli_Soyadi"), QStringLiteral("Kaya")}});
    auto g = izgara();
    const report::Document belge = bas(*g, secenek(SozlesmeYuzu::OnVeArka, ArkaYuzBicimi::AltiSayfa));
    const QString pdf = m_klasor.file(QStringLiteral("sozlesme.pdf"));
    QString hata;
    // Stops the test when writing fails, as there would be no file to read the text from.
    ASSERT_TRUE(report::writePdf(belge, pdf, &hata)) << hata.toStdString();
    // pdftotext ends a page with a form feed. The split can leave an empty piece after the last
    // one, so the next check asks for at least 8 pieces and not exactly 8.
    const QStringList sayfalar = pdfText(pdf).split(u'\f');
    ASSERT_GE(sayfalar.size(), 8);
    // Removes white space, since separate boxes and wrapped lines come out with spaces or line
    // breaks inside a value. The argument is a copy, so the page text itself stays unchanged.
    const auto bitisik = [](QString m) { return m.remove(QRegularExpression(QStringLiteral("\\s"))); };
    // The boxes are read one by one; the caption beside them may come in between.
    EXPECT_TRUE(bitisik(sayfalar.at(0)).remove(QStringLiteral("IBANNo")).contains(kIban));
    EXPECT_TRUE(sayfalar.at(0).contains(QStringLiteral("Ali Kaya")));
    EXPECT_TRUE(sayfalar.at(1).contains(QStringLiteral("GENEL HÜKÜMLER")));
    // Index 2 is the second back page, one of the layouts in which the wage replaces the dots.
    EXPECT_TRUE(sayfalar.at(2).contains(QStringLiteral("(1.234,56)")));
    // The date stands inside a running article, where a line break could split it, so it is
    // compared without white space.
    EXPECT_TRUE(bitisik(sayfalar.at(6)).contains(QStringLiteral("14/09/2025")));
    EXPECT_TRUE(sayfalar.at(7).contains(QStringLiteral("Sayfa 8")));
    EXPECT_TRUE(sayfalar.at(7).contains(QStringLiteral("Hasan Kaya")));
    // The employer's signature caption is expected at the foot of the front page and the six back
    // pages, indexes 0 to 6. The separate signature page at index 7 is left out of this check.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(sayfalar.at(i).contains(QStringLiteral("İşveren veya Vekilinin"))) << i;
}

} // namespace
} // namespace nuvri::test
