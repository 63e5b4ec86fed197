// The attendance entry window by coordinator teacher and workplace.
#include "attendance/entry/DevamsizlikGirisi.h"

#include "attendance/entry/DevamIzgarasi.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKAyarlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenKayit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// The detail grid keeps its row captions in column 1, so day i sits in column kDetayIlkGun + i -
// 1: day 1 in column 2 and the last day in column kDevamGunSayisi + 1.
constexpr int kDetayIlkGun = 2;

// Used for the student's particulars in the detail frame. They are shown there, not edited, and
// DetayiKaydet reads the number and the names back from these boxes.
QLineEdit* salt(QWidget* ust, const QString& ad)
{
    QLineEdit* k = KutuOlustur(ust, ad);
    k->setReadOnly(true);
    return k;
}

// Paints the option with the colour GunRengiRenk gives for that kind of day, so the choice carries
// the same colour code as the rest of the entry code.
void renkliSecenek(QRadioButton* secenek, GunRengi renk)
{
    secenek->setAutoFillBackground(true);
    secenek->setStyleSheet(QStringLiteral("QRadioButton { background-color: %1; padding: 2px; }")
                               .arg(GunRengiRenk(renk).name()));
}

} // namespace

DevamsizlikGirisi::DevamsizlikGirisi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DevamsizlikGirisi"));
    setWindowTitle(QStringLiteral("DEVAMSIZLIK GİRİŞİ"));
    // The widgets have to exist before the connections: baglantilariKur uses the member pointers
    // and looks two buttons up by object name. No database is touched here; the first load waits
    // for showEvent.
    arayuzuKur();
    baglantilariKur();
    PencereBoyutu(this, 1440, 820);
}

DevamsizlikGirisi::~DevamsizlikGirisi() = default;

