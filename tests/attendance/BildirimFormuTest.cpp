// The attendance notification form's layouts and window on a small school: what the cells
// show for real month rows (namesakes, the 15th-to-14th period), the half-page and weekly
// pages, the window driven unseen as the duty-forms run drives it, and the mailing runs.
#include "attendance/forms/BildirimCalismasi.h"
#include "attendance/forms/BildirimDosyalari.h"
#include "attendance/forms/devamsizlik_bildirme_formu.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/attendance/DevamTestOrtami.h"
#include "tests/platform/office/XlsReadBack.h"
#include "tests/support/IsletmeAdiYazimlari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include <functional>

namespace nuvri::test {
namespace {

// An item that is absent and one that is blank both give an empty text, so a check for an empty
// cell holds in either case. For names that repeat on a page, once per student, the tests use
// findAll instead.
QString hucre(const report::Page& sayfa, const QString& ad)
{
    const report::PageItem* i = sayfa.find(ad);
    return i ? i->text : QString();
}

QString hucre(const report::Page& sayfa, const char* ad)
{
    return hucre(sayfa, QString::fromLatin1(ad));
}

// The "S" line of a monthly slot as one text, "." for an empty cell.
QString sSatiri(const report::Page& sayfa, const QString& onEk, int gunSayisi = 31)
{
    // One character stands for one day, so the position in the result is the day's position in the
    // slot. A cell of blanks counts as empty. With onEk "FLD_S_" the cells read are FLD_S_1 to
    // FLD_S_31.
    QString s;
    for (int k = 1; k <= gunSayisi; ++k) {
        const QString h = hucre(sayfa, onEk + QString::number(k));
        s += h.trimmed().isEmpty() ? QStringLiteral(".") : h;
    }
    return s;
}

class BildirimFormuTesti : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        // Calendar rows with their weekday digits, as the calendar window keeps them.
        for (int p = 1; p <= DonemAyTablosu::kAySayisi; ++p) {
            // The table supplies the year and month of each position, so the rows updated are
            // those of the school year that the base fixture set up.
            const DonemAyTablosu& t = donemAyTablosu();
            const int yil = t.gYilKodu[static_cast<size_t>(p)];
            const int ay = t.gAyKodu[static_cast<size_t>(p)];
            QString gunler;
            // Builds 31 characters, one per day: 1 for Monday to 7 for Sunday, and X for a day the
            // month does not have. March 2024 begins on a Friday and so starts "567"; February
            // 2024 has 29 digits followed by "XX".
            for (int g = 1; g <= 31; ++g)
                gunler += g <= QDate(yil, ay, 1).daysInMonth() ? QString::number(QDate(yil, ay, g).dayOfWeek())
                                                                : QStringLiteral("X");
            sql(QStringLiteral("UPDATE Sb_Takvim SET Takvim_Gun = ? WHERE Takvim_YilKodu = ? AND Takvim_AyKodu = ?"),
                {gunler, yil, ay});
        }
        // March 2024 is the working month unless a test chooses another.
        calismaAyi(2024, 3);
    }

    // Stores a student together with his workplace and coordinator. The identity number is "1" and
    // the student number padded to ten digits, so "101" gives "10000000101", and different numbers
    // give different identities. The default teacher is the one secim() selects; a student given
    // another teacher needs that teacher added to the selection.
    OgrenciTanimi ogrenci(const QString& no, const QString& adi, const QString& soyadi, const QString& isletme,
                          const QString& ogretmen = QStringLiteral("Ali Kaya"))
    {
        OgrenciTanimi o = kisi(no, adi, soyadi, QStringLiteral("1") + no.rightJustified(10, u'0'));
        o.isyeri = isletme;
        ogrenciEkle(o);
        koordinatorYap(o, ogretmen);
        return o;
    }

    // Sets the month's total string directly: character n is the code of day n, so "XYS" means X
    // on the 1st, Y on the 2nd and S on the 3rd. devamYaz has to run first, because the UPDATE
    // changes an existing row and would match nothing without it. Padding to 31 keeps a position
    // for every day.
    void toplamYaz(const OgrenciTanimi& o, int yil, int ay, const QString& toplam)
    {
        devamYaz(o, yil, ay, QString());
        sql(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_toplam_devamsizlik = ? WHERE D_Yil = ? AND D_Ay_Kod = ? "
                           "AND D_OgrNo = ?"),
            {toplam.leftJustified(31, u' '), QString::number(yil), QString::number(ay), noktasiz(o.no)});
    }

    // The file paths come from the same functions the tests use to look for the files, so both
    // sides agree on names cleaned of unsuitable characters.
    static BildirimOgretmeni ogretmen(const QString& adi, const QString& soyadi, const QString& eposta = {})
    {
        BildirimOgretmeni o;
        o.isaretli = true;
        o.adi = adi;
        o.soyadi = soyadi;
        o.adSoyad = adi + u' ' + soyadi;
        o.eposta = eposta;
        o.pdfYolu = BildirimPdfYolu(adi, soyadi);
        o.excelYolu = BildirimExcelYolu(adi, soyadi);
        return o;
    }

    // A selection with the teacher Ali Kaya, the given workplaces all ticked and March 2024 as the
    // month. In these tests listeTipi 0 is a monthly form, 2 the form with two blocks per page,
    // and 5 the weekly A4 page.
    BildirimSecimleri secim(int listeTipi, const QStringList& isletmeler)
    {
        BildirimSecimleri s;
        s.ogretmenler.push_back(ogretmen(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("ali@okul.tr")));
        for (const QString& i : isletmeler)
            s.isletmeler.push_back({true, i});
        s.alanlar = QStringList{QStringLiteral("BİLİŞİM")};
        s.listeTipi = listeTipi;
        s.girdi.ayMetni = QStringLiteral("2024/Mart");
        s.girdi.belgeTarihi = QDate(2024, 4, 2);
        s.girdi.devamsizliklar = true;
        s.girdi.yarimGunler = true;
        return s;
    }

    // For tests that need the pages alone; those that also compare the student rows call
    // BildirimSayfalariniHazirla themselves.
    report::Document sayfalar(const BildirimSecimleri& s)
    {
        std::vector<BildirimSatiri> satirlar;
        return BildirimSayfalariniHazirla(s, satirlar).sayfalar;
    }
};

