/*
 * Checks reading and writing of ini entries, comparing both the returned text and the bytes on
 * disk. INI_OkuYaz takes a mode word and returns either the value or an error text, while INI_Oku
 * only reads and INI_Yaz writes and returns a bool. An empty text from INI_OkuYaz can mean a
 * successful write or an entry that was not found, so tests read back or look at the file to tell.
 * The last test covers a separate function that writes a settings template into a folder.
 */
#include "core/lib/IniFiles.h"

#include "core/lib/Cp1254.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace nuvri {
namespace {

// Returns the bytes untranslated, so line ends can be compared exactly. A file that cannot be
// opened gives the same empty result as an empty file; where that matters the tests ask
// QFile::exists.
QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. The QFile closes when the function returns, so the bytes are on
// disk before the code under test reads them. A failed ASSERT leaves only this helper, not the
// calling test.
void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// Each test gets its own temporary folder. ini is only a path in it, with no file behind it until
// a test writes one.
class IniFilesTest : public ::testing::Test {
protected:
    test::TempFolder tmp;
    // Uses tmp, so it must stay declared after it.
    QString ini = tmp.file(QStringLiteral("emailsmtp.ini"));
    const QString bolum = QStringLiteral("E-Mail Properties");
};

TEST_F(IniFilesTest, MissingArgumentsGiveTheirTextsInOrder)
{
    struct Case {
        QString mod, bolum, anahtar, deger, beklenen;
    };
    const QString s = QStringLiteral("S"), k = QStringLiteral("K"), v = QStringLiteral("v");
    // When several arguments are missing, the first in the order mode, section, key, value is
    // reported: the first row lacks three and gets the mode text, the fourth lacks key and value
    // and gets the key text. READ, unlike GET and WRITE, brings back an empty text.
    const Case cases[] = {
        {QString(), QString(), QString(), v, IniSonucu::modHatasi()},
        {QStringLiteral("GET"), QString(), QString(), v, IniSonucu::bolumHatasi()},
        {QStringLiteral("WRITE"), QString(), k, v, IniSonucu::bolumHatasi()},
        {QStringLiteral("WRITE"), s, QString(), QString(), IniSonucu::anahtarHatasi()},
        {QStringLiteral("WRITE"), s, k, QString(), IniSonucu::degerHatasi()},
        {QStringLiteral("READ"), s, k, v, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beklenen.toStdString());
        EXPECT_EQ(INI_OkuYaz(c.mod, ini, c.bolum, c.anahtar, c.deger), c.beklenen);
    }
    // The table compares against these same functions and would not notice a changed text, so the
    // wording is pinned here.
    EXPECT_EQ(IniSonucu::modHatasi(), QStringLiteral("Mode Hatası"));
    EXPECT_EQ(IniSonucu::bolumHatasi(), QStringLiteral("Secname Hatası"));
    EXPECT_EQ(IniSonucu::anahtarHatasi(), QStringLiteral("Keyname Hatası"));
    EXPECT_EQ(IniSonucu::degerHatasi(), QStringLiteral("ERROR KeyValue"));
    EXPECT_FALSE(QFile::exists(ini));  // none of them wrote anything
}

TEST_F(IniFilesTest, WriteThenReadInAnyCaseAndMissingEntriesReadEmpty)
{
    // The file does not exist yet; reading then gives an empty text, not an error.
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("GET"), ini, bolum, QStringLiteral("Smtp")), QString());
    // The mode word is accepted in any letter case, and a successful write returns an empty text.
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("write"), ini, bolum, QStringLiteral("Smtp"),
                         QStringLiteral("posta.okul.k12.tr")),
              QString());
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("get"), ini, bolum, QStringLiteral("Smtp")),
              QStringLiteral("posta.okul.k12.tr"));
    // Sections and keys are found without regard to letter case.
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("Get"), ini, QStringLiteral("e-mail PROPERTIES"),
                         QStringLiteral("SMTP")),
              QStringLiteral("posta.okul.k12.tr"));
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("GET"), ini, bolum, QStringLiteral("Port")), QString());
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("GET"), ini, QStringLiteral("Yok"), QStringLiteral("Smtp")),
              QString());
    EXPECT_EQ(INI_Oku(tmp.file(QStringLiteral("yok.ini")), bolum, QStringLiteral("Smtp")),
              QString());
}

