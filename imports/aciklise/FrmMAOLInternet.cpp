/*
 * Walks the ticked grid rows and, for each student, drives the embedded browser through a search,
 * a record selection and two detail pages, then writes the labels read there to the year database.
 * Page loads are awaited in a nested event loop, so buttons, closing and even the window's
 * deletion can occur in the middle of a run. Stopping therefore works through the shared flag
 * m_dur, which the waits and loops poll, and a close during a run is put off until the run has
 * unwound. The browser must be registered with the shared EOkul object before any page is read.
 */
#include "imports/aciklise/FrmMAOLInternet.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "imports/aciklise/MaolGuncelleme.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace nuvri::aciklise {

namespace {

// Grid columns count from 1, and column 1 is the tick. These three must match both the titles
// given in the constructor and the field order of the SELECT in ogrencileriListele, where field 0
// lands in column 2.
constexpr int kTc = 2;
constexpr int kAdi = 3;
constexpr int kSoyadi = 4;
// A page that has not come up after this many seconds is given up.
constexpr int kBeklemeSuresi = 45;

const QString kAciklama = QStringLiteral("Açıklama");

// Built at the first call and shared afterwards by the tick button and by ogrencileriListele, so
// the caption set after filling the grid comes from the same texts as the one set by a click.
const IsaretDugmesiMetinleri& isaretMetinleri()
{
    static const IsaretDugmesiMetinleri m{{QStringLiteral("Tümü İşaretli")},
                                          {QStringLiteral("Tümü İşaretsiz")},
                                          QStringLiteral("Tümü İşaretsiz"),
                                          QStringLiteral("Tümü İşaretli")};
    return m;
}

// Quotes a text as a script string by letting the JSON writer do the escaping. The text goes in as
// a one-element array and the brackets are cut off again: abc becomes ["abc"], then "abc" with its
// quotes. Quotation marks, backslashes and line breaks inside the text come out escaped.
QString jsMetni(const QString& metin)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{metin}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The record id as the page's script argument: a number as it stands, anything else as a
// quoted text, so that nothing read from a page becomes script of its own.
QString kayitArgumani(const QString& kayit)
{
    // One character that is not a digit is enough to quote the whole id: 1234 stays 1234, while
    // 12a4 becomes "12a4". An empty id would come back empty and leave a hole in the script, so
    // the caller rules it out first.
    for (const QChar c : kayit)
        if (!c.isDigit())
            return jsMetni(kayit);
    return kayit;
}

// Serves the event loop for a slice of the wait, so that the browser can report its load and the
// stop button still answers. Any handler may run in here, and a caller must recheck its state
// afterwards.
void pompala(int ms)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, ms);
}

}  // namespace

