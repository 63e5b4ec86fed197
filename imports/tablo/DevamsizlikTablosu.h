// Monthly absences from a spreadsheet: one sheet line per absence (number, name, first day,
// kind, day count) expanded into one row per day, matched to the year's students, and the
// rows' day codes written into the students' monthly day strings, the insured days of each
// written month computed again in the same transaction.
#pragma once

#include "platform/db/Database.h"
#include "platform/office/SheetReader.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace nuvri::tablo {

// The row grid's columns.
enum DevamsizlikSutunu {
    kDvSec = 1,      // "1": to be saved, "0": not
    kDvNo = 2,       // the number as the sheet gives it
    kDvAd = 3,       // the name as the sheet gives it (cleaned)
    kDvTarih = 4,    // "dd.mm.yyyy"
    kDvTur = 5,      // the kind as the sheet gives it
    kDvGun = 6,      // "1" or "0,5"
    kDvOgrNo = 7,    // the matched student's number as stored; empty = not matched
    kDvOgrAdi = 8,   // the matched student's first names, a blank and surname
    kDvSecici = 9,   // the button that opens the student picker
};
constexpr int kDevamsizlikSutunu = 9;

// One row of the grid, columns 1 to 8.
struct DevamsizlikSatiri {
    QString sec;
    QString no;
    QString ad;
    QString tarih;
    QString tur;
    QString gun;
    QString ogrNo;
    QString ogrAdi;
};

// A student of the year: the stored number and "AD SOYAD" (single blanks, Turkish capitals).
struct AktarimOgrencisi {
    QString no;
    QString adSoyad;
};
// Every student of OgrenciBilgisi by number.
std::vector<AktarimOgrencisi> AktarimOgrenciListesi(db::Database& yil);
// A name as the list keeps it: trimmed, double blanks single, Turkish capitals.
QString DevamAdAnahtari(const QString& ad);

// The row's student: the first of the number's value whose name is the row's, else the first
// of that name; -1 when the number matches nobody or neither rule finds one.
int AktarimOgrencisiBul(const std::vector<AktarimOgrencisi>& liste, const QString& no, const QString& ad);
// Matches the row: columns 7 and 8 filled and the tick kept, or the tick cleared.
void SatiriEslestir(DevamsizlikSatiri& satir, const std::vector<AktarimOgrencisi>& liste);

// Column numbers of the detailed layout: number, name, date, kind, day count (fields 1 to 5 of
// the settings as whole numbers; not a number gives 0).
std::array<int, 5> DevamKolonlari(const QStringList& ayarlar);

// What reading the sheet gave: the rows in sheet order, or the read error ("" when none).
// Rows read before an error are kept.
struct DevamOkumaSonucu {
    std::vector<DevamsizlikSatiri> satirlar;
    QString hata;
};
// Rows 2 to the last used row of the number column; a line without a number, with number 0
// or without a date is passed over. A count "w,5" gives w whole days and a half day after
// them, "0,5" one half day; the days run on through month ends.
DevamOkumaSonucu DevamSatirlariniOku(const office::SheetData& sayfa, const std::array<int, 5>& kolonlar,
                                     const std::vector<AktarimOgrencisi>& liste);

// The codes of one kind for the given count: the letter and how many days end on the row's
// date; `okulaDa` also marks the school string on that day. Nothing to mark: 0 days.
struct DevamKodu {
    QChar harf;
    int gunSayisi = 0;
    bool okulaDa = false;
};
DevamKodu DevamTuruKodu(const QString& tur, const QString& gunSayisi);

// Marks `gunSayisi` days ending on `gun` (days before the 1st are left out) with the letter:
// in the workplace string on the weekdays the pattern ("1" = workplace day, Monday first)
// marks, otherwise in the school string.
void GunKoduYaz(const DevamKodu& kod, QString& okul, QString& isletme, const QString& desen, int yil,
                int ay, int gun);

// 31 characters: each day's workplace code when it has one, else its school code.
QString GunDizileriniBirlestir(const QString& okul, const QString& isletme);

// What a save did: the rows written; the ticked rows left alone, by reason with their count
// ("2023 Aralık (kilitli ay): 2 satır": a locked month, a month the school year lacks, no
// student matched); the months another clerk locked since the month table was loaded, each
// named once (AyBaskasincaKilitlendiMesaji: its rows are among the locked month's, and a month
// after a written one keeps its insured days); and a failure (nothing was stored then).
struct DevamKayitSonucu {
    int kaydedilen = 0;
    QStringList atlananlar;
    QString hata;
    QStringList kilitlenenAylar;
};
// One transaction: every ticked row's codes into its month row (a new month row named after
// the sheet's name), with `eskileriSil` a student's month emptied when it comes up again after
// another student or month; then each changed month of each student through the
// insurance-day engine (the working month moved there and put back afterwards). A locked
// month, or one the school year lacks, is not written; its rows are counted out and the month
// named. Each month's lock is read inside the save's transaction: one another clerk locked
// since is a locked month, named in `kilitlenenAylar` too. Any row or computation that fails undoes the whole save and is named.
// `ilerleme` hears the number of each row as it comes up.
DevamKayitSonucu DevamsizliklariKaydet(db::Database& yil, const std::vector<DevamsizlikSatiri>& satirlar,
                                       bool eskileriSil, const std::function<void(int)>& ilerleme = {});

} // namespace nuvri::tablo