TEST_F(IniFilesTest, LongValuesComeBackWhole)
{
    // Lengths on both sides of 50 and 255, so a value cut at either would show.
    for (int uzunluk : {49, 50, 60, 255, 300}) {
        SCOPED_TRACE(uzunluk);
        QString deger;
        for (int i = 0; i < uzunluk; ++i)
            deger.append(QChar(u'a' + i % 26));
        // Each length has its own key, so the values gather in one file and each read must pick
        // out its own.
        const QString anahtar = QStringLiteral("Adres") + QString::number(uzunluk);
        ASSERT_EQ(INI_OkuYaz(QStringLiteral("WRITE"), ini, bolum, anahtar, deger), QString());
        EXPECT_EQ(INI_OkuYaz(QStringLiteral("GET"), ini, bolum, anahtar), deger);
        EXPECT_EQ(INI_Oku(ini, bolum, anahtar), deger);
    }
}

TEST_F(IniFilesTest, TurkishTextRoundTripsAndIsStoredInUtf8)
{
    const QString sozlesme = QStringLiteral("Sözleşme");
    const QString metin = QStringLiteral("Yıllık izin, öğle yemeği ve servis ŞİRKETÇE karşılanır.");
    ASSERT_TRUE(INI_Yaz(ini, sozlesme, QStringLiteral("Sosyal Haklar"), metin));
    EXPECT_EQ(INI_Oku(ini, sozlesme, QStringLiteral("Sosyal Haklar")), metin);
    // Letter case is ignored for Turkish letters too: "SÖZLEŞME" finds "Sözleşme".
    EXPECT_EQ(INI_Oku(ini, QStringLiteral("SÖZLEŞME"), QStringLiteral("sosyal haklar")), metin);
    // Looks at the bytes, because the round trip above would also pass with another encoding used
    // both ways.
    EXPECT_TRUE(dosyaIcerigi(ini).contains(metin.toUtf8()));
}

TEST_F(IniFilesTest, OldWindows1254FilesStillRead)
{
    // Nothing in the call tells the encoding, so the reader has to find it out from the file.
    dosyaYaz(ini, toCp1254(QStringLiteral("[İŞTENÇIKIŞ]\r\nNedeni=Öğrencinin isteği\r\n")));
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("GET"), ini, QStringLiteral("İŞTENÇIKIŞ"),
                         QStringLiteral("Nedeni")),
              QStringLiteral("Öğrencinin isteği"));
    // Writing into it keeps the old entry readable (the file becomes UTF-8).
    ASSERT_TRUE(INI_Yaz(ini, QStringLiteral("İŞTENÇIKIŞ"), QStringLiteral("Tarih"),
                        QStringLiteral("01.02.2025")));
    EXPECT_EQ(INI_Oku(ini, QStringLiteral("İŞTENÇIKIŞ"), QStringLiteral("Nedeni")),
              QStringLiteral("Öğrencinin isteği"));
    // The new entry goes to the end of its section with the file's CRLF line ends, and the old
    // text is converted as well. A file half in each encoding would not match.
    EXPECT_EQ(dosyaIcerigi(ini),
              QStringLiteral("[İŞTENÇIKIŞ]\r\nNedeni=Öğrencinin isteği\r\nTarih=01.02.2025\r\n")
                  .toUtf8());
}

