// The five printed lists on the page model, and one of them through a PDF.
#include "payroll/contribution/KatkiRaporlari.h"
#include "core/report/BosListe.h"
#include "payroll/contribution/KatkiListeleri.h"
#include "platform/report/Collector.h"
#include "platform/report/Report.h"
#include "tests/payroll/KatkiTestOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Builds a report from the layout registered under the given name, binds it to the caller's
// handler and runs it, returning the finished page model. The tests feed handlers with rows built
// by the helpers below or by the student list builder, then read the printed texts back by control
// name through metin and metinler. The report gets the handler by address, so the handler has to
// stay alive for the whole run; here the caller's variable does that. Layout name and handler
// class must be chosen as a pair.
report::Document calistir(const QString& duzen, report::ReportHandler& isleyici)
{
    report::Report rapor(KatkiRaporDuzeni(duzen), &isleyici);
    return rapor.run();
}

// The texts of a control's items on a page, top to bottom.
QStringList metinler(const report::Page& sayfa, const QString& kontrol)
{
    // A control in a repeating row yields one entry per printed row, so index 2 is the third row
    // on that page. A control that isn't on the page gives an empty list.
    QStringList m;
    for (const report::PageItem* i : sayfa.findAll(kontrol))
        m << i->text;
    return m;
}

// Meant for controls printed once on a page. A missing control gives a marker text instead of an
// empty string, so a check can tell "not printed" from "printed empty", which is how a zero
// appears in some columns.
QString metin(const report::Page& sayfa, const QString& kontrol)
{
    const report::PageItem* i = sayfa.find(kontrol);
    return i ? i->text : QStringLiteral("<yok>");
}

// Workplace grid rows: workplace k has k students, k × 100,10 wage and k × 10,01 contribution.
QList<QStringList> isletmeSatirlari(int adet)
{
    // Since every amount is a multiple of k, a total over the first n workplaces is n(n+1)/2 times
    // the unit amount, and each expected total can be worked out by hand.
    QList<QStringList> satirlar;
    for (int k = 1; k <= adet; ++k) {
        KatkiIsletmeSonucu s;
        s.isletme.ad = QStringLiteral("İŞLETME %1").arg(k);
        s.isletme.personelSayisi = 5;
        s.ogrenciSayisi = k;
        s.kayitVar = true;
        s.ucretToplami = k * 100.10;
        s.katkiToplami = k * 10.01;
        s.odemeYapildi = 1;
        // The paid contribution equals the calculated one, so lists printing either amount agree
        // for these rows. The bank list through the PDF relies on this for its totals.
        s.odenenKatki = s.katkiToplami;
        // Odd workplaces get 1 missing day and even ones 0, which puts both the printed and the
        // blank case into one list.
        s.eksikGunToplami = k % 2;
        s.gunToplami = 30 * k;
        satirlar << IsletmeSatiri(s);
    }
    return satirlar;
}

// Heading shared by the payroll and bank list tests. The deputy's name is always filled in; the
// flag alone decides whether the deputy's signature fields appear, so the tests can show that a
// name by itself doesn't print them.
KatkiRaporBasligi baslik(bool yardimci = false)
{
    KatkiRaporBasligi b;
    b.okulAdi = QStringLiteral("ATATÜRK MTAL");
    b.donem = QStringLiteral("2023 Mart");
    b.listeTarihi = QStringLiteral("05.04.2023");
    b.mudur = QStringLiteral("Hasan Kaya");
    b.mudurYardimcisi = QStringLiteral("Zeynep Acar");
    b.yardimciGorunsun = yardimci;
    b.muhasebeBirimAdi = QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ");
    return b;
}