void DevamsizlikGirisi::arayuzuKur()
{
    m_yilAy = DonemEtiketi(this, QStringLiteral("LBL_YIL_AY"));
    m_calismaAraligi = DonemEtiketi(this, QStringLiteral("LBL_CALISMA_ARALIGI"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_Cikis"));

    m_anaCerceve = new QGroupBox(this);
    m_anaCerceve->setObjectName(QStringLiteral("Fra_AnaForm"));
    // SekmeSecildi turns a tab index back into its letters through OgretmenSekmeleri, so the tabs
    // must keep the order of that list.
    m_sekmeler = HarfSekmeleri(m_anaCerceve, OgretmenSekmeleri());
    m_aySec = DugmeOlustur(this, QStringLiteral("AY SEÇ"), QStringLiteral("cmdAySec"));

    m_ogretmenler = ListeIzgarasi(m_anaCerceve, QStringLiteral("sprOgretmen"),
                                  {QStringLiteral("Öğretmen Adı"),
                                   QStringLiteral("Öğretmen Soyadı"), QStringLiteral("Öğr Say")});
    m_ogretmenler->setColWidth(1, 14);
    m_ogretmenler->setColWidth(2, 14);
    m_ogretmenler->setColWidth(3, 6);
    m_isletmeler = ListeIzgarasi(m_anaCerceve, QStringLiteral("sprIsletme"),
                                 {QStringLiteral("İşletme Adı"), QStringLiteral("Öğr Say")});
    m_isletmeler->setColWidth(1, 28);
    m_isletmeler->setColWidth(2, 6);
    for (grid::SpreadGrid* g : {m_ogretmenler, m_isletmeler}) {
        g->setRowMode(true);
        g->setMinimumHeight(150);
        BasliklariSigdir(*g);
        IzgaraGenisliginiSabitle(*g);
    }

    auto* secenekler = new QGroupBox(m_anaCerceve);
    m_isletmeGirisi = new QRadioButton(QStringLiteral("İşletme Girişi"), secenekler);
    m_isletmeGirisi->setObjectName(QStringLiteral("OPT_ISLETME"));
    // One option has to be chosen from the start, because girisTuru is asked as soon as the first
    // student list fills. The two buttons share a parent and so exclude each other.
    m_isletmeGirisi->setChecked(true);
    renkliSecenek(m_isletmeGirisi, GunRengi::Isletme);
    m_okulGirisi = new QRadioButton(QStringLiteral("Okul Girişi"), secenekler);
    m_okulGirisi->setObjectName(QStringLiteral("OPT_OKUL"));
    renkliSecenek(m_okulGirisi, GunRengi::Okul);
    auto* secenekDuzeni = new QVBoxLayout(secenekler);
    secenekDuzeni->addWidget(m_isletmeGirisi);
    secenekDuzeni->addWidget(m_okulGirisi);
    secenekDuzeni->addStretch();

    QWidget* lejant = DevamLejandi(
        m_anaCerceve, {QStringLiteral(" X = Devamsızlık"), QStringLiteral(" R = Raporlu"),
                       QStringLiteral("  İ  = İzinli"), QStringLiteral(" S  = Sevkli"),
                       QStringLiteral(" F  = Faaliyet"), QStringLiteral(" K  = Karantina"),
                       QStringLiteral(" C  = Okuldan Uzaklaştırma")});
    auto* notlar = new QWidget(m_anaCerceve);
    auto* notDuzeni = new QVBoxLayout(notlar);
    notDuzeni->setContentsMargins(0, 0, 0, 0);
    QLabel* kirmizi = DevamNotu(
        notlar, QStringLiteral("Yazılar kırmızı ise, tatillere ve öğrencinin işletmeye gittiği "
                               "günlere göre hatalı giriş var demektir. Öğrenci No veya Ad "
                               "Soyada çift tıklayarak düzeltebilirsiniz."));
    kirmizi->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    notDuzeni->addWidget(kirmizi);
    notDuzeni->addWidget(DevamNotu(notlar, SurekliDevamsizNotu()));
    notDuzeni->addWidget(DevamNotu(notlar, SomestirNotu()));

    // The ten headings and ten widths belong to the visible columns 1 to 10. The five further
    // headings belong to columns 42 to 46, behind the days, and must stay in the order of the
    // Sutun enum.
    m_ogrenciler = DevamOgrenciIzgarasi(
        m_anaCerceve,
        {QStringLiteral("Öğrenci No"), QStringLiteral("Öğrenci Adı Soyadı"),
         QStringLiteral("Sınıfı"), QStringLiteral("İşletme Günleri"),
         QStringLiteral("İşlt Dvm Geldi"), QStringLiteral("Dv"), QStringLiteral("İz"),
         QStringLiteral("Rp"), QStringLiteral("Tp Dv"), QStringLiteral("SGK Gün")},
        {8, 19, 6, 12, 5, 3, 3, 3, 4, 4},
        {QStringLiteral("Öğrenci Adı"), QStringLiteral("Öğrenci Soyadı"),
         QStringLiteral("TC Kimlik No"), QStringLiteral("Sürekli Devamsız"),
         QStringLiteral("İşletme Günleri Deseni")},
        NoSutunu);
    m_ogrenciler->setColumnType(GeldiSutunu, grid::CellType::Check);
    // Row -1 stands for the whole column. Of columns 1 to 10 just the tick in GeldiSutunu stays
    // open to the clerk; its lock and those of the day cells are then set row by row in
    // gorunumuYaz.
    for (int c = NoSutunu; c < IlkGunSutunu; ++c)
        m_ogrenciler->setLocked(-1, c, c != GeldiSutunu);
    // The hidden columns carry the names, identity number, continuous absence mark and day pattern
    // of the student. They are locked as well as hidden.
    for (int c = AdiSutunu; c <= DesenSutunu; ++c) {
        m_ogrenciler->setLocked(-1, c, true);
        m_ogrenciler->setColHidden(c, true);
    }
    m_ogrenciler->setMinimumHeight(260);

    auto* ana = new QGridLayout(m_anaCerceve);
    ana->addWidget(m_sekmeler, 0, 0, 1, 5);
    ana->addWidget(m_ogretmenler, 1, 0);
    ana->addWidget(m_isletmeler, 1, 1);
    ana->addWidget(secenekler, 1, 2);
    ana->addWidget(lejant, 1, 3);
    ana->addWidget(m_ogrenciler, 2, 0, 1, 5);
    // The notes run under the student grid across the whole window, so each stays a line or two.
    ana->addWidget(notlar, 3, 0, 1, 5);
    ana->setColumnStretch(1, 1);
    ana->setColumnStretch(4, 2);
    ana->setRowStretch(2, 1);

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_yilAy);
    ust->addSpacing(20);
    ust->addWidget(m_calismaAraligi);
    ust->addStretch();
    ust->addWidget(m_aySec);
    ust->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_anaCerceve, 1);

    detayCercevesiniKur();
}

