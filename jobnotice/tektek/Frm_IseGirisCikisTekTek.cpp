/*
 * Takes the ticked students from the notification window and brings them, one press at a time, to
 * the form SGK wants filled. Form_Load picks the route: commands written for the kit's browser, or
 * an embedded browser whose pages are filled field by field. TekTekListeDoldur then copies the
 * rows and arms the login, which showEvent starts once the window is up. CmdAktar_Click hands the
 * active row to a command or a page step, and a row that succeeds ends in satirIsaretle. m_win11,
 * m_web and m_islemTuru steer these paths, so Form_Load has to run before the buttons are used.
 */
#include "jobnotice/tektek/Frm_IseGirisCikisTekTek.h"

#include "core/lib/PencereAraclari.h"
#include "jobnotice/tektek/SgkSayfaAdimlari.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/bulk/BildirimRaporlari.h"
#include "jobnotice/bulk/Frm_IseGirisCikisXML.h"
#include "jobnotice/sgk/Frm_IseGirisCikisLogin.h"
#include "jobnotice/sgk/KitKanali.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvri {

using browser::EOkul;
using sigortakiti::KitOrtami;

namespace {

// The constructor pads headings and widths up to this number and listeSatiri reads as many cells,
// so the grid and the rows taken from it keep the same width.
constexpr int kListeSutunu = 23;  // the notification grid's 22 columns and the school

// Job description for exits until a form has been filled; adimiBitir then stores it in the shared
// gMeslekAciklamasi, from which later exits take theirs.
const QString kStajyer = QStringLiteral("Stajyer (Öğrenci)");

}  // namespace

