// The declaration desk: its controls and their wiring. What the buttons do is in
// Frm_SGK_XML_Olusturma_Islemler.cpp.
#include "insurance/declaration/Frm_SGK_XML_Olusturma.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "insurance/SgkKodlari.h"
#include "insurance/declaration/BeyannameAyarlari.h"
#include "insurance/declaration/BeyannameDosyaDugmeleri.h"
#include "insurance/declaration/BeyannameCiktiDugmeleri.h"
#include "insurance/declaration/OgrenciSayilari.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/statustools/PencereParcalari.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// The object name is set only when one is given, so plain captions stay unnamed and only the
// labels that code or tests may look up carry a name.
QLabel* etiket(QWidget* ust, const QString& metin, const QString& ad = QString())
{
    auto* e = new QLabel(metin, ust);
    if (!ad.isEmpty())
        e->setObjectName(ad);
    return e;
}

// Creates an empty combo whose width follows `karakter`, not its longest entry. The size policy
// matters for the reason lists: with a content-based width, one long reason would stretch the
// whole choice column.
QComboBox* secimKutusu(QWidget* ust, const QString& ad, int karakter)
{
    auto* c = new QComboBox(ust);
    c->setObjectName(ad);
    c->setMinimumContentsLength(karakter);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// A floating frame: framed and filled, so that it reads above what it covers.
QGroupBox* cerceve(QWidget* ust, const QString& baslik, const QString& ad)
{
    // The frame gets `ust` as parent but no place in any layout. It therefore floats over the
    // other controls, and whoever shows it must also give it a position.
    auto* c = new QGroupBox(baslik, ust);
    c->setObjectName(ad);
    // The `#%1` selector ties the style to this one box. Without it the group boxes nested inside
    // a frame, such as FraSira and Frame1, would take on the same border and title colour. A
    // single arg() call fills every %1.
    c->setStyleSheet(QStringLiteral("QGroupBox#%1 { background: palette(window); border: 2px solid rgb(0, 0, 160); "
                                    "margin-top: 0px; padding-top: 22px; font-weight: bold; } "
                                    "QGroupBox#%1::title { subcontrol-origin: padding; left: 8px; top: 4px; "
                                    "color: rgb(0, 0, 160); }")
                         .arg(ad));
    // Frames start hidden, so opening the window shows only the main area. Closing one later only
    // hides it again, and its controls live on with their contents.
    c->hide();
    return c;
}

// The pair of overlapping buttons that ticks or clears column `kolon` of every row.
QStackedWidget* isaretCifti(QWidget* ust, int no, grid::SpreadGrid* izgara, int kolon = 1, const QString& ek = QString())
{
    // The names are built from the number and the suffix: no = 2 with ek = "_3" gives picSelect2_3
    // and picDeselect2_3. The suffix keeps names unique where the same number serves several
    // pages.
    QStackedWidget* cift = sgkaraclari::isaretCifti(ust, QStringLiteral("picSelect%1%2").arg(no).arg(ek),
                                                    QStringLiteral("picDeselect%1%2").arg(no).arg(ek), izgara, kolon);
    // The width is fixed from page 1, the clearing button, plus 8 pixels of slack, so that the
    // stack does not stretch with its layout cell.
    cift->setFixedWidth(cift->widget(1)->sizeHint().width() + 8);
    return cift;
}

// Builds one student grid with the declaration's columns. The seven tab grids and the two hidden
// print grids all come from here, so a column number from beyanname::kolon means the same thing in
// each of them.
grid::SpreadGrid* ogrenciIzgarasi(QWidget* ust, const QString& ad)
{
    using namespace beyanname::kolon;
    // There is one width per column, 33 in all, in the order of Basliklar(). A column added,
    // removed or moved there needs the same change here, otherwise the widths shift onto the wrong
    // columns.
    static const QList<double> genislik{9, 12, 12, 12, 4, 7, 7, 5, 3, 2, 6, 5, 7, 6, 6, 6, 8, 10, 8, 8, 8, 9,
                                        22, 28, 12, 24, 12, 26, 10, 10, 6, 8, 10};
    grid::SpreadGrid* g = SutunluListeIzgarasi(ust, ad, Basliklar(), genislik);
    g->setColumnType(Isaret, grid::CellType::Check);
    g->setColumnType(EksikGunNedeni, grid::CellType::Combo);
    g->setColumnType(IstenCikisNedeni, grid::CellType::Combo);
    g->setColumnType(IstirahatCalismadi, grid::CellType::Combo);
    g->setColumnComboItems(EksikGunNedeni, EksikGunNedenleri());
    g->setColumnComboItems(IstenCikisNedeni, IstenCikisNedenleri());
    g->setColumnComboItems(IstirahatCalismadi, IstirahatSecenekleri());
    // Student numbers are held as text; sorted as text, "10" would come before "9".
    g->setColumnSortsAsNumber(OgrenciNo, true);
    g->setMaxRows(0);
    return g;
}

// Makes a narrow box for a percentage. It sets no validator, so code reading the rate must cope
// with empty or non-numeric text.
QLineEdit* oranKutusu(QWidget* ust, const QString& ad)
{
    QLineEdit* k = KutuOlustur(ust, ad);
    k->setMaximumWidth(90);
    return k;
}

} // namespace

