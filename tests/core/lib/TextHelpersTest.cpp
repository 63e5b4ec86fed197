#include "core/lib/TextHelpers.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>

#include <optional>
#include <vector>

using namespace nuvri;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(TextHelpers, NullAndEmptyAreOneCaseButEmptyTextIsAValue)
{
    EXPECT_TRUE(NullMu(QVariant()));
    EXPECT_TRUE(NullMu(QVariant(QMetaType::fromType<QString>()))); // a typed database Null
    EXPECT_FALSE(NullMu(QVariant(QString())));
    EXPECT_FALSE(NullMu(QVariant(0)));
}

// A text in hand takes the text overload: it must give what the value overload gives for the
// same text, a null text staying null and an empty one empty.
TEST(TextHelpers, NullTrimOfATextIsThatOfItsValue)
{
    for (const QString& metin : {QString(), QStringLiteral(""), QStringLiteral("   "),
                                 s("  Ayşe Kaya  "), s("\tAli\u00A0"), QStringLiteral("12 ")}) {
        const QString metinden = NullTrim(metin);
        const QString degerden = NullTrim(QVariant(metin));
        EXPECT_EQ(metinden, degerden);
        EXPECT_EQ(metinden.isNull(), degerden.isNull()) << metin.toStdString();
    }
}

TEST(TextHelpers, NullTrim)
{
    EXPECT_EQ(NullTrim(QVariant()), QStringLiteral(""));
    EXPECT_EQ(NullTrim(QVariant(QMetaType::fromType<QString>())), QString());
    EXPECT_EQ(NullTrim(s("  Ayşe Kaya  ")), s("Ayşe Kaya"));
    // Only U+0020 counts as a blank; a tab or a no-break space stays.
    EXPECT_EQ(NullTrim(s("\tAli\u00A0")), s("\tAli\u00A0"));
    EXPECT_EQ(NullTrim(QVariant(5)), s("5"));
    EXPECT_EQ(NullTrim(QVariant(12.5)), s("12,5"));
    EXPECT_EQ(NullTrim(QVariant(true)), s("True"));
    EXPECT_EQ(NullTrim(QVariant(QDate(2023, 9, 1))), s("01.09.2023"));
    EXPECT_EQ(NullTrim(QVariant(QDateTime(QDate(2023, 9, 1), QTime(0, 0)))), s("01.09.2023"));
    EXPECT_EQ(NullTrim(QVariant(QDateTime(QDate(2023, 9, 1), QTime(8, 30)))),
              s("01.09.2023 08:30:00"));
    // A value that has no text form gives empty text, not a failure.
    EXPECT_EQ(NullTrim(QVariant(QVariantList{1, 2})), QString());
}

TEST(TextHelpers, NullTrimWithoutTrimmingKeepsTheValueAsItIs)
{
    EXPECT_EQ(NullTrim(s("  Ali  "), kirpmadan), QVariant(s("  Ali  ")));
    const QVariant bes = NullTrim(QVariant(5), kirpmadan);
    EXPECT_EQ(bes.typeId(), QMetaType::Int);
    EXPECT_EQ(bes.toInt(), 5);
    const QVariant bos = NullTrim(QVariant(), kirpmadan);
    EXPECT_FALSE(NullMu(bos));
    EXPECT_EQ(bos.toString(), QStringLiteral(""));
}

TEST(TextHelpers, NullToZero)
{
    const struct {
        QVariant deger;
        double beklenen;
    } durumlar[] = {
        {QVariant(), 0},
        {QVariant(s("")), 0},
        {QVariant(s("kalem")), 0},
        {QVariant(s("12,5")), 12.5},
        {QVariant(s(" 1.234,5 ")), 1234.5},
        {QVariant(s("-7")), -7},
        {QVariant(42), 42},
        {QVariant(2.71828), 2.7183}, // Currency keeps four decimals
        {QVariant(12.345f), 12.345}, // a float's own digits, not its binary expansion
        {QVariant(true), -1},
        {QVariant(false), 0},
        {QVariant(QDate(1900, 1, 1)), 2}, // dates count days from 30.12.1899
        {QVariant(1e300), 0},             // beyond the Currency range
        {QVariant(QVariantList{1}), 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.deger.toString().toStdString());
        EXPECT_DOUBLE_EQ(NullToZero(d.deger), d.beklenen);
    }
}

