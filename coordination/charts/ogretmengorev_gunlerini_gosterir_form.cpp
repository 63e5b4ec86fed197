// Form 11, the duty-days chart window.
#include "coordination/charts/ogretmengorev_gunlerini_gosterir_form.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/settings/Aramalar.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

// Builds a chart of which coordinator teachers visit the ticked workplaces on the ticked weekdays,
// and sends it to a print preview. The constructor fills the workplace grid from the student
// database and the day grid with ticked weekdays; the grids then carry the data between the
// methods. Goster turns the ticks into rows of the chart grid, one workplace at a time. DevamEt
// reads those rows back for the report, so Goster has to fill the chart before there is anything
// to print. ListeAl only toggles the panel that holds the date, the preparer's name and the detail
// option.
ogretmengorev_gunlerini_gosterir_form::ogretmengorev_gunlerini_gosterir_form(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("ogretmengorev_günlerini_gosterir_form"), UygulamaBasligi(), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Koordinatör olarak görevlendirilen öğretmenlerin gidecekleri "
                                                  "işletmeler ile görev yerlerini gösterir çizelge (Form 11)"));

    m_isletmeler = CizelgeIzgarasi(this, QStringLiteral("v1"), {QStringLiteral("."), QStringLiteral("İŞLETME ADI")},
                                   {3, 40}, true);
    IsaretCifti isaret(this, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), m_isletmeler);

    m_gunler = CizelgeIzgarasi(this, QStringLiteral("sprGunler"),
                               {QStringLiteral("."), QStringLiteral("Günler"), QStringLiteral("Field Adı")}, {3, 14, 14},
                               true);
    // The third column keeps each day's field name from GunBayragiAlani out of sight while the row
    // still carries it.
    m_gunler->setColHidden(3, true);
    CizelgeSatirlari gunler;
    // Row number and weekday number must stay equal, row 1 for day 1 and so on, because
    // gosterilenGunler relies on it. Each day starts as "1", ticked.
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        gunler << QStringList{QStringLiteral("1"), HaftaGunuAdi(gun), GunBayragiAlani(gun)};
    IzgarayaYaz(*m_gunler, gunler);

    m_cizelge = CizelgeIzgarasi(
        this, QStringLiteral("v2"),
        {QStringLiteral("Gittiği İşletmeler"), QStringLiteral("Öğrenci Sayısı"), QStringLiteral("Pazartesi"),
         QStringLiteral("Salı"), QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"), QStringLiteral("Cuma"),
         QStringLiteral("Cumartesi"), QStringLiteral("Pazar"), QStringLiteral("Gittiği Saat"),
         QStringLiteral("Döndüğü Saat")},
        {28, 8, 10, 10, 10, 10, 10, 10, 10, 9, 9});
    m_ayrintili = CizelgeIzgarasi(
        this, QStringLiteral("spr"),
        {QStringLiteral("Gittiği İşletmeler"), QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
         QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"), QStringLiteral("Cuma"), QStringLiteral("Cumartesi"),
         QStringLiteral("Pazar"), QStringLiteral("Gittiği Tarih"), QStringLiteral("sınıf"),
         QStringLiteral("öğrenci sayısı")},
        {});
    // Left out of the layouts and hidden: DevamEt uses it as a work table for the detailed rows.
    m_ayrintili->hide();

    QPushButton* goster = DugmeOlustur(this, QStringLiteral("Göster"), QStringLiteral("Command2"));
    QPushButton* liste = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("devam"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));

    // Created before the two boxes and the check box below, which this panel makes and DevamEt
    // reads later.
    m_baski = std::make_unique<BaskiPaneli>(this, QStringLiteral("Frame3"), QStringLiteral("Command3"),
                                            QStringLiteral("Command4"));
    m_tarih = m_baski->kutu(QStringLiteral(" Tarih"), QStringLiteral("wtarih"),
                            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    m_duzenleyen =
        m_baski->kutu(QStringLiteral(" Çizelgeyi Düzenleyen :"), QStringLiteral("wduzenleyen"), kurumAyarlari().gKoordMudur);
    m_ayrintiliSecim = m_baski->secim(QStringLiteral("Sınıf ve öğrenci sayılarını da göster."), QStringLiteral("Check1"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_isletmeler, 3);
    sol->addWidget(isaret.widget());
    sol->addWidget(m_gunler, 2);
    auto* ust = new QHBoxLayout;
    ust->addLayout(sol, 1);
    ust->addWidget(m_cizelge, 3);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(goster);
    dugmeler->addStretch();
    dugmeler->addWidget(liste);
    dugmeler->addWidget(cikis);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addLayout(ust, 1);
    ana->addLayout(dugmeler);

    connect(goster, &QPushButton::clicked, this, &ogretmengorev_gunlerini_gosterir_form::Goster);
    connect(liste, &QPushButton::clicked, this, &ogretmengorev_gunlerini_gosterir_form::ListeAl);
    connect(m_baski->devam(), &QPushButton::clicked, this, &ogretmengorev_gunlerini_gosterir_form::DevamEt);

    resize(1280, 720);
    FormuEkranaOrtala(this);

    // The name goes into column 2, which Goster passes on to ogretmeni_yukle, and every workplace
    // starts unticked as "0".
    CizelgeSatirlari isletmeler;
    for (const QString& ad : AdListesi(ogrenciDb(), QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi")))
        isletmeler << QStringList{QStringLiteral("0"), ad};
    IzgarayaYaz(*m_isletmeler, isletmeler);
}

// Maps the day grid to flags indexed by weekday number. With only rows 1 and 3 ticked, elements 1
// and 3 become true and the other days false; element 0 belongs to no weekday and keeps its
// initial value.
GosterilenGunler ogretmengorev_gunlerini_gosterir_form::gosterilenGunler() const
{
    GosterilenGunler gunler{};
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        gunler[static_cast<size_t>(gun)] = m_gunler->text(gun, 1) == u"1";
    return gunler;
}

void ogretmengorev_gunlerini_gosterir_form::Goster()
{
    ui::BusyCursor kum;
    CizelgeSatirlari satirlar;
    // Read once before the loop, so all workplaces in one chart are built with the same days and
    // the same duty model.
    const GosterilenGunler gunler = gosterilenGunler();
    const GorevModeli model = GecerliGorevModeli();
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r) {
        // A tick is the exact text "1"; with other text in the cell the workplace is skipped.
        if (m_isletmeler->text(r, 1) != u"1")
            continue;
        try {
            // The try block surrounds a single workplace: a throw here adds nothing for it, and
            // the loop continues with the next ticked one.
            satirlar << ogretmeni_yukle(ogrenciDb(), m_isletmeler->text(r, 2), gunler, model);
        } catch (const db::Error& e) {
            // The rows built so far stay; the clerk may go on.
            GenelHataMesaji(0, e.message(), QStringLiteral("Yükle"), true);
        }
    }
    // Written once after the loop, also when nothing was ticked and satirlar is empty.
    IzgarayaYaz(*m_cizelge, satirlar);
}

void ogretmengorev_gunlerini_gosterir_form::ListeAl()
{
    m_baski->acKapa(2880, 4545);
}

void ogretmengorev_gunlerini_gosterir_form::DevamEt()
{
    const GorevGunleriBaskisi baski{m_tarih->text(), m_duzenleyen->text()};
    // Taken from the chart grid, so later changes to the workplace ticks do not reach the print
    // until Goster runs again.
    const CizelgeSatirlari cizelge = IzgaraSatirlari(*m_cizelge);
    if (m_ayrintiliSecim->isChecked()) {
        // The detailed rows are written to the hidden grid and read back from it, so the report
        // receives the text as the grid holds it.
        IzgarayaYaz(*m_ayrintili,
                    ayrintili_liste_olustur(ogrenciDb(), cizelge, gosterilenGunler(), GecerliGorevModeli()));
        Act_KrdOgrt_GorevGunleri2 isleyici(IzgaraSatirlari(*m_ayrintili), baski);
        // The detailed report has a layout name of its own but shares the export name of the plain
        // chart.
        CizelgeOnizle(Act_KrdOgrt_GorevGunleri2::DuzenAdi(), isleyici, Act_KrdOgrt_GorevGunleri::DisaAktarmaAdi(), this);
        return;
    }
    Act_KrdOgrt_GorevGunleri isleyici(cizelge, baski);
    CizelgeOnizle(Act_KrdOgrt_GorevGunleri::DuzenAdi(), isleyici, Act_KrdOgrt_GorevGunleri::DisaAktarmaAdi(), this);
}

}  // namespace nuvri