// Builds the window, registers its browser with the shared EOkul object and fills the grid. The
// site is not contacted here; the first showEvent does that.
FrmMAOLInternet::FrmMAOLInternet(QWidget* ust)
    : QWidget(ust, Qt::Window)
{
    setObjectName(QStringLiteral("FrmMAOLInternet"));
    setWindowTitle(QStringLiteral("İnternetten Bilgi Alma"));

    m_web = new browser::WebBrowser(this);
    m_web->setObjectName(QStringLiteral("WebBrowser1"));
    m_web->setMinimumHeight(300);

    auto* cerceve = new QGroupBox(QStringLiteral("Öğrenci Bilgileri"), this);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    m_grid = SutunluListeIzgarasi(cerceve, QStringLiteral("SpOgrenci"),
                                  {QStringLiteral("Seç"), QStringLiteral("T.C.Kimlik No"), QStringLiteral("Adı"),
                                   QStringLiteral("Soyadı"), QStringLiteral("Alanı"), QStringLiteral("Dalı")},
                                  {4, 13, 16, 16, 30, 26}, true);
    // The object names are separate from the captions, so a caption can change without affecting a
    // lookup by name.
    m_anaSayfa = DugmeOlustur(this, QStringLiteral("Ana Sayfa"), QStringLiteral("CmdAnaSayfa"));
    m_tek = DugmeOlustur(this, QStringLiteral("Mavi Satır Bilgi Al"), QStringLiteral("CmdTekBilgiAl"));
    m_toplu = DugmeOlustur(this, QStringLiteral("İşaretli Satırlar Bilgi Al"), QStringLiteral("CmdTopluBilgiAl"));
    m_isaret = DugmeOlustur(this, QStringLiteral("Tümü İşaretsiz"), QStringLiteral("CmdIsaret"));
    m_durdur = DugmeOlustur(this, QStringLiteral("Durdur"), QStringLiteral("CmdDurdur"));
    m_cikis = DugmeOlustur(this, QStringLiteral("Çıkış"), QStringLiteral("CmdCikis"));
    // Visible only during a run; calisiyor shows it and Durdur hides it.
    m_durdur->setVisible(false);

    auto* dugmeler = new QVBoxLayout;
    for (QPushButton* d : {m_anaSayfa, m_tek, m_toplu, m_isaret, m_durdur})
        dugmeler->addWidget(d);
    dugmeler->addStretch();
    dugmeler->addWidget(m_cikis);
    auto* alt = new QHBoxLayout(cerceve);
    alt->addWidget(m_grid, 1);
    alt->addLayout(dugmeler);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_web, 3);
    duzen->addWidget(cerceve, 2);
    setTabOrder(m_grid->table(), m_anaSayfa);

    connect(m_anaSayfa, &QPushButton::clicked, this, &FrmMAOLInternet::AnaSayfaAc);
    connect(m_tek, &QPushButton::clicked, this, &FrmMAOLInternet::TekBilgiAl);
    connect(m_toplu, &QPushButton::clicked, this, &FrmMAOLInternet::TopluBilgiAl);
    connect(m_isaret, &QPushButton::clicked, this,
            [this] { TumunuIsaretleDegistir(*m_grid, *m_isaret, isaretMetinleri()); });
    connect(m_durdur, &QPushButton::clicked, this, &FrmMAOLInternet::Durdur);
    connect(m_cikis, &QPushButton::clicked, this, &QWidget::close);

    // The page helpers of OgrenciGuncelle act on whichever browser is registered in this shared
    // object, so it has to be this window's own before a run starts.
    browser::EOkul().setWebBrowser(m_web);
    m_girisSunucusu = MaolGirisSunucusu();
    m_sunucu = MaolSunucusu();
    // Needs m_grid and m_isaret to exist already, since it fills the one and sets the caption of
    // the other.
    ogrencileriListele();
    PencereBoyutu(this, 1060, 760);
}

// The shared object must not keep a pointer to a browser that is destroyed with this window. It is
// cleared only while it still points to this one, so that a browser registered later by someone
// else stays in place.
FrmMAOLInternet::~FrmMAOLInternet()
{
    if (browser::EOkul().webBrowser() == m_web)
        browser::EOkul().setWebBrowser(nullptr);
    if (m_db)
        m_db->close();
}

void FrmMAOLInternet::showEvent(QShowEvent* olay)
{
    // Only the first show opens the start page; showing the window again, for instance after
    // minimizing, must not throw away the user's login page. The zero timer lets this event finish
    // first, because AnaSayfaAc waits in an event loop of its own and may show a message.
    QWidget::showEvent(olay);
    if (m_acildi)
        return;
    m_acildi = true;
    QPointer<FrmMAOLInternet> bu(this);
    QTimer::singleShot(0, this, [bu] {
        if (bu)
            bu->AnaSayfaAc();
    });
}

void FrmMAOLInternet::closeEvent(QCloseEvent* olay)
{
    if (m_calisiyor) {
        // The run ends at its next wait; the window stays until then.
        m_kapat = true;
        Durdur();
        // Accepting the close here would shut the database while OgrenciGuncelle is still further
        // down the call stack. TekBilgiAl and TopluBilgiAl look at m_kapat as their last step and
        // call close() again, which then gets past this branch.
        olay->ignore();
        return;
    }
    if (m_db)
        m_db->close();
    QWidget::closeEvent(olay);
}

// Returns true with an open connection in m_db, reusing the present one or opening it anew. On
// failure m_db is left empty and the user has already been told, so callers just give up without a
// second message.
bool FrmMAOLInternet::veritabaniHazir()
{
    if (m_db && m_db->isOpen())
        return true;
    try {
        m_db.emplace(db::Database::open(YilVeritabaniYolu()));
        return true;
    } catch (const db::Error& e) {
        m_db.reset();
        ui::messageBox(QStringLiteral("Öğrenci bilgilerinin bulunduğu veritabanı açılamadı.\n%1").arg(e.message()),
                       ui::Buttons::Ok, ui::Icon::Critical, kAciklama);
        return false;
    }
}

