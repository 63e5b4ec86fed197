// The send window and the settings window, driven as a clerk would, and the printed side lists.
#include "tests/messaging/sms/SmsTestOrtami.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "messaging/MesajPencereleri.h"
#include "messaging/sms/Frm_SMSSabitBilgiler.h"
#include "messaging/sms/Frm_SendSms.h"
#include "messaging/sms/MetinGizle.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsListeRaporlari.h"
#include "messaging/sms/SmsMesajKutulari.h"
#include "messaging/sms/SmsMetinleri.h"
#include "messaging/sms/SmsVeritabani.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace nuvri::test {

namespace {

// Looks a child up by object name and type, so the strings in these tests have to match the names
// the windows give their widgets. A miss is reported with the name, but the test isn't stopped and
// null is returned.
template <typename T> T* bul(QWidget* pencere, const char* ad)
{
    T* w = pencere->findChild<T*>(QString::fromLatin1(ad));
    EXPECT_NE(w, nullptr) << ad;
    return w;
}

// Runs `adim` on the send window once it is on the screen, then closes it with "Çı&kış".
void pencereAcikken(const std::function<void(Frm_SendSms*)>& adim)
{
    // The window runs its own modal loop, so the step is queued first and fires once that loop is
    // running. Callers therefore call this before they open the window. The function is captured
    // by value because this call has returned by the time it runs.
    QTimer::singleShot(0, [adim] {
        auto* p = qobject_cast<Frm_SendSms*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        adim(p);
        // The click ends the modal loop, and without it the opening call wouldn't return. An
        // ASSERT that fails inside the step leaves only the step, so the window is still closed.
        p->findChild<QPushButton*>(QStringLiteral("Cmd_Exit"))->click();
    });
}

void ogrenciEkle(int i, const QString& mesaj = QString())
{
    // The call without a list argument adds to the program's shared list, which the send window
    // takes over. One digit is appended to the phone number, so i has to stay between 0 and 9 to
    // keep ten digits.
    SMSListesineEkle(QString::number(100 + i), QStringLiteral("Öğrenci%1").arg(i), QStringLiteral("Şahin"),
                     QStringLiteral("10-B"), QStringLiteral("O"), QStringLiteral("532000000%1").arg(i),
                     mesaj.isEmpty() ? QStringLiteral("Veli toplantısı %1").arg(i) : mesaj, true, 6, {}, {});
}

// Types the characters into the widget as key presses.
void tusla(QWidget* w, const QString& metin)
{
    for (const QChar c : metin) {
        // The key code is 0 and the character travels in the event's text, which is what the edit
        // widgets insert. sendEvent delivers at once, so the widget can be checked straight after
        // the call.
        QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birak);
    }
}

// Records the addresses handed to the desktop's browser.
class AcilanAdresler : public QObject {
    Q_OBJECT
public:
    AcilanAdresler()
    {
        // QDesktopServices calls the slot by its name, so "ac" has to stay a slot of a Q_OBJECT
        // class, and the moc include at the end of the file is needed for it.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ac");
    }
    // The handler has to be removed before the object goes, or a later https address would be sent
    // to a destroyed receiver.
    ~AcilanAdresler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> adresler;
public Q_SLOTS:
    void ac(const QUrl& adres) { adresler << adres; }
};

} // namespace

using SmsPencereTesti = SmsTesti;

