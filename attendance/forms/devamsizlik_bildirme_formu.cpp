// The attendance notification window (Form 10).
#include "attendance/forms/devamsizlik_bildirme_formu.h"

#include "attendance/entry/DevamIzgarasi.h"
#include "attendance/forms/BildirimDosyalari.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/BosListe.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/Aramalar.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Student grid columns.
enum { NoSutunu = 1, AdiSutunu, SoyadiSutunu, SinifSutunu, KoordinatorSutunu, AlanSutunu, IsletmeSutunu,
       // Columns count from 1, so NoSutunu is 1, BolumSutunu is 9 and OgretmenSoyadiSutunu is 11.
       // The order must match the header list of SPR_OGRENCI and the list written by
       // satirlariEkle; Girdi reads the cells back through these names.
       BarkodSutunu, BolumSutunu, OgretmenAdiSutunu, OgretmenSoyadiSutunu };

// Builds a named grid with its headers and no rows; the loaders set the row count later. The width
// list may be shorter than the header list: columns past its end keep the grid's own width, and an
// empty list sets none.
grid::SpreadGrid* izgara(QWidget* ust, const QString& ad, const QStringList& basliklar, const QList<double>& genislikler)
{
    auto* g = new grid::SpreadGrid(ust);
    g->setObjectName(ad);
    IzgaraBasliklari(*g, basliklar);
    g->setMaxRows(0);
    g->applyLightColours();
    // Grid columns start at 1 and the list at 0, hence c - 1.
    for (int c = 1; c <= genislikler.size(); ++c)
        g->setColWidth(c, genislikler.at(c - 1));
    return g;
}

// A tick column's pair of buttons: the one shown writes into every row, then its partner
// comes to the front.
void isaretCifti(QWidget* ust, grid::SpreadGrid* g, const QString& secAdi, const QString& birakAdi, QHBoxLayout* duzen,
                 bool isaretliBaslar = true)
{
    // Which button starts hidden must agree with the ticks yukle gives the rows. Workplaces and
    // fields load ticked, so their pair starts with the clearing button; teachers load unticked
    // and pass false to start with the ticking one.
    QPushButton* sec = DugmeOlustur(ust, QStringLiteral("Tümünü İşaretle"), secAdi);
    QPushButton* birak = DugmeOlustur(ust, QStringLiteral("İşaretleri Kaldır"), birakAdi);
    (isaretliBaslar ? sec : birak)->hide();
    duzen->addWidget(sec);
    duzen->addWidget(birak);
    duzen->addStretch();
    // The row count is read at the click, not when the pair is built, because the grids are still
    // empty at that time.
    const auto yaz = [g](bool isaretli) {
        for (int r = 1; r <= g->maxRows(); ++r)
            g->setChecked(r, 1, isaretli);
    };
    // The lambda copies yaz and the pointers, so it outlives this function. The pair swaps on its
    // own clicks only; ticking single rows by hand does not change which button is shown.
    QObject::connect(sec, &QPushButton::clicked, ust, [=] {
        yaz(true);
        sec->hide();
        birak->show();
    });
    QObject::connect(birak, &QPushButton::clicked, ust, [=] {
        yaz(false);
        birak->hide();
        sec->show();
    });
}

} // namespace

// The controls have to exist before yukle runs, since it writes straight into the combo boxes and
// grids that arayuzuKur creates.
devamsizlik_bildirme_formu::devamsizlik_bildirme_formu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("devamsizlik_bildirme_formu"));
    setWindowTitle(QStringLiteral(" Devamsızlık Bildirme Formu (Form 10)"));
    arayuzuKur();
    PencereBoyutu(this, 1400, 820);
    yukle();
}

devamsizlik_bildirme_formu::~devamsizlik_bildirme_formu() = default;

