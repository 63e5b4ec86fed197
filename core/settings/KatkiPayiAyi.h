// The state-contribution state of the working month, held in memory for the payroll windows.
#pragma once

#include <QString>

namespace nuvri {

struct KatkiPayiAyi {
    QString gKatkiKurumKodlari = QString(9, u' ');
    bool gKatkiKurumVar = false;
    bool gKatkiOdemeYapildi = false;
    // Check values 0 or 1: count the month as 30 days, deduct activities, deduct absences.
    int gKatkiAyi30Gun = 0;
    int gKatkiFaaliyetDahil = 0;
    int gKatkiOkulDevamDahil = 0;
};

KatkiPayiAyi& katkiPayiAyi();

// Whether a month's school codes lock it: read as a number the way the month picker reads
// them (blanks skipped), above 0. Blank codes leave the month open; "1 3      " locks it.
bool KatkiKodlariKilitli(const QString& kurumKodlari);

// Loads the record from the KatkiPaylariKurumlari row of the working year and month
// (Kurum.mdb). Without a row the codes are 9 blanks and both flags False; the three check
// values change only when the month's payment is marked.
void KatkiPayiBilgisiYukle();

} // namespace nuvri
