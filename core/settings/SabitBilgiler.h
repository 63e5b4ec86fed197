// The loader of the school settings: copies the settings row, the document headings, the
// month table with its calendar strings and the lesson hours of the open year database into
// the shared records, and derives the working period of the working month.
#pragma once

#include "core/settings/KurumAyarlari.h"

#include <QString>

namespace nuvri {

// Reloads KurumAyarlari, OnayBasliklari, DonemAyTablosu, DersSaatiTablosu, the working
// period and gIslemAySirasi (1 to 14; 1 when the working month is not one of the school
// year's months, see AyTablodaVarMi). The caller has opened the year database and set the
// working context. Database errors reach the caller.
void SabitBilgileriYukle();

// The working period of a month: with `onbestenOnDorde` from the 15th of the month before
// to the 14th, otherwise the calendar month. Empty texts for a month outside 1 to 12.
struct CalismaDonemi {
    QString baslangic; // "yyyymmdd"
    QString bitis;
    std::array<quint8, 32> gunSirasi{}; // day numbers in walking order, positions 1 to 31
};
CalismaDonemi CalismaDonemiHesapla(int yil, int ay, bool onbestenOnDorde);

// The letterhead place line and authority of a province and district (both in capitals).
struct IlIlceYazisi {
    QString yer;
    QString makam;
};
IlIlceYazisi IlIlceYazisiHesapla(const QString& ilAdi, const QString& ilceAdi);

// The school name printed on reports: the document name when it is not blank, otherwise
// the selected school's name.
QString RaporOkulAdi();

} // namespace nuvri
