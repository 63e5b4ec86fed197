// The arrival status window.
#include "attendance/lists/ogretmen_ogrenci_devamsizlik.h"

#include "attendance/lists/ListeOrtak.h"
#include "attendance/lists/OgretmenDevamDurumu.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace nuvri {

// Shows, for ticked coordinator teachers, their students and whether the workplace's absence
// record has arrived, and previews a report of those that have or have not. The constructor builds
// the window, writes the current month and loads the teachers. OgrenciGoster and ListeAl both
// start from isaretliOgretmenler but then go separate ways: the first fills the grid, the second
// builds its own list for the report. Sorting the grid therefore does not change what is printed.
// The working month is kept in the shared session, and the label only displays it.
ogretmen_ogrenci_devamsizlik::ogretmen_ogrenci_devamsizlik(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogretmen_ogrenci_devamsizlik"), parent)
{
    kur();
    ac();
    const OturumBilgisi& o = oturum();
    m_ay->setText(QStringLiteral("%1 %2").arg(o.gIslemYili).arg(AyAdi(o.gIslemAyi)));
    oku([this] {
        m_ogretmenler->setMaxRows(0);
        // The three selected fields go to grid columns 2, 3 and 5. The empty string fills column
        // 4, which is hidden but still counts in the numbering.
        for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
                 "SELECT KO_ogretmen_adi, KO_ogretmen_soyadi, ko_ogretmen_bolum_adi FROM KoordinatorBilgisi "
                 "ORDER BY KO_ogretmen_adi")))
            SatirEkle(*m_ogretmenler, {QStringLiteral("0"), NullTrim(s.at(0)), NullTrim(s.at(1)), QString(),
                                       NullTrim(s.at(2))});
    });
}

void ogretmen_ogrenci_devamsizlik::kur()
{
    QLabel* baslik =
        baslikEtiketi(QStringLiteral("Koordinatör Öğretmen Bazında Öğrencilerin İşletme Devamsızlık Durumları"));
    auto* aciklama = new QLabel(
        QStringLiteral("AÇIKLAMA : Bu listenin alınabilmesi için, işletme ve okul devamsızlığı işleme bölümüne girip "
                       "ilgili öğrenciye DEVAMSIZLIĞI GELDİ yada DEVAMSIZLIĞI GELMEDİ  bilgisi kayıt edilmelidir."),
        this);
    aciklama->setObjectName(QStringLiteral("Label2"));
    aciklama->setWordWrap(true);
    m_ay = new QLabel(this);
    m_ay->setObjectName(QStringLiteral("secilen_ay"));
    QPushButton* aySec = dugme(QStringLiteral("cmdAySec"), QStringLiteral("Ay Seç"));
    connect(aySec, &QPushButton::clicked, this, [this] {
        // If the month dialog is not confirmed, the label keeps its text.
        if (!AySec(this))
            return;
        const OturumBilgisi& o = oturum();
        const DonemAyTablosu& t = donemAyTablosu();
        const int i = o.gIslemAySirasi;
        // The month tables are indexed directly by this number, so it is checked first. A value
        // below 1 or above kAySayisi leaves the label unchanged. The student grid is not refilled
        // here, and its rows stay until OgrenciGoster runs.
        if (i >= 1 && i <= DonemAyTablosu::kAySayisi)
            m_ay->setText(QStringLiteral("%1/%2").arg(t.gYilKodu[i]).arg(t.gAyAdi[i]));
    });

    m_ogretmenler = IsaretIzgarasi(this, QStringLiteral("v2"),
                                   {QString(), QStringLiteral("Koordinator Öğr. Adı"), QStringLiteral("Soyadı"),
                                    QString(), QStringLiteral("Alanı")},
                                   {4, 16, 14, 1, 24});
    m_ogretmenler->setColHidden(4, true);
    // The pair of pictures is bound to the teacher grid and stands below it, where other lists
    // have a tick button.
    auto* resimler = new IsaretResimCifti(*m_ogretmenler, QStringLiteral("picSelect"), QStringLiteral("picDeselect"), this);

    // Nine columns, of which the sixth is blank and hidden. The key lists in Sirala count it, so
    // the field is column 7 and the workplace column 8.
    m_ogrenciler = ListeIzgarasi(this, QStringLiteral("v1"),
                                 {QStringLiteral("No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                                  QStringLiteral("Koordinatör Öğretmen"), QStringLiteral("Sınıf"), QString(),
                                  QStringLiteral("Alanı/Dalı"), QStringLiteral("İşletme Adı"),
                                  QStringLiteral("Devamsızlık  Geldi / Gelmedi")},
                                 {8, 12, 12, 18, 7, 1, 22, 26, 24});
    m_ogrenciler->setColHidden(6, true);
    BaslikSiralamasiKur(*m_ogrenciler, 10);

    QPushButton* goster = dugme(QStringLiteral("Command"), QStringLiteral("&Öğrenci Göster"));
    connect(goster, &QPushButton::clicked, this, &ogretmen_ogrenci_devamsizlik::OgrenciGoster);
    // The two options exclude each other, and ListeAl looks only at m_gelenler. They choose what
    // is printed and do not filter the grid.
    QGroupBox* secim = SecenekCifti(this, QStringLiteral("Liste Seçimi"), QStringLiteral("Frame4"),
                                    {QStringLiteral("Option1"), QStringLiteral("İşletme Devamsızlığı Gelenler")},
                                    {QStringLiteral("Option2"), QStringLiteral("İşletme Devamsızlığı Gelmeyenler")},
                                    m_gelenler, m_gelmeyenler);
    QPushButton* liste = dugme(QStringLiteral("Command1_1"), QStringLiteral("&Liste Al"));
    connect(liste, &QPushButton::clicked, this, &ogretmen_ogrenci_devamsizlik::ListeAl);
    m_ayriSayfa = new QCheckBox(QStringLiteral("Her Öğretmen Ayrı Sayfada Çıksın"), this);
    m_ayriSayfa->setObjectName(QStringLiteral("Check1"));
    QGroupBox* siralama = SiralamaCercevesi(
        this,
        {QStringLiteral("Öğrenci No'ya Göre"), QStringLiteral("Ad'a göre"), QStringLiteral("Soyad'a Göre"),
         QStringLiteral("İşletme Adı'na Göre")},
        [this](int secenek) { Sirala(secenek); });
    m_ogretmenBazinda = new QCheckBox(QStringLiteral("Öğretmen Bazında"), siralama);
    m_ogretmenBazinda->setObjectName(QStringLiteral("ogrbaz"));
    // Checked from the start, so sorting keeps each teacher's students together unless the user
    // clears it. Sirala reads it when an option is chosen.
    m_ogretmenBazinda->setChecked(true);
    siralama->layout()->addWidget(m_ogretmenBazinda);
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1_0"));

    auto* ust = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    auto* aySatiri = new QHBoxLayout;
    aySatiri->addWidget(m_ay, 1);
    aySatiri->addWidget(aySec);
    sol->addLayout(aySatiri);
    sol->addWidget(m_ogretmenler, 1);
    auto* solAlt = new QHBoxLayout;
    solAlt->addWidget(resimler);
    solAlt->addStretch();
    solAlt->addWidget(goster);
    sol->addLayout(solAlt);
    ust->addLayout(sol, 3);
    auto* sag = new QVBoxLayout;
    sag->addWidget(secim);
    sag->addWidget(m_ayriSayfa);
    sag->addWidget(siralama);
    sag->addStretch();
    ust->addLayout(sag, 2);

    auto* alt = new QHBoxLayout;
    alt->addWidget(aciklama, 1);
    alt->addWidget(liste);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust, 2);
    duzen->addWidget(m_ogrenciler, 3);
    duzen->addLayout(alt);
    PencereBoyutu(this, 1180, 760);
}

