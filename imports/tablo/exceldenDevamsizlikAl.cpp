/*
 * Imports absences from a spreadsheet in two steps. veriAl reads the sheet by the column numbers
 * in the settings boxes, has the rows looked up in the student list and fills the grid; there the
 * clerk filters the unmatched rows and matches them by hand. veriTabaninaKaydet then only shows a
 * summary, and CMD_KAYDET_DEVAM_Click does the save. Between the steps the grid holds the rows:
 * satirlariGoster writes them and satirlariAl reads them back, so what the clerk corrects is what
 * gets saved. The window opens the databases just for the student list and the save, and closes
 * them after each.
 */
#include "imports/tablo/exceldenDevamsizlikAl.h"

#include "core/lib/ProgressHelpers.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/Frm_AdSoyadSec.h"
#include "core/pickers/OgrenciSecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "imports/tablo/KolonAyarlari.h"
#include "imports/tablo/TabloPencereOrtak.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/office/SheetReader.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

using namespace tablo;

namespace {

// Base of the three frames laid over the second step. They fill their own background, as the grid
// beneath would otherwise show through, and are hidden explicitly, as a child would otherwise
// appear together with its window.
QFrame* ustCerceve(QWidget* ust, const QString& ad)
{
    auto* c = new QFrame(ust);
    c->setObjectName(ad);
    c->setFrameShape(QFrame::Box);
    c->setAutoFillBackground(true);
    c->setVisible(false);
    return c;
}

QLabel* baslik(const QString& metin, QWidget* ust)
{
    auto* l = new QLabel(metin, ust);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// True for a row without a student: "" and "0" are unmatched, "125" is matched. The filter and the
// summary both ask here, so the rows shown by the one agree with the number counted by the other.
bool eslesmemis(const QString& ogrNo)
{
    return ogrNo.trimmed().isEmpty() || NullToZero(ogrNo) == 0;
}

// The sample sheet: headings in row 1, two absences below, at the default columns.
QWidget* ornekSayfa(QWidget* ust)
{
    auto* t = new QTableWidget(3, 14, ust);
    t->setObjectName(QStringLiteral("ORNEK_SAYFA"));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList harfler;
    for (char c = 'A'; c <= 'N'; ++c)
        harfler << QString(QLatin1Char(c));
    t->setHorizontalHeaderLabels(harfler);
    // Rows count from 0 but columns from 1, like the column settings: yaz(1, 9, ...) fills the
    // second row under the letter I, table column 8. The table takes ownership of the items.
    const auto yaz = [t](int r, int c, const QString& m) { t->setItem(r, c - 1, new QTableWidgetItem(m)); };
    const QStringList basliklar = {QStringLiteral("Öğr. No"), QStringLiteral("Adı Soyadı"),
                                   QStringLiteral("Tarih"), QStringLiteral("Türü"), QStringLiteral("Gün Sayısı")};
    // These are the letters C, D, I, L and N; the last one is why the table has 14 columns, A to
    // N. The five headings and both sample rows follow the same order.
    const int kolonlar[] = {3, 4, 9, 12, 14};
    const QStringList satir1 = {QStringLiteral("125"), QStringLiteral("AYŞE YILMAZ"), QStringLiteral("16.11.2023"),
                                QStringLiteral("D"), QStringLiteral("1,0")};
    const QStringList satir2 = {QStringLiteral("207"), QStringLiteral("MEHMET KAYA"), QStringLiteral("20.11.2023"),
                                QStringLiteral("R"), QStringLiteral("2,5")};
    for (int i = 0; i < 5; ++i) {
        yaz(0, kolonlar[i], basliklar[i]);
        yaz(1, kolonlar[i], satir1[i]);
        yaz(2, kolonlar[i], satir2[i]);
    }
    t->resizeColumnsToContents();
    t->setMinimumSize(720, 130);
    return t;
}

} // namespace

// Builds the widgets, then the layouts, then the connections, and loads the settings last. The
// order matters at the end: dosyadanAyarlariAl needs the boxes and m_ayarKaydet to exist already.
exceldenDevamsizlikAl::exceldenDevamsizlikAl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("exceldenDevamsizlikAl"));
    setWindowTitle(QStringLiteral("Excelden Devamsızlık Aktar"));

    // The first step: the layout, the file, the settings and the reading.
    m_birinciAdim = new QFrame(this);
    m_birinciAdim->setObjectName(QStringLiteral("Frame3"));
    m_birinciAdim->setFrameShape(QFrame::StyledPanel);
    auto* duzen = new QRadioButton(QStringLiteral("Ayrıntılı Devamsızlık"), m_birinciAdim);
    duzen->setChecked(true);
    m_dosyaYolu = new QLineEdit(m_birinciAdim);
    m_dosyaYolu->setObjectName(QStringLiteral("DosyaYolu"));
    auto* dosyaSec = DugmeOlustur(m_birinciAdim, QStringLiteral("Dosya Seç..."), QStringLiteral("DosyaSec"));
    auto* ayarlar = DugmeOlustur(m_birinciAdim, QStringLiteral("Ayarlar..."), QStringLiteral("ayarlar"));
    auto* veriAlDugmesi = DugmeOlustur(m_birinciAdim, QStringLiteral("Verileri Al"), QStringLiteral("veriAl"));
    auto* ornek = DugmeOlustur(m_birinciAdim, QStringLiteral("Örnek Excel Formatı"), QStringLiteral("Command5"));
    auto* birinci = new QGridLayout(m_birinciAdim);
    birinci->addWidget(baslik(QStringLiteral("1.Adım"), m_birinciAdim), 0, 0);
    birinci->addWidget(baslik(QStringLiteral("AYRINTILI DEVAMSIZLIK"), m_birinciAdim), 0, 1);
    birinci->addWidget(duzen, 0, 2);
    birinci->addWidget(new QLabel(QStringLiteral("Dosya"), m_birinciAdim), 1, 0);
    birinci->addWidget(m_dosyaYolu, 1, 1, 1, 3);
    birinci->addWidget(dosyaSec, 1, 4);
    auto* birinciDugmeler = new QHBoxLayout;
    birinciDugmeler->addStretch();
    birinciDugmeler->addWidget(ornek);
    birinciDugmeler->addWidget(ayarlar);
    birinciDugmeler->addWidget(veriAlDugmesi);
    birinci->addLayout(birinciDugmeler, 2, 0, 1, 5);
    birinci->setColumnStretch(3, 1);

    // The second step: the rows, the filter, the save.
    m_ikinciAdim = new QFrame(this);
    m_ikinciAdim->setObjectName(QStringLiteral("Frame2"));
    m_ikinciAdim->setFrameShape(QFrame::StyledPanel);
    // Headings and widths run in parallel, and their order is the one the kDv column constants
    // stand for. A column added or moved here has to be followed in those constants, in
    // satirlariGoster and in satirlariAl.
    m_satirlar = SutunluListeIzgarasi(
        m_ikinciAdim, QStringLiteral("vaSpread1"),
        {QStringLiteral("Öğr. Seç"), QStringLiteral("Öğr.No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Tarih"),
         QStringLiteral("Türü"), QStringLiteral("Gün Sayısı"), QStringLiteral("No"), QStringLiteral("Adı Soyadı"),
         QString()},
        {7, 9, 30, 13, 6, 10, 10, 30, 3});
    m_satirlar->setMaxRows(0);
    m_satirlar->setColumnType(kDvSecici, grid::CellType::Button);
    // Compared as text, "125" would come before "9".
    m_satirlar->setColumnSortsAsNumber(kDvNo, true);
    // The tick and the day count are the clerk's to correct; the rest comes from the sheet.
    m_satirlar->setColumnType(kDvSec, grid::CellType::Text);
    m_satirlar->setColumnType(kDvGun, grid::CellType::Text);
    m_bosGoster = DugmeOlustur(m_ikinciAdim, QStringLiteral("BOŞ OLANLARI GÖSTER VE EŞLEŞTİR"),
                               QStringLiteral("CMD_BOS_GOSTER"));
    m_eskileriSil = new QCheckBox(QStringLiteral("Geçerli ayın eski devamsızlıklarını sil."), m_ikinciAdim);
    m_eskileriSil->setObjectName(QStringLiteral("Check1"));
    auto* kaydetDugmesi = DugmeOlustur(m_ikinciAdim, QStringLiteral("KAYDET"), QStringLiteral("veriTabaninaKaydet"));
    m_ilerleme = new QProgressBar(m_ikinciAdim);
    m_ilerleme->setVisible(false);
    m_iptal = DugmeOlustur(m_ikinciAdim, QStringLiteral("İptal"), QStringLiteral("CMD_IPTAL"));
    m_iptal->setVisible(false);
    m_tamamlandi = new QLabel(QStringLiteral("İşlem tamamlandı."), m_ikinciAdim);
    m_tamamlandi->setVisible(false);
    auto* kapatIkinci = DugmeOlustur(m_ikinciAdim, QStringLiteral("Kapat"), QStringLiteral("Command4"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("kapat"));

    auto* gruplar = new QHBoxLayout;
    // Over the sheet's six columns and the matched student's three, as wide as they are.
    gruplar->addWidget(baslik(QStringLiteral("Excel Devamsızlık Dosyası"), m_ikinciAdim), 75, Qt::AlignCenter);
    // The stretches are sums of the column widths given to vaSpread1: 7+9+30+13+6+10 = 75 for the
    // first heading and 10+30+3 = 43 for this one. Changing a width there means changing the sum
    // here.
    gruplar->addWidget(baslik(QStringLiteral("Kayıtlı Öğrenciler"), m_ikinciAdim), 43, Qt::AlignCenter);
    gruplar->addStretch(8);
    auto* ikinciDugmeler = new QHBoxLayout;
    ikinciDugmeler->addWidget(m_bosGoster);
    ikinciDugmeler->addWidget(m_eskileriSil);
    ikinciDugmeler->addStretch();
    ikinciDugmeler->addWidget(m_tamamlandi);
    ikinciDugmeler->addWidget(m_ilerleme);
    ikinciDugmeler->addWidget(m_iptal);
    ikinciDugmeler->addWidget(kaydetDugmesi);
    ikinciDugmeler->addWidget(kapatIkinci);
    auto* ikinci = new QVBoxLayout(m_ikinciAdim);
    ikinci->addWidget(baslik(QStringLiteral("2.Adım"), m_ikinciAdim));
    ikinci->addLayout(gruplar);
    ikinci->addWidget(m_satirlar, 1);
    ikinci->addLayout(ikinciDugmeler);

    // The settings frame "Ayarlar": the detailed layout's five columns and the bulk one's.
    m_ayarCercevesi = ustCerceve(this, QStringLiteral("Frame1"));
    auto* ayarDuzeni = new QGridLayout(m_ayarCercevesi);
    ayarDuzeni->addWidget(baslik(QStringLiteral("Ayarlar"), m_ayarCercevesi), 0, 0, 1, 4);
    ayarDuzeni->addWidget(baslik(QStringLiteral("Ayrıntılı Devamsızlık"), m_ayarCercevesi), 1, 0, 1, 2);
    ayarDuzeni->addWidget(baslik(QStringLiteral("Toplu Devamsızlık"), m_ayarCercevesi), 1, 2, 1, 2);
    const QStringList etiketler = {
        QStringLiteral("Öğrenci Numarası Kolonu"), QStringLiteral("Adı Soyadı Kolonu"),
        QStringLiteral("Tarih Kolonu"), QStringLiteral("Tür Kolonu"), QStringLiteral("Gün Sayısı Kolonu"),
        QStringLiteral("Öğrenci Numarası Kolonu"), QStringLiteral("Adı Soyadı Kolonu"),
        QStringLiteral("Toplam Özürlü Kolonu"), QStringLiteral("Toplam Özürsüz Kolonu"),
        QStringLiteral("Devamsızlık Toplamı Kolonu")};
    // The first five boxes go to the left pair of grid columns, the next five to the right pair,
    // both in rows 2 to 6. For i = 7 the row is 2 + 7 % 5 = 4, the label stands in column 2 and
    // the box in column 3. etiketler needs an entry for each index up to kDevamsizlikAyarSayisi.
    for (int i = 0; i < kDevamsizlikAyarSayisi; ++i) {
        auto* kutu = new QLineEdit(m_ayarCercevesi);
        kutu->setObjectName(QStringLiteral("Text1_%1").arg(i));
        kutu->setMaximumWidth(60);
        m_ayarKutulari.push_back(kutu);
        const int sutun = i < 5 ? 0 : 2;
        ayarDuzeni->addWidget(new QLabel(etiketler[i], m_ayarCercevesi), 2 + i % 5, sutun);
        ayarDuzeni->addWidget(kutu, 2 + i % 5, sutun + 1);
        // m_ayarKaydet is created only after this loop, so no text may be set in a box before
        // that. The flag tells typing from loading: values put in by dosyadanAyarlariAl do not
        // count as a change to save.
        connect(kutu, &QLineEdit::textChanged, this, [this] {
            if (!m_ayarYukleniyor)
                m_ayarKaydet->setEnabled(true);
        });
    }
    m_ayarKaydet = DugmeOlustur(m_ayarCercevesi, QStringLiteral("Kaydet"), QStringLiteral("Kaydet"));
    auto* varsayilan = DugmeOlustur(m_ayarCercevesi, QStringLiteral("Varsayılan"), QStringLiteral("Varsayilan"));
    auto* ayarKapat = DugmeOlustur(m_ayarCercevesi, QStringLiteral("Kapat"), QStringLiteral("AyarKapat"));
    auto* ayarDugmeleri = new QHBoxLayout;
    ayarDugmeleri->addStretch();
    ayarDugmeleri->addWidget(m_ayarKaydet);
    ayarDugmeleri->addWidget(varsayilan);
    ayarDugmeleri->addWidget(ayarKapat);
    ayarDuzeni->addLayout(ayarDugmeleri, 7, 0, 1, 4);

    // The sample sheet.
    m_ornekCercevesi = ustCerceve(this, QStringLiteral("FRA_ORNEK"));
    auto* ornekKapat = DugmeOlustur(m_ornekCercevesi, QStringLiteral("KAPAT"), QStringLiteral("CMD_EXCEL_KAPAT"));
    auto* ornekDuzeni = new QVBoxLayout(m_ornekCercevesi);
    ornekDuzeni->addWidget(baslik(QStringLiteral("ÖRNEK EXCEL FORMATI"), m_ornekCercevesi));
    ornekDuzeni->addWidget(new QLabel(
        QStringLiteral("Excel Dosyasında Aşağıda Gösterilen Örnekteki Kolonlar Olmalıdır."), m_ornekCercevesi));
    ornekDuzeni->addWidget(ornekSayfa(m_ornekCercevesi), 1);
    ornekDuzeni->addWidget(ornekKapat, 0, Qt::AlignRight);

    // The summary before the save.
    m_kayitCercevesi = ustCerceve(this, QStringLiteral("FRA_KAYDET"));
    m_toplam = SutunluListeIzgarasi(m_kayitCercevesi, QStringLiteral("SPR_TOPLAM"),
                                    {QStringLiteral("AÇIKLAMA"), QStringLiteral("TOPLAM")}, {24, 10});
    m_toplam->setMaxRows(4);
    const QStringList aciklamalar = {QStringLiteral("SATIR SAYISI"), QStringLiteral("İŞARETLİ SAYISI"),
                                     QStringLiteral("İŞARETSİZ SAYISI"), QStringLiteral("BOŞ ÖĞR.NO SAYISI")};
    for (int r = 1; r <= 4; ++r)
        m_toplam->setText(r, 1, aciklamalar[r - 1]);
    m_toplam->setMinimumHeight(150);
    auto* kaydetDevam = DugmeOlustur(m_kayitCercevesi, QStringLiteral("DEVAMSIZLIKLARI KAYDET"),
                                     QStringLiteral("CMD_KAYDET_DEVAM"));
    auto* kaydetKapat = DugmeOlustur(m_kayitCercevesi, QStringLiteral("KAPAT"), QStringLiteral("CMD_KAYDET_KAPAT"));
    auto* kayitDuzeni = new QVBoxLayout(m_kayitCercevesi);
    kayitDuzeni->addWidget(baslik(QStringLiteral("KAYIT ÖNCESİ SON DURUM"), m_kayitCercevesi));
    kayitDuzeni->addWidget(m_toplam, 1);
    auto* kayitDugmeleri = new QHBoxLayout;
    kayitDugmeleri->addWidget(kaydetDevam);
    kayitDugmeleri->addWidget(kaydetKapat);
    kayitDuzeni->addLayout(kayitDugmeleri);

    auto* orta = new QGridLayout;
    // The second step and the three frames share one cell and so lie on top of each other; whoever
    // shows a frame also raises it, or it could stay behind the others.
    orta->addWidget(m_ikinciAdim, 0, 0);
    orta->addWidget(m_ayarCercevesi, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    orta->addWidget(m_ornekCercevesi, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    orta->addWidget(m_kayitCercevesi, 0, 0, Qt::AlignCenter);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(m_birinciAdim);
    ana->addLayout(orta, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(cikis);
    ana->addLayout(alt);
    resize(1000, 680);

    connect(dosyaSec, &QPushButton::clicked, this, &exceldenDevamsizlikAl::DosyaSec);
    connect(ayarlar, &QPushButton::clicked, this, [this] {
        m_ayarCercevesi->setVisible(true);
        m_ayarCercevesi->raise();
    });
    connect(ayarKapat, &QPushButton::clicked, m_ayarCercevesi, &QWidget::hide);
    connect(m_ayarKaydet, &QPushButton::clicked, this, &exceldenDevamsizlikAl::kaydet);
    // The defaults are written to the settings file at once, without waiting for a click on
    // "Kaydet".
    connect(varsayilan, &QPushButton::clicked, this, [this] {
        VarsayilanlariYukle();
        kaydet();
    });
    connect(ornek, &QPushButton::clicked, this, [this] {
        m_ornekCercevesi->setVisible(true);
        m_ornekCercevesi->raise();
    });
    connect(ornekKapat, &QPushButton::clicked, m_ornekCercevesi, &QWidget::hide);
    connect(veriAlDugmesi, &QPushButton::clicked, this, &exceldenDevamsizlikAl::veriAl);
    connect(m_bosGoster, &QPushButton::clicked, this, &exceldenDevamsizlikAl::CMD_BOS_GOSTER_Click);
    connect(kaydetDugmesi, &QPushButton::clicked, this, &exceldenDevamsizlikAl::veriTabaninaKaydet);
    connect(kaydetDevam, &QPushButton::clicked, this, &exceldenDevamsizlikAl::CMD_KAYDET_DEVAM_Click);
    connect(kaydetKapat, &QPushButton::clicked, m_kayitCercevesi, &QWidget::hide);
    connect(kapatIkinci, &QPushButton::clicked, this, &exceldenDevamsizlikAl::Command4_Click);
    connect(cikis, &QPushButton::clicked, this, &exceldenDevamsizlikAl::kapat_Click);
    connect(m_satirlar, &grid::SpreadGrid::buttonClicked, this, [this](int r, int c) {
        if (c == kDvSecici)
            ElleEslestir(r);
    });

    dosyadanAyarlariAl();
    FormuOrtala(this);
}

// Fills the boxes from the settings file. The flag keeps their textChanged handlers quiet
// meanwhile, and "Kaydet" ends up disabled because boxes and file now agree. A value the list
// lacks leaves its box empty, since value() returns an empty string past the end.
void exceldenDevamsizlikAl::dosyadanAyarlariAl()
{
    const QStringList degerler = DevamsizlikAyarlariniOku(DevamsizlikAyarDosyasi());
    m_ayarYukleniyor = true;
    for (int i = 0; i < kDevamsizlikAyarSayisi; ++i)
        m_ayarKutulari[size_t(i)]->setText(degerler.value(i));
    m_ayarYukleniyor = false;
    m_ayarKaydet->setEnabled(false);
}

// Sets the boxes without raising m_ayarYukleniyor, so a box whose text changes enables "Kaydet" as
// typing would; the file is untouched until kaydet runs.
void exceldenDevamsizlikAl::VarsayilanlariYukle()
{
    for (int i = 0; i < kDevamsizlikAyarSayisi; ++i)
        m_ayarKutulari[size_t(i)]->setText(DevamsizlikAyarVarsayilanlari().value(i));
}

// Writes the texts in box order, the same index order in which dosyadanAyarlariAl puts them back.
// When the file cannot be written the method returns early, so an enabled "Kaydet" stays enabled
// and the clerk can try again.
void exceldenDevamsizlikAl::kaydet()
{
    QStringList kutular;
    for (const QLineEdit* k : m_ayarKutulari)
        kutular << k->text();
    if (!DevamsizlikAyarlariniYaz(DevamsizlikAyarDosyasi(), kutular)) {
        ui::messageBox(QStringLiteral("Ayarlar kaydedilemedi: %1").arg(QDir::toNativeSeparators(DevamsizlikAyarDosyasi())),
                       ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    m_ayarKaydet->setEnabled(false);
}

void exceldenDevamsizlikAl::DosyaSec()
{
    // The dialog starts in the folder of the path now in the box. An empty answer means the clerk
    // cancelled, and the box then keeps its path.
    const QString dosya = ui::dialogs().openFile(QStringLiteral("Dosya Seç"), QFileInfo(m_dosyaYolu->text()).path(),
                                                 QStringLiteral("Excel Dosyaları (*.xls *.xlsx *.XLS *.XLSX)"));
    if (!dosya.isEmpty())
        m_dosyaYolu->setText(QDir::toNativeSeparators(dosya));
}

// Checks the path and the columns first, then reads the sheet, loads the student list and builds
// the rows. Each stage runs only if the one before it succeeded, and the second step is shown only
// when no error text was left.
void exceldenDevamsizlikAl::veriAl()
{
    const QString yol = m_dosyaYolu->text().trimmed();
    if (yol.isEmpty()) {
        ui::messageBox(QStringLiteral("Önce dosyayı seçiniz."));
        return;
    }
    if (!QFileInfo(yol).isFile()) {
        ui::messageBox(QStringLiteral("Dosya bulunamadı."));
        return;
    }
    // Taken from the boxes and not from the file, so a column number changed but not yet saved
    // already counts for this reading.
    QStringList ayarlar;
    for (const QLineEdit* k : m_ayarKutulari)
        ayarlar << k->text();
    const std::array<int, 5> kolonlar = DevamKolonlari(ayarlar);
    // One missing column is enough to stop: 3, 4, 0, 12, 14 is refused here, before the sheet is
    // opened.
    for (int k : kolonlar)
        if (k <= 0) {
            ui::messageBox(QStringLiteral("Excel kolon ayarları eksik!"), ui::Buttons::Ok, ui::Icon::Critical);
            return;
        }

    // Errors are collected in okunan.hata and shown after the block, when the busy cursor is gone
    // and the databases are closed.
    DevamOkumaSonucu okunan;
    {
        ui::BusyCursor kum;
        const office::SheetData sayfa = office::readSheet(yol, 1);
        if (sayfa.error != 0) {
            okunan.hata = QStringLiteral("Excel okuma hatası : %1 - %2")
                              .arg(sayfa.error)
                              .arg(sayfa.error == office::kSheetFileNotFound
                                       ? QStringLiteral("Dosya bulunamadı.")
                                       : QStringLiteral("Dosya okunamadı; bozuk ya da bir Excel dosyası değil."));
        } else {
            // Emptied only after the sheet was read, so a file that cannot be read leaves the
            // earlier rows and their hand-made matches in the grid. If the student list fails
            // instead, okunan has no rows and the grid stays empty.
            m_satirlar->setMaxRows(0);
            try {
                VeritabaniAc();
                // Declared after the opening and inside the try, so the databases are closed
                // before the rows are built; from then on the list in m_ogrenciler is enough.
                VeritabaniKapatici kapat;
                m_ogrenciler = AktarimOgrenciListesi(ogrenciDb());
            } catch (const std::exception& e) {
                okunan.hata = QStringLiteral("Excel okuma hatası : 0 - Öğrenci listesi okunamadı: %1")
                                  .arg(QString::fromUtf8(e.what()));
            }
            if (okunan.hata.isEmpty()) {
                m_tamamlandi->setVisible(true);
                okunan = DevamSatirlariniOku(sayfa, kolonlar, m_ogrenciler);
            }
            satirlariGoster(okunan.satirlar);
        }
    }
    if (!okunan.hata.isEmpty()) {
        ui::messageBox(okunan.hata, ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    m_birinciAdim->setEnabled(true);
    m_ikinciAdim->setVisible(true);
    ui::messageBox(QStringLiteral("Öğrenci Devamsızlık Bilgileri Yüklendi."), ui::Buttons::Ok, ui::Icon::Information);
}

// Replaces the whole grid content, one grid row per entry, entry 0 in row 1. Whatever was ticked,
// corrected or matched in the old rows is overwritten.
void exceldenDevamsizlikAl::satirlariGoster(const std::vector<DevamsizlikSatiri>& satirlar)
{
    m_satirlar->setMaxRows(int(satirlar.size()));
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const int r = int(i) + 1;
        const DevamsizlikSatiri& s = satirlar[i];
        // The array must follow the column order, as column c takes element c - 1: the date,
        // fourth in the array, goes to column 4. The selector column lies outside this run and
        // gets its button text separately.
        const QString hucreler[] = {s.sec, s.no, s.ad, s.tarih, s.tur, s.gun, s.ogrNo, s.ogrAdi};
        for (int c = kDvSec; c <= kDvOgrAdi; ++c)
            m_satirlar->setText(r, c, hucreler[c - 1]);
        m_satirlar->setText(r, kDvSecici, QStringLiteral("..."));
    }
    // New rows start unfiltered, so the toggle and its caption go back to their first state
    // together; otherwise the next click would do the opposite of what the button says.
    m_sadeceBoslar = false;
    m_bosGoster->setText(QStringLiteral("BOŞ OLANLARI GÖSTER VE EŞLEŞTİR"));
}

// Reads the grid back in its present order, the counterpart of satirlariGoster. Hidden rows are
// included, so an active filter does not narrow the save. The values are listed in the field order
// of DevamsizlikSatiri, which must stay in step.
std::vector<DevamsizlikSatiri> exceldenDevamsizlikAl::satirlariAl() const
{
    std::vector<DevamsizlikSatiri> satirlar;
    for (int r = 1; r <= m_satirlar->maxRows(); ++r) {
        const auto h = [&](int c) { return m_satirlar->text(r, c); };
        satirlar.push_back({h(kDvSec), h(kDvNo), h(kDvAd), h(kDvTarih), h(kDvTur), h(kDvGun), h(kDvOgrNo),
                            h(kDvOgrAdi)});
    }
    return satirlar;
}

void exceldenDevamsizlikAl::CMD_BOS_GOSTER_Click()
{
    m_sadeceBoslar = !m_sadeceBoslar;
    // The caption names what the next click will do, not what is shown now.
    m_bosGoster->setText(m_sadeceBoslar ? QStringLiteral("TÜM ÖĞRENCİLERİ GÖSTER")
                                        : QStringLiteral("SADECE ÖĞR. NO BOŞ OLANLARI GÖSTER"));
    BosNumaralariSuz();
}

// Hides the matched rows or shows all of them again, then moves to the first row left visible.
// With student numbers "125", "", "207", "" the filter keeps rows 2 and 4 and goes to row 2; if
// nothing is left visible it goes to row 1. SecilenOgrenciyiYaz does not call it, so the filter is
// not applied anew after each match.
void exceldenDevamsizlikAl::BosNumaralariSuz()
{
    ui::BusyCursor kum;
    int ilk = 0;
    for (int r = 1; r <= m_satirlar->maxRows(); ++r) {
        const bool goster = !m_sadeceBoslar || eslesmemis(m_satirlar->text(r, kDvOgrNo));
        m_satirlar->setRowHidden(r, !goster);
        if (goster && ilk == 0)
            ilk = r;
    }
    if (m_satirlar->maxRows() > 0)
        SprHucreyeGit(*m_satirlar, ilk == 0 ? 1 : ilk, kDvNo);
}

// Counts the rows for the summary frame and stores nothing. Ticks and matches are counted apart:
// 10 rows with 7 ticked and 2 without a student give 10, 7, 3 and 2, where the 2 may lie among
// either the ticked or the unticked. The figures are those of the click and do not follow later
// changes in the grid.
void exceldenDevamsizlikAl::veriTabaninaKaydet()
{
    ui::BusyCursor kum;
    const int satir = m_satirlar->maxRows();
    int isaretli = 0;
    int bos = 0;
    for (int r = 1; r <= satir; ++r) {
        if (NullToZero(m_satirlar->text(r, kDvSec)) == 1)
            ++isaretli;
        if (eslesmemis(m_satirlar->text(r, kDvOgrNo)))
            ++bos;
    }
    // Same order as the four captions set in the constructor.
    const int toplamlar[] = {satir, isaretli, satir - isaretli, bos};
    for (int r = 1; r <= 4; ++r)
        m_toplam->setText(r, 2, QString::number(toplamlar[r - 1]));
    m_kayitCercevesi->setVisible(true);
    m_kayitCercevesi->raise();
}

// Does the save the summary frame offers. The empty grid and the write permission are checked
// before the databases are opened; after that the run ends in one of three ways, stopped, failed
// or done, and each has its own message below.
void exceldenDevamsizlikAl::CMD_KAYDET_DEVAM_Click()
{
    m_kayitCercevesi->setVisible(false);
    if (m_satirlar->maxRows() == 0)
        return;
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    // The save works on this copy, while its callback uses the grid only to show which row is
    // being handled.
    const std::vector<DevamsizlikSatiri> satirlar = satirlariAl();
    DevamKayitSonucu sonuc;
    bool durduruldu = false;
    {
        ui::BusyCursor kum;
        m_ilerleme->setRange(0, int(satirlar.size()));
        m_ilerleme->setValue(0);
        m_ilerleme->setVisible(true);
        VeritabaniAc();
        // Destroyed in reverse order: islem goes first and the databases are closed after it, on
        // each way out of the block.
        VeritabaniKapatici kapat;
        // The save is one transaction: the clerk's "İptal" beside the bar stores nothing.
        UzunIslem islem(UzunIslem::Cerceve{nullptr, nullptr, nullptr, m_iptal},
                        int(satirlar.size()), QStringLiteral("Devamsızlıklar kaydediliyor..."));
        try {
            // The callback can end the save only by throwing: when islem.adim returns false the
            // exception leaves DevamsizliklariKaydet and is caught just below. Swallowing it on
            // the way would turn "İptal" into a normal finish. Before that, the same row number
            // moves the grid and the bar.
            sonuc = DevamsizliklariKaydet(ogrenciDb(), satirlar, m_eskileriSil->isChecked(),
                                          [&](int satir) {
                                              SprHucreyeGit(*m_satirlar, satir, kDvSec);
                                              m_ilerleme->setValue(satir);
                                              if (!islem.adim(satir))
                                                  throw IslemDurduruldu();
                                          });
        } catch (const IslemDurduruldu&) {
            durduruldu = true;
        } catch (const std::exception& e) {
            // Zero saved rows, no skipped ones, the error text and no locked months; the filled
            // hata is what leads to the failure message further down.
            sonuc = {0, {}, QString::fromUtf8(e.what()), {}};
        }
        m_iptal->setVisible(false);
        m_ilerleme->setValue(int(satirlar.size()));
        m_ilerleme->setVisible(false);
    }
    // Has to come before the look at sonuc: after a stop sonuc is still as constructed, with no
    // error in it, and would otherwise be reported as a finished save.
    if (durduruldu) {
        ui::messageBox(
            QStringLiteral("Kayıt işlemi iptal edildi. Hiçbir devamsızlık kaydedilmedi."),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("İşlem Durduruldu"));
        return;
    }
    if (!sonuc.hata.isEmpty()) {
        ui::messageBox(QStringLiteral("Devamsızlıklar kaydedilemedi.\n%1\n\nHiçbir devamsızlık kaydedilmedi.")
                           .arg(sonuc.hata),
                       ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    m_tamamlandi->setVisible(true);
    const QString sayi = QStringLiteral("%1 satır kaydedildi.").arg(sonuc.kaydedilen);
    // Plain information only if no row was skipped and no month was locked. Otherwise the parts
    // are joined under a warning: locked months, the count, then the skipped rows, one per line.
    // With skipped rows alone the text begins with the count.
    if (sonuc.atlananlar.isEmpty() && sonuc.kilitlenenAylar.isEmpty()) {
        ui::messageBox(QStringLiteral("Devamsızlık Bilgileri Kaydedilmiştir.\n") + sayi, ui::Buttons::Ok,
                       ui::Icon::Information);
        return;
    }
    // A month another clerk locked since is named first; its rows are among the locked ones.
    QString metin = sonuc.kilitlenenAylar.join(u'\n');
    if (!metin.isEmpty())
        metin += QStringLiteral("\n\n");
    metin += sayi;
    if (!sonuc.atlananlar.isEmpty())
        metin += QStringLiteral("\n\nKaydedilmeyen satırlar:\n") + sonuc.atlananlar.join(u'\n');
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning);
}

// Lets the clerk choose the student for one row in the shared picker window, then leaves the
// writing to SecilenOgrenciyiYaz. The picker is set up completely before exec, which returns only
// when it is closed.
void exceldenDevamsizlikAl::ElleEslestir(int satir)
{
    if (satir < 1 || satir > m_satirlar->maxRows())
        return;
    Frm_AdSoyadSec& secici = AdSoyadSecPenceresi();
    // Tells done that the picker holds a pointer to this window's grid and must be made to drop
    // it.
    m_seciciAcildi = true;
    const QString ad = TurkceBuyukHarf(m_satirlar->text(satir, kDvAd).trimmed());
    // The search starts with the first letter of the name in the sheet: "AYŞE YILMAZ" gives "A",
    // and a row without a name gives "*".
    secici.setSearchStr(ad.left(1).isEmpty() ? QStringLiteral("*") : ad.left(1));
    secici.setOGR_BOLUM_OGRENCILER(false);
    secici.setAktarimIzgarasi(m_satirlar);
    SprHucreyeGit(*m_satirlar, satir, kDvNo);
    // Clears the choice of an earlier row. If the clerk leaves the picker without choosing, the
    // number stays empty and SecilenOgrenciyiYaz changes nothing; without this the previous
    // student would be written here too.
    seciliOgrenci().temizle();
    secici.FillOgrSpread();
    secici.exec();
    SecilenOgrenciyiYaz(satir);
}

// Gives the chosen student to each row with the same number in the sheet, not just the clicked
// one, so a student with several absences is matched once. If rows 3 and 8 both carry 125, a
// choice made on row 3 fills row 8 as well, hidden or not. The sheet's own number and name stay as
// they were read.
void exceldenDevamsizlikAl::SecilenOgrenciyiYaz(int satir)
{
    const SeciliOgrenci& s = seciliOgrenci();
    if (satir < 1 || satir > m_satirlar->maxRows() || NullToZero(s.gSeciliOgrNo) <= 0)
        return;
    const double no = NullToZero(m_satirlar->text(satir, kDvNo));
    // The outer trim removes the blank left over when one of the two names is empty.
    const QString ad = (s.gSeciliOgrAdi.trimmed() + u' ' + s.gSeciliOgrSoyadi.trimmed()).trimmed();
    for (int r = 1; r <= m_satirlar->maxRows(); ++r)
        if (NullToZero(m_satirlar->text(r, kDvNo)) == no) {
            // A match also ticks the row, with the "1" that veriTabaninaKaydet counts as ticked.
            m_satirlar->setText(r, kDvSec, QStringLiteral("1"));
            m_satirlar->setText(r, kDvOgrNo, s.gSeciliOgrNo.trimmed());
            m_satirlar->setText(r, kDvOgrAdi, ad);
        }
}

// Returns to the first step by hiding the second. The rows stay in the grid, and the next
// successful veriAl shows the frame again.
void exceldenDevamsizlikAl::Command4_Click()
{
    m_birinciAdim->setEnabled(true);
    m_ilerleme->setVisible(false);
    m_tamamlandi->setVisible(false);
    m_ikinciAdim->setVisible(false);
}

void exceldenDevamsizlikAl::kapat_Click()
{
    close();
}

// Runs for "ÇIKIŞ", Esc and the title bar alike, since QDialog leads them all here, so the
// clean-up belongs in this method and not in kapat_Click. The shared choice is cleared so that it
// is not carried over to another window.
void exceldenDevamsizlikAl::done(int sonuc)
{
    seciliOgrenci().temizle();
    // The picker is shared and can outlive this window, so it must let go of m_satirlar before the
    // grid is destroyed. It is left alone if it was not opened from here, and the flag is reset so
    // that a second call does not repeat the release.
    if (m_seciciAcildi) {
        m_seciciAcildi = false;
        AdSoyadSecPenceresi().setAktarimIzgarasi(nullptr);
        AdSoyadSecPenceresi().hide();
    }
    QDialog::done(sonuc);
}

} // namespace nuvri
