/*
 * Takes students from e-Okul into a staging table in four steps the user starts in order: choose
 * the institution, list the students of the ticked classes, read more details of the ticked
 * students, save. The student grid is the working store: a step copies a row out with satirOku,
 * changes the copy and puts it back with satirYaz. The steps drive one shared browser and find
 * their results in shared fields of EOkulIslevleri(), so a result must be used before the next
 * read. The last button opens the window that carries the staged students further.
 */
#include "eokul/lise/frmLiseOgrenci.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/ResimKlasorleri.h"
#include "eokul/lise/LiseOkumaOrtak.h"
#include "eokul/lise/LiseSinifAktarimi.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/frmInternettenBilgiAlma.h"
#include "platform/browser/clsEOkul.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace nuvri::eokul {

namespace {

// The civil registry page's answer handler, replaced so that the first record of the 'getVeri'
// answer lands in the page variable `ogr` (joined by "@"); other answers keep the page's own
// handling.
const char* const kNufusBetigi = R"JS(
var ogr = '';
(function () {
  var onceki = window.ReturnRecord;
  if (onceki && onceki.nuvriOgr) onceki = onceki.onceki;
  var yeni = function (msg, funcparameter) {
    if (funcparameter === 'ReturngetVeri') {
      var r = (msg && msg.length !== undefined) ? msg[0] : msg;
      if (r) {
        ogr = [r.anneAdi, r.babaAdi, r.nufusIl, r.nufusIlce, r.mahalle, r.dogumYeri, r.ciltNo,
               r.aileSiraNo, r.siraNo, r.dogumTarihi, r.medeniDurum, r.cinsiyet, r.uyruk]
          .map(function (x) { return (x === undefined || x === null) ? '' : String(x); }).join('@');
      }
      return;
    }
    if (onceki) return onceki(msg, funcparameter);
  };
  yeni.nuvriOgr = true;
  yeni.onceki = onceki;
  window.ReturnRecord = yeni;
})();
)JS";

// The list page's check, redefined so that the list button sends the form in list mode.
const char* const kListeleBetigi =
    "function ListeleKontrol() { var f = document.forms['Form1']; f.elements['pageMode'].value = 'Listele'; "
    "f.submit(); return true; }";

// These numbers follow the order of the three headings given to vaSpreadSiniflar in the
// constructor: tick, e-Okul class, paired school class. Moving a heading means changing them too.
constexpr int kSinifIsaret = 1, kSinifEOkul = 2, kSinifOkul = 3;

QCheckBox* kutu(QWidget* ust, const char* ad, const QString& yazi, bool isaretli = false)
{
    auto* k = new QCheckBox(yazi, ust);
    k->setObjectName(QString::fromLatin1(ad));
    k->setChecked(isaretli);
    return k;
}

