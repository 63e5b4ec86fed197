// The bank picker window.
#include "settings/banks/Frm_BankaSec.h"

#include "core/lib/GridHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/banks/Bankalar.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

// Shows all branches in a grid, moves the cursor to the first match while the user types, and
// hands the chosen row over through the shared card that isletmeKarti() returns. The constructor
// builds the controls, connects them and fills the grid once. After that the grid is the only
// store: both the search and the choice read its cells, not the database. A caller reads the card
// after the dialog was accepted; closing with KAPAT leaves the card untouched.
Frm_BankaSec::Frm_BankaSec(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_BankaSec"));
    setWindowTitle(QStringLiteral("BANKA SEÇ"));

    m_arama = new QLineEdit(this);
    m_arama->setObjectName(QStringLiteral("TXT_ARAMA"));
    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("SPR_BANKA"));
    m_izgara->setMaxCols(4);
    const QString basliklar[] = {QStringLiteral("No"), QStringLiteral("BANKA ADI VE ŞUBESİ"),
                                 QStringLiteral("Banka"), QStringLiteral("Şube")};
    for (int kolon = 1; kolon <= 4; ++kolon) {
        // Row 0 holds the headings. Columns count from 1 and the array from 0, hence the minus
        // one.
        m_izgara->setText(0, kolon, basliklar[kolon - 1]);
        m_izgara->setColumnType(kolon, grid::CellType::Static);
        // Only the joined text in column 2 is shown. The hidden columns carry the id and the
        // separate names that Sec needs.
        m_izgara->setColHidden(kolon, kolon != 2);
    }
    m_izgara->setColWidth(2, 50);
    m_izgara->setRowMode(true);
    SpreadRenkleri(*m_izgara);

    m_sec = new QPushButton(QStringLiteral("SEÇ"), this);
    m_sec->setObjectName(QStringLiteral("CMD_SEC"));
    m_cikis = new QPushButton(QStringLiteral("KAPAT"), this);
    m_cikis->setObjectName(QStringLiteral("CMD_CIKIS"));
    // In a QDialog, Enter presses an auto-default button. With this off, Enter in the search box
    // does not close the picker.
    for (QPushButton* d : {m_sec, m_cikis})
        d->setAutoDefault(false);

    auto* arama = new QHBoxLayout;
    arama->addWidget(new QLabel(QStringLiteral("Ara"), this));
    arama->addWidget(m_arama, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_sec);
    dugmeler->addWidget(m_cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(arama);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);
    resize(520, 480);

    connect(m_arama, &QLineEdit::textChanged, this, &Frm_BankaSec::BankaAra);
    connect(m_izgara->table(), &QTableWidget::cellDoubleClicked, this, [this](int satir) {
        if (satir >= 0)
            Sec();
    });
    connect(m_sec, &QPushButton::clicked, this, &Frm_BankaSec::Sec);
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);

    BankaListesiDoldur();
}

void Frm_BankaSec::BankaListesiDoldur()
{
    // Emptied before the query, so a failed read leaves no old rows to choose from.
    m_izgara->setMaxRows(0);
    try {
        const QList<BankaSecimSatiri> satirlar = BankaSecimListesi();
        m_izgara->setMaxRows(static_cast<int>(satirlar.size()));
        int satir = 0;
        for (const BankaSecimSatiri& s : satirlar) {
            ++satir;
            m_izgara->setText(satir, 1, QString::number(s.id));
            m_izgara->setText(satir, 2, s.adSubesi);
            m_izgara->setText(satir, 3, s.ad);
            m_izgara->setText(satir, 4, s.sube);
        }
    } catch (const std::exception&) {
        // The list stays as far as it was filled; the picker still closes normally.
    }
    // The cursor starts on the first row, so SEÇ has a choice without a click.
    if (m_izgara->maxRows() > 0)
        SprHucreyeGit(*m_izgara, 1, 2, std::nullopt, true);
}

// Rebuilds the list from the visible column, in grid order, so a match at position 0 is grid row
// 1. Only the searched text is filled in. Without a match the cursor stays where it was.
void Frm_BankaSec::BankaAra()
{
    QList<BankaSecimSatiri> satirlar;
    for (int satir = 1; satir <= m_izgara->maxRows(); ++satir)
        satirlar.append({0, m_izgara->text(satir, 2), {}, {}});
    // The namespace is needed because the method of the same name hides the free function.
    const int bulunan = nuvri::BankaAra(satirlar, m_arama->text());
    if (bulunan >= 0)
        SprHucreyeGit(*m_izgara, bulunan + 1, 2, std::nullopt, true);
}

void Frm_BankaSec::Sec()
{
    // The card is cleared first, so an earlier choice cannot survive when the list is empty or no
    // row is active. The dialog is accepted in that case too, and the caller sees id 0.
    IsletmeKarti& k = isletmeKarti();
    k.gBankaId = 0;
    k.gBankaAdiSubesi.clear();
    k.gBankaAdi.clear();
    k.gBankaSubesi.clear();
    const int satir = m_izgara->activeRow();
    if (m_izgara->maxRows() > 0 && satir >= 1) {
        k.gBankaId = m_izgara->text(satir, 1).toInt();
        k.gBankaAdiSubesi = m_izgara->text(satir, 2);
        k.gBankaAdi = m_izgara->text(satir, 3);
        k.gBankaSubesi = m_izgara->text(satir, 4);
    }
    accept();
}

// Centres the dialog over the parent's top-level window, or on the primary screen without a
// parent. With the centre at (500, 400) and a size of 520 by 480, rect().center() is (259, 239),
// so the dialog moves to (241, 161).
void Frm_BankaSec::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    const QWidget* ust = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect alan = ust ? ust->frameGeometry()
                           : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                               : QRect());
    // With neither parent nor screen the rectangle is invalid, and the dialog keeps its place.
    if (alan.isValid())
        move(alan.center() - rect().center());
}

}  // namespace nuvri