TEST_F(SmsPencereTesti, SendWindowSendsItsListAndStartsEmptyNextTime)
{
    // The packet size is set before the window opens because the title shows it.
    smsAyarlari().gSmsPaket = 50;
    ogrenciEkle(1);
    ogrenciEkle(2);
    pencereAcikken([this](Frm_SendSms* p) {
        EXPECT_EQ(p->windowTitle(), u"SMS Gönder - (50 mesaja göre gönderim)");
        EXPECT_EQ(bul<QLabel>(p, "Lbl_SMSCount")->text(), u"2");
        EXPECT_FALSE(bul<QPushButton>(p, "Cmd_KontoruOlmayanlar")->isVisible());
        EXPECT_EQ(p->vaSpread1()->maxRows(), 2);
        EXPECT_EQ(p->vaSpread1()->text(2, 2), u"Öğrenci2");
        // Sending finishes within the click, so the counters and the result column can be read on
        // the next lines.
        bul<QPushButton>(p, "Cmd_SendSMS")->click();
        EXPECT_EQ(bul<QLabel>(p, "Lbl_SMSGonderilen")->text(), u"2");
        EXPECT_EQ(bul<QLabel>(p, "Lbl_SMSGonderilemeyen")->text(), u"0");
        // Column 8, empty when a row is added to the list, holds 1 once that row has been sent.
        EXPECT_EQ(p->vaSpread1()->text(1, 8), u"1");
        EXPECT_EQ(p->vaSpread1()->text(2, 8), u"1");
        EXPECT_EQ(bul<QLabel>(p, "Panel1")->text(), u"Mesaj Gönderildi.");
        EXPECT_FALSE(bul<QPushButton>(p, "Cmd_SendSMS")->isEnabled());
        EXPECT_TRUE(bul<QWidget>(p, "Frame1")->isVisible());
        EXPECT_FALSE(bul<QWidget>(p, "Frame2")->isVisible());
    });
    EXPECT_TRUE(SMSGonderPenceresiAc(3, QStringLiteral("O"), QStringLiteral("PENCERE")));
    // Two rows fit in one packet of 50, so a single MULTIPLE request reaches the test gateway.
    ASSERT_EQ(gelenler().size(), 1);
    EXPECT_EQ(gelenler()[0].method, u"MULTIPLE");
    // The third argument of the opening call is stored as the run id of the log row; without it
    // the window makes its own id, as the second showing checks.
    EXPECT_EQ(smsDb().scalar(QStringLiteral("SELECT KayitID FROM SMSLog")).toString(), u"PENCERE");
    EXPECT_EQ(DolanSmsPenceresi(), nullptr);
    EXPECT_TRUE(smsAyarlari().gSmsDbAcik); // the caller had it open: the window leaves it so

    // The next showing starts empty: nothing to send, a total of 0, a new run id.
    pencereAcikken([](Frm_SendSms* p) {
        EXPECT_EQ(bul<QLabel>(p, "Lbl_SMSCount")->text(), u"0");
        bul<QPushButton>(p, "Cmd_SendSMS")->click();
        EXPECT_TRUE(p->SMSKayitID().startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    });
    // Clicking send on an empty list makes no request, and the opening call returns false.
    EXPECT_FALSE(SMSGonderPenceresiAc(3, QStringLiteral("O")));
    EXPECT_EQ(gelenler().size(), 1);
}

TEST_F(SmsPencereTesti, OneRowIsSentWithSendAndTheWindowOpensTheDatabaseItNeeds)
{
    // Closes the file which the previous test relied on being open, so that the window's own
    // opening and closing can be seen.
    SMSVeritabaniKapat(1);
    ogrenciEkle(1, QStringLiteral("Yarın okul tatil."));
    // Adding the row is enough to open the database again.
    EXPECT_TRUE(smsAyarlari().gSmsDbAcik);
    pencereAcikken([](Frm_SendSms* p) {
        // A single row switches the window to method 1, which goes out as SEND with the plain
        // message text instead of MULTIPLE.
        EXPECT_EQ(p->Method(), 1);
        bul<QPushButton>(p, "Cmd_SendSMS")->click();
    });
    EXPECT_TRUE(SMSGonderPenceresiAc(5, QStringLiteral("O")));
    ASSERT_EQ(gelenler().size(), 1);
    EXPECT_EQ(gelenler()[0].method, u"SEND");
    EXPECT_EQ(gelenler()[0].messages, u"Yarın okul tatil.");
    EXPECT_FALSE(smsAyarlari().gSmsDbAcik); // it opened the file, so it closed it
}

TEST_F(SmsPencereTesti, SideListsOfMissingPhonesAndMissingCredit)
{
    smsAyarlari().gKontoruBitenlereGonder = true;
    // Only the first of these three entries should be listed: the second ends in 1 instead of 2,
    // and the third has student number 0.
    smsAyarlari().gKontorsuzOgrenciler = {{101, QStringLiteral("Ahmet"), QStringLiteral("Kara"),
                                           QStringLiteral("10-B"), 2},
                                          {102, QStringLiteral("Zeynep"), QStringLiteral("Ak"), QStringLiteral("10-B"), 1},
                                          {0, QStringLiteral("Boş"), QString(), QString(), 2}};
    ogrenciEkle(1);
    SMSListesineEkle(QString(), QStringLiteral("Hasan Çelik"), QString(), QStringLiteral("<->"), QString(), QString(),
                     QStringLiteral("Nöbet listesi"), false, 0, QStringLiteral("Öğretmen"), QString());
    pencereAcikken([](Frm_SendSms* p) {
        auto* kontorsuz = bul<QPushButton>(p, "Cmd_KontoruOlmayanlar");
        EXPECT_TRUE(kontorsuz->isVisible());
        kontorsuz->click();
        EXPECT_TRUE(bul<QWidget>(p, "Fra_Kontorsuz")->isVisible());
        // While the side list is shown the main frame is disabled, so nothing can be sent behind
        // it. Command4 closes the list and enables the frame again.
        EXPECT_FALSE(bul<QWidget>(p, "Fra_Ana")->isEnabled());
        ASSERT_EQ(p->vaSpread3()->maxRows(), 1);
        EXPECT_EQ(p->vaSpread3()->text(1, 1), u"101");
        EXPECT_EQ(p->vaSpread3()->text(1, 5), u"Yetersiz Kontör");
        bul<QPushButton>(p, "Command4")->click();
        EXPECT_TRUE(bul<QWidget>(p, "Fra_Ana")->isEnabled());

        // The row without a phone belongs to a teacher, so both the button and the heading of the
        // list speak of teachers instead of students.
        const QString ogretmenler =
            QStringLiteral("Telefon Numarası Kayıtlı Olmadığı İçin Mesaj Gönderilemeyecek Öğretmenler");
        EXPECT_EQ(bul<QPushButton>(p, "Cmd_TelNoKayitsiz")->text(), ogretmenler);
        EXPECT_EQ(bul<QLabel>(p, "Lbl_FraBaslik")->text(), ogretmenler);
        EXPECT_EQ(p->vaSpread2()->maxRows(), 1);
        // A teacher has no student number, so the first column shows the title instead.
        EXPECT_EQ(p->vaSpread2()->text(1, 1), u"Öğretmen");
        EXPECT_EQ(p->vaSpread2()->text(1, 4), u"-");
    });
    SMSGonderPenceresiAc(3, QStringLiteral("O"));

    // Without the option the button stays hidden.
    smsAyarlari().gKontoruBitenlereGonder = false;
    ogrenciEkle(2);
    pencereAcikken([](Frm_SendSms* p) { EXPECT_FALSE(bul<QPushButton>(p, "Cmd_KontoruOlmayanlar")->isVisible()); });
    SMSGonderPenceresiAc(3, QStringLiteral("O"));
}

TEST_F(SmsPencereTesti, MessageBoxesCountDownInShortModeAndUpInLongMode)
{
    QWidget pencere;
    // The helpers work on any four widgets handed over in this struct, so no real window is
    // needed. The parent widget owns them and deletes them at the end.
    SmsMesajKutulari k{new QPlainTextEdit(&pencere), new QPlainTextEdit(&pencere), new QLabel(&pencere),
                       new QPushButton(&pencere)};
    const auto guncelle = [&k] { SMSSayaciGuncelle(k, true); };
    // Both boxes feed the same counter, because message and header share one limit.
    QObject::connect(k.Text1, &QPlainTextEdit::textChanged, guncelle);
    QObject::connect(k.Text2, &QPlainTextEdit::textChanged, guncelle);
    SMSMetinSiniriAyarla(k);
    k.Text2->setPlainText(QStringLiteral("Okul"));
    // A header alone is not a message, so the button stays disabled until Text1 has text.
    EXPECT_FALSE(k.Command2->isEnabled());
    k.Text1->setPlainText(QString(150, u'a'));
    // 159 - 150 for the message - 4 for "Okul" = 5 left. With 155 characters the counter reaches
    // 0.
    EXPECT_EQ(k.Label2->text(), u"5");
    EXPECT_TRUE(k.Command2->isEnabled());
    k.Text1->setPlainText(QString(155, u'a'));
    EXPECT_EQ(k.Label2->text(), u"0");
    // setPlainText leaves the cursor at the start, so it is moved to make the typed keys land
    // after the text.
    k.Text1->moveCursor(QTextCursor::End);
    tusla(k.Text1, QStringLiteral("b."));
    EXPECT_EQ(k.Text1->toPlainText(), QString(155, u'a') + u'.'); // at 0 only "." and Backspace pass
    k.Text1->setPlainText(QString(400, u'c'));
    // Text set by the program doesn't pass through the key filter, so the box has to cut it to its
    // limit separately.
    EXPECT_EQ(k.Text1->toPlainText().size(), kSmsKutuSiniri);  // the box keeps its limit
    // The header was stored while the box changed; this test makes no save call of its own.
    EXPECT_EQ(SMSBaslikOku(), u"Okul");

    smsAyarlari().gUzunMesaj = 1;
    // The limit has to be set again after the mode changes. With the short limit still in force
    // the 400 characters below would be cut.
    SMSMetinSiniriAyarla(k);
    k.Text1->setPlainText(QString(400, u'c'));
    // Long mode adds instead of subtracting: 400 + 4 = 404, and a typed letter is still accepted.
    EXPECT_EQ(k.Label2->text(), u"404");
    tusla(k.Text1, QStringLiteral("d"));
    EXPECT_EQ(k.Text1->toPlainText().size(), 401);
}

TEST(SmsYanListeleri, PrintTitleSubtitleAndOneNumberedLinePerRow)
{
    // The title is passed with a blank at each end and is expected without them on the page. An
    // empty surname and a "-" for the class are ordinary input here.
    SmsYanListeRaporu telefonsuz({{QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                                   QStringLiteral("9-A"), QStringLiteral("Toplantı")},
                                  {QStringLiteral("Öğretmen"), QStringLiteral("Hasan Çelik"), QString(),
                                   QStringLiteral("-"), QStringLiteral("Nöbet")}},
                                 QStringLiteral(" Telefon Numarası Kayıtlı Olmadığı İçin Mesaj Gönderilemeyecek "
                                                "Öğrenciler "),
                                 QStringLiteral("Veli Cep Telefonuna"));
    // The report gets the layout by name and the rows through a pointer, so the data object has to
    // outlive run().
    report::Report rapor(MesajRaporDuzeni(QStringLiteral("AR_TelefonuKayitli_Olmayanlar")), &telefonsuz);
    const report::Document sayfalar = rapor.run();
    ASSERT_EQ(sayfalar.pageCount(), 1);
    const report::Page& s = sayfalar.page(0);
    EXPECT_EQ(s.margins.left, 500);
    EXPECT_EQ(s.find(QStringLiteral("FldBaslik"))->text,
              u"Telefon Numarası Kayıtlı Olmadığı İçin Mesaj Gönderilemeyecek Öğrenciler");
    EXPECT_EQ(s.find(QStringLiteral("FldAltBaslik"))->text, u"Veli Cep Telefonuna");
    // A field of the detail line occurs once per row, so index 1 is the second row, and its number
    // is counted by the report, not supplied in the data.
    const auto siralar = s.findAll(QStringLiteral("FldSira"));
    ASSERT_EQ(siralar.size(), 2u);
    EXPECT_EQ(siralar[1]->text, u"2");
    EXPECT_EQ(s.findAll(QStringLiteral("FldAdSoyad"))[0]->text, u"Ali Kaya");
    EXPECT_EQ(s.findAll(QStringLiteral("FldMesaj"))[1]->text, u"Nöbet");

    // The subtitle can be left out, as this list does.
    SmsYanListeRaporu kontorsuz({{QStringLiteral("101"), QStringLiteral("Ahmet"), QStringLiteral("Kara"),
                                  QStringLiteral("10-B"), QStringLiteral("Yetersiz Kontör")}},
                                QStringLiteral("Kontörü Olmadığı İçin Mesaj Gönderilmeyecek Olan Öğrenciler"));
    report::Report rapor2(MesajRaporDuzeni(QStringLiteral("AR_Kontoru_Olmayanlar")), &kontorsuz);
    const report::Document sayfalar2 = rapor2.run();
    ASSERT_EQ(sayfalar2.pageCount(), 1);
    EXPECT_TRUE(sayfalar2.page(0).texts().contains(u"Ahmet Kara"));
    EXPECT_TRUE(sayfalar2.page(0).texts().contains(u"Yetersiz Kontör"));
    EXPECT_EQ(SmsYanListeRaporu::kontorsuzDisaAktarmaAdi(), u"Kontörü_Olmayanlar");
}

TEST_F(SmsPencereTesti, SettingsWindowShowsTheDesignedValuesOnANewInstallationAndSavesThem)
{
    // Windows are created by name from a registry, so they have to be registered before
    // PencereOlustur is asked for one.
    MesajPencereleriniKaydet();
    std::unique_ptr<QWidget> w(PencereOlustur(QStringLiteral("Frm_SMSSabitBilgiler"), nullptr));
    auto* p = qobject_cast<Frm_SMSSabitBilgiler*>(w.get());
    ASSERT_NE(p, nullptr);
    p->show();
    EXPECT_TRUE(p->windowTitle().endsWith(u"Mesaj Parametreleri"));
    EXPECT_EQ(bul<QLineEdit>(p, "Txt_UlkeKodu")->text(), u"90");
    EXPECT_EQ(bul<QLineEdit>(p, "Txt_GSMKoduHane")->text(), u"3");
    EXPECT_EQ(bul<QLineEdit>(p, "Txt_GSMNoHane")->text(), u"7");
    // Two hyphens stand for no credit limit set and are saved as 0 further down.
    EXPECT_EQ(bul<QLineEdit>(p, "Txt_KontorSayisi")->text(), u"--");
    EXPECT_TRUE(bul<QRadioButton>(p, "OpPaket_2")->isChecked());
    EXPECT_EQ(bul<QRadioButton>(p, "OpPaket_2")->text(), u"50 mesaj");
    // Saving is possible only after a change; the button is enabled by the first edit and disabled
    // again once the values are stored.
    EXPECT_FALSE(bul<QPushButton>(p, "Command1")->isEnabled());

    bul<QLineEdit>(p, "Txt_SMSUser")->setText(QStringLiteral("okul12"));
    bul<QLineEdit>(p, "Txt_SMSPass")->setText(QStringLiteral("Gizli:42"));
    EXPECT_TRUE(bul<QPushButton>(p, "Command1")->isEnabled());
    bul<QPushButton>(p, "Command1")->click();
    EXPECT_FALSE(bul<QPushButton>(p, "Command1")->isEnabled());
    const auto satir = smsDb().rows(QStringLiteral("SELECT Ulke_Kodu, GSM_Number, GSM_Prefix, SMS_Paket, SMS_Long, "
                                                   "KontorSayisi, Kontoru_Bitenlere_Gonder FROM SabitBilgiler"));
    // Saving on a new installation has to leave exactly one settings row, and the checks below
    // read that row by column position.
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toString(), u"90");
    EXPECT_EQ(satir[0][1].toInt(), 7);
    EXPECT_EQ(satir[0][2].toInt(), 3);
    EXPECT_EQ(satir[0][3].toInt(), 50);
    EXPECT_EQ(satir[0][4].toInt(), 0);
    EXPECT_EQ(satir[0][5].toInt(), 0); // the two hyphens
    EXPECT_FALSE(satir[0][6].toBool());
    // Saving also refreshes the settings in memory, so the rest of the program sees the new
    // account without reading the table again.
    EXPECT_EQ(smsAyarlari().gSmsKullanici, u"okul12");
    EXPECT_EQ(smsAyarlari().gSmsPaket, 50);

    // Digit boxes refuse other keys.
    QLineEdit* kod = bul<QLineEdit>(p, "Txt_GSMKoduHane");
    kod->setFocus();
    // With the old 3 selected, the typed 4 replaces it. The letter and the hyphen are dropped, so
    // the box ends with "4" alone.
    kod->selectAll();
    tusla(kod, QStringLiteral("4a-"));
    EXPECT_EQ(kod->text(), u"4");

    p->close();
    EXPECT_FALSE(smsAyarlari().gSmsDbAcik); // closed with the window
}

