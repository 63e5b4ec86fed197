// Form 14: the pivot and the count rows over a small school, the pages of both layouts, the
// windows' listing, limits and grid keys.
#include "core/settings/IsletmeKarti.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/statistics/istatistik.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/students/statistics/IstatistikTesti.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Takes Form 14 from its rules up to the printed page. The fixture stores a small school, and
// nearly every expected number below is worked out from its rows. The leaving rule, the pivot and
// the count rows are called directly; the two windows are driven by ticking grid rows and clicking
// buttons, then read through the previewed documents or the result grids. The fixed day goes to
// the functions as an argument and to a window through setBugun before a click, because one
// student leaves on that day and another left the day before.
const QDate Bugun(2025, 6, 15);

// A cell without a value stands for a level that no class has and reads "-"; a level with classes
// but no counted student reads "0:0". The expected strings rely on telling the two apart.
QString hucre(const std::optional<CinsiyetSayisi>& h)
{
    return h ? h->metin() : QStringLiteral("-");
}

// Of the eight students stored here, five reach the pivot: 1, 2, 4, 7 and 8. Student 3 left
// yesterday, 5 left last July and 6 is in L1. The count rows still take all eight, so a change to
// these rows moves the expected numbers of several tests.
class Form14 : public IstatistikTesti {
protected:
    void SetUp() override
    {
        IstatistikTesti::SetUp();
        sinifEkle(QStringLiteral("9A"), QStringLiteral("L1"));
        sinifEkle(QStringLiteral("10A"), QStringLiteral("L2"));
        sinifEkle(QStringLiteral("11A"), QStringLiteral("L3"));
        // Kind and staff place a workplace in the count rows: Alfa, public with 19, adds to the
        // first number, Beta, private with 20, to the fourth. Gama's zero and Delta's Null add to
        // none, yet both get a row on the page when ticked.
        isletme(QStringLiteral("Alfa"), QStringLiteral("1"), 19, QStringLiteral("Sanayi Cad. 4"));
        isletme(QStringLiteral("Beta"), QStringLiteral("0"), 20);
        isletme(QStringLiteral("Gama"), QStringLiteral("0"), 0);
        isletme(QStringLiteral("Delta"), QStringLiteral("1"), QVariant());
        const QString alfa = QStringLiteral("Alfa"), bil = QStringLiteral("Bilişim"),
                      yaz = QStringLiteral("Yazılım"), ag = QStringLiteral("Ağ");
        ogr(QStringLiteral("1"), QStringLiteral("10A"), alfa, bil, yaz, QStringLiteral("E"));
        ogr(QStringLiteral("2"), QStringLiteral("10A"), alfa, bil, yaz, QStringLiteral("K"),
            QStringLiteral("15062025"));
        ogr(QStringLiteral("3"), QStringLiteral("10A"), alfa, bil, yaz, QStringLiteral("E"),
            QStringLiteral("14062025"));
        // Six characters instead of eight: the leaving rule takes this for no leaving date, so the
        // student goes on counting.
        ogr(QStringLiteral("4"), QStringLiteral("11A"), alfa, bil, yaz, QStringLiteral("K"),
            QStringLiteral("150624"));
        ogr(QStringLiteral("5"), QStringLiteral("11A"), alfa, bil, yaz, QStringLiteral("E"),
            QStringLiteral("20072024"));
        ogr(QStringLiteral("6"), QStringLiteral("9A"), alfa, bil, yaz, QStringLiteral("E"));
        ogr(QStringLiteral("7"), QStringLiteral("10A"), alfa, bil, ag, QStringLiteral("E"));
        ogr(QStringLiteral("8"), QStringLiteral("10A"), QStringLiteral("Beta"), bil, ag,
            QStringLiteral("K"));
    }

    // Three pairs, two of them the same. The repeated pair has to share the block of its first
    // appearance, which keeps a pivot row at 2 x 3 = 6 cells instead of 9.
    static QList<AlanDalCifti> ciftler()
    {
        return {{QStringLiteral("Bilişim"), QStringLiteral("Yazılım")},
                {QStringLiteral("Bilişim"), QStringLiteral("Ağ")},
                {QStringLiteral("Bilişim"), QStringLiteral("Yazılım")}};
    }