QLabel* adim(QWidget* ust, const QString& yazi)
{
    auto* l = new QLabel(yazi, ust);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Builds the headings in column order, so a heading's position must agree with the column numbers
// in ogr. The first list covers columns 1 to 26, the three relative blocks 27 to 53, and the last
// three headings 54 to 56.
QStringList ogrenciBasliklari()
{
    QStringList b{QStringLiteral("Seç"), QStringLiteral("Kont."), QStringLiteral("T.C. Kimlik No"), QStringLiteral("Okul Numarası"),
                  QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Sınıf Kodu"),
                  QStringLiteral("Yabancı Dil"), QStringLiteral("Velisi"), QStringLiteral("Uyruk"),
                  QStringLiteral("Baba Adı"), QStringLiteral("Cinsiyeti"), QStringLiteral("İli"), QStringLiteral("İlçesi"),
                  QStringLiteral("Mahalle-Köy"), QStringLiteral("Kayıt No"), QStringLiteral("Veriliş Tarihi"),
                  QStringLiteral("Kan Grubu"), QStringLiteral("Anne Adı"), QStringLiteral("Doğum Yeri"),
                  QStringLiteral("Doğum Tarihi"), QStringLiteral("Cilt No"), QStringLiteral("Aile Sıra No"),
                  QStringLiteral("Sıra No"), QStringLiteral("Medeni Hali"), QStringLiteral("Dini")};
    // One set of nine headings is repeated for the guardian, mother and father blocks, because
    // LiseVeliYaz fills the three with the same kind of data. Adding a heading here shifts the
    // later blocks and the three columns after them.
    const QStringList veli{QStringLiteral("T.C.Kimlik No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                           QStringLiteral("Öğrenim Durumu"), QStringLiteral("Mesleği"), QStringLiteral("Email"),
                           QStringLiteral("Ev Tel."), QStringLiteral("İş Tel."), QStringLiteral("Cep Tel.")};
    b << veli << veli << veli;
    b << QStringLiteral("Alanı") << QStringLiteral("Dalı") << QStringLiteral("56 Yatılı Mı ?");
    return b;
}

// Only the first nine columns have widths of their own. The loop pads the list with 12 up to
// ogr::SutunSayisi, so a new column at the end needs no change here.
QList<double> ogrenciGenislikleri()
{
    QList<double> g{3, 5, 13, 9, 14, 12, 8, 11, 8};
    while (g.size() < ogr::SutunSayisi)
        g << 12;
    return g;
}

}  // namespace

// Builds the widgets, connects the signals, then opens the database and lists institutions and
// classes. Since that listing already drives the browser, creating the window can load a page
// before it is shown.
frmLiseOgrenci::frmLiseOgrenci(QWidget* ust)
    : QWidget(ust, Qt::Window)
{
    setObjectName(QStringLiteral("frmLiseOgrenci"));
    setWindowTitle(QStringLiteral("Öğrenci Bilgilerini Al"));

    auto* sira = new QLabel(QStringLiteral("Lütfen İşlemleri 1.ADIM'dan 4.ADIM'a Kadar Kontrol Ederek Sırayla Yapınız."),
                            this);
    sira->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_kurumlar = new QComboBox(this);
    m_kurumlar->setObjectName(QStringLiteral("eOkulCombo"));
    m_kurumlar->setMinimumContentsLength(30);
    auto* kurumEtiketi = new QLabel(QStringLiteral("eOkul Kurumları :"), this);
    kurumEtiketi->setBuddy(m_kurumlar);

    m_siniflar = SutunluListeIzgarasi(this, QStringLiteral("vaSpreadSiniflar"),
                                      {QStringLiteral("Seç"), QStringLiteral("Sınıf/Şube"), QStringLiteral("Nuvri Sınıf")},
                                      {4, 30, 9}, true);
    m_siniflar->setToolTip(QStringLiteral("Tüm Sınıfları İşaretlemek İçin 'Seç' Kolonu Başlığına Tıklayınız."));
    m_siniflar->setMinimumWidth(430);
    // The tick pictures work on the grid passed to them, so they are created after it. The student
    // grid below follows the same order.
    m_sinifIsaretleri = new LiseIsaretResimleri(*m_siniflar, kSinifIsaret, QStringLiteral("picSelect1"),
                                                QStringLiteral("picDeselect1"), this);

    QList<double> genislikler = ogrenciGenislikleri();
    m_ogrenciler = SutunluListeIzgarasi(this, QStringLiteral("vaSpreadOgrenciler"), ogrenciBasliklari(), genislikler, true);
    m_ogrenciler->setToolTip(QStringLiteral("Tüm Öğrencileri İşaretlemek İçin 'Seç' Kolonu Başlığına Tıklayınız."));
    // Sorting as numbers puts school number 9 before 10; as text, 10 would come first.
    m_ogrenciler->setColumnSortsAsNumber(ogr::Numara, true);
    m_ogrenciIsaretleri = new LiseIsaretResimleri(*m_ogrenciler, ogr::Isaret, QStringLiteral("picSelect"),
                                                  QStringLiteral("picDeselect"), this);

    m_genel = kutu(this, "chkGenel", QStringLiteral("GENEL BİLGİLER"), true);
    m_nufus = kutu(this, "chkNufus", QStringLiteral("NÜFUS BİLGİLERİ"), true);
    m_veli = kutu(this, "chkVeli", QStringLiteral("VELİ  BİLGİLERİ"));
    m_anne = kutu(this, "chkAnne", QStringLiteral("ANNE / BABA  BİLGİLERİ"));
    m_baba = kutu(this, "chkBaba", QStringLiteral("BABA  BİLGİLERİ"));
    m_foto = kutu(this, "chkFoto", QStringLiteral("FOTOĞRAFLAR"), true);
    m_aktifler = kutu(this, "chkAktifOgrenciler", QStringLiteral("SADECE AKTİF OKUYAN ÖĞRENCİLERİ GÖSTER"));
    m_araTabloSil = kutu(this, "CHK_ARATABLO_SIL", QStringLiteral("Ara Tablodaki Öğrencileri Aktarmadan Önce Sil"));

    m_goster = DugmeOlustur(this, QStringLiteral("E-OKULDAKİ ÖĞRENCİLERİ GÖSTER"), QStringLiteral("cmdGoster"));
    m_goster->setToolTip(QStringLiteral("Seçili sınıflardaki öğrencileri göster"));
    m_aktar = DugmeOlustur(this, QStringLiteral("E-OKULDAN ÖĞRENCİLERİN İŞARETLİ BİLGİLERİNİ GETİR"),
                           QStringLiteral("CmdAktar"));
    m_kaydet = DugmeOlustur(this, QStringLiteral("ARA TABLOYA KAYDET"), QStringLiteral("CMD_KAYDET"));
    m_nuvriAktar = DugmeOlustur(this, QStringLiteral("Nuvri PROGRAMINA AKTAR"), QStringLiteral("CMD_Nuvri_AKTAR"));
    m_kapat = DugmeOlustur(this, QStringLiteral("KAPAT"), QStringLiteral("kapatCmd"));

    // The wait frame lies over the grids while a step works.
    m_bekleyin = new QFrame(this);
    m_bekleyin->setObjectName(QStringLiteral("bekleyinFrame"));
    m_bekleyin->setFrameShape(QFrame::Box);
    m_bekleyin->setAutoFillBackground(true);
    // The selector names the frame by its object name, so the border is drawn on the frame alone
    // and not on the labels inside it. Renaming the frame means changing the style as well.
    m_bekleyin->setStyleSheet(QStringLiteral("#bekleyinFrame { background: #fff8dc; border: 2px solid #b00000; }"));
    auto* bekleyinDuzen = new QVBoxLayout(m_bekleyin);
    auto* bekleyinBaslik = adim(m_bekleyin, QStringLiteral("Lütfen Bekleyiniz.."));
    m_aciklama = new QLabel(m_bekleyin);
    m_aciklama->setObjectName(QStringLiteral("AciklamaLbl"));
    m_aciklama->setWordWrap(true);
    bekleyinDuzen->addWidget(bekleyinBaslik, 0, Qt::AlignHCenter);
    bekleyinDuzen->addWidget(m_aciklama);
    // The frame is put in no layout, so it can float over the grids. That is why bekle() has to
    // compute its position each time it shows it.
    m_bekleyin->hide();

    auto* adim1 = new QHBoxLayout;
    adim1->addWidget(adim(this, QStringLiteral("[1.ADIM]")));
    adim1->addWidget(kurumEtiketi);
    adim1->addWidget(m_kurumlar, 1);

    auto* secimler = new QGridLayout;
    secimler->addWidget(m_genel, 0, 0);
    secimler->addWidget(m_nufus, 0, 1);
    secimler->addWidget(m_foto, 0, 2);
    secimler->addWidget(m_veli, 1, 0);
    secimler->addWidget(m_anne, 1, 1);
    secimler->addWidget(m_baba, 1, 2);
    secimler->addWidget(m_aktifler, 2, 0, 1, 3);

    auto* adim2 = new QHBoxLayout;
    adim2->addWidget(adim(this, QStringLiteral(" [2.ADIM] ")));
    adim2->addWidget(m_goster);
    adim2->addWidget(m_aktar);
    adim2->addStretch();

    // A grid under its title, with its tick pictures at the right.
    auto baslikliIzgara = [this](const QString& baslik, QWidget* resimler, QWidget* izgara) {
        // The returned column has no parent yet. It gets one when it is added to the middle layout
        // below, which lets the caller append the check boxes to the left column first.
        auto* ust = new QHBoxLayout;
        ust->addWidget(new QLabel(baslik, this));
        ust->addStretch();
        ust->addWidget(resimler);
        auto* sutun = new QVBoxLayout;
        sutun->addLayout(ust);
        sutun->addWidget(izgara, 1);
        return sutun;
    };
    auto* sol = baslikliIzgara(QStringLiteral("e-Okul Sınıfları"), m_sinifIsaretleri, m_siniflar);
    sol->addLayout(secimler);
    auto* sag = baslikliIzgara(QStringLiteral("e-Okul Öğrencileri"), m_ogrenciIsaretleri, m_ogrenciler);

    auto* orta = new QHBoxLayout;
    orta->addLayout(sol);
    orta->addLayout(sag, 1);

    auto* alt = new QHBoxLayout;
    alt->addWidget(adim(this, QStringLiteral("[3.ADIM]")));
    alt->addWidget(m_araTabloSil);
    alt->addWidget(m_kaydet);
    alt->addSpacing(16);
    alt->addWidget(adim(this, QStringLiteral("[4.ADIM]")));
    alt->addWidget(m_nuvriAktar);
    alt->addStretch();
    alt->addWidget(m_kapat);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(sira);
    duzen->addLayout(adim1);
    duzen->addLayout(adim2);
    duzen->addLayout(orta, 1);
    duzen->addLayout(alt);
    resize(1180, 680);

    // Each call starts from the widget the previous call ended with, which makes one unbroken
    // chain. A new control has to be linked on both sides or it falls out of the order.
    setTabOrder(m_kurumlar, m_siniflar);
    setTabOrder(m_siniflar, m_genel);
    setTabOrder(m_genel, m_nufus);
    setTabOrder(m_nufus, m_foto);
    setTabOrder(m_foto, m_veli);
    setTabOrder(m_veli, m_anne);
    setTabOrder(m_anne, m_baba);
    setTabOrder(m_baba, m_aktifler);
    setTabOrder(m_aktifler, m_goster);
    setTabOrder(m_goster, m_aktar);
    setTabOrder(m_aktar, m_ogrenciler);
    setTabOrder(m_ogrenciler, m_araTabloSil);
    setTabOrder(m_araTabloSil, m_kaydet);
    setTabOrder(m_kaydet, m_nuvriAktar);
    setTabOrder(m_nuvriAktar, m_kapat);

    // activated is emitted for a choice by the user and not when code changes the box, so filling
    // the institutions does not set off kurumSecildi.
    connect(m_kurumlar, &QComboBox::activated, this, &frmLiseOgrenci::kurumSecildi);
    connect(m_goster, &QPushButton::clicked, this, &frmLiseOgrenci::OgrencileriGoster);
    connect(m_aktar, &QPushButton::clicked, this, &frmLiseOgrenci::BilgileriGetir);
    connect(m_kaydet, &QPushButton::clicked, this, &frmLiseOgrenci::AraTabloyaKaydet);
    connect(m_nuvriAktar, &QPushButton::clicked, this, &frmLiseOgrenci::aktarimPenceresi);
    connect(m_kapat, &QPushButton::clicked, this, &frmLiseOgrenci::kapat);
    connect(m_siniflar, &grid::SpreadGrid::headerClicked, this, &frmLiseOgrenci::sinifBasliginaTiklandi);
    // Both signals lead to the same check, so a tick on an unpaired class is taken back whether it
    // arrives as a changed cell or as a clicked check box.
    connect(m_siniflar, &grid::SpreadGrid::cellChanged, this, &frmLiseOgrenci::sinifHucresiDegisti);
    connect(m_siniflar, &grid::SpreadGrid::buttonClicked, this, &frmLiseOgrenci::sinifHucresiDegisti);
    connect(m_ogrenciler, &grid::SpreadGrid::headerClicked, this, [this](int sutun) {
        if (sutun == ogr::Isaret)
            m_ogrenciIsaretleri->ondekiniTikla();
    });

    FormuOrtala(this);
    // The database has to be open before the classes are listed, because SiniflariListele looks up
    // the school class paired with each e-Okul class in it.
    VeritabaniAc();
    kurumlariDoldur();
    m_resimKlasoru = EOkulResimYolu();
    // mkpath also creates missing parent folders and succeeds when the folder exists. An empty
    // path is skipped.
    if (!m_resimKlasoru.isEmpty())
        QDir().mkpath(m_resimKlasoru);
}

void frmLiseOgrenci::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    FormuEkranaOrtala(this);
}

