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

// The attendance import's settings: ten column numbers kept as texts (boxes 0 to 9), fields 1
// to 5 for the detailed layout, 6 to 10 for the bulk one.
constexpr int kDevamsizlikAyarSayisi = 10;
const QStringList& DevamsizlikAyarVarsayilanlari(); // 3 4 9 12 14 1 3 12 14 15
// <program>/ayarlar.txt.
QString DevamsizlikAyarDosyasi();
// The first line's "@"-separated pieces (missing ones empty); the defaults when there is no file.
QStringList DevamsizlikAyarlariniOku(const QString& dosya);
// One line: each text followed by "@". False when the file cannot be written (an earlier file
// is then left as it was).
bool DevamsizlikAyarlariniYaz(const QString& dosya, const QStringList& kutular);

// Adds the row keyed by `anahtar` in `anahtarAlani` with the fields given, or sets those
// fields of the row that has it.
void AnahtarliSatirYaz(db::Database& db, const QString& tablo, const QString& anahtarAlani,
                       const QVariant& anahtar, const QStringList& alanlar,
                       const QVariantList& degerler);

} // namespace nuvri::tablo
