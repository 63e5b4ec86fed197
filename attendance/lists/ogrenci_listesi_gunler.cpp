// The students-by-workplace-days window.
#include "attendance/lists/ogrenci_listesi_gunler.h"

#include "attendance/lists/IsletmeGunListesi.h"
#include "attendance/lists/ListeOrtak.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/lib/GridHelpers.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Lists the students who match ticked work-day patterns and classes, and previews that list as a
// report. The constructor fills the two filter grids, OgrenciGoster reads their ticks and refills
// the student grid, and Sirala reorders that grid in place. ListeAl hands the same grid to the
// report handler, so the list has to be shown before it can be printed. Changing a tick has no
// effect on the grid until OgrenciGoster runs again.
ogrenci_listesi_gunler::ogrenci_listesi_gunler(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_listesi_gunler"), parent)
{
    kur();
    ac();
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(); });
    oku([this] {
        m_desenler->setMaxRows(0);
        // Each pattern becomes an unticked row, with "0" in the tick column, the code in column 2
        // and the description in column 3. OgrenciGoster reads the pattern back from those same
        // columns.
        for (const IsGunuDeseni& d : IsGunuDesenleri())
            SatirEkle(*m_desenler, {QStringLiteral("0"), d.kod, d.aciklama});
    });
}

void ogrenci_listesi_gunler::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Gün Bazında İşletmeye Giden Öğrenci Listesi"));
    m_desenler = IsaretIzgarasi(this, QStringLiteral("vaSpread1"),
                                {QStringLiteral("SEÇ"), QStringLiteral("Kodu"), QStringLiteral("İŞLETMEYE GİDİLEN GÜNLER")},
                                {4, 8, 30});
    m_siniflar = IsaretIzgarasi(this, QStringLiteral("v2"), {QStringLiteral("SEÇ"), QStringLiteral("SINIFI")}, {4, 10});

    // Sirala refers to these seven columns by number, counted from 1, so moving or adding one
    // means changing its key lists too.
    m_ogrenciler = ListeIzgarasi(this, QStringLiteral("v1"),
                                 {QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ADI"), QStringLiteral("SOYADI"),
                                  QStringLiteral("SINIFI"), QStringLiteral("ALANI/DALI"),
                                  QStringLiteral("İŞLETMEYE GİTTİĞİ GÜN"), QStringLiteral("İŞYERİ ADI")},
                                 {10, 12, 12, 7, 24, 24, 30});
    BaslikSiralamasiKur(*m_ogrenciler, 10);
    EnterIleSatirEklensin(*m_ogrenciler);

    m_ayrilan = ayrilanSecenegi();
    QPushButton* desenIsaret = isaretDugmesi(*m_desenler, QStringLiteral("Command4"));
    QPushButton* sinifIsaret = isaretDugmesi(*m_siniflar, QStringLiteral("Command3"));
    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* liste = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &ogrenci_listesi_gunler::OgrenciGoster);
    connect(liste, &QPushButton::clicked, this, &ogrenci_listesi_gunler::ListeAl);

    // The frame passes the number of the chosen option to Sirala, so the captions must stay in the
    // same order as the key lists there.
    QGroupBox* siralama = SiralamaCercevesi(
        this,
        {QStringLiteral("No'ya göre"), QStringLiteral("Ad'a göre"), QStringLiteral("Soyad'a göre"),
         QStringLiteral("İşletme Adına göre"), QStringLiteral("Koord. Öğrt. göre")},
        [this](int secenek) { Sirala(secenek); });
    // The grid has no teacher column: that option sorts nothing.
    siralama->findChild<QRadioButton*>(QStringLiteral("op5"))->setEnabled(false);

    auto* ust = new QHBoxLayout;
    // Puts a grid over its tick button. The left alignment keeps the button at its natural width
    // instead of stretching it across the column.
    const auto sutun = [&](QWidget* izgara, QPushButton* d, int pay) {
        auto* s = new QVBoxLayout;
        s->addWidget(izgara, 1);
        s->addWidget(d, 0, Qt::AlignLeft);
        ust->addLayout(s, pay);
    };
    sutun(m_desenler, desenIsaret, 4);
    sutun(m_siniflar, sinifIsaret, 2);
    auto* sag = new QVBoxLayout;
    sag->addWidget(siralama);
    sag->addWidget(m_ayrilan);
    sag->addStretch();
    sag->addWidget(goster);
    ust->addLayout(sag, 2);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(liste);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust, 3);
    duzen->addWidget(m_ogrenciler, 5);
    duzen->addLayout(alt);
    resize(1100, 720);
}

void ogrenci_listesi_gunler::OgrenciGoster()
{
    // The patterns are rebuilt from the grid's own text, code and description together, so no
    // second read of the pattern list is needed.
    QList<IsGunuDeseni> desenler;
    for (int satir : IsaretliSatirlar(*m_desenler, IsaretOkuma::Kirpilmis))
        desenler << IsGunuDeseni{m_desenler->text(satir, 2), m_desenler->text(satir, 3)};
    const QStringList siniflar = IsaretliAnahtarlar(*m_siniflar, 2);
    // Emptied before the read and outside it, so the students of an earlier selection do not
    // remain if the read brings nothing.
    m_ogrenciler->setMaxRows(0);
    oku([&] {
        SatirlariEkle(*m_ogrenciler, IsletmeGunuOgrencileri(desenler, siniflar, m_ayrilan->isChecked()));
    });
}

void ogrenci_listesi_gunler::Sirala(int secenek)
{
    // Each list names the sort columns from the most to the least important. The chosen column
    // leads and the rest follow in a circle: option 2 sorts by first name, then surname, and comes
    // to the student number last. Option 4 starts at column 7, the workplace.
    static const QList<QList<int>> anahtarlar{
        {1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 1}, {3, 4, 5, 6, 7, 1, 2}, {7, 1, 2, 3, 4, 5, 6}};
    // Options count from 1 and the list from 0, hence the shift. A number outside 1 to 4 leaves
    // the grid as it is.
    if (secenek >= 1 && secenek <= anahtarlar.size())
        IzgarayiSirala(*m_ogrenciler, anahtarlar.at(secenek - 1));
}

void ogrenci_listesi_gunler::ListeAl()
{
    // An empty grid means nothing has been listed yet or nobody matched, and no preview is opened.
    if (m_ogrenciler->maxRows() == 0)
        return;
    // The handler works from the grid, not from a new query, so the rows it gets are those of the
    // last OgrenciGoster.
    Act_IsletmeGunleri isleyici(*m_ogrenciler);
    BelgeyiOnizle(QStringLiteral("attendance"), Act_IsletmeGunleri::raporAdi(), isleyici,
                  QStringLiteral("Act_IsletmeGunleri"), this);
}

}  // namespace nuvri