// Builds the frame for correcting one student's period. It is a child of the dialog but is put in
// no layout, so it can lie over the main frame; DetayiAc gives it its place and size each time.
QWidget* DevamsizlikGirisi::detayCercevesiniKur()
{
    m_detayCercevesi = new QGroupBox(QStringLiteral(" Devamsızlık Detayı"), this);
    m_detayCercevesi->setObjectName(QStringLiteral("Fra_DevamDetay"));
    m_detayCercevesi->setAutoFillBackground(true);
    QGroupBox* c = m_detayCercevesi;
    m_detayNo = salt(c, QStringLiteral("TXT_OGRENCI_NO"));
    m_detayAdi = salt(c, QStringLiteral("TXT_OGRENCI_ADI"));
    m_detaySoyadi = salt(c, QStringLiteral("TXT_OGRENCI_SOYADI"));
    m_detaySinifi = salt(c, QStringLiteral("TXT_OGRENCI_SINIFI"));
    m_detayGunleri = salt(c, QStringLiteral("TXT_OGRENCI_GUNLERI"));
    m_detayOgretmeni = salt(c, QStringLiteral("TXT_OGRENCI_OGRETMENI"));
    m_detayIsletmesi = salt(c, QStringLiteral("TXT_OGRENCI_ISLETMESI"));

    m_detay = new grid::SpreadGrid(c);
    m_detay->setObjectName(QStringLiteral("spr_DevamDetay"));
    // One caption column plus the days. The three rows are workplace, school and total, and the
    // code below relies on those row numbers 1, 2 and 3.
    m_detay->setMaxCols(kDevamGunSayisi + 1);
    m_detay->setMaxRows(3);
    m_detay->applyLightColours();
    m_detay->setColWidth(1, 9);
    for (int c2 = kDetayIlkGun; c2 <= kDevamGunSayisi + 1; ++c2)
        m_detay->setColWidth(c2, 2.2);
    m_detay->setColumnType(1, grid::CellType::Static);
    m_detay->setText(0, 1, QStringLiteral(" "));
    const QStringList satirlar{QStringLiteral("İŞLETME"), QStringLiteral("OKUL"),
                               QStringLiteral("TOPLAM")};
    for (int r = 1; r <= 3; ++r)
        m_detay->setText(r, 1, satirlar.at(r - 1));
    m_detay->setLocked(3, -1, true); // the total follows rows 1 and 2
    // Room for the header and exactly three rows, plus 24 pixels, so the grid does not stretch
    // with the frame.
    m_detay->setFixedHeight(m_detay->table()->horizontalHeader()->sizeHint().height() +
                            3 * m_detay->table()->verticalHeader()->defaultSectionSize() + 24);

    m_kodListesi = KodListesi(c, DevamKodKumesi::Ogretmen);
    // No code is chosen at first. TumGunlereAktar treats index -1 as an empty code.
    m_kodListesi->setCurrentIndex(-1);
    QPushButton* aktar = DugmeOlustur(c, QStringLiteral("Tüm Günlere Aktar"),
                                      QStringLiteral("Cmd_Tum_Gunlere_Aktar"));
    QPushButton* kaydet =
        DugmeOlustur(c, QStringLiteral("Kaydet"), QStringLiteral("Cmd_DevamDetay_Kaydet"));
    QPushButton* kapat =
        DugmeOlustur(c, QStringLiteral("Kapat"), QStringLiteral("Cmd_DevamDetay_Kapat"));
    connect(aktar, &QPushButton::clicked, this, [this] { TumGunlereAktar(); });
    connect(kaydet, &QPushButton::clicked, this, [this] { DetayiKaydet(); });
    connect(kapat, &QPushButton::clicked, this, [this] { DetayiKapat(); });

    auto* kutular = new QGridLayout;
    kutular->addWidget(new QLabel(QStringLiteral(" Öğrenci No"), c), 0, 0);
    kutular->addWidget(m_detayNo, 0, 1);
    kutular->addWidget(new QLabel(QStringLiteral(" Adı Soyadı"), c), 0, 2);
    kutular->addWidget(m_detayAdi, 0, 3);
    kutular->addWidget(m_detaySoyadi, 0, 4);
    kutular->addWidget(new QLabel(QStringLiteral(" Sınıfı"), c), 0, 5);
    kutular->addWidget(m_detaySinifi, 0, 6);
    kutular->addWidget(new QLabel(QStringLiteral(" Günleri"), c), 1, 0);
    kutular->addWidget(m_detayGunleri, 1, 1);
    kutular->addWidget(new QLabel(QStringLiteral(" Öğretmeni"), c), 1, 2);
    kutular->addWidget(m_detayOgretmeni, 1, 3, 1, 2);
    kutular->addWidget(new QLabel(QStringLiteral(" İşletmesi"), c), 1, 5);
    kutular->addWidget(m_detayIsletmesi, 1, 6);
    kutular->setColumnStretch(6, 2);
    auto* komutlar = new QHBoxLayout;
    komutlar->addWidget(new QLabel(QStringLiteral("Devamsızlık Kodu"), c));
    komutlar->addWidget(m_kodListesi);
    komutlar->addWidget(aktar);
    komutlar->addStretch();
    komutlar->addWidget(kaydet);
    komutlar->addWidget(kapat);
    auto* duzen = new QVBoxLayout(c);
    duzen->addLayout(kutular);
    duzen->addWidget(m_detay);
    duzen->addLayout(komutlar);
    // A child that is not hidden explicitly would appear together with the dialog, on top of the
    // main frame.
    c->hide();
    return c;
}