// Creates every control, then the layouts, then the connections. No data is read here. Two hidden
// grids, SPR_GUNLER and SPR_BASLANGIC_TARIHLERI, serve as storage for the chosen week and the week
// starts rather than as something to look at.
void devamsizlik_bildirme_formu::arayuzuKur()
{
    m_ay = new QComboBox(this);
    m_ay->setObjectName(QStringLiteral("CMB_AY"));
    m_ay->setMinimumContentsLength(14);
    m_hafta = new QComboBox(this);
    m_hafta->setObjectName(QStringLiteral("CMB_HAFTA"));
    m_hafta->setMinimumContentsLength(20);
    m_tarih = new QDateEdit(this);
    m_tarih->setObjectName(QStringLiteral("wtarih"));
    m_tarih->setCalendarPopup(true);
    m_tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    QPushButton* alanDugmesi = DugmeOlustur(this, QStringLiteral("ALAN SEÇİMİ"), QStringLiteral("CMD_ALAN"));

    // Columns 5 to 8 are hidden but needed: they carry the PDF path, the first name, the surname
    // and the Excel path, which Secimler reads back by column number. Moving a column means
    // changing yukle and Secimler too.
    m_ogretmenler = izgara(this, QStringLiteral("vaSprOgretmen"),
                           {QString(), QStringLiteral("KOORDİNATÖR ÖĞRETMEN"), QStringLiteral("Alan Adı "),
                            QStringLiteral("EPOSTA ADRESİ"), QStringLiteral("PDF DOSYA"), QStringLiteral("Öğretmen Adı"),
                            QStringLiteral("Öğretmen Soyadı"), QStringLiteral("EXCEL DOSYA")},
                           {3, 22, 18, 22, 30, 12, 12, 30});
    m_ogretmenler->setColumnType(1, grid::CellType::Check);
    for (int c = 5; c <= 8; ++c)
        m_ogretmenler->setColHidden(c, true);
    m_isletmeler = izgara(this, QStringLiteral("vaSprIsletme"), {QString(), QStringLiteral("İŞLETME ADI")}, {3, 34});
    m_isletmeler->setColumnType(1, grid::CellType::Check);
    m_alanlar = izgara(this, QStringLiteral("vaSprAlan"), {QString(), QStringLiteral("ALAN")}, {3, 30});
    m_alanlar->setColumnType(1, grid::CellType::Check);
    // Only the tick column stays editable. The names and paths in the other columns are read back
    // as data, so typing over them would change what is queried or written.
    for (grid::SpreadGrid* g : {m_ogretmenler, m_isletmeler, m_alanlar})
        for (int c = 2; c <= g->maxCols(); ++c)
            g->setLocked(-1, c, true);

    auto* ogretmenDugmeleri = new QHBoxLayout;
    // Passes false because yukle loads the teachers unticked.
    isaretCifti(this, m_ogretmenler, QStringLiteral("picSelect4"), QStringLiteral("picDeselect4"), ogretmenDugmeleri,
                false);
    auto* isletmeDugmeleri = new QHBoxLayout;
    isaretCifti(this, m_isletmeler, QStringLiteral("picSelect"), QStringLiteral("picDeselect"), isletmeDugmeleri);

    // The fields, in a frame shown on demand over the lists.
    m_alanCercevesi = new QGroupBox(QStringLiteral("ALAN SEÇİMİ"), this);
    m_alanCercevesi->setObjectName(QStringLiteral("FRA_ALAN"));
    auto* alanDugmeleri = new QHBoxLayout;
    isaretCifti(m_alanCercevesi, m_alanlar, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), alanDugmeleri);
    QPushButton* alanKapat = DugmeOlustur(m_alanCercevesi, QStringLiteral("KAPAT"), QStringLiteral("CMD_ALAN_KAPAT"));
    alanDugmeleri->addWidget(alanKapat);
    auto* alanDuzeni = new QVBoxLayout(m_alanCercevesi);
    alanDuzeni->addLayout(alanDugmeleri);
    // The grid was made as a child of the dialog; moving it under the frame lets it show and hide
    // together with the frame.
    m_alanlar->setParent(m_alanCercevesi);
    alanDuzeni->addWidget(m_alanlar);
    // The frame is put in no layout, as it floats over the lists, so its size has to be set by
    // hand.
    m_alanCercevesi->resize(380, 330);
    m_alanCercevesi->setAutoFillBackground(true);
    m_alanCercevesi->hide();

    // The list type and the options.
    auto* secim = new QGroupBox(QStringLiteral("LİSTE SEÇİMİ"), this);
    secim->setObjectName(QStringLiteral("Frame2"));
    auto* secimDuzeni = new QGridLayout(secim);
    // The position in this list is the list type: listeTipi returns it and ListeTipiYerlesimi
    // turns it into a layout. Reordering the texts alone would make a button print another
    // button's form.
    const QStringList tipler{QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Sayfada 2 Tane Çıksın"),
                             QStringLiteral("Haftalık Sayfada 2 Tane Çıksın"), QStringLiteral("Haftalık Sayfada A5 Çıksın"),
                             QStringLiteral("Haftalık Sayfada A4 Çıksın")};
    for (int i = 0; i < tipler.size(); ++i) {
        auto* r = new QRadioButton(tipler.at(i), secim);
        r->setObjectName(QStringLiteral("OPT_LISTE_TIPI_") + QString::number(i));
        m_listeTipi << r;
        // Fills three rows column by column: types 0 to 2 go to the first column, the weekly types
        // 3 to 5 to the second. Type 4, for example, lands in row 1, column 1.
        secimDuzeni->addWidget(r, i % 3, i / 3);
    }
    // The buttons share one parent, so Qt keeps them exclusive; with one checked from the start,
    // listeTipi finds a choice.
    m_listeTipi.first()->setChecked(true);

    const auto kutu = [this](const QString& ad, const QString& metin) {
        auto* k = new QCheckBox(metin, this);
        k->setObjectName(ad);
        return k;
    };
    m_devamsizliklar = kutu(QStringLiteral("CHK_DVM"), QStringLiteral("Devamsızlıklar Çıksın"));
    m_yarimGunler = kutu(QStringLiteral("chk_yarimdevam"), QStringLiteral("Devamsızlıklar Çıksın(Yarım Gün)"));
    m_koordinatorOnayi = kutu(QStringLiteral("CHK_KOOR_IMZA"), QStringLiteral("Koordinatör Onayı Çıksın"));
    m_barkod = kutu(QStringLiteral("chkBarkod"), QStringLiteral("Barkod Bilgisi Listelerde Çıksın "));
    m_ayrilanlar = kutu(QStringLiteral("Chk_Ayrilan"), QStringLiteral("Ayrılan Öğrenciler Gösterilsin"));
    m_ogretmenSayfasi = kutu(QStringLiteral("CHK_SAYFA_BASI_2"), QStringLiteral("Öğretmen İçin Sayfa Değiştir"));
    auto* kutular = new QGridLayout;
    kutular->addWidget(m_devamsizliklar, 0, 0);
    kutular->addWidget(m_yarimGunler, 1, 0);
    kutular->addWidget(m_koordinatorOnayi, 2, 0);
    kutular->addWidget(m_barkod, 0, 1);
    kutular->addWidget(m_ayrilanlar, 1, 1);
    kutular->addWidget(m_ogretmenSayfasi, 2, 1);

    QPushButton* yazdir = DugmeOlustur(this, QStringLiteral("YAZDIR"), QStringLiteral("cmdYazdir"));
    QPushButton* pdf =
        DugmeOlustur(this, QStringLiteral("ÖĞRETMENE E-POSTA GÖNDER (PDF FORMATINDA)"), QStringLiteral("CMD_EPOSTA_PDF"));
    QPushButton* excel = DugmeOlustur(this, QStringLiteral("ÖĞRETMENE E-POSTA GÖNDER (EXCEL FORMATINDA)"),
                                      QStringLiteral("CMD_EPOSTA_EXCEL"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("cmdCikis"));
    QPushButton* aktar = DugmeOlustur(this, QStringLiteral("Excel'e Aktar"), QStringLiteral("CMD_EXCEL"));
    auto* komutlar = new QVBoxLayout;
    for (QPushButton* d : {yazdir, pdf, excel, cikis}) {
        d->setMinimumHeight(32);
        komutlar->addWidget(d);
    }
    komutlar->addStretch();

    // The week's days and the start dates of the weeks (for the weekly layouts).
    m_gunler = izgara(this, QStringLiteral("SPR_GUNLER"),
                      {QStringLiteral("Seç"), QStringLiteral("Kodu"), QStringLiteral("İşletmeye Gidilen Günler"),
                       QStringLiteral("Pzt"), QStringLiteral("Sl"), QStringLiteral("Çrş"), QStringLiteral("Prş"),
                       QStringLiteral("Cm"), QStringLiteral("1.Gün"), QStringLiteral("2.Gün"), QStringLiteral("3.Gün"),
                       QStringLiteral("4.Gün"), QStringLiteral("5.Gün"), QStringLiteral("6.Gün"), QStringLiteral("7.Gün")},
                      {});
    // One row is all this grid needs. haftaGunleriniDoldur writes the seven days of the chosen
    // week into columns 9 to 15, and Girdi takes them from there for the weekly layouts.
    m_gunler->setMaxRows(1);
    for (int c = 4; c <= 8; ++c)
        m_gunler->setText(1, c, QStringLiteral("1"));
    m_gunler->hide();
    m_baslangiclar = izgara(this, QStringLiteral("SPR_BASLANGIC_TARIHLERI"), {QStringLiteral("Başlangıç Tarihi")}, {12});
    m_baslangiclar->hide();

    // The student lines.
    auto* ogrenciCercevesi = new QGroupBox(QStringLiteral("Öğrenci Bilgileri"), this);
    ogrenciCercevesi->setObjectName(QStringLiteral("fraOgrenci"));
    m_ogrenciler = izgara(ogrenciCercevesi, QStringLiteral("SPR_OGRENCI"),
                          {QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ADI"), QStringLiteral("SOYADI"),
                           QStringLiteral("SINIFI"), QStringLiteral("KOORDİNATÖR ÖĞRETMEN"), QStringLiteral("ALANI/DALI"),
                           QStringLiteral("İŞYERİ ADI"), QStringLiteral("Barkod Kodu"),
                           QStringLiteral("a4 1.bölüm/2.bölüm"), QStringLiteral("Öğretmen Adı"),
                           QStringLiteral("Öğretmen Soyadı")},
                          {11, 14, 14, 8, 20, 22, 24, 12, 8, 12, 12});
    // Locked because the cells are the source of the printed form: Girdi builds the lines from
    // this grid, so an edit here would reach the paper.
    IzgarayiKilitle(*m_ogrenciler);
    auto* ogrenciDuzeni = new QVBoxLayout(ogrenciCercevesi);
    auto* aktarSatiri = new QHBoxLayout;
    aktarSatiri->addStretch();
    aktarSatiri->addWidget(aktar);
    ogrenciDuzeni->addLayout(aktarSatiri);
    ogrenciDuzeni->addWidget(m_ogrenciler);

    auto* ust = new QHBoxLayout;
    auto* ayEtiketi = new QLabel(QStringLiteral("Ait Olduğu Ay"), this);
    ayEtiketi->setObjectName(QStringLiteral("Label3"));
    auto* haftaEtiketi = new QLabel(QStringLiteral(" Hafta Seç"), this);
    haftaEtiketi->setObjectName(QStringLiteral("Label1"));
    auto* tarihEtiketi = new QLabel(QStringLiteral("Belge Tarihi"), this);
    tarihEtiketi->setObjectName(QStringLiteral("Label5"));
    ayEtiketi->setBuddy(m_ay);
    haftaEtiketi->setBuddy(m_hafta);
    tarihEtiketi->setBuddy(m_tarih);
    for (QWidget* w : std::initializer_list<QWidget*>{ayEtiketi, m_ay, haftaEtiketi, m_hafta, tarihEtiketi, m_tarih})
        ust->addWidget(w);
    ust->addSpacing(20);
    ust->addWidget(alanDugmesi);
    ust->addStretch();

    auto* ogretmenSutunu = new QVBoxLayout;
    ogretmenSutunu->addLayout(ogretmenDugmeleri);
    ogretmenSutunu->addWidget(m_ogretmenler, 1);
    auto* isletmeSutunu = new QVBoxLayout;
    isletmeSutunu->addLayout(isletmeDugmeleri);
    isletmeSutunu->addWidget(m_isletmeler, 1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(secim);
    sag->addLayout(kutular);
    sag->addLayout(komutlar);
    auto* orta = new QHBoxLayout;
    orta->addLayout(ogretmenSutunu, 3);
    orta->addLayout(isletmeSutunu, 2);
    orta->addLayout(sag, 2);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addLayout(orta, 3);
    duzen->addWidget(ogrenciCercevesi, 2);

    // activated fires only when the user picks an entry. The setCurrentIndex calls in ayDegisti
    // and haftalariKur therefore do not come back through these connections, and those methods
    // call the next step themselves.
    connect(m_ay, &QComboBox::activated, this, [this] { ayDegisti(); });
    connect(m_hafta, &QComboBox::activated, this, [this] {
        if (!m_yukleniyor)
            haftaGunleriniDoldur();
    });
    // The same button opens and closes the frame.
    connect(alanDugmesi, &QPushButton::clicked, this, [this] {
        if (m_alanCercevesi->isVisible()) {
            m_alanCercevesi->hide();
            return;
        }
        PaneliGoster(m_alanCercevesi, 3840, 2280);
        // The frame overlaps the lists, so it must be brought in front of its sibling widgets.
        m_alanCercevesi->raise();
    });
    connect(alanKapat, &QPushButton::clicked, m_alanCercevesi, &QWidget::hide);
    // Printing and sending PDFs share one method, told apart by the flag; the Excel files have a
    // method of their own.
    connect(yazdir, &QPushButton::clicked, this, [this] { BildirimFormuYazdir(false); });
    connect(pdf, &QPushButton::clicked, this, [this] { BildirimFormuYazdir(true); });
    connect(excel, &QPushButton::clicked, this, [this] { BildirimExcelGonder(); });
    connect(aktar, &QPushButton::clicked, this, [this] {
        SpreadExcelAktar(*m_ogrenciler, QStringLiteral("Devamsızlik.xls"), true, 0xFF0000, 0xFFFFFF);
    });
    // Leaving goes through the overridden reject, which also closes the databases. A plain close
    // or accept connection in its place has to keep that step.
    connect(cikis, &QPushButton::clicked, this, &devamsizlik_bildirme_formu::reject);

    setTabOrder(m_ay, m_hafta);
    setTabOrder(m_hafta, m_tarih);
    setTabOrder(m_tarih, m_ogretmenler);
    setTabOrder(m_ogretmenler, m_isletmeler);
}

// Loads the window in a fixed order: open the databases, fill the months, derive the period and
// its weeks, then read the lists. ayDegisti depends on the filled month box, and
// ayIzgarasiniDoldur on the ticked workplaces.
void devamsizlik_bildirme_formu::yukle()
{
    // While this is set, the week box's handler does nothing. Both the normal path and the error
    // path below must clear it, or choosing a week would stop having any effect.
    m_yukleniyor = true;
    m_tarih->setDate(QDate::currentDate());
    VeritabaniAc();
    Cmb_AyYukle(*m_ay);
    ayDegisti();

    // A database error ends the loading at the query that failed; the lists filled before it stay,
    // and the window remains open after the message.
    try {
        // The workplaces of the students, all ticked (a row without a name is shown, never used).
        const auto isletmeler =
            ogrenciDb().rows(QStringLiteral("SELECT DISTINCT ") +
                             IsletmeAdiKirpik(u"COALESCE(ogr_calistigi_isyerinin_adi, '')") +
                             QStringLiteral(" AS ad FROM OgrenciBilgisi ORDER BY ad"));
        // Rows are sized first and then filled; r is raised before use because grid rows start at
        // 1.
        m_isletmeler->setMaxRows(static_cast<int>(isletmeler.size()));
        int r = 0;
        for (const QVariantList& i : isletmeler) {
            ++r;
            m_isletmeler->setChecked(r, 1, true);
            m_isletmeler->setText(r, 2, NullTrim(i.at(0)));
        }
        const auto alanlar = ogrenciDb().rows(QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY Alan_Adi"));
        m_alanlar->setMaxRows(static_cast<int>(alanlar.size()));
        r = 0;
        for (const QVariantList& a : alanlar) {
            ++r;
            m_alanlar->setChecked(r, 1, true);
            m_alanlar->setText(r, 2, NullTrim(a.at(0)));
        }
        const auto ogretmenler = ogrenciDb().rows(
            QStringLiteral("SELECT KO_ogretmen_adi, KO_ogretmen_soyadi, KO_ogretmen_bolum_adi, KO_Ogretmen_EPosta "
                           "FROM KoordinatorBilgisi ORDER BY KO_ogretmen_adi, KO_ogretmen_soyadi"));
        m_ogretmenler->setMaxRows(static_cast<int>(ogretmenler.size()));
        r = 0;
        for (const QVariantList& o : ogretmenler) {
            ++r;
            const QString adi = NullTrim(o.at(0));
            const QString soyadi = NullTrim(o.at(1));
            // Teachers start unticked, unlike the two other lists, so that an output per teacher
            // needs a deliberate choice.
            m_ogretmenler->setChecked(r, 1, false);
            // The full name is for display, while the two parts are kept separately in columns 6
            // and 7. They cannot be regained reliably from the joined text when a name has several
            // words.
            m_ogretmenler->setText(r, 2, adi + u' ' + soyadi);
            m_ogretmenler->setText(r, 3, NullTrim(o.at(2)));
            m_ogretmenler->setText(r, 4, NullTrim(o.at(3)));
            // The file paths are worked out once here and kept in the hidden columns, so the later
            // steps take the same path for a teacher.
            m_ogretmenler->setText(r, 5, BildirimPdfYolu(adi, soyadi));
            m_ogretmenler->setText(r, 6, adi);
            m_ogretmenler->setText(r, 7, soyadi);
            m_ogretmenler->setText(r, 8, BildirimExcelYolu(adi, soyadi));
        }
        m_koordinatorOnayi->setChecked(true);
        m_yukleniyor = false;
        // Has to follow the filling of the workplaces, whose ticks it reads, and stays inside the
        // try block because it runs a query.
        ayIzgarasiniDoldur();
    } catch (const db::Error& hata) {
        m_yukleniyor = false;
        ui::messageBox(QStringLiteral("Liste okunamadı.\n") + hata.message(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    }
}

// Rebuilds m_ayIzgarasi, the map from student number to work-day code that Girdi hands to the
// layouts. It reflects the ticks at the time of the call; changing a tick does not refresh it by
// itself.
void devamsizlik_bildirme_formu::ayIzgarasiniDoldur()
{
    // The work-day codes of the students of the ticked workplaces, which the monthly layouts
    // shade the days by.
    m_ayIzgarasi.clear();
    // The names are bound as values, and the condition below is built for adlar.size() of them, so
    // both must come from the same list. Rows without a name are left out.
    QVariantList adlar;
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r)
        if (m_isletmeler->isChecked(r, 1) && !m_isletmeler->text(r, 2).trimmed().isEmpty())
            adlar << m_isletmeler->text(r, 2).trimmed();
    // With no names there is nothing to match, so the query is skipped and the map stays empty
    // from the clear above.
    if (adlar.isEmpty())
        return;
    const auto satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_IsletmeGunKodu FROM OgrenciBilgisi WHERE ") +
            IsletmeAdiListede(u"ogr_calistigi_isyerinin_adi", adlar.size()),
        adlar);
    // Should a student number occur twice, insert replaces the earlier code and the row read last
    // counts.
    for (const QVariantList& s : satirlar)
        m_ayIzgarasi.insert(NullTrim(s.at(0)), NullTrim(s.at(1)));
}

// Carries the chosen month into the shared session, then rebuilds the weeks. haftalariKur and
// haftaGunleriniDoldur read the month from the session and not from the box, so the session must
// be written first.
void devamsizlik_bildirme_formu::ayDegisti()
{
    int p = m_ay->currentIndex();
    // Usable month positions start at 1. With no selection (-1) or entry 0 the box is moved to
    // entry 1, so p and the box agree.
    if (p < 1) {
        p = 1;
        m_ay->setCurrentIndex(1);
    }
    const DonemAyTablosu& t = donemAyTablosu();
    // The month tables are indexed by the position itself: p = 3 reads gYilKodu[3] and gAyKodu[3].
    // A position past kAySayisi leaves the session on its earlier month, and the weeks are then
    // built for that one.
    if (p <= DonemAyTablosu::kAySayisi) {
        OturumBilgisi& o = oturum();
        o.gIslemAySirasi = p;
        o.gIslemYili = t.gYilKodu[static_cast<size_t>(p)];
        o.gIslemAyi = t.gAyKodu[static_cast<size_t>(p)];
    }
    haftalariKur();
}

// Refills the week box and the hidden list of start dates from the session's month, selects the
// first week and goes on to its days.
void devamsizlik_bildirme_formu::haftalariKur()
{
    const OturumBilgisi& o = oturum();
    // A position outside the table yields an empty calendar string instead of an index past the
    // array.
    const QString takvimGun = o.gIslemAySirasi >= 1 && o.gIslemAySirasi <= DonemAyTablosu::kAySayisi
                                  ? donemAyTablosu().gTakvimGun[static_cast<size_t>(o.gIslemAySirasi)]
                                  : QString();
    const std::vector<QDate> baslangiclar = HaftaBaslangiclari(o.gIslemYili, o.gIslemAyi, takvimGun);
    m_hafta->clear();
    m_baslangiclar->setMaxRows(static_cast<int>(baslangiclar.size()));
    for (size_t i = 0; i < baslangiclar.size(); ++i) {
        // The start date travels with the entry as its data, and haftaGunleriniDoldur reads it
        // from there without parsing the text. Weeks are numbered from 1: index 0 becomes week 1
        // and row 1 of the hidden grid.
        m_hafta->addItem(HaftaMetni(static_cast<int>(i) + 1, baslangiclar[i]), baslangiclar[i]);
        m_baslangiclar->setText(static_cast<int>(i) + 1, 1, baslangiclar[i].toString(QStringLiteral("dd.MM.yyyy")));
    }
    if (m_hafta->count() > 0)
        m_hafta->setCurrentIndex(0);
    // Called directly, since selecting an entry in code does not raise activated.
    haftaGunleriniDoldur();
}

void devamsizlik_bildirme_formu::haftaGunleriniDoldur()
{
    // Cleared before the checks, so that an early return leaves blank days and not those of the
    // week shown before.
    for (int c = 9; c <= 15; ++c)
        m_gunler->setText(1, c, QString());
    const int i = m_hafta->currentIndex();
    if (i < 0)
        return;
    const OturumBilgisi& o = oturum();
    const size_t p = static_cast<size_t>(o.gIslemAySirasi);
    // One test covers both ends: a negative position turns into a huge number when cast to size_t
    // and fails the upper bound, while 0 fails the lower.
    if (p < 1 || p > DonemAyTablosu::kAySayisi)
        return;
    // The week number counts from 1, so the first entry, index 0, is passed as 1.
    const HaftaSutunlari sutunlar = HaftaGunSutunlari(i + 1, m_hafta->currentData().toDate(),
                                                      donemAyTablosu().gTakvimGun[p], donemAyTablosu().gTakvimTatil[p]);
    // Array places 0 to 6 go to columns 9 to 15; Girdi uses the same offset when it reads them.
    for (int c = 0; c < 7; ++c)
        m_gunler->setText(1, 9 + c, sutunlar[static_cast<size_t>(c)]);
}

// Passes every workplace on with its tick, the unticked ones included, so the list code decides
// what to do with them. The student grid is not touched.
void devamsizlik_bildirme_formu::ISLETME_DOLDUR()
{
    std::vector<IsletmeSecimi> secimler;
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r)
        secimler.push_back({m_isletmeler->isChecked(r, 1), m_isletmeler->text(r, 2)});
    liste.ISLETME_DOLDUR(secimler);
}

// Appends and never replaces: with 10 rows present and 3 lines given, the grid grows to 13 and
// rows 11 to 13 are written. For a fresh list the caller runs OgrenciListesiniTemizle first.
void devamsizlik_bildirme_formu::satirlariEkle(const std::vector<BildirimSatiri>& satirlar)
{
    int r = m_ogrenciler->maxRows();
    m_ogrenciler->setMaxRows(r + static_cast<int>(satirlar.size()));
    for (const BildirimSatiri& s : satirlar) {
        ++r;
        // Place c of this list is written to column c + 1, so the order here has to follow the
        // column enum.
        const QStringList h{s.numara, s.adi, s.soyadi, s.sinif, s.koordinator, s.alan, s.isletme, s.barkod,
                            QString::number(s.sayfaBolum), s.ogretmenAdi, s.ogretmenSoyadi};
        // A padding line writes only its section number in BolumSutunu; its other cells stay
        // untouched even if the line holds text. Empty values are skipped for ordinary lines as
        // well.
        for (int c = 0; c < h.size(); ++c)
            if (!h.at(c).isEmpty() && (!s.dolguMu() || c + 1 == BolumSutunu))
                m_ogrenciler->setText(r, c + 1, h.at(c));
    }
}

// Uses liste.satirlar as a passing buffer: emptied, filled by the list code, copied to the grid
// and emptied again. Without the first clear, lines left from before would be appended a second
// time.
void devamsizlik_bildirme_formu::ogrencileri_goster()
{
    liste.ayrilanlarGosterilsin = m_ayrilanlar->isChecked();
    liste.satirlar.clear();
    liste.ogrencileri_goster();
    satirlariEkle(liste.satirlar);
    liste.satirlar.clear();
}

// Works through the same buffer. liste.satirlar is empty when the list's own call starts, so that
// call cannot learn from it which lines are already in the grid.
void devamsizlik_bildirme_formu::DolguSatirlariEkle()
{
    liste.satirlar.clear();
    liste.DolguSatirlariEkle();
    satirlariEkle(liste.satirlar);
    liste.satirlar.clear();
}

void devamsizlik_bildirme_formu::OgrenciListesiniTemizle()
{
    m_ogrenciler->setMaxRows(0);
}

// Returns the index of the checked button, with 0 (A4) as the fallback when none is checked.
int devamsizlik_bildirme_formu::listeTipi() const
{
    for (int i = 0; i < m_listeTipi.size(); ++i)
        if (m_listeTipi.at(i)->isChecked())
            return i;
    return 0;
}

// Reads the lines back out of the student grid, so the form prints what the grid holds at this
// moment. okumalar is left unset, which makes the form read its own month rows and cards.
BildirimFormuGirdisi devamsizlik_bildirme_formu::Girdi() const
{
    BildirimFormuGirdisi g;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        BildirimSatiri s;
        s.numara = m_ogrenciler->text(r, NoSutunu).trimmed();
        s.adi = m_ogrenciler->text(r, AdiSutunu).trimmed();
        s.soyadi = m_ogrenciler->text(r, SoyadiSutunu).trimmed();
        s.sinif = m_ogrenciler->text(r, SinifSutunu).trimmed();
        s.koordinator = m_ogrenciler->text(r, KoordinatorSutunu).trimmed();
        s.alan = m_ogrenciler->text(r, AlanSutunu).trimmed();
        s.isletme = m_ogrenciler->text(r, IsletmeSutunu).trimmed();
        s.barkod = m_ogrenciler->text(r, BarkodSutunu).trimmed();
        // An empty or non-numeric cell gives 0. Padding rows come back with only this number set,
        // which the grid kept for them.
        s.sayfaBolum = m_ogrenciler->text(r, BolumSutunu).toInt();
        s.ogretmenAdi = m_ogrenciler->text(r, OgretmenAdiSutunu).trimmed();
        s.ogretmenSoyadi = m_ogrenciler->text(r, OgretmenSoyadiSutunu).trimmed();
        g.satirlar.push_back(s);
    }
    g.isletmeGunKodlari = m_ayIzgarasi;
    g.ayMetni = m_ay->currentText();
    g.belgeTarihi = m_tarih->date();
    g.devamsizliklar = m_devamsizliklar->isChecked();
    g.yarimGunler = m_yarimGunler->isChecked();
    g.koordinatorOnayi = m_koordinatorOnayi->isChecked();
    g.barkod = m_barkod->isChecked();
    for (int c = 0; c < 7; ++c)
        g.haftaGunleri[static_cast<size_t>(c)] = m_gunler->text(1, 9 + c);
    return g;
}