// Builds the controls first and fills them last. Each control has a Qt parent and is freed with
// the window, so the members are plain pointers that must not be deleted separately. They stay
// null until their builder has run, which fixes the order of the calls below.
Frm_SGK_XML_Olusturma::Frm_SGK_XML_Olusturma(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_SGK_XML_Olusturma"));
    setWindowTitle(QStringLiteral("SGK XML OLUŞTURMA"));
    setModal(true);
    // Only the minimise and maximise hints are removed; the other flags of the dialog are kept.
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);

    auto* duzen = new QVBoxLayout(this);
    auto* baslik = etiket(this, QStringLiteral("SGK Aylık Prim ve Hizmet Belgesi (E-BİLDİRGE XML OLUŞTURMA)"),
                          QStringLiteral("lblBaslik"));
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt; color: rgb(0, 0, 160);"));
    duzen->addWidget(baslik);
    // One widget holds both the choices and the tabs, so they can be handled as a unit. The
    // floating frames are children of the window instead, so disabling or hiding this area does
    // not touch them.
    m_anaAlan = new QWidget(this);
    m_anaAlan->setObjectName(QStringLiteral("FraHizmetBalgesi"));
    auto* anaDuzen = new QVBoxLayout(m_anaAlan);
    anaDuzen->setContentsMargins(0, 0, 0, 0);
    anaDuzen->addWidget(secimAlaniKur());
    // The stretch factor gives spare height to the student tabs, while the choices above keep the
    // height they need.
    anaDuzen->addWidget(sekmeleriKur(), 1);
    duzen->addWidget(m_anaAlan, 1);

    hataCercevesiKur();
    kontrolCercevesiKur();
    sayimCercevesiKur();
    aciklamaCercevesiKur();
    BeyannameDosyaDugmeleriniBagla(*this);

    // The hidden print grids receive rows before the premium documents print.
    m_liste = ogrenciIzgarasi(this, QStringLiteral("SPR_LISTE"));
    m_liste->hide();
    m_eksikGunListesi = ogrenciIzgarasi(this, QStringLiteral("sprEksikGun"));
    m_eksikGunListesi->hide();
    BeyannameCiktiDugmeleriniBagla(*this);

    PencereBoyutu(this, 1440, 860);
    // Runs last, when every control above has been created and connected. Signals raised while it
    // fills the lists already reach the handlers, which is why some of those test m_yukleniyor.
    Form_Load();
}

