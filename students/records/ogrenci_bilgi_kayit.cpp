// The student record window: its controls, their places and connections.
#include "students/records/ogrenci_bilgi_kayit.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/settings/Aramalar.h"
#include "core/startup/OgrenciBildirimleri.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "students/records/AtananKoordinatorler.h"
#include "students/records/OgrenciAlanlari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace nuvri {

namespace {

// Label and control side by side in a grid layout.
void satir(QGridLayout* g, int s, int k, const QString& etiket, QWidget* kontrol, int genislik = 1)
{
    // The label gets the control's parent and the name "lbl_" plus the control's name.
    // sigortaSekmesi finds labels by that name to hide them, so the prefix is part of the
    // contract.
    auto* l = new QLabel(etiket, kontrol->parentWidget());
    l->setObjectName(QStringLiteral("lbl_") + kontrol->objectName());
    l->setBuddy(kontrol);
    g->addWidget(l, s, k);
    // `genislik` counts the columns of the control only. With k = 2 and a width of 1, the label is
    // in column 2 and the control in column 3.
    g->addWidget(kontrol, s, k + 1, 1, genislik);
}

// The window's lists share this form: a grid that works by whole rows. Headings and widths are
// parallel lists, one entry for each column.
grid::SpreadGrid* izgara(QWidget* ust, const QString& ad, const QStringList& basliklar, const QList<double>& genislik)
{
    grid::SpreadGrid* g = SutunluListeIzgarasi(ust, ad, basliklar, genislik);
    g->setRowMode(true);
    return g;
}

}  // namespace

// The order matters. The controls and panels must exist before baglantilariKur looks the buttons
// up by name and connects the members, and acilis comes last, so whatever it puts into the boxes
// already runs the connected handlers.
ogrenci_bilgi_kayit::ogrenci_bilgi_kayit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ogrenci_bilgi_kayit"));
    setWindowTitle(QCoreApplication::applicationName());
    arayuzuKur();
    panelleriKur();
    baglantilariKur();
    klavyeKur();
    acilis();
}

// Creates a text box and ties it to the field table by its name. A name found there gets the
// field's length limit and is entered in m_kutular; any other name gives a plain box that is
// reachable only through the widget tree.
QLineEdit* ogrenci_bilgi_kayit::kutu(const QString& ad, QWidget* ust)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(ad);
    if (const OgrenciMetinAlani* a = MetinAlaniBul(ad)) {
        // A limit of zero or less means the field sets none, and Qt's own default stays.
        if (a->azami > 0)
            k->setMaxLength(a->azami);
        m_kutular.insert(ad, k);
    }
    return k;
}