void DevamsizlikGirisi::baglantilariKur()
{
    // The exit button is held in no member, so it is found by its object name. The name here has
    // to match the one given in arayuzuKur, otherwise findChild returns null and the button does
    // nothing.
    connect(findChild<QPushButton*>(QStringLiteral("CMD_Cikis")), &QPushButton::clicked, this,
            [this] { Cikis(); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdAySec")), &QPushButton::clicked, this,
            [this] { AySec(); });
    // tabBarClicked also fires for the tab that is already current, so clicking a letter again
    // rereads its teachers. A click beside the tabs gives -1 and is ignored.
    connect(m_sekmeler, &QTabBar::tabBarClicked, this, [this](int sekme) {
        if (sekme >= 0)
            SekmeSecildi(sekme);
    });
    // Mouse and keyboard need separate signals: a click reports the cell, while moving with the
    // arrow keys is noticed when the key is released. Both handlers ask the grid for its active
    // row and ignore the signal's arguments.
    connect(m_ogretmenler->table(), &QTableWidget::cellClicked, this,
            [this] { IsletmeleriGoster(); });
    connect(m_ogretmenler, &grid::SpreadGrid::keyReleased, this, [this] { IsletmeleriGoster(); });
    connect(m_isletmeler->table(), &QTableWidget::cellClicked, this,
            [this] { OgrencileriGoster(); });
    connect(m_isletmeler, &grid::SpreadGrid::keyReleased, this, [this] { OgrencileriGoster(); });
    // clicked comes once per choice by the user. toggled would fire for both buttons at each
    // switch and load the list twice.
    for (QRadioButton* r : {m_isletmeGirisi, m_okulGirisi})
        connect(r, &QRadioButton::clicked, this, [this] { OgrencileriGoster(); });
    connect(m_ogrenciler, &grid::SpreadGrid::cellChanged, this,
            [this](int satir, int sutun) { OgrenciHucresiDegisti(satir, sutun); });
    // Columns 1 to 4 open the detail frame. The tick, the totals and the day cells do not, so a
    // double click in a day cell stays an edit of that day.
    connect(m_ogrenciler, &grid::SpreadGrid::doubleClicked, this, [this](int satir, int sutun) {
        if (sutun >= NoSutunu && sutun <= GunleriSutunu)
            DetayiAc(satir);
    });
    connect(m_detay, &grid::SpreadGrid::cellChanged, this,
            [this](int satir, int sutun) { DetayHucresiDegisti(satir, sutun); });
}

void DevamsizlikGirisi::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // A window can receive several show events while it is open, for example after being
    // minimised. The flag limits the load to the first one, and reject clears it so that a
    // reopened window loads afresh.
    if (m_yuklendi)
        return;
    m_yuklendi = true;
    FormuEkranaOrtala(this);
    VeritabaniAc();
    ui::BusyCursor bekle;
    SGKAyarlariniOku(QString());
    // The day positions in m_gunler must be ready before SekmeSecildi, whose chain of calls ends
    // in OgrencileriGoster, where each row is evaluated against them.
    gunSutunlariniHazirla();
    m_sekmeler->setCurrentIndex(0);
    // Setting the current index does not emit tabBarClicked, so the first tab has to be loaded by
    // hand.
    SekmeSecildi(0);
}

// Tells whether typed codes count as school or workplace entries. It is read anew at each listing
// and save, so no copy of the choice can go stale.
GirisTuru DevamsizlikGirisi::girisTuru() const
{
    return m_okulGirisi->isChecked() ? GirisTuru::Okul : GirisTuru::Isletme;
}

// Refreshes m_gunler and the day columns of both grids together, along with the two period labels.
// It has to run after each change of month, before any row is drawn.
void DevamsizlikGirisi::gunSutunlariniHazirla()
{
    m_gunler = DonemGunleriniHazirla();
    GunSutunlariniHazirla(*m_ogrenciler, IlkGunSutunu, m_detay, kDetayIlkGun, m_yilAy,
                          m_calismaAraligi);
}

// Grid rows count from 1 and the vector from 0. With three students, row 3 gives m_satirlar[2],
// while rows 0 and 4 give null. The pointer goes into m_satirlar and is invalid once the list is
// filled again.
const DevamOgrencisi* DevamsizlikGirisi::satirOgrencisi(int satir) const
{
    return satir >= 1 && satir <= static_cast<int>(m_satirlar.size()) ? &m_satirlar[satir - 1]
                                                                      : nullptr;
}

