// Bulk attendance entry by class (the window Frm_TopluDevamsizlikIsleme): the classes, the
// listing of their students with their insurance totals and periods, the day range a code is
// put on, and the save of one student's period with its insurance rows as one change.
#pragma once

#include "attendance/entry/OgretmenDevamGirisi.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace nuvri {

// Every distinct non-blank class of OgrenciBilgisi, trimmed, in order. Throws db::Error.
QStringList TopluSiniflar();

// A listed student: the insurance totals, the period as read (what a save compares with), its
// cells, and the codes on screen counted (X and C absence, İ leave, R report).
struct TopluOgrenciSatiri {
    DevamOgrencisi ogrenci;
    SgkAyToplamlari sgk;
    DonemKaydi okunan;
    DonemHucreleri hucreler;
    int devamsiz = 0;
    int izin = 0;
    int rapor = 0;
};

// The codes of a period's cells counted as the list shows them.
void TopluKodlariSay(const GunMetinleri& kodlar, int& devamsiz, int& izin, int& rapor);

// What a save of this window already knows of a student it stored: the totals of the refresh
// that went with it, and the codes his row showed (the stored ones may differ from them).
struct KaydedilenOgrenci {
    SgkAyToplamlari sgk;
    GunMetinleri kodlar;
};

// The students of the classes (trimmed class among them), by number. Throws db::Error.
std::vector<DevamOgrencisi> SinifOgrencileri(const QStringList& siniflar);

// The students' rows: each with the working month's insurance rows refreshed
// (OgrenciSgkAyiniYenile: recomputed with the write right, read back without it), or for a
// student just saved (in `kaydedilenler`, keyed by number) the totals of that save; and every
// period read as stored, the combined codes as the engine left them. Throws db::Error.
std::vector<TopluOgrenciSatiri>
TopluOgrencileriListele(const std::vector<DevamOgrencisi>& ogrenciler, bool yazmaHakki,
                        const QHash<QString, KaydedilenOgrenci>& kaydedilenler = {});

// The typed first and last day of a range as day positions: the numbers themselves with the
// calendar month; with the 15th-to-14th period the positions whose day number they are
// ("20" to "5" gives 6 to 22). Nothing when a day is missing or no position of the period, or
// the last position lies before the first.
std::optional<std::pair<int, int>> GunAraligiPozisyonlari(const QString& ilkGun,
                                                          const QString& sonGun);
// The message of a range that gives nothing.
QString GunAraligiHataMesaji();

// One student's save: of the period's days (`gunler`) whose cell differs from what the list read
// (`okunan`), each code (to the workplace string on a light-green cell, else to the school
// string) over the days stored now, and the recompute of the working month's insurance rows
// from the strings so merged, in one transaction. A working month another clerk locked since
// (read inside that transaction) refuses the student (`birlesim.kilitlenenAylar`; the month then
// counts as locked, so every later student is refused the same way); a day another clerk changed
// meanwhile to another code refuses him too (`birlesim` names the days); on any failure `hata`
// says why. Either way nothing of the student is kept.
struct TopluKayitSonucu {
    SgkAyToplamlari sgk;
    QString hata;
    DevamYazimSonucu birlesim;
    bool yazildi() const { return hata.isEmpty() && birlesim.yazildi(); }
};
TopluKayitSonucu TopluOgrenciyiKaydet(const DevamOgrencisi& ogrenci, const DonemGunleri& gunler,
                                      const DonemKaydi& okunan, const GunMetinleri& kodlar,
                                      const GunRenkleri& renkler);

// The message at the end of a save in which some students were not stored: the lines naming
// them ("no name surname: reason"), whether some were refused for another clerk's days, and the
// students stored. With `kilitliAy` (a month position) the save met that month locked by another
// clerk since: the month is named first (AyBaskasincaKilitlendiMesaji) and its students' lines
// are their names alone.
QString TopluKayitHatalariMesaji(const QStringList& satirlar, const QStringList& kaydedilenler = {},
                                 bool cakismaVar = false, int kilitliAy = 0);

} // namespace nuvri