    // Writes "1" or "0" into every row, so a call replaces the earlier ticks instead of adding to
    // them, and an empty list clears the grid. The key is looked up in column sutun: 2 for the
    // names in v1, 3 for the field/branch text in v3.
    static void isaretle(grid::SpreadGrid& g, int sutun, const QStringList& anahtarlar)
    {
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            g.setText(satir, 1,
                      anahtarlar.contains(g.text(satir, sutun)) ? QStringLiteral("1")
                                                                : QStringLiteral("0"));
    }
    static QStringList sayilar(const grid::SpreadGrid& g)
    {
        QStringList s;
        for (int sutun = 1; sutun <= 5; ++sutun)
            s << g.text(1, sutun);
        return s;
    }
    static QStringList alanlar5(const report::Page& sayfa, const char* onEk)
    {
        QStringList s;
        // The Latin-1 bytes are a temporary that lives until the end of this statement, so the
        // name is built inside the call; a pointer kept in a variable first would dangle.
        for (int i = 1; i <= 5; ++i)
            s << alan(
                sayfa,
                QStringLiteral("%1%2").arg(QLatin1String(onEk)).arg(i).toLatin1().constData());
        return s;
    }
};

TEST_F(Form14, LeavingRuleComparesYearThenMonthThenDay)
{
    // The digits stand day first, so comparing them as text would go wrong both ways: "20072024"
    // sorts after "15062025" though it lies in the year before, and "01012026" sorts before it
    // though it is still to come.
    const struct {
        QVariant tarih;
        bool ayrildi;
    } durumlar[] = {
        {QStringLiteral("15062025"), false},   // today still counts
        {QStringLiteral("14062025"), true},    // yesterday
        {QStringLiteral("20072024"), true},    // a later month of an earlier year
        {QStringLiteral("01012026"), false},   // in the future
        {QStringLiteral("15.06.2024"), false}, // another length: not left
        {QString(), false},
        {QVariant(), false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tarih.toString().toStdString());
        EXPECT_EQ(IsdenAyrildi(d.tarih, Bugun), d.ayrildi);
    }
}

TEST_F(Form14, PivotCountsByLevelAndSexWithSharedBlocks)
{
    const Form14Pivotu p = Form14PivotuOlustur({QStringLiteral("Alfa"), QStringLiteral("Beta"),
                                                QStringLiteral("Gama"), QStringLiteral("Silinmiş")},
                                               ciftler(), Bugun);
    EXPECT_EQ(p.anahtarlar, metinler({"Bilişim/Yazılım", "Bilişim/Ağ"}));
    ASSERT_EQ(p.satirlar.size(), 3); // the workplace no longer on record has no row
    QStringList satirlar;
    // Cells run block by block, L2, L3, L4 within each, written as boys:girls. Alfa's first cell
    // is 1:1 from students 1 and 2, its second 0:1 from student 4 and its fourth 1:0 from student
    // 7.
    for (const Form14Pivotu::Satir& s : p.satirlar) {
        QStringList h;
        for (const auto& c : s.hucreler)
            h << hucre(c);
        satirlar << s.isletme + QStringLiteral(" ") + s.sonSeviye + QStringLiteral(" ") +
                        h.join(QLatin1Char(' '));
    }
    // L2 boys 1 and a girl leaving today; L3 a girl whose date is not ddmmyyyy (the column holds
    // 8 characters, so the dotted form is checked on the rule alone; the boy who left last July
    // is out); L4 has no class. The L1 student counts nowhere.
    EXPECT_EQ(satirlar, metinler({"Alfa L3 1:1 0:1 - 1:0 0:0 -", "Beta L3 0:0 0:0 - 0:1 0:0 -",
                                  "Gama L3 0:0 0:0 - 0:0 0:0 -"}));
    EXPECT_EQ(p.satirlar.at(0).adres, QStringLiteral("Sanayi Cad. 4"));

    // Without workplaces, or without pairs, there are no rows at all, even though Alfa in the
    // second call is on record.
    EXPECT_TRUE(Form14PivotuOlustur({}, ciftler(), Bugun).satirlar.isEmpty());
    EXPECT_TRUE(Form14PivotuOlustur({QStringLiteral("Alfa")}, {}, Bugun).satirlar.isEmpty());
}