// Plain digits are read without the locale; the value must be the one the locale gives, to the
// last bit, on both sides of the 15-digit limit and with leading zeros or blanks.
TEST(TextHelpers, TurkceSayiOkuReadsPlainDigitsExactly)
{
    const struct {
        const char* metin;
        std::optional<double> beklenen;
    } durumlar[] = {
        {"0", 0.0},
        {"2024", 2024.0},
        {" 09 ", 9.0},
        {"000000000000007", 7.0},
        {"922337203685477", 922337203685477.0},
        {"999999999999999", 999999999999999.0},
        {"9007199254740993", 9007199254740992.0}, // 16 digits: the locale rounds to a double
        {"1.234", 1234.0},
        {"12,5", 12.5},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"+5", 5.0},
    };
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        const QString metin = s(d.metin);
        EXPECT_EQ(TurkceSayiOku(metin), d.beklenen);
        bool tamam = false;
        const double yerel = turkce.toDouble(metin.trimmed(), &tamam);
        EXPECT_EQ(tamam ? std::optional<double>(yerel) : std::nullopt, d.beklenen);
    }
    // Past the Currency range a whole number counts as zero, as before.
    EXPECT_EQ(NullToZero(QVariant(s("999999999999999"))), 0.0);
    EXPECT_EQ(NullToZero(QVariant(s("922337203685477"))), 922337203685477.0);
}

TEST(TextHelpers, NullToFalse)
{
    const struct {
        QVariant deger;
        bool beklenen;
    } durumlar[] = {
        {QVariant(), false},         {QVariant(true), true},        {QVariant(false), false},
        {QVariant(-1), true},        {QVariant(0), false},          {QVariant(0.5), true},
        {QVariant(s("True")), true}, {QVariant(s("false")), false}, {QVariant(s("1")), true},
        {QVariant(s("0")), false},   {QVariant(s("")), false},      {QVariant(s("evet")), false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.deger.toString().toStdString());
        EXPECT_EQ(NullToFalse(d.deger), d.beklenen);
    }
}

TEST(TextHelpers, N_TSTRWritesNumbersWithADecimalPoint)
{
    const struct {
        QVariant deger;
        const char* beklenen;
    } durumlar[] = {
        {QVariant(s("kalem")), ""},
        {QVariant(s("  7  ")), "7"},
        {QVariant(s("1.234,5")), "1234.5"},
        {QVariant(12.5), "12.5"},
        {QVariant(s("-0,25")), "-0.25"},
        {QVariant(s("-0")), "0"},
        {QVariant(), ""},
        {QVariant(true), ""},
        {QVariant(s("12.5")), ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.deger.toString().toStdString());
        EXPECT_EQ(N_TSTR(d.deger), s(d.beklenen));
    }
}

TEST(TextHelpers, N_TdateGivesNullUnlessTheValueIsADate)
{
    EXPECT_TRUE(NullMu(N_Tdate(QVariant())));
    EXPECT_TRUE(NullMu(N_Tdate(s(""))));
    EXPECT_TRUE(NullMu(N_Tdate(s("   "))));
    EXPECT_TRUE(NullMu(N_Tdate(s("31.02.2023"))));
    EXPECT_TRUE(NullMu(N_Tdate(s("yarın"))));
    EXPECT_TRUE(NullMu(N_Tdate(QVariant(45000))));

    EXPECT_EQ(N_Tdate(s("28.02.2023")), QVariant(s("28.02.2023")));
    const QVariant tarih(QDate(2024, 2, 29));
    EXPECT_EQ(N_Tdate(tarih), tarih);
}

TEST(TextHelpers, TurkishCase)
{
    const struct {
        const char* kucuk;
        const char* buyuk;
    } ciftler[] = {
        {"çiğdem ışık", "ÇİĞDEM IŞIK"}, {"ığdır ili", "IĞDIR İLİ"},
        {"şule öz", "ŞULE ÖZ"},         {"istanbul", "İSTANBUL"},
        {"ısparta", "ISPARTA"},         {"müdür yardımcısı", "MÜDÜR YARDIMCISI"},
        {"abc-12 xyz", "ABC-12 XYZ"},
    };
    for (const auto& c : ciftler) {
        SCOPED_TRACE(c.kucuk);
        EXPECT_EQ(TurkceBuyukHarf(s(c.kucuk)), s(c.buyuk));
        EXPECT_EQ(TurkceKucukHarf(s(c.buyuk)), s(c.kucuk));
    }
    // Letters already in the target case stay as they are.
    EXPECT_EQ(TurkceBuyukHarf(s("İstanbul IĞDIR")), s("İSTANBUL IĞDIR"));
    EXPECT_EQ(TurkceKucukHarf(s("ışık İLİ")), s("ışık ili"));
}

