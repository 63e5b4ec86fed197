// The coordinators' student list window.
#include "coordination/teacherlists/koordinatorogr_ogrenci_listesi.h"

#include "coordination/teacherlists/ListePencereParcalari.h"
#include "coordination/teacherlists/OgretmenSecimIzgarasi.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Shows the students of the ticked teachers and prints them. Work goes in two steps:
// OgrencileriGoster reads the ticks, the check box and the order option, queries the students
// teacher by teacher and fills the right-hand grid; ListeAl then prints from that grid and not
// from the ticks. The order options are therefore not connected to a sort, and act the next time
// the students are fetched. The database is opened before the teachers are loaded, serves the
// later queries and the report, and is closed in reject.
koordinatorogr_ogrenci_listesi::koordinatorogr_ogrenci_listesi(QWidget* parent) : QDialog(parent)
{
    m_ogretmenler = new OgretmenSecimIzgarasi(
        {QStringLiteral("Adı"), QStringLiteral("Soyadı"), QString(), QStringLiteral("Alanı"), QStringLiteral("Semt Kodu")},
        this);
    m_ayrilan = new QCheckBox(QStringLiteral("Ayrılan Öğrenciler de çıksın."), this);
    m_ayrilan->setObjectName(QStringLiteral("Chk_Ayrilan"));
    QPushButton* goster = DugmeOlustur(this, QStringLiteral("&Öğrenci Göster"), QStringLiteral("Command2"));
    // Created after the teacher side, so that Tab goes through it first.
    m_ogrenciler = SutunluListeIzgarasi(this, QStringLiteral("vaSpread1"),
                                        {QStringLiteral("Öğrenci Numarası"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                                         QStringLiteral("Sınıfı"), QStringLiteral("Alanı/Dalı"),
                                         QStringLiteral("Çalıştığı İşletme Adı"), QStringLiteral("Krd. Öğretmen")},
                                        {10, 14, 14, 8, 26, 28, 24});
    m_ogrenciler->setColumnSortsAsNumber(kNumara, true);

    QGroupBox* siralama =
        SiralamaCercevesi(this,
                          {QStringLiteral("Ad'a göre"), QStringLiteral("Soyad'a göre"), QStringLiteral("Bölüm'e göre"),
                           QStringLiteral("Çalıştığı işletmeye göre")},
                          {QStringLiteral("op1"), QStringLiteral("op2"), QStringLiteral("op3"), QStringLiteral("Op4")},
                          m_secenekler);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_ogretmenler, 1);
    sol->addWidget(m_ayrilan);
    sol->addWidget(goster);
    auto* orta = new QHBoxLayout;
    orta->addLayout(sol, 3);
    orta->addWidget(m_ogrenciler, 5);
    QPushButton* listeAl = ListePenceresiKur(*this, QStringLiteral("koordinatorogr_ogrenci_listesi"),
                                             QStringLiteral("Koordinator-Öğrenci Listesi"), orta, siralama);
    PencereBoyutu(this, 1500, 700);

    connect(goster, &QPushButton::clicked, this, &koordinatorogr_ogrenci_listesi::OgrencileriGoster);
    connect(listeAl, &QPushButton::clicked, this, &koordinatorogr_ogrenci_listesi::ListeAl);

    FormuOrtala(this);
    VeritabaniAc();
    m_ogretmenler->ogretmen_yukle();
}

OgrenciSirasi koordinatorogr_ogrenci_listesi::SeciliSira() const
{
    // In the order of the captions given to SiralamaCercevesi, so option 3 at index 2 means Bolum;
    // a new caption needs its entry here. No option is chosen when the window opens, so Yok is the
    // result until the user picks one.
    const OgrenciSirasi siralar[] = {OgrenciSirasi::Ad, OgrenciSirasi::Soyad, OgrenciSirasi::Bolum,
                                     OgrenciSirasi::Isletme};
    for (int i = 0; i < m_secenekler.size(); ++i)
        if (m_secenekler.at(i)->isChecked())
            return siralar[i];
    return OgrenciSirasi::Yok;
}

