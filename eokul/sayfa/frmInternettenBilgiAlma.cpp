/*
 * Builds the window that drives an embedded browser through the e-Okul and MEBBİS pages, and
 * starts the logins and the reading windows from its buttons. The constructor hands its browser to
 * the shared browser::EOkul() object, which the logins and page openings then work on, and the
 * destructor withdraws it. The first showing loads the page map before it connects, because the
 * pages to open are looked up in EOkulGenelHarita(). The reading buttons go from page to page
 * through sayfaAc() and open a window by name once the last page has opened. Waits run inside the
 * handlers, so the window can be destroyed while one is still working.
 */
#include "eokul/sayfa/frmInternettenBilgiAlma.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/PencereKaydi.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/EOkulSayfaHaritasi.h"
#include "eokul/sayfa/frmLoginEOkul.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvri::eokul {

namespace {

// The typed e-Okul login shows this text whenever the main page is not reached; the two MEBBİS
// logins use it when sonHata holds no reason of its own.
QString baglantiKurulamadi()
{
    return QStringLiteral("Bağlantı kurulamadı. Lütfen Kullanıcı Adınızı ve  Şifrenizi kontrol edip tekrar deneyiniz.");
}

// What an unforeseen failure on the way to a login says: the MEBBİS connection writes
// "Internet", the typed logins "İnternet" and then the failure's own description.
void internetBaglantisiKurulamiyor(const QString& internet, const QString& aciklama = QString())
{
    ui::messageBox(
        internet + QStringLiteral(" Bağlantısı Kurulamıyor.\nProgramı Kapatıp Yeniden Başlatmanız "
                                  "Gerekmektedir."),
        ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Açıklama"));
    // MebbisBaglan() passes no description, so its user sees one box; the typed logins pass the
    // exception's what() and show a second one.
    if (!aciklama.isEmpty())
        ui::messageBox(aciklama);
}

}  // namespace

// The rows of the window follow the order in which they are added to duzen: button bar, progress
// bar, the two hidden login frames, browser area. Nothing is loaded here; the map and the
// connection wait for the first showEvent(), so the caller can still set Aktarim_Turu and
// IlkAcilistaBaglan after construction.
frmInternettenBilgiAlma::frmInternettenBilgiAlma(QWidget* ust, std::function<bool(QString*)> haritaYukle)
    : QWidget(ust, Qt::Window)
    , m_haritaYukle(std::move(haritaYukle))
{
    setObjectName(QStringLiteral("frmInternettenBilgiAlma"));
    setWindowTitle(QStringLiteral("E-Okuldan Bilgi Al"));
    // The member is tested and not the parameter, whose content has been moved away by now. The
    // default reads the map from the configured address.
    if (!m_haritaYukle)
        m_haritaYukle = [](QString* hata) { return EOkulSayfaHaritasiYukle(hata); };

    auto* duzen = new QVBoxLayout(this);
    auto* menuPic = new QWidget(this);
    menuPic->setObjectName(QStringLiteral("menuPic"));
    auto* cubuk = new QHBoxLayout(menuPic);
    cubuk->setContentsMargins(0, 0, 0, 0);
    // The object name given here equals the name of the button's public accessor, and the buttons
    // stand on the bar in the order of these calls.
    auto dugme = [&](const char* ad, const QString& yazi) {
        auto* d = DugmeOlustur(menuPic, yazi, QString::fromLatin1(ad));
        cubuk->addWidget(d);
        return d;
    };
    m_mebbis = dugme("CmdAnaSayfaMebbis", QStringLiteral("eOkula Bağlan (Mebbis Girişi)"));
    m_eokulGiris = dugme("cmdAnaSayfa", QStringLiteral("eOkula Bağlan (E-Okul Girişi)"));
    // All four reading buttons are created whatever the transfer type; showEvent() later leaves
    // one pair visible, as Aktarim_Turu is not yet known here.
    m_sinif = dugme("cmdSinifBilgileri", QStringLiteral("Sınıf Bilgileri"));
    m_ogrenci = dugme("cmdOgrenciBilgileri", QStringLiteral("Öğrenci Bilgileri"));
    m_devamOkul = dugme("cmdDevamsizlikBilgileri_Yeni", QStringLiteral("Devamsızlık Bilgileri (Okul)"));
    m_devamIsletme = dugme("cmdDevamsizlikIsletme", QStringLiteral("Devamsızlık Bilgileri (İşletme)"));
    m_cikis = dugme("cmdCikis", QStringLiteral("Ç&ıkış"));
    m_ilerleme = new QProgressBar(this);
    m_ilerleme->setObjectName(QStringLiteral("ProgressBar"));
    m_ilerleme->setTextVisible(false);
    m_ilerleme->setMaximumHeight(12);
    duzen->addWidget(menuPic);
    duzen->addWidget(m_ilerleme);

    // The two typed-login frames, hidden from the start.
    auto kutu = [](QWidget* ust, const char* ad, bool sifre) {
        auto* k = new QLineEdit(ust);
        k->setObjectName(QString::fromLatin1(ad));
        if (sifre)
            k->setEchoMode(QLineEdit::Password);
        return k;
    };
    // A hidden frame of login boxes with its OK and leave buttons; OK runs `tamam`, the other
    // hides the frame.
    const auto cerceve = [&](QGroupBox* c, const char* ad, QList<std::pair<QString, QLineEdit*>> kutular,
                             const char* tamamAdi, const QString& tamamYazi, const char* iptalAdi,
                             const QString& iptalYazi, auto tamam) {
        c->setObjectName(QString::fromLatin1(ad));
        auto* form = new QFormLayout(c);
        for (const auto& [etiket, k] : kutular)
            form->addRow(etiket, k);
        auto* dugmeler = new QHBoxLayout;
        auto* ok = DugmeOlustur(c, tamamYazi, QString::fromLatin1(tamamAdi));
        auto* iptal = DugmeOlustur(c, iptalYazi, QString::fromLatin1(iptalAdi));
        dugmeler->addWidget(ok);
        dugmeler->addWidget(iptal);
        form->addRow(dugmeler);
        connect(ok, &QPushButton::clicked, this, tamam);
        // Leaving a frame only hides it: the typed values stay in the boxes and no login is
        // started or cancelled.
        connect(iptal, &QPushButton::clicked, c, &QWidget::hide);
        c->hide();
        // The frame joins the layout at the moment of the call, so both calls must come before
        // m_browserPic is added for the frames to open above the browser.
        duzen->addWidget(c);
        return form;
    };
    const QString kullaniciEtiketi = QStringLiteral("Kullanıcı Adı :");
    const QString sifreEtiketi = QStringLiteral("Şifresi :");
    m_fraMebbis = new QGroupBox(QStringLiteral("Mebbis Kullanıcı Adı ve Şifresi "), this);
    m_mebbisKullanici = kutu(m_fraMebbis, "txtUserName", false);
    m_mebbisSifre = kutu(m_fraMebbis, "txtPassword", true);
    cerceve(m_fraMebbis, "fraMebbisLogin", {{kullaniciEtiketi, m_mebbisKullanici}, {sifreEtiketi, m_mebbisSifre}},
            "cmdMebbisLogin", QStringLiteral("&Tamam"), "cmdCancel", QStringLiteral("Çı&kış"),
            [this] { cmdMebbisLogin_Click(); });
    m_fraEOkul = new QGroupBox(this);
    m_eokulKullanici = kutu(m_fraEOkul, "Txt_UserName", false);
    m_eokulSifre = kutu(m_fraEOkul, "Txt_Password", true);
    m_eokulKod = kutu(m_fraEOkul, "Txt_GirisKodu", false);
    QFormLayout* eokulForm = cerceve(
        m_fraEOkul, "fraEOkulLogin",
        {{kullaniciEtiketi, m_eokulKullanici}, {sifreEtiketi, m_eokulSifre}, {QStringLiteral("Giriş Kodu :"), m_eokulKod}},
        "cmdEOkulLogin", QStringLiteral("Tamam"), "Cmd_Exit", QStringLiteral("İptal"), [this] { logineOKULWebPageEOkul(); });
    // The three boxes take rows 0 to 2 and the buttons row 3; inserting at 3 puts the hint under
    // the code box and moves the buttons to row 4. A box added to this frame needs this index
    // raised as well.
    eokulForm->insertRow(3, new QLabel(QStringLiteral("eOkul giriş sayfasında resimde yazılan giriş kodu yazılacaktır."),
                                       m_fraEOkul));

    m_browserPic = new QWidget(this);
    m_browserPic->setObjectName(QStringLiteral("browserPic"));
    auto* alan = new QVBoxLayout(m_browserPic);
    alan->setContentsMargins(0, 0, 0, 0);
    m_web = new browser::WebBrowser(m_browserPic);
    m_web->setObjectName(QStringLiteral("webBrowser"));
    alan->addWidget(m_web);
    // Stretch 1 gives the browser area the spare height, while the rows above keep their own.
    duzen->addWidget(m_browserPic, 1);

    connect(m_mebbis, &QPushButton::clicked, this, &frmInternettenBilgiAlma::MebbisBaglan);
    connect(m_eokulGiris, &QPushButton::clicked, this, &frmInternettenBilgiAlma::EOkulSayfasindanGiris);
    connect(m_sinif, &QPushButton::clicked, this, &frmInternettenBilgiAlma::sinifBilgileri);
    connect(m_ogrenci, &QPushButton::clicked, this, &frmInternettenBilgiAlma::ogrenciBilgileri);
    connect(m_devamOkul, &QPushButton::clicked, this, [this] { devamsizlik(false); });
    connect(m_devamIsletme, &QPushButton::clicked, this, [this] { devamsizlik(true); });
    connect(m_cikis, &QPushButton::clicked, this, &QWidget::close);
    connect(m_web, &browser::WebBrowser::ProgressChange, this, &frmInternettenBilgiAlma::ilerleme);

    // From here on the shared automation object works on this window's browser. A window created
    // later replaces it, which is why the destructor compares before it clears.
    browser::EOkul().setWebBrowser(m_web);
    EOkulTarayiciAyarla(browser::EOkul());
    // This limit is set on the shared functions object, so it holds for its other users too and is
    // not put back when the window closes.
    EOkulIslevleri().MAX_WAIT_TIME = 45;
    IsActive = true;
    resize(1000, 680);
}

frmInternettenBilgiAlma::~frmInternettenBilgiAlma()
{
    // m_web is a child widget and is deleted after this body, so the shared object must let go of
    // it first. If another window has registered its own browser meanwhile, that one is left in
    // place.
    if (browser::EOkul().webBrowser() == m_web)
        browser::EOkul().setWebBrowser(nullptr);
}

// Does its work on the first showing alone; hiding and showing the window again neither changes
// the buttons nor reconnects. With IlkAcilistaBaglan off it stops after placing the window, and
// IlkEtkinlesmeBitti is not emitted.
void frmInternettenBilgiAlma::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (m_etkinlesti)
        return;
    m_etkinlesti = true;
    // Type 0 shows the class and student buttons, and another value the two attendance buttons.
    // The choice is made once, so a later change of Aktarim_Turu has no effect on them.
    const bool sinifOgrenci = Aktarim_Turu == 0;
    m_sinif->setVisible(sinifOgrenci);
    m_ogrenci->setVisible(sinifOgrenci);
    m_devamOkul->setVisible(!sinifOgrenci);
    m_devamIsletme->setVisible(!sinifOgrenci);
    FormuOrtala(this);
    if (!IlkAcilistaBaglan)
        return;
    QPointer<frmInternettenBilgiAlma> bu(this);
    // The zero timer lets the show event finish before the download and the login dialog start, as
    // both can hold this handler for a long time.
    QTimer::singleShot(0, this, [bu] {
        if (!bu)
            return;
        QString hata;
        if (!bu->m_haritaYukle(&hata)) {
            // Without the page map no page can be found; say why instead of asking for a login.
            ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Açıklama"));
        } else {
            bu->MebbisBaglan();
        }
        // The connection handles events while it waits, so the window may be gone by now; the
        // signal is sent only if it still exists. It also follows a failed map load or a cancelled
        // login.
        if (bu)
            Q_EMIT bu->IlkEtkinlesmeBitti();
    });
}

