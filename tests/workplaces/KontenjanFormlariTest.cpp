// The Form 2 quotas (entry, totals, the store in one transaction, the letter) and the Form 1
// protocol that prints them per workplace.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/workplaces/ResmiFormTestOrtami.h"
#include "workplaces/official/ResmiFormlar.h"
#include "workplaces/official/alan_bildirme.h"
#include "workplaces/official/isletme_protokol.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace nuvri::test {
namespace {

// Fixture for both forms. Tests fill the tables through the base class helpers and kontenjan(),
// drive the real windows by clicking buttons and setting grid cells, then compare the table, the
// messages or the printed pages with expected texts. Cards and quotas go in before a window is
// built.
class KontenjanFormlari : public ResmiFormTestOrtami {
protected:
    // The write right is granted after the base set-up so that Kaydet() can store. The refusal
    // test takes it away again itself.
    void SetUp() override
    {
        ResmiFormTestOrtami::SetUp();
        oturum().gYazmaHakki = true;
    }

    // The stored quotas as "workplace|field|row|column|count", in a fixed order.
    static QStringList kayitlar()
    {
        // The order is grid row, grid column, then workplace name, so a whole table can be
        // compared with one list. An entry such as "BETA|ELEKTRİK|2|2|3" means row 2, column 2,
        // count 3.
        QStringList s;
        for (const QVariantList& r :
             ogrenciDb().rows(QStringLiteral("SELECT Ogr_Isletme_Adi, Ogr_Bolum_Adi, ogr_sira, "
                                             "ogr_sutun, Ogr_Sayi FROM Ogrenci_Sayilari "
                                             "ORDER BY ogr_sira, ogr_sutun, Ogr_Isletme_Adi")))
            s << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                          r[4].toString());
        return s;
    }
    // Puts a quota straight into the table, past the form and its checks. Each row gets the same
    // position, row 1 and column 2, so tests that add several cannot rely on position to order
    // them.
    static void kontenjan(const QString& isletme, const QString& alan, int sayi)
    {
        ogrenciDb().execute(
            QStringLiteral(
                "INSERT INTO Ogrenci_Sayilari (Ogr_Isletme_Adi, Ogr_Bolum_Adi, Ogr_Sayi, "
                "ogr_sira, ogr_sutun) VALUES (?, ?, ?, 1, 2)"),
            {isletme, alan, sayi});
    }
    // Ticks the rows of the tick grid whose key column holds one of the texts.
    static void isaretle(grid::SpreadGrid& g, int sutun, const QStringList& anahtarlar)
    {
        // Data rows start at 1 because row 0 holds the headers. Column 1 is the tick cell, where
        // "1" means chosen. Each matching row is ticked, so two rows with the same text are both
        // chosen.
        for (int r = 1; r <= g.maxRows(); ++r)
            if (anahtarlar.contains(g.text(r, sutun)))
                g.setText(r, 1, QStringLiteral("1"));
    }
    // The entry grid of the workplaces and fields, after "&Bilgi Göster".
    static void goster(alan_bildirme& w, const QStringList& isletmeler, const QStringList& alanlar)
    {
        // The key columns differ: workplace names are matched in column 2 of v1, field names in
        // column 3 of v3. The click runs synchronously, so the caller can read the entry grid, or
        // a refusal, right after this returns.
        isaretle(*w.v1(), 2, isletmeler);
        isaretle(*w.v3(), 3, alanlar);
        k<QPushButton>(w, QStringLiteral("Command2"))->click();
    }
};

// The pair 2099-2100 checks that both halves are counted up as numbers across a century. A text
// without the second year gives an empty result instead of a guessed year.
TEST(DersYillari, SonrakiYilVeTalepFormlarininIkiYili)
{
    EXPECT_EQ(SonrakiDersYili(QStringLiteral("2023-2024")), QStringLiteral("2024-2025"));
    EXPECT_EQ(SonrakiDersYili(QStringLiteral("2099-2100")), QStringLiteral("2100-2101"));
    EXPECT_EQ(SonrakiDersYili(QStringLiteral("2023")), QString());
    EXPECT_EQ(OgretimYillari(QStringLiteral("2024-2025")),
              (QStringList{QStringLiteral("2024-2025"), QStringLiteral("2025-2026")}));
}

