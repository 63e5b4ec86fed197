// The class attendance list window.
#include "attendance/lists/Lst_SinifDevamsiz.h"

#include "attendance/lists/SinifDevamListesi.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace nuvri {

namespace {

// Runs the window in two steps: ticked classes are turned into student rows, and ticked student
// rows into a printed list. The two grids are the only store between the steps, so the printing
// step reads the students back from grid cells and depends on the column order set in kur().
// Database reads go through oku(), whose answer decides whether the work goes on. Reloading
// replaces all student rows, which discards ticks changed by hand.
const IsaretDugmesiMetinleri& ogrenciMetinleri()
{
    // Built on the first call and kept afterwards, so the returned reference stays valid.
    static const IsaretDugmesiMetinleri m{{QStringLiteral("Tüm Öğrenciler İş&aretli")},
                                          {QStringLiteral("Tüm Öğrenciler İş&aretsiz")},
                                          QStringLiteral("Tüm Öğrenciler İş&aretsiz"),
                                          QStringLiteral("Tüm Öğrenciler İş&aretli")};
    return m;
}

const IsaretDugmesiMetinleri& sinifMetinleri()
{
    static const IsaretDugmesiMetinleri m{{QStringLiteral("Tümü İş&aretli")},
                                          {QStringLiteral("Tümü İş&aretsiz")},
                                          QStringLiteral("Tümü İş&aretsiz"),
                                          QStringLiteral("Tümü İş&aretli")};
    return m;
}

}  // namespace

Lst_SinifDevamsiz::Lst_SinifDevamsiz(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Lst_SinifDevamsiz"), parent)
{
    // Has to come first: it creates the grid that is dereferenced below.
    kur();
    ac();
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(); });
}