// The institutions are filled only into an empty box, while the classes are listed on every call.
// kurumSecildi relies on this: the chosen institution stays selected and only the class list
// changes.
void frmLiseOgrenci::kurumlariDoldur()
{
    if (m_kurumlar->count() == 0)
        LiseKurumlariDoldur(*m_kurumlar, LiseKurumlariOku());
    SiniflariListele();
}

// The switch to the chosen institution comes before the listing, since the classes are read from
// the page of the institution then in use.
void frmLiseOgrenci::kurumSecildi()
{
    VeritabaniAc();
    LiseKurumaGec(*m_kurumlar);
    kurumlariDoldur();
}

// Reads the class names from the class box of the photo page and pairs each with a school class.
// Without a browser, or if the page does not open, the list on screen is left as it was.
void frmLiseOgrenci::SiniflariListele()
{
    browser::clsEOkul& eokul = browser::EOkul();
    if (!eokul.webBrowser() || !eokul.WebSayfasiAc(LiseHarita("webLiseOgrenciResimPageURL2023")))
        return;
    const QString metinler = eokul.HTML_GetComboBoxElements_TEXT(LiseHarita("webLiseOgrenciResimSinifSubesi"));
    // The names arrive as one text separated by character 6. Splitting an empty text would give
    // one empty name and so a blank row, hence the separate case.
    const QStringList siniflar = metinler.isEmpty() ? QStringList() : metinler.split(QChar(6));
    // While this flag is set, sinifHucresiDegisti and sinifBasliginaTiklandi return at once, so
    // filling the rows does not trigger the tick check on half-written rows.
    m_isaretYaziliyor = true;
    m_siniflar->setMaxRows(0);
    m_siniflar->setMaxRows(int(siniflar.size()));
    // Grid rows count from 1 and the list from 0, so row 1 shows siniflar.at(0).
    for (int r = 1; r <= siniflar.size(); ++r) {
        m_siniflar->setText(r, kSinifIsaret, QStringLiteral("0"));
        m_siniflar->setText(r, kSinifEOkul, siniflar.at(r - 1));
        QString okulSinifi;
        try {
            okulSinifi = KayitliOgrSinif(ogrenciDb(), siniflar.at(r - 1));
        } catch (const db::Error&) {
            // Without the year database the class stays unpaired (and cannot be ticked).
        }
        m_siniflar->setText(r, kSinifOkul, okulSinifi);
    }
    m_isaretYaziliyor = false;
}

