// What the chart and list windows share.
#include "coordination/charts/CizelgePencereOrtak.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>

namespace nuvri {

// The databases are opened on construction and closed in reject, so a derived window can query in
// its own constructor and has to be left through reject.
CizelgePenceresi::CizelgePenceresi(const QString& ad, const QString& baslik, QWidget* parent) : QDialog(parent)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    VeritabaniAc();
}

void CizelgePenceresi::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

QPushButton* CizelgePenceresi::cikisDugmesi(const QString& ad)
{
    QPushButton* d = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), ad);
    connect(d, &QPushButton::clicked, this, &CizelgePenceresi::reject);
    return d;
}

QLabel* CizelgePenceresi::baslikEtiketi(const QString& metin)
{
    auto* etiket = new QLabel(metin, this);
    etiket->setObjectName(QStringLiteral("Label1"));
    QFont kalin = etiket->font();
    kalin.setBold(true);
    etiket->setFont(kalin);
    etiket->setWordWrap(true);
    return etiket;
}

CizelgePenceresi::ListeAyagi CizelgePenceresi::listeAyagi(const QList<QWidget*>& onde, QWidget* ortada)
{
    ListeAyagi a;
    a.satir = new QHBoxLayout;
    a.tarih = TarihSecici(this, QStringLiteral("TXT_TARIH"), QDate::currentDate());
    a.yazdir = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("CMD_YAZDIR"));
    for (QWidget* w : onde)
        a.satir->addWidget(w);
    a.satir->addWidget(new QLabel(QStringLiteral("Liste Tarihi"), this));
    a.satir->addWidget(a.tarih);
    // The middle widget or a blank stretch takes the spare width, which keeps the print and exit
    // buttons at the right edge.
    if (ortada)
        a.satir->addWidget(ortada, 1);
    else
        a.satir->addStretch();
    a.satir->addWidget(a.yazdir);
    a.satir->addWidget(cikisDugmesi(QStringLiteral("CMD_CIKIS")));
    // The print button is not connected here, and the row has no parent yet: the caller ties the
    // one and places the other in its layout.
    return a;
}

grid::SpreadGrid* CizelgeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar,
                                  const QList<double>& genislikler, bool isaretSutunu)
{
    grid::SpreadGrid* g = ListeIzgarasi(ust, ad, basliklar);
    // Every heading shows whole: a column is at least as wide as its heading.
    QFont kalin = g->table()->horizontalHeader()->font();
    kalin.setBold(true);
    const QFontMetrics baslikOlcusu(kalin);
    // At least 1, since the heading widths are divided by it.
    const double harf = std::max(1, g->table()->fontMetrics().averageCharWidth());
    for (int k = 1; k <= basliklar.size(); ++k) {
        // Pixels become average characters, with 10 pixels to spare: a heading of 95 pixels at 7
        // per character needs (95 + 10) / 7 = 15, so a given width of 12 grows to 15 and one of 20
        // stays. A missing width counts as 10.
        const double gerekli = (baslikOlcusu.horizontalAdvance(basliklar.at(k - 1)) + 10) / harf;
        g->setColWidth(k, std::max(genislikler.value(k - 1, 10), gerekli));
    }
    if (isaretSutunu) {
        g->setColumnType(1, grid::CellType::Check);
        g->setLocked(-1, 1, false);
    }
    return g;
}

void IzgarayaYaz(grid::SpreadGrid& izgara, const CizelgeSatirlari& satirlar)
{
    // Cleared first because a row may have fewer cells than the grid has columns, and the rest are
    // not written below. Cells past the last grid column are dropped.
    izgara.clearCells();
    izgara.setMaxRows(static_cast<int>(satirlar.size()));
    for (int r = 1; r <= satirlar.size(); ++r) {
        const QStringList& s = satirlar[r - 1];
        for (int k = 1; k <= std::min<int>(static_cast<int>(s.size()), izgara.maxCols()); ++k)
            izgara.setText(r, k, s.at(k - 1));
    }
}

// Each row comes back with maxCols() cells, as the grid holds them now, so changed marks are
// included and a row may be longer than the one given to IzgarayaYaz.
CizelgeSatirlari IzgaraSatirlari(const grid::SpreadGrid& izgara)
{
    CizelgeSatirlari satirlar;
    for (int r = 1; r <= izgara.maxRows(); ++r) {
        QStringList s;
        for (int k = 1; k <= izgara.maxCols(); ++k)
            s << izgara.text(r, k);
        satirlar << s;
    }
    return satirlar;
}

