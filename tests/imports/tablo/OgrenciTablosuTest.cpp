// Students from a spreadsheet through the window: reading with the splits, the identity
// pre-check and its two answers, the save rules, the definitions added once, and a failing
// row that leaves the year untouched.
#include "tests/imports/ImportsTestSupport.h"
#include "tests/imports/tablo/TabloTestVerisi.h"

#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "imports/tablo/Frm_Ogrenci_Kayit_Excel.h"
#include "imports/tablo/KolonAyarlari.h"
#include "imports/tablo/OgrenciTablosu.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/office/XlsxWriter.h"

#include <QFile>
#include <QLineEdit>

#include <memory>

namespace nuvri::test {
namespace {

using namespace nuvri::tablo;
using ui::Answer;

// Fixture of the window tests. A test writes its rows with sayfaYaz(), takes a window from
// pencere(), fills the SPR_OGRENCI grid with CMD_BILGILERI_GETIR_Click() and stores it with
// OgrencileriKaydet(). The window's questions are answered from a queue in m_diyalog, so answers
// have to be queued before the call that asks.
class OgrenciTablosuTesti : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"), QStringLiteral("2023-2024"));
        kurumAyarlari().gSgkTescilTuru = 0; // the insurance branch of new classes: 37
        // The name holds Turkish letters and a space, so writing and reading also cover such a
        // path.
        m_dosya = m_tmp.file(QStringLiteral("öğrenciler listesi.xlsx"));
    }

    // Sheet columns: 1 number, 2 identity, 3 "name surname", 4 "field/branch", 5 class,
    // 6 birth date, 7 address, 8 workplace, 9 teacher, 10 SGK kind, 11 SGK start.
    void sayfaYaz(const std::vector<QStringList>& satirlar)
    {
        office::XlsxSheet s;
        s.setText(0, 0, QStringLiteral("No"));
        // Entry r lands in sheet row r + 1, below the heading. Empty texts write no cell, so an
        // empty list leaves a sheet row without any cells.
        for (size_t r = 0; r < satirlar.size(); ++r)
            for (int c = 0; c < satirlar[r].size(); ++c)
                if (!satirlar[r][c].isEmpty())
                    s.setText(int(r) + 1, c, satirlar[r][c]);
        // ASSERT_TRUE leaves the function it stands in with a plain return, which is why this
        // helper has to return void.
        ASSERT_TRUE(office::writeXlsx(s, m_dosya));
    }

    // The window with the columns above set.
    std::unique_ptr<Frm_Ogrenci_Kayit_Excel> pencere()
    {
        auto p = std::make_unique<Frm_Ogrenci_Kayit_Excel>();
        grid::SpreadGrid& a = *p->SPR_EXCEL_DOSYASI();
        // A new window can come up with settings stored by an earlier one, so the column numbers
        // are blanked first; otherwise a leftover row would map a column the test did not ask for.
        for (int r = 2; r <= kOgrenciAyarSatiri; ++r)
            a.setText(r, 2, QString());
        // Pairs of setting row and sheet column. Two setting rows naming the same column ask for a
        // split: rows 5 and 6 share column 3 for name and surname, rows 7 and 8 share column 4 for
        // field and branch. In the grid the value shows one column below its setting row, so
        // setting row 5 fills grid column 4.
        const std::pair<int, int> ayar[] = {{3, 1},  {4, 2},  {5, 3},  {6, 3},  {7, 4}, {8, 4},
                                            {9, 5},  {10, 6}, {29, 7}, {32, 8}, {35, 9},
                                            {36, 10}, {37, 11}};
        for (const auto& [satir, kolon] : ayar)
            a.setText(satir, 2, QString::number(kolon));
        p->TXT_BILGI()->setText(m_dosya);
        return p;
    }

    // Returns the wanted columns of one student as a single text joined with "|". The year keeps
    // numbers right-justified to ten characters, so "123" is looked up with seven blanks in front.
    // The column list is put into the SQL text because only values can be bound.
    QStringList ogrenci(const QString& numara, const QString& alanlar)
    {
        return satirlar(yil(),
                        QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE Ogr_Numarasi = ?").arg(alanlar),
                        {numara.rightJustified(10, QLatin1Char(' '))});
    }

    // Path shared by sayfaYaz(), which writes the workbook, and pencere(), which enters it in the
    // window.
    QString m_dosya;
};

