// The coordinator duty chart window.
#include "coordination/charts/Frm_KoordinatorOgretmenGorevCizelgesi.h"

#include "coordination/charts/KoordinatorCizelgeleri.h"
#include "core/lib/FileHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Shows the duty chart in one grid and prints what the grid holds. The constructor builds the grid
// and the foot, puts both into the layout and fills the grid last, since IzgarayiDoldur writes
// through m_izgara. Yazdir does not query again: it reads the rows back from the grid and passes
// them with the chosen date to the preview.
Frm_KoordinatorOgretmenGorevCizelgesi::Frm_KoordinatorOgretmenGorevCizelgesi(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("Frm_KoordinatorOgretmenGorevCizelgesi"),
                       QStringLiteral("KOORDİNATÖR ÖĞRETMENLER GÖREVLENDİRME ÇİZELGESİ"), parent)
{
    // The 15 headers and 15 widths go together by position. "Öğr. Sayısı" and "Top Saat" each
    // occur twice, as columns 2 and 3 and again as 7 and 8, so a column is told apart by its
    // number and not by its header.
    m_izgara = CizelgeIzgarasi(
        this, QStringLiteral("SPR_OGRETMENLER"),
        {QStringLiteral("Öğretmen Adı Soyadı"), QStringLiteral("Öğr. Sayısı"), QStringLiteral("Top Saat"),
         QStringLiteral("Gittiği İşletme"), QStringLiteral("Telefon"), QStringLiteral("Adresi"), QStringLiteral("Öğr. Sayısı"),
         QStringLiteral("Top Saat"), QStringLiteral("Pzt"), QStringLiteral("Sl"), QStringLiteral("Çrş"),
         QStringLiteral("Prş"), QStringLiteral("Cm"), QStringLiteral("Cmt"), QStringLiteral("Pzr")},
        {20, 7, 7, 28, 18, 34, 7, 7, 4, 4, 4, 4, 4, 4, 4});
    const ListeAyagi ayak = listeAyagi();
    m_tarih = ayak.tarih;
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(m_izgara, 1);
    ana->addLayout(ayak.satir);
    connect(ayak.yazdir, &QPushButton::clicked, this, &Frm_KoordinatorOgretmenGorevCizelgesi::Yazdir);

    resize(1320, 680);
    FormuOrtala(this);
    IzgarayiDoldur();
}

void Frm_KoordinatorOgretmenGorevCizelgesi::IzgarayiDoldur()
{
    ui::BusyCursor kum;
    IzgarayaYaz(*m_izgara, KoordinatorGorevCizelgesiSatirlari(ogrenciDb()));
}

void Frm_KoordinatorOgretmenGorevCizelgesi::Yazdir()
{
    AR_KoordinatorOgretmenGorevCizelgesi isleyici(IzgaraSatirlari(*m_izgara), m_tarih->text());
    CizelgeOnizle(AR_KoordinatorOgretmenGorevCizelgesi::DuzenAdi(), isleyici,
                  AR_KoordinatorOgretmenGorevCizelgesi::DisaAktarmaAdi(), this);
}

}  // namespace nuvri
