// The printing side of the document windows: a layout reads the window's grid through the
// report engine's row source, one ticked row per record, in grid order. Two ways to print:
// - grid walk: the layout runs once and gives one record per ticked row (IzgaraBelgeIsleyicisi
//   with ISLEM_ROW 0);
// - per student: the window runs the student's layouts once per ticked row with ISLEM_ROW set
//   to that row and gathers their pages in the collector (IsaretliSatirlaraBas).
// The preview is modal over the window, so the grid does not change while a layout reads it.
#pragma once

#include "core/documents/BelgeSorgulari.h"
#include "platform/report/ReportHandler.h"
#include "platform/report/RowSource.h"

#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>

class QAbstractButton;
class QLabel;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::report {
class Collector;
}

namespace nuvri {

// The rows of a grid as the report engine's row source gives them.
class IsaretliSatirOkuyucu {
public:
    explicit IsaretliSatirOkuyucu(const grid::SpreadGrid& izgara);

    // Back before the first row.
    void basaDon();
    // To the next row whose column 1 reads exactly "1" (a layout never trims the tick); false
    // after the last row.
    bool sonraki();
    // To the given row (from 1), ticked or not; false when the grid has no such row.
    bool satiraGit(int satir);
    // How many rows are ticked (column 1 exactly "1").
    int isaretliSayisi() const;
    // The current row from 1; 0 before the first.
    int satir() const { return m_kaynak.currentRow() + 1; }
    // A cell of the current row, trimmed, and as it stands.
    QString hucre(int sutun) const { return hamHucre(sutun).trimmed(); }
    QString hamHucre(int sutun) const;

private:
    // Cells are read by position: a grid may carry column heads such as "9" or "10" that would
    // otherwise be taken for another column's number.
    QPointer<const QAbstractItemModel> m_model;
    report::ModelRowSource m_kaynak;
};

// The handler of a layout that prints the ticked rows of a window's grid: each record is one
// row, filled by satiriDoldur. With ISLEM_ROW set, the layout prints that row alone.
class IzgaraBelgeIsleyicisi : public report::ReportHandler {
public:
    explicit IzgaraBelgeIsleyicisi(const grid::SpreadGrid& izgara);

    int ISLEM_ROW() const { return m_islemRow; }
    void setISLEM_ROW(int satir) { m_islemRow = satir; }
    // A per-student print, which runs a fresh handler for each ticked row, finds every row's
    // student in the print's one index (which must outlive the handler's runs).
    void baskininOgrencileri(CalismaOgrencileri& ogrenciler) { m_baskininOgrencileri = &ogrenciler; }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    // The ticked rows (one for ISLEM_ROW).
    int recordCount(report::Report& rapor) override;

protected:
    // Fills the layout's fields for the row the reader stands on.
    virtual void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) = 0;

    // The student of a printed row, as BelgeOgrencisiBul finds him: while the layout walks the
    // grid, through a BelgeOgrencisiDizini read at the run's first lookup (one pass over the
    // students per run, not per row); for the one row of ISLEM_ROW, by the query itself, unless
    // the print gave its index (baskininOgrencileri).
    BelgeOgrencisi belgeOgrencisi(const QString& numara, const QString& adi,
                                  const QString& soyadi);
    BelgeOgrencisi belgeOgrencisi(const QString& numara);

private:
    // The index the row's student is found in; none for ISLEM_ROW's row alone.
    const BelgeOgrencisiDizini* ogrenciDizini();

    IsaretliSatirOkuyucu m_okuyucu;
    CalismaOgrencileri m_ogrenciler;
    CalismaOgrencileri* m_baskininOgrencileri = nullptr;
    int m_islemRow = 0;
    bool m_islemRowVerildi = false;
};

// Sets the value of the layout's control of that name, when the layout has one.
void BelgeAlaniYaz(report::Report& rapor, const QString& ad, const QVariant& deger);

// Clears the picture control, then gives it the picture file at `yol` (the school's logo,
// a student's photo); an empty path, a missing file or one that is no picture prints nothing.
void BelgeResmiYaz(report::Report& rapor, const QString& ad, const QString& yol);

// Shows the built-in layout reports/<klasor>/<ad>.xml run by the handler in its preview,
// modally over `ust`; `disaAktarmaAdi` names its exports. A layout that cannot be read and a
// database error while the pages are built are told to the user.
void BelgeyiOnizle(const QString& klasor, const QString& ad, report::ReportHandler& isleyici,
                   const QString& disaAktarmaAdi, QWidget* ust);

// The progress a per-student print shows: the frame shown during the run, the picture box of
// the bar, the status label that names the student being printed and the button that stops the
// print. Without a frame the print shows its progress in the please-wait window.
struct BaskiGostergesi {
    QWidget* cerceve = nullptr;
    QLabel* cubuk = nullptr;
    QLabel* durum = nullptr;
    QAbstractButton* iptal = nullptr;
};

// Per-student printing: for every ticked row of the grid (column 1 exactly "1"), in grid
// order, the bar shows the share of ticked rows begun (the k-th of n: k/n), the status label
// the number in `numaraSutunu`, and `ogrenciSayfalari(satir, toplayici)` appends that
// student's pages (layouts run with ISLEM_ROW = satir, pages the same for everyone copied
// in). Then one preview shows the collector's pages over `ust`, and the progress is reset and
// hidden. A print the clerk stops (the frame's "İptal") shows nothing. With no ticked row, or a
// stopped print, false is returned.
bool IsaretliSatirlaraBas(
    const grid::SpreadGrid& izgara, int numaraSutunu,
    const std::function<void(int satir, report::Collector& toplayici)>& ogrenciSayfalari,
    const BaskiGostergesi& gosterge, QWidget* ust);
// The same, with the pages that are the same for every student made once by `ortakSayfalar`
// (after the progress shows 0 and before the first student); the per-student step then
// appends copies of them.
bool IsaretliSatirlaraBas(
    const grid::SpreadGrid& izgara, int numaraSutunu, const std::function<void()>& ortakSayfalar,
    const std::function<void(int satir, report::Collector& toplayici)>& ogrenciSayfalari,
    const BaskiGostergesi& gosterge, QWidget* ust);

// The built-in layouts of one print, each read once and run afresh (a new copy of the layout,
// the handler given) whenever a student needs it, so no page keeps what the previous
// student's run wrote into the layout. Reading a layout throws report::LayoutError.
class BaskiDuzenleri {
public:
    explicit BaskiDuzenleri(QString klasor) : m_klasor(std::move(klasor)) {}

    // The pages of one run of reports/<klasor>/<ad>.xml with the handler (none: the layout
    // as it stands, one record).
    report::Document calistir(const QString& ad, report::ReportHandler* isleyici = nullptr);

private:
    QString m_klasor;
    std::map<QString, report::Layout> m_duzenler;
};

} // namespace nuvri