TEST_F(BildirimFormuTesti, MonthlyFormFindsEachStudentsOwnMonthRowByNumber)
{
    // Two students of one name: each gets the codes of his own number.
    const OgrenciTanimi a = ogrenci(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Yıldız"), QStringLiteral("BETA"));
    // Same first name, surname and workplace as the student above, so the number is what tells
    // their month rows apart.
    const OgrenciTanimi b = ogrenci(QStringLiteral("102"), QStringLiteral("Ali"), QStringLiteral("Yıldız"), QStringLiteral("BETA"));
    toplamYaz(a, 2024, 3, QStringLiteral("XYS"));
    // Two blanks come first, so R, İ and F fall on the 3rd, 4th and 5th.
    toplamYaz(b, 2024, 3, QStringLiteral("  RİF"));
    ogrenci(QStringLiteral("103"), QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("GAMA"));
    sql(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Isveren_Vekili) VALUES ('BETA', 'Bora Beta'), "
                       "('GAMA', 'Gül Gama')"));

    BildirimSecimleri s = secim(0, {QStringLiteral("BETA"), QStringLiteral("GAMA")});
    s.girdi.barkod = true;
    const report::Document d = sayfalar(s);
    // A page per workplace; each page's heading, signatures and barcode are its own.
    ASSERT_EQ(d.pageCount(), 2);
    // Prepared a second time to get at the rows behind the pages: 0 and 1 are the two students at
    // BETA, 2 is the one at GAMA. That is why the second page is compared with row 2.
    std::vector<BildirimSatiri> satirlar;
    BildirimSayfalariniHazirla(s, satirlar);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const report::Page& sayfa = d.page(i);
        const BildirimSatiri& ilk = satirlar.at(i == 0 ? 0 : 2);
        EXPECT_EQ(hucre(sayfa, "FLD_ISLETME_ADI"), ilk.isletme);
        EXPECT_EQ(hucre(sayfa, "fldBarkodNo"), ilk.barkod);
        EXPECT_EQ(hucre(sayfa, "FLD_ISLETME_YETKILISI"), i == 0 ? QStringLiteral("Bora Beta") : QStringLiteral("Gül Gama"));
    }
    EXPECT_NE(satirlar.at(0).barkod, satirlar.at(2).barkod);
    const report::Page& p = d.page(0);
    // The student lines of a page repeat the same item names, so index 0 is student 101 and index
    // 1 is student 102.
    const auto adlar = p.findAll(QStringLiteral("FLD_NUMARA"));
    ASSERT_EQ(adlar.size(), 2u);
    const auto sLer = p.findAll(QStringLiteral("FLD_S_1"));
    ASSERT_EQ(sLer.size(), 2u);
    // The stored code X is printed as D.
    EXPECT_EQ(sLer[0]->text, QStringLiteral("D"));
    EXPECT_EQ(p.findAll(QStringLiteral("FLD_S_3"))[1]->text, QStringLiteral("R"));
    EXPECT_EQ(p.findAll(QStringLiteral("FLD_S_1"))[1]->text, QString());
    // Unexcused days of "XYS": X counts 1, Y a half and S 1, together 2,5.
    EXPECT_EQ(p.findAll(QStringLiteral("FLD_OZRS"))[0]->text, QStringLiteral("2,5"));
    EXPECT_EQ(p.findAll(QStringLiteral("FLD_OZR"))[1]->text, QStringLiteral("3")); // R, İ and F in mode B
    EXPECT_EQ(p.findAll(QStringLiteral("FLD_OZRS"))[1]->text, QStringLiteral("0"));
    EXPECT_EQ(hucre(p, "FLD_AITOLDUGU_AY"), QStringLiteral("2024/Mart"));
    EXPECT_EQ(hucre(p, "FLD_DUZENLEME_TARIHI"), QStringLiteral("02.04.2024"));
    EXPECT_EQ(hucre(p, "FLD_ISLETME_ADI"), QStringLiteral("BETA"));
    EXPECT_EQ(hucre(p, "FLD_CALISMA_ARALIGI"), QStringLiteral("01.Mart.2024 - 31.Mart.2024"));
}