// Follows one sheet through reading, a stopped save, a full save and a repeated save. The steps
// build on each other: the later counts rest on the rows the earlier steps left in the year.
TEST_F(OgrenciTablosuTesti, ReadsSplitsAndSavesEachRule)
{
    // Exactly 40 letters, the most the first address part takes. The second student gets one
    // letter more, and that "b" has to turn up in the other address column.
    const QString adres40(40, QLatin1Char('a'));
    // Five sheet rows: a full one, one with a single-word name and a short date, an empty one, one
    // whose number is not numeric, and one with unusual SGK values.
    sayfaYaz({
        {QStringLiteral("0123"), QStringLiteral("12345678901"), QStringLiteral("Ali Veli Can"),
         QStringLiteral("Bilişim/Yazılım"), QStringLiteral("12-A"), QStringLiteral("05.09.2008"),
         adres40, QStringLiteral("Usta Ltd"), QStringLiteral("Ayşe Nur Kaya"),
         QStringLiteral("Evet"), QStringLiteral("01092023")},
        {QStringLiteral("124"), QString(), QStringLiteral("Zeynep"), QStringLiteral("Bilişim"),
         QStringLiteral("9-B"), QStringLiteral("5.9.2008"), adres40 + QStringLiteral("b"),
         QStringLiteral("Usta Ltd"), QStringLiteral("Ayşe Nur Kaya"), QStringLiteral("Hayır"),
         QStringLiteral("05.09.2023")},
        {},
        {QStringLiteral("12A"), QString(), QStringLiteral("Numarası bozuk")},
        {QStringLiteral("125"), QString(), QStringLiteral("Can Ak"), QString(), QStringLiteral("11-C"),
         QString(), QString(), QString(), QString(), QStringLiteral("7"), QStringLiteral("Eylül")},
    });
    auto p = pencere();
    p->CMD_BILGILERI_GETIR_Click();
    grid::SpreadGrid& g = *p->SPR_OGRENCI();
    // The empty sheet row is skipped, so five rows give four in the grid, and the "12A" row
    // becomes grid row 3.
    ASSERT_EQ(g.maxRows(), 4);
    // The grid keeps the number as typed; the leading zero is dropped only on saving.
    EXPECT_EQ(g.text(1, 2), QStringLiteral("0123"));
    // The last word is the surname, and the words before it stay together as the name.
    EXPECT_EQ(g.text(1, 4), QStringLiteral("Ali Veli"));
    EXPECT_EQ(g.text(1, 5), QStringLiteral("Can"));
    EXPECT_EQ(g.text(1, 6), QStringLiteral("Bilişim"));
    EXPECT_EQ(g.text(1, 7), QStringLiteral("Yazılım"));
    // A single word is taken as the name and leaves the surname empty.
    EXPECT_EQ(g.text(2, 4), QStringLiteral("Zeynep"));
    EXPECT_EQ(g.text(2, 5), QString());
    // Without a slash the whole text is the field and the branch stays empty.
    EXPECT_EQ(g.text(2, 7), QString());

    // Student 123 as an earlier import stored him: the sheet's "0123" is he.
    satirEkle(yil(), QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("       123")},
               {QStringLiteral("Ogr_Adi"), QStringLiteral("Eski")}});
    // A save the clerk stops at the second row stores nothing.
    m_diyalog.queueAnswer(Answer::Yes);
    // The run is stopped once the first row is already behind it, so this also shows that a row
    // handled before the stop is taken back.
    m_diyalog.queueRunStop(2);
    p->OgrencileriKaydet();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Kayıt işlemi iptal edildi. Hiçbir veri kaydedilmedi."));
    EXPECT_EQ(m_diyalog.runTotal(), g.maxRows());
    // The stored name is still the old one, so the update of student 123 did not survive either.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT Ogr_Adi FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("Eski")});
    m_diyalog.queueAnswer(Answer::Yes);
    p->OgrencileriKaydet();
    const QString son = m_diyalog.lastMessage().message.text;
    // Three of the four grid rows are stored; the "12A" row is left out and reported, without
    // holding up the others.
    EXPECT_TRUE(son.startsWith(QStringLiteral("3 öğrenci kaydedildi."))) << son.toStdString();
    // One student was there before and is updated, two are added: 1 + 2 = 3. Had "0123" not
    // matched 123, there would be four.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("3")});
    EXPECT_TRUE(son.contains(QStringLiteral("Satır 3: \"12A\""))) << son.toStdString();

    // The number as a number; dates, address halves, SGK kind and start by their rules.
    EXPECT_EQ(ogrenci(QStringLiteral("123"),
                      QStringLiteral(
                          "Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, Ogr_Nufus_Dogum_Tarihi, "
                          "ogr_dogum_tarihi, ogr_adresi2, ogr_adresi1, check_ktr, "
                          "Ogr_OKUL_SGK_BASLAMA_TARIHI, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi")),
              QStringList{QStringLiteral("Ali Veli|Can|12345678901|05092008|05092008|") + adres40 +
                          QStringLiteral("||1|01092023|Ayşe Nur|Kaya")});
    // "5.9.2008" is not in the ten-character form and gives no birth date; ifnull lets NULL and
    // empty text compare alike. The dotted SGK start "05.09.2023" is stored without its dots.
    EXPECT_EQ(ogrenci(QStringLiteral("124"),
                      QStringLiteral("ifnull(Ogr_Nufus_Dogum_Tarihi, ''), ogr_adresi2, ogr_adresi1, "
                                     "check_ktr, Ogr_OKUL_SGK_BASLAMA_TARIHI")),
              QStringList{QStringLiteral("|") + adres40 + QStringLiteral("|b|0|05092023")});
    // "7" counts as a yes for the SGK kind, and a start date that is only a word is stored empty.
    EXPECT_EQ(ogrenci(QStringLiteral("125"), QStringLiteral("check_ktr, Ogr_OKUL_SGK_BASLAMA_TARIHI")),
              QStringList{QStringLiteral("1|")});
    // Stored numbers carry leading blanks, so the search trims them.
    EXPECT_TRUE(satirlar(yil(), QStringLiteral("SELECT 1 FROM OgrenciBilgisi WHERE "
                                                      "trim(Ogr_Numarasi) = '12A'"))
                    .isEmpty());

    // Definitions, each once.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT Sinif_Kodu, Sinif_Seviye, Sinif_Sigorta_Kolu "
                                                    "FROM Siniflar WHERE Sinif_Kodu IN ('12-A', '9-B', '11-C') "
                                                    "ORDER BY Sinif_Kodu")),
              (QStringList{QStringLiteral("11-C|L3|37"), QStringLiteral("12-A|L4|7"),
                           QStringLiteral("9-B|L1|37")}));
    // Two students name this field, one with a branch and one without, and it is still added once.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM Alanlar WHERE Alan_Adi = 'Bilişim'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM Dallar WHERE Dal_Adi = 'Yazılım'")),
              QStringList{QStringLiteral("1")});
    // The same workplace stands in two rows, and so does the teacher checked below.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM isletme_Bilgisi WHERE K_Adi = 'Usta Ltd'")),
              QStringList{QStringLiteral("1")});
    // The teacher's full name is split at the last word, as the student's is.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM KoordinatorBilgisi WHERE "
                                                    "KO_Ogretmen_Adi = 'Ayşe Nur' AND KO_Ogretmen_Soyadi = 'Kaya'")),
              QStringList{QStringLiteral("1")});

    // A second save finds the students by number and overwrites what is mapped.
    g.setText(1, 4, QStringLiteral("Ali"));
    m_diyalog.queueAnswer(Answer::Yes); // save
    m_diyalog.queueAnswer(Answer::Yes); // drop the rows whose identity the year holds
    p->OgrencileriKaydet();
    // Four rows less the one whose identity the first save stored.
    EXPECT_EQ(g.maxRows(), 3); // the row with the known identity left the grid
    // The edit to "Ali" sat in the dropped row, so it never reaches the year and the stored name
    // stays.
    EXPECT_EQ(ogrenci(QStringLiteral("123"), QStringLiteral("Ogr_Adi")),
              QStringList{QStringLiteral("Ali Veli")});
    // The two students left in the grid are found by their numbers and updated, so the count does
    // not grow.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("3")});
}

