// The follow-up chart window.
#include "coordination/charts/koordinator_ogretmen_takip_cizelgesi.h"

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

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

// Builds and runs the window that lists the coordinator teachers' trips in a grid and previews
// them as a chart. The constructor fills the weekday grid and wires the buttons; Goster turns the
// two dates, the chosen mode and the ticked weekdays into a TakipSecenekleri, has the rows worked
// out from ogrenciDb() and writes them to m_gezi. ListeAl hands over to the print panel, whose
// continue button runs DevamEt. DevamEt takes the rows standing in m_gezi and makes no query of
// its own, so Goster has to run first for the chart to have trips.
koordinator_ogretmen_takip_cizelgesi::koordinator_ogretmen_takip_cizelgesi(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("koordinator_ogretmen_takip_cizelgesi"), UygulamaBasligi(), parent)
{
    QLabel* ust = baslikEtiketi(QStringLiteral("Koordinator Öğretmenlerin İşletmelere Gidiş Takip  Çizelgesi"));

    // The range starts out as the whole current month: a window opened in April offers the 1st to
    // the 30th, the last day coming from AyGunSayisi.
    const QDate bugun = QDate::currentDate();
    m_tarih1 = TarihSecici(this, QStringLiteral("Tarih1"), QDate(bugun.year(), bugun.month(), 1));
    m_tarih2 = TarihSecici(this, QStringLiteral("Tarih2"),
                           QDate(bugun.year(), bugun.month(), AyGunSayisi(bugun.year(), static_cast<qint16>(bugun.month()))));
    // Key presses of both pickers pass through eventFilter first, which gives Enter its own
    // meaning there.
    m_tarih1->installEventFilter(this);
    m_tarih2->installEventFilter(this);
    m_haftalik = new QRadioButton(QStringLiteral("Haftalık"), this);
    m_haftalik->setObjectName(QStringLiteral("OpHaftalik"));
    m_tarihAraligi = new QRadioButton(QStringLiteral("Tarih Aralığı"), this);
    m_tarihAraligi->setObjectName(QStringLiteral("OpTarih"));
    // Both radio buttons have this window as parent, so Qt keeps them exclusive: checking one
    // clears the other. The dated branch at the end of the constructor relies on that.
    m_haftalik->setChecked(true);

    m_gunler = CizelgeIzgarasi(this, QStringLiteral("sprGunler"),
                               {QStringLiteral("s"), QStringLiteral("Günler"), QStringLiteral("Field Adı")}, {3, 14, 14}, true);
    m_gunler->setColHidden(3, true);
    CizelgeSatirlari gunler;
    // The row number is the day number, and Goster reads row gun for day gun, so the rows must
    // keep this order. Each day starts with "1" in column 1, which Goster takes as ticked.
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        gunler << QStringList{QStringLiteral("1"), HaftaGunuAdi(gun), GunBayragiAlani(gun)};
    IzgarayaYaz(*m_gunler, gunler);
    IsaretCifti gunIsareti(this, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"), m_gunler);
    gunIsareti.kaldirmaOnde();

    m_gezi = CizelgeIzgarasi(
        this, QStringLiteral("v1"),
        {QStringLiteral("s"), QStringLiteral("Koordinatör Öğretmen Adı"), QStringLiteral("Soyadı"), QString(),
         QStringLiteral("Gittiği İşletme"), QStringLiteral("Gittiği Tarih"), QStringLiteral("Prg.Bs. Saati"),
         QStringLiteral("Prg.Bt. Saati"), QStringLiteral("Gittiği Saat"), QStringLiteral("Döndüğü Saat"),
         QStringLiteral("Alanı")},
        {3, 14, 12, 2, 26, 11, 10, 10, 10, 10, 16}, true);
    m_gezi->setColHidden(4, true);
    // Columns 1 to 9 sort the grid on a header click; for 10 (Döndüğü Saat) and 11 (Alanı) the
    // click is ignored.
    connect(m_gezi, &grid::SpreadGrid::headerClicked, this, [this](int kolon) {
        if (kolon >= 1 && kolon <= 9)
            IzgarayiSirala(*m_gezi, {kolon, 1});
    });
    // Held as a member, unlike the pair of the weekday grid, because Goster calls it again after a
    // fill.
    m_geziIsareti = std::make_unique<IsaretCifti>(this, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), m_gezi);

    QPushButton* goster = DugmeOlustur(this, QStringLiteral("Koordinatör Öğretmen Göster"), QStringLiteral("Command5"));
    QPushButton* liste = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("devam"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));

    // The panel is not added to the layouts below. Its option and text boxes have to be created
    // through it, so it comes before m_imza, m_baskiTarihi and m_yardimci.
    m_baski = std::make_unique<BaskiPaneli>(this, QStringLiteral("Frame3"), QStringLiteral("Command3"),
                                            QStringLiteral("Command4"));
    m_imza = m_baski->secim(QStringLiteral("Teslim Alma ve Etme İmza Onayları Çıksın"), QStringLiteral("CHK_IMZA"));
    m_baskiTarihi = m_baski->kutu(QStringLiteral(" Tarih"), QStringLiteral("wtarih"),
                                  bugun.toString(QStringLiteral("dd.MM.yyyy")));
    m_yardimci =
        m_baski->kutu(QStringLiteral(" Koordinatör Md. Yard."), QStringLiteral("wkoord_yardimci"), kurumAyarlari().gKoordMudur);
    connect(m_baski->devam(), &QPushButton::clicked, this, &koordinator_ogretmen_takip_cizelgesi::DevamEt);

    auto* tarihler = new QGridLayout;
    tarihler->addWidget(new QLabel(QStringLiteral(" Başlangıç Tarihi"), this), 0, 0);
    tarihler->addWidget(m_tarih1, 0, 1);
    tarihler->addWidget(new QLabel(QStringLiteral(" Bitiş Tarihi"), this), 1, 0);
    tarihler->addWidget(m_tarih2, 1, 1);
    tarihler->addWidget(m_haftalik, 2, 0);
    tarihler->addWidget(m_tarihAraligi, 2, 1);
    auto* sol = new QVBoxLayout;
    sol->addLayout(tarihler);
    sol->addWidget(m_gunler, 1);
    sol->addWidget(gunIsareti.widget());
    sol->addWidget(goster);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_gezi, 1);
    sag->addWidget(m_geziIsareti->widget());
    auto* ustSatir = new QHBoxLayout;
    ustSatir->addLayout(sol);
    ustSatir->addLayout(sag, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(liste);
    alt->addWidget(cikis);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(ust);
    ana->addLayout(ustSatir, 1);
    ana->addLayout(alt);

    connect(goster, &QPushButton::clicked, this, &koordinator_ogretmen_takip_cizelgesi::Goster);
    connect(liste, &QPushButton::clicked, this, &koordinator_ogretmen_takip_cizelgesi::ListeAl);

    // The dated model has no weekly mode, so that choice and its day ticks are locked. Checking
    // m_tarihAraligi clears m_haftalik, and DevamEt therefore passes false as the weekly flag.
    if (GecerliGorevModeli() == GorevModeli::Tarihli) {
        m_tarihAraligi->setChecked(true);
        m_haftalik->setEnabled(false);
        m_gunler->setEnabled(false);
        gunIsareti.widget()->setEnabled(false);
    }
    resize(1280, 680);
    FormuEkranaOrtala(this);
}

