// The bulk attendance entry window by class.
#include "attendance/entry/Frm_TopluDevamsizlikIsleme.h"

#include "attendance/entry/DevamIzgarasi.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/AsgariUcret.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKAyarlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace nuvri {

namespace {

// A pair of buttons in one place: the one shown ticks (or unticks) a whole column, then the
// other one comes to the front.
std::pair<QPushButton*, QPushButton*> isaretDugmeleri(QWidget* ust, const QString& secAdi,
                                                      const QString& birakAdi, QHBoxLayout* duzen)
{
    QPushButton* sec = DugmeOlustur(ust, QStringLiteral("Tümünü İşaretle"), secAdi);
    QPushButton* birak = DugmeOlustur(ust, QStringLiteral("İşaretleri Kaldır"), birakAdi);
    // A layout gives a hidden widget no room, so the two buttons appear in the same place although
    // both are in the row.
    birak->hide();
    duzen->addWidget(sec);
    duzen->addWidget(birak);
    duzen->addStretch();
    return {sec, birak};
}

void tumunuIsaretle(grid::SpreadGrid& izgara, bool isaretli)
{
    // Grid rows count from 1, and with no rows the loop does nothing.
    for (int r = 1; r <= izgara.maxRows(); ++r)
        izgara.setChecked(r, 1, isaretli);
}

} // namespace

// The widgets must exist before baglantilariKur, which finds the buttons by object name. No data
// is read here: the database is opened and the classes are loaded when the window is shown.
Frm_TopluDevamsizlikIsleme::Frm_TopluDevamsizlikIsleme(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_TopluDevamsizlikIsleme"));
    setWindowTitle(QStringLiteral("TOPLU DEVAMSIZLIK GİRİŞİ"));
    arayuzuKur();
    baglantilariKur();
    PencereBoyutu(this, 1460, 800);
}

Frm_TopluDevamsizlikIsleme::~Frm_TopluDevamsizlikIsleme() = default;

