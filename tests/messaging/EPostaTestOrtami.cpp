/*
 * Starts one mail server and one web server per test suite and gives each test a fresh data root
 * and session on top of them. The servers keep what earlier tests of the suite sent, so SetUp
 * notes how much is already there and gelenler() returns just the messages after that mark.
 * hesapYaz and servisYaz write the settings that lead the tested code to these servers; both need
 * the context that SetUp builds.
 */
#include "tests/messaging/EPostaTestOrtami.h"

#include "core/lib/IniFiles.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/net/Tls.h"
#include "settings/school/EPostaAyarlari.h"
#include "settings/school/EPostaSifresi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>

namespace nuvri::test {

void EPostaTesti::SetUpTestSuite()
{
    // The order matters: the authority writes into the folder, and the mail server is given the
    // authority.
    s_klasor = std::make_unique<TempFolder>();
    s_yetkili = TestAuthority::make(s_klasor->path());
    s_smtp = std::make_unique<LocalSmtpServer>(s_klasor->file(QStringLiteral("smtp")), s_yetkili,
                                               QStringLiteral("okul"), sifre());
    s_http = std::make_unique<LocalHttpServer>(s_klasor->file(QStringLiteral("http")));
}

void EPostaTesti::TearDownTestSuite()
{
    // The servers end before the folder goes, because their own files lie inside it.
    s_smtp.reset();
    s_http.reset();
    s_klasor.reset();
}

void EPostaTesti::SetUp()
{
    // GoogleTest skips the test body after a fatal failure here, so a server that did not start is
    // reported with its own error.
    ASSERT_TRUE(s_yetkili.error.isEmpty()) << s_yetkili.error.toStdString();
    ASSERT_TRUE(s_smtp->ok()) << s_smtp->error().toStdString();
    ASSERT_TRUE(s_http->ok()) << s_http->error().toStdString();
    CalismaBaglamiKur(m_kok.path());
    oturum().gYazmaHakki = true;
    m_dialogsScope = std::make_unique<ui::ScopedDialogs>(m_dialogs);
    net::setTrustedCertificates(s_yetkili.caFile);
    PencereKayitlariniTemizle();
    m_onceki = int(s_smtp->messages().size());
    m_oncekiIstek = int(s_http->requests().size());
    s_http->setAnswer(QByteArray());
}

void EPostaTesti::TearDown()
{
    // The registry, the trusted certificates and the session outlive the test object, so they are
    // put back for the next test.
    PencereKayitlariniTemizle();
    net::setTrustedCertificates(QString());
    m_dialogsScope.reset();
    oturum() = OturumBilgisi();
}

void EPostaTesti::hesapYaz(const QString& port, bool kemru)
{
    EPostaAyarlari a;
    a.smtp = QStringLiteral("127.0.0.1");
    a.adSoyad = QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi");
    a.eMail = QStringLiteral("idare@okul.com.tr");
    a.kullaniciAdi = QStringLiteral("okul");
    a.sifre = sifre();
    a.port = QString::number(s_smtp->startTlsPort());
    a.smtpAuth = true;
    a.ssl = true;
    a.kemruMail = kemru;
    ASSERT_EQ(EPostaAyarlariKaydet(a), EPostaKayitSonucu::Kaydedildi);
    // "*" keeps the port saved above. Other text, empty or "abc" included, is written straight to
    // the key, past EPostaAyarlariKaydet.
    if (port != u"*") {
        ASSERT_TRUE(IniDegeriYaz(EPostaAyarDosyasi(), EPostaAyarBolumu(), QStringLiteral("SMTPPort"), port));
    }
}

void EPostaTesti::servisYaz()
{
    const QString ini = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini"));
    const std::pair<const char*, QString> ayarlar[] = {
        {"EPostaServisAdresi", s_http->url(QStringLiteral("/RemoteServices.asmx?op=SendEmail"))},
        {"EPostaServisAdAlani", QStringLiteral("http://servis.example/")},
        {"EPostaServisSifresi", *EPostaSifresiKoru(QStringLiteral("servis'Şifresi"))},
        {"EPostaServisGonderen", QStringLiteral("bilgi@servis.example")},
    };
    for (const auto& [anahtar, deger] : ayarlar)
        ASSERT_TRUE(IniDegeriYaz(ini, QStringLiteral("Uretici"), QString::fromLatin1(anahtar), deger));
}

QString EPostaTesti::dosyaYaz(const QString& ad, const QByteArray& icerik)
{
    const QString yol = m_kok.file(ad);
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    return yol;
}

QList<QJsonObject> EPostaTesti::gelenler() const
{
    return s_smtp->messages().mid(m_onceki);
}

QByteArray EPostaTesti::ekVerisi(const QJsonObject& ileti, int sira)
{
    return QByteArray::fromBase64(ileti[u"attachments"].toArray()[sira][u"data"].toString().toLatin1());
}

void EPostaTesti::bekle(int ms)
{
    QElapsedTimer t;
    t.start();
    // Timers fire only while events are processed, so a plain sleep would not do here.
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace nuvri::test
