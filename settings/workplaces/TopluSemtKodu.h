// Bulk district coding: the district (semt) of many workplaces and coordinator teachers set
// at once from the district definitions.
#pragma once

#include <QList>
#include <QString>

namespace nuvri {

struct IsletmeSemtSatiri {
    bool secili = true;
    QString ad;         // K_Adi as stored
    QString semt;       // current district, trimmed
    QString yeniSemt;   // chosen district, empty for none
};

struct OgretmenSemtSatiri {
    bool secili = true;
    QString ad;         // KO_Ogretmen_Adi as stored
    QString soyad;      // KO_Ogretmen_Soyadi as stored
    QString semt;       // KO_ogretmen_semt as stored
    QString yeniSemt;
};

// Every workplace in name order and every teacher in the table's order, ticked, with the
// current district (ISLETME_YUKLE, ogretmen_yukle).
QList<IsletmeSemtSatiri> IsletmeSemtleriOku();
QList<OgretmenSemtSatiri> OgretmenSemtleriOku();

// "&İşletme Kayıt": after the write right and the user's confirmation, each ticked row's
// workplace gets the chosen district, or its current one when none was chosen. A workplace no
// longer stored is skipped; the names of those whose district could not be written are told
// at the end. False when nothing was attempted (no right, or the user said no).
bool IsletmeSemtleriniKaydet(const QList<IsletmeSemtSatiri>& satirlar);

// "&Koordinatör Kayıt": the same for the teachers. A district longer than the teachers'
// district column is refused for that teacher with a message; the others are written.
bool OgretmenSemtleriniKaydet(const QList<OgretmenSemtSatiri>& satirlar);

}  // namespace nuvri