TEST_F(KontenjanFormlari, PlanlamaYiliCalisilanYilinBirSonrakisi)
{
    // The session year has to be set before the window is built, since the planning year box is
    // read straight after construction: 2023-2024 must already show as 2024-2025.
    oturum().gDersYili = QStringLiteral("2023-2024");
    alan_bildirme w;
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("txt_planlama_yili"))->text(),
              QStringLiteral("2024-2025"));
    EXPECT_FALSE(w.girisPaneliAcik());
    w.reject();
}

// Follows one set of counts through entry, totals, save and reload. An empty cell and a typed 0
// end up the same: both are stored as 0 and both come back empty.
TEST_F(KontenjanFormlari, KayitSecilenCiftleriYazarBosHucreSifirGeriYuklemedeBos)
{
    for (const char* ad : {"ALFA", "BETA", "GAMA"})
        isletme(QString::fromUtf8(ad));
    alan(QStringLiteral("ELEKTRİK"));
    alan(QStringLiteral("MAKİNE"));
    kontenjan(QStringLiteral("GAMA"), QStringLiteral("ELEKTRİK"),
              7); // not chosen: goes with the save

    alan_bildirme w;
    goster(w, {QStringLiteral("ALFA"), QStringLiteral("BETA")},
           {QStringLiteral("ELEKTRİK"), QStringLiteral("MAKİNE")});
    ASSERT_TRUE(w.girisPaneliAcik());
    // Each chosen workplace is a row and each chosen field a column starting at 2, so two fields
    // take columns 2 and 3 and the header of column 4 stays empty.
    grid::SpreadGrid& g = *w.vaSpread1();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(0, 2), QStringLiteral("ELEKTRİK"));
    EXPECT_EQ(g.text(0, 3), QStringLiteral("MAKİNE"));
    EXPECT_EQ(g.text(0, 4), QString());
    g.setText(1, 2, QStringLiteral("5"));
    // Text after the number is ignored: "3 öğrenci" counts as 3 in the totals and is also stored
    // as 3.
    g.setText(2, 2, QStringLiteral("3 öğrenci"));
    g.setText(2, 3, QStringLiteral("0"));
    // setText is followed by an explicit recalculation here. With typed input the totals follow
    // without this call, as the Enter test shows.
    w.ToplamlariHesapla();
    // Column 16 is the row total, after the fourteen field columns 2 to 15.
    EXPECT_EQ(g.text(1, 16), QStringLiteral("5"));
    EXPECT_EQ(g.text(2, 16), QStringLiteral("3"));
    // The totals grid is shifted one column to the left: its column 1 sums entry column 2, and its
    // column 15 is the grand total. Here 5 + 3 = 8 appears in both, because the second field adds
    // nothing.
    grid::SpreadGrid& t = *w.vaSpread2();
    EXPECT_EQ(t.text(1, 1), QStringLiteral("8"));
    EXPECT_EQ(t.text(1, 2), QString()) << "a total of 0 shows empty";
    EXPECT_EQ(t.text(1, 15), QStringLiteral("8"));

    ASSERT_TRUE(w.Kaydet());
    // Every chosen pair has a row, including ALFA with MAKİNE, whose cell was left empty. Row and
    // column are the grid positions. The GAMA quota is gone because a save replaces the whole
    // table, not just the chosen workplaces.
    EXPECT_EQ(
        kayitlar(),
        (QStringList{QStringLiteral("ALFA|ELEKTRİK|1|2|5"), QStringLiteral("ALFA|MAKİNE|1|3|0"),
                     QStringLiteral("BETA|ELEKTRİK|2|2|3"), QStringLiteral("BETA|MAKİNE|2|3|0")}));
    // A successful save shows no message.
    EXPECT_TRUE(mesajlar().isEmpty());

    // Loaded again: the stored 0 shows empty; a row of zeros has an empty total.
    g.setText(2, 2, QStringLiteral("0"));
    w.ToplamlariHesapla();
    EXPECT_EQ(g.text(2, 16), QString());
    // Reloading discards the unsaved 0 typed into row 2 above, so the stored 3 must come back.
    k<QPushButton>(w, QStringLiteral("Command7"))->click();
    EXPECT_EQ(g.text(1, 2), QStringLiteral("5"));
    EXPECT_EQ(g.text(1, 3), QString());
    EXPECT_EQ(g.text(2, 2), QStringLiteral("3"));
    EXPECT_EQ(g.text(2, 3), QString());
    w.reject();
}