// Start of the cascade teacher, workplace, student: each step fills its own grid, activates the
// first row and calls the next step.
void DevamsizlikGirisi::SekmeSecildi(int sekme)
{
    m_ogretmenler->setMaxRows(0);
    try {
        const std::vector<OgretmenSatiri> ogretmenler =
            OgretmenListesi(ogrenciDb(), OgretmenSekmeleri().value(sekme));
        m_ogretmenler->setMaxRows(static_cast<int>(ogretmenler.size()));
        int satir = 0;
        for (const OgretmenSatiri& o : ogretmenler) {
            ++satir;
            m_ogretmenler->setText(satir, 1, o.bilgi.ad);
            m_ogretmenler->setText(satir, 2, o.bilgi.soyad);
            m_ogretmenler->setText(satir, 3, QString::number(o.ogrenciSayisi));
        }
    } catch (const db::Error&) {
        // A teacher list that cannot be read stays as far as it came.
    }
    // IsletmeleriGoster works from the active row, so the first teacher is made active beforehand.
    if (m_ogretmenler->maxRows() > 0)
        m_ogretmenler->goToCell(1, 1);
    // Called for an empty list too, because it also clears the workplaces and students of the
    // previous tab.
    IsletmeleriGoster();
}

void DevamsizlikGirisi::IsletmeleriGoster()
{
    // Everything that hangs on the teacher is emptied before the first return, so no student or
    // workplace of the former teacher stays on screen. The grid rows and the two vectors are
    // cleared together because they share row numbers.
    m_isletmeler->setMaxRows(0);
    m_ogrenciler->setMaxRows(0);
    m_satirlar.clear();
    m_okunanlar.clear();
    m_ogretmen.clear();
    m_isletme.clear();
    const int satir = AktifSatir(*m_ogretmenler);
    if (satir == 0)
        return;
    const QString ad = m_ogretmenler->text(satir, 1).trimmed();
    const QString soyad = m_ogretmenler->text(satir, 2).trimmed();
    m_ogretmen = OgretmenMetni(ad, soyad);
    try {
        // When the teacher's record is not found the workplace grid stays empty, and the call at
        // the end then leaves the student grid empty too.
        if (OgretmenOku(ogrenciDb(), ad, soyad)) {
            const std::vector<OgretmenIsletmesi> isletmeler =
                OgretmenIsletmeleri(ogrenciDb(), m_ogretmen);
            m_isletmeler->setMaxRows(static_cast<int>(isletmeler.size()));
            int r = 0;
            for (const OgretmenIsletmesi& i : isletmeler) {
                ++r;
                m_isletmeler->setText(r, 1, i.isletme);
                m_isletmeler->setText(r, 2, QString::number(i.ogrenciSayisi));
            }
        }
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("IsletmeleriGoster"), true);
    }
    if (m_isletmeler->maxRows() > 0)
        m_isletmeler->goToCell(1, 1);
    OgrencileriGoster();
}

// Lists the students in two stages: first who belongs to the teacher and workplace, then the
// period and insurance totals of all of them in one call. The grid is filled after both have
// succeeded.
void DevamsizlikGirisi::OgrencileriGoster()
{
    m_ogrenciler->setMaxRows(0);
    m_satirlar.clear();
    m_okunanlar.clear();
    m_isletme.clear();
    const int satir = AktifSatir(*m_isletmeler);
    if (satir == 0 || m_ogretmen.isEmpty())
        return;
    m_isletme = m_isletmeler->text(satir, 1).trimmed();
    ui::BusyCursor bekle;
    try {
        m_satirlar = OgretmenIsletmeOgrencileri(m_ogretmen, m_isletme);
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("OgrencileriGoster"), true);
        // m_satirlar was emptied above and the assignment did not take place, so grid and vectors
        // are all empty here.
        return;
    }
    m_ogrenciler->setMaxRows(static_cast<int>(m_satirlar.size()));
    std::vector<OgretmenSatirSonucu> sonuclar;
    try {
        sonuclar =
            OgretmenSatirlariniYenile(m_satirlar, girisTuru(), oturum().gYazmaHakki, m_gunler);
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("OgrencileriGoster"), true);
        // Without their stored periods the rows would have nothing for a save to compare with, so
        // the students are taken off again rather than shown half filled.
        m_satirlar.clear();
        m_ogrenciler->setMaxRows(0);
        return;
    }
    // Must have one entry per student before the loop: satiriGoster stores a period just within
    // this size, and ogrenciSatiriniKaydet later indexes it without a check of its own.
    m_okunanlar.assign(m_satirlar.size(), DonemKaydi{});
    // A named object, so it lasts until the end of the fill; a temporary would be destroyed on
    // this very line.
    const IzgaraDolumu dolum(*m_ogrenciler);
    for (int r = 1; r <= static_cast<int>(m_satirlar.size()); ++r) {
        const DevamOgrencisi& o = m_satirlar[r - 1];
        m_ogrenciler->setText(r, NoSutunu, o.numara);
        m_ogrenciler->setText(r, AdSoyadSutunu, o.adi + u' ' + o.soyadi);
        m_ogrenciler->setText(r, SinifSutunu, o.sinif);
        m_ogrenciler->setText(r, GunleriSutunu, o.isletmeGunAciklamasi);
        m_ogrenciler->setText(r, AdiSutunu, o.adi);
        m_ogrenciler->setText(r, SoyadiSutunu, o.soyadi);
        m_ogrenciler->setText(r, TcSutunu, o.tcKimlikNo);
        m_ogrenciler->setText(r, SurekliSutunu, QString::number(o.surekliDevamsiz));
        m_ogrenciler->setText(r, DesenSutunu, o.isletmeGunDeseni);
        // The results are in the order of m_satirlar, so row r takes entry r - 1 of both.
        satiriGoster(r, sonuclar[static_cast<std::size_t>(r - 1)]);
    }
}