// Twenty rows force a page break after the fifteenth. The checks on the first page cover cell
// formats and the totals so far, those on the second the continued numbering and the carried
// totals, and a second short run covers the deputy's signature.
TEST(KatkiRaporlari, WorkplacePayrollInBlocksOfFifteenWithRunningTotals)
{
    AR_DevletKatkisiIsletmeBordrosu isleyici(isletmeSatirlari(20), baslik());
    const report::Document d =
        calistir(QStringLiteral("AR_DevletKatkisiIsletmeBordrosu"), isleyici);
    // Stops the test here on a wrong count, because the page accesses below need both pages to
    // exist.
    ASSERT_EQ(d.pageCount(), 2);
    const report::Page& ilk = d.page(0);
    EXPECT_EQ(metin(ilk, QStringLiteral("LBL_BASLIK1")), QStringLiteral("ATATÜRK MTAL"));
    EXPECT_EQ(metin(ilk, QStringLiteral("LBL_BASLIK")),
              QStringLiteral("İŞLETME DEVLET KATKISI BORDROSU"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_DONEM")), QStringLiteral("2023 Mart"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_TARIH")), QStringLiteral("05.04.2023"));
    // The size is asserted before first() and last() are read, as both need a list that isn't
    // empty.
    const QStringList sira = metinler(ilk, QStringLiteral("FLD_SIRA"));
    ASSERT_EQ(sira.size(), 15);
    EXPECT_EQ(sira.first(), QStringLiteral("1"));
    EXPECT_EQ(sira.last(), QStringLiteral("15"));
    EXPECT_EQ(metinler(ilk, QStringLiteral("FLD_ISLETME")).at(2), QStringLiteral("İŞLETME 3"));
    // Index 2 is workplace 3: 3 × 100,10 = 300,30, printed with a decimal comma.
    EXPECT_EQ(metinler(ilk, QStringLiteral("FLD_UCRET")).at(2), QStringLiteral("300,30"));
    // Workplace 2 has 2 % 2 = 0 missing days. An empty QString compares equal to a null one, so
    // this holds for either.
    EXPECT_EQ(metinler(ilk, QStringLiteral("FLD_EKSIK_GUN")).at(1), QString()) << "0 prints empty";
    EXPECT_EQ(metinler(ilk, QStringLiteral("FLD_SGK_GUN")).at(1), QStringLiteral("60"));
    // 1 + ... + 15 = 120 students, 120 × 100,10 and 120 × 10,01 so far.
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_TOPLAM_OGRENCI")), QStringLiteral("120"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_TOPLAM_UCRET")), QStringLiteral("12.012,00"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_TOPLAM_KATKI")), QStringLiteral("1.201,20"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_ONAY1")), QStringLiteral("Okul Müdürü"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_ONAY2")), QStringLiteral("Hasan Kaya"));
    // Looked up with find directly, since the point is that no item exists at all, not that its
    // text is empty.
    EXPECT_EQ(ilk.find(QStringLiteral("FLD_ONAY21")), nullptr) << "no deputy unless asked";
    EXPECT_EQ(ilk.find(QStringLiteral("FLD_ONAY22")), nullptr);

    const report::Page& son = d.page(1);
    EXPECT_EQ(metinler(son, QStringLiteral("FLD_SIRA")),
              (QStringList{QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"),
                           QStringLiteral("19"), QStringLiteral("20")}));
    // The totals run on from the first page: 1 + ... + 20 = 210 students, not the 16 + ... + 20 =
    // 90 of this page alone. Likewise 210 × 100,10 = 21.021,00 and 210 × 10,01 = 2.102,10.
    EXPECT_EQ(metin(son, QStringLiteral("FLD_TOPLAM_OGRENCI")), QStringLiteral("210"));
    EXPECT_EQ(metin(son, QStringLiteral("FLD_TOPLAM_UCRET")), QStringLiteral("21.021,00"));
    EXPECT_EQ(metin(son, QStringLiteral("FLD_TOPLAM_KATKI")), QStringLiteral("2.102,10"));

    AR_DevletKatkisiIsletmeBordrosu yardimciyla(isletmeSatirlari(2), baslik(true));
    // The page is held by value because the document returned by calistir is a temporary that is
    // gone after this statement. The other tests that take a page by reference keep the document
    // in a variable.
    const report::Page s =
        calistir(QStringLiteral("AR_DevletKatkisiIsletmeBordrosu"), yardimciyla).page(0);
    EXPECT_EQ(metin(s, QStringLiteral("FLD_ONAY21")), QStringLiteral("Müdür Yardımcı"));
    EXPECT_EQ(metin(s, QStringLiteral("FLD_ONAY22")), QStringLiteral("Zeynep Acar"));
}

