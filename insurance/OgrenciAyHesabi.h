// One student's month through the engine in the established calling order, written as one
// change: the deletion of the month's insurance rows, the attendance row and the new rows are
// all stored, or none of them.
#pragma once

#include "insurance/SigortaHesabi.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace nuvri {

// The results of one period as the frame held them right after its computation or reading.
struct SGKDonemSonucu {
    int sira = 0;
    QString isletmeAdi;
    bool oncekiIsyeri = false;
    bool hesapYapildi = false;
    bool reddedildi = false; // the row repeated the key of one already stored: not stored
    QString hataMesaji;
    QString iseGirisTarihi;
    QString istenCikisTarihi;
    int donemGunSayisi = 0;
    int sgkGunu = 0;
    int eksikGunSayisi = 0;
    int girisOncesiGun = 0;
    int cikisSonrasiGun = 0;
    int devamsizlikSayisi = 0;
    int raporSayisi = 0;
    int izinSayisi = 0;
    int karantinaSayisi = 0;
    int takvimSGunSayisi = 0;
    int ogrenciYasi = 0;
    float gunlukUcret = 0;
    double aylikUcret = 0;
    float meslekPrimi = 0;
    float saglikPrimi = 0;
    QString eksikGunNedeni;
    QString istenCikisNedeni;
    QString istirahatSuresindeCalismadi;
};

struct SGKOgrenciAySonucu {
    QString donemHatasi;  // why the student has no period (the list's error text)
    bool kilitli = false; // a locked month: the stored rows were read, nothing computed
    bool yazildi = false; // the month's changes are stored (a computed month outside payroll)
    std::vector<SGKDonemSonucu> donemler;
    // Store failures of this student's month (the month was then left as it was) and its
    // refused periods (the month was stored without them).
    std::vector<SGKKayitHatasi> kayitHatalari;
};

// The results of the frame's current period.
SGKDonemSonucu SGKDonemSonucuAl();

// A student's row as the caller's own list has just read it from the working school's
// OgrenciBilgisi: his key columns as stored and the columns the engine reads of him.
struct OkunanOgrenciSatiri {
    QVariant numara;            // Ogr_Numarasi
    QVariant soyadi;            // Ogr_Soyadi
    QVariant adi;               // Ogr_Adi
    QVariant isyeriAdi;         // ogr_calistigi_isyerinin_adi
    QVariant iseGiris;          // ogr_calistigi_ise_giris_tarihi
    QVariant istenCikis;        // ogr_calistigi_isden_ayrilis_tarihi
    QVariant okulSgkBaslama;    // Ogr_OKUL_SGK_BASLAMA_TARIHI
    QVariant okulSgkBitis;      // Ogr_OKUL_SGK_BITIS_TARIHI
    QVariant dogum;             // ogr_dogum_tarihi
    QVariant sigortaYatmayacak; // Ogr_SigortaYatmayacak
    QVariant isletmeGunKodu;    // Ogr_IsletmeGunKodu
};

// Runs the student set in the frame (number, names, class, TC number, gHesapYil, gHesapAy,
// gHesapSurekliDevamsiz, gBordroHesabi) through the working month, after SGKAyarlariniOku:
// - a working month that is not in the month table, or (outside payroll mode) whose daily wage
//   base is 0, is refused: nothing is read or written, and `donemHatasi` names the month and
//   where its wages are typed;
// - a locked month (outside payroll mode) reads the stored rows and writes nothing;
// - payroll mode builds the periods from the records and computes each, writing nothing;
// - otherwise the month's Ogrenci_SGK rows are deleted, the periods built and each period
//   computed and stored, all in one transaction (a savepoint when the caller has one open):
//   any store failure leaves the student's month as it was, is reported in the result and in
//   the frame's gKayitHatalari, and marks no period as computed. A period whose row would
//   repeat the key of one stored before it (same workplace and entry date) is refused with
//   its message and listed; the month is stored with the other periods.
// The frame holds the last period's results afterwards. Errors while reading the database
// reach the caller as db::Error only in the locked and payroll modes; in a computed month they
// are store failures like any other.
SGKOgrenciAySonucu OgrenciAyiniHesapla();
// The same, the engine taking `okunan` for the student's row instead of reading it again when
// it is surely the row its own lookup finds: its stored key is exactly the frame's number,
// surname and first name (none Null) and the table keeps that key unique. Anything else, and
// whatever the call does not use, is read as OgrenciAyiniHesapla() reads it; nothing of the row
// is kept after the call.
SGKOgrenciAySonucu OgrenciAyiniHesapla(const OkunanOgrenciSatiri& okunan);

} // namespace nuvri
