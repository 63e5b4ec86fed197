// The mail account settings: the file, the protected password, the checks and the window.
#include "tests/settings/school/OkulAyarTestDestegi.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "settings/school/EPostaAyarlari.h"
#include "settings/school/Frm_EMailProperties.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

namespace nuvri::test {
namespace {

// Looks at the settings file in two ways: dosya gives the raw bytes, to prove what is or is not on
// disk, and anahtar gives one value as the INI reader returns it.
class EPostaAyarlariTesti : public OkulAyarTesti {
protected:
    // A file that cannot be opened gives an empty array, the same as an empty file. A test that
    // compares contents therefore has to save something first.
    QByteArray dosya() const
    {
        QFile f(EPostaAyarDosyasi());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString anahtar(const char* ad) const
    {
        return INI_OkuYaz(QStringLiteral("GET"), EPostaAyarDosyasi(), EPostaAyarBolumu(),
                          QString::fromLatin1(ad));
    }
    // The port is left unset on purpose of the tests that use this: they expect the save to fill
    // in 587.
    static EPostaAyarlari dolu()
    {
        EPostaAyarlari a;
        a.smtp = QStringLiteral("smtp.okul.example");
        a.adSoyad = QStringLiteral("Okul İdaresi");
        a.eMail = QStringLiteral("idare@okul.example");
        a.kullaniciAdi = QStringLiteral("idare");
        a.sifre = QStringLiteral("Gizli Şifre 42!");
        a.smtpAuth = true;
        a.ssl = true;
        return a;
    }
};

// The default port appears only on saving. The empty window shows no port, and after OK the file
// holds 587 although the field was never filled.
TEST_F(EPostaAyarlariTesti, MissingFileOpensEmptyAndSavesTheDefaultPort)
{
    Frm_EMailProperties pencere;
    EXPECT_EQ(pencere.windowTitle(), QStringLiteral("E-Mail Bilgileri"));
    for (const char* ad :
         {"Txt_Smtp", "Txt_AdSoyad", "Txt_EMail", "Txt_UserName", "Txt_User_Pass", "Txt_Smtp_Port"})
        EXPECT_EQ(bul<QLineEdit>(pencere, ad)->text(), QString()) << ad;
    EXPECT_FALSE(bul<QCheckBox>(pencere, "chkSSL")->isChecked());

    bul<QLineEdit>(pencere, "Txt_Smtp")->setText(QStringLiteral("smtp.okul.example"));
    bul<QLineEdit>(pencere, "Txt_AdSoyad")->setText(QStringLiteral("Okul"));
    bul<QLineEdit>(pencere, "Txt_EMail")->setText(QStringLiteral("okul@okul.example"));
    bul<QCheckBox>(pencere, "chkKemruMail")->setChecked(true);
    bul<QPushButton>(pencere, "Cmd_Ok")->click();
    EXPECT_EQ(pencere.result(), QDialog::Accepted);
    EXPECT_EQ(anahtar("SMTPPort"), QStringLiteral("587"));
    EXPECT_EQ(anahtar("KemruEMAIL"), QStringLiteral("1"));
    EXPECT_EQ(anahtar("SSLkullan"), QStringLiteral("0"));
    // An empty password stays empty in the file and is not turned into a protected text.
    EXPECT_EQ(anahtar("UserPass"), QString());
}

TEST_F(EPostaAyarlariTesti, PasswordIsStoredProtectedAndShownMaskedOnReopening)
{
    ASSERT_EQ(EPostaAyarlariKaydet(dolu()), EPostaKayitSonucu::Kaydedildi);
    const QByteArray icerik = dosya();
    EXPECT_FALSE(icerik.contains(QStringLiteral("Gizli Şifre 42!").toUtf8()));
    // The first word is searched for by itself, so that a password stored only in part would be
    // noticed too.
    EXPECT_FALSE(icerik.contains("Gizli"));
    // The prefix marks a protected value; text without it, as in the test of the older clear
    // password below, is taken as it stands.
    EXPECT_TRUE(anahtar("UserPass").startsWith(QStringLiteral("NVS1:")));

    struct stat bilgi {};
    // The key lies in a file of its own, which only its owner may read and write. With wider
    // permissions other accounts on the machine could undo the protection.
    ASSERT_EQ(::stat(QFile::encodeName(EPostaAnahtarDosyasi()).constData(), &bilgi), 0);
    EXPECT_EQ(bilgi.st_mode & 0777, 0600u);

    Frm_EMailProperties pencere;
    auto* sifre = bul<QLineEdit>(pencere, "Txt_User_Pass");
    EXPECT_EQ(sifre->text(), QStringLiteral("Gizli Şifre 42!"));
    EXPECT_EQ(sifre->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(bul<QCheckBox>(pencere, "chkSMTPAuth")->isChecked());
    EXPECT_EQ(bul<QLineEdit>(pencere, "Txt_Smtp_Port")->text(), QStringLiteral("587"));

    // Two saves of the same password give different texts (a fresh nonce each time).
    const QString ilk = anahtar("UserPass");
    ASSERT_EQ(EPostaAyarlariKaydet(dolu()), EPostaKayitSonucu::Kaydedildi);
    // Because equal passwords give unequal texts, stored values cannot be compared to find out
    // whether a password has changed; they have to be read back.
    EXPECT_NE(anahtar("UserPass"), ilk);
}

TEST_F(EPostaAyarlariTesti, OlderClearPasswordIsShownAndProtectedAtTheNextSave)
{
    // The values are written straight to the file, past the normal save, which would have
    // protected the password.
    const QString yol = EPostaAyarDosyasi();
    for (const auto& [k, v] : {std::pair{"SMTP", "smtp.eski.example"},
                               {"AdSoyad", "Eski"},
                               {"E-Mail", "eski@eski.example"},
                               {"UserPass", "eskiSifre"}})
        ASSERT_TRUE(
            IniDegeriYaz(yol, EPostaAyarBolumu(), QString::fromLatin1(k), QString::fromLatin1(v)));
    SifreDurumu durum{};
    EXPECT_EQ(EPostaAyarlariOku(&durum).sifre, QStringLiteral("eskiSifre"));
    // The status tells the caller how the password was found, since the returned text is the same
    // for a clear and for a protected one.
    EXPECT_EQ(durum, SifreDurumu::AcikMetin);

    Frm_EMailProperties pencere;
    EXPECT_EQ(bul<QLineEdit>(pencere, "Txt_User_Pass")->text(), QStringLiteral("eskiSifre"));
    // OK is pressed without any edit: saving the loaded settings is enough to replace the clear
    // text.
    bul<QPushButton>(pencere, "Cmd_Ok")->click();
    EXPECT_FALSE(dosya().contains("eskiSifre"));
    EXPECT_EQ(EPostaAyarlariOku(&durum).sifre, QStringLiteral("eskiSifre"));
    EXPECT_EQ(durum, SifreDurumu::Korunmus);
}

TEST_F(EPostaAyarlariTesti, PasswordOfAnotherKeyIsNotShown)
{
    ASSERT_EQ(EPostaAyarlariKaydet(dolu()), EPostaKayitSonucu::Kaydedildi);
    // Without its key file the stored password can no longer be decrypted. The reader must report
    // this and return an empty password, not the protected text, while the other settings still
    // load.
    ASSERT_TRUE(QFile::remove(EPostaAnahtarDosyasi()));
    SifreDurumu durum{};
    const EPostaAyarlari a = EPostaAyarlariOku(&durum);
    EXPECT_EQ(durum, SifreDurumu::Cozulemedi);
    EXPECT_EQ(a.sifre, QString());
    EXPECT_EQ(a.smtp, QStringLiteral("smtp.okul.example"));
}

// The server name decides whether the rest is read. With SMTP empty, the name and the SSL flag in
// the file are ignored, and the port stays empty instead of becoming 587.
TEST_F(EPostaAyarlariTesti, EmptyServerNameLoadsNothingElse)
{
    const QString yol = EPostaAyarDosyasi();
    ASSERT_TRUE(IniDegeriYaz(yol, EPostaAyarBolumu(), QStringLiteral("SMTP"), QString()));
    ASSERT_TRUE(
        IniDegeriYaz(yol, EPostaAyarBolumu(), QStringLiteral("AdSoyad"), QStringLiteral("X")));
    ASSERT_TRUE(
        IniDegeriYaz(yol, EPostaAyarBolumu(), QStringLiteral("SSLkullan"), QStringLiteral("1")));
    const EPostaAyarlari a = EPostaAyarlariOku();
    EXPECT_EQ(a.adSoyad, QString());
    EXPECT_FALSE(a.ssl);
    EXPECT_EQ(a.port, QString());
}

TEST_F(EPostaAyarlariTesti, ChecksComeInOrderAndWriteNothing)
{
    struct Durum {
        bool smtp, ad, adres;
        EPostaKayitSonucu sonuc;
        const char* odak;
    };
    // The first missing field in the order server, name, address decides the result. In the second
    // case only the server is missing; in the first all three are, and it still wins.
    const Durum durumlar[] = {
        {false, false, false, EPostaKayitSonucu::SmtpBos, "Txt_Smtp"},
        {false, true, true, EPostaKayitSonucu::SmtpBos, "Txt_Smtp"},
        {true, false, false, EPostaKayitSonucu::AdSoyadBos, "Txt_AdSoyad"},
        {true, true, false, EPostaKayitSonucu::EMailBos, "Txt_EMail"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.odak);
        // Messages of the previous case are dropped so that the count of exactly one below holds
        // for each case.
        m_dialogs.clear();
        Frm_EMailProperties pencere;
        // The window has to be shown, because the test looks at its visibility after the refused
        // OK.
        pencere.show();
        // Two blanks instead of an empty text: a server name made of spaces counts as missing.
        bul<QLineEdit>(pencere, "Txt_Smtp")
            ->setText(d.smtp ? QStringLiteral("s") : QStringLiteral("  "));
        bul<QLineEdit>(pencere, "Txt_AdSoyad")->setText(d.ad ? QStringLiteral("a") : QString());
        bul<QLineEdit>(pencere, "Txt_EMail")->setText(d.adres ? QStringLiteral("e") : QString());
        bul<QPushButton>(pencere, "Cmd_Ok")->click();
        ASSERT_EQ(m_dialogs.messages().size(), 1);
        const ui::Message& m = m_dialogs.lastMessage().message;
        EXPECT_EQ(m.text, EPostaEksikMesaji(d.sonuc));
        EXPECT_EQ(m.title, QStringLiteral("Kemru"));
        EXPECT_EQ(m.icon, ui::Icon::Information);
        // After a refusal the window stays open with the focus on the field that has to be filled
        // in.
        EXPECT_EQ(pencere.focusWidget(), bul<QLineEdit>(pencere, d.odak));
        EXPECT_TRUE(pencere.isVisible());
        EXPECT_FALSE(QFile::exists(EPostaAyarDosyasi()));
        pencere.hide();
    }
    EXPECT_EQ(EPostaEksikMesaji(EPostaKayitSonucu::SmtpBos),
              QStringLiteral("E-Mail'inizin yerine ulaşması için SMTP Server adını doğru olarak "
                             "girmeniz gerekir."));
    EXPECT_EQ(EPostaEksikMesaji(EPostaKayitSonucu::AdSoyadBos),
              QStringLiteral("E-Mail'inizin yerine ulaşması için Adınız ve Soyadınızı giriniz."));
    EXPECT_EQ(EPostaEksikMesaji(EPostaKayitSonucu::EMailBos),
              QStringLiteral("E-Mail'inizin yerine ulaşması için E-Mail adresinizi giriniz."));
}

TEST_F(EPostaAyarlariTesti, WithoutTheWriteRightTheFileStaysAsItWas)
{
    // Saved while the right is still there, so that there is a file to compare. The later byte
    // comparison is strict: a fresh nonce would change the file even if the same settings were
    // written again.
    ASSERT_EQ(EPostaAyarlariKaydet(dolu()), EPostaKayitSonucu::Kaydedildi);
    const QByteArray onceki = dosya();
    oturum().gYazmaHakki = false;
    EPostaAyarlari a = dolu();
    a.smtp = QStringLiteral("baska.example");
    EXPECT_EQ(EPostaAyarlariKaydet(a), EPostaKayitSonucu::YetkiYok);
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(dosya(), onceki);
}

} // namespace
} // namespace nuvri::test
