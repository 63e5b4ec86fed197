// The signature chart window.
#include "coordination/charts/koordinator_ogretmen_takip_cizelgesi_A.h"

#include "coordination/charts/TakipCizelgesi.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

// Builds and runs the window for the signature charts of a single day. The constructor loads the
// teacher grid m_ogretmenler, and Goster feeds those rows together with the chosen date and duty
// model into ImzaCizelgesiSatirlari to fill the trip grid m_gezi. Temizle then blanks one time
// column of the trips, and DevamEt previews either the trip grid or the teacher grid, depending on
// the list chosen in the print panel. Both grids act as the shared state: what stands in them is
// what gets passed on, so a column is cleared after Goster and before printing.
koordinator_ogretmen_takip_cizelgesi_A::koordinator_ogretmen_takip_cizelgesi_A(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("koordinator_ogretmen_takip_cizelgesi_A"), UygulamaBasligi(), parent)
{
    QLabel* ust = baslikEtiketi(QStringLiteral("Koordinator Öğretmenler İmza Çizelgesi"));

    m_ogretmenler = CizelgeIzgarasi(this, QStringLiteral("V2"),
                                    {QStringLiteral("Öğretmen Adı"), QStringLiteral("Soyadı"), QStringLiteral("Alanı")},
                                    {12, 12, 14});
    // The group box is the parent of the three sort buttons, which makes them exclusive among
    // themselves and independent of the radio buttons in the print panel.
    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    siralama->setObjectName(QStringLiteral("Frame1"));
    auto* secenekler = new QVBoxLayout(siralama);
    const QString basliklar[] = {QStringLiteral("Ad'a göre"), QStringLiteral("Soyad'a göre"), QStringLiteral("Alan'a göre")};
    for (int i = 0; i < 3; ++i) {
        m_siralama[i] = new QRadioButton(basliklar[i], siralama);
        // Object names count from 1 while the array counts from 0: m_siralama[0] is "op1" and
        // m_siralama[2] is "op3".
        m_siralama[i]->setObjectName(QStringLiteral("op%1").arg(i + 1));
        secenekler->addWidget(m_siralama[i]);
    }
    m_siralama[0]->setChecked(true);

    m_tarih = TarihSecici(this, QStringLiteral("txtTarih"), QDate::currentDate());
    // The first day name is set here because the signal connected below fires only on later
    // changes of the date.
    m_gunAdi = new QLabel(GunAdi(m_tarih->date()), this);
    m_gunAdi->setObjectName(QStringLiteral("lbl_GunAdi"));
    connect(m_tarih, &QDateEdit::dateChanged, this, [this](const QDate& d) { m_gunAdi->setText(GunAdi(d)); });

    m_gezi = CizelgeIzgarasi(
        this, QStringLiteral("v1"),
        {QStringLiteral("s"), QStringLiteral("Öğretmen Adı"), QStringLiteral("Soyadı"), QString(),
         QStringLiteral("Gittiği İşletme"), QStringLiteral("Gittiği Tarih"), QStringLiteral("Program Bas.Saat"),
         QStringLiteral("Program Bit.Saat"), QStringLiteral("Gittiği Saat"), QStringLiteral("Döndüğü Saat"),
         QStringLiteral("Bölüm")},
        {3, 12, 12, 2, 26, 11, 10, 10, 10, 10, 16}, true);
    m_gezi->setColHidden(4, true);
    // Kept for the life of the window, since Goster uses it again once rows have arrived.
    m_geziIsareti = std::make_unique<IsaretCifti>(this, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), m_gezi);

    QPushButton* goster = DugmeOlustur(this, QStringLiteral("Koordinatör Öğretmen Göster"), QStringLiteral("Command5"));
    QPushButton* temizleGidis = DugmeOlustur(this, QStringLiteral("&Temizle"), QStringLiteral("temizle_0"));
    QPushButton* temizleDonus = DugmeOlustur(this, QStringLiteral("&Temizle"), QStringLiteral("temizle_1"));
    // Both buttons carry the same caption, so the tooltips, like the labels beside them in the
    // bottom row, name the column each one empties.
    temizleGidis->setToolTip(QStringLiteral("Gittiği Saat"));
    temizleDonus->setToolTip(QStringLiteral("Döndüğü Saat"));
    QPushButton* liste = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("devam"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));

    m_baski = std::make_unique<BaskiPaneli>(this, QStringLiteral("Frame5"), QStringLiteral("Command7"),
                                            QStringLiteral("Command8"));
    auto* listeSecimi = new QGroupBox(QStringLiteral("Liste Seçimi"));
    listeSecimi->setObjectName(QStringLiteral("Frame6"));
    auto* listeler = new QHBoxLayout(listeSecimi);
    m_imza1 = new QRadioButton(QStringLiteral("İmza Çizelgesi - 1"), listeSecimi);
    m_imza1->setObjectName(QStringLiteral("Option2"));
    // No member is needed for the second choice: the two buttons are exclusive within their group
    // box, so DevamEt treats an unchecked m_imza1 as chart 2.
    auto* imza2 = new QRadioButton(QStringLiteral("İmza Çizelgesi - 2"), listeSecimi);
    imza2->setObjectName(QStringLiteral("Option1"));
    m_imza1->setChecked(true);
    listeler->addWidget(m_imza1);
    listeler->addWidget(imza2);
    m_baski->ekle(listeSecimi);
    m_yardimci = m_baski->kutu(QStringLiteral(" Koordinatör Md. Yard."), QStringLiteral("Text2"), kurumAyarlari().gKoordMudur);
    // Starts empty on purpose of the flow: ListeAl writes the date of the picker into it when the
    // panel is called up.
    m_baskiTarihi = m_baski->kutu(QStringLiteral(" Tarih"), QStringLiteral("Text1"), QString());
    TarihKutusuEnter(m_baskiTarihi, m_baski->devam());
    connect(m_baski->devam(), &QPushButton::clicked, this, &koordinator_ogretmen_takip_cizelgesi_A::DevamEt);

    auto* tarih = new QHBoxLayout;
    tarih->addWidget(new QLabel(QStringLiteral(" Görev Tarihi"), this));
    tarih->addWidget(m_tarih);
    tarih->addWidget(m_gunAdi);
    auto* sol = new QVBoxLayout;
    sol->addWidget(m_ogretmenler, 1);
    sol->addWidget(siralama);
    sol->addLayout(tarih);
    sol->addWidget(goster);
    auto* ustSatir = new QHBoxLayout;
    ustSatir->addLayout(sol, 1);
    ustSatir->addWidget(m_gezi, 3);
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_geziIsareti->widget());
    alt->addWidget(new QLabel(QStringLiteral("Gittiği Saat"), this));
    alt->addWidget(temizleGidis);
    alt->addWidget(new QLabel(QStringLiteral("Döndüğü Saat"), this));
    alt->addWidget(temizleDonus);
    alt->addStretch();
    alt->addWidget(liste);
    alt->addWidget(cikis);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(ust);
    ana->addLayout(ustSatir, 1);
    ana->addLayout(alt);

    connect(goster, &QPushButton::clicked, this, &koordinator_ogretmen_takip_cizelgesi_A::Goster);
    connect(temizleGidis, &QPushButton::clicked, this, [this] { Temizle(0); });
    connect(temizleDonus, &QPushButton::clicked, this, [this] { Temizle(1); });
    connect(liste, &QPushButton::clicked, this, &koordinator_ogretmen_takip_cizelgesi_A::ListeAl);

    resize(1280, 680);
    FormuEkranaOrtala(this);

    // The sort option is read only here, when the list is filled.
    ui::BusyCursor kum;
    // Goster reads the teachers from this grid and not from the database, so the list has to be
    // filled before the window can be used.
    IzgarayaYaz(*m_ogretmenler, ImzaOgretmenListesi(ogrenciDb(), 0));
}

