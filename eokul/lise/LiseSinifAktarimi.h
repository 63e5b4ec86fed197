// The rules of the e-Okul class reading: a row of e-Okul's class table turned into the row the
// class window shows, and the pairs of e-Okul classes with the school's classes saved into the
// staging tables EOkulKurum and EOkulSinif.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri::db {
class Database;
}

namespace nuvri::eokul {

// One e-Okul class as the class window shows it.
struct LiseSinifSatiri {
    QString sinifSube;       // "11/A (BİLİŞİM TEKNOLOJİLERİ)"; an empty area is written "- "
    QString sinifKodu;       // grade + area code + branch: "11BTA"
    QString ogrSinif;        // the school's class paired with it ("" when not chosen)
    QString sinifOgretmeni;  // up to the first "(", trimmed
    QString mudurYardimcisi;
    QString seviye;          // "L1".."L4" for grades 9 to 12, "I" + grade below
    bool isaretli = true;
};

// The row of a class table's cells: class text, area, deputy head and class teacher as the page
// shows them.
LiseSinifSatiri LiseSinifSatiriOlustur(const QString& sinifMetni, const QString& alan,
                                       const QString& mudurYardimcisi, const QString& ogretmen);

// The leading whole number of a text, as the old value conversion read it ("11/" → 11,
// " 9. Sınıf" → 9, "Ana" → 0).
int BastakiSayi(const QString& metin);

// The school's class saved earlier for an e-Okul class ("" when none), of any institution.
QString KayitliOgrSinif(db::Database& yil, const QString& sinifSube);

// The school's classes for the pairing list: an empty entry, then every Sinif_Kodu in order.
QStringList OkulSinifListesi(db::Database& yil);

// Writes the institution list into EOkulKurum: with `hepsiniSil` every row goes first; each
// name's row is edited when present, added otherwise, its number its position + 1.
void EOkulKurumlariniYaz(db::Database& yil, const QStringList& kurumlar, bool hepsiniSil);

// Saves the ticked rows as the pairs of institution `kurumNo` (1-based), in one transaction:
// the institution list replaces EOkulKurum, pairs of institutions beyond the list and of
// institution 0 go, with `eskileriSil` the institution's earlier pairs too. Throws db::Error
// naming the class whose row failed; nothing is then written.
void LiseSiniflariniKaydet(db::Database& yil, const QStringList& kurumlar, int kurumNo, bool eskileriSil,
                           const std::vector<LiseSinifSatiri>& satirlar);

}  // namespace nuvri::eokul
