// Quick address editing: the students of chosen workplaces with their four address columns,
// and the save of the checked rows. Each student is found by his number and names exactly as
// the list read them and written in a transaction of his own, merged with what is stored now
// (TopluSatirBirlestir): an address left as listed keeps what another clerk stored since, a
// row both changed is left whole. A row whose student is gone, or whose values the database
// refuses, is named in the result and the rest go on.
#pragma once

#include "students/bulk/TopluOrtak.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nuvri {

struct AdresSatiri {
    OgrenciAnahtari kayitli; // number, first name and surname as stored
    QString sinif;
    QString bolum; // trimmed
    QString isletme;
    std::array<QString, 4> adres; // ogr_adresi1, ogr_adresi2, ogr_semt, ogr_ili, trimmed
};

// Workplace by workplace in the given order, the students whose trimmed workplace is that
// workplace (trimmed, letter case ignored), each in number order.
QList<AdresSatiri> IsletmeOgrencileriAdresleri(const QStringList& isletmeler);

struct AdresKaydi {
    OgrenciAnahtari kayitli;
    std::array<QString, 4> adres; // stored as typed
    // The four columns as the list showed them; none for a row the clerk added himself.
    std::optional<std::array<QString, 4>> listelenen;
};

// The four columns, in the order of AdresSatiri::adres.
const std::array<QString, 4>& AdresSutunlari();

// Writes the four address columns of each student; a row that names no student at all (an
// empty row) is passed over. The caller has checked the write right.
TopluBilgiKayitSonucu AdresleriKaydet(const QList<AdresKaydi>& satirlar);

} // namespace nuvri
