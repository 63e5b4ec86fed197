// Bulk student deletion: the classes that students have, the students of the marked classes,
// and the deletion of the marked students through the record window's delete cascade, one
// transaction per student. A student is carried with his number and names exactly as stored,
// so that the student row is found whatever his number looks like (0042 stays 0042).
#pragma once

#include "core/schema/OgrenciSilmeDegistirme.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// The distinct classes of the students as stored, empty ones left out, in class order.
QStringList IptalSiniflari();

struct IptalSatiri {
    QString isaret; // "1" marked
    QString numara; // as the list shows it, a number: 0042 as 42, none as 0
    QString tc;     // ogr_mernis, trimmed
    QString adi;    // trimmed
    QString soyadi; // trimmed
    QString sinif;  // trimmed
    // The student row's number and names exactly as stored (Null as empty).
    QString kayitliNo;
    QString kayitliAdi;
    QString kayitliSoyadi;
};

// The students of the classes (trimmed, letter case ignored), or every student when none is
// given, ordered by class and number; every row unmarked.
QList<IptalSatiri> IptalOgrencileri(const QStringList& siniflar);

struct TopluIptalSonucu {
    int silinen = 0;
    QStringList silinemeyenler; // "number first-name surname: reason" of a student left whole
};

// The marked students whose deletion would take rows of locked months, named "42 - Ali Yılmaz",
// for the question before the deletion. Throws db::Error.
QList<KilitliSilme> IptalKilitleri(const QList<IptalSatiri>& satirlar);

// Deletes the students of the marked rows, one after the other. A student no longer found is
// passed over without a word; a failure leaves that student whole and the run goes on.
TopluIptalSonucu IsaretliOgrencileriSil(const QList<IptalSatiri>& satirlar);

} // namespace nuvri
