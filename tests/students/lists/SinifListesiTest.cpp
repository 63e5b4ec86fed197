// The lists by class: the window's filters and sorts, the filled list's page groups and
// footer counts, the blank list, and the spreadsheet read back with openpyxl.
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/ui/ScriptedDialogs.h"
#include "students/lists/SinifListesi.h"
#include "tests/platform/office/XlsxReadBack.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::ogrenci {
namespace {

// Checks the class lists in each form they are given out: the window's grid, the filled and the
// blank report, and the spreadsheet. The window test filters and sorts the saved students, while
// the report and export tests start from a hand-made grid, so their rows can include an empty one
// or a number no student has. Such a grid carries little more than number, name, class and field;
// gender, dates and SGK number must be looked up by the student number. The expected footer counts
// rest on the five students saved here, so adding or changing one shifts the numbers in several
// tests.
class SinifListesiTesti : public BelgeTesti {
protected:
    void SetUp() override
    {
        BelgeTesti::SetUp();
        // The window's field grid is filled from the Alanlar table, not from the students' own
        // field texts, so the two fields need rows there.
        for (const char* alan : {"Bilişim", "Muhasebe"})
            ogrenciDb().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES (?)"),
                                {QString::fromUtf8(alan)});
        yaz("0042", "Ali", "11A", "Bilişim", "K", "");
        yaz("9", "Cem", "11A", "Muhasebe", "E", "");
        yaz("10", "Deniz", "11A", "Bilişim", "K", "01012025");
        // The leaving date is three blanks, not an empty text; it must count as not having left.
        yaz("11", "Ece", "11A", "Bilişim", "E", "   ");
        yaz("5", "Fatma", "12B", "Bilişim", "K", "");
    }
    // Saves a student with surname Kaya and workplace Alfa Yapı. An empty ayrilis means the
    // student is still there; a filled one is eight digits, day, month and year without dots.
    static void yaz(const char* no, const char* adi, const char* sinif, const char* alan,
                    const char* cinsiyet, const char* ayrilis)
    {
        QVariantMap m = ogrenci(QString::fromUtf8(no), QString::fromUtf8(adi),
                                QStringLiteral("Kaya"), QString(), QString::fromUtf8(sinif));
        m.insert(QStringLiteral("ogr_bolum_adi"), QString::fromUtf8(alan));
        m.insert(QStringLiteral("ogr_cinsiyeti"), QString::fromUtf8(cinsiyet));
        m.insert(QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"), QString::fromUtf8(ayrilis));
        m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
        // One student alone gets the dates, the SGK number and the coordinator, so a test that
        // finds them in a row knows they were looked up for 0042.
        if (QString::fromUtf8(no) == QStringLiteral("0042")) {
            m.insert(QStringLiteral("Ogr_Dogum_Tarihi"), QStringLiteral("01022008"));
            m.insert(QStringLiteral("Ogr_Sigorta_Giris_Tarihi"), QStringLiteral("16092024"));
            m.insert(QStringLiteral("Ogr_SSK_No"), QStringLiteral("01234567"));
            m.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ayşe Demir"));
        }
        ogrenciEkle(m);
    }
    // Returns column k from top to bottom, one text per row, so that list and order are compared
    // together.
    static QStringList sutun(const grid::SpreadGrid& g, int k)
    {
        QStringList s;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            s << g.text(satir, k);
        return s;
    }
    // Ticks, in column 1, the rows whose key column equals anahtar. The key column is passed in
    // because it differs: 2 in the class grid, 3 in the field grid. Earlier ticks stay, and a key
    // that is not found changes nothing.
    static void isaretle(grid::SpreadGrid& g, int anahtarSutunu, const QString& anahtar)
    {
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            if (g.text(satir, anahtarSutunu) == anahtar)
                g.setText(satir, 1, QStringLiteral("1"));
    }
};

TEST_F(SinifListesiTesti, PencereSuzgecleriVeSiralamaSecenekleri)
{
    ogrenci_listesi_sinifbaz w;
    w.show();
    EXPECT_EQ(sutun(*w.v3(), 3), metinler({"Bilişim", "Muhasebe"}));
    isaretle(*w.v2(), 2, QStringLiteral("11A"));

    // No field ticked: every field; a blank leaving date is listed, a filled one is not.
    tikla(w, "Command2");
    // Ali, Ece and Cem of 11A. Deniz (10) has left, Ece's blank date does not hold her back, and
    // Fatma (5) is in the class that is not ticked.
    EXPECT_EQ(sutun(*w.v1(), 1), metinler({"0042", "11", "9"}));
    EXPECT_EQ(w.v1()->text(1, 6), QStringLiteral("Bilişim"));
    isaretle(*w.v3(), 3, QStringLiteral("Bilişim"));
    tikla(w, "Command2");
    // The field tick takes out Cem (9), the one student of Muhasebe.
    EXPECT_EQ(sutun(*w.v1(), 1), metinler({"0042", "11"}));
    tikla(w, "Chk_Ayrilan");
    tikla(w, "Command2");
    // With the leavers included Deniz (10) joins, still under the class and field ticks set
    // before.
    EXPECT_EQ(sutun(*w.v1(), 1), metinler({"0042", "10", "11"}));

    // The numbers sort by value and keep their stored text.
    const struct {
        const char* secenek;
        QStringList numaralar;
    } siralar[] = {{"op1", metinler({"10", "11", "0042"})},
                   {"op2", metinler({"0042", "10", "11"})},
                   {"op3", metinler({"10", "11", "0042"})}};
    // op1 and op3 both expect 10, 11, 42 by value, where a comparison as text would put 0042
    // first. op2 stands between them and brings 0042 back to the top, so op3 has to move the rows
    // again and cannot pass by leaving them as they were.
    for (const auto& s : siralar) {
        tikla(w, s.secenek);
        EXPECT_EQ(sutun(*w.v1(), 1), s.numaralar) << s.secenek;
    }
    // Enter on the last of the three rows adds a fourth.
    Q_EMIT w.v1()->enterPressed(3, 1);
    EXPECT_EQ(w.v1()->maxRows(), 4);
}

TEST_F(SinifListesiTesti, DoluListeSinifVeAlanBasinaSayfaVeSinifinTumSayilari)
{
    // The third row is empty and the fourth has the number 777, which no saved student has; both
    // stand between students of one class and field, and must neither print nor break the group.
    auto g = listeIzgarasi({{QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral("11A"),
                     QStringLiteral("Bilişim")},
                    {QStringLiteral("11"), QStringLiteral("Ece"), QStringLiteral("11A"),
                     QStringLiteral("Bilişim")},
                    {},
                    {QStringLiteral("777"), QStringLiteral("Yok"), QStringLiteral("11A"),
                     QStringLiteral("Bilişim")},
                    {QStringLiteral("9"), QStringLiteral("Cem"), QStringLiteral("11A"),
                     QStringLiteral("Muhasebe")},
                    {QStringLiteral("5"), QStringLiteral("Fatma"), QStringLiteral("12B"),
                     QStringLiteral("Bilişim")}});
    // The second argument is the date for the footer; blanks alone count as no date.
    Act_SinifBaz isleyici(*g, QStringLiteral("  "));
    const report::Document belge = calistir(Act_SinifBaz::raporAdi(), isleyici);
    // One page for each pair of class and field: 11A Bilişim, 11A Muhasebe and 12B Bilişim. The
    // change from 11A to 12B alone would give two.
    ASSERT_EQ(belge.pageCount(), 3);
    // The numbering starts again on each page. The two skipped rows use up no number, as otherwise
    // the first page would go beyond 2.
    EXPECT_EQ(tumAlanlar(belge, "txt_sira"), metinler({"1", "2", "1", "1"}));
    EXPECT_EQ(tumAlanlar(belge, "TXT_OGRNO"), metinler({"0042", "11", "9", "5"}));
    EXPECT_EQ(alanlar(belge, "TXT_SINIF"), metinler({"11A", "11A", "12B"}));
    EXPECT_EQ(alanlar(belge, "bolum"), metinler({"Bilişim", "Muhasebe", "Bilişim"}));
    // The class's girls and boys, also the one who left and the one of another field.
    EXPECT_EQ(alanlar(belge, "txt_kiz"), metinler({"Kız:2", "Kız:2", "Kız:1"}));
    // 11A has the girls Ali and Deniz and the boys Cem and Ece, so both of its pages show 2, 2 and
    // 4 although they print two students and one. 12B has Fatma alone: 1, 0 and 1.
    EXPECT_EQ(alanlar(belge, "txt_erkek"), metinler({"Erkek:2", "Erkek:2", "Erkek:0"}));
    EXPECT_EQ(alanlar(belge, "txt_toplam"), metinler({"Toplam:4", "Toplam:4", "Toplam:1"}));
    // Without a date each of the three pages gets the line to be filled in by hand.
    EXPECT_EQ(alanlar(belge, "tarih"), QStringList(3, QStringLiteral("__/__/____")));
    const report::Page& ilk = belge.page(0);
    // Stored as 01022008 and printed with dots. The grid row has no birth date, so the value comes
    // from the student's record.
    EXPECT_EQ(tumAlanlar(belge, "TXT_DOGUMTR").first(), QStringLiteral("01.02.2008"));
    EXPECT_EQ(tumAlanlar(belge, "TXT_SSKGIRIS_TR").first(), QStringLiteral("16.09.2024"));
    EXPECT_EQ(tumAlanlar(belge, "TXT_SSK_NO").first(), QStringLiteral("01234567"));
    EXPECT_EQ(tumAlanlar(belge, "TXT_C").first(), QStringLiteral("K"));
    EXPECT_EQ(ilk.paper.code, 1);
    EXPECT_EQ(ilk.margins, (report::Margins{700, 500, 500, 400}));

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* beklenen : {"ÖĞR.NO", "KOORDİNATÖR", "Ali", "01234567", "Kız:2",
                                 "UYGUNDUR.", "OKUL MÜDÜRÜ", "__/__/____"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
}

// The footer's counts, taken for all classes in one pass, are those of the class's own two
// counts: the class trimmed of blanks (not of tabs), a girl's gender trimmed and exactly "K", a
// boy's gender "E" as the column compares it (letter case aside).
TEST_F(SinifListesiTesti, DoluListeSayilariSinifinKendiSayimlariyla)
{
    // Number, class and gender of the extra students, each a border case of the count. 21 has
    // blanks around the class, 22 and 23 a small letter as gender, 24 and 25 no usable gender, 26
    // a class in small letters, 27 no class, and 29 a tab that trimming leaves in place.
    const char* ekler[][3] = {{"21", " 11A ", "K"}, {"22", "11A", "k"},     {"23", "11A", "e"},
                              {"24", "11A", " "},   {"25", "11A", nullptr}, {"26", "11a", "K"},
                              {"27", nullptr, "K"}, {"28", "12B", "E"},     {"29", "12B\t", "K"}};
    // Inserted with plain SQL so that the texts are stored exactly as given, and a nullptr becomes
    // a NULL instead of an empty text.
    for (const auto& e : ekler)
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                           "Ogr_Sinif, Ogr_Cinsiyeti) VALUES (?, 'Ek', 'Kaya', ?, ?)"),
            {QString::fromLatin1(e[0]), e[1] ? QVariant(QString::fromLatin1(e[1])) : QVariant(),
             e[2] ? QVariant(QString::fromLatin1(e[2])) : QVariant()});
    // One row for each class to be counted. " 11A" has a leading blank, yet its page must show the
    // counts of 11A; "11a" is a class apart from it and gets its own page.
    auto g = listeIzgarasi(
        {{QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral(" 11A"),
          QStringLiteral("Bilişim")},
         {QStringLiteral("26"), QStringLiteral("Ek"), QStringLiteral("11a"), QString()},
         {QStringLiteral("5"), QStringLiteral("Fatma"), QStringLiteral("12B"),
          QStringLiteral("Bilişim")}});
    Act_SinifBaz isleyici(*g, QStringLiteral("01.10.2024"));
    const report::Document belge = calistir(Act_SinifBaz::raporAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 3);
    QStringList kizlar, erkekler;
    // Asks the database once per class, in the order of the pages, so the two lists can be
    // compared with the footers position by position.
    for (const char* sinif : {"11A", "11a", "12B"}) {
        const QVariantList p{QString::fromLatin1(sinif)};
        kizlar << QStringLiteral("Kız:%1").arg(
            ogrenciDb()
                .scalar(
                    QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE trim(ogr_sinif) = ? "
                                   "AND trim(ogr_cinsiyeti) = 'K'"),
                    p)
                .toInt());
        // The gender column is compared directly here, not through trim(), so its own rule applies
        // and the "e" of student 23 counts as a boy.
        erkekler
            << QStringLiteral("Erkek:%1")
                   .arg(ogrenciDb()
                            .scalar(
                                QStringLiteral(
                                    "SELECT COUNT(*) FROM OgrenciBilgisi WHERE trim(ogr_sinif) = ? "
                                    "AND ogr_cinsiyeti = 'E'"),
                                p)
                            .toInt());
    }
    // The queries are held against fixed numbers too, so a change in how the database compares
    // texts shows up here. 11A has the girls 0042, 10 and 21 and the boys 9, 11 and 23; the "k" of
    // 22 is not counted. 11a has only the girl 26. 12B has the girl 5 and the boy 28, while 29
    // with the tab belongs to neither.
    EXPECT_EQ(kizlar, metinler({"Kız:3", "Kız:1", "Kız:1"}));
    EXPECT_EQ(erkekler, metinler({"Erkek:3", "Erkek:0", "Erkek:1"}));
    EXPECT_EQ(alanlar(belge, "txt_kiz"), kizlar);
    EXPECT_EQ(alanlar(belge, "txt_erkek"), erkekler);
}

