// The definition picker window.
#include "core/pickers/Frm_Secim.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/SecimOrtak.h"
#include "core/pickers/TanimSecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

// Offers the definitions of one kind in a grid, filtered by a letter tab, and passes the chosen
// row back through the shared object gTanimSecimi(). Its Tur must be set before exec, because
// FormuYukle takes the caption and columns from it and TanimListesiDoldur reads the rows for it.
// Changing the tab reads the rows again, while typing in a search box only moves the cursor within
// the rows already loaded. Secim copies the active row into the shared object and sets Secildi.
Frm_Secim::Frm_Secim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Secim"));
    setWindowTitle(QStringLiteral("TANIM SEÇİMİ"));

    m_sekmeler = new QTabBar(this);
    m_sekmeler->setObjectName(QStringLiteral("TabStrip1"));
    m_sekmeler->setExpanding(false);
    m_sekmeler->setUsesScrollButtons(true);
    for (const QString& harf : TanimSekmeleri())
        m_sekmeler->addTab(harf);

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("SPR_TANIM"));
    m_izgara->setRowMode(true);

    auto* aramalar = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* kutu = new QLineEdit(this);
        kutu->setObjectName(QStringLiteral("TXT_SEARCH_%1").arg(i));
        m_arama[static_cast<size_t>(i)] = kutu;
        aramalar->addWidget(kutu);
        // Every change of the text searches again, as each released key did.
        connect(kutu, &QLineEdit::textEdited, this, [this, i] { TanimAra(i); });
    }

    m_secim = new QPushButton(QStringLiteral("SEÇ"), this);
    m_secim->setObjectName(QStringLiteral("cmdSecim"));
    m_cikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
    m_cikis->setObjectName(QStringLiteral("cmdCikis"));
    for (QPushButton* d : {m_secim, m_cikis})
        d->setAutoDefault(false);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_secim);
    dugmeler->addWidget(m_cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_sekmeler);
    duzen->addLayout(aramalar);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);
    resize(520, 480);

    // Connected after the tabs are in place: QTabBar makes its first tab current when it is added,
    // and that signal would otherwise start a fill before the grid exists.
    connect(m_sekmeler, &QTabBar::currentChanged, this, [this] { TanimListesiDoldur(); });
    connect(m_izgara->table(), &QTableWidget::cellDoubleClicked, this, [this] { Secim(); });
    connect(m_secim, &QPushButton::clicked, this, &Frm_Secim::Secim);
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);
}

bool Frm_Secim::FormuYukle()
{
    TanimSecimSonucu& sonuc = gTanimSecimi();
    // Cleared before the kind is checked, so an unknown kind does not hand back the previous
    // choice either.
    sonuc.secimiTemizle();
    const std::optional<TanimTuruBilgisi> tur = TanimTuru(sonuc.Tur);
    if (!tur)
        return false;
    setWindowTitle(tur->baslik);
    m_izgara->setMaxCols(tur->kolonSayisi);
    for (int kolon = 1; kolon <= tur->kolonSayisi; ++kolon) {
        // Row 0 is the heading row and grid columns count from 1, whereas the headings count from
        // 0: column 1 takes heading 0.
        m_izgara->setText(0, kolon, tur->kolonBasliklari.value(kolon - 1));
        m_izgara->setColumnType(kolon, grid::CellType::Static);
        m_izgara->setColWidth(kolon, kolon == 1 ? 45 : 20);
    }
    SpreadRenkleri(*m_izgara);
    TanimListesiDoldur();
    return true;
}

int Frm_Secim::exec()
{
    // An unknown kind ends here without the window ever appearing.
    if (!FormuYukle())
        return QDialog::Rejected;
    FormuOrtala(this);
    return QDialog::exec();
}

void Frm_Secim::TanimListesiDoldur()
{
    // Emptied before the query, so a failed read leaves an empty grid and not the rows of the tab
    // selected before.
    m_izgara->setMaxRows(0);
    // currentIndex() is -1 when no tab is current; the lower bound turns that into the first tab.
    const QString harf = m_sekmeler->tabText(std::max(0, m_sekmeler->currentIndex()));
    std::vector<TanimSatiri> satirlar;
    try {
        satirlar = TanimListesiOku(ogrenciDb(), gTanimSecimi().Tur, harf);
    } catch (const db::Error& hata) {
        ui::messageBox(hata.message(), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    m_izgara->setMaxRows(static_cast<int>(satirlar.size()));
    int satir = 0;
    for (const TanimSatiri& s : satirlar) {
        ++satir;
        // Values beyond the kind's column count are dropped, and a row with fewer values fills
        // just its first cells.
        for (int kolon = 1; kolon <= s.size() && kolon <= m_izgara->maxCols(); ++kolon)
            m_izgara->setText(satir, kolon, s.at(kolon - 1));
    }
    // Puts the cursor on the first row, so SEÇ has a row to take even if the user has not clicked
    // one.
    if (satir > 0)
        SprHucreyeGit(*m_izgara, 1, 1);
}

void Frm_Secim::TanimAra(int kutu)
{
    // The search receives TurkceBuyukHarf as its conversion, so capitals follow the program's own
    // Turkish rule.
    const int satir = IlkBaslayanSatir(*m_izgara, kutu, m_arama.at(static_cast<size_t>(kutu))->text(),
                                       [](const QString& s) { return TurkceBuyukHarf(s); });
    // Both boxes leave the cursor in column 1, as max(1, 0) and max(1, 1) are both 1.
    if (satir > 0)
        SprHucreyeGit(*m_izgara, satir, std::max(1, kutu));
}

void Frm_Secim::Secim()
{
    const int satir = m_izgara->activeRow();
    // An empty grid has maxRows 0, so no row passes this test and the window closes as rejected
    // with Secildi untouched.
    if (satir >= 1 && satir <= m_izgara->maxRows()) {
        TanimSecimSonucu& sonuc = gTanimSecimi();
        sonuc.Deger1 = NullTrim(m_izgara->text(satir, 1));
        sonuc.Deger2 = NullTrim(m_izgara->text(satir, 2));
        sonuc.Deger3 = NullTrim(m_izgara->text(satir, 3));
        sonuc.Secildi = true;
        accept();
        return;
    }
    reject();
}

const TanimSecimSonucu& TanimSec(const QString& tur, QWidget* sahip)
{
    // The kind has to be in place before exec, which reads it first. The returned reference is to
    // the shared object, so the next call overwrites it; a caller that needs the values longer
    // must copy them.
    gTanimSecimi().Tur = tur;
    Frm_Secim pencere(sahip);
    pencere.exec();
    return gTanimSecimi();
}

}  // namespace nuvri
