// Attendance entry by coordinator teacher and workplace (the window DevamsizlikGirisi): the
// teacher's students at a workplace, what a student's row shows and which of its day cells
// are open, the saves of a row and of the detail frame, and the detail frame's "fill every
// day".
#pragma once

#include "attendance/entry/DevamOgrencileri.h"
#include "attendance/entry/DevamsizlikAyi.h"
#include "attendance/entry/DevamsizlikBirlesimi.h"
#include "attendance/entry/OgrenciSgkAyi.h"

#include <QString>

#include <array>
#include <vector>

namespace nuvri {

using GunMetinleri = std::array<QString, kDevamGunSayisi + 1>; // by day position, 0 unused
using GunRenkleri = std::array<GunRengi, kDevamGunSayisi + 1>;

// The students of teacher T ("first name surname") at the workplace: those whose own
// coordinator is T or who are assigned to T in TblAtananKoord, and whose trimmed workplace is
// the given one; each student once, however many rows assign him. Throws db::Error.
std::vector<DevamOgrencisi> OgretmenIsletmeOgrencileri(const QString& ogretmen,
                                                       const QString& isletme);

// Which days the window opens for typing.
enum class GirisTuru { Isletme, Okul };

// A period's day cells as the grids show them: the combined code of each day, and the cell's
// colour (grey for a closed position, else light green on a workplace day of the student's
// pattern and light blue on a school day).
struct DonemHucreleri {
    GunMetinleri kodlar;
    GunRenkleri renkler{};
};
DonemHucreleri DonemHucreleriniHazirla(const DonemGunleri& gunler, const DonemKaydi& kayit,
                                       const QString& desen);

// A student's row of the teacher window.
struct OgretmenSatirGorunumu {
    DonemHucreleri hucreler;
    std::array<bool, kDevamGunSayisi + 1> kilitli{};   // the day cell is closed for typing
    std::array<bool, kDevamGunSayisi + 1> hataliGun{}; // dark red: the code contradicts the day
    bool hatali = false;       // some day is wrong: the whole row is closed (fixed in the detail)
    bool satirKilitli = false; // the whole row is closed (a wrong day, or a locked month)
    bool geldi = false;        // the working month's notification has come back
};
// Workplace days are open in "İşletme Girişi", school days in "Okul Girişi", closed days never.
// A code on a closed day, a workplace code on a school day or a school code on a workplace day
// is wrong. A locked month closes everything.
OgretmenSatirGorunumu OgretmenSatiriHazirla(const DonemGunleri& gunler, const DonemKaydi& kayit,
                                            const QString& desen, GirisTuru tur, bool ayKilitli);

// A student's row refreshed: the insurance totals (recomputed, or read back in a locked month
// and without the write right), the period as read (what a later save of the row compares
// with) and the row it gives. Throws db::Error when the period cannot be read.
struct OgretmenSatirSonucu {
    SgkAyToplamlari sgk;
    DonemKaydi okunan;
    OgretmenSatirGorunumu gorunum;
};
OgretmenSatirSonucu OgretmenSatiriniYenile(const DevamOgrencisi& ogrenci, GirisTuru tur,
                                           bool yazmaHakki, const DonemGunleri& gunler);
// The rows of a whole list: every student refreshed, then the periods read together.
std::vector<OgretmenSatirSonucu>
OgretmenSatirlariniYenile(const std::vector<DevamOgrencisi>& ogrenciler, GirisTuru tur,
                          bool yazmaHakki, const DonemGunleri& gunler);

// What a save of a row or of the detail frame left behind.
struct DevamKayitSonucu {
    bool yazildi = false; // stored
    bool okundu = false;  // `kayitli` holds the period as stored now (stored or refused)
    DevamYazimSonucu
        birlesim;       // when refused: the days another clerk changed, and this one's others
    DonemKaydi kayitli; // the period read again after the save: what the window shows and compares
                        // with next
};

// Saves a row of the student grid: of the days whose cell differs from what the window read
// (`okunan`), each code into the workplace string on a light-green cell and into the school
// string otherwise, and as the combined code, over the days stored now; the arrival flag of
// the working month when it was changed. A day another clerk changed meanwhile to another code
// refuses the save with a message naming it; a working month another clerk locked since refuses
// it with AyBaskasincaKilitlendiMesaji (the month then counts as locked, `kayitli` is the period
// as stored). The failure of a store is shown.
DevamKayitSonucu OgretmenSatiriniKaydet(const DevamOgrencisi& ogrenci, const DonemKaydi& okunan,
                                        const GunMetinleri& kodlar, const GunRenkleri& renkler,
                                        bool geldi, bool yazmaHakki);

// The detail frame's three rows: the workplace codes, the school codes, and their combination
// (the workplace code, else the school code).
struct DetaySatirlari {
    GunMetinleri isletme;
    GunMetinleri okul;
    GunMetinleri toplam;
};
DetaySatirlari DetaySatirlariniHazirla(const DonemKaydi& kayit);
// The combined code of a detail column.
QString DetayToplamKodu(const QString& isletme, const QString& okul);
// "Tüm Günlere Aktar": every position gets the code (the empty text clears), in the workplace
// row where that row's cell is light green and in the school row elsewhere, and in row 3.
DetaySatirlari TumGunlereAktar(const QString& kod, const GunRenkleri& isletmeRenkleri);
// Saves the detail frame's rows (no arrival flag): the days whose workplace or school code
// differs from what the frame read (`okunan`), over the days stored now, as a row's save does.
// Refused without the write right, in a locked month and in one another clerk locked since
// (as a row's save); the failure of a store is shown.
DevamKayitSonucu DetayiKaydet(const QString& numara, const QString& adi, const QString& soyadi,
                              const DonemKaydi& okunan, const DetaySatirlari& satirlar,
                              bool yazmaHakki);

} // namespace nuvri
