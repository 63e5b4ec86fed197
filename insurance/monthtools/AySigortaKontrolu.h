// The month check: every student of the school through the insurance-day engine for the
// working month, one row per computed workplace period and one row per student or period
// without a result, in the order the window's sort choice asks for.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri {

enum class SigortaSiralama { Numara, Adi, Soyadi };

struct SigortaKontrolSatiri {
    QString ogrNo; // the stored number, trimmed; the grid shows it as a number (0042 as 42)
    QString adi;
    QString soyadi;
    QString sinif;
    QString iseGirisTarihi;   // "yyyymmdd" of the period, or empty
    QString istenCikisTarihi; // "yyyymmdd" of the period, or empty
    QString isletmeAdi;
    int devamsizlik = 0;
    int rapor = 0;
    int izin = 0;
    int karantina = 0;
    int eksikGun = 0;
    int sgkGunu = 0;
    double gunlukUcret = 0;
    double aylikUcret = 0;
};

struct SigortaHataSatiri {
    QString ogrNo;
    QString adi;
    QString soyadi;
    QString sinif;
    QString aciklama;
};

struct AySigortaSonucu {
    bool yapildi = false; // false: refused (no write right, or ayHatasi), nothing read or written
    // Why the month was not computed, naming it: it is not in the month table, or another
    // clerk locked it since the month table was loaded.
    QString ayHatasi;
    bool kilitli = false; // the month is locked: the stored rows were shown, nothing written
    int yil = 0;
    int ay = 0;
    int donemGunSayisi = 0;
    int ogrenciSayisi = 0; // students with at least one computed period
    std::vector<SigortaKontrolSatiri> satirlar;
    std::vector<SigortaHataSatiri> hatalar;
};

// The students' order for a sort choice (an ORDER BY list of OgrenciBilgisi columns).
QString SigortaOgrenciSirasi(bool sinifBazinda, SigortaSiralama siralama);
// The result grid's sort keys (column numbers) for a sort choice.
QList<int> SigortaSiralamaKolonlari(bool sinifBazinda, SigortaSiralama siralama);

// Recomputes (or, in a locked month, reads back) the working month of every student. An
// unlocked month writes, so it needs `yazmaHakki`; without it the warning is shown and
// nothing happens. The month is rewritten in one transaction, each student's month a savepoint
// of its own: a student whose store fails keeps the month as it was and is listed with the
// reason. The lock is read from the year database inside that transaction: a month another
// clerk locked since the month table was loaded is refused (ayHatasi), nothing written, and
// counts as locked afterwards.
AySigortaSonucu AySigortaHesapla(bool yazmaHakki, bool sinifBazinda, SigortaSiralama siralama);

// The sixteen cells of a result row as the grid shows them: the number as a number (0042 as
// 42), the dates "dd.mm.yyyy" only when they lie in the computed month, the counts and amounts
// empty instead of 0. The error rows show the number trimmed, as stored.
QStringList SigortaKontrolHucreleri(const SigortaKontrolSatiri& satir, int yil, int ay);
// The five cells of an error row.
QStringList SigortaHataHucreleri(const SigortaHataSatiri& satir);

} // namespace nuvri
