// The Ziraat Bankası payment files: the bank rows taken from the payroll's workplace grid, the two
// fixed-width text files against hand-written golden files, the refusals that keep every record
// fixed-width, the file name, and a failed write; the panel's three spreadsheets against golden
// files and their refusal of control characters.
#include "payroll/contribution/ZiraatDosyalari.h"
#include "core/lib/Cp1254.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/ZiraatPaneli.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/platform/office/XlsReadBack.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// A workplace-grid row (18 columns) with what the bank rows read.
struct Isletme {
    QString isaret = QStringLiteral("1");
    QString ad;
    QString iban;
    QString personel;
    QString ogrenci;
    QString odenecek;
    QString vergiNo;
    QString gun;
    QString hesapSahibi;
    QString hesapTc;
    QString hesapSecimi = QStringLiteral("0");
};

IsletmeIzgaraSatiri satir(const Isletme& i)
{
    QStringList h(18);
    h[0] = i.isaret;
    h[1] = i.ad;
    h[4] = i.iban;
    h[5] = i.personel;
    h[6] = i.ogrenci;
    h[9] = i.vergiNo;
    h[13] = i.odenecek;
    h[14] = i.gun;
    h[15] = i.hesapSahibi;
    h[16] = i.hesapTc;
    h[17] = i.hesapSecimi;
    return {h, false};
}

// The month of the golden files: a workplace named longer than its field, an account holder of
// three words, an unticked row, a row with nothing to pay, a one-word holder with a 9-digit
// number and a 27-character IBAN, and an IBAN whose bank and branch parts are no numbers.
QList<IsletmeIzgaraSatiri> altiIsletme()
{
    Isletme a{.ad = QStringLiteral("ÖZGÜR OTOMOTİV SANAYİ VE TİCARET LİMİTED ŞİRKETİ"),
              .iban = QStringLiteral("TR330006100519786457841326"),
              .personel = QStringLiteral("19"),
              .ogrenci = QStringLiteral("3"),
              .odenecek = QStringLiteral("1.234,56"),
              .vergiNo = QStringLiteral("1234567890"),
              .gun = QStringLiteral("60"),
              .hesapSahibi = QStringLiteral("MEHMET ALİ KAYA"),
              .hesapTc = QStringLiteral("11111111111")};
    Isletme b{.ad = QStringLiteral("KÜÇÜK ATÖLYE"),
              .iban = QStringLiteral("TR120001000000000000000001"),
              .personel = QStringLiteral("5"),
              .ogrenci = QStringLiteral("1"),
              .odenecek = QStringLiteral("3.000,00"),
              .vergiNo = QStringLiteral("9999999999"),
              .gun = QStringLiteral("30"),
              .hesapSahibi = QStringLiteral(" AHMET CAN YILMAZ "),
              .hesapTc = QStringLiteral("12345678901"),
              .hesapSecimi = QStringLiteral("1")};
    Isletme c{.isaret = QStringLiteral("0"),
              .ad = QStringLiteral("ATLANAN LTD"),
              .iban = QStringLiteral("TR120001000000000000000002"),
              .odenecek = QStringLiteral("500,00"),
              .vergiNo = QStringLiteral("5555555555")};
    Isletme d{.ad = QStringLiteral("SIFIR TUTAR"),
              .iban = QStringLiteral("TR120001000000000000000003"),
              .vergiNo = QStringLiteral("6666666666")};
    Isletme e{.ad = QStringLiteral("ŞAHİN KUAFÖR"),
              .iban = QStringLiteral("TR3300061005197864578413261"),
              .personel = QStringLiteral("2"),
              .ogrenci = QStringLiteral("1"),
              .odenecek = QStringLiteral("0,50"),
              .gun = QStringLiteral("12"),
              .hesapSahibi = QStringLiteral("ŞAHİN"),
              .hesapTc = QStringLiteral("123456789"),
              .hesapSecimi = QStringLiteral("2")};
    Isletme f{.ad = QStringLiteral("ÇİFTÇİ GIDA"),
              .iban = QStringLiteral("TR33ABCDE0F519786457841326"),
              .personel = QStringLiteral("25"),
              .ogrenci = QStringLiteral("2"),
              .odenecek = QStringLiteral("10.000,00"),
              .vergiNo = QStringLiteral("98765432101"),
              .gun = QStringLiteral("40")};
    return {satir(a), satir(b), satir(c), satir(d), satir(e), satir(f)};
}

QDateTime saat()
{
    return QDateTime(QDate(2023, 4, 5), QTime(14, 7, 9));
}

ZiraatBankaBilgileri banka()
{
    return {QStringLiteral("ATATÜRK MTAL"), QStringLiteral("123"), QStringLiteral("7"),
            QStringLiteral("1234-5")};
}

ZiraatOdemeBilgileri odeme()
{
    return {QStringLiteral("2023 Mart DEVLET KATKISI İADE"), QStringLiteral("05.04.2023")};
}

QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
}

QByteArray altin(const QString& ad)
{
    return dosyaIcerigi(sourceDir() + QStringLiteral("/tests/fixtures/payroll/ziraat/") + ad);
}

class ZiraatDosyalariTest : public ::testing::Test {
protected:
    std::vector<ZiraatSatiri>
    satirlar(HesapSahibiSecimi secim = HesapSahibiSecimi::IsletmedeSecilen)
    {
        return ZiraatSatirlari(altiIsletme(), secim, {});
    }
    QStringList dosyalar() const { return QDir(m_kok.yol()).entryList(QDir::Files, QDir::Name); }

