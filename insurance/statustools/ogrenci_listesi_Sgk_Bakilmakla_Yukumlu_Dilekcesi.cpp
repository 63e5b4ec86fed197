// The petition and certificate window.
#include "insurance/statustools/ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "insurance/statustools/PencereParcalari.h"
#include "core/report/RaporOnizleme.h"
#include "core/startup/AcikVeritabanlari.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

// Lets the user pick classes, lists their students and prints a petition or a certificate for
// them. The constructor lays out the controls, opens the databases and fills the class grid;
// OgrenciGoster then loads the students of the marked classes into the second grid. From there on
// that grid is the data itself: sorting and printing read its rows back through satirlar(), so
// what is shown is what gets sorted and printed. The databases stay open until reject().
ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi"));
    setWindowTitle(QStringLiteral("Form1"));
    setProperty("helpContextID", 20);

    auto* baslik = new QLabel(QStringLiteral("Sgk Bakılmakla Yükümlü Dilekçesi / Sosyal Güvence Durum Belgesi"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont yazi = baslik->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * 1.3);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);

    // Column 1 holds the mark that OgrenciGoster tests, column 2 the class name it passes to the
    // query.
    m_siniflar = sgkaraclari::izgara(this, QStringLiteral("v2"), {QStringLiteral("s"), QStringLiteral("SINIFI")}, {3, 14}, true);
    m_ogrenciler = sgkaraclari::izgara(this, QStringLiteral("v1"),
                          {QStringLiteral("s"), QStringLiteral("TC KİMLİK NO"), QStringLiteral(" ÖĞRENCİ NO"),
                           QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("VELİ ADI SOYADI"),
                           QStringLiteral("SINIFI"), QStringLiteral("ALANI/DALI")},
                          {3, 12, 9, 14, 14, 22, 8, 30}, true);
    QStackedWidget* sinifCifti = sgkaraclari::isaretCifti(this, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"), m_siniflar);
    QStackedWidget* ogrenciCifti = sgkaraclari::isaretCifti(this, QStringLiteral("picSelect"), QStringLiteral("picDeselect"), m_ogrenciler);

    m_ayrilan = new QCheckBox(QStringLiteral("Ayrılan Öğrenciler de çıksın."), this);
    m_ayrilan->setObjectName(QStringLiteral("Chk_Ayrilan"));
    QPushButton* goster = DugmeOlustur(this, QStringLiteral("&Öğrenci Göster"), QStringLiteral("Command2"));

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    siralama->setObjectName(QStringLiteral("Frame2"));
    auto* siralamaDuzeni = new QHBoxLayout(siralama);
    const QStringList secenekler{QStringLiteral("No'ya göre"), QStringLiteral("Ad'a göre"), QStringLiteral("Soyad'a göre"),
                                 QStringLiteral("İşletme Adına göre"), QStringLiteral("Koord. Öğrt. göre")};
    // The loop index is cast straight to DilekceSiralama, so the captions must stay in the order
    // of that enum. For i = 2 the button is the surname order, is named op3 and calls Sirala with
    // the value 2.
    for (int i = 0; i < secenekler.size(); ++i) {
        auto* secenek = new QRadioButton(secenekler.at(i), siralama);
        secenek->setObjectName(QStringLiteral("op") + QString::number(i + 1));
        siralamaDuzeni->addWidget(secenek);
        // The coordinator option has no order of its own.
        if (i < 4)
            connect(secenek, &QRadioButton::clicked, this, [this, i] { Sirala(static_cast<DilekceSiralama>(i)); });
    }

    // Radio buttons exclude each other within one parent, so the form choice needs a box of its
    // own; sharing one with the sort options would let a sort click clear it.
    auto* formlar = new QGroupBox(this);
    auto* formDuzeni = new QVBoxLayout(formlar);
    m_dilekce = new QRadioButton(QStringLiteral("SGK Bakılmakla Yükümlü Dilekçesi"), formlar);
    m_dilekce->setObjectName(QStringLiteral("Opt_Liste_0"));
    // One of the two forms is checked from the start, so ListeAl can decide by looking at m_belge
    // alone.
    m_dilekce->setChecked(true);
    m_belge = new QRadioButton(QStringLiteral("Sosyal Güvence Durum Belgesi"), formlar);
    m_belge->setObjectName(QStringLiteral("Opt_Liste_1"));
    formDuzeni->addWidget(m_dilekce);
    formDuzeni->addWidget(m_belge);

    auto* tarihEtiketi = new QLabel(QStringLiteral(" Liste Tarihi"), this);
    // Ten characters are just enough for dd.MM.yyyy. The text goes to the form as it stands in the
    // field, without being parsed here.
    m_tarih = new QLineEdit(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), this);
    m_tarih->setObjectName(QStringLiteral("wliste_tarihi"));
    m_tarih->setMaxLength(10);
    m_tarih->setMaximumWidth(100);
    QPushButton* listeAl = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("devam"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("Command1_0"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(sinifCifti);
    sol->addWidget(m_siniflar, 1);
    sol->addWidget(m_ayrilan);
    sol->addWidget(goster);
    auto* sag = new QVBoxLayout;
    sag->addWidget(ogrenciCifti);
    sag->addWidget(m_ogrenciler, 1);
    sag->addWidget(siralama);
    auto* orta = new QHBoxLayout;
    orta->addLayout(sol, 1);
    orta->addLayout(sag, 5);
    auto* alt = new QHBoxLayout;
    alt->addWidget(formlar);
    alt->addWidget(tarihEtiketi);
    alt->addWidget(m_tarih);
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(orta, 1);
    duzen->addLayout(alt);
    resize(1180, 680);

    connect(goster, &QPushButton::clicked, this, &ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::OgrenciGoster);
    connect(listeAl, &QPushButton::clicked, this, &ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::ListeAl);
    connect(cikis, &QPushButton::clicked, this, &ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::reject);
    // Enter appends one empty row at the bottom, so a grid of 12 rows gets a 13th.
    connect(m_ogrenciler, &grid::SpreadGrid::enterPressed, this,
            [this] { m_ogrenciler->setMaxRows(m_ogrenciler->maxRows() + 1); });
    // The rows are copied out of the grid, sorted by the clicked column and written back, so no
    // new query is run.
    connect(m_ogrenciler, &grid::SpreadGrid::headerClicked, this, [this](int kolon) {
        if (kolon >= 1 && kolon < 10) {
            QList<DilekceSatiri> liste = satirlar();
            DilekceSutunaGoreSirala(liste, kolon);
            satirlariGoster(liste);
        }
    });

    // move() takes the top left corner, so half the window size is subtracted from the screen
    // centre. This relies on the resize above: 1180 by 680 gives an offset of 589 and 339. With no
    // screen the position is left alone.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    // The databases have to be open before SiniflariYukle runs its query.
    VeritabaniAc();
    SiniflariYukle();
}

// Fills the class grid with every class unmarked. A failed query counts as having no classes, so
// the window still opens, with an empty grid and no message.
void ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::SiniflariYukle()
{
    QStringList siniflar;
    try {
        siniflar = DilekceSiniflari();
    } catch (const std::exception&) {
        siniflar.clear();
    }
    m_siniflar->setMaxRows(static_cast<int>(siniflar.size()));
    // Grid rows count from 1 and the list from 0, so row 1 shows siniflar.at(0).
    for (int s = 1; s <= siniflar.size(); ++s) {
        m_siniflar->setText(s, 1, QStringLiteral("0"));
        m_siniflar->setText(s, 2, siniflar.at(s - 1));
    }
}

// Replaces the student grid with the students of the classes whose mark is exactly the text "1".
// With no class marked the query still runs, on an empty list. If it fails, the grid is emptied
// before the message, so the students of an earlier selection don't stay behind as if they were
// the answer.
void ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::OgrenciGoster()
{
    QStringList secilenler;
    for (int s = 1; s <= m_siniflar->maxRows(); ++s)
        if (m_siniflar->text(s, 1) == u"1")
            secilenler.append(m_siniflar->text(s, 2));
    try {
        satirlariGoster(DilekceOgrencileri(secilenler, m_ayrilan->isChecked()));
    } catch (const std::exception& hata) {
        satirlariGoster({});
        ui::messageBox(QStringLiteral("Öğrenciler listelenemedi.\n") + QString::fromUtf8(hata.what()), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Uyarı"));
    }
}

// Sets the row count first, so a shorter list leaves no rows of the previous one. Field k - 1 goes
// to column k, and value() gives an empty cell where a row has fewer fields than
// kDilekceSutunSayisi.
void ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::satirlariGoster(const QList<DilekceSatiri>& satirlar)
{
    m_ogrenciler->setMaxRows(static_cast<int>(satirlar.size()));
    for (int s = 1; s <= satirlar.size(); ++s)
        for (int k = 1; k <= kDilekceSutunSayisi; ++k)
            m_ogrenciler->setText(s, k, satirlar.at(s - 1).value(k - 1));
}

// The reverse of satirlariGoster: column k becomes field k - 1, all as text. Every grid row is
// taken, including empty ones added with Enter.
QList<DilekceSatiri> ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::satirlar() const
{
    QList<DilekceSatiri> liste;
    for (int s = 1; s <= m_ogrenciler->maxRows(); ++s) {
        DilekceSatiri satir;
        for (int k = 1; k <= kDilekceSutunSayisi; ++k)
            satir.append(m_ogrenciler->text(s, k));
        liste.append(satir);
    }
    return liste;
}

// The mark in column 1 is part of each row, so it moves along with its student when the order
// changes.
void ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::Sirala(DilekceSiralama siralama)
{
    QList<DilekceSatiri> liste = satirlar();
    DilekceSirala(liste, siralama);
    satirlariGoster(liste);
}

// The same flag chooses the handler's mode, the layout and the export name, which have to belong
// together. The handler is declared before the report, so it is destroyed after it and the pointer
// the report receives stays valid for the report's whole life.
void ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::ListeAl()
{
    const bool belge = m_belge->isChecked();
    try {
        DilekceFormu isleyici(satirlar(), belge, m_tarih->text());
        report::Report rapor(SgkRaporDuzeni(DilekceFormu::duzenAdi(belge)), &isleyici);
        RaporuOnizle(rapor, &isleyici, DilekceFormu::disaAktarmaAdi(belge), this);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    }
}

// QDialog also sends Esc and the title bar's close button here, so the databases opened in the
// constructor are closed on those ways out as well as on the exit button.
void ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