TEST_F(BildirimFormuTesti, FifteenthToFourteenthShowsEachDayUnderItsOwnNumber)
{
    // Switches the period before the pages are made; March's form then runs from 15 February to 14
    // March.
    onbestenOnDorde(true);
    const OgrenciTanimi a = ogrenci(QStringLiteral("7"), QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("BETA"));
    // February 2024: R on the 15th, X on the 29th; March: S on the 1st, İ on the 14th, X on
    // the 20th (outside the period).
    toplamYaz(a, 2024, 2, QString(14, u' ') + QStringLiteral("R") + QString(13, u' ') + QStringLiteral("X"));
    // S is on the 1st, 12 blanks lead to İ on the 14th, and 5 more to X on the 20th. That last X
    // must appear neither in the cells nor in the totals.
    toplamYaz(a, 2024, 3, QStringLiteral("S") + QString(12, u' ') + QStringLiteral("İ") + QString(5, u' ') + QStringLiteral("X"));

    const report::Document d = sayfalar(secim(0, {QStringLiteral("BETA")}));
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& p = d.page(0);
    // The heading of position n is Label(n + 5). February takes positions 1 to 17, for the days 15
    // to 31, and March 18 to 31, for the days 1 to 14.
    EXPECT_EQ(hucre(p, "Label6"), QStringLiteral("15"));  // position 1
    EXPECT_EQ(hucre(p, "Label20"), QStringLiteral("29")); // position 15
    EXPECT_EQ(hucre(p, "Label23"), QStringLiteral("1"));  // position 18
    // Positions 1 (15 February), 15 (29 February), 18 (1 March) and 31 (14 March).
    const QString beklenen = QStringLiteral("R") + QString(13, u'.') + QStringLiteral("D..S") + QString(12, u'.') +
                             QStringLiteral("İ");
    // The two dots between D and S are positions 16 and 17, for 30 and 31 February, which do not
    // exist in 2024.
    EXPECT_EQ(sSatiri(p, QStringLiteral("FLD_S_")), beklenen);
    // R and İ make the two excused days, 29 February's X and 1 March's S the two unexcused ones.
    // The X on 20 March would have made it three.
    EXPECT_EQ(hucre(p, "FLD_OZR"), QStringLiteral("2"));
    EXPECT_EQ(hucre(p, "FLD_OZRS"), QStringLiteral("2"));
}