// Builds the three lists, the choices of the run and the action buttons on one widget and returns
// it for the caller to place. The lists depend on each other: a tick in the school or document
// type list makes SiniflariListele rebuild the class list.
QWidget* Frm_SGK_XML_Olusturma::secimAlaniKur()
{
    auto* alan = new QWidget(this);
    auto* duzen = new QGridLayout(alan);
    duzen->setContentsMargins(0, 0, 0, 0);

    m_kurum = SutunluListeIzgarasi(alan, QStringLiteral("SP_Kurum"),
                                   {QStringLiteral("."), QStringLiteral("Kurumlar"), QStringLiteral("Kurum Kodu")},
                                   {3, 24, 9}, true);
    m_kurum->setMaxRows(0);
    // While m_yukleniyor is set, ticks placed by code do not rebuild the class list each time. Row
    // 0 is left out because data rows count from 1.
    connect(m_kurum, &grid::SpreadGrid::buttonClicked, this, [this](int satir, int) {
        if (!m_yukleniyor && satir != 0)
            SiniflariListele();
    });
    QStackedWidget* okulCifti = isaretCifti(alan, 1, m_kurum);
    // This adds to whatever isaretCifti has already connected to the button. Qt calls slots in the
    // order they were connected, so this one runs after the helper's. Page 0 of the pair must be a
    // QPushButton, since the cast gives null for anything else.
    connect(qobject_cast<QPushButton*>(okulCifti->widget(0)), &QPushButton::clicked, this, [this] { SiniflariListele(); });
    // With no school marked there are no classes to offer, so the list is emptied directly instead
    // of being built again. The lambda reads m_sinif when clicked, so it does no harm that the
    // class grid is created only further down.
    connect(qobject_cast<QPushButton*>(okulCifti->widget(1)), &QPushButton::clicked, this, [this] { m_sinif->setMaxRows(0); });

    m_belgeTuru = SutunluListeIzgarasi(
        alan, QStringLiteral("SPR_BELGE_TURU"),
        {QStringLiteral("."), QStringLiteral("Kod"), QStringLiteral("Belge Türü"), QStringLiteral("Kanun No")}, {3, 5, 32, 9},
        true);
    BelgeTuruIzgarasiniHazirla(*m_belgeTuru);
    // Set after the shared preparation of the grid, so that this type is the one that holds for
    // "Kanun No".
    m_belgeTuru->setColumnType(4, grid::CellType::Text);
    // Document types also decide which classes are listed, so a tick here rebuilds them under the
    // same loading guard as the schools.
    connect(m_belgeTuru, &grid::SpreadGrid::buttonClicked, this, [this](int, int) {
        if (!m_yukleniyor)
            SiniflariListele();
    });
    QStackedWidget* turCifti = isaretCifti(alan, 4, m_belgeTuru);

    m_sinif = SutunluListeIzgarasi(alan, QStringLiteral("SPR_SINIF"),
                                   {QStringLiteral("."), QStringLiteral("Sınıflar"), QStringLiteral("Sigorta Kolu"),
                                    QStringLiteral("Sigorta Kolu Kod")},
                                   {3, 8, 17, 14}, true);
    m_sinif->setMaxRows(0);
    QStackedWidget* sinifCifti = isaretCifti(alan, 3, m_sinif);

    // The choices of the run and the files.
    auto* secimler = new QGridLayout;
    QPushButton* aySec = DugmeOlustur(alan, QStringLiteral("Ay Seç"), QStringLiteral("cmdAySec"));
    connect(aySec, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::AySec);
    m_secilenAy = etiket(alan, QString(), QStringLiteral("secilen_ay"));
    m_secilenAy->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(192, 0, 0);"));
    m_ayKod = KutuOlustur(alan, QStringLiteral("aykod"));
    m_yil = KutuOlustur(alan, QStringLiteral("wyil"));
    // The limit also cuts text set by code, not only typed text: a month must fit in two
    // characters and a year in four.
    m_ayKod->setMaxLength(2);
    m_yil->setMaxLength(4);
    // Both boxes are read-only: the clerk changes the working month through "Ay Seç" and cannot
    // type one that disagrees with the label beside them.
    for (QLineEdit* k : {m_ayKod, m_yil}) {
        k->setReadOnly(true);
        k->setMaximumWidth(70);
    }
    m_mahiyet = secimKutusu(alan, QStringLiteral("CMB_BELGE_MAHIYETI"), 8);
    m_tahakkuk = secimKutusu(alan, QStringLiteral("CMB_TAHAKKUK_NEDENI"), 4);
    // The reasons are long; the list shows them whole and the tip repeats the chosen one.
    m_cikisNedeni = secimKutusu(alan, QStringLiteral("cmbIstenCikisNedeni"), 16);
    m_eksikGunNedeni = secimKutusu(alan, QStringLiteral("cmbEksikGunNedeni"), 16);
    for (QComboBox* c : {m_cikisNedeni, m_eksikGunNedeni})
        connect(c, &QComboBox::currentTextChanged, c, &QComboBox::setToolTip);
    m_sadeceIzinli = new QCheckBox(QStringLiteral("Sadece İzinli İse Eksik Gün\nNedeni Seçilen Çıksın"), alan);
    m_sadeceIzinli->setObjectName(QStringLiteral("CHK_EKSIK_GUN"));
    m_eksikGunEtiketi = etiket(alan, QStringLiteral(" Eksik Gün Nedeni"), QStringLiteral("LBL_EKSIK_GUN"));
    // The missing-day reason can be edited only while this box is ticked. toggled fires only on a
    // real change, so calling setChecked(false) on an unticked box leaves the label and the combo
    // as they are.
    connect(m_sadeceIzinli, &QCheckBox::toggled, this, [this](bool secili) {
        m_eksikGunEtiketi->setEnabled(secili);
        m_eksikGunNedeni->setEnabled(secili);
    });
    m_oncekiAy = new QCheckBox(QStringLiteral("İşlem Ayı Bir Önceki Ay Çıksın"), alan);
    m_oncekiAy->setObjectName(QStringLiteral("CHK_ONCEKI_AY_CIKSIN"));
    m_toplamPek = new QCheckBox(
        QStringLiteral("Sigorta Primleri Listesinde Prim Toplamları\nToplam PEK Üzerinden Hesaplansın"), alan);
    m_toplamPek->setObjectName(QStringLiteral("ChkToplamPek"));
    m_ilkKisi = KutuOlustur(alan, QStringLiteral("TxtIlkKisiSayisi"));
    m_ilkKisi->setMaximumWidth(70);
    // This box is hidden and gets no place in the layout below; it only holds a text for code to
    // read or set.
    m_isyeriNo = KutuOlustur(alan, QStringLiteral("txt_isyerino"));
    m_isyeriNo->hide();

    // r is the current row. The last item of each row uses r++, so a caption and its field share a
    // row and the next statement starts a new one. The month takes row 0 and the first-page count
    // row 8, which leaves r at 9 for the empty stretch row that pushes everything up.
    int r = 0;
    secimler->addWidget(aySec, r, 0);
    auto* ay = new QHBoxLayout;
    ay->addWidget(m_secilenAy, 1);
    ay->addWidget(m_ayKod);
    ay->addWidget(m_yil);
    secimler->addLayout(ay, r++, 1);
    secimler->addWidget(etiket(alan, QStringLiteral(" Belge Mahiyeti")), r, 0);
    secimler->addWidget(m_mahiyet, r++, 1, Qt::AlignLeft);
    secimler->addWidget(etiket(alan, QStringLiteral(" Tahakkuk Nedeni")), r, 0);
    secimler->addWidget(m_tahakkuk, r++, 1, Qt::AlignLeft);
    secimler->addWidget(etiket(alan, QStringLiteral(" İşten Çıkış Nedeni")), r, 0);
    secimler->addWidget(m_cikisNedeni, r++, 1);
    secimler->addWidget(m_sadeceIzinli, r++, 0, 1, 2);
    secimler->addWidget(m_eksikGunEtiketi, r, 0);
    secimler->addWidget(m_eksikGunNedeni, r++, 1);
    secimler->addWidget(m_oncekiAy, r++, 0, 1, 2);
    secimler->addWidget(m_toplamPek, r++, 0, 1, 2);
    auto* ilkKisi = new QHBoxLayout;
    ilkKisi->addWidget(etiket(alan, QStringLiteral("Prim ve Hizmet Belgesinin İlk\nSayfadaki  Kişi Sayısı : ")));
    ilkKisi->addWidget(m_ilkKisi);
    ilkKisi->addStretch();
    secimler->addLayout(ilkKisi, r++, 0, 1, 2);
    secimler->setRowStretch(r, 1);

    // The actions, in two rows under the lists, so that the desk fits a small screen.
    auto* dugmeler = new QGridLayout;
    int sira = 0;
    // Creates a button, connects it and places it by call order, four to a row: the fifth has sira
    // = 4 and lands in row 1, column 0. Reordering the calls moves the buttons, and a ninth would
    // open a third row. `yuva` may be a member function or a lambda. The reference captures are
    // fine because the helper is used only inside this method.
    const auto dugme = [&](const QString& baslik, const QString& ad, auto yuva) {
        QPushButton* d = DugmeOlustur(alan, baslik, ad);
        connect(d, &QPushButton::clicked, this, yuva);
        dugmeler->addWidget(d, sira / 4, sira % 4);
        ++sira;
        return d;
    };
    dugme(QStringLiteral("ÖĞRENCİLERİ GÖSTER"), QStringLiteral("CMD_SGK_GOSTER"), &Frm_SGK_XML_Olusturma::OgrencileriGoster);
    dugme(QStringLiteral("SGK ÖĞRENCİ SAYILARI KONTROLÜ"), QStringLiteral("CMD_KONTROL"),
          &Frm_SGK_XML_Olusturma::SayilariKontrolEt);
    dugme(QStringLiteral("SGK ÖĞRENCİ EKSİK BİLGİLER KONTROLÜ"), QStringLiteral("CMD_KONTROL1"),
          &Frm_SGK_XML_Olusturma::EksikKontrolAc);
    dugme(QStringLiteral("SGK Hesabı Yapılamayan Öğrenciler"), QStringLiteral("cmdHataGoster"),
          &Frm_SGK_XML_Olusturma::HataGoster);
    // The missing-day form and the header data come with the printouts and the files.
    dugme(QStringLiteral("EK:8 - Eksik Gün Bildirim Formu"), QStringLiteral("cmdEksikGunFormu"), [] {})->setEnabled(false);
    dugme(QStringLiteral("E-Beyanname Kurum Bilgileri"), QStringLiteral("CMD_EBEYANNAME_BILGILERI"), [] {})
        ->setEnabled(false);
    dugme(QStringLiteral("Açıklamalar"), QStringLiteral("CMD_ACIKLAMALAR"), [this] {
        PaneliGoster(m_aciklamaCercevesi, 4140, 1500);
    });
    dugme(QStringLiteral("ÇIKIŞ"), QStringLiteral("Command1_0"), &Frm_SGK_XML_Olusturma::Cikis);

    // Each list spans two columns: the caption and its pair of mark buttons share row 0, and the
    // grid lies under both. The actions span the six list columns in row 2, and the choices stand
    // in column 6 across all three rows.
    duzen->addWidget(etiket(alan, QStringLiteral("Kurumlar")), 0, 0);
    duzen->addWidget(okulCifti, 0, 1, Qt::AlignRight);
    duzen->addWidget(m_kurum, 1, 0, 1, 2);
    duzen->addWidget(etiket(alan, QStringLiteral("Belge Türleri")), 0, 2);
    duzen->addWidget(turCifti, 0, 3, Qt::AlignRight);
    duzen->addWidget(m_belgeTuru, 1, 2, 1, 2);
    duzen->addWidget(etiket(alan, QStringLiteral("Sınıflar")), 0, 4);
    duzen->addWidget(sinifCifti, 0, 5, Qt::AlignRight);
    duzen->addWidget(m_sinif, 1, 4, 1, 2);
    duzen->addLayout(secimler, 0, 6, 3, 1);
    duzen->addLayout(dugmeler, 2, 0, 1, 6);
    for (grid::SpreadGrid* g : {m_kurum, m_belgeTuru, m_sinif})
        g->setMinimumHeight(200);
    m_kurum->setMinimumWidth(290);
    m_belgeTuru->setMinimumWidth(385);
    m_sinif->setMinimumWidth(330);
    // Only the caption columns 0, 2 and 4 stretch, so the mark buttons keep their own width. Extra
    // width is shared 3:4:3, with the larger part for the document types and their long names.
    duzen->setColumnStretch(0, 3);
    duzen->setColumnStretch(2, 4);
    duzen->setColumnStretch(4, 3);
    return alan;
}

