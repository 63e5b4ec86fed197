// The work file cover and daily follow-up windows.
#include "students/documents/ogrenci_isdosyasi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "students/documents/IsDosyasiRaporlari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Provides one shared window for two printouts that differ in title, class list, button names and
// report. A derived constructor passes those differences in a Tasarim; the base constructor builds
// the grids and buttons from it and loads the classes. Goster reads the ticked classes and lists
// their students in the second grid, and ListeAl, which each derived class supplies, hands that
// grid to its own report handler. A further window of this kind needs a Tasarim and a ListeAl.
SinifliOgrenciPenceresi::SinifliOgrenciPenceresi(const Tasarim& tasarim, QWidget* parent)
    : BelgePenceresi(tasarim.ad, parent)
{
    QLabel* baslik = baslikEtiketi(tasarim.baslik, 1.2);

    m_siniflar = IsaretIzgarasi(this, QStringLiteral("v2"),
                                {QStringLiteral("SEÇ"), QStringLiteral("SINIFI")}, {4, 10});
    // The grid gets one column beyond the standard student columns, and Goster appends one cell to
    // match. Change the two together.
    m_ogrenciler =
        OgrenciIzgarasi(this, QStringLiteral("v1"), {QStringLiteral("SİGORTA GİRİŞ")}, {12});
    BaslikSiralamasiKur(*m_ogrenciler, 10);

    // The object names come from Tasarim because the two windows use them crosswise: Command3 is
    // the class button in ogrenci_isdosyasi and the student button in islem_takip_formu.
    QPushButton* sinifIsaret =
        isaretDugmesi(*m_siniflar, tasarim.sinifIsaretDugmesi, QStringLiteral("&Tümü İşaretli"));
    QPushButton* ogrenciIsaret = isaretDugmesi(*m_ogrenciler, tasarim.ogrenciIsaretDugmesi,
                                               QStringLiteral("&Tümü İşaretli"));
    QPushButton* goster = dugme(QStringLiteral("Command5"), QStringLiteral("&Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("Command2"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &SinifliOgrenciPenceresi::Goster);
    // ListeAl is pure virtual here; the call is resolved at the click, when the derived object is
    // complete, so its override runs.
    connect(listeAl, &QPushButton::clicked, this, &SinifliOgrenciPenceresi::ListeAl);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_siniflar, 1);
    sol->addWidget(sinifIsaret);
    sol->addWidget(goster);
    auto* sagDugmeler = new QHBoxLayout;
    sagDugmeler->addWidget(ogrenciIsaret);
    sagDugmeler->addStretch();
    sagDugmeler->addWidget(listeAl);
    sagDugmeler->addWidget(cikis);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogrenciler, 1);
    sag->addLayout(sagDugmeler);
    auto* izgaralar = new QHBoxLayout;
    izgaralar->addLayout(sol, 1);
    izgaralar->addLayout(sag, 6);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(izgaralar, 1);
    resize(1150, 640);

    ac();
    // The value is copied out so that the lambda holds no reference to tasarim, which is a
    // temporary of the derived constructor.
    const SinifListesi liste = tasarim.siniflar;
    isaretIzgarasiniDoldur(*m_siniflar, [liste] { return OgrenciSiniflari(liste); });
}

void SinifliOgrenciPenceresi::Goster()
{
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {
        {QStringLiteral("Ogr_Sinif"), IsaretliAnahtarlar(*m_siniflar, 2, IsaretOkuma::Kirpilmis)}};
    ogrencileriListele(
        *m_ogrenciler, sorgu,
        [](const db::Recordset& rs) {
            return StandartOgrenciHucreleri(rs)
                   << Tarih_Noktala(NullTrim(rs.field(QStringLiteral("ogr_sigorta_giris_tarihi"))));
        },
        false);
}

// Tasarim is filled by position, and its last two members are both button names, so swapping them
// would still compile.
ogrenci_isdosyasi::ogrenci_isdosyasi(QWidget* parent)
    : SinifliOgrenciPenceresi(
          {QStringLiteral("ogrenci_isdosyasi"), QStringLiteral("(Form 7) Öğrenci İş Dosyası"),
           SinifListesi::Kirpilmis, QStringLiteral("Command3"), QStringLiteral("Command4")},
          parent)
{
}

void ogrenci_isdosyasi::ListeAl()
{
    Act_Ogrenci_IsDosyasi isleyici(*v1());
    BelgeyiOnizle(QStringLiteral("students"), Act_Ogrenci_IsDosyasi::raporAdi(), isleyici,
                  Act_Ogrenci_IsDosyasi::disaAktarmaAdi(), this);
}

islem_takip_formu::islem_takip_formu(QWidget* parent)
    : SinifliOgrenciPenceresi(
          {QStringLiteral("islem_takip_formu"),
           QStringLiteral("ÖĞRENCİLERİN MESLEK ALANLARINA GÖRE İŞLETMEDE YAPTIKLARI GÜNLÜK İŞ VE "
                          "İŞLEMLERİ TAKİP FORMU"),
           SinifListesi::BosMetinHaric, QStringLiteral("Command4"), QStringLiteral("Command3")},
          parent)
{
}

void islem_takip_formu::ListeAl()
{
    // As in the cover window, the student grid is reached through v1(), since m_ogrenciler is
    // private to the base.
    Act_GunlukTakip_Formu isleyici(*v1());
    BelgeyiOnizle(QStringLiteral("students"), Act_GunlukTakip_Formu::raporAdi(), isleyici,
                  Act_GunlukTakip_Formu::disaAktarmaAdi(), this);
}

} // namespace nuvri