TEST_F(SinifListesiTesti, BosListeYirmiBirSatirlikTekSayfa)
{
    // The blank list needs no grid, just the date box: a given date is printed as typed, and an
    // empty box gives the line to fill in.
    for (const auto& [kutu, beklenen] :
         {std::pair{QStringLiteral("05.03.2025"), QStringLiteral("05.03.2025")},
          std::pair{QString(), QStringLiteral("__/__/____")}}) {
        Act_BosSinifListesi isleyici(kutu);
        const report::Document belge = calistir(Act_BosSinifListesi::raporAdi(), isleyici);
        ASSERT_EQ(belge.pageCount(), 1);
        EXPECT_EQ(alan(belge.page(0), "tarih"), beklenen);
        // The cells are named by row and column, so a cell in row 21 together with none in row 22
        // fixes the length at 21 rows.
        EXPECT_EQ(belge.page(0).findAll(QStringLiteral("HUCRE_21_9")).size(), 1u);
        EXPECT_TRUE(belge.page(0).findAll(QStringLiteral("HUCRE_22_1")).empty());
        EXPECT_TRUE(belge.page(0).texts().contains(QStringLiteral("ÖĞRENCİ LİSTESİ")));
    }
}

TEST_F(SinifListesiTesti, TabloMetinSutunlariSifirlariTutarKenarlikVeDonmusBaslik)
{
    // A known student, an empty row and an unknown number: with the heading they make rows 1 to 4
    // of the sheet.
    auto g = listeIzgarasi({{QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral("11A"),
                     QStringLiteral("Bilişim")},
                    {},
                    {QStringLiteral("777"), QStringLiteral("Yok"), QStringLiteral("11A"),
                     QStringLiteral("Bilişim")}});
    TempFolder klasor;
    const QString yol = klasor.file(QStringLiteral("OgrenciListesi.xlsx"));
    QString hata;
    ASSERT_TRUE(office::writeXlsx(SinifListesiTablosu(*g), yol, &hata)) << hata.toStdString();
    const XlsxReadBook kitap = readXlsx(yol);
    ASSERT_TRUE(kitap.error.isEmpty()) << kitap.error.toStdString();
    // Freezing at A2 keeps row 1, the headings, in view while the rows below scroll.
    EXPECT_EQ(kitap.freezePanes, QStringLiteral("A2"));
    const QString sutunlar = QStringLiteral("ABCDEFGHIJKL");
    const QStringList basliklar = metinler(
        {"Sıra", "Numarası", "Adı", "Soyadı", "Cinsiyet", "Doğum Tarihi", "SSK. Giriş Tarihi",
         "SSK No", "Sınıf", "Alan / Dal", "İşletme Adı", "Koordinatör Öğretmen"});
    // The twelve columns A to L; the index picks both the column letter and its heading.
    for (int i = 0; i < 12; ++i) {
        const XlsxReadCell b = kitap.cell(sutunlar.at(i) + QStringLiteral("1"));
        EXPECT_EQ(b.value.toString(), basliklar.at(i));
        EXPECT_TRUE(b.bold);
        EXPECT_EQ(b.fill, QStringLiteral("FFC0C0C0"));
        // Every cell of A1:L4 is bordered and aligned left and top, the empty ones too.
        for (int satir = 1; satir <= 4; ++satir) {
            const QString adres = sutunlar.at(i) + QString::number(satir);
            // An empty cell can be absent from the file altogether, so its presence is checked
            // before its borders and alignment are read.
            ASSERT_TRUE(kitap.has(adres)) << adres.toStdString();
            const XlsxReadCell c = kitap.cell(adres);
            EXPECT_EQ(c.borders, QStringList(4, QStringLiteral("thin"))) << adres.toStdString();
            EXPECT_EQ(c.horizontal, QStringLiteral("left"));
            EXPECT_EQ(c.vertical, QStringLiteral("top"));
        }
    }
    // Gives a cell's value as text. This would hide whether the file holds a text or a number,
    // which is why the type is checked separately below.
    const auto deger = [&](const char* adres) {
        return kitap.cell(QString::fromLatin1(adres)).value.toString();
    };
    EXPECT_EQ(deger("B2"), QStringLiteral("0042"));
    EXPECT_EQ(deger("H2"), QStringLiteral("01234567"));
    // Number, dates and SGK number must be text cells with the text format "@"; as numbers, 0042
    // would become 42 and 01234567 would lose its zero.
    for (const char* adres : {"B2", "F2", "G2", "H2"}) {
        EXPECT_EQ(kitap.cell(QString::fromLatin1(adres)).type, QStringLiteral("s")) << adres;
        EXPECT_EQ(kitap.cell(QString::fromLatin1(adres)).numberFormat, QStringLiteral("@")) << adres;
    }
    EXPECT_EQ(deger("F2"), QStringLiteral("01.02.2008"));
    EXPECT_EQ(deger("G2"), QStringLiteral("16.09.2024"));
    EXPECT_EQ(deger("E2"), QStringLiteral("K"));
    EXPECT_EQ(deger("L2"), QStringLiteral("Ayşe Demir"));
    EXPECT_EQ(deger("J2"), QStringLiteral("Bilişim"));
    // The Enter row is an empty row with its number; an unknown student keeps the grid's cells.
    EXPECT_EQ(kitap.cell(QStringLiteral("A3")).value.toDouble(), 2.0);
    EXPECT_EQ(deger("C3"), QString());
    EXPECT_EQ(deger("C4"), QStringLiteral("Yok"));
    // 777 has no record to take a gender from, so the cell stays empty while the name from the
    // grid is kept.
    EXPECT_EQ(deger("E4"), QString());
    EXPECT_EQ(kitap.maxRow, 4);

    // An empty list: the heading row alone.
    auto bos = listeIzgarasi({});
    // Written to the same path as before, so a highest row of 1 also shows that nothing of the
    // earlier sheet is left.
    ASSERT_TRUE(office::writeXlsx(SinifListesiTablosu(*bos), yol, &hata));
    EXPECT_EQ(readXlsx(yol).maxRow, 1);
}

