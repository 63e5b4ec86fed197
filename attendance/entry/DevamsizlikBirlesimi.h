// A clerk's save of day letters merged into what is stored. Several clerks may have the same
// student's month on screen at once (the data folder is shared by several computers): each
// entry window keeps the days as it read them, and a save writes only the days this clerk
// changed, into the day strings read again inside the save's own transaction, so that the days
// another clerk saved meanwhile stay. A day that both changed, to different codes, is refused:
// nothing of that student's save is written, the clerk is told the student, the day and both
// codes, and his other changes stay on his screen to be saved again.
#pragma once

#include "attendance/entry/DevamsizlikAyi.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace nuvri {

// A day one clerk changed: its month position and day, the day as his window read it and what
// he put there (each code empty or one letter).
struct DegisenGun {
    int aySirasi = 0;
    int gun = 0; // 1 to 31
    GunKodu okunan;
    GunKodu yeni;
};

// A day that another clerk changed after this one read it, to other codes than this one wants.
struct CakisanGun {
    int aySirasi = 0;
    int gun = 0;
    GunKodu kayitli; // as stored now
    GunKodu yeni;    // what this clerk put there
};

// The combined code of a day made from its workplace and school codes.
using BirlesikKodKurali = QChar (*)(QChar isletme, QChar okul);

// One student's save.
struct DevamYazimi {
    QString anahtarNo;
    QString adi;
    QString soyadi;
    // The month positions whose rows the save writes, each added when it is missing.
    std::vector<int> aylar;
    // The days this clerk changed; every other day keeps what is stored.
    std::vector<DegisenGun> degisenler;
    // The arrival flag of a month row, given only when this clerk changed it.
    std::optional<std::pair<int, bool>> geldi;
    // With a rule, the combined code of every day of the written months is made anew from its
    // workplace and school codes (the one-student window); without one a changed day takes its
    // new combined code and the others keep theirs.
    BirlesikKodKurali birlesikKurali = nullptr;
    // The months whose lock the save answers to: the working month of a period (whose
    // declaration holds the period, the previous month's days included), each month of the
    // one-student window's year. One of them locked (AyYazilamazMi, looked at inside the save's
    // transaction) refuses the whole save.
    std::vector<int> kilitAylari;
};

struct DevamYazimSonucu {
    // The days refused; when there is one, nothing was written.
    std::vector<CakisanGun> cakisanlar;
    // The months of `kilitAylari` found locked, another clerk's lock since the window read the
    // month table; when there is one, nothing was written (and no day was compared).
    std::vector<int> kilitlenenAylar;
    // When refused: this clerk's changes that met no other clerk's (for a locked month: the
    // changes outside the locked months), still to be saved.
    std::vector<DegisenGun> bekleyenler;
    bool kilitlendi() const { return !kilitlenenAylar.empty(); }
    bool yazildi() const { return cakisanlar.empty() && kilitlenenAylar.empty(); }
};

// Reads the student's rows of the changed days (with a rule, of every month of the save), puts
// each changed day in and writes the rows, and makes the save's other month rows where they
// are missing, all in one transaction (a savepoint inside the caller's). First the locks of
// `kilitAylari` are read inside that transaction: a month another clerk locked since refuses the
// save, nothing is written and the result names the months (`kilitlenenAylar`). A changed day whose
// stored workplace or school code is no longer what this clerk read, and is not what he put there
// either, was changed by someone else: then nothing is written and the result names every such day.
// Throws db::Error; nothing is then written.
DevamYazimSonucu DevamGunleriniYaz(const DevamYazimi& yazim);

// How the grids tell a changed day: the student grids show one code a day (the combined code),
// the teacher window's detail frame the workplace and the school code apart.
enum class DegisiklikOlcusu { BirlesikKod, IsletmeVeOkul };
// The days of the working period whose codes in `yeni` differ from those the window read
// (`okunan`), both as the windows keep codes (KodHarfi); positions that are no day of the
// period are never among them.
std::vector<DegisenGun> DonemDegisiklikleri(const DonemGunleri& gunler, const DonemKaydi& okunan,
                                            const DonemKodlari& yeni, DegisiklikOlcusu olcu);
// The save of a period: the period's month rows, the changed days, the arrival flag of the
// working month when it differs from the one read.
DevamYazimi DonemYazimi(const QString& anahtarNo, const QString& adi, const QString& soyadi,
                        std::vector<DegisenGun> degisenler,
                        std::optional<bool> geldi = std::nullopt, bool okunanGeldi = false);
// The period as stored with the changes of a refused save put back on it: what the window shows
// while `kayitli` is what it compares with at the next save.
DonemKaydi BekleyenleriUygula(DonemKaydi kayitli, const std::vector<DegisenGun>& bekleyenler,
                              const DonemGunleri& gunler);

// "24.04.2024 (kayıtlı "X" işletme, sizin girdiğiniz "R" okul)": one refused day.
QString CakisanGunMetni(const CakisanGun& gun);
// Why a student's save was refused: the days someone else changed since the clerk read them.
QString CakismaNedeni(const std::vector<CakisanGun>& cakisanlar);
// The message of a refused save of one student ("0042 Ayşe Işık").
QString DevamCakismaMesaji(const QString& ogrenci, const std::vector<CakisanGun>& cakisanlar);
// Shows it (title "Uyarı").
void DevamCakismasiniGoster(const QString& ogrenci, const std::vector<CakisanGun>& cakisanlar);

// The message of a student's save refused for months another clerk locked since: each month
// named once (AyBaskasincaKilitlendiMesaji), then that nothing of the student was written and the
// window shows the months as stored and locked.
QString DevamAyKilitlendiMesaji(const QString& ogrenci, const std::vector<int>& aylar);
// Shows it (title "Uyarı"), with `ek` (the window's own closing words) after it when not empty.
void DevamAyKilitlendiGoster(const QString& ogrenci, const std::vector<int>& aylar,
                             const QString& ek = {});

} // namespace nuvri