// Reloads the grid from the year's students, with each row ticked. The grid is emptied first, so a
// database that cannot be opened or read leaves no outdated rows behind.
void FrmMAOLInternet::ogrencileriListele()
{
    m_grid->setMaxRows(0);
    if (!veritabaniHazir())
        return;
    std::vector<QVariantList> ogrenciler;
    try {
        ogrenciler = m_db->rows(QStringLiteral("SELECT Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Bolum_Adi, Ogr_Dali "
                                               "FROM OgrenciBilgisi ORDER BY Ogr_Adi, Ogr_Soyadi, Ogr_Mernis"));
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Öğrenciler okunamadı.\n%1").arg(e.message()), ui::Buttons::Ok,
                       ui::Icon::Critical, kAciklama);
        return;
    }
    m_grid->setMaxRows(static_cast<int>(ogrenciler.size()));
    for (int satir = 1; satir <= static_cast<int>(ogrenciler.size()); ++satir) {
        // Grid rows start at 1 and the vector at 0: row 1 shows ogrenciler[0], and its field 0,
        // the identity number, goes to column 2. A null field turns into an empty text, which
        // OgrenciGuncelle later reports as KimlikNoYok when it is the identity number.
        const QVariantList& o = ogrenciler[static_cast<size_t>(satir - 1)];
        m_grid->setText(satir, 1, QStringLiteral("1"));
        for (int sutun = 0; sutun < o.size(); ++sutun)
            m_grid->setText(satir, sutun + 2, o.at(sutun).toString().trimmed());
    }
    // All rows have just been ticked, so the caption has to be put back to the one that goes with
    // that state, whatever the button showed before.
    m_isaret->setText(isaretMetinleri().isaretlenince);
}

// Returns whether the start page came up; both ways of failing show their own message. An empty
// address means the server settings are not filled in, and then nothing is loaded.
bool FrmMAOLInternet::AnaSayfaAc()
{
    const QString adres = MaolBaslangicAdresi(m_girisSunucusu, m_sunucu);
    if (adres.isEmpty()) {
        ui::messageBox(QStringLiteral("Açık öğretim lisesi sitesinin adresi ayarlanmamış "
                                      "(Nuvri.ini, [Uretici] bölümü, %1 ve %2).")
                           .arg(MaolGirisSunucusuAyari(), MaolSunucusuAyari()),
                       ui::Buttons::Ok, ui::Icon::Critical, kAciklama);
        return false;
    }
    m_web->ClearCache();
    const bool acildi = sayfaYukle([this, adres] { m_web->Navigate(QUrl(adres)); });
    if (!acildi) {
        ui::messageBox(QStringLiteral("Program İle %1 Bağlantısı Kurulamıyor.\nProgramı Kapatıp Yeniden Başlatmanız "
                                      "Gerekmektedir.")
                           .arg(QUrl(QStringLiteral("https://") + m_sunucu).host()),
                       ui::Buttons::Ok, ui::Icon::Critical, kAciklama);
    }
    return acildi;
}

// Calls `baslat` and then pumps events until the browser reports completion, the run is stopped,
// the window is deleted or kBeklemeSuresi is over (45 * 1000 = 45000 ms). The start action is
// passed in because a load may come from an address as well as from a script that submits a form.
bool FrmMAOLInternet::sayfaYukle(const std::function<void()>& baslat)
{
    QPointer<FrmMAOLInternet> bu(this);
    bool bitti = false;
    // Connected before the start, so that a load finishing at once is not missed. The slot writes
    // to a local variable, hence the disconnect before this method returns; if the window is gone,
    // the connection went with it.
    const QMetaObject::Connection baglanti =
        connect(m_web, &browser::WebBrowser::NavigateComplete, this, [&bitti] { bitti = true; });
    baslat();
    QElapsedTimer saat;
    saat.start();
    // `bu` has to be tested first, because m_dur belongs to an object that the previous slice may
    // have deleted.
    while (bu && !bitti && !m_dur && saat.elapsed() < kBeklemeSuresi * 1000)
        pompala(50);
    if (!bu)
        return false;
    disconnect(baglanti);
    // Completion alone is not success: the browser also reports loads that failed, and a stop that
    // arrives together with the completion still counts as a stop.
    return bitti && !m_dur && m_web->LastLoadOk();
}