TEST_F(SinifListesiTesti, ExcelAktarimiIptaldeSusarYazilamayandaHataVerir)
{
    auto g = listeIzgarasi({{QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral("11A"),
                     QStringLiteral("Bilişim")}});
    // Scripted answers replace the real dialogs within this test, and the calls and messages are
    // recorded for checking.
    ui::ScriptedDialogs diyalog;
    ui::ScopedDialogs kullan{diyalog};
    SinifListesiExcelAktar(*g);
    // No file name has been queued, which stands for a cancelled save dialog. The call list shows
    // that the dialog was asked for, so the silence does not come from an export that never
    // started.
    EXPECT_TRUE(diyalog.messages().isEmpty());
    EXPECT_TRUE(diyalog.calls().contains(QStringLiteral("saveFile: Öğrenci Listesini Kaydet")));

    TempFolder klasor;
    // The folder "yok" is not created, so the file cannot be written there.
    diyalog.queueSaveFile(klasor.file(QStringLiteral("yok/OgrenciListesi.xlsx")));
    SinifListesiExcelAktar(*g);
    // The cancelled export left no message, so this single one belongs to the failed write.
    ASSERT_EQ(diyalog.messages().size(), 1);
    EXPECT_EQ(diyalog.messages().at(0).message.title, QStringLiteral("Export Hatası"));
    EXPECT_TRUE(diyalog.messages().at(0).message.text.startsWith(
        QStringLiteral("Excel aktarımı sırasında hata: ")));
    EXPECT_EQ(diyalog.messages().at(0).message.icon, ui::Icon::Critical);
}

} // namespace
} // namespace nuvri::test::ogrenci