// Turns an exception from the connection into a message, so that it does not escape into Qt's
// event loop. Logins that are merely refused are reported inside mebbisUzerindenBaglan().
void frmInternettenBilgiAlma::MebbisBaglan()
{
    try {
        mebbisUzerindenBaglan();
    } catch (const std::exception&) {
        internetBaglantisiKurulamiyor(QStringLiteral("Internet"));
    }
}

void frmInternettenBilgiAlma::mebbisUzerindenBaglan()
{
    browser::clsEOkul& eokul = browser::EOkul();
    // The two true arguments ask for the manual, MEBBİS form of the dialog: the user logs in on
    // the page behind it and then confirms. It is shown without blocking the window, since a modal
    // dialog would keep the user from the browser.
    QPointer<frmLoginEOkul> dialog = new frmLoginEOkul(eokul, EOkulGenelHarita(), true, true, this);
    // Cancel is read after the dialog has closed, so closing must not delete it; it is deleted by
    // hand below.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->show();
    // Cancel stays below 0 until the user decides, then becomes 0 for going on or 1 for giving up.
    // The loop relies on events being handled during the 50 ms waits, or the dialog's buttons
    // could not answer.
    while (dialog && dialog->Cancel < 0)
        SayfaBekle(50);
    // The dialog is a child of this window, so a null pointer means it was destroyed, possibly
    // together with the window. That counts as giving up, and the function returns without
    // touching members.
    const bool vazgecti = !dialog || dialog->Cancel == 1;
    delete dialog;
    if (vazgecti)
        return;
    clsEOkulUserFunctions& f = EOkulIslevleri();
    const EOkulGirisDegerleri& g = EOkulGirisi();
    if (!f.Login_FromMebbisPage(g.kullaniciAdi, g.sifre, EOkulGenelHarita().deger(QStringLiteral("webMainPageURL")))) {
        ui::messageBox(f.sonHata.isEmpty() ? baglantiKurulamadi() : f.sonHata, ui::Buttons::Ok, ui::Icon::Critical);
    }
}

