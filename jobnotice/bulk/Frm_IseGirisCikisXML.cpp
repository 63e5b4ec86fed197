// The job entry and exit notification window: its controls and their wiring. What the buttons
// do is in Frm_IseGirisCikisXML_Islemler.cpp.
#include "jobnotice/bulk/Frm_IseGirisCikisXML.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/PencereKaydi.h"
#include "insurance/statustools/PencereParcalari.h"
#include "jobnotice/bulk/BildirimSatiri.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

namespace {

using isegiris::kolon::Sayi;

// Makes a label owned by ust. The object name is set only when one is given, so the plain captions
// stay unnamed and cannot be looked up by name.
QLabel* etiket(QWidget* ust, const QString& metin, const QString& ad = QString())
{
    auto* e = new QLabel(metin, ust);
    if (!ad.isEmpty())
        e->setObjectName(ad);
    return e;
}

QLabel* adimEtiketi(QWidget* ust, const QString& metin)
{
    QLabel* e = etiket(ust, metin);
    QFont yazi = e->font();
    yazi.setBold(true);
    e->setFont(yazi);
    e->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
    return e;
}

// A QDateEdit has no empty state: it holds a valid date from the moment it is made, so code
// reading these boxes gets a date even when the clerk has chosen none.
QDateEdit* tarihKutusu(QWidget* ust, const QString& ad)
{
    auto* t = new QDateEdit(ust);
    t->setObjectName(ad);
    t->setCalendarPopup(true);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return t;
}

// A floating panel: framed and filled, so that it reads above the grid it covers.
void paneliBicimle(QGroupBox* panel)
{
    // The style rule is bound to the panel's object name at this moment, so the name must be set
    // before the call and not changed afterwards. The #%1 selector keeps the frame and fill off
    // other group boxes; the single arg call fills both places.
    panel->setStyleSheet(QStringLiteral("QGroupBox#%1 { background: palette(window); border: 2px solid rgb(0, 0, 160); "
                                        "margin-top: 0px; padding-top: 22px; font-weight: bold; } "
                                        "QGroupBox#%1::title { subcontrol-origin: padding; left: 8px; top: 4px; "
                                        "color: rgb(0, 0, 160); }")
                             .arg(panel->objectName()));
}

// The select-all / clear-all pair over a grid's tick column, named as the window's pictures.
QStackedWidget* isaretDugmeleri(QWidget* ust, int no, grid::SpreadGrid* izgara)
{
    // The number only builds the two object names: 2 gives picSelect2 and picDeselect2. Each pair
    // in the window needs its own number to keep the names distinct.
    QStackedWidget* cift = sgkaraclari::isaretCifti(ust, QStringLiteral("picSelect%1").arg(no),
                                                    QStringLiteral("picDeselect%1").arg(no), izgara);
    // The width is taken from the button on page 1 and then fixed, so the pair does not change
    // size when the other page is shown and the layout does not stretch it.
    cift->setFixedWidth(cift->widget(1)->sizeHint().width());
    return cift;
}

}  // namespace

// Builds the controls and connects them, but loads no data; that is left to the load sequence that
// exec runs. The three steps go into the layout from top to bottom. The two panels are made after
// them as direct children of the dialog and outside the layout, so they lie above the steps when
// shown instead of pushing them apart.
Frm_IseGirisCikisXML::Frm_IseGirisCikisXML(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_IseGirisCikisXML"));
    setWindowTitle(QStringLiteral("SGK İŞE GİRİŞ ÇIKIŞ İŞLEMLERİ (TEK TEK VEYA TOPLU XML DOSYASI OLUŞTURMA)"));
    setModal(true);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(birinciAdimKur());
    // Only the second step has a stretch factor, so extra window height goes to the student grid.
    duzen->addWidget(ikinciAdimKur(), 1);
    duzen->addWidget(ucuncuAdimKur());
    isyeriPaneliKur();
    dosyaPaneliKur();

    // The hidden print grid takes the ticked rows before the list prints.
    m_liste = new grid::SpreadGrid(this);
    m_liste->setObjectName(QStringLiteral("SPR_LISTE"));
    // 22 columns, one fewer than the student grid: the list has no place for the hidden school
    // number.
    m_liste->setMaxCols(Sayi);
    m_liste->hide();

    PencereBoyutu(this, 1280, 820);
}

