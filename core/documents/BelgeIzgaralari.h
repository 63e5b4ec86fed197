// The grids of the document windows: tick grids of classes, fields, branches or workplaces
// (column 1 the tick, a key column), the student grid with its standard columns, and what
// the user does to them: tick all (a caption toggle or a pair of pictures), sort by a
// heading, add a row with Enter.
//
// A row counts as ticked when its column 1 reads exactly "1"; windows that trim the cell
// first say so with IsaretOkuma::Kirpilmis. Printing (IzgaraBelgesi.h) never trims.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QToolButton;
class QStackedLayout;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

enum class IsaretOkuma { Aynen, Kirpilmis };

// Columns of the standard student grid.
namespace ogrenci_sutunu {
inline constexpr int Isaret = 1;
inline constexpr int Numara = 2;
inline constexpr int Adi = 3;
inline constexpr int Soyadi = 4;
inline constexpr int Sinif = 5;
inline constexpr int AlanDal = 7;
inline constexpr int Isyeri = 8;
inline constexpr int Standart = 8; // the last standard column
} // namespace ogrenci_sutunu

bool IsaretliMi(const grid::SpreadGrid& izgara, int satir, IsaretOkuma okuma = IsaretOkuma::Aynen);
// The ticked rows, in grid order.
QList<int> IsaretliSatirlar(const grid::SpreadGrid& izgara, IsaretOkuma okuma = IsaretOkuma::Aynen);
// The trimmed texts of the key column in the ticked rows, in grid order.
QStringList IsaretliAnahtarlar(const grid::SpreadGrid& izgara, int anahtarSutunu,
                               IsaretOkuma okuma = IsaretOkuma::Aynen);

// Appends a row and writes the cells from column 1 on; returns the new row.
int SatirEkle(grid::SpreadGrid& izgara, const QStringList& hucreler);

// A tick grid: column 1 a tick the user clicks, then the headed columns (widths in
// characters of the grid's font).
grid::SpreadGrid* IsaretIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar,
                                 const QList<double>& genislikler);
// Empties the grid and adds one unticked row ("0") per key, the key in its column.
void IsaretIzgarasiDoldur(grid::SpreadGrid& izgara, const QStringList& anahtarlar,
                          int anahtarSutunu = 2);

// The student grid: the standard columns "SEÇ", "ÖĞRENCİ NO", "ADI", "SOYADI", "SINIFI",
// an empty column (hidden), "ALANI/DALI", "İŞYERİ ADI", then the window's own columns from
// 9 on. Student numbers sort by their value.
grid::SpreadGrid* OgrenciIzgarasi(QWidget* ust, const QString& ad,
                                  const QStringList& ekBasliklar = {},
                                  const QList<double>& ekGenislikler = {});

// Sorts every row ascending by the columns in turn (ties keep their order) and clears the
// marked block.
void IzgarayiSirala(grid::SpreadGrid& izgara, const QList<int>& sutunlar);
// A click on the heading of a column below `sinir` sorts by that column, then by the tick;
// other columns do nothing. True when it sorted.
bool BaslikIleSirala(grid::SpreadGrid& izgara, int sutun, int sinir);
// Connects the grid's heading clicks to BaslikIleSirala.
void BaslikSiralamasiKur(grid::SpreadGrid& izgara, int sinir);
// The keys of a rotating sort: the chosen column up to the last, then the first up to the one
// before the chosen one.
QList<int> DonerSiraSutunlari(int secilen, int ilk, int son);

// Enter pressed in the grid appends one empty row (unticked) at its end.
void EnterIleSatirEklensin(grid::SpreadGrid& izgara);

// The pair of pictures lying on each other that ticks or clears every row of a grid: the
// picture in front offers the action; a click writes "1" (or "0") into every row and brings
// the other picture to the front. A grid without rows is not written, but the pictures
// still swap.
class IsaretResimCifti : public QWidget {
    Q_OBJECT
public:
    // The two pictures get the names given (the select picture in front at first).
    IsaretResimCifti(grid::SpreadGrid& izgara, const QString& secAdi, const QString& kaldirAdi,
                     QWidget* ust = nullptr);

    QToolButton* secResmi() const { return m_sec; }
    QToolButton* kaldirResmi() const { return m_kaldir; }
    // Whether the select picture is in front.
    bool secOnde() const;
    // After the rows were listed with the given tick: the picture that offers the opposite
    // comes to the front.
    void eslestir(const QString& ilkIsaret);

private:
    void yaz(const QString& isaret, QToolButton* onde);

    QPointer<grid::SpreadGrid> m_izgara;
    QToolButton* m_sec = nullptr;
    QToolButton* m_kaldir = nullptr;
    QStackedLayout* m_yigin = nullptr;
};

} // namespace nuvri
