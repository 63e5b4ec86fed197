// The grade entry window: its controls and the glue to the grade logic.
#include "students/grades/puan_bildirim_formu.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/grades/PuanHesabi.h"
#include "students/grades/PuanKayitlari.h"
#include "students/grades/PuanPostalama.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {


// The object name identifies the box within the window; the parent owns it, so nothing here
// deletes it.
QLineEdit* kutu(QWidget* ust, const char* ad)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QString::fromLatin1(ad));
    return k;
}

} // namespace

puan_bildirim_formu::puan_bildirim_formu(QWidget* parent)
    : BelgePenceresi(QStringLiteral("puan_bildirim_formu"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Mesleki Eğitim Uygulaması Puan Bildirim Formu"));
    m_anaCerceve = anaCerceveyiKur();
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(m_anaCerceve, 1);
    // Only the heading and the main frame are in the window's layout. These two frames are created
    // afterwards as children of the window, so they lie above the main frame when shown, and
    // yerlestir gives them their geometry.
    m_beceri = beceriCercevesiniKur();
    m_rapor = raporCercevesiniKur();
    m_beceri->hide();
    m_rapor->hide();
    PencereBoyutu(this, 1180, 760);

    ac();
    m_okulAdi->setText(oturum().gOkulAdi);
    m_dersYili->setText(oturum().gDersYili);
    // The names from the settings are kept in members as well as put into the boxes, so the loaded
    // values remain at hand after the boxes are edited.
    m_mudur = kurumAyarlari().gMudurAdi;
    m_koordMudur = kurumAyarlari().gKoordMudur;
    m_okulMuduru->setText(m_mudur);
    m_koordMudurYard->setText(m_koordMudur);
    // The principal's name also starts off as the commission chairman, with the matching duty
    // below. The two boxes are separate, so changing one does not change the other.
    m_baskan->setText(m_mudur);
    m_baskanGorevi->setText(QStringLiteral("Okul Müdürü"));
    // Each grid gets its reading function rather than a finished list, so the query runs inside
    // isaretIzgarasiniDoldur.
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return OgrenciliIsletmeler(); });
    isaretIzgarasiniDoldur(*m_siniflar, [] { return PuanSiniflari(); });
    isaretIzgarasiniDoldur(*m_alanlar, [] { return PuanAlanlari(); });
    isaretIzgarasiniDoldur(*m_koordinatorler, [] { return PuanKoordinatorleri(); });
    OnayBilgileriniOku();
}