// Replaces the student grid with a fresh query. Rows are first gathered in satirlar and written to
// the grid at the end, when their number is known. A ticked teacher without students adds no row,
// and with nobody ticked the grid is left empty.
void koordinatorogr_ogrenci_listesi::OgrencileriGoster()
{
    ui::BusyCursor kum;
    m_ogrenciler->setMaxRows(0);
    // Read once before the loop, so the same order applies to each teacher's students; the
    // teachers themselves keep the order of their grid.
    const OgrenciSirasi sira = SeciliSira();
    // Teacher by teacher in the teacher grid's order; column 7 names the teacher as the grid does.
    std::vector<std::pair<KoordinatorunOgrencisi, QString>> satirlar;
    // An error at the third of five teachers leaves the students of the first two in satirlar, and
    // these are still listed after the message. The failing teacher adds none, because a teacher's
    // students are fetched as a whole before the inner loop starts.
    try {
        for (const SeciliOgretmen& o : m_ogretmenler->isaretliOgretmenler()) {
            // The query gets the names trimmed and joined by one blank, while column 7 below joins
            // them untrimmed.
            const QString ogretmen = o.ad.trimmed() + QStringLiteral(" ") + o.soyad.trimmed();
            // The returned list is a temporary that lives until this loop ends and is used nowhere
            // else, so its elements can be moved out.
            for (KoordinatorunOgrencisi& s :
                 KoordinatorunOgrencileri(ogrenciDb(), ogretmen, m_ayrilan->isChecked(), sira))
                satirlar.emplace_back(std::move(s), o.ad + QStringLiteral(" ") + o.soyad);
        }
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Öğrenciler listelenemedi.\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Uyarı"));
    }
    m_ogrenciler->setMaxRows(static_cast<int>(satirlar.size()));
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        const auto& [s, ogretmen] = satirlar[static_cast<size_t>(r - 1)];
        m_ogrenciler->setText(r, kNumara, s.numara);
        m_ogrenciler->setText(r, kAd, s.ad);
        m_ogrenciler->setText(r, kSoyad, s.soyad);
        m_ogrenciler->setText(r, kSinif, s.sinif);
        m_ogrenciler->setText(r, kAlanDal, s.alanDal);
        m_ogrenciler->setText(r, kIsletme, s.isletme);
        m_ogrenciler->setText(r, kOgretmen, ogretmen);
    }
}

// Passes on four of the seven columns: number and names, by which the report finds the student
// again, and the teacher. Class, field and workplace stay behind.
std::vector<KoordinatorOgrenciSatiri> koordinatorogr_ogrenci_listesi::ListeSatirlari() const
{
    std::vector<KoordinatorOgrenciSatiri> satirlar;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        satirlar.push_back({m_ogrenciler->text(r, kNumara), m_ogrenciler->text(r, kAd),
                            m_ogrenciler->text(r, kSoyad), m_ogrenciler->text(r, kOgretmen)});
    return satirlar;
}

// Prints what the student grid holds. Ticks, check box or order changed since the last "&Öğrenci
// Göster" have no effect until that button is pressed again.
void koordinatorogr_ogrenci_listesi::ListeAl()
{
    // The handler keeps a reference to the database and looks students up while the pages are
    // made, so the try covers the preview call as well as the constructor, and the database must
    // stay open until the preview returns.
    try {
        Act_KoordinatorOgrt_Listesi isleyici(ogrenciDb(), ListeSatirlari());
        KoordinatorRaporuGoster(Act_KoordinatorOgrt_Listesi::DuzenAdi(), isleyici,
                                Act_KoordinatorOgrt_Listesi::DosyaAdiMetni(), this);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Liste hazırlanamadı.\n") + hata.message(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    }
}

void koordinatorogr_ogrenci_listesi::reject()
{
    // Closed here and not after a listing, because both buttons can be used repeatedly while the
    // window is open.
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
