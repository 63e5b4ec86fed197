// The teacher and workplace list by district.
#include "coordination/charts/Frm_OgretmenIsletmeSemtListesi.h"

#include "coordination/charts/KoordinatorCizelgeleri.h"
#include "core/lib/FileHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Builds the district list once and then reorders it inside the grid. The constructor makes the
// grid and four sort options, and ends with listeyi_olustur, which loads the rows and applies
// order 0. A click on an option calls Sirala, which sorts the rows already there without a query.
// Yazdir reads the grid from top to bottom, so the last sort is also the order on paper.
Frm_OgretmenIsletmeSemtListesi::Frm_OgretmenIsletmeSemtListesi(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("Frm_OgretmenIsletmeSemtListesi"),
                       QStringLiteral("SEMTLERE GÖRE ÖĞRETMEN İŞLETME LİSTESİ"), parent)
{
    m_izgara = CizelgeIzgarasi(
        this, QStringLiteral("SPR_OGRETMENLER"),
        {QStringLiteral("—"), QStringLiteral("Öğretmen Adı Soyadı"), QStringLiteral("Öğrenci Sayısı"),
         QStringLiteral("Toplam Saat"), QStringLiteral("Gittiği İşletme"), QStringLiteral("Semti"),
         QStringLiteral("Öğrenci Sayısı"), QStringLiteral("Toplam Saat"), QStringLiteral("Gittiği Gün"),
         QStringLiteral("Gidiş Saati Dönüş Saati"), QStringLiteral("Gün Kodu")},
        {2, 22, 9, 9, 34, 18, 9, 9, 11, 12, 6});
    // Hidden columns stay part of the rows: IzgaraSatirlari returns them too, so the print handler
    // receives all 11 columns.
    m_izgara->setColHidden(semtlistesi::kIsaret, true);
    m_izgara->setColHidden(semtlistesi::kGunKodu, true);
    m_izgara->setRowHeight(-1, 36);

    auto* cerceve = new QGroupBox(QStringLiteral("Liste Sıralaması"), this);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    auto* secenekler = new QHBoxLayout(cerceve);
    const QString basliklar[] = {QStringLiteral("Öğretmen, Semt, İşletme"), QStringLiteral("İşletme, Semt, Öğretmen"),
                                 QStringLiteral("Semt, Öğretmen, İşletme"), QStringLiteral("Semt, İşletme, Öğretmen")};
    // The index ties title, object name and sort order together: i = 2 gives "Semt, Öğretmen,
    // İşletme", "OPT_SIRALAMA_2" and Sirala(2). Reordering the titles alone would break that
    // match.
    for (int i = 0; i < 4; ++i) {
        auto* s = new QRadioButton(basliklar[i], cerceve);
        s->setObjectName(QStringLiteral("OPT_SIRALAMA_%1").arg(i));
        secenekler->addWidget(s);
        m_secenekler << s;
        // The index is captured by value because the loop variable is gone when the click comes.
        connect(s, &QRadioButton::clicked, this, [this, i] { Sirala(i); });
    }
    // setChecked does not emit clicked, so nothing is sorted here while the grid is still empty.
    m_secenekler.front()->setChecked(true);

    const ListeAyagi ayak = listeAyagi({}, cerceve);
    m_tarih = ayak.tarih;
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(m_izgara, 1);
    ana->addLayout(ayak.satir);
    connect(ayak.yazdir, &QPushButton::clicked, this, &Frm_OgretmenIsletmeSemtListesi::Yazdir);

    resize(1320, 680);
    FormuOrtala(this);
    listeyi_olustur();
}

void Frm_OgretmenIsletmeSemtListesi::listeyi_olustur()
{
    ui::BusyCursor kum;
    IzgarayaYaz(*m_izgara, SemtListesiSatirlari(ogrenciDb()));
    m_izgara->setRowHeight(-1, 36);
    // Matches the option checked in the constructor.
    Sirala(0);
}

void Frm_OgretmenIsletmeSemtListesi::Sirala(int secenek)
{
    IzgarayiSirala(*m_izgara, SemtListesiSiralamasi(secenek));
}

void Frm_OgretmenIsletmeSemtListesi::Yazdir()
{
    AR_OgretmenIsletmeSemtListesi isleyici(IzgaraSatirlari(*m_izgara), m_tarih->text());
    CizelgeOnizle(AR_OgretmenIsletmeSemtListesi::DuzenAdi(), isleyici, AR_OgretmenIsletmeSemtListesi::DisaAktarmaAdi(),
                  this);
}

}  // namespace nuvri