TEST(TextHelpers, DosyaAdiDuzenle)
{
    EXPECT_EQ(DosyaAdiDuzenle(s("Şule Öz. A/B")), s("SULE_OZ__A_B"));
    EXPECT_EQ(DosyaAdiDuzenle(s("çiğdem ışık\\ünal")), s("CIGDEM_ISIK_UNAL"));
    // No path can be built out of a name.
    EXPECT_EQ(DosyaAdiDuzenle(s("../../etc/passwd")), s("______ETC_PASSWD"));
}

TEST(TextHelpers, TemizleMetin)
{
    const struct {
        QVariant deger;
        const char* beklenen;
    } durumlar[] = {
        {QVariant(), ""},
        {QVariant(s("Ahmet\tYılmaz")), "AhmetYılmaz"},
        {QVariant(s("\"Demir\"   Ltd.  Şti.   ")), "Demir Ltd. Şti."},
        {QVariant(s("  Başta iki blank")), " Başta iki blank"},
        {QVariant(s("a\r\nb\u00A0c\u200Bd\u200Ce\u200Df\uFEFFg")), "abcdefg"},
        {QVariant(s("a \t b")), "a b"}, // the tab goes first, the blanks then meet
        {QVariant(12.5), "12,5"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.deger.toString().toStdString());
        EXPECT_EQ(TemizleMetin(d.deger), s(d.beklenen));
    }
}


