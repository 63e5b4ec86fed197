// The three mail windows, driven as a clerk drives them, against the local servers.
#include "core/startup/PencereKaydi.h"
#include "messaging/MesajPencereleri.h"
#include "messaging/mail/EPostaListesi.h"
#include "messaging/mail/EPostaPencereleri.h"
#include "messaging/mail/Frm_Email.h"
#include "messaging/mail/Frm_TopluEMail.h"
#include "messaging/mail/frmEmail_gonder.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/school/EPostaAyarlari.h"
#include "tests/messaging/EPostaTestOrtami.h"

#include "core/lib/IniFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace nuvri::test {
namespace {

QStringList ogeler(QListWidget* liste)
{
    QStringList out;
    for (int i = 0; i < liste->count(); ++i)
        out << liste->item(i)->text();
    return out;
}

// A file that cannot be opened reads as an empty text.
QString dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class EPostaPencereTesti : public EPostaTesti {
protected:
    // Appends a row and fills the columns an opener supplies: 3 name, 4 address, 5 file, 6
    // subject. Column 1 (the state) and column 2 (the tick) are left untouched.
    void satirEkle(grid::SpreadGrid* g, const QString& ad, const QString& adres, const QString& dosya, const QString& konu)
    {
        // Rows count from 1, so the new row's number equals the new row count; the grid is
        // enlarged before the cells are written.
        const int s = g->maxRows() + 1;
        g->setMaxRows(s);
        g->setText(s, 3, ad);
        g->setText(s, 4, adres);
        g->setText(s, 5, dosya);
        g->setText(s, 6, konu);
    }
};

// Sends five rows of which two cannot go: row 2 has an address with a one-label domain and row 4
// has no file. The rest must still be sent, and the window must stay open with the reason.
TEST_F(EPostaPencereTesti, BulkWindowSendsTheGoodRowsAndStaysOpenAfterAFailure)
{
    hesapYaz(QString()); // an empty port, which the bulk window reads as 587 ...
    IniDegeriYaz(EPostaAyarDosyasi(), EPostaAyarBolumu(), QStringLiteral("SMTPPort"),
                 QString::number(s_smtp->startTlsPort())); // ... so the account names the test port
    const QString d1 = dosyaYaz(QStringLiteral("Ayşe Yılmaz.pdf"), "bir");
    const QString d2 = dosyaYaz(QStringLiteral("Bora.pdf"), "iki");
    const QString d3 = dosyaYaz(QStringLiteral("Cem Öz.pdf"), "üç");
    // Large enough to show that a long attachment arrives whole: 70000 bytes become 93336
    // characters in Base64.
    const QString d5 = dosyaYaz(QStringLiteral("Ece.pdf"), QByteArray(70000, 'e'));

    Frm_TopluEMail pencere;
    pencere.show();
    grid::SpreadGrid* g = pencere.vaSpread1();
    // Drops the rows the window starts with, so that the rows added below are numbered 1 to 5.
    g->setMaxRows(0);
    const QString konu = QStringLiteral("Devamsızlık Bildirme Formu");
    satirEkle(g, QStringLiteral("Ayşe Yılmaz"), QStringLiteral("ayse@okul.com.tr"), d1, konu);
    satirEkle(g, QStringLiteral("Bora Kaya"), QStringLiteral("bora@okul"), d2, konu);
    satirEkle(g, QStringLiteral("Cem Öz"), QStringLiteral("cem@okul.com.tr"), d3, konu);
    satirEkle(g, QStringLiteral("Deniz Ak"), QStringLiteral("deniz@okul.com.tr"), QString(), konu);
    satirEkle(g, QStringLiteral("Ece Su"), QStringLiteral("ece@okul.com.tr"), d5, konu);
    for (int s = 1; s <= 5; ++s)
        EXPECT_FALSE(g->isChecked(s, 2)) << s; // the opener's rows arrive unticked

    // Command3_0 ticks the rows and Command2 sends the ticked ones. The whole run is over when the
    // second click returns, so the messages can be counted at once.
    bul<QPushButton>(pencere, "Command3_0")->click();
    bul<QPushButton>(pencere, "Command2")->click();

    const QList<QJsonObject> gelen = gelenler();
    ASSERT_EQ(gelen.size(), 3);
    const std::pair<QString, QByteArray> beklenen[] = {
        {QStringLiteral("ayse@okul.com.tr"), "bir"}, {QStringLiteral("cem@okul.com.tr"), "üç"},
        {QStringLiteral("ece@okul.com.tr"), QByteArray(70000, 'e')}};
    // Messages arrive in row order, one per good row, with the row's subject and file and no text
    // of their own.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gelen[i][u"rcpt_tos"].toArray(), QJsonArray({beklenen[i].first}));
        EXPECT_EQ(gelen[i][u"subject"].toString(), konu);
        EXPECT_EQ(gelen[i][u"body"].toString().trimmed(), QString());
        ASSERT_EQ(gelen[i][u"attachments"].toArray().size(), 1);
        EXPECT_EQ(ekVerisi(gelen[i], 0), beklenen[i].second);
    }
    // Column 1 holds the outcome: "3" for sent, "2" for failed, empty for a row that was passed
    // over.
    EXPECT_EQ(g->text(1, 1), QStringLiteral("3"));
    EXPECT_EQ(g->text(2, 1), QStringLiteral("2"));
    EXPECT_EQ(g->text(3, 1), QStringLiteral("3"));
    EXPECT_EQ(g->text(4, 1), QString()); // skipped, never marked as being sent
    EXPECT_EQ(g->text(5, 1), QStringLiteral("3"));
    EXPECT_FALSE(g->picture(2, 1).isNull());
    EXPECT_EQ(pencere.gonderilenSayisi(), 3);
    // The total counts all five rows, the failed and the skipped one included, so it need not
    // match the number sent.
    EXPECT_EQ(pencere.toplamSayisi(), 5);
    EXPECT_EQ(bul<QLabel>(pencere, "Lbl_Gonderilen")->text(), QStringLiteral("3"));
    EXPECT_EQ(bul<QLabel>(pencere, "Lbl_Toplam")->text(), QStringLiteral("5"));
    const QStringList durum = ogeler(bul<QListWidget>(pencere, "Lst_Status"));
    EXPECT_TRUE(durum.contains(QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\r\n"
                                              "Hatalı E-Posta Adresi !!")))
        << durum.join(u'|').toStdString();
    EXPECT_EQ(durum.count(QStringLiteral("Gönderme Tamamlandı...")), 3);
    // The status list is visible to the user, so the account's password must not show up in it.
    for (const QString& satir : durum)
        EXPECT_FALSE(satir.contains(sifre()));

    // It does not close itself: the failed row and its reason stay for the user.
    bekle(Frm_TopluEMail::kKapanmaBeklemesiMs + 300);
    EXPECT_TRUE(pencere.isVisible());
    EXPECT_TRUE(bul<QPushButton>(pencere, "Command1")->isEnabled());
}