TEST_F(KontenjanFormlari, AyniAdliIkiAlanIlkSutunuDoldururFazlaAlanReddedilir)
{
    isletme(QStringLiteral("ALFA"));
    alan(QStringLiteral("ELEKTRİK"));
    // The name differs from the first by a trailing space alone, which gives two fields that look
    // the same in the grid.
    alan(QStringLiteral("ELEKTRİK "));
    kontenjan(QStringLiteral("ALFA"), QStringLiteral("ELEKTRİK"), 4);
    {
        alan_bildirme w;
        // One text ticks both rows, so both columns carry the same header. The stored quota of 4
        // must land in the first of them alone; filling both would double it in the totals.
        goster(w, {QStringLiteral("ALFA")}, {QStringLiteral("ELEKTRİK")});
        grid::SpreadGrid& g = *w.vaSpread1();
        EXPECT_EQ(g.text(0, 2), QStringLiteral("ELEKTRİK"));
        EXPECT_EQ(g.text(0, 3), QStringLiteral("ELEKTRİK"));
        EXPECT_EQ(g.text(1, 2), QStringLiteral("4"));
        EXPECT_EQ(g.text(1, 3), QString());
        // Back at the selection with one field: the headers of the larger choice are gone.
        k<QPushButton>(w, QStringLiteral("Command6"))->click();
        // Unticking the second field leaves one column, so a header left over in column 3 would
        // label a column that no longer belongs to a choice.
        w.v3()->setText(2, 1, QStringLiteral("0"));
        k<QPushButton>(w, QStringLiteral("Command2"))->click();
        EXPECT_EQ(g.text(0, 3), QString());
        w.reject();
    }
    VeritabaniAc();
    // The zero-padded numbers make text order equal number order, ALAN 01 to ALAN 13, and all of
    // them sort before the two ELEKTRİK fields.
    for (int i = 1; i <= 13; ++i)
        alan(QStringLiteral("ALAN %1").arg(i, 2, 10, QLatin1Char('0')));
    alan_bildirme w;
    // 2 + 13 = 15 fields, one more than the entry grid has columns for.
    ASSERT_EQ(w.v3()->maxRows(), 15);
    for (int r = 1; r <= 15; ++r)
        w.v3()->setText(r, 1, QStringLiteral("1"));
    w.v1()->setText(1, 1, QStringLiteral("1"));
    k<QPushButton>(w, QStringLiteral("Command2"))->click();
    // The refusal leaves the entry panel closed and gives one message with the limit.
    EXPECT_FALSE(w.girisPaneliAcik());
    ASSERT_EQ(mesajlar().size(), 1);
    EXPECT_TRUE(mesajlar().front().contains(QStringLiteral("En fazla 14")))
        << mesajlar().front().toStdString();
    // The same window must recover once one field is unticked: fourteen fit exactly.
    w.v3()->setText(15, 1, QStringLiteral("0"));
    k<QPushButton>(w, QStringLiteral("Command2"))->click();
    EXPECT_TRUE(w.girisPaneliAcik());
    // The fourteenth chosen field is the remaining ELEKTRİK, and it lands in column 14 + 1 = 15,
    // the last before the row total.
    EXPECT_EQ(w.vaSpread1()->text(0, 15), QStringLiteral("ELEKTRİK"));
    w.reject();
}