// Works out the trips of one date for the teachers in m_ogretmenler. Under the weekly model the
// month of that date must be in the table that AyTablodaVarMi looks up; the dated model skips this
// condition.
void koordinator_ogretmen_takip_cizelgesi_A::Goster()
{
    const QDate tarih = m_tarih->date();
    const GorevModeli model = GecerliGorevModeli();
    if (model == GorevModeli::Haftalik && !AyTablodaVarMi(tarih.year(), static_cast<qint16>(tarih.month()))) {
        // Emptied first, so that no trips of a previously shown date remain under the refused one.
        IzgarayaYaz(*m_gezi, {});
        AsgariUcretSirasiGerekli(tarih.year(), static_cast<qint16>(tarih.month()));
        return;
    }
    ui::BusyCursor kum;
    try {
        // The rows are worked out before IzgarayaYaz is entered, so a database error raised while
        // computing them reaches the handler with the grid unchanged.
        IzgarayaYaz(*m_gezi, ImzaCizelgesiSatirlari(ogrenciDb(), IzgaraSatirlari(*m_ogretmenler), tarih, model));
    } catch (const db::Error& e) {
        GenelHataMesaji(0, e.message(), QStringLiteral("ogretmen_yukle"), true);
    }
    // Runs after a caught error too, and then judges by the rows that are in the grid at that
    // point.
    if (m_gezi->maxRows() > 0)
        m_geziIsareti->kaldirmaOnde();
}

// Index 0 stands for the departure column and every other value for the return column. Only the
// text in the grid changes, nothing is written to the database, and a new Goster brings the times
// back.
void koordinator_ogretmen_takip_cizelgesi_A::Temizle(int indeks)
{
    const int kolon = indeks == 0 ? takip::kGidis : takip::kDonus;
    // Grid rows count from 1, so the last row is maxRows() itself; with an empty grid the loop
    // does not run.
    for (int r = 1; r <= m_gezi->maxRows(); ++r)
        m_gezi->setText(r, kolon, QString());
}

// Copies the picker's date into the print panel each time, replacing what was typed there before.
// An invalid date leaves the box as it is.
void koordinator_ogretmen_takip_cizelgesi_A::ListeAl()
{
    if (m_tarih->date().isValid())
        m_baskiTarihi->setText(m_tarih->text());
    m_baski->acKapa(2490, 4245);
}

// Chart 1 needs the trips, so it depends on an earlier Goster, and it takes its date from the
// picker. Chart 2 uses the teacher list alone and can be previewed as soon as the window is open.
void koordinator_ogretmen_takip_cizelgesi_A::DevamEt()
{
    if (m_imza1->isChecked()) {
        Act_Takip_Cizelgesi_A isleyici(IzgaraSatirlari(*m_gezi), {m_tarih->date(), m_yardimci->text()});
        CizelgeOnizle(Act_Takip_Cizelgesi_A::DuzenAdi(), isleyici, Act_Takip_Cizelgesi_A::DisaAktarmaAdi(), this);
        return;
    }
    Act_KoordinatorOgretmenler_Imza isleyici(IzgaraSatirlari(*m_ogretmenler));
    CizelgeOnizle(Act_KoordinatorOgretmenler_Imza::DuzenAdi(), isleyici, Act_KoordinatorOgretmenler_Imza::DisaAktarmaAdi(),
                  this);
}

}  // namespace nuvri
