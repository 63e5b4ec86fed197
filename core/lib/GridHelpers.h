// The windows' helpers over the spread grid: reading and writing one cell without moving the
// cell the user sees, moving that cell, sorting, finding a row, filling a block, the colour
// presets, the export of a grid into a spreadsheet file in the data root, and the read-only
// list grids of the record windows with their active row.
// Rows and columns count from 1; row 0 is the column header row, column 0 the row headers.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QPushButton;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The text of (row, col); outside the grid an empty text. With the trim flag given and true
// the text goes through NullTrim, with the comma flag given and true every "," becomes ".".
// The grid's addressed and active cells stay where they were.
QVariant GETSPRTEXT(const grid::SpreadGrid& grid, long row, long col, std::optional<bool> kirp = std::nullopt,
                    std::optional<bool> virgulNokta = std::nullopt);

// Writes the value's text (Null as an empty text) into (row, col); row or column -1 stands
// for every row or column. The grid's addressed and active cells stay where they were.
void PutSprText(grid::SpreadGrid& grid, long row, long col, const QVariant& metin);

// Makes (row, col) the active cell. With the edit flag given, the cell's editor is open
// exactly when it is true; with the row-mode flag given, whole-row selection is on exactly
// when it is true.
void SprHucreyeGit(grid::SpreadGrid& grid, long row, long col, std::optional<bool> duzenle = std::nullopt,
                   std::optional<bool> satirModu = std::nullopt);

// Sorts rows 1..MaxRows by the column; order 2 is descending, any other ascending.
void SpreadKolonSirala(grid::SpreadGrid& grid, long kolon, long sira = 1);

// Sorts rows 1..MaxRows ascending by the columns, the first one the first key.
void SpreadCokluSirala(grid::SpreadGrid& grid, const QList<int>& kolonlar);

// The first row from 1 to MaxRows other than `atla` whose cell in the column, trimmed, equals
// the text, trimmed; 0 when there is none.
long SpreadSatirBul(const grid::SpreadGrid& grid, const QString& metin, long kolon, long atla);

// Writes the text into every cell of rows ilkSatir..sonSatir, columns ilkKolon..sonKolon
// (a first column of 0 means 1).
void SprBlokDoldur(grid::SpreadGrid& grid, long sonSatir, long sonKolon, long ilkKolon, const QString& metin,
                   long ilkSatir = 1);

// Sets the back colour of (row, col), or its text colour when the fore flag is given (its
// value does not matter, as in every caller). Colours are Windows colour numbers.
void SpreadHucreRengi(grid::SpreadGrid& grid, long row, long col, long renk, std::optional<bool> yazi = std::nullopt);

// A list grid of a window: the headings and widths (characters of the grid's font) of its
// columns, every column static, the light colours; with the mark flag column 1 is a check
// column.
grid::SpreadGrid* SutunluListeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar,
                                const QList<double>& genislikler, bool isaretSutunu = false);

// A read-only list grid of a window: its objectName, the headers, no row yet, light colours.
grid::SpreadGrid* ListeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar);

// Column headers from 1 on, and as many columns as there are headers.
void IzgaraBasliklari(grid::SpreadGrid& izgara, const QStringList& basliklar);

// Makes every column of the grid read-only (the lists are filled by the program).
void IzgarayiKilitle(grid::SpreadGrid& izgara);

// The first row of a grid whose cell in `kolon`, trimmed, equals `metin` (Turkish case
// ignored); 0 when none.
int IzgaraSatiriBul(const grid::SpreadGrid& izgara, const QString& metin, int kolon = 1);

// The active row of the grid when it is one of the list's rows; 0 otherwise.
int AktifSatir(const grid::SpreadGrid& izgara);
// Writes `metinler` into columns 1, 2, ... of the active row, when there is one.
void AktifSatiraYaz(grid::SpreadGrid& izgara, const QStringList& metinler);
// Deletes the active row, when there is one.
void AktifSatiriSil(grid::SpreadGrid& izgara);
// Appends an empty row, makes its first cell the active one and returns its number.
int IzgarayaSatirEkle(grid::SpreadGrid& izgara);

// The captions of a tick-all button: the (trimmed) captions on which a press ticks every row,
// those on which it clears every row, and the captions it shows afterwards.
struct IsaretDugmesiMetinleri {
    QStringList isaretle;
    QStringList kaldir;
    QString isaretlenince;
    QString kaldirilinca;
};

// "Tümü İş&aretli" ticks, "Tümü İş&aretsiz" clears; after clearing the caption reads
// "Tümü İş&aretli  " (two trailing blanks, ignored by the trimmed comparison).
const IsaretDugmesiMetinleri& TumuIsaretliMetinleri();
// The same toggle whose design caption "&Tümü İşaretli" also ticks, as the document windows'
// buttons read when they open.
const IsaretDugmesiMetinleri& BelgeIsaretMetinleri();
// The student grid's toggle of the windows whose button names both actions with "&Tümü":
// "&Tümü İşaretli" ticks and then reads "&Tümü İşaretsiz", which clears and then reads
// "&Tümü İşaretli  " (two trailing blanks).
const IsaretDugmesiMetinleri& OgrenciIsaretMetinleri();

// The "Tümü İş&aretli" / "Tümü İş&aretsiz" button of a tick column (column 1): its caption
// says what a press writes into every row ("1", or "0"; any other caption writes an empty
// tick) and then names the next press. A grid without rows is left alone.
void TumunuIsaretleDegistir(grid::SpreadGrid& grid, QPushButton& dugme);
void TumunuIsaretleDegistir(grid::SpreadGrid& grid, QPushButton& dugme, const IsaretDugmesiMetinleri& metinler);

// Light orange headers and corner, light yellow (or the given) selection with black text.
void SpreadRenkleri(grid::SpreadGrid& grid, std::optional<long> secimRengi = std::nullopt);
// Grey headers and corner, black selection with white text.
void SpreadRenkleriKoyu(grid::SpreadGrid& grid);

// Writes the grid as a spreadsheet (sheet "Sayfa1") to <data root>/<dosyaAdi>; with the
// header flag the first row is a copy of the column headers in the given colours. The grid
// itself does not change. On success the user is told where the file is and it is opened
// with its default program; on failure the user is told what failed. True when written.
bool SpreadExcelAktar(const grid::SpreadGrid& grid, const QString& dosyaAdi, bool baslik, long arkaRenk,
                      long yaziRengi);

}  // namespace nuvri
