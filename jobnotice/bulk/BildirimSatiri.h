// One row of the notification window's student grid, the hand-over record of a notification
// run: the file writers, the printed list and the one-by-one window read the 22 columns by
// their numbers. The row also remembers the school it was read from, whose year database
// takes the student's notified mark.
#pragma once

#include "insurance/SigortaKoluSiniflari.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::isegiris {

// The grid's columns, numbered from 1 as the grid numbers them.
namespace kolon {
inline constexpr int Isaret = 1;             // "1" ticked, "0" not
inline constexpr int OgrenciNo = 2;          // right-aligned in 10 characters
inline constexpr int TcKimlikNo = 3;
inline constexpr int Adi = 4;
inline constexpr int Soyadi = 5;
inline constexpr int IseGirisTarihi = 6;     // dd.mm.yyyy or empty
inline constexpr int IstenCikisTarihi = 7;   // dd.mm.yyyy or empty
inline constexpr int Sinifi = 8;
inline constexpr int IstenCikisNedeni = 9;   // list cell
inline constexpr int Ucret = 10;             // working month: wage base "1.234,50" / "0.00"
inline constexpr int PrimGunu = 11;
inline constexpr int EksikGun = 12;
inline constexpr int EksikGunNedeni = 13;    // list cell
inline constexpr int OncekiUcret = 14;       // month before, as 10 to 13
inline constexpr int OncekiPrimGunu = 15;
inline constexpr int OncekiEksikGun = 16;
inline constexpr int OncekiEksikGunNedeni = 17;
inline constexpr int OncekiIslemTarihi = 18; // dd.mm.yyyy or empty
inline constexpr int BelgeTuru = 19;
inline constexpr int SigortaKolu = 20;
inline constexpr int Uyruk = 21;
inline constexpr int OzurluKodu = 22;
inline constexpr int Sayi = 22;
// Not shown: the number of the school the row was read from.
inline constexpr int OkulNo = 23;
}  // namespace kolon

// The headings of the 22 columns.
const QStringList& BildirimBasliklari();

struct BildirimSatiri {
    QStringList hucreler = QStringList(kolon::Sayi);  // column n at index n - 1
    QString okulNo;

    QString hucre(int k) const { return hucreler.value(k - 1); }
    void setHucre(int k, const QString& metin) { hucreler[k - 1] = metin; }
    // The tick, as the readers test it: the trimmed column 1 is "1".
    bool isaretli() const { return hucre(kolon::Isaret).trimmed() == u"1"; }
};

using nuvri::OkulNumarasi;

// The date of day, month and year digits ("05", "09", "2024"); invalid when they are not
// digits or no date.
QDate TarihParcalari(QStringView gun, QStringView ay, QStringView yil);

// The rows of a notification grid (columns 1 to 22 and the hidden school number), top to
// bottom, and back. Writing sets the grid to exactly these rows.
QList<BildirimSatiri> IzgaradanOku(const grid::SpreadGrid& izgara);
void IzgarayaYaz(grid::SpreadGrid& izgara, const QList<BildirimSatiri>& satirlar);

// The ticked rows with every cell trimmed, as the printed list takes them.
QList<QStringList> IsaretliSatirlar(const QList<BildirimSatiri>& satirlar);

}  // namespace nuvri::isegiris
