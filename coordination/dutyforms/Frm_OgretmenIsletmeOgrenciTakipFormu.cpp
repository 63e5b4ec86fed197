// The teacher-workplace-student follow-up form window.
#include "coordination/dutyforms/Frm_OgretmenIsletmeOgrenciTakipFormu.h"

#include "coordination/dutyforms/GorevFormuDenetimleri.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

// Lets the user tick teachers, workplaces and day patterns for a chosen month and week, lists the
// matching students and previews the follow-up form for them. The data lives in m_liste, and the
// grids show copies whose row r is element r - 1 of the matching list. oku brings the ticks back
// into m_liste before a step that uses them or redraws them. A new month goes through
// HaftalariYenile, a new week through HaftaSec, and both end in gunleriGoster. Printing uses the
// students of the last OGRENCI_GOSTER.
Frm_OgretmenIsletmeOgrenciTakipFormu::Frm_OgretmenIsletmeOgrenciTakipFormu(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("Frm_OgretmenIsletmeOgrenciTakipFormu"),
                       QStringLiteral("ÖĞRETMEN İŞLETME ÖĞRENCİ TAKİP FORMU"), parent),
      m_liste(ogrenciDb())
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Öğretmen İşletme Öğrenci Takip Formu"));
    m_ogretmenler = CizelgeIzgarasi(this, QStringLiteral("SPR_OGRETMEN"),
                                    {QString(), QStringLiteral("Öğretmen Adı Soyadı")}, {3, 24}, true);
    IsaretCifti ogretmenIsareti(this, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), m_ogretmenler);
    ogretmenIsareti.kaldirmaOnde();
    m_isletmeler = CizelgeIzgarasi(this, QStringLiteral("SPR_ISLETME"), {QString(), QStringLiteral("İşletme Adı")},
                                   {3, 28}, true);
    IsaretCifti isletmeIsareti(this, QStringLiteral("picSelect3"), QStringLiteral("picDeselect3"), m_isletmeler);
    isletmeIsareti.kaldirmaOnde();
    // Eleven columns: the tick, the code, the description, five weekday marks and three dates.
    // gunleriGoster builds its rows in this order.
    m_desenler = CizelgeIzgarasi(this, QStringLiteral("SPR_GUNLER"),
                                 {QString(), QStringLiteral("Kodu"), QStringLiteral("İşletmeye Gidilen Günler"),
                                  QStringLiteral("Pt"), QStringLiteral("Sa"), QStringLiteral("Ça"), QStringLiteral("Pe"),
                                  QStringLiteral("Cu"), QStringLiteral("1.Gün"), QStringLiteral("2.Gün"),
                                  QStringLiteral("3.Gün")},
                                 {3, 6, 22, 3, 3, 3, 3, 3, 14, 14, 14}, true);
    m_baslangiclar = CizelgeIzgarasi(this, QStringLiteral("SPR_BASLANGIC_TARIHLERI"),
                                     {QStringLiteral("Başlangıç Tarihi")}, {14});
    m_ogrenciler = CizelgeIzgarasi(
        this, QStringLiteral("SPR_OGRENCI"),
        {QStringLiteral("Koordinatör Öğretmen"), QStringLiteral("İşletme"), QStringLiteral("Öğrencinin İşletmeye Gittiği Gün"),
         QStringLiteral("Alanı"), QStringLiteral("Sınıfı"), QStringLiteral("Öğrenci No"), QStringLiteral("T.C. Kimlik No"),
         QStringLiteral("Adı Soyadı"), QStringLiteral("1.Gün"), QStringLiteral("2.Gün"), QStringLiteral("3.Gün"),
         QStringLiteral("gün kodu"), QStringLiteral("Sayfa Değişimi"), QStringLiteral("Öğretmen Adı"),
         QStringLiteral("Öğretmen soyAdı")},
        {16, 18, 18, 14, 6, 7, 11, 18, 14, 14, 14, 5, 10, 10, 10});
    // Day code, page key and the teacher's separate names are written with each row but kept out
    // of view. The columns have to stay in place, since ogrencileriGoster fills all 15 by
    // position.
    for (int c = 12; c <= 15; ++c)
        m_ogrenciler->setColHidden(c, true);

    m_ay = new QLabel(this);
    m_ay->setObjectName(QStringLiteral("LBL_ISLEM_AYI"));
    QPushButton* aySec = DugmeOlustur(this, QStringLiteral("..."), QStringLiteral("CMD_AY_SEC"));
    m_hafta = new QComboBox(this);
    m_hafta->setObjectName(QStringLiteral("CMB_HAFTA"));
    m_barkod = GorevKutusu(this, QStringLiteral("chkBarkod"), QStringLiteral("Barkod Bilgisi Listelerde Çıksın"));
    QPushButton* goster = DugmeOlustur(this, QStringLiteral("ÖĞRENCİLERİ GÖSTER"), QStringLiteral("CMD_GOSTER"));
    QPushButton* yazdir = DugmeOlustur(this, QStringLiteral("YAZDIR"), QStringLiteral("CMD_YAZDIR"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("CMD_CIKIS"));
    cikis->setText(QStringLiteral("ÇIKIŞ"));

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral(" Dönem Ayı Seç"), this));
    ust->addWidget(m_ay);
    ust->addWidget(aySec);
    ust->addSpacing(20);
    ust->addWidget(new QLabel(QStringLiteral(" Hafta Seç"), this));
    ust->addWidget(m_hafta, 1);
    ust->addWidget(m_barkod);
    ust->addStretch();
    auto* listeler = new QHBoxLayout;
    auto* s1 = new QVBoxLayout;
    s1->addWidget(ogretmenIsareti.widget());
    s1->addWidget(m_ogretmenler, 1);
    auto* s2 = new QVBoxLayout;
    s2->addWidget(isletmeIsareti.widget());
    s2->addWidget(m_isletmeler, 1);
    auto* s3 = new QVBoxLayout;
    s3->addWidget(m_desenler, 1);
    listeler->addLayout(s1, 2);
    listeler->addLayout(s2, 2);
    listeler->addLayout(s3, 5);
    listeler->addWidget(m_baslangiclar, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(goster);
    alt->addWidget(yazdir);
    alt->addWidget(cikis);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addLayout(ust);
    ana->addLayout(listeler, 2);
    ana->addWidget(m_ogrenciler, 3);
    ana->addLayout(alt);
    PencereBoyutu(this, 1280, 760);

    // Only a choice by the user may reach HaftaSec. HaftalariYenile changes the index itself while
    // it refills the box, and m_yukleniyor holds those signals back.
    connect(m_hafta, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_yukleniyor)
            return;
        m_liste.HaftaSec(i);
        gunleriGoster();
    });
    // The label and the weeks are reloaded whatever AySec did, so closing the month choice without
    // a change just refreshes them.
    connect(aySec, &QPushButton::clicked, this, [this] {
        AySec(this);
        HaftalariYenile();
    });
    connect(goster, &QPushButton::clicked, this, &Frm_OgretmenIsletmeOgrenciTakipFormu::OGRENCI_GOSTER);
    connect(yazdir, &QPushButton::clicked, this, &Frm_OgretmenIsletmeOgrenciTakipFormu::Yazdir);

    m_yukleniyor = true;
    GorevFormuDbIsi([this] { m_liste.ListeleriYukle(); }, QStringLiteral("Form_Load"));
    CizelgeSatirlari satirlar;
    // The rows are added in list order with no sorting or skipping, because oku later finds each
    // entry by its row number alone.
    for (const TakipSecimi& s : m_liste.ogretmenler)
        satirlar << QStringList{IsaretMetni(s.isaretli), s.ad};
    IzgarayaYaz(*m_ogretmenler, satirlar);
    satirlar.clear();
    for (const TakipSecimi& s : m_liste.isletmeler)
        satirlar << QStringList{IsaretMetni(s.isaretli), s.ad};
    IzgarayaYaz(*m_isletmeler, satirlar);
    m_yukleniyor = false;
    // Has to follow the creation of the grids and the combo box, since it reads the ticks from the
    // first and fills the second.
    HaftalariYenile();
}