// Builds the widgets and layouts without data. The object names given to the buttons are what
// baglantilariKur searches for, so a name changed here must be changed there as well.
void Frm_TopluDevamsizlikIsleme::arayuzuKur()
{
    m_yilAy = DonemEtiketi(this, QStringLiteral("LBL_YIL_AY"));
    m_calismaAraligi = DonemEtiketi(this, QStringLiteral("LBL_CALISMA_ARALIGI"));
    QPushButton* aySec = DugmeOlustur(this, QStringLiteral("Ay Seç"), QStringLiteral("cmdAySec"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_Cikis"));

    // The classes.
    m_siniflar = new grid::SpreadGrid(this);
    m_siniflar->setObjectName(QStringLiteral("SPR_SINIF"));
    IzgaraBasliklari(*m_siniflar, {QString(), QStringLiteral("Sınıflar")});
    // The grid starts without rows; siniflariYukle sets the row count to the number of classes it
    // reads.
    m_siniflar->setMaxRows(0);
    m_siniflar->applyLightColours();
    m_siniflar->setColumnType(1, grid::CellType::Check);
    m_siniflar->setColumnType(2, grid::CellType::Static);
    m_siniflar->setColWidth(1, 3);
    m_siniflar->setColWidth(2, 12);
    m_siniflar->setFixedSize(170, 190);
    auto* sinifDugmeleri = new QHBoxLayout;
    std::tie(m_sinifSec, m_sinifBirak) = isaretDugmeleri(
        this, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"), sinifDugmeleri);

    // The parameters of a day range.
    auto* parametreler = new QGroupBox(QStringLiteral(" Devamsızlık Parametreleri"), this);
    m_kodListesi = KodListesi(parametreler, DevamKodKumesi::Toplu);
    m_kodListesi->setCurrentIndex(0);
    m_baslangic = KutuOlustur(parametreler, QStringLiteral("TXT_BASLANGIC_GUNU"), 2);
    m_bitis = KutuOlustur(parametreler, QStringLiteral("TXT_BITIS_GUNU"), 2);
    for (QLineEdit* k : {m_baslangic, m_bitis}) {
        k->setMaximumWidth(50);
        // The filter sends the keys of both day boxes through eventFilter, which recognises them
        // by these two member pointers.
        k->installEventFilter(this);
    }
    QPushButton* aktar = DugmeOlustur(
        parametreler,
        QStringLiteral("DEVAMSIZLIK KODUNU SEÇİLEN ÖĞRENCİLERİN SEÇİLEN GÜN ARALIĞINA AKTAR"),
        QStringLiteral("Cmd_Tum_Gunlere_Aktar"));
    auto* p = new QGridLayout(parametreler);
    p->addWidget(new QLabel(QStringLiteral(" Devamsızlık Kodu"), parametreler), 0, 0);
    p->addWidget(m_kodListesi, 0, 1, 1, 3);
    p->addWidget(new QLabel(QStringLiteral(" Başlangıç Gün"), parametreler), 1, 0);
    p->addWidget(m_baslangic, 1, 1);
    p->addWidget(new QLabel(QStringLiteral(" Bitiş Gün"), parametreler), 1, 2);
    p->addWidget(m_bitis, 1, 3);
    p->addWidget(aktar, 2, 0, 1, 4);
    parametreler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    QPushButton* goster =
        DugmeOlustur(this, QStringLiteral("ÖĞRENCİLERİ GÖSTER"), QStringLiteral("CMD_Goster"));
    QPushButton* kaydet = DugmeOlustur(this, QStringLiteral("SEÇİLİ ÖĞRENCİLERİ KAYDET"),
                                       QStringLiteral("CMD_Kaydet"));
    for (QPushButton* d : {goster, kaydet})
        d->setMinimumHeight(36);
    auto* komutlar = new QVBoxLayout;
    komutlar->addWidget(goster);
    komutlar->addWidget(kaydet);
    komutlar->addStretch();

    auto* dikkat = new QGroupBox(QStringLiteral(" DİKKAT"), this);
    auto* dikkatDuzeni = new QVBoxLayout(dikkat);
    dikkatDuzeni->addWidget(DevamNotu(dikkat, SurekliDevamsizNotu()));
    dikkatDuzeni->addWidget(DevamNotu(dikkat, SomestirNotu()));
    QWidget* lejant = DevamLejandi(
        this, {QStringLiteral("  X = Devamsızlık"), QStringLiteral("  R = Raporlu"),
               QStringLiteral("  İ  = İzinli"), QStringLiteral(" S  = Sevkli"),
               QStringLiteral(" F  = Faaliyet"), QStringLiteral(" C  = Okuldan Uzaklaştırma")});

    // The students.
    m_ogrenciler = DevamOgrenciIzgarasi(
        this,
        {QStringLiteral("."), QStringLiteral("Öğrenci No"), QStringLiteral("Öğrenci Adı Soyadı"),
         QStringLiteral("Sınıfı"), QStringLiteral("İşletme Günleri"), QStringLiteral("Dv"),
         QStringLiteral("İz"), QStringLiteral("Rp"), QStringLiteral("Tp Dv"),
         QStringLiteral("SGK Gün")},
        {3, 8, 19, 6, 12, 3, 3, 3, 4, 4},
        {QStringLiteral("Öğrenci Adı"), QStringLiteral("Öğrenci Soyadı"), QStringLiteral("İşletme"),
         QStringLiteral("Öğretmen"), QStringLiteral("IsletmeGunleriOgrenci"),
         QStringLiteral("Sürekli Devamsız"), QStringLiteral("TC Kimlik No")},
        NoSutunu);
    m_ogrenciler->setColumnType(IsaretSutunu, grid::CellType::Check);
    // The count columns and the descriptive columns are locked for typing, since their contents
    // come from listele and the save. The day columns are unlocked by listele.
    for (int c = NoSutunu; c <= SgkGunSutunu; ++c)
        m_ogrenciler->setLocked(-1, c, true);
    for (int c = AdiSutunu; c <= TcSutunu; ++c)
        m_ogrenciler->setLocked(-1, c, true);
    m_ogrenciler->setColWidth(IsletmeSutunu, 24);
    m_ogrenciler->setColWidth(OgretmenSutunu, 18);
    // These columns are filled by listele but not shown. The save takes the student from
    // m_satirlar, not from the cells.
    for (int c : {AdiSutunu, SoyadiSutunu, DesenSutunu, SurekliSutunu, TcSutunu})
        m_ogrenciler->setColHidden(c, true);
    auto* ogrenciDugmeleri = new QHBoxLayout;
    std::tie(m_ogrenciSec, m_ogrenciBirak) = isaretDugmeleri(
        this, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), ogrenciDugmeleri);

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_yilAy);
    ust->addSpacing(20);
    ust->addWidget(m_calismaAraligi);
    ust->addStretch();
    ust->addWidget(aySec);
    ust->addWidget(cikis);
    // The classes beside the parameters, so that the student grid has the window's width.
    auto* siniflar = new QVBoxLayout;
    siniflar->addLayout(sinifDugmeleri);
    siniflar->addWidget(m_siniflar, 1);
    auto* secim = new QHBoxLayout;
    secim->addLayout(siniflar);
    secim->addWidget(parametreler, 0, Qt::AlignTop);
    secim->addLayout(komutlar);
    secim->addWidget(dikkat, 1, Qt::AlignTop);
    secim->addWidget(lejant);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addLayout(secim);
    duzen->addLayout(ogrenciDugmeleri);
    // The stretch of 1 gives the student grid the height that is left over when the window grows.
    duzen->addWidget(m_ogrenciler, 1);
}

void Frm_TopluDevamsizlikIsleme::baglantilariKur()
{
    // Connects a button found by its object name. A name that matches no button gives connect a
    // null sender: Qt prints a warning and the button does nothing, so a misspelling does not stop
    // the build.
    const auto tikla = [this](const QString& ad, auto islem) {
        connect(findChild<QPushButton*>(ad), &QPushButton::clicked, this, islem);
    };
    tikla(QStringLiteral("CMD_Cikis"), [this] { Cikis(); });
    tikla(QStringLiteral("cmdAySec"), [this] { AySec(); });
    tikla(QStringLiteral("CMD_Goster"), [this] { OgrencileriGoster(); });
    tikla(QStringLiteral("CMD_Kaydet"), [this] { SeciliOgrencileriKaydet(); });
    tikla(QStringLiteral("Cmd_Tum_Gunlere_Aktar"), [this] { GunAraliginaAktar(); });
    tikla(QStringLiteral("picSelect1"), [this] { SiniflariIsaretle(true); });
    tikla(QStringLiteral("picDeselect1"), [this] { SiniflariIsaretle(false); });
    tikla(QStringLiteral("picSelect2"), [this] { OgrencileriIsaretle(true); });
    tikla(QStringLiteral("picDeselect2"), [this] { OgrencileriIsaretle(false); });
    // A changed tick in the class column empties the student grid, because its rows no longer
    // match the chosen classes. The user has to list again before saving.
    connect(m_siniflar, &grid::SpreadGrid::cellChanged, this, [this](int, int sutun) {
        if (sutun == 1)
            ogrenciGridiniBosalt();
    });
    connect(m_ogrenciler, &grid::SpreadGrid::cellChanged, this,
            [this](int satir, int sutun) { OgrenciHucresiDegisti(satir, sutun); });
}

void Frm_TopluDevamsizlikIsleme::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // Qt sends a show event each time the window becomes visible. The flag limits opening the
    // database and loading to once per opening; reject clears it, so that a reopened window loads
    // afresh.
    if (m_yuklendi)
        return;
    m_yuklendi = true;
    FormuEkranaOrtala(this);
    // The database must be open before siniflariYukle reads the classes from it.
    VeritabaniAc();
    ui::BusyCursor bekle;
    m_kodListesi->setCurrentIndex(0);
    GunSutunlariniHazirla(*m_ogrenciler, IlkGunSutunu, nullptr, 0, m_yilAy, m_calismaAraligi);
    siniflariYukle();
}

