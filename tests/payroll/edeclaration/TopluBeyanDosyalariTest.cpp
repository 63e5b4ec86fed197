// The combined e-declaration's XML and text files against golden files written by hand from the
// file rules, and the ways a file is refused or fails without harm.
#include "payroll/edeclaration/TopluBeyanDosyalari.h"

#include "core/lib/MoneyHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/declaration/SgkKodTablolari.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace nuvri::test {

namespace {

// Twenty-six digits without separators. The third student row carries a number of the same length
// with dashes (1+4+2+2+7+3+2+2+3 digits), so the golden files cover both spellings.
const QString kKurumNo = QStringLiteral("28519010111223340341234000");

// Reads a golden file as raw bytes. A file that can't be opened fails the test by name through
// EXPECT_TRUE, since an ASSERT macro can't stand in a function that returns a value; the caller
// then compares against empty bytes and fails as well.
QByteArray altin(const QString& ad)
{
    QFile f(sourceDir() + QStringLiteral("/tests/fixtures/edeclaration/") + ad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ad.toStdString();
    return f.readAll();
}

// A file that can't be opened gives empty bytes and no test failure, so an empty result doesn't
// tell a missing file from an empty one. Tests where that matters check for existence or for
// content separately.
QByteArray dosya(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Students: R1 with a workplace and dates, R2 without workplace number, R3 unticked with an exit
// reason, missing days, the rest flag and a dashed number.
QList<TopluBeyanSatiri> ogrenciSatirlari()
{
    // The cells are positional, 27 to a row, in the order of the grid's columns. The
    // toplubeyan::kolon constants count from 1, so a test that changes a cell indexes with the
    // constant minus 1. A cell added or dropped here shifts all the later ones without a compile
    // error.
    return {
        {QStringLiteral("1"),
         QStringLiteral("1"),
         QStringLiteral("49"),
         QStringLiteral("101"),
         QStringLiteral("11111111110"),
         QStringLiteral("Zeynep"),
         QStringLiteral("Işık"),
         QStringLiteral("06.01"),
         QStringLiteral("17.01"),
         QString(),
         QStringLiteral("3900,50"),
         QString(),
         QStringLiteral("12"),
         QStringLiteral("0"),
         QString(),
         QString(),
         QStringLiteral("0"),
         QStringLiteral("0"),
         QStringLiteral("0"),
         QString(),
         QStringLiteral("Öğrenci"),
         QStringLiteral("SSK101"),
         QStringLiteral("9901.02"),
         kKurumNo,
         QStringLiteral("00000"),
         QStringLiteral("1"),
         QStringLiteral("2025")},
        {QStringLiteral("1"),
         QStringLiteral("1"),
         QStringLiteral("50"),
         QStringLiteral("102"),
         QStringLiteral("22222222220"),
         QStringLiteral("Can"),
         QStringLiteral("Öztürk"),
         QString(),
         QString(),
         QString(),
         QStringLiteral("0,00"),
         QString(),
         QStringLiteral("0"),
         QStringLiteral("0"),
         QString(),
         QString(),
         QStringLiteral("0"),
         QStringLiteral("0"),
         QStringLiteral("0"),
         QString(),
         QStringLiteral("Öğrenci"),
         QString(),
         QStringLiteral("9901.02"),
         QString(),
         QStringLiteral("00000"),
         QStringLiteral("1"),
         QStringLiteral("2025")},
        {QStringLiteral("0"),
         QStringLiteral("2"),
         QStringLiteral("22"),
         QStringLiteral("201"),
         QStringLiteral("33333333330"),
         QStringLiteral("Deniz"),
         QStringLiteral("Kaya"),
         QString(),
         QStringLiteral("31.01"),
         QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"),
         QStringLiteral("1234,5"),
         QString(),
         QStringLiteral("20"),
         QStringLiteral("2"),
         QStringLiteral("01-İstirahat"),
         QStringLiteral("E-Evet"),
         QStringLiteral("0"),
         QStringLiteral("0"),
         QStringLiteral("0"),
         QString(),
         QStringLiteral("Öğrenci"),
         QStringLiteral("SSK201"),
         QStringLiteral("7212.05"),
         QStringLiteral("2-8519-01-01-5566778-034-12-34-012"),
         QStringLiteral("00000"),
         QStringLiteral("1"),
         QStringLiteral("2025")},
    };
}

// The hand-worked staff member of type 2: gross 20000, tax 1500, no AGİ, a name with "&" and "'".
TopluBeyanSatiri personelSatiri()
{
    // Same 27 positions as the student rows. The twentieth cell holds the personnel type, which
    // the student rows leave empty, and the last two name December 2024 as the service month,
    // although SetUp declares January 2025.
    return {QStringLiteral("1"),
            QStringLiteral("1"),
            QStringLiteral("01"),
            QStringLiteral("7"),
            QStringLiteral("10000000146"),
            QStringLiteral("Ali & Veli"),
            QStringLiteral("O'Brien"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("20000,00"),
            QString(),
            QStringLiteral("30"),
            QStringLiteral("0"),
            QString(),
            QString(),
            QStringLiteral("17000,00"),
            QStringLiteral("1500,00"),
            QStringLiteral("0,00"),
            QStringLiteral("2"),
            QStringLiteral("Ücretli Personel(Normal SSK)"),
            QStringLiteral("1234567"),
            QStringLiteral("2320.01"),
            kKurumNo,
            QStringLiteral("05510"),
            QStringLiteral("12"),
            QStringLiteral("2024")};
}

// SetUp leaves m_istek as a valid January 2025 request without rows. A test adds rows, changes
// what it is about and hands the request to the builder or the writers; their messages are read
// back from m_dialoglar. GoogleTest makes a new fixture object for each test, so changes to
// m_istek don't carry over.
class TopluBeyanDosyalariTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before any other step, so a message box raised later in the test goes to the
        // scripted dialogs, where lastMessage() finds it, and doesn't wait for a user.
        m_kapsam = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
        CalismaBaglamiKur(QDir(m_klasor.path()).filePath(QStringLiteral("nuvri")));
        BeyannameBilgisi& b = m_istek.beyanname;
        b.VergiDairesiKodu = QStringLiteral("006");
        b.DonemTipiYazisi = QStringLiteral("aylik");
        b.BeyannameKodu = QStringLiteral("MUHSGK");
        b.SonrakiAyBeyanVar = 2;
        b.VergiSorumlusuYazisi = QStringLiteral("kendisi");
        b.TahakkukNedeni = QStringLiteral("A");
        // The folder is named but not created here. Tests of refused files rely on that: if "ebyn"
        // exists afterwards, the writer touched the disk before it had checked the request.
        b.DataYolu = QDir(m_klasor.path()).filePath(QStringLiteral("ebyn"));
        b.EbynVersiyonNo = QStringLiteral("6");
        b.NaceFaaliyetKodu = QStringLiteral("841211");
        BeyannameMukellefi& m = b.Mukellefler[0];
        m.Soyadi = QStringLiteral("ATATÜRK");
        m.Adi = QStringLiteral("MESLEKİ EĞİTİM MERKEZİ");
        m.TcKimlikNo = QStringLiteral("11111111110");
        m.EpostaAdresi = QStringLiteral("okul@meb.gov.tr");
        m.TelefonAlanKodu = QStringLiteral("312");
        m.TelefonNo = QStringLiteral("1234567");
        // A copy by value, taken after all of entry 0 is filled in. Later changes to entry 0 don't
        // reach entry 1; a field set on m below this line would be missing from the copy.
        b.Mukellefler[1] = m;
        b.Mukellefler[2].Soyadi = QStringLiteral("Yılmaz");
        b.Mukellefler[2].Adi = QStringLiteral("Ali");
        b.Mukellefler[2].TcKimlikNo = QStringLiteral("22222222220");
        m_istek.yil = 2025;
        m_istek.ay = 1;
        m_istek.baslama = QDate(2025, 1, 1);
        m_istek.bitis = QDate(2025, 1, 31);
    }

    void TearDown() override
    {
        // Databases are closed while m_klasor is still alive, because members are destroyed after
        // TearDown returns. The session is global, so it is put back to its defaults for the next
        // test, and the dialogs are released last to catch messages from the steps before.
        TumVeritabanlariniKapat();
        oturum() = OturumBilgisi{};
        m_kapsam.reset();
    }

    // The type 2 declaration: staff totals, another responsible party, "3- İPTAL", a branch and a
    // trade registry number, no accrual reason, the period of a 15th-to-14th unit taken from the
    // start date.
    void personelBeyannamesi()
    {
        BeyannameBilgisi& b = m_istek.beyanname;
        b.VergiSorumlusuYazisi = QStringLiteral("diger");
        b.SubeNo = QStringLiteral("00001");
        b.TahakkukNedeni.clear();
        b.Mukellefler[0].TicaretSicilNo = QStringLiteral("T-998");
        // Clears the copy of entry 0 that SetUp put here; otherwise its e-mail address and
        // telephone number would appear under the other person's name.
        b.Mukellefler[1] = {};
        b.Mukellefler[1].VergiSicilNo = QStringLiteral("1234567890");
        b.Mukellefler[1].Soyadi = QStringLiteral("KARA");
        b.Mukellefler[1].Adi = QStringLiteral("Mehmet");
        b.Mukellefler[1].TcKimlikNo = QStringLiteral("33333333330");
        BeyanToplami t;
        t.Sayi = 1;
        t.BrutUcret = 20000;
        t.VergiMatrahi = 17000;
        t.GelirVergisi = 1500;
        t.DamgaMatrahi = 20000;
        // 0.759 per cent of the stamp tax base: 20000 x 0.00759 = 151.80.
        t.DamgaVergisi = 151.80;
        // Entry 0 equals the sum of the other two. The filled one of those sits at the index that
        // belgeMahiyetiSirasi takes below, 2 here; the type eleven test fills entry 1 and sets 1.
        b.BelgeToplamlari = {t, BeyanToplami{}, t};
        TopluBeyanSatiri ogrenci = ogrenciSatirlari().first();
        // Entry dates in the rows have no year. 16.12 belongs to the period set below, 15 December
        // 2024 to 14 January 2025, and the service month and year cells are moved to 12 and 2024
        // to agree with it.
        ogrenci[toplubeyan::kolon::IseGiris - 1] = QStringLiteral("16.12");
        ogrenci[toplubeyan::kolon::IstenCikis - 1].clear();
        ogrenci[toplubeyan::kolon::PrimeEsasKazanc - 1] = QStringLiteral("1234,5");
        ogrenci[toplubeyan::kolon::SgkGun - 1] = QStringLiteral("20");
        ogrenci[toplubeyan::kolon::CalisanSgkNo - 1].clear();
        ogrenci[toplubeyan::kolon::KurumSgkNo - 1].clear();
        ogrenci[toplubeyan::kolon::HizmetAy - 1] = QStringLiteral("12");
        ogrenci[toplubeyan::kolon::HizmetYil - 1] = QStringLiteral("2024");
        m_istek.satirlar = {personelSatiri(), ogrenci};
        m_istek.belgeMahiyetiSirasi = 2;
        // yil and ay keep SetUp's 2025 and 1, so the two sources of the period disagree on
        // purpose: the start date gives December 2024, the month fields January 2025. A builder
        // that ignored this flag would not match the golden file.
        m_istek.donemBaslangictan = true;
        m_istek.baslama = QDate(2024, 12, 15);
        m_istek.bitis = QDate(2025, 1, 14);
    }

    // Puts the expected path together by hand instead of asking TopluBeyanXmlYolu, so that a
    // mistake there can't confirm itself. The folder and the two dates come from m_istek, while
    // office, identity number, code and version are SetUp's values written out; a test that
    // changes one of those can't use this helper. For January 2025 the name ends in
    // "_01012025-31012025.xml".
    QString xmlYolu() const
    {
        return m_istek.beyanname.DataYolu +
               QStringLiteral("/beyannameler/11111111110/006_11111111110_MUHSGK_6_") +
               m_istek.baslama.toString(QStringLiteral("ddMMyyyy")) + u'-' +
               m_istek.bitis.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml");
    }

    TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_kapsam;
    TopluBeyanDosyaIstegi m_istek;
};

TEST_F(TopluBeyanDosyalariTest, StudentsOnlyHaveNoTaxPart)
{
    // Neither document totals nor belgeMahiyetiSirasi are set, which is what a declaration without
    // staff looks like to the builder.
    m_istek.satirlar = ogrenciSatirlari();
    const TopluBeyanDosyasi d = TopluBeyanXmlOlustur(m_istek);
    ASSERT_TRUE(d.hata.isEmpty()) << d.hata.toStdString();
    // Compares bytes, not text, so the encoding and the line ends of the golden file count too.
    EXPECT_EQ(d.baytlar, altin(QStringLiteral("toplu_yalniz_ogrenciler_vergi_bolumsuz.xml")));
    // Equality with a golden file written by hand would also hold if both were malformed, so the
    // XML is parsed on its own account.
    EXPECT_EQ(XmlHatasi(d.baytlar), QString());
}

TEST_F(TopluBeyanDosyalariTest,
       AStaffMemberOfTypeTwoFillsTheTaxPartAndThePeriodComesFromTheStartDate)
{
    personelBeyannamesi();
    const TopluBeyanDosyasi d = TopluBeyanXmlOlustur(m_istek);
    ASSERT_TRUE(d.hata.isEmpty()) << d.hata.toStdString();
    EXPECT_EQ(d.baytlar, altin(QStringLiteral("toplu_tur2_personel_vergi_bolumlu.xml")));
    EXPECT_EQ(XmlHatasi(d.baytlar), QString());

    // The writer gets the same request as the builder above, and its file must hold the same
    // bytes: saving may not add, convert or drop anything.
    ASSERT_TRUE(BeyannameXmlYaz(m_istek));
    // Checks the helper itself for this period, so the file looked up next is known to carry the
    // start and end dates and not the calendar month.
    EXPECT_TRUE(xmlYolu().endsWith(QStringLiteral("_15122024-14012025.xml")));
    EXPECT_EQ(dosya(xmlYolu()), d.baytlar);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              xmlYolu() + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı."));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Açıklama"));
}

