/*
 * Turns a money amount into joined Turkish words by reducing it to digit strings and naming these
 * in groups of three. The public functions cut the text at its decimal separator, strip each half
 * down to its significant digits and hand it to one shared speller, which knows nothing of units
 * or marks. Each function then adds its own units and "#" marks. An empty digit string stands for
 * zero throughout, so the callers, not the speller, decide between "sıfır" and no text.
 */
#include "core/lib/AmountWords.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"

#include <cmath>

namespace nuvri {

namespace {

// The word tables are indexed directly by a digit from 0 to 9. Entry 0 is empty so that a zero
// digit adds nothing: 205 gives "ikiyüz" + "" + "beş".
const char16_t* const kBirler[] = {u"",    u"bir",  u"iki",  u"üç",    u"dört",
                                   u"beş", u"altı", u"yedi", u"sekiz", u"dokuz"};
const char16_t* const kOnlar[] = {u"",     u"on",     u"yirmi",  u"otuz",   u"kırk",
                                  u"elli", u"altmış", u"yetmiş", u"seksen", u"doksan"};
const char16_t* const kYuzler[] = {u"",       u"yüz",     u"ikiyüz",  u"üçyüz",    u"dörtyüz",
                                   u"beşyüz", u"altıyüz", u"yediyüz", u"sekizyüz", u"dokuzyüz"};
// By the group's position counted from the right, from 1.
const char16_t* const kGrupAdlari[] = {u"",       u"",        u"bin",      u"milyon",
                                       u"milyar", u"trilyon", u"katrilyon"};

// Anything other than 1 to 9 gives 0, which keeps the result a valid index into the word tables.
int rakam(QChar c)
{
    return c >= u'1' && c <= u'9' ? c.unicode() - u'0' : 0;
}

// Trims the blank character alone; tabs and other white space stay and are dropped later, when the
// digits are picked out.
QString blankKirp(const QString& metin)
{
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && metin.at(bas) == u' ')
        ++bas;
    while (son > bas && metin.at(son - 1) == u' ')
        --son;
    return metin.mid(bas, son - bas);
}

// The digits of the text without leading zeros; empty for a value of 0.
QString anlamliRakamlar(const QString& metin)
{
    QString rakamlar;
    for (QChar c : metin) {
        // A zero is skipped only while nothing has been collected, so "007050" gives "7050". Signs
        // and other characters are dropped too: "-12" reads as 12.
        if (c >= u'0' && c <= u'9' && !(c == u'0' && rakamlar.isEmpty()))
            rakamlar += c;
    }
    return rakamlar;
}

// A kuruş fraction of one digit stands for tens of kuruş: ",5" is fifty.
QString kurusRakamlari(const QString& kesir)
{
    QString rakamlar;
    for (QChar c : kesir) {
        if (c >= u'0' && c <= u'9')
            rakamlar += c;
    }
    // The padding must come before the leading zeros are removed: "5" becomes "50", while "05"
    // already has two digits and ends as "5". The other order would turn five kuruş into fifty.
    if (rakamlar.size() == 1)
        rakamlar += u'0';
    return anlamliRakamlar(rakamlar);
}

// The lower-case words of a digit text, written together ("binikiyüzotuzdört").
QString sayiyiSoyle(const QString& rakamlar)
{
    const qsizetype n = rakamlar.size();
    // Rounded up, so a short leading group counts; an empty text has no group and gives empty
    // words.
    const int grupSayisi = int((n + 2) / 3);
    QString sonuc;
    qsizetype bas = 0;
    for (int grup = grupSayisi; grup >= 1; --grup) {
        // Only the leftmost group may be short. For "1234" there are 2 groups and the first takes
        // 4 - 3 = 1 digit, padded to "001"; the next takes "234".
        const qsizetype uzunluk = grup == grupSayisi ? n - qsizetype(grupSayisi - 1) * 3 : 3;
        const QString parca = rakamlar.mid(bas, uzunluk).rightJustified(3, u'0');
        bas += uzunluk;

        const int yuzler = rakam(parca.at(0));
        const int onlar = rakam(parca.at(1));
        const int birler = rakam(parca.at(2));
        const int deger = yuzler * 100 + onlar * 10 + birler;
        // An empty group must not leave its name behind: 1000000 is "birmilyon", without a "bin"
        // for the middle group.
        if (deger == 0)
            continue;
        sonuc += QString::fromUtf16(kYuzler[yuzler]);
        sonuc += QString::fromUtf16(kOnlar[onlar]);
        // "bin", not "birbin"; but "yirmibirbin" and "birmilyon".
        if (!(grup == 2 && deger == 1))
            sonuc += QString::fromUtf16(kBirler[birler]);
        // The bound keeps a number of more than six groups from reading past the table; its
        // highest groups would be spoken without a name.
        if (grup < int(std::size(kGrupAdlari)))
            sonuc += QString::fromUtf16(kGrupAdlari[grup]);
    }
    return sonuc;
}

} // namespace

