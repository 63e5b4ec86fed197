#include "core/lib/MoneyHelpers.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace nuvri {

namespace {

// The largest amount a Currency value holds (64-bit integer of ten-thousandths).
constexpr double kParaSiniri = 922337203685477.5807;

struct OndalikParcalar {
    bool negatif = false;
    QString tam;   // digits of the whole part, at least one
    QString kesir; // exactly the requested number of digits
};

// The pieces of OndalikMetin, so the formatters can group the whole part. (Worked on the digits
// in place: a payroll formats every amount of thousands of rows.)
bool ondalikParcala(double deger, int hane, OndalikParcalar& sonuc)
{
    if (!std::isfinite(deger))
        return false;
    hane = std::clamp(hane, 0, 15);

    // The shortest text that reads back as the same double is the decimal value the amount
    // stands for: 1.005 comes out as "1.005", not as the binary 1.00499999999999989...
    char tampon[400];
    const auto [son, hata] =
        std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::fixed);
    if (hata != std::errc())
        return false;

    const char* bas = tampon;
    const bool negatif = bas < son && *bas == '-';
    if (negatif)
        ++bas;
    const char* nokta = std::find(bas, static_cast<const char*>(son), '.');
    const std::size_t tamUzunlugu = static_cast<std::size_t>(nokta - bas);
    const char* kesir = nokta == son ? son : nokta + 1;
    const auto kesirUzunlugu = static_cast<std::size_t>(son - kesir);

    const auto haneSayisi = static_cast<std::size_t>(hane);
    const bool yukari = kesirUzunlugu > haneSayisi && kesir[haneSayisi] >= '5';

    // The whole digits and `hane` decimals, one place kept in front for a carry.
    char rakamlar[1 + sizeof tampon + 16];
    char* ilk = rakamlar + 1;
    std::copy(bas, nokta, ilk);
    const std::size_t alinan = std::min(kesirUzunlugu, haneSayisi);
    std::copy(kesir, kesir + alinan, ilk + tamUzunlugu);
    std::fill(ilk + tamUzunlugu + alinan, ilk + tamUzunlugu + haneSayisi, '0');
    std::size_t uzunluk = tamUzunlugu + haneSayisi;
    if (yukari) {
        // Half away from zero: the magnitude goes up, the sign is put back afterwards.
        std::size_t i = uzunluk;
        while (i > 0) {
            --i;
            if (ilk[i] == '9') {
                ilk[i] = '0';
                if (i == 0) {
                    *--ilk = '1';
                    ++uzunluk;
                }
            } else {
                ++ilk[i];
                break;
            }
        }
    }
    const std::size_t tamUzunluk = uzunluk - haneSayisi;
    sonuc.negatif = negatif && std::any_of(ilk, ilk + uzunluk, [](char c) { return c != '0'; });
    sonuc.tam =
        tamUzunluk == 0 ? QStringLiteral("0") : QString::fromLatin1(ilk, qsizetype(tamUzunluk));
    sonuc.kesir = QString::fromLatin1(ilk + tamUzunluk, qsizetype(haneSayisi));
    return true;
}

// "##,##0.00" with Turkish separators; `ucuncuHane` adds a third decimal when it is not 0.
QString turkceTutar(double tutar, bool ucuncuHane)
{
    OndalikParcalar p;
    if (!ondalikParcala(tutar, ucuncuHane ? 3 : 2, p))
        return {};
    if (ucuncuHane && p.kesir.endsWith(u'0'))
        p.kesir.chop(1);

    const qsizetype n = p.tam.size();
    QString metin;
    metin.reserve(1 + n + n / 3 + 1 + p.kesir.size());
    if (p.negatif)
        metin += u'-';
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            metin += u'.';
        metin += p.tam.at(i);
    }
    metin += u',';
    metin += p.kesir;
    return metin;
}

} // namespace

QString OndalikMetin(double deger, int hane)
{
    OndalikParcalar p;
    if (!ondalikParcala(deger, hane, p))
        return {};
    QString sonuc = p.negatif ? QStringLiteral("-") + p.tam : p.tam;
    if (!p.kesir.isEmpty())
        sonuc += u'.' + p.kesir;
    return sonuc;
}

QString OndalikMetinVirgullu(double deger, int hane)
{
    return OndalikMetin(deger, hane).replace(u'.', u',');
}

