// Weeks, day columns and day symbols of the attendance notification form.
#include "attendance/forms/BildirimGunleri.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"

#include <QLocale>

namespace nuvri {

namespace {

// Turns strings with one character per day into what the notification form prints. GunleriBoya
// looks up each day's code through GunSembolunuBul and adds up the totals. For the weekly layouts
// HaftaBaslangiclari finds where weeks begin, HaftaGunSutunlari makes the column heads from such a
// start, and HaftaAraligiBul reads the dates back out of those heads. Writer and reader share this
// date pattern, so its ten-character length matters to both.
const QString kTarihBicimi = QStringLiteral("dd.MM.yyyy");

// Days count from 1. A day beyond the string reads as a blank, which adds nothing to the totals,
// so short strings need no check by the callers.
QChar harf(const QString& metin, int gun)
{
    return gun >= 1 && gun <= metin.size() ? metin.at(gun - 1) : QChar(u' ');
}

// Monday to Friday in the calendar's weekday digits.
bool haftaIciRakami(QChar c)
{
    return c >= u'1' && c <= u'5';
}

// Reached only in modes B and D, so b being false means D. The A5 form prints the bare letter of
// codes the other monthly forms leave blank, without counting it: Y in mode D shows "Y" there but
// adds 0, while in mode B it adds half an unexcused day.
GunSembolu aylikSembol(BildirimYerlesimi y, BildirimModu mod, QChar kod)
{
    const bool a4 = y == BildirimYerlesimi::AylikA4;
    const bool a5 = y == BildirimYerlesimi::AylikA5;
    const bool b = mod == BildirimModu::B;
    const QString harfi(kod);
    switch (kod.unicode()) {
    case u'X':
        return {QStringLiteral("D"), 0, 1};
    case u'Y':
        if (b)
            return {QStringLiteral("Y"), 0, 0.5};
        return a5 ? GunSembolu{harfi, 0, 0} : GunSembolu{};
    case u'S':
        return {QStringLiteral("S"), 0, 1};
    case u'C':
        if (b || !(y == BildirimYerlesimi::Aylik2Tane))
            return {QStringLiteral("C"), 0, 1};
        return {};
    case u'İ':
    case u'R':
        return {harfi, 1, 0};
    case u'F':
        if (a5)
            return {harfi, 0, 0};
        // F is printed on every monthly form but counts, as one excused day, only on A4 in mode B.
        return {QStringLiteral("F"), a4 && b ? 1.0 : 0.0, 0};
    case u'T':
        if (a5)
            return {harfi, 0, 0};
        if (a4)
            return {QStringLiteral("T"), b ? 1.0 : 0.0, 0};
        return b ? GunSembolu{QStringLiteral("T"), 0, 0} : GunSembolu{};
    default:
        return a5 ? GunSembolu{harfi, 0, 0} : GunSembolu{};
    }
}

GunSembolu haftalikSembol(BildirimYerlesimi y, BildirimModu mod, QChar kod)
{
    switch (kod.unicode()) {
    case u'X':
        return {QStringLiteral("D"), 0, 1};
    case u'Y':
        return mod == BildirimModu::B ? GunSembolu{QStringLiteral("Y"), 0, 0.5} : GunSembolu{};
    case u'S':
        return {QStringLiteral("S"), 0, 1};
    case u'C':
        return y == BildirimYerlesimi::Haftalik2Tane ? GunSembolu{QStringLiteral("C"), 0, 1} : GunSembolu{};
    case u'İ':
    case u'R':
        return {QString(kod), 1, 0};
    case u'F':
        return {QStringLiteral("F"), 0, 0};
    default:
        return {};
    }
}

} // namespace

BildirimModu BildirimModuSec(bool devamsizliklar, bool yarimGunler)
{
    if (devamsizliklar)
        return yarimGunler ? BildirimModu::B : BildirimModu::D;
    return yarimGunler ? BildirimModu::H : BildirimModu::N;
}

bool HaftalikMi(BildirimYerlesimi y)
{
    return y == BildirimYerlesimi::HaftalikA4 || y == BildirimYerlesimi::HaftalikA5 ||
           y == BildirimYerlesimi::Haftalik2Tane;
}

GunSembolu GunSembolunuBul(BildirimYerlesimi yerlesim, BildirimModu mod, QChar kod)
{
    if (mod == BildirimModu::N)
        return {};
    if (mod == BildirimModu::H)
        return kod == u'Y' ? GunSembolu{QStringLiteral("Y"), 0, 0.5} : GunSembolu{};
    return HaftalikMi(yerlesim) ? haftalikSembol(yerlesim, mod, kod) : aylikSembol(yerlesim, mod, kod);
}

QString ToplamMetni(BildirimYerlesimi yerlesim, double toplam)
{
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    if (yerlesim == BildirimYerlesimi::AylikA4 || yerlesim == BildirimYerlesimi::AylikA5)
        return tr.toString(toplam, 'g', 12);
    return tr.toString(toplam, 'f', 1);
}

BoyaliGunler GunleriBoya(BildirimYerlesimi yerlesim, BildirimModu mod, const std::optional<QString>& kodlar,
                         int gunSayisi)
{
    BoyaliGunler b;
    for (int i = 0; i < gunSayisi; ++i)
        b.hucreler << QString();
    if (mod == BildirimModu::N)
        return b;
    const bool sifirYaz = yerlesim == BildirimYerlesimi::AylikA4 || yerlesim == BildirimYerlesimi::AylikA5;
    // An absent row and an empty string differ: with an empty string the loop below runs and the
    // weekly forms get "0,0", while an absent row leaves their totals empty.
    if (!kodlar) {
        if (sifirYaz)
            b.ozurlu = b.ozursuz = QStringLiteral("0");
        return b;
    }
    double e = 0;
    double u = 0;
    for (int i = 0; i < gunSayisi; ++i) {
        const GunSembolu s = GunSembolunuBul(yerlesim, mod, harf(*kodlar, i + 1));
        b.hucreler[i] = s.metin;
        e += s.ozurlu;
        u += s.ozursuz;
    }
    // Codes "XYR" in mode B give 1 excused and 1.5 unexcused, written "1" and "1,5" on the monthly
    // A4 form, "1,0" and "1,5" on the weekly ones.
    b.ozurlu = ToplamMetni(yerlesim, e);
    b.ozursuz = ToplamMetni(yerlesim, u);
    return b;
}

std::vector<QDate> HaftaBaslangiclari(int yil, int ay, const QString& takvimGun)
{
    std::vector<QDate> baslangiclar;
    const int n = AyGunSayisi(yil, static_cast<qint16>(ay));
    for (int gun = 1; gun <= n; ++gun) {
        const QChar c = harf(takvimGun, gun);
        if (!haftaIciRakami(c))
            continue;
        // 1 March 2024 is a Friday, so the digits begin 5, 6, 7, 1: day 1 opens week 1 although it
        // is no Monday, and day 4 opens week 2. A month beginning on a Saturday has its first week
        // on day 3.
        if (baslangiclar.empty() || c == u'1')
            baslangiclar.emplace_back(yil, ay, gun);
    }
    return baslangiclar;
}

QString HaftaMetni(int haftaNo, const QDate& baslangic)
{
    return QString::number(haftaNo) + QStringLiteral(".Hafta (") + baslangic.toString(kTarihBicimi) + u')';
}

HaftaSutunlari HaftaGunSutunlari(int haftaNo, const QDate& baslangic, const QString& takvimGun,
                                 const QString& takvimTatil)
{
    HaftaSutunlari sutunlar;
    if (!baslangic.isValid())
        return sutunlar;
    const int n = AyGunSayisi(baslangic.year(), static_cast<qint16>(baslangic.month()));
    // j is the weekday position. A first week starting on Friday runs from 5 to 7 and gives three
    // columns; later weeks start on Monday at 1.
    int j = 1;
    if (haftaNo == 1) {
        const QChar c = harf(takvimGun, baslangic.day());
        if (c.isDigit())
            j = c.digitValue();
    }
    // Advances only for days written, so columns fill from the left without gaps. The check
    // against 7 keeps the index inside the array even if a digit of 0 makes the loop run eight
    // times.
    int sutun = 0;
    for (int t = baslangic.day(); j <= 7; ++j, ++t) {
        if (t > n || harf(takvimGun, t) == u'X')
            continue;
        const QDate gun(baslangic.year(), baslangic.month(), t);
        QString metin = gun.toString(kTarihBicimi) + u'\n' + TurkceBuyukHarf(GunAdi(gun));
        if (TatilGunuMu(QString(harf(takvimTatil, t)), true))
            metin += QStringLiteral("\nTATİL");
        if (sutun < 7)
            sutunlar[static_cast<size_t>(sutun++)] = metin;
    }
    return sutunlar;
}

QString HaftaAraligi::metin() const
{
    return (ilk.isValid() ? ilk.toString(kTarihBicimi) : QString()) + u'-' +
           (son.isValid() ? son.toString(kTarihBicimi) : QString());
}

HaftaAraligi HaftaAraligiBul(const HaftaSutunlari& sutunlar, int sutunSayisi)
{
    HaftaAraligi a;
    for (int i = 0; i < sutunSayisi && i < 7; ++i) {
        const QString& s = sutunlar[static_cast<size_t>(i)];
        if (s.isEmpty())
            continue;
        // The head starts with the date, so its first ten characters parse back; text placed
        // before the date in HaftaGunSutunlari would break this.
        const QDate d = QDate::fromString(s.left(10), kTarihBicimi);
        if (!a.ilk.isValid())
            a.ilk = d;
        a.son = d;
    }
    return a;
}

} // namespace nuvri