// Builds the widgets but starts no browser and reads no students; that waits for Form_Load. An
// absent `ortam` stays absent, and ortam() looks the default up at each use.
Frm_IseGirisCikisTekTek::Frm_IseGirisCikisTekTek(QWidget* parent, std::optional<KitOrtami> ortam)
    : QDialog(parent), m_ortam(std::move(ortam))
{
    setObjectName(QStringLiteral("Frm_IseGirisCikisTekTek"));
    setWindowTitle(QStringLiteral("SGK TEK TEK İŞE GİRİŞ / İŞTEN ÇIKIŞ"));
    // Success is read from the shared gSgkGirisTamam flag, not from the result of exec();
    // Anasayfa_form clears it first so that an earlier login cannot count again. win11() is asked
    // when the dialog opens because Form_Load settles it after construction.
    girisGoster = [](Frm_IseGirisCikisTekTek& p) {
        Frm_IseGirisCikisLogin giris(&p);
        giris.setTarayiciKanali(p.win11());
        if (p.m_ortam)
            giris.setKitOrtami(*p.m_ortam);
        giris.exec();
        return sgkGiris().gSgkGirisTamam;
    };

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    m_islemEtiketi = new QLabel(this);
    m_islemEtiketi->setObjectName(QStringLiteral("LBL_ISLEM_TURU"));
    QFont kalin = m_islemEtiketi->font();
    kalin.setBold(true);
    m_islemEtiketi->setFont(kalin);
    ust->addWidget(m_islemEtiketi);
    ust->addStretch();
    ust->addWidget(new QLabel(QStringLiteral(" Öğrenci Sayısı"), this));
    m_sayi = KutuOlustur(this, QStringLiteral("TXT_OGRENCI_SAYISI"));
    m_sayi->setReadOnly(true);
    m_sayi->setMaximumWidth(110);
    ust->addWidget(m_sayi);
    ana->addLayout(ust);

    QStringList basliklar{QStringLiteral("."), QStringLiteral("Numara"), QStringLiteral("T.C.Kimlik No"),
                          QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("İşe Giriş"),
                          QStringLiteral("İşten Çıkış"), QStringLiteral("Sınıf")};
    QList<double> genislikler{3, 8, 13, 16, 16, 12, 12, 8};
    // Eight headings are given, so k runs from 9 to 23 and adds 15 blank ones, bringing both lists
    // to 23 entries. These columns are hidden below but still carry cells the steps need, such as
    // cell 21, which the entry form reads.
    for (int k = static_cast<int>(basliklar.size()) + 1; k <= kListeSutunu; ++k) {
        basliklar << QString();
        genislikler << 8;
    }
    m_liste = SutunluListeIzgarasi(this, QStringLiteral("SpOgrenci"), basliklar, genislikler);
    for (int k = 9; k <= kListeSutunu; ++k)
        m_liste->setColHidden(k, true);
    m_liste->setMinimumHeight(150);
    ana->addWidget(m_liste, 1);

    auto* dugmeler = new QHBoxLayout;
    m_aktar = DugmeOlustur(this, QStringLiteral("İŞLEMİ BAŞLAT"), QStringLiteral("CmdAktar"));
    m_anaSayfa = DugmeOlustur(this, QStringLiteral("ANA SAYFA"), QStringLiteral("CmdAnaSayfa"));
    m_sigortaAnaSayfa = DugmeOlustur(this, QStringLiteral("SİGORTA ANASAYFA"), QStringLiteral("cmd_sigorta_anaasayfa"));
    m_kontrolAc = DugmeOlustur(this, QStringLiteral("KONTROL İŞLEMİ"), QStringLiteral("CMD_KONTROL"));
    m_yazdir = DugmeOlustur(this, QStringLiteral("YAZDIR"), QStringLiteral("CMD_YAZDIR"));
    m_cikis = DugmeOlustur(this, QStringLiteral("KAPAT"), QStringLiteral("CmdCikis"));
    for (QPushButton* d : {m_aktar, m_anaSayfa, m_sigortaAnaSayfa, m_kontrolAc, m_yazdir, m_cikis})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler);
    connect(m_aktar, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CmdAktar_Click);
    connect(m_anaSayfa, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CmdAnaSayfa_Click);
    connect(m_sigortaAnaSayfa, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::cmd_sigorta_anaasayfa_Click);
    connect(m_kontrolAc, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CMD_KONTROL_Click);
    connect(m_yazdir, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CMD_YAZDIR_Click);
    connect(m_cikis, &QPushButton::clicked, this, &Frm_IseGirisCikisTekTek::CmdCikis_Click);

    // The check frame stands over the browser while it is shown.
    m_kontrolCerceve = new tektek::KontrolCercevesi(this, QStringLiteral("FRA_KONTROL"), QStringLiteral("Kapat"));
    connect(m_kontrolCerceve, &tektek::KontrolCercevesi::baslatIstendi, this, &Frm_IseGirisCikisTekTek::CMD_BASLAT_Click);
    connect(m_kontrolCerceve, &tektek::KontrolCercevesi::yazdirIstendi, this, &Frm_IseGirisCikisTekTek::CMD_LISTE_Click);
    ana->addWidget(m_kontrolCerceve, 2);

    // Only the place for a browser is made here. TarayiciyiBagla creates one in it on the embedded
    // route, or SayfaPenceresiniGoster hands over one that already exists.
    m_tarayiciYeri = tektek::TarayiciYeri(this, ana);
    PencereBoyutu(this, 1100, 760);
}

// Withdraws the browser from the shared EOkul() object only if it is still this window's own.
// Another instance may have registered its browser since, and clearing that one would cut it off.
Frm_IseGirisCikisTekTek::~Frm_IseGirisCikisTekTek()
{
    if (EOkul().webBrowser() == m_web && m_web)
        EOkul().setWebBrowser(nullptr);
}

KitOrtami Frm_IseGirisCikisTekTek::ortam() const
{
    return m_ortam ? *m_ortam : sigortakiti::VarsayilanKitOrtami();
}

// Null when there is no parent or the parent is another kind of window, so callers have to test
// it. The window then falls back to entry mode, an empty list and the embedded browser.
Frm_IseGirisCikisXML* Frm_IseGirisCikisTekTek::bildirimPenceresi() const
{
    return qobject_cast<Frm_IseGirisCikisXML*>(parentWidget());
}

// What the notification window says now, as opposed to m_win11, which turns true only after
// KitTarayiciBaslat has succeeded in this window.
bool Frm_IseGirisCikisTekTek::isWindows11() const
{
    const Frm_IseGirisCikisXML* b = bildirimPenceresi();
    return b && b->IsWindows11();
}