TEST_F(EPostaPencereTesti, OpenersFillTheBulkWindowThroughTheRegistryAndItClosesAfterAGoodRun)
{
    hesapYaz();
    // SetUp emptied the registry, so the windows have to be registered before an opener can find
    // them.
    MesajPencereleriniKaydet();
    for (const char* ad : {"Frm_TopluEMail", "frmEmail_gonder", "Frm_Email"})
        EXPECT_TRUE(PencereKayitliMi(QString::fromLatin1(ad))) << ad;
    const QString d1 = dosyaYaz(QStringLiteral("a.pdf"), "a");
    QStringList gorulen;
    // TopluEMailGoster blocks until its window closes, so the clerk's part is queued beforehand
    // and runs inside the modal event loop. Capturing locals by reference works because the call
    // does not return before that.
    QTimer::singleShot(0, [&] {
        auto* pencere = qobject_cast<Frm_TopluEMail*>(QApplication::activeModalWidget());
        ASSERT_NE(pencere, nullptr);
        grid::SpreadGrid* g = pencere->vaSpread1();
        for (int s = 1; s <= g->maxRows(); ++s)
            gorulen << g->text(s, 2) + u'|' + g->text(s, 3) + u'|' + g->text(s, 4);
        // Ticks the first row only. The second stays at "0", is not sent and does not count as a
        // failure, so the window still closes by itself.
        g->setText(1, 2, QStringLiteral("1"));
        pencere->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    ASSERT_TRUE(TopluEMailGoster(nullptr, {{QStringLiteral("Ali Veli"), QStringLiteral("ali@okul.com.tr"), d1,
                                            QStringLiteral("FORM 8/A")},
                                           {QStringLiteral("Can"), QStringLiteral("can@okul.com.tr"), d1,
                                            QStringLiteral("FORM 8/A")}}));
    // Returned: the window closed itself after the run.
    EXPECT_EQ(gorulen, QStringList({QStringLiteral("0|Ali Veli|ali@okul.com.tr"), QStringLiteral("0|Can|can@okul.com.tr")}));
    const QList<QJsonObject> gelen = gelenler();
    ASSERT_EQ(gelen.size(), 1);
    EXPECT_EQ(gelen[0][u"subject"].toString(), QStringLiteral("FORM 8/A"));
}

// Runs the same row twice through the web service, accepted the first time and refused the second,
// with a new window each time so that the counters start at zero.
TEST_F(EPostaPencereTesti, BulkWindowThroughTheMakersService)
{
    hesapYaz(QStringLiteral("*"), true);
    servisYaz();
    const QString d1 = dosyaYaz(QStringLiteral("a.pdf"), "a");
    for (const bool kabul : {true, false}) {
        SCOPED_TRACE(kabul);
        // The service's answer decides the outcome: 1 means taken, 0 means refused, although the
        // web request itself succeeds both times.
        s_http->setAnswer(kabul ? QByteArray("<SendEmailResult>1</SendEmailResult>") : QByteArray("<SendEmailResult>0</SendEmailResult>"));
        Frm_TopluEMail pencere;
        grid::SpreadGrid* g = pencere.vaSpread1();
        satirEkle(g, QStringLiteral("Ali"), QStringLiteral("ali@okul.com.tr"), d1, QStringLiteral("Konu"));
        g->setText(1, 2, QStringLiteral("1"));
        bul<QPushButton>(pencere, "Command2")->click();
        EXPECT_EQ(g->text(1, 1), kabul ? QStringLiteral("3") : QStringLiteral("2"));
        EXPECT_EQ(pencere.gonderilenSayisi(), kabul ? 1 : 0);
        // The refusal must be listed in the refused run and must be absent from the accepted one.
        EXPECT_EQ(ogeler(bul<QListWidget>(pencere, "Lst_Status")).join(u'|').contains(QStringLiteral("Servis iletiyi kabul etmedi.")), !kabul);
    }
    // One request per run, counted from the mark SetUp took. The mail server must have received
    // nothing, even though the account is complete.
    EXPECT_EQ(s_http->requests().size() - m_oncekiIstek, 2);
    EXPECT_TRUE(gelenler().isEmpty());
}

// Follows one opener through success, a missing file and a refused login. The message and dialog
// counts run on through all three parts.
TEST_F(EPostaPencereTesti, SendAFileReturnsItsOutcome)
{
    hesapYaz();
    MesajPencereleriniKaydet();
    const QString dosya = dosyaYaz(QStringLiteral("İşletme Devamsızlıkları.xls"), "xls-icerik");
    const DosyaGonderimSonucu gitti =
        EPostaIleDosyaGonder(nullptr, dosya, QStringLiteral("isletme@firma.com.tr"), QStringLiteral("Isletme Devamsizliklari"));
    // The call returns after the sending is finished, so the result and the server's copy can be
    // compared without waiting. Success brings up no dialog.
    EXPECT_TRUE(gitti.gonderildi);
    EXPECT_EQ(gitti.sonuc, QStringLiteral("Gönderildi"));
    ASSERT_EQ(gelenler().size(), 1);
    EXPECT_EQ(gelenler()[0][u"subject"].toString(), QStringLiteral("Isletme Devamsizliklari"));
    EXPECT_EQ(ekVerisi(gelenler()[0], 0), QByteArray("xls-icerik"));
    EXPECT_TRUE(m_dialogs.messages().isEmpty());

    // No file: refused, told, and nothing sent.
    const DosyaGonderimSonucu dosyasiz =
        EPostaIleDosyaGonder(nullptr, m_kok.file(QStringLiteral("yok.xls")), QStringLiteral("isletme@firma.com.tr"), QStringLiteral("K"));
    // yok.xls was never created. The returned reason and the dialog's text must agree, so the
    // caller and the user learn the same thing.
    EXPECT_FALSE(dosyasiz.gonderildi);
    EXPECT_EQ(dosyasiz.sonuc, QStringLiteral("EPosta'ya eklenecek dosya bulunamadı."));
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(dosyasiz.sonuc));

    // The server refuses the login: the reason comes back, without the password.
    EPostaAyarlari a = EPostaAyarlariOku();
    // Changes the password alone in the account read back, so server and port still fit and the
    // login is what fails.
    a.sifre = QStringLiteral("yanlış-şifre");
    ASSERT_EQ(EPostaAyarlariKaydet(a), EPostaKayitSonucu::Kaydedildi);
    const DosyaGonderimSonucu reddedildi =
        EPostaIleDosyaGonder(nullptr, dosya, QStringLiteral("isletme@firma.com.tr"), QStringLiteral("K"));
    EXPECT_FALSE(reddedildi.gonderildi);
    EXPECT_TRUE(reddedildi.sonuc.contains(QStringLiteral("kullanıcı adını veya şifreyi kabul etmedi"))) << reddedildi.sonuc.toStdString();
    EXPECT_FALSE(reddedildi.sonuc.contains(QStringLiteral("yanlış-şifre")));
    // Two dialogs in total: one for the missing file, one for the refused login. The single
    // message is still the one from the first part.
    EXPECT_EQ(m_dialogs.messages().size(), 2);
    EXPECT_EQ(gelenler().size(), 1);
}

class AracMenusuPosta : public EPostaPencereTesti {
protected:
    // Writes the support address before a test creates Frm_Email, since the window offers it as
    // the first recipient.
    void SetUp() override
    {
        EPostaPencereTesti::SetUp();
        IniDegeriYaz(m_kok.file(QStringLiteral("Nuvri.ini")), QStringLiteral("Uretici"), QStringLiteral("DestekPostasi"),
                     QStringLiteral("destek@uretici.com.tr"));
    }
    void ac(Frm_Email& p)
    {
        p.show();
        // Lets the event loop handle what showing the window has queued before a test reads its
        // fields.
        bekle(50);
    }
};

TEST_F(AracMenusuPosta, SendsToEveryAddressAndRemembersTheRecipient)
{
    hesapYaz();
    // Both names are stored before the window is created, because it fills its name list from
    // them; hence the count of 2 below.
    EPostaListesineYaz(QStringLiteral("Müdür Yardımcısı"), QStringLiteral("mdy@okul.com.tr"));
    EPostaListesineYaz(QStringLiteral("Eski"), QStringLiteral("x"));
    Frm_Email p;
    ac(p);
    auto* gonderen = bul<QComboBox>(p, "Com_AdSoyad");
    auto* kime = bul<QLineEdit>(p, "Txt_Kime");
    auto* gonder = bul<QPushButton>(p, "Cmd_Send");
    // The box starts with the account's own address, which is not one of the two remembered names.
    EXPECT_EQ(gonderen->currentText(), QStringLiteral("idare@okul.com.tr"));
    EXPECT_EQ(gonderen->count(), 2);
    EXPECT_EQ(kime->text(), QStringLiteral("destek@uretici.com.tr"));
    EXPECT_TRUE(gonder->isEnabled());

    // The button only looks for an "@": "ogretmen" disables it, "ogretmen@" enables it. This is
    // looser than the full address check, which would reject the second text too.
    kime->setText(QStringLiteral("ogretmen"));
    EXPECT_FALSE(gonder->isEnabled());
    kime->setText(QStringLiteral("ogretmen@"));
    EXPECT_TRUE(gonder->isEnabled());
    // Emits the signal directly, as if the clerk had picked the name from the list. A known name
    // fills in its address; an unknown one empties the recipient and thereby disables the button.
    gonderen->textActivated(QStringLiteral("Müdür Yardımcısı"));
    EXPECT_EQ(kime->text(), QStringLiteral("mdy@okul.com.tr"));
    gonderen->textActivated(QStringLiteral("Yok Böyle"));
    EXPECT_EQ(kime->text(), QString());
    EXPECT_FALSE(gonder->isEnabled());

    // The text in this box is the name under which the recipient will be remembered. Setting it
    // does not emit textActivated, so the recipient is not looked up again.
    gonderen->setEditText(QStringLiteral("idare@okul.com.tr"));
    kime->setText(QStringLiteral("a@okul.com.tr;b@okul.com.tr"));
    bul<QLineEdit>(p, "Txt_Konu")->setText(QStringLiteral("Toplantı"));
    bul<QLineEdit>(p, "Txt_Dosya")->setText(dosyaYaz(QStringLiteral("gündem.pdf"), "gündem"));
    // The second line is too long for mail: its 1200 letters must arrive as 998 + 202, as the body
    // check below shows.
    bul<QPlainTextEdit>(p, "Txt_Mesaj")->setPlainText(QStringLiteral("Sayın öğretmenler,\n") + QString(1200, u'z'));
    gonder->click();

    const QList<QJsonObject> gelen = gelenler();
    // Two addresses in one field become two messages with one recipient each, in the order typed.
    ASSERT_EQ(gelen.size(), 2);
    EXPECT_EQ(gelen[0][u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("a@okul.com.tr")}));
    EXPECT_EQ(gelen[1][u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("b@okul.com.tr")}));
    EXPECT_EQ(gelen[1][u"subject"].toString(), QStringLiteral("Toplantı"));
    EXPECT_EQ(gelen[1][u"body"].toString().split(u'\n').mid(0, 3),
              QStringList({QStringLiteral("Sayın öğretmenler,"), QString(998, u'z'), QString(202, u'z')}));
    EXPECT_EQ(ekVerisi(gelen[1], 0), QByteArray("gündem"));
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"));
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_FALSE(p.isVisible());
    // The recipient text is remembered as typed, with both addresses in one entry, under the name
    // in the sender box.
    EXPECT_EQ(EPostaListesiAdresi(QStringLiteral("idare@okul.com.tr")), QStringLiteral("a@okul.com.tr;b@okul.com.tr"));
}

