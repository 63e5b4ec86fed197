// The dated model's visits of one coordinator teacher, as the dated entry window keeps them:
// the duration of a visit, the save that replaces the teacher's rows with the grid's visits,
// the single add with its duplicate check, the single delete, and the copy of an earlier
// month's visits.
#pragma once

#include "coordination/duty/GorevTablosu.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri {

// One row of the visit grid, as its cells stand.
struct ZiyaretGirisi {
    QString isletme;  // the workplace
    QString tarih;    // the visit date "dd.mm.yyyy"
    QString gidis;    // departure "HH:MM"
    QString donus;    // return "HH:MM"
    QString sure;     // the duration as shown: a computed one + " saat", a stored one + " sa."

    bool bos() const;
};

// The suffixes of a computed and of a stored duration in the grid.
QString HesaplananSureEki();  // " saat"
QString KayitliSureEki();     // " sa."

// The duration from departure to return: exactly 60 minutes is "01:00"; otherwise the whole
// hours as two digits, ",", the remaining minutes as two digits (90 -> "01,30", 45 -> "00,45",
// 600 -> "10,00"). Empty when a time is missing or not a time, or the return is not after
// the departure.
QString fark_hesapla(const QString& gidis, const QString& donus);

// A grid row made from a stored visit: the duration shown with the stored suffix (nothing for
// an empty duration).
ZiyaretGirisi ZiyaretGirisiOlustur(const GorevSatiri& satir);

// A grid row that the save skips: it holds a workplace or a date, but the workplace is empty
// or the date is not a valid date. `satir` is the row's place in the grid (1-based).
struct AtlanacakZiyaret {
    int satir = 0;
    QString isletme;
    QString tarih;
};
// The rows the save would skip; empty rows (emptied with "<Satırı Sil>" among them) are not.
std::vector<AtlanacakZiyaret> KaydedilmeyecekZiyaretler(const std::vector<ZiyaretGirisi>& satirlar);

// Replaces the teacher's duty rows in one transaction: every row of the trimmed names goes,
// whatever its model, and each grid row with a workplace and a valid date becomes one visit:
// names as given, the trimmed workplace, "X" in the flag of the date's weekday and
// "departure-return" in its hour column, the date as "dd.mm.yyyy", the trimmed times, the
// first five characters of the shown duration (its suffix dropped) and KG_satir = the row's
// place in the grid (skipped rows leave gaps). A value too long for its column is left empty,
// the visit stored all the same. Throws db::Error; the table is then as it was.
void ZiyaretleriYaz(db::Database& db, const QString& ad, const QString& soyad,
                    const std::vector<ZiyaretGirisi>& satirlar);

// The save of the dated window: refused without the write right; rows the save would skip are
// named in a question first (No, the default, saves nothing); a database failure is reported
// with nothing changed. True when the visits were stored.
bool ZiyaretleriKaydet(db::Database& db, const QString& ad, const QString& soyad,
                       const std::vector<ZiyaretGirisi>& satirlar);

// The message of a second visit to the same workplace on the same day.
QString MukerrerZiyaretMetni();

// Whether the teacher (trimmed names) has a visit to the workplace (trimmed) on that date;
// the stored date is compared piece by piece, so "05/03/2025" is the same day as "05.03.2025".
bool ZiyaretKayitliMi(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme,
                      const QDate& tarih);

// Deletes the teacher's visits to the workplace (trimmed) of the date text: with a date, those
// of that day (compared piece by piece); with an empty text, those without a date. Gives the
// number of rows deleted. Throws db::Error.
int ZiyaretSil(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme,
               const QString& tarih);

// "-" of the dated window: an empty workplace is refused with "İşletme bilgisi bulunamadı";
// then the write right; then the question naming the workplace and the date (No, the
// default, deletes nothing). True when rows were deleted.
bool ZiyaretSilSorarak(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme,
                       const QString& tarih);

// The teacher's visits of month `ay` of year `yil` as undated grid rows (workplace, times and
// the stored duration), in date order, for planning another month.
std::vector<ZiyaretGirisi> AyZiyaretleriniKopyala(db::Database& db, const QString& ad, const QString& soyad,
                                                  int ay, int yil);
// The message when that month holds no visit of the teacher.
QString KopyalanacakZiyaretYokMetni(int ay, const QString& yil);

// The distinct four-digit years of all stored visit dates, in ascending order.
QStringList ZiyaretYillari(db::Database& db);

// The entries of the workplace list cell: "<Satırı Sil>" first, then the workplaces.
QString SatiriSilSecenegi();
QStringList IsletmeSecenekleri(const QStringList& isletmeler);

}  // namespace nuvri