void Lst_SinifDevamsiz::kur()
{
    setWindowTitle(QStringLiteral("Sınıf Devamsızlık Listesi"));
    QLabel* baslik = baslikEtiketi(QStringLiteral("Sınıf Devamsızlık Listesi"));
    m_sinifBazinda = new QCheckBox(QStringLiteral("Sınıf Bazında"), this);
    m_sinifBazinda->setObjectName(QStringLiteral("chkSinif"));
    m_sinifBazinda->setChecked(true);
    m_tarih = tarihKutusu(QStringLiteral("wliste_tarihi"));
    // The mask takes digits only and supplies the dots itself, so text() contains them even when
    // no digit is typed.
    m_tarih->setInputMask(QStringLiteral("99.99.9999"));
    m_tarih->setToolTip(QStringLiteral("Tarihi gun-ay-yıl olaraka giriniz ( 01091997 gibi )"));
    m_yarimGun = new QCheckBox(QStringLiteral("Yarım Günü Devamsızlık Toplaminda Tam Gün Olarak Hesapla"), this);
    m_yarimGun->setObjectName(QStringLiteral("CHK_TOPLAM_YARIM_GUN"));

    // Column 1 holds the tick and has no heading; column 2 holds the class, which
    // ogrencileri_yukle() reads as the key.
    m_siniflar = IsaretIzgarasi(this, QStringLiteral("vaSpread1"), {QString(), QStringLiteral("Sınıf")}, {4, 12});
    // The column order is shared with ogrencileri_yukle(), which writes tick, number, name,
    // surname and class, and with ListeAl(), which reads columns 2 to 5. A moved column has to be
    // changed in all three places.
    m_ogrenciler = IsaretIzgarasi(this, QStringLiteral("vaSpread2"),
                                  {QString(), QStringLiteral("No'su"), QStringLiteral("Öğrenci Adı"),
                                   QStringLiteral("Öğrenci Soyadı"), QStringLiteral("Sınıfı")},
                                  {4, 8, 16, 16, 8});

    QPushButton* sinifIsaret = dugme(QStringLiteral("Command4"), QStringLiteral("Tümü İş&aretli"));
    connect(sinifIsaret, &QPushButton::clicked, this, [this, sinifIsaret] {
        // Without classes nothing is toggled, so the button keeps its caption and no query runs.
        if (m_siniflar->maxRows() == 0)
            return;
        // Toggle first, load second: the load reads the ticks just set.
        TumunuIsaretleDegistir(*m_siniflar, *sinifIsaret, sinifMetinleri());
        ogrencileri_yukle();
    });
    QPushButton* goster = dugme(QStringLiteral("Command5"), QStringLiteral("&Göster"));
    QPushButton* ogrenciIsaret = dugme(QStringLiteral("Command3"), QStringLiteral("Tüm Öğrenciler İş&aretsiz"));
    // No reload here, since loading ticks every student again and would undo an unticking.
    connect(ogrenciIsaret, &QPushButton::clicked, this,
            [this, ogrenciIsaret] { TumunuIsaretleDegistir(*m_ogrenciler, *ogrenciIsaret, ogrenciMetinleri()); });
    QPushButton* listeAl = dugme(QStringLiteral("Command2"), QStringLiteral("Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    cikis->setText(QStringLiteral("Çı&kış"));
    // The class grid itself is not connected to the load in this method; this button brings the
    // students in line with classes ticked one by one.
    connect(goster, &QPushButton::clicked, this, &Lst_SinifDevamsiz::ogrencileri_yukle);
    connect(listeAl, &QPushButton::clicked, this, &Lst_SinifDevamsiz::ListeAl);

    auto* siniflar = new QGroupBox(QStringLiteral("Sınıflar"), this);
    siniflar->setObjectName(QStringLiteral("Frame2"));
    auto* sd = new QVBoxLayout(siniflar);
    auto* tarihSatiri = new QHBoxLayout;
    tarihSatiri->addWidget(new QLabel(QStringLiteral(" Liste Tarihi"), siniflar));
    tarihSatiri->addWidget(m_tarih);
    sd->addLayout(tarihSatiri);
    sd->addWidget(m_siniflar, 1);
    auto* sinifDugmeleri = new QHBoxLayout;
    sinifDugmeleri->addWidget(sinifIsaret);
    sinifDugmeleri->addWidget(goster);
    sd->addLayout(sinifDugmeleri);

    auto* ogrenciler = new QGroupBox(QStringLiteral("Öğrenciler"), this);
    ogrenciler->setObjectName(QStringLiteral("Frame5"));
    auto* od = new QVBoxLayout(ogrenciler);
    od->addWidget(m_ogrenciler, 1);
    auto* ogrenciDugmeleri = new QHBoxLayout;
    ogrenciDugmeleri->addWidget(ogrenciIsaret);
    ogrenciDugmeleri->addStretch();
    od->addLayout(ogrenciDugmeleri);

    auto* orta = new QHBoxLayout;
    orta->addWidget(siniflar, 2);
    orta->addWidget(ogrenciler, 5);

    auto* alt = new QHBoxLayout;
    alt->addWidget(m_yarimGun);
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(baslik, 1);
    ust->addWidget(m_sinifBazinda);
    duzen->addLayout(ust);
    duzen->addLayout(orta, 1);
    duzen->addLayout(alt);
    resize(980, 620);
}

void Lst_SinifDevamsiz::ogrencileri_yukle()
{
    // The values of column 2 in the ticked rows, that is, the class names.
    const QStringList siniflar = IsaretliAnahtarlar(*m_siniflar, 2);
    QList<ListeOgrencisi> satirlar;
    // The list is assigned only when the read returns normally, so it is still empty after a
    // failure.
    const bool tamam =
        oku([&] { satirlar = SinifOgrencileriniOku(siniflar, m_sinifBazinda->isChecked()); });
    // Emptied after a failed read too, so students of an earlier selection do not stay beside the
    // new class ticks.
    m_ogrenciler->setMaxRows(0);
    // The "1" in the first cell ticks the row, so a fresh load starts with every student selected.
    for (const ListeOgrencisi& o : satirlar)
        SatirEkle(*m_ogrenciler, {QStringLiteral("1"), o.numara, o.adi, o.soyadi, o.sinif});
    // The message needs a successful read, at least one ticked class and no student. With no class
    // ticked the grid just becomes empty, and a failed read is not reported as a lack of students.
    if (tamam && !siniflar.isEmpty() && satirlar.isEmpty())
        ui::messageBox(QStringLiteral("Seçilen Sınıflarda Uygun Öğrenci Yok"), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
}

void Lst_SinifDevamsiz::ListeAl()
{
    QList<ListeOgrencisi> secilenler;
    // Cells 2 to 5 fill number, name, surname and class in the field order of ListeOgrencisi. The
    // order of these rows matters later: SinifDevamListesiKur starts a new class block wherever
    // two neighbours differ in class.
    for (int satir : IsaretliSatirlar(*m_ogrenciler))
        secilenler << ListeOgrencisi{m_ogrenciler->text(satir, 2), m_ogrenciler->text(satir, 3),
                                     m_ogrenciler->text(satir, 4), m_ogrenciler->text(satir, 5)};
    // Checked before the database is touched.
    if (secilenler.isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen Öğrenci Seçiniz !"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    SinifDevamListesi liste;
    // A failed read ends here, so no preview opens with missing counts.
    if (!oku([&] { liste = SinifDevamListesiKur(secilenler, m_tarih->text()); }))
        return;
    // The handler takes over the list and, as a local, outlives the preview call that borrows it.
    AR_S_SinifDevamsizlik isleyici(std::move(liste));
    BelgeyiOnizle(QStringLiteral("attendance"), AR_S_SinifDevamsizlik::raporAdi(), isleyici,
                  AR_S_SinifDevamsizlik::disaAktarmaAdi(), this);
}

}  // namespace nuvri
