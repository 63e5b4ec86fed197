// What the bulk windows of the student records share: a student found by his number and names
// exactly as a list read them (so 0042 stays 0042 and a repeated number finds the right
// student), date cells read as the clerk types them, and the report of the rows a save could
// not write.
#pragma once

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

// What a bulk save did: the students written, those it did not find, and those it refused or
// could not write, each left as it was.
struct TopluBilgiKayitSonucu {
    int kaydedilen = 0;
    QStringList bulunamayanlar;    // "number first-name surname"
    QStringList kaydedilemeyenler; // "number first-name surname: reason"
    bool eksiksiz() const { return bulunamayanlar.isEmpty() && kaydedilemeyenler.isEmpty(); }
};

// The rows a save left as they were, as one text; empty when every row was written.
QString TopluKayitSorunlari(const TopluBilgiKayitSonucu& sonuc);
// Shows those rows in a warning ("Uyarı"); nothing when every row was written.
void TopluKayitSorunlariniBildir(const TopluBilgiKayitSonucu& sonuc);

} // namespace nuvri
