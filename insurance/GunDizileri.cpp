// Merging and counting the code letters of day strings; weekday numbers; kuruş rounding.
#include "insurance/GunDizileri.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/MoneyHelpers.h"

#include <array>

namespace nuvri {

namespace {

constexpr int kGunSayisi = 31;

// The precedence of a day's character: 0 for no code letter, 1 (Y) to 9 (U).
int oncelik(QChar c)
{
    switch (c.unicode()) {
    case u'Y': case u'y': return 1;
    case u'X': case u'x': return 2;
    case u'R': case u'r': return 3;
    case u'I': case u'i': case u'\u0130': case u'\u0131': return 4;
    case u'S': case u's': return 5;
    case u'F': case u'f': return 6;
    case u'K': case u'k': return 7;
    case u'C': case u'c': return 8;
    case u'U': case u'u': return 9;
    default: return 0;
    }
}

constexpr std::array<char16_t, 10> kHarfler{u' ', u'Y', u'X', u'R', u'\u0130', u'S',
                                            u'F', u'K', u'C', u'U'};

} // namespace

QString GunDizileriniBirlestir(const QString& okul, const QString& isletme)
{
    QString sonuc(kGunSayisi, u' ');
    for (int i = 0; i < kGunSayisi; ++i) {
        const int a = i < okul.size() ? oncelik(okul.at(i)) : 0;
        const int b = i < isletme.size() ? oncelik(isletme.at(i)) : 0;
        sonuc[i] = QChar(kHarfler[static_cast<std::size_t>(std::max(a, b))]);
    }
    return sonuc;
}

DevamKodSayilari DevamKodlariniSay(const QString& birlesik)
{
    DevamKodSayilari s;
    if (birlesik.size() != kGunSayisi)
        return s;
    for (const QChar c : birlesik) {
        switch (oncelik(c)) {
        case 3: case 5: ++s.rapor; break;    // R, S
        case 4: ++s.izin; break;             // İ
        case 2: case 8: ++s.devamsiz; break; // X, C
        default: break;
        }
    }
    return s;
}

int HaftaGunNo(const QVariant& tarih)
{
    const QDate gun = TarihDegeri(tarih);
    return gun.isValid() ? gun.dayOfWeek() : 0;
}

double KurusYuvarla(double tutar)
{
    // Rounding on the decimal value at the third decimal is what cutting the amount's text
    // after two decimals and adding a kuruş for a third decimal of 5 or more amounts to.
    return OndalikYuvarla(tutar, 2);
}

} // namespace nuvri