QString YaziyaCevir(const QString& metin, int isaret)
{
    const QString sade = blankKirp(metin);
    if (sade.isEmpty())
        return {};
    // "." wins when both separators occur, and only its first occurrence splits the text.
    const QChar ayrac = sade.contains(u'.') ? u'.' : u',';
    const qsizetype p = sade.indexOf(ayrac);
    const QString lira = anlamliRakamlar(p < 0 ? sade : sade.left(p));
    const QString kurus = p < 0 ? QString() : kurusRakamlari(blankKirp(sade.mid(p + 1)));
    if (lira.isEmpty() && kurus.isEmpty())
        return QStringLiteral("sıfır");

    if (p < 0) {
        const QString sozler = sayiyiSoyle(lira);
        return isaret != 0 ? u'#' + sozler + QStringLiteral("# TL.")
                           : sozler + QStringLiteral(" TL.");
    }
    // Below one lira the lira part still reads "sıfır TL.", and no kuruş says nothing.
    QString sonuc =
        (lira.isEmpty() ? QStringLiteral("sıfır") : sayiyiSoyle(lira)) + QStringLiteral(" TL.");
    // The kuruş words follow "TL." without a blank: "12,5" gives "oniki TL.elli KR.".
    if (!kurus.isEmpty())
        sonuc += sayiyiSoyle(kurus) + QStringLiteral(" KR.");
    return sonuc;
}

QString YaziyaCevirKr(const QString& metin, int isaret)
{
    const QString sade = blankKirp(metin);
    if (sade.isEmpty())
        return {};
    // Only "," splits here. A "." would be dropped as a non-digit and "12.50" would read as 1250,
    // so callers must pass a comma.
    const qsizetype p = sade.indexOf(u',');
    const QString lira = anlamliRakamlar(p < 0 ? sade : sade.left(p));
    const QString kurus = p < 0 ? QString() : kurusRakamlari(blankKirp(sade.mid(p + 1)));
    if (lira.isEmpty() && kurus.isEmpty())
        return QStringLiteral("sıfır");

    QString sozler = lira.isEmpty() ? QStringLiteral("sıfır") : sayiyiSoyle(lira);
    if (p >= 0) {
        sozler += QStringLiteral(" TL");
        if (!kurus.isEmpty())
            sozler += u' ' + sayiyiSoyle(kurus);
    }
    // The closing mark goes on before " Kr", so "12,5" with the mark gives "#oniki TL elli# Kr",
    // with "TL" inside the marks.
    if (isaret != 0)
        sozler = u'#' + sozler + u'#';
    if (!kurus.isEmpty())
        sozler += QStringLiteral(" Kr");
    return sozler;
}

QString YaziyaCevirBuyuk(double tutar, bool kurus, bool isaret)
{
    const QString metin = OndalikMetin(std::fabs(ParaDegeri(tutar)), 2);
    const qsizetype nokta = metin.indexOf(u'.');
    if (nokta < 0)
        return {};
    // The text was asked for with two decimals, so the fraction needs no padding: "05" is simply
    // 5.
    const QString rakamlar = anlamliRakamlar(kurus ? metin.mid(nokta + 1) : metin.left(nokta));
    if (rakamlar.isEmpty())
        return {};
    // Upper-casing comes before the unit is added, which keeps the mixed case of "Krş". The unit
    // follows without a blank.
    QString sozler = TurkceBuyukHarf(sayiyiSoyle(rakamlar));
    if (isaret)
        sozler = u'#' + sozler + u'#';
    return sozler + (kurus ? QStringLiteral("Krş") : QStringLiteral("TL"));
}

} // namespace nuvri
