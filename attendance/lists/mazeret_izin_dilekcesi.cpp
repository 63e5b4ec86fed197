// The Form 9 window.
#include "attendance/lists/mazeret_izin_dilekcesi.h"

#include "attendance/lists/IzinDilekceleri.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "students/records/OgrenciListeleri.h"

#include <QDate>
#include <QDateEdit>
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

// Lists students by ticked class, field and workplace, then previews an excuse leave petition for
// the ticked ones. The constructor builds the widgets and fills the three filter grids. Goster
// turns their ticks into a query and puts the result in the student grid. ListeAl toggles a
// floating panel for the dates, days and hours, and its continue button runs Yazdir, which passes
// the student grid and the panel's values to the report handler. The grids themselves hold the
// selection, so both steps work from the ticks as they are at that moment.
constexpr int kAlanSutunu = 3;

// Starts at today, so both ends of the leave range hold a real date even if the user never touches
// them. Yazdir can therefore pass QDate values and need not parse text.
QDateEdit* tarihSecici(QWidget* ust, const char* ad)
{
    auto* d = new QDateEdit(QDate::currentDate(), ust);
    d->setObjectName(QString::fromLatin1(ad));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

mazeret_izin_dilekcesi::mazeret_izin_dilekcesi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("mazeret_izin_dilekcesi"), parent)
{
    kur();
    ac();
    m_unvan->setText(oturum().gOkulAdi);
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(); });
    // Field names go into column 3 because column 2 of this grid is hidden. Goster must read the
    // keys from the same column, which is why the number is a shared constant.
    isaretIzgarasiniDoldur(*m_alanlar, [] { return AlanAdlari(); }, kAlanSutunu);
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return IsletmeAdlari(); });
}

