/*
 * Signs the user in to e-Bildirge inside an embedded browser and puts an XML file into the site's
 * transfer page. Form_Load makes the browser and opens the login page, and the buttons then work
 * on that one browser. The program decides where it stands by comparing the browser's address with
 * the expected page, not by keeping a sign-in state of its own. Page loads go through bekle(),
 * which reports whether the last one succeeded. The sign-in dialog passes its result through the
 * shared sgkGiris() object.
 */
#include "jobnotice/ebildirge/Frm_SGK_XML_Gonder.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "jobnotice/ebildirge/EBildirgeSayfalari.h"
#include "jobnotice/sgk/Frm_IseGirisCikisLogin.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "jobnotice/tektek/SgkSayfaAdimlari.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace nuvri {

namespace {

}  // namespace

Frm_SGK_XML_Gonder::Frm_SGK_XML_Gonder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_SGK_XML_Gonder"));
    setWindowTitle(QStringLiteral("Kemru SGK İşe Giriş Bildirgesi"));
    // The answer is the shared flag gSgkGirisTamam, not the result of exec(). The caller therefore
    // has to clear that flag first, as CmdSifreGirisi_Click does. Being a replaceable function, it
    // can be exchanged without touching the click handler.
    girisGoster = [](Frm_SGK_XML_Gonder& p) {
        Frm_IseGirisCikisLogin giris(&p);
        giris.exec();
        return sgkGiris().gSgkGirisTamam;
    };

    auto* duzen = new QVBoxLayout(this);
    m_tarayiciYeri = tektek::TarayiciYeri(this, duzen, tektek::TarayiciYeri::Cubuk::Yazili);

    auto* islemler = new QGroupBox(this);
    islemler->setObjectName(QStringLiteral("FRA_ISLEMLER"));
    auto* islemDuzeni = new QHBoxLayout(islemler);
    m_anaSayfa = DugmeOlustur(islemler, QStringLiteral("Ana Sayfa"), QStringLiteral("CmdAnaSayfa"));
    m_sifre = DugmeOlustur(islemler, QStringLiteral("Şifre Girişi"), QStringLiteral("CmdSifreGirisi"));
    m_aktar = DugmeOlustur(islemler, QStringLiteral("XML YÜKLE"), QStringLiteral("CmdAktar"));
    m_cikis = DugmeOlustur(islemler, QStringLiteral("Çıkış"), QStringLiteral("CmdCikis"));
    for (QPushButton* d : {m_anaSayfa, m_sifre, m_aktar})
        islemDuzeni->addWidget(d);
    islemDuzeni->addStretch();
    islemDuzeni->addWidget(m_cikis);

    duzen->addWidget(islemler);
    PencereBoyutu(this, 1100, 760);

    connect(m_anaSayfa, &QPushButton::clicked, this, &Frm_SGK_XML_Gonder::CmdAnaSayfa_Click);
    connect(m_sifre, &QPushButton::clicked, this, &Frm_SGK_XML_Gonder::CmdSifreGirisi_Click);
    connect(m_aktar, &QPushButton::clicked, this, &Frm_SGK_XML_Gonder::CmdAktar_Click);
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);
}

int Frm_SGK_XML_Gonder::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Runs on each exec(), but creates the browser and its connection just once; a second connection
// would run the handler twice for each page. The login page is loaded again on each showing.
void Frm_SGK_XML_Gonder::Form_Load()
{
    if (!m_web) {
        m_web = m_tarayiciYeri.TarayiciOlustur();
        // While the login page is shown the page takes no clicks; the login dialog fills it.
        connect(m_web, &browser::WebBrowser::NavigateComplete, this, [this](const QString& adres) {
            // The frame is enabled again as soon as the browser reaches an address other than the
            // login page.
            m_tarayiciYeri.cerceve()->setEnabled(adres != ebildirge::EBildirgeSayfasi(ebildirge::sayfa::Giris));
        });
    }
    FormuOrtala(this);
    CmdAnaSayfa_Click();
    browser::EOkul().setWebBrowser(m_web);
}

void Frm_SGK_XML_Gonder::baglantiHatasi()
{
    tektek::SgkBaglantiHatasiGoster();
}

