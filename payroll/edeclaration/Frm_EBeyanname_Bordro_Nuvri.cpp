// The combined e-declaration window: its controls, lists and the gathering's glue.
#include "payroll/edeclaration/Frm_EBeyanname_Bordro_Nuvri.h"

#include "core/lib/PencereAraclari.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/pickers/Frm_KlasorSec.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SgkKodlari.h"
#include "insurance/declaration/BeyannameAyarlari.h"
#include "insurance/declaration/Frm_BeyannameBilgileri.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "payroll/contribution/KatkiPencereParcalari.h"
#include "payroll/edeclaration/TopluBeyanDosyalari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

using namespace toplubeyan;

// The first five headings of both institution grids; the payroll frame appends a sixth. The empty
// first heading stands over the tick column. The list is built once and returned by reference, so
// callers that need more headings must add to a copy, as bordroCercevesi does with operator+.
const QStringList& okulBasliklari()
{
    static const QStringList b{QString(), QStringLiteral("Kurum No"), QStringLiteral("Kurumlar"),
                               QStringLiteral("SGK Sicil No"), QStringLiteral("15-14 Çalışılıyor")};
    return b;
}

// The size policy takes the box's width from the 12 characters set here instead of from its
// entries, so boxes that are filled later keep their place in the layout, empty or full.
QComboBox* kutu(QWidget* ust, const QString& ad)
{
    auto* c = new QComboBox(ust);
    c->setObjectName(ad);
    c->setMinimumContentsLength(12);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QDateEdit* tarihKutusu(QWidget* ust, const QString& ad)
{
    auto* t = new QDateEdit(ust);
    t->setObjectName(ad);
    t->setCalendarPopup(true);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return t;
}

// Puts the first widgets at the left edge and the second ones at the right by means of the stretch
// between them. The layout is returned without a parent, so the caller has to add it to a layout
// of its own.
QHBoxLayout* dugmeSatiri(const QList<QWidget*>& soldakiler, const QList<QWidget*>& sagdakiler = {})
{
    auto* satir = new QHBoxLayout;
    for (QWidget* w : soldakiler)
        satir->addWidget(w);
    satir->addStretch(1);
    for (QWidget* w : sagdakiler)
        satir->addWidget(w);
    return satir;
}

} // namespace

// The order of the calls counts. The session's years come first because the lists are built around
// them, the controls must exist before baglantilariKur looks the buttons up by name, and
// ListeleriHazirla writes into the finished controls.
Frm_EBeyanname_Bordro_Nuvri::Frm_EBeyanname_Bordro_Nuvri(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_EBeyanname_Bordro_Nuvri"));
    setWindowTitle(QStringLiteral("TOPLU EBEYANNAME HAZIRLAMA (BORDRO VE Nuvri BERABER)"));
    const OturumBilgisi& o = oturum();
    EO_YILI = o.gDersYili;
    BORDRO_YIL = o.gIslemYili;
    BORDRO_AY = o.gIslemAyi;
    arayuzuKur();
    baglantilariKur();
    PencereBoyutu(this, 1320, 860);
    ListeleriHazirla();
}

Frm_EBeyanname_Bordro_Nuvri::~Frm_EBeyanname_Bordro_Nuvri() = default;

// Searches the children at any depth by object name, so a button's name is its key and has to be
// unique in the window. An unknown name gives a null pointer, which callers here do not test.
QPushButton* Frm_EBeyanname_Bordro_Nuvri::dugme(const QString& ad) const
{
    return findChild<QPushButton*>(ad);
}

QCheckBox* Frm_EBeyanname_Bordro_Nuvri::odemeKutusu(const QString& ad) const
{
    return findChild<QCheckBox*>(ad);
}

// Builds the student side: folder, school year, document types and schools. The frame has the
// window as parent but no place yet; arayuzuKur lays it out.
QGroupBox* Frm_EBeyanname_Bordro_Nuvri::nuvriCercevesi()
{
    auto* f = new QGroupBox(this);
    f->setObjectName(QStringLiteral("FRA_Nuvri"));
    m_txtNuvri = KutuOlustur(f, QStringLiteral("TXT_DIZIN_Nuvri"));
    QPushButton* sec = DugmeOlustur(f, QStringLiteral("..."), QStringLiteral("CMD_SEC_Nuvri"));
    m_chkNuvri = KatkiKutucugu(f, QStringLiteral("CHK_Nuvri"), QStringLiteral("Nuvri ÇIKSIN"));
    m_cmbEoYili = kutu(f, QStringLiteral("CMB_EO_YILI"));

    // Tick, code, document type and law article are columns 1 to 4, and secim reads them back by
    // these numbers. A moved column has to be changed there too.
    m_sprBelge = KatkiIzgarasi(f, QStringLiteral("SPR_BELGE_TURU_Nuvri"),
                               {QString(), QStringLiteral("Kod"), QStringLiteral("Belge Türü"),
                                QStringLiteral("Kanun Maddesi")});
    m_sprBelge->setColumnType(1, grid::CellType::Check);
    m_sprBelge->setColumnType(4, grid::CellType::Text);
    KatkiBasliklariniSigdir(m_sprBelge, {3, 5, 30, 9});
    BelgeTuruIzgarasiniHazirla(*m_sprBelge);
    m_sprOkul = KatkiIzgarasi(f, QStringLiteral("SPR_KURUM_Nuvri"), okulBasliklari());
    m_sprOkul->setColumnType(1, grid::CellType::Check);
    KatkiBasliklariniSigdir(m_sprOkul, {3, 6, 26, 25, 8});

    auto* duzen = new QVBoxLayout(f);
    auto* dizin = new QHBoxLayout;
    dizin->addWidget(KatkiEtiketli(f, QStringLiteral(" Nuvri Dizini Seç"), m_txtNuvri), 1);
    dizin->addWidget(sec);
    duzen->addLayout(dizin);
    duzen->addLayout(dugmeSatiri(
        {m_chkNuvri}, {KatkiEtiketli(f, QStringLiteral(" Eğitim Öğretim Yılı"), m_cmbEoYili)}));
    duzen->addWidget(m_sprBelge, 2);
    // The part of the name after picSelect and picDeselect tells baglantilariKur which grid a
    // button works on: "1_Nuvri" is the type grid, "2_Nuvri" the school grid.
    duzen->addLayout(
        dugmeSatiri({KatkiResimDugmesi(f, QStringLiteral("picSelect1_Nuvri"), true),
                     KatkiResimDugmesi(f, QStringLiteral("picDeselect1_Nuvri"), false)}));
    duzen->addWidget(m_sprOkul, 3);
    duzen->addLayout(
        dugmeSatiri({KatkiResimDugmesi(f, QStringLiteral("picSelect2_Nuvri"), true),
                     KatkiResimDugmesi(f, QStringLiteral("picDeselect2_Nuvri"), false)}));
    return f;
}