TEST_F(TopluBeyanDosyalariTest, StaffOfTypeElevenOnlyAreMinimumWageEarners)
{
    // The totals repeat the single row below, 17002.12 gross. No tax base, income tax or stamp tax
    // is set on them, and the row's three tax cells read "0,00".
    BeyanToplami t;
    t.Sayi = 1;
    t.BrutUcret = 17002.12;
    t.DamgaMatrahi = 17002.12;
    m_istek.beyanname.BelgeToplamlari = {t, t, BeyanToplami{}};
    m_istek.satirlar = {{QStringLiteral("1"),
                         QStringLiteral("1"),
                         QStringLiteral("02"),
                         QStringLiteral("3"),
                         QStringLiteral("20000000046"),
                         QStringLiteral("Fatma"),
                         QStringLiteral("Ak"),
                         QString(),
                         QString(),
                         QString(),
                         QStringLiteral("17002,12"),
                         QString(),
                         QStringLiteral("30"),
                         QStringLiteral("0"),
                         QString(),
                         QString(),
                         QStringLiteral("0,00"),
                         QStringLiteral("0,00"),
                         QStringLiteral("0,00"),
                         QString(),
                         QStringLiteral("İşkur Geçici Personel"),
                         QStringLiteral("7654321"),
                         QStringLiteral("9629.01"),
                         kKurumNo,
                         QStringLiteral("00000"),
                         QStringLiteral("1"),
                         QStringLiteral("2025")}};
    // Points to entry 1 of the totals, the filled one beside the grand total in entry 0. With 2 it
    // would point to the empty entry.
    m_istek.belgeMahiyetiSirasi = 1;
    const TopluBeyanDosyasi d = TopluBeyanXmlOlustur(m_istek);
    ASSERT_TRUE(d.hata.isEmpty()) << d.hata.toStdString();
    EXPECT_EQ(d.baytlar, altin(QStringLiteral("toplu_tur11_iskur_asgari_ucretli.xml")));
    EXPECT_EQ(XmlHatasi(d.baytlar), QString());
}