// Only the path is compared, without regard to letter case: /aol01001.aspx passes for
// /AOL01001.aspx, and a query after it does not matter.
bool FrmMAOLInternet::sayfaAc(const QString& yol)
{
    const QString adres = MaolAdresi(m_sunucu, yol);
    if (!sayfaYukle([this, adres] { m_web->Navigate(QUrl(adres)); }))
        return false;
    // A page the site sent elsewhere (the login, when the session has ended) is not the page.
    return QUrl(m_web->LocationURL()).path().compare(yol, Qt::CaseInsensitive) == 0;
}

// Tells a page that really shows a record from one that merely has the right address; used before
// a group of labels is read.
bool FrmMAOLInternet::ogeVar(const QString& id)
{
    return !browser::EOkul().HTML_GetObject(id, browser::kSpan).isEmpty();
}

QString FrmMAOLInternet::etiket(const QString& id)
{
    return browser::EOkul().HTML_GetFormFieldValue(id, browser::kSpan).trimmed();
}

// Names a student in messages as number, first name and surname. simplified() removes the gap left
// by an empty cell, so a row without a number gives just the two names.
QString FrmMAOLInternet::satirAdi(int satir) const
{
    return QStringList{m_grid->text(satir, kTc), m_grid->text(satir, kAdi), m_grid->text(satir, kSoyadi)}
        .join(u' ')
        .simplified();
}

// Performs the whole update of one row: search by identity number, pick the record, read address
// and identity labels, write them. Each step relies on the page left by the one before it, so the
// order is fixed. Nothing is written until both detail pages have been read, so a stop or a failed
// page leaves the student's row untouched.
FrmMAOLInternet::Sonuc FrmMAOLInternet::OgrenciGuncelle(int satir)
{
    m_sonHata.clear();
    m_tcKimlikNo = m_grid->text(satir, kTc).trimmed();
    if (m_tcKimlikNo.isEmpty())
        return Sonuc::KimlikNoYok;
    browser::clsEOkul& eokul = browser::EOkul();
    // Gives the reason for a step that did not succeed. The same false comes back for a stop and
    // for a page or element that is not there; m_dur decides between them, so a load that times
    // out is counted as Bulunamadi.
    const auto kesildi = [this] { return m_dur ? Sonuc::Durduruldu : Sonuc::Bulunamadi; };

    if (!sayfaAc(QStringLiteral("/AOL01001.aspx")) || !eokul.HTML_SetFormFieldValue(QStringLiteral("txtTCNo"), m_tcKimlikNo, browser::kText))
        return kesildi();
    // Both scripts run inside the start action because submitting the form is what triggers the
    // load being waited for; the hidden field has to be set before the submit sends it.
    if (!sayfaYukle([&eokul] {
            eokul.ExecJS(QStringLiteral("form1.hdnPageMode.value = '1';"));
            eokul.ExecJS(QStringLiteral("form1.submit();"));
        }))
        return kesildi();

    const QString tablo = QStringLiteral("grdAramaSonuclar");
    if (eokul.HTML_GetObject(tablo, browser::kTable).isEmpty())
        return kesildi();
    // Row 0 is left out of the search. The row must carry exactly the number asked for in cell 2,
    // and cell 1 of that row supplies the record id; other rows of the result are ignored.
    const int satirlar = eokul.HTML_GetTableRowCount(tablo);
    QString kayit;
    for (int r = 1; r < satirlar; ++r) {
        if (m_dur)
            return Sonuc::Durduruldu;
        if (eokul.HTML_GetTableCellValue(tablo, r, 2) == m_tcKimlikNo) {
            kayit = eokul.HTML_GetTableCellValue(tablo, r, 1);
            break;
        }
    }
    if (kayit.isEmpty())
        return kesildi();
    // The detail pages below are opened without any id in their address, so they depend on this
    // selection having been made and loaded. An id of 1234 yields
    // fnKayitSec(1234,2,document.form1);
    if (!sayfaYukle([&eokul, &kayit] {
            eokul.ExecJS(QStringLiteral("fnKayitSec(%1,2,document.form1);").arg(kayitArgumani(kayit)));
        }))
        return kesildi();

    // Without lblAdres the page holds no address record, and its labels must not be taken for the
    // student's data.
    if (!sayfaAc(QStringLiteral("/AOL01010.aspx")) || !ogeVar(QStringLiteral("lblAdres")))
        return kesildi();
    MaolAdresEtiketleri adres;
    adres.il = etiket(QStringLiteral("lblIl"));
    adres.ilce = etiket(QStringLiteral("lblIlce"));
    adres.semt = etiket(QStringLiteral("lblSemt"));
    adres.postaKodu = etiket(QStringLiteral("lblPostaKodu"));
    adres.ePosta = etiket(QStringLiteral("lblEPosta"));
    adres.telefon = etiket(QStringLiteral("lblTelefon"));
    adres.gsm = etiket(QStringLiteral("lblGSM"));
    adres.adres = etiket(QStringLiteral("lblAdres"));

    if (!sayfaAc(QStringLiteral("/AOL01015.aspx")) || !ogeVar(QStringLiteral("lblIdBabaAdi")))
        return kesildi();
    MaolKimlikEtiketleri kimlik;
    kimlik.babaAdi = etiket(QStringLiteral("lblIdBabaAdi"));
    kimlik.anaAdi = etiket(QStringLiteral("lblIdAnaAdi"));
    kimlik.dogumYeri = etiket(QStringLiteral("lblIdDogYer"));
    kimlik.dogumTarihi = etiket(QStringLiteral("lblIdDogtar"));
    kimlik.cinsiyet = etiket(QStringLiteral("lblIdCinsiyet"));
    // Last point at which a stop takes effect; beyond it the write is carried through and its own
    // result returned.
    if (m_dur)
        return Sonuc::Durduruldu;

    if (!veritabaniHazir()) {
        // Only Yazilamadi comes with a text in m_sonHata, which the callers append to their
        // message.
        m_sonHata = QStringLiteral("veritabanı açılamadı");
        return Sonuc::Yazilamadi;
    }
    try {
        // A false from the write, with no exception, is reported the same way as a student the
        // site does not know.
        return MaolOgrenciYaz(*m_db, m_tcKimlikNo, adres, kimlik) ? Sonuc::Guncellendi : Sonuc::Bulunamadi;
    } catch (const db::Error& e) {
        m_sonHata = e.message();
        return Sonuc::Yazilamadi;
    }
}