// Builds the payroll side: folder, personnel types, units and the kinds of payment. The personnel
// rows are filled here already, because BordroBirimleriniListele takes the codes it asks for out
// of this grid.
QGroupBox* Frm_EBeyanname_Bordro_Nuvri::bordroCercevesi()
{
    auto* f = new QGroupBox(this);
    f->setObjectName(QStringLiteral("FRA_BORDRO"));
    m_txtBordro = KutuOlustur(f, QStringLiteral("TXT_DIZIN_BORDRO"));
    QPushButton* sec = DugmeOlustur(f, QStringLiteral("..."), QStringLiteral("CMD_SEC_BORDRO"));
    m_chkBordro = KatkiKutucugu(f, QStringLiteral("CHK_BORDRO"), QStringLiteral("BORDRO ÇIKSIN"));

    m_sprPersonel =
        KatkiIzgarasi(f, QStringLiteral("SPR_BELGE_TURU_BORDRO"),
                      {QString(), QStringLiteral("Personel Kodu"), QStringLiteral("Personel Turu"),
                       QStringLiteral("Kanun Maddesi"), QStringLiteral("Belge Türü")});
    m_sprPersonel->setColumnType(1, grid::CellType::Check);
    m_sprPersonel->setColumnType(4, grid::CellType::Text);
    m_sprPersonel->setColumnType(5, grid::CellType::Combo);
    KatkiBasliklariniSigdir(m_sprPersonel, {3, 7, 28, 9, 24});
    // Grid rows count from 1 and the list from 0, so row r shows entry r - 1. Each type starts
    // ticked. Law article and document type, columns 4 and 5, stay unwritten until the units are
    // listed.
    const QList<PersonelTuru> turler = VarsayilanPersonelTurleri();
    m_sprPersonel->setMaxRows(static_cast<int>(turler.size()));
    for (int r = 1; r <= turler.size(); ++r) {
        m_sprPersonel->setText(r, 1, QStringLiteral("1"));
        m_sprPersonel->setText(r, 2, QString::number(turler.at(r - 1).kod));
        m_sprPersonel->setText(r, 3, turler.at(r - 1).ad);
    }
    // The sixth column exists in this grid alone. kurumSatirlariniYaz and kurumSatirlari tell the
    // two institution grids apart by it, through maxCols() >= 6.
    m_sprBirim =
        KatkiIzgarasi(f, QStringLiteral("SPR_KURUM_BORDRO"),
                      okulBasliklari() + QStringList{QStringLiteral("Ek Ders Dönemleri Ayrı")});
    m_sprBirim->setColumnType(1, grid::CellType::Check);
    KatkiBasliklariniSigdir(m_sprBirim, {3, 6, 20, 25, 8, 8});

    auto* maas = new QGroupBox(f);
    maas->setObjectName(QStringLiteral("fraMaas"));
    auto* maasDuzen = new QGridLayout(maas);
    // The object names are looked up again in secim, so a change here needs the same change there,
    // down to the dotless ı of Chk_Kıstel.
    const QList<QPair<QString, QString>> kutular{
        {QStringLiteral("Chk_Maas"), QStringLiteral("Maaş")},
        {QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders")},
        {QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel")},
        {QStringLiteral("chk_Fark"), QStringLiteral("Fark")},
        {QStringLiteral("Chk_FMesai"), QStringLiteral("F.Mesai")},
        {QStringLiteral("Chk_EOdenegi"), QStringLiteral("Eğitim Ödeneği")}};
    for (int i = 0; i < kutular.size(); ++i) {
        QCheckBox* k = KatkiKutucugu(maas, kutular[i].first, kutular[i].second);
        // Only the first two kinds, Maaş and Ek Ders, start ticked.
        k->setChecked(i < 2);
        // Fills the grid downwards, three boxes to a column: F.Mesai has i = 4 and lands in row 4
        // % 3 = 1, column 4 / 3 = 1. A seventh box would fall into column 2, where the list of
        // difference months stands.
        maasDuzen->addWidget(k, i % 3, i / 3);
    }
    // Despite its name this is a list in which several months can be selected at once. A selected
    // month is taken into the declaration; secim collects the unselected ones as excluded.
    m_cmbFark = new QListWidget(maas);
    m_cmbFark->setObjectName(QStringLiteral("Cmb_Fark"));
    m_cmbFark->setSelectionMode(QAbstractItemView::MultiSelection);
    m_cmbFark->setMinimumWidth(fontMetrics().averageCharWidth() * 26);
    m_cmbFark->setMaximumHeight(fontMetrics().height() * 5);
    // Starts in row 0, column 2 and spans three rows, beside the two columns of boxes.
    maasDuzen->addWidget(m_cmbFark, 0, 2, 3, 1);

    auto* duzen = new QVBoxLayout(f);
    auto* dizin = new QHBoxLayout;
    dizin->addWidget(KatkiEtiketli(f, QStringLiteral(" Bordro Dizini Seç"), m_txtBordro), 1);
    dizin->addWidget(sec);
    duzen->addLayout(dizin);
    duzen->addLayout(dugmeSatiri({m_chkBordro}));
    duzen->addWidget(m_sprPersonel, 3);
    duzen->addLayout(
        dugmeSatiri({KatkiResimDugmesi(f, QStringLiteral("picSelect1_BORDRO"), true),
                     KatkiResimDugmesi(f, QStringLiteral("picDeselect1_BORDRO"), false)}));
    duzen->addWidget(m_sprBirim, 2);
    duzen->addLayout(
        dugmeSatiri({KatkiResimDugmesi(f, QStringLiteral("picSelect2_BORDRO"), true),
                     KatkiResimDugmesi(f, QStringLiteral("picDeselect2_BORDRO"), false)}));
    duzen->addWidget(maas);
    return f;
}

// Builds the second page, which shows the gathered rows for correction and holds the buttons that
// write the files. What is edited here reaches the files through dosyaIstegi and is stored nowhere
// else.
QGroupBox* Frm_EBeyanname_Bordro_Nuvri::detayCercevesi()
{
    auto* f = new QGroupBox(QStringLiteral("E-BEYANNAME BİLGİLERİ"), this);
    f->setObjectName(QStringLiteral("FRA_DETAY"));
    m_sprDetay = KatkiIzgarasi(f, QStringLiteral("SPR_DETAY"), kolon::Basliklar());
    m_sprDetay->setRowMode(false);
    // The general text type has to be set before the special ones below; run after them, this loop
    // would turn the combo columns back into plain text.
    for (int k = 2; k <= kolon::Sayi; ++k)
        m_sprDetay->setColumnType(k, grid::CellType::Text);
    m_sprDetay->setColumnType(kolon::Isaret, grid::CellType::Check);
    m_sprDetay->setColumnType(kolon::IstenCikisNedeni, grid::CellType::Combo);
    m_sprDetay->setColumnType(kolon::EksikGunNedeni, grid::CellType::Combo);
    m_sprDetay->setColumnType(kolon::IstirahatCalismadi, grid::CellType::Combo);
    m_sprDetay->setColumnComboItems(kolon::IstenCikisNedeni, CikisNedenleri());
    m_sprDetay->setColumnComboItems(kolon::EksikGunNedeni, EksikGunNedenleri());
    m_sprDetay->setColumnComboItems(kolon::IstirahatCalismadi, IstirahatSecenekleri());
    // The widths go by position, one for each column from the first, so a column inserted in the
    // middle needs its width at the same place here.
    KatkiBasliklariniSigdir(m_sprDetay, {3,  6,  5,  7,  12, 14, 14, 8,  8, 20, 10, 8, 5, 5,
                                         16, 10, 10, 10, 9,  6,  16, 14, 9, 26, 7,  5, 5});

    m_txtBaslama = tarihKutusu(f, QStringLiteral("TXT_BASLAMA_TARIHI"));
    m_txtBitis = tarihKutusu(f, QStringLiteral("TXT_BITIS_TARIHI"));
    auto* not1 = new QLabel(
        QStringLiteral(
            "Başlangıç ve Bitiş Tarihi,  XML Dosyanın Adını Oluştururken Kullanılacaktır."),
        f);
    not1->setObjectName(QStringLiteral("LBL_TARIH_NOTU"));
    not1->setWordWrap(true);
    m_chkDonem = KatkiKutucugu(f, QStringLiteral("CHK_BEYANNAME_DONEMI"),
                               QStringLiteral("Beyanname Dönemi, Başlangıç Tarihinden Alınsın"));
    // Hidden until a gathering reports a 15-14 period. Hiding does not untick it: its state still
    // comes from the settings, goes back to them, and is handed on by dosyaIstegi.
    m_chkDonem->setVisible(false);
    auto* not2 = new QLabel(
        QStringLiteral("Listede yapılan değişiklikler kaydedilmez. Kalıcı düzeltmeleri Bordro "
                       "Programının ya da Nuvri'nin \"Aylık Prim ve Hizmet Belgesi\" "
                       "bölümünde yapınız."),
        f);
    not2->setObjectName(QStringLiteral("LBL_DETAY_NOTU"));
    not2->setWordWrap(true);
    QPushButton* xml = DugmeOlustur(f, QStringLiteral("E-Beyanname XML Dosya Hazırla"),
                                    QStringLiteral("CMD_XML_HAZIRLA"));
    QPushButton* txt = DugmeOlustur(f, QStringLiteral("E-Beyanname TXT Dosya Hazırla"),
                                    QStringLiteral("CMD_EBEYANNAME_EXCEL"));
    // Opens the same dialog as the button below the pages. It needs a name of its own because
    // dugme finds one button per name.
    QPushButton* bilgiler = DugmeOlustur(f, QStringLiteral("E-BEYANNAME KURUM BİLGİLERİ"),
                                         QStringLiteral("CMD_BEYANNAME_BILGILERI_1"));
    QPushButton* kapat =
        DugmeOlustur(f, QStringLiteral("KAPAT"), QStringLiteral("CMD_DETAY_KAPAT"));

    auto* tarihler = new QHBoxLayout;
    tarihler->addWidget(KatkiEtiketli(f, QStringLiteral(" Başlangıç Tarihi"), m_txtBaslama));
    tarihler->addWidget(KatkiEtiketli(f, QStringLiteral(" Bitiş Tarihi"), m_txtBitis));
    tarihler->addWidget(not1, 1);
    auto* duzen = new QVBoxLayout(f);
    duzen->addWidget(m_sprDetay, 1);
    duzen->addLayout(tarihler);
    duzen->addWidget(m_chkDonem);
    duzen->addWidget(not2);
    duzen->addLayout(dugmeSatiri({xml, txt, bilgiler}, {kapat}));
    return f;
}

// Puts the two selection frames on one page and the detail frame on another, with the common
// controls below both. The buttons get their object names here, which baglantilariKur depends on.
void Frm_EBeyanname_Bordro_Nuvri::arayuzuKur()
{
    m_fraNuvri = nuvriCercevesi();
    m_fraBordro = bordroCercevesi();
    m_fraDetay = detayCercevesi();
    auto* secimSayfasi = new QWidget(this);
    auto* secimDuzeni = new QHBoxLayout(secimSayfasi);
    secimDuzeni->setContentsMargins(0, 0, 0, 0);
    secimDuzeni->addWidget(m_fraNuvri, 1);
    secimDuzeni->addWidget(m_fraBordro, 1);
    m_yigin = new QStackedWidget(this);
    // The selection has to be added first: detayiKapat returns to it by index 0.
    m_yigin->addWidget(secimSayfasi);
    m_yigin->addWidget(m_fraDetay);

    // Month and nature of the document lie outside the stack and stay within reach on the detail
    // page. The nature is read when a file is written, while the month then comes from the last
    // gathering.
    m_cmbAy = kutu(this, QStringLiteral("CMB_AY"));
    m_cmbMahiyet = kutu(this, QStringLiteral("CMB_BELGE_MAHIYETI"));
    m_chkOncekiAy = KatkiKutucugu(
        this, QStringLiteral("CHK_ONCEKI_AY_ADI_CIKSIN"),
        QStringLiteral("15-14 Arasında Çalışılan Kurumlar İçin, Çalışan Detayında, Hizmet "
                       "Ayı, Önceki Ay Çıksın"));
    QPushButton* goster =
        DugmeOlustur(this, QStringLiteral("E-BEYANNAME HAZIRLA"), QStringLiteral("CMD_GOSTER"));
    QPushButton* bilgiler = DugmeOlustur(this, QStringLiteral("E-BEYANNAME KURUM BİLGİLERİ"),
                                         QStringLiteral("CMD_BEYANNAME_BILGILERI"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_CIKIS"));

    auto* ortak = new QHBoxLayout;
    ortak->addWidget(KatkiEtiketli(this, QStringLiteral(" Ay Seç"), m_cmbAy));
    ortak->addWidget(KatkiEtiketli(this, QStringLiteral(" Belgenin Mahiyeti"), m_cmbMahiyet));
    ortak->addWidget(m_chkOncekiAy, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_yigin, 1);
    duzen->addLayout(ortak);
    duzen->addLayout(dugmeSatiri({goster, bilgiler}, {cikis}));
}

// Connects by object name, so it can run only after arayuzuKur. The check boxes use clicked and
// the year box activated, signals that only the user's action sends; filling the controls from
// code does not start a new listing.
void Frm_EBeyanname_Bordro_Nuvri::baglantilariKur()
{
    connect(m_chkNuvri, &QCheckBox::clicked, this, [this] { KurumListeleriniYenile(); });
    connect(m_chkBordro, &QCheckBox::clicked, this, [this] { KurumListeleriniYenile(); });
    connect(m_cmbEoYili, &QComboBox::activated, this, [this] { KurumListeleriniYenile(); });
    connect(dugme(QStringLiteral("CMD_GOSTER")), &QPushButton::clicked, this,
            [this] { BeyannameVerileriniTopla(); });
    connect(dugme(QStringLiteral("CMD_CIKIS")), &QPushButton::clicked, this, [this] { reject(); });
    for (const QString& ad :
         {QStringLiteral("CMD_BEYANNAME_BILGILERI"), QStringLiteral("CMD_BEYANNAME_BILGILERI_1")})
        connect(dugme(ad), &QPushButton::clicked, this, [this] { kurumBilgileriniGoster(); });
    connect(dugme(QStringLiteral("CMD_DETAY_KAPAT")), &QPushButton::clicked, this,
            [this] { detayiKapat(); });
    connect(dugme(QStringLiteral("CMD_SEC_Nuvri")), &QPushButton::clicked, this,
            [this] { klasorSec(false); });
    connect(dugme(QStringLiteral("CMD_SEC_BORDRO")), &QPushButton::clicked, this,
            [this] { klasorSec(true); });
    const QList<QPair<QString, grid::SpreadGrid*>> isaretler{
        {QStringLiteral("1_Nuvri"), m_sprBelge},
        {QStringLiteral("2_Nuvri"), m_sprOkul},
        {QStringLiteral("1_BORDRO"), m_sprPersonel},
        {QStringLiteral("2_BORDRO"), m_sprBirim}};
    for (const auto& [ek, izgara] : isaretler) {
        // A plain copy for the lambdas, since a structured binding cannot be captured in a lambda
        // before C++20.
        grid::SpreadGrid* g = izgara;
        connect(dugme(QStringLiteral("picSelect") + ek), &QPushButton::clicked, this,
                [this, g] { hepsiniIsaretle(g, true); });
        connect(dugme(QStringLiteral("picDeselect") + ek), &QPushButton::clicked, this,
                [this, g] { hepsiniIsaretle(g, false); });
    }
    // The request is put together at the click, so the file gets the grid, the dates and the
    // nature as they stand at that moment.
    connect(dugme(QStringLiteral("CMD_XML_HAZIRLA")), &QPushButton::clicked, this,
            [this] { BeyannameXmlYaz(dosyaIstegi()); });
    connect(dugme(QStringLiteral("CMD_EBEYANNAME_EXCEL")), &QPushButton::clicked, this,
            [this] { BeyannameTxtYaz(dosyaIstegi()); });
}

// Writes the tick column as "1" or "0", the texts that secim and kurumSatirlari compare with. An
// empty grid has no rows and is left as it is.
void Frm_EBeyanname_Bordro_Nuvri::hepsiniIsaretle(grid::SpreadGrid* izgara, bool isaretli)
{
    for (int r = 1; r <= izgara->maxRows(); ++r)
        izgara->setText(r, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

// Brings the window to its starting state: folders and options from the settings, empty lists.
// Schools, units and months are read only when the user ticks a side. While m_yukleniyor is set,
// KurumListeleriniYenile returns at once.
void Frm_EBeyanname_Bordro_Nuvri::ListeleriHazirla()
{
    m_yukleniyor = true;
    AyarlariOku();
    m_cmbAy->clear();
    m_cmbEoYili->clear();
    m_sprOkul->setMaxRows(0);
    m_sprBirim->setMaxRows(0);
    m_sprDetay->setMaxRows(0);
    m_aylarDolu = false;
    m_cmbMahiyet->clear();
    // The order is part of the result, because the position and not the text goes into the file
    // request: 0 for ASIL, 1 for EK, 2 for İPTAL.
    m_cmbMahiyet->addItems(
        {QStringLiteral("1- ASIL"), QStringLiteral("2- EK"), QStringLiteral("3- İPTAL")});
    m_cmbMahiyet->setCurrentIndex(0);
    m_yukleniyor = false;
}

void Frm_EBeyanname_Bordro_Nuvri::AyarlariOku()
{
    const TopluBeyanAyarlari a = TopluBeyanAyarlariniOku(TopluBeyanAyarDosyasi());
    m_txtNuvri->setText(a.nuvriDizini);
    m_txtBordro->setText(a.bordroDizini);
    m_chkOncekiAy->setChecked(a.oncekiAyAdi);
    m_chkDonem->setChecked(a.beyannameDonemi);
    // This has to follow the saved values, since it replaces one of them: the side that belongs to
    // the running program always gets the program's own folder, and only the other side keeps the
    // saved one.
    if (PRG_Nuvri)
        m_txtNuvri->setText(oturum().gProgramYolu);
    else
        m_txtBordro->setText(oturum().gProgramYolu);
}

// Runs when a gathering is started and when the window closes. The values are given by position:
// both folders, then the previous month option, then the period option.
void Frm_EBeyanname_Bordro_Nuvri::AyarlariYaz() const
{
    // A settings file that cannot be written keeps its earlier values; nothing else depends on it.
    TopluBeyanAyarlariniYaz(TopluBeyanAyarDosyasi(),
                            {m_txtNuvri->text().trimmed(), m_txtBordro->text().trimmed(),
                             m_chkOncekiAy->isChecked(), m_chkDonem->isChecked()});
}

// Empties months, schools and units and reads them anew. The schools go first: they may fill the
// month list, whose month the units are then read for, and they set m_yil, which the units leave
// alone once it is not 0.
void Frm_EBeyanname_Bordro_Nuvri::KurumListeleriniYenile()
{
    if (m_yukleniyor)
        return;
    m_cmbAy->clear();
    m_sprOkul->setMaxRows(0);
    m_sprBirim->setMaxRows(0);
    // Opens the month list for the first side that has something to write; aylariYaz closes it
    // again, so the second side does not replace the months of the first.
    m_aylarDolu = false;
    m_yil = 0;
    m_ay = 0;
    OkullariListele();
    BordroBirimleriniListele();
}

// Callers test m_aylarDolu before they come here; the test is not repeated, and a call always
// replaces the entries.
void Frm_EBeyanname_Bordro_Nuvri::aylariYaz(const AyListesi& aylar)
{
    m_cmbAy->clear();
    m_cmbAy->addItems(aylar.girisler);
    m_cmbAy->setCurrentIndex(aylar.secili);
    m_aylarDolu = true;
}

// The order of the texts is the column order, and kurumSatirlari reads it back by the same
// numbers. The separate extra-lesson value is added only for the unit grid with its sixth column.
void Frm_EBeyanname_Bordro_Nuvri::kurumSatirlariniYaz(grid::SpreadGrid* izgara,
                                                      const QList<TopluKurumSatiri>& satirlar)
{
    QList<QStringList> metinler;
    for (const TopluKurumSatiri& k : satirlar) {
        QStringList s{k.isaretli ? QStringLiteral("1") : QStringLiteral("0"), k.no, k.ad, k.sgkNo,
                      k.onbesOnDort};
        if (izgara->maxCols() >= 6)
            s << k.ekDersAyri;
        metinler << s;
    }
    KatkiSatirlariniYaz(izgara, metinler);
}

// Returns the unticked rows as well, with isaretli false; leaving them out is up to the receiver.
// For the school grid ekDersAyri keeps its default.
QList<TopluKurumSatiri>
Frm_EBeyanname_Bordro_Nuvri::kurumSatirlari(const grid::SpreadGrid* izgara) const
{
    QList<TopluKurumSatiri> satirlar;
    for (int r = 1; r <= izgara->maxRows(); ++r) {
        TopluKurumSatiri k;
        k.isaretli = izgara->text(r, 1).trimmed() == u"1";
        k.no = izgara->text(r, 2).trimmed();
        k.ad = izgara->text(r, 3).trimmed();
        k.sgkNo = izgara->text(r, 4).trimmed();
        k.onbesOnDort = izgara->text(r, 5).trimmed();
        if (izgara->maxCols() >= 6)
            k.ekDersAyri = izgara->text(r, 6).trimmed();
        satirlar << k;
    }
    return satirlar;
}

// Does nothing when the side is unticked, its folder is empty or the session has no school year;
// the grid then stays as empty as KurumListeleriniYenile left it.
void Frm_EBeyanname_Bordro_Nuvri::OkullariListele()
{
    const QString dizin = m_txtNuvri->text().trimmed();
    if (!m_chkNuvri->isChecked() || dizin.isEmpty() || EO_YILI.trimmed().isEmpty())
        return;
    // The school year the clerk chose stays chosen; the list is always the three years around
    // the working one.
    const QString secili = m_cmbEoYili->currentText();
    // Keeps KurumListeleriniYenile from running into itself while the year box is emptied and
    // filled again.
    m_yukleniyor = true;
    const QStringList yillar = DersYillariCevresi(EO_YILI.trimmed());
    m_cmbEoYili->clear();
    m_cmbEoYili->addItems(yillar);
    const int eskiSira = static_cast<int>(yillar.indexOf(secili));
    // On the first listing the box was empty, nothing is found and the middle one of three years,
    // index 1, is chosen. A list of another length starts with its first entry.
    m_cmbEoYili->setCurrentIndex(eskiSira >= 0 ? eskiSira : (yillar.size() == 3 ? 1 : 0));
    m_yukleniyor = false;
    const QString dersYili = m_cmbEoYili->currentText();
    if (dersYili.isEmpty())
        return;
    // The first four characters are the starting year: a text that begins with 2023 gives 2023. A
    // value other than 0 also tells BordroBirimleriniListele that the year is already set.
    m_yil = dersYili.left(4).toInt();
    // The namespace is needed, because inside the class the plain name means the member function
    // without parameters.
    const OkulListesi liste = nuvri::OkullariListele(dizin, dersYili, m_yil);
    if (!liste.kurumUygun)
        return;
    // The desk's saved layout of the type grid when there is one; every type ticked either way.
    BelgeTuruDuzeniYukle(*m_sprBelge);
    hepsiniIsaretle(m_sprBelge, true);
    kurumSatirlariniYaz(m_sprOkul, liste.okullar);
    if (liste.aylarOkundu && !m_aylarDolu)
        aylariYaz(AylariListele(liste.aylar, true, BORDRO_YIL, BORDRO_AY));
}

// Reads the units and the data of the personnel types for one month. It relies on OkullariListele
// having run before, both for the month box and for m_yil.
void Frm_EBeyanname_Bordro_Nuvri::BordroBirimleriniListele()
{
    const QString dizin = m_txtBordro->text().trimmed();
    if (!m_chkBordro->isChecked() || dizin.isEmpty())
        return;
    // The units are read for the month the list shows, else for the working month; never for
    // month 0.
    YilAy ay = AyGirisiniCoz(m_cmbAy->currentText());
    if (ay.yil == 0)
        ay = {BORDRO_YIL, BORDRO_AY};
    // The codes are sent in row order, and the answer is used by the same position below.
    // personelTurleri therefore needs an entry for each row, as at(r - 1) must not go past the
    // end.
    QList<int> kodlar;
    for (int r = 1; r <= m_sprPersonel->maxRows(); ++r)
        kodlar << m_sprPersonel->text(r, 2).toInt();
    const BordroListesi liste = nuvri::BordroBirimleriniListele(dizin, ay.yil, ay.ay, kodlar);
    // Leaves before anything is changed: year, personnel rows and units stay as they were.
    if (!liste.sabitUygun)
        return;
    // Applies when the schools have set no year, as with the payroll side alone. Units read for
    // month 3 of 2024 then give m_yil = 2024 and m_ay = 3.
    if (m_yil == 0) {
        m_yil = ay.yil;
        m_ay = ay.ay;
    }
    m_sprPersonel->setColumnComboItems(5, liste.belgeTuruGirisleri);
    for (int r = 1; r <= m_sprPersonel->maxRows(); ++r) {
        const PersonelTuruBilgisi& b = liste.personelTurleri.at(r - 1);
        m_sprPersonel->setText(r, 4, b.kanunNo);
        m_sprPersonel->setText(r, 5, b.belgeTuruGirisi);
    }
    kurumSatirlariniYaz(m_sprBirim, liste.birimler);
    // Without units no months are offered. The empty list and false stand in place of the months
    // read from the schools; the working month is passed in both cases.
    if (!liste.birimler.isEmpty() && !m_aylarDolu)
        aylariYaz(AylariListele({}, false, BORDRO_YIL, BORDRO_AY));
    if (!liste.atlananlar.isEmpty())
        ui::messageBox(
            QStringLiteral(
                "Numarası yalnız rakamlardan oluşmayan bordro birimleri listelenmedi:\n") +
                liste.atlananlar.join(u'\n'),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// Takes a snapshot of the controls, so the gathering itself needs no widget. Unticked rows go
// along with their mark. Year 0 means that no month was chosen, which the caller has to check.
TopluBeyanSecimi Frm_EBeyanname_Bordro_Nuvri::secim() const
{
    TopluBeyanSecimi s;
    s.nuvri = m_chkNuvri->isChecked();
    s.bordro = m_chkBordro->isChecked();
    s.nuvriDizini = m_txtNuvri->text().trimmed();
    s.bordroDizini = m_txtBordro->text().trimmed();
    s.dersYili = m_cmbEoYili->currentText();
    s.okullar = kurumSatirlari(m_sprOkul);
    s.birimler = kurumSatirlari(m_sprBirim);
    for (int r = 1; r <= m_sprBelge->maxRows(); ++r)
        s.belgeTurleri << OgrenciBelgeTuru{
            m_sprBelge->text(r, 1).trimmed() == u"1", m_sprBelge->text(r, 2).trimmed(),
            m_sprBelge->text(r, 3).trimmed(), m_sprBelge->text(r, 4).trimmed()};
    for (int r = 1; r <= m_sprPersonel->maxRows(); ++r)
        s.personelTurleri << PersonelTuru{
            m_sprPersonel->text(r, 1).trimmed() == u"1",
            m_sprPersonel->text(r, 2).trimmed().toInt(), m_sprPersonel->text(r, 3).trimmed(),
            m_sprPersonel->text(r, 4).trimmed(), m_sprPersonel->text(r, 5)};
    // The names contain a letter outside ASCII, hence the UTF-16 literals. Each must match its box
    // in bordroCercevesi exactly, because the pointer that odemeKutusu returns is used untested.
    const auto kutuIsaretli = [this](const char16_t* ad) {
        return odemeKutusu(QString::fromUtf16(ad))->isChecked();
    };
    // Filled by position, in the same order as the boxes: Maaş, Ek Ders, Kıstel, Fark, F.Mesai,
    // Eğitim Ödeneği.
    s.odemeler = {kutuIsaretli(u"Chk_Maas"),   kutuIsaretli(u"chk_EkDers"),
                  kutuIsaretli(u"Chk_Kıstel"), kutuIsaretli(u"chk_Fark"),
                  kutuIsaretli(u"Chk_FMesai"), kutuIsaretli(u"Chk_EOdenegi")};
    // Collects the months left out, not those taken. Before the first gathering the list is empty,
    // so nothing is excluded; with three months listed and two selected the set holds the third
    // one alone.
    for (int i = 0; i < m_cmbFark->count(); ++i)
        if (!m_cmbFark->item(i)->isSelected())
            s.haricFarkAylari.insert(m_cmbFark->item(i)->data(Qt::UserRole).toInt());
    const YilAy ay = AyGirisiniCoz(m_cmbAy->currentText());
    s.yil = ay.yil;
    s.ay = ay.ay;
    s.oncekiAyAdi = m_chkOncekiAy->isChecked();
    return s;
}

// Takes the selection, reads the declaration constants, gathers the rows and shows them on the
// detail page. The settings are saved first, even when no side is ticked or no month is chosen and
// the rest is not done.
void Frm_EBeyanname_Bordro_Nuvri::BeyannameVerileriniTopla()
{
    AyarlariYaz();
    if (!m_chkNuvri->isChecked() && !m_chkBordro->isChecked())
        return;
    const TopluBeyanSecimi s = secim();
    if (s.yil == 0) {
        ui::messageBox(QStringLiteral("Lütfen beyanname ayını seçiniz."), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    m_yigin->setCurrentWidget(m_fraDetay);
    m_chkDonem->setVisible(false);
    {
        // The inner block limits the busy cursor's life, so it is gone before the list of missing
        // items is shown at the end.
        ui::BusyCursor bekle;
        m_sprDetay->setMaxRows(0);
        // The declaration constants come from this program's Kurum.mdb, which the window opens
        // itself when it is not open yet.
        kurumuAc();
        // A failed read is told to the user but does not stop the gathering, which goes on with
        // the declaration data as it stands.
        try {
            BeyannameSabitleriniOku();
        } catch (const db::Error& e) {
            ui::messageBox(QStringLiteral("E-beyanname kurum bilgileri okunamadı:\n") + e.message(),
                           ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        }
        m_sonuc = nuvri::BeyannameVerileriniTopla(s);
        // Stored after the constants are read, since a later read may touch the same shared data;
        // kurumBilgileriniGoster keeps these totals across its own read for that reason.
        gBeyanname().BelgeToplamlari = m_sonuc.toplamlar;
        // Year and month of the gathered rows are kept for the files. Choosing another month below
        // the detail page does not change them until the next gathering.
        m_yil = s.yil;
        m_ay = s.ay;
        KatkiSatirlariniYaz(m_sprDetay, m_sonuc.satirlar);
        kurumSatirlariniYaz(m_sprBirim, m_sonuc.birimler);
        m_txtBaslama->setDate(m_sonuc.baslama);
        m_txtBitis->setDate(m_sonuc.bitis);
        m_chkDonem->setVisible(m_sonuc.donem1514);
        // With Fark unticked the old list and its selection stay, and secim keeps reading them.
        if (s.odemeler.fark) {
            m_cmbFark->clear();
            for (const FarkAyi& f : m_sonuc.farkAylari) {
                // Giving the list as parent appends the item. That has to happen before
                // setSelected, which has an effect only on an item that is in a list.
                auto* oge = new QListWidgetItem(f.giris, m_cmbFark);
                oge->setData(Qt::UserRole, f.farkAyi);
                // A month the user had deselected stays deselected in the new list, while one that
                // appears for the first time starts selected.
                oge->setSelected(!s.haricFarkAylari.contains(f.farkAyi));
            }
            // Makes the first row current without touching the selection just restored; the usual
            // call would select it as well.
            if (m_cmbFark->count() > 0)
                m_cmbFark->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        }
    }
    // The rows that could be gathered stay on the page and can still be written; the message names
    // what is absent from them.
    if (!m_sonuc.eksikler.isEmpty())
        ui::messageBox(
            QStringLiteral("Aşağıdakiler beyannameye alınamadı; beyanname eksiktir:\n\n") +
                m_sonuc.eksikler.join(u'\n'),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// Joins three sources: the shared declaration data, the year and month of the last gathering, and
// the present contents of the detail page. It is meaningful only after a gathering, which is what
// leads to the page with the file buttons.
TopluBeyanDosyaIstegi Frm_EBeyanname_Bordro_Nuvri::dosyaIstegi() const
{
    TopluBeyanDosyaIstegi istek;
    istek.beyanname = gBeyanname();
    // Read from the grid and not from m_sonuc, so the user's corrections get into the file.
    istek.satirlar = DetaySatirlari();
    istek.belgeMahiyetiSirasi = m_cmbMahiyet->currentIndex();
    istek.yil = m_yil;
    istek.ay = m_ay;
    istek.donemBaslangictan = m_chkDonem->isChecked();
    istek.baslama = m_txtBaslama->date();
    istek.bitis = m_txtBitis->date();
    return istek;
}

QList<TopluBeyanSatiri> Frm_EBeyanname_Bordro_Nuvri::DetaySatirlari() const
{
    QList<TopluBeyanSatiri> satirlar;
    for (int r = 1; r <= m_sprDetay->maxRows(); ++r)
        satirlar << KatkiSatirMetinleri(*m_sprDetay, r);
    return satirlar;
}

// Opens the database before the dialog and reads the constants again after it, however the dialog
// was closed.
void Frm_EBeyanname_Bordro_Nuvri::kurumBilgileriniGoster()
{
    kurumuAc();
    Frm_BeyannameBilgileri pencere(this);
    pencere.exec();
    // What was saved there counts for the next file at once; the gathering's totals stay.
    const auto toplamlar = gBeyanname().BelgeToplamlari;
    try {
        BeyannameSabitleriniOku();
    } catch (const db::Error&) {
        // The next gathering reports it.
    }
    // Put back after a failed read too, so the files go on carrying the totals that belong to the
    // rows on the detail page.
    gBeyanname().BelgeToplamlari = toplamlar;
}

// Only turns the page; rows, dates and m_sonuc stay until the next gathering replaces them.
void Frm_EBeyanname_Bordro_Nuvri::detayiKapat()
{
    m_yigin->setCurrentIndex(0);
}

// The condition is true for the host's own side: with PRG_Nuvri set, bordro == false matches
// !PRG_Nuvri and the Nuvri folder is reset to the program's; without it the same holds for the
// payroll folder. The other side gets the folder dialog.
void Frm_EBeyanname_Bordro_Nuvri::klasorSec(bool bordro)
{
    // The folder of the program that hosts the window is the program folder itself.
    if (bordro == !PRG_Nuvri) {
        (bordro ? m_txtBordro : m_txtNuvri)->setText(oturum().gProgramYolu);
        return;
    }
    Frm_KlasorSec secici(this);
    secici.exec();
    // The dialog leaves its result in the shared helper results, not in a return value. An empty
    // one keeps the folder that was there.
    const QString klasor = yardimciSonuclar().gSecilenKlasor;
    if (!klasor.isEmpty())
        (bordro ? m_txtBordro : m_txtNuvri)->setText(klasor);
}

// Opens the database only when nobody has yet, and notes it. A database found open belongs to
// someone else, so the flag stays unset and reject does not close it.
void Frm_EBeyanname_Bordro_Nuvri::kurumuAc()
{
    if (acikVeritabanlari().gKurumDb)
        return;
    VeritabaniAc();
    m_veritabaniniActi = true;
}

// Besides ÇIKIŞ, Qt brings Esc and the title bar's close button here as well, so the settings are
// saved and the database given back on those ways too.
void Frm_EBeyanname_Bordro_Nuvri::reject()
{
    AyarlariYaz();
    // What the window opened itself it closes again.
    if (m_veritabaniniActi) {
        VeritabaniKapat();
        // Cleared so that a second call cannot close a database that somebody else has opened in
        // the meantime.
        m_veritabaniniActi = false;
    }
    QDialog::reject();
}

} // namespace nuvri
