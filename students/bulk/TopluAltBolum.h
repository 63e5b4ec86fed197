// Bulk field and sub-field assignment: students collected by their numbers (or all of them) get
// one field of study and one sub-field. A student is found by his trimmed number in number,
// surname, first-name order (a repeated number gives the first of its holders) and from then on
// carried by his number and names as stored; each is written in a statement of his own, and a
// row whose student is gone is named in the result.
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
};

// Gives every row whose number is not empty the field and the sub-field (both trimmed). A row
// filled with a student is written to that student; a row only typed is looked up by its
// number first. The caller has checked the write right.
TopluBilgiKayitSonucu AltBolumleriKaydet(const QList<AltBolumSatiri>& satirlar, const QString& alan,
                                    const QString& altBolum);

} // namespace nuvri
