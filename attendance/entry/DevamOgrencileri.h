// The students of the entry windows: what a grid row keeps of a student (numbers and the TC
// number as the stored texts), read from OgrenciBilgisi with the description and weekly
// pattern of the student's work-day code.
#pragma once

#include "insurance/OgrenciAyHesabi.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace nuvri {

struct DevamOgrencisi {
    QString numara;     // Ogr_Numarasi, trimmed: a text ("0042" stays "0042")
    QString adi;        // Ogr_Adi, trimmed
    QString soyadi;     // Ogr_Soyadi, trimmed
    QString sinif;      // Ogr_Sinif, trimmed
    QString tcKimlikNo; // Ogr_Mernis, trimmed; empty when not recorded
    quint8 surekliDevamsiz = 0;
    QString isletmeGunAciklamasi; // the work-day code's description
    QString isletmeGunDeseni;     // its 7 characters Monday to Sunday, "0000000" when unknown
    QString isletme;              // Ogr_calistigi_isyerinin_adi, trimmed
    QString koordinator;          // Ogr_Koordinator_Ogretmen, trimmed
};

// The students of OgrenciBilgisi (alias "o") that satisfy `kosul` (an SQL condition with the
// values in `parametreler`), each once, ordered by number. Throws db::Error.
std::vector<DevamOgrencisi> DevamOgrencileriniOku(const QString& kosul,
                                                  const QVariantList& parametreler);
// The same, with each student's row as the insurance engine reads it (`motorSatirlari`, one per
// student in the same order), for a listing that computes every student's month within the
// transaction it read them in, so that the engine need not read each row again.
std::vector<DevamOgrencisi> DevamOgrencileriniOku(const QString& kosul,
                                                  const QVariantList& parametreler,
                                                  std::vector<OkunanOgrenciSatiri>& motorSatirlari);

} // namespace nuvri
