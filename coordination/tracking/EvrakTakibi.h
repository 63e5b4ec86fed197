// The tracked forms that coordinator teachers take to workplaces and bring back signed: finding
// a form by its scanned code, marking it returned to school, the attendance-received mark that
// a returned attendance notification form (type "04") gives the month, and the follow-up list
// with its save and delete.
//
// A tracking row of EvrakTakibi is one form (type "01" to "07", teacher, workplace, date or
// month); EvrakBarkodAl gives it its ten-digit code. Belge_Durumu is 0 until the form comes
// back and 1 afterwards, with the day it came back in Okula_Teslim_Tarihi.
//
// The attendance mark D_Devamsizlik_Geldimi of Ogrenci_Devamsizlik is "E" when the month's
// form has come in and "H" when not; it is written on the month of the form itself (its
// Belge_Ayi, in the year of its Belge_Tarihi) for the students whose coordinator and workplace
// are the form's, and only on rows that exist: no attendance row is created.
//
// Codes, names and dates are bound as parameters; codes and names are compared trimmed.
// Database errors reach the caller as db::Error; every change is one transaction, so a
// failure leaves everything as it was.
//
// Several clerks may work on one data folder: the follow-up list's save and delete act on the
// forms as the list showed them. A form another clerk scanned, changed or deleted since is not
// overwritten: nothing of the save (or the delete) is written and the clerk is told.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Message.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri {

// The form type of the attendance notification form.
inline const QString kDevamFormuTuru = QStringLiteral("04");

struct EvrakKaydi {
    QString barkod;  // trimmed
    QString belgeTuru;
    QString belgeAdi;
    QString ogretmenAdi;
    QString ogretmenSoyadi;
    QString isletme;
    QDate belgeTarihi;  // invalid when the stored value is no date
    int belgeAyi = 0;
    int belgeDurumu = 0;  // Null read as 0
    QDate teslimTarihi;   // invalid until the form came back
    qint64 satir = 0;     // the tracking row (rowid)

    // "<first name> <surname>" of the teacher.
    QString ogretmenMetni() const;
};

// The form whose trimmed code is the trimmed text; none when there is no such row.
std::optional<EvrakKaydi> EvrakBul(db::Database& db, const QString& kod);

// What the scan window shows as the form's date: the day of a daily guidance form ("01") as
// "dd.mm.yyyy", the month's Turkish name for every other type.
QString EvrakTarihMetni(const EvrakKaydi& evrak);

// Sets D_Devamsizlik_Geldimi to `isaret` ("E" or "H") on the attendance rows of year `yil` and
// month `ay` of the students whose coordinator is `ogretmenMetni` and whose workplace is
// `isletme`. Returns the number of rows marked.
int DevamGeldiIsaretle(db::Database& db, const QString& ogretmenMetni, const QString& isletme, int yil, int ay,
                       const QString& isaret);

// The attendance mark of an attendance notification form on its own month: `isaret` on the
// rows of the form's teacher and workplace, in the month of Belge_Ayi and the year of
// Belge_Tarihi. Nothing for another type or a form without a valid date.
int EvrakAyinaDevamIsaretle(db::Database& db, const EvrakKaydi& evrak, const QString& isaret);

// The scan of a returned form: the trimmed code must be exactly ten characters, else nothing
// is looked up. A known form gets state 1 and `teslimTarihi`, an attendance notification form
// also marks its month's attendance "E", all in one transaction; the form is given back as it
// is now stored. None for an unknown code (nothing is created).
struct BarkodOnayi {
    bool arandi = false;  // the text was a ten-character code
    std::optional<EvrakKaydi> evrak;
};
BarkodOnayi BarkodOnayla(db::Database& db, const QString& metin, const QDate& teslimTarihi);

// --- the follow-up list ------------------------------------------------------------------------

struct EvrakSuzgeci {
    QString ad;              // the teacher's first name and surname
    QString soyad;
    QList<int> turler;       // the form types 1..7 to list
    std::optional<int> durum;  // 0 not returned, 1 returned, none for all
    QDate baslangic;         // the range of Belge_Tarihi, both ends included
    QDate bitis;
    int okulNo = 0;          // forms coded for another school are left out
};

// Whether a code belongs to another school than `okulNo`: its school part (either layout of
// EvrakBarkodCoz) is a school number and differs. A code that cannot be read is no other
// school's.
bool BaskaOkulunEvraki(const QString& kod, int okulNo);

// The teacher's forms of the chosen types in the range: type 07 first down to 01, each type by
// teacher, date and workplace; forms of another school are left out.
std::vector<EvrakKaydi> EvrakListesi(db::Database& db, const EvrakSuzgeci& suzgec);

// What the follow-up list saves of one of its rows: the form as the list showed it, and its
// state and delivery date as the clerk left them.
struct EvrakDurumu {
    EvrakKaydi gosterilen;
    bool geldi = false;
    QDate teslimTarihi;  // invalid: a stored date stays

    // Whether the clerk changed the form: its state, or a delivery date other than the one shown.
    bool degisti() const;
};

// What a save or a delete of the list did.
struct EvrakDegisikligi {
    int sayi = 0;  // forms written (or deleted)
    // Set when a form the clerk changed (or ticked for deletion) was changed or deleted by
    // another clerk since the list showed it: then nothing at all was written, and the window
    // shows the message and lists the forms again.
    ui::Message cakisma;
    bool cakisti() const { return !cakisma.isEmpty(); }
};

// Saves, in one transaction, the rows the clerk changed; a row he left as shown is not
// written. Each changed form gets its state and, when the row has one, its delivery date; when
// its state changed, an attendance notification form marks its own month "E" (came back) or
// "H" (not). A changed form whose state or date another clerk changed since the list showed
// it (a scan, say), or that was deleted since, refuses the whole save with the clash message,
// unless the row holds just what is stored now. Rows without a code are skipped.
EvrakDegisikligi EvrakDurumlariniKaydet(db::Database& db, const std::vector<EvrakDurumu>& satirlar);

// Deletes the forms as the list showed them, in one transaction. A form that is gone already
// is skipped (a row now holding another form under its number or code is not touched); a form
// whose state or date another clerk changed since refuses the whole delete with the clash
// message.
EvrakDegisikligi EvraklariSil(db::Database& db, const std::vector<EvrakKaydi>& evraklar);

}  // namespace nuvri
