// What the bulk windows of the student records share: a student found by his number and names
// exactly as a list read them (so 0042 stays 0042 and a repeated number finds the right
// student), date cells read as the clerk types them, the merge of a listed student's columns
// with what another clerk stored since, and the report of the rows a save could not write.
#pragma once

#include "core/lib/SatirBirlestirme.h"
#include "core/schema/OgrenciSilmeDegistirme.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace nuvri::db {
class Database;
}

namespace nuvri {

// The student row (its rowid) whose number and names are exactly these texts, Null read as
// empty; nothing when there is none.
std::optional<qint64> KayitliOgrenciSatiri(db::Database& yilDb, const OgrenciAnahtari& kayitli);

// "number first-name surname", trimmed, as messages name a student.
QString OgrenciTanimi(const OgrenciAnahtari& ogrenci);

// A date cell as it is stored: an empty cell clears the date (Null), a day.month.year date
// ("1.9.2024", "01.09.2024") becomes "ddmmyyyy"; any other text gives nothing.
std::optional<QVariant> HucreTarihi(const QString& metin);

// A stored "ddmmyyyy" date as a cell shows it, "dd.mm.yyyy"; any other stored text as it stands
// (trimmed), so that a save of the unchanged cell does not lose it.
QString KayitliTarihMetni(const QVariant& deger);

// A listed student's columns as they are stored once a save is done with him.
struct KayitliDegerler {
    OgrenciAnahtari kayitli;
    KayitliSatir degerler; // lower-case column names
};

// What a bulk save did: the students written, those it did not find, those it refused or
// could not write, and those another clerk changed since the list was read, each left as it
// was; and the listed students' columns as now stored, for the window to show again where it
// wrote nothing or kept another clerk's value.
struct TopluBilgiKayitSonucu {
    int kaydedilen = 0;
    QStringList bulunamayanlar;    // "number first-name surname"
    QStringList kaydedilemeyenler; // "number first-name surname: reason"
    QStringList cakisanlar;        // "number first-name surname: field: stored …, yours …"
    QList<KayitliDegerler> guncel;
    bool eksiksiz() const
    {
        return bulunamayanlar.isEmpty() && kaydedilemeyenler.isEmpty() && cakisanlar.isEmpty();
    }
};

// The save of one listed student's columns, inside his own transaction: `listelenen` the columns
// as the list read them, `listelenenBicim` what the save would have written from the list as
// read, `yeni` what it writes now. The columns are read again (`satir` is his row) and merged
// (SatirBirlestir; an empty `listelenen`, a row the list did not read, is written as it
// stands); a conflict is added to `sonuc` by its fields and stored values, and the
// columns as stored after the merge go to `sonuc.guncel` once the caller has written them
// (TopluSatiriTamamla).
SatirBirlestirmeSonucu
TopluSatirBirlestir(db::Database& yilDb, qint64 satir, const OgrenciAnahtari& ogrenci,
                    const KayitliSatir& listelenen, const SutunDegerleri& listelenenBicim,
                    const SutunDegerleri& yeni, const AlanEtiketleri& etiketler,
                    TopluBilgiKayitSonucu& sonuc);
// After the caller's write (or its refusal): the student's columns as stored now into `guncel`.
void TopluSatiriTamamla(db::Database& yilDb, qint64 satir, const OgrenciAnahtari& ogrenci,
                        const QStringList& sutunlar, TopluBilgiKayitSonucu& sonuc);

// The rows a save left as they were, as one text; empty when every row was written.
QString TopluKayitSorunlari(const TopluBilgiKayitSonucu& sonuc);
// Shows those rows in a warning ("Uyarı"); nothing when every row was written.
void TopluKayitSorunlariniBildir(const TopluBilgiKayitSonucu& sonuc);

} // namespace nuvri
