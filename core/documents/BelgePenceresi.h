// The frame of the document windows: a modal window over the main window that opens the
// databases when it opens and closes them on every way out (its exit button, Esc, the title
// bar's close), with the helpers its grids and buttons share. A window builds its controls,
// calls ac(), then fills its tick grids.
#pragma once

#include "core/documents/BelgeSorgulari.h"
#include "core/lib/GridHelpers.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class BelgePenceresi : public QDialog {
    Q_OBJECT
public:
    // The exit: the window's own steps, then the databases close and the window goes.
    void reject() override;

protected:
    // `ad` is the window's established name; its caption is the program's title.
    BelgePenceresi(const QString& ad, QWidget* ust);

    // Places the window over the main window and opens the databases.
    void ac();
    // Steps of the window's own before the databases close (nothing by default).
    virtual void cikisAdimlari() {}

    // The window's heading: bold, larger by the factor, centred, wrapped when long.
    QLabel* baslikEtiketi(const QString& metin, double oran = 1.3);
    QPushButton* dugme(const QString& ad, const QString& baslik);
    // "Ç&ıkış (Esc)": the exit.
    QPushButton* cikisDugmesi(const QString& ad);
    // The caption toggle that ticks and clears every row of the grid.
    QPushButton* isaretDugmesi(grid::SpreadGrid& izgara, const QString& ad,
                               const QString& baslik = QStringLiteral("Tümü İş&aretli"),
                               const IsaretDugmesiMetinleri& metinler = BelgeIsaretMetinleri());

    // Runs a read of the database; a database error is told to the user (false then).
    bool oku(const std::function<void()>& okuma);
    // Fills a tick grid with the keys a read gives.
    void isaretIzgarasiniDoldur(grid::SpreadGrid& izgara,
                                const std::function<QStringList()>& anahtarlar,
                                int anahtarSutunu = 2);
    // Empties the student grid and appends one row per student of the query, its cells from
    // `hucreler` (with the hourglass when asked). Rows read before an error stay.
    void ogrencileriListele(grid::SpreadGrid& izgara, const OgrenciSorgusu& sorgu,
                            const std::function<QStringList(const db::Recordset&)>& hucreler,
                            bool kumSaati);

private:
    bool m_kapandi = false;
};

} // namespace nuvri
