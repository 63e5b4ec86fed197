// The arithmetic and the keys of the grade grid: the shares and means a row's typed grades
// give, what a typed digit does to a cell, where Enter goes, and what a cell keeps when the
// user leaves it. Plain functions on texts; the window applies them to its grid.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// Columns of the grade grid SprOgrenci (from 1).
namespace puan_sutunu {
inline constexpr int Numara = 1;
inline constexpr int TcKimlik = 2;
inline constexpr int AdSoyad = 3;
inline constexpr int Sinif = 4;
inline constexpr int BeceriA = 5;    // typed skill grade
inline constexpr int BeceriB = 6;    // its 80 % share
inline constexpr int DosyaC = 7;     // typed work-file grade
inline constexpr int DosyaD = 8;     // its 20 % share
inline constexpr int Toplam = 9;     // skill total
inline constexpr int Donem1 = 10;    // workplace grade, term 1 (typed)
inline constexpr int Donem2 = 11;    // workplace grade, term 2 (typed)
inline constexpr int IsletmeYilSonu = 12;
inline constexpr int YilSonu = 13;   // year-end skill grade
inline constexpr int Isletme = 14;
inline constexpr int AlanDal = 15;
inline constexpr int Sayi = 15;
inline constexpr int IlkPuan = BeceriA; // the nine stored grades are columns 5 to 13
inline constexpr int SonPuan = YilSonu;
} // namespace puan_sutunu

// The four columns the user types into, in the order of the CHK_PUAN boxes.
inline const QList<int>& GirisSutunlari()
{
    static const QList<int> s{puan_sutunu::BeceriA, puan_sutunu::DosyaC, puan_sutunu::Donem1,
                              puan_sutunu::Donem2};
    return s;
}

// "0.00" in the Turkish number format: two decimals, decimal comma, a half rounded away from
// zero by the core's rounding ("68,00", "85,50").
QString PuanBicimle(double deger);

// The row arithmetic on one grade-grid row (15 texts, column n at index n-1): the shares B
// and D, the skill total, the workplace year-end and the year-end skill grade. A skill total
// made of B alone or D alone counts as absent in the year-end grade, as the stored grades were
// computed.
void SatirPuanlariniHesapla(QStringList& satir);

// A digit typed on a cell holding `eski`: the new text when the number it makes is at most 100
// ("0" then "7" gives "7"), nullopt when the cell keeps its text.
std::optional<QString> RakamEkle(const QString& eski, QChar rakam);

// What a grade cell keeps when the user leaves it: blank becomes empty; a text that is not a
// number, or whose leading number is outside 0 to 100, is emptied.
QString AyrilanHucre(const QString& metin);

// Where Enter goes from (satir, sutun) with the open entry columns in order: the next open
// column of the row; from the last one the first open column of the next row (of the same row
// on the last row); from a column that is not open, the first open column of the row. With no
// open column the cursor stays.
struct HucreKonumu {
    int satir = 0;
    int sutun = 0;
    bool operator==(const HucreKonumu&) const = default;
};
HucreKonumu EnterHedefi(const QList<int>& acikSutunlar, int satir, int sutun, int sonSatir);

} // namespace nuvri