report::Document devamsizlik_bildirme_formu::BildirimSayfalari() const
{
    // The form handler keeps a reference to its input. The temporary from Girdi lives until this
    // whole expression ends, and so lasts as long as the run. Layout and database errors pass on
    // to the caller.
    return BildirimFormuSayfalari(ListeTipiYerlesimi(listeTipi()), Girdi());
}

// Takes a snapshot of the window's choices for the code that prepares pages and files. Teachers
// and workplaces are passed in full with their ticks, whereas fields are passed only when ticked
// and named.
BildirimSecimleri devamsizlik_bildirme_formu::Secimler() const
{
    BildirimSecimleri s;
    for (int r = 1; r <= m_ogretmenler->maxRows(); ++r) {
        BildirimOgretmeni o;
        o.isaretli = m_ogretmenler->isChecked(r, 1);
        o.adSoyad = m_ogretmenler->text(r, 2).trimmed();
        o.alan = m_ogretmenler->text(r, 3).trimmed();
        o.eposta = m_ogretmenler->text(r, 4).trimmed();
        o.pdfYolu = m_ogretmenler->text(r, 5);
        o.adi = m_ogretmenler->text(r, 6).trimmed();
        o.soyadi = m_ogretmenler->text(r, 7).trimmed();
        o.excelYolu = m_ogretmenler->text(r, 8);
        s.ogretmenler.push_back(o);
    }
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r)
        s.isletmeler.push_back({m_isletmeler->isChecked(r, 1), m_isletmeler->text(r, 2)});
    for (int r = 1; r <= m_alanlar->maxRows(); ++r)
        if (m_alanlar->isChecked(r, 1) && !m_alanlar->text(r, 2).trimmed().isEmpty())
            s.alanlar << m_alanlar->text(r, 2).trimmed();
    s.listeTipi = listeTipi();
    s.ogretmenSayfasi = m_ogretmenSayfasi->isChecked();
    s.ayrilanlar = m_ayrilanlar->isChecked();
    s.girdi = Girdi();
    // Girdi is used here for its options and dates. The lines in the grid belong to an earlier
    // run, so they are dropped; the preparing code returns the new ones separately.
    s.girdi.satirlar.clear();
    return s;
}