TEST_F(BildirimFormuTesti, TwoPerPageKeepsEachWorkplaceOnItsOwnHalfAndLeavesEmptySlotsEmpty)
{
    // Seven students are more than one block of five, so ALFA runs on into the lower block of its
    // page.
    for (int i = 1; i <= 7; ++i) {
        const OgrenciTanimi o = ogrenci(QString::number(100 + i), QStringLiteral("A%1").arg(i), QStringLiteral("B"),
                                        QStringLiteral("ALFA"));
        toplamYaz(o, 2024, 3, QStringLiteral("X"));
    }
    ogrenci(QStringLiteral("201"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("BETA"));

    const report::Document d = sayfalar(secim(2, {QStringLiteral("ALFA"), QStringLiteral("BETA")}));
    // ALFA's students fill 5 + 2 slots of the first page. BETA does not take the three slots left
    // over, but begins a page of its own.
    ASSERT_EQ(d.pageCount(), 2);
    const report::Page& p1 = d.page(0);
    // In FLD_NUMARA the first digit is the block and the second the slot: 15 is the fifth slot of
    // the upper block, 21 the first of the lower one.
    EXPECT_EQ(hucre(p1, "FLD_NUMARA15"), QStringLiteral("105"));
    EXPECT_EQ(hucre(p1, "FLD_NUMARA21"), QStringLiteral("106"));
    EXPECT_EQ(hucre(p1, "FLD_NUMARA22"), QStringLiteral("107"));
    EXPECT_EQ(hucre(p1, "FLD_NUMARA23"), QString());
    EXPECT_EQ(hucre(p1, "FLD_S2_2_1"), QStringLiteral("D"));
    // This layout prints totals with one decimal, so a single X gives "1,0", where the monthly
    // form prints whole numbers bare.
    EXPECT_EQ(hucre(p1, "FLD_OZRS_2_2"), QStringLiteral("1,0"));
    // Student 107 is the last, in lower slot 2. Slot 3 has no student, so its day cells and totals
    // stay blank instead of showing zeros.
    EXPECT_EQ(hucre(p1, "FLD_S2_3_1"), QString());
    EXPECT_EQ(hucre(p1, "FLD_OZRS_2_3"), QString());
    EXPECT_EQ(hucre(p1, "FLD_ISLETME_ADI1"), QStringLiteral("ALFA"));
    EXPECT_EQ(hucre(p1, "FLD_ISLETME_ADI2"), QStringLiteral("ALFA"));
    // The next workplace starts in the upper block of the next page; slots of the earlier
    // page never show through.
    const report::Page& p2 = d.page(1);
    EXPECT_EQ(hucre(p2, "FLD_NUMARA11"), QStringLiteral("201"));
    EXPECT_EQ(hucre(p2, "FLD_ISLETME_ADI1"), QStringLiteral("BETA"));
    EXPECT_EQ(hucre(p2, "FLD_OZRS_1"), QString()); // no month row: totals stay empty
    EXPECT_EQ(hucre(p2, "FLD_NUMARA12"), QString());
    EXPECT_EQ(hucre(p2, "FLD_S1_2_1"), QString());
    EXPECT_EQ(hucre(p2, "FLD_NUMARA21"), QString());
    EXPECT_EQ(hucre(p2, "FLD_ISLETME_ADI2"), QString());
}

TEST_F(BildirimFormuTesti, WeeklyA4PageEndsAtAChangeOfWorkplace)
{
    for (int i = 1; i <= 3; ++i)
        ogrenci(QString::number(100 + i), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ALFA"));
    const OgrenciTanimi b = ogrenci(QStringLiteral("201"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("BETA"));
    // Week 1 of May 2024: Wednesday the 1st to Sunday the 5th.
    calismaAyi(2024, 5);
    // The leading blank is the 1st, so X is on the 2nd, Y on the 3rd, İ on the 4th, C on the 5th
    // and F on the 7th. Week 1 ends on Sunday the 5th, which keeps F off the page.
    toplamYaz(b, 2024, 5, QStringLiteral(" XYİC F"));
    BildirimSecimleri s = secim(5, {QStringLiteral("ALFA"), QStringLiteral("BETA")});
    const DonemAyTablosu& t = donemAyTablosu();
    // Read after calismaAyi(2024, 5), because the position selects which month's weekday and
    // holiday strings feed the week's columns.
    const int p = oturum().gIslemAySirasi;
    s.girdi.haftaGunleri = HaftaGunSutunlari(1, QDate(2024, 5, 1), t.gTakvimGun[static_cast<size_t>(p)],
                                             t.gTakvimTatil[static_cast<size_t>(p)]);

    const report::Document d = sayfalar(s);
    // BETA's student does not follow in ALFA's fourth slot; the change of workplace opens the
    // second page.
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(hucre(d.page(0), "FLD_NUMARA13"), QStringLiteral("103"));
    EXPECT_EQ(hucre(d.page(0), "FLD_NUMARA14"), QString());
    EXPECT_EQ(hucre(d.page(0), "FLD_ISLETME_ADI1"), QStringLiteral("ALFA"));
    const report::Page& beta = d.page(1);
    EXPECT_EQ(hucre(beta, "FLD_NUMARA11"), QStringLiteral("201"));
    EXPECT_EQ(hucre(beta, "FLD_ISLETME_ADI1"), QStringLiteral("BETA"));
    EXPECT_EQ(hucre(beta, "FLD_CALISMA_ARALIGI1"), QStringLiteral("01.05.2024-05.05.2024"));
    // The columns begin with the first day of the week that lies in the month, here a Wednesday,
    // not with Monday. Five days are used and the sixth column stays blank.
    EXPECT_EQ(hucre(beta, "LBL_GUN11"), QStringLiteral("01.05.2024\nÇARŞAMBA"));
    EXPECT_EQ(hucre(beta, "LBL_GUN14"), QStringLiteral("04.05.2024\nCUMARTESİ\nTATİL"));
    EXPECT_EQ(hucre(beta, "LBL_GUN16"), QString());
    // Days 1 to 5 ("  XYİC" shifted: day 1 blank), C not shown in A4, F on day 6 is outside.
    EXPECT_EQ(sSatiri(beta, QStringLiteral("FLD_S1_1_"), 7), QStringLiteral(".DYİ..."));
    // İ alone is excused, giving 1,0. X and Y give 1 + 0,5 = 1,5 unexcused; C adds to neither.
    EXPECT_EQ(hucre(beta, "FLD_OZR_1"), QStringLiteral("1,0"));
    EXPECT_EQ(hucre(beta, "FLD_OZRS_1"), QStringLiteral("1,5"));
}

TEST_F(BildirimFormuTesti, WindowDrivenUnseenGivesThePagesOfItsPrintRun)
{
    // The window reads its teacher, field and workplace lists from the database when it is made,
    // so these records must exist before the loop builds one.
    ogretmenEkle(QStringLiteral("Ali"), QStringLiteral("Kaya"));
    sql(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_ogretmen_bolum_adi = 'BİLİŞİM'"));
    sql(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('BİLİŞİM')"));
    for (int i = 1; i <= 7; ++i) {
        const OgrenciTanimi o = ogrenci(QString::number(100 + i), QStringLiteral("A%1").arg(i), QStringLiteral("B"),
                                        QStringLiteral("ALFA"));
        // Student i is absent on day i + 1, a different day for each, so a code printed on another
        // student's line makes the page texts differ.
        toplamYaz(o, 2024, 3, QString(i, u' ') + QStringLiteral("X"));
    }
    // The apostrophe tests the quoted name list: the name has to survive quoting and splitting in
    // liste.Isletmeler and still find its student.
    ogrenci(QStringLiteral("201"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("O'NEIL"));

    // A new window for each layout, so no rows or members are carried over from the one before.
    for (int tip = 0; tip <= 2; ++tip) {
        SCOPED_TRACE(tip);
        devamsizlik_bildirme_formu pencere;
        pencere.OPT_LISTE_TIPI(tip)->setChecked(true);
        pencere.chkBarkod()->setChecked(true);
        pencere.findChild<QCheckBox*>(QStringLiteral("CHK_DVM"))->setChecked(true);
        pencere.vaSprOgretmen()->setChecked(1, 1, true);

        // The print run, as "YAZDIR" prepares it.
        std::vector<BildirimSatiri> satirlar;
        // The pages of the ordinary print run serve as the expected result; what the member-driven
        // run below produces must match them text for text.
        const report::Document baski = BildirimSayfalariniHazirla(pencere.Secimler(), satirlar).sayfalar;

        // The duty-forms run: teacher members, workplaces one by one with fillers for two per page.
        pencere.OgrenciListesiniTemizle();
        pencere.liste.OGRETMEN_ADI_SOYADI = QStringLiteral("Ali Kaya");
        pencere.liste.OGRETMEN_ADI = QStringLiteral("Ali");
        pencere.liste.ogretmen_soyadi = QStringLiteral("Kaya");
        pencere.liste.SAYFA_BOLUM = 1;
        pencere.ISLETME_DOLDUR();
        if (tip == 2) {
            // The quoted list is split once, before the first pass. The body can therefore
            // overwrite liste.Isletmeler with a single name without disturbing the loop.
            for (const QString& i : TirnakliListeAdlari(pencere.liste.Isletmeler)) {
                pencere.liste.Isletmeler = TirnakliAd(i);
                pencere.ogrencileri_goster();
                // Fillers complete the workplace just listed, so the next one starts on a page of
                // its own, as in the print run. They must be added before the next workplace's
                // students.
                pencere.DolguSatirlariEkle();
            }
        } else {
            pencere.ogrencileri_goster();
        }
        EXPECT_EQ(pencere.SPR_OGRENCI()->text(8, 9), QStringLiteral("2")); // a filler line, or the eighth student
        const report::Document gorev = pencere.BildirimSayfalari();
        ASSERT_EQ(gorev.pageCount(), baski.pageCount());
        // Two empty documents would also agree, and the comparison below would then check nothing.
        ASSERT_GT(gorev.pageCount(), 0);
        for (int i = 0; i < gorev.pageCount(); ++i)
            EXPECT_EQ(gorev.page(i).texts(), baski.page(i).texts()) << i;
    }
}

// A workplace typed in two letter cases is one row of the workplace grid, in Turkish order, and
// the work-day codes the monthly layouts shade by are those of all its students.
TEST_F(BildirimFormuTesti, AWorkplaceTypedInTwoLetterCasesIsOneTickedRowWithAllItsStudents)
{
    QStringList beklenen;
    int no = 300;
    // Each name is entered in both of its spellings, one student per spelling: six students,
    // numbered 301 to 306, with the codes K301 to K306.
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari)
        for (const char* ad : {y.kayitli, y.yazilan}) {
            OgrenciTanimi o =
                kisi(QString::number(++no), QStringLiteral("A"), QStringLiteral("B"),
                     QStringLiteral("1") + QString::number(no).rightJustified(10, u'0'));
            o.isyeri = QString::fromUtf8(ad);
            o.gunKodu = QStringLiteral("K%1").arg(no);
            ogrenciEkle(o);
        }
    devamsizlik_bildirme_formu pencere;
    QStringList satirlar;
    // Rows count from 1 and column 2 holds the name. Both sides are compared in Turkish capitals,
    // so the test does not depend on which of the two spellings the grid shows.
    for (int r = 1; r <= pencere.vaSprIsletme()->maxRows(); ++r)
        satirlar << TurkceBuyukHarf(pencere.vaSprIsletme()->text(r, 2));
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("IŞIK"), QStringLiteral("İPEK HALI"),
                                     QStringLiteral("YILDIZ OTO")}));
    // The codes are kept by student number. A lookup by the one spelling shown in the grid would
    // find three of them; six are expected. The test ticks nothing itself, so the rows count as
    // the window opens them.
    const QHash<QString, QString> kodlar = pencere.Girdi().isletmeGunKodlari;
    EXPECT_EQ(kodlar.size(), 6);
    for (int n = 301; n <= no; ++n)
        EXPECT_EQ(kodlar.value(QString::number(n)), QStringLiteral("K%1").arg(n)) << n;
}

TEST_F(BildirimFormuTesti, MonthChoiceMovesTheWorkingMonthAndItsWeeks)
{
    devamsizlik_bildirme_formu pencere;
    // March 2024 begins on a Friday, so its first week starts on the 1st and not on a Monday.
    EXPECT_EQ(pencere.CMB_HAFTA()->itemText(0), QStringLiteral("1.Hafta (01.03.2024)"));
    EXPECT_EQ(pencere.wtarih()->date(), QDate::currentDate());
    const int mayis = pencere.CMB_AY()->findText(QStringLiteral("2024/Mayıs"));
    // findText gives -1 when the month is missing, and 0 is the empty entry; neither would do for
    // the rest of the test.
    ASSERT_GT(mayis, 0);
    pencere.CMB_AY()->setCurrentIndex(mayis);
    // Setting the index from code does not emit activated, which Qt sends when a user picks an
    // entry, so the test emits it itself.
    Q_EMIT pencere.CMB_AY()->activated(mayis);
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 5);
    // May 2024 starts on a Wednesday: 1–5, 6–12, 13–19, 20–26 and 27–31 make five weeks.
    EXPECT_EQ(pencere.CMB_HAFTA()->count(), 5);
    EXPECT_EQ(pencere.CMB_HAFTA()->itemText(1), QStringLiteral("2.Hafta (06.05.2024)"));
    EXPECT_EQ(pencere.SPR_GUNLER()->text(1, 9), QStringLiteral("01.05.2024\nÇARŞAMBA"));
    // Column 9 is the first day of the chosen week. Its five days end at column 13, so column 14
    // is blank.
    EXPECT_EQ(pencere.SPR_GUNLER()->text(1, 14), QString());
    // The empty entry stands for the first month of the school year.
    pencere.CMB_AY()->setCurrentIndex(0);
    Q_EMIT pencere.CMB_AY()->activated(0);
    // Entry 0 is replaced by entry 1, so the box shows the month actually in use.
    EXPECT_EQ(pencere.CMB_AY()->currentIndex(), 1);
    EXPECT_EQ(oturum().gIslemAySirasi, 1);
}

// The bulk mail window as the runs find it in the registry: it records the rows it is given.
struct KaydedilenPostalar {
    // Static, because the run creates the recording window itself and the test has no pointer to
    // it; the rows must still be there after the window is gone.
    static inline QList<QStringList> satirlar;
};

class PostaKaydedici : public QDialog {
public:
    explicit PostaKaydedici(QWidget* ust) : QDialog(ust)
    {
        auto* g = new grid::SpreadGrid(this);
        g->setObjectName(QStringLiteral("vaSpread1"));
        g->setMaxCols(6);
        m_izgara = g;
    }
    // Returns at once without an event loop, so the run is not held up waiting for a clerk.
    // Earlier rows are dropped first, leaving those of the latest opening. Columns 3 to 6 are the
    // teacher, the address, the file and the subject.
    int exec() override
    {
        KaydedilenPostalar::satirlar.clear();
        for (int r = 1; r <= m_izgara->maxRows(); ++r)
            KaydedilenPostalar::satirlar << QStringList{m_izgara->text(r, 3), m_izgara->text(r, 4), m_izgara->text(r, 5),
                                                        m_izgara->text(r, 6)};
        return Accepted;
    }

private:
    grid::SpreadGrid* m_izgara;
};

TEST_F(BildirimFormuTesti, PdfRunWritesOneFilePerTeacherInsideTheMailFolder)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ALFA"));
    // A teacher's name containing "/../" must not act as a path. The separators and dots are
    // dropped from the file name, so "Ali/../x" with "Kaya" becomes "AlixKaya".
    ogrenci(QStringLiteral("2"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("ALFA"), QStringLiteral("Ali/../x Kaya"));
    ogrenci(QStringLiteral("3"), QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("ALFA"), QStringLiteral("Veli Can"));

    BildirimSecimleri s = secim(0, {QStringLiteral("ALFA")});
    s.ogretmenler.push_back(ogretmen(QStringLiteral("Ali/../x"), QStringLiteral("Kaya"), QStringLiteral("x@okul.tr")));
    s.ogretmenler.push_back(ogretmen(QStringLiteral("Veli"), QStringLiteral("Can"))); // no address
    s.ogretmenler.push_back(ogretmen(QStringLiteral("Nur"), QStringLiteral("Ak"), QStringLiteral("nur@okul.tr")));
    // Files of an earlier run: every teacher row's file goes before the run.
    QDir().mkpath(EPostaKlasoru());
    // A file is planted for each of the four teachers, including the two who will get none, so it
    // can be seen that old files are removed even where no new one follows.
    for (const BildirimOgretmeni& o : s.ogretmenler) {
        QFile f(o.pdfYolu);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << o.pdfYolu.toStdString();
        f.write("eski");
    }

    std::vector<BildirimSatiri> satirlar;
    const BildirimGonderimSonucu sonuc = BildirimPdfleriniYaz(s, satirlar);
    EXPECT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join(u'|').toStdString();
    // Ali and the teacher with the odd name are mailed. Veli has a student but no address, and Nur
    // has an address but no student.
    ASSERT_EQ(sonuc.postalar.size(), 2);
    EXPECT_EQ(sonuc.postalar[0].adres, QStringLiteral("ali@okul.tr"));
    EXPECT_EQ(sonuc.postalar[0].dosya, EPostaKlasoru() + QStringLiteral("/AliKayaDevamsizlikFormu.PDF"));
    EXPECT_EQ(sonuc.postalar[0].konu, QStringLiteral("Devamsızlık Bildirme Formu"));
    EXPECT_EQ(sonuc.postalar[1].dosya, EPostaKlasoru() + QStringLiteral("/AlixKayaDevamsizlikFormu.PDF"));
    for (const TopluEPostaSatiri& p : sonuc.postalar) {
        QFile f(p.dosya);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The PDF signature shows that the planted "eski" text was replaced by a real document.
        EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    }
    // Veli has no address and Nur no student: their old files are gone and nothing new came.
    EXPECT_FALSE(QFile::exists(BildirimPdfYolu(QStringLiteral("Veli"), QStringLiteral("Can"))));
    EXPECT_FALSE(QFile::exists(BildirimPdfYolu(QStringLiteral("Nur"), QStringLiteral("Ak"))));
    // Nothing was written outside the mail folder.
    EXPECT_EQ(QDir(EPostaKlasoru()).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(QFile::exists(oturum().gProgramYolu + QStringLiteral("/xKayaDevamsizlikFormu.PDF")));
}

TEST_F(BildirimFormuTesti, AFileThatCannotBeWrittenIsNamedAndNotMailed)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ALFA"));
    BildirimSecimleri s = secim(0, {QStringLiteral("ALFA")});
    // A folder stands where the teacher's PDF and workbook would go.
    ASSERT_TRUE(QDir().mkpath(s.ogretmenler[0].pdfYolu));
    ASSERT_TRUE(QDir().mkpath(s.ogretmenler[0].excelYolu));
    std::vector<BildirimSatiri> satirlar;
    // Both runs are finished before the first pass of the loop, and the same is expected of each:
    // no mail, and one error that begins with the path. The workbook folder lies under the mail
    // folder, so one prefix serves both.
    for (const BildirimGonderimSonucu& sonuc : {BildirimPdfleriniYaz(s, satirlar), BildirimExcelleriniYaz(s)}) {
        EXPECT_TRUE(sonuc.postalar.isEmpty());
        ASSERT_EQ(sonuc.hatalar.size(), 1);
        EXPECT_TRUE(sonuc.hatalar[0].startsWith(EPostaKlasoru())) << sonuc.hatalar[0].toStdString();
    }
}

// Each run counts the teachers and stops between two: the teacher at hand gets no file, pages
// or lines; a mailing keeps the files written before it (the window then opens no mail window).
TEST_F(BildirimFormuTesti, AStoppedRunStopsBetweenTwoTeachers)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ALFA"));
    ogrenci(QStringLiteral("2"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("ALFA"),
            QStringLiteral("Veli Can"));
    BildirimSecimleri s = secim(0, {QStringLiteral("ALFA")});
    s.ogretmenler.push_back(
        ogretmen(QStringLiteral("Veli"), QStringLiteral("Can"), QStringLiteral("veli@okul.tr")));
    const BildirimOgretmeni ali = s.ogretmenler[0];
    const BildirimOgretmeni veli = s.ogretmenler[1];

    for (const bool ogretmenSayfasi : {false, true}) {
        SCOPED_TRACE(ogretmenSayfasi ? "print, a teacher a page" : "print");
        s.ogretmenSayfasi = ogretmenSayfasi;
        std::vector<BildirimSatiri> satirlar;
        // The stop is asked for at the second teacher, after Ali has been dealt with. It serves
        // one run: the same call further down goes through to the end.
        m_dialoglar.queueRunStop(2);
        const BildirimYazdirmaSonucu sonuc = BildirimSayfalariniHazirla(s, satirlar);
        EXPECT_TRUE(sonuc.durduruldu);
        // A stopped print run gives back nothing at all, not even Ali's pages or rows, so half a
        // run cannot be printed by mistake. The mailings below differ: Ali's file stays.
        EXPECT_EQ(sonuc.sayfalar.pageCount(), 0);
        EXPECT_TRUE(satirlar.empty());
        EXPECT_EQ(m_dialoglar.runTotal(), 2);
        // Not stopped, the same run prints both teachers.
        EXPECT_FALSE(BildirimSayfalariniHazirla(s, satirlar).durduruldu);
        EXPECT_FALSE(satirlar.empty());
    }

    struct Posta {
        const char* ad;
        std::function<BildirimGonderimSonucu()> calistir;
        // Points to the path member that the run writes to, so one set of checks serves both the
        // PDF and the workbook, for either teacher.
        QString BildirimOgretmeni::*yol;
    };
    const Posta postalar[] = {
        {"PDF",
         [&] {
             std::vector<BildirimSatiri> satirlar;
             return BildirimPdfleriniYaz(s, satirlar);
         },
         &BildirimOgretmeni::pdfYolu},
        {"workbook", [&] { return BildirimExcelleriniYaz(s); }, &BildirimOgretmeni::excelYolu},
    };
    for (const Posta& p : postalar) {
        SCOPED_TRACE(p.ad);
        m_dialoglar.queueRunStop(2);
        const BildirimGonderimSonucu sonuc = p.calistir();
        EXPECT_TRUE(sonuc.durduruldu);
        EXPECT_EQ(m_dialoglar.runTotal(), 2);
        // Ali's entry is kept because his file was complete before the stop; Veli, who was at
        // hand, has neither an entry nor a file.
        ASSERT_EQ(sonuc.postalar.size(), 1);
        EXPECT_EQ(sonuc.postalar[0].dosya, ali.*p.yol);
        EXPECT_TRUE(QFile::exists(ali.*p.yol));
        EXPECT_FALSE(QFile::exists(veli.*p.yol));
    }
}

TEST_F(BildirimFormuTesti, PdfButtonHandsTheMailWindowOnlyThisRunsFiles)
{
    // Registered before the run, which opens the mail window by this name. The entry is removed at
    // the end of the test, so later tests do not get the recorder.
    PencereKaydet(QStringLiteral("Frm_TopluEMail"), [](QWidget* ust) { return new PostaKaydedici(ust); });
    ogretmenEkle(QStringLiteral("Ali"), QStringLiteral("Kaya"));
    ogretmenEkle(QStringLiteral("Nur"), QStringLiteral("Ak"));
    // Both teachers are given an address, so the missing student is the one reason for Nur to be
    // left out.
    sql(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_Ogretmen_EPosta = 'posta@okul.tr'"));
    sql(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('BİLİŞİM')"));
    ogrenci(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ALFA"));

    devamsizlik_bildirme_formu pencere;
    for (int r = 1; r <= 2; ++r)
        pencere.vaSprOgretmen()->setChecked(r, 1, true);
    // Nur's form of an earlier run is still there, yet Nur has no student now.
    QDir().mkpath(EPostaKlasoru());
    // If the run mailed whatever lay in the folder, this leftover would go out as Nur's form. It
    // has to be deleted and must not appear among the recorded rows.
    QFile eski(BildirimPdfYolu(QStringLiteral("Nur"), QStringLiteral("Ak")));
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.close();

    pencere.BildirimFormuYazdir(true);
    ASSERT_EQ(KaydedilenPostalar::satirlar.size(), 1);
    EXPECT_EQ(KaydedilenPostalar::satirlar[0],
              (QStringList{QStringLiteral("Ali Kaya"), QStringLiteral("posta@okul.tr"),
                           BildirimPdfYolu(QStringLiteral("Ali"), QStringLiteral("Kaya")),
                           QStringLiteral("Devamsızlık Bildirme Formu")}));
    EXPECT_FALSE(eski.exists());
    PencereKayitlariniTemizle();
}

TEST_F(BildirimFormuTesti, WorkbookRunWritesABlockPerWorkplace)
{
    ogrenci(QStringLiteral("11"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), QStringLiteral("ALFA"));
    ogrenci(QStringLiteral("12"), QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("ALFA"));
    ogrenci(QStringLiteral("21"), QStringLiteral("Nil"), QStringLiteral("Su"), QStringLiteral("BETA"));
    // The workplace without students stands between the other two, so a block or gap written for
    // it would push BETA's rows down.
    BildirimSecimleri s = secim(0, {QStringLiteral("ALFA"), QStringLiteral("BOŞ"), QStringLiteral("BETA")});
    const BildirimGonderimSonucu sonuc = BildirimExcelleriniYaz(s);
    ASSERT_EQ(sonuc.postalar.size(), 1);
    EXPECT_EQ(sonuc.postalar[0].konu, QStringLiteral("Devamsızlık Bildirme (Excel)"));
    EXPECT_EQ(sonuc.postalar[0].dosya, EPostaExcelKlasoru() + QStringLiteral("/AliKayaDevamsizlikFormu.XLS"));

    const ReadBook kitap = readXls(sonuc.postalar[0].dosya);
    ASSERT_TRUE(kitap.error.isEmpty()) << kitap.error.toStdString();
    ASSERT_EQ(kitap.sheets.size(), 1);
    const ReadSheet& t = kitap.sheets[0];
    // Rows and columns count from 0 here. A block is the month row, the workplace row, the
    // headings and then one row per student.
    const auto m = [&](unsigned r, unsigned c) { return t.at(r, c).toString(); };
    EXPECT_EQ(m(0, 0), QStringLiteral("İŞLEM AYI"));
    EXPECT_EQ(m(0, 1), QStringLiteral("2024/Mart"));
    EXPECT_EQ(m(1, 1), QStringLiteral("ALFA"));
    EXPECT_EQ(m(2, 0), QStringLiteral("ÖĞRENCİ NO"));
    // Day g stands in column g + 3: day 1 in column 4 and day 31 in column 34, with the two totals
    // after it.
    EXPECT_EQ(m(2, 4), QStringLiteral("1.Gün"));
    EXPECT_EQ(m(2, 34), QStringLiteral("31.Gün"));
    EXPECT_EQ(m(2, 35), QStringLiteral("Toplam Özürlü"));
    EXPECT_EQ(m(2, 36), QStringLiteral("Toplam Özürsüz"));
    EXPECT_EQ(m(3, 0), QStringLiteral("11"));
    EXPECT_EQ(m(3, 1), QStringLiteral("Ayşe"));
    EXPECT_EQ(m(3, 2), QStringLiteral("Işık"));
    EXPECT_EQ(m(3, 3), QStringLiteral("11-A"));
    EXPECT_EQ(m(4, 0), QStringLiteral("12"));
    // A student without a month row gets null day cells, not empty texts.
    EXPECT_TRUE(t.at(3, 4).isNull());
    // Two empty rows, then BETA's block; the empty workplace has none.
    EXPECT_TRUE(t.at(5, 0).isNull() && t.at(6, 0).isNull());
    // ALFA takes rows 0 to 4 and the gap rows 5 and 6, so BETA's block starts at row 7, with its
    // name in row 8, headings in row 9 and its student in row 10.
    EXPECT_EQ(m(7, 0), QStringLiteral("İŞLEM AYI"));
    EXPECT_EQ(m(8, 1), QStringLiteral("BETA"));
    EXPECT_EQ(m(10, 0), QStringLiteral("21"));

    // A workbook with no block yet reports itself empty, but its sheet already has the column
    // widths: narrow for the day columns, wider for the totals.
    const BildirimCalismaKitabi bos;
    EXPECT_TRUE(bos.bos());
    EXPECT_DOUBLE_EQ(bos.kitap().sheets.first().columnWidth(4), 6);
    EXPECT_DOUBLE_EQ(bos.kitap().sheets.first().columnWidth(36), 14);
}

} // namespace
} // namespace nuvri::test
