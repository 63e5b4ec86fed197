// The work-permit certificate window.
#include "students/documents/Frm_OgrenciCalismaIzinBelgesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/report/BelgeMetinleri.h"
#include "core/settings/Aramalar.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "students/documents/CalismaIzinBelgesi.h"
#include "students/documents/PencereParcalari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Turns ticks on classes and workplaces into a student list, and ticks on students into
// certificate pages. The two filter grids feed the query in OgrenciGoster(), whose rows fill the
// student grid. ListeAl() then copies the ticked students into the hidden grid m_liste, and the
// layout reads only that copy. Filter ticks changed after listing have no effect until the
// students are listed again. kur() must run before anything else in the constructor, since it
// creates the grids that are filled next.
Frm_OgrenciCalismaIzinBelgesi::Frm_OgrenciCalismaIzinBelgesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Frm_OgrenciCalismaIzinBelgesi"), parent)
{
    kur();
    ac();
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return IsletmeAdlari(); });
    siniflariListele();
}

void Frm_OgrenciCalismaIzinBelgesi::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("ÖĞRENCİ ÇALIŞMA İZİN BELGESİ"));
    m_siniflar = IsaretIzgarasi(
        this, QStringLiteral("v3"),
        {QStringLiteral("SEÇ"), QStringLiteral("SINIFLAR"), QStringLiteral("seviye")}, {4, 10, 6});
    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v2"),
                                  {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI")}, {4, 40});
    // The order is that of izin_sutunu, from Isaret = 1 to Saatler = 11. A column moved here must
    // also move in those constants, in the widths below and in the rows the query returns.
    const QStringList basliklar{QStringLiteral("SEÇ"),
                                QStringLiteral("ÖĞRENCİ NO"),
                                QStringLiteral("T.C. KİMLİK NO"),
                                QStringLiteral("ADI SOYADI"),
                                QStringLiteral("SINIFI"),
                                QStringLiteral("ÖĞRENCİ TELEFONU"),
                                QStringLiteral("İŞLETME GÜNLERİ"),
                                QStringLiteral("İŞLETME ADI"),
                                QStringLiteral("İŞLETME YETKİLİSİ"),
                                QStringLiteral("İŞLETME YETKİLİSİ TELEFONU"),
                                QStringLiteral("İŞLETME ÇALIŞMA SAATLERİ")};
    const QList<double> genislikler{4, 10, 13, 24, 7, 28, 24, 30, 22, 24, 16};
    m_ogrenciler = IsaretIzgarasi(this, QStringLiteral("v1"), basliklar, genislikler);
    // Compared as text, "10" would come before "9"; as numbers, 9 comes first.
    m_ogrenciler->setColumnSortsAsNumber(izin_sutunu::Numara, true);
    BaslikSiralamasiKur(*m_ogrenciler, 10);
    EnterIleSatirEklensin(*m_ogrenciler);
    // Same headings and widths as the student grid, so a row can be copied cell by cell and the
    // same column numbers hold in both.
    m_liste = IsaretIzgarasi(this, QStringLiteral("SPR_LISTE"), basliklar, genislikler);
    m_liste->hide();

    m_ayrilan = ayrilanSecenegi(QStringLiteral("Ayrılan Öğrenciler çıksın."));
    QPushButton* sinifIsaret = isaretDugmesi(*m_siniflar, QStringLiteral("picSelect1"));
    QPushButton* isletmeIsaret = isaretDugmesi(*m_isletmeler, QStringLiteral("picSelect2"));
    QPushButton* ogrenciIsaret = isaretDugmesi(*m_ogrenciler, QStringLiteral("picSelect3"));
    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &Frm_OgrenciCalismaIzinBelgesi::OgrenciGoster);
    connect(listeAl, &QPushButton::clicked, this, &Frm_OgrenciCalismaIzinBelgesi::ListeAl);

    auto* ust = new QHBoxLayout;
    ust->addLayout(IzgaraSutunu(m_siniflar, sinifIsaret), 1);
    ust->addLayout(IzgaraSutunu(m_isletmeler, isletmeIsaret), 2);
    auto* orta = new QHBoxLayout;
    orta->addWidget(m_ayrilan);
    orta->addStretch();
    orta->addWidget(goster);
    orta->addStretch();
    auto* alt = new QHBoxLayout;
    alt->addWidget(ogrenciIsaret);
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust, 3);
    duzen->addLayout(orta);
    duzen->addWidget(m_ogrenciler, 5);
    duzen->addLayout(alt);
    resize(1180, 720);
}

void Frm_OgrenciCalismaIzinBelgesi::siniflariListele()
{
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(); });
    // Rows count from 1, so maxRows() itself is the last row. The level is worked out from the
    // class name in column 2 and must be in column 3 before the sort below, which uses both
    // columns.
    for (int satir = 1; satir <= m_siniflar->maxRows(); ++satir)
        m_siniflar->setText(satir, 3, SinifSeviyesi(m_siniflar->text(satir, 2)));
    IzgarayiSirala(*m_siniflar, {3, 2});
}

void Frm_OgrenciCalismaIzinBelgesi::OgrenciGoster()
{
    // An empty list means no condition, so with nothing ticked in either grid the students of
    // every class and workplace are asked for.
    const QStringList siniflar = IsaretliAnahtarlar(*m_siniflar, 2);
    const QStringList isletmeler = IsaretliAnahtarlar(*m_isletmeler, 2);
    const bool ayrilanlarDahil = m_ayrilan->isChecked();
    // Cleared before the read starts: if the query fails, the grid does not go on showing students
    // of the previous filter.
    m_ogrenciler->setMaxRows(0);
    oku([&] {
        for (const QStringList& satir :
             CalismaIzniOgrencileri(siniflar, isletmeler, ayrilanlarDahil))
            SatirEkle(*m_ogrenciler, satir);
    });
}

void Frm_OgrenciCalismaIzinBelgesi::BASKI_LISTESI_OLUSTUR()
{
    // The list is rebuilt on each call; without this a second print would repeat the students of
    // the first.
    m_liste->setMaxRows(0);
    for (const int satir : IsaretliSatirlar(*m_ogrenciler, IsaretOkuma::Kirpilmis)) {
        QStringList hucreler;
        for (int sutun = 1; sutun <= m_ogrenciler->maxCols(); ++sutun)
            hucreler << m_ogrenciler->text(satir, sutun);
        // The tick cell was copied with the rest of the row and was accepted under the Kirpilmis
        // reading. The copy gets a plain "1", so it counts as ticked however the layout compares
        // the cell.
        hucreler[0] = QStringLiteral("1");
        SatirEkle(*m_liste, hucreler);
    }
}

void Frm_OgrenciCalismaIzinBelgesi::ListeAl()
{
    BASKI_LISTESI_OLUSTUR();
    // The document texts are checked only when there is a row to print. A failed check stops here,
    // before the layout is created; an empty list skips the check and goes on to the preview call.
    if (m_liste->maxRows() > 0
        && !BelgeMetinleriniDenetle(QStringLiteral("students"), {AR_OgrenciCalismaIzinBelgesi::raporAdi()}))
        return;
    // Takes the copy, not the visible student grid, so BASKI_LISTESI_OLUSTUR() has to run first or
    // the previous selection would print.
    AR_OgrenciCalismaIzinBelgesi isleyici(*m_liste);
    BelgeyiOnizle(QStringLiteral("students"), AR_OgrenciCalismaIzinBelgesi::raporAdi(), isleyici,
                  AR_OgrenciCalismaIzinBelgesi::disaAktarmaAdi(), this);
}

} // namespace nuvri