// oku runs first so that m_liste holds the current ticks when the weeks are loaded again. The box
// is then rebuilt from m_liste.haftalar, with one start date row for each week, so box index i and
// start date row i + 1 belong together.
void Frm_OgretmenIsletmeOgrenciTakipFormu::HaftalariYenile()
{
    m_yukleniyor = true;
    oku();
    m_liste.HaftalariYukle();
    m_ay->setText(m_liste.LBL_ISLEM_AYI);
    m_hafta->clear();
    CizelgeSatirlari baslangiclar;
    // Qt selects index 0 by itself when the first item enters an empty box. If that signal got
    // through, HaftaSec(0) would run before the week held in m_liste.hafta is applied; with hafta
    // = 2, the list would be switched to the first week in between.
    for (const TakipHaftasi& h : m_liste.haftalar) {
        m_hafta->addItem(h.metin);
        baslangiclar << QStringList{h.baslangic.toString(QStringLiteral("dd.MM.yyyy"))};
    }
    IzgarayaYaz(*m_baslangiclar, baslangiclar);
    // A negative hafta stands for no chosen week, and the box then stays as the filling left it.
    if (m_liste.hafta >= 0)
        m_hafta->setCurrentIndex(m_liste.hafta);
    m_yukleniyor = false;
    gunleriGoster();
}