// Creates a drop-down list; with `yazilabilir` false the user can only pick, not type.
QComboBox* ogrenci_bilgi_kayit::liste(const QString& ad, QWidget* ust, bool yazilabilir)
{
    auto* c = new QComboBox(ust);
    c->setObjectName(ad);
    c->setEditable(yazilabilir);
    // Without this, pressing Enter on typed text would add it to an editable list as a new entry.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(8);
    // The width follows the minimum of eight characters rather than the longest entry, so long
    // workplace or teacher names do not stretch the window.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// The object name given here is the key by which baglantilariKur attaches the action. A button
// renamed in one place only would stay on screen and do nothing.
QPushButton* ogrenci_bilgi_kayit::dugme(const QString& ad, const QString& baslik, QWidget* ust)
{
    return DugmeOlustur(ust, baslik, ad);
}

// Looks in the map first and then in the whole window, which also finds boxes made without kutu(),
// such as "isyeri_adresi1". Pages still waiting for their tab hang under the window too, so their
// boxes are found as well. An unknown name gives null.
QLineEdit* ogrenci_bilgi_kayit::metinKutusu(const QString& ad) const
{
    if (QLineEdit* k = m_kutular.value(ad))
        return k;
    return findChild<QLineEdit*>(ad);
}

// Adds a tab with an empty placeholder and parks the real page under the hidden
// m_bekleyenSayfalar. The page's controls exist from the start and can be filled, but the page is
// put into its tab only when needed. m_bekleyenSayfalar must already exist.
void ogrenci_bilgi_kayit::bekleyenSekme(QTabWidget* sekmeler, QWidget* sayfa, const QString& baslik)
{
    auto* yer = new QWidget;
    auto* d = new QVBoxLayout(yer);
    // No margins here, so that the page later looks as if it had been added to the tab directly.
    d->setContentsMargins(0, 0, 0, 0);
    sekmeler->addTab(yer, baslik);
    sayfa->setParent(m_bekleyenSayfalar);
    m_bekleyenler.push_back({yer, sayfa});
}

// Moves a waiting page into its placeholder. Each page is moved once: its entry is removed, so
// later calls for the same tab find nothing and return, as do calls with null or with a tab that
// never waited.
void ogrenci_bilgi_kayit::sayfayiYerlestir(QWidget* yer)
{
    const auto b = std::find_if(m_bekleyenler.begin(), m_bekleyenler.end(),
                                [yer](const BekleyenSayfa& s) { return s.yer == yer; });
    if (b == m_bekleyenler.end())
        return;
    // The pointer is copied first because erase() makes the iterator invalid.
    QWidget* sayfa = b->sayfa;
    m_bekleyenler.erase(b);
    yer->layout()->addWidget(sayfa);
    // Changing a widget's parent hides it, so the page has to be shown again in its new place.
    sayfa->show();
}

// Puts the page holding a given control into its tab without waiting for the user to open it. A
// control on a page already in place matches nothing.
void ogrenci_bilgi_kayit::sayfasiniYerlestir(const QWidget* kontrol)
{
    // The loop runs over a copy, since sayfayiYerlestir removes entries from m_bekleyenler while
    // it works.
    for (const BekleyenSayfa& s : std::vector<BekleyenSayfa>(m_bekleyenler))
        if (s.sayfa == kontrol || s.sayfa->isAncestorOf(kontrol))
            sayfayiYerlestir(s.yer);
}

// Builds the tabs, then the areas around them, and joins them into the window's layout: the top
// area, the tabs with the side area beside them, and the command row at the bottom.
void ogrenci_bilgi_kayit::arayuzuKur()
{
    // This holder comes first because sigortaSekmesi, called a few lines below, already parks a
    // page in it.
    m_bekleyenSayfalar = new QWidget(this);
    m_bekleyenSayfalar->setObjectName(QStringLiteral("BekleyenSekmeler"));
    m_bekleyenSayfalar->hide();
    m_sekmeler = new QTabWidget(this);
    m_sekmeler->setObjectName(QStringLiteral("SSTab1_0"));
    // The first tab is the one shown at once, so its page is added directly instead of waiting.
    m_sekmeler->addTab(sigortaSekmesi(), QStringLiteral("Sigorta Bilgileri"));
    bekleyenSekme(m_sekmeler, primSekmesi(), QStringLiteral("Prim Hesabı"));
    bekleyenSekme(m_sekmeler, adresSekmesi(), QStringLiteral("Adres / Detay Bilgileri"));
    bekleyenSekme(m_sekmeler, nufusSekmesi(), QStringLiteral("Nüfus Bilgileri"));
    bekleyenSekme(m_sekmeler, veliSekmesi(), QStringLiteral("Anne / Baba / Veli  Bilgileri"));
    auto* dusunce = new QWidget;
    auto* d = new QVBoxLayout(dusunce);
    m_dusunceler = new QPlainTextEdit(dusunce);
    m_dusunceler->setObjectName(QStringLiteral("W_Ogr_Dusunceler"));
    d->addWidget(new QLabel(QStringLiteral("Düşünceler"), dusunce));
    d->addWidget(m_dusunceler);
    bekleyenSekme(m_sekmeler, dusunce, QStringLiteral("DÜŞÜNCELER"));
    // Both tab widgets fill their pages on first opening. m_icSekmeler is created inside
    // sigortaSekmesi, so this loop can only stand after that call.
    for (QTabWidget* sekmeler : {m_sekmeler, m_icSekmeler})
        connect(sekmeler, &QTabWidget::currentChanged, this,
                [this, sekmeler](int i) { sayfayiYerlestir(sekmeler->widget(i)); });

    auto* govde = new QHBoxLayout;
    govde->addWidget(m_sekmeler, 1);
    govde->addWidget(yanAlaniKur());

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(ustAlaniKur());
    // The stretch gives spare height to the tabs, while the top area and the command row keep
    // their own.
    duzen->addLayout(govde, 1);
    duzen->addWidget(komutlariKur());
    PencereBoyutu(this, 1240, 800);
}

// The grid has eight columns of labels and controls, 0 to 7, and a ninth for the photo, which runs
// down all five rows.
QWidget* ogrenci_bilgi_kayit::ustAlaniKur()
{
    auto* ust = new QWidget(this);
    auto* g = new QGridLayout(ust);
    g->setContentsMargins(0, 0, 0, 0);

    m_numara = kutu(QStringLiteral("wogrenci_numarasi"), ust);
    // Set after kutu(), so it replaces any limit the field table gave.
    m_numara->setMaxLength(10);
    satir(g, 0, 0, QStringLiteral(" Numarası"), m_numara);
    QLineEdit* ad = kutu(QStringLiteral("wogrenci_adi"), ust);
    satir(g, 0, 2, QStringLiteral(" Adı"), ad);
    QLineEdit* soyad = kutu(QStringLiteral("wogrenci_soyadi"), ust);
    satir(g, 0, 4, QStringLiteral(" Soyadı"), soyad);
    for (QLineEdit* k : {ad, soyad})
        k->setToolTip(QStringLiteral("Numara Ad,Soyad Değişikliği Butonundan işlem yapabilirsiniz "));
    ad->setEnabled(false);
    satir(g, 0, 6, QStringLiteral("İlk Soyadı"), kutu(QStringLiteral("wogrenci_ilksoyadi"), ust));

    m_sinif = liste(QStringLiteral("CMB_sinifi"), ust, true);
    m_seviye = new QLineEdit(ust);
    m_seviye->setObjectName(QStringLiteral("wseviye"));
    // The level is not typed: it is filled from the class when the user picks one.
    m_seviye->setReadOnly(true);
    m_seviye->setMaxLength(2);  // Siniflar.Sinif_Seviye
    m_seviye->setMaximumWidth(60);
    // The class list and its level share one grid cell, so the label is built by hand instead of
    // through satir(). It therefore has no "lbl_" name to search for.
    auto* sinifSatiri = new QHBoxLayout;
    sinifSatiri->addWidget(m_sinif, 1);
    sinifSatiri->addWidget(new QLabel(QStringLiteral("Seviye"), ust));
    sinifSatiri->addWidget(m_seviye);
    auto* sinifEtiketi = new QLabel(QStringLiteral(" Sınıfı"), ust);
    sinifEtiketi->setBuddy(m_sinif);
    g->addWidget(sinifEtiketi, 1, 0);
    g->addLayout(sinifSatiri, 1, 1);
    m_alan = liste(QStringLiteral("CMB_ALANI"), ust, true);
    satir(g, 1, 2, QStringLiteral(" Alanı"), m_alan);
    m_dal = liste(QStringLiteral("CMB_DALI"), ust, true);
    satir(g, 1, 4, QStringLiteral(" Dalı"), m_dal);
    g->addWidget(dugme(QStringLiteral("Command3"), QStringLiteral("BÖLÜM"), ust), 1, 7);

    m_koordinator = liste(QStringLiteral("CMB_KOORDINATOR_OGRETMEN"), ust, true);
    // The list and its two buttons share a cell as well. "..." and "Atananlar" lead to different
    // actions, OgretmenSec and KoordinatorPaneliAc.
    auto* koordSatiri = new QHBoxLayout;
    koordSatiri->addWidget(m_koordinator, 1);
    QPushButton* sec = dugme(QStringLiteral("Command4"), QStringLiteral("..."), ust);
    sec->setToolTip(QStringLiteral("Bu öğrenciye atanmış koordinatör öğretmenler listesi"));
    sec->setMaximumWidth(32);
    koordSatiri->addWidget(sec);
    QPushButton* atananlar = dugme(QStringLiteral("cmdAtananKoordinatorler"), QStringLiteral("Atananlar"), ust);
    atananlar->setToolTip(QStringLiteral("Öğrenciye atanan koordinatör öğretmenleri listeler, ekler ve çıkarır."));
    koordSatiri->addWidget(atananlar);
    auto* koordEtiketi = new QLabel(QStringLiteral(" Koordinatör Öğretmen"), ust);
    koordEtiketi->setBuddy(m_koordinator);
    g->addWidget(koordEtiketi, 2, 0);
    g->addLayout(koordSatiri, 2, 1, 1, 3);
    // The teacher's first name and surname, parallel to the coordinator list, and the pair the
    // student had when loaded.
    m_ogretmenAdi = liste(QStringLiteral("CMB_OGRETMEN_ADI"), ust, true);
    m_ogretmenSoyadi = liste(QStringLiteral("CMB_OGRETMEN_SOYADI"), ust, true);
    m_ogretmenAdiSakla = liste(QStringLiteral("CMB_OGRETMEN_ADI_SAKLA"), ust, true);
    m_ogretmenSoyadiSakla = liste(QStringLiteral("CMB_OGRETMEN_SOYADI_SAKLA"), ust, true);
    // These lists only hold data and are in no layout. Left visible, they would lie over one
    // another in the corner of the top area.
    for (QComboBox* c : {m_ogretmenAdi, m_ogretmenSoyadi, m_ogretmenAdiSakla, m_ogretmenSoyadiSakla})
        c->hide();

    // Radio buttons with the same parent exclude one another. The two group boxes keep the sex and
    // the job-start choices apart; under one parent, picking "Tekrar" would clear "Kız".
    auto* cinsiyet = new QGroupBox(QStringLiteral("Cinsiyeti :"), ust);
    auto* c = new QHBoxLayout(cinsiyet);
    m_kiz = new QRadioButton(QStringLiteral("Kız"), cinsiyet);
    m_kiz->setObjectName(QStringLiteral("wcinsiyet_kiz"));
    m_erkek = new QRadioButton(QStringLiteral("Erkek"), cinsiyet);
    m_erkek->setObjectName(QStringLiteral("wcinsiyet_erkek"));
    c->addWidget(m_kiz);
    c->addWidget(m_erkek);
    auto* baslama = new QGroupBox(QStringLiteral("İşe Başlama Durumu:"), ust);
    auto* b = new QHBoxLayout(baslama);
    m_ilkDefa = new QRadioButton(QStringLiteral("İlk defa"), baslama);
    m_ilkDefa->setObjectName(QStringLiteral("opilk"));
    m_tekrar = new QRadioButton(QStringLiteral("Tekrar"), baslama);
    m_tekrar->setObjectName(QStringLiteral("optekrar"));
    b->addWidget(m_ilkDefa);
    b->addWidget(m_tekrar);
    m_cirak = new QCheckBox(QStringLiteral("Çırak-öğrenci bakılmakla yükümlü"), ust);
    m_cirak->setObjectName(QStringLiteral("Check_cirak"));
    m_cirak->setChecked(true);
    auto* secenekler = new QHBoxLayout;
    secenekler->addWidget(cinsiyet);
    secenekler->addWidget(baslama);
    secenekler->addStretch();
    // Takes rows 2 and 3 in columns 4 to 7, to the right of the coordinator row and the apprentice
    // row, which end at column 3.
    g->addLayout(secenekler, 2, 4, 2, 4);
    auto* sayiEtiketi = new QLabel(QStringLiteral(" Öğrenci Sayısı"), ust);
    m_ogrenciSayisi = new QLabel(QStringLiteral("0"), ust);
    m_ogrenciSayisi->setObjectName(QStringLiteral("LBL_OGRENCI_SAYISI"));
    auto* cirakSatiri = new QHBoxLayout;
    cirakSatiri->addWidget(m_cirak);
    cirakSatiri->addStretch();
    cirakSatiri->addWidget(sayiEtiketi);
    cirakSatiri->addWidget(m_ogrenciSayisi);
    g->addLayout(cirakSatiri, 3, 1, 1, 3);

    m_harfler = new QTabBar(ust);
    m_harfler->setObjectName(QStringLiteral("TabStrip1"));
    // The letters keep their natural width, and scroll buttons appear when they do not all fit.
    m_harfler->setExpanding(false);
    m_harfler->setUsesScrollButtons(true);
    for (const QString& harf : OgrenciHarfSekmeleri())
        m_harfler->addTab(harf);
    g->addWidget(m_harfler, 4, 0, 1, 8);

    // The photo and its button on the right of the top area.
    m_foto = new QLabel(ust);
    m_foto->setObjectName(QStringLiteral("wfoto"));
    // A fixed size keeps the layout still, whatever picture is loaded.
    m_foto->setFixedSize(105, 130);
    m_foto->setFrameShape(QFrame::Box);
    m_foto->setAlignment(Qt::AlignCenter);
    // With this policy a right click only sends a signal, which baglantilariKur answers with the
    // delete menu. Under the default policy that signal is not sent.
    m_foto->setContextMenuPolicy(Qt::CustomContextMenu);
    m_fotoBul = dugme(QStringLiteral("cmd_foto"), QStringLiteral("Resim &Bul"), ust);
    auto* foto = new QVBoxLayout;
    foto->addWidget(m_foto, 0, Qt::AlignHCenter);
    foto->addWidget(m_fotoBul);
    g->addLayout(foto, 0, 8, 5, 1);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 2);
    g->setColumnStretch(7, 1);
    return ust;
}

