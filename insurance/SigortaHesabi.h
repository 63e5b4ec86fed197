// The insurance-day engine's call frame: one shared record through which every caller hands
// the engine a student and a month and reads back the results of each workplace period.
//
// Calling order (every caller): SGKAyarlariniOku once per run; per student fill the student
// and month members; then either OgrenciAyiniHesapla (the whole month in one transaction) or,
// step by step, delete the month's rows, IsyeriDonemleriniHazirla (KayitliIsyeriDonemleriniOku
// in a locked month) and, for each period, set gDonemSirasi, gHesapIsletmeAdi and
// gOncekiIsyeri and call SigortaGunuHesapla (KayitliSGKSonucuOku in a locked month), reading
// the results right after each call.
#pragma once

#include <QString>

#include <vector>

namespace nuvri {

// A store that failed while the engine wrote a student's month: who, which period and why.
// A refused period (its row would repeat the key of a row already stored for the month) is
// listed too, but the month is stored without it.
struct SGKKayitHatasi {
    QString ogrNo;
    QString ogrAdi;
    QString ogrSoyadi;
    QString ogrSinif;
    QString tcKimlikNo;
    QString isletmeAdi;
    QString mesaj;
    bool reddedildi = false; // the period's row was refused; the rest of the month stands
};

struct SigortaHesabi {
    // One workplace period of the student's month.
    struct CalismaDonemi {
        QString IsletmeAdi;       // workplace name, or the school's name when it insures
        QString IseGirisTarihi;   // "yyyymmdd" or empty
        QString IstenCikisTarihi; // "yyyymmdd" or empty
        quint8 SonDonem = 0;      // 1 on the last entry of the list
    };

    // --- student and month, set by the caller ------------------------------------------------
    QString gHesapOgrNo; // Ogr_Numarasi right-aligned in 10 characters
    QString gHesapOgrAdi;
    QString gHesapOgrSoyadi;
    QString gHesapOgrSinif;
    QString gHesapTcKimlikNo;
    QString gHesapYil; // digits; the computation rewrites them as "0000" and "00"
    QString gHesapAy;
    quint8 gHesapSurekliDevamsiz = 0;
    bool gBordroHesabi = false; // payroll mode: computes even a locked month, writes nothing

    // --- the student's periods, numbered from 1 ---------------------------------------------
    // Entry i (1-based, as gDonemSirasi counts) is gCalismaDonemleri[i - 1].
    std::vector<CalismaDonemi> gCalismaDonemleri;
    int donemSayisi() const { return static_cast<int>(gCalismaDonemleri.size()); }
    // Entry `sira` (1-based); an empty entry when out of range.
    const CalismaDonemi& donem(int sira) const;

    // --- the period in work, set by the caller -----------------------------------------------
    int gDonemSirasi = 0;
    QString gHesapIsletmeAdi;
    bool gOncekiIsyeri = false;

    // --- results ------------------------------------------------------------------------------
    QString gHesapHataMesaji;
    bool gHesapYapildi = false;
    QString gIseGirisTarihi;
    QString gIseGirisYil;
    QString gIseGirisAy;
    QString gIseGirisGun;
    QString gIstenCikisTarihi;
    QString gIstenCikisYil;
    QString gIstenCikisAy;
    QString gIstenCikisGun;
    int gDonemGunSayisi = 0;
    int gSgkGunu = 0;
    int gEksikGunSayisi = 0;
    int gGirisOncesiGun = 0;
    int gCikisSonrasiGun = 0;
    int gDevamsizlikSayisi = 0;
    int gRaporSayisi = 0;
    int gIzinSayisi = 0;
    int gKarantinaSayisi = 0;
    int gTakvimSGunSayisi = 0; // already contained in gDevamsizlikSayisi
    int gOgrenciYasi = 0;
    bool gOnAltiYasAlti = false;
    float gGunlukUcret16Alti = 0;
    float gGunlukUcret16Ustu = 0;
    float gGunlukUcret = 0;
    double gAylikUcret = 0;
    float gMeslekPrimi = 0;
    float gSaglikPrimi = 0;
    double gUcretsizIzinPek = 0; // unpaid-leave earnings: the engine has none, always 0
    QString gEksikGunNedeni;
    QString gIstenCikisNedeni;
    QString gIstirahatSuresindeCalismadi;

    // Store failures and refused periods of the current run (cleared by SGKAyarlariniOku), for
    // the callers' error lists. A failed student's month is left as it was.
    std::vector<SGKKayitHatasi> gKayitHatalari;
};

// The program's one frame.
SigortaHesabi& sigortaHesabi();

} // namespace nuvri
