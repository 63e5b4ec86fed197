// The bulk attendance sheets window.
#include "attendance/lists/devamsizlik_bildirme_formu1_toplu.h"

#include "attendance/lists/ListeOrtak.h"
#include "attendance/lists/TopluDevamListesi.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "platform/db/Recordset.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Lets the user tick workplaces, list their students and print an attendance sheet for each ticked
// student. Opening builds the controls with kur() and then fills the workplace grid, which must
// exist by then. OgrenciGoster() reads the workplace ticks and fills the student grid, and
// ListeAl() prints from that grid alone. Ticks changed in the workplace grid therefore reach the
// sheets only after OgrenciGoster() has run again.
devamsizlik_bildirme_formu1_toplu::devamsizlik_bildirme_formu1_toplu(QWidget* parent)
    : BelgePenceresi(QStringLiteral("devamsizlik_bildirme_formu1_toplu"), parent)
{
    kur();
    ac();
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return IsletmeAdlari(); });
}

void devamsizlik_bildirme_formu1_toplu::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Toplu Devam Devamsızlık Dökümleri"));
    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v3"), {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI")},
                                  {4, 40});
    m_ogrenciler = OgrenciIzgarasi(this, QStringLiteral("v1"));
    // The call hands the two buttons back through m_okul and m_isletme, which are null before it.
    // ListeAl() needs m_okul.
    QGroupBox* secenek = SecenekCifti(this, QString(), QString(),
                                      {QStringLiteral("Opt1"), QStringLiteral("Okul Devamsızlıkları")},
                                      {QStringLiteral("Opt2"), QStringLiteral("İşletme Devamsızlıkları")}, m_okul,
                                      m_isletme);

    // Takes the grid by reference, so m_isletmeler has to be created before this line.
    QPushButton* isaret = isaretDugmesi(*m_isletmeler, QStringLiteral("Command5"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* liste = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &devamsizlik_bildirme_formu1_toplu::OgrenciGoster);
    connect(liste, &QPushButton::clicked, this, &devamsizlik_bildirme_formu1_toplu::ListeAl);

    auto* ust = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    sol->addWidget(m_isletmeler, 1);
    sol->addWidget(isaret, 0, Qt::AlignLeft);
    ust->addLayout(sol, 3);
    auto* sag = new QVBoxLayout;
    sag->addWidget(secenek);
    sag->addStretch();
    sag->addWidget(goster);
    ust->addLayout(sag, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(liste);
    alt->addWidget(cikis);
    // Given the window as parent, this becomes its main layout and takes over the partial ones
    // added below. Spare height is shared 2 to 3 between the upper part and the students.
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust, 2);
    duzen->addWidget(m_ogrenciler, 3);
    duzen->addLayout(alt);
    resize(1040, 700);
}

void devamsizlik_bildirme_formu1_toplu::OgrenciGoster()
{
    OgrenciSorgusu sorgu;
    // Column 2 holds the workplace name, and the names of the ticked rows are matched against the
    // workplace field of the student record. Students are thus tied to a workplace by its name,
    // not by a number.
    sorgu.seviyeler = {{QStringLiteral("ogr_calistigi_isyerinin_adi"),
                        IsaretliAnahtarlar(*m_isletmeler, 2, IsaretOkuma::Kirpilmis)}};
    // The "1" goes into the tick cell, the value Act_Devamsizliklar looks for in column 1, so all
    // listed students are printed unless the user unticks some.
    ogrencileriListele(
        *m_ogrenciler, sorgu, [](const db::Recordset& rs) { return StandartOgrenciHucreleri(rs, QStringLiteral("1")); },
        true);
}

void devamsizlik_bildirme_formu1_toplu::ListeAl()
{
    // The handler refers to the live grid and does not copy it. Opt1 on selects the school day
    // strings; off selects the workplace ones.
    Act_Devamsizliklar isleyici(*m_ogrenciler, m_okul->isChecked());
    BelgeyiOnizle(QStringLiteral("attendance"), Act_Devamsizliklar::raporAdi(), isleyici,
                  Act_Devamsizliklar::disaAktarmaAdi(), this);
}

}  // namespace nuvri