TEST_F(TopluBeyanDosyalariTest, TheTextFileHasThirtyThreeFieldsPerRowInTheProgramFolder)
{
    // Four rows, the unticked third student among them, so the golden text file also fixes how the
    // writer treats a row whose first cell is "0".
    m_istek.satirlar = ogrenciSatirlari() << personelSatiri();
    ASSERT_TRUE(BeyannameTxtYaz(m_istek));
    // The text file goes to the program folder from the session, not to DataYolu as the XML does.
    // 01 in its name is the month of the start date, 1 January 2025.
    const QString yol =
        QDir(oturum().gProgramYolu).filePath(QStringLiteral("EBYANNAME_EXCEL_01.TXT"));
    EXPECT_EQ(dosya(yol), altin(QStringLiteral("toplu_metin_ogrenci_ve_personel_33_alan.TXT")));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              yol + QStringLiteral("\n İSİMLİ TXT DOSYASI HAZIRLANMIŞTIR.\n\n Beyanname "
                                   "Programından (ebyn Programı)\n "
                                   "Excel'den Aktarım İşlemini Yapabilirsiniz."));

    // The name takes the start date's month: March for an April declaration of a 15-14 school.
    m_istek.ay = 4;
    m_istek.baslama = QDate(2025, 3, 15);
    // An empty list is not an error for the text file: the call below succeeds and leaves a file
    // of zero bytes.
    m_istek.satirlar.clear();
    ASSERT_TRUE(BeyannameTxtYaz(m_istek));
    const QString mart =
        QDir(oturum().gProgramYolu).filePath(QStringLiteral("EBYANNAME_EXCEL_03.TXT"));
    // Must come before the emptiness check, because dosya() also returns empty bytes for a file
    // that doesn't exist.
    ASSERT_TRUE(QFile::exists(mart));
    EXPECT_TRUE(dosya(mart).isEmpty());
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(mart));
}