bool Frm_TopluDevamsizlikIsleme::eventFilter(QObject* izlenen, QEvent* olay)
{
    // The day boxes take digits only; any other character is dropped with a beep.
    if ((izlenen == m_baslangic || izlenen == m_bitis) && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        const QString metin = tus->text();
        // Backspace, Enter and similar keys carry no text or an unprintable character, so they go
        // on to the box. Returning true keeps the rejected character from reaching it. Whether the
        // two numbers form a usable range is decided later, in GunAraliginaAktar.
        if (!metin.isEmpty() && metin.at(0).isPrint() && !metin.at(0).isDigit()) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(izlenen, olay);
}

void Frm_TopluDevamsizlikIsleme::siniflariYukle()
{
    // The old rows go before the read, so the grid stays empty if TopluSiniflar throws.
    m_siniflar->setMaxRows(0);
    try {
        const QStringList siniflar = TopluSiniflar();
        m_siniflar->setMaxRows(static_cast<int>(siniflar.size()));
        for (int r = 1; r <= siniflar.size(); ++r) {
            m_siniflar->setChecked(r, 1, false);
            m_siniflar->setText(r, 2, siniflar.at(r - 1));
        }
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("SiniflariYukle"), true);
    }
}

const DevamOgrencisi* Frm_TopluDevamsizlikIsleme::satirOgrencisi(int satir) const
{
    // Row r of the grid is element r - 1 of m_satirlar, and m_okunanlar runs in step with it. A
    // row without a student gives nullptr. The pointer holds only until m_satirlar is cleared or
    // grows, as in listele and ogrenciGridiniBosalt.
    return satir >= 1 && satir <= static_cast<int>(m_satirlar.size()) ? &m_satirlar[satir - 1]
                                                                      : nullptr;
}

