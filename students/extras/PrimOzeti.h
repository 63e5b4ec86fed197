// The record window's insurance summary: the fourteen months of the school year with the
// shown student's stored insured days and wages, summed over his workplaces of each month
// (Ogrenci_SGK as the insurance-day engine stored it). Reading only.
#pragma once

#include <QList>
#include <QString>

namespace nuvri {

struct PrimAySatiri {
    int yil = 0; // calendar year of the month
    int ay = 0;  // month number 1 to 12
    QString ayAdi;
    QString gun;    // insured days; empty when 0
    QString gunluk; // daily wage; empty when 0
    QString aylik;  // monthly wage; empty when 0
};

// The months of the month table in school-year order, each with the month's daily minimum
// wage in `gunluk` and no student values (PrimTablosuHazirla).
QList<PrimAySatiri> PrimTablosuSatirlari();

struct OgrenciPrimOzeti {
    QList<PrimAySatiri> aylar; // the given months with the student's sums filled in
    double toplamUcret = 0;    // the monthly wages of all months added up
};

// Sums the stored rows of the TC number for each month of `aylar` (SGKAyToplamlariniOku);
// the working year and month and the engine's TC number are the same before and after.
// Database failures reach the caller as db::Error.
OgrenciPrimOzeti OgrenciPrimleriniOku(const QString& tcKimlikNo, QList<PrimAySatiri> aylar);

// The total as the box beside the grid shows it: a plain amount with a decimal comma and two
// decimals, no thousands separator.
QString ToplamUcretMetni(double toplam);

} // namespace nuvri