// Rereads one student including the insurance totals, which a cell save leaves alone. DetayiKapat
// uses it to bring the list up to date with the frame.
void DevamsizlikGirisi::ogrenciSatiriniYenile(int satir)
{
    const DevamOgrencisi* o = satirOgrencisi(satir);
    if (!o)
        return;
    try {
        // The reading is finished before satiriGoster starts, so an error leaves the row and its
        // remembered period as they were.
        satiriGoster(satir,
                     OgretmenSatiriniYenile(*o, girisTuru(), oturum().gYazmaHakki, m_gunler));
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("OgrenciSatiriniYenile"),
                        true);
    }
}

void DevamsizlikGirisi::satiriGoster(int satir, const OgretmenSatirSonucu& s)
{
    // Remember what was read before showing it: the next save of this row compares the cells with
    // this period to find the clerk's own changes.
    if (satir >= 1 && satir <= static_cast<int>(m_okunanlar.size()))
        m_okunanlar[static_cast<std::size_t>(satir - 1)] = s.okunan;
    SgkToplamlariniYaz(*m_ogrenciler, satir, SgkSutunu, s.sgk);
    gorunumuYaz(satir, s.gorunum);
}

// Puts a prepared view into the row: tick, codes, locks and text colours. It leaves the insurance
// totals and m_okunanlar alone, so it also serves for redrawing after a save.
void DevamsizlikGirisi::gorunumuYaz(int satir, const OgretmenSatirGorunumu& gorunum)
{
    grid::SpreadGrid& g = *m_ogrenciler;
    if (g.isChecked(satir, GeldiSutunu) != gorunum.geldi)
        g.setChecked(satir, GeldiSutunu, gorunum.geldi);
    GunHucreleriniYaz(g, satir, IlkGunSutunu, gorunum.hucreler);
    // The normal colour is written as explicitly as the red one, so a row or day that has been
    // corrected loses its red.
    const QColor normal = palette().color(QPalette::Text);
    // The view's arrays count days from 1, and day i belongs in column 10 + i: day 1 in column 11,
    // day 31 in column 41.
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const int c = IlkGunSutunu + i - 1;
        HucreKilidi(g, satir, c, gorunum.kilitli[i]);
        HucreYaziRengi(g, satir, c, gorunum.hataliGun[i] ? HataliKodRengi() : normal);
    }
    // The number, names, class, days and totals are never typed into (locked by column).
    HucreKilidi(g, satir, GeldiSutunu, gorunum.satirKilitli);
    // A single faulty day turns red in its own cell; hatali reddens the number, name, class and
    // days at the front, which are the cells to double click for the correction.
    for (int c = NoSutunu; c <= GunleriSutunu; ++c)
        HucreYaziRengi(g, satir, c, gorunum.hatali ? HataliKodRengi() : normal);
}

void DevamsizlikGirisi::gunleriGoster(int satir, const DevamKayitSonucu& kayit)
{
    const DevamOgrencisi* o = satirOgrencisi(satir);
    // If the period could not be read back after the save, there is nothing reliable to draw: the
    // cells keep what was typed and the remembered period stays the old one.
    if (!o || !kayit.okundu)
        return;
    // The totals stay as listed; the days show what is stored now, another clerk's days among
    // them, and where the save was refused this clerk's other changes over them.
    m_okunanlar[static_cast<std::size_t>(satir - 1)] = kayit.kayitli;
    OgretmenSatirGorunumu gorunum = OgretmenSatiriHazirla(
        m_gunler, BekleyenleriUygula(kayit.kayitli, kayit.birlesim.bekleyenler, m_gunler),
        o->isletmeGunDeseni, girisTuru(), CalismaAyiKilitliMi());
    // The view is built from the stored period, which lacks a tick that was refused. The clerk's
    // tick is therefore kept on screen, except in a locked month, where the stored state is shown.
    if (!kayit.yazildi && !kayit.birlesim.kilitlendi())
        gorunum.geldi = m_ogrenciler->isChecked(satir, GeldiSutunu);
    gorunumuYaz(satir, gorunum);
    // This comes last because it redraws this row as well. It draws from m_okunanlar, already set
    // to the stored period above, so the pending changes disappear from view.
    if (kayit.birlesim.kilitlendi())
        kilitliAyiGoster();
}

