/*
 * Asks for a login in one of two forms: typed name, password and code, or a manual form in which
 * the user logs in on the browser page and then confirms. The first showing opens the login page
 * in the browser behind the dialog. The outcome is left in Cancel, which is below 0 while
 * undecided, 0 to go on and 1 when given up; the opener watches it. Typed values travel through
 * the shared EOkulGirisi() object, so they outlive the dialog.
 */
#include "eokul/sayfa/frmLoginEOkul.h"

#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/EOkulSayfaHaritasi.h"
#include "platform/browser/clsEOkul.h"
#include "platform/ui/Dialogs.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri::eokul {

// One object for the whole program, created at the first call. It keeps its values, the password
// included, until tamam() overwrites them or the program ends.
EOkulGirisDegerleri& EOkulGirisi()
{
    static EOkulGirisDegerleri degerler;
    return degerler;
}

// Both frames are built in either mode and one is shown, so the members of the hidden one can
// still be used. `isMebbis` does not change the layout; it decides which login page
// ilkEtkinlesme() opens.
frmLoginEOkul::frmLoginEOkul(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita, bool isManuel,
                             bool isMebbis, QWidget* ust)
    : QDialog(ust)
    , m_eokul(eokul)
    , m_harita(harita)
    , m_manuel(isManuel)
    , m_mebbis(isMebbis)
{
    setObjectName(QStringLiteral("frmLoginEOkul"));
    setWindowTitle(QStringLiteral("E-Okul Kullanıcı girişi"));
    auto* duzen = new QVBoxLayout(this);

    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(m_frame1);
    auto* baslik = new QLabel(QStringLiteral("KULLANICI GİRİŞİ"), m_frame1);
    QFont kalin = baslik->font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    f1->addWidget(baslik);
    auto* aciklama = new QLabel(
        QStringLiteral("Mebbis web sayfasına  bağlanmak için verilen Kullanıcı Adı ve Şifresini giriniz."), m_frame1);
    aciklama->setWordWrap(true);
    f1->addWidget(aciklama);
    auto* form = new QFormLayout;
    m_kullanici = new QLineEdit(m_frame1);
    m_kullanici->setObjectName(QStringLiteral("Txt_UserName"));
    m_sifre = new QLineEdit(m_frame1);
    m_sifre->setObjectName(QStringLiteral("Txt_Password"));
    m_sifre->setEchoMode(QLineEdit::Password);
    m_kod = new QLineEdit(m_frame1);
    m_kod->setObjectName(QStringLiteral("Txt_GirisKodu"));
    form->addRow(QStringLiteral("Kullanıcı Adı :"), m_kullanici);
    form->addRow(QStringLiteral("Şifresi :"), m_sifre);
    form->addRow(QStringLiteral("Giriş Kodu :"), m_kod);
    f1->addLayout(form);
    auto* ipucu = new QLabel(QStringLiteral("eOkul giriş sayfasında resimde yazılan giriş kodu yazınız."), m_frame1);
    ipucu->setWordWrap(true);
    f1->addWidget(ipucu);
    auto* d1 = new QHBoxLayout;
    d1->addStretch();
    m_tamam = new QPushButton(QStringLiteral("Tamam"), m_frame1);
    m_tamam->setObjectName(QStringLiteral("Cmd_Ok"));
    m_iptal = new QPushButton(QStringLiteral("İptal"), m_frame1);
    m_iptal->setObjectName(QStringLiteral("Cmd_Exit"));
    d1->addWidget(m_tamam);
    d1->addWidget(m_iptal);
    f1->addLayout(d1);
    duzen->addWidget(m_frame1);

    m_fraManuel = new QFrame(this);
    m_fraManuel->setObjectName(QStringLiteral("fraManuel"));
    auto* fm = new QVBoxLayout(m_fraManuel);
    auto* manuelAciklama = new QLabel(
        QStringLiteral("Arka plandaki ekranda e-okula giriş yaptıktan sonra 'Giriş Yaptım' butonunu tıklayınız."),
        m_fraManuel);
    manuelAciklama->setWordWrap(true);
    fm->addWidget(manuelAciklama);
    auto* d2 = new QHBoxLayout;
    d2->addStretch();
    m_girisYaptim = new QPushButton(QStringLiteral("&Giriş Yaptım"), m_fraManuel);
    m_girisYaptim->setObjectName(QStringLiteral("cmdGirisYaptim"));
    auto* iptal2 = new QPushButton(QStringLiteral("İptal"), m_fraManuel);
    iptal2->setObjectName(QStringLiteral("Cmd_Exit2"));
    d2->addWidget(m_girisYaptim);
    d2->addWidget(iptal2);
    fm->addLayout(d2);
    duzen->addWidget(m_fraManuel);

    m_frame1->setVisible(!m_manuel);
    m_fraManuel->setVisible(m_manuel);
    // In manual mode the user works in the browser window while this dialog waits, so it must not
    // disappear behind it.
    if (m_manuel)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    (m_manuel ? m_girisYaptim : m_tamam)->setDefault(true);

    connect(m_tamam, &QPushButton::clicked, this, &frmLoginEOkul::tamam);
    connect(m_iptal, &QPushButton::clicked, this, &frmLoginEOkul::iptal);
    connect(iptal2, &QPushButton::clicked, this, &frmLoginEOkul::iptal);
    connect(m_girisYaptim, &QPushButton::clicked, this, &frmLoginEOkul::girisYaptim);
}