// Waits for the running load to end and tells whether it succeeded. It shows no message; that is
// left to the caller.
bool Frm_SGK_XML_Gonder::bekle()
{
    m_web->WaitUntilNotBusy();
    return m_web->LastLoadOk();
}

// Compares the whole address, so a page reached with an added query or under another path does not
// count. Without a browser the answer is false.
bool Frm_SGK_XML_Gonder::sayfadaMi(const QString& yol) const
{
    return m_web && m_web->LocationURL() == ebildirge::EBildirgeSayfasi(yol);
}

// Shows the connection message itself when the load fails, so callers just stop and must not
// report it again.
bool Frm_SGK_XML_Gonder::girisSayfasiAc()
{
    m_web->Navigate(QUrl(ebildirge::EBildirgeSayfasi(ebildirge::sayfa::Giris)));
    if (!bekle()) {
        baglantiHatasi();
        return false;
    }
    return true;
}

// Empties the browser's cache before opening the login page, so the page is not taken from an
// earlier copy.
void Frm_SGK_XML_Gonder::CmdAnaSayfa_Click()
{
    if (!m_web)
        return;
    ui::BusyCursor kum;
    m_web->ClearCache();
    girisSayfasiAc();
}

// Goes to the login page if needed, asks for the login data, fills the form and waits for the
// answer. The page must be there before the dialog, since the form is filled right after it.
void Frm_SGK_XML_Gonder::CmdSifreGirisi_Click()
{
    if (!m_web)
        return;
    if (!sayfadaMi(ebildirge::sayfa::Giris) && !girisSayfasiAc())
        return;
    // The texts and the flag of an earlier sign-in are cleared first; otherwise a cancelled dialog
    // would still find the flag true and the form would be filled.
    sgkGiris().MetinleriBosalt();
    sgkGiris().gSgkGirisTamam = false;
    // A cancelled dialog sends nothing: the login form is left as it is.
    if (!girisGoster || !girisGoster(*this))
        return;
    browser::EOkul().setWebBrowser(m_web);
    SgkGirisFormunuDoldur();
    // At most five seconds for the answer to begin, then until it has come.
    QElapsedTimer saat;
    saat.start();
    // A load does not begin at once, so events are processed here while the browser is busy, for
    // five seconds at most; bekle() then covers what is left and reads the result.
    while (m_web->Busy() && saat.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (!bekle()) {
        baglantiHatasi();
        return;
    }
    girisSayfasiAc();
}

// Works in a fixed order: reach the transfer page, make sure the browser really is there, settle
// which file to use, then fill the field. The user is thus not asked for a file when the page
// cannot be reached.
void Frm_SGK_XML_Gonder::CmdAktar_Click()
{
    if (!m_web)
        return;
    if (!sayfadaMi(ebildirge::sayfa::DosyaTransfer)) {
        m_web->Navigate(QUrl(ebildirge::EBildirgeSayfasi(ebildirge::sayfa::DosyaTransfer)));
        if (!bekle()) {
            baglantiHatasi();
            return;
        }
    }
    // Not signed in: e-Bildirge has sent the browser elsewhere; nothing is filled.
    if (!sayfadaMi(ebildirge::sayfa::DosyaTransfer))
        return;
    // The chosen path is kept in XMLDosya, so a later click uses the same file without asking
    // again.
    if (XMLDosya.trimmed().isEmpty())
        XMLDosya = ui::dialogs().openFile(QStringLiteral("Yüklenecek XML Dosyasını Seçiniz"), QString(),
                                          QStringLiteral("XML Dosyaları (*.xml *.XML);;Tüm Dosyalar (*)"));
    if (XMLDosya.trimmed().isEmpty())
        return;
    // A path set by the opener may point to a file moved or deleted since; a folder is turned down
    // here as well.
    if (!QFileInfo(XMLDosya).isFile()) {
        ui::messageBox(QDir::toNativeSeparators(XMLDosya) + QStringLiteral("\r\nDosyası Bulunamadı!"), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Açıklama"));
        return;
    }
    if (!ebildirge::DosyaAlaninaKoy(*m_web, QStringLiteral("dosya"), XMLDosya)) {
        baglantiHatasi();
        return;
    }
    m_web->WaitUntilNotBusy();
}

}  // namespace nuvri