namespace {

// The rounding done on the decimal text, for the few values the numbers cannot decide.
double metindenYuvarla(double deger, int hane)
{
    // A value whose shortest text has no more decimals than asked for is its own rounding:
    // that text reads back as the same double.
    if (std::isfinite(deger) && hane >= 0 && hane <= 15) {
        char tampon[400];
        const auto [son, hata] =
            std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::fixed);
        if (hata == std::errc()) {
            const char* nokta = std::find(tampon, son, '.');
            if (nokta == son || son - nokta - 1 <= hane)
                return deger == 0 ? 0.0 : deger;
        }
    }
    const QString metin = OndalikMetin(deger, hane);
    if (metin.isEmpty())
        return 0;
    const QByteArray ascii = metin.toLatin1();
    double sonuc = 0;
    const auto [son, hata] =
        std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), sonuc);
    return hata == std::errc() ? sonuc : 0;
}

} // namespace

double OndalikYuvarla(double deger, int hane)
{
    if (!std::isfinite(deger))
        return 0;
    hane = std::clamp(hane, 0, 15);
    // Worked on numbers: the shortest decimal text of a double lies within half its unit in the
    // last place, so when the scaled amount is clearly away from a half, that text rounds the
    // same way. r / 10^hane is then the double nearest to the rounded decimal value, which is
    // what reading the rounded text gives. Amounts near a half (and huge ones) go through the
    // text.
    static constexpr double kUsler[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double carpan = kUsler[hane];
    const double olcekli = std::fabs(deger) * carpan;
    if (olcekli < 1e14) {
        const double taban = std::floor(olcekli);
        const double kesir = olcekli - taban; // exact
        // The next double up: for a finite value not below 0, the next bit pattern.
        const double sonraki = std::bit_cast<double>(std::bit_cast<std::uint64_t>(olcekli) + 1);
        const double pay = 8 * (sonraki - olcekli);
        if (std::fabs(kesir - 0.5) > pay) {
            const double tamsayi = kesir > 0.5 ? taban + 1 : taban;
            if (tamsayi == 0)
                return 0;
            const double sonuc = tamsayi / carpan;
            return deger < 0 ? -sonuc : sonuc;
        }
    }
    return metindenYuvarla(deger, hane);
}

double ParaDegeri(double deger)
{
    if (!std::isfinite(deger) || std::fabs(deger) > kParaSiniri)
        return 0;
    return OndalikYuvarla(deger, 4);
}

double IkiHaneYuvarla(double tutar)
{
    return OndalikYuvarla(ParaDegeri(tutar), 2);
}

QString TutarFormatla(const QVariant& tutar)
{
    const double deger = NullToZero(tutar);
    if (deger == 0)
        return QStringLiteral("0.00");
    return turkceTutar(deger, false);
}

QString TutarFormatlaBos(const QVariant& tutar)
{
    const double deger = NullToZero(tutar);
    return deger == 0 ? QString() : turkceTutar(deger, false);
}

QString TutarFormatlaBos3(const QVariant& tutar)
{
    const double deger = NullToZero(tutar);
    return deger == 0 ? QString() : turkceTutar(deger, true);
}

QString AyAdi(const QVariant& ay)
{
    static const char16_t* const kAylar[] = {u"Ocak",  u"Şubat",   u"Mart",   u"Nisan",
                                             u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
                                             u"Eylül", u"Ekim",    u"Kasım",  u"Aralık"};
    const double deger = NullToZero(ay);
    if (deger < 1 || deger > 12 || deger != std::floor(deger))
        return {};
    return QString::fromUtf16(kAylar[int(deger) - 1]);
}

QString GunAdi(const QVariant& tarih)
{
    const QDate gun = TarihDegeri(tarih);
    if (!gun.isValid())
        return {};
    // Qt numbers the weekdays from Monday = 1, as the program does.
    return QLocale(QLocale::Turkish, QLocale::Turkey).dayName(gun.dayOfWeek(), QLocale::LongFormat);
}

qint16 AyGunSayisi(qint32 yil, qint16 ay)
{
    for (int gun : {31, 30, 29, 28}) {
        if (QDate::isValid(yil, ay, gun))
            return qint16(gun);
    }
    return 0;
}

} // namespace nuvri