// Builds seven pages, each with its student grid, two rate boxes, output buttons and mark pair.
// The page number i is at once the tab index, the index into m_ogrenci, m_kisaVadeli and m_saglik,
// and the ending of the object names, so these must stay in step.
QWidget* Frm_SGK_XML_Olusturma::sekmeleriKur()
{
    m_sekmeler = new QTabWidget(this);
    m_sekmeler->setObjectName(QStringLiteral("SSTab1"));
    // The bounds 0 to 6 match the std::array size of 7 in the class. Indexing with [] is
    // unchecked, so another page needs larger arrays first.
    for (int i = 0; i <= 6; ++i) {
        auto* sayfa = new QWidget(m_sekmeler);
        auto* duzen = new QVBoxLayout(sayfa);
        m_ogrenci[i] = ogrenciIzgarasi(sayfa, QStringLiteral("SprOgrenci_%1").arg(i));
        // A change in one of the reason columns redraws the whole grid, not just the edited cell.
        // The test is a range, so it relies on the column constants from EksikGunNedeni to
        // IstirahatCalismadi being consecutive. update() only requests a repaint and changes no
        // cell, so it cannot set off this handler again.
        connect(m_ogrenci[i], &grid::SpreadGrid::cellChanged, this, [this, i](int, int kolon) {
            if (kolon >= beyanname::kolon::EksikGunNedeni && kolon <= beyanname::kolon::IstirahatCalismadi)
                m_ogrenci[i]->update();
        });
        m_kisaVadeli[i] = oranKutusu(sayfa, QStringLiteral("TXT_KISAVADELI_ORANI_%1").arg(i));
        m_saglik[i] = oranKutusu(sayfa, QStringLiteral("TXT_SAGLIK_ORANI_%1").arg(i));
        auto* alt = new QHBoxLayout;
        alt->addWidget(etiket(sayfa, QStringLiteral("Kısa Vadeli Oranı %")));
        alt->addWidget(m_kisaVadeli[i]);
        alt->addWidget(etiket(sayfa, QStringLiteral("Sağlık Oranı %")));
        alt->addWidget(m_saglik[i]);
        // The premium document, the premium list and the files come with the next parts.
        for (const auto& [baslik, ad] : {std::pair{QStringLiteral("Aylık Prim ve Hizmet Belgesi"), QStringLiteral("cmdAylikPrim")},
                                         std::pair{QStringLiteral("Sigorta Primleri Listesi"), QStringLiteral("CmdSigortaPrimleri")},
                                         std::pair{QStringLiteral("E-Bildirge İçin XML Dosyası Hazırla"), QStringLiteral("cmdXML")},
                                         std::pair{QStringLiteral("XML (Versiyon 2)"), QStringLiteral("cmdXML_V2")},
                                         std::pair{QStringLiteral("MUHSGK XML"), QStringLiteral("CMD_XML_GONDER")}}) {
            // The page number ends the name, as in cmdXML_0 or cmdXML_V2_0, which tells the same
            // button apart on the seven pages. No click handler is connected here.
            QPushButton* d = DugmeOlustur(sayfa, baslik, QStringLiteral("%1_%2").arg(ad).arg(i));
            d->setEnabled(false);
            alt->addWidget(d);
        }
        alt->addStretch();
        // The mark column is passed by its constant instead of the default 1, so the pair follows
        // the column if it moves. The suffix gives names such as picSelect2_0.
        alt->addWidget(isaretCifti(sayfa, 2, m_ogrenci[i], beyanname::kolon::Isaret, QStringLiteral("_%1").arg(i)));
        duzen->addWidget(m_ogrenci[i], 1);
        duzen->addLayout(alt);
        // The title is empty at this point and has to be set through the tab index.
        m_sekmeler->addTab(sayfa, QString());
    }
    return m_sekmeler;
}