// Spaces around the entries are dropped first, so a box holding only spaces counts as empty. An
// exception leaves the frame open with its values; a refused login hides the frame before the
// reason is shown.
void frmInternettenBilgiAlma::cmdMebbisLogin_Click()
{
    const QString kullanici = m_mebbisKullanici->text().trimmed();
    const QString sifre = m_mebbisSifre->text().trimmed();
    if (kullanici.isEmpty() || sifre.isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen Mebbis Kullanıcı Adını/Şifresini Giriniz."), ui::Buttons::Ok,
                       ui::Icon::Warning);
        return;
    }
    clsEOkulUserFunctions& f = EOkulIslevleri();
    bool girildi = false;
    try {
        girildi = f.Login_FromMebbisPage(
            kullanici, sifre, EOkulGenelHarita().deger(QStringLiteral("webMainPageURL")));
    } catch (const std::exception& hata) {
        internetBaglantisiKurulamiyor(QStringLiteral("İnternet"), QString::fromUtf8(hata.what()));
        return;
    }
    m_fraMebbis->hide();
    SetWebBrowservisibility(false);
    if (!girildi)
        ui::messageBox(f.sonHata.isEmpty() ? baglantiKurulamadi() : f.sonHata, ui::Buttons::Ok, ui::Icon::Critical);
}