// Uses the periods in memory and reads nothing from the database. The last argument closes the
// rows outright, without asking for the lock state again.
void DevamsizlikGirisi::kilitliAyiGoster()
{
    // Every row as last read, closed, as a listing of a locked month shows it; the totals are the
    // stored ones the listing showed.
    for (int r = 1; r <= static_cast<int>(m_satirlar.size()); ++r)
        gorunumuYaz(r, OgretmenSatiriHazirla(m_gunler, m_okunanlar[static_cast<std::size_t>(r - 1)],
                                             m_satirlar[static_cast<std::size_t>(r - 1)].isletmeGunDeseni,
                                             girisTuru(), true));
}

// Saves the row as a whole, not just the changed cell. It hands over the period as last read
// together with the codes, day colours and tick now in the grid, and shows the outcome through
// gunleriGoster.
void DevamsizlikGirisi::ogrenciSatiriniKaydet(int satir)
{
    const DevamOgrencisi* o = satirOgrencisi(satir);
    if (!o)
        return;
    gunleriGoster(satir, OgretmenSatiriniKaydet(
                             *o, m_okunanlar[static_cast<std::size_t>(satir - 1)],
                             GunKodlariniOku(*m_ogrenciler, satir, IlkGunSutunu),
                             GunRenkleriniOku(*m_ogrenciler, satir, IlkGunSutunu),
                             m_ogrenciler->isChecked(satir, GeldiSutunu), oturum().gYazmaHakki));
}

void DevamsizlikGirisi::OgrenciHucresiDegisti(int satir, int sutun)
{
    if (!satirOgrencisi(satir))
        return;
    if (sutun >= IlkGunSutunu && sutun <= SonGunSutunu) {
        // The typed text is turned into a code first and written back, because the save below
        // reads the codes from the grid and not from an argument.
        m_ogrenciler->setText(
            satir, sutun, YazilanKod(m_ogrenciler->text(satir, sutun), DevamKodKumesi::Ogretmen));
        ogrenciSatiriniKaydet(satir);
    } else if (sutun == GeldiSutunu) {
        ogrenciSatiriniKaydet(satir);
    }
}

void DevamsizlikGirisi::AySec()
{
    // The qualification picks the free function; the plain name would find this member. Afterwards
    // the day columns are rebuilt before the students are listed, while the chosen teacher and
    // workplace stay.
    nuvri::AySec(this);
    SGKAyarlariniOku(QString());
    gunSutunlariniHazirla();
    OgrencileriGoster();
}

void DevamsizlikGirisi::DetayiAc(int satir)
{
    const DevamOgrencisi* o = satirOgrencisi(satir);
    if (!o)
        return;
    // DetayiKapat needs the row number to refresh the student. It stays valid because the main
    // frame is disabled meanwhile, so the list cannot be changed by clicks. The month button lies
    // outside that frame and is disabled separately.
    m_detaySatiri = satir;
    m_anaCerceve->setEnabled(false);
    m_aySec->setEnabled(false);
    m_detayNo->setText(o->numara);
    m_detayAdi->setText(o->adi);
    m_detaySoyadi->setText(o->soyadi);
    m_detaySinifi->setText(o->sinif);
    m_detayGunleri->setText(o->isletmeGunAciklamasi);
    m_detayOgretmeni->setText(m_ogretmen);
    m_detayIsletmesi->setText(m_isletme);
    // Emptied before reading, so that a failed read cannot leave the previous student's period
    // behind as the basis for a save.
    m_detayOkunan = DonemKaydi{};
    try {
        m_detayOkunan = DonemiOku(DevamsizlikAnahtarNo(o->numara));
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("DetayiAc"), true);
    }
    detayiGoster(m_detayOkunan);
    // The colours are taken over from the student's row, for example column 11 of the list for
    // column 2 here. They are more than decoration: TumGunlereAktar works out the kind of each day
    // from the background of row 1.
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const int c = kDetayIlkGun + i - 1;
        const int kaynak = IlkGunSutunu + i - 1;
        for (int r = 1; r <= 2; ++r) {
            m_detay->setCellBackColor(r, c, m_ogrenciler->cellBackColor(satir, kaynak));
            m_detay->setCellForeColor(r, c, m_ogrenciler->cellForeColor(satir, kaynak));
        }
    }
    // 60 twips from the left and 5700 from the top, across the window.
    m_detayCercevesi->move(60 / 15, 5700 / 15);
    // 60 / 15 is 4 pixels, left free on both sides: a window 1440 wide gives a frame of 1432.
    m_detayCercevesi->resize(width() - 2 * (60 / 15), m_detayCercevesi->sizeHint().height());
    m_detayCercevesi->raise();
    m_detayCercevesi->show();
}

