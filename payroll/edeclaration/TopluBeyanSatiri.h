// One row of the combined e-declaration (the detail grid SPR_DETAY): 27 text cells, column 1 at
// index 0, filled by the gathering and read back from the grid by the file writers after the
// clerk's corrections. Also the drop-down lists of the grid and the cell formats.
#pragma once

#include "core/lib/DosyaDenetimi.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

namespace toplubeyan::kolon {
enum : int {
    Isaret = 1,
    KurumKodu,
    BelgeTuru,
    No,
    TcKimlikNo,
    Adi,
    Soyadi,
    IseGiris,
    IstenCikis,
    IstenCikisNedeni,
    PrimeEsasKazanc,
    PrimIkramiye,
    SgkGun,
    EksikGun,
    EksikGunNedeni,
    IstirahatCalismadi,
    VergiMatrahi,
    GelirVergisi,
    Agi,
    EngellilikOrani,
    CalisanTuru,
    CalisanSgkNo,
    MeslekKodu,
    KurumSgkNo,
    KanunNo,
    HizmetAy,
    HizmetYil,
    Sayi = HizmetYil
};
// The headings of columns 1 to 27.
const QStringList& Basliklar();
} // namespace toplubeyan::kolon

using TopluBeyanSatiri = QStringList;

namespace toplubeyan {

// A cell by its column number, where it stands in the row; empty past the row's end.
inline const QString& hucre(const TopluBeyanSatiri& satir, int kolonNo)
{
    return SatirHucresi(satir, kolonNo);
}

// The exit reasons of column 10: the empty entry, then "01-…" to "37-…".
const QStringList& CikisNedenleri();
// Column 15 offers the declaration desk's missing-day list (EksikGunNedenleri) and column 16
// its rest-period choices (IstirahatSecenekleri).

// The entry whose first two characters are the code, a one-digit code taken with its leading
// zero ("4" and "04" find "04-…"); the empty entry when the code is blank or no entry has it.
QString KodluSecenek(const QStringList& liste, const QString& kod);

// An amount as the grid shows it: two decimals after the machine's decimal comma, no thousands
// separator ("1234,50", "0,00").
QString IzgaraTutari(double tutar);
// A money cell read back: "1234,5", "1.234,50" and "1234.50" are all 1234.5; empty or
// non-numeric text is 0.
double HucreTutari(const QString& hucre);
// A whole-number cell ("30", " 7 "); empty or non-numeric text is 0.
int HucreSayisi(const QString& hucre);
// A money cell as the files write it, what its amount (HucreTutari) gives rounded to two
// decimals: after a point with no thousands separator for the XML file ("1234.50", "0.00"),
// with Turkish separators for the text file ("1.234,50", and `sifir` for 0 and for an amount past
// the Currency range, as money values are read). A cell of the plain forms with at most two
// decimals is written from its digits, without a number made of it.
QString XmlDosyaTutari(const QString& hucre);
QString TxtDosyaTutari(const QString& hucre, const QString& sifir);

} // namespace toplubeyan

} // namespace nuvri