// The returned address is where the browser stands, on failure as on success, so a caller learns
// the outcome from mConnOk and not from the result.
QString frmInternettenBilgiAlma::logineOKULWebPageEOkul()
{
    browser::clsEOkul& eokul = browser::EOkul();
    const QString kullanici = m_eokulKullanici->text().trimmed();
    const QString sifre = m_eokulSifre->text().trimmed();
    const QString kod = m_eokulKod->text().trimmed();
    if (kullanici.isEmpty() || sifre.isEmpty() || kod.isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen E-Okul Kullanıcı Adını/Şifresini/Giriş Kodunu Giriniz."), ui::Buttons::Ok,
                       ui::Icon::Warning);
        return m_web->LocationURL();
    }
    // A password goes only into a page of the ministry's hosts.
    if (!BakanlikAdresiMi(m_web->LocationURL(), EOkulIslevleri().bakanlikSunuculari)) {
        ui::messageBox(YabanciGirisSayfasiMesaji(m_web->LocationURL()), ui::Buttons::Ok, ui::Icon::Critical);
        return m_web->LocationURL();
    }
    try {
        ui::BusyCursor kum;
        eokul.HTML_SetFormFieldValue(QStringLiteral("guvenlikKontrol"), kod, browser::kText);
        eokul.HTML_SetFormFieldValue(QStringLiteral("txtKullaniciAd"), kullanici, browser::kText);
        eokul.HTML_SetFormFieldValue(QStringLiteral("txtSifre"), sifre, browser::kText);
        // The button comes last: the code, the name and the password must be in the form before it
        // is sent.
        eokul.HTML_SetFormFieldValue(QStringLiteral("btnEokulGiris"), QString(), browser::kButton);
        eokul.WaitUntilHTMLPageLoaded(false);
        const QString ana = EOkulGenelHarita().deger(QStringLiteral("webMainPageURL")).toLower();
        // An empty main page address has to be excluded, since startsWith("") is true for any
        // address and would report a login that never happened. Both sides are lower-cased, so
        // differences in case do not matter.
        const auto anaSayfada = [&] { return !ana.isEmpty() && m_web->LocationURL().toLower().startsWith(ana); };
        // At most 15 waits of 1000 ms, ending early once the main page is reached: arriving during
        // the third wait ends the loop after about 3 s.
        for (int i = 0; i < 15 && !anaSayfada(); ++i)
            SayfaBekle(1000);
        // Asked afresh after the loop, so an arrival during the last wait still counts.
        eokul.mConnOk = anaSayfada();
    } catch (const std::exception& hata) {
        internetBaglantisiKurulamiyor(QStringLiteral("İnternet"), QString::fromUtf8(hata.what()));
        return m_web->LocationURL();
    }
    // Success hides the frame. Otherwise it stays open for another try, and no message appears
    // when the connection was cancelled.
    if (eokul.mConnOk)
        m_fraEOkul->hide();
    else if (!eokul.mCancelInternetConn)
        ui::messageBox(baglantiKurulamadi(), ui::Buttons::Ok, ui::Icon::Information);
    return m_web->LocationURL();
}