// A click on the tick heading flips a remembered state and applies it to the rows; the state is
// not worked out from the present ticks. Classes without a school class are set to "0" in either
// state, and locked ticks of paired classes stay as they are.
void frmLiseOgrenci::sinifBasliginaTiklandi(int sutun)
{
    if (sutun != kSinifIsaret || m_isaretYaziliyor)
        return;
    m_isaretYaziliyor = true;
    m_baslikDurumu = !m_baslikDurumu;
    for (int r = 1; r <= m_siniflar->maxRows(); ++r) {
        if (m_siniflar->text(r, kSinifOkul).trimmed().isEmpty())
            m_siniflar->setText(r, kSinifIsaret, QStringLiteral("0"));
        else if (!m_siniflar->isLocked(r, kSinifIsaret))
            m_siniflar->setText(r, kSinifIsaret, m_baslikDurumu ? QStringLiteral("1") : QStringLiteral("0"));
    }
    m_isaretYaziliyor = false;
}

// Keeps the rule that only a class paired with a school class can be ticked. OgrencileriGoster
// depends on it, because it copies the paired class into the student rows.
void frmLiseOgrenci::sinifHucresiDegisti(int satir, int)
{
    if (m_isaretYaziliyor || satir < 1)
        return;
    if (m_siniflar->text(satir, kSinifOkul).trimmed().isEmpty()) {
        // Writing the "0" changes the same cell again; the flag stops that change from calling
        // this check a second time.
        m_isaretYaziliyor = true;
        m_siniflar->setText(satir, kSinifIsaret, QStringLiteral("0"));
        m_isaretYaziliyor = false;
    }
}

void frmLiseOgrenci::bekle(const QString& metin)
{
    // Width is capped at 520 and leaves 20 pixels on either side in a narrow window. At 1180 by
    // 680 the frame is 520 by 110 and stands at x = 330, y = 285.
    const QSize boyut(qMin(width() - 40, 520), 110);
    m_bekleyin->setGeometry((width() - boyut.width()) / 2, (height() - boyut.height()) / 2, boyut.width(),
                            boyut.height());
    m_aciklama->setText(metin);
    m_bekleyin->show();
    m_bekleyin->raise();
    // repaint draws at once. The steps run in the window's own thread, so an ordinary update could
    // wait until the work is over.
    m_bekleyin->repaint();
}

void frmLiseOgrenci::ilerleme(const QString& metin)
{
    m_aciklama->setText(metin);
    m_aciklama->repaint();
}

void frmLiseOgrenci::bekleBitti()
{
    m_bekleyin->hide();
}

// Has an effect only when the window was created under frmInternettenBilgiAlma. With another
// parent, or none, the cast gives null and nothing happens.
void frmLiseOgrenci::tarayiciyiGizle(bool gizle)
{
    if (auto* tarayiciPenceresi = qobject_cast<frmInternettenBilgiAlma*>(parentWidget()))
        tarayiciPenceresi->SetWebBrowservisibility(gizle);
}