TEST_F(TopluBeyanDosyalariTest, WithoutTheProgramsFolderNothingIsWritten)
{
    // Blanks count as no folder. The rows are valid, so the missing folder is the one reason left
    // to refuse the file.
    m_istek.beyanname.DataYolu = QStringLiteral("  ");
    m_istek.satirlar = ogrenciSatirlari();
    EXPECT_FALSE(BeyannameXmlYaz(m_istek));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Lütfen Beyanname Programının Yerini Giriniz."));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_FALSE(QDir(m_klasor.path() + QStringLiteral("/ebyn")).exists());
}

TEST_F(TopluBeyanDosyalariTest, TypedHeaderDataNeverLeadsThePathOutOfItsFolder)
{
    m_istek.satirlar = ogrenciSatirlari();
    // One spoilt header field per case: ad labels the failure output, bozucu spoils the field, and
    // kutu is the label of the input box that the message has to name.
    struct Durum {
        const char* ad;
        std::function<void(BeyannameBilgisi&)> bozucu;
        QString kutu;
    };
    // These fields become folder or file names, so a separator in one of them would add a path
    // level. An identity number "12/../3" used as a folder below "beyannameler" would resolve to
    // "beyannameler/3".
    const QList<Durum> durumlar{
        {"kimlik",
         [](BeyannameBilgisi& b) { b.Mukellefler[0].TcKimlikNo = QStringLiteral("12/../3"); },
         QStringLiteral("\"T.C. Kimlik No\"")},
        {"bos kimlik",
         [](BeyannameBilgisi& b) {
             // Both numbers are emptied, because a tax number alone would stand in for the
             // identity number and the request would be accepted, as the last check of this test
             // shows.
             b.Mukellefler[0].TcKimlikNo.clear();
             b.Mukellefler[0].VergiSicilNo.clear();
         },
         QStringLiteral("\"T.C. Kimlik No\"")},
        {"vergi dairesi", [](BeyannameBilgisi& b) { b.VergiDairesiKodu = QStringLiteral("../x"); },
         QStringLiteral("\"Vergi Dairesi Kodu\"")},
        {"kod", [](BeyannameBilgisi& b) { b.BeyannameKodu = QStringLiteral("MUH\\SGK"); },
         QStringLiteral("\"Beyanname Kodu\"")},
        {"versiyon", [](BeyannameBilgisi& b) { b.EbynVersiyonNo = QStringLiteral("6/7"); },
         QStringLiteral("\"E_Byn Vers.No\"")},
    };
    const TopluBeyanDosyaIstegi saglam = m_istek;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each round starts from the sound request again. Without this the faults would pile up,
        // and a later case could pass on the message of an earlier one.
        m_istek = saglam;
        d.bozucu(m_istek.beyanname);
        EXPECT_FALSE(BeyannameXmlYaz(m_istek));
        EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(d.kutu))
            << m_dialoglar.lastMessage().message.text.toStdString();
        // A refused request may not leave even an empty folder, so the fields have to be checked
        // before any directory is made.
        EXPECT_FALSE(QDir(m_klasor.path() + QStringLiteral("/ebyn")).exists());
    }
    // A tax number stands for an empty identity number.
    m_istek = saglam;
    // The counterpart to the refusals: the tax number takes the identity number's place both as
    // the folder name and inside the file name.
    m_istek.beyanname.Mukellefler[0].TcKimlikNo.clear();
    m_istek.beyanname.Mukellefler[0].VergiSicilNo = QStringLiteral("1234567890");
    EXPECT_EQ(TopluBeyanXmlYolu(m_istek, nullptr),
              m_istek.beyanname.DataYolu +
                  QStringLiteral(
                      "/beyannameler/1234567890/006_1234567890_MUHSGK_6_01012025-31012025.xml"));
}

