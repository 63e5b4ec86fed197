// The declaration desk's settings files in the program folder: the persons on the first page
// of the premium document (IlkSayfa.Ini), the default exit reason (istencikis.ini), the accrual
// reason letter (EBILDIRGE.INI, one line) and the document-type grid (BTKN.SS3, the grid's own
// file, which the combined e-declaration of the payroll loads into a grid of the same four
// columns). Every file is written through a temporary file renamed into place.
#pragma once

#include <QString>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// `[Bildirge] KacKisi` of IlkSayfa.Ini; "7" when missing or blank.
QString IlkSayfaKisiSayisiOku();
bool IlkSayfaKisiSayisiYaz(const QString& kisiSayisi);

// `[İŞTENÇIKIŞ] Nedeni` of istencikis.ini: the position (0 to 22) of the default exit reason;
// a position outside the list is not written.
bool CikisNedeniSirasiYaz(int sira);

// The accrual reason letter of EBILDIRGE.INI (its first line, trimmed); the file is created
// holding "A" when it does not exist.
QString TahakkukNedeniOku();
bool TahakkukNedeniYaz(const QString& harf);

// The type grid: four columns (mark, code, type, law number) and the six fixed rows.
void BelgeTuruIzgarasiniHazirla(grid::SpreadGrid& izgara);
// Loads BTKN.SS3 into the grid when the file exists and holds the six rows of four columns;
// anything else leaves the grid as it was. True when loaded.
bool BelgeTuruDuzeniYukle(grid::SpreadGrid& izgara);
// Saves the grid's cells (data only) to BTKN.SS3.
bool BelgeTuruDuzeniKaydet(const grid::SpreadGrid& izgara, QString* hata = nullptr);

// The file paths, in the program folder of the working context.
QString IlkSayfaDosyasi();
QString IstenCikisDosyasi();
QString TahakkukDosyasi();
QString BelgeTuruDosyasi();

} // namespace nuvri