// Returns a copy of the row. Later changes to the copy reach the grid only through satirYaz, and
// changes made to the grid in between are overwritten by it.
LiseOgrenciSatiri frmLiseOgrenci::satirOku(int satir) const
{
    LiseOgrenciSatiri s;
    for (int c = 1; c <= ogr::SutunSayisi; ++c)
        s[c] = m_ogrenciler->text(satir, c);
    return s;
}

// Writes only the cells whose text differs, so unchanged cells cause no change signals or
// redrawing.
void frmLiseOgrenci::satirYaz(int satir, const LiseOgrenciSatiri& s)
{
    for (int c = 1; c <= ogr::SutunSayisi; ++c)
        if (m_ogrenciler->text(satir, c) != s[c])
            m_ogrenciler->setText(satir, c, s[c]);
}

// The row numbers count from 1 and are a snapshot: ticks changed while a step runs do not alter
// which students it visits.
QList<int> frmLiseOgrenci::isaretliOgrenciler() const
{
    QList<int> satirlar;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        if (m_ogrenciler->text(r, ogr::Isaret).trimmed() == u"1")
            satirlar << r;
    return satirlar;
}

// Goes through the ticked classes, opens the absence page for each, lists the class there and
// appends its students to the grid. The grid is emptied first, so details read earlier but not
// saved are lost. If a page fails to open or load, the loop ends and the students listed so far
// remain.
void frmLiseOgrenci::OgrencileriGoster()
{
    browser::clsEOkul& eokul = browser::EOkul();
    bekle(QStringLiteral("Öğrenci Bilgileri Aktarılıyor..."));
    m_ogrenciler->setMaxRows(0);
    const QString sayfa = LiseHarita("webDevamsizPageURL");
    const QString tablo = LiseHarita("webDevamsizTabloLise2");
    for (int m = 1; m <= m_siniflar->maxRows() && eokul.webBrowser(); ++m) {
        m_siniflar->goToCell(m, kSinifIsaret);
        if (m_siniflar->text(m, kSinifIsaret).trimmed() != u"1")
            continue;
        if (!eokul.WebSayfasiAc(sayfa))
            break;
        // The function has to be redefined after each page opening, because a newly loaded page
        // brings back its own version.
        eokul.ExecJS(QString::fromLatin1(kListeleBetigi));
        eokul.HTML_SetFormFieldValue(LiseHarita("webDevamsizSinifSubesi"), m_siniflar->text(m, kSinifEOkul),
                                     browser::kSelect);
        const QString listele = LiseHarita("webDevamsizListele");
        eokul.mConnOk = false;
        if (!eokul.HTML_SetFormFieldTitle(listele, listele, browser::kButton))
            continue;  // No list button: this page lists nothing.
        if (!eokul.WaitUntilHTMLPageLoaded(true))
            break;
        clsEOkulUserFunctions& f = EOkulIslevleri();
        f.HTML_GetOgrenciArrayFromTable(tablo, QStringLiteral("2,4,4,3,1"), true);
        int satir = m_ogrenciler->maxRows();
        // Entry 0 of the table is not a student and is left out, hence the minus one. With 30 rows
        // already in the grid and a table of 26 entries, the grid grows to 55 rows and rows 31 to
        // 55 are filled.
        m_ogrenciler->setMaxRows(satir + int(f.gEOkulOgrenciTablosu.size()) - 1);
        for (int i = 1; i < f.gEOkulOgrenciTablosu.size(); ++i) {
            const EOkulTabloSatiri& t = f.gEOkulOgrenciTablosu.at(i);
            ++satir;
            // Students start out ticked, so the detail steps take them all unless the user unticks
            // some.
            m_ogrenciler->setText(satir, ogr::Isaret, QStringLiteral("1"));
            m_ogrenciler->setText(satir, ogr::TcKimlikNo, t.Deger1.trimmed());
            // The school number as a number ("0123" → "123"), as the students of the year keep it.
            m_ogrenciler->setText(satir, ogr::Numara,
                                  SayiOlarakNumara(eokul.HTML_GetTableCellValue(tablo, i, 3)));
            m_ogrenciler->setText(satir, ogr::Adi, t.Adi);
            m_ogrenciler->setText(satir, ogr::Soyadi, t.Soyadi);
            // The row gets the paired school class, not the e-Okul name the class was selected by
            // on the page.
            m_ogrenciler->setText(satir, ogr::Sinif, m_siniflar->text(m, kSinifOkul));
        }
    }
    bekleBitti();
    if (m_ogrenciler->maxRows() > 0)
        m_ogrenciler->goToCell(1, 1);
}

// Opens the student of a grid row in the browser, identified by school number and T.C. number. The
// detail steps call it before reading, since what they read belongs to whichever student is open.
bool frmLiseOgrenci::ogrenciyiAc(int satir)
{
    return EOkulIslevleri().GetOgrenciFromEOkul_Lise(
        SayiOlarakNumara(m_ogrenciler->text(satir, ogr::Numara)),
        m_ogrenciler->text(satir, ogr::TcKimlikNo).trimmed(), true);
}

