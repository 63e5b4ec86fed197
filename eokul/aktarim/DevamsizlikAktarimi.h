// e-Okul's staged absences of the working period merged into the stored day strings: the
// merge of a morning and an afternoon string, the typed day cell, the listing of every student
// of the year with his insured-day totals (computed and rolled back: a listing writes nothing)
// and the save of the strings with the month's insurance rows, one transaction per student.
#pragma once

#include "attendance/entry/DevamOgrencileri.h"
#include "attendance/entry/DevamsizlikKurallari.h"
#include "attendance/entry/OgrenciSgkAyi.h"
#include "attendance/entry/OgretmenDevamGirisi.h"

#include <QString>

#include <functional>
#include <vector>

namespace nuvri::eokul {

// The total string with e-Okul's morning and afternoon strings of the month merged in, day by
// day (an "H" reads as "R"); with `eskiSil` the stored total is not kept. Strings shorter
// than 31 read as blanks.
QString EOkulDevamBirlestir(const QString& toplam, const QString& sabah, const QString& ogle,
                            bool eskiSil);

// What a typed day cell becomes: X, R, İ, S, K or C (either case, and ı/i/I for İ), else the
// empty text.
QString EOkulGunHucresi(const QString& yazi);

// A listed student: his codes by day position and their colours.
struct EOkulDevamSatiri {
    DevamOgrencisi ogrenci;
    bool geldi = false;   // the workplace's attendance sheet of the working month came in
    SgkAyToplamlari sgk;  // of the stored month, computed and rolled back
    GunMetinleri kodlar;  // by position, upper case, empty for none
    GunRenkleri renkler{};
};

struct EOkulDevamListesi {
    QString red; // the locked month's message (or the one of a month locked since); nothing listed
    std::vector<EOkulDevamSatiri> satirlar;
};

// Every student of the year by number. Throws db::Error.
EOkulDevamListesi EOkulDevamsizliklariniListele(bool eskiSil);

// A row to save as the grid shows it.
struct EOkulKayitSatiri {
    DevamOgrencisi ogrenci;
    bool geldi = false;
    GunMetinleri kodlar;
    GunRenkleri renkler{};
};

struct EOkulDevamKayitSonucu {
    QString red;  // refused before anything was written
    QString hata; // the failure that stopped the save, naming the student
    // The working month was found locked by another clerk since the month table was loaded
    // (AktarimAyKilitlendiMesaji): the save stopped there, the students before stay saved.
    QString kilitlendi;
    int kaydedilen = 0;
    std::vector<SgkAyToplamlari> toplamlar; // of the saved rows, in order
    bool durduruldu = false; // stopped by the clerk: the students before the one at hand stay saved
};

// Writes each row's period strings (every code into the workplace string when `isIsletme`,
// else by the cell's colour) and recomputes the working month's insurance rows, both in one
// transaction per student (AktarilanAyiKaydet); stops at the first failure (the students before
// it stay saved). A month not in the table or locked is refused; one another clerk locked since
// stops the save at the first student to meet it (`kilitlendi`), nothing of it written. `ilerleme(i, n)` is told before the i-th of n
// students; false stops the save there (the students before stay saved, `durduruldu`).
EOkulDevamKayitSonucu
EOkulDevamsizliklariniKaydet(const std::vector<EOkulKayitSatiri>& satirlar, bool isIsletme,
                             const std::function<bool(int, int)>& ilerleme = {});

} // namespace nuvri::eokul
