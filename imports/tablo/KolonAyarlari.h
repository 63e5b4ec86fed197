// Which sheet column holds which field of the student and workplace imports: the settings
// grids (label, column number), their .SS3 files in the program's Data folder, the sheet scan
// that fills an import's row grid, and the last-delimiter split the importers share.
#pragma once

#include "platform/db/Database.h"
#include "platform/office/SheetReader.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::tablo {

constexpr int kOgrenciAyarSatiri = 37;
constexpr int kIsletmeAyarSatiri = 32;

// Labels of the settings rows (row 1: the start row), and the student defaults ("" = unset).
const QStringList& OgrenciAyarEtiketleri();
const QStringList& OgrenciAyarVarsayilanlari();
const QStringList& IsletmeAyarEtiketleri();

// The settings files: <program>/Data/OgrenciExcelKolonlari.SS3, IsletmeExcelKolonlari.SS3.
QString OgrenciAyarDosyasi();
QString IsletmeAyarDosyasi();

// A settings grid: column 1 the locked labels, column 2 the numbers (defaults when given).
void AyarIzgarasiKur(grid::SpreadGrid& g, const QStringList& etiketler,
                     const QStringList& varsayilanlar = {});
// Students: the file is loaded into the hidden twin, then as many rows as the twin has are
// copied into the visible grid; the rest keep their defaults.
void OgrenciKolonAyarlariniYukle(grid::SpreadGrid& gorunen, grid::SpreadGrid& kontrol,
                                 const QString& dosya);
// Workplaces: the file is taken only when it has exactly 32 rows.
void IsletmeKolonAyarlariniYukle(grid::SpreadGrid& gorunen, grid::SpreadGrid& kontrol,
                                 const QString& dosya);

// The numbers of column 2, indexed by settings row (index 0 unused); not a number gives 0.
std::vector<int> KolonNumaralari(const grid::SpreadGrid& ayarlar);

// The rows of one scan: the texts of the row grid's columns 1.. and the sheet row each came from.
struct TaramaSonucu {
    std::vector<QStringList> satirlar;
    std::vector<int> sayfaSatirlari;
};
// Reads from the start row (settings row 1; 0 gives 1) until `durma` key cells in a row are
// empty; settings row k (from 2) fills column k-1 of a row, only when its number is 1 or more.
TaramaSonucu SayfaTara(const office::SheetData& sayfa, const std::vector<int>& kolonlar,
                       int anahtarSatiri, int durma);

// Splits at the last delimiter: before it (a trailing blank removed) and after it, trimmed;
// without the delimiter the whole text and "".
void SonAyiracaGoreBol(const QString& metin, const QString& ayirac, QString& birinci,
                       QString& ikinci);

// Adds the row keyed by `anahtar` in `anahtarAlani` with the fields given, or sets those
// fields of the row that has it.
void AnahtarliSatirYaz(db::Database& db, const QString& tablo, const QString& anahtarAlani,
                       const QVariant& anahtar, const QStringList& alanlar,
                       const QVariantList& degerler);

} // namespace nuvri::tablo