// Builds the first step: schools with the document types below them, classes, and the choices of
// kind, dates, exit reason and month. The grids start without rows. Most controls here do more
// than hold a value: they rebuild the classes or empty the student list when the clerk changes
// them.
QWidget* Frm_IseGirisCikisXML::birinciAdimKur()
{
    auto* alan = new QWidget(this);
    auto* duzen = new QGridLayout(alan);
    duzen->setContentsMargins(0, 0, 0, 0);

    m_kurum = sgkaraclari::izgara(alan, QStringLiteral("SPR_KURUM"),
                                  {QString(), QStringLiteral("Kurumlar"), QStringLiteral("No")}, {3, 36, 5}, true);
    m_kurum->setMaxRows(0);
    m_kurum->setColumnType(1, grid::CellType::Check);
    connect(m_kurum, &grid::SpreadGrid::buttonClicked, this, &Frm_IseGirisCikisXML::okulIsaretiDegisti);
    // Page 0 of the pair is the select-all button and page 1 the clear-all button. The connection
    // below depends on that order and on page 0 being a QPushButton, since the cast gives null for
    // any other type.
    QStackedWidget* okulDugmeleri = isaretDugmeleri(alan, 2, m_kurum);
    // Ticking every school also rebuilds the classes; clearing them leaves the classes as they are.
    connect(qobject_cast<QPushButton*>(okulDugmeleri->widget(0)), &QPushButton::clicked, this,
            [this] { SigortaKoluSiniflariniListele(); });

    m_belgeTuru[0] = new QCheckBox(QStringLiteral("07-42"), alan);
    m_belgeTuru[0]->setObjectName(QStringLiteral("CHK_BELGE_TURU_0"));
    m_belgeTuru[1] = new QCheckBox(QStringLiteral("22-43-49-50"), alan);
    m_belgeTuru[1]->setObjectName(QStringLiteral("CHK_BELGE_TURU_1"));
    // clicked is sent for the clerk's own clicks and not for setChecked, so code can set these
    // boxes without rebuilding the classes each time. The lambda drops the checked state because
    // the rebuild does not take it as an argument.
    for (QCheckBox* kutu : m_belgeTuru)
        connect(kutu, &QCheckBox::clicked, this, [this] { SigortaKoluSiniflariniListele(); });

    m_sinif = sgkaraclari::izgara(
        alan, QStringLiteral("SPR_SINIF"),
        {QString(), QStringLiteral("Sınıflar"), QStringLiteral("S. Kolu"), QStringLiteral("Sigorta Kolu kod")},
        {3, 10, 18, 17}, true);
    m_sinif->setMaxRows(0);
    m_sinif->setColumnType(1, grid::CellType::Check);
    QStackedWidget* sinifDugmeleri = isaretDugmeleri(alan, 3, m_sinif);

    auto* tur = new QGroupBox(alan);
    auto* turDuzeni = new QVBoxLayout(tur);
    m_giris = new QRadioButton(QStringLiteral("İşe Giriş"), tur);
    m_giris->setObjectName(QStringLiteral("OPT_GIRIS"));
    m_cikis = new QRadioButton(QStringLiteral("İşten Çıkış"), tur);
    m_cikis->setObjectName(QStringLiteral("OPT_CIKIS"));
    m_islemTuru = etiket(tur, QStringLiteral(" İŞE GİRİŞ XML OLUŞTURMA"), QStringLiteral("LBL_ISLEM_TURU"));
    m_islemTuru->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    turDuzeni->addWidget(m_giris);
    turDuzeni->addWidget(m_cikis);
    turDuzeni->addWidget(m_islemTuru);
    // Switching the kind makes both radio buttons send toggled, one with true and one with false.
    // Testing secili lets only the newly chosen button call the handler, so it runs once per
    // change. Unlike clicked, toggled is also sent when code checks a button. Neither is checked
    // here, so the handler does not run while later controls are still missing.
    connect(m_giris, &QRadioButton::toggled, this, [this](bool secili) {
        if (secili)
            islemTuruDegisti();
    });
    connect(m_cikis, &QRadioButton::toggled, this, [this](bool secili) {
        if (secili)
            islemTuruDegisti();
    });

    m_baslangic = tarihKutusu(alan, QStringLiteral("TXT_BASLAMA_TARIHI"));
    m_bitis = tarihKutusu(alan, QStringLiteral("TXT_BITIS_TARIHI"));
    m_cikisNedeni = new QComboBox(alan);
    m_cikisNedeni->setObjectName(QStringLiteral("CMB_ISTEN_CIKIS_NEDENI"));
    // Together with the size policy below, this makes the box ask for room for about 30 characters
    // whatever its entries are. Without it a long exit reason would widen the whole choices
    // column.
    m_cikisNedeni->setMinimumContentsLength(30);
    m_cikisNedeni->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_islemGorenler = new QCheckBox(QStringLiteral("Daha Önce İşlem Yapılanları da Göster"), alan);
    m_islemGorenler->setObjectName(QStringLiteral("CHK_ISLEM_GORENLER_CIKSIN"));
    // The option decides which students belong in the list, so a list made under the other setting
    // is emptied and has to be shown again.
    connect(m_islemGorenler, &QCheckBox::clicked, this, &Frm_IseGirisCikisXML::ogrenciListesiniBosalt);

    QPushButton* aySec = DugmeOlustur(alan, QStringLiteral("Sigorta Dönemi Seç"), QStringLiteral("cmdAySec"));
    connect(aySec, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::AySec);
    m_secilenAy = etiket(alan, QString(), QStringLiteral("secilen_ay"));
    QFont kalin = m_secilenAy->font();
    kalin.setBold(true);
    m_secilenAy->setFont(kalin);

    // This layout has no parent yet. It gets one when it is added to duzen below, while its
    // controls already belong to alan.
    auto* secimler = new QGridLayout;
    secimler->addWidget(tur, 0, 0, 1, 2);
    secimler->addWidget(etiket(alan, QStringLiteral(" Başlangıç Tarihi")), 1, 0);
    secimler->addWidget(m_baslangic, 1, 1);
    secimler->addWidget(etiket(alan, QStringLiteral(" Bitiş Tarihi")), 2, 0);
    secimler->addWidget(m_bitis, 2, 1);
    secimler->addWidget(etiket(alan, QStringLiteral("İşten Çıkış Nedeni")), 3, 0);
    secimler->addWidget(m_cikisNedeni, 3, 1);
    secimler->addWidget(m_islemGorenler, 4, 0, 1, 2);
    secimler->addWidget(aySec, 5, 0);
    secimler->addWidget(m_secilenAy, 5, 1);
    QLabel* ayUyarisi = etiket(alan, QStringLiteral("SİGORTA DÖNEMİNİ, ÇIKIŞ YAPILAN AY OLARAK SEÇİNİZ."));
    ayUyarisi->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    secimler->addWidget(ayUyarisi, 6, 0, 1, 2);
    QLabel* atamaUyarisi = etiket(
        alan, QStringLiteral("12.Sınıflara Gittiği, Diğer Sınıflara Kurumunuz, İŞLETME olarak atanmış olmalıdır."));
    atamaUyarisi->setWordWrap(true);
    secimler->addWidget(atamaUyarisi, 7, 0, 1, 2);
    // Row 8 holds nothing and takes all spare height, which keeps rows 0 to 7 packed at the top.
    secimler->setRowStretch(8, 1);

    // Layout columns 0 and 1 belong to the schools, 2 to the classes and 3 to the choices. The
    // school grid spans both of its columns so that the heading and the button pair can share the
    // row above it.
    duzen->addWidget(adimEtiketi(alan, QStringLiteral("[1.ADIM]")), 0, 0);
    duzen->addWidget(okulDugmeleri, 0, 1, Qt::AlignRight);
    duzen->addWidget(m_kurum, 1, 0, 1, 2);
    auto* belgeler = new QHBoxLayout;
    belgeler->addWidget(m_belgeTuru[0]);
    belgeler->addWidget(m_belgeTuru[1]);
    belgeler->addStretch();
    duzen->addLayout(belgeler, 2, 0, 1, 2);
    duzen->addWidget(sinifDugmeleri, 0, 2, Qt::AlignRight);
    // Spans rows 1 and 2, so the class grid reaches down beside the document type boxes and ends
    // level with them.
    duzen->addWidget(m_sinif, 1, 2, 2, 1);
    duzen->addLayout(secimler, 0, 3, 3, 1);
    duzen->setColumnStretch(0, 5);
    duzen->setColumnStretch(2, 4);
    duzen->setColumnStretch(3, 4);
    m_kurum->setMinimumHeight(170);
    m_sinif->setMinimumHeight(170);
    return alan;
}