// Both paths prepare the output first, then refill the grid with the lines they got back, then
// show the result. An exception during preparation skips the refill, so the grid keeps its
// previous lines.
void devamsizlik_bildirme_formu::BildirimFormuYazdir(bool epostaGonder)
{
    // Set on each run, so that an earlier sending does not carry over into a later print.
    liste.EPOSTA_GONDER = epostaGonder;
    const BildirimSecimleri secim = Secimler();
    std::vector<BildirimSatiri> satirlar;
    try {
        if (epostaGonder) {
            BildirimGonderimSonucu sonuc;
            {
                // The inner block ends the busy cursor before the mail window or a message opens.
                ui::BusyCursor bekle;
                sonuc = BildirimPdfleriniYaz(secim, satirlar);
            }
            OgrenciListesiniTemizle();
            satirlariEkle(satirlar);
            postalariGoster(sonuc);
            return;
        }
        BildirimYazdirmaSonucu sonuc;
        {
            ui::BusyCursor bekle;
            sonuc = BildirimSayfalariniHazirla(secim, satirlar);
        }
        OgrenciListesiniTemizle();
        satirlariEkle(satirlar);
        // Checked after the grid is refilled, so a run that was stopped still shows the lines it
        // returned, but opens no preview.
        if (!sonuc.calisti || sonuc.durduruldu)
            return;
        // Here the pages are already finished, so they go into a collector, which needs the paper
        // of the chosen layout. Otherwise one form is run below from the grid.
        if (sonuc.birlesik) {
            report::Collector toplayici = AR_BosListe();
            toplayici.setPaper(BildirimToplayiciKagidi(ListeTipiYerlesimi(secim.listeTipi)));
            toplayici.append(sonuc.sayfalar);
            AR_BosListeGoster(toplayici, this);
            return;
        }
        // Has to come after the refill, because Girdi reads the grid. It is a named variable
        // declared before rapor since the handler refers to it: locals are destroyed in reverse
        // order, so the input outlives the report.
        const BildirimFormuGirdisi girdi = Girdi();
        BildirimFormuRaporu rapor = BildirimFormuRaporuYap(ListeTipiYerlesimi(secim.listeTipi), girdi);
        // The preview gets the report by reference and the handler as a plain pointer; rapor keeps
        // ownership of both and must stay alive while the preview uses them.
        RaporOnizleme onizleme(*rapor.rapor, rapor.isleyici.get(), BildirimYerlesimAdi(ListeTipiYerlesimi(secim.listeTipi)),
                               this);
        // The report runs before the preview is shown, so an error thrown by the run reaches the
        // handlers below with no window opened.
        onizleme.calistir();
        onizleme.goster();
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Liste hazırlanamadı.\n") + hata.message(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    }
}

// Writes the Excel files and offers the mails. Unlike the PDF path, it gets no lines back and
// leaves the student grid as it is.
void devamsizlik_bildirme_formu::BildirimExcelGonder()
{
    liste.EPOSTA_GONDER = true;
    try {
        BildirimGonderimSonucu sonuc;
        {
            ui::BusyCursor bekle;
            sonuc = BildirimExcelleriniYaz(Secimler());
        }
        postalariGoster(sonuc);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Liste hazırlanamadı.\n") + hata.message(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    }
}

// Shared end of the PDF and Excel sending. A run that did not take place or was stopped ends
// silently.
void devamsizlik_bildirme_formu::postalariGoster(const BildirimGonderimSonucu& sonuc)
{
    if (!sonuc.calisti || sonuc.durduruldu)
        return;
    // Failed files do not end the sending: after the warning, the mail window still opens with the
    // mails in the result.
    if (!sonuc.hatalar.isEmpty())
        ui::messageBox(QStringLiteral("Aşağıdaki dosyalar yazılamadı; bu öğretmenlere e-posta gönderilmeyecek.\n\n") +
                           sonuc.hatalar.join(u'\n'),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    TopluEMailGoster(this, sonuc.postalar);
}

// Closes the databases that yukle opened. QDialog also sends the Escape key and the window's close
// button through reject, so those exits are covered along with the ÇIKIŞ button.
void devamsizlik_bildirme_formu::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