// The browser area gets its height back first, as the user has to type on the page itself. The
// support scripts run only when the login page has opened.
void frmInternettenBilgiAlma::EOkulSayfasindanGiris()
{
    SetWebBrowservisibility(false);
    browser::clsEOkul& eokul = browser::EOkul();
    if (EOkulGirisSayfasiAc(eokul, EOkulGenelHarita()))
        EOkulDestekBetikleri(eokul, EOkulGenelHarita());
}

void frmInternettenBilgiAlma::SetWebBrowservisibility(bool isHide)
{
    if (isHide) {
        // The height is kept only on the first of several hide calls; -1 means nothing is hidden.
        // Hiding twice from 500 stores 500, not 1, and showing then asks for 500 again.
        if (m_gizliYukseklik < 0)
            m_gizliYukseklik = m_browserPic->height();
        m_browserPic->setFixedHeight(1);
    } else if (m_gizliYukseklik >= 0) {
        // setFixedHeight(1) set both the minimum and the maximum, so both must be lifted before
        // the area can grow.
        m_browserPic->setMinimumHeight(0);
        m_browserPic->setMaximumHeight(QWIDGETSIZE_MAX);
        m_browserPic->resize(m_browserPic->width(), m_gizliYukseklik);
        m_gizliYukseklik = -1;
    }
}