void Frm_TopluDevamsizlikIsleme::ogrenciGridiniBosalt()
{
    // The rows and the two vectors are emptied together, as they are matched by index alone; a row
    // left behind would have no student.
    m_ogrenciler->setMaxRows(0);
    m_satirlar.clear();
    m_okunanlar.clear();
}

void Frm_TopluDevamsizlikIsleme::SiniflariIsaretle(bool isaretli)
{
    tumunuIsaretle(*m_siniflar, isaretli);
    // The button shown follows the last whole-column action, not the single ticks the user sets
    // afterwards.
    m_sinifSec->setVisible(!isaretli);
    m_sinifBirak->setVisible(isaretli);
}

void Frm_TopluDevamsizlikIsleme::OgrencileriIsaretle(bool isaretli)
{
    tumunuIsaretle(*m_ogrenciler, isaretli);
    m_ogrenciSec->setVisible(!isaretli);
    m_ogrenciBirak->setVisible(isaretli);
}

void Frm_TopluDevamsizlikIsleme::OgrencileriGoster()
{
    listele();
}

// Works in two ways. Without ayniOgrenciler it reads the students of the ticked classes and writes
// all cells. With it, after a save, the same students stand in the same rows and only counts,
// ticks and day codes are brought up to date. Both maps are keyed by the student number.
void Frm_TopluDevamsizlikIsleme::listele(const std::vector<DevamOgrencisi>* ayniOgrenciler,
                                         const QHash<QString, KaydedilenOgrenci>& kaydedilenler,
                                         const QHash<QString, std::vector<DegisenGun>>& bekleyenler)
{
    // The rows on screen stay until the new list is read: every cell of it is written below
    // where it differs, so listing the same students again touches only what changed.
    m_satirlar.clear();
    // Until the rows are read in again satirOgrencisi gives nullptr, so OgrenciHucresiDegisti
    // leaves changed cells alone. The early returns below therefore also empty the grid, or rows
    // without a student would stay visible.
    m_okunanlar.clear();
    const OturumBilgisi& o = oturum();
    // The missing month is tested before the lock, because CalismaAyiKilitliMi answers false for
    // it and the listing would go on.
    if (!CalismaAyiTablodaMi()) {
        ogrenciGridiniBosalt();
        ui::messageBox(AyTablodaYokMesaji(o.gIslemYili, static_cast<qint16>(o.gIslemAyi)),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    if (CalismaAyiKilitliMi()) {
        ogrenciGridiniBosalt();
        ui::messageBox(AyKilitliMesaji(), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return;
    }
    QStringList siniflar;
    for (int r = 1; r <= m_siniflar->maxRows(); ++r)
        if (m_siniflar->isChecked(r, 1))
            siniflar << m_siniflar->text(r, 2);
    // With no class ticked the grid is emptied without a message.
    if (siniflar.isEmpty()) {
        ogrenciGridiniBosalt();
        return;
    }
    ui::BusyCursor bekle;
    grid::SpreadGrid& g = *m_ogrenciler;
    // The fill guard sits in an optional so that it can be ended before a message box or a change
    // of the row count and started again afterwards.
    std::optional<IzgaraDolumu> dolum(std::in_place, g);
    // Row -1 addresses the whole column, so the colour does not have to be set row by row. The
    // save gives these columns the normal text colour during its run; this sets them back to dark
    // red.
    for (int c = SgkSutunu; c <= SgkGunSutunu; ++c)
        g.setCellForeColor(-1, c, HataliKodRengi());
    for (int c = IlkGunSutunu; c <= SonGunSutunu; ++c)
        g.setLocked(-1, c, false);

    std::vector<TopluOgrenciSatiri> liste;
    try {
        if (!ayniOgrenciler) // a save read the engine's settings for its run
            SGKAyarlariniOku(QString());
        liste =
            TopluOgrencileriListele(ayniOgrenciler ? *ayniOgrenciler : SinifOgrencileri(siniflar),
                                    o.gYazmaHakki, kaydedilenler);
    } catch (const db::Error& e) {
        // The guard ends before the grid is emptied and the error box opens. The rows still on
        // screen belong to the earlier list, whose students have already been cleared from
        // m_satirlar.
        dolum.reset();
        ogrenciGridiniBosalt();
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("OgrencileriGoster"), true);
        return;
    }
    // The refresh of the insured days read the month's lock as it wrote: a month another clerk
    // locked since was left as it is and is not listed.
    if (CalismaAyiKilitliMi()) {
        dolum.reset();
        ogrenciGridiniBosalt();
        // The position is valid here, since CalismaAyiKilitliMi is true only for a month in the
        // table, so the text names a month. The plain locked message above is for a month that was
        // already seen locked before the read.
        ui::messageBox(AyKilitlendiMesaji(o.gIslemAySirasi), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return;
    }
    // Rows are added and removed with the view told of them.
    dolum.reset();
    g.setMaxRows(static_cast<int>(liste.size()));
    dolum.emplace(g);
    // The period is the same for all students, so its days are worked out once, before the loop.
    const DonemGunleri gunler = DonemGunleriniHazirla();
    for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
        const TopluOgrenciSatiri& s = liste[r - 1];
        const DevamOgrencisi& ogr = s.ogrenci;
        m_satirlar.push_back(ogr);
        m_okunanlar.push_back(s.okunan);
        // A student whose save was refused keeps his tick and his other changes.
        const auto bekleyen =
            ayniOgrenciler ? bekleyenler.constFind(ogr.numara) : bekleyenler.cend();
        // In a fresh listing the iterator is the end of the map, so no student counts as refused
        // and all rows lose their ticks. After a save only the students in bekleyenler are ticked,
        // which lets the user save just these again.
        const bool reddedildi = bekleyen != bekleyenler.cend();
        if (g.isChecked(r, IsaretSutunu) != reddedildi)
            g.setChecked(r, IsaretSutunu, reddedildi);
        // The total is the sum of the three counts: 2 absent, 1 on leave and 3 reported give "6".
        // It is written as a plain number, so a student without any shows "0".
        const std::pair<int, QString> sayilar[] = {
            // The counts of the codes on screen stand beside the insured days of the engine.
            {SgkSutunu, BosSifir(s.devamsiz)},
            {SgkSutunu + 1, BosSifir(s.izin)},
            {SgkSutunu + 2, BosSifir(s.rapor)},
            {TpDvSutunu, QString::number(s.devamsiz + s.izin + s.rapor)},
            {SgkGunSutunu, QString::number(s.sgk.sgkGunu)},
        };
        for (const auto& [sutun, metin] : sayilar)
            HucreMetni(g, r, sutun, metin);
        // The insured-days cell carries the engine's reason as its note. Comparing first avoids a
        // write when the note is unchanged, as with the ticks above.
        if (g.cellNote(r, SgkGunSutunu) != s.sgk.neden)
            g.setCellNote(r, SgkGunSutunu, s.sgk.neden);
        // The days as stored (a saved student's as his save and the engine left them), and a
        // refused student's changes over them.
        const DonemHucreleri hucreler =
            reddedildi
                ? DonemHucreleriniHazirla(gunler, BekleyenleriUygula(s.okunan, *bekleyen, gunler),
                                          ogr.isletmeGunDeseni)
                : s.hucreler;
        // The same students in the same rows after a save: names, pattern and colours stay.
        if (ayniOgrenciler) {
            // A saved row's cells are known: only the days stored otherwise change.
            const auto k = kaydedilenler.constFind(ogr.numara);
            // Three cases meet here. A student who was not saved has his cells compared with the
            // grid by HucreMetni. For a saved one, kodlar holds what was on screen at the save: if
            // position 5 was X and is stored as X the cell is skipped, if it is stored as R it
            // becomes R. Position i lies in column IlkGunSutunu + i - 1.
            for (int i = 1; i <= kDevamGunSayisi; ++i) {
                if (k == kaydedilenler.cend())
                    HucreMetni(g, r, IlkGunSutunu + i - 1, hucreler.kodlar[i]);
                else if (k->kodlar[i] != hucreler.kodlar[i])
                    g.setText(r, IlkGunSutunu + i - 1, hucreler.kodlar[i]);
            }
            // Skips the descriptive columns and GunHucreleriniYaz, which a fresh listing needs for
            // every row.
            continue;
        }
        const std::pair<int, QString> metinler[] = {
            {NoSutunu, ogr.numara},
            {AdSoyadSutunu, ogr.adi + u' ' + ogr.soyadi},
            {SinifSutunu, ogr.sinif},
            {GunleriSutunu, ogr.isletmeGunAciklamasi},
            {AdiSutunu, ogr.adi},
            {SoyadiSutunu, ogr.soyadi},
            {IsletmeSutunu, ogr.isletme},
            {OgretmenSutunu, ogr.koordinator},
            {DesenSutunu, ogr.isletmeGunDeseni},
            {SurekliSutunu, QString::number(ogr.surekliDevamsiz)},
            {TcSutunu, ogr.tcKimlikNo},
        };
        for (const auto& [sutun, metin] : metinler)
            HucreMetni(g, r, sutun, metin);
        GunHucreleriniYaz(g, r, IlkGunSutunu, hucreler);
    }
}

void Frm_TopluDevamsizlikIsleme::OgrenciHucresiDegisti(int satir, int sutun)
{
    // Only day cells of rows with a student are converted: "i" becomes "İ", "y" becomes "Y", "7"
    // is cleared. What YazilanKod returns converts to itself, so running over its own output
    // changes nothing.
    if (satirOgrencisi(satir) && sutun >= IlkGunSutunu && sutun <= SonGunSutunu)
        m_ogrenciler->setText(satir, sutun,
                              YazilanKod(m_ogrenciler->text(satir, sutun), DevamKodKumesi::Toplu));
}

void Frm_TopluDevamsizlikIsleme::GunAraliginaAktar()
{
    // The question comes before the range check; No and Cancel both leave the grid as it is. The
    // transfer changes only the cells on screen, and the codes are stored when the ticked students
    // are saved.
    if (ui::messageBox(
            QStringLiteral("İşaretli Öğrencilere Aktarılacaktır.\n\nDevam Etmek İstiyormusunuz?"),
            ui::Buttons::YesNoCancel, ui::Icon::Question,
            QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    // The two boxes hold day numbers, while the result is a pair of grid positions. They differ in
    // a 15th-to-14th period, where day 15 is position 1 and day 1 is position 18.
    const std::optional<std::pair<int, int>> aralik =
        GunAraligiPozisyonlari(m_baslangic->text(), m_bitis->text());
    if (!aralik) {
        ui::messageBox(GunAraligiHataMesaji(), ui::Buttons::Ok, ui::Icon::None,
                       QStringLiteral("DİKKAT"));
        m_baslangic->setFocus();
        return;
    }
    // Trimming turns the blank list entry into empty text, so choosing it clears the range.
    const QString kod = ListeKodu(m_kodListesi->currentText()).trimmed();
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        if (!m_ogrenciler->isChecked(r, IsaretSutunu))
            continue;
        // Both ends are included: positions 3 to 5 fill the columns IlkGunSutunu + 2 to
        // IlkGunSutunu + 4.
        for (int i = aralik->first; i <= aralik->second; ++i)
            m_ogrenciler->setText(r, IlkGunSutunu + i - 1, kod);
    }
}

void Frm_TopluDevamsizlikIsleme::SeciliOgrencileriKaydet()
{
    // Right, month and lock are checked before the user is asked to confirm, so he does not agree
    // to a save that cannot start.
    if (!DevamKaydiYapilabilir(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(
            QStringLiteral(
                "İşaretli Öğrencilerin,\n\nBu Aya Ait Daha Önceden Aktarılan Devamsızlıklar "
                "Silinecektir.\n\nYerine Ekranda Görülen Devamsızlıklar Aktarılacaktır.\n\n"
                "Devam Etmek İstiyormusunuz?"),
            ui::Buttons::YesNoCancel, ui::Icon::Question,
            QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    ui::BusyCursor bekle;
    // The grid shows the run's end, the list again: its cells change without a signal each.
    std::optional<IzgaraDolumu> dolum(std::in_place, *m_ogrenciler);
    for (int c = SgkSutunu; c <= SgkGunSutunu; ++c)
        m_ogrenciler->setCellForeColor(-1, c, palette().color(QPalette::Text));
    // The engine's settings are read once for the whole run. The listing at the end relies on this
    // and does not read them again.
    SGKAyarlariniOku(QString());
    // Carries the outcome to listele: kaydedilenler holds the totals and screen codes of the saved
    // students, bekleyenler the unsaved changes of those refused for a conflict. hatalar and
    // yazilanlar feed the message.
    QHash<QString, KaydedilenOgrenci> kaydedilenler;
    QHash<QString, std::vector<DegisenGun>> bekleyenler;
    QStringList hatalar;
    QStringList yazilanlar;
    // 0 means that no lock was met, since month positions start at 1.
    int kilitliAy = 0;
    const DonemGunleri gunler = DonemGunleriniHazirla();
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        // The pointer stays valid through the loop, because m_satirlar is not changed until the
        // listing after it.
        const DevamOgrencisi* o = satirOgrencisi(r);
        if (!o || !m_ogrenciler->isChecked(r, IsaretSutunu))
            continue;
        const QString ad = o->numara + u' ' + o->adi + u' ' + o->soyadi;
        // The codes are read once and used twice: for the save, and in kaydedilenler as the record
        // of what the row showed.
        const GunMetinleri kodlar = GunKodlariniOku(*m_ogrenciler, r, IlkGunSutunu);
        // The codes read at listing time go along with those now on screen, so that the save can
        // tell the clerk's changes from days altered in the database meanwhile. Each student has
        // his own result, and a refusal does not stop the ones after him.
        const TopluKayitSonucu sonuc =
            TopluOgrenciyiKaydet(*o, gunler, m_okunanlar[static_cast<std::size_t>(r - 1)], kodlar,
                                 GunRenkleriniOku(*m_ogrenciler, r, IlkGunSutunu));
        // The lock is tested before yazildi(), so a locked month is not reported as a conflict.
        // Students saved earlier in the run stay saved and are named in yazilanlar.
        if (sonuc.birlesim.kilitlendi()) {
            // The month is named once, above the students.
            kilitliAy = sonuc.birlesim.kilitlenenAylar.front();
            hatalar << ad;
            continue;
        }
        if (!sonuc.birlesim.yazildi()) {
            hatalar << ad + QStringLiteral(": ") + CakismaNedeni(sonuc.birlesim.cakisanlar);
            // Keeps the clerk's changes, because the listing rebuilds the row from the stored days
            // and would otherwise lose them.
            bekleyenler.insert(o->numara, sonuc.birlesim.bekleyenler);
            continue;
        }
        // Here the codes were written but a later step reported an error. The student is left out
        // of kaydedilenler, so the listing works out his insured days again instead of taking them
        // from this result.
        if (!sonuc.hata.isEmpty()) {
            hatalar << ad + QStringLiteral(": ") + sonuc.hata;
            continue;
        }
        SgkToplamlariniYaz(*m_ogrenciler, r, SgkSutunu, sonuc.sgk);
        kaydedilenler.insert(o->numara, {sonuc.sgk, kodlar});
        yazilanlar << ad;
    }
    // The guard ends before the message box, and before listele starts its own on the same grid.
    dolum.reset();
    if (kilitliAy != 0) {
        // Another clerk locked the month since it was listed: it is not listed, as a month seen
        // locked is not.
        ogrenciGridiniBosalt();
        // The false says that no changes are waiting on screen, because the grid has just been
        // emptied.
        ui::messageBox(TopluKayitHatalariMesaji(hatalar, yazilanlar, false, kilitliAy),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    // The same students are listed again from the stored rows; the saved ones with the totals
    // of their save, the others refreshed as a listing does.
    const std::vector<DevamOgrencisi> ogrenciler = m_satirlar;
    // The list passed in is a copy: listele clears m_satirlar before it reads its argument, so a
    // pointer to the member itself would find no students.
    listele(&ogrenciler, kaydedilenler, bekleyenler);
    // The errors are shown after the listing, so the grid behind the box already has the stored
    // days and the refused students' ticks.
    if (!hatalar.isEmpty())
        ui::messageBox(TopluKayitHatalariMesaji(hatalar, yazilanlar, !bekleyenler.isEmpty()),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
}

void Frm_TopluDevamsizlikIsleme::AySec()
{
    // The rows belong to the month being left, so they go before the picker opens, also when the
    // user then keeps the same month.
    ogrenciGridiniBosalt();
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument.
    nuvri::AySec(this);
    // The day columns and both labels depend on the working month and are rebuilt after the picker
    // closes. The student grid stays empty until the user lists again.
    GunSutunlariniHazirla(*m_ogrenciler, IlkGunSutunu, nullptr, 0, m_yilAy, m_calismaAraligi);
}

void Frm_TopluDevamsizlikIsleme::Cikis()
{
    reject();
}

// Qt also sends Esc and the window's close button to reject, so these ways out close the database
// just as the exit button does through Cikis.
void Frm_TopluDevamsizlikIsleme::reject()
{
    VeritabaniKapat();
    // Makes the next show event open the database and load the classes again, in step with the
    // close above. Without it a reopened window would work on a closed database.
    m_yuklendi = false;
    QDialog::reject();
}

} // namespace nuvri