// Read anew for each student, so a step uses the values as they stand at that moment. The two
// boxes are found by object name: renaming one over there compiles, but leaves the field here at
// its default.
tektek::BildirimPencereDegerleri Frm_IseGirisCikisTekTek::pencereDegerleri() const
{
    tektek::BildirimPencereDegerleri d;
    if (const Frm_IseGirisCikisXML* b = bildirimPenceresi()) {
        if (auto* kutu = b->findChild<QLineEdit*>(QStringLiteral("TXT_MESLEK_KODU")))
            d.meslekKodu = kutu->text();
        if (auto* liste = b->findChild<QComboBox*>(QStringLiteral("CMB_CSGB_ISKOLU")))
            d.csgbIsKolu = liste->currentText();
    }
    d.islemAyi = oturum().gIslemAyi;
    d.islemYili = oturum().gIslemYili;
    return d;
}

// `satir` counts from 1 like the grid. Column 1 goes in first, so the cell numbers used on the
// result match the list's columns: 3 is the TC number, 6 the entry date, 7 the exit date.
tektek::TekTekListeSatiri Frm_IseGirisCikisTekTek::listeSatiri(int satir) const
{
    tektek::TekTekListeSatiri s;
    for (int k = 1; k <= kListeSutunu; ++k)
        s.hucreler << m_liste->text(satir, k);
    return s;
}

int Frm_IseGirisCikisTekTek::exec()
{
    Form_Load();
    return QDialog::exec();
}

// The browser comes before the list because TekTekListeDoldur clears the cache of m_web. When the
// kit cannot be started the login is not armed either, so the window opens without asking for one.
void Frm_IseGirisCikisTekTek::Form_Load()
{
    if (isWindows11()) {
        if (!KitTarayiciBaslat())
            return;  // the list stays empty
    } else {
        TarayiciyiBagla();
    }
    // The check reads SGK through the embedded browser, which has not logged in in kit mode.
    m_kontrolAc->setEnabled(!m_win11);
    FormuOrtala(this);
    TekTekListeDoldur();
}

// Sets m_win11 only after the start, so that a failed start leaves the window out of kit mode.
// Nothing here sets it back to false.
bool Frm_IseGirisCikisTekTek::KitTarayiciBaslat()
{
    ui::messageBox(QStringLiteral("Sigorta sayfası açılıyor, lütfen bekleyiniz..."), ui::Buttons::Ok,
                   ui::Icon::Information);
    QString hata;
    const sigortakiti::TarayiciKanali kanal(ortam());
    if (!kanal.KitTarayiciBaslat(&hata) && !hata.isEmpty()) {
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        return false;
    }
    m_win11 = true;
    return true;
}

// Can be called repeatedly: the browser and its handlers are made once, so signals are not
// connected twice, while the registration with EOkul() is renewed on each call. A window that was
// handed its browser skips the creation and gets neither handler.
void Frm_IseGirisCikisTekTek::TarayiciyiBagla()
{
    if (!m_web) {
        m_web = m_tarayiciYeri.TarayiciOlustur();
        connect(m_web, &browser::WebBrowser::NavigateComplete, this, [this](const QString& adres) {
            TarayiciyiYerlestir();
            // The frame is locked while SGK's login page is shown, as the login goes through the
            // dialog, and is released on any other address.
            m_tarayiciYeri.cerceve()->setEnabled(adres != tektek::SgkSayfasi(tektek::sayfa::Giris));
        });
        m_web->setNewWindowHandler([this](browser::WebBrowser* yeni) { yeniPencere(yeni); });
    }
    EOkul().setWebBrowser(m_web);
}

void Frm_IseGirisCikisTekTek::TarayiciyiYerlestir()
{
    // The layout places the browser; it only has to be shown over the whole frame again.
    if (m_web)
        m_web->show();
}

