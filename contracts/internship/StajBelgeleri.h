// The internship letter, check and evaluation windows without their widgets: which member is
// which, the students of the ticked workplaces with each member's columns, the sort keys of the
// "Sıralama" options, the skill criteria file and the texts the documents compose.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvri::db {
class Recordset;
}

namespace nuvri {

// The four members of the family.
enum class StajBelgesi { Mektup, Kontrol, Degerlendirme, StajSonu };

struct StajBelgesiTanimi {
    QString pencereAdi;      // the window's established name (the menu opens it by this)
    QString baslik;          // the title label
    QStringList ekBasliklar; // heads of the student grid's columns from 9 on
    bool tcSutunu = true;    // column 6 holds the TC number (hidden and empty otherwise)
};
const StajBelgesiTanimi& StajBelgesiBilgisi(StajBelgesi belge);

// Columns of the student grid past the standard ones.
namespace staj_sutunu {
inline constexpr int Tc = 6;
inline constexpr int Ek1 = 9;
inline constexpr int Ek2 = 10;
inline constexpr int Ek3 = 11;
inline constexpr int Ek4 = 12;
} // namespace staj_sutunu

// The students of the ticked workplaces (their names trimmed, in grid order), each group by
// number; without `ayrilanlarDahil` only those whose job exit date is empty. Each row's cells
// as the member's grid holds them, tick empty. Database errors reach the caller.
void StajOgrencileriniOku(StajBelgesi belge, const QStringList& isletmeler, bool ayrilanlarDahil,
                          const std::function<void(const QStringList&)>& satir);
// One student row of the member's grid for the record the recordset stands on.
QStringList StajOgrenciHucreleri(StajBelgesi belge, const db::Recordset& rs);

// The seven sort keys of a "Sıralama" option (2 No, 3 first name, 4 surname, 7 field and
// branch), with or without "İşletme Bazında".
QList<int> StajSiraSutunlari(int secilen, bool isletmeBazinda);

// A stored "ddmmyyyy" date cut into characters 1-2, 3-4 and 5-8 joined by "." (an empty text
// gives "..").
QString NoktaliTarih(const QString& saklanan);

// --- the skill criteria -------------------------------------------------------------------
inline constexpr int kBeceriSatirSayisi = 22;
// The ten criteria a new criteria grid holds, then empty rows up to 22.
QStringList VarsayilanBeceriKriterleri();
// BECERIDEGERLENDIRME.TXT in the program folder.
QString BeceriDosyasi();
// Writes the grid's rows (cells joined by TAB, one line per row, CR LF, Windows-1254) through
// a temporary file that replaces the old one; false when it could not be written.
bool BeceriKriterleriniYaz(const QList<QStringList>& satirlar);
// The rows of the file as written; none when there is no file or it cannot be read.
std::optional<QList<QStringList>> BeceriKriterleriniOku();

// --- texts of the documents -----------------------------------------------------------------
// The letter's place line: the province alone when the district is empty, "MERKEZ" or
// "BÜYÜKŞEHİR", else district "/" province.
QString StajYerSatiri(const QString& il, const QString& ilce);
// The letterhead: "T.C.", the governor's or the district governor's office, the school.
QString StajAntetMetni(const QString& il, const QString& ilce, const QString& okul);

struct StajMektubuOgrencisi {
    QString numara;
    QString adSoyad;
    QString sinif;
    QString alanDal;
    QString iseGiris; // dd.mm.yyyy or empty
};
struct StajMektubuGirdileri {
    QString tarih;
    QString gun; // "Staj Süresi (Gün)"
    QString sayi;
    QString baslama;
    QString bitis;
};
QString VeliDilekcesiMetni(const StajMektubuOgrencisi& o, const StajMektubuGirdileri& g);
QString OkulMektubuMetni(const StajMektubuOgrencisi& o, const StajMektubuGirdileri& g);
QString IsyeriOnayMetni(const StajMektubuOgrencisi& o);

} // namespace nuvri
