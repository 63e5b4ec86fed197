// The coordinator teacher list window.
#include "coordination/teacherlists/koordinator_ogretmen_listesi.h"

#include "coordination/teacherlists/KoordinatorListeleri.h"
#include "coordination/teacherlists/ListePencereParcalari.h"
#include "coordination/teacherlists/ListeSiralama.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace nuvri {

namespace {

// The first key column of each order option.
constexpr std::array<int, 4> kSecenekKolonu = {1, 2, 3, 5};

}  // namespace

// Lists the coordinator teachers in a grid that the user can sort and print. The constructor
// builds the controls, connects them, and then opens the database, which has to come before
// ogretmen_yukle because the loader queries it. The grid is the only store of the rows: order
// options and heading clicks rearrange it in place, and ListeAl copies its cells for the report
// handler, so the print follows the order on screen. reject closes the database again.
koordinator_ogretmen_listesi::koordinator_ogretmen_listesi(QWidget* parent) : QDialog(parent)
{
    m_izgara = SutunluListeIzgarasi(this, QStringLiteral("v1"),
                                    {QStringLiteral("ADI"), QStringLiteral("SOYADI"), QString(), QStringLiteral("ALANI"),
                                     QStringLiteral("SEMT KODU"), QStringLiteral("ÖĞRENCİ SAYISI")},
                                    {18, 18, 2, 30, 14, 16});
    m_izgara->setColHidden(kBos, true);
    // Without this the counts would sort as text, with 10 ahead of 9.
    m_izgara->setColumnSortsAsNumber(kOgrenciSayisi, true);

    QGroupBox* siralama =
        SiralamaCercevesi(this,
                          {QStringLiteral("Ad'a göre"), QStringLiteral("Soyad'a göre"), QStringLiteral("Bölüm'e göre"),
                           QStringLiteral("Semt Kodu'na göre")},
                          {QStringLiteral("op1"), QStringLiteral("op2"), QStringLiteral("op3"), QStringLiteral("op4")},
                          m_secenekler);
    // Marks the option without sorting, since setChecked sends no clicked signal; the loader
    // brings the rows by first name already.
    m_secenekler.front()->setChecked(true);
    auto* govde = new QVBoxLayout;
    govde->addWidget(m_izgara);
    QPushButton* listeAl = ListePenceresiKur(*this, QStringLiteral("koordinator_ogretmen_listesi"),
                                             QStringLiteral("Koordinator Öğretmenler"), govde, siralama);
    resize(1000, 620);

    for (int i = 0; i < m_secenekler.size(); ++i)
        connect(m_secenekler.at(i), &QRadioButton::clicked, this, [this, i] { SiralamaSecildi(i + 1); });
    connect(m_izgara, &grid::SpreadGrid::headerClicked, this,
            [this](int kolon) { BaslikTiklamasiylaSirala(*m_izgara, kolon); });
    connect(m_izgara, &grid::SpreadGrid::enterPressed, this,
            [this] { m_izgara->setMaxRows(m_izgara->maxRows() + 1); });
    connect(listeAl, &QPushButton::clicked, this, &koordinator_ogretmen_listesi::ListeAl);

    FormuOrtala(this);
    VeritabaniAc();
    ogretmen_yukle();
}

void koordinator_ogretmen_listesi::ogretmen_yukle()
{
    // The old rows go before the query is made, so when it fails the grid stays empty and the load
    // ends without a message.
    m_izgara->setMaxRows(0);
    std::vector<KoordinatorOgretmeni> liste;
    try {
        liste = KoordinatorOgretmenleri(ogrenciDb(), true);
    } catch (const db::Error&) {
        return;
    }
    m_izgara->setMaxRows(static_cast<int>(liste.size()));
    for (int r = 1; r <= m_izgara->maxRows(); ++r) {
        const KoordinatorOgretmeni& o = liste[static_cast<size_t>(r - 1)];
        m_izgara->setText(r, kAd, o.ad);
        m_izgara->setText(r, kSoyad, o.soyad);
        m_izgara->setText(r, kAlan, o.bolum);
        m_izgara->setText(r, kSemt, o.semt);
        // ListeSatirlari reads the cell and not the count, so the report gets the same empty text
        // for a teacher without students.
        m_izgara->setText(r, kOgrenciSayisi, o.ogrenciSayisi > 0 ? QString::number(o.ogrenciSayisi) : QString());
    }
}

// Options count from 1 and kSecenekKolonu from 0; a number outside 1 to 4 does nothing. Option 3
// has the keys 3, 4, 5, 6, 7, 1, 2: column 3 is empty and the rows tie there, so the field in
// column 4 decides. Option 4 starts at column 5, so within a district the student count comes
// before the names.
void koordinator_ogretmen_listesi::SiralamaSecildi(int secenek)
{
    if (secenek >= 1 && secenek <= static_cast<int>(kSecenekKolonu.size()))
        DonerekSirala(*m_izgara, kSecenekKolonu[static_cast<size_t>(secenek - 1)]);
}

std::vector<KoordinatorListeSatiri> koordinator_ogretmen_listesi::ListeSatirlari() const
{
    std::vector<KoordinatorListeSatiri> satirlar;
    // There is no selection here: each row is handed over, also one that was added with Enter and
    // left empty.
    for (int r = 1; r <= m_izgara->maxRows(); ++r)
        satirlar.push_back({m_izgara->text(r, kAd), m_izgara->text(r, kSoyad), m_izgara->text(r, kAlan),
                            m_izgara->text(r, kSemt), m_izgara->text(r, kOgrenciSayisi)});
    return satirlar;
}

void koordinator_ogretmen_listesi::ListeAl()
{
    // The handler keeps its own copy of the rows and has to outlive the preview, which is modal
    // and refers to it.
    Act_KoordinatorOgretmenler isleyici(ListeSatirlari());
    KoordinatorRaporuGoster(Act_KoordinatorOgretmenler::DuzenAdi(), isleyici,
                            Act_KoordinatorOgretmenler::DosyaAdiMetni(), this);
}

void koordinator_ogretmen_listesi::reject()
{
    // Ends what VeritabaniAc began in the constructor; a new query from this window would need the
    // database opened again.
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
