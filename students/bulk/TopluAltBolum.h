// Bulk field and sub-field assignment: students collected by their numbers (or all of them) get
// one field of study and one sub-field. A typed number finds its student by the trimmed number in
// number, surname, first-name order (a repeated number gives the first of its holders), who is
// from then on carried by his number and names as stored; a row whose number was never looked up
// is found at saving time by its number and the names its row shows. Each student is written in
// a statement of his own, and a row whose student is not found is named in the result.
#pragma once

#include "students/bulk/TopluOrtak.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvri {

struct AltBolumOgrencisi {
    OgrenciAnahtari kayitli; // number and names as stored
    QString numara;          // trimmed
    QString adi;             // trimmed
    QString soyadi;          // trimmed
    QString sinif;           // trimmed
};

// The student of a typed number (trimmed); nothing when no student has it.
std::optional<AltBolumOgrencisi> NumaraIleOgrenciBul(const QString& numara);

// Every student in number order.
QList<AltBolumOgrencisi> TumOgrenciler();

struct AltBolumSatiri {
    QString numara;          // the number cell as it stands
    OgrenciAnahtari kayitli; // the student it was filled with; empty when none was
    QString adi;             // the name cells as they stand
    QString soyadi;
};

// Gives every row whose number is not empty the field and the sub-field (both trimmed). A row
// filled with a student is written to that student; a row only typed goes to the student whose
// number and names (trimmed, letter case ignored) are the row's, so a number typed and never
// confirmed, its names empty, finds no one. The caller has checked the write right.
TopluBilgiKayitSonucu AltBolumleriKaydet(const QList<AltBolumSatiri>& satirlar, const QString& alan,
                                    const QString& altBolum);

} // namespace nuvri
