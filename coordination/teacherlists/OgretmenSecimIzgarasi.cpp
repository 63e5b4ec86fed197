// The shared teacher selection grid.
#include "coordination/teacherlists/OgretmenSecimIzgarasi.h"

#include "coordination/teacherlists/KoordinatorListeleri.h"
#include "coordination/teacherlists/ListeSiralama.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Shows the teachers in a grid with a tick column and hands the ticked ones to the window around
// it. The constructor wires the heading sort, the Enter key and the tick-all button but reads no
// data, so the window must open the database and then call ogretmen_yukle. Ticks live in the first
// column as text, "0" or "1"; isaretliOgretmenler reads them from there when asked, so its result
// follows the present order of the rows.
OgretmenSecimIzgarasi::OgretmenSecimIzgarasi(const QStringList& basliklar, QWidget* parent) : QWidget(parent)
{
    m_izgara = SutunluListeIzgarasi(this, QStringLiteral("v1"), QStringList{QStringLiteral(" ")} + basliklar,
                                    {3, 14, 14, 2, 24, 11}, true);
    // Column 4 is empty in every row; it only takes part in the sorts.
    m_izgara->setColHidden(kBos, true);
    m_isaret = DugmeOlustur(this, QStringLiteral("Tümü İş&aretli"), QStringLiteral("Command3"));

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_isaret);
    dugmeler->addStretch();
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);

    connect(m_isaret, &QPushButton::clicked, this, [this] { TumunuIsaretleDegistir(*m_izgara, *m_isaret); });
    connect(m_izgara, &grid::SpreadGrid::headerClicked, this,
            [this](int kolon) { BaslikTiklamasiylaSirala(*m_izgara, kolon); });
    connect(m_izgara, &grid::SpreadGrid::enterPressed, this,
            [this] { m_izgara->setMaxRows(m_izgara->maxRows() + 1); });
}

void OgretmenSecimIzgarasi::ogretmen_yukle()
{
    // Emptied before the query, so a failed read leaves a grid without rows and shows no message.
    m_izgara->setMaxRows(0);
    std::vector<KoordinatorOgretmeni> liste;
    try {
        liste = KoordinatorOgretmenleri(ogrenciDb());
    } catch (const db::Error&) {
        return;
    }
    m_izgara->setMaxRows(static_cast<int>(liste.size()));
    for (int r = 1; r <= m_izgara->maxRows(); ++r) {
        const KoordinatorOgretmeni& o = liste[static_cast<size_t>(r - 1)];
        m_izgara->setText(r, kIsaret, QStringLiteral("0"));
        m_izgara->setText(r, kAd, o.ad);
        m_izgara->setText(r, kSoyad, o.soyad);
        m_izgara->setText(r, kAlan, o.bolum);
        m_izgara->setText(r, kSemt, o.semt);
    }
}

void OgretmenSecimIzgarasi::spread_sort(int kolon)
{
    // From kAlan the keys run 5, 6, 7, 1, 2, 3, 4. The grid has six columns, so after field and
    // district the tick in column 1 decides, ahead of the names; from kAd it comes last.
    DonerekSirala(*m_izgara, kolon);
}

std::vector<SeciliOgretmen> OgretmenSecimIzgarasi::isaretliOgretmenler() const
{
    std::vector<SeciliOgretmen> liste;
    // Grid rows count from 1. Only the tick is trimmed; the names go out as the cells hold them,
    // and the callers trim.
    for (int r = 1; r <= m_izgara->maxRows(); ++r)
        if (NullTrim(m_izgara->text(r, kIsaret)) == QStringLiteral("1"))
            liste.push_back({r, m_izgara->text(r, kAd), m_izgara->text(r, kSoyad)});
    return liste;
}

}  // namespace nuvri