// Runs the chosen detail steps over the ticked students in a fixed order: relatives, general,
// civil registry. The results stay in the grid until AraTabloyaKaydet is called.
void frmLiseOgrenci::BilgileriGetir()
{
    const QColor zemin = m_ogrenciler->table()->palette().color(QPalette::Base);
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        for (int c = ogr::Velisi; c <= ogr::SutunSayisi; ++c)
            m_ogrenciler->setCellForeColor(r, c, zemin);
    m_fotoNotlari.clear();
    tarayiciyiGizle(true);
    bekle(QStringLiteral("Öğrenci Bilgileri Aktarılıyor..."));
    // Guardian data has no step of its own here. It is copied from the parent who is the guardian,
    // and the general page tells who that is, so the guardian box turns on the other three. They
    // stay ticked afterwards.
    if (m_veli->isChecked()) {
        m_genel->setChecked(true);
        m_anne->setChecked(true);
        m_baba->setChecked(true);
    }
    // This box covers both parents: the full step reads mother and father for each student.
    if (m_anne->isChecked())
        yakinlarAdimi(false);
    // With true the step only opens the first ticked student that can be opened and reads no
    // relatives. It runs whichever boxes are ticked.
    yakinlarAdimi(true);
    if (m_genel->isChecked())
        genelAdim();
    if (m_nufus->isChecked())
        nufusAdim();
    bekleBitti();
    tarayiciyiGizle(false);
    // Photo errors are collected during the general step and shown together here, so one failed
    // photo does not interrupt the run.
    if (!m_fotoNotlari.isEmpty())
        ui::messageBox(QStringLiteral("Kaydedilemeyen fotoğraflar:\n") + m_fotoNotlari.join(u'\n'), ui::Buttons::Ok,
                       ui::Icon::Information);
}

// Calls the given step for each ticked student whose page opens; a student that does not open is
// passed over and the row keeps its values. The step receives the row number and the total of grid
// rows, not of ticked ones: with only row 5 of 30 ticked, the progress reads 5/30.
void frmLiseOgrenci::acilanOgrenciler(const std::function<void(int, int)>& adim)
{
    const QList<int> satirlar = isaretliOgrenciler();
    const int n = m_ogrenciler->maxRows();
    for (const int i : satirlar) {
        m_ogrenciler->goToCell(i, 1);
        if (ogrenciyiAc(i))
            adim(i, n);
    }
}

void frmLiseOgrenci::genelAdim()
{
    browser::clsEOkul& eokul = browser::EOkul();
    acilanOgrenciler([&](int i, int n) {
        LiseOgrenciSatiri s = satirOku(i);
        const AlanDal ad = LiseAlanDalAyir(eokul.HTML_GetFormFieldValue(QStringLiteral("OOMPageHeader1_lblSinif"),
                                                                         browser::kSpan));
        // Field and branch replace the cell only when the page heading yields them. The guardian
        // and the foreign language below are replaced even by an empty reading.
        if (!ad.alan.isEmpty())
            s[ogr::Alan] = ad.alan;
        if (!ad.dal.isEmpty())
            s[ogr::Dal] = ad.dal;
        ilerleme(s[ogr::Numara].trimmed() + QStringLiteral(" numaralı öğrencinin genel bilgileri... (%1/%2)").arg(i).arg(n));
        s[ogr::Velisi] = LiseVeliYakinligi(
            eokul.HTML_GetFormFieldValue(LiseHarita("webLiseOgrenciGenel_VelisiKim"), browser::kSelectText));
        s[ogr::YabanciDil] = eokul.HTML_GetFormFieldValue(LiseHarita("webLiseOgrenciGenel_YabanciDil"),
                                                          browser::kSelectText);
        satirYaz(i, s);
        // Photos are taken here because the student's general page is open at this point. Without
        // the general step no photos are fetched, whatever the photo box says.
        if (m_foto->isChecked())
            FotografKaydet(s[ogr::TcKimlikNo].trimmed());
    });
}

// A student without a photo returns false quietly, while a failed save also leaves a line in
// m_fotoNotlari. For a number that FotografAdinaUygun refuses, the page is not read and the save
// is called with an empty picture, so that its message can be noted.
bool frmLiseOgrenci::FotografKaydet(const QString& tcKimlikNo)
{
    QString base64;
    if (FotografAdinaUygun(tcKimlikNo)) {
        base64 = browser::EOkul().PageImageBase64(LiseHarita("webLiseOgrenciGenel_Fotograf"));
        if (base64.isEmpty())
            return false;  // The student has no photo on the page.
    }
    QString hata;
    if (LiseFotografKaydet(m_resimKlasoru, tcKimlikNo, base64.toLatin1(), &hata))
        return true;
    m_fotoNotlari << hata;
    return false;
}

void frmLiseOgrenci::nufusAdim()
{
    browser::clsEOkul& eokul = browser::EOkul();
    clsEOkulUserFunctions& f = EOkulIslevleri();
    const QString sayfa = LiseHarita("webLiseOgrenciNufus_PageURL");
    acilanOgrenciler([&](int i, int n) {
        // Opening the student leaves the browser on another page, so the registry page is opened
        // when needed. The check after it ignores letter case and skips the student if the browser
        // ended up elsewhere.
        if (eokul.webBrowser()->LocationURL() != sayfa)
            eokul.WebSayfasiAc(sayfa);
        if (eokul.webBrowser()->LocationURL().compare(sayfa, Qt::CaseInsensitive) != 0)
            return;
        LiseOgrenciSatiri s = satirOku(i);
        ilerleme(s[ogr::Numara].trimmed() + QStringLiteral(" numaralı öğrencinin nüfus bilgileri... (%1/%2)").arg(i).arg(n));
        // The script is handed over for each student. It empties its page variable first, so no
        // earlier student's record lingers, and if its handler is already installed it wraps the
        // page's original one instead of stacking on itself.
        if (!f.GetNufus_Lise(SayiOlarakNumara(s[ogr::Numara]), s[ogr::TcKimlikNo].trimmed(),
                             QString::fromUtf8(kNufusBetigi)))
            return;
        LiseNufusYaz(s, f.gEOkulNufus);
        satirYaz(i, s);
    });
}

