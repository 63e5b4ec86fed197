// Bulk district coding: the district (semt) of many workplaces and coordinator teachers set
// at once from the district definitions.
#pragma once

#include <QList>
#include <QString>

namespace nuvri {

struct IsletmeSemtSatiri {
    bool secili = true;
    QString ad;       // K_Adi as stored
    QString semt;     // current district, trimmed
    QString yeniSemt; // chosen district, empty for none
};

struct OgretmenSemtSatiri {
    bool secili = true;
    QString ad;    // KO_Ogretmen_Adi as stored
    QString soyad; // KO_Ogretmen_Soyadi as stored
    QString semt;  // KO_ogretmen_semt as stored
    QString yeniSemt;
};

// Every workplace in name order and every teacher in the table's order, ticked, with the
// current district (ISLETME_YUKLE, ogretmen_yukle).
QList<IsletmeSemtSatiri> IsletmeSemtleriOku();
QList<OgretmenSemtSatiri> OgretmenSemtleriOku();

// "&İşletme Kayıt": after the write right and the user's confirmation, each ticked row's
// workplace gets the chosen district, or its current one when none was chosen. The district a
// row lists (`semt`) is what the window read: read again in the row's own transaction, a
// district another clerk stored since is kept where no new one was chosen, and a row whose
// district both changed to different ones is not written; such rows, and those whose district
// could not be written, are told at the end. A workplace no longer stored is skipped. Each row
// found then lists in `semt` the district stored now. False when nothing was attempted (no
// right, or the user said no).
bool IsletmeSemtleriniKaydet(QList<IsletmeSemtSatiri>& satirlar);

// "&Koordinatör Kayıt": the same for the teachers. A district longer than the teachers'
// district column is refused for that teacher with a message; the others are written.
bool OgretmenSemtleriniKaydet(QList<OgretmenSemtSatiri>& satirlar);

} // namespace nuvri
