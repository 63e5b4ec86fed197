// Refreshing a student's monthly insurance rows from the entry windows: the student's working
// month through the insurance-day engine, or, where nothing may be written, the stored rows
// read back.
#pragma once

#include "attendance/entry/DevamOgrencileri.h"

#include <QString>

#include <functional>

namespace nuvri {

// The five totals of the working month over the student's workplace periods, and why a
// student shows no computed result.
struct SgkAyToplamlari {
    int devamsizlik = 0;
    int izin = 0;
    int rapor = 0;
    int eksikGun = 0;
    int sgkGunu = 0;
    // Why the totals are not (all) computed: the engine's failure texts of the student and of
    // its periods, a store that failed, no stored result in a month that is only read. Empty
    // when every period has its result.
    QString neden;
    bool yazildi = false;     // the month was recomputed and stored
    bool kayitHatasi = false; // a store failed: the student's month was left as it was
    // Another clerk locked the working month since the month table was loaded: the stored rows
    // were read back, and the month counts as locked from then on.
    bool ayKilitlendi = false;
};

// Fills the engine's frame with the student and the working month and:
// - in a locked working month, or without the write right, reads the stored Ogrenci_SGK rows
//   back and writes nothing;
// - otherwise, in one transaction (a savepoint inside the caller's), reads the month's lock from
//   the year database: a month another clerk locked since is read back as a locked one
//   (`ayKilitlendi`); an open one has the student's rows of the working month deleted and each
//   workplace period computed (OgrenciAyiniHesapla).
// The TC number goes to the engine as the stored text; a student without one gets no row.
// The caller has read the engine's settings (SGKAyarlariniOku) for the run. Only periods with
// a result add to the totals. `okunan`, the student's row as the caller has just read it in the
// transaction the month is computed in, is handed to the engine (which uses it only where it is
// surely the row its own lookup finds).
SgkAyToplamlari OgrenciSgkAyiniYenile(const DevamOgrencisi& ogrenci, bool yazmaHakki,
                                      const OkunanOgrenciSatiri* okunan = nullptr);

// The text of the reason shown when a locked or read-only month has no stored result.
QString KayitliSgkHesabiYokMesaji();

// One student's month brought in from elsewhere (the e-Okul and Morvu absences) stored with the
// working month's insurance rows as one change: in one transaction (a savepoint inside the
// caller's) the lock of the month at `aySirasi` is read (AyYazilamazMi), then `yaz` writes the
// student's month rows and OgrenciSgkAyiniYenile recomputes the month. A month another clerk
// locked since is not written (`kilitlendi`); a write or recompute that fails is taken back
// whole and `hata` says why (db::Error of `yaz` included).
struct AktarilanAyKaydi {
    bool kilitlendi = false;
    QString hata;
    SgkAyToplamlari sgk;
    bool yazildi() const { return !kilitlendi && hata.isEmpty(); }
};
AktarilanAyKaydi AktarilanAyiKaydet(const DevamOgrencisi& ogrenci, int aySirasi,
                                    const std::function<void()>& yaz);
// What an import says when it stopped at a month another clerk locked since: the month named
// (AyBaskasincaKilitlendiMesaji), the students brought in before and those left out.
QString AktarimAyKilitlendiMesaji(int aySirasi, int aktarilan, int aktarilmayan);

} // namespace nuvri