TEST_F(IniFilesTest, WritingKeepsOtherLinesCommentsAndOrder)
{
    dosyaYaz(ini, "; kenar boşlukları\n"
                  "[Rapor1]\n"
                  "Left = 1440\n"
                  "Top=720\n"
                  "\n"
                  "[Rapor2]\n"
                  "left=100\n");
    // The key is found in any letter case, and its line is rewritten with the caller's spelling
    // and no blanks around the equals sign: "Left = 1440" becomes "LEFT=1000". The section line
    // keeps its own spelling.
    ASSERT_TRUE(
        INI_Yaz(ini, QStringLiteral("RAPOR1"), QStringLiteral("LEFT"), QStringLiteral("1000")));
    // A new key goes after the last entry of its section, before the empty line that separates the
    // next one. The value is trimmed.
    ASSERT_TRUE(
        INI_Yaz(ini, QStringLiteral("Rapor1"), QStringLiteral("Bottom"), QStringLiteral(" 500 ")));
    // A section not yet there is added at the end, set off by an empty line.
    ASSERT_TRUE(INI_Yaz(ini, QStringLiteral("Rapor3"), QStringLiteral("Top"), QStringLiteral("0")));
    EXPECT_EQ(dosyaIcerigi(ini), QByteArray("; kenar boşlukları\n"
                                            "[Rapor1]\n"
                                            "LEFT=1000\n"
                                            "Top=720\n"
                                            "Bottom=500\n"
                                            "\n"
                                            "[Rapor2]\n"
                                            "left=100\n"
                                            "\n"
                                            "[Rapor3]\n"
                                            "Top=0\n"));
    // The same key name in another section must not be touched by the write to Rapor1.
    EXPECT_EQ(INI_Oku(ini, QStringLiteral("Rapor2"), QStringLiteral("Left")),
              QStringLiteral("100"));
}

TEST_F(IniFilesTest, ReadingFollowsTheProfileRules)
{
    dosyaYaz(ini, "dışarıda=1\n"
                  "[Bildirge]\n"
                  "  KacKisi   =   7   \n"
                  "; Not=yorum\n"
                  "Alinti=\"  tırnaklı  \"\n"
                  "Hata=Failed to connect\n"
                  "KacKisi=9\n"
                  "[Bildirge]\n"
                  "Ikinci=2\n");
    const QString b = QStringLiteral("Bildirge");
    // Blanks around key and value are dropped, and of two equal keys the first wins, so 7 and not
    // 9.
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("GET"), ini, b, QStringLiteral("KacKisi")),
              QStringLiteral("7"));
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("GET"), ini, b, QStringLiteral("; Not")), QString());
    // One pair of quotes is removed after trimming; the blanks inside them stay.
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("GET"), ini, b, QStringLiteral("Alinti")),
              QStringLiteral("  tırnaklı  "));
    // GET gives an empty text for this particular value, while INI_Oku returns it as it stands.
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("GET"), ini, b, QStringLiteral("Hata")), QString());
    EXPECT_EQ(INI_Oku(ini, b, QStringLiteral("Hata")), QStringLiteral("Failed to connect"));
    EXPECT_EQ(INI_Oku(ini, b, QStringLiteral("dışarıda")), QString());  // keys before any section
    EXPECT_EQ(INI_Oku(ini, b, QStringLiteral("Ikinci")),
              QString());  // only the first section counts
    // INI_Oku also drops the blanks at the right end, even those from inside the quotes, so the
    // same entry differs between the two functions.
    EXPECT_EQ(INI_Oku(ini, b, QStringLiteral("Alinti")), QStringLiteral("  tırnaklı"));
}

