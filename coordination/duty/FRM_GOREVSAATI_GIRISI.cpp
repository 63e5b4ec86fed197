// The lesson-hour window.
#include "coordination/duty/FRM_GOREVSAATI_GIRISI.h"

#include "coordination/duty/GorevSaatleri.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/settings/DersSaatiTablosu.h"
#include "platform/grid/SpreadGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

// Lets the clerk edit start and end times in a two-column grid and store them in the lesson-hour
// file. The constructor builds the grid, connects it and loads the file through satirlariYukle;
// Kaydet gathers the rows, hands them to the file code and shows the result. Edited times are
// tidied as soon as a cell changes. Enter walks through the cells and adds a row at the end, while
// Insert and Delete are caught by an event filter on the grid's inner table, where the key presses
// arrive.
FRM_GOREVSAATI_GIRISI::FRM_GOREVSAATI_GIRISI(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_GOREVSAATI_GIRISI"));
    setWindowTitle(QStringLiteral("Görev Günleri için Başlangıç Bitiş Saatlerinin Girişi"));

    auto* baslik = new QLabel(
        QStringLiteral("Koordinatör Öğretmenlerin Görev Günleri için Başlangıç ve Bitiş Saatleri"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    baslik->setWordWrap(true);
    QFont yazi = baslik->font();
    yazi.setBold(true);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);

    m_saatler = new grid::SpreadGrid(this);
    m_saatler->setObjectName(QStringLiteral("V1"));
    IzgaraBasliklari(*m_saatler, {QStringLiteral("Başlangıç Saati"), QStringLiteral("Bitiş Saati")});
    m_saatler->setColWidth(1, 18);
    m_saatler->setColWidth(2, 18);
    m_saatler->applyLightColours();
    m_saatler->table()->installEventFilter(this);

    auto* ipucu = new QLabel(QStringLiteral("Saatleri SS:DD biçiminde giriniz (0830 yazılırsa 08:30 olur). "
                                            "Insert satır ekler, Delete satırı siler."),
                             this);
    ipucu->setWordWrap(true);

    m_kayit = DugmeOlustur(this, QStringLiteral("&Kayıt"), QStringLiteral("Command2"));
    m_cikis = DugmeOlustur(this, QStringLiteral("&Çıkış"), QStringLiteral("Command1"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_kayit);
    dugmeler->addWidget(m_cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(m_saatler, 1);
    duzen->addWidget(ipucu);
    duzen->addLayout(dugmeler);

    connect(m_kayit, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_saatler, &grid::SpreadGrid::enterPressed, this, [this](int r, int c) { enterBasildi(r, c); });
    // A typed time is normalised at once ("0830" becomes "08:30").
    connect(m_saatler, &grid::SpreadGrid::cellChanged, this, [this](int r, int c) {
        m_saatler->setText(r, c, SaatDuzenle(m_saatler->text(r, c)));
    });

    satirlariYukle();
    resize(440, 560);
    // Fixes the window at the size just set, so resize has to come first.
    setFixedSize(size());
    FormuEkranaOrtala(this);
}

// Vector entries count from 0 and grid rows from 1, so row 8 shows satirlar[7]. Rows beyond the
// file's last line get no text here.
void FRM_GOREVSAATI_GIRISI::satirlariYukle()
{
    const std::vector<GorevSaatiSatiri> satirlar = GorevSaatleriOku(GorevSaatleriDosyaYolu());
    // Room for every period of the day even when the file has fewer lines.
    m_saatler->setMaxRows(std::max<int>(static_cast<int>(satirlar.size()), DersSaatiTablosu::kEnFazlaDersSaati));
    for (int r = 1; r <= static_cast<int>(satirlar.size()); ++r) {
        m_saatler->setText(r, 1, satirlar[static_cast<size_t>(r - 1)].baslangic);
        m_saatler->setText(r, 2, satirlar[static_cast<size_t>(r - 1)].bitis);
    }
    m_saatler->goToCell(1, 1);
}

// Collects the rows up to maxRows, blank ones included, with row r stored at index r - 1. The same
// index brings each pair back to its row after the save.
void FRM_GOREVSAATI_GIRISI::Kaydet()
{
    std::vector<GorevSaatiSatiri> satirlar;
    for (int r = 1; r <= m_saatler->maxRows(); ++r)
        satirlar.push_back({m_saatler->text(r, 1), m_saatler->text(r, 2)});
    // The times are normalised inside this vector, which is why the loop below reads it and not
    // the grid.
    GorevSaatleriKaydet(satirlar);
    // The grid shows the times as they were normalised, stored or not.
    for (int r = 1; r <= static_cast<int>(satirlar.size()); ++r) {
        m_saatler->setText(r, 1, satirlar[static_cast<size_t>(r - 1)].baslangic);
        m_saatler->setText(r, 2, satirlar[static_cast<size_t>(r - 1)].bitis);
    }
}

// Moves from the start time to the end time, then to the next row's start time. From cell (10, 2)
// of a ten-row grid the row count becomes 11 and the cursor lands on (11, 1).
void FRM_GOREVSAATI_GIRISI::enterBasildi(int satir, int kolon)
{
    if (satir < 1)
        return;
    if (kolon == 1) {
        m_saatler->goToCell(satir, 2);
        return;
    }
    // The row is added before the move, so row satir + 1 exists even when Enter was pressed in the
    // last one.
    m_saatler->setMaxRows(m_saatler->maxRows() + 1);
    m_saatler->goToCell(satir + 1, 1);
}

void FRM_GOREVSAATI_GIRISI::SatirEkle()
{
    if (m_saatler->maxRows() == 0)
        return;
    // An active row below 1 is raised to 1, so the new row then goes in at the top.
    const int satir = std::max(1, m_saatler->activeRow());
    m_saatler->insertRows(satir);
    m_saatler->goToCell(satir, std::max(1, m_saatler->activeCol()));
}

void FRM_GOREVSAATI_GIRISI::SatirSil()
{
    if (m_saatler->maxRows() == 0 || m_saatler->activeRow() < 1)
        return;
    // Remembered before the deletion, which can change the active row.
    const int satir = m_saatler->activeRow();
    m_saatler->deleteRows(satir);
    // After deleting row 5 of 5, four rows remain and min(5, 4) puts the cursor on row 4. Deleting
    // the only row leaves no cell to go to.
    if (m_saatler->maxRows() > 0)
        m_saatler->goToCell(std::min(satir, m_saatler->maxRows()), std::max(1, m_saatler->activeCol()));
}

// Insert and Delete act on whole rows only while no cell is being edited; in edit mode they go on
// as ordinary keys. Returning true stops the event, so the table does not handle the key as well.
bool FRM_GOREVSAATI_GIRISI::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_saatler->table() && event->type() == QEvent::KeyPress && !m_saatler->editMode()) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_Insert) {
            SatirEkle();
            return true;
        }
        if (tus == Qt::Key_Delete) {
            SatirSil();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace nuvri
