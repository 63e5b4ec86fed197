#include "core/settings/DiniBayramlar.h"

#include <QDateTime>

#include <unicode/ucal.h>

#include <algorithm>
#include <memory>

namespace nuvri {

namespace {

struct TakvimKapat {
    void operator()(UCalendar* t) const { ucal_close(t); }
};
using Takvim = std::unique_ptr<UCalendar, TakvimKapat>;

// Calendars in UTC, so a date never shifts across midnight with a local time change.
Takvim takvimAc(const char* yerel)
{
    static const UChar utc[] = {u'U', u'T', u'C', 0};
    UErrorCode durum = U_ZERO_ERROR;
    Takvim t(ucal_open(utc, -1, yerel, UCAL_DEFAULT, &durum));
    if (U_FAILURE(durum))
        return nullptr;
    return t;
}

// Noon of the Gregorian date, as the calendars count time.
UDate ogle(const QDate& tarih)
{
    return static_cast<UDate>(QDateTime(tarih, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
}

QDate miladiTarih(UDate an)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(an), Qt::UTC).date();
}

int hicriYil(UCalendar* hicri, const QDate& tarih)
{
    UErrorCode durum = U_ZERO_ERROR;
    ucal_setMillis(hicri, ogle(tarih), &durum);
    const int yil = ucal_get(hicri, UCAL_EXTENDED_YEAR, &durum);
    return U_FAILURE(durum) ? 0 : yil;
}

// The Gregorian date of day `gun` of month `ay` (0 = Muharrem) of the Hijri year.
QDate hicridenMiladi(UCalendar* hicri, int yil, int ay, int gun)
{
    UErrorCode durum = U_ZERO_ERROR;
    ucal_clear(hicri);
    ucal_set(hicri, UCAL_EXTENDED_YEAR, yil);
    ucal_set(hicri, UCAL_MONTH, ay);
    ucal_set(hicri, UCAL_DATE, gun);
    ucal_set(hicri, UCAL_HOUR_OF_DAY, 12);
    const UDate an = ucal_getMillis(hicri, &durum);
    return U_FAILURE(durum) ? QDate() : miladiTarih(an);
}

constexpr int kSevval = 9;
constexpr int kZilhicce = 11;

}  // namespace

std::vector<BayramGunu> DiniBayramGunleri(int yil)
{
    std::vector<BayramGunu> gunler;
    const Takvim hicri = takvimAc("tr_TR@calendar=islamic-umalqura");
    if (!hicri)
        return gunler;
    const int ilk = hicriYil(hicri.get(), QDate(yil, 1, 1));
    const int son = hicriYil(hicri.get(), QDate(yil, 12, 31));
    if (ilk <= 0 || son <= 0)
        return gunler;

    struct Bayram {
        int ay;
        int gun;
        int gunSayisi;
    };
    static constexpr Bayram kBayramlar[] = {{kSevval, 1, 3}, {kZilhicce, 10, 4}};
    // A feast's eve may lie in the Hijri year before the one the year starts in.
    for (int h = ilk; h <= son; ++h) {
        for (const Bayram& b : kBayramlar) {
            const QDate baslangic = hicridenMiladi(hicri.get(), h, b.ay, b.gun);
            if (!baslangic.isValid())
                continue;
            const auto ekle = [&](const QDate& tarih, bool yarim) {
                if (tarih.year() == yil)
                    gunler.push_back({tarih, yarim});
            };
            ekle(baslangic.addDays(-1), true);
            for (int g = 0; g < b.gunSayisi; ++g)
                ekle(baslangic.addDays(g), false);
        }
    }
    std::sort(gunler.begin(), gunler.end(),
              [](const BayramGunu& a, const BayramGunu& b) { return a.tarih < b.tarih; });
    return gunler;
}

}  // namespace nuvri