// Switches the window between idle and running. Both directions clear the stop flags, so a stop
// never carries over into the next run; callers must therefore have the run's Sonuc in hand before
// switching back. Disabling the buttons keeps a second run from starting inside the nested event
// loop.
void FrmMAOLInternet::calisiyor(bool evet)
{
    m_calisiyor = evet;
    m_dur = false;
    browser::EOkul().mCancelInternetConn = false;
    m_durdur->setVisible(evet);
    for (QPushButton* d : {m_anaSayfa, m_tek, m_toplu, m_isaret})
        d->setEnabled(!evet);
    m_web->ClearCache();
}

// Only raises the flags and returns; the run itself ends when sayfaYukle or one of the loops next
// looks at m_dur. The button disappears at once as a sign that the request was taken.
void FrmMAOLInternet::Durdur()
{
    m_dur = true;
    browser::EOkul().mCancelInternetConn = true;
    m_durdur->setVisible(false);
    QCoreApplication::processEvents();
}

// Updates the row the cursor is on, whether ticked or not, and leaves its tick alone. A row number
// below 1 means that no row is active.
void FrmMAOLInternet::TekBilgiAl()
{
    const int satir = m_grid->activeRow();
    if (satir < 1 || m_calisiyor)
        return;
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    QPointer<FrmMAOLInternet> bu(this);
    calisiyor(true);
    // Pumps events while it waits, so the window may no longer exist on return; `bu` is checked
    // before any member is touched.
    const Sonuc sonuc = OgrenciGuncelle(satir);
    if (!bu)
        return;
    calisiyor(false);
    const QString ad = satirAdi(satir);
    switch (sonuc) {
    case Sonuc::Guncellendi:
        ui::messageBox(QStringLiteral("Seçili Öğrencinin Bilgisi Alındı."), ui::Buttons::Ok, ui::Icon::Information,
                       kAciklama);
        break;
    case Sonuc::Bulunamadi:
        ui::messageBox(QStringLiteral("Seçili öğrenci sitede bulunamadı: %1\nBilgi Alma İşlemi Yapılamadı.").arg(ad),
                       ui::Buttons::Ok, ui::Icon::Warning, kAciklama);
        break;
    case Sonuc::KimlikNoYok:
        ui::messageBox(QStringLiteral("Seçili öğrencinin T.C. Kimlik Numarası yok: %1\nBilgi Alma İşlemi Yapılamadı.")
                           .arg(ad),
                       ui::Buttons::Ok, ui::Icon::Warning, kAciklama);
        break;
    case Sonuc::Yazilamadi:
        ui::messageBox(QStringLiteral("Seçili öğrencinin bilgileri yazılamadı: %1\n%2").arg(ad, m_sonHata),
                       ui::Buttons::Ok, ui::Icon::Critical, kAciklama);
        break;
    case Sonuc::Durduruldu:
        ui::messageBox(QStringLiteral("Bilgi Alma İşlemi Durduruldu."), ui::Buttons::Ok, ui::Icon::Information,
                       kAciklama);
        break;
    }
    if (m_kapat)
        close();
}

