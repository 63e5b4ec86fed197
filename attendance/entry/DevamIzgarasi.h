// What the entry windows do alike to their grids and labels: the day columns of the working
// period, a row's day cells written and read back with their colours, the insurance totals of
// a row with the reason when they are not computed, and the code and colour legends.
#pragma once

#include "attendance/entry/OgretmenDevamGirisi.h"

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The day numbers of the period as headers of the day columns (position 1 in column
// `ilkSutun`) of one or two grids; on the first grid the columns of closed positions are grey
// and locked and the others white and open. The labels get the period's texts.
void GunSutunlariniHazirla(grid::SpreadGrid& izgara, int ilkSutun, grid::SpreadGrid* ikinci = nullptr,
                           int ikinciIlkSutun = 0, QLabel* yilAy = nullptr, QLabel* calismaAraligi = nullptr);

// The student grid of an entry window ("sprOgrenci"): the columns before the day columns with
// their widths in characters, the 31 narrow day columns, the columns after them; no row yet,
// light colours, headings on up to two lines, the number column sorting by value.
grid::SpreadGrid* DevamOgrenciIzgarasi(QWidget* ust, const QStringList& onBasliklar, const QList<double>& genislikler,
                                       const QStringList& arkaBasliklar, int noSutunu);
// Widens every shown column of columns `ilk` to `son` (-1: the last) whose heading would not
// fit (never narrows one); with `kelimeKelime` the headings wrap onto two lines.
void BasliklariSigdir(grid::SpreadGrid& izgara, bool kelimeKelime = false, int ilk = 1, int son = -1);
// Makes the grid at least as wide as its columns.
void IzgaraGenisliginiSabitle(grid::SpreadGrid& izgara);

// The bold label of the working month or period (LBL_YIL_AY, LBL_CALISMA_ARALIGI).
QLabel* DonemEtiketi(QWidget* ust, const QString& ad);

// A row's 31 day cells: the codes with their background colours.
void GunHucreleriniYaz(grid::SpreadGrid& izgara, int satir, int ilkSutun, const DonemHucreleri& hucreler);

// While it lives, the grid's cells change without telling the view cell by cell: a list is
// filled, then shown once. Rows are added before, not while it lives.
class IzgaraDolumu {
public:
    explicit IzgaraDolumu(grid::SpreadGrid& izgara);
    ~IzgaraDolumu();
    IzgaraDolumu(const IzgaraDolumu&) = delete;
    IzgaraDolumu& operator=(const IzgaraDolumu&) = delete;

private:
    grid::SpreadGrid& m_izgara;
    bool m_onceki;
};

// A cell's text, background, text colour and lock, each written only when it changes: a list
// of hundreds of rows is filled without a signal for every cell that stays as it is.
void HucreMetni(grid::SpreadGrid& izgara, int satir, int sutun, const QString& metin);
void HucreRengi(grid::SpreadGrid& izgara, int satir, int sutun, const QColor& renk);
void HucreYaziRengi(grid::SpreadGrid& izgara, int satir, int sutun, const QColor& renk);
void HucreKilidi(grid::SpreadGrid& izgara, int satir, int sutun, bool kilitli);
// The codes of a row's day cells, trimmed, and the colours of their backgrounds.
GunMetinleri GunKodlariniOku(const grid::SpreadGrid& izgara, int satir, int ilkSutun);
GunRenkleri GunRenkleriniOku(const grid::SpreadGrid& izgara, int satir, int ilkSutun);

// Columns of the five insurance totals from `ilkSutun` on: absence, leave and report days
// empty for 0, missing and insured days as numbers; when the totals are not all computed, the
// insured-days cell carries the reason as its note.
void SgkToplamlariniYaz(grid::SpreadGrid& izgara, int satir, int ilkSutun, const SgkAyToplamlari& t);
// A count, or an empty cell for 0.
QString BosSifir(int sayi);

// The code list of a window (the blank entry first).
QComboBox* KodListesi(QWidget* ust, DevamKodKumesi kume);

// The legend of codes (one label per line given) and of colours ("Tatil", "Okul",
// "İşletme"), laid out in a column.
QWidget* DevamLejandi(QWidget* ust, const QStringList& kodSatirlari);

// A fixed note of a window, wrapped.
QLabel* DevamNotu(QWidget* ust, const QString& metin);

// The notes on continuous absence and on semester days the entry windows show.
QString SurekliDevamsizNotu();
QString SomestirNotu();

} // namespace nuvri
