// The contract window's computations: the wage of a listed student and its words, the pages of
// a student's set, the parent's relationship box and the social-rights text.
#include "contracts/contract/SozlesmeBilgileri.h"
#include "core/lib/AmountWords.h"
#include "core/lib/IniFiles.h"
#include "tests/contracts/SozlesmeTesti.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using Bilgiler = SozlesmeTesti;

// Checks the wage in two steps: first the minimum wage that a list date leads to, then the
// student's share of it as a formatted amount and in words.
TEST_F(Bilgiler, UcretAsgariUcretinYuzdesiVeYazisi)
{
    ayUcretleri(0, 30, 20002.50);
    // The 10-character list date picks its month; a month outside the school year the first.
    EXPECT_DOUBLE_EQ(SozlesmeAsgariUcreti(QStringLiteral("14.09.2025")), 20002.50);
    // A well-formed date outside the school year still yields a wage, while a date of any other
    // length, such as the nine characters of 4.09.2025 or an empty text, yields 0.
    EXPECT_DOUBLE_EQ(SozlesmeAsgariUcreti(QStringLiteral("14.09.2030")), 20002.50);
    EXPECT_DOUBLE_EQ(SozlesmeAsgariUcreti(QStringLiteral("4.09.2025")), 0);
    EXPECT_DOUBLE_EQ(SozlesmeAsgariUcreti(QString()), 0);

    const struct {
        double asgari;
        const char* yuzde;
        const char* tutar;
        QString yazi;
    } durumlar[] = {
        {20002.50, "30", "6.000,75", QStringLiteral("altıbin TL yetmişbeş Kr")},
        {20002.50, " 30,5 ", "6.100,76", YaziyaCevirKr(QStringLiteral("6100,76"))},
        {0, "30", "0,00", YaziyaCevirKr(QStringLiteral("0,00"))},
        // Above a million the whole amount in words, not lira and kuruş.
        {5000000, "30", "1.500.000,00", YaziyaCevir(QStringLiteral("1500000.00"))},
        {20002.50, "otuz", "", QString()},
        {20002.50, "", "", QString()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yuzde);
        const OgrenciUcreti u = OgrenciyeOdenecekUcret(d.asgari, QString::fromUtf8(d.yuzde));
        EXPECT_EQ(u.tutar, QString::fromUtf8(d.tutar));
        EXPECT_EQ(u.yazi, d.yazi);
    }
    // Guards the million row of the table: if both converters gave the same words for this amount,
    // that row could not tell which of them had been used.
    EXPECT_NE(OgrenciyeOdenecekUcret(5000000, QStringLiteral("30")).yazi,
              YaziyaCevirKr(QStringLiteral("1500000,00")));
}

// The cases rule out a simple search for the root word. BABAANNE begins with BABA and ends with
// ANNE, anneanne begins with anne, and BÜYÜKBABA ends with BABA, yet all three belong to Diger.
// The possessive forms must still match in either case, including the dotted capital İ of ANNESİ.
// An empty relationship is Diger as well.
TEST_F(Bilgiler, YakinlikKutusuBuyukEbeveyniAnneBabaSaymaz)
{
    const struct {
        const char* yakinlik;
        VeliYakinligi kutu;
    } durumlar[] = {
        {"ANNE", VeliYakinligi::Anne},          {"Annesi", VeliYakinligi::Anne},
        {"ANNESİ", VeliYakinligi::Anne},        {"BABASI", VeliYakinligi::Baba},
        {"baba", VeliYakinligi::Baba},          {"BABAANNE", VeliYakinligi::Diger},
        {"anneanne", VeliYakinligi::Diger},     {"BÜYÜKBABA", VeliYakinligi::Diger},
        {"büyükanne", VeliYakinligi::Diger},    {"AMCA", VeliYakinligi::Diger},
        {"", VeliYakinligi::Diger},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yakinlik);
        EXPECT_EQ(VeliYakinligiBul(QString::fromUtf8(d.yakinlik)), d.kutu);
    }
}