TEST_F(KontenjanFormlari, EnterSagaGiderSonAlandanSonrakiSatirinIlkAlanina)
{
    isletme(QStringLiteral("ALFA"));
    isletme(QStringLiteral("BETA"));
    alan(QStringLiteral("ELEKTRİK"));
    alan_bildirme w;
    goster(w, {QStringLiteral("ALFA"), QStringLiteral("BETA")}, {QStringLiteral("ELEKTRİK")});
    grid::SpreadGrid& g = *w.vaSpread1();
    // Enter also passes through columns without a chosen field, as 2 to 3 shows with a single
    // field. From column 15 it skips the total in 16 and goes to column 2 of the next row. In the
    // last row it stays where it is.
    const struct {
        int satir, sutun, yeniSatir, yeniSutun;
    } durumlar[] = {{1, 2, 1, 3}, {1, 14, 1, 15}, {1, 15, 2, 2}, {2, 15, 2, 15}};
    for (const auto& d : durumlar) {
        g.goToCell(d.satir, d.sutun);
        tus(g.table(), Qt::Key_Return);
        EXPECT_EQ(g.activeRow(), d.yeniSatir) << d.satir << "," << d.sutun;
        EXPECT_EQ(g.activeCol(), d.yeniSutun) << d.satir << "," << d.sutun;
    }
    // A count typed into a cell: Enter stores it, moves on and the totals follow.
    w.show();
    g.goToCell(1, 2);
    tus(g.table(), Qt::Key_7, QStringLiteral("7"));
    // The typed digit opens a cell editor, a line edit below the table. The second key must go to
    // that editor, since it holds the text not yet stored in the cell.
    auto* duzenleyici = g.table()->findChild<QLineEdit*>();
    ASSERT_NE(duzenleyici, nullptr);
    tus(duzenleyici, Qt::Key_Return);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("7"));
    EXPECT_EQ(g.activeCol(), 3);
    // No call to ToplamlariHesapla() comes before this, so leaving the cell with Enter has to
    // update both the row total and the totals grid.
    EXPECT_EQ(g.text(1, 16), QStringLiteral("7"));
    EXPECT_EQ(w.vaSpread2()->text(1, 1), QStringLiteral("7"));
    w.reject();
}