// The quick test finds exactly the texts the cleaning changes: every text of up to four characters
// drawn from letters, blanks and each character the cleaning removes.
TEST(TextHelpers, TemizlikGerekliTemizlemeninDegistirdikleriniBulur)
{
    const QString harfler = QStringLiteral("aİ \r\n\t\u00A0\u200B\u200C\u200D\uFEFF\"");
    std::vector<QString> metinler{QString(), QStringLiteral("")};
    for (std::size_t bas = 0, uzunluk = 0; uzunluk < 4; ++uzunluk) {
        const std::size_t son = metinler.size();
        for (std::size_t i = bas; i < son; ++i)
            for (const QChar c : harfler)
                metinler.push_back(metinler[i] + c);
        bas = son;
    }
    int degisen = 0;
    for (const QString& m : metinler) {
        const bool degisir = TemizleMetin(m) != m;
        degisen += degisir;
        ASSERT_EQ(TemizlikGerekli(m), degisir) << m.toStdString();
    }
    EXPECT_GT(degisen, 0);
    EXPECT_FALSE(TemizlikGerekli(s("Ahmet Yılmaz")));
    EXPECT_FALSE(TemizlikGerekli(s(" Başta bir blank")));
    EXPECT_TRUE(TemizlikGerekli(s("Sonda bir blank ")));
}
TEST(TextHelpers, IsletmeAdiTemizle)
{
    const struct {
        const char* ad;
        const char* beklenen;
    } durumlar[] = {
        {"Demir Ltd (12)_Old", "Demir Ltd"},
        {"Demir Ltd (A1)", "Demir Ltd (A1)"},
        {"ABC LTD (2)", "ABC LTD"},
        {"ABC ()", "ABC"},
        {"ABC (X2)", "ABC (X2)"},
        {"ABC 2)", "ABC 2)"},
        {"(12)", ""},
        {"(1)", "(1)"}, // not longer than three characters
        {"\"Kaya\"  Oto (3)  ", "Kaya Oto"},
        // Trailing blanks go before the group test, as the tab and the quote do: "ABC (2) " is
        // the second "ABC" at once, not a name the next repair renames again.
        {"ABC (2) ", "ABC"},
        {"ABC (2)_Old", "ABC"},
        {"ABC (2) _Old", "ABC"},
        {"ABC (2)\t", "ABC"},
        {"Kaya Oto (3)\"", "Kaya Oto"},
        {"Kaya Oto_old", "Kaya Oto_old"},
        {"Kaya (1) (2)", "Kaya (1)"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(IsletmeAdiTemizle(s(d.ad)), s(d.beklenen));
    }
    EXPECT_EQ(IsletmeAdiTemizle(QVariant()), QString());
}

TEST(TextHelpers, TumunuDegistir)
{
    const struct {
        const char* metin;
        const char* aranan;
        const char* yeni;
        const char* beklenen;
    } durumlar[] = {
        {"aaa", "a", "aa", "aaaaaa"},       {"abc", "", "x", "abc"},
        {"abcabc", "abc", "abc", "abcabc"}, {"Ali ali ALİ", "ali", "Veli", "Ali Veli ALİ"},
        {"1.234.567", ".", "", "1234567"},  {"ababab", "aba", "x", "xbab"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(TumunuDegistir(s(d.metin), s(d.aranan), s(d.yeni)), s(d.beklenen));
    }
}

TEST(TextHelpers, NoktalariSilAndNoktadanVirgule)
{
    EXPECT_EQ(NoktalariSil(s("01.09.2023")), s("01092023"));
    EXPECT_EQ(NoktalariSil(QVariant()), QString());

    QString metin = s("12.50");
    EXPECT_EQ(NoktadanVirgule(metin), s("12,50"));
    EXPECT_EQ(metin, s("12,50"));

    QString noktasiz = s("12,50");
    EXPECT_TRUE(NoktadanVirgule(noktasiz).isNull());
    EXPECT_EQ(noktasiz, s("12,50"));
}

TEST(TextHelpers, Parcala)
{
    EXPECT_EQ(Parcala(s("a,,b"), s(",")), QStringList({s("a"), s(""), s("b")}));
    EXPECT_EQ(Parcala(s("a,b,"), s(",")), QStringList({s("a"), s("b"), s("")}));
    EXPECT_EQ(Parcala(s("x<>y<>z"), s("<>")), QStringList({s("x"), s("y"), s("z")}));
    // Without the delimiter the text itself comes back as the only element.
    EXPECT_EQ(Parcala(s("ab"), s(",")), QStringList({s("ab")}));
    EXPECT_EQ(Parcala(s("ab"), QString()), QStringList({s("ab")}));
    EXPECT_EQ(Parcala(s("aXb"), s("x")), QStringList({s("aXb")}));
}

TEST(TextHelpers, Parca_Getir)
{
    const struct {
        const char* metin;
        int n;
        const char* beklenen;
    } durumlar[] = {
        {"x,y", 1, "x"}, {"x,y", 2, "y"},  {"x,y", 3, ""}, {"x,y", 0, ""},
        {"x,,z", 2, ""}, {"x,,z", 3, "z"}, {"", 1, ""},    {"tek", 1, "tek"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.metin) + " n=" + std::to_string(d.n));
        EXPECT_EQ(Parca_Getir(s(d.metin), d.n, u','), s(d.beklenen));
    }
}

TEST(TextHelpers, SayiOlarakNumara)
{
    const struct {
        const char* numara;
        const char* beklenen;
    } durumlar[] = {
        {"0123", "123"}, {" 0123 ", "123"}, {"123", "123"}, {"000", "0"},   {"0", "0"},
        {"12A", "12A"},  {"012A", "012A"},  {" 7B ", "7B"}, {"-12", "-12"}, {"", ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.numara);
        EXPECT_EQ(SayiOlarakNumara(QString::fromUtf8(d.numara)), QString::fromUtf8(d.beklenen));
    }
    // Where an empty number reads as 0; every other number as above.
    EXPECT_EQ(SayiOlarakNumaraSifirli(QString()), QStringLiteral("0"));
    EXPECT_EQ(SayiOlarakNumaraSifirli(QStringLiteral("   ")), QStringLiteral("0"));
    EXPECT_EQ(SayiOlarakNumaraSifirli(QStringLiteral("      0042")), QStringLiteral("42"));
    EXPECT_EQ(SayiOlarakNumaraSifirli(QStringLiteral("12A")), QStringLiteral("12A"));
}

// A name pasted from a web page or a PDF may hold its Turkish letters as a letter and a
// combining mark: composed, it is the same name in the letters both code pages hold; anything
// already composed (most of all ASCII and Turkish text) stays the very same string.
TEST(TextHelpers, BilesikHarflerComposesDecomposedLettersAndLeavesTheRest)
{
    const QString ayrik = QString::fromUtf16(
        u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327"); // ŞİMŞEK ÇÖĞÜŞ
    ASSERT_EQ(ayrik.size(), 20);
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        const char* ad;
        QString metin;
        QString beklenen;
        qsizetype karakter;
    } durumlar[] = {
        {"decomposed Turkish letters", ayrik, QStringLiteral("ŞİMŞEK ÇÖĞÜŞ"), 12},
        {"lower case", QString::fromUtf16(u"s\u0327g\u0306u\u0308o\u0308c\u0327"),
         QStringLiteral("şğüöç"), 5},
        {"composed stays", QStringLiteral("ŞİMŞEK ÇÖĞÜŞ ışık"), QStringLiteral("ŞİMŞEK ÇÖĞÜŞ ışık"),
         17},
        {"ASCII stays", QStringLiteral("Ali Veli"), QStringLiteral("Ali Veli"), 8},
        {"a mark no letter of the pages takes stays a mark", QString::fromUtf16(u"x\u0327"),
         QString::fromUtf16(u"x\u0327"), 2},
        {"an emoji is one character", QStringLiteral("Gül") + emoji, QStringLiteral("Gül") + emoji,
         4},
        {"a lone surrogate counts as one", QString(QChar(0xD83D)), QString(QChar(0xD83D)), 1},
        {"empty", QString(), QString(), 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(BilesikHarfler(d.metin), d.beklenen);
        QString tutucu;
        EXPECT_EQ(BilesikHarfler(QStringView(d.metin), tutucu), d.beklenen);
        EXPECT_EQ(KarakterSayisi(d.beklenen), d.karakter);
    }
    // A mark is seen wherever it stands, in or after a block of four units; a unit just below
    // the marks (U+02FF) and the Turkish letters are never taken for one.
    for (int yer = 1; yer < 11; ++yer) {
        SCOPED_TRACE(yer);
        QString metin = QStringLiteral("ağışçöüİĞŞ");
        QString beklenen = metin;
        metin.insert(yer, QChar(0x02FF));
        beklenen.insert(yer, QChar(0x02FF));
        EXPECT_EQ(BilesikHarfler(metin), beklenen);
        metin[yer] = QChar(0x0301); // combining acute: no composed letter for most of these
        EXPECT_EQ(BilesikHarfler(metin), metin.normalized(QString::NormalizationForm_C));
        metin = QString(yer - 1, u'x') + QStringLiteral("a\u0300") + QString(10 - yer, u'x');
        EXPECT_EQ(BilesikHarfler(metin),
                  QString(yer - 1, u'x') + QStringLiteral("à") + QString(10 - yer, u'x'));
    }
    // Text that needs nothing is handed back, not copied.
    const QString turkce = QStringLiteral("Çağrı Şükrü İğdır");
    EXPECT_EQ(BilesikHarfler(turkce).constData(), turkce.constData());
    QString tutucu;
    EXPECT_EQ(BilesikHarfler(QStringView(turkce), tutucu).data(), turkce.data());
    EXPECT_TRUE(tutucu.isNull());
}

// The first n characters of a file's field: whole code points, never half an emoji's surrogate
// pair (a lone surrogate is a control character every declaration file refuses) nor a letter
// without its combining mark or a flag or family emoji in pieces. A decomposed letter counts as
// the one letter the file writes for it.
TEST(TextHelpers, IlkKarakterlerCutsByWholeCharacters)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, two units
    const QString aile =
        QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA7");        // man ZWJ girl
    const QString bayrak = QString::fromUtf8("\xF0\x9F\x87\xB9\xF0\x9F\x87\xB7"); // TR flag
    const QString sCedilla = QStringLiteral("s\u0327");                           // ş decomposed
    const QString onYedi = QStringLiteral("Gülşen Nurcihan A");                   // 17 characters
    ASSERT_EQ(onYedi.size(), 17);
    const struct {
        const char* ad;
        QString metin;
        int enCok;
        QString beklenen;
    } durumlar[] = {
        {"short text whole", QStringLiteral("Ayşe"), 18, QStringLiteral("Ayşe")},
        {"Turkish letters are one unit each", QStringLiteral("ÇĞİÖŞÜçğıöşü ABCDEFG"), 18,
         QStringLiteral("ÇĞİÖŞÜçğıöşü ABCDE")},
        // The 18th character is an emoji whose second half is the 19th unit: a cut at 18 units
        // left its first half alone.
        {"emoji as the 18th character is kept whole", onYedi + emoji + QStringLiteral("yşe"), 18,
         onYedi + emoji},
        {"emoji as the 19th character is left out", onYedi + QStringLiteral("x") + emoji, 18,
         onYedi + QStringLiteral("x")},
        {"emoji first: 18 code points in 19 units", emoji + onYedi + QStringLiteral("x"), 18,
         emoji + onYedi},
        // "s" and its cedilla are the one letter "ş" the file writes.
        {"a decomposed letter is one character", onYedi + sCedilla, 18, onYedi + sCedilla},
        {"a decomposed letter past the width is left out whole",
         onYedi + QStringLiteral("A") + sCedilla, 18, onYedi + QStringLiteral("A")},
        {"decomposed letter inside", sCedilla + QStringLiteral("ABCDEFGHIJKLMNOPQR"), 18,
         sCedilla + QStringLiteral("ABCDEFGHIJKLMNOPQ")},
        // Each mark used to count: the 18-character cut dropped the last letter.
        {"a decomposed name of 12 letters in 20 units fits 18",
         QString::fromUtf16(u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327"), 18,
         QString::fromUtf16(u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327")},
        // A mark with no composed letter for it is a character of its own.
        {"combining mark stays with its letter", onYedi + QStringLiteral("x\u0327"), 18, onYedi},
        {"a family emoji whole or not at all", QStringLiteral("ABCDEFGHIJKLMNOP") + aile, 18,
         QStringLiteral("ABCDEFGHIJKLMNOP")},
        {"a flag whole or not at all", QStringLiteral("ABCDEFGHIJKLMNOPQ") + bayrak, 18,
         QStringLiteral("ABCDEFGHIJKLMNOPQ")},
        {"a lone surrogate counts as a character",
         QStringLiteral("AB") + QChar(0xD83D) + QStringLiteral("CD"), 3,
         QStringLiteral("AB") + QChar(0xD83D)},
        {"no width", QStringLiteral("Ayşe"), 0, QString()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(IlkKarakterler(d.metin, d.enCok), d.beklenen);
    }
}

TEST(TextHelpers, MetniSigdir)
{
    // Every character, the dots too, is 10 wide: "..." is 30.
    const MetinGenisligi olc = [](const QString& m) { return 10.0 * m.size(); };

    EXPECT_EQ(MetniSigdir(olc, s("kısa"), 100), s("kısa"));
    EXPECT_EQ(MetniSigdir(olc, s("   "), 100), QString());
    // Before each character: built + 30 < 80? "abcde" (50 + 30) stops the walk, so the
    // fifth character, whose addition reached the width, is kept.
    EXPECT_EQ(MetniSigdir(olc, s("abcdefghij"), 80), s("abcde..."));
    // A text that fits comes back whole, even where the walk would already have stopped
    // ("abc" + "..." reaches 60 although "abcd" is only 40 wide).
    EXPECT_EQ(MetniSigdir(olc, s("abcd"), 60), s("abcd"));
    EXPECT_EQ(MetniSigdir(olc, s("abcdef"), 60), s("abcdef"));
    EXPECT_EQ(MetniSigdir(olc, s("abcdefg"), 60), s("abc..."));
    // Too narrow for anything: the dots alone.
    EXPECT_EQ(MetniSigdir(olc, s("abc"), 20), s("..."));
}

TEST(TextHelpers, MetniSigdirWithFontMetrics)
{
    const QFontMetricsF olcu{QFont()};
    const QString uzun = s("Çok uzun bir işletme adı, sütuna sığmayacak kadar uzun");
    const qreal genislik = olcu.horizontalAdvance(s("Çok uzun"));
    const QString sonuc = MetniSigdir(olcu, uzun, genislik);
    ASSERT_TRUE(sonuc.endsWith(s("...")));
    EXPECT_TRUE(uzun.startsWith(sonuc.chopped(3)));
    EXPECT_LT(sonuc.size(), uzun.size());
    EXPECT_EQ(MetniSigdir(olcu, s("Kısa"), olcu.horizontalAdvance(s("Kısa ad..."))), s("Kısa"));
}