TEST_F(SmsPencereTesti, SettingsWindowRefusesWithoutTheWriteRightAndAsksBeforeLosingChanges)
{
    // The row has to exist before the window is constructed, because the window loads its values
    // at that point; the first check reads them without showing it.
    smsDb().execute(QStringLiteral("INSERT INTO SabitBilgiler (Ulke_Kodu, GSM_Number, GSM_Prefix, SMS_Paket) "
                                   "VALUES ('90', 7, 3, 0)"));
    oturum().gYazmaHakki = false;
    {
        // The inner block destroys the window before the table is read again. The database closes
        // with it, which is why SMSVeritabaniAc follows the block.
        Frm_SMSSabitBilgiler p;
        EXPECT_TRUE(bul<QRadioButton>(&p, "OpPaket_0")->isChecked()); // a stored 0 is 100 messages
        bul<QLineEdit>(&p, "Txt_UlkeKodu")->setText(QStringLiteral("49"));
        bul<QPushButton>(&p, "Command1")->click();
        ASSERT_EQ(m_dialogs.messages().size(), 1);
        EXPECT_EQ(m_dialogs.lastMessage().message.text,
                  u"Bu programda değişiklik yapma yetkiniz yok. Lütfen Sistem yetkilisi ile görüşünüz.");
        EXPECT_EQ(m_dialogs.lastMessage().message.title, u"Uyarı");
        // A refused save keeps the button enabled, so the edit is still pending, while the table
        // keeps the country code 90.
        EXPECT_TRUE(bul<QPushButton>(&p, "Command1")->isEnabled());
    }
    SMSVeritabaniAc(1);
    EXPECT_EQ(smsDb().scalar(QStringLiteral("SELECT Ulke_Kodu FROM SabitBilgiler")).toString(), u"90");

    oturum().gYazmaHakki = true;
    // Earlier messages are dropped so that the count of 1 below refers to the new question only.
    m_dialogs.clear();
    {
        Frm_SMSSabitBilgiler p;
        bul<QCheckBox>(&p, "Chk_UzunMesaj")->setChecked(true);
        // The answer is queued before the click, because the question is asked and answered while
        // the click is being handled.
        m_dialogs.queueAnswer(ui::Answer::No);
        bul<QPushButton>(&p, "Command2")->click();
        ASSERT_EQ(m_dialogs.messages().size(), 1);
        EXPECT_EQ(m_dialogs.lastMessage().message.text, u"Değişiklikleri kaydetmek istiyor musunuz?");
        EXPECT_EQ(m_dialogs.lastMessage().message.title, u"UYARI!");
        EXPECT_EQ(m_dialogs.lastMessage().message.buttons, ui::Buttons::YesNo);
    }
    SMSVeritabaniAc(1);
    // The row was inserted without SMS_Long, so the column may be NULL; coalesce turns that into
    // 0. A 1 would mean that the ticked box was saved despite the answer No.
    EXPECT_EQ(smsDb().scalar(QStringLiteral("SELECT coalesce(SMS_Long, 0) FROM SabitBilgiler")).toInt(), 0);
}