// Covers the two ways a save can fail, a database error halfway through and a missing write right.
// In both the table must equal the list taken beforehand.
TEST_F(KontenjanFormlari, BasarisizKayitTabloyuDegistirmezYetkisizKayitReddedilir)
{
    isletme(QStringLiteral("ALFA"));
    alan(QStringLiteral("ELEKTRİK"));
    alan(QStringLiteral("MAKİNE"));
    // This workplace is not among the chosen ones, so a delete that was not undone would show up
    // as its missing row.
    kontenjan(QStringLiteral("ESKİ"), QStringLiteral("ELEKTRİK"), 2);
    kontenjan(QStringLiteral("ALFA"), QStringLiteral("MAKİNE"), 6);
    const QStringList once = kayitlar();
    // The second insert fails: the delete and the first insert must not stay.
    ogrenciDb().execute(
        QStringLiteral("CREATE TRIGGER ariza BEFORE INSERT ON Ogrenci_Sayilari "
                       "WHEN NEW.Ogr_Sayi = 99 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    alan_bildirme w;
    goster(w, {QStringLiteral("ALFA")}, {QStringLiteral("ELEKTRİK"), QStringLiteral("MAKİNE")});
    w.vaSpread1()->setText(1, 2, QStringLiteral("1"));
    // The count that sets off the trigger stands in the second column, so that the first insert
    // has already gone through when the error comes.
    w.vaSpread1()->setText(1, 3, QStringLiteral("99"));
    // In SQLite, RAISE(ABORT) undoes just the failing statement and leaves the transaction open
    // with its earlier changes. The old rows return only if the save rolls back the whole
    // transaction.
    EXPECT_FALSE(w.Kaydet());
    EXPECT_EQ(kayitlar(), once);
    ASSERT_EQ(mesajlar().size(), 1);
    EXPECT_TRUE(mesajlar().front().contains(QStringLiteral("kaydedilemedi")))
        << mesajlar().front().toStdString();
    // The message passes on the database's own error text, so the user sees the cause as well as
    // the failure.
    EXPECT_TRUE(mesajlar().front().contains(QStringLiteral("disk dolu")))
        << mesajlar().front().toStdString();

    // The right is withdrawn while the window is open, so it has to be checked at the save and not
    // just on opening.
    oturum().gYazmaHakki = false;
    // Replacing the 99 keeps the trigger out of it; the refusal can now come from the missing
    // right alone.
    w.vaSpread1()->setText(1, 3, QStringLiteral("4"));
    EXPECT_FALSE(w.Kaydet());
    EXPECT_EQ(kayitlar(), once);
    // Messages add up over the test, so the second one is the last in the list.
    ASSERT_EQ(mesajlar().size(), 2);
    EXPECT_EQ(mesajlar().back(), YazmaYetkisiYokMesaji());
    w.reject();
}

TEST_F(KontenjanFormlari, BildirimFormuTarihiDenetlerSatirlariVeToplamlariBasar)
{
    // These values must be stored before printing; the third, ANKARA, reappears in the heading
    // checked below.
    ayarlar(QStringLiteral("Müdür Bey"), QString(), QStringLiteral("ANKARA"));
    isletme(QStringLiteral("ALFA"));
    isletme(QStringLiteral("BETA"));
    alan(QStringLiteral("ELEKTRİK"));
    alan(QStringLiteral("MAKİNE"));
    alan_bildirme w;
    goster(w, {QStringLiteral("ALFA"), QStringLiteral("BETA")},
           {QStringLiteral("ELEKTRİK"), QStringLiteral("MAKİNE")});
    w.vaSpread1()->setText(1, 2, QStringLiteral("2"));
    w.vaSpread1()->setText(2, 3, QStringLiteral("4"));
    w.ToplamlariHesapla();
    k<QPushButton>(w, QStringLiteral("Command9"))->click();
    EXPECT_TRUE(w.baskiPaneliAcik());
    auto* tarih = k<QLineEdit>(w, QStringLiteral("wtarih"));
    k<QLineEdit>(w, QStringLiteral("wsayi"))->setText(QStringLiteral("12345/67"));

    // The shape is right but February has no day 31. The form must check the calendar, quote the
    // typed text in its message and open no preview.
    tarih->setText(QStringLiteral("31.02.2025"));
    EXPECT_TRUE(GosterilenOnizlemeler([&w] {
                    k<QPushButton>(w, QStringLiteral("Command1"))->click();
                }).isEmpty());
    ASSERT_EQ(mesajlar().size(), 1);
    EXPECT_TRUE(mesajlar().front().contains(QStringLiteral("Tarih kutusundaki \"31.02.2025\"")));

    // Eight digits without dots are accepted and printed as 05.09.2025.
    tarih->setText(QStringLiteral("05092025"));
    const auto belgeler =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("Command1"))->click(); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.front();
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& sayfa = belge.page(0);
    EXPECT_EQ(metin(sayfa, QStringLiteral("fldTarih")), QStringLiteral("05.09.2025"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("Label26")), QStringLiteral("ELEKTRİK"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("Label40")), QStringLiteral("Genel Toplam"));
    // The column totals are 2 and 4, and the grand total is 2 + 4 = 6. It sits fourteen numbers
    // after Field20, just as Label40 does after Label26, matching the fourteen field columns.
    EXPECT_EQ(metin(sayfa, QStringLiteral("Field20")), QStringLiteral("2"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("Field21")), QStringLiteral("4"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("Field34")), QStringLiteral("6"));
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase wrapped on
    // the page is still found by contains().
    const QString pdf = pdfMetni(belge).simplified();
    for (const QString& parca :
         {QStringLiteral("İME-BİLDİRİM"), QStringLiteral("12345/67"), QStringLiteral("05.09.2025"),
          QStringLiteral(
              "ANKARA İL MESLEKİ EĞİTİM KURULUNCA MESLEK EĞİTİMİ YAPILACAK İŞLETMELER VE MESLEK"),
          QStringLiteral("Nuvri sayılı Mesleki Eğitim Kanunu"),
          QStringLiteral("2025-2026 öğretim yılında"), QStringLiteral("ALFA"),
          QStringLiteral("BETA"), QStringLiteral("TOPLAM"), QStringLiteral("Milli Eğitim Müdürü"),
          QStringLiteral("MÜDÜRLÜĞÜ'NE")})
        EXPECT_TRUE(pdf.contains(parca)) << parca.toStdString() << "\n" << pdf.toStdString();
    w.reject();
}

// Adds nothing of its own. It gives the protocol tests their own suite name while they share the
// set-up and helpers above.
class ProtokolFormu : public KontenjanFormlari {};

TEST_F(ProtokolFormu, SifirOlmayanIlkSekizKontenjanAdresKayittanOnaylarSirasiyla)
{
    // This name from the session must appear beside each printed quota, in the kurum fields.
    oturum().gOkulAdi = QStringLiteral("ANA PENCEREDEKİ OKUL");
    isletme(QStringLiteral("ALFA"),
            {{QStringLiteral("K_Adresi1"), QStringLiteral("Sanayi Cd. No 5")},
             {QStringLiteral("K_Adresi2"), QStringLiteral("Ankara")},
             {QStringLiteral("K_isveren_vekili"), QStringLiteral("Veli Demir")}});
    isletme(QStringLiteral("BETA"), {{QStringLiteral("K_Personel_Sayisi"), 12}});
    // The names go in backwards and share one grid position, so the A to H order on the page can
    // come neither from insertion nor from position.
    for (const char* a : {"İ", "H", "G", "F", "E", "D", "C", "B", "A"})
        kontenjan(QStringLiteral("ALFA"), QStringLiteral("ALAN ") + QString::fromUtf8(a), 3);
    // By name this one would sort before ALAN A, so printing it would shift all the others down a
    // slot and the check below would notice.
    kontenjan(QStringLiteral("ALFA"), QStringLiteral("ALAN 0"), 0);

    isletme_protokol w;
    grid::SpreadGrid& g = *w.v1();
    ASSERT_EQ(g.maxRows(), 2);
    // The two address parts of the card are joined with one space.
    EXPECT_EQ(g.text(1, 5), QStringLiteral("Sanayi Cd. No 5 Ankara"));
    EXPECT_EQ(g.text(1, 4), QStringLiteral("0")) << "none entered: the card's 0";
    EXPECT_EQ(g.text(2, 4), QStringLiteral("12"));

    // Nothing ticked: the warning, nothing printed.
    EXPECT_TRUE(GosterilenOnizlemeler([&w] {
                    k<QPushButton>(w, QStringLiteral("cmdYazdir"))->click();
                }).isEmpty());
    ASSERT_EQ(mesajlar().size(), 1);
    EXPECT_EQ(mesajlar().front(),
              QStringLiteral(
                  "İşletme seçim işlemi yapılmamış. İşletme Seçtikten sonra tekrar deneyiniz."));
    EXPECT_EQ(basliklar().front(), QStringLiteral("UYARI"));

    g.setText(1, 1, QStringLiteral("1"));
    // The spaces around the number are there to be trimmed: the page shows 34-123.
    g.setText(1, 3, QStringLiteral(" 34-123 "));
    // An address typed into the grid is not printed. The page takes the one on the workplace's
    // card, unlike the registration number, class and hazard level, which come from the grid.
    g.setText(1, 5, QStringLiteral("elle yazılan adres"));
    g.setText(1, 7, QStringLiteral("A"));
    g.setText(1, 8, QStringLiteral("Az tehlikeli"));
    // A row added with Enter and named by hand: no such workplace.
    g.goToCell(2, 2);
    // Enter on the last row appends an empty one, which takes the grid from 2 rows to 3.
    tus(g.table(), Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 3);
    g.setText(3, 1, QStringLiteral("1"));
    g.setText(3, 2, QStringLiteral("YENİ YER"));
    // The order of this table is the order of the approvals on the page: entry i is printed in
    // fldOnay(i + 1). The box names do not follow it, as text2 comes fourth.
    const struct {
        const char* kutu;
        const char* metin;
    } onaylar[] = {{"text1", "Kom Bşk"},
                   {"txt_koord_mdyrd", "Koord"},
                   {"txt_sektor_sef", "Sektör"},
                   {"text2", "Öğretmen"},
                   {"text3", "Oda"}};
    for (const auto& o : onaylar)
        k<QLineEdit>(w, QString::fromLatin1(o.kutu))->setText(QString::fromUtf8(o.metin));

    const auto belgeler =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("cmdYazdir"))->click(); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.front();
    // One page per ticked row: ALFA and the row added by hand. BETA is not ticked and gets none.
    ASSERT_EQ(belge.pageCount(), 2);
    const report::Page& alfa = belge.page(0);
    EXPECT_EQ(metin(alfa, QStringLiteral("fldIsletmeAdi")), QStringLiteral("ALFA"));
    EXPECT_EQ(metin(alfa, QStringLiteral("fldIsyeriSicilNo")), QStringLiteral("34-123"));
    EXPECT_EQ(metin(alfa, QStringLiteral("fldAdres")), QStringLiteral("Sanayi Cd. No 5 Ankara"));
    EXPECT_EQ(metin(alfa, QStringLiteral("fldIsyeriSinifi")), QStringLiteral("A"));
    EXPECT_EQ(metin(alfa, QStringLiteral("fldTehlikeDerecesi")), QStringLiteral("Az tehlikeli"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(metin(alfa, QStringLiteral("fldOnay%1").arg(i + 1)),
                  QString::fromUtf8(onaylar[i].metin))
            << i;
    // The sixth approval has no box in the form; it is the employer's representative from the
    // workplace's card.
    EXPECT_EQ(metin(alfa, QStringLiteral("fldOnay6")), QStringLiteral("Veli Demir"));
    // Nine non-zero quotas: the first eight by field name; the zero one never.
    const QStringList beklenen{QStringLiteral("ALAN A"), QStringLiteral("ALAN B"),
                               QStringLiteral("ALAN C"), QStringLiteral("ALAN D"),
                               QStringLiteral("ALAN E"), QStringLiteral("ALAN F"),
                               QStringLiteral("ALAN G"), QStringLiteral("ALAN H")};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(metin(alfa, QStringLiteral("alan%1").arg(i + 1)), beklenen[i]) << i;
        EXPECT_EQ(metin(alfa, QStringLiteral("sayi%1").arg(i + 1)), QStringLiteral("3")) << i;
        EXPECT_EQ(metin(alfa, QStringLiteral("kurum%1").arg(i + 1)),
                  QStringLiteral("ANA PENCEREDEKİ OKUL"))
            << i;
    }
    // A name without a card still gets its page, but whatever would come from the database stays
    // empty: address, representative and quotas.
    const report::Page& yeni = belge.page(1);
    EXPECT_EQ(metin(yeni, QStringLiteral("fldIsletmeAdi")), QStringLiteral("YENİ YER"));
    EXPECT_EQ(metin(yeni, QStringLiteral("fldAdres")), QString());
    EXPECT_EQ(metin(yeni, QStringLiteral("fldOnay6")), QString());
    EXPECT_EQ(metin(yeni, QStringLiteral("alan1")), QString());

    const QString pdf = pdfMetni(belge).simplified();
    for (const QString& parca :
         {QStringLiteral("İŞLETMELERDE MESLEK EĞİTİMİNDE İŞYERİ TESPİT FORMU"),
          QStringLiteral("İME-TESPİT"),
          QStringLiteral("MESLEK ALAN/DALLARINA GÖRE İŞLETMEYE ALINABİLECEK ÖĞRENCİ SAYISI"),
          QStringLiteral("ALAN H"), QStringLiteral("Sektör Koor. Şefi"),
          QStringLiteral("İşletme Yetkilisi"), QStringLiteral("__/__/____")})
        EXPECT_TRUE(pdf.contains(parca)) << parca.toStdString();
    // The ninth quota has no slot left and is dropped without appearing anywhere in the document.
    EXPECT_FALSE(pdf.contains(QStringLiteral("ALAN İ")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("ALAN 0")));
    w.reject();
}

// The staff count is the card's as it stands, shown and printed: 0 as 0.
TEST_F(ProtokolFormu, PersonelSayisiSifirDahilOlduguGibiBasilir)
{
    // DELTA has no value at all and must read 0 like ALFA. The names are in alphabetical order so
    // that entry r - 1 belongs to grid row r, and entry i to page i.
    const struct {
        const char* ad;
        QVariant personel;
        const char* basilan;
    } durumlar[] = {
        {"ALFA", QVariant(0), "0"},
        {"BETA", QVariant(12), "12"},
        {"DELTA", QVariant(), "0"},
        {"GAMA", QVariant(250), "250"},
    };
    for (const auto& d : durumlar)
        isletme(QString::fromLatin1(d.ad), {{QStringLiteral("K_Personel_Sayisi"), d.personel}});
    isletme_protokol w;
    grid::SpreadGrid& g = *w.v1();
    // Stops the test on a different row count, since the loop below uses the row number as an
    // index into the table.
    ASSERT_EQ(g.maxRows(), static_cast<int>(std::size(durumlar)));
    for (int r = 1; r <= g.maxRows(); ++r) {
        SCOPED_TRACE(durumlar[r - 1].ad);
        EXPECT_EQ(g.text(r, 2), QString::fromLatin1(durumlar[r - 1].ad));
        EXPECT_EQ(g.text(r, 4), QString::fromLatin1(durumlar[r - 1].basilan));
        // Each row is ticked as it is checked, so the print below yields one page per workplace.
        g.setText(r, 1, QStringLiteral("1"));
    }
    const auto belgeler =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("cmdYazdir"))->click(); });
    ASSERT_EQ(belgeler.size(), 1);
    ASSERT_EQ(belgeler.front().pageCount(), static_cast<int>(std::size(durumlar)));
    for (int i = 0; i < belgeler.front().pageCount(); ++i)
        EXPECT_EQ(metin(belgeler.front().page(i), QStringLiteral("fldPersonelSayisi")),
                  QString::fromLatin1(durumlar[i].basilan))
            << durumlar[i].ad;
    w.reject();
}

TEST_F(ProtokolFormu, KomisyonBaskaniAcilistaKoordinatorMudurYardimcisi)
{
    // The second setting is the coordinating deputy head. It has to be stored before the window is
    // built, which copies it into text1 as a suggestion and leaves text2 empty.
    ayarlar(QString(), QStringLiteral("Ayşe Yıldız"), QString());
    isletme_protokol w;
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("text1"))->text(), QStringLiteral("Ayşe Yıldız"));
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("text2"))->text(), QString());
    // The same button opens the print panel and, pressed again, closes it.
    k<QPushButton>(w, QStringLiteral("devam"))->click();
    EXPECT_TRUE(w.baskiPaneliAcik());
    k<QPushButton>(w, QStringLiteral("devam"))->click();
    EXPECT_FALSE(w.baskiPaneliAcik());
    w.reject();
}

} // namespace
} // namespace nuvri::test