// Two workplaces with two students each; the second student of each brought the receipt.
std::vector<KatkiIsletmeSonucu> ikiIsletme()
{
    std::vector<KatkiIsletmeSonucu> isletmeler;
    for (int i = 0; i < 2; ++i) {
        KatkiIsletmeSonucu s;
        s.isletme.ad = i == 0 ? QStringLiteral("ORTAK OTOMOTİV") : QStringLiteral("KÜÇÜK ATÖLYE");
        // 20 and 5 employees fall on either side of the limit of 20 that the wage follow-up form
        // uses to pick its rates.
        s.isletme.personelSayisi = i == 0 ? 20 : 5;
        for (int k = 0; k < 2; ++k) {
            KatkiOgrenciSatiri o;
            o.okulNo = 1;
            o.kurumAdi = QStringLiteral("1-ATATÜRK MTAL");
            // i * 2 + k numbers the students 0 to 3 across both workplaces, so identity number,
            // school number and name are distinct for each.
            o.tcKimlikNo = QStringLiteral("1000000000%1").arg(i * 2 + k);
            o.ogrNo = QStringLiteral("00%1").arg(i * 2 + k);
            o.adSoyad = QStringLiteral("Öğrenci %1").arg(i * 2 + k);
            o.gun = 30;
            o.ucret = 1000.50;
            o.katki = 300.25;
            // k is 0 for the first student and 1 for the second, so each workplace has one student
            // with no missing days and no receipt, and one with a missing day and a receipt.
            o.eksikGun = k;
            o.dekont = k;
            o.koordinator = QStringLiteral("Veli Can");
            s.ogrenciler.push_back(o);
        }
        // Set by hand and kept equal to the students above: 2 × 1000,50 = 2001 and 2 × 300,25 =
        // 600,50. Changing a student's amounts or the number of students means changing these too.
        s.ucretToplami = 2001;
        s.katkiToplami = 600.5;
        isletmeler.push_back(s);
    }
    return isletmeler;
}

// The two workplaces' students with a total line after each.
QList<QStringList> ogrenciSatirlari()
{
    OgrenciListesiSecenekleri secenek;
    secenek.isletmeToplami = true;
    return OgrenciListesiSatirlari(ikiIsletme(), OgrenciListesi::Bordro, secenek);
}