TEST_F(TopluBeyanDosyalariTest, ACharacterTheCodePageLacksRefusesTheFileNamingRowAndColumn)
{
    m_istek.satirlar = ogrenciSatirlari();
    // Windows-1254 has the Turkish letters and "Ö" but not "Ō" with a macron, so the letter can't
    // be encoded. The row is index 1 in the list and "2. satır" in the message, which counts from
    // 1.
    m_istek.satirlar[1][toplubeyan::kolon::Adi - 1] = QStringLiteral("Ōzgür");
    EXPECT_FALSE(BeyannameXmlYaz(m_istek));
    const QString mesaj = m_dialoglar.lastMessage().message.text;
    EXPECT_TRUE(mesaj.startsWith(QStringLiteral("2. satır, \"Adı\" sütunu")))
        << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("(\"Ō\")"))) << mesaj.toStdString();
    // The XML writer's refusal doesn't change the request, so the text writer meets the same cell
    // and has to refuse it by its own check.
    EXPECT_FALSE(BeyannameTxtYaz(m_istek));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("Windows-1254")));
    EXPECT_FALSE(QFile::exists(
        QDir(oturum().gProgramYolu).filePath(QStringLiteral("EBYANNAME_EXCEL_01.TXT"))));
    EXPECT_FALSE(QFile::exists(xmlYolu()));
}

