// A month of Morvu's half-day attendance as this program's day strings: the month's place in
// Morvu's year, the day codes of a morning and an afternoon, the listing of a school's students
// with their insurance totals (computed and rolled back: a listing writes nothing) and the
// save of the corrected month with its insurance rows.
#pragma once

#include "attendance/entry/DevamOgrencileri.h"
#include "attendance/entry/OgrenciSgkAyi.h"
#include "attendance/entry/OgretmenDevamGirisi.h"
#include "imports/morvu/MorvuKaynagi.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace nuvri::morvu {

// The calendar month's position in Morvu's year: September 1, ..., June 10, ..., August 12.
int MorvuAySirasi(int ay);

// The 31 codes of month position m from the morning and afternoon texts (12 months of 31
// characters each); a character the texts do not have reads as a blank.
QString MorvuGunKodlari(int m, const QString& sabah, const QString& ogle);

// What a typed day cell becomes: X, Y, R, İ, S, F or K (either case, and ı/I/i for İ), else
// the empty text.
QString MorvuGunHucresi(const QString& yazi);

// The month the listing was made for.
struct MorvuDevamAyi {
    int yil = 0;
    int ay = 0;
    int aySirasi = 0; // position in the month table
    bool operator==(const MorvuDevamAyi&) const = default;
};
// The working month of the session.
MorvuDevamAyi CalismaAyi();

// The refusals of a listing and a save.
QString MorvuKilitliAyMesaji();
QString MorvuHaziranSonrasiMesaji(int yil);
// Morvu keeps no attendance after June of the school year's second calendar year.
bool MorvuAyiTakipEdilir(const MorvuDevamAyi& ay, const QString& dersYili);

// A listed student.
struct MorvuDevamSatiri {
    DevamOgrencisi ogrenci;
    bool geldi = false;      // the workplace's report of the month arrived
    SgkAyToplamlari sgk;     // from the attendance stored before the import
    GunMetinleri kodlar;     // by day, upper case, empty for none
    GunRenkleri renkler{};   // grey (holiday, after the month's end), workplace or school day
    bool tatildeKod = false; // some code lies on a grey day: the row is locked
};

// The day colours of a student's month: grey for a holiday (Saturdays too) or a day the
// month lacks, else light green on a workplace day of the pattern and light blue otherwise.
GunRenkleri MorvuGunRenkleri(const MorvuDevamAyi& ay, const QString& desen);

// The listing: each filtered Morvu student the year holds, with his month from OgrenciDevam
// and the totals of his stored month (computed in a transaction that is rolled back).
// Throws db::Error or jet::JetHatasi.
// `ilerleme` hears of each Morvu row (position from 1, row count).
using MorvuIlerleme = std::function<void(int sira, int toplam)>;
std::vector<MorvuDevamSatiri> MorvuDevamsizliklariniListele(MorvuKaynagi& kaynak,
                                                            const MorvuSuzgeci& suzgec,
                                                            const MorvuDevamAyi& ay,
                                                            const MorvuIlerleme& ilerleme = {});

// A row to save as the grid shows it.
struct MorvuKayitSatiri {
    DevamOgrencisi ogrenci;
    bool geldi = false;
    GunMetinleri kodlar;
    GunRenkleri renkler{};
};

struct MorvuKayitSonucu {
    QString red;                            // refused before anything was written
    QString hata;                           // the failure that stopped the save, naming the student
    // The month was found locked by another clerk since the month table was loaded
    // (AktarimAyKilitlendiMesaji): the save stopped there, the students before stay saved.
    QString kilitlendi;
    int kaydedilen = 0;                     // rows saved (those before a failure stay)
    std::vector<SgkAyToplamlari> toplamlar; // of the saved rows, in order
};

// Saves each row's workplace, school and total strings into the listed month's row and
// recomputes the month's insurance rows, one transaction per student (AktarilanAyiKaydet); stops
// at the first failure. Refuses a month that is not the working month any more, or that is
// locked; one another clerk locked since stops the save at the first student to meet it
// (`kilitlendi`), nothing of it written.
MorvuKayitSonucu MorvuDevamsizliklariniKaydet(const MorvuDevamAyi& ay,
                                              const std::vector<MorvuKayitSatiri>& satirlar,
                                              const MorvuIlerleme& ilerleme = {});

} // namespace nuvri::morvu