TEST(KatkiRaporlari, StudentPayrollLeavesWorkplaceTotalLinesOutOfItsTotals)
{
    const QList<QStringList> satirlar = ogrenciSatirlari();
    // Two workplaces with two students and one total line each: 2 × (2 + 1) = 6. Index 2 is
    // therefore the first workplace's total line.
    ASSERT_EQ(satirlar.size(), 6);
    EXPECT_EQ(satirlar.at(2).at(4), IsletmeToplamiMetni());
    EXPECT_EQ(satirlar.at(2).at(6), QStringLiteral("2.001,00"));
    EXPECT_EQ(satirlar.at(0).at(8), QStringLiteral("ORTAK OTOMOTİV")) << "column 9: the workplace";
    EXPECT_EQ(satirlar.at(0).at(9), QStringLiteral("20")) << "column 10: its personnel count";

    AR_DevletKatkisiOgrenciBordrosu isleyici(satirlar, baslik());
    const report::Document d =
        calistir(QStringLiteral("AR_DevletKatkisiOgrenciBordrosu"), isleyici);
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& p = d.page(0);
    // Every row takes the next number, the total lines too.
    EXPECT_EQ(metinler(p, QStringLiteral("FLD_SIRA")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
    EXPECT_EQ(metinler(p, QStringLiteral("FLD_ADI_SOYADI")).at(2),
              QStringLiteral("İŞLETME TOPLAMI"));
    EXPECT_EQ(metinler(p, QStringLiteral("FLD_EKSIK_GUN")).at(0), QString());
    EXPECT_EQ(metinler(p, QStringLiteral("FLD_EKSIK_GUN")).at(1), QStringLiteral("1"));
    // Four students × 1000,50 = 4.002,00. Had the two total lines of 2.001,00 been added as well,
    // this would read 8.004,00; the contribution is 4 × 300,25 = 1.201,00 in the same way.
    EXPECT_EQ(metin(p, QStringLiteral("FLD_TOPLAM_UCRET")), QStringLiteral("4.002,00"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_TOPLAM_KATKI")), QStringLiteral("1.201,00"));
}

TEST(KatkiRaporlari, BankListAsksForTheTotalInFiguresAndWords)
{
    QList<QStringList> satirlar = isletmeSatirlari(2);
    // Overwrites the amount cell the bank list prints, as already formatted text. The total must
    // then come from reading such texts back, with the dot as thousands separator and the comma as
    // decimal sign. The amounts give both a thousands group and a non-zero fraction.
    satirlar[0][13] = QStringLiteral("2.000,00");
    satirlar[1][13] = QStringLiteral("540,30");
    AR_DevletKatkisiBankaListesi isleyici(satirlar, baslik());
    const report::Page p =
        calistir(QStringLiteral("AR_DevletKatkisiBankaListesi"), isleyici).page(0);
    EXPECT_EQ(metin(p, QStringLiteral("LBL_BASLIK")),
              QStringLiteral("İŞLETME ÖDENECEK DEVLET KATKISI LİSTESİ"));
    EXPECT_TRUE(metin(p, QStringLiteral("FLD_BASLIK"))
                    .startsWith(QStringLiteral(
                        "ÇANKAYA MALMÜDÜRLÜĞÜ ......./......./............... tarih ve ")));
    EXPECT_EQ(metinler(p, QStringLiteral("FLD_KATKI")),
              (QStringList{QStringLiteral("2.000,00"), QStringLiteral("540,30")}));
    // 2.000,00 + 540,30 = 2.540,30. The words below split the same sum into 2540 lira and 30
    // kuruş.
    EXPECT_EQ(metin(p, QStringLiteral("FLD_TOPLAM_KATKI1")), QStringLiteral("#2.540,30#TL'nin"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_YAZI")),
              QStringLiteral("Yalnız #İKİBİNBEŞYÜZKIRK#TL#OTUZ#Krş"));
    // Compared in full, so spacing counts, including the two spaces before "en".
    EXPECT_EQ(metin(p, QStringLiteral("LBL_RICA")),
              QStringLiteral("ilgililerin banka hesaplarına, mümkün olan  en hızlı yöntemle "
                             "aktarılmasını rica ederim."));
}

TEST(KatkiRaporlari, WageFollowUpFormOnePerCoordinatorAndWorkplace)
{
    std::vector<KatkiIsletmeSonucu> isletmeler(2);
    // The first and third students of the first workplace share a coordinator while the second has
    // another one, so rows in input order would split that coordinator's group.
    const QStringList koordinatorler = {QStringLiteral("Veli Can"), QStringLiteral("Ali Er"),
                                        QStringLiteral("Veli Can")};
    for (int i = 0; i < 2; ++i) {
        isletmeler[i].isletme.ad =
            i == 0 ? QStringLiteral("ORTAK OTOMOTİV") : QStringLiteral("KÜÇÜK ATÖLYE");
        // 20 and 19 sit right at the limit: 20 already takes the large workplace's rates, 19 still
        // the small one's.
        isletmeler[i].isletme.personelSayisi = i == 0 ? 20 : 19;
        for (int k = 0; k < (i == 0 ? 3 : 1); ++k) {
            KatkiOgrenciSatiri o;
            o.ogrNo = QStringLiteral("%1%2").arg(i).arg(k);
            o.adSoyad = QStringLiteral("Öğrenci %1%2").arg(i).arg(k);
            o.koordinator = i == 0 ? koordinatorler.at(k) : QStringLiteral("Veli Can");
            o.gun = 30;
            isletmeler[i].ogrenciler.push_back(o);
        }
    }
    const QList<QStringList> satirlar =
        OgrenciListesiSatirlari(isletmeler, OgrenciListesi::UcretTakip);
    // Cell 13 holds the coordinator and workplace joined by a space. The rows come sorted by this
    // text, which brings equal keys together; four rows with three different keys make the three
    // forms expected below.
    QStringList anahtarlar;
    for (const QStringList& s : satirlar)
        anahtarlar << s.at(13);
    EXPECT_EQ(anahtarlar, (QStringList{QStringLiteral("Ali Er ORTAK OTOMOTİV"),
                                       QStringLiteral("Veli Can KÜÇÜK ATÖLYE"),
                                       QStringLiteral("Veli Can ORTAK OTOMOTİV"),
                                       QStringLiteral("Veli Can ORTAK OTOMOTİV")}));

    // The four amounts are, in order, the small workplace's monthly wage and contribution, then
    // the large one's, as the pages checked below show.
    AR_OgrenciUcretTakipFormu isleyici(satirlar, QStringLiteral("ATATÜRK MTAL"),
                                       QStringLiteral("2023 Mart"), {6000, 1500, 10000, 3000});
    const report::Document d = calistir(QStringLiteral("AR_OgrenciUcretTakipFormu"), isleyici);
    ASSERT_EQ(d.pageCount(), 3);
    EXPECT_EQ(metin(d.page(0), QStringLiteral("LBL_OGRETMEN_ADI")), QStringLiteral("Ali Er"));
    EXPECT_EQ(metin(d.page(0), QStringLiteral("FLD_AYLIK_UCRET")), QStringLiteral("10.000,00"));
    // The daily figures are the monthly ones over 30 days: 10000 / 30 = 333,33 and 3000 / 30 =
    // 100,00 for the large workplace. The small one's contribution on the next page is 1500 / 30 =
    // 50,00.
    EXPECT_EQ(metin(d.page(0), QStringLiteral("FLD_GUNLUK_UCRET")), QStringLiteral("333,33"));
    EXPECT_EQ(metin(d.page(0), QStringLiteral("FLD_GUNLUK_KATKI")), QStringLiteral("100,00"));
    EXPECT_EQ(metin(d.page(1), QStringLiteral("FLD_ISLETME")), QStringLiteral("KÜÇÜK ATÖLYE"));
    EXPECT_EQ(metin(d.page(1), QStringLiteral("FLD_CALISAN_SAYISI")), QStringLiteral("19"));
    EXPECT_EQ(metin(d.page(1), QStringLiteral("FLD_AYLIK_UCRET")), QStringLiteral("6.000,00"))
        << "below 20: small";
    EXPECT_EQ(metin(d.page(1), QStringLiteral("FLD_GUNLUK_KATKI")), QStringLiteral("50,00"));
    // This form holds the two students of the shared key; the two forms before it have one student
    // each.
    EXPECT_EQ(metinler(d.page(2), QStringLiteral("FLD_SIRA")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}))
        << "numbers restart with every form";
    EXPECT_TRUE(metin(d.page(2), QStringLiteral("LBL_DIPNOT"))
                    .startsWith(QStringLiteral(
                        "(***) Aylık olarak öğrenciye işletme tarafından ödenecek ücret; Asgari "
                        "Ücret Net Tutarının (AGİ Hariç) %30")));
}

TEST(KatkiRaporlari, ReceiptListOfThoseWhoBroughtOrDidNot)
{
    KatkiIsletmeSonucu s;
    s.isletme.ad = QStringLiteral("ORTAK OTOMOTİV");
    for (int k = 0; k < 3; ++k) {
        KatkiOgrenciSatiri o;
        o.tcKimlikNo = QStringLiteral("1000000000%1").arg(k);
        // Only the middle of the three students has a receipt, so the two filters give lists of
        // different sizes, 2 without and 1 with, and a swapped filter can't pass.
        o.dekont = k == 1 ? 1 : 0;
        o.katki = 100;
        s.ogrenciler.push_back(o);
    }
    OgrenciListesiSecenekleri getirmeyenler;
    getirmeyenler.getirenler = false;
    const QList<QStringList> satirlar =
        OgrenciListesiSatirlari({s}, OgrenciListesi::Dekont, getirmeyenler);
    ASSERT_EQ(satirlar.size(), 2);
    // With the options left at their defaults, the receipt list keeps the students who brought
    // one.
    EXPECT_EQ(OgrenciListesiSatirlari({s}, OgrenciListesi::Dekont).size(), 1);

    // The false here selects the heading for those who did not bring it. It is passed apart from
    // the filter used to build the rows, so the two have to be kept in step.
    AR_OgrenciDekontListesi isleyici(satirlar, QStringLiteral("ATATÜRK MTAL"),
                                     QStringLiteral("2023 Mart"), false,
                                     QStringLiteral("05.04.2023"));
    const report::Document belge = calistir(QStringLiteral("AR_OgrenciDekontListesi"), isleyici);
    const report::Page& p = belge.page(0);
    EXPECT_EQ(metin(p, QStringLiteral("LBL_BASLIK")),
              QStringLiteral("2023 Mart DÖNEMİ DEKONT GETİRMEYEN ÖĞRENCİLER LİSTESİ"));
    // Titled by the list's heading, not by the school's name printed larger above it.
    EXPECT_EQ(belge.displayTitle(), QStringLiteral("2023 Mart DÖNEMİ DEKONT GETİRMEYEN ÖĞRENCİLER LİSTESİ"));
    EXPECT_EQ(metinler(p, QStringLiteral("FLD_TC_KIMLIK_NO")),
              (QStringList{QStringLiteral("10000000000"), QStringLiteral("10000000002")}));
    EXPECT_EQ(metinler(p, QStringLiteral("FLD_ISLETME")).at(0), QStringLiteral("ORTAK OTOMOTİV"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_TARIH")), QStringLiteral("05.04.2023"));
}

// Gathers all five reports in one collector, writes a single PDF and reads it back as text. It
// checks that Turkish letters and amounts survive the way through the file, and that totals stay
// with their own page.
TEST(KatkiRaporlari, PayrollsThroughPdfKeepTheirTexts)
{
    TempFolder klasor;
    report::Collector toplayici = AR_BosListe();
    // Sixteen rows are one more than a page holds, so the bank list comes out on two pages with
    // different running totals.
    AR_DevletKatkisiBankaListesi banka(isletmeSatirlari(16), baslik());
    report::Report bankaRaporu(KatkiRaporDuzeni(QStringLiteral("AR_DevletKatkisiBankaListesi")),
                               &banka);
    toplayici.append(bankaRaporu);
    AR_DevletKatkisiOgrenciBordrosu ogrenci(ogrenciSatirlari(), baslik());
    report::Report ogrenciRaporu(
        KatkiRaporDuzeni(QStringLiteral("AR_DevletKatkisiOgrenciBordrosu")), &ogrenci);
    toplayici.append(ogrenciRaporu);
    AR_DevletKatkisiIsletmeBordrosu isletme(isletmeSatirlari(2), baslik());
    report::Report isletmeRaporu(
        KatkiRaporDuzeni(QStringLiteral("AR_DevletKatkisiIsletmeBordrosu")), &isletme);
    toplayici.append(isletmeRaporu);
    AR_OgrenciUcretTakipFormu takip(
        OgrenciListesiSatirlari(ikiIsletme(), OgrenciListesi::UcretTakip),
        QStringLiteral("ATATÜRK MTAL"), QStringLiteral("2023 Mart"), {6000, 1500, 10000, 3000});
    report::Report takipRaporu(KatkiRaporDuzeni(QStringLiteral("AR_OgrenciUcretTakipFormu")),
                               &takip);
    toplayici.append(takipRaporu);
    AR_OgrenciDekontListesi dekont(OgrenciListesiSatirlari(ikiIsletme(), OgrenciListesi::Dekont),
                                   QStringLiteral("ATATÜRK MTAL"), QStringLiteral("2023 Mart"),
                                   true, QStringLiteral("05.04.2023"));
    report::Report dekontRaporu(KatkiRaporDuzeni(QStringLiteral("AR_OgrenciDekontListesi")),
                                &dekont);
    toplayici.append(dekontRaporu);
    // Bank list 2, student payroll 1, workplace payroll 1, follow-up forms 2 and receipt list 1
    // make 7; the collector itself adds no page.
    ASSERT_EQ(toplayici.pageCount(), 7);
    const QString pdf = klasor.file(QStringLiteral("bordro.pdf"));
    ASSERT_TRUE(toplayici.writePdf(pdf));

    // Needs the pdftotext tool on the machine running the test; "-" sends the text to standard
    // output and -layout keeps the cells of a row on one line. From here to the end of the test
    // this variable hides the helper function metin.
    const QString metin =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The texts are spread over all five reports, so one that lost its content would be noticed.
    // They are plain UTF-8 literals, hence the conversion before searching.
    for (const char* beklenen :
         {"İŞLETME ÖDENECEK DEVLET KATKISI LİSTESİ", "İŞLETME 16", "#TL'nin",
          "İŞLETME DEVLET KATKISI BORDROSU", "İŞLETME TOPLAMI", "4.002,00", "Okul Müdürü",
          "Hasan Kaya", "ATATÜRK MTAL", "İŞLETME 2", "ÖĞRENCİ AYLIK ÜCRET TAKİP FORMU",
          "Koordinatör Öğretmen", "Eğitim Sorumlusu", "Yetkilisi", "Veli Can", "10.000,00",
          "2023 Mart DÖNEMİ DEKONT GETİREN ÖĞRENCİLER LİSTESİ", "Öğrenci 3"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
    // The first bank page's words ask for its fifteen workplaces, the second for all sixteen.
    const QStringList sayfalar = metin.split(u'\f');
    // pdftotext ends each page with a form feed, so the parts follow the page order and the bank
    // list, appended first, takes the first two. Its totals are 120 × 10,01 = 1.201,20 and, with
    // the sixteenth workplace, 136 × 10,01 = 1.361,36.
    ASSERT_GE(sayfalar.size(), 2);
    EXPECT_TRUE(sayfalar.at(0).contains(QStringLiteral("#1.201,20#TL'nin")))
        << sayfalar.at(0).toStdString();
    EXPECT_TRUE(sayfalar.at(1).contains(QStringLiteral("#1.361,36#TL'nin")))
        << sayfalar.at(1).toStdString();
}

} // namespace