// Starts the list afresh: kind, title, rows and counter. The kind is fixed here as G or Ç, and the
// later steps compare m_islemTuru with G instead of asking the notification window again.
void Frm_IseGirisCikisTekTek::TekTekListeDoldur()
{
    const bool giris = bildirimPenceresi() ? bildirimPenceresi()->iseGirisSecili() : true;
    m_islemTuru = giris ? QStringLiteral("G") : QStringLiteral("Ç");
    const QString baslik = giris ? QStringLiteral("İŞE GİRİŞ İŞLEMİ") : QStringLiteral("İŞTEN ÇIKIŞ İŞLEMİ");
    setWindowTitle(baslik);
    m_islemEtiketi->setText(baslik);
    m_islenen = 0;
    m_liste->setMaxRows(0);
    if (const Frm_IseGirisCikisXML* b = bildirimPenceresi()) {
        const grid::SpreadGrid* detay = b->SPR_DETAY();
        for (int r = 1; r <= detay->maxRows(); ++r) {
            if (detay->text(r, 1).trimmed() != u"1")
                continue;
            const int yeni = m_liste->maxRows() + 1;
            m_liste->setMaxRows(yeni);
            // Stops at the narrower of the two grids, so a source with 22 columns leaves column 23
            // blank.
            for (int k = 1; k <= std::min(kListeSutunu, detay->maxCols()); ++k)
                m_liste->setText(yeni, k, detay->text(r, k));
            // Column 1 changes its meaning here: in the source it is the tick that selected the
            // row, in this list it says whether the row has been handled. Without the reset each
            // copied row would count as done.
            m_liste->setText(yeni, 1, QStringLiteral("0"));
        }
    }
    if (m_liste->maxRows() > 0)
        m_liste->goToCell(1, 2);
    sayiyiGoster();
    if (m_web)
        m_web->ClearCache();
    // Must be set before the window is shown, since showEvent looks at it only then.
    m_girisGosterilecek = true;
    m_meslekAyarlandi = false;
    m_yuklendi = true;
}

// The flag is dropped before the login is queued, so showing the window again does not start a
// second one.
void Frm_IseGirisCikisTekTek::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    if (m_girisGosterilecek) {
        m_girisGosterilecek = false;
        // A zero timer puts the login off until the event loop runs; called directly, the modal
        // dialog would open from inside the show event.
        QTimer::singleShot(0, this, &Frm_IseGirisCikisTekTek::Anasayfa_form);
    }
}

// Total first, then handled: twelve students with three handled read "12 / 3".
void Frm_IseGirisCikisTekTek::sayiyiGoster()
{
    m_sayi->setText(QStringLiteral("%1 / %2").arg(m_liste->maxRows()).arg(m_islenen));
}

void Frm_IseGirisCikisTekTek::satirIsaretle(int satir)
{
    // A row counts once, however often it is handled.
    m_liste->setText(satir, 1, QStringLiteral("1"));
    // Recounted from the grid instead of incremented. With rows 1 and 3 marked, handling row 3
    // again still gives 2.
    int sayi = 0;
    for (int r = 1; r <= m_liste->maxRows(); ++r)
        sayi += m_liste->text(r, 1) == u"1" ? 1 : 0;
    m_islenen = sayi;
    sayiyiGoster();
    // Lets the new count be painted at once, even if the caller goes on working.
    QCoreApplication::processEvents();
}

void Frm_IseGirisCikisTekTek::baglantiHatasi()
{
    tektek::SgkBaglantiHatasiGoster();
}

// True only when the login page has loaded; on a failed load the user has already been told, so
// callers simply stop. The check frame calls this before each student.
bool Frm_IseGirisCikisTekTek::SgkGirisSayfasiAc()
{
    if (!m_web)
        return false;
    m_web->Navigate(QUrl(tektek::SgkSayfasi(tektek::sayfa::Giris)));
    m_web->WaitUntilNotBusy();
    TarayiciyiYerlestir();
    if (!m_web->LastLoadOk()) {
        baglantiHatasi();
        return false;
    }
    return true;
}

// The login page is loaded before the dialog appears, and its form is filled after the dialog is
// confirmed. In kit mode the dialog is all that happens here, as there is no embedded page to
// fill.
void Frm_IseGirisCikisTekTek::Anasayfa_form()
{
    if (!m_win11 && m_web) {
        // The block ends before the dialog opens, so the busy cursor is gone by the time the user
        // has to type.
        ui::BusyCursor kum;
        m_web->ClearCache();
        if (!SgkGirisSayfasiAc())
            return;
        TarayiciyiYerlestir();
    }
    sgkGiris().gSgkGirisTamam = false;
    if (!girisGoster || !girisGoster(*this))
        return;
    if (m_win11 || !m_web)
        return;
    SgkGirisFormunuDoldur();
    m_web->WaitUntilNotBusy();
}

void Frm_IseGirisCikisTekTek::CmdAnaSayfa_Click()
{
    Anasayfa_form();
}

// Unlike CmdAnaSayfa_Click it prepares the browser again before logging in: the kit's is started
// anew, the embedded one is registered again.
void Frm_IseGirisCikisTekTek::cmd_sigorta_anaasayfa_Click()
{
    if (isWindows11()) {
        if (!KitTarayiciBaslat())
            return;
    } else {
        TarayiciyiBagla();
    }
    Anasayfa_form();
}