// The flag is set before the page is opened, so another show event arriving during that wait does
// not open it again.
void frmLoginEOkul::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    if (!m_etkinlesti) {
        m_etkinlesti = true;
        ilkEtkinlesme();
    }
}

// Without a browser nothing is opened and the dialog just stays. A MEBBİS page that is refused or
// does not open also leaves the dialog undecided, whereas a failed e-Okul page closes it.
void frmLoginEOkul::ilkEtkinlesme()
{
    if (!m_eokul.webBrowser())
        return;
    if (m_mebbis) {
        // The MEBBİS page the user logs in on is opened only at a ministry host.
        const QString adres = m_harita.deger(QStringLiteral("webLoginURLMebbis"));
        // A key missing from the map gives "", which is no https address, so it is refused here as
        // well.
        if (!BakanlikAdresiMi(adres, EOkulIslevleri().bakanlikSunuculari)) {
            ui::messageBox(YabanciGirisSayfasiMesaji(adres), ui::Buttons::Ok, ui::Icon::Critical);
            return;
        }
        if (!m_eokul.WebSayfasiAc(adres))
            return;
    } else if (!EOkulGirisSayfasiAc(m_eokul, m_harita)) {
        // Cancel is still undecided here, so closeEvent() turns it into 1 and the opener sees a
        // login given up.
        close();
        return;
    }
    EOkulDestekBetikleri(m_eokul, m_harita);
}

// The entries are stored before they are checked, so after an incomplete try EOkulGirisi() holds
// the partial values while the dialog stays open. They count as complete once Cancel is 0.
void frmLoginEOkul::tamam()
{
    EOkulGirisDegerleri& g = EOkulGirisi();
    g.kullaniciAdi = m_kullanici->text().trimmed();
    g.sifre = m_sifre->text().trimmed();
    g.girisKodu = m_kod->text().trimmed();
    if (g.kullaniciAdi.isEmpty() || g.sifre.isEmpty() || g.girisKodu.isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen E-Okul Kullanıcı Adını/Şifresini ve Arka Ekrandaki Sayıyı Giriniz."));
        return;
    }
    // Cancel must be set before close(), since closeEvent() would make an undecided value 1.
    Cancel = 0;
    close();
}

void frmLoginEOkul::iptal()
{
    Cancel = 1;
    close();
}

// Follows the page's own path to e-Okul: clicks the link that opens the modal, waits, then reads
// the address of the link inside it and goes there. If either link is missing a message says so,
// and the dialog still closes with Cancel 0.
void frmLoginEOkul::girisYaptim()
{
    browser::WebBrowser* tarayici = m_eokul.webBrowser();
    // A missing browser gives false like a missing link, so the else branch can use `tarayici`
    // without testing it again.
    const bool var = tarayici && tarayici->RunScript(QStringLiteral(
                                      "(function(){var a=document.querySelector(\"a[data-target='#exampleModale-OKUL']\");"
                                      "if(!a)return false;a.click();return true;})()"))
                                      .toBool();
    if (!var) {
        ui::messageBox(QStringLiteral("Modal içindeki link bulunamadı!"));
    } else {
        // Gives the page one second to react to the click before the second link is looked up.
        SayfaBekle(1000);
        // The script returns the link's resolved address, or '' when there is no such link, so the
        // empty test below covers both a missing link and one without an address.
        const QString href = tarayici->RunScript(QStringLiteral(
                                                     "(function(){var a=document.querySelector(\"a[id='rptProjeModal_ctl01_rptDiger_ctl00_LinkButton1']\");"
                                                     "return a?a.href:'';})()"))
                                 .toString();
        if (href.isEmpty())
            ui::messageBox(QStringLiteral("Modal içindeki link bulunamadı!"));
        else
            tarayici->Navigate(QUrl(href));
    }
    Cancel = 0;
    close();
}

// Closing the dialog by its title bar leaves Cancel undecided, which counts as giving up; without
// this the opener's loop would go on waiting. A 0 or 1 set by a button is kept.
void frmLoginEOkul::closeEvent(QCloseEvent* olay)
{
    if (Cancel < 0)
        Cancel = 1;
    QDialog::closeEvent(olay);
}

}  // namespace nuvri::eokul