// Builds the frame for students whose insurance could not be computed: a grid with a check column,
// the count, and buttons for selecting, listing, deleting and closing. It starts with no rows.
void Frm_SGK_XML_Olusturma::hataCercevesiKur()
{
    m_hataCercevesi = cerceve(this, QStringLiteral("Sigorta Hesabı Yapılamayan Öğrenciler"), QStringLiteral("FraHata"));
    auto* duzen = new QGridLayout(m_hataCercevesi);
    m_hata = SutunluListeIzgarasi(m_hataCercevesi, QStringLiteral("SpHata"), hesaplanamayan::kolon::Basliklar(),
                                  {10, 14, 14, 8, 40, 14, 14, 4});
    m_hata->setColumnType(hesaplanamayan::kolon::Sec, grid::CellType::Check);
    m_hata->setMaxRows(0);
    // Moving to another cell repaints every row: the row arrived at turns blue and all others
    // yellow, so no old highlight is left behind. The column value -1 addresses the row as a
    // whole. If the target row is below 1, no row is highlighted. Rows added later keep their own
    // colours until the next move.
    connect(m_hata, &grid::SpreadGrid::leaveCell, this, [this](int, int, int satir, int) {
        for (int r = 1; r <= m_hata->maxRows(); ++r) {
            const QColor renk = r == satir ? QColor(210, 230, 255) : QColor(255, 255, 200);
            m_hata->setCellBackColor(r, -1, renk);
            m_hata->setCellForeColor(r, -1, QColor(Qt::black));
        }
    });
    m_hataSayisi = etiket(m_hataCercevesi, QString(), QStringLiteral("LBL_OGRENCI_SAYISI1"));
    m_tumunuSec = DugmeOlustur(m_hataCercevesi, QStringLiteral("Tümünü Seç"), QStringLiteral("cmd_sec"));
    connect(m_tumunuSec, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::TumunuSec);
    QPushButton* liste = DugmeOlustur(m_hataCercevesi, QStringLiteral("Liste Al"), QStringLiteral("cmdHataListe"));
    connect(liste, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::HataListe);
    QPushButton* sil = DugmeOlustur(m_hataCercevesi, QStringLiteral("Sil"), QStringLiteral("Command2"));
    connect(sil, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::HataSil);
    QPushButton* kapat = DugmeOlustur(m_hataCercevesi, QStringLiteral("Kapat"), QStringLiteral("cmdKapat"));
    connect(kapat, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::HataKapat);
    duzen->addWidget(m_hata, 0, 0, 1, 6);
    duzen->addWidget(etiket(m_hataCercevesi, QStringLiteral("Sigorta Hesabı Yapılamayan Öğrenci Sayısı")), 1, 0);
    duzen->addWidget(m_hataSayisi, 1, 1);
    duzen->addWidget(m_tumunuSec, 1, 2);
    duzen->addWidget(liste, 1, 3);
    duzen->addWidget(sil, 1, 4);
    duzen->addWidget(kapat, 1, 5);
    // The divisions are whole-number ones, so the minimum size is 1066 by 486 pixels.
    m_hataCercevesi->setMinimumSize(16000 / 15, 7300 / 15);
}