// Makes two attempts from the same open window, first with an unreadable port and then with a
// wrong password. Neither may deliver anything, and neither password may appear in a text the
// program shows or stores.
TEST_F(AracMenusuPosta, SaysWhyNothingWentAndKeepsThePasswordToItself)
{
    hesapYaz(QStringLiteral("yirmibeş"));
    Frm_Email p;
    ac(p);
    bul<QComboBox>(p, "Com_AdSoyad")->setEditText(QStringLiteral("Veli Bey"));
    bul<QLineEdit>(p, "Txt_Kime")->setText(QStringLiteral("veli@aile.com"));
    bul<QPushButton>(p, "Cmd_Send")->click();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    // The message quotes the port as stored, so the user can see which setting is wrong.
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(QStringLiteral("\"yirmibeş\""))) << m_dialogs.lastMessage().message.text.toStdString();
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(gelenler().isEmpty());
    // The recipient is remembered although the attempt failed, so it need not be typed again.
    EXPECT_EQ(EPostaListesiAdresi(QStringLiteral("Veli Bey")), QStringLiteral("veli@aile.com"));

    // The server refuses the login: told, and the password is nowhere to be read.
    hesapYaz();
    // The port is valid again by now; the wrong password is the only thing left to fail, and the
    // window is used as it stands.
    EPostaAyarlari a = EPostaAyarlariOku();
    a.sifre = QStringLiteral("Yanlış Şifre 9");
    ASSERT_EQ(EPostaAyarlariKaydet(a), EPostaKayitSonucu::Kaydedildi);
    bul<QPushButton>(p, "Cmd_Send")->click();
    ASSERT_EQ(m_dialogs.messages().size(), 2);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.startsWith(QStringLiteral(" MAİL GÖNDERİLEMEDİ. \r\n\r\n")));
    EXPECT_EQ(p.result(), QDialog::Rejected);
    const QStringList durum = ogeler(bul<QListWidget>(p, "List1"));
    EXPECT_EQ(durum.last(), QStringLiteral("MAİL GÖNDERİLEMEDİ."));
    // Gathers the places a password could leak into: the status list, the dialogs of both
    // attempts, the file of remembered recipients and the account file. The account file does hold
    // the password, but in protected form, so the plain text must not be found there.
    QStringList gorulen = durum;
    for (const auto& m : m_dialogs.messages())
        gorulen << m.message.text;
    gorulen << dosyaIcerigi(EPostaListesiDosyasi()) << dosyaIcerigi(EPostaAyarDosyasi());
    for (const QString& metin : gorulen) {
        EXPECT_FALSE(metin.contains(QStringLiteral("Yanlış Şifre 9"))) << metin.toStdString();
        EXPECT_FALSE(metin.contains(sifre())) << metin.toStdString();
    }
    EXPECT_TRUE(gelenler().isEmpty());
}

} // namespace
} // namespace nuvri::test
