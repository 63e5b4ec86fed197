// The record window's list panel: the filter lists and the rows of "Öğrenci Listesi -1" (the
// students that match the filters: number, first name, surname) and "Öğrenci Listesi -2"
// (every student, nine columns), in the chosen order. Values are trimmed, Null as empty.
// Reading only; database failures reach the caller as db::Error.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

enum class ListeSirasi { Numara, Ad, Soyad, Isyeri };

// The age-group filter: its entries are "", "1- 16 yaş ve küçükler", "2- 16 yaşından büyükler".
enum class YasGrubu { Hepsi, OnAltiVeKucuk, OnAltidanBuyuk };
const QStringList& YasGrubuGirdileri();

struct ListeSuzgeci {
    QString sinif;                  // Ogr_Sinif
    QString alan;                   // Ogr_Bolum_Adi
    QString isletme;                // Ogr_calistigi_isyerinin_adi
    QString ogretmen;               // Ogr_Koordinator_Ogretmen
    YasGrubu yas = YasGrubu::Hepsi; // by the stored age read as a number
};

// The values some student has, once each, in order (Cmb_BolumYukle, Cmb_IsletmeYukle,
// Cmb_OgretmenYukle); empty values are left out.
QStringList OgrenciAlanlari();
QStringList OgrenciIsyerleri();
QStringList OgrenciKoordinatorleri();

// Students with a number that match every non-empty filter: number, first name, surname.
QList<QStringList> OgrenciListesi1Hazirla(const ListeSuzgeci& suzgec, ListeSirasi sira);
// Every student: number, first name, surname, class, field, SSK number, workplace, start state,
// coordinator.
QList<QStringList> OgrenciListesi2Hazirla(ListeSirasi sira);

} // namespace nuvri