TEST_F(IniFilesTest, NamesThatWouldBreakTheFileAreRefusedAndNothingChanges)
{
    ASSERT_TRUE(INI_Yaz(ini, QStringLiteral("E-Mail"), QStringLiteral("Ali Veli"),
                        QStringLiteral("ali@okul.k12.tr")));
    // Taken after one good write; each refusal below must leave exactly these bytes.
    const QByteArray once = dosyaIcerigi(ini);
    const QString e = QStringLiteral("E-Mail");
    // Written out, this would be "a=b=x", which could be read as key a with value "b=x".
    EXPECT_EQ(
        INI_OkuYaz(QStringLiteral("WRITE"), ini, e, QStringLiteral("a=b"), QStringLiteral("x")),
        IniSonucu::anahtarHatasi());
    // A key in brackets would start a line that looks like a section.
    EXPECT_EQ(
        INI_OkuYaz(QStringLiteral("WRITE"), ini, e, QStringLiteral("[Kök]"), QStringLiteral("x")),
        IniSonucu::anahtarHatasi());
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("WRITE"), ini, QStringLiteral("a]b"), QStringLiteral("k"),
                         QStringLiteral("x")),
              IniSonucu::bolumHatasi());
    // A line break would let one value bring in a section and an entry of its own. A lone carriage
    // return is refused as well, as the bool form shows next.
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("WRITE"), ini, e, QStringLiteral("k"),
                         QStringLiteral("x\n[Kök]\nparola=1")),
              IniSonucu::degerHatasi());
    EXPECT_FALSE(INI_Yaz(ini, e, QStringLiteral("k"), QStringLiteral("satır\rsonu")));
    EXPECT_EQ(dosyaIcerigi(ini), once);
}

TEST_F(IniFilesTest, AFailedWriteIsReportedNotTakenForSuccess)
{
    // The folders do not exist and writing does not create them, so the file cannot be opened.
    const QString yok = tmp.file(QStringLiteral("olmayan/klasor/a.ini"));
    // The write error has its own text, since an empty one would read as success.
    EXPECT_EQ(INI_OkuYaz(QStringLiteral("WRITE"), yok, QStringLiteral("S"), QStringLiteral("K"),
                         QStringLiteral("v")),
              IniSonucu::yazmaHatasi());
    EXPECT_FALSE(INI_Yaz(yok, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
    EXPECT_FALSE(QFile::exists(yok));
}

TEST_F(IniFilesTest, TemplateUserSettingsFileHasItsTwentyFourLines)
{
    // An existing file must be replaced whole, with none of its old lines left over.
    dosyaYaz(tmp.file(QStringLiteral("KEMRU1.INI")), "eski içerik\nfazla satır\n");
    // Takes only the folder; the file name is chosen inside the function.
    ASSERT_TRUE(KullaniciAyarSablonuYaz(tmp.path()));
    // Compared byte for byte, so uneven spacing such as ".Font.Name =Ms Sans Serif" counts, as do
    // the four empty lines among the 24.
    const QByteArray beklenen = "<Ana Form Arka Plan Goruntu>\n"
                                ".Picture =\n"
                                "\n"
                                "<Ana Menu Yazi Karakterleri>\n"
                                ".Font.Name = Arial\n"
                                ".Font.Size = 13\n"
                                ".Font.Bold = -1\n"
                                ".Font.Italic = 0\n"
                                ".Font.Strikethru = 0\n"
                                ".ForeColor = 0\n"
                                "\n"
                                "<Yan Menu Yazi Karakterleri>\n"
                                ".Font.Name =Ms Sans Serif\n"
                                ".Font.Size = 8\n"
                                ".Font.Bold = -1\n"
                                ".Font.Italic = 0\n"
                                "\n"
                                "<Yan Menu Duzeni>\n"
                                "Duzeni = -1\n"
                                "\n"
                                "<Aktifler>\n"
                                "Aktif Il Kodu = 000\n"
                                "Aktif Ilce Kodu = 00\n"
                                "Aktif Okul Kodu = 0000000000\n";
    EXPECT_EQ(dosyaIcerigi(tmp.file(QStringLiteral("KEMRU1.INI"))), beklenen);
    // No second file, such as a copy of the old one, may be left beside it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("KEMRU1.INI")});
}

}  // namespace
}  // namespace nuvri
