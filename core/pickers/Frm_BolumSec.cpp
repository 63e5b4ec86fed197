// The field picker window.
#include "core/pickers/Frm_BolumSec.h"

#include "core/lib/GridHelpers.h"
#include "core/pickers/BolumSecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// The window's measures were set in twips; 15 twips make a pixel on the screens it was made for.
constexpr int piksel(int twips)
{
    // Whole-number division drops the rest: 4000 twips give 266 pixels, 200 give 13 and 50 give 3.
    return twips / 15;
}

constexpr long kSecimRengi = 16768420;  // &H00FFDDA4&

}  // namespace

Frm_BolumSec::Frm_BolumSec(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_BolumSec"));
    setWindowTitle(QStringLiteral("ALAN BİLGİLERİ"));

    // Label, frame and button get no layout in the window itself; boyutlandir places them at the
    // first showing. Only the grid inside the frame has one.
    m_etiket = new QLabel(QStringLiteral("Öğrencilerin görüntüleneceği bölümü seçiniz."), this);
    m_etiket->setObjectName(QStringLiteral("Label1"));
    m_cerceve = new QGroupBox(this);
    m_cerceve->setObjectName(QStringLiteral("Frame1"));
    m_izgara = new grid::SpreadGrid(m_cerceve);
    m_izgara->setObjectName(QStringLiteral("vaSpread1"));
    auto* cerceveDuzeni = new QVBoxLayout(m_cerceve);
    cerceveDuzeni->setContentsMargins(piksel(50), piksel(50), piksel(50), piksel(50));
    cerceveDuzeni->addWidget(m_izgara);
    m_cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    m_cikis->setObjectName(QStringLiteral("Command1"));
    m_cikis->setAutoDefault(false);

    // The Qt table counts from 0 and SpreadGrid from 1, so a click on the first cell (0, 0)
    // arrives as (1, 1). A single click is enough to choose and close.
    connect(m_izgara->table(), &QTableWidget::cellClicked, this,
            [this](int satir, int kolon) { HucreSec(satir + 1, kolon + 1); });
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_BolumSec::FormuYukle()
{
    // Clearing the last choice here makes Ogr_Bolum() empty when the user leaves without choosing.
    m_ogrBolum.clear();
    m_izgara->setMaxRows(0);
    m_izgara->setMaxCols(1);
    m_izgara->setColumnType(1, grid::CellType::Static);
    m_izgara->setColWidth(1, 30);
    m_izgara->setText(0, 1, QStringLiteral("BÖLÜM ADI"));
    SpreadRenkleri(*m_izgara, kSecimRengi);
    // On an error the message appears and the grid keeps its heading without rows; exec still
    // shows the window.
    QStringList bolumler;
    try {
        bolumler = BolumListesiOku(ogrenciDb());
    } catch (const db::Error& hata) {
        ui::messageBox(hata.message(), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    m_izgara->setMaxRows(static_cast<int>(bolumler.size()));
    for (int i = 0; i < bolumler.size(); ++i)
        m_izgara->setText(i + 1, 1, bolumler.at(i));
}

int Frm_BolumSec::exec()
{
    // Loading comes first because the first showing measures the grid, whose column width is set
    // there.
    FormuYukle();
    return QDialog::exec();
}

void Frm_BolumSec::HucreSec(int satir, int kolon)
{
    // Only real list rows count; the heading is row 0.
    if (satir < 1 || satir > m_izgara->maxRows())
        return;
    m_ogrBolum = m_izgara->text(satir, kolon);
    accept();
}

void Frm_BolumSec::showEvent(QShowEvent* event)
{
    // The size is worked out once per window. The flag is set before the work, so a show event
    // arriving during it would not start it again.
    if (!m_boyutlandi) {
        m_boyutlandi = true;
        boyutlandir();
    }
    QDialog::showEvent(event);
}

void Frm_BolumSec::boyutlandir()
{
    // The grid is as wide as its one column; the frame holds it (at least 4000 twips), the
    // window is a little wider than the frame and the button keeps to its right edge.
    QTableWidget* tablo = m_izgara->table();
    // The sum covers the column, the row header, both frame edges and room for a vertical scroll
    // bar, which is reserved even when the list is short.
    const int izgaraGenisligi = tablo->horizontalHeader()->length() + tablo->verticalHeader()->width()
                                + 2 * tablo->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For a grid 250 pixels wide the minimum of 266 wins: the frame is 266 + 6 = 272, the window
    // 272 + 13 = 285 and the margin 13 / 2 = 6.
    const int cerceveGenisligi = std::max(izgaraGenisligi, piksel(4000)) + piksel(100);
    const int pencereGenisligi = cerceveGenisligi + piksel(200);
    const int kenar = (pencereGenisligi - cerceveGenisligi) / 2;
    const int etiketYuksekligi = m_etiket->sizeHint().height();
    const int cerceveYuksekligi = 300;
    m_etiket->setGeometry(kenar, kenar, pencereGenisligi - piksel(50) - kenar, etiketYuksekligi);
    // The frame starts below the label with a margin above and beneath it: a label 16 high puts it
    // at 12 + 16 = 28.
    m_cerceve->setGeometry(kenar, 2 * kenar + etiketYuksekligi, cerceveGenisligi, cerceveYuksekligi);
    const QSize dugme = m_cikis->sizeHint();
    // bottom() is the last row inside the rectangle, top + height - 1. A frame at 28 that is 300
    // high ends at 327, so the button starts at 333.
    const int dugmeY = m_cerceve->geometry().bottom() + kenar;
    m_cikis->setGeometry(pencereGenisligi - piksel(150) - dugme.width(), dugmeY, dugme.width(), dugme.height());
    // One more margin closes the window below the button: a button 24 high gives 333 + 24 + 6 =
    // 363.
    setFixedSize(pencereGenisligi, dugmeY + dugme.height() + kenar);
}

// The dialog's result code is not used: the text alone carries the answer, and it is empty when
// nothing was chosen or the chosen row has an empty name.
QString BolumSec(QWidget* sahip)
{
    Frm_BolumSec pencere(sahip);
    pencere.exec();
    return pencere.Ogr_Bolum();
}

}  // namespace nuvri