// The pivot reads the workplaces' kind, staff and address without their whole cards: what it
// gives must be what the cards give, for names in other letter cases, an address made of its
// parts and a row of Nulls.
TEST_F(Form14, PivotAddressesAndKindsAreTheCardsForTurkishNamesAndNulls)
{
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Cadde, K_DisKapi, K_ilce, K_il) "
                       "VALUES ('Çağ Elektrik', 'Atatürk', '5', 'Merkez', 'Çorum')"));
    ogrenciDb().execute(QStringLiteral(
        "INSERT INTO isletme_Bilgisi (K_Adi, K_isletme_Tipi, K_Personel_Sayisi, "
        "K_Adresi1, K_Adresi2) VALUES ('IŞIK Ltd', '1', 25, 'Sanayi Sitesi', 'B Blok')"));
    ogrenciDb().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES ('Boş')"));
    ogr(QStringLiteral("20"), QStringLiteral("10A"), QStringLiteral("IŞIK LTD"),
        QStringLiteral("BİLİŞİM"), QStringLiteral("yazılım"), QStringLiteral("E"));

    const QStringList isaretli{QStringLiteral("Çağ Elektrik "), QStringLiteral("ışık ltd"),
                               QStringLiteral("Boş")};
    const Form14Pivotu p = Form14PivotuOlustur(
        isaretli, {{QStringLiteral("Bilişim"), QStringLiteral("Yazılım")}}, Bugun);
    const IsletmeKartlari kartlar(ogrenciDb());
    ASSERT_EQ(p.satirlar.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(isaretli.at(i).toStdString());
        const IsletmeKarti* kart = kartlar.bul(isaretli.at(i));
        ASSERT_NE(kart, nullptr);
        // The row shows the name as ticked, less its outer spaces, and not as stored: ışık ltd
        // stays in small letters. The rows also keep the order of the ticks.
        EXPECT_EQ(p.satirlar.at(i).isletme, isaretli.at(i).trimmed());
        EXPECT_EQ(p.satirlar.at(i).adres, kart->gIsletmeAdresi);
    }
    EXPECT_EQ(p.satirlar.at(1).adres, QStringLiteral("Sanayi Sitesi B Blok"));
    EXPECT_FALSE(p.satirlar.at(0).adres.isEmpty());
    EXPECT_EQ(hucre(p.satirlar.at(1).hucreler.at(0)), QStringLiteral("1:0"));

    // A public workplace of 25 staff and its one student; the others have no staff count.
    const Form14Sayilari s = Form14SayilariniHesapla(isaretli);
    EXPECT_EQ(s.isletme, (Form14Sayisi{0, 1, 0, 0, 1}));
    EXPECT_EQ(s.ogrenci, (Form14Sayisi{0, 1, 0, 0, 1}));
}

TEST_F(Form14, CountRowsByKindAndStaffCountEveryStudent)
{
    // The call takes neither a day nor pairs, so it has nothing by which to leave out leavers or a
    // branch: Alfa gives 7 students and Beta 1. Workplaces without a staff number or not on record
    // add nothing, which leaves the total at 2.
    const Form14Sayilari s = Form14SayilariniHesapla(
        {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama"),
         QStringLiteral("Delta"), QStringLiteral("Silinmiş")});
    // Alfa: public, 19 staff, all seven students (L1 and leavers too); Beta: private, 20 staff.
    EXPECT_EQ(s.isletme, (Form14Sayisi{1, 0, 0, 1, 2}));
    EXPECT_EQ(s.ogrenci, (Form14Sayisi{7, 0, 0, 1, 8}));
}