// Builds the second step: the show button, the student grid and the strip of period labels above
// it. The grid's columns follow the numbers in isegiris::kolon, which the row reader and writer
// use too, so a column cannot be moved here alone.
QWidget* Frm_IseGirisCikisXML::ikinciAdimKur()
{
    auto* alan = new QWidget(this);
    auto* duzen = new QVBoxLayout(alan);
    duzen->setContentsMargins(0, 0, 0, 0);

    QPushButton* goster = DugmeOlustur(alan, QStringLiteral("ÖĞRENCİLERİ GÖSTER"), QStringLiteral("CMD_GOSTER"));
    connect(goster, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::OgrencileriGoster);

    m_detay = new grid::SpreadGrid(alan);
    m_detay->setObjectName(QStringLiteral("SPR_DETAY"));
    // Column 23 carries the school number of each row. It is hidden further down but must exist,
    // because the rows are read from the grid together with it.
    m_detay->setMaxCols(isegiris::kolon::OkulNo);
    m_detay->setMaxRows(0);
    const QStringList& basliklar = isegiris::BildirimBasliklari();
    // One width for each of the 22 columns, in column order: column 9, the exit reason, takes the
    // entry at index 8, which is 28. A new column needs an entry here and a heading in
    // BildirimBasliklari, since at() does not allow an index past the end.
    const QList<double> genislikler{3, 12, 14, 12, 12, 15, 16, 7, 28, 18, 8, 10, 20, 18, 8, 10, 20, 19, 10, 10, 14, 6};
    for (int k = 1; k <= Sayi; ++k) {
        m_detay->setText(0, k, basliklar.at(k - 1));
        m_detay->setColWidth(k, genislikler.at(k - 1));
        m_detay->setColumnType(k, grid::CellType::Static);
    }
    m_detay->setColHidden(isegiris::kolon::OkulNo, true);
    using namespace isegiris::kolon;
    // The special types are set after the loop, which makes every shown column static. Set before
    // it, they would be overwritten.
    m_detay->setColumnType(Isaret, grid::CellType::Check);
    // The three date columns are locked, so their dates are shown but not typed over in the grid.
    for (int k : {IseGirisTarihi, IstenCikisTarihi, OncekiIslemTarihi}) {
        m_detay->setColumnType(k, grid::CellType::Date);
        m_detay->setLocked(-1, k, true);
    }
    m_detay->setColumnType(IstenCikisNedeni, grid::CellType::Combo);
    m_detay->setColumnType(EksikGunNedeni, grid::CellType::Combo);
    m_detay->setColumnType(OncekiEksikGunNedeni, grid::CellType::Combo);
    SpreadRenkleri(*m_detay);
    QStackedWidget* ogrenciDugmeleri = isaretDugmeleri(alan, 1, m_detay);

    // The two period labels stand over columns 10 to 13 and 14 to 17.
    m_donemSeridi = new QWidget(alan);
    m_donemSeridi->setFixedHeight(22);
    // The labels are in no layout; donemBasliklariniYerlestir places them by hand. This is also
    // why the strip has a fixed height: without a layout it would ask for none of its own.
    for (int i = 0; i < 2; ++i) {
        m_donem[i] = etiket(m_donemSeridi, i == 0 ? QStringLiteral("Bulunduğumuz Dönem") : QStringLiteral("Önceki Dönem"),
                            QStringLiteral("LBL_DONEM_%1").arg(i));
        m_donem[i]->setAlignment(Qt::AlignCenter);
        m_donem[i]->setStyleSheet(QStringLiteral("background: rgb(255, 200, 150); border: 1px solid gray; font-weight: bold;"));
    }
    QHeaderView* baslik = m_detay->table()->horizontalHeader();
    // The labels must be placed again when a column is resized, when the header's geometry changes
    // and when the grid is scrolled sideways; without any one of these they would drift off their
    // columns. The connections come after both labels exist, because the slot uses them without a
    // null test.
    connect(baslik, &QHeaderView::sectionResized, this, &Frm_IseGirisCikisXML::donemBasliklariniYerlestir);
    connect(baslik, &QHeaderView::geometriesChanged, this, &Frm_IseGirisCikisXML::donemBasliklariniYerlestir);
    connect(m_detay->table()->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &Frm_IseGirisCikisXML::donemBasliklariniYerlestir);

    auto* ust = new QHBoxLayout;
    ust->addWidget(adimEtiketi(alan, QStringLiteral("[2.ADIM]")));
    ust->addWidget(goster);
    ust->addStretch();
    ust->addWidget(ogrenciDugmeleri);
    duzen->addLayout(ust);
    // The strip stands directly above the grid in the same layout, so both start at the same left
    // edge. The placing code relies on this when it uses positions measured inside the grid as
    // positions in the strip.
    duzen->addWidget(m_donemSeridi);
    duzen->addWidget(m_detay, 1);
    return alan;
}