TEST_F(Bilgiler, OgrenciBasinaSayfaSirasi)
{
    // Ogrenci marks a page made for each student, Ortak a page that is the same for everyone, and
    // Bos a blank page without a layout.
    const SozlesmeSayfasi on{SozlesmeSayfasi::Ogrenci, QStringLiteral("Ar_Sozlesme_OnYuz")};
    const SozlesmeSayfasi onay{SozlesmeSayfasi::Ogrenci, QStringLiteral("Ar_Sozlesme_Onay")};
    const SozlesmeSayfasi onayTek{SozlesmeSayfasi::Ogrenci,
                                  QStringLiteral("Ar_Sozlesme_Onay_TekSayfa")};
    const SozlesmeSayfasi bos{SozlesmeSayfasi::Bos, QString()};
    const auto arka = [](int i) {
        return SozlesmeSayfasi{SozlesmeSayfasi::Ortak, QStringLiteral("Ar_Sozlesme_ArkaYuz_%1").arg(i)};
    };
    // The sixth back page is kept apart from the list below because it varies: normally it belongs
    // to the student, but for summer training it is a shared page with another layout.
    const SozlesmeSayfasi arka6{SozlesmeSayfasi::Ogrenci, QStringLiteral("Ar_Sozlesme_ArkaYuz_6")};
    const SozlesmeSayfasi arka6Yaz{SozlesmeSayfasi::Ortak,
                                   QStringLiteral("Ar_Sozlesme_ArkaYuz_6_YazStaji")};
    const SozlesmeSayfasi tek{SozlesmeSayfasi::Ortak, QStringLiteral("Ar_Sozlesme_ArkaYuz_TekSayfa")};
    const SozlesmeSayfasi tekYaz{SozlesmeSayfasi::Ortak,
                                 QStringLiteral("Ar_Sozlesme_ArkaYuz_TekSayfa_YazStaji")};
    // Holds the five back pages that are the same in each six-page case; every such row adds its
    // own sixth.
    const QList<SozlesmeSayfasi> alti{arka(1), arka(2), arka(3), arka(4), arka(5)};

    using Y = SozlesmeYuzu;
    using A = ArkaYuzBicimi;
    // The options are the printed side, the format of the back, the blank page and summer
    // training. A full six-page set is 1 + 5 + 1 + 1 = 8 pages, or 9 with the blank one; the
    // single-page format gives 3 or 4. The blank page is added only when front and back are
    // printed together: with one side alone the option has no effect. A front-only print still
    // takes its approval page from the format of the back.
    const struct {
        SozlesmeSecenekleri secenek;
        QList<SozlesmeSayfasi> sayfalar;
    } durumlar[] = {
        {{Y::OnVeArka, A::AltiSayfa, false, false}, QList{on} + alti + QList{arka6, onay}},
        {{Y::OnVeArka, A::AltiSayfa, true, false}, QList{on} + alti + QList{arka6, onay, bos}},
        {{Y::OnVeArka, A::TekSayfa, false, false}, {on, tek, onayTek}},
        {{Y::OnVeArka, A::TekSayfa, true, false}, {on, tek, onayTek, bos}},
        {{Y::On, A::AltiSayfa, true, false}, {on, onay}},
        {{Y::On, A::TekSayfa, false, false}, {on, onayTek}},
        {{Y::Arka, A::AltiSayfa, true, false}, alti + QList{arka6}},
        {{Y::Arka, A::TekSayfa, false, false}, {tek}},
        // Summer registration: the seventh page is the summer page, the same for everyone.
        {{Y::OnVeArka, A::AltiSayfa, false, true}, QList{on} + alti + QList{arka6Yaz, onay}},
        {{Y::OnVeArka, A::TekSayfa, false, true}, {on, tekYaz, onayTek}},
        {{Y::Arka, A::AltiSayfa, false, true}, alti + QList{arka6Yaz}},
    };
    for (const auto& d : durumlar) {
        // The rows have no names, so the trace prints the four options as numbers to identify a
        // failing one.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(int(d.secenek.yuz))
                         .arg(int(d.secenek.arka))
                         .arg(d.secenek.bosSayfa)
                         .arg(d.secenek.yazStaji)
                         .toStdString());
        EXPECT_EQ(SozlesmeSayfaSirasi(d.secenek), d.sayfalar);
    }
}

TEST_F(Bilgiler, SosyalHaklarTekSatirOlarakButunGeriGelir)
{
    // Before anything has been written the text reads as empty.
    EXPECT_EQ(SosyalHaklariOku(), QString());
    // The ends are trimmed and the line break inside becomes one space, because the value is kept
    // on a single line of an INI file.
    ASSERT_TRUE(SosyalHaklariYaz(QStringLiteral("  Öğle yemeği ve servis\r\nYılda iki iş elbisesi\n")));
    EXPECT_EQ(SosyalHaklariOku(), QStringLiteral("Öğle yemeği ve servis Yılda iki iş elbisesi"));
    // Reading through the general INI function pins the section and key names, which the pair of
    // read and write functions alone would not reveal if they changed together.
    EXPECT_EQ(INI_Oku(SosyalHaklarDosyasi(), QStringLiteral("Sözleşme"),
                      QStringLiteral("Sosyal Haklar")),
              SosyalHaklariOku());
    // Longer than the 255 characters an old reader gave back: whole.
    const QString uzun = QString(300, u'ş') + QStringLiteral(" son");
    ASSERT_TRUE(SosyalHaklariYaz(uzun));
    EXPECT_EQ(SosyalHaklariOku(), uzun);
}

} // namespace
} // namespace nuvri::test
