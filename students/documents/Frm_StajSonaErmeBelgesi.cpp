// The internship end notice window.
#include "students/documents/Frm_StajSonaErmeBelgesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "platform/grid/SpreadGrid.h"
#include "students/documents/PencereParcalari.h"
#include "students/documents/StajSonaErmeBelgesi.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Lets the user tick workplaces that have students and previews an end notice for the ticked ones.
// The constructor creates the widgets in kur(), opens the window and then fills the grid, an order
// that matters because the grid pointer is null before kur(). ListeAl() reads the boxes at the
// moment of the click and hands them over with the grid itself, so the layout finds the ticks
// there. This class neither loads nor stores the number and the dates.
Frm_StajSonaErmeBelgesi::Frm_StajSonaErmeBelgesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Frm_StajSonaErmeBelgesi"), parent)
{
    kur();
    ac();
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return OgrenciliIsletmeAdlari(); });
}

void Frm_StajSonaErmeBelgesi::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Staj Sona Erme Belgesi"));
    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("SpIsletme"),
                                  {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI")}, {4, 50});
    QPushButton* isaret = isaretDugmesi(*m_isletmeler, QStringLiteral("picSelect2"));
    m_sayi = new QLineEdit(this);
    m_sayi->setObjectName(QStringLiteral("TXT_SAYI"));
    m_listeTarihi = TarihSecici(this, "TXT_LISTE_TARIHI");
    m_bitisTarihi = TarihSecici(this, "TXT_BITIS_TARIHI");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sayı"), m_sayi);
    form->addRow(QStringLiteral(" ListeTarihi"), m_listeTarihi);
    form->addRow(QStringLiteral(" Staj Bitiş Tarihi"), m_bitisTarihi);

    QPushButton* listeAl = dugme(QStringLiteral("CMD_LISTE"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("CMD_CIKIS"));
    connect(listeAl, &QPushButton::clicked, this, &Frm_StajSonaErmeBelgesi::ListeAl);

    auto* sag = new QVBoxLayout;
    sag->addLayout(form);
    sag->addStretch();
    auto* govde = new QHBoxLayout;
    // The grid column takes three parts of the width and the form two, so the workplace names get
    // most of the extra room when the window grows.
    govde->addLayout(IzgaraSutunu(m_isletmeler, isaret), 3);
    govde->addLayout(sag, 2);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(govde, 1);
    duzen->addLayout(alt);
    resize(900, 600);
}

void Frm_StajSonaErmeBelgesi::ListeAl()
{
    // The braces fill the notice's values by position: number, list date, end date. The two dates
    // have the same type, so swapping them would compile and print each in the other's place. No
    // tick count is checked here; with nothing ticked the preview is still called.
    Act_StajSonaErmeBelgesi isleyici(
        *m_isletmeler, {m_sayi->text(), m_listeTarihi->date(), m_bitisTarihi->date()});
    BelgeyiOnizle(QStringLiteral("students"), Act_StajSonaErmeBelgesi::raporAdi(), isleyici,
                  Act_StajSonaErmeBelgesi::disaAktarmaAdi(), this);
}

} // namespace nuvri