// Builds the missing-data frame: the student grid on the left, the check types and the value to
// transfer on the right, and the row actions below. An option selects the check, "GÖSTER" lists
// the students, and the two buttons under the value boxes act on the marked ones.
void Frm_SGK_XML_Olusturma::kontrolCercevesiKur()
{
    m_kontrolCercevesi =
        cerceve(this, QStringLiteral(" SGK ÖĞRENCİ EKSİK BİLGİLER KONTROLÜ "), QStringLiteral("FRA_KONTROL1"));
    auto* duzen = new QGridLayout(m_kontrolCercevesi);
    m_kontrol = SutunluListeIzgarasi(m_kontrolCercevesi, QStringLiteral("SPR_KONTROL1"), kontrol::kolon::Basliklar(),
                                     {3, 8, 14, 16, 30, 30, 10, 10}, true);
    // The two name columns are hidden, not removed, so the column numbers stay valid and the cells
    // can still be read and written.
    m_kontrol->setColHidden(kontrol::kolon::Adi, true);
    m_kontrol->setColHidden(kontrol::kolon::Soyadi, true);
    m_kontrol->setMaxRows(0);

    auto* tur = new QGroupBox(QStringLiteral(" İŞLEM TÜRÜ "), m_kontrolCercevesi);
    tur->setObjectName(QStringLiteral("FraSira"));
    auto* turDuzeni = new QVBoxLayout(tur);
    // i is both the position in KontrolSecenekleri(), which must hold at least eight texts, and
    // the number passed to KontrolTuruSec. clicked is used because it fires only for the user's
    // choice; toggled would also fire for the option being switched off and for setChecked()
    // calls.
    for (int i = 0; i < 8; ++i) {
        m_kontrolSecenekleri[i] = new QRadioButton(KontrolSecenekleri().at(i), tur);
        m_kontrolSecenekleri[i]->setObjectName(QStringLiteral("OPT_KONTROL_EKSIK_%1").arg(i));
        connect(m_kontrolSecenekleri[i], &QRadioButton::clicked, this, [this, i] { KontrolTuruSec(i); });
        turDuzeni->addWidget(m_kontrolSecenekleri[i]);
    }
    QPushButton* goster = DugmeOlustur(tur, QStringLiteral("GÖSTER"), QStringLiteral("CMD_KONTROL_EKSIK_GOSTER"));
    connect(goster, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::EksikBilgileriListele);
    turDuzeni->addWidget(goster);

    auto* bilgi = new QGroupBox(QStringLiteral(" BİLGİ İŞLEME "), m_kontrolCercevesi);
    bilgi->setObjectName(QStringLiteral("Frame1"));
    auto* bilgiDuzeni = new QVBoxLayout(bilgi);
    bilgiDuzeni->addWidget(etiket(bilgi, QStringLiteral("AKTARILACAK BİLGİ"), QStringLiteral("Label3")));
    m_bilgiMetin = KutuOlustur(bilgi, QStringLiteral("BILGI_TEXT"));
    m_bilgiTarih = KutuOlustur(bilgi, QStringLiteral("BILGI_DATE"));
    // The mask asks for eight digits around fixed dots and shows blanks as underscores. Because
    // text() drops the blanks, an empty box reads as "..", not as underscores.
    m_bilgiTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    // QLineEdit holds back editingFinished while the mask is not filled, so the check sees
    // complete entries, and one that KontrolTarihiMetni does not accept is cleared back to the
    // blank mask. Setting the text does not emit editingFinished, so the handler does not call
    // itself.
    connect(m_bilgiTarih, &QLineEdit::editingFinished, this, [this] {
        if (!KontrolTarihiMetni(m_bilgiTarih->text()))
            m_bilgiTarih->setText(QStringLiteral("__.__.____"));
    });
    m_bilgiSecim = secimKutusu(bilgi, QStringLiteral("BILGI_COMBO"), 24);
    bilgiDuzeni->addWidget(m_bilgiMetin);
    bilgiDuzeni->addWidget(m_bilgiTarih);
    bilgiDuzeni->addWidget(m_bilgiSecim);
    QPushButton* aktar =
        DugmeOlustur(bilgi, QStringLiteral("İŞARETLİ ÖĞRENCİLERE AKTAR"), QStringLiteral("CMD_KONTROL_EKSIK_AKTAR"));
    connect(aktar, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::IsaretlilereAktar);
    QPushButton* kaydet =
        DugmeOlustur(bilgi, QStringLiteral("İŞARETLİ ÖĞRENCİLERİ KAYDET"), QStringLiteral("CMD_KONTROL_EKSIK_KAYDET"));
    connect(kaydet, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::IsaretlileriKaydet);
    bilgiDuzeni->addWidget(aktar);
    bilgiDuzeni->addWidget(kaydet);

    m_katkiPayi = new QCheckBox(QStringLiteral("TARİHLER KATKI PAYI İÇİN TARANSIN"), m_kontrolCercevesi);
    m_katkiPayi->setObjectName(QStringLiteral("CHK_KATKI_PAYI_ICIN"));
    m_sinifsizSil = DugmeOlustur(m_kontrolCercevesi, QStringLiteral("İŞARETLİ ÖĞRENCİLERİ SİL"), QStringLiteral("CMD_SIL"));
    connect(m_sinifsizSil, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::SinifsizlariSil);
    QPushButton* yazdir = DugmeOlustur(m_kontrolCercevesi, QStringLiteral("YAZDIR"), QStringLiteral("CMD_YAZDIR"));
    connect(yazdir, &QPushButton::clicked, this, &Frm_SGK_XML_Olusturma::EksikBilgiYazdir);
    QPushButton* kapat = DugmeOlustur(m_kontrolCercevesi, QStringLiteral("KAPAT"), QStringLiteral("CMD_KONTROL1_KAPAT"));
    // Closing only hides the frame; the listed rows and typed values are still there when it is
    // shown again.
    connect(kapat, &QPushButton::clicked, m_kontrolCercevesi, &QWidget::hide);
    QStackedWidget* cift = isaretCifti(m_kontrolCercevesi, 0, m_kontrol);

    auto* sag = new QVBoxLayout;
    sag->addWidget(tur);
    sag->addWidget(bilgi);
    sag->addWidget(m_katkiPayi);
    sag->addStretch();
    auto* alt = new QHBoxLayout;
    alt->addWidget(cift);
    alt->addStretch();
    alt->addWidget(m_sinifsizSil);
    alt->addWidget(yazdir);
    alt->addWidget(kapat);
    duzen->addWidget(m_kontrol, 0, 0);
    duzen->addLayout(sag, 0, 1);
    duzen->addLayout(alt, 1, 0, 1, 2);
    duzen->setColumnStretch(0, 1);
    m_kontrolCercevesi->setMinimumSize(1260, 700);
}

