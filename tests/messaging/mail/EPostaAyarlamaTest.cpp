// Configuring the mail class from the school's mail account, as each of the three windows
// does it.
#include "core/startup/PencereKaydi.h"
#include "messaging/mail/EPostaAyarlama.h"
#include "messaging/mail/clsSendMAilTLS.h"
#include "settings/school/EPostaAyarlari.h"
#include "tests/messaging/EPostaTestOrtami.h"

#include <QDialog>
#include <QFile>

#include <functional>

namespace nuvri::test {
namespace {

// The settings window as the user leaves it: the test's action stands for what was typed.
class AyarPenceresi : public QDialog {
public:
    AyarPenceresi(QWidget* ust, std::function<void()> eylem) : QDialog(ust), m_eylem(std::move(eylem)) {}
    // Runs the action and returns at once without an event loop, so the caller finds the account
    // already changed when exec returns.
    int exec() override
    {
        m_eylem();
        return Accepted;
    }

private:
    std::function<void()> m_eylem;
};

class EPostaAyarlamaTesti : public EPostaTesti {
protected:
    void ayarPenceresiniKaydet(std::function<void()> eylem)
    {
        PencereKaydet(QStringLiteral("Frm_EMailProperties"), [this, eylem](QWidget* ust) -> QWidget* {
            ++m_ayarPenceresi;
            return new AyarPenceresi(ust, eylem);
        });
    }
    int m_ayarPenceresi = 0;
};

// Writes the account anew for each row and configures a fresh instance, so no value carries over
// from the row before.
TEST_F(EPostaAyarlamaTesti, PortAndFormatDependOnTheWindow)
{
    struct Durum {
        EPostaPenceresi pencere;
        const char16_t* port;
        bool yapilandirildi;
        long beklenenPort;
        bool html;
    };
    // An empty port means 587 for the bulk window and 25 for the other two. "465,0" is read as the
    // number 465. For "abc" the bulk and file windows fall back to 25 and go on, while the single
    // window refuses. The single window is also the one that sends plain text.
    const Durum durumlar[] = {
        {EPostaPenceresi::Toplu, u"", true, 587, true},
        {EPostaPenceresi::DosyaGonder, u"", true, 25, true},
        {EPostaPenceresi::Tekli, u"", true, 25, false},
        {EPostaPenceresi::Toplu, u"2525", true, 2525, true},
        {EPostaPenceresi::Tekli, u"465,0", true, 465, false},
        {EPostaPenceresi::Toplu, u"abc", true, 25, true},
        {EPostaPenceresi::DosyaGonder, u"abc", true, 25, true},
        {EPostaPenceresi::Tekli, u"abc", false, 25, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf16(d.port).toStdString() + " " + std::to_string(int(d.pencere)));
        hesapYaz(QString::fromUtf16(d.port));
        clsSendMAilTLS posta;
        const EPostaAyarSonucu sonuc = EMail_Ayarla(posta, d.pencere, nullptr);
        EXPECT_EQ(sonuc.yapilandirildi, d.yapilandirildi);
        EXPECT_EQ(posta.SMTPPort(), d.beklenenPort);
        EXPECT_FALSE(sonuc.ureticiServisi);
        // A refused port leaves the host empty, so the account checks further down do not apply to
        // this row; the reason quotes the text that could not be read.
        if (!d.yapilandirildi) {
            EXPECT_TRUE(sonuc.neden.contains(QStringLiteral("\"abc\""))) << sonuc.neden.toStdString();
            EXPECT_EQ(posta.SMTPHost(), QString());
            continue;
        }
        EXPECT_EQ(posta.SMTPHost(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(posta.from(), QStringLiteral("idare@okul.com.tr"));
        EXPECT_EQ(posta.Username(), QStringLiteral("okul"));
        EXPECT_TRUE(posta.UseAuthentication());
        EXPECT_TRUE(posta.UseSSL_TLS());
        EXPECT_EQ(posta.AsHTML(), d.html);
    }
    EXPECT_EQ(m_ayarPenceresi, 0);
}

TEST_F(EPostaAyarlamaTesti, IncompleteAccountOpensTheSettingsWindowOnce)
{
    // The data root has no account yet. The action saves one while the window is "open", and
    // EMail_Ayarla must read the settings again afterwards to pick up the test port.
    ayarPenceresiniKaydet([this] { hesapYaz(); });
    clsSendMAilTLS posta;
    EXPECT_TRUE(EMail_Ayarla(posta, EPostaPenceresi::Toplu, nullptr).yapilandirildi);
    EXPECT_EQ(m_ayarPenceresi, 1);
    EXPECT_EQ(posta.SMTPPort(), s_smtp->startTlsPort());

    // The user leaves it empty: the instance stays unconfigured, and a send says why.
    ASSERT_TRUE(QFile::remove(EPostaAyarDosyasi()));
    // This window changes nothing. The count of 2 below shows that the window is opened once per
    // call and not repeated until the account is complete.
    ayarPenceresiniKaydet([] {});
    clsSendMAilTLS bos;
    const EPostaAyarSonucu sonuc = EMail_Ayarla(bos, EPostaPenceresi::DosyaGonder, nullptr);
    EXPECT_FALSE(sonuc.yapilandirildi);
    EXPECT_FALSE(sonuc.neden.isEmpty());
    EXPECT_EQ(m_ayarPenceresi, 2);
    QString aciklama;
    QObject::connect(&bos, &clsSendMAilTLS::SendFailed, [&](const QString& a) { aciklama = a; });
    bos.setRecipient(QStringLiteral("ogretmen@okul.com.tr"));
    // The recipient is well formed; what is lacking is the account, and the failure still carries
    // the address text. The signal arrives before Send returns, so no event loop is needed.
    bos.Send();
    EXPECT_EQ(aciklama, QStringLiteral("Hatalı E-Posta Adresi !!\r\n"));
    // The account is still incomplete, so this check opens the window a third time and then
    // returns an empty text.
    EXPECT_EQ(EPostaSunucusunuDenetle(nullptr), QString());
    EXPECT_EQ(m_ayarPenceresi, 3);
}

TEST_F(EPostaAyarlamaTesti, OnlyTheBulkWindowTurnsToTheMakersService)
{
    // The account itself is complete; only the kemru flag sends the bulk window to the service.
    hesapYaz(QStringLiteral("*"), true);
    clsSendMAilTLS toplu, dosya;
    const EPostaAyarSonucu s1 = EMail_Ayarla(toplu, EPostaPenceresi::Toplu, nullptr);
    EXPECT_TRUE(s1.ureticiServisi);
    // False here is no failure: the service takes the place of the mail server, so the instance
    // stays without a host. Read ureticiServisi before judging yapilandirildi.
    EXPECT_FALSE(s1.yapilandirildi);
    EXPECT_EQ(toplu.SMTPHost(), QString());
    const EPostaAyarSonucu s2 = EMail_Ayarla(dosya, EPostaPenceresi::DosyaGonder, nullptr);
    EXPECT_FALSE(s2.ureticiServisi);
    EXPECT_TRUE(s2.yapilandirildi);
}

} // namespace
} // namespace nuvri::test