// Works on the active row only, and the range test covers an empty list. In kit mode a row is
// marked once its command is written; on the embedded route it waits for the page step to report
// success.
void Frm_IseGirisCikisTekTek::CmdAktar_Click()
{
    const int satir = m_liste->activeRow();
    if (satir < 1 || satir > m_liste->maxRows())
        return;
    const bool giris = m_islemTuru == u"G";
    if (m_win11) {
        giris ? IseGirisKomutuYaz(satir) : IstenAyrilisKomutuYaz(satir);
        return;
    }
    giris ? GirisSayfasinaGit(satir) : CikisSayfasinaGit(satir);
}

bool Frm_IseGirisCikisTekTek::IseGirisKomutuYaz(int satir)
{
    return komutYaz(satir, sigortakiti::IseGirisKomutu(listeSatiri(satir), pencereDegerleri()));
}

bool Frm_IseGirisCikisTekTek::IstenAyrilisKomutuYaz(int satir)
{
    return komutYaz(satir, sigortakiti::IstenAyrilisKomutu(listeSatiri(satir), pencereDegerleri()));
}

bool Frm_IseGirisCikisTekTek::komutYaz(int satir, const QByteArray& komut)
{
    // A command that could not be written leaves the row unmarked and uncounted.
    const sigortakiti::TarayiciKanali kanal(ortam());
    if (!kanal.KomutYaz(komut)) {
        ui::messageBox(QStringLiteral("Sigorta programına komut yazılamadı:\n") + kanal.komutDosyasi(),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        return false;
    }
    satirIsaretle(satir);
    return true;
}

void Frm_IseGirisCikisTekTek::GirisSayfasinaGit(int satir)
{
    sayfasinaGit(tektek::SgkSayfasi(tektek::sayfa::IseGiris), satir, &Frm_IseGirisCikisTekTek::GirisFormuDoldur);
}

void Frm_IseGirisCikisTekTek::CikisSayfasinaGit(int satir)
{
    ui::BusyCursor kum;
    sayfasinaGit(tektek::SgkSayfasi(tektek::sayfa::IstenAyrilis), satir, &Frm_IseGirisCikisTekTek::CikisFormuDoldur);
}

// Shared by entry and exit; `doldur` is the member that fills the page once it is reached. A
// redirect, for instance to the login page, leaves a different address, and then nothing is
// filled.
void Frm_IseGirisCikisTekTek::sayfasinaGit(const QString& adres, int satir, void (Frm_IseGirisCikisTekTek::*doldur)(int))
{
    if (!m_web)
        return;
    // A browser already on the page is not sent there again here, though the fill steps open the
    // page afresh themselves before they type.
    if (m_web->LocationURL() != adres) {
        m_web->Navigate(QUrl(adres));
        m_web->WaitUntilNotBusy();
        if (!m_web->LastLoadOk()) {
            baglantiHatasi();
            return;
        }
    }
    if (m_web->LocationURL() == adres)
        (this->*doldur)(satir);
}

void Frm_IseGirisCikisTekTek::GirisFormuDoldur(int satir)
{
    adimiBitir(satir, tektek::IseGirisFormunuDoldur(*m_web, tektek::SgkAdresi(), listeSatiri(satir), pencereDegerleri()));
}

void Frm_IseGirisCikisTekTek::CikisFormuDoldur(int satir)
{
    // The first exit uses the fixed text; once a form has been filled, whatever gMeslekAciklamasi
    // holds at that moment is used.
    const QString aciklama = m_meslekAyarlandi ? tektek::gMeslekAciklamasi() : kStajyer;
    adimiBitir(satir, tektek::IstenAyrilisFormunuDoldur(*m_web, tektek::SgkAdresi(), listeSatiri(satir), pencereDegerleri(), aciklama));
}

// Common end of both page steps. Only Dolduruldu marks the row, so a student whose step broke off
// stays open and can be started again.
void Frm_IseGirisCikisTekTek::adimiBitir(int satir, tektek::AdimSonucu sonuc)
{
    // Another page (a lost login) or a page without the person ends the step silently.
    if (sonuc == tektek::AdimSonucu::Yuklenemedi)
        baglantiHatasi();
    if (sonuc != tektek::AdimSonucu::Dolduruldu)
        return;
    // Done once per loaded list, as TekTekListeDoldur clears the flag. Writing it after each form
    // would overwrite a description set in the meantime.
    if (!m_meslekAyarlandi) {
        tektek::gMeslekAciklamasi() = kStajyer;
        m_meslekAyarlandi = true;
    }
    m_web->setFocus();
    satirIsaretle(satir);
}

void Frm_IseGirisCikisTekTek::CMD_KONTROL_Click()
{
    m_kontrolCerceve->Ac(m_islemTuru == u"G");
}

void Frm_IseGirisCikisTekTek::Command4_Click()
{
    m_kontrolCerceve->hide();
}

void Frm_IseGirisCikisTekTek::CMD_BASLAT_Click()
{
    if (!m_web)
        return;
    ui::BusyCursor kum;
    const bool giris = m_islemTuru == u"G";
    // The list's number, names, class, TC and its own date of the kind; no field or branch.
    QList<QStringList> satirlar;
    for (int r = 1; r <= m_liste->maxRows(); ++r) {
        const tektek::TekTekListeSatiri s = listeSatiri(r);
        // Cells move from list order to the check grid's order: list column 3, the TC number,
        // becomes the seventh cell, and column 6 or 7, the date, the eighth. The blanks keep the
        // places of field, branch and document.
        satirlar << QStringList{s.hucre(2), s.hucre(4), s.hucre(5), s.hucre(8), QString(), QString(),
                                s.hucre(3), giris ? s.hucre(6) : s.hucre(7), QString(), QString()};
    }
    // The frame knows nothing of this window's login page, so it gets the way to open it as a
    // function.
    m_kontrolCerceve->Baslat(*m_web, giris, satirlar, [this] { return SgkGirisSayfasiAc(); });
}

void Frm_IseGirisCikisTekTek::CMD_YAZDIR_Click()
{
    if (m_liste->maxRows() == 0)
        return;
    QList<QStringList> satirlar;
    for (int r = 1; r <= m_liste->maxRows(); ++r)
        satirlar << listeSatiri(r).hucreler;
    try {
        AR_IseGirisCikisXML isleyici(satirlar, m_islemTuru);
        // The report is given a pointer to isleyici, so isleyici is declared first; it is then
        // destroyed last and outlives the report.
        report::Report rapor(BildirimRaporDuzeni(AR_IseGirisCikisXML::duzenAdi()), &isleyici);
        RaporuOnizle(rapor, &isleyici, AR_IseGirisCikisXML::disaAktarmaAdi(), this);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    }
}

void Frm_IseGirisCikisTekTek::CMD_LISTE_Click()
{
    m_kontrolCerceve->Yazdir(m_islemTuru);
}

// The closing notice is written on either route, without asking m_win11, and before the window
// closes.
void Frm_IseGirisCikisTekTek::CmdCikis_Click()
{
    const sigortakiti::TarayiciKanali kanal(ortam());
    kanal.KapanisYaz();
    close();
}

// The new window gets the notification window as its parent, so it finds the same students and
// settings. It blocks until closed and is deleted here.
void Frm_IseGirisCikisTekTek::SayfaPenceresiniGoster(QWidget* ust, const std::optional<KitOrtami>& ortam,
                                                     browser::WebBrowser* yeni)
{
    auto* pencere = new Frm_IseGirisCikisTekTek(ust, ortam);
    pencere->Action = QStringLiteral("PELVANOR");
    // Set before Form_Load, so that TarayiciyiBagla finds a browser and does not create a second
    // one.
    pencere->m_web = yeni;
    pencere->m_tarayiciYeri.TarayiciyiAl(yeni);
    pencere->Form_Load();
    // Calls the base class on purpose: this class's own exec() would run Form_Load a second time.
    pencere->QDialog::exec();
    delete pencere;
}

void Frm_IseGirisCikisTekTek::yeniPencere(browser::WebBrowser* yeni)
{
    // A page opened a window: another instance shows it, and this one reloads its own page
    // afterwards.
    SayfaPenceresiniGoster(parentWidget(), m_ortam, yeni);
    // The other instance registered its browser with EOkul() and withdrew it when it was deleted,
    // so this window has to register its own again.
    TarayiciyiBagla();
    if (m_web)
        m_web->Navigate(QUrl(m_web->LocationURL()));
    close();
}

}  // namespace nuvri
