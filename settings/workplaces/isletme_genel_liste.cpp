// The workplace picker window.
#include "settings/workplaces/isletme_genel_liste.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "settings/workplaces/IsletmeKayit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

// Lets the user pick one workplace from a grid with a single column. The constructor builds the
// window and fills the grid through Goster, which also clears the previous choice. The Tamam
// button, Enter in the grid and a double click all end in Tamam, which keeps the active row's name
// in m_secilen and accepts. Cancelling goes through reject, which empties the grid and leaves
// m_secilen as it is.
isletme_genel_liste::isletme_genel_liste(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("isletme_genel_liste"));
    setWindowTitle(QCoreApplication::applicationName());
    // CustomizeWindowHint drops the default title bar hints and only the title is asked for again,
    // so no close button is requested.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* baslik = new QLabel(QStringLiteral("İşletmeler"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont yazi = baslik->font();
    yazi.setBold(true);
    baslik->setFont(yazi);

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("vaSpread1"));
    m_izgara->setMaxCols(1);
    // Row 0 holds the column heading; names start at row 1, hence the i + 1 in Goster.
    m_izgara->setText(0, 1, QStringLiteral("İşletme Adı"));
    m_izgara->setColumnType(1, grid::CellType::Static);
    m_izgara->setColWidth(1, 60);
    m_izgara->setRowMode(true);
    SpreadRenkleri(*m_izgara);

    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    tamam->setObjectName(QStringLiteral("Command3"));
    auto* iptal = new QPushButton(QStringLiteral("İ&ptal (Esc)"), this);
    iptal->setObjectName(QStringLiteral("Command6"));
    auto* goster = new QPushButton(QStringLiteral("&Göster"), this);
    goster->setObjectName(QStringLiteral("Command1"));
    goster->hide();
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of them; here Enter is left to the grid's own signal.
    for (QPushButton* d : {tamam, iptal, goster})
        d->setAutoDefault(false);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(goster);
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);
    resize(520, 520);

    connect(tamam, &QPushButton::clicked, this, &isletme_genel_liste::Tamam);
    connect(iptal, &QPushButton::clicked, this, &isletme_genel_liste::reject);
    connect(goster, &QPushButton::clicked, this, &isletme_genel_liste::Goster);
    connect(m_izgara, &grid::SpreadGrid::enterPressed, this, &isletme_genel_liste::Tamam);
    connect(m_izgara->table(), &QTableWidget::cellDoubleClicked, this, [this](int satir) {
        if (satir >= 0)
            Tamam();
    });

    // Runs after resize, since rect() must have its final size. With an available area of 1920 x
    // 1040 at 0,0 the centres are 959,519 and 259,259, which puts the window at 700,260.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    Goster();
}

void isletme_genel_liste::Goster()
{
    m_secilen.clear();
    // Emptied before the names are read, so that a failed read leaves no old rows to choose from.
    m_izgara->setMaxRows(0);
    ui::BusyCursor kum;
    try {
        const QStringList adlar = IsletmeAdlari();
        m_izgara->setMaxRows(static_cast<int>(adlar.size()));
        for (int i = 0; i < adlar.size(); ++i)
            m_izgara->setText(i + 1, 1, adlar.at(i));
    } catch (const std::exception&) {
        // Nothing to choose from; the picker closes without a choice.
    }
    if (m_izgara->maxRows() > 0)
        m_izgara->goToCell(1, 1);
}

void isletme_genel_liste::Tamam()
{
    // With no active row the dialog is still accepted and m_secilen stays empty, so a caller must
    // test the name and not only the dialog's result.
    if (m_izgara->maxRows() > 0 && m_izgara->activeRow() >= 1)
        m_secilen = NullTrim(m_izgara->text(m_izgara->activeRow(), 1));
    accept();
}

// QDialog also calls this for Esc, so the key and the cancel button take the same path.
void isletme_genel_liste::reject()
{
    m_izgara->setMaxRows(0);
    QDialog::reject();
}

}  // namespace nuvri