// Builds the frame that compares student counts. The row captions are fixed here, while the count
// cells are left empty until OgrenciSayilariniHesapla is run.
void Frm_SGK_XML_Olusturma::sayimCercevesiKur()
{
    m_sayimCercevesi =
        cerceve(this, QStringLiteral(" SGK ÖĞRENCİ SAYILARI KONTROLÜ "), QStringLiteral("FRA_KONTROL"));
    auto* duzen = new QGridLayout(m_sayimCercevesi);
    QStringList basliklar{QStringLiteral("Belge Türü"), QStringLiteral("Öğrenci Sayısı")};
    QList<double> genislik{8, 26};
    // Adds 14 columns with empty titles after the two fixed ones, making 16. Titles and widths
    // must grow together, one width for each title.
    for (int k = 1; k <= 14; ++k) {
        basliklar << QString();
        genislik << 11;
    }
    m_sayim = SutunluListeIzgarasi(m_sayimCercevesi, QStringLiteral("SPR_KONTROL"), basliklar, genislik);
    // Seven blocks of six rows make 42. A change to either loop bound below needs the same change
    // here.
    m_sayim->setMaxRows(42);
    for (int b = 0; b < 7; ++b) {
        // Block b starts at row b * 6 + 1: b = 0 gives row 1, b = 2 row 13, and b = 6 covers rows
        // 37 to 42. The code stands only in the first row of its block, while column 2 names all
        // six rows.
        m_sayim->setText(b * 6 + 1, 1, SayimBlokKodu(b));
        for (int r = 0; r < 6; ++r)
            m_sayim->setText(b * 6 + r + 1, 2, SayimSatirlari().at(r));
    }
    m_bekleyin = etiket(m_sayimCercevesi, QStringLiteral("LÜTFEN BEKLEYİN"), QStringLiteral("LBL__KONTROL"));
    m_bekleyin->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    m_bekleyin->hide();
    QPushButton* tekrar = DugmeOlustur(m_sayimCercevesi, QStringLiteral("TEKRAR HESAPLAT"), QStringLiteral("CMD_KONTROL_HESAPLAT"));
    connect(tekrar, &QPushButton::clicked, this, [this] {
        // The mode is set before the count starts. Only the exact value "S" becomes "ÖS"; any
        // other value, including an empty one, becomes "Ö".
        m_hesapModu = m_hesapModu == u"S" ? QStringLiteral("ÖS") : QStringLiteral("Ö");
        OgrenciSayilariniHesapla();
    });
    QPushButton* kapat = DugmeOlustur(m_sayimCercevesi, QStringLiteral("KAPAT"), QStringLiteral("CMD_KONTROL_KAPAT"));
    connect(kapat, &QPushButton::clicked, m_sayimCercevesi, &QWidget::hide);
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_bekleyin);
    alt->addStretch();
    alt->addWidget(tekrar);
    alt->addWidget(kapat);
    duzen->addWidget(m_sayim, 0, 0);
    duzen->addLayout(alt, 1, 0);
    m_sayimCercevesi->setMinimumSize(1280, 700);
}

