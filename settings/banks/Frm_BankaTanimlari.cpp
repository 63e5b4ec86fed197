// The bank definitions window.
#include "settings/banks/Frm_BankaTanimlari.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "settings/banks/Bankalar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Twips of the panel's place to pixels at 96 dots per inch.
constexpr int piksel(int twips) { return twips / 15; }

}  // namespace

// Keeps two grids in step: the current row of the bank grid decides which branches the other one
// shows. Bank names change through a floating panel whose mode tells BankaKaydet whether to add or
// rename; branch names are saved as soon as their cell changes. The methods call the free
// functions of the same names in nuvri, and touch the grids only after those report success. Code
// that fills the branch grid must block its signals, or the filling would count as typing. The
// constructor opens the databases and reject closes them.
Frm_BankaTanimlari::Frm_BankaTanimlari(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_BankaTanimlari"));
    setWindowTitle(QStringLiteral("BANKA TANIMLARI"));

    m_bankalar = new grid::SpreadGrid(this);
    m_bankalar->setObjectName(QStringLiteral("SPR_BANKA"));
    m_bankalar->setMaxCols(1);
    m_bankalar->setText(0, 1, QStringLiteral("BANKALAR"));
    m_bankalar->setColumnType(1, grid::CellType::Static);
    m_bankalar->setColWidth(1, 36);
    m_bankalar->setRowMode(true);
    SpreadRenkleri(*m_bankalar);

    m_subeler = new grid::SpreadGrid(this);
    m_subeler->setObjectName(QStringLiteral("SPR_SUBE"));
    m_subeler->setMaxCols(2);
    m_subeler->setText(0, 1, QStringLiteral("NO"));
    m_subeler->setText(0, 2, QStringLiteral("BANKA ŞUBELERİ"));
    // The number column is fixed because its id tells which row to save or delete. Column 2 gets
    // no Static type, as names are typed there.
    m_subeler->setColumnType(1, grid::CellType::Static);
    m_subeler->setColWidth(1, 6);
    m_subeler->setColWidth(2, 36);
    SpreadRenkleri(*m_subeler);

    QPushButton* bankaEkle = DugmeOlustur(this, QStringLiteral("BANKA EKLE"), QStringLiteral("CMD_BANKA_EKLE"));
    QPushButton* bankaSil = DugmeOlustur(this, QStringLiteral("BANKA SİL"), QStringLiteral("CMD_BANKA_SIL"));
    QPushButton* bankaDegistir = DugmeOlustur(this, QStringLiteral("BANKA ADI DEĞİŞTİR"),
                                              QStringLiteral("CMD_BANKA_DEGISTIR"));
    QPushButton* subeEkle = DugmeOlustur(this, QStringLiteral("ŞUBE EKLE"), QStringLiteral("CMD_SUBE_EKLE"));
    QPushButton* subeSil = DugmeOlustur(this, QStringLiteral("ŞUBE SİL"), QStringLiteral("CMD_SUBE_SIL"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_CIKIS"));

    auto* izgaralar = new QHBoxLayout;
    izgaralar->addWidget(m_bankalar, 1);
    izgaralar->addWidget(m_subeler, 1);
    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* d : {bankaEkle, bankaSil, bankaDegistir, subeEkle, subeSil})
        dugmeler->addWidget(d);
    dugmeler->addStretch();
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(izgaralar, 1);
    duzen->addLayout(dugmeler);
    resize(820, 480);

    // The panel floats over the grids at its own place, outside the layout.
    m_panel = new QGroupBox(QStringLiteral("BANKA TANIMLAMA"), this);
    m_panel->setObjectName(QStringLiteral("FRA_BANKA_TANIMLAMA"));
    m_panel->setAutoFillBackground(true);
    m_eskiEtiket = new QLabel(QStringLiteral(" Banka Adı"), m_panel);
    m_eskiEtiket->setObjectName(QStringLiteral("LBL_ESKI_BANKA"));
    m_eskiAd = new QLineEdit(m_panel);
    m_eskiAd->setObjectName(QStringLiteral("TXT_ESKI_BANKA"));
    m_eskiAd->setReadOnly(true);
    m_yeniAd = new QLineEdit(m_panel);
    m_yeniAd->setObjectName(QStringLiteral("TXT_YENI_BANKA"));
    QPushButton* tamam = DugmeOlustur(m_panel, QStringLiteral("TAMAM"), QStringLiteral("CMD_BANKA_KAYDET"));
    QPushButton* kapat = DugmeOlustur(m_panel, QStringLiteral("KAPAT"), QStringLiteral("CMD_BANKA_KAPAT"));
    auto* panelDuzeni = new QGridLayout(m_panel);
    panelDuzeni->addWidget(m_eskiEtiket, 0, 0);
    panelDuzeni->addWidget(m_eskiAd, 0, 1, 1, 2);
    panelDuzeni->addWidget(new QLabel(QStringLiteral(" Yeni Banka Adı"), m_panel), 1, 0);
    panelDuzeni->addWidget(m_yeniAd, 1, 1, 1, 2);
    panelDuzeni->addWidget(tamam, 2, 1);
    panelDuzeni->addWidget(kapat, 2, 2);
    m_panel->resize(420, 130);
    // The panel starts hidden; its visibility is also the state that the add and rename buttons
    // toggle.
    m_panel->hide();

    connect(bankaEkle, &QPushButton::clicked, this, &Frm_BankaTanimlari::BankaEkle);
    connect(bankaSil, &QPushButton::clicked, this, &Frm_BankaTanimlari::BankaSil);
    connect(bankaDegistir, &QPushButton::clicked, this, &Frm_BankaTanimlari::BankaAdiDegistir);
    connect(subeEkle, &QPushButton::clicked, this, &Frm_BankaTanimlari::SubeEkle);
    connect(subeSil, &QPushButton::clicked, this, &Frm_BankaTanimlari::SubeSil);
    connect(cikis, &QPushButton::clicked, this, &Frm_BankaTanimlari::Cikis);
    connect(tamam, &QPushButton::clicked, this, &Frm_BankaTanimlari::BankaKaydet);
    // Closing only hides the panel. Text left in it does no harm, since paneliAc sets both fields
    // again.
    connect(kapat, &QPushButton::clicked, m_panel, &QWidget::hide);
    // Enter in the new name does the same as TAMAM.
    connect(m_yeniAd, &QLineEdit::returnPressed, this, &Frm_BankaTanimlari::BankaKaydet);
    // Moving to another bank by mouse, keyboard or code reloads the branches.
    connect(m_bankalar->table(), &QTableWidget::currentCellChanged, this, [this] { SubeleriDoldur(); });
    // This connection leads to a database write, which is why the methods below silence m_subeler
    // while they change it.
    connect(m_subeler, &grid::SpreadGrid::cellChanged, this, &Frm_BankaTanimlari::subeDegisti);

    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    // Must come before the first list is read. The matching close is in reject.
    VeritabaniAc();
    // The busy cursor lasts until the constructor ends, so it covers both lists.
    ui::BusyCursor kum;
    BankalariDoldur();
    if (m_bankalar->maxRows() > 0)
        m_bankalar->goToCell(1, 1);
    // Called directly, so the first fill does not depend on goToCell having raised a change of the
    // current cell. With no bank it leaves the branch grid empty.
    SubeleriDoldur();
}

// Empties both grids, because branches without their bank would belong to nothing. Names count
// from 0 and grid rows from 1, so the first name goes to row 1. Choosing a row and loading its
// branches is left to the caller.
void Frm_BankaTanimlari::BankalariDoldur()
{
    m_bankalar->setMaxRows(0);
    m_subeler->setMaxRows(0);
    try {
        const QStringList adlar = BankaAdlari();
        m_bankalar->setMaxRows(static_cast<int>(adlar.size()));
        for (int i = 0; i < adlar.size(); ++i)
            m_bankalar->setText(i + 1, 1, adlar.at(i));
    } catch (const std::exception&) {
        // A list that cannot be read stays empty; the buttons report their own failures.
    }
}

// Gives the trimmed name as the grid shows it, which the database functions then use as the key of
// the bank. The grid text must therefore be up to date before this is called.
QString Frm_BankaTanimlari::seciliBanka() const
{
    // An empty list has no current bank: its heading is no bank's name.
    const int satir = AktifSatir(*m_bankalar);
    return satir < 1 ? QString() : NullTrim(m_bankalar->text(satir, 1));
}

void Frm_BankaTanimlari::SubeleriDoldur()
{
    // Without the blocker, each name set below would reach subeDegisti and be written back to the
    // database.
    const QSignalBlocker sessiz(m_subeler);
    m_subeler->setMaxRows(0);
    // With no current bank the grid stays empty and no query runs.
    if (m_bankalar->activeRow() < 1)
        return;
    try {
        const QList<BankaSubesi> subeler = BankaSubeleri(seciliBanka());
        m_subeler->setMaxRows(static_cast<int>(subeler.size()));
        int satir = 0;
        for (const BankaSubesi& s : subeler) {
            ++satir;
            m_subeler->setText(satir, 1, QString::number(s.id));
            m_subeler->setText(satir, 2, s.sube);
        }
    } catch (const std::exception&) {
        // As in BankalariDoldur.
    }
}

// Opens the panel afresh in either mode. For a rename both fields get the current bank's name, so
// the user edits the old name instead of typing it again; for a new bank the old name is hidden
// and both fields are empty.
void Frm_BankaTanimlari::paneliAc(PanelKipi kip)
{
    // Kept until TAMAM, when BankaKaydet chooses between insert and rename by it.
    m_kip = kip;
    const bool degistir = kip == PanelKipi::Degistir;
    m_eskiEtiket->setVisible(degistir);
    m_eskiAd->setVisible(degistir);
    const QString ad = degistir ? seciliBanka() : QString();
    m_eskiAd->setText(ad);
    m_yeniAd->setText(ad);
    // The place is (600 / 15, 1380 / 15), that is 40 pixels from the left and 92 from the top.
    m_panel->move(piksel(600), piksel(1380));
    // Brings the panel in front of its sibling widgets; otherwise a grid could cover it.
    m_panel->raise();
    m_panel->show();
    m_yeniAd->setFocus();
}

// The right is checked before the panel opens, so a user without it does not type a name in vain.
// A press while the panel is open, in either mode, only closes it.
void Frm_BankaTanimlari::BankaEkle()
{
    if (!YazmaHakkiKontrol())
        return;
    if (m_panel->isVisible()) {
        m_panel->hide();
        return;
    }
    paneliAc(PanelKipi::Ekle);
}

// Toggles the panel as BankaEkle does. The write right is checked later, when
// nuvri::BankaAdiDegistir runs.
void Frm_BankaTanimlari::BankaAdiDegistir()
{
    if (m_panel->isVisible()) {
        m_panel->hide();
        return;
    }
    paneliAc(PanelKipi::Degistir);
}

// Serves both TAMAM and Enter. The database is changed first; the grid follows only on success, so
// a refusal or error leaves the panel open with the typed text.
void Frm_BankaTanimlari::BankaKaydet()
{
    const QString yeni = NullTrim(m_yeniAd->text());
    // An empty name is not sent on; the cursor returns to the field.
    if (yeni.isEmpty()) {
        m_yeniAd->setFocus();
        return;
    }
    int hedef = 0;
    if (m_kip == PanelKipi::Ekle) {
        if (!nuvri::BankaEkle(yeni))
            return;
        // The new bank is appended at the bottom, so 5 banks give row 6. It takes its place in the
        // name order when BankalariDoldur next runs.
        hedef = m_bankalar->maxRows() + 1;
        m_bankalar->setMaxRows(hedef);
    } else {
        // Without a bank row the old name is empty, and the rename refuses it.
        if (!nuvri::BankaAdiDegistir(m_eskiAd->text(), m_yeniAd->text()))
            return;
        hedef = m_bankalar->activeRow();
    }
    // The name must be in the cell before the branches are loaded, because seciliBanka reads it
    // from there for the query.
    m_bankalar->setText(hedef, 1, yeni);
    m_bankalar->goToCell(hedef, 1);
    SubeleriDoldur();
    m_panel->hide();
}

// Removes the bank's rows from the database, then its line from the grid. If the user declines or
// the delete fails, both grids stay as they are.
void Frm_BankaTanimlari::BankaSil()
{
    if (m_bankalar->activeRow() < 1)
        return;
    if (!nuvri::BankaSil(seciliBanka()))
        return;
    {
        // The branch rows are already deleted in the database, so clearing them here must not
        // start a save. The inner block ends the silence before the bank row goes.
        const QSignalBlocker sessiz(m_subeler);
        m_subeler->setMaxRows(0);
    }
    m_bankalar->deleteRows(m_bankalar->activeRow());
    // Loads the branches of whichever bank is active after the removal, or none when the list is
    // now empty.
    SubeleriDoldur();
}

// Stores the empty branch first, because the row needs its Banka_ID before a name can be saved.
// The later typing reaches the database through subeDegisti.
void Frm_BankaTanimlari::SubeEkle()
{
    if (m_bankalar->activeRow() < 1)
        return;
    const std::optional<qint64> id = nuvri::SubeEkle(seciliBanka());
    if (!id)
        return;
    const QSignalBlocker sessiz(m_subeler);
    // The row is appended instead of reloading the list, where an empty name would sort to the
    // top.
    const int satir = m_subeler->maxRows() + 1;
    m_subeler->setMaxRows(satir);
    m_subeler->setText(satir, 1, QString::number(*id));
    // The cursor waits in the new branch's name: what the user types next is its name.
    m_subeler->goToCell(satir, 2);
    m_subeler->table()->setFocus(Qt::OtherFocusReason);
}

// The id in column 1 decides which row is deleted; the two names only appear in the question.
void Frm_BankaTanimlari::SubeSil()
{
    const int satir = m_subeler->activeRow();
    if (satir < 1)
        return;
    if (!nuvri::SubeSil(seciliBanka(), m_subeler->text(satir, 2), m_subeler->text(satir, 1).toLongLong()))
        return;
    // Taking the row out of the grid must not be mistaken for an edit of a branch name.
    const QSignalBlocker sessiz(m_subeler);
    m_subeler->deleteRows(satir);
}

// Saves a typed branch name under the id in column 1. Changes in other columns are ignored.
void Frm_BankaTanimlari::subeDegisti(int satir, int kolon)
{
    if (kolon != 2)
        return;
    // After a refused or failed save the list is reloaded, which puts the stored name back in
    // place of the typed one. The reload is silent, so it does not lead here again.
    if (!SubeAdiDegistir(m_subeler->text(satir, 1).toLongLong(), m_subeler->text(satir, 2)))
        SubeleriDoldur();
}

// Goes through reject, so the databases are closed in one place only.
void Frm_BankaTanimlari::Cikis()
{
    reject();
}

// QDialog also calls this for Escape and for the title bar's close button, so the closing belongs
// here and not in the button's handler.
void Frm_BankaTanimlari::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