// A control character, from a paste or an import, would make the XML no XML and break the text
// file's fields: both files are refused, naming the row and the column, or the header box.
TEST_F(TopluBeyanDosyalariTest, AControlCharacterRefusesTheFilesNamingRowAndColumn)
{
    m_istek.satirlar = ogrenciSatirlari();
    m_istek.satirlar[1][toplubeyan::kolon::Soyadi - 1] = QStringLiteral("Kaya\u001B");
    // Each row is checked as it is written: the first refused cell of the file is named, not a
    // later one.
    m_istek.satirlar[2][toplubeyan::kolon::Adi - 1] = QStringLiteral("De\u0002niz");
    EXPECT_FALSE(BeyannameXmlYaz(m_istek));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(
        QStringLiteral("2. satır, \"Soyadı\" sütunu: dosyada bulunamayan bir denetim karakteri (U+001B)")))
        << m_dialoglar.lastMessage().message.text.toStdString();
    EXPECT_FALSE(BeyannameTxtYaz(m_istek));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("(U+001B)")));

    // Sound rows again, so that the header field spoilt next is the one fault left and the message
    // can't come from a row.
    m_istek.satirlar = ogrenciSatirlari();
    m_istek.beyanname.Mukellefler[0].Soyadi = QStringLiteral("ATATÜRK\u0001MTAL");
    EXPECT_FALSE(BeyannameXmlYaz(m_istek));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(
        QStringLiteral("\"VERGİ SORUMLUSU\" bölümündeki \"Soyadı (Ünvanı)\" bilgisi dosyaya yazılamaz")))
        << m_dialoglar.lastMessage().message.text.toStdString();
    // Covers all three refused calls above. xmlYolu() still gives the right path, because the
    // surname is not part of the file name.
    EXPECT_FALSE(QFile::exists(
        QDir(oturum().gProgramYolu).filePath(QStringLiteral("EBYANNAME_EXCEL_01.TXT"))));
    EXPECT_FALSE(QFile::exists(xmlYolu()));
}