void mazeret_izin_dilekcesi::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Öğrenci Mazeret İzin Dilekçesi "));

    m_siniflar = IsaretIzgarasi(this, QStringLiteral("v2"),
                                {QStringLiteral("SEÇ"), QStringLiteral("SINIFI")}, {4, 10});
    m_alanlar = IsaretIzgarasi(this, QStringLiteral("v3"),
                               {QStringLiteral("SEÇ"), QString(), QStringLiteral("ALANI")}, {4, 2, 30});
    // The blank second column takes no space on screen but still counts, so the field name stays
    // column 3 in code.
    m_alanlar->setColHidden(2, true);
    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v4"),
                                  {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI")}, {4, 34});
    m_ogrenciler = OgrenciIzgarasi(this, QStringLiteral("v1"));
    // Row 0 is the heading row. Only the title of this column changes here, and the rest of the
    // shared student layout stays as it is.
    m_ogrenciler->setText(0, ogrenci_sutunu::AlanDal, QStringLiteral("BÖLÜMÜ"));
    BaslikSiralamasiKur(*m_ogrenciler, 10);

    auto* okulSatiri = new QHBoxLayout;
    auto* okulEtiketi = new QLabel(QStringLiteral(" OKUL ADI"), this);
    okulEtiketi->setObjectName(QStringLiteral("Label8"));
    m_unvan = new QLineEdit(this);
    m_unvan->setObjectName(QStringLiteral("wunvan"));
    m_unvan->setReadOnly(true);
    auto* kime = new QGroupBox(this);
    kime->setObjectName(QStringLiteral("Frame4"));
    m_isletmeye = new QRadioButton(QStringLiteral("İşletmeye Verilecek"), kime);
    m_isletmeye->setObjectName(QStringLiteral("OPT_ISLETME"));
    // The two radio buttons share the parent kime, which makes them exclude each other. One is
    // checked from the start, so Yazdir can tell the addressee from m_okula alone.
    m_isletmeye->setChecked(true);
    m_okula = new QRadioButton(QStringLiteral("Okula Verilecek"), kime);
    m_okula->setObjectName(QStringLiteral("OPT_OKUL"));
    auto* kimeDuzen = new QHBoxLayout(kime);
    kimeDuzen->addWidget(m_isletmeye);
    kimeDuzen->addWidget(m_okula);
    okulSatiri->addWidget(okulEtiketi);
    okulSatiri->addWidget(m_unvan, 1);
    okulSatiri->addWidget(kime);

    QPushButton* sinifIsaret = isaretDugmesi(*m_siniflar, QStringLiteral("Command6"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* alanIsaret = isaretDugmesi(*m_alanlar, QStringLiteral("Command7"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* isletmeIsaret = isaretDugmesi(*m_isletmeler, QStringLiteral("Command8"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* ogrenciIsaret = isaretDugmesi(*m_ogrenciler, QStringLiteral("Command4"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* goster = dugme(QStringLiteral("Command5"), QStringLiteral("&Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("Command2"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &mazeret_izin_dilekcesi::Goster);
    connect(listeAl, &QPushButton::clicked, this, &mazeret_izin_dilekcesi::ListeAl);

    auto* ustSira = new QHBoxLayout;
    // Stacks a grid over its tick button and adds the pair to the upper row. pay is the share of
    // the width: with 2, 4 and 4, about 1000 free pixels split into 200, 400 and 400. The trailing
    // stretch keeps the button at the left at its own size.
    const auto sutun = [&](grid::SpreadGrid* izgara, QPushButton* d, int pay) {
        auto* s = new QVBoxLayout;
        s->addWidget(izgara, 1);
        auto* alt = new QHBoxLayout;
        alt->addWidget(d);
        alt->addStretch();
        s->addLayout(alt);
        ustSira->addLayout(s, pay);
    };
    sutun(m_siniflar, sinifIsaret, 2);
    sutun(m_alanlar, alanIsaret, 4);
    sutun(m_isletmeler, isletmeIsaret, 4);

    auto* gosterSirasi = new QHBoxLayout;
    gosterSirasi->addStretch();
    gosterSirasi->addWidget(goster);
    gosterSirasi->addStretch();

    auto* altSira = new QHBoxLayout;
    altSira->addWidget(ogrenciIsaret);
    altSira->addStretch();
    altSira->addWidget(listeAl);
    altSira->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(okulSatiri);
    duzen->addLayout(ustSira, 4);
    duzen->addLayout(gosterSirasi);
    duzen->addWidget(m_ogrenciler, 5);
    duzen->addLayout(altSira);

    // The print panel.
    m_baskiPaneli = new QGroupBox(this);
    // The panel stays out of duzen, so it lies over the student grid without moving anything, and
    // ListeAl places it.
    m_baskiPaneli->setObjectName(QStringLiteral("Frame3"));
    const auto kutu = [this](const char* ad) {
        auto* k = new QLineEdit(m_baskiPaneli);
        k->setObjectName(QString::fromLatin1(ad));
        return k;
    };
    m_mudur = kutu("wmudur_adi");
    m_tarih = kutu("wtarih");
    m_baslama = tarihSecici(m_baskiPaneli, "TXT_BASLAMA_TARIHI");
    m_bitis = tarihSecici(m_baskiPaneli, "TXT_BITIS_TARIHI");
    m_gun = kutu("wgun");
    m_saat = kutu("wsaat");
    QPushButton* devam = dugme(QStringLiteral("Command3"), QStringLiteral("&Devam Et"));
    QPushButton* kapat = dugme(QStringLiteral("Command9"), QStringLiteral("Çıkış"));
    auto* baski = new QGridLayout(m_baskiPaneli);
    int satir = 0;
    // One widget spans both value columns and two widgets share them, as the start and end dates
    // do. The five calls below use rows 0 to 4 and leave satir at 5 for the buttons.
    const auto ekle = [&](const QString& etiket, QWidget* a, QWidget* b = nullptr) {
        baski->addWidget(new QLabel(etiket, m_baskiPaneli), satir, 0);
        if (b) {
            baski->addWidget(a, satir, 1);
            baski->addWidget(b, satir, 2);
        } else {
            baski->addWidget(a, satir, 1, 1, 2);
        }
        ++satir;
    };
    ekle(QStringLiteral(" Okul Müdürü"), m_mudur);
    ekle(QStringLiteral(" Tarih"), m_tarih);
    ekle(QStringLiteral(" İzin Tarih Aralığı"), m_baslama, m_bitis);
    ekle(QStringLiteral(" İstenilen Toplam İzin Günü"), m_gun);
    ekle(QStringLiteral(" İzin İstenilen saat"), m_saat);
    auto* baskiDugmeleri = new QHBoxLayout;
    baskiDugmeleri->addStretch();
    baskiDugmeleri->addWidget(devam);
    baskiDugmeleri->addWidget(kapat);
    baski->addLayout(baskiDugmeleri, satir, 0, 1, 3);
    m_mudur->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    // Without a filled background the grids beneath would show through the panel.
    m_baskiPaneli->setAutoFillBackground(true);
    // Hidden explicitly so that it does not open with the window and so that the first ListeAl
    // press finds isHidden true.
    m_baskiPaneli->hide();
    connect(devam, &QPushButton::clicked, this, &mazeret_izin_dilekcesi::Yazdir);
    // This button closes only the panel. The ticks and the values typed in it are kept for the
    // next opening.
    connect(kapat, &QPushButton::clicked, m_baskiPaneli, &QWidget::hide);

    resize(1120, 720);
}

void mazeret_izin_dilekcesi::Goster()
{
    OgrenciSorgusu sorgu;
    // Each level pairs a database column with the texts of the ticked rows. A ticked class row
    // gives its column 2 text to Ogr_Sinif, while the field grid is read at column 3 because of
    // its hidden column.
    sorgu.seviyeler = {
        {QStringLiteral("Ogr_Sinif"), IsaretliAnahtarlar(*m_siniflar, 2)},
        {QStringLiteral("Ogr_Bolum_Adi"), IsaretliAnahtarlar(*m_alanlar, kAlanSutunu)},
        {QStringLiteral("ogr_calistigi_isyerinin_adi"), IsaretliAnahtarlar(*m_isletmeler, 2)},
    };
    // The lambda turns each record into the cells of one grid row, in the standard student layout
    // that OgrenciIzgarasi set up in kur.
    ogrencileriListele(*m_ogrenciler, sorgu, [](const db::Recordset& rs) { return StandartOgrenciHucreleri(rs); },
                       true);
}

void mazeret_izin_dilekcesi::ListeAl()
{
    // These two are reset on every press, also when the press closes the panel. The leave range,
    // day count and hours are not touched, so they carry over from one print to the next.
    m_mudur->setText(kurumAyarlari().gMudurAdi);
    m_tarih->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    if (!m_baskiPaneli->isHidden()) {
        m_baskiPaneli->hide();
        return;
    }
    m_baskiPaneli->adjustSize();
    // Subtracting the panel's own centre puts it in the middle of the student grid. With the grid
    // centred at (560, 480) and a 400 by 200 panel, whose centre is (199, 99), the top left corner
    // goes to (361, 381). adjustSize must come first, or the centre would be that of the old size.
    m_baskiPaneli->move(m_ogrenciler->geometry().center() - m_baskiPaneli->rect().center());
    m_baskiPaneli->raise();
    m_baskiPaneli->show();
}

void mazeret_izin_dilekcesi::Yazdir()
{
    // The handler receives the student grid itself along with the panel's values. The first value
    // is true for a petition addressed to the school and false for the workplace. The others are
    // matched by position, so their order must be kept.
    Act_Ogrenci_MazeretDilekcesi isleyici(
        *m_ogrenciler, {m_okula->isChecked(), m_tarih->text(), m_baslama->date(), m_bitis->date(),
                        m_gun->text(), m_saat->text()});
    BelgeyiOnizle(QStringLiteral("attendance"), Act_Ogrenci_MazeretDilekcesi::raporAdi(), isleyici,
                  MazeretDilekcesiDisaAktarmaAdi(), this);
}

}  // namespace nuvri
