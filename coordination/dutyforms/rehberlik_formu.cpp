// The daily guidance form window (Form 13).
#include "coordination/dutyforms/rehberlik_formu.h"

#include "coordination/dutyforms/GorevFormuDenetimleri.h"
#include "coordination/dutyforms/RehberlikRaporlari.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/BosListe.h"
#include "core/report/RaporOnizleme.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Drives a two-page window: teachers, companies, fields and dates are chosen on the first page,
// and the duty list is checked and printed or mailed on the second. Data goes round in a circle:
// izgaralariOku() copies the widgets into m_liste, m_liste does the database work, and the
// ...Goster() methods redraw the grids from it. Reading must come before any reload, since a
// redraw overwrites ticks that were not copied. Grid rows count from 1 and map by position to
// vector elements counted from 0. m_yukleniyor keeps the click handlers quiet during the first
// load.
QCheckBox* kutu(QWidget* ust, const QString& ad, const QString& metin)
{
    return GorevKutusu(ust, ad, metin);
}

QRadioButton* secenek(QWidget* ust, const QString& ad, const QString& metin)
{
    return GorevSecenegi(ust, ad, metin);
}

// Looks the button up by object name among the children of the pair's widget. A changed name
// compiles but gives null, and the connect() that uses it then fails at run time.
QPushButton* resimDugmesi(QWidget* yigin, const QString& ad)
{
    return yigin->findChild<QPushButton*>(ad);
}

QString isaret(bool b)
{
    return IsaretMetni(b);
}

}  // namespace

// The order matters: yukle() writes into the grids, check boxes and text box that arayuzuKur()
// creates.
rehberlik_formu::rehberlik_formu(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("rehberlik_formu"), UygulamaBasligi(), parent), m_liste(ogrenciDb())
{
    arayuzuKur();
    PencereBoyutu(this, 1280, 760);
    yukle();
}