// Builds the frame of fixed advice for the clerk. It reads no data and its only action is to
// close.
void Frm_SGK_XML_Olusturma::aciklamaCercevesiKur()
{
    m_aciklamaCercevesi = cerceve(this, QStringLiteral(" AÇIKLAMALAR "), QStringLiteral("FRA_ACIKLAMALAR"));
    auto* duzen = new QVBoxLayout(m_aciklamaCercevesi);
    const QStringList metinler{
        QStringLiteral("SGK'ya Göndereceğiniz XML İçin SGK Dönem Ayına Dikkat Ediniz."),
        QStringLiteral("SGK'ya XML Dosyasını Göndermeden Önce MUTLAKA Öğrenci Sayılarını Kontrol Ediniz."),
        QStringLiteral("İşletmeye Gitmeyen Öğrencilerin BELGE TÜRÜ \"49\" ve \"50\" Seçilir. İşletmeye Giden "
                       "Öğrencilerin İse BELGE TÜRÜ \"07\" ve \"42\" Seçilir."),
        QStringLiteral("İşten Çıkış Yapılacaksa \"E-Bildirge İçin XML Dosyası Hazırla\" Butonuna Basarak Kayıt "
                       "İşlemini Mutlaka Yapınız. "),
        QStringLiteral("Temel Bilgilerde \"Sadece İşletmeye Gittiği Günlerde Sigorta Yatırılsın\" İşaretli DEĞİLSE, "
                       "Çalışma Takviminde ki \"S-(Sömestir ve Yaz Tatili)\"  İşaretli Günler Otomatik Olarak "
                       "Devamsızlık Sayılır."),
        QStringLiteral("Öğrenciye \"Sürekli Devamsız\" İşaretlendiyse Devamsızlık İşlemenize gerek Yoktur. Sigortası "
                       "Hesaplanırken, Ayın Tamamında, Otomatik Olarak Devamsız Kabul Edilir."),
    };
    // One label is made per text, named by position from Label_Aciklama_0 on, so adding a sentence
    // needs no other change, but inserting one renumbers those after it.
    for (int i = 0; i < metinler.size(); ++i) {
        QLabel* e = etiket(m_aciklamaCercevesi, metinler.at(i), QStringLiteral("Label_Aciklama_%1").arg(i));
        // Without wrapping, the longest sentence would set the width of the whole frame.
        e->setWordWrap(true);
        duzen->addWidget(e);
    }
    QPushButton* kapat =
        DugmeOlustur(m_aciklamaCercevesi, QStringLiteral("KAPAT"), QStringLiteral("CMD_ACIKLAMALAR_KAPAT"));
    connect(kapat, &QPushButton::clicked, m_aciklamaCercevesi, &QWidget::hide);
    duzen->addWidget(kapat, 0, Qt::AlignRight);
    // Wrapped labels trade width for height, so a minimum width keeps the texts from folding into
    // a tall, narrow column.
    m_aciklamaCercevesi->setMinimumWidth(620);
}

} // namespace nuvri