// Opens the page whose address stands under the key `anahtar`, passing on the address under
// `beklenen` if one is named. A key the map lacks gives "", which ends in the same warning as a
// page that fails to open, without trying the browser. Leaving out `beklenen` is no error.
bool frmInternettenBilgiAlma::sayfaAc(const char* anahtar, const QString& uyari, const char* beklenen)
{
    const EOkulSayfaHaritasi& h = EOkulGenelHarita();
    const QString adres = h.deger(QString::fromLatin1(anahtar));
    const QString hedef = beklenen ? h.deger(QString::fromLatin1(beklenen)) : QString();
    if (adres.isEmpty() || (beklenen && hedef.isEmpty()) || !browser::EOkul().WebSayfasiAc(adres, hedef)) {
        ui::messageBox(uyari, ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    return true;
}

bool frmInternettenBilgiAlma::kurumIslemleri()
{
    return sayfaAc("webOgrenciKurumIslemleriPageURL", QStringLiteral("Kurum İşlemleri sayfasına bağlanılamadı!"),
                   "webOgrenciKurumIslemleriPageURL2");
}

// Properties are handed over at creation. A null window means the name could not be created, which
// is told to the user.
void frmInternettenBilgiAlma::okumaPenceresi(const QString& ad, const QVariantMap& ozellikler)
{
    QWidget* pencere = PencereOlustur(ad, this, ozellikler);
    if (!pencere) {
        ui::messageBox(QStringLiteral("Bu okuma penceresi (%1) bu kurulumda bulunmuyor.").arg(ad),
                       ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    // The window has this one as parent and would be drawn inside it without the flag. Changing
    // flags hides a widget, so show() must follow.
    pencere->setWindowFlag(Qt::Window, true);
    pencere->show();
}

void frmInternettenBilgiAlma::sinifBilgileri()
{
    // The && chain keeps the page order and stops at the first failure, whose own message
    // sayfaAc() has already shown.
    if (kurumIslemleri() && sayfaAc("webLiseSinifPageURL", QStringLiteral("Sınıf/Şube Bilgileri sayfasına bağlanılamadı!")))
        okumaPenceresi(QStringLiteral("frmLiseSinif"));
}

void frmInternettenBilgiAlma::ogrenciBilgileri()
{
    if (kurumIslemleri()
        && sayfaAc("webLiseOgrenciResimPageURL2023", QStringLiteral("Öğrenci Bilgileri sayfasına bağlanılamadı!")))
        okumaPenceresi(QStringLiteral("frmLiseOgrenci"));
}

// Starts from the main page, unlike the class and student readings, then goes through the
// institution page. Both attendance buttons take this path and differ only in the isIsletme value
// given to the window.
void frmInternettenBilgiAlma::devamsizlik(bool isletme)
{
    if (sayfaAc("webMainPageURL", QStringLiteral("Ana sayfaya bağlanılamadı!")) && kurumIslemleri()
        && sayfaAc("webDevamsizPageURL", QStringLiteral("Öğrenci Devamsızlıkları sayfasına bağlanılamadı!")))
        okumaPenceresi(QStringLiteral("frmLiseDevamsizlikAktar_Yeni"),
                       {{QStringLiteral("isIsletme"), isletme}, {QStringLiteral("chkEokuldanMorvuya"), true}});
}

void frmInternettenBilgiAlma::ilerleme(int deger, int enCok)
{
    // A maximum of 0 or less leaves the bar as it was. Values are clamped: 120 of 100 shows 100,
    // and -1 shows 0.
    if (enCok > 0) {
        m_ilerleme->setMaximum(enCok);
        m_ilerleme->setValue(qBound(0, deger, enCok));
    }
    browser::clsEOkul& eokul = browser::EOkul();
    // The flag is tested first, so the page text is fetched only after a cancelled connection and
    // not at each progress signal.
    if (eokul.mCancelInternetConn && m_web->OuterText().contains(QStringLiteral("İşlem Sırasında Bir Hata Oluştu"), Qt::CaseInsensitive)) {
        ui::messageBox(QStringLiteral("İşlem sırasında hata oluştu. Lütfen daha sonra tekrar deneyiniz. (%1)")
                           .arg(m_web->LocationURL()),
                       ui::Buttons::Ok, ui::Icon::Critical);
    }
}

}  // namespace nuvri::eokul