TEST_F(SmsPencereTesti, AccountPageOpensWithTheShiftedAccountInItsAddress)
{
    const QString ini = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini"));
    Frm_SMSSabitBilgiler p;
    AcilanAdresler tarayici;
    // Without a configured page no browser is opened, and the message names the missing setting.
    bul<QPushButton>(&p, "Command3")->click(); // no page in the settings yet
    EXPECT_TRUE(tarayici.adresler.isEmpty());
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(u"SMSHesapSayfasi"));

    // The page is written after the window was built, and the second click finds it, so the
    // address is read from the ini file at each click.
    ASSERT_TRUE(IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SMSHesapSayfasi"),
                             QStringLiteral("https://sms.example/hesap.asp")));
    smsAyarlari().gSmsKullanici = QStringLiteral("okul12");
    // The ampersand checks the encoding: left bare in the address, it would end the Pass value
    // early and start another parameter.
    smsAyarlari().gSmsSifre = QStringLiteral("Gizli&42");
    bul<QPushButton>(&p, "Command3")->click();
    ASSERT_EQ(tarayici.adresler.size(), 1);
    const QString adres = tarayici.adresler[0].toString(QUrl::FullyEncoded);
    EXPECT_TRUE(adres.startsWith(u"https://sms.example/hesap.asp?User=")) << adres.toStdString();
    const QUrlQuery sorgu(tarayici.adresler[0]);
    // The values are decoded and compared with what MetinGizle gives for the plain text, so the
    // test doesn't depend on the shifted characters themselves. The result is dereferenced because
    // it is not a plain string.
    EXPECT_EQ(sorgu.queryItemValue(QStringLiteral("User"), QUrl::FullyDecoded), *MetinGizle(QStringLiteral("okul12")));
    EXPECT_EQ(sorgu.queryItemValue(QStringLiteral("Pass"), QUrl::FullyDecoded), *MetinGizle(QStringLiteral("Gizli&42")));
    EXPECT_TRUE(adres.contains(u"&Pass="));
}