    GeciciVeriKoku m_kok;
    ui::ScriptedDialogs m_dialoglar;
    ui::ScopedDialogs m_kapsam{m_dialoglar};
};

TEST_F(ZiraatDosyalariTest, BankRowsTakeTheTickedWorkplacesWithAnAmountInGridOrder)
{
    const std::vector<ZiraatSatiri> s = satirlar();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].sira, 1);
    EXPECT_EQ(s[0].ad, QStringLiteral("ÖZGÜR OTOMOTİV SANAYİ VE TİCARET LİMİTED ŞİRKETİ"));
    EXPECT_EQ(s[0].numara, QStringLiteral("1234567890"));
    EXPECT_EQ(s[0].calisanSayisi, QStringLiteral("19"));
    EXPECT_EQ(s[0].ogrenciSayisi, QStringLiteral("3"));
    EXPECT_EQ(s[0].okulGunu, QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(s[0].tutar, 1234.56);
    EXPECT_EQ(s[1].sira, 2);
    EXPECT_EQ(s[1].ad, QStringLiteral("AHMET CAN YILMAZ")) << "the holder chosen by the workplace";
    EXPECT_EQ(s[1].numara, QStringLiteral("12345678901"));
    EXPECT_EQ(s[2].ad, QStringLiteral("ŞAHİN"));
    EXPECT_EQ(s[3].ad, QStringLiteral("ÇİFTÇİ GIDA"));
    EXPECT_EQ(ZiraatIzgaraSatiri(s[0]).at(7), QStringLiteral("1.234,56"));
}

// Whose name and number each choice writes, and how the name fills the two name fields.
TEST_F(ZiraatDosyalariTest, NameFieldsFollowTheAccountHolderChoice)
{
    const QString bos30(30, u' '), bos60(60, u' ');
    const struct {
        HesapSahibiSecimi secim;
        int satir; // of the six workplaces, from 0
        const char* ad;
        const char* numara;
        QString adAlani;
        QString soyadAlani;
    } durumlar[] = {
        // Option 0: the workplace whole in the first-name field, the surname field blank.
        {HesapSahibiSecimi::IsletmeAdi, 1, "KÜÇÜK ATÖLYE", "9999999999",
         QStringLiteral("KÜÇÜK ATÖLYE"), bos60},
        // Option 1: a three-word holder, two words and one.
        {HesapSahibiSecimi::HesapSahibi, 1, "AHMET CAN YILMAZ", "12345678901",
         QStringLiteral("AHMET CAN").leftJustified(30), QStringLiteral("YILMAZ").leftJustified(60)},
        {HesapSahibiSecimi::HesapSahibi, 0, "MEHMET ALİ KAYA", "11111111111",
         QStringLiteral("MEHMET ALİ").leftJustified(30), QStringLiteral("KAYA").leftJustified(60)},
        // A one-word holder fills the first-name field only.
        {HesapSahibiSecimi::HesapSahibi, 4, "ŞAHİN", "123456789",
         QStringLiteral("ŞAHİN").leftJustified(30), bos60},
        // No holder at all: both fields blank.
        {HesapSahibiSecimi::HesapSahibi, 5, "", "", bos30, bos60},
        // Option 2: as the workplace's own choice says.
        {HesapSahibiSecimi::IsletmedeSecilen, 0, "ÖZGÜR OTOMOTİV SANAYİ VE TİCARET LİMİTED ŞİRKETİ",
         "1234567890", QStringLiteral("ÖZGÜR OTOMOTİV SANAYİ VE TİCARET LİMİTED ŞİRKETİ"), bos60},
        {HesapSahibiSecimi::IsletmedeSecilen, 4, "ŞAHİN", "123456789",
         QStringLiteral("ŞAHİN").leftJustified(30), bos60},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(d.secim) << " " << d.satir);
        const QList<IsletmeIzgaraSatiri> satirlar = {altiIsletme().at(d.satir)};
        const std::vector<ZiraatSatiri> s = ZiraatSatirlari(satirlar, d.secim, {});
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].ad, QString::fromUtf8(d.ad));
        EXPECT_EQ(s[0].numara, QString::fromUtf8(d.numara));
        EXPECT_EQ(s[0].adAlani, d.adAlani);
        EXPECT_EQ(s[0].soyadAlani, d.soyadAlani);
    }
    EXPECT_EQ(AdSoyadAyir(QStringLiteral("ALİ VELİ KAYA")),
              std::make_pair(QStringLiteral("ALİ VELİ"), QStringLiteral("KAYA")));
    EXPECT_EQ(AdSoyadAyir(QStringLiteral("KAYA")),
              std::make_pair(QStringLiteral("KAYA"), QString()));
}