// Reads one relative of a row into gEOkulVeli and reports whether anything usable came. The row
// last opened and its guardian are remembered, so reading mother and then father of one row opens
// the student once. Code that opens another student in between must set m_yakinSatiri to -1.
bool frmLiseOgrenci::yakinOku(int satir, const QString& yakinlik, QString& velisi)
{
    browser::clsEOkul& eokul = browser::EOkul();
    clsEOkulUserFunctions& f = EOkulIslevleri();
    if (m_yakinSatiri != satir) {
        // Forgotten before the opening is tried: if it fails, the browser may have left the old
        // student and the remembered row would no longer hold.
        m_yakinSatiri = -1;
        if (!ogrenciyiAc(satir))
            return false;
        m_yakinSatiri = satir;
        m_yakinVelisi =
            eokul.HTML_GetFormFieldValue(LiseHarita("webLiseOgrenciGenel_VelisiKim"), browser::kSelectText).trimmed();
    }
    velisi = m_yakinVelisi;
    const QString no = SayiOlarakNumara(m_ogrenciler->text(satir, ogr::Numara));
    const QString tc = m_ogrenciler->text(satir, ogr::TcKimlikNo).trimmed();
    // Emptied first, so a failed reading cannot pass off the previous relative's data as this
    // one's.
    f.gEOkulVeli = {};
    const bool okundu = yakinlik == u"Anne"   ? f.GetAnne_Lise(no, tc)
                        : yakinlik == u"Baba" ? f.GetBaba_Lise(no, tc)
                                              : f.GetVeli_Lise(no, tc);
    return okundu && VeliOkundu(f.gEOkulVeli);
}

// Reads one kind of relative for the ticked students: "Anne", "Baba", or the guardian for another
// value. A parent's data goes into that parent's block.
void frmLiseOgrenci::VeliBilgileriniGetir(const QString& yakinlik)
{
    const QString yazi = yakinlik == u"Anne" ? QStringLiteral("anne") : yakinlik == u"Baba" ? QStringLiteral("baba")
                                                                                            : QStringLiteral("veli");
    const int blok = yakinlik == u"Anne" ? ogr::AnneBlogu : yakinlik == u"Baba" ? ogr::BabaBlogu : ogr::VeliBlogu;
    const QString velisiYazisi = yakinlik == u"Anne" ? QStringLiteral("Annesi") : QStringLiteral("Babası");
    const QList<int> satirlar = isaretliOgrenciler();
    const int n = m_ogrenciler->maxRows();
    m_yakinSatiri = -1;
    for (const int i : satirlar) {
        m_ogrenciler->goToCell(i, 1);
        LiseOgrenciSatiri s = satirOku(i);
        ilerleme(s[ogr::Numara].trimmed() + QStringLiteral(" numaralı öğrencinin ") + yazi +
                 QStringLiteral(" bilgileri... (%1/%2)").arg(i).arg(n));
        QString velisi;
        if (!yakinOku(i, yakinlik, velisi))
            continue;
        // This refers to the shared result, not to a copy. It has to be written into the row
        // before the next yakinOku, which empties it.
        const EOkulVeliBilgisi& v = EOkulIslevleri().gEOkulVeli;
        LiseVeliYaz(s, blok, v);
        // When the row names this parent as guardian, the same data also fills the guardian block.
        // Reading "Anne" for a row whose guardian is "Annesi" writes both blocks, so the guardian
        // column must be filled beforehand.
        if (blok != ogr::VeliBlogu && s[ogr::Velisi].trimmed() == velisiYazisi)
            LiseVeliYaz(s, ogr::VeliBlogu, v);
        satirYaz(i, s);
    }
    m_yakinSatiri = -1;
}