// Builds the bottom part: the bulk file on the left, the one-by-one way beside it, then the
// commands that serve both. Each button is connected to its own method, except the two that open a
// panel.
QWidget* Frm_IseGirisCikisXML::ucuncuAdimKur()
{
    auto* alan = new QWidget(this);
    auto* duzen = new QGridLayout(alan);
    duzen->setContentsMargins(0, 0, 0, 0);

    QPushButton* xml = DugmeOlustur(alan, QStringLiteral(" XML DOSYASI HAZIRLA"), QStringLiteral("CMD_XML_HAZIRLA"));
    connect(xml, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::XmlDosyasiHazirla);
    // Under each third step, where the clerk goes on from it (created in Tab order): the file
    // just written into e-Bildirge, and the older window that notifies one student at a time.
    m_eBildirge = DugmeOlustur(alan, QStringLiteral("E-BİLDİRGE'YE YÜKLE"), QStringLiteral("CMD_EBILDIRGE_YUKLE"));
    connect(m_eBildirge, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::EBildirgeyeYukle);
    m_ogrenciSayisi = KutuOlustur(alan, QStringLiteral("TXT_OGRENCI_SAYISI"));
    m_ogrenciSayisi->setReadOnly(true);
    m_ogrenciSayisi->setMaximumWidth(80);
    m_tekTek = DugmeOlustur(alan, QStringLiteral("TEK TEK SGK'YA GÖNDER"), QStringLiteral("CMD_TEK_TEK"));
    connect(m_tekTek, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::TekTekGonder);
    m_eskiBildirim =
        DugmeOlustur(alan, QStringLiteral("ESKİ BİLDİRGE EKRANI"), QStringLiteral("CMD_ESKI_BILDIRIM"));
    m_eskiBildirim->setToolTip(
        QStringLiteral("Öğrencileri kendi seçim ekranından alıp SGK sayfalarını tek pencerede dolduran eski ekran"));
    connect(m_eskiBildirim, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::EskiBildirimAc);
    m_tarihIsle = DugmeOlustur(alan, QStringLiteral("ÖĞRENCİLERE İŞE GİRİŞ TARİHİ İŞLE"), QStringLiteral("CMD_TARIH_ISLE"));
    connect(m_tarihIsle, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::TarihIsle);
    QPushButton* yazdir = DugmeOlustur(alan, QStringLiteral("YAZDIR"), QStringLiteral("CMD_YAZDIR"));
    connect(yazdir, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::Yazdir);
    QPushButton* isyeri =
        DugmeOlustur(alan, QStringLiteral("İŞYERİ SGK BİLGİLERİ"), QStringLiteral("CMD_ISYERI_SGK_BILGILERI"));
    // The lambda reads m_isyeriPaneli at the click, not now. The panel is made by isyeriPaneliKur,
    // which the constructor calls after this method, so passing its value here would pass null.
    // The file panel's button below works the same way.
    connect(isyeri, &QPushButton::clicked, this, [this] { PaneliAcKapa(m_isyeriPaneli, 3720, 4320); });
    QPushButton* dosyalar = DugmeOlustur(alan, QStringLiteral(" XML DOSYA BİLGİLERİ"), QStringLiteral("CMD_XML_DOSYALARI"));
    connect(dosyalar, &QPushButton::clicked, this, [this] { PaneliAcKapa(m_dosyaPaneli, 6060, 4320); });
    QPushButton* cikis = DugmeOlustur(alan, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_CIKIS"));
    connect(cikis, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::Cikis);

    // Row 0 holds the headings, row 1 the main buttons and row 2 the follow-up of each way, under
    // the button it continues from.
    duzen->addWidget(adimEtiketi(alan, QStringLiteral("[3.ADIM (TOPLU XML)]")), 0, 0);
    duzen->addWidget(xml, 1, 0);
    duzen->addWidget(etiket(alan, QStringLiteral("İşlem Yapılan Öğrenci Sayısı")), 0, 1);
    duzen->addWidget(m_ogrenciSayisi, 1, 1);
    duzen->addWidget(adimEtiketi(alan, QStringLiteral("VEYA")), 1, 2, Qt::AlignCenter);
    duzen->addWidget(adimEtiketi(alan, QStringLiteral("[3.ADIM (TEK TEK)]")), 0, 3);
    duzen->addWidget(m_tekTek, 1, 3);
    duzen->addWidget(m_eBildirge, 2, 0);
    duzen->addWidget(m_eskiBildirim, 2, 3);
    duzen->setColumnMinimumWidth(4, 24);
    duzen->addWidget(m_tarihIsle, 1, 5);
    duzen->addWidget(yazdir, 1, 6);
    duzen->addWidget(isyeri, 1, 7);
    duzen->addWidget(dosyalar, 1, 8);
    // The empty column 9 takes the spare width and pushes the exit button to the right edge.
    duzen->setColumnStretch(9, 1);
    duzen->addWidget(cikis, 1, 10);
    return alan;
}

// Builds the panel of workplace details, which floats over the window. Its boxes live as long as
// the window does, so their contents remain while the panel is closed.
void Frm_IseGirisCikisXML::isyeriPaneliKur()
{
    m_isyeriPaneli = new QGroupBox(QStringLiteral("İŞYERİ SGK BİLGİLERİ"), this);
    m_isyeriPaneli->setObjectName(QStringLiteral("FRA_ISYERI_SGK_BILGILERI"));
    paneliBicimle(m_isyeriPaneli);
    auto* duzen = new QGridLayout(m_isyeriPaneli);
    m_unvan = KutuOlustur(m_isyeriPaneli, QStringLiteral("TXT_ISYERI_UNVANI"));
    m_adres = KutuOlustur(m_isyeriPaneli, QStringLiteral("TXT_ISYERI_ADRESI"));
    m_sicilNo = KutuOlustur(m_isyeriPaneli, QStringLiteral("TXT_ISYERI_SICIL_NO"));
    m_araciNo = KutuOlustur(m_isyeriPaneli, QStringLiteral("TXT_ISYERI_ARACI_NO"));
    m_isKolu = new QComboBox(m_isyeriPaneli);
    m_isKolu->setObjectName(QStringLiteral("CMB_CSGB_ISKOLU"));
    m_meslekKodu = KutuOlustur(m_isyeriPaneli, QStringLiteral("TXT_MESLEK_KODU"));
    for (QLineEdit* kutu : {m_unvan, m_adres})
        kutu->setMinimumWidth(420);
    QPushButton* sabit =
        DugmeOlustur(m_isyeriPaneli, QStringLiteral("Sabit Bilgilerden Değiştir"), QStringLiteral("CMD_SABIT_BILGILER"));
    connect(sabit, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::SabitBilgilerdenDegistir);
    // The registry is asked once, while the window is being built. The fixed details window must
    // be registered under this name before that for the button to start enabled.
    sabit->setEnabled(PencereKayitliMi(QStringLiteral("sabit_bilgiler")));
    QPushButton* kapat =
        DugmeOlustur(m_isyeriPaneli, QStringLiteral("KAPAT"), QStringLiteral("CMD_ISYERI_SGK_BILGILERI_KAPAT"));
    // Closing only hides the panel; nothing is written or reset by this button.
    connect(kapat, &QPushButton::clicked, m_isyeriPaneli, &QWidget::hide);

    duzen->addWidget(etiket(m_isyeriPaneli, QStringLiteral("İşyeri Ünvanı ve Adresi")), 0, 0);
    duzen->addWidget(m_unvan, 0, 1, 1, 3);
    // The address has no caption of its own: the one in row 0 names both the title and the
    // address.
    duzen->addWidget(m_adres, 1, 1, 1, 3);
    duzen->addWidget(etiket(m_isyeriPaneli, QStringLiteral("İşyeri Sicil No")), 2, 0);
    duzen->addWidget(m_sicilNo, 2, 1);
    duzen->addWidget(etiket(m_isyeriPaneli, QStringLiteral("Aracı No")), 2, 2);
    duzen->addWidget(m_araciNo, 2, 3);
    duzen->addWidget(etiket(m_isyeriPaneli, QStringLiteral("CSGB İş Kolu")), 3, 0);
    duzen->addWidget(m_isKolu, 3, 1, 1, 3);
    duzen->addWidget(etiket(m_isyeriPaneli, QStringLiteral("Meslek Kodu")), 4, 0);
    duzen->addWidget(m_meslekKodu, 4, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(sabit);
    dugmeler->addStretch();
    dugmeler->addWidget(kapat);
    duzen->addLayout(dugmeler, 5, 0, 1, 4);
    // A child made before its window is shown would appear along with it, so the panel is hidden
    // explicitly and stays so until its button opens it.
    m_isyeriPaneli->hide();
}

// Builds the panel for the output folder and the two file names, the same three values that
// DosyaAyarlari holds. Like the workplace panel it lies outside the window's layout and starts
// hidden.
void Frm_IseGirisCikisXML::dosyaPaneliKur()
{
    m_dosyaPaneli = new QGroupBox(QStringLiteral("XML DOSYALARI"), this);
    m_dosyaPaneli->setObjectName(QStringLiteral("FRA_XML_DOSYALARI"));
    paneliBicimle(m_dosyaPaneli);
    auto* duzen = new QGridLayout(m_dosyaPaneli);
    m_dosyaYeri = KutuOlustur(m_dosyaPaneli, QStringLiteral("TXT_DOSYA_YERI"));
    m_dosyaYeri->setMinimumWidth(360);
    QPushButton* sec = DugmeOlustur(m_dosyaPaneli, QStringLiteral("..."), QStringLiteral("CMD_DOSYA_YERI_SEC"));
    connect(sec, &QPushButton::clicked, this, &Frm_IseGirisCikisXML::DosyaYeriSec);
    m_girisAdi = KutuOlustur(m_dosyaPaneli, QStringLiteral("TXT_DOSYA_ADI_GIRIS"));
    m_cikisAdi = KutuOlustur(m_dosyaPaneli, QStringLiteral("TXT_DOSYA_ADI_CIKIS"));
    QPushButton* kapat = DugmeOlustur(m_dosyaPaneli, QStringLiteral("KAPAT"), QStringLiteral("CMD_XML_DOSYALARI_KAPAT"));
    connect(kapat, &QPushButton::clicked, m_dosyaPaneli, &QWidget::hide);

    duzen->addWidget(etiket(m_dosyaPaneli, QStringLiteral("Dosyanın Yeri")), 0, 0);
    duzen->addWidget(m_dosyaYeri, 0, 1, 1, 2);
    duzen->addWidget(sec, 0, 3);
    duzen->addWidget(etiket(m_dosyaPaneli, QStringLiteral("Dosya Adı")), 1, 0);
    duzen->addWidget(etiket(m_dosyaPaneli, QStringLiteral(" İşe Giriş")), 1, 1);
    duzen->addWidget(m_girisAdi, 1, 2);
    // The extension is a label beside the box, because the names are kept without it.
    duzen->addWidget(etiket(m_dosyaPaneli, QStringLiteral(".XML")), 1, 3);
    duzen->addWidget(etiket(m_dosyaPaneli, QStringLiteral(" İşten Çıkış")), 2, 1);
    duzen->addWidget(m_cikisAdi, 2, 2);
    duzen->addWidget(etiket(m_dosyaPaneli, QStringLiteral(".XML")), 2, 3);
    duzen->addWidget(kapat, 3, 3);
    m_dosyaPaneli->hide();
}

// Lays each period label over its four columns and cuts it to the part in view. It works from the
// header's present sizes and scroll position and keeps no state, so it can be called at any time.
// Visibility also depends on the label's text, so a new text is taken into account only at the
// next call.
void Frm_IseGirisCikisXML::donemBasliklariniYerlestir()
{
    QTableWidget* tablo = m_detay->table();
    QHeaderView* baslik = tablo->horizontalHeader();
    // Where the columns begin, in strip coordinates: the table's offset in the grid, its frame and
    // the row header. Section positions count from this point.
    const int sol = tablo->geometry().x() + tablo->frameWidth() + tablo->verticalHeader()->width();
    const int ilkler[2] = {isegiris::kolon::Ucret, isegiris::kolon::OncekiUcret};
    for (int i = 0; i < 2; ++i) {
        // The grid's column n is the table's column n - 1.
        const int x = baslik->sectionViewportPosition(ilkler[i] - 1);
        // Adds up four neighbouring sections. For the first label these are table columns 9 to 12,
        // the grid's 10 to 13.
        int genislik = 0;
        for (int k = 0; k < 4; ++k)
            genislik += baslik->sectionSize(ilkler[i] - 1 + k);
        // Columns scrolled out on either side take their part of the label with them; a label
        // whose visible part cannot hold its text waits until its columns scroll into view.
        const int bas = std::max(sol + x, sol);
        // With sol 40, x -50, a width of 300 and a viewport of 800, bas is 40 and bitis is 290,
        // leaving 250 pixels in view. With x -200, bitis is 140 and only 100 remain.
        const int bitis = std::min(sol + x + genislik, sol + tablo->viewport()->width());
        // The text's width plus 8 pixels of room for the border. A text of 120 needs 128, so it
        // shows in 250 pixels and is hidden in 100.
        const int gereken = m_donem[i]->fontMetrics().horizontalAdvance(m_donem[i]->text()) + 8;
        m_donem[i]->setVisible(bitis - bas >= gereken);
        // When all four columns are scrolled out, bitis falls before bas and the difference is
        // negative; max turns that into a width of 0.
        m_donem[i]->setGeometry(bas, 0, std::max(0, bitis - bas), m_donemSeridi->height());
    }
}

}  // namespace nuvri