// First the identity check is answered with No, then the same grid is saved again with a trigger
// that refuses the second row. Both times the year must keep just the one student it began with.
TEST_F(OgrenciTablosuTesti, KnownIdentityRefusedUnlessDroppedAndFailingRowSavesNothing)
{
    satirEkle(yil(), QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("       900")},
               {QStringLiteral("Ogr_Mernis"), QStringLiteral("11111111110")}});
    // Row 1 carries the identity of student 900 under another number, so the match can come only
    // from the identity.
    sayfaYaz({{QStringLiteral("1"), QStringLiteral("11111111110"), QStringLiteral("Ali Can")},
              {QStringLiteral("2"), QStringLiteral("22222222220"), QStringLiteral("Eda Su")}});
    auto p = pencere();
    p->CMD_BILGILERI_GETIR_Click();
    // Yes starts the save; the No that follows declines dropping the rows with known identities,
    // and that ends the save.
    m_diyalog.queueAnswer(Answer::Yes);
    m_diyalog.queueAnswer(Answer::No);
    p->OgrencileriKaydet();
    const auto& m = m_diyalog.messages();
    // The lines below index into the list, so the test stops here if the messages are too few.
    ASSERT_GE(m.size(), 3);
    EXPECT_EQ(m[1].message.title, QStringLiteral("Tekrarlanan T.C. Kayıtları"));
    EXPECT_TRUE(m[1].message.text.contains(QStringLiteral("Satır 1: 11111111110\n")));
    EXPECT_EQ(m.last().message.text, QStringLiteral("Kayıt işlemi iptal edildi. Hiçbir veri kaydedilmedi."));
    // The second row's identity was unknown to the year, yet it is not stored either: the refusal
    // covers the whole grid.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("1")});

    // A row the year refuses: nothing stored, the row named.
    yil().execute(QStringLiteral(
        "CREATE TRIGGER ret BEFORE INSERT ON OgrenciBilgisi WHEN NEW.Ogr_Adi = 'Eda' "
        "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END"));
    // A new identity lets row 1 pass the check, so one answer is enough and the run gets as far as
    // the trigger on row 2.
    p->SPR_OGRENCI()->setText(1, 3, QStringLiteral("33333333330"));
    m_diyalog.queueAnswer(Answer::Yes);
    p->OgrencileriKaydet();
    // Only the start is compared, which names the grid row and the student number; the rest of the
    // text is left open.
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(
        QStringLiteral("Satır 2 (Öğrenci No: 2) kaydedilemedi")))
        << m_diyalog.lastMessage().message.text.toStdString();
    // Row 1 had nothing against it and came before the failing row, so the count shows that its
    // insert was undone too.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("1")});
}

