// The introduction card window.
#include "students/documents/ogrenci_tanitim_karti.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "students/documents/TanitimKartiRaporu.h"
#include "students/records/OgrenciListeleri.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Lists students by class, by field or branch and by workplace, and previews introduction cards
// for the ticked ones. The constructor builds the window with kur, then fills the three filter
// grids and the print values. Goster turns the ticks of those grids into a query and fills the
// student grid. The list button does not print: it opens a small panel for signer and date, whose
// continue button calls Yazdir, which gathers that text, the notes and the student grid for the
// report handler. Names in the field grid sit in column 3.
constexpr int kAlanSutunu = 3;
constexpr int kAciklamaSatirlari = 8;

} // namespace

ogrenci_tanitim_karti::ogrenci_tanitim_karti(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_tanitim_karti"), parent)
{
    // kur() comes first because the lines below write through pointers it sets, and AlanlariDoldur
    // also reads m_opDal. The signer and date boxes can be filled here although their panel is
    // still hidden.
    kur();
    ac();
    m_imzaci->setText(kurumAyarlari().gKoordMudur);
    m_tarih->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(); });
    AlanlariDoldur();
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return IsletmeAdlari(); });
    sabit_goster();
}

void ogrenci_tanitim_karti::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("(Form 5) Öğrenci Tanıtım Kartı"));

    m_siniflar = IsaretIzgarasi(this, QStringLiteral("SpSinif"),
                                {QStringLiteral("SEÇ"), QStringLiteral("SINIFI")}, {4, 10});
    m_alanlar =
        IsaretIzgarasi(this, QStringLiteral("SpAlan"),
                       {QStringLiteral("SEÇ"), QString(), QStringLiteral("ALANI")}, {4, 2, 30});
    m_alanlar->setColHidden(2, true);
    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("SpIsletme"),
                                  {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI")}, {4, 34});
    // One extra column follows the standard ones; Goster appends the cell that fills it.
    m_ogrenciler =
        OgrenciIzgarasi(this, QStringLiteral("SpOgrenci"), {QStringLiteral("mernis no")}, {12});
    BaslikSiralamasiKur(*m_ogrenciler, 10);

    m_opAlan = new QRadioButton(QStringLiteral("Alanları Göster"), this);
    m_opAlan->setObjectName(QStringLiteral("OpAlan"));
    m_opAlan->setChecked(true);
    m_opDal = new QRadioButton(QStringLiteral("Dallları Göster"), this);
    m_opDal->setObjectName(QStringLiteral("OpDal"));
    // Both buttons call the same method, which looks at m_opDal to see which is on. clicked gives
    // one call per click; toggled would give two for a change, one from the button going off and
    // one from the button going on.
    connect(m_opAlan, &QRadioButton::clicked, this, &ogrenci_tanitim_karti::AlanlariDoldur);
    connect(m_opDal, &QRadioButton::clicked, this, &ogrenci_tanitim_karti::AlanlariDoldur);

    QPushButton* sinifIsaret = isaretDugmesi(*m_siniflar, QStringLiteral("Command6"));
    QPushButton* alanIsaret = isaretDugmesi(*m_alanlar, QStringLiteral("Command7"));
    QPushButton* isletmeIsaret = isaretDugmesi(*m_isletmeler, QStringLiteral("Command8"));
    QPushButton* ogrenciIsaret =
        isaretDugmesi(*m_ogrenciler, QStringLiteral("Command4"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* goster = dugme(QStringLiteral("Command5"), QStringLiteral("&Göster"));
    QPushButton* aciklamaDugmesi =
        dugme(QStringLiteral("Command3"), QStringLiteral("Açıklama Bilgi Girişi"));
    QPushButton* listeAl = dugme(QStringLiteral("Command2"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &ogrenci_tanitim_karti::Goster);

    // The tick grids side by side, each with its select-all button below it.
    auto* ustSira = new QHBoxLayout;
    // Builds one column: an optional widget on top (null for none), the grid, and the button
    // pushed to the left. pay is the stretch factor; with 2, 4 and 4 a row 1000 pixels wide splits
    // into about 200, 400 and 400.
    const auto sutun = [&](QWidget* ust, grid::SpreadGrid* izgara, QPushButton* d, int pay) {
        auto* s = new QVBoxLayout;
        if (ust)
            s->addWidget(ust);
        s->addWidget(izgara, 1);
        auto* alt = new QHBoxLayout;
        alt->addWidget(d);
        alt->addStretch();
        s->addLayout(alt);
        ustSira->addLayout(s, pay);
    };
    auto* secenekler = new QWidget(this);
    auto* sec = new QHBoxLayout(secenekler);
    sec->setContentsMargins(0, 0, 0, 0);
    sec->addWidget(m_opAlan);
    sec->addWidget(m_opDal);
    sec->addStretch();
    sutun(nullptr, m_siniflar, sinifIsaret, 2);
    sutun(secenekler, m_alanlar, alanIsaret, 4);
    sutun(nullptr, m_isletmeler, isletmeIsaret, 4);

    auto* gosterSirasi = new QHBoxLayout;
    gosterSirasi->addStretch();
    gosterSirasi->addWidget(goster);
    gosterSirasi->addStretch();

    auto* altSira = new QHBoxLayout;
    altSira->addWidget(ogrenciIsaret);
    altSira->addWidget(aciklamaDugmesi);
    altSira->addStretch();
    altSira->addWidget(listeAl);
    altSira->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ustSira, 4);
    duzen->addLayout(gosterSirasi);
    duzen->addWidget(m_ogrenciler, 5);
    duzen->addLayout(altSira);

    // The print panel: the signer and the date of the cards.
    m_baskiPaneli = new QGroupBox(this);
    // The panel is a child of the window but joins no layout, so it floats over the other widgets
    // and paneliGoster has to place it.
    m_baskiPaneli->setObjectName(QStringLiteral("Frame3"));
    m_imzaci = new QLineEdit(m_baskiPaneli);
    m_imzaci->setObjectName(QStringLiteral("Text1"));
    m_tarih = new QLineEdit(m_baskiPaneli);
    m_tarih->setObjectName(QStringLiteral("wtarih"));
    QPushButton* devam = dugme(QStringLiteral("Command11"), QStringLiteral("&Devam Et"));
    QPushButton* iptal = dugme(QStringLiteral("Command10"), QStringLiteral("&İptal"));
    auto* baski = new QGridLayout(m_baskiPaneli);
    baski->addWidget(new QLabel(QStringLiteral(" Koord. Müdür Yrd."), m_baskiPaneli), 0, 0);
    baski->addWidget(m_imzaci, 0, 1);
    baski->addWidget(new QLabel(QStringLiteral(" Tarih"), m_baskiPaneli), 1, 0);
    baski->addWidget(m_tarih, 1, 1);
    // Adding this row to the panel's layout makes the buttons children of the panel, so they move
    // and hide with it.
    auto* baskiDugmeleri = new QHBoxLayout;
    baskiDugmeleri->addStretch();
    baskiDugmeleri->addWidget(devam);
    baskiDugmeleri->addWidget(iptal);
    baski->addLayout(baskiDugmeleri, 2, 0, 1, 2);
    m_imzaci->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    m_baskiPaneli->setAutoFillBackground(true);
    m_baskiPaneli->hide();
    // The button works as a switch. isHidden() tells whether the panel itself was hidden, whereas
    // isVisible() would also be false while the window is not shown.
    connect(listeAl, &QPushButton::clicked, this,
            [this] { paneliGoster(m_baskiPaneli, m_baskiPaneli->isHidden()); });
    connect(devam, &QPushButton::clicked, this, &ogrenci_tanitim_karti::Yazdir);
    connect(iptal, &QPushButton::clicked, this, [this] { paneliGoster(m_baskiPaneli, false); });

    // The notes panel: five lines printed on every card.
    m_aciklamaPaneli = new QGroupBox(QStringLiteral("AÇIKLAMA GİRİŞİ"), this);
    m_aciklamaPaneli->setObjectName(QStringLiteral("Frame2"));
    m_aciklama = new grid::SpreadGrid(m_aciklamaPaneli);
    m_aciklama->setObjectName(QStringLiteral("aciklama"));
    m_aciklama->setMaxCols(1);
    m_aciklama->setMaxRows(kAciklamaSatirlari);
    m_aciklama->setText(0, 1, QStringLiteral("AÇIKLAMA BİLGİ GİRİŞİ"));
    m_aciklama->setColWidth(1, 66);
    SpreadRenkleri(*m_aciklama);
    QPushButton* aciklamaCikis = dugme(QStringLiteral("Command9"), QStringLiteral("Çıkış"));
    auto* notlar = new QVBoxLayout(m_aciklamaPaneli);
    notlar->addWidget(m_aciklama, 1);
    auto* notDugmeleri = new QHBoxLayout;
    notDugmeleri->addStretch();
    notDugmeleri->addWidget(aciklamaCikis);
    notlar->addLayout(notDugmeleri);
    m_aciklamaPaneli->resize(620, 310);
    m_aciklamaPaneli->setAutoFillBackground(true);
    m_aciklamaPaneli->hide();
    connect(aciklamaDugmesi, &QPushButton::clicked, this,
            [this] { paneliGoster(m_aciklamaPaneli, m_aciklamaPaneli->isHidden()); });
    connect(aciklamaCikis, &QPushButton::clicked, this,
            [this] { paneliGoster(m_aciklamaPaneli, false); });

    resize(1120, 720);
}

void ogrenci_tanitim_karti::paneliGoster(QGroupBox* panel, bool goster)
{
    if (!goster) {
        panel->hide();
        return;
    }
    // The size must be settled before the move, since the position is worked out from the panel's
    // rect(). With the grid's centre at (550, 520) and a panel of 400 by 120, whose own centre is
    // (199, 59), the panel goes to (351, 461). Grid and panel are both children of the window, so
    // their coordinates agree. The notes panel keeps the size kur gave it.
    if (panel == m_baskiPaneli)
        panel->adjustSize();
    // In the middle of the student grid.
    panel->move(m_ogrenciler->geometry().center() - panel->rect().center());
    panel->raise();
    panel->show();
}

// Overwrites a signer typed by hand with the current value from the settings.
void ogrenci_tanitim_karti::sabit_goster()
{
    m_imzaci->setText(kurumAyarlari().gKoordMudur);
}

// One grid serves fields and branches, and Goster relies on its contents matching m_opDal.
// setChecked() on the radio buttons does not emit clicked, so code that changes the choice must
// call this method itself.
void ogrenci_tanitim_karti::AlanlariDoldur()
{
    const bool dallar = m_opDal->isChecked();
    m_alanlar->setText(0, kAlanSutunu,
                       dallar ? QStringLiteral("DAL ADI") : QStringLiteral("ALAN ADI"));
    isaretIzgarasiniDoldur(
        *m_alanlar, [dallar] { return dallar ? DalAdlari() : AlanAdlari(); }, kAlanSutunu);
}

void ogrenci_tanitim_karti::Goster()
{
    OgrenciSorgusu sorgu;
    // Each entry pairs a database column with the names ticked for it. The column of the second
    // entry follows m_opDal: with branches chosen the names go with ogr_dali, otherwise with
    // Ogr_Bolum_Adi.
    sorgu.seviyeler = {
        {QStringLiteral("Ogr_Sinif"), IsaretliAnahtarlar(*m_siniflar, 2)},
        {m_opDal->isChecked() ? QStringLiteral("ogr_dali") : QStringLiteral("Ogr_Bolum_Adi"),
         IsaretliAnahtarlar(*m_alanlar, kAlanSutunu)},
        {QStringLiteral("ogr_calistigi_isyerinin_adi"), IsaretliAnahtarlar(*m_isletmeler, 2)},
    };
    ogrencileriListele(
        *m_ogrenciler, sorgu,
        [](const db::Recordset& rs) {
            return StandartOgrenciHucreleri(rs) << NullTrim(rs.field(QStringLiteral("ogr_mernis")));
        },
        true);
}

QStringList ogrenci_tanitim_karti::aciklamaSatirlari() const
{
    QStringList satirlar;
    for (int satir = 1; satir <= 5; ++satir)
        satirlar << m_aciklama->text(satir, 1);
    return satirlar;
}

void ogrenci_tanitim_karti::Yazdir()
{
    // The values are read at this moment from the panels' widgets, whether or not the panels are
    // open. The braces are matched by position: signer, date, notes.
    Act_OgrenciTanitim_Karti isleyici(*m_ogrenciler,
                                      {m_imzaci->text(), m_tarih->text(), aciklamaSatirlari()});
    BelgeyiOnizle(QStringLiteral("students"), Act_OgrenciTanitim_Karti::raporAdi(), isleyici,
                  Act_OgrenciTanitim_Karti::disaAktarmaAdi(), this);
}

} // namespace nuvri
