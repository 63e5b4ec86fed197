// The student save (OgrenciKaydet): the checks, then the student row and what is kept in
// step with it, in one transaction: the extra coordinators (TblAtananKoord), a minimal row for
// a workplace not yet recorded, the student's training-officer columns copied from the
// workplace, and a duty row for a new pair of coordinator and workplace. The success message
// comes after the commit; a failure rolls everything back and says so. The save never
// touches Ogrenci_SGK: insurance rows change only through attendance and the month tools.
//
// Several clerks may have the same student on screen: the window keeps the student as it
// showed him (OgrenciAnligi), and the save reads the stored row again in its transaction and
// merges (SatirBirlestir): a field another clerk changed since and this one did not keeps the
// stored value; a field both changed writes nothing and is told (the window reloads the
// student); a student deleted or renamed since is not written back.
#pragma once

#include "core/lib/SatirBirlestirme.h"
#include "students/records/OgrenciKaydi.h"

#include <optional>

#include <QString>

namespace nuvri::db {
class Database;
}

namespace nuvri {

// The window's state the save reads.
struct KayitDurumu {
    bool eksikBilgiSorulmasin = false;  // EksikBilgiSorulmasin
    QString yukluIsletmeAdi;            // YukluIsletmeAdi
    QString saklananOgretmenAdi;        // CMB_OGRETMEN_ADI_SAKLA
    QString saklananOgretmenSoyadi;     // CMB_OGRETMEN_SOYADI_SAKLA
    QString yukluTcKimlikNo;            // YukluTcKimlikNo
    // The student on screen as stored when the window showed him; none for a new student.
    std::optional<SatirAnligi> anlik;
};

enum class KayitSonucu {
    Kaydedildi,
    YetkiYok,
    Vazgecildi, // "No" to the missing-information question
    Eksik,      // number, names or class empty
    TcHatali,
    TarihHatali,
    Cakisti,  // another clerk changed a field this one changed too: nothing was stored
    Silinmis, // the student shown was deleted or renamed since: nothing was stored
    // the previous-workplace row of a move was changed or deleted by another clerk since:
    // nothing was stored
    OncekiIsyeriReddedildi,
    Hata, // a database failure: nothing was stored
};

struct OgrenciKayitSonucu {
    KayitSonucu sonuc = KayitSonucu::Hata;
    QString odak;  // the control that gets the focus after a refusal
    bool kaydedildi() const { return sonuc == KayitSonucu::Kaydedildi; }
};

// The TC number rule of a student (number and names trimmed): the trimmed number is 11 digits,
// and no other stored student (another number text, or the same number under other names)
// holds it. Nothing is shown.
struct TcKimlikNoDenetimi {
    enum class Durum { Gecerli, Bos, UzunlukHatali, RakamDegil, Kullanilmis };
    Durum durum = Durum::Gecerli;
    // Kullanilmis: the student who holds it, trimmed.
    QString digerNo, digerAdi, digerSoyadi;
    bool gecerli() const { return durum == Durum::Gecerli; }
    // Why it cannot be saved, in one sentence; empty when it can.
    QString neden() const;
};
TcKimlikNoDenetimi TcKimlikNoDenetle(db::Database& yilDb, const QString& tc, const QString& numara,
                                     const QString& adi, const QString& soyadi);

// Whether the TC number may be saved for the student (number and names as in the boxes), by
// the rule above; otherwise tells the user why and returns false.
bool TcKimlikNoKontrol(const QString& tc, const QString& numara, const QString& adi, const QString& soyadi);

// Steps 1 to 5 of the save and the date check: the write right, the missing-information
// question, number, names and class, the TC number, every date box. Nothing is written.
OgrenciKayitSonucu OgrenciKaydiDenetle(const OgrenciEkrani& ekran, const KayitDurumu& durum);

// Writes the student and what goes with it inside the caller's transaction, merged with the
// stored row when `durum` holds the snapshot of the student shown; no checks, no message. When
// the merge refuses (Cakisti, Silinmis) nothing is written and the caller rolls back and tells
// it (OgrenciKayitBirlesmesiniBildir). The training-officer copy reports its own failure and
// the save goes on; any other failure is thrown (db::Error).
SatirBirlestirmeSonucu OgrenciYaz(db::Database& yilDb, const OgrenciEkrani& ekran,
                                  const KayitDurumu& durum);

// How the messages name the student: "Öğrenci: 42 Ali Veli".
QString OgrenciKaydiTanimi(const OgrenciEkrani& ekran);

// Tells the clerk why the merge stored nothing; the outcome to return.
KayitSonucu OgrenciKayitBirlesmesiniBildir(const OgrenciEkrani& ekran,
                                           const SatirBirlestirmeSonucu& birlesme);

// The snapshot of the student the window shows: `satir` the row as read, `ekran` the screen as
// it stands once shown. The extra coordinators stored for his number count as one field.
SatirAnligi OgrenciAnligi(const OgrenciKayitSatiri& satir, const OgrenciEkrani& ekran);

// The save as "&Kaydet" runs it: the checks, the writes in one transaction, the message after
// the commit, then the photo follows a changed TC number. A failure is shown in the general
// error box (routine "Öğrenci Kayıt") and leaves the database as it was.
OgrenciKayitSonucu OgrenciKaydet(const OgrenciEkrani& ekran, const KayitDurumu& durum);

// Adds the duty row of the coordinator (first name, surname) and the workplace with seven
// weeks of unmarked hours ("000000000000000" each), unless the duty table has a row of the
// three already; the three are stored and compared trimmed, and any of them may be empty.
// True when a row was added. Failures are thrown.
bool GorevSatiriYoksaEkle(db::Database& yilDb, const QString& adi, const QString& soyadi, const QString& isletme);

// The message after a successful save.
void KayitBasariliMesaji();

// The student row's stored values, by column, as the save writes them (without the
// coordinator columns, which depend on the assigned list).
QHash<QString, QVariant> OgrenciSutunDegerleri(const OgrenciEkrani& ekran);
// Every value the save writes for the student: the row's columns with the coordinator columns,
// and the extra coordinators as the field kAtananKoordinatorAlani.
SutunDegerleri OgrenciKayitSutunlari(const OgrenciEkrani& ekran);
// The field of the extra coordinators (rows of TblAtananKoord, not a column of the row): the
// teachers one per line when there are several, else empty.
inline const QString kAtananKoordinatorAlani = QStringLiteral("TblAtananKoord");

// The latest previous workplace of the grid rows (column 3 the exit date; a later row wins a
// tie); -1 when no row has a usable exit date.
int SonOncekiIsyeri(const QList<std::array<QString, 3>>& satirlar);

}  // namespace nuvri