// The left half holds the insurance fields and the right half an inner tab widget for the present
// and the previous workplaces.
QWidget* ogrenci_bilgi_kayit::sigortaSekmesi()
{
    auto* sekme = new QWidget;
    auto* sol = new QGridLayout;
    // The running row number: each s++ uses the current row and moves on, so a field can be
    // inserted without renumbering the rest.
    int s = 0;
    m_dogum = kutu(QStringLiteral("wogrenci_dogum_tarihi"), sekme);
    m_dogum->setMaxLength(10);
    satir(sol, s++, 0, QStringLiteral(" Doğum Tarihi"), m_dogum, 3);
    satir(sol, s++, 0, QStringLiteral(" Yaşı"), kutu(QStringLiteral("wogrenci_yasi"), sekme), 3);
    QLineEdit* sigortaGiris = kutu(QStringLiteral("wogrenci_sigorta_giris_tarihi"), sekme);
    satir(sol, s++, 0, QStringLiteral(" Sigorta Giriş Tarihi"), sigortaGiris, 3);
    // Hidden but still created, so code that asks for the box by name goes on finding it.
    sigortaGiris->hide();
    // The label is found through the name satir() gave it, and has to be hidden along with its
    // box.
    sekme->findChild<QLabel*>(QStringLiteral("lbl_wogrenci_sigorta_giris_tarihi"))->hide();
    auto* sskEtiketi = new QLabel(QStringLiteral(" S.S.K. No"), sekme);
    sol->addWidget(sskEtiketi, s, 0);
    // The S.S.K. number is split over three boxes of 4, 4 and 6 characters, 14 together.
    const int sskBoy[] = {4, 4, 6};
    for (int i = 0; i < 3; ++i) {
        // The array counts from 0 and the names from 1: m_ssk[0] is "ssk1" and sits in column 1,
        // next to the label in column 0.
        m_ssk[i] = kutu(QStringLiteral("ssk%1").arg(i + 1), sekme);
        m_ssk[i]->setMaxLength(sskBoy[i]);
        sol->addWidget(m_ssk[i], s, i + 1);
    }
    sskEtiketi->setBuddy(m_ssk[0]);
    ++s;
    satir(sol, s++, 0, QStringLiteral(" T.C. Kimlik No"), kutu(QStringLiteral("wmernis_no"), sekme), 3);
    m_altDal = liste(QStringLiteral("gelisim_no"), sekme, true);
    satir(sol, s++, 0, QStringLiteral(" DAL Adı"), m_altDal, 3);
    // Treated like the insurance entry date above: list and label stay in the window but out of
    // sight.
    m_altDal->hide();
    sekme->findChild<QLabel*>(QStringLiteral("lbl_gelisim_no"))->hide();
    m_isletmeGunu = liste(QStringLiteral("cmb_isletmegunleri"), sekme, false);
    satir(sol, s++, 0, QStringLiteral(" İşletmeye Gittiği Günler"), m_isletmeGunu, 3);
    satir(sol, s++, 0, QStringLiteral(" Vergi Kimlik No"), kutu(QStringLiteral("TXT_VERGI_NO"), sekme), 3);
    satir(sol, s++, 0, QStringLiteral(" Okul SGK Başlama Tarihi"), kutu(QStringLiteral("TXT_OKUL_SGK_TARIHI_0"), sekme),
          3);
    satir(sol, s++, 0, QStringLiteral(" Okul SGK Bitiş Tarihi"), kutu(QStringLiteral("TXT_OKUL_SGK_TARIHI_1"), sekme), 3);
    m_saatler = kutu(QStringLiteral("TXT_ISLETME_SAATLERI"), sekme);
    m_saatler->setMaxLength(20);
    satir(sol, s++, 0, QStringLiteral("İşletmeye Gittiği Saatler"), m_saatler, 3);
    m_sigorta = new QCheckBox(QStringLiteral("Sigorta Yatırılmayacak."), sekme);
    m_sigorta->setObjectName(QStringLiteral("Chk_Sigorta"));
    sol->addWidget(m_sigorta, s++, 1, 1, 3);
    // After the last s++, `s` is the first unused row. Giving it the stretch pushes the fields to
    // the top instead of spreading them.
    sol->setRowStretch(s, 1);

    // Assigned here for the loop in arayuzuKur, which connects it together with the outer tabs.
    m_icSekmeler = new QTabWidget(sekme);
    m_icSekmeler->setObjectName(QStringLiteral("SSTab1_1"));
    m_icSekmeler->addTab(calistigiIsyeriSekmesi(), QStringLiteral("Çalıştığı İşyeri"));
    bekleyenSekme(m_icSekmeler, oncekiIsyerleriSekmesi(), QStringLiteral("Önceki İşyerleri"));

    auto* duzen = new QHBoxLayout(sekme);
    duzen->addLayout(sol, 2);
    duzen->addWidget(m_icSekmeler, 3);
    return sekme;
}

