// Each student's internship days per programme year (grades 9 to 12), without the window: the
// classes, the student rows, checking and saving the typed days, taking the earlier years over
// from the previous school year's database, and the printed list.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// Columns of the student grid.
namespace staj_gunu_sutunu {
inline constexpr int Isaret = 1;
inline constexpr int Numara = 2; // the stored number text, trimmed ("00123" stays so)
inline constexpr int Tc = 3;
inline constexpr int AdSoyad = 4;
inline constexpr int Sinif = 5;
inline constexpr int Seviye = 6;
inline constexpr int Kayitli1 = 7; // stored days of year 1 .. 4: 7 .. 10
inline constexpr int KayitliToplam = 11;
inline constexpr int Yeni1 = 12; // days to save for year 1 .. 4: 12 .. 15
inline constexpr int YeniToplam = 16;
inline constexpr int Tamam = 17; // "Ok"
inline constexpr int Kayit = 18; // hidden: the listed record itself
inline constexpr int SutunSayisi = 18;
} // namespace staj_gunu_sutunu

// The heads of the grid's columns, 1 to 17.
QStringList StajGunuBasliklari();

struct StajSinifi {
    QString kod;
    QString seviye;
};
// Every class of Siniflar with a code that is not blank, by code (codes and levels trimmed).
QList<StajSinifi> StajSiniflari();

// The school's internship days per grade (SABIT_BILGILER's first row; zeros without one).
std::array<int, 4> OkulStajGunleri();
// The heads of columns 12 .. 16: "9 (n)" .. "12 (n)" and "Top (sum)".
QStringList StajGunuSureBasliklari(const std::array<int, 4>& okulGunleri);

// The rows of the students of the ticked classes, class by class in the order given, each by
// number; `satir` gets the 18 cells of each student as it is read. Database errors reach the
// caller.
void StajGunuOgrencileriniOku(const QList<StajSinifi>& siniflar,
                              const std::function<void(const QStringList&)>& satir);

// The sum of columns 12 .. 15 of the row (a text that is no number counts 0).
int YeniStajToplami(const grid::SpreadGrid& izgara, int satir);

// The ticked rows whose typed days (columns 12 .. 15) are neither empty nor a whole number
// from 0 to 32767, as lines naming the row and the value; empty when every value is sound.
QStringList GecersizStajGunleri(const grid::SpreadGrid& izgara);

// Progress of a run over the ticked rows: the k-th of n rows begins, for the student named;
// false stops the run there.
using StajIlerleme = std::function<bool(int k, int n, const QString& ad)>;

struct StajKayitSonucu {
    int kaydedilen = 0;
    QStringList kaydedilmeyen; // the rows whose record is gone, named
    bool durduruldu = false;   // stopped by the clerk: nothing was stored, no row marked
};
// Writes columns 12 .. 15 of every ticked row into the very record listed on that row (an
// empty cell as 0), in one transaction, and marks the saved rows "Ok" = "1". A database error
// rolls everything back and reaches the caller. The values must have passed
// GecersizStajGunleri. A stopped save stores nothing.
StajKayitSonucu StajSureleriniKaydet(grid::SpreadGrid& izgara, const StajIlerleme& ilerleme = {});

// The previous school year's database of the working school; empty when the school year
// begins before 2016 or the file does not exist.
QString OncekiYilVeritabani();
// Takes the earlier years' days of every ticked row from the database at `yol` (opened read
// only for the run), students matched by TC number; changes the grid only, once every row was
// read (a stopped or failed update leaves the grid as it was). Database errors reach the caller.
// False when the clerk stopped it.
bool OncekiYildanGuncelle(grid::SpreadGrid& izgara, const QString& yol,
                          const StajIlerleme& ilerleme = {});

// The printed list: one line per row of the work grid (the ticked rows copied), numbered from
// 1, heads of the day columns from the student grid.
class AR_OgrenciStajGunleri : public IzgaraBelgeIsleyicisi {
public:
    AR_OgrenciStajGunleri(const grid::SpreadGrid& liste, QStringList sureBasliklari,
                          QString listeTarihi);
    static QString raporAdi() { return QStringLiteral("AR_OgrenciStajGunleri"); }
    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QStringList m_basliklar;
    QString m_tarih;
    int m_sira = 0;
};

// Copies every ticked row of the student grid into the work grid, all columns.
void IsaretlileriKopyala(const grid::SpreadGrid& ogrenciler, grid::SpreadGrid& liste);

} // namespace nuvri