void HepsiniIsaretle(grid::SpreadGrid& izgara, bool isaretli)
{
    for (int r = 1; r <= izgara.maxRows(); ++r)
        izgara.setText(r, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

IsaretCifti::IsaretCifti(QWidget* ust, const QString& secAdi, const QString& kaldirAdi, grid::SpreadGrid* izgara)
{
    m_yigin = new QStackedWidget(ust);
    QPushButton* sec = DugmeOlustur(m_yigin, QStringLiteral("Tümünü Seç"), secAdi);
    QPushButton* kaldir = DugmeOlustur(m_yigin, QStringLiteral("Seçimi Kaldır"), kaldirAdi);
    m_yigin->addWidget(sec);
    m_yigin->addWidget(kaldir);
    // A local copy lets the [=] lambdas capture the pointer and not `this`, so the buttons do not
    // depend on the IsaretCifti object staying alive. The grid has to live as long as they can be
    // clicked.
    QStackedWidget* yigin = m_yigin;
    QObject::connect(sec, &QPushButton::clicked, yigin, [=] {
        HepsiniIsaretle(*izgara, true);
        yigin->setCurrentWidget(kaldir);
    });
    QObject::connect(kaldir, &QPushButton::clicked, yigin, [=] {
        HepsiniIsaretle(*izgara, false);
        yigin->setCurrentWidget(sec);
    });
    // Sized for the wider of the two captions, so that swapping the buttons does not shift the
    // controls beside them.
    m_yigin->setFixedSize(std::max(sec->sizeHint().width(), kaldir->sizeHint().width()) + 16, sec->sizeHint().height());
}

// Index 1 is the clearing button, added second in the constructor. Only the visible button
// changes, not the marks, so this fits a grid whose rows are already marked.
void IsaretCifti::kaldirmaOnde()
{
    m_yigin->setCurrentIndex(1);
}

QDateEdit* TarihSecici(QWidget* ust, const QString& ad, const QDate& tarih)
{
    auto* t = new QDateEdit(tarih, ust);
    t->setObjectName(ad);
    t->setCalendarPopup(true);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return t;
}

BaskiPaneli::BaskiPaneli(QWidget* pencere, const QString& ad, const QString& devamAdi, const QString& iptalAdi)
{
    m_kutu = new QGroupBox(pencere);
    m_kutu->setObjectName(ad);
    // The panel is put in no layout here and opens at a given position over the window, so it
    // paints its own background.
    m_kutu->setAutoFillBackground(true);
    auto* dikey = new QVBoxLayout(m_kutu);
    m_form = new QFormLayout;
    dikey->addLayout(m_form);
    m_devam = DugmeOlustur(m_kutu, QStringLiteral("&Devam Et"), devamAdi);
    QPushButton* iptal = DugmeOlustur(m_kutu, QStringLiteral("&İptal"), iptalAdi);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_devam);
    dugmeler->addWidget(iptal);
    dikey->addLayout(dugmeler);
    QGroupBox* kutu = m_kutu;
    // Cancelling only hides the panel, so its texts and ticks are kept for the next opening. The
    // continue button is left for the caller to connect.
    QObject::connect(iptal, &QPushButton::clicked, kutu, &QWidget::hide);
    m_kutu->hide();
}

QLineEdit* BaskiPaneli::kutu(const QString& etiket, const QString& ad, const QString& metin)
{
    QLineEdit* k = KutuOlustur(m_kutu, ad);
    k->setText(metin);
    k->setMinimumWidth(260);
    m_form->addRow(etiket, k);
    return k;
}

QCheckBox* BaskiPaneli::secim(const QString& baslik, const QString& ad)
{
    auto* c = new QCheckBox(baslik, m_kutu);
    c->setObjectName(ad);
    m_form->addRow(c);
    return c;
}

void BaskiPaneli::ekle(QWidget* w)
{
    // With the panel as its parent, `w` is shown, hidden and deleted together with it, whichever
    // widget it was created under.
    w->setParent(m_kutu);
    m_form->addRow(w);
}

void BaskiPaneli::acKapa(int solTwip, int ustTwip)
{
    PaneliAcKapa(m_kutu, solTwip, ustTwip);
}

}  // namespace nuvri