TEST_F(ZiraatDosyalariTest, BothTextFilesEqualTheGoldenFilesByteForByte)
{
    const struct {
        ZiraatDosyaTipi tip;
        const char* altin;
        int detayUzunlugu;
    } tipler[] = {{ZiraatDosyaTipi::Tip2Iban, "tip2_iban.txt", 289},
                  {ZiraatDosyaTipi::Tip3HesapNo, "tip3_hesap_no.txt", 315}};
    for (const auto& t : tipler) {
        SCOPED_TRACE(t.altin);
        const std::optional<QString> yol =
            ZiraatDosyasiOlustur(t.tip, banka(), odeme(), satirlar(), saat());
        ASSERT_TRUE(yol.has_value()) << m_dialoglar.lastMessage().message.text.toStdString();
        EXPECT_EQ(*yol,
                  m_kok.dosya(QStringLiteral("Ziraat_230405140709_00123007_ATATÜRK MTAL.Txt")));
        const QByteArray yazilan = dosyaIcerigi(*yol);
        EXPECT_EQ(yazilan, altin(QString::fromLatin1(t.altin)));
        // Every detail record has the type's width (the code page writes one byte a letter).
        const QList<QByteArray> kayitlar = yazilan.split('\n');
        ASSERT_EQ(kayitlar.size(), 7); // header, 4 details, trailer, and after the last CR LF
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(kayitlar.at(i).size(), t.detayUzunlugu + 1) << i; // with the CR
        EXPECT_EQ(m_dialoglar.lastMessage().message.text,
                  QDir::toNativeSeparators(*yol) + QStringLiteral(" İsimli Dosya Hazırlanmıştır."));
        EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Açıklama"));
        EXPECT_EQ(m_dialoglar.lastMessage().message.icon, ui::Icon::Information);
    }
    EXPECT_EQ(dosyalar().size(), 1) << "the second file replaced the first of the same name";
}

TEST_F(ZiraatDosyalariTest, AnInvalidPaymentDateLeavesItsFieldBlank)
{
    ZiraatOdemeBilgileri o = odeme();
    for (const char* tarih : {"31.02.2023", "", "bugün"}) {
        SCOPED_TRACE(tarih);
        o.odemeTarihi = QString::fromUtf8(tarih);
        const ZiraatDosyasi d =
            ZiraatDosyasiHazirla(ZiraatDosyaTipi::Tip2Iban, banka(), o, satirlar(), saat());
        ASSERT_TRUE(d.hata.isEmpty()) << d.hata.toStdString();
        const QList<QByteArray> kayitlar = d.baytlar.split('\n');
        EXPECT_EQ(kayitlar.at(1).mid(13, 8), QByteArray(8, ' '));
        EXPECT_EQ(kayitlar.at(1).mid(21, 9), QByteArray("000000000"));
        // The header keeps the file's own date.
        EXPECT_TRUE(kayitlar.at(0).startsWith("H00123007230405140720230405"));
    }
}

// A field that cannot keep its width or its letters refuses the whole file, naming the row and
// the column; nothing is written.
TEST_F(ZiraatDosyalariTest, AFieldThatWouldBreakTheLayoutRefusesTheFileNamingRowAndColumn)
{
    const struct {
        const char* neden;
        int isletme; // of the six workplaces; the bank rows are KÜÇÜK ATÖLYE (1), ÇİFTÇİ GIDA (5)
        int kolon; // workplace-grid column, from 1
        const char* deger;
        const char* beklenen;
    } durumlar[] = {
        {"a short number that is not digits", 1, 10, "12A45",
         "1. satır, \"VERGİ NO/TC KİMLİK NO\" sütunu: \"12A45\" on haneden kısa"},
        {"an empty number", 1, 10, "", "1. satır, \"VERGİ NO/TC KİMLİK NO\" sütunu: numara boş"},
        {"a name the code page lacks", 5, 2, "ƏLİYEV GIDA",
         "2. satır, \"ADI\" sütunu: \"ƏLİYEV GIDA\" metninde Windows-1254 kod sayfasında "
         "bulunmayan bir karakter var (\"Ə\")"},
        {"an IBAN the code page lacks", 5, 5, "TR33ABCDE0F5197864578413✓",
         "2. satır, \"İŞLETME IBAN NUMARASI\" sütunu"},
        // A line feed from an import used to go into the record and split it in two.
        {"a line feed in a name", 1, 2, "BETA O\nBrien",
         "1. satır, \"ADI\" sütunu: dosyada bulunamayan bir denetim karakteri (U+000A) var; kaydı "
         "iki "
         "satıra bölerdi."},
        {"a tab in an IBAN", 5, 5, "TR33\t0006100519786457841326",
         "2. satır, \"İŞLETME IBAN NUMARASI\" "
         "sütunu: dosyada bulunamayan bir denetim karakteri (U+0009)"},
        {"a carriage return in a number", 1, 10, "12345\r67890",
         "1. satır, \"VERGİ NO/TC KİMLİK NO\" sütunu: "
         "dosyada bulunamayan bir denetim karakteri (U+000D)"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.neden);
        QList<IsletmeIzgaraSatiri> isletmeler = {altiIsletme().at(1), altiIsletme().at(5)};
        isletmeler[d.isletme == 1 ? 0 : 1].hucreler[d.kolon - 1] = QString::fromUtf8(d.deger);
        const std::vector<ZiraatSatiri> bankaSatirlari =
            ZiraatSatirlari(isletmeler, HesapSahibiSecimi::IsletmeAdi, {});
        for (ZiraatDosyaTipi tip : {ZiraatDosyaTipi::Tip2Iban, ZiraatDosyaTipi::Tip3HesapNo}) {
            EXPECT_FALSE(ZiraatDosyasiOlustur(tip, banka(), odeme(), bankaSatirlari, saat()));
            const ui::Message& m = m_dialoglar.lastMessage().message;
            EXPECT_TRUE(
                m.text.startsWith(QStringLiteral("ZİRAAT BANKASI DOSYASI OLUŞTURULAMADI.")));
            EXPECT_TRUE(m.text.contains(QString::fromUtf8(d.beklenen))) << m.text.toStdString();
        }
    }
    // An account holder's surname the same; a control character past what the field takes
    // never reaches the file.
    for (const auto& [sahip, beklenen] :
         {std::pair{QStringLiteral("Ayşe O\nBrien"),
                    QStringLiteral("1. satır, \"SOYADI\" sütunu: dosyada bulunamayan "
                                   "bir denetim karakteri (U+000A)")},
          std::pair{QStringLiteral("Ayşe Kaya") + QString(60, u'A') + QStringLiteral("\n"),
                    QString()}}) {
        QList<IsletmeIzgaraSatiri> isletmeler = {altiIsletme().at(1)};
        isletmeler[0].hucreler[15] = sahip;
        isletmeler[0].hucreler[16] = QStringLiteral("12345678901");
        const ZiraatDosyasi d = ZiraatDosyasiHazirla(
            ZiraatDosyaTipi::Tip2Iban, banka(), odeme(),
            ZiraatSatirlari(isletmeler, HesapSahibiSecimi::HesapSahibi, {}), saat());
        EXPECT_EQ(d.hata.left(beklenen.size()), beklenen) << d.hata.toStdString();
        if (beklenen.isEmpty())
            for (const QByteArray& kayit : d.baytlar.split('\n'))
                EXPECT_TRUE(kayit.isEmpty() || kayit.endsWith('\r'));
    }
    // The description and the institution codes are checked the same way.
    ZiraatOdemeBilgileri o = odeme();
    o.bordroAciklamasi = QStringLiteral("2023 Mart ✓ İADE");
    EXPECT_TRUE(ZiraatDosyasiHazirla(ZiraatDosyaTipi::Tip2Iban, banka(), o, satirlar(), saat())
                    .hata.contains(QStringLiteral("\"Bordro Açıklaması\"")));
    o.bordroAciklamasi = QStringLiteral("2023 Mart\nDEVLET KATKISI İADE");
    EXPECT_EQ(
        ZiraatDosyasiHazirla(ZiraatDosyaTipi::Tip2Iban, banka(), o, satirlar(), saat()).hata,
        QStringLiteral(
            "\"Bordro Açıklaması\": dosyada bulunamayan bir denetim karakteri (U+000A) var; kaydı "
            "iki satıra bölerdi. Bilgiyi düzeltip yeniden deneyiniz."));
    ZiraatBankaBilgileri b = banka();
    b.kurumKodu = QStringLiteral("123456");
    EXPECT_TRUE(ZiraatDosyasiHazirla(ZiraatDosyaTipi::Tip2Iban, b, odeme(), satirlar(), saat())
                    .hata.contains(QStringLiteral("\"Kurum Kodu\" en çok 5 haneli")));
    EXPECT_TRUE(dosyalar().isEmpty());
}