// The amounts are written from the cell's digits where it is plain; each form gives the text that
// reading the cell as a number and writing that number gives, the negative zero, leading zeros,
// fifteen digits, amounts about the end of the money range and cells of other forms (three decimals, a point as the decimal separator, dots
// without a comma, no number at all) among them.
TEST(TopluBeyanTutarlari, DigitsOfAPlainCellGiveTheTextOfItsNumber)
{
    // "922337203685477" and its successor lie on either side of the largest 64-bit integer counted
    // in ten-thousandths, 9223372036854775807 / 10000 = 922337203685477.5807. "0,995" and "1,005"
    // have no exact double, so rounding the digits and rounding the number could part ways there.
    const QStringList hucreler{QString(),
                               QStringLiteral("0"),
                               QStringLiteral("0,00"),
                               QStringLiteral("-0,00"),
                               QStringLiteral("-0"),
                               QStringLiteral("20000,00"),
                               QStringLiteral("17000"),
                               QStringLiteral("1.234,56"),
                               QStringLiteral("-1.234,5"),
                               QStringLiteral("0012,5"),
                               QStringLiteral(" 7 "),
                               QStringLiteral("12,"),
                               QStringLiteral(",5"),
                               QStringLiteral("12,345"),
                               QStringLiteral("0,995"),
                               QStringLiteral("1,005"),
                               QStringLiteral("1234.50"),
                               QStringLiteral("1.234"),
                               QStringLiteral("999999999999999"),
                               QStringLiteral("900000000000000"),
                               QStringLiteral("-900000000000000,01"),
                               QStringLiteral("922337203685477"),
                               QStringLiteral("922337203685478"),
                               QStringLiteral("9999999999999,99"),
                               QStringLiteral("1234567890123456"),
                               QStringLiteral("-12.345.678,9"),
                               QStringLiteral("abc"),
                               QStringLiteral("1,2,3")};
    for (const QString& hucre : hucreler) {
        SCOPED_TRACE(hucre.toStdString());
        // The slow way, used as the reference: the cell is read as a double and that number is
        // formatted. The functions that work on the cell's text have to give the same result.
        const double tutar = toplubeyan::HucreTutari(hucre);
        const QString xml = OndalikMetin(tutar, 2);
        // OndalikMetin may give an empty text, where the XML needs a number, so "0.00" is expected
        // in its place.
        EXPECT_EQ(toplubeyan::XmlDosyaTutari(hucre), xml.isEmpty() ? QStringLiteral("0.00") : xml);
        // The second argument decides which formatter is the reference: with "0" the text has to
        // agree with BordroTutarFormatla, with an empty text with TutarFormatlaBos.
        EXPECT_EQ(toplubeyan::TxtDosyaTutari(hucre, QStringLiteral("0")),
                  BordroTutarFormatla(tutar));
        EXPECT_EQ(toplubeyan::TxtDosyaTutari(hucre, QString()), TutarFormatlaBos(tutar));
    }
}