// Identifies a teacher by first name and surname, taken from columns 2 and 3 of the ticked rows.
// With no tick the result is an empty list, and the callers need no separate case for it.
QList<KoordinatorOgretmen> ogretmen_ogrenci_devamsizlik::isaretliOgretmenler() const
{
    QList<KoordinatorOgretmen> ogretmenler;
    for (int satir : IsaretliSatirlar(*m_ogretmenler))
        ogretmenler << KoordinatorOgretmen{m_ogretmenler->text(satir, 2), m_ogretmenler->text(satir, 3)};
    return ogretmenler;
}

void ogretmen_ogrenci_devamsizlik::OgrenciGoster()
{
    // Cleared first, because the loop below appends. With no teacher ticked the grid simply ends
    // up empty.
    m_ogrenciler->setMaxRows(0);
    const QList<KoordinatorOgretmen> ogretmenler = isaretliOgretmenler();
    oku([&] {
        // One read per teacher, appended in the order of the teacher grid, so the students come
        // out grouped by teacher even before any sort. Both arrival states are listed, since the
        // option pair is not passed on.
        for (const KoordinatorOgretmen& o : ogretmenler)
            SatirlariEkle(*m_ogrenciler, OgretmenOgrencileriDurumu(o));
    });
}

void ogretmen_ogrenci_devamsizlik::Sirala(int secenek)
{
    // Sort columns by importance, for sorting without regard to the teacher. Option 4 begins with
    // column 8, the workplace name, and then goes on from column 1.
    static const QList<QList<int>> duz{
        {1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8, 1}, {3, 4, 5, 6, 7, 8, 1, 2}, {8, 1, 2, 3, 4, 5, 6, 7}};
    // The same options with column 4, the teacher, put in front and dropped from its later place.
    // Option 2 then sorts by teacher, first name and surname.
    static const QList<QList<int>> ogretmenli{
        {4, 1, 2, 3, 5, 6, 7, 8}, {4, 2, 3, 5, 6, 7, 8, 1}, {4, 3, 5, 6, 7, 8, 1, 2}, {4, 8, 1, 2, 3, 5, 6, 7}};
    // The limit is taken from duz alone but guards both lists, so the two must keep the same
    // number of entries.
    if (secenek < 1 || secenek > duz.size())
        return;
    IzgarayiSirala(*m_ogrenciler, (m_ogretmenBazinda->isChecked() ? ogretmenli : duz).at(secenek - 1));
}

void ogretmen_ogrenci_devamsizlik::ListeAl()
{
    QList<DurumListesiSatiri> liste;
    const QList<KoordinatorOgretmen> ogretmenler = isaretliOgretmenler();
    // The list is built anew from the ticked teachers and the arrival option, so it can be printed
    // without filling the grid first. The oku result is tested before the list, and a failed read
    // or an empty list ends here without a preview.
    if (!oku([&] { liste = DurumListesi(ogretmenler, m_gelenler->isChecked()); }) || liste.isEmpty())
        return;
    // The list is moved into the handler and must not be used after this line. The check box
    // decides whether each teacher starts a new page.
    ar_ogrenciIsletmeDevam isleyici(std::move(liste), m_ayriSayfa->isChecked());
    BelgeyiOnizle(QStringLiteral("attendance"), ar_ogrenciIsletmeDevam::raporAdi(), isleyici,
                  ar_ogrenciIsletmeDevam::raporAdi(), this);
}

}  // namespace nuvri