// Creates both pages and the report-end panel, sets the default choices and connects the signals
// last. Defaults set before the connects trigger no handler, which is why listeTipiDegisti() is
// called by hand at the end.
void rehberlik_formu::arayuzuKur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Günlük Rehberlik Görev Formu (Form 13)"));
    m_ekranlar = new QStackedWidget(this);

    // --- the selection screen ---
    auto* secim = new QWidget(m_ekranlar);
    secim->setObjectName(QStringLiteral("fraBilgiler"));
    m_ogretmenler = CizelgeIzgarasi(secim, QStringLiteral("V2"),
                                    {QString(), QStringLiteral("Öğretmen Adı"), QStringLiteral("Öğretmen Soyadı"),
                                     QStringLiteral("Alanı"), QStringLiteral("E-POSTA"), QStringLiteral("PDF FİLE")},
                                    {3, 14, 14, 18, 22, 30}, true);
    // Column 6 carries the teacher's PDF path; it is filled with the other cells but kept out of
    // sight.
    m_ogretmenler->setColHidden(6, true);
    IsaretCifti ogretmenIsareti(secim, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), m_ogretmenler);
    m_isletmeler = CizelgeIzgarasi(secim, QStringLiteral("V1"), {QString(), QStringLiteral("İşletme Adı"),
                                                               QStringLiteral("Öğr Say")},
                                   {3, 30, 7}, true);
    IsaretCifti isletmeIsareti(secim, QStringLiteral("picSelect"), QStringLiteral("picDeselect"), m_isletmeler);
    isletmeIsareti.kaldirmaOnde();
    m_alanlar = CizelgeIzgarasi(secim, QStringLiteral("vaSprAlan"), {QString(), QStringLiteral("Alan Adı")}, {3, 28},
                                true);
    IsaretCifti alanIsareti(secim, QStringLiteral("picSelect3"), QStringLiteral("picDeselect3"), m_alanlar);
    // The hidden fourth column holds the date as yyyyMMdd, the form whose text order is also date
    // order. In the visible dd.MM.yyyy form, 10.03.2024 would sort after 05.04.2024.
    m_tarihler = CizelgeIzgarasi(secim, QStringLiteral("spGorevTarihi"),
                                 {QString(), QStringLiteral("Görev Tarihi"), QStringLiteral("Barkod No"),
                                  QStringLiteral("Ters Tarih Sıralama")},
                                 {3, 12, 12, 12}, true);
    m_tarihler->setColHidden(4, true);

    m_ayrilanlar = kutu(secim, QStringLiteral("chk_ayrilanogrenciler"), QStringLiteral("Ayrılan Öğrencilerde Çıksın"));
    auto* alanSecimi = new QGroupBox(QStringLiteral("Liste Çıkacak Alan Seçimi"), secim);
    QRadioButton* ogretmenAlani = secenek(alanSecimi, QStringLiteral("OPT_OGRETMEN_ALANI"), QStringLiteral("Öğretmenin Alanı"));
    m_ogrenciAlani = secenek(alanSecimi, QStringLiteral("OPT_OGRENCI_ALANI"), QStringLiteral("Öğrencinin Alanı"));
    // The two choices share a group, so only m_ogrenciAlani is kept as a member; when it is off,
    // the teacher's field applies. The sort group below works the same way with m_tarihSirali.
    ogretmenAlani->setChecked(true);
    auto* alanDuzeni = new QVBoxLayout(alanSecimi);
    alanDuzeni->addWidget(ogretmenAlani);
    alanDuzeni->addWidget(m_ogrenciAlani);
    auto* siralama = new QGroupBox(QStringLiteral("Liste Sıralaması"), secim);
    QRadioButton* isletmeSirali =
        secenek(siralama, QStringLiteral("OPT_SIRALAMA_ISLETME"), QStringLiteral("Öğretmen, İşletme, Tarih"));
    m_tarihSirali = secenek(siralama, QStringLiteral("OPT_SIRALAMA_TARIH"), QStringLiteral("Öğretmen, Tarih, İşletme"));
    isletmeSirali->setChecked(true);
    auto* siraDuzeni = new QVBoxLayout(siralama);
    siraDuzeni->addWidget(isletmeSirali);
    siraDuzeni->addWidget(m_tarihSirali);
    m_tarihsizler = kutu(secim, QStringLiteral("chkGorevTarihiOlmayanlarCiksin"),
                         QStringLiteral("Görev Tarihi Olmayan Öğretmenler Listede Çıksın"));
    m_baslangic = TarihSecici(secim, QStringLiteral("txtBaslamaTarihi"), QDate::currentDate());
    m_bitis = TarihSecici(secim, QStringLiteral("txtBitisTarihi"), QDate::currentDate());
    auto* tarihler = new QGridLayout;
    auto* basEtiketi = new QLabel(QStringLiteral(" Başlangıç Tarihi"), secim);
    auto* bitEtiketi = new QLabel(QStringLiteral(" Bitiş Tarihi"), secim);
    basEtiketi->setBuddy(m_baslangic);
    bitEtiketi->setBuddy(m_bitis);
    tarihler->addWidget(basEtiketi, 0, 0);
    tarihler->addWidget(m_baslangic, 0, 1);
    tarihler->addWidget(bitEtiketi, 1, 0);
    tarihler->addWidget(m_bitis, 1, 1);
    QPushButton* goster = DugmeOlustur(secim, QStringLiteral("Bilgileri Göster"), QStringLiteral("CmdGoster"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    // Moves the exit button onto the selection page, so that it is shown and hidden together with
    // that page.
    cikis->setParent(secim);
    const auto ipucu = [secim](const QString& ad, const QString& metin) {
        auto* l = new QLabel(metin, secim);
        l->setObjectName(ad);
        l->setWordWrap(true);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::darkRed);
        l->setPalette(p);
        return l;
    };
    QLabel* ipucu1 = ipucu(QStringLiteral("Label2"),
                           QStringLiteral("TEK ÖĞRETMEN SEÇİLİ OLDUĞUNDA EKRANDA GÖZÜKEN İŞLETMELER İÇİN İŞLEM YAPILIR. "
                                          "TEK ÖĞRETMENDE İŞLETME SEÇİMİ YAPTIĞINIZDA BUNA DİKKAT EDİNİZ."));
    QLabel* ipucu2 = ipucu(QStringLiteral("Label3"),
                           QStringLiteral("BİRDEN FAZLA ÖĞRETMEN SEÇİLİ OLDUĞUNDA İŞLETME SEÇİMİ YAPILMAZ."));

    auto* sol = new QVBoxLayout;
    sol->addWidget(ogretmenIsareti.widget());
    sol->addWidget(m_ogretmenler, 1);
    auto* orta = new QVBoxLayout;
    orta->addWidget(isletmeIsareti.widget());
    orta->addWidget(m_isletmeler, 3);
    orta->addWidget(m_tarihler, 2);
    auto* sag = new QVBoxLayout;
    sag->addWidget(alanIsareti.widget());
    sag->addWidget(m_alanlar, 1);
    sag->addWidget(m_ayrilanlar);
    sag->addWidget(alanSecimi);
    sag->addWidget(siralama);
    sag->addWidget(m_tarihsizler);
    sag->addLayout(tarihler);
    sag->addWidget(ipucu1);
    sag->addWidget(ipucu2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(goster);
    dugmeler->addWidget(cikis);
    sag->addLayout(dugmeler);
    auto* secimDuzeni = new QHBoxLayout(secim);
    secimDuzeni->addLayout(sol, 4);
    secimDuzeni->addLayout(orta, 3);
    secimDuzeni->addLayout(sag, 3);

    // --- the list screen ---
    auto* listeEkrani = new QGroupBox(QStringLiteral("İşletme Görev Günleri"), m_ekranlar);
    listeEkrani->setObjectName(QStringLiteral("fraListe"));
    // The cells come from RehberlikSatiri::hucreler(), so these eleven columns must follow its
    // order. Columns 10 and 11, address and "Ek", are hidden just below.
    m_listeIzgarasi = CizelgeIzgarasi(
        listeEkrani, QStringLiteral("sprListe"),
        {QString(), QStringLiteral("Öğretmen Adı Soyadı"), QStringLiteral("İşletme Adı"), QStringLiteral("Öğrenci Sayısı"),
         QStringLiteral("Görev Tarihi"), QStringLiteral("Eğitim Sorumlusu"), QStringLiteral("Barkod No"),
         QStringLiteral("Toplam Öğrenci"), QStringLiteral("Alanı"), QStringLiteral("Adres"), QStringLiteral("Ek")},
        {3, 22, 28, 8, 11, 18, 12, 8, 18, 20, 4}, true);
    m_listeIzgarasi->setColHidden(10, true);
    m_listeIzgarasi->setColHidden(11, true);
    IsaretCifti listeIsareti(listeEkrani, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"), m_listeIzgarasi);
    m_listeIsaretleri = listeIsareti.widget();
    QPushButton* aciklamaDugmesi =
        DugmeOlustur(listeEkrani, QStringLiteral("Rapor Sonu Açıklama"), QStringLiteral("CMD_ACIKLAMA"));
    m_mudur = kutu(listeEkrani, QStringLiteral("CHK_MUDUR"), QStringLiteral("Onaylarda Müdür Yardımcısı Yerine, Müdür Çıksın"));
    m_barkod = kutu(listeEkrani, QStringLiteral("chkBarkod"), QStringLiteral("Barkod Bilgisi Listelerde Çıksın "));
    auto* formSecimi = new QGroupBox(QStringLiteral("Liste Seçimi"), listeEkrani);
    m_form1 = secenek(formSecimi, QStringLiteral("Opt1"), QStringLiteral("Görev Formu - 1    (2560 T. Dergisi)"));
    m_form2 = secenek(formSecimi, QStringLiteral("Opt2"), QStringLiteral("Görev Formu - 2"));
    m_form1->setChecked(true);
    // The paper types sit in a group box of their own because Qt makes radio buttons with the same
    // parent exclude each other. Beside Opt1 and Opt2, picking a paper would clear the form
    // choice.
    m_listeSecimi = new QGroupBox(formSecimi);
    m_listeSecimi->setObjectName(QStringLiteral("Fra_ListeSecimi"));
    // The position in this list is the type's number: izgaralariOku() casts it to
    // RehberlikListeTipi and listeTipiDegisti() compares it. "A5" appears twice, as 1 and as 4, so
    // the label does not identify a type. Do not reorder the list to change the screen.
    const QStringList tipler{QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Sayfada 2 Tane Çıksın"),
                             QStringLiteral("Sayfada 4 Tane Çıksın"), QStringLiteral("A5")};
    for (int i = 0; i < tipler.size(); ++i)
        m_listeTipi << secenek(m_listeSecimi, QStringLiteral("OPT_LISTE_TIPI_") + QString::number(i), tipler.at(i));
    m_listeTipi.first()->setChecked(true);
    m_ogrenciCiksin = kutu(m_listeSecimi, QStringLiteral("CHK_OGRENCI_CIKSIN"), QStringLiteral("Öğrenci Çıksın"));
    m_sayfaBasi2 = kutu(m_listeSecimi, QStringLiteral("CHK_SAYFA_BASI_2"), QStringLiteral("Öğretmen İçin Sayfa Değiştir"));
    m_sayfaBasi4 = kutu(m_listeSecimi, QStringLiteral("CHK_SAYFA_BASI_4"), QStringLiteral("Öğretmen İçin Sayfa Değiştir"));
    // The screen order is set here, apart from the numbering: type 4 stands directly under type 0,
    // then come 1, 2 and 3.
    auto* tipDuzeni = new QGridLayout(m_listeSecimi);
    tipDuzeni->addWidget(m_listeTipi.at(0), 0, 0);
    tipDuzeni->addWidget(m_ogrenciCiksin, 0, 1);
    tipDuzeni->addWidget(m_listeTipi.at(4), 1, 0);
    tipDuzeni->addWidget(m_listeTipi.at(1), 2, 0);
    tipDuzeni->addWidget(m_listeTipi.at(2), 3, 0);
    tipDuzeni->addWidget(m_sayfaBasi2, 3, 1);
    tipDuzeni->addWidget(m_listeTipi.at(3), 4, 0);
    tipDuzeni->addWidget(m_sayfaBasi4, 4, 1);
    auto* formDuzeni = new QVBoxLayout(formSecimi);
    formDuzeni->addWidget(m_form1);
    formDuzeni->addWidget(m_form2);
    formDuzeni->addWidget(m_listeSecimi);
    QPushButton* yazdir = DugmeOlustur(listeEkrani, QStringLiteral("Yazdır"), QStringLiteral("cmdYazdir"));
    QPushButton* eposta = DugmeOlustur(listeEkrani, QStringLiteral("E-Posta Gönder"), QStringLiteral("CMD_EPOSTA"));
    QPushButton* geri = DugmeOlustur(listeEkrani, QStringLiteral("Geri Dön"), QStringLiteral("cmdGeriDon"));

    auto* listeSol = new QVBoxLayout;
    listeSol->addWidget(m_listeIsaretleri);
    listeSol->addWidget(m_listeIzgarasi, 1);
    auto* listeSag = new QVBoxLayout;
    listeSag->addWidget(aciklamaDugmesi);
    listeSag->addWidget(m_mudur);
    listeSag->addWidget(m_barkod);
    listeSag->addWidget(formSecimi);
    listeSag->addStretch();
    for (QPushButton* d : {yazdir, eposta, geri}) {
        d->setMinimumHeight(30);
        listeSag->addWidget(d);
    }
    auto* listeDuzeni = new QHBoxLayout(listeEkrani);
    listeDuzeni->addLayout(listeSol, 3);
    listeDuzeni->addLayout(listeSag, 1);

    // The report-end text, in a panel shown over the list.
    m_aciklamaPaneli = new QGroupBox(QStringLiteral("RAPOR SONU AÇIKLAMA"), this);
    m_aciklamaPaneli->setObjectName(QStringLiteral("FRA_ACIKLAMA"));
    // The panel lies over the list page, so it needs a filled background to keep the grid from
    // showing through.
    m_aciklamaPaneli->setAutoFillBackground(true);
    m_aciklama = new QPlainTextEdit(m_aciklamaPaneli);
    m_aciklama->setObjectName(QStringLiteral("TXT_ACIKLAMA"));
    // A first text only; yukle() replaces it with the one from the settings.
    m_aciklama->setPlainText(RehberlikIlkAciklama());
    QPushButton* kapat = DugmeOlustur(m_aciklamaPaneli, QStringLiteral("KAPAT"), QStringLiteral("CMD_KAPAT"));
    auto* panelDuzeni = new QVBoxLayout(m_aciklamaPaneli);
    panelDuzeni->addWidget(m_aciklama);
    panelDuzeni->addWidget(kapat, 0, Qt::AlignRight);
    // The panel belongs to the window and is in no layout, so its size has to be given here.
    m_aciklamaPaneli->resize(460, 240);
    m_aciklamaPaneli->hide();

    // Page 0 is the selection and page 1 the list; BilgileriGoster() and GeriDon() switch by these
    // numbers.
    m_ekranlar->addWidget(secim);
    m_ekranlar->addWidget(listeEkrani);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(m_ekranlar, 1);

    // --- events ---
    connect(m_ogretmenler->table(), &QTableWidget::cellClicked, this, [this](int r, int) {
        if (m_yukleniyor)
            return;
        // Saves the current ticks first, because isletmeleriYukle() redraws the company grid from
        // m_liste.
        izgaralariOku();
        // The Qt table counts rows from 0 and OgretmenSec() is given them from 1, so a click on
        // the top row passes 1.
        m_liste.OgretmenSec(r + 1);
        isletmeleriYukle();
    });
    // Loads the duty dates of one company, given its row counted from 1. The range check drops
    // rows outside the grid. The lambda is a local, so the connects below capture it by value to
    // keep a copy after this method returns.
    const auto tarihleriYukle = [this](int satir) {
        if (m_yukleniyor || satir < 1 || satir > m_isletmeler->maxRows())
            return;
        izgaralariOku();
        // The company is identified by the name in column 2, not by its position in the vector.
        m_liste.isletme = m_isletmeler->text(satir, 2).trimmed();
        dbHatasi([&] { m_liste.GorevTarihleriniYukle(m_liste.isletme); }, QStringLiteral("GorevTarihleriniYukle"));
        tarihleriGoster();
    };
    // A plain cell click reports a row from 0, hence r + 1. The grid's own buttonClicked signal on
    // the next line is passed on unchanged.
    connect(m_isletmeler->table(), &QTableWidget::cellClicked, this, [=](int r, int) { tarihleriYukle(r + 1); });
    connect(m_isletmeler, &grid::SpreadGrid::buttonClicked, this, [=](int r, int) { tarihleriYukle(r); });
    connect(m_alanlar, &grid::SpreadGrid::buttonClicked, this, [this](int, int) { alanSeciminiAl(); });
    connect(resimDugmesi(alanIsareti.widget(), QStringLiteral("picSelect3")), &QPushButton::clicked, this,
            [this] { alanSeciminiAl(); });
    // isletmeleriYukle() does not read the widgets itself, so the new state of this box has to be
    // copied into m_liste.secenekler first.
    connect(m_ayrilanlar, &QCheckBox::clicked, this, [this] {
        izgaralariOku();
        isletmeleriYukle();
    });
    connect(goster, &QPushButton::clicked, this, &rehberlik_formu::BilgileriGoster);
    connect(aciklamaDugmesi, &QPushButton::clicked, this, [this] {
        PaneliAcKapa(m_aciklamaPaneli, 3720, 3720);
        // The panel is a sibling of the page stack, so it is raised to lie above the list.
        m_aciklamaPaneli->raise();
    });
    connect(kapat, &QPushButton::clicked, m_aciklamaPaneli, &QWidget::hide);
    // Choosing form 2 hides the paper group. The hidden buttons keep their state, so the earlier
    // paper returns with form 1.
    connect(m_form1, &QRadioButton::toggled, m_listeSecimi, &QWidget::setVisible);
    // One change of paper emits toggled twice, for the button going off and the one going on. The
    // handler works out the state from all the buttons, so the second run does no harm.
    for (QRadioButton* r : m_listeTipi)
        connect(r, &QRadioButton::toggled, this, [this] { listeTipiDegisti(); });
    // The list is built again at once when this box is clicked. The clicked signal is not emitted
    // by setChecked(), so code that sets the box does not start a rebuild.
    connect(m_ogrenciCiksin, &QCheckBox::clicked, this, &rehberlik_formu::BilgileriGoster);
    connect(yazdir, &QPushButton::clicked, this, [this] { FormlariYazdir(false); });
    connect(eposta, &QPushButton::clicked, this, [this] { FormlariYazdir(true); });
    connect(geri, &QPushButton::clicked, this, &rehberlik_formu::GeriDon);
    listeTipiDegisti();
}

// Runs the work through the shared database error helper, with rutin as the routine name, and
// passes its result on. The callers here ignore the result and redraw from m_liste whatever
// happened.
bool rehberlik_formu::dbHatasi(const std::function<void()>& is, const QString& rutin)
{
    return GorevFormuDbIsi(is, rutin);
}

// Fills the window once: settings, then fields, teachers and companies from the database, then the
// grids. The grids are drawn even if the load failed, so they show what m_liste did receive.
void rehberlik_formu::yukle()
{
    // While this is set, the teacher, company and field handlers return at once, so filling the
    // grids cannot start a reload halfway.
    m_yukleniyor = true;
    const RehberlikAyarlari ayarlar = AyarlariOku();
    m_mudur->setChecked(ayarlar.mudur);
    m_aciklama->setPlainText(ayarlar.aciklama);
    // The steps share one call, so an exception in one skips those after it: without teachers, for
    // instance, no companies are asked for.
    dbHatasi(
        [this] {
            m_liste.AlanlariYukle();
            m_liste.OgretmenleriYukle();
            // izgaralariOku() has not run yet at this point, so the date range is put into the
            // options by hand before the companies are loaded.
            m_liste.secenekler.baslangic = m_baslangic->date();
            m_liste.secenekler.bitis = m_bitis->date();
            if (!m_liste.ogretmenler.empty())
                m_liste.IsletmeleriYukle();
        },
        QStringLiteral("Form_Load"));
    CizelgeSatirlari alanlar;
    for (const RehberlikAlani& a : m_liste.alanlar)
        alanlar << QStringList{isaret(a.isaretli), a.ad};
    IzgarayaYaz(*m_alanlar, alanlar);
    ogretmenleriGoster();
    isletmeleriGoster();
    tarihleriGoster();
    m_yukleniyor = false;
}

// Takes the ticks of four grids and all the options into m_liste. Matching is by row number, row 1
// to element 0, so a grid must show its vector in the same order. Each loop stops at the shorter
// of the two, which covers empty vectors and spare rows.
void rehberlik_formu::izgaralariOku()
{
    for (int r = 1; r <= m_ogretmenler->maxRows() && r <= static_cast<int>(m_liste.ogretmenler.size()); ++r)
        m_liste.ogretmenler[static_cast<size_t>(r - 1)].isaretli = m_ogretmenler->isChecked(r, 1);
    for (int r = 1; r <= m_isletmeler->maxRows() && r <= static_cast<int>(m_liste.isletmeler.size()); ++r)
        m_liste.isletmeler[static_cast<size_t>(r - 1)].isaretli = m_isletmeler->isChecked(r, 1);
    for (int r = 1; r <= m_alanlar->maxRows() && r <= static_cast<int>(m_liste.alanlar.size()); ++r)
        m_liste.alanlar[static_cast<size_t>(r - 1)].isaretli = m_alanlar->isChecked(r, 1);
    for (int r = 1; r <= m_listeIzgarasi->maxRows() && r <= static_cast<int>(m_liste.liste.size()); ++r)
        m_liste.liste[static_cast<size_t>(r - 1)].isaretli = m_listeIzgarasi->isChecked(r, 1);
    RehberlikSecenekleri& s = m_liste.secenekler;
    s.baslangic = m_baslangic->date();
    s.bitis = m_bitis->date();
    s.ayrilanlar = m_ayrilanlar->isChecked();
    s.ogrenciAlani = m_ogrenciAlani->isChecked();
    s.tarihSirali = m_tarihSirali->isChecked();
    s.tarihsizler = m_tarihsizler->isChecked();
    s.gorevFormu2 = m_form2->isChecked();
    // The index of the checked button becomes the type; if none were checked, the former type
    // would stay.
    for (int i = 0; i < m_listeTipi.size(); ++i)
        if (m_listeTipi.at(i)->isChecked())
            s.listeTipi = static_cast<RehberlikListeTipi>(i);
    s.ogrenciCiksin = m_ogrenciCiksin->isChecked();
    // Two check boxes feed one option, and only the box of the chosen type counts. With Sayfada2
    // chosen and just m_sayfaBasi4 ticked, the result is false.
    s.sayfaBasi = (s.listeTipi == RehberlikListeTipi::Sayfada2 && m_sayfaBasi2->isChecked()) ||
                  (s.listeTipi == RehberlikListeTipi::Sayfada4 && m_sayfaBasi4->isChecked());
    s.barkod = m_barkod->isChecked();
    s.mudur = m_mudur->isChecked();
    // The report text is trimmed here, whereas ayarlariKaydet() stores it as typed.
    s.aciklama = m_aciklama->toPlainText().trimmed();
}

// Draws the teacher grid from m_liste; only yukle() calls it, so later teacher ticks stay in the
// grid until izgaralariOku() fetches them.
void rehberlik_formu::ogretmenleriGoster()
{
    CizelgeSatirlari satirlar;
    for (const GorevFormuOgretmeni& o : m_liste.ogretmenler)
        satirlar << QStringList{isaret(o.isaretli), o.adi, o.soyadi, o.alan, o.eposta, o.pdfYolu};
    IzgarayaYaz(*m_ogretmenler, satirlar);
}

void rehberlik_formu::isletmeleriGoster()
{
    CizelgeSatirlari satirlar;
    for (const RehberlikIsletmesi& i : m_liste.isletmeler)
        satirlar << QStringList{isaret(i.isaretli), i.ad, i.ogrenciSayisi};
    IzgarayaYaz(*m_isletmeler, satirlar);
}

// Writes each date twice: 5 March 2024 becomes "05.03.2024" for the reader and "20240305" for the
// hidden column. An invalid date gives an empty text in both.
void rehberlik_formu::tarihleriGoster()
{
    CizelgeSatirlari satirlar;
    for (const RehberlikGorevTarihi& t : m_liste.gorevTarihleri)
        satirlar << QStringList{isaret(t.isaretli), t.tarih.toString(QStringLiteral("dd.MM.yyyy")), t.barkod,
                                t.tarih.toString(QStringLiteral("yyyyMMdd"))};
    IzgarayaYaz(*m_tarihler, satirlar);
}

void rehberlik_formu::listeyiGoster()
{
    CizelgeSatirlari satirlar;
    for (const RehberlikSatiri& s : m_liste.liste)
        satirlar << s.hucreler();
    IzgarayaYaz(*m_listeIzgarasi, satirlar);
    // Each redraw puts the tick buttons back to the same page of their stack, whichever one the
    // user clicked last.
    m_listeIsaretleri->setCurrentIndex(1);
}

// Reloads the companies, then redraws the company and date grids. Call izgaralariOku() first, as
// the callers here do, or ticks not yet copied are lost in the redraw.
void rehberlik_formu::isletmeleriYukle()
{
    dbHatasi([this] { m_liste.IsletmeleriYukle(); }, QStringLiteral("IsletmeleriYukle"));
    isletmeleriGoster();
    tarihleriGoster();
}

// Applies a changed field selection by choosing the current teacher again and reloading the
// companies.
void rehberlik_formu::alanSeciminiAl()
{
    if (m_yukleniyor)
        return;
    izgaralariOku();
    const int satir = AktifSatir(*m_ogretmenler);
    // With no active row, the first teacher is used.
    m_liste.OgretmenSec(satir >= 1 ? satir : 1);
    isletmeleriYukle();
}

// Enables only the check boxes that belong to the chosen paper: the student box for types 0 and 4,
// and one page-break box each for types 2 and 3. A disabled box keeps its tick, so izgaralariOku()
// also tests the type before it uses a page-break box.
void rehberlik_formu::listeTipiDegisti()
{
    int tip = 0;
    for (int i = 0; i < m_listeTipi.size(); ++i)
        if (m_listeTipi.at(i)->isChecked())
            tip = i;
    m_ogrenciCiksin->setEnabled(tip == 0 || tip == 4);
    m_sayfaBasi2->setEnabled(tip == 2);
    m_sayfaBasi4->setEnabled(tip == 3);
}

// Stores the principal box and the report text. A failed write only shows a warning with the file
// name and the error, and the caller then carries on.
void rehberlik_formu::ayarlariKaydet()
{
    QString hata;
    if (!AyarlariKaydet({m_mudur->isChecked(), m_aciklama->toPlainText()}, &hata))
        ui::messageBox(RehberlikAyarDosyasi() + QStringLiteral(" yazılamadı.\n") + hata, ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// Builds the duty list from the current selection and shows it. It serves the button and the
// student box, and also ends each print or mail run.
void rehberlik_formu::BilgileriGoster()
{
    ui::BusyCursor bekle;
    izgaralariOku();
    m_ekranlar->setCurrentIndex(1);
    // The row range counts from 1 and is set anew on each run, so it covers the whole teacher list
    // whatever it held before. With 12 teachers it is 1 to 12; with none, BIT_ROW is 0.
    m_liste.BAS_ROW = 1;
    m_liste.BIT_ROW = static_cast<int>(m_liste.ogretmenler.size());
    dbHatasi([this] { m_liste.BilgileriHazirla(); }, QStringLiteral("BilgileriHazirla"));
    listeyiGoster();
    // The selection page's grids are redrawn too, so they agree with m_liste when the user goes
    // back.
    isletmeleriGoster();
    tarihleriGoster();
}

// Saves the settings, then returns to the selection page. The text panel belongs to the window,
// not to the list page, so it must be hidden here or it would stay on top.
void rehberlik_formu::GeriDon()
{
    ayarlariKaydet();
    m_aciklamaPaneli->hide();
    m_ekranlar->setCurrentIndex(0);
}

// Takes one of three routes: PDFs for mail, a collected preview built by
// RehberlikYazdirmaSayfalari(), or a single layout previewed directly. Database and layout errors
// are caught inside, so the list is rebuilt at the end after those failures as well.
void rehberlik_formu::FormlariYazdir(bool eposta)
{
    izgaralariOku();
    // Set before any route starts, since m_liste is what the report code receives: -1 for mail and
    // 0 for print.
    m_liste.EPOSTA_GONDER = eposta ? -1 : 0;
    if (!eposta)
        ayarlariKaydet();
    try {
        if (eposta) {
            GorevFormuPostaSonucu postalar;
            {
                // The block ends the busy cursor before the mail window opens; the collected
                // preview below does the same.
                ui::BusyCursor bekle;
                postalar = RehberlikPdfleriniYaz(m_liste);
            }
            GorevFormuPostalariniGoster(this, postalar);
        } else if (OgretmenBasinaCalisir(m_liste.secenekler)) {
            // Starts from the collector AR_BosListe() returns and appends the pages to it, so they
            // open in one preview.
            report::Collector toplayici = AR_BosListe();
            {
                ui::BusyCursor bekle;
                toplayici.append(RehberlikYazdirmaSayfalari(m_liste));
            }
            AR_BosListeGoster(toplayici, this);
        } else {
            const RehberlikDuzeni duzen = RehberlikDuzeniSec(m_liste.secenekler);
            // For these layouts IsaretliTasi() has to run before RehberlikGirdisi() on the next
            // step, which takes its input from m_liste.
            if (CokluDuzen(duzen))
                m_liste.IsaretliTasi();
            RehberlikFormuIsleyici isleyici(duzen, RehberlikGirdisi(m_liste, duzen), ogrenciDb());
            CizelgeOnizle(RehberlikDuzenAdi(duzen), isleyici, RehberlikDisaAktarmaAdi(), this);
        }
    } catch (const db::Error& hata) {
        // The handler reports the error and does not return, so control goes on to the rebuild
        // below.
        GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("FormlariYazdir"), true);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    }
    // The list of every ticked teacher again, as "Bilgileri Göster" builds it.
    BilgileriGoster();
}

}  // namespace nuvri