// Only the ticks travel back, never the texts. Each loop is bounded by both the grid and the list,
// so an empty grid leaves the model's ticks as they are.
void Frm_OgretmenIsletmeOgrenciTakipFormu::oku()
{
    for (int r = 1; r <= m_ogretmenler->maxRows() && r <= static_cast<int>(m_liste.ogretmenler.size()); ++r)
        m_liste.ogretmenler[static_cast<size_t>(r - 1)].isaretli = m_ogretmenler->isChecked(r, 1);
    for (int r = 1; r <= m_isletmeler->maxRows() && r <= static_cast<int>(m_liste.isletmeler.size()); ++r)
        m_liste.isletmeler[static_cast<size_t>(r - 1)].isaretli = m_isletmeler->isChecked(r, 1);
    for (int r = 1; r <= m_desenler->maxRows() && r <= static_cast<int>(m_liste.desenler.size()); ++r)
        m_liste.desenler[static_cast<size_t>(r - 1)].isaretli = m_desenler->isChecked(r, 1);
}

// The whole grid is rewritten from m_liste.desenler, tick column included. Reading the ticks first
// keeps what the user has just set, for example when only the week changes.
void Frm_OgretmenIsletmeOgrenciTakipFormu::gunleriGoster()
{
    oku();
    CizelgeSatirlari satirlar;
    for (const TakipDeseni& d : m_liste.desenler) {
        QStringList s{IsaretMetni(d.isaretli), d.kod, d.aciklama};
        // Takes one character for each day from Monday to Friday. Past the end of the text mid
        // returns an empty string, so a text "ab" gives "a", "b" and three empty cells, and the
        // dates after it still start in column 9.
        for (int i = 0; i < 5; ++i)
            s << d.gunler.mid(i, 1);
        for (const QString& t : d.tarihler)
            s << t;
        satirlar << s;
    }
    IzgarayaYaz(*m_desenler, satirlar);
}

// The values follow the 15 headings set in the constructor, the four hidden ones last. Each
// student must have three entries in tarihler, since they are read by fixed index.
void Frm_OgretmenIsletmeOgrenciTakipFormu::ogrencileriGoster()
{
    CizelgeSatirlari satirlar;
    for (const TakipOgrencisi& o : m_liste.ogrenciler)
        satirlar << QStringList{o.koordinator, o.isletme, o.gunAciklama, o.alan, o.sinif, o.numara, o.tcKimlik,
                                o.adSoyad, o.tarihler[0], o.tarihler[1], o.tarihler[2], o.gunKodu, o.sayfaAnahtari,
                                o.ogretmenAdi, o.ogretmenSoyadi};
    IzgarayaYaz(*m_ogrenciler, satirlar);
}

// The ticks are read just before the query, so it works with what the grids show at the click. The
// student grid is redrawn even if the query reports a failure.
void Frm_OgretmenIsletmeOgrenciTakipFormu::OGRENCI_GOSTER()
{
    oku();
    GorevFormuDbIsi([this] { m_liste.OGRENCI_GOSTER(); }, QStringLiteral("OGRENCI_GOSTER"));
    ogrencileriGoster();
}

// Does not read the ticks or query the students again, so a changed tick or week shows up in the
// student rows only after "ÖĞRENCİLERİ GÖSTER". The barcode box is read here and takes effect at
// once.
void Frm_OgretmenIsletmeOgrenciTakipFormu::Yazdir()
{
    GorevFormuDbIsi(
        [this] {
            // A layout error is caught inside the work, which lets it be shown with its own text
            // by RaporDuzeniHatasiGoster instead of leaving the lambda as an exception.
            try {
                OgrenciTakipIsleyici isleyici(m_liste.ogrenciler, m_barkod->isChecked(), m_liste.haftaBasi());
                CizelgeOnizle(OgrenciTakipDuzenAdi(), isleyici, QStringLiteral("OGRENCI_TAKIP_FORMU"), this);
            } catch (const report::LayoutError& hata) {
                RaporDuzeniHatasiGoster(hata.text());
            }
        },
        QStringLiteral("YAZDIR"));
}

}  // namespace nuvri