// Opens the first ticked student that can be opened and, unless only this first stage is wanted,
// goes on to read mother and father of the ticked rows through the relatives page. An early return
// ends the step, but rows finished before it are already in the grid.
void frmLiseOgrenci::yakinlarAdimi(bool ilkEvreYalniz)
{
    browser::clsEOkul& eokul = browser::EOkul();
    const auto yakinBetikleri = [&eokul] { return EOkulYakinBetikleri(eokul, EOkulGenelHarita()); };
    clsEOkulUserFunctions& f = EOkulIslevleri();
    m_yakinSatiri = -1;
    // The hooks read through this window: the row being worked on, its student opened.
    int calisilanSatir = -1;
    // The hook holds a reference to a local variable of this method, so it must not outlive the
    // call. A row of -1 makes it answer false until a student is being worked on.
    f.yakinOkuyucu = [this, &calisilanSatir](const QString& yakinlik, QString& velisi) {
        return calisilanSatir > 0 && yakinOku(calisilanSatir, yakinlik, velisi);
    };
    struct Birakici {
        clsEOkulUserFunctions& f;
        // The destructor removes the hook on every way out, including the early returns below.
        // Being declared after calisilanSatir, this object is destroyed before it.
        ~Birakici() { f.yakinOkuyucu = nullptr; }
    } birakici{f};
    const QList<int> satirlar = isaretliOgrenciler();
    bool acildi = false;
    for (const int i : satirlar) {
        if (ogrenciyiAc(i)) {
            acildi = true;
            break;
        }
    }
    if (!acildi || ilkEvreYalniz)
        return;
    const int n = m_ogrenciler->maxRows();
    bool bagli = false;
    for (int j = 1; j <= n; ++j) {
        // The percentage counts grid rows, unticked ones included, and never shows 0: row 1 of 300
        // rounds to 0 and is shown as 1, row 150 as 50.
        ilerleme(QStringLiteral(" MEB Ajanda uygulamasından bilgiler alınıyor. %") +
                 QString::number(qMax(1, int(std::lround(j * 100.0 / n)))));
        if (!satirlar.contains(j))
            continue;
        LiseOgrenciSatiri s = satirOku(j);
        calisilanSatir = j;
        for (const bool baba : {false, true}) {
            // The connection is made once, in the first pass of the first ticked row, and that row
            // sends no number. Later rows send their school number in the mother's pass only; the
            // father's pass reads from the page already loaded.
            if (!bagli) {
                ilerleme(QStringLiteral(" MEB Ajanda uygulaması ile bağlantı kuruluyor."));
                const QString yakinSayfasi = LiseHarita("webLiseOgrenciYakin_PageURL");
                if (eokul.webBrowser()->LocationURL() != yakinSayfasi && eokul.WebSayfasiAc(yakinSayfasi)) {
                    // The page's functions come from the ministry's scripts; one that is not
                    // verified ends the step (the user was told which).
                    if (!yakinBetikleri())
                        return;
                    eokul.ExecJS(QStringLiteral(
                        "AjaxGonderParametresiz('-1', 'GetPageController', 'ReturnGetPageController', 'json');"));
                }
                if (!LiseMebAjandaNumarasi())
                    return;
                bagli = true;
            } else if (!baba) {
                eokul.HTML_SetFormFieldValue(QStringLiteral("OGRMenu1_txtTCYeni"), s[ogr::Numara].trimmed(),
                                             browser::kText);
                eokul.ExecJS(QStringLiteral("TCGonder(true);"));
                eokul.WaitUntilHTMLPageLoaded(false);
                // Sending the number loads the page anew, which drops the scripts added before, so
                // they are put in again for each student.
                if (!yakinBetikleri())
                    return;
                eokul.WaitUntilHTMLPageLoaded(false);
            }
            // Only a relative the hook actually read is written; the guardian is the one the
            // student's general page names.
            f.gEOkulVeli = {};
            if (!f.GetYakin_Lise(baba ? QStringLiteral("Baba") : QStringLiteral("Anne")))
                continue;
            if (!VeliOkundu(f.gEOkulVeli))
                continue;
            LiseVeliYaz(s, baba ? ogr::BabaBlogu : ogr::AnneBlogu, f.gEOkulVeli);
            // The guardian columns follow the parent reported as guardian. The father is read
            // second, so his data would stand if both were reported.
            if (f.isYakinVeli()) {
                s[ogr::Velisi] = baba ? QStringLiteral("Babası") : QStringLiteral("Annesi");
                LiseVeliYaz(s, ogr::VeliBlogu, f.gEOkulVeli);
            }
        }
        // Written once after both parents, so a relative that could not be read leaves that block
        // as it was.
        satirYaz(j, s);
    }
}

// Saves the rows of the grid to the staging table, unticked ones included. Returns false when
// there are no students, no institution is selected, or the database reports an error.
bool frmLiseOgrenci::AraTabloyaKaydet()
{
    if (m_ogrenciler->maxRows() < 1 || !LiseKurumSecili(*m_kurumlar))
        return false;
    browser::EOkul().mCancelInternetConn = false;
    VeritabaniAc();
    bekle(QStringLiteral("Öğrenci Bilgileri Ara Tabloya Kaydediliyor..."));
    std::vector<LiseOgrenciSatiri> satirlar;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        satirlar.push_back(satirOku(r));
    try {
        ui::BusyCursor kum;
        // The institution is passed by its position counted from 1, while the box counts from 0:
        // the first entry goes out as 1.
        LiseOgrencileriniKaydet(ogrenciDb(), LiseKurumAdlari(*m_kurumlar), m_kurumlar->currentIndex() + 1,
                                m_araTabloSil->isChecked(), satirlar);
    } catch (const db::Error& e) {
        // The busy cursor ended with the try block, and the wait frame is hidden before the
        // message, so neither is in the way while the user reads it.
        bekleBitti();
        ui::messageBox(QStringLiteral("Hata Oluştu! Aktarım yapılamıyor. Lütfen daha sonra tekrar deneyiniz.\n\n"
                                      "Kaydedilemeyen öğrenci: %1\n\nAra tabloya hiçbir öğrenci kaydedilmedi.")
                           .arg(e.message()),
                       ui::Buttons::Ok, ui::Icon::Critical, QString());
        return false;
    }
    bekleBitti();
    ui::messageBox(QStringLiteral("Öğrenci bilgileri Ara Tabloya başarıyla kaydedildi."), ui::Buttons::Ok,
                   ui::Icon::Information);
    return true;
}

// Opens the transfer window created by its registered name; if none is created, nothing happens. A
// dialog runs until it is closed, while another kind of window is shown and the call returns at
// once.
void frmLiseOgrenci::aktarimPenceresi()
{
    QWidget* pencere = PencereOlustur(QStringLiteral("frmInternetBilgileriAktar"), this);
    if (!pencere)
        return;
    // The window deletes itself when closed, so the pointer must not be used after exec() returns.
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* diyalog = qobject_cast<QDialog*>(pencere)) {
        diyalog->exec();
        return;
    }
    // A widget with a parent would otherwise appear inside this window. The flag and the modality
    // are set before show(), because changing the flag hides a visible window and modality does
    // not take effect on one.
    pencere->setWindowFlag(Qt::Window, true);
    pencere->setWindowModality(Qt::WindowModal);
    pencere->show();
}

void frmLiseOgrenci::kapat()
{
    // The database is closed before the window, so nothing that runs during closing may rely on
    // it. Choosing an institution or saving opens it again.
    VeritabaniKapat();
    close();
}

}  // namespace nuvri::eokul