// Three files that cannot be read, each with its message, then the column settings carried from
// one window to the next.
TEST_F(OgrenciTablosuTesti, ReadErrorsAndSettingsSavedOnClose)
{
    auto p = pencere();
    // Replaces the path entered by pencere() with one where no file exists; this gets a message of
    // its own, not the error number of a damaged file.
    p->TXT_BILGI()->setText(m_tmp.file(QStringLiteral("yok.xlsx")));
    p->CMD_BILGILERI_GETIR_Click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("EXCEL DOSYASINI SEÇİNİZ."));
    const QString bozuk = m_tmp.file(QStringLiteral("bozuk.xlsx"));
    {
        // The inner block destroys the QFile and so flushes and closes it before the window reads
        // the file.
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Begins with the signature of a ZIP entry, as an .xlsx does, and then breaks off.
        f.write("PK\x03\x04 kesik");
    }
    p->TXT_BILGI()->setText(bozuk);
    p->CMD_BILGILERI_GETIR_Click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("HATA:1004"));
    // A workbook the .xls library crashes on costs only its helper process.
    m_diyalog.clear();
    p->TXT_BILGI()->setText(test::sourceDir() + QStringLiteral("/tests/fixtures/tablo/freexl_cokme1.xls"));
    p->CMD_BILGILERI_GETIR_Click();
    // The text equals that of the damaged workbook before; the dialogs were cleared in between, so
    // it must come from this read.
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("HATA:1004"));

    // Overwrites the 11 that pencere() entered, so the value found later can come only from this
    // window's close.
    p->SPR_EXCEL_DOSYASI()->setText(37, 2, QStringLiteral("30"));
    p->CMD_EXCEL_DOSYASI_KAPAT_Click();
    // A second window, built after the close, has to load what the first one stored.
    Frm_Ogrenci_Kayit_Excel ikinci;
    EXPECT_EQ(ikinci.SPR_EXCEL_DOSYASI()->text(37, 2), QStringLiteral("30"));
    // pencere() had blanked this row; a blank setting is stored as such and not replaced by a
    // default.
    EXPECT_EQ(ikinci.SPR_EXCEL_DOSYASI()->text(2, 2), QString());
}

// The value rules called directly, without window or database.
TEST(OgrenciTablosu, ValueRules)
{
    // Upper and lower case and a leading zero make no difference: "01" counts as "1" and "07" as
    // "7".
    for (const char* e : {"E", "evet", "1", "01", "7", "07", "49", "22"})
        EXPECT_EQ(CheckKtrDegeri(QString::fromUtf8(e)), QStringLiteral("1")) << e;
    // Every text tried here, the empty one included, gives "0" and not an empty result.
    for (const char* h : {"", "Hayır", "2", "0"})
        EXPECT_EQ(CheckKtrDegeri(QString::fromUtf8(h)), QStringLiteral("0")) << h;
    // The level is the class number less 8: 10 gives L2, as 12-A gave L4 and 9-B gave L1 above.
    EXPECT_EQ(SinifSeviyesi(QStringLiteral("10-A")), QStringLiteral("L2"));
    // Ten characters are not enough; the day must exist, and 31 February does not.
    EXPECT_EQ(OnKarakterliTarih(QStringLiteral("31.02.2008")), QString());
}

} // namespace
} // namespace nuvri::test