// The gateway's requests and the account page carry the account: plain http is refused unless
// it goes to this machine.
TEST_F(SmsPencereTesti, PlainHttpIsRefusedExceptToThisMachine)
{
    // Plain http passes only for the loopback address and localhost, with or without a port; a
    // machine on the local network is refused like one outside. Other schemes and an empty address
    // are refused as well.
    const struct {
        const char* adres;
        bool kabul;
    } durumlar[] = {
        {"https://sms.example/Service1.asmx", true},
        {"http://sms.example/Service1.asmx", false},
        {"http://10.0.0.5/Service1.asmx", false},
        {"http://127.0.0.1:8080/Service1.asmx", true},
        {"http://localhost/Service1.asmx", true},
        {"ftp://sms.example/Service1.asmx", false},
        {"file:///tmp/Service1.asmx", false},
        {"", false},
    };
    for (const auto& d : durumlar) {
        // Adds the address to a failure message, since the check itself would show only true or
        // false.
        SCOPED_TRACE(d.adres);
        EXPECT_EQ(SmsAdresiGecerli(QString::fromUtf8(d.adres)), d.kabul);
    }

    const QString ini = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini"));
    // Page and account are both filled in here, so the scheme is the reason left for refusing. The
    // click has to end in one message that mentions https, with no address handed to the browser.
    ASSERT_TRUE(IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SMSHesapSayfasi"),
                             QStringLiteral("http://sms.example/hesap.asp")));
    smsAyarlari().gSmsKullanici = QStringLiteral("okul12");
    smsAyarlari().gSmsSifre = QStringLiteral("Gizli42");
    Frm_SMSSabitBilgiler p;
    AcilanAdresler tarayici;
    bul<QPushButton>(&p, "Command3")->click();
    EXPECT_TRUE(tarayici.adresler.isEmpty());
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(u"yalnız https"));
}

} // namespace nuvri::test

#include "SmsPencereleriTest.moc"