// Spreads one period over the three rows. It is also used after a save, then with the refused
// changes laid over the stored period.
void DevamsizlikGirisi::detayiGoster(const DonemKaydi& kayit)
{
    const DetaySatirlari d = DetaySatirlariniHazirla(kayit);
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const int c = kDetayIlkGun + i - 1;
        m_detay->setText(1, c, d.isletme[i]);
        m_detay->setText(2, c, d.okul[i]);
        m_detay->setText(3, c, d.toplam[i]);
    }
}

void DevamsizlikGirisi::DetayHucresiDegisti(int satir, int sutun)
{
    // Leaves out the captions in column 1 and the header row.
    if (sutun < kDetayIlkGun || satir < 1 || satir > 3)
        return;
    m_detay->setText(satir, sutun,
                     YazilanKod(m_detay->text(satir, sutun), DevamKodKumesi::Ogretmen));
    // Worked out after the code above has been written back, from the texts of both rows. Nothing
    // is stored yet; that waits for DetayiKaydet.
    m_detay->setText(3, sutun, DetayToplamKodu(m_detay->text(1, sutun), m_detay->text(2, sutun)));
}

void DevamsizlikGirisi::TumGunlereAktar()
{
    if (ui::messageBox(
            QStringLiteral(
                "Öprencinin Tüm Ayına Devamsızlık İşlenecektir.\n\nDevam Etmek İstiyormusunuz?"),
            ui::Buttons::YesNoCancel, ui::Icon::Question,
            QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    // The days' kinds are recovered from the cell backgrounds that DetayiAc copied, so the free
    // function can decide day by day which row takes the code.
    GunRenkleri renkler{};
    for (int i = 1; i <= kDevamGunSayisi; ++i)
        renkler[i] = RenktenGunRengi(m_detay->cellBackColor(1, kDetayIlkGun + i - 1));
    const DetaySatirlari d = nuvri::TumGunlereAktar(
        m_kodListesi->currentIndex() < 0 ? QString() : ListeKodu(m_kodListesi->currentText()),
        renkler);
    // Replaces all three rows, including codes typed before. The result exists on screen alone
    // until it is saved.
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const int c = kDetayIlkGun + i - 1;
        m_detay->setText(1, c, d.isletme[i]);
        m_detay->setText(2, c, d.okul[i]);
        m_detay->setText(3, c, d.toplam[i]);
    }
}

void DevamsizlikGirisi::DetayiKaydet()
{
    DetaySatirlari d;
    // Just the workplace and school rows are collected; the total is derived from them and is not
    // read back from the grid.
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const int c = kDetayIlkGun + i - 1;
        d.isletme[i] = m_detay->text(1, c);
        d.okul[i] = m_detay->text(2, c);
    }
    const DevamKayitSonucu kayit =
        nuvri::DetayiKaydet(m_detayNo->text(), m_detayAdi->text(), m_detaySoyadi->text(),
                            m_detayOkunan, d, oturum().gYazmaHakki);
    // Without a period read back the frame keeps the typed codes and the old basis, so the clerk
    // can try again.
    if (!kayit.okundu)
        return;
    // The frame shows what is stored now; a refused save's other changes stay on it.
    m_detayOkunan = kayit.kayitli;
    detayiGoster(BekleyenleriUygula(kayit.kayitli, kayit.birlesim.bekleyenler, m_gunler));
    // The list behind the frame is closed as well, since the lock concerns the whole month and not
    // this student alone.
    if (kayit.birlesim.kilitlendi())
        kilitliAyiGoster();
}

// Changes that were not saved are dropped: the row is read again from the database and nothing is
// taken from the frame. This is also where saved corrections and new insurance totals reach the
// list.
void DevamsizlikGirisi::DetayiKapat()
{
    m_detayCercevesi->hide();
    m_anaCerceve->setEnabled(true);
    m_aySec->setEnabled(true);
    ui::BusyCursor bekle;
    ogrenciSatiriniYenile(m_detaySatiri);
}

void DevamsizlikGirisi::Cikis()
{
    reject();
}

// Every way out (the button, Esc, the title bar) closes the databases.
void DevamsizlikGirisi::reject()
{
    // The exit button stays enabled while the detail frame is open, so the window can be left from
    // there. The frame is put away and the main controls are enabled again, otherwise a reopened
    // window would start disabled.
    if (m_detayCercevesi->isVisible()) {
        m_detayCercevesi->hide();
        m_anaCerceve->setEnabled(true);
        m_aySec->setEnabled(true);
    }
    VeritabaniKapat();
    // Goes with closing the databases: the next showEvent then opens them again and reloads the
    // lists.
    m_yuklendi = false;
    QDialog::reject();
}

} // namespace nuvri
