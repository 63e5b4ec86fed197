// The e-Bildirge upload window against the stand-in site: the sign-in, the file put into the
// transfer page's file field and sent from the page byte for byte, and what is not sent.
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/ebildirge/EBildirgeSayfalari.h"
#include "jobnotice/ebildirge/Frm_SGK_XML_Gonder.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "platform/browser/WebBrowser.h"
#include "tests/jobnotice/SgkSiteliTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>

namespace nuvri::test {
namespace {

class XmlGonder : public SgkSiteliTest {
protected:
    void SetUp() override
    {
        SgkSiteliTest::SetUp();
        // A notification file as the program writes it: ISO-8859-9 letters and CR LF lines.
        m_dosya = oturum().gProgramYolu + QStringLiteral("/ISEGIRIS_2024.xml");
        // 0xDE is the letter Ş in ISO-8859-9. The literal is split after it because the following
        // E would otherwise be read as one more hex digit.
        m_icerik = QByteArray("<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>\r\n<SGK4AISEGIRIS>\r\n"
                              "<SIGORTALI ADI=\"AY\xDE" "E\" SOYADI=\"I\xDEIK\"/>\r\n</SGK4AISEGIRIS>\r\n");
        QFile f(m_dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(m_icerik);
    }

    std::unique_ptr<Frm_SGK_XML_Gonder> pencere(bool onayla)
    {
        auto p = std::make_unique<Frm_SGK_XML_Gonder>();
        p->XMLDosya = m_dosya;
        // Takes the place of the sign-in dialog and answers as the test asks. onayla is captured
        // by value because the window outlives this function.
        p->girisGoster = [onayla](Frm_SGK_XML_Gonder&) { return girisYap(onayla); };
        p->show();
        p->Form_Load();
        // Every browser of the run shares one session: each test begins signed out.
        p->WebBrowser1()->DeleteAllCookies();
        // The start page is loaded again because the cookies were deleted after Form_Load had
        // already opened it.
        p->CmdAnaSayfa_Click();
        return p;
    }

    // The site's stored files of a kind ("login" or "yukleme"), in order.
    static QStringList kayitlar(const QString& tur, const QString& uzanti)
    {
        // For "login" and ".json" the pattern is "ebildirge-login-*.json". The list is sorted by
        // name, and the tests take its last entry as the newest.
        QStringList adlar = QDir(siteKlasoru())
                                .entryList({QStringLiteral("ebildirge-%1-*%2").arg(tur, uzanti)}, QDir::Files, QDir::Name);
        for (QString& a : adlar)
            a = QDir(siteKlasoru()).filePath(a);
        return adlar;
    }
    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        // A file that cannot be opened gives an empty array, so the comparison with the expected
        // content fails instead of crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool bekle(const std::function<bool()>& kosul)
    {
        QElapsedTimer saat;
        saat.start();
        // Events are processed while waiting because the browser needs the event loop to finish
        // its request. After 20 seconds the wait ends and the condition is asked once more for the
        // result.
        while (!kosul() && saat.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return kosul();
    }

    QString m_dosya;
    QByteArray m_icerik;
};

TEST_F(XmlGonder, SignsInAndTheFileReachesTheSiteByteForByte)
{
    auto p = pencere(true);
    ASSERT_NE(p->WebBrowser1(), nullptr);
    EXPECT_EQ(p->WebBrowser1()->LocationURL(), ebildirge::EBildirgeSayfasi(ebildirge::sayfa::Giris));
    EXPECT_FALSE(p->FraWeb()->isEnabled());  // the login page takes no clicks

    const qsizetype girisler = kayitlar(QStringLiteral("login"), QStringLiteral(".json")).size();
    p->CmdSifreGirisi_Click();
    const QStringList girisKayitlari = kayitlar(QStringLiteral("login"), QStringLiteral(".json"));
    // An ASSERT, because last() below must be the record of this sign-in and not an earlier one.
    ASSERT_EQ(girisKayitlari.size(), girisler + 1);
    const QJsonObject giris = QJsonDocument::fromJson(oku(girisKayitlari.last())).object();
    EXPECT_EQ(giris.value(QStringLiteral("j_username")).toString(), QStringLiteral("12345678901"));
    EXPECT_EQ(giris.value(QStringLiteral("isyeri_kod")).toString(), QStringLiteral("7"));
    EXPECT_EQ(giris.value(QStringLiteral("j_password")).toString(), QStringLiteral("sistem"));
    // This value has a letter outside ASCII, so it also shows that the form's encoding survives
    // the trip.
    EXPECT_EQ(giris.value(QStringLiteral("isyeri_sifre")).toString(), QStringLiteral("işyeri"));
    EXPECT_EQ(giris.value(QStringLiteral("isyeri_guvenlik")).toString(), QStringLiteral("K3Y"));
    EXPECT_TRUE(p->FraWeb()->isEnabled());

    p->CmdAktar_Click();
    browser::WebBrowser* web = p->WebBrowser1();
    EXPECT_EQ(web->LocationURL(), ebildirge::EBildirgeSayfasi(ebildirge::sayfa::DosyaTransfer));
    EXPECT_EQ(mesajlar(), QStringList());
    resimKaydet(p.get());
    // The clerk sends it from the page.
    const qsizetype yuklemeler = kayitlar(QStringLiteral("yukleme"), QStringLiteral(".bin")).size();
    // Writing to a field of the button kind presses it, so the page itself sends the form.
    ASSERT_TRUE(web->SetFieldValue(QStringLiteral("gonder"), QString(), browser::kButton));
    web->WaitUntilNotBusy();
    // The record may appear after the browser has stopped being busy, so the test waits for the
    // number of stored files to grow.
    ASSERT_TRUE(bekle([&] { return kayitlar(QStringLiteral("yukleme"), QStringLiteral(".bin")).size() > yuklemeler; }));
    EXPECT_EQ(oku(kayitlar(QStringLiteral("yukleme"), QStringLiteral(".bin")).last()), m_icerik);
    const QJsonObject ad =
        QJsonDocument::fromJson(oku(kayitlar(QStringLiteral("yukleme"), QStringLiteral(".json")).last())).object();
    // The site is told the bare file name, without the folder it came from.
    EXPECT_EQ(ad.value(QStringLiteral("ad")).toString(), QStringLiteral("ISEGIRIS_2024.xml"));
}

TEST_F(XmlGonder, ACancelledLoginSendsNothingAndWithoutASessionNothingIsFilled)
{
    auto p = pencere(false);
    const qsizetype girisler = kayitlar(QStringLiteral("login"), QStringLiteral(".json")).size();
    p->CmdSifreGirisi_Click();
    EXPECT_EQ(kayitlar(QStringLiteral("login"), QStringLiteral(".json")).size(), girisler);
    // A cancelled sign-in must also leave the page's own field untouched, not just send nothing.
    EXPECT_TRUE(p->WebBrowser1()->GetFieldValue(QStringLiteral("j_username"), browser::kText).isEmpty());

    // e-Bildirge sends the browser back to its login page: no field, no message.
    p->CmdAktar_Click();
    EXPECT_EQ(p->WebBrowser1()->LocationURL(), ebildirge::EBildirgeSayfasi(ebildirge::sayfa::Giris));
    EXPECT_EQ(mesajlar(), QStringList());
}

TEST_F(XmlGonder, AnUnreachableSiteIsSaidAtEveryPageAndNothingIsFilled)
{
    // The site goes down before the window loads. pencere() is not used, because its extra visit
    // to the start page could add a message to the counts below.
    siteyiKapat();
    auto p = std::make_unique<Frm_SGK_XML_Gonder>();
    p->XMLDosya = m_dosya;
    p->show();
    p->Form_Load();
    EXPECT_EQ(mesajlar(), QStringList{baglantiHatasi()});

    p->CmdAktar_Click();
    // Two equal messages, one from loading the start page and one from the transfer page.
    EXPECT_EQ(mesajlar(), QStringList(2, baglantiHatasi()));
    EXPECT_TRUE(p->WebBrowser1()->GetFieldValue(QStringLiteral("dosya"), browser::kText).isEmpty());
}

}  // namespace
}  // namespace nuvri::test