// Works through the ticked rows from top to bottom and reports once at the end. Failures are
// collected by kind instead of interrupting the run with a message per student.
void FrmMAOLInternet::TopluBilgiAl()
{
    if (m_calisiyor || !YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    QPointer<FrmMAOLInternet> bu(this);
    calisiyor(true);
    // goToCell scrolls the grid along with the run; the old position is put back afterwards.
    const int ustSatir = m_grid->table()->verticalScrollBar()->value();
    int guncellenen = 0;
    QStringList bulunamayanlar;
    QStringList kimliksizler;
    QStringList yazilamayanlar;
    for (int satir = 1; satir <= m_grid->maxRows() && !m_dur; ++satir) {
        if (m_grid->text(satir, 1) != u"1")
            continue;
        m_grid->goToCell(satir, kTc);
        QCoreApplication::processEvents();
        m_web->ClearCache();
        const Sonuc sonuc = OgrenciGuncelle(satir);
        if (!bu)
            return;
        // A student the stop cut short keeps its tick, so that the same button goes on with it.
        if (sonuc == Sonuc::Durduruldu)
            break;
        // The tick goes for failures too, so a further run takes up only rows not yet tried. With
        // five rows ticked and a stop during the third, rows one and two are unticked and three to
        // five remain.
        m_grid->setText(satir, 1, QStringLiteral("0"));
        switch (sonuc) {
        case Sonuc::Guncellendi:
            ++guncellenen;
            break;
        case Sonuc::Bulunamadi:
            bulunamayanlar << satirAdi(satir);
            break;
        case Sonuc::KimlikNoYok:
            kimliksizler << satirAdi(satir);
            break;
        case Sonuc::Yazilamadi:
            yazilamayanlar << satirAdi(satir) + QStringLiteral(": ") + m_sonHata;
            break;
        // Handled by the break above; listed so that the switch covers each value of the enum.
        case Sonuc::Durduruldu:
            break;
        }
    }
    calisiyor(false);
    m_grid->table()->verticalScrollBar()->setValue(ustSatir);

    QString metin = guncellenen > 0
                        ? QStringLiteral("%1 İşaretli Öğrencinin Bilgisi Alındı.").arg(guncellenen)
                        : QStringLiteral("İşaretli Öğrenci Bulunmadı!\nBilgi Alma İşlemi Yapılamadı.");
    // Adds a heading and one name per line, or nothing at all for an empty list.
    const auto ekle = [&metin](const QString& baslik, const QStringList& adlar) {
        if (!adlar.isEmpty())
            metin += QStringLiteral("\n\n") + baslik + QStringLiteral("\n") + adlar.join(u'\n');
    };
    ekle(QStringLiteral("Sitede bulunamayan öğrenciler:"), bulunamayanlar);
    ekle(QStringLiteral("T.C. Kimlik Numarası olmadığı için atlanan öğrenciler:"), kimliksizler);
    ekle(QStringLiteral("Bilgileri yazılamayan öğrenciler:"), yazilamayanlar);
    // The information icon needs at least one update and three empty lists: three students updated
    // and one not found still gives the warning icon.
    const bool eksiksiz = bulunamayanlar.isEmpty() && kimliksizler.isEmpty() && yazilamayanlar.isEmpty();
    ui::messageBox(metin, ui::Buttons::Ok, eksiksiz && guncellenen > 0 ? ui::Icon::Information : ui::Icon::Warning,
                   kAciklama);
    if (m_kapat)
        close();
}

}  // namespace nuvri::aciklise