// Enter walks through the input: from the start date to the end date, and from the end date
// straight into Goster. Returning true keeps the picker from handling the key as well; other keys
// and objects go on to the base class.
bool koordinator_ogretmen_takip_cizelgesi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        // The cast is valid only because the event type was checked just before.
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            if (nesne == m_tarih1) {
                m_tarih2->setFocus();
                return true;
            }
            if (nesne == m_tarih2) {
                Goster();
                return true;
            }
        }
    }
    return CizelgePenceresi::eventFilter(nesne, olay);
}

// Replaces the trip rows according to model and mode. The weekly model with "Haftalık" and the
// dated model go straight to the query; only the weekly model with "Tarih Aralığı" has its range
// checked against the school year first.
void koordinator_ogretmen_takip_cizelgesi::Goster()
{
    TakipSecenekleri s;
    s.model = GecerliGorevModeli();
    // The radio button counts under the weekly model alone, so s.haftalik stays false under the
    // dated one whatever the button shows.
    s.haftalik = s.model == GorevModeli::Haftalik && m_haftalik->isChecked();
    s.baslangic = m_tarih1->date();
    s.bitis = m_tarih2->date();
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        s.gunler[static_cast<size_t>(gun)] = m_gunler->text(gun, 1) == u"1";
    if (s.model == GorevModeli::Haftalik && !s.haftalik) {
        // The calendar of another month would give wrong weekdays and holidays.
        if (const std::optional<QDate> ay = OkulYiliDisindakiAy(s.baslangic, s.bitis)) {
            // The grid is emptied before leaving, so that DevamEt cannot print the rows of an
            // earlier range under the refused dates.
            IzgarayaYaz(*m_gezi, {});
            AsgariUcretSirasiGerekli(ay->year(), static_cast<qint16>(ay->month()));
            return;
        }
    }
    ui::BusyCursor kum;
    IzgarayaYaz(*m_gezi, TakipCizelgesiSatirlari(ogrenciDb(), s));
    if (m_gezi->maxRows() > 0)
        m_geziIsareti->kaldirmaOnde();
}

void koordinator_ogretmen_takip_cizelgesi::ListeAl()
{
    m_baski->acKapa(2490, 4245);
}

// Rows come from the grid as it stands, while the dates and the weekly flag are read from the
// controls at this moment. The signature option only selects the layout name; the handler and the
// export name are the same either way.
void koordinator_ogretmen_takip_cizelgesi::DevamEt()
{
    const bool imzali = m_imza->isChecked();
    Act_Takip_Cizelgesi isleyici(IzgaraSatirlari(*m_gezi),
                                 {m_baskiTarihi->text(), m_yardimci->text(), m_tarih1->text(), m_tarih2->text(),
                                  m_haftalik->isChecked()});
    CizelgeOnizle(Act_Takip_Cizelgesi::DuzenAdi(imzali), isleyici, Act_Takip_Cizelgesi::DisaAktarmaAdi(), this);
}

}  // namespace nuvri
