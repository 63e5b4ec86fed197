/*
 * Spells money amounts as Turkish words and compares the result with fixed texts. YaziyaCevir and
 * YaziyaCevirKr take the amount as text and say lira and kuruş in one string, while
 * YaziyaCevirBuyuk takes a double and returns one of the two parts in capitals. Most tests walk a
 * table of inputs, and the trace names the row that failed. The last test joins both parts of one
 * amount into a payment line.
 */
#include "core/lib/AmountWords.h"

#include <gtest/gtest.h>

using namespace nuvri;

namespace {

// The tables hold UTF-8 literals, so both the input and the expected text are decoded before
// letters such as ı and ş are compared.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// A single thousand is "bin" without "bir", also inside a larger number: 1001000 is
// "birmilyonbin", while 1000000 is "birmilyon". The sign and leading zeros are dropped. Text that
// is no number reads as "sıfır", but blank text stays empty.
TEST(AmountWords, YaziyaCevirSaysWholeNumbers)
{
    const struct {
        const char* tutar;
        const char* beklenen;
    } durumlar[] = {
        {"1234", "binikiyüzotuzdört TL."},
        {"1000", "bin TL."},
        {"2000", "ikibin TL."},
        {"21000", "yirmibirbin TL."},
        {"101000", "yüzbirbin TL."},
        {"1001", "binbir TL."},
        {"1000000", "birmilyon TL."},
        {"1000500", "birmilyonbeşyüz TL."},
        {"1001000", "birmilyonbin TL."},
        {"11", "onbir TL."},
        {"100", "yüz TL."},
        {"999999", "dokuzyüzdoksandokuzbindokuzyüzdoksandokuz TL."},
        {"1000000000", "birmilyar TL."},
        {"2000000000000", "ikitrilyon TL."},
        {"123456789012345678", "yüzyirmiüçkatrilyondörtyüzellialtıtrilyonyediyüzseksendokuzmilyaron"
                               "ikimilyonüçyüzkırkbeşbinaltıyüzyetmişsekiz TL."},
        {"007", "yedi TL."},
        {"-45", "kırkbeş TL."},
        {"  60  ", "altmış TL."},
        {"0", "sıfır"},
        {"000", "sıfır"},
        {"abc", "sıfır"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tutar);
        EXPECT_EQ(YaziyaCevir(s(d.tutar), 0), s(d.beklenen));
    }
}

// The digits after the separator are a decimal fraction, not a count: "12,5" is 50 kuruş and
// "12,05" is 5. Comma and point both separate.
TEST(AmountWords, YaziyaCevirSaysKurus)
{
    const struct {
        const char* tutar;
        const char* beklenen;
    } durumlar[] = {
        {"12,5", "oniki TL.elli KR."},
        {"12,05", "oniki TL.beş KR."},
        {"12.5", "oniki TL.elli KR."},
        {"12,50", "oniki TL.elli KR."},
        {"12, 5 ", "oniki TL.elli KR."},
        {"1234,56", "binikiyüzotuzdört TL.ellialtı KR."},
        // Below one lira the amount is still said, not "sıfır".
        {"0,75", "sıfır TL.yetmişbeş KR."},
        // No kuruş adds nothing.
        {"12,00", "oniki TL."},
        {"12,", "oniki TL."},
        {"0,00", "sıfır"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tutar);
        EXPECT_EQ(YaziyaCevir(s(d.tutar), 0), s(d.beklenen));
    }
}

// The marks go round the words only, so " TL." stays outside them.
TEST(AmountWords, YaziyaCevirMarks)
{
    EXPECT_EQ(YaziyaCevir(s("1234"), 1), s("#binikiyüzotuzdört# TL."));
    // Amounts with kuruş are never marked.
    EXPECT_EQ(YaziyaCevir(s("12,5"), 1), s("oniki TL.elli KR."));
    EXPECT_EQ(YaziyaCevir(s("0"), 1), s("sıfır"));
}

// In this form a written ",00" matters: "125,00" ends in " TL" and "125" has no unit at all. The
// closing mark comes before " Kr" when kuruş are said, and after "TL" when they are not.
TEST(AmountWords, YaziyaCevirKr)
{
    const struct {
        const char* tutar;
        int isaret;
        const char* beklenen;
    } durumlar[] = {
        {"1234,56", 0, "binikiyüzotuzdört TL ellialtı Kr"},
        {"125,00", 0, "yüzyirmibeş TL"},
        {"125", 0, "yüzyirmibeş"},
        {"1,50", 0, "bir TL elli Kr"},
        {"1,5", 0, "bir TL elli Kr"},
        {"1,05", 0, "bir TL beş Kr"},
        {"0,50", 0, "sıfır TL elli Kr"},
        {"1234,56", 1, "#binikiyüzotuzdört TL ellialtı# Kr"},
        {"125,00", 1, "#yüzyirmibeş TL#"},
        {"125", 1, "#yüzyirmibeş#"},
        {"0", 0, "sıfır"},
        {"0,00", 1, "sıfır"},
        {"  ", 0, ""},
    };
    for (const auto& d : durumlar) {
        // "1234,56" stands in the table with and without marks, so the suffix tells the two rows
        // apart.
        SCOPED_TRACE(std::string(d.tutar) + (d.isaret ? " #" : ""));
        EXPECT_EQ(YaziyaCevirKr(s(d.tutar), d.isaret), s(d.beklenen));
    }
}

// The second argument picks the part, false for lira and true for kuruş, and a part that is zero
// gives empty text. So 0.56 has no lira text and 100.00 no kuruş text. 1960.70 must give 70, not
// the 69 that cutting off a binary fraction could yield.
TEST(AmountWords, YaziyaCevirBuyuk)
{
    const struct {
        double tutar;
        bool kurus;
        bool isaret;
        const char* beklenen;
    } durumlar[] = {
        {1234.56, false, true, "#BİNİKİYÜZOTUZDÖRT#TL"},
        {1234.56, true, true, "#ELLİALTI#Krş"},
        {1234.56, false, false, "BİNİKİYÜZOTUZDÖRTTL"},
        {0.56, false, true, ""},
        {0.56, true, false, "ELLİALTIKrş"},
        {100.00, true, true, ""},
        {100.05, true, false, "BEŞKrş"},
        {1000, false, false, "BİNTL"},
        {1001, false, false, "BİNBİRTL"},
        {0, false, false, ""},
        {1960.70, true, false, "YETMİŞKrş"},
        {68.99, false, false, "ALTMIŞSEKİZTL"},
        // The amount is taken to cents first: 9.995 is 10,00.
        {9.995, false, false, "ONTL"},
        {9.995, true, false, ""},
        {-1234.5, false, false, "BİNİKİYÜZOTUZDÖRTTL"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.tutar) + (d.kurus ? " kurus" : " lira"));
        EXPECT_EQ(YaziyaCevirBuyuk(d.tutar, d.kurus, d.isaret), s(d.beklenen));
    }
}

TEST(AmountWords, PaymentOrderLine)
{
    // "Yalnız" is followed by both marked parts of the same amount.
    const double tutar = 2540.30;
    // Both calls get the whole amount and each takes its own part, 2540 and then 30.
    EXPECT_EQ(s("Yalnız ") + YaziyaCevirBuyuk(tutar, false, true) +
                  YaziyaCevirBuyuk(tutar, true, true),
              s("Yalnız #İKİBİNBEŞYÜZKIRK#TL#OTUZ#Krş"));
}
