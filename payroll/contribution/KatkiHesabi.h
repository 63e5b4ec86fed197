// Computing the state contribution of a month: for every student of the ticked schools, the
// insurance-day engine in payroll mode gives the payment days at each workplace period; the
// workplaces asked for get their paid students with the wage owed and the contribution, each
// from the student's own school's month amounts. Nothing is written.
#pragma once

#include "payroll/contribution/KatkiPayi.h"

#include <QStringList>

#include <vector>

namespace nuvri {

class OkulGecisi;

// Reasons a student is not paid.
QString SurekliDevamsizNedeni(); // "Öğrenci Sürekli Devamsız"
QString HicGitmemisNedeni();     // "İşletmeye Hiç Gitmemiş"

// The wage owed and the contribution of `gun` payment days at a workplace whose monthly wage
// owed is `aylikUcret` and monthly contribution `aylikKatki`: the full amounts from 30 days on;
// below, `gun` times the daily wage (the monthly wage / 30 as a Currency value) and the
// contribution / 30 × `gun`. Each result is a Currency value rounded to cents.
struct KatkiTutari {
    double ucret = 0;
    double katki = 0;
};
KatkiTutari KatkiTutariHesapla(int gun, double aylikUcret, double aylikKatki);

struct KatkiHesapSonucu {
    // One entry per workplace asked for, in the same order; a workplace without a paid
    // student has no students and zero totals.
    std::vector<KatkiIsletmeSonucu> isletmeler;
    // Students that could not be paid, workplace by workplace; a student whose employment
    // periods could not be built at all is listed once, with the period builder's reason.
    std::vector<HesaplanamayanOgrenci> hatalar;
    // The schools whose working month cannot be paid (not in their month table, or its net wage
    // or contribution figures are 0), each as "<school>: <why>"; their students go through no
    // computation and are listed once with the reason.
    QStringList odenemeyenOkullar;
};

// The students of the given workplaces over the schools that take part (KatkiOkulu::katilir),
// for the working month, with the three options (IsletmeOgrencileriniBul for all of them at
// once). Every school is visited once and every student with a TC number goes through the
// engine once (OgrenciAyiniHesapla in payroll mode, the school's working period the calendar
// month and every day insured); a student with several periods at one workplace is paid on
// the last of them. A school whose month cannot be paid (AyHesaplanamazMesaji) computes
// nothing and is named in `odenemeyenOkullar`. The engine's errors while reading reach the
// caller as db::Error; the working school is back afterwards in any case.
KatkiHesapSonucu KatkiOgrencileriniHesapla(const std::vector<KatkiIsletmesi>& isletmeler,
                                           const std::vector<KatkiOkulu>& okullar,
                                           const KatkiSecenekleri& secenekler,
                                           const KatkiIlerlemesi& ilerleme = {});

// The open month's workplaces (collected as KatkiIsletmeleriniTopla collects them) and their
// students, each school visited once for both.
struct KatkiAyHesabi {
    std::vector<KatkiIsletmesi> isletmeler;
    KatkiHesapSonucu sonuc;
};
KatkiAyHesabi KatkiAyiniHesapla(const std::vector<KatkiOkulu>& okullar,
                                const KatkiSecenekleri& secenekler,
                                const KatkiIlerlemesi& ilerleme = {});
// The same through the caller's switch, which is left at the last school visited: for a run
// that goes on to store the month (KatkiPaylariniHesapla) and brings the working school back
// once, at its end.
KatkiAyHesabi KatkiAyiniHesapla(const std::vector<KatkiOkulu>& okullar,
                                const KatkiSecenekleri& secenekler, const KatkiIlerlemesi& ilerleme,
                                OkulGecisi& gecis);

} // namespace nuvri