// Names as a web page, a PDF or another system's file gives them. Letters in decomposed form
// ("S" + combining cedilla ...) were refused for a mark Windows-1254 lacks; they are written as
// the composed letters, each field cut and filled by the letters so every record keeps its
// width. An emoji across a field's end (the 30th character of a first name, the 60th of a
// surname, in two units) was cut in half and the file refused for "denetim karakteri (U+D83D)";
// it stays whole and the file is refused for what it is, a character the code page lacks. A C1
// control (U+0085) is refused as the other control characters are.
TEST_F(ZiraatDosyalariTest, DecomposedLettersAreComposedEmojiAndC1AreRefusedByTheirCause)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString ayrik = QString::fromUtf16(
        u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327"); // ŞİMŞEK ÇÖĞÜŞ
    const QString kodSayfasi =
        QStringLiteral("metninde Windows-1254 kod sayfasında bulunmayan bir karakter var (\"%1\")")
            .arg(emoji);
    const struct {
        const char* ad;
        HesapSahibiSecimi secim;
        QString isim; // the workplace's name, or its account holder's
        QString red;  // the start of the refusal; empty: written
        QByteArray adAlani;
        QByteArray soyadAlani;
    } durumlar[] = {
        {"a decomposed account holder", HesapSahibiSecimi::HesapSahibi, ayrik, QString(),
         toCp1254(QStringLiteral("ŞİMŞEK").leftJustified(30)),
         toCp1254(QStringLiteral("ÇÖĞÜŞ").leftJustified(60))},
        {"a decomposed workplace name longer than its field", HesapSahibiSecimi::IsletmeAdi,
         ayrik + QStringLiteral(" OTOMOTİV ") + ayrik, QString(),
         toCp1254(QStringLiteral("ŞİMŞEK ÇÖĞÜŞ OTOMOTİV ŞİMŞEK Ç")), QByteArray(60, ' ')},
        {"an emoji as the 30th character of a first name",
         HesapSahibiSecimi::HesapSahibi,
         QString(29, u'A') + emoji + QStringLiteral(" KAYA"),
         QStringLiteral("1. satır, \"ADI\" sütunu: "),
         {},
         {}},
        {"an emoji as the 60th character of a surname",
         HesapSahibiSecimi::HesapSahibi,
         QStringLiteral("ALİ ") + QString(59, u'B') + emoji,
         QStringLiteral("1. satır, \"SOYADI\" sütunu: "),
         {},
         {}},
        {"an emoji as the 30th character of a workplace",
         HesapSahibiSecimi::IsletmeAdi,
         QString(29, u'C') + emoji + QStringLiteral(" LTD"),
         QStringLiteral("1. satır, \"ADI\" sütunu: "),
         {},
         {}},
        {"U+0085 in an account holder",
         HesapSahibiSecimi::HesapSahibi,
         QStringLiteral("AYŞE\u0085 KAYA"),
         QStringLiteral("1. satır, \"ADI\" sütunu: dosyada bulunamayan bir denetim karakteri "
                        "(U+0085) var"),
         {},
         {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QList<IsletmeIzgaraSatiri> isletmeler = {altiIsletme().at(1)};
        isletmeler[0].hucreler[d.secim == HesapSahibiSecimi::IsletmeAdi ? 1 : 15] = d.isim;
        const std::vector<ZiraatSatiri> bankaSatirlari = ZiraatSatirlari(isletmeler, d.secim, {});
        for (const auto& [tip, uzunluk, adYeri] :
             {std::tuple{ZiraatDosyaTipi::Tip2Iban, 289, 88},
              std::tuple{ZiraatDosyaTipi::Tip3HesapNo, 315, 114}}) {
            const ZiraatDosyasi z =
                ZiraatDosyasiHazirla(tip, banka(), odeme(), bankaSatirlari, saat());
            if (!d.red.isEmpty()) {
                EXPECT_TRUE(z.hata.startsWith(d.red)) << z.hata.toStdString();
                // An emoji is named as the character it is.
                if (d.isim.contains(emoji))
                    EXPECT_TRUE(z.hata.contains(kodSayfasi)) << z.hata.toStdString();
                EXPECT_TRUE(z.baytlar.isEmpty());
                continue;
            }
            ASSERT_TRUE(z.hata.isEmpty()) << z.hata.toStdString();
            const QList<QByteArray> kayitlar = z.baytlar.split('\n');
            ASSERT_EQ(kayitlar.size(), 4);
            EXPECT_EQ(kayitlar.at(1).size(), uzunluk + 1); // with the CR
            EXPECT_EQ(kayitlar.at(1).mid(adYeri, 30), d.adAlani);
            EXPECT_EQ(kayitlar.at(1).mid(adYeri + 30, 60), d.soyadAlani);
        }
    }
}

// An amount field holds 16 characters: 9.999.999.999.999,99 fills it exactly; a larger amount
// to pay, or a larger total, refuses the file naming it, never a record one character too long.
TEST_F(ZiraatDosyalariTest, AnAmountOrATotalLargerThanItsFieldRefusesTheFileNamingIt)
{
    const auto bankaSatirlari = [](const std::vector<const char*>& tutarlar) {
        QList<IsletmeIzgaraSatiri> isletmeler;
        for (const char* t : tutarlar)
            isletmeler << satir(Isletme{.ad = QStringLiteral("TAVAN LTD"),
                                        .iban = QStringLiteral("TR330006100519786457841326"),
                                        .personel = QStringLiteral("1"),
                                        .ogrenci = QStringLiteral("1"),
                                        .odenecek = QString::fromLatin1(t),
                                        .vergiNo = QStringLiteral("1234567890"),
                                        .gun = QStringLiteral("20")});
        return ZiraatSatirlari(isletmeler, HesapSahibiSecimi::IsletmeAdi, {});
    };
    const ZiraatDosyasi tavan =
        ZiraatDosyasiHazirla(ZiraatDosyaTipi::Tip2Iban, banka(), odeme(),
                             bankaSatirlari({"9.999.999.999.999,99"}), saat());
    ASSERT_TRUE(tavan.hata.isEmpty()) << tavan.hata.toStdString();
    EXPECT_EQ(tavan.baytlar, altin(QStringLiteral("tip2_en_buyuk_tutar.txt")));

    const struct {
        const char* neden;
        std::vector<const char*> tutarlar;
        const char* beklenen;
    } durumlar[] = {
        {"an amount to pay",
         {"1,00", "10.000.000.000.000,00"},
         "2. satır, \"ÖDENMESİ GEREKEN\" sütunu: 10.000.000.000.000,00 tutarı 16 karakterlik tutar "
         "alanına "
         "sığmıyor (en çok 9.999.999.999.999,99)."},
        {"the total",
         {"5.000.000.000.000,00", "5.000.000.000.000,00"},
         "\"Toplam Tutar\": 10.000.000.000.000,00 tutarı 16 karakterlik tutar alanına sığmıyor"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.neden);
        for (ZiraatDosyaTipi tip : {ZiraatDosyaTipi::Tip2Iban, ZiraatDosyaTipi::Tip3HesapNo}) {
            EXPECT_FALSE(
                ZiraatDosyasiOlustur(tip, banka(), odeme(), bankaSatirlari(d.tutarlar), saat()));
            const QString metin = m_dialoglar.lastMessage().message.text;
            EXPECT_TRUE(metin.startsWith(QStringLiteral("ZİRAAT BANKASI DOSYASI OLUŞTURULAMADI.")));
            EXPECT_TRUE(metin.contains(QString::fromUtf8(d.beklenen))) << metin.toStdString();
        }
    }
    EXPECT_TRUE(dosyalar().isEmpty());
}

// The typed institution name goes into the file name as it stands, less what could lead the file
// out of the program folder.
TEST_F(ZiraatDosyalariTest, TheInstitutionNameCannotLeadTheFileOutOfTheProgramFolder)
{
    const struct {
        const char* ad;
        const char* dosya;
    } durumlar[] = {
        {"ATATÜRK/MTAL", "Ziraat_230405140709_00123007_ATATÜRKMTAL.Txt"},
        {"../../ŞİŞLİ\\MTAL", "Ziraat_230405140709_00123007_ŞİŞLİMTAL.Txt"},
        {" ÇANKAYA\tMTAL .. ", "Ziraat_230405140709_00123007_ÇANKAYAMTAL .Txt"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ZiraatBankaBilgileri b = banka();
        b.kurumAdi = QString::fromUtf8(d.ad);
        const std::optional<QString> yol =
            ZiraatDosyasiOlustur(ZiraatDosyaTipi::Tip2Iban, b, odeme(), satirlar(), saat());
        ASSERT_TRUE(yol.has_value()) << m_dialoglar.lastMessage().message.text.toStdString();
        EXPECT_EQ(*yol, m_kok.dosya(QString::fromUtf8(d.dosya)));
        EXPECT_TRUE(QFile::exists(*yol));
    }
    EXPECT_EQ(dosyalar().size(), 3);
    EXPECT_EQ(QDir(m_kok.yol() + QStringLiteral("/..")).entryList({QStringLiteral("Ziraat_*")}),
              QStringList());
}

TEST_F(ZiraatDosyalariTest, AFailedWriteLeavesTheEarlierFileAndSaysSo)
{
    const std::optional<QString> yol =
        ZiraatDosyasiOlustur(ZiraatDosyaTipi::Tip2Iban, banka(), odeme(), satirlar(), saat());
    ASSERT_TRUE(yol.has_value());
    const QByteArray once = dosyaIcerigi(*yol);
    {
        // The same clock reading, a longer file: the disk fills up half-way.
        FileSizeLimit sinir(600);
        EXPECT_FALSE(ZiraatDosyasiOlustur(ZiraatDosyaTipi::Tip3HesapNo, banka(), odeme(),
                                          satirlar(), saat()));
    }
    const ui::Message& m = m_dialoglar.lastMessage().message;
    EXPECT_EQ(m.icon, ui::Icon::Warning);
    EXPECT_TRUE(m.text.contains(QStringLiteral("yazılamadı"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("eski bir dosya varsa olduğu gibi kaldı")));
    EXPECT_EQ(dosyaIcerigi(*yol), once);
    EXPECT_EQ(dosyalar(), QStringList{QFileInfo(*yol).fileName()})
        << "no half-written file is left";
}

TEST_F(ZiraatDosyalariTest, SpreadsheetTablesCarryTheBanksImportColumns)
{
    const std::vector<ZiraatSatiri> s = satirlar();
    const ZiraatTablosu t1 = ZiraatExcelTablosu(1, s, odeme().bordroAciklamasi);
    EXPECT_EQ(t1.dosyaAdi, QStringLiteral("Mesleki Egitim Devlet Katkısı.xls"));
    EXPECT_EQ(t1.basliklar.size(), 8);
    EXPECT_EQ(t1.satirlar.at(1).at(7), QStringLiteral("3.000,00"));

    const ZiraatTablosu t3 = ZiraatExcelTablosu(3, s, odeme().bordroAciklamasi);
    EXPECT_EQ(t3.dosyaAdi, QStringLiteral("ZIRAAT_IBAN.xls"));
    EXPECT_EQ(t3.basliklar.at(3), QStringLiteral("Banka Kodu"));
    // Bank and branch as numbers; parts that are no numbers give 0.
    EXPECT_EQ(t3.satirlar.at(0).mid(0, 6),
              (QStringList{QStringLiteral("1"), QStringLiteral("M01_HesabaÖdeme"),
                           QStringLiteral("99_Diğer"), QStringLiteral("61"), QStringLiteral("519"),
                           QStringLiteral("TR330006100519786457841326")}));
    EXPECT_EQ(t3.satirlar.at(3).mid(3, 2), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(t3.satirlar.at(1).last(), QStringLiteral("2023 Mart DEVLET KATKISI İADE"));
}

// The panel as the payroll window holds it, its bank grid built from the given workplace rows.
class ZiraatPaneliTest : public ZiraatDosyalariTest {
protected:
    void doldur(const QList<IsletmeIzgaraSatiri>& isletmeler, HesapSahibiSecimi secim,
                const QString& aciklama = odeme().bordroAciklamasi)
    {
        m_panel.odemeBilgileriniYaz(aciklama, QDate(2023, 4, 5));
        m_panel.OPT_HESAP_SAHIBI(static_cast<int>(secim))->setChecked(true);
        m_panel.bankaIzgarasiniDoldur(isletmeler, {});
    }
    // The button of the spreadsheet type, as the clerk clicks it.
    void tikla(int tip)
    {
        static const char* const dugmeler[] = {"CMD_ZIRAAT_EXCEL", "CMD_ZIRAAT_TIP2_EXCEL",
                                               "CMD_ZIRAAT_TIP3_EXCEL"};
        m_panel.dugme(QString::fromLatin1(dugmeler[tip - 1]))->click();
    }
    static QString dosyaAdi(int tip)
    {
        return tip == 1 ? QStringLiteral("Mesleki Egitim Devlet Katkısı.xls")
                        : QStringLiteral("ZIRAAT_IBAN.xls");
    }
    // Hidden files too: a temporary left behind would be one.
    QStringList tumDosyalar() const
    {
        return QDir(m_kok.yol()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    AcilanDosyalar m_acilanlar; // a written spreadsheet is opened as the desktop would open it
    ZiraatPaneli m_panel{nullptr};
};

// With names that hold no control character the three spreadsheets are what they were, byte for
// byte: Turkish letters, a three-word holder split in two, a 27-character IBAN, bank and branch
// parts that are no numbers.
TEST_F(ZiraatPaneliTest, CleanSpreadsheetsEqualTheGoldenFilesByteForByte)
{
    doldur(altiIsletme(), HesapSahibiSecimi::IsletmedeSecilen);
    for (const auto& [tip, altinAdi] :
         {std::pair{1, "mesleki_egitim_tip1.xls"}, std::pair{2, "ziraat_iban_tip2.xls"},
          std::pair{3, "ziraat_iban_tip3.xls"}}) {
        SCOPED_TRACE(altinAdi);
        tikla(tip);
        const QString yol = m_kok.dosya(dosyaAdi(tip));
        EXPECT_EQ(m_dialoglar.lastMessage().message.text,
                  QStringLiteral("Bilgileriniz ") + yol +
                      QStringLiteral(" Dosyasına kaydedilmiştir"));
        EXPECT_EQ(dosyaIcerigi(yol), altin(QString::fromLatin1(altinAdi)));
        EXPECT_EQ(m_acilanlar.yollar().value(m_acilanlar.yollar().size() - 1), yol);
    }
    EXPECT_EQ(tumDosyalar(), (QStringList{dosyaAdi(1), dosyaAdi(2)}));
}

// A control character in any text a spreadsheet takes from the stored data refuses it as both
// text files refuse theirs, with the same words, naming the bank grid's row and column; nothing
// is written and the earlier files of those names stay as they were. A text a spreadsheet does
// not carry leaves it to be written.
TEST_F(ZiraatPaneliTest, AControlCharacterRefusesTheSpreadsheetNamingRowAndColumn)
{
    const QByteArray eskiIban = altin(QStringLiteral("ziraat_iban_tip2_ctlLF.xls"));
    const QByteArray eskiMesleki = altin(QStringLiteral("mesleki_egitim_tip1.xls"));
    const auto eskiDosyalar = [&] {
        for (const QString& ad : tumDosyalar())
            QFile::remove(m_kok.dosya(ad));
        for (const auto& [ad, icerik] :
             {std::pair{dosyaAdi(1), &eskiMesleki}, std::pair{dosyaAdi(2), &eskiIban}}) {
            QFile f(m_kok.dosya(ad));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*icerik);
        }
    };
    const QString bicim = QStringLiteral("ZİRAAT BANKASI EXCEL DOSYASI OLUŞTURULAMADI.\n\n%1: "
                                         "dosyada bulunamayan bir denetim karakteri (%2) var; "
                                         "kaydı iki satıra bölerdi. Bilgiyi düzeltip yeniden "
                                         "deneyiniz.");
    const QString ikinci = QStringLiteral("2. satır, \"%1\" sütunu");
    const QString isletmeAdi = ikinci.arg(QStringLiteral("İŞLETME ADI"));
    const QString adi = ikinci.arg(QStringLiteral("ADI"));
    const struct {
        const char* alan;
        HesapSahibiSecimi secim;
        int kolon;         // workplace-grid column, from 1 (0: the payroll description)
        const char* deger; // "#" stands for the control character
        QString tip1;      // where type 1 names it; empty: written
        QString tip23;     // where types 2 and 3 name it; empty: written
    } alanlar[] = {
        {"the holder's first name", HesapSahibiSecimi::HesapSahibi, 16, "AHMET C#AN YILMAZ",
         isletmeAdi, adi},
        {"the holder's surname", HesapSahibiSecimi::HesapSahibi, 16, "AHMET CAN YIL#MAZ",
         isletmeAdi, ikinci.arg(QStringLiteral("SOYADI"))},
        {"the holder's identity number", HesapSahibiSecimi::HesapSahibi, 17, "12345#678901",
         ikinci.arg(QStringLiteral("VERGİ NO/TC KİMLİK NO")),
         ikinci.arg(QStringLiteral("VERGİ NO/TC KİMLİK NO"))},
        {"the workplace name", HesapSahibiSecimi::IsletmeAdi, 2, "KÜÇÜK# ATÖLYE", isletmeAdi, adi},
        {"the tax number", HesapSahibiSecimi::IsletmeAdi, 10, "99999#99999",
         ikinci.arg(QStringLiteral("VERGİ NO/TC KİMLİK NO")),
         ikinci.arg(QStringLiteral("VERGİ NO/TC KİMLİK NO"))},
        {"the IBAN", HesapSahibiSecimi::IsletmeAdi, 5, "TR1200010000#0000000000001",
         ikinci.arg(QStringLiteral("İŞLETME IBAN NUMARASI")),
         ikinci.arg(QStringLiteral("İŞLETME IBAN NUMARASI"))},
        {"the personnel count", HesapSahibiSecimi::IsletmeAdi, 6, "1#5",
         ikinci.arg(QStringLiteral("ÇALIŞAN SAYISI")), QString()},
        {"the student count", HesapSahibiSecimi::IsletmeAdi, 7, "1#",
         ikinci.arg(QStringLiteral("ÖĞRENCİ SAYISI")), QString()},
        {"the payment days", HesapSahibiSecimi::IsletmeAdi, 15, "3#0",
         ikinci.arg(QStringLiteral("OKUL GÜNÜ")), QString()},
        {"the payroll description", HesapSahibiSecimi::IsletmeAdi, 0,
         "2023 Mart DEVLET KATKISI# İADE", QString(), QStringLiteral("\"Bordro Açıklaması\"")},
    };
    const struct {
        QChar karakter;
        const char* kod;
    } karakterler[] = {{u'\n', "U+000A"},
                       {QChar(0x01), "U+0001"},
                       {QChar(0x85), "U+0085"},
                       {QChar(0x9F), "U+009F"}};
    for (const auto& a : alanlar) {
        for (const auto& k : karakterler) {
            SCOPED_TRACE(::testing::Message() << a.alan << " " << k.kod);
            const QString deger = QString::fromUtf8(a.deger).replace(u'#', k.karakter);
            // ÇİFTÇİ GIDA first, KÜÇÜK ATÖLYE second with the control character.
            QList<IsletmeIzgaraSatiri> isletmeler = {altiIsletme().at(5), altiIsletme().at(1)};
            isletmeler[0].hucreler[15] = QStringLiteral("ZEYNEP ÇİFTÇİ");
            isletmeler[0].hucreler[16] = QStringLiteral("22222222222");
            if (a.kolon > 0)
                isletmeler[1].hucreler[a.kolon - 1] = deger;
            doldur(isletmeler, a.secim, a.kolon > 0 ? odeme().bordroAciklamasi : deger);
            ASSERT_EQ(m_panel.satirlar().size(), 2u);
            for (int tip = 1; tip <= 3; ++tip) {
                SCOPED_TRACE(tip);
                eskiDosyalar();
                const qsizetype mesajlar = m_dialoglar.messages().size();
                const qsizetype acilanlar = m_acilanlar.yollar().size();
                tikla(tip);
                const QString& yer = tip == 1 ? a.tip1 : a.tip23;
                ASSERT_EQ(m_dialoglar.messages().size(), mesajlar + 1);
                const ui::Message& m = m_dialoglar.lastMessage().message;
                if (yer.isEmpty()) {
                    EXPECT_EQ(m.icon, ui::Icon::Information) << m.text.toStdString();
                    EXPECT_NE(dosyaIcerigi(m_kok.dosya(dosyaAdi(tip))),
                              tip == 1 ? eskiMesleki : eskiIban);
                    continue;
                }
                EXPECT_EQ(m.text, bicim.arg(yer, QString::fromLatin1(k.kod)));
                EXPECT_EQ(m.icon, ui::Icon::Warning);
                EXPECT_EQ(m.title, QStringLiteral("Uyarı"));
                // Nothing written, nothing left, nothing opened.
                EXPECT_EQ(tumDosyalar(), (QStringList{dosyaAdi(1), dosyaAdi(2)}));
                EXPECT_EQ(dosyaIcerigi(m_kok.dosya(dosyaAdi(1))), eskiMesleki);
                EXPECT_EQ(dosyaIcerigi(m_kok.dosya(dosyaAdi(2))), eskiIban);
                EXPECT_EQ(m_acilanlar.yollar().size(), acilanlar);
                // The text file of the same type refuses the same value in the same words.
                if (tip > 1) {
                    const ZiraatDosyasi metin = ZiraatDosyasiHazirla(
                        tip == 2 ? ZiraatDosyaTipi::Tip2Iban : ZiraatDosyaTipi::Tip3HesapNo,
                        banka(), m_panel.odemeBilgileri(), m_panel.satirlar(), saat());
                    EXPECT_EQ(m.text.section(u'\n', 2), metin.hata);
                }
            }
        }
    }
}

// The spreadsheet of the reproducer was written from a holder whose surname held a line feed:
// that holder, read back out of it, is refused by both IBAN spreadsheets, naming its row and
// column.
TEST_F(ZiraatPaneliTest, TheHolderOfTheSplitRowIsRefused)
{
    const ReadBook kitap = readXls(
        sourceDir() + QStringLiteral("/tests/fixtures/payroll/ziraat/ziraat_iban_tip2_ctlLF.xls"));
    ASSERT_TRUE(kitap.error.isEmpty()) << kitap.error.toStdString();
    const ReadSheet& sayfa = kitap.sheets.at(0);
    const QString sahip =
        sayfa.at(1, 4).toString().trimmed() + u' ' + sayfa.at(1, 5).toString().trimmed();
    ASSERT_TRUE(sahip.contains(u'\n')) << sahip.toStdString();
    QList<IsletmeIzgaraSatiri> isletmeler = {altiIsletme().at(1)};
    isletmeler[0].hucreler[15] = sahip;
    doldur(isletmeler, HesapSahibiSecimi::HesapSahibi);
    for (int tip = 2; tip <= 3; ++tip) {
        tikla(tip);
        EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(
            QStringLiteral("1. satır, \"SOYADI\" sütunu: dosyada bulunamayan bir denetim "
                           "karakteri (U+000A) var")))
            << m_dialoglar.lastMessage().message.text.toStdString();
    }
    EXPECT_TRUE(tumDosyalar().isEmpty());
}

} // namespace