// Builds the four tick grids in a row on top, the student list below them and the buttons at the
// foot. It only creates and connects; the constructor fills the tick grids later.
QWidget* puan_bildirim_formu::anaCerceveyiKur()
{
    auto* cerceve = new QWidget(this);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    m_isletmeler = IsaretIzgarasi(cerceve, QStringLiteral("v1"), {QStringLiteral(" "), QStringLiteral("İŞLETME ADI")}, {3, 26});
    m_siniflar = IsaretIzgarasi(cerceve, QStringLiteral("v2"), {QStringLiteral(" "), QStringLiteral("SINIFI")}, {3, 10});
    m_alanlar = IsaretIzgarasi(cerceve, QStringLiteral("vaSprAlan"), {QStringLiteral(" "), QStringLiteral("ALAN")}, {3, 24});
    m_koordinatorler = IsaretIzgarasi(cerceve, QStringLiteral("vaSprKoor"),
                                      {QStringLiteral(" "), QStringLiteral("KOORDİNATÖR")}, {3, 22});
    // The number gives the suffix of the picture names and the width: the first grid has no suffix
    // (picSelect), the second gets picSelect1, and the grids 0 and 2 take three parts of the width
    // against two for the others.
    const std::pair<grid::SpreadGrid*, int> izgaralar[] = {
        {m_isletmeler, 0}, {m_siniflar, 1}, {m_alanlar, 2}, {m_koordinatorler, 3}};
    auto* ust = new QHBoxLayout;
    for (const auto& [izgara, sira] : izgaralar) {
        const QString ek = sira ? QString::number(sira) : QString();
        auto* resimler = new IsaretResimCifti(*izgara, QStringLiteral("picSelect") + ek,
                                              QStringLiteral("picDeselect") + ek, cerceve);
        // The picture pair must exist before this call. Qt runs slots in the order they were
        // connected, so the pair's own connection sets the ticks before the list is read.
        tickGridBagla(izgara, resimler);
        auto* kutusu = new QVBoxLayout;
        kutusu->addWidget(izgara, 1);
        kutusu->addWidget(resimler, 0, Qt::AlignLeft);
        ust->addLayout(kutusu, sira == 0 || sira == 2 ? 3 : 2);
    }
    m_ayrilan = ayrilanSecenegi();
    m_ayrilan->setParent(cerceve);
    // clicked passes a bool that does not fit the method's text parameter, so a lambda calls it
    // with the default coordinator.
    connect(m_ayrilan, &QCheckBox::clicked, this, [this] { OgrenciListesiniYukle(); });

    // Headings and widths run in the order of puan_liste_sutunu, because listeyiGoster writes each
    // list column into the grid column of the same number. A new column needs its heading, its
    // width and its constant at the same place.
    m_ogrenciler = SutunluListeIzgarasi(
        cerceve, QStringLiteral("v3"),
        {QStringLiteral("ÖĞR.NO"), QStringLiteral("SİCİL NO"), QStringLiteral("ADI"), QStringLiteral("SOYADI"),
         QStringLiteral("SINIF"), QStringLiteral("YAŞ"), QStringLiteral("İŞLETME ADI"), QStringLiteral("BÖLÜMÜ"),
         QStringLiteral("ALAN"), QStringLiteral("DAL  ADI"), QStringLiteral("ÖĞRETMEN ADI")},
        {8, 10, 12, 12, 6, 4, 24, 7, 18, 16, 18});

    QPushButton* beceri = dugme(QStringLiteral("CMD_BECERI"), QStringLiteral("Beceri Sınav Puan Girişi (Form 8/c)"));
    QPushButton* liste = dugme(QStringLiteral("Command2"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    for (QPushButton* d : {beceri, liste, cikis})
        d->setParent(cerceve);
    connect(beceri, &QPushButton::clicked, this, &puan_bildirim_formu::BeceriPuanlari);
    connect(liste, &QPushButton::clicked, this, &puan_bildirim_formu::RaporCercevesiniAc);

    auto* alt = new QHBoxLayout;
    alt->addWidget(m_ayrilan);
    alt->addStretch();
    alt->addWidget(beceri);
    alt->addWidget(liste);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(cerceve);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addLayout(ust, 2);
    duzen->addWidget(m_ogrenciler, 3);
    duzen->addLayout(alt);
    return cerceve;
}

// Joins both ways of ticking to IsaretDegisti: a single tick box and the select-all and clear-all
// pictures.
void puan_bildirim_formu::tickGridBagla(grid::SpreadGrid* izgara, IsaretResimCifti* resimler)
{
    connect(izgara, &grid::SpreadGrid::buttonClicked, this, [this, izgara](int, int sutun) {
        // Column 1 holds the tick boxes; a button click in another column does not reload the
        // list.
        if (sutun == 1)
            IsaretDegisti(izgara);
    });
    // The pair writes every tick first (its own connection), then the list is read once.
    for (QToolButton* resim : {resimler->secResmi(), resimler->kaldirResmi()})
        connect(resim, &QToolButton::clicked, this, [this, izgara] { IsaretDegisti(izgara); });
}

// Builds the grade grid with its column choice and buttons. The frame is an opaque sheet over the
// main frame, hence the filled background.
QGroupBox* puan_bildirim_formu::beceriCercevesiniKur()
{
    auto* cerceve = new QGroupBox(QStringLiteral("BECERİ PUANLARI GİRİŞİ"), this);
    cerceve->setObjectName(QStringLiteral("FRA_BECERI"));
    cerceve->setAutoFillBackground(true);
    // The fifteen headings must stand in the order of puan_sutunu, whose constants address the
    // cells here and in the Form 8/c print.
    m_puanIzgarasi = SutunluListeIzgarasi(
        cerceve, QStringLiteral("SprOgrenci"),
        {QStringLiteral("Öğrenci No"), QStringLiteral("TC Kimlik No"), QStringLiteral("Adı Soyadı"),
         QStringLiteral("Sınıfı"), QStringLiteral("Beceri Puanı (A)"), QStringLiteral("Etkisi %80 (B)"),
         QStringLiteral("İş Dos Puanı (C)"), QStringLiteral("Etkisi %20 (D)"), QStringLiteral("Beceri Puanı (B+D)"),
         QStringLiteral("İşletme Puanı 1.D"), QStringLiteral("İşletme Puanı 2.D"),
         QStringLiteral("İşletme Puanı (Y.Son)"), QStringLiteral("YılSonu Beceri Puanı"), QStringLiteral("İşletme Adı"),
         QStringLiteral("Alan / Dal")},
        {9, 10, 20, 6, 9, 8, 9, 8, 9, 9, 9, 10, 10, 22, 22});
    // As text, number 10 would sort before 9.
    m_puanIzgarasi->setColumnSortsAsNumber(puan_sutunu::Numara, true);
    for (int sutun : GirisSutunlari())
        m_puanIzgarasi->setColumnType(sutun, grid::CellType::Text);
    // With the filter on the inner table, the window's eventFilter sees the table's events before
    // the table handles them.
    m_puanIzgarasi->table()->installEventFilter(this);
    // Only the columns open for entry mark the grades as changed; a value written into another
    // column does not.
    connect(m_puanIzgarasi, &grid::SpreadGrid::cellChanged, this, [this](int, int sutun) {
        if (GirisSutunlari().contains(sutun))
            m_degisti = true;
    });
    connect(m_puanIzgarasi, &grid::SpreadGrid::leaveCell, this, &puan_bildirim_formu::hucredenAyrildi);

    const char* const kutular[] = {"Beceri Puanı (A)", "İş Dosyası Puanı (C)", "İşletme Puanı 1. Dönem",
                                   "İşletme Puanı 2. Dönem"};
    auto* kutuDuzeni = new QHBoxLayout;
    kutuDuzeni->addWidget(new QLabel(QStringLiteral("Puan girilecek sütunlar :"), cerceve));
    // The position in m_puanKutulari follows the labels: 0 and 2 are the first exam grade and the
    // first workplace grade, and the object name carries the same number. clicked fires for the
    // user only, so setting a box from code does not call the slot.
    for (int i = 0; i < 4; ++i) {
        auto* k = new QCheckBox(QString::fromUtf8(kutular[i]), cerceve);
        k->setObjectName(QStringLiteral("CHK_PUAN_%1").arg(i));
        connect(k, &QCheckBox::clicked, this, &puan_bildirim_formu::PuanGirisKolonlariniAyarla);
        kutuDuzeni->addWidget(k);
        m_puanKutulari << k;
    }
    kutuDuzeni->addStretch();
    auto* kaydet = new QPushButton(QStringLiteral("KAYDET"), cerceve);
    kaydet->setObjectName(QStringLiteral("CMD_KAYDET"));
    auto* yazdir = new QPushButton(QStringLiteral("Yıl Sonu Beceri Sınav Çizelgesi (Form 8/c)"), cerceve);
    yazdir->setObjectName(QStringLiteral("CMD_YAZDIR"));
    auto* kapat = new QPushButton(QStringLiteral("KAPAT"), cerceve);
    kapat->setObjectName(QStringLiteral("CMD_KAPAT"));
    connect(kaydet, &QPushButton::clicked, this, &puan_bildirim_formu::PUANLARI_KAYDET);
    connect(yazdir, &QPushButton::clicked, this, &puan_bildirim_formu::BeceriYazdir);
    connect(kapat, &QPushButton::clicked, this, &puan_bildirim_formu::BeceriKapat);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(yazdir);
    dugmeler->addWidget(kapat);
    auto* duzen = new QVBoxLayout(cerceve);
    duzen->addLayout(kutuDuzeni);
    duzen->addWidget(m_puanIzgarasi, 1);
    duzen->addLayout(dugmeler);
    return cerceve;
}

// Builds the print frame: the document choice on the left, the form texts and the commission's
// names on the right, the buttons below.
QGroupBox* puan_bildirim_formu::raporCercevesiniKur()
{
    auto* cerceve = new QGroupBox(this);
    cerceve->setObjectName(QStringLiteral("frmRapor"));
    cerceve->setAutoFillBackground(true);

    auto* raporlar = new QGroupBox(QStringLiteral("Raporlar"), cerceve);
    raporlar->setObjectName(QStringLiteral("Frame3"));
    auto* raporDuzeni = new QVBoxLayout(raporlar);
    // The order is that of PuanBelgesi, so position and enumerator agree: position 3 is op8a_A5
    // and Form8aA5 is also 3. Insert or move both together.
    const std::pair<const char*, const char*> secenekler[] = {
        {"opPuanBildirimFormu", "Form 8 (Puan bildirim formu)"},
        {"opBirlesik", "Form 8 Birleşik (Puan bildirim formu)"},
        {"op8a", "Form 8/a (Puan çizelgesi [yeni] A4)"},
        {"op8a_A5", "Form 8/a (Puan çizelgesi [yeni] A5)"},
        {"op8b", "Form 8/b (Beceri Sınavı Değerlendirme Çizelgesi)"},
        {"op8c", "Form 8/c (Yıl Sonu Beceri Sınav Not Çizelgesi)"},
        {"op8d", "Form 8/d (Meslek Eğitimi - Yılsonu Not Fişi)"},
        {"opSinavSarfTutanagi", "Sınav Kağıt Sarf Tutanağı"},
    };
    for (const auto& [ad, baslik] : secenekler) {
        // The labels hold Turkish letters and need fromUtf8; the object names are ASCII.
        auto* s = new QRadioButton(QString::fromUtf8(baslik), raporlar);
        s->setObjectName(QString::fromLatin1(ad));
        raporDuzeni->addWidget(s);
        m_belgeler << s;
    }
    // setChecked does not emit clicked, so the mail button's state is set by hand below: hidden,
    // to suit Form 8.
    m_belgeler.first()->setChecked(true);
    m_ogrenciBaz = new QCheckBox(QStringLiteral("Öğrenci Bazlı Rapor"), raporlar);
    m_ogrenciBaz->setObjectName(QStringLiteral("chk_ogrenciBaz"));
    raporDuzeni->addWidget(m_ogrenciBaz);
    m_epostaDugmesi = new QPushButton(QStringLiteral("E-POSTA GÖNDER"), raporlar);
    m_epostaDugmesi->setObjectName(QStringLiteral("CMD_EPOSTA_GONDER"));
    m_epostaDugmesi->hide();
    raporDuzeni->addWidget(m_epostaDugmesi);
    for (QRadioButton* s : m_belgeler)
        connect(s, &QRadioButton::clicked, this, [this] {
            // Mailing exists for the two sizes of Form 8/a only, the documents
            // DonemNotFisleriniYaz can write.
            const PuanBelgesi b = seciliBelge();
            m_epostaDugmesi->setVisible(b == PuanBelgesi::Form8a || b == PuanBelgesi::Form8aA5);
        });
    connect(m_epostaDugmesi, &QPushButton::clicked, this, &puan_bildirim_formu::EPostaGonder);

    auto* secenekCercevesi = new QGroupBox(QStringLiteral("Form Seçenekleri"), cerceve);
    secenekCercevesi->setObjectName(QStringLiteral("Frame2"));
    auto* secenekDuzeni = new QFormLayout(secenekCercevesi);
    m_okulAdi = kutu(secenekCercevesi, "wokul_adi");
    m_dersYili = kutu(secenekCercevesi, "wders_yili");
    m_okulMuduru = kutu(secenekCercevesi, "okul_muduru");
    // The two term buttons exclude each other because they share a parent, and they do not disturb
    // the document buttons, which sit in another box. Only the first is kept in a member: when it
    // is off, term 2 is chosen.
    m_donem1 = new QRadioButton(QStringLiteral("1"), secenekCercevesi);
    m_donem1->setObjectName(QStringLiteral("opDonem1"));
    m_donem1->setChecked(true);
    auto* donem2 = new QRadioButton(QStringLiteral("2"), secenekCercevesi);
    donem2->setObjectName(QStringLiteral("opDonem2"));
    auto* donemler = new QHBoxLayout;
    donemler->addWidget(m_donem1);
    donemler->addWidget(donem2);
    donemler->addStretch();
    m_koordMudurYard = kutu(secenekCercevesi, "koord_mudur_yard");
    m_tarih = tarihKutusu(QStringLiteral("wtarih"));
    m_tarih->setParent(secenekCercevesi);
    QLineEdit* dersAdi = kutu(secenekCercevesi, "TXT_DERS_ADI");
    secenekDuzeni->addRow(QStringLiteral("Aktif Kurum :"), m_okulAdi);
    secenekDuzeni->addRow(QStringLiteral("Ders Yılı :"), m_dersYili);
    secenekDuzeni->addRow(QStringLiteral("Okul Müdürü :"), m_okulMuduru);
    secenekDuzeni->addRow(QStringLiteral("Dönemi :"), donemler);
    secenekDuzeni->addRow(QStringLiteral("Koordinatör Müdür Yard. :"), m_koordMudurYard);
    secenekDuzeni->addRow(QStringLiteral("Tarih :"), m_tarih);
    secenekDuzeni->addRow(QStringLiteral("Ders Adı :"), dersAdi);

    auto* basliklar = new QGroupBox(QStringLiteral("Başlıklar"), cerceve);
    basliklar->setObjectName(QStringLiteral("Frame4"));
    auto* baslikDuzeni = new QGridLayout(basliklar);
    m_baskan = kutu(basliklar, "wsinav_komisyonu_baskani");
    m_baskanGorevi = kutu(basliklar, "wsinav_komisyon_gorevi");
    const char* const etiketler[] = {"Sınav Kom. Bşk. :", "Üye 1 :", "Üye 2 :", "Üye 3 :", "Üye 4 :", "Üye 5 :",
                                     "İşyeri Temsilcisi :"};
    // Seven pairs of name and duty, one for each of the seven labels above. The chairman leads the
    // rows but stays out of m_onayKutulari, since his texts come from the constructor.
    QList<std::pair<QLineEdit*, QLineEdit*>> ciftler{{m_baskan, m_baskanGorevi}};
    // Names lie at even positions and duties at odd ones: i = 5 takes the entries 10 and 11. The
    // boxes join m_onayKutulari in the same order.
    for (int i = 0; i < 6; ++i) {
        QLineEdit* ad = kutu(basliklar, OnayKutuAdlari()[static_cast<size_t>(2 * i)]);
        QLineEdit* gorev = kutu(basliklar, OnayKutuAdlari()[static_cast<size_t>(2 * i + 1)]);
        m_onayKutulari << ad << gorev;
        ciftler << std::make_pair(ad, gorev);
    }
    // The course name comes thirteenth, at index 12, after the six pairs. It sits in another group
    // box but belongs to the same list, so the place of this line matters.
    m_onayKutulari << dersAdi;
    for (int i = 0; i < ciftler.size(); ++i) {
        baslikDuzeni->addWidget(new QLabel(QString::fromUtf8(etiketler[i]), basliklar), i, 0);
        baslikDuzeni->addWidget(ciftler.at(i).first, i, 1);
        baslikDuzeni->addWidget(new QLabel(QStringLiteral("Görevi :"), basliklar), i, 2);
        baslikDuzeni->addWidget(ciftler.at(i).second, i, 3);
    }

    auto* raporAl = new QPushButton(QStringLiteral("&Liste Al"), cerceve);
    raporAl->setObjectName(QStringLiteral("cmdRaporAl"));
    auto* cikis = new QPushButton(QStringLiteral("Ç&ıkış (Esc)"), cerceve);
    cikis->setObjectName(QStringLiteral("cmdCikis"));
    connect(raporAl, &QPushButton::clicked, this, &puan_bildirim_formu::RaporAl);
    connect(cikis, &QPushButton::clicked, this, &puan_bildirim_formu::RaporCercevesiniKapat);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(raporAl);
    dugmeler->addWidget(cikis);
    auto* sag = new QVBoxLayout;
    sag->addWidget(secenekCercevesi);
    sag->addWidget(basliklar);
    auto* icerik = new QHBoxLayout;
    icerik->addWidget(raporlar);
    icerik->addLayout(sag, 1);
    auto* duzen = new QVBoxLayout(cerceve);
    duzen->addLayout(icerik);
    duzen->addLayout(dugmeler);
    return cerceve;
}

// The two frames over the main one are in no layout, so they are placed again at every change of
// size.
void puan_bildirim_formu::resizeEvent(QResizeEvent* olay)
{
    BelgePenceresi::resizeEvent(olay);
    yerlestir();
}

void puan_bildirim_formu::yerlestir()
{
    // The grade frame covers the window but for a margin of 4 pixels on each side; each frame is
    // placed only once it exists.
    if (m_beceri)
        m_beceri->setGeometry(rect().adjusted(4, 4, -4, -4));
    if (m_rapor) {
        // The window's limit is applied last and so wins over the minimum size. In a window of
        // 1180 by 760 the frame may grow to 1060 by 690 and, from 112, 66, ends at 1172 and 756,
        // inside the window. At 900 by 600 the limit of 780 by 530 cuts the minimum of 900 by 560.
        const QSize boyut = m_rapor->sizeHint().expandedTo(QSize(900, 560)).boundedTo(size() - QSize(120, 70));
        m_rapor->setGeometry(QRect(QPoint(112, 66), boyut));
    }
}

// --- the student list ---------------------------------------------------------------------------

PuanSuzgeci puan_bildirim_formu::suzgec() const
{
    // Read from the controls at each call, so it gives the ticks as they stand now, not those the
    // shown list was loaded with. Column 2 of each grid holds the text next to the tick.
    PuanSuzgeci s;
    s.isletmeler = IsaretliAnahtarlar(*m_isletmeler, 2);
    s.siniflar = IsaretliAnahtarlar(*m_siniflar, 2);
    s.alanlar = IsaretliAnahtarlar(*m_alanlar, 2);
    s.koordinatorler = IsaretliAnahtarlar(*m_koordinatorler, 2);
    s.ayrilanlar = m_ayrilan->isChecked();
    return s;
}

void puan_bildirim_formu::IsaretDegisti(grid::SpreadGrid* izgara)
{
    // Loading replaces m_liste, so the sort has to follow it. Only a change in the workplaces
    // sorts in mode 1; after the other grids the list keeps the order it was read in.
    OgrenciListesiniYukle();
    if (izgara == m_isletmeler)
        OgrenciListesiniSirala(1);
}

void puan_bildirim_formu::OgrenciListesiniYukle(const QString& koordinator)
{
    // The nuvri:: prefix is needed: inside the class the plain name finds this method, not the
    // free function that reads the list.
    oku([&] { m_liste = nuvri::OgrenciListesiniYukle(suzgec(), koordinator); });
    listeyiGoster();
}

void puan_bildirim_formu::OgrenciListesiniSirala(int mod)
{
    // Sorts the rows behind the grid and writes them out again, so grid row r + 1 stays
    // m_liste[r].
    nuvri::OgrenciListesiniSirala(m_liste, mod);
    listeyiGoster();
}

void puan_bildirim_formu::listeyiGoster()
{
    // Going through zero rows drops the old rows before the new ones are made, so nothing of a
    // longer earlier list remains.
    m_ogrenciler->setMaxRows(0);
    m_ogrenciler->setMaxRows(static_cast<int>(m_liste.size()));
    // The list counts from 0 and the grid from 1 in both directions; value() turns a missing cell
    // into empty text.
    for (int r = 0; r < m_liste.size(); ++r)
        for (int s = 1; s <= puan_liste_sutunu::Sayi; ++s)
            m_ogrenciler->setText(r + 1, s, m_liste.at(r).value(s - 1));
}

} // namespace nuvri