TEST_F(Form14, NarrowPagesCarryTotalsAndTheCurrentCounts)
{
    istatistik1 w;
    w.setBugun(Bugun);
    EXPECT_EQ(w.v3()->maxRows(), 2); // the L1 student's pair is the same; pairs by field, branch
    isaretle(*w.v1(), 2, metinler({"Alfa", "Beta", "Gama", "Delta"}));
    isaretle(*w.v3(), 3, metinler({"Bilişim/Yazılım", "Bilişim/Ağ"}));
    EXPECT_EQ(sayilar(*w.vaSpread1()), metinler({"0", "0", "0", "0", "0"}));

    // No "&Göster" first: the print still counts the ticked workplaces.
    QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    ASSERT_EQ(belge.pages().size(), 1u);
    const report::Page& sayfa = belge.pages().front();
    // Pairs in grid order: field, then branch (Ağ before Yazılım).
    EXPECT_EQ(alan(sayfa, "LBL1"), QStringLiteral("Bilişim/Ağ"));
    EXPECT_EQ(alan(sayfa, "LBL2"), QStringLiteral("Bilişim/Yazılım"));
    EXPECT_EQ(alan(sayfa, "LBL3"), QString());
    EXPECT_EQ(alan(sayfa, "LBL10"), QStringLiteral("TOPLAM"));
    EXPECT_EQ(tumAlanlar(belge, "fldIsletme"), metinler({"Alfa", "Beta", "Delta", "Gama"}));
    EXPECT_EQ(tumAlanlar(belge, "fldAdres"), metinler({"Sanayi Cad. 4", "", "", ""}));
    // Block 1 (Ağ): Alfa one boy in L2, Beta one girl; zeros print empty.
    EXPECT_EQ(tumAlanlar(belge, "fld4"), metinler({"1", "", "", ""}));
    // The number in a field name follows the block: block b starts at 3b + 1 with L2, then L3 and
    // L4. Block 1 starts at 4, block 2 at 7 and TOPLAM, the tenth, at 31. Boys are in fld and
    // girls in Field, so Field8 is the girls of block 2 in L3.
    EXPECT_EQ(tumAlanlar(belge, "Field4"), metinler({"", "1", "", ""}));
    // Block 2 (Yazılım): L2 1:1, L3 0:1 at Alfa.
    EXPECT_EQ(tumAlanlar(belge, "fld7"), metinler({"1", "", "", ""}));
    EXPECT_EQ(tumAlanlar(belge, "Field8"), metinler({"1", "", "", ""}));
    // The row's TOPLAM block never carries an earlier row's values.
    EXPECT_EQ(tumAlanlar(belge, "fld31"), metinler({"2", "", "", ""}));
    EXPECT_EQ(tumAlanlar(belge, "Field31"), metinler({"1", "1", "", ""}));
    EXPECT_EQ(tumAlanlar(belge, "Field32"), metinler({"1", "", "", ""}));
    // Footer: per column, then the TOPLAM block, the totals by level and sex.
    EXPECT_EQ(alan(sayfa, "fldT4"), QStringLiteral("2"));
    EXPECT_EQ(alan(sayfa, "Field117"), QStringLiteral("1"));
    EXPECT_EQ(alan(sayfa, "Field149"), QStringLiteral("1"));
    EXPECT_EQ(alan(sayfa, "fldT6"), QString());
    // The fldT fields add boys and girls: fldT4 is 1 + 1 from block 1, and fldT31 is 4 for the L2
    // students 1, 2, 7 and 8. A zero, as in L4, prints empty here too.
    EXPECT_EQ(alan(sayfa, "fldT31"), QStringLiteral("4"));
    EXPECT_EQ(alan(sayfa, "fldT32"), QStringLiteral("1"));
    EXPECT_EQ(alan(sayfa, "fldT33"), QString());
    // K is the girls' and E the boys' total of a level: in L2 students 2 and 8 against 1 and 7, in
    // L3 student 4 against nobody.
    EXPECT_EQ(alan(sayfa, "KTop1"), QStringLiteral("2"));
    EXPECT_EQ(alan(sayfa, "ETop1"), QStringLiteral("2"));
    EXPECT_EQ(alan(sayfa, "Ktop2"), QStringLiteral("1"));
    EXPECT_EQ(alan(sayfa, "ETop2"), QString());
    // Five here against eight in the students' count row below: the difference is 3 and 5, who
    // have left, and 6 in L1. The two totals follow different rules and need not agree.
    EXPECT_EQ(alan(sayfa, "fldGTop"), QStringLiteral("5"));
    EXPECT_EQ(alanlar5(sayfa, "i"), metinler({"1", "0", "0", "1", "2"}));
    EXPECT_EQ(alanlar5(sayfa, "o"), metinler({"7", "0", "0", "1", "8"}));
    EXPECT_EQ(sayilar(*w.vaSpread1()), metinler({"1", "0", "0", "1", "2"}));

    TempFolder klasor;
    const QString pdf = klasor.path() + QStringLiteral("/form14.pdf");
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca :
         {"Form - 14", "Bilişim/", "GENEL TOPLAM", "İŞLETME SAYISI", "Sanayi Cad. 4"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;

    // The ticks change and "&Göster" is not pressed again: the print counts what is ticked now.
    isaretle(*w.v1(), 2, metinler({"Gama"}));
    // Assigning the new list ends the old documents, so belge and sayfa, which refer into them,
    // must not be used from here on; the second print is read through yeni.
    belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Page& yeni = belgeler.at(0).pages().front();
    EXPECT_EQ(tumAlanlar(belgeler.at(0), "fldIsletme"), metinler({"Gama"}));
    EXPECT_EQ(alanlar5(yeni, "i"), metinler({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(alanlar5(yeni, "o"), metinler({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(alan(yeni, "fldGTop"), QString());

    // Nothing ticked: nothing shown, nothing said.
    isaretle(*w.v1(), 2, {});
    EXPECT_TRUE(onizlemeler([&] { tikla(w, "devam"); }).isEmpty());
    EXPECT_TRUE(mesajlar().isEmpty());
}

TEST_F(Form14, WideLayoutNamesItsGirlsAndFooterFields)
{
    istatistik2 w;
    w.setBugun(Bugun);
    isaretle(*w.v1(), 2, metinler({"Alfa", "Beta"}));
    isaretle(*w.v3(), 3, metinler({"Bilişim/Yazılım"}));
    const QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    const report::Page& sayfa = belge.pages().front();
    EXPECT_EQ(alan(sayfa, "LBL14"), QStringLiteral("TOPLAM"));
    EXPECT_EQ(tumAlanlar(belge, "fld4"), metinler({"1", ""}));
    // The girls are in ff here and numbered from 1, so block b starts at 3b - 2 while the boys
    // keep 3b + 1. TOPLAM is block 14, which gives fld43 for the boys and ff40 for the girls.
    EXPECT_EQ(tumAlanlar(belge, "ff1"), metinler({"1", ""}));
    EXPECT_EQ(tumAlanlar(belge, "ff2"), metinler({"1", ""}));
    EXPECT_EQ(tumAlanlar(belge, "fld43"), metinler({"1", ""}));
    EXPECT_EQ(tumAlanlar(belge, "ff40"), metinler({"1", ""}));
    EXPECT_EQ(alan(sayfa, "fldET4"), QStringLiteral("1"));
    EXPECT_EQ(alan(sayfa, "fldKT5"), QStringLiteral("1"));
    EXPECT_EQ(alan(sayfa, "fldT44"), QStringLiteral("1"));
    EXPECT_EQ(alan(sayfa, "fldGTop"), QStringLiteral("3"));
    EXPECT_GT(sayfa.sizeTwips().width(), sayfa.sizeTwips().height()); // landscape
    EXPECT_EQ(belge.title(), QStringLiteral("(Form 14) İstatistik Bilgi Formu (Geniş)"));
}

TEST_F(Form14, ShowListsTheStudentsThatCountAndFillsTheCountRows)
{
    istatistik2 w;
    w.setBugun(Bugun);
    isaretle(*w.v1(), 2, metinler({"Alfa"}));
    isaretle(*w.v3(), 3, metinler({"Bilişim/Yazılım"}));
    tikla(w, "Command2");
    QStringList numaralar;
    for (int satir = 1; satir <= w.v2()->maxRows(); ++satir)
        numaralar << w.v2()->text(satir, 1);
    EXPECT_EQ(numaralar, metinler({"1", "2", "4"}));
    EXPECT_EQ(w.v2()->text(3, 4), QStringLiteral("L3"));
    EXPECT_EQ(w.v2()->text(3, 6), QStringLiteral("Bilişim / Yazılım"));
    // Three students are listed but seven counted, since the count row takes Alfa's students
    // whatever their level, branch or leaving date.
    EXPECT_EQ(sayilar(*w.vaSpread2()), metinler({"7", "0", "0", "0", "7"}));
    EXPECT_EQ(mesajlar(), metinler({"Dikkat: Öğrenciler listelendi."}));
}

TEST_F(Form14, NarrowShowKeepsTheStoredOrderAndSortsByItsOptions)
{
    ogr(QStringLiteral("0"), QStringLiteral("10A"), QStringLiteral("Beta"),
        QStringLiteral("Bilişim"), QStringLiteral("Yazılım"), QStringLiteral("K"));
    istatistik1 w;
    w.setBugun(Bugun);
    isaretle(*w.v1(), 2, metinler({"Alfa", "Beta"}));
    isaretle(*w.v3(), 3, metinler({"Bilişim/Yazılım", "Bilişim/Ağ"}));
    const auto numaralar = [&] {
        QStringList s;
        for (int satir = 1; satir <= w.v2()->maxRows(); ++satir)
            s << w.v2()->text(satir, 1);
        return s;
    };
    tikla(w, "Command2");
    // Workplace by workplace, pair by pair in grid order (Ağ first), students as stored.
    EXPECT_EQ(numaralar(), metinler({"7", "1", "2", "4", "8", "0"}));
    EXPECT_EQ(sayilar(*w.vaSpread2()), metinler({"7", "0", "0", "2", "9"}));
    EXPECT_TRUE(mesajlar().isEmpty());
    tikla(w, "op2");
    EXPECT_EQ(numaralar(), metinler({"0", "1", "2", "4", "7", "8"}));
    // This brings the first order back. A stable sort by workplace alone, over the number order
    // that op2 left, would give 1 2 4 7 0 8; student 7 stands first because the pair counts too.
    tikla(w, "op5");
    EXPECT_EQ(numaralar(), metinler({"7", "1", "2", "4", "8", "0"}));
}

TEST_F(Form14, MorePairsThanBlocksAreRefusedAndTheWideTicksAreLimited)
{
    // Two-digit names make text order equal number order: Alan01 to Alan14 take rows 1 to 14, and
    // the fixture's two Bilişim pairs follow in rows 15 and 16.
    for (int i = 1; i <= 14; ++i)
        ogr(QStringLiteral("9%1").arg(i), QStringLiteral("10A"), QStringLiteral("Alfa"),
            QStringLiteral("Alan%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Dal"),
            QStringLiteral("E"));
    {
        istatistik1 w;
        ASSERT_EQ(w.v3()->maxRows(), 16);
        isaretle(*w.v1(), 2, metinler({"Alfa"}));
        // Ten pairs against the nine blocks that stand before TOPLAM in LBL10: the whole print is
        // refused with a message instead of being cut short.
        for (int satir = 1; satir <= 10; ++satir)
            w.v3()->setText(satir, 1, QStringLiteral("1"));
        EXPECT_TRUE(onizlemeler([&] { tikla(w, "devam"); }).isEmpty());
        ASSERT_EQ(mesajlar().size(), 1);
        EXPECT_TRUE(mesajlar().at(0).contains(QStringLiteral("en çok 9")))
            << mesajlar().at(0).toStdString();
        w.v3()->setText(10, 1, QStringLiteral("0"));
        EXPECT_EQ(onizlemeler([&] { tikla(w, "devam"); }).size(), 1);

        // A double click toggles a pair; a typed letter finds a row.
        Q_EMIT w.v3()->doubleClicked(12, 3);
        // Rows 1 to 9 are still ticked, so this is the tenth tick, and it stands: in the narrow
        // window a double click may pass the limit, and the refusal comes with printing.
        EXPECT_EQ(w.v3()->text(12, 1), QStringLiteral("1"));
        Q_EMIT w.v3()->doubleClicked(12, 3);
        EXPECT_EQ(w.v3()->text(12, 1), QStringLiteral("0"));
        Q_EMIT w.v3()->characterTyped(1, 3, QStringLiteral("b"));
        EXPECT_EQ(w.v3()->activeRow(), 15);
    }
    istatistik2 w;
    for (int satir = 1; satir <= 14; ++satir)
        w.v3()->setText(satir, 1, QStringLiteral("1"));
    w.v3()->setText(16, 1, QStringLiteral("1"));
    // Fifteen rows carry a tick when row 16 reports its change, two more than the 13 blocks before
    // LBL14. The row just changed keeps its tick, and the last of the others, 13 and 14, lose
    // theirs.
    Q_EMIT w.v3()->cellChanged(16, 1);
    QList<int> isaretli;
    for (int satir = 1; satir <= w.v3()->maxRows(); ++satir)
        if (w.v3()->text(satir, 1) == QStringLiteral("1"))
            isaretli << satir;
    EXPECT_EQ(isaretli, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16}));
}

} // namespace
} // namespace nuvri::test::ogrenci
