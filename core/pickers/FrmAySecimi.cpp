// The month picker window.
#include "core/pickers/FrmAySecimi.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/pickers/AySecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

// The window flags replace the default title bar buttons, so the user leaves through the buttons,
// a double click or Esc.
FrmAySecimi::FrmAySecimi(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmAySecimi"));
    setWindowTitle(QStringLiteral("AY SEÇİMİ"));

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("sprAylar"));
    m_izgara->setRowMode(true);
    m_secim = new QPushButton(QStringLiteral("Seç"), this);
    m_secim->setObjectName(QStringLiteral("cmdSecim"));
    m_cikis = new QPushButton(QStringLiteral("Çıkış (Esc)"), this);
    m_cikis->setObjectName(QStringLiteral("cmdCikis"));
    // Push buttons in a dialog are auto-default unless told otherwise; turning that off keeps
    // Enter from pressing one of them.
    for (QPushButton* d : {m_secim, m_cikis})
        d->setAutoDefault(false);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_secim);
    dugmeler->addWidget(m_cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);
    setFixedSize(420, 380);

    // The position of the clicked cell is dropped, because Secim asks the grid for its active row.
    connect(m_izgara->table(), &QTableWidget::cellDoubleClicked, this, [this] { Secim(); });
    connect(m_secim, &QPushButton::clicked, this, &FrmAySecimi::Secim);
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);
}

// The list is read anew at each showing. The mark kind is reset only after the modal loop has
// ended, since FormuYukle needs it before.
int FrmAySecimi::exec()
{
    FormuYukle();
    FormuEkranaOrtala(this);
    const int sonuc = QDialog::exec();
    m_islemTuru = 0;
    return sonuc;
}

void FrmAySecimi::FormuYukle()
{
    AyListesiDoldur();
    // The position of the working month is also its row number. With position 9 the cursor goes to
    // row 9; with 0, or a position beyond the list, it goes to row 1. After a failed read there
    // are no rows and the cursor is left alone.
    const int sira = oturum().gIslemAySirasi;
    if (sira >= 1 && sira <= m_izgara->maxRows())
        SprHucreyeGit(*m_izgara, sira, 2);
    else if (m_izgara->maxRows() > 0)
        SprHucreyeGit(*m_izgara, 1, 2);
}

void FrmAySecimi::AyListesiDoldur()
{
    // A number outside 0 to 2 is turned into 0 before the cast, so 5 shows the lock column.
    const auto tur = static_cast<AyIsaretTuru>(m_islemTuru >= 0 && m_islemTuru <= 2 ? m_islemTuru : 0);
    // Old rows go first, so a failed read leaves a list with headings and no months of an earlier
    // showing.
    m_izgara->setMaxRows(0);
    m_izgara->setMaxCols(4);
    const QString dorduncu = tur == AyIsaretTuru::Kilit          ? QStringLiteral("Kilit")
                             : tur == AyIsaretTuru::KurumKayitli ? QStringLiteral("Kurum")
                                                                 : QStringLiteral("Ödeme");
    const QString basliklar[] = {QStringLiteral("Yıl"), QStringLiteral("Ay"), QStringLiteral("Ay Adı"), dorduncu};
    const double genislikler[] = {6, 4, 14, 6};
    // Grid columns count from 1 and the arrays from 0, hence the minus one; row 0 holds the
    // headings.
    for (int kolon = 1; kolon <= 4; ++kolon) {
        m_izgara->setText(0, kolon, basliklar[kolon - 1]);
        m_izgara->setColWidth(kolon, genislikler[kolon - 1]);
        m_izgara->setColumnType(kolon, grid::CellType::Static);
    }
    // This must follow the loop, which makes every column static. Only the lock is drawn as a
    // check box; the contribution marks stay text.
    if (tur == AyIsaretTuru::Kilit)
        m_izgara->setColumnType(4, grid::CellType::Check);
    m_izgara->setLocked(-1, 4, true);
    SpreadRenkleri(*m_izgara);

    std::vector<AySatiri> aylar;
    try {
        // The institution database is asked for only when a contribution mark is wanted, so the
        // lock list does not depend on it.
        aylar = AyListesiOku(donemAyTablosu(), tur, tur == AyIsaretTuru::Kilit ? nullptr : &kurumDb());
    } catch (const db::Error& hata) {
        ui::messageBox(hata.message(), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    m_izgara->setMaxRows(static_cast<int>(aylar.size()));
    int satir = 0;
    for (const AySatiri& a : aylar) {
        ++satir;
        m_izgara->setText(satir, 1, QString::number(a.yil));
        m_izgara->setText(satir, 2, QString::number(a.ay));
        m_izgara->setText(satir, 3, a.adi);
        if (tur == AyIsaretTuru::Kilit)
            m_izgara->setChecked(satir, 4, a.isaretli);
        else
            m_izgara->setText(satir, 4, a.isaretli ? QStringLiteral("1") : QString());
    }
}

void FrmAySecimi::Secim()
{
    // With no valid row, as in an empty list, nothing happens and the window stays open.
    const int satir = m_izgara->activeRow();
    if (satir < 1 || satir > m_izgara->maxRows())
        return;
    if (AySecimiUygula(m_izgara->text(satir, 1), m_izgara->text(satir, 2)))
        accept();
}

// The window lives only for this call, so the chosen month has to be read from the working context
// afterwards.
bool AySec(QWidget* sahip, int islemTuru)
{
    FrmAySecimi pencere(sahip);
    pencere.setISLEM_TURU(islemTuru);
    return pencere.exec() == QDialog::Accepted;
}

}  // namespace nuvri