// The present workplace, with the buttons that move it to the previous ones or open the
// workplaces.
QWidget* ogrenci_bilgi_kayit::calistigiIsyeriSekmesi()
{
    auto* sekme = new QWidget;
    auto* g = new QGridLayout(sekme);
    int s = 0;
    // Editable, so a workplace can be typed as well as picked; baglantilariKur handles the two
    // cases separately.
    m_isletme = liste(QStringLiteral("Combo3"), sekme, true);
    satir(g, s++, 0, QStringLiteral(" İşyeri Adı"), m_isletme, 2);
    // Created directly rather than through kutu(), so it is not entered in m_kutular and gets no
    // limit from the field table.
    m_isyeriAdresi = new QLineEdit(sekme);
    m_isyeriAdresi->setObjectName(QStringLiteral("isyeri_adresi1"));
    satir(g, s++, 0, QStringLiteral(" İşyeri Adresi"), m_isyeriAdresi, 2);
    m_egitimSorumlusu = new QLineEdit(sekme);
    m_egitimSorumlusu->setObjectName(QStringLiteral("Txt_Egitim_Sorumlusu"));
    satir(g, s++, 0, QStringLiteral(" Eğitim Sorumlusu"), m_egitimSorumlusu, 2);
    satir(g, s++, 0, QStringLiteral(" İşe Giriş Tarihi"), kutu(QStringLiteral("wogrenci_ise_giris_tarihi"), sekme));
    satir(g, s++, 0, QStringLiteral(" İşten Ayrılış Tarihi"), kutu(QStringLiteral("wogrenci_isden_ayrilis_tarihi"), sekme));
    m_ayrilis = liste(QStringLiteral("cmb_ayrilisnedeni"), sekme, false);
    satir(g, s++, 0, QStringLiteral(" İşten Ayrılış Nedeni"), m_ayrilis, 2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(dugme(QStringLiteral("cmd_OncekiIsyerine_aktar"), QStringLiteral("Bilgileri Önceki İşyerine Aktar"),
                              sekme));
    dugmeler->addWidget(dugme(QStringLiteral("CMD_ISLETMELER"), QStringLiteral("İşletme"), sekme));
    dugmeler->addStretch();
    g->addLayout(dugmeler, s++, 0, 1, 3);
    g->setRowStretch(s, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    return sekme;
}

// The list of previous workplaces with a form beneath it. Choosing a row fills the form, and the
// three buttons act on what the form holds.
QWidget* ogrenci_bilgi_kayit::oncekiIsyerleriSekmesi()
{
    auto* sekme = new QWidget;
    // Five headings and five widths, in the order of the members of OncekiIsyeri up to the leaving
    // flag.
    m_oncekiIzgara = izgara(sekme, QStringLiteral("SPR_ONCEKI_ISYERI"),
                            {QStringLiteral("Önceki İşyeri"), QStringLiteral("Giriş Tarihi"), QStringLiteral("Çıkış Tarihi"),
                             QStringLiteral("Koordinatör Öğretmen"), QStringLiteral("İşten Çıkış")},
                            {22, 12, 12, 24, 12});
    auto* g = new QGridLayout;
    // The move to the previous workplaces returns this object name when the row is refused, so it
    // must stay the same in both places.
    m_oncekiIsyeri = liste(QStringLiteral("CMB_onceki_isyeri"), sekme, true);
    satir(g, 0, 0, QStringLiteral(" Önceki İşyeri"), m_oncekiIsyeri, 3);
    m_oncekiAdres = new QLineEdit(sekme);
    m_oncekiAdres->setObjectName(QStringLiteral("onceki_isyeri_adresi1"));
    // Filled from the workplace picked above, not typed.
    m_oncekiAdres->setReadOnly(true);
    satir(g, 1, 0, QStringLiteral(" Adresi"), m_oncekiAdres, 3);
    m_oncekiGiris = new QLineEdit(sekme);
    m_oncekiGiris->setObjectName(QStringLiteral("onceki_ise_giris_tarihi"));
    // The save asks for at least ten characters, so together with this limit a date has exactly
    // ten, as in "05.09.2023".
    m_oncekiGiris->setMaxLength(10);
    satir(g, 2, 0, QStringLiteral(" Giriş Tarihi"), m_oncekiGiris);
    m_oncekiCikis = new QLineEdit(sekme);
    m_oncekiCikis->setObjectName(QStringLiteral("onceki_isden_ayrilis_tarihi"));
    m_oncekiCikis->setMaxLength(10);
    satir(g, 2, 2, QStringLiteral(" Çıkış Tarihi"), m_oncekiCikis);
    m_oncekiKoordinator = new QLineEdit(sekme);
    m_oncekiKoordinator->setObjectName(QStringLiteral("OncekiKoordinatorOgretmen"));
    satir(g, 3, 0, QStringLiteral(" Koordinatör Öğretmen"), m_oncekiKoordinator, 3);
    auto* cikis = new QHBoxLayout;
    cikis->addWidget(new QLabel(QStringLiteral("Öğrenci işten Çıkartılsın mı?"), sekme));
    // The two buttons need no group box: they are the only radio buttons directly on this page, so
    // they exclude just each other.
    m_istenCikisEvet = new QRadioButton(QStringLiteral("Evet"), sekme);
    m_istenCikisEvet->setObjectName(QStringLiteral("opt_yes"));
    m_istenCikisHayir = new QRadioButton(QStringLiteral("Hayır"), sekme);
    m_istenCikisHayir->setObjectName(QStringLiteral("opt_no"));
    cikis->addWidget(m_istenCikisEvet);
    cikis->addWidget(m_istenCikisHayir);
    cikis->addStretch();
    g->addLayout(cikis, 4, 0, 1, 4);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(dugme(QStringLiteral("CMD_ONCEKI_ISLETME_YENI"), QStringLiteral("ÖNCEKİ İŞYERİ EKLE"), sekme));
    dugmeler->addWidget(dugme(QStringLiteral("CMD_ONCEKI_ISLETME_KAYDET"), QStringLiteral("ÖNCEKİ İŞYERİ KAYDET"), sekme));
    dugmeler->addWidget(dugme(QStringLiteral("CMD_ONCEKI_ISLETME_SIL"), QStringLiteral("ÖNCEKİ İŞYERİ SIL"), sekme));
    auto* duzen = new QVBoxLayout(sekme);
    duzen->addWidget(m_oncekiIzgara, 1);
    duzen->addLayout(g);
    duzen->addLayout(dugmeler);
    return sekme;
}

// The premium list and its totals. The boxes below are read-only: they show results and take no
// input.
QWidget* ogrenci_bilgi_kayit::primSekmesi()
{
    auto* sekme = new QWidget;
    m_primIzgara = izgara(sekme, QStringLiteral("v1"),
                          {QStringLiteral("Yıl"), QString(), QStringLiteral("Ay"), QStringLiteral("Prim Günü"),
                           QStringLiteral("Günlük Prim Ücreti"), QStringLiteral("Toplam Prim Ücreti")},
                          {6, 3, 10, 10, 18, 18});
    m_toplamPrim = new QLineEdit(sekme);
    m_toplamPrim->setObjectName(QStringLiteral("toplam_prim_gunu"));
    m_toplamPrim->setReadOnly(true);
    m_primYas = new QLineEdit(sekme);
    m_primYas->setObjectName(QStringLiteral("prim_yas"));
    m_primYas->setReadOnly(true);
    auto* alt = new QGridLayout;
    satir(alt, 0, 0, QStringLiteral("Toplam Prim Günü"), m_toplamPrim);
    satir(alt, 0, 2, QStringLiteral(" Yaşı"), m_primYas);
    // Column 4 is empty and takes the spare width, so the two short boxes stay together on the
    // left.
    alt->setColumnStretch(4, 1);
    auto* duzen = new QVBoxLayout(sekme);
    duzen->addWidget(m_primIzgara, 1);
    duzen->addLayout(alt);
    return sekme;
}

// Most rows hold two fields: the left call uses `s` as it is, and the right one uses s++ to close
// the row. Swapping the two would put the pair on different rows.
QWidget* ogrenci_bilgi_kayit::adresSekmesi()
{
    auto* sekme = new QWidget;
    auto* g = new QGridLayout(sekme);
    int s = 0;
    satir(g, s++, 0, QStringLiteral("  Adres"), kutu(QStringLiteral("wogrenci_adresi1"), sekme), 3);
    // The second address line has no label and starts in column 1, right under the first.
    g->addWidget(kutu(QStringLiteral("wogrenci_adresi2"), sekme), s++, 1, 1, 3);
    satir(g, s, 0, QStringLiteral(" Bulvar"), kutu(QStringLiteral("txtBulvar"), sekme));
    satir(g, s++, 2, QStringLiteral(" Cadde"), kutu(QStringLiteral("txtCadde"), sekme));
    satir(g, s, 0, QStringLiteral(" Sokak"), kutu(QStringLiteral("txtSokak"), sekme));
    satir(g, s++, 2, QStringLiteral(" Mahalle / Köy"), kutu(QStringLiteral("txtKoy"), sekme));
    satir(g, s, 0, QStringLiteral(" Dış Kapı"), kutu(QStringLiteral("txtDisKapi"), sekme));
    satir(g, s++, 2, QStringLiteral(" İç Kapı"), kutu(QStringLiteral("txticKapi"), sekme));
    m_semt = liste(QStringLiteral("CMB_SEMT"), sekme, true);
    satir(g, s, 0, QStringLiteral(" Semt"), m_semt);
    satir(g, s++, 2, QStringLiteral(" Posta Kodu"), kutu(QStringLiteral("txtPostaKodu"), sekme));
    m_il = liste(QStringLiteral("Cmbil"), sekme, true);
    satir(g, s, 0, QStringLiteral(" İli"), m_il);
    m_ilce = liste(QStringLiteral("Cmbilce"), sekme, true);
    satir(g, s++, 2, QStringLiteral(" İlçe"), m_ilce);
    m_ilceGizli = new QLineEdit(sekme);
    m_ilceGizli->setObjectName(QStringLiteral("txtilce"));
    // Kept out of the layout and hidden; it can still be reached by its name.
    m_ilceGizli->hide();

    // Places a short area-code box and a number box in one cell, with the label leading to the
    // code. It takes `s` by reference and does not advance it, so the two calls below share a row
    // and ++s follows them.
    const auto ikili = [&](const QString& etiket, const char* alanKodu, const char* numara, int k) {
        auto* satirDuzeni = new QHBoxLayout;
        QLineEdit* kod = kutu(QString::fromLatin1(alanKodu), sekme);
        kod->setMaximumWidth(60);
        satirDuzeni->addWidget(kod);
        satirDuzeni->addWidget(kutu(QString::fromLatin1(numara), sekme), 1);
        auto* l = new QLabel(etiket, sekme);
        l->setBuddy(kod);
        g->addWidget(l, s, k);
        g->addLayout(satirDuzeni, s, k + 1);
    };
    ikili(QStringLiteral(" Telefon"), "txtTelAlanKodu", "txtTelefon", 0);
    ikili(QStringLiteral(" Cep Telefonu"), "txtCepTelAlanKodu", "txtCepTel", 2);
    ++s;
    satir(g, s, 0, QStringLiteral(" E-Posta"), kutu(QStringLiteral("txtEposta"), sekme));
    satir(g, s++, 2, QStringLiteral(" Iban No"), kutu(QStringLiteral("TXT_IBANNO"), sekme));

    auto* mezuniyet = new QGroupBox(QStringLiteral("Öğrencinin"), sekme);
    auto* m = new QGridLayout(mezuniyet);
    // The boxes and their labels belong to the group box, which has a grid of its own, so the row
    // and column numbers start again from 0 here.
    satir(m, 0, 0, QStringLiteral(" Mezun Olduğu Okul"), kutu(QStringLiteral("wogrenci_mezun_oldugu_okul"), mezuniyet));
    satir(m, 0, 2, QStringLiteral(" Mezuniyet Tarihi"), kutu(QStringLiteral("TXT_MEZUNIYETTARIH"), mezuniyet));
    m->setColumnStretch(1, 2);
    m->setColumnStretch(3, 1);
    g->addWidget(mezuniyet, s++, 0, 1, 4);
    g->setRowStretch(s, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return sekme;
}

// The identity-card fields, two to a row as on the address page. Fields with a fixed set of values
// are lists that cannot be typed into.
QWidget* ogrenci_bilgi_kayit::nufusSekmesi()
{
    auto* sekme = new QWidget;
    auto* g = new QGridLayout(sekme);
    int s = 0;
    m_nufusDogum = kutu(QStringLiteral("wogrenci_nufus_dogum_tarihi"), sekme);
    // The same limit as the birth date on the insurance page. The two boxes copy each other, so a
    // shorter one would cut the date in both.
    m_nufusDogum->setMaxLength(10);
    m_cinsiyet = liste(QStringLiteral("cinsiyet"), sekme, false);
    m_medeniHal = liste(QStringLiteral("medenihal"), sekme, false);
    m_kanGrubu = liste(QStringLiteral("kangrubu"), sekme, false);
    m_uyruk = liste(QStringLiteral("uyruk"), sekme, false);
    m_din = liste(QStringLiteral("dini"), sekme, false);

    satir(g, s, 0, QStringLiteral(" Doğum Yeri"), kutu(QStringLiteral("wogrenci_nufus_dogum_yeri"), sekme));
    satir(g, s++, 2, QStringLiteral(" İli"), kutu(QStringLiteral("wOgrenci_Nufus_ili"), sekme));
    satir(g, s, 0, QStringLiteral(" Doğum Tarihi"), m_nufusDogum);
    satir(g, s++, 2, QStringLiteral(" İlçesi"), kutu(QStringLiteral("wOgrenci_Nufus_ilcesi"), sekme));
    satir(g, s, 0, QStringLiteral(" Cinsiyeti"), m_cinsiyet);
    satir(g, s++, 2, QStringLiteral(" Mahalle/Köy"), kutu(QStringLiteral("wOgrenci_Nufus_mahalle_koy"), sekme));
    satir(g, s, 0, QStringLiteral(" Medeni Hali"), m_medeniHal);
    satir(g, s++, 2, QStringLiteral(" Cüzdan N."), kutu(QStringLiteral("wOgrenci_Nufus_cuzdan_no"), sekme));
    satir(g, s, 0, QStringLiteral(" Kan Grubu"), m_kanGrubu);
    satir(g, s++, 2, QStringLiteral(" Cilt No"), kutu(QStringLiteral("wOgrenci_Nufus_cilt_no"), sekme));
    satir(g, s, 0, QStringLiteral(" Uyruğu"), m_uyruk);
    satir(g, s++, 2, QStringLiteral(" Aile Sıra No ( Sayfa No)"), kutu(QStringLiteral("wOgrenci_Nufus_sayfa_no"), sekme));
    satir(g, s, 0, QStringLiteral(" Dini"), m_din);
    satir(g, s++, 2, QStringLiteral(" Sıra No (Hane No)"), kutu(QStringLiteral("wOgrenci_Nufus_hane"), sekme));
    satir(g, s, 0, QStringLiteral(" Verildiği Nüfus"), kutu(QStringLiteral("wOgrenci_Nufus_verildigi_nufus"), sekme));
    satir(g, s++, 2, QStringLiteral(" Veriliş Nedeni"), kutu(QStringLiteral("wOgrenci_Nufus_verilis_nedeni"), sekme));
    satir(g, s, 0, QStringLiteral(" Kayıt No"), kutu(QStringLiteral("wOgrenci_Nufus_kayit_no"), sekme));
    satir(g, s++, 2, QStringLiteral(" Veriliş Tarihi"), kutu(QStringLiteral("wOgrenci_Nufus_verilis_tarihi"), sekme));
    g->setRowStretch(s, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return sekme;
}

// Father and mother have the same three fields and come from one lambda; the guardian's larger
// group is built separately, across the full width below them.
QWidget* ogrenci_bilgi_kayit::veliSekmesi()
{
    auto* sekme = new QWidget;
    const auto grup = [&](const QString& baslik, const char* ad, const char* soyad, const char* cep) {
        auto* kutuGrubu = new QGroupBox(baslik, sekme);
        auto* g = new QGridLayout(kutuGrubu);
        // The names are passed in because each box is found by its own: the father's first name is
        // "wogrenci_nufus_baba_adi", while his surname is "txt_baba_soyadi".
        satir(g, 0, 0, QStringLiteral(" Adı"), kutu(QString::fromLatin1(ad), kutuGrubu));
        satir(g, 1, 0, QStringLiteral(" Soyadı"), kutu(QString::fromLatin1(soyad), kutuGrubu));
        satir(g, 2, 0, QStringLiteral(" Cep Telefonu"), kutu(QString::fromLatin1(cep), kutuGrubu));
        return kutuGrubu;
    };
    QGroupBox* baba = grup(QStringLiteral("BABA BİLGİLERİ"), "wogrenci_nufus_baba_adi", "txt_baba_soyadi",
                           "txt_Baba_Cep_Telefon");
    QGroupBox* anne = grup(QStringLiteral("ANNE BİLGİLERİ"), "wogrenci_nufus_ana_adi", "txt_anne_soyadi",
                           "txt_Anne_Cep_Telefon");

    auto* veli = new QGroupBox(QStringLiteral("VELİ BİLGİLERİ"), sekme);
    auto* v = new QGridLayout(veli);
    int s = 0;
    satir(v, s, 0, QStringLiteral(" Adı"), kutu(QStringLiteral("wogrenci_veli_adi"), veli));
    satir(v, s++, 2, QStringLiteral(" Soyadı"), kutu(QStringLiteral("txt_veli_soyadi"), veli));
    satir(v, s, 0, QStringLiteral(" Yakınlığı"), kutu(QStringLiteral("wogrenci_veli_yakinlik"), veli));
    satir(v, s++, 2, QStringLiteral(" Cep Telefonu"), kutu(QStringLiteral("txt_Veli_CepTelefon"), veli));
    satir(v, s, 0, QStringLiteral(" Ev Tel"), kutu(QStringLiteral("wogrenci_veli_ev_telefon"), veli));
    satir(v, s++, 2, QStringLiteral(" İş Tel"), kutu(QStringLiteral("wogrenci_veli_is_telefon"), veli));
    satir(v, s++, 0, QStringLiteral(" E_Posta Adresi"), kutu(QStringLiteral("txt_veli_email"), veli), 3);
    satir(v, s++, 0, QStringLiteral(" İrtibat Adresi"), kutu(QStringLiteral("wogrenci_veli_adresi1"), veli), 3);
    // The second line of the contact address, without a label, under the first.
    v->addWidget(kutu(QStringLiteral("wogrenci_veli_adresi2"), veli), s++, 1, 1, 3);
    auto* aktar = new QHBoxLayout;
    aktar->addWidget(dugme(QStringLiteral("cmdAnneyiVeliyeAktar"), QStringLiteral("Anneyi Veliye Aktar"), veli));
    aktar->addWidget(dugme(QStringLiteral("cmdBabayiVeliyeAktar"), QStringLiteral("Babayı Veliye Aktar"), veli));
    aktar->addWidget(dugme(QStringLiteral("cmdAdresGetir"), QStringLiteral("Adresi, Öğrenci Adresinden Getir"), veli));
    aktar->addStretch();
    v->addLayout(aktar, s++, 0, 1, 4);
    v->setColumnStretch(1, 1);
    v->setColumnStretch(3, 1);

    auto* duzen = new QGridLayout(sekme);
    duzen->addWidget(baba, 0, 0);
    duzen->addWidget(anne, 0, 1);
    duzen->addWidget(veli, 1, 0, 1, 2);
    // Row 2 is empty and takes the spare height, so the groups keep to the top of the page.
    duzen->setRowStretch(2, 1);
    return sekme;
}

// The column at the right of the window: school data and flags in the upper frame, buttons to
// other work in the lower.
QWidget* ogrenci_bilgi_kayit::yanAlaniKur()
{
    auto* yan = new QWidget(this);
    auto* duzen = new QVBoxLayout(yan);
    duzen->setContentsMargins(0, 0, 0, 0);

    auto* cerceve0 = new QGroupBox(yan);
    cerceve0->setObjectName(QStringLiteral("Frame1_0"));
    auto* g = new QGridLayout(cerceve0);
    satir(g, 0, 0, QStringLiteral("Mesem ID"), kutu(QStringLiteral("wmesem_ID"), cerceve0));
    satir(g, 1, 0, QStringLiteral("Okul Adı"), kutu(QStringLiteral("txt_okuladi"), cerceve0));
    g->addWidget(dugme(QStringLiteral("cmdYasHesapla"), QStringLiteral("Toplu Öğrenci Yaş Hesapla"), cerceve0), 2, 0, 1, 2);
    m_surekli = new QCheckBox(QStringLiteral("Öğrenci Sürekli Devamsız"), cerceve0);
    m_surekli->setObjectName(QStringLiteral("CHK_SUREKLI_DEVAMSIZ"));
    m_isGuvenligi = new QCheckBox(QStringLiteral("İş Güvenliği Eğitimi Var"), cerceve0);
    m_isGuvenligi->setObjectName(QStringLiteral("CHK_ISGUVENLIGI_EGITIMI_VAR"));
    m_ozurlu = new QCheckBox(QStringLiteral("Özürlü (SGK Açısından)"), cerceve0);
    m_ozurlu->setObjectName(QStringLiteral("CHK_OZURLU"));
    g->addWidget(m_surekli, 3, 0, 1, 2);
    g->addWidget(m_isGuvenligi, 4, 0, 1, 2);
    g->addWidget(m_ozurlu, 5, 0, 1, 2);

    auto* cerceve1 = new QGroupBox(yan);
    cerceve1->setObjectName(QStringLiteral("Frame1_1"));
    auto* v = new QVBoxLayout(cerceve1);
    QPushButton* devamsizlik = dugme(QStringLiteral("cmdDevamsizlik"), QStringLiteral("Devamsızlık Bilgileri"), cerceve1);
    // The attendance window belongs to a later part of the program, which registers it.
    devamsizlik->setEnabled(PencereKayitliMi(QStringLiteral("frmOgrenciDevamsizlikIsleme")));
    v->addWidget(devamsizlik);
    v->addWidget(dugme(QStringLiteral("cmdBilgiDuzenle"), QStringLiteral("Bilgi Düzenle"), cerceve1));
    v->addWidget(dugme(QStringLiteral("Command15"), QStringLiteral("Numara, Ad, Soyad Değişikliği"), cerceve1));

    duzen->addWidget(cerceve0);
    duzen->addWidget(cerceve1);
    duzen->addStretch();
    // A limit on the width, so that a wider window gives its extra space to the tabs.
    yan->setMaximumWidth(230);
    return yan;
}

// Builds the command row from pairs of number and caption. The list order is the order on screen;
// the number only forms the object name, so the first button shown, "İlk", is "Command1_14".
QWidget* ogrenci_bilgi_kayit::komutlariKur()
{
    auto* alan = new QWidget(this);
    auto* duzen = new QHBoxLayout(alan);
    duzen->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<int, QString>> komutlar{
        {14, QStringLiteral("&İlk")},         {13, QStringLiteral("&Önceki")},
        {12, QStringLiteral("&Sonraki")},     {11, QStringLiteral("&Son")},
        {4, QStringLiteral("&Öğrenciler (F10)")}, {5, QStringLiteral("&Yeni Kayıt")},
        {6, QStringLiteral("Öğrenci &Listeleri")}, {7, QStringLiteral("&Vizite Kağıdı")},
        {8, QStringLiteral("Kayıt &Sil")},    {9, QStringLiteral("&Kaydet")},
        {10, QStringLiteral("&Çıkış (Esc)")}};
    for (const auto& [sira, baslik] : komutlar) {
        // The stretch goes in just before the exit button and pushes it to the right edge, away
        // from the others.
        if (sira == 10)
            duzen->addStretch();
        duzen->addWidget(dugme(QStringLiteral("Command1_%1").arg(sira), baslik, alan));
    }
    // The loop keeps no pointers, so the save button is fetched by the name it was just given.
    m_kaydet = alan->findChild<QPushButton*>(QStringLiteral("Command1_9"));
    return alan;
}

// The panels float over the window: they are its children but stand in no layout, and they start
// hidden. The connections refer to their controls, so they are built before baglantilariKur runs.
void ogrenci_bilgi_kayit::panelleriKur()
{
    // The list panel, the bulk age and the number change.
    eklerKur();

    // Assigned coordinators.
    m_koordPaneli = new QGroupBox(this);
    m_koordPaneli->setObjectName(QStringLiteral("Picture1"));
    // Without a filled background, the controls underneath would show through the panel.
    m_koordPaneli->setAutoFillBackground(true);
    auto* etiket = new QLabel(QStringLiteral(" Öğrenciye Atanan Koordinatör Öğretmenler"), m_koordPaneli);
    etiket->setObjectName(QStringLiteral("Label10"));
    m_koordIzgara = izgara(m_koordPaneli, QStringLiteral("spKoord"), {QStringLiteral("Koordinatör Öğretmen Adı/Soyadı")},
                           {36});
    // Not editable: the clerk picks a teacher here, or clicks one in the list above, and then adds
    // or removes.
    m_koordSecim = liste(QStringLiteral("Combo9"), m_koordPaneli, false);
    m_koordEkle = dugme(QStringLiteral("Command14"), QStringLiteral("+ ekle"), m_koordPaneli);
    m_koordCikar = dugme(QStringLiteral("Command17"), QStringLiteral("- çıkar"), m_koordPaneli);
    QPushButton* kapat = dugme(QStringLiteral("Command18"), QStringLiteral("Kapat"), m_koordPaneli);
    auto* k = new QGridLayout(m_koordPaneli);
    k->addWidget(etiket, 0, 0, 1, 3);
    k->addWidget(m_koordIzgara, 1, 0, 1, 3);
    k->addWidget(m_koordSecim, 2, 0, 1, 3);
    k->addWidget(m_koordEkle, 3, 0);
    k->addWidget(m_koordCikar, 3, 1);
    k->addWidget(kapat, 3, 2);
    // No layout of the window sizes this panel, so it gets its size here.
    m_koordPaneli->resize(380, 300);
    m_koordPaneli->hide();

    // The sick-visit paper's extra data.
    m_vizite = new QGroupBox(QStringLiteral("Vizite Kağıdı Basımı - Ek Bilgi Girişi"), this);
    m_vizite->setObjectName(QStringLiteral("Frame7"));
    m_vizite->setAutoFillBackground(true);
    auto* v = new QGridLayout(m_vizite);
    // Creates a plain box with a starting text and places it. The last three arguments are the
    // row, the column of the label and the width of the box, so (2, 0, 3) is a box over columns 1
    // to 3 of row 2.
    const auto viziteKutusu = [&](const char* ad, const QString& etiketMetni, const QString& varsayilan, int s, int kol,
                                  int genislik) {
        auto* kutuNesnesi = new QLineEdit(varsayilan, m_vizite);
        kutuNesnesi->setObjectName(QString::fromLatin1(ad));
        satir(v, s, kol, etiketMetni, kutuNesnesi, genislik);
    };
    viziteKutusu("Text7", QStringLiteral(" Sayı"), QStringLiteral("540/"), 0, 0, 1);
    viziteKutusu("txt_liste_tarihi", QStringLiteral(" Belge Tarihi"), QString(), 0, 2, 1);
    viziteKutusu("Text3", QStringLiteral(" Viziteye çıkmak için iş yerinden ayrıldığı tarih"), QString(), 1, 0, 1);
    viziteKutusu("Text4", QStringLiteral(" Saat"), QString(), 1, 2, 1);
    viziteKutusu("Text5", QStringLiteral(" Sigortalının yaptığı iş ve bu işin mahiyeti"),
                 QStringLiteral("Nuvri sayılı yasaya bağlı Mes. Bec. Eğt. Öğrn."), 2, 0, 3);
    viziteKutusu("Text6", QStringLiteral(" Sigortalının prim ödeme halinin sona erip ermediği"),
                 QStringLiteral("Devam ediyor."), 3, 0, 3);
    viziteKutusu("txt_sonaeris_tarihi", QStringLiteral(" Sona erdiyse Erdiği Tarih"), QString(), 4, 0, 1);
    auto* vizite = new QCheckBox(QStringLiteral("Vizite Kağıdı"), m_vizite);
    vizite->setObjectName(QStringLiteral("chkVizite"));
    auto* yeni = new QCheckBox(QStringLiteral("Yeni Vizite Kağıdı"), m_vizite);
    yeni->setObjectName(QStringLiteral("chkYeniVizite"));
    v->addWidget(vizite, 5, 1);
    v->addWidget(yeni, 5, 3);
    // Ticking one kind of paper clears the other. Clearing sends toggled(false), which does
    // nothing here, so the pair does not loop. Unlike radio buttons, both may be left empty.
    connect(vizite, &QCheckBox::toggled, yeni, [yeni](bool acik) {
        if (acik)
            yeni->setChecked(false);
    });
    connect(yeni, &QCheckBox::toggled, vizite, [vizite](bool acik) {
        if (acik)
            vizite->setChecked(false);
    });
    QPushButton* devam = dugme(QStringLiteral("cmdViziteDevam"), QStringLiteral("&Devam Et"), m_vizite);
    QPushButton* iptal = dugme(QStringLiteral("cmdViziteIptal"), QStringLiteral("&İptal"), m_vizite);
    // Cancelling only hides the panel; what was typed stays in its boxes.
    connect(iptal, &QPushButton::clicked, m_vizite, &QWidget::hide);
    v->addWidget(devam, 6, 1);
    v->addWidget(iptal, 6, 3);
    v->setColumnStretch(1, 1);
    v->setColumnStretch(3, 1);
    m_vizite->hide();
}

// Ties buttons, lists, grids and boxes to the window's methods. The buttons are connected by name,
// the remaining controls through their members.
void ogrenci_bilgi_kayit::baglantilariKur()
{
    // The buttons and what each does, gathered first: the window's some six hundred widgets are
    // then walked once for all of them.
    std::vector<std::pair<QString, std::function<void()>>> islemler;
    // Only notes the name and the action; nothing is connected until the loop further down.
    const auto tikla = [&islemler](const QString& ad, std::function<void()> islem) {
        islemler.emplace_back(ad, std::move(islem));
    };
    tikla(QStringLiteral("Command1_4"), [this] { OgrenciSec(); });
    tikla(QStringLiteral("Command1_5"), [this] { ogrenci_temizle1(); });
    tikla(QStringLiteral("Command1_6"), [this] { liste_al(); });
    tikla(QStringLiteral("Command1_7"), [this] { ViziteKagidi(); });
    // The number of students shown is refreshed after the delete routine returns, whatever its
    // outcome.
    tikla(QStringLiteral("Command1_8"), [this] {
        OgrenciKaydiniSil();
        sayiyiGoster();
    });
    tikla(QStringLiteral("Command1_9"), [this] { OgrenciKaydet(); });
    tikla(QStringLiteral("Command1_10"), [this] { Cikis(); });
    tikla(QStringLiteral("Command1_11"), [this] { son(); });
    tikla(QStringLiteral("Command1_12"), [this] { sonraki(); });
    tikla(QStringLiteral("Command1_13"), [this] { onceki(); });
    tikla(QStringLiteral("Command1_14"), [this] { ilk(); });
    tikla(QStringLiteral("Command3"), [this] { BolumOgrencileri(); });
    tikla(QStringLiteral("Command4"), [this] { OgretmenSec(); });
    tikla(QStringLiteral("cmdAtananKoordinatorler"), [this] { KoordinatorPaneliAc(); });
    tikla(QStringLiteral("Command14"), [this] { KoordinatorEkleDugmesi(); });
    tikla(QStringLiteral("Command17"), [this] { KoordinatorCikarDugmesi(); });
    tikla(QStringLiteral("Command18"), [this] { KoordinatorPaneliKapat(); });
    tikla(QStringLiteral("cmd_foto"), [this] {
        FotografBul(true);
        FotografSec();
    });
    tikla(QStringLiteral("cmdBilgiDuzenle"), [this] { BilgiDuzenle(); });
    tikla(QStringLiteral("cmdDevamsizlik"), [this] { DevamsizlikBilgileri(); });
    tikla(QStringLiteral("Command15"), [this] { NumaraPaneli(); });
    tikla(QStringLiteral("Command11"), [this] { NumaraDegistir(); });
    tikla(QStringLiteral("Command12"), [this] { m_numaraPaneli->hide(); });
    // Today's date is put into its box before the calculation starts. In Qt's format "MM" is the
    // month; "mm" would give minutes.
    tikla(QStringLiteral("cmdYasHesapla"), [this] {
        m_gununTarihi->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        ogrenci_yas_hesapla();
    });
    tikla(QStringLiteral("basla"), [this] { Basla_Click(); });
    tikla(QStringLiteral("tamam"), [this] { m_yasPaneli->hide(); });
    tikla(QStringLiteral("cmdAdresGetir"), [this] { AdresGetir(); });
    tikla(QStringLiteral("cmdViziteDevam"), [this] { ViziteKagidiBas(); });
    tikla(QStringLiteral("CMD_ONCEKI_ISLETME_YENI"), [this] { OncekiIsyeriYeni(); });
    // Inside the class this name means the window's own method without arguments. It hides the
    // free function of the same name in this namespace, as with the delete and the move nearby.
    tikla(QStringLiteral("CMD_ONCEKI_ISLETME_KAYDET"), [this] { OncekiIsyeriKaydet(); });
    tikla(QStringLiteral("CMD_ONCEKI_ISLETME_SIL"), [this] { OncekiIsyeriSil(); });
    tikla(QStringLiteral("cmd_OncekiIsyerine_aktar"), [this] { OncekiIsyerineAktar(); });
    tikla(QStringLiteral("CMD_ISLETMELER"), [this] { Isletmeler(); });
    // One method serves both buttons: true copies the mother to the guardian, false the father.
    tikla(QStringLiteral("cmdAnneyiVeliyeAktar"), [this] { veliyeAktar(true); });
    tikla(QStringLiteral("cmdBabayiVeliyeAktar"), [this] { veliyeAktar(false); });
    QSet<QString> dugmeler;
    for (const auto& [ad, islem] : islemler)
        dugmeler.insert(ad);
    // One walk over the window returns the buttons by name. The search is given the QPushButton
    // class, and the static_cast below relies on that.
    const QHash<QString, QObject*> bulunan =
        AdlarlaBul(this, dugmeler, QPushButton::staticMetaObject);
    // A name without a button is skipped silently. The actions are moved into the connections, so
    // `islemler` holds nothing usable afterwards.
    for (auto& [ad, islem] : islemler)
        if (auto* d = static_cast<QPushButton*>(bulunan.value(ad)))
            connect(d, &QPushButton::clicked, this, std::move(islem));

    // Students deleted elsewhere (the declaration desk) leave the boxes empty.
    connect(&OgrenciBildirimleri::tek(), &OgrenciBildirimleri::ogrencilerSilindi, this,
            &ogrenci_bilgi_kayit::ogrenci_temizle1);
    // textChanged is sent for changes made by code as well as by typing, so setting the number
    // from elsewhere also runs ogrenci_temizle().
    connect(m_numara, &QLineEdit::textChanged, this, [this] { ogrenci_temizle(); });
    // Listens to the click rather than to a change of tab, so clicking the letter that is already
    // chosen runs the search again.
    connect(m_harfler, &QTabBar::tabBarClicked, this, &ogrenci_bilgi_kayit::HarfSekmesi);
    // activated is sent only when the user picks an entry. A class set by code leaves the level as
    // it is, and that code has to fill it itself.
    connect(m_sinif, &QComboBox::activated, this, [this] { m_seviye->setText(SinifSeviyesi(m_sinif->currentText())); });
    connect(m_alan, &QComboBox::activated, this, [this] {
        // The picked field of study is kept in the member as well as passed on, so it is known
        // after the list changes.
        m_seciliAlan = m_alan->currentText();
        detay_goster(m_seciliAlan);
    });
    // A picked workplace passes false and a typed one true, so IsletmeSecildi can tell a finished
    // choice from a text still being written.
    connect(m_isletme, &QComboBox::activated, this, [this] { IsletmeSecildi(false); });
    connect(m_isletme, &QComboBox::editTextChanged, this, [this] {
        // The text also changes when code fills the box. Asking for the focus limits the reaction
        // to a user working in it.
        if (m_isletme->hasFocus())
            IsletmeSecildi(true);
    });
    connect(m_oncekiIsyeri, &QComboBox::activated, this, [this] {
        m_oncekiAdres->setText(IsletmeAdresi(m_oncekiIsyeri->currentText()));
    });
    connect(m_oncekiIzgara, &grid::SpreadGrid::leaveCell, this, [this](int eski, int, int yeni, int) {
        // Moves within a row are ignored, and rows below 1 are not data. The call is queued
        // because the signal comes while the grid is still leaving the old cell; by the time it
        // runs, the new row is current.
        if (yeni != eski && yeni >= 1)
            QMetaObject::invokeMethod(this, [this] { OncekiIsyeriSatiriniGoster(); }, Qt::QueuedConnection);
    });
    // Clicking the row that is already current changes no row, so the handler above would not act.
    // This one fills the form again in that case.
    connect(m_oncekiIzgara->table(), &QTableWidget::cellClicked, this, [this] { OncekiIsyeriSatiriniGoster(); });
    connect(m_koordIzgara->table(), &QTableWidget::cellClicked, this, [this](int satirNo) {
        // The table counts rows from 0 and SpreadGrid from 1, so a click on table row 0 reads
        // text(1, 1). Setting the list's text also refreshes the two tooltips through the next
        // connection.
        m_koordSecim->setCurrentText(m_koordIzgara->text(satirNo + 1, 1).trimmed());
    });
    connect(m_koordSecim, &QComboBox::currentTextChanged, this, [this](const QString& metin) {
        // The tips of the add and remove buttons follow the chosen teacher, so each can say what
        // it would do with that name.
        m_koordEkle->setToolTip(KoordinatorIpucu(metin, true));
        m_koordCikar->setToolTip(KoordinatorIpucu(metin, false));
    });
    connect(m_foto, &QWidget::customContextMenuRequested, this, [this](const QPoint& yer) {
        // Without a picture there is nothing to delete, so no menu opens.
        if (m_resim.isNull())
            return;
        QMenu mnu(this);
        QAction* sil = mnu.addAction(QStringLiteral("Foto SİL"));
        sil->setObjectName(QStringLiteral("mnuFOTOSil"));
        // exec() waits for the choice and returns null when the menu is closed without one, so
        // only a real click on the entry leads on to FotoSilSor(). The position arrives relative
        // to the label and is turned into a screen position first.
        if (mnu.exec(m_foto->mapToGlobal(yer)) == sil)
            FotoSilSor();
    });

    // The two birth dates mirror each other while typing.
    const auto ayna = [this](QLineEdit* kaynak, QLineEdit* hedef) {
        connect(kaynak, &QLineEdit::textChanged, this, [this, hedef](const QString& metin) {
            // setText below makes the other box send its own textChanged at once, and the flag
            // stops that echo. Typing "0" in the first box sets "0" in the second, whose handler
            // returns here. Otherwise the text would be set back into the box being typed in and
            // its cursor would jump to the end.
            if (m_aynalaniyor)
                return;
            m_aynalaniyor = true;
            hedef->setText(metin);
            m_aynalaniyor = false;
        });
    };
    // Two one-way links, one for each direction, so the date can be typed on the insurance page or
    // on the identity page.
    ayna(m_dogum, m_nufusDogum);
    ayna(m_nufusDogum, m_dogum);
}

}  // namespace nuvri
