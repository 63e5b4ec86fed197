// The bulk district coding window.
#include "settings/workplaces/toplu_isletmesemtkodu_isle.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "settings/workplaces/TopluSemtKodu.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Lists workplaces and coordinator teachers in two grids, lets a new district be chosen per row
// and saves each grid by its own button. The constructor opens the database, reads the district
// names into m_semtler and only then runs the two loaders, because they put that list into the
// combo cell of each row. A save turns the whole grid into a list, passes it to the save function
// and writes the list's districts back to the grid. That works because grid and list keep one
// order: row n is index n - 1. reject() closes the database again.
constexpr int kIsletmeYeniSemt = 4;
constexpr int kOgretmenYeniSemt = 5;

// Makes the last heading's column the combo column. Columns count from 1, so four headings give
// column 4 (kIsletmeYeniSemt) and five give column 5 (kOgretmenYeniSemt); a heading added to
// either grid means changing its constant too.
grid::SpreadGrid* izgaraKur(QWidget* ust, const QString& ad, const QStringList& basliklar,
                            const QList<double>& genislik)
{
    grid::SpreadGrid* g = SutunluListeIzgarasi(ust, ad, basliklar, genislik, true);
    g->setColumnType(static_cast<int>(basliklar.size()), grid::CellType::Combo);
    return g;
}

// A tick is the text "1" in column 1; an empty cell, as in a row just added with Enter, counts as
// unticked.
bool isaretli(const grid::SpreadGrid& g, int satir)
{
    return NullTrim(g.text(satir, 1)) == QStringLiteral("1");
}

} // namespace

toplu_isletmesemtkodu_isle::toplu_isletmesemtkodu_isle(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("toplu_isletmesemtkodu_isle"));
    setWindowTitle(QCoreApplication::applicationName());
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked back, so
    // the window is left through its own button or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* baslik = new QLabel(QStringLiteral("Toplu Semt Kodu İşleme"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont yazi = baslik->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * 1.3);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);

    m_isletmeler = izgaraKur(this, QStringLiteral("v1"),
                             {QStringLiteral("Seç"), QStringLiteral("İŞLETME ADI"),
                              QStringLiteral("SEMT"), QStringLiteral("YENİ SEMT")},
                             {4, 40, 14, 16});
    m_ogretmenler = izgaraKur(this, QStringLiteral("v2"),
                              {QStringLiteral("Seç"), QStringLiteral("KOORD. ADI"),
                               QStringLiteral("KOORD. SOYADI"), QStringLiteral("SEMT"),
                               QStringLiteral("YENİ SEMT")},
                              {4, 14, 14, 14, 16});

    m_isletmeIsaret =
        DugmeOlustur(this, QStringLiteral("&Tümü İşaretli"), QStringLiteral("Command2"));
    m_ogretmenIsaret =
        DugmeOlustur(this, QStringLiteral("&Tümü İşaretli"), QStringLiteral("Command4"));
    QPushButton* isletmeKayit =
        DugmeOlustur(this, QStringLiteral("&İşletme Kayıt"), QStringLiteral("Command3"));
    QPushButton* koordinatorKayit =
        DugmeOlustur(this, QStringLiteral("&Koordinatör Kayıt"), QStringLiteral("devam"));
    QPushButton* cikisDugmesi =
        DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("Command1_0"));

    auto* solDugmeler = new QHBoxLayout;
    solDugmeler->addWidget(m_isletmeIsaret);
    solDugmeler->addWidget(isletmeKayit);
    solDugmeler->addStretch();
    auto* sol = new QVBoxLayout;
    sol->addWidget(m_isletmeler, 1);
    sol->addLayout(solDugmeler);
    auto* sagDugmeler = new QHBoxLayout;
    sagDugmeler->addWidget(m_ogretmenIsaret);
    sagDugmeler->addWidget(koordinatorKayit);
    sagDugmeler->addStretch();
    sagDugmeler->addWidget(cikisDugmesi);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogretmenler, 1);
    sag->addLayout(sagDugmeler);
    auto* izgaralar = new QHBoxLayout;
    izgaralar->addLayout(sol, 1);
    izgaralar->addLayout(sag, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(izgaralar, 1);
    // The size has to be fixed before the centring below, which takes half of it from rect().
    setFixedSize(1180, 620);

    connect(m_isletmeIsaret, &QPushButton::clicked, this,
            [this] { IsaretleriDegistir(*m_isletmeler, *m_isletmeIsaret); });
    connect(m_ogretmenIsaret, &QPushButton::clicked, this,
            [this] { IsaretleriDegistir(*m_ogretmenler, *m_ogretmenIsaret); });
    connect(isletmeKayit, &QPushButton::clicked, this, &toplu_isletmesemtkodu_isle::IsletmeKayit);
    connect(koordinatorKayit, &QPushButton::clicked, this,
            &toplu_isletmesemtkodu_isle::KoordinatorKayit);
    connect(cikisDugmesi, &QPushButton::clicked, this, &toplu_isletmesemtkodu_isle::cikis);
    // Enter in the workplace grid adds an empty, unticked row at its end.
    connect(m_isletmeler, &grid::SpreadGrid::enterPressed, this,
            [this] { m_isletmeler->setMaxRows(m_isletmeler->maxRows() + 1); });

    // Puts the window's middle on the middle of the parent's window. With 1180 x 620,
    // rect().center() is (589, 309), so a parent centred at (960, 540) gives the top left corner
    // (371, 231). Without a parent the position is left to the system.
    if (parent)
        move(parent->window()->frameGeometry().center() - rect().center());
    // Stays open while the window is in use; reject() closes it.
    VeritabaniAc();
    try {
        m_semtler = SemtAdlari();
    } catch (const std::exception&) {
        // A failed read does not stop the window from opening; the new-district cells then have no
        // choices to offer.
        m_semtler.clear();
    }
    ISLETME_YUKLE();
    ogretmen_yukle();
}