TEST_F(TopluBeyanDosyalariTest, AFailedWriteLeavesTheEarlierFileWholeAndTheProgramRunning)
{
    m_istek.satirlar = ogrenciSatirlari();
    ASSERT_TRUE(BeyannameXmlYaz(m_istek));
    const QByteArray onceki = dosya(xmlYolu());
    // Guards the comparison further down: if the first write had left no file, both reads would be
    // empty and would compare as equal.
    ASSERT_FALSE(onceki.isEmpty());

    // The disk gives out half way through the new file.
    m_istek.satirlar << personelSatiri();
    // Takes the place of the real writer. QSaveFile collects the data in a temporary file and
    // moves it over the target on commit(); cancelWriting() without a commit discards it, so the
    // target keeps its old content. The false result and the text in hata are what the caller has
    // to pass on to the user.
    const DosyaYazici yarida = [](const QString& yol, const QByteArray& baytlar, QString* hata) {
        QSaveFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(baytlar.left(baytlar.size() / 2));
        f.cancelWriting();
        *hata = yol + QStringLiteral(" dosyası yazılamadı: Aygıtta yer kalmadı");
        return false;
    };
    EXPECT_FALSE(BeyannameXmlYaz(m_istek, yarida));
    EXPECT_EQ(dosya(xmlYolu()), onceki);
    EXPECT_TRUE(
        m_dialoglar.lastMessage().message.text.contains(QStringLiteral("Aygıtta yer kalmadı")));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("önceki dosya")));
    // Just the earlier XML is left in the folder: no half-written temporary file stays beside it.
    EXPECT_EQ(QDir(QFileInfo(xmlYolu()).absolutePath()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(BeyannameTxtYaz(m_istek, yarida));
}

TEST_F(TopluBeyanDosyalariTest, AReadOnlyFolderOrFileGivesTheCreationMessage)
{
    // Both writers are expected to show this one text, so its last line speaks of the XML file
    // even when the text file fails.
    const QString mesaj = QStringLiteral(
        "Dosya açılırken hata oluştu.\nDosyanın salt okunur olup olmadığını,\n"
        "dosyayı ağdan kullanıyorsanız yazma hakınızın olup olmadığını kontrol ediniz.\n\n"
        "XML Dosya Hazırla İşlemi Devam Edemiyor.");
    m_istek.satirlar = ogrenciSatirlari();
    const QString klasor = QFileInfo(xmlYolu()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(klasor));
    // The folder has to exist before the write right is taken away. The execute right stays,
    // because without it the file names inside can't be looked up and the existence check below
    // would give false whatever had happened.
    QFile::setPermissions(klasor, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(BeyannameXmlYaz(m_istek));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, mesaj);
    EXPECT_FALSE(QFile::exists(xmlYolu()));
    // Gives the write right back, so the restriction ends with the check it was meant for.
    QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString txt =
        QDir(oturum().gProgramYolu).filePath(QStringLiteral("EBYANNAME_EXCEL_01.TXT"));
    QFile eski(txt);
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    // Closing flushes the buffered text to disk, before the file is made read-only and compared
    // later.
    eski.close();
    // Here the file is read-only but its folder is writable. On POSIX systems a rename over the
    // file needs rights on the folder alone, so a writer that swaps in a new file has to look at
    // the old one's own rights to refuse.
    QFile::setPermissions(txt, QFile::ReadOwner);
    EXPECT_FALSE(BeyannameTxtYaz(m_istek));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, mesaj);
    EXPECT_EQ(dosya(txt), QByteArray("eski"));
}

} // namespace

} // namespace nuvri::test