// The text is emptied after the items are set, so a row starts with no new district chosen,
// whatever its present one is.
void toplu_isletmesemtkodu_isle::semt_kodu_yukle(int satir)
{
    m_isletmeler->setComboItems(satir, kIsletmeYeniSemt, m_semtler);
    m_isletmeler->setText(satir, kIsletmeYeniSemt, QString());
}

// The teacher grid's counterpart of semt_kodu_yukle; its combo is one column further right because
// the name takes two columns.
void toplu_isletmesemtkodu_isle::semt_kodu_yuklensin(int satir)
{
    m_ogretmenler->setComboItems(satir, kOgretmenYeniSemt, m_semtler);
    m_ogretmenler->setText(satir, kOgretmenYeniSemt, QString());
}

void toplu_isletmesemtkodu_isle::ISLETME_YUKLE()
{
    // Emptied before the read, so that a failure leaves an empty grid and not the rows of an
    // earlier load.
    m_isletmeler->setMaxRows(0);
    QList<IsletmeSemtSatiri> satirlar;
    try {
        satirlar = IsletmeSemtleriOku();
    } catch (const std::exception&) {
        return;
    }
    m_isletmeler->setMaxRows(static_cast<int>(satirlar.size()));
    int satir = 0;
    for (const IsletmeSemtSatiri& s : satirlar) {
        ++satir;
        // Rows start ticked, which is why the button's first press has to untick them.
        m_isletmeler->setText(satir, 1, QStringLiteral("1"));
        m_isletmeler->setText(satir, 2, s.ad);
        m_isletmeler->setText(satir, 3, s.semt);
        semt_kodu_yukle(satir);
    }
}

// Works as ISLETME_YUKLE does, but with first name and surname in columns 2 and 3 the present
// district moves to column 4.
void toplu_isletmesemtkodu_isle::ogretmen_yukle()
{
    m_ogretmenler->setMaxRows(0);
    QList<OgretmenSemtSatiri> satirlar;
    try {
        satirlar = OgretmenSemtleriOku();
    } catch (const std::exception&) {
        return;
    }
    m_ogretmenler->setMaxRows(static_cast<int>(satirlar.size()));
    int satir = 0;
    for (const OgretmenSemtSatiri& s : satirlar) {
        ++satir;
        m_ogretmenler->setText(satir, 1, QStringLiteral("1"));
        m_ogretmenler->setText(satir, 2, s.ad);
        m_ogretmenler->setText(satir, 3, s.soyad);
        m_ogretmenler->setText(satir, 4, s.semt);
        semt_kodu_yuklensin(satir);
    }
}

// The caption names what the next press does; the first press unticks every row.
void toplu_isletmesemtkodu_isle::IsaretleriDegistir(grid::SpreadGrid& izgara, QPushButton& dugme)
{
    TumunuIsaretleDegistir(izgara, dugme);
}

// Takes every row, ticked or not, with the tick as the first member. Leaving unticked rows out
// here would shift the indexes, and IsletmeKayit would write districts back to the wrong rows.
QList<IsletmeSemtSatiri> toplu_isletmesemtkodu_isle::isletmeSatirlari() const
{
    QList<IsletmeSemtSatiri> satirlar;
    for (int satir = 1; satir <= m_isletmeler->maxRows(); ++satir)
        satirlar.append({isaretli(*m_isletmeler, satir), m_isletmeler->text(satir, 2),
                         m_isletmeler->text(satir, 3),
                         m_isletmeler->text(satir, kIsletmeYeniSemt)});
    return satirlar;
}

// Keeps unticked rows for the same reason as isletmeSatirlari: KoordinatorKayit finds its rows by
// index.
QList<OgretmenSemtSatiri> toplu_isletmesemtkodu_isle::ogretmenSatirlari() const
{
    QList<OgretmenSemtSatiri> satirlar;
    for (int satir = 1; satir <= m_ogretmenler->maxRows(); ++satir)
        satirlar.append({isaretli(*m_ogretmenler, satir), m_ogretmenler->text(satir, 2),
                         m_ogretmenler->text(satir, 3), m_ogretmenler->text(satir, 4),
                         m_ogretmenler->text(satir, kOgretmenYeniSemt)});
    return satirlar;
}

// After a save each row's "SEMT" shows the district stored now: the one written, another
// clerk's that was kept, or his that refused the row; the next save compares with it.
void toplu_isletmesemtkodu_isle::IsletmeKayit()
{
    QList<IsletmeSemtSatiri> satirlar = isletmeSatirlari();
    // The list is passed on to be saved and its semt members are read again afterwards. When the
    // call returns false the grid is left as it was, with the clerk's choices still in it.
    if (!IsletmeSemtleriniKaydet(satirlar))
        return;
    for (int satir = 1; satir <= satirlar.size(); ++satir)
        m_isletmeler->setText(satir, 3, satirlar.at(satir - 1).semt);
}

// Same course as IsletmeKayit, with the present district in column 4 instead of 3.
void toplu_isletmesemtkodu_isle::KoordinatorKayit()
{
    QList<OgretmenSemtSatiri> satirlar = ogretmenSatirlari();
    if (!OgretmenSemtleriniKaydet(satirlar))
        return;
    for (int satir = 1; satir <= satirlar.size(); ++satir)
        m_ogretmenler->setText(satir, 4, satirlar.at(satir - 1).semt);
}

void toplu_isletmesemtkodu_isle::cikis()
{
    // Goes through reject() so that the button, too, closes the database.
    reject();
}

void toplu_isletmesemtkodu_isle::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
