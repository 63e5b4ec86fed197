// The message pool and the three recipient windows against a year database: what each window
// hands to the send window, the side lists of the students left out, and what is logged.
#include "tests/messaging/sms/SmsTestOrtami.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/Frm_OgrenciSms.h"
#include "messaging/sms/Frm_OgretmeneSms.h"
#include "messaging/sms/Frm_SendSms.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsKaliplari.h"
#include "messaging/sms/SmsVeritabani.h"
#include "messaging/sms/frmMesajKaliplari.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace nuvri::test {

namespace {

// Drives the recipient windows and the message pool through their widgets, with rows put straight
// into the year and SMS databases. A test seeds its rows first, then builds a window, ticks
// recipients, fills the two text boxes and calls gonder(). That call opens the modal send window,
// so the checks inside it have to be queued beforehand through gonderimPenceresinde. What went out
// is read back from the gateway's requests, the recorded dialogs, smsAyarlari() and the SMSDetay
// rows.
class SmsAliciTesti : public SmsTesti {
protected:
    void SetUp() override
    {
        // The base environment comes first, because the year database is created at a path and
        // opened in surroundings it prepares.
        SmsTesti::SetUp();
        schema::YeniYilVeritabani(YilVeritabaniYolu());
        VeritabaniAc();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to call
        // ogrenciDb() without an open year database.
        ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the year database is closed before the base
        // class clears up its own part.
        VeritabaniKapat();
        SmsTesti::TearDown();
    }

    static void ogrenci(const QString& no, const QString& adi, const QString& soyadi, const QString& koordinator,
                        const QString& isyeri, const QString& telefon)
    {
        // The phone is stored split, as the schema has it: "5321110101" becomes area code "532"
        // and number "1110101". The class is fixed at 12-B, since no check here depends on it.
        ogrenciDb().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                                           "Ogr_Koordinator_Ogretmen, Ogr_calistigi_isyerinin_adi, Ogr_CepTelAlanKodu, "
                                           "Ogr_CepTel) VALUES (?, ?, ?, '12-B', ?, ?, ?, ?)"),
                            {no, adi, soyadi, koordinator, isyeri, telefon.left(3), telefon.mid(3)});
    }
    // `alinan` credits bought on 1 January, `kullanilan` messages logged to the student since.
    static void kontor(int no, const QString& adi, const QString& soyadi, int alinan, int kullanilan)
    {
        // The purchase is dated a month before the logged use below, so the use falls after the
        // credits were bought.
        smsDb().execute(QStringLiteral("INSERT INTO SMSSatis (OgrNo, Ad, Soyad, AktifDonem, Mesaj_Adedi, Mesaj_Tarihi) "
                                       "VALUES (?, ?, ?, '2024-2025', ?, ?)"),
                        {no, adi, soyadi, alinan, QDate(2025, 1, 1)});
        // The session id is made from the student number, for example K101, and ties the one
        // SMSLog row to its SMSDetay rows. Call this once per student, or the same session id
        // would be logged twice.
        const QString oturum = QStringLiteral("K%1").arg(no);
        smsDb().execute(QStringLiteral("INSERT INTO SMSLog (KayitID, SessionID, MesajTuru, MesajMethod, Tarih, "
                                       "MesajSayisi, ProgramKodu, AktifKurum, AktifDonem, Sonuc) "
                                       "VALUES ('ONCEKI', ?, 'O', 3, ?, ?, 0, '12', '2024-2025', '1')"),
                        {oturum, QDateTime(QDate(2025, 2, 1), QTime(10, 0)), kullanilan});
        // One detail row is written per used credit, matching the count in the SMSLog row. With
        // kullanilan at 0 the log row still exists, with a count of 0 and no details.
        for (int i = 0; i < kullanilan; ++i)
            smsDb().execute(QStringLiteral("INSERT INTO SMSDetay (SessionID, OgrNo, Ad, Soyad, Sinif, VeliStatu, "
                                           "Telefon, Mesaj, Sonuc) VALUES (?, ?, ?, ?, '12-B', 'O', '5', 'x', '1')"),
                            {oturum, no, adi, soyadi});
    }

    // Runs `adim` on the send window once it is on the screen, then closes it.
    static void gonderimPenceresinde(const std::function<void(Frm_SendSms*)>& adim)
    {
        // The zero timer fires only when an event loop runs, which here is the modal loop of the
        // send window. So this must be called before gonder(), and adim is captured by value
        // because the call has returned by then. An ASSERT that fails inside adim leaves only
        // adim, so Cmd_Exit is still clicked and the modal loop can end.
        QTimer::singleShot(0, [adim] {
            auto* p = qobject_cast<Frm_SendSms*>(QApplication::activeModalWidget());
            ASSERT_NE(p, nullptr);
            adim(p);
            p->findChild<QPushButton*>(QStringLiteral("Cmd_Exit"))->click();
        });
    }

    static void yaz(SmsAliciPenceresi& w, const QString& baslik, const QString& mesaj)
    {
        // Text2 holds the heading and Text1 the message body, against the order their numbers
        // suggest.
        w.Text2()->setPlainText(baslik);
        w.Text1()->setPlainText(mesaj);
    }
};

} // namespace

// Follows six students from the grids to the gateway: two are sent to, one has no phone, two have
// no credit left, and one belongs to another coordinator.
TEST_F(SmsAliciTesti, StudentWindowAddsTheCreditNoteAndListsThoseLeftOut)
{
    const QString koord = QStringLiteral("Ayşe Demir");
    ogrenci(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Kaya"), koord, QStringLiteral("ABC Ltd"),
            QStringLiteral("5321110101"));
    ogrenci(QStringLiteral("102"), QStringLiteral("Banu"), QStringLiteral("Er"), koord, QStringLiteral("ABC Ltd"),
            QString());
    ogrenci(QStringLiteral("103"), QStringLiteral("Cem"), QStringLiteral("Uz"), koord, QStringLiteral("XYZ AŞ"),
            QStringLiteral("5321110103"));
    ogrenci(QStringLiteral("104"), QStringLiteral("Deniz"), QStringLiteral("Ak"), koord, QStringLiteral("XYZ AŞ"),
            QStringLiteral("5321110104"));
    ogrenci(QStringLiteral("105"), QStringLiteral("Ece"), QStringLiteral("Su"), koord, QStringLiteral("XYZ AŞ"),
            QStringLiteral("5321110105"));
    ogrenci(QStringLiteral("201"), QStringLiteral("Fatma"), QStringLiteral("Gül"), QStringLiteral("Hasan Çelik"),
            QStringLiteral("ABC Ltd"), QStringLiteral("5321110201"));
    // 25 bought and 20 used leaves 5, and the message about to go takes one more, which is why the
    // note expected below says 4.
    kontor(101, QStringLiteral("Ali"), QStringLiteral("Kaya"), 25, 20);
    // Banu has credit but no phone, so she must land in the no-phone list and not in the one for
    // missing credit.
    kontor(102, QStringLiteral("Banu"), QStringLiteral("Er"), 25, 0);
    kontor(104, QStringLiteral("Deniz"), QStringLiteral("Ak"), 5, 5); // used up
    kontor(105, QStringLiteral("Ece"), QStringLiteral("Su"), 100, 0);  // plenty: no note
    // Cem (103) bought nothing.
    smsAyarlari().gKontoruBitenlereGonder = true;

    Frm_OgrenciSms w;
    // One row per coordinator: Ayşe Demir with her five students in column 3, and Hasan Çelik.
    ASSERT_EQ(w.SPR_OGRETMEN()->maxRows(), 2);
    EXPECT_EQ(w.SPR_OGRETMEN()->text(1, 2), koord);
    EXPECT_EQ(w.SPR_OGRETMEN()->text(1, 3), u"5");
    // The window opens with the first coordinator selected and her workplaces ticked, so both
    // workplaces and all five of her students show without a click. Fatma is at ABC Ltd too but
    // has another coordinator, and is not counted.
    ASSERT_EQ(w.SPR_ISLETME()->maxRows(), 2);
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 5);
    // Unticking a workplace narrows the students; unticking all empties them.
    w.SPR_ISLETME()->setText(1, 1, QStringLiteral("0"));
    // Ticking everything also restores the row unticked just above, so the count is back at five.
    w.isletmeleriIsaretle(true);
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 5);
    w.isletmeleriIsaretle(false);
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 0);
    // Row 2 is Hasan Çelik, whose only student is Fatma. She shows although all workplaces were
    // unticked a moment ago, so the ticks do not carry over to another coordinator.
    w.koordinatorSec(2);
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 1);
    // Returning to the first coordinator likewise starts with all workplaces ticked, and the send
    // below relies on all five students being listed.
    w.koordinatorSec(1);
    ASSERT_EQ(w.SPR_OGRENCI()->maxRows(), 5);
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 7), u"Ali Kaya");
    // The area code and the number, stored apart, are joined again in this column.
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 8), u"5321110101");

    yaz(w, QStringLiteral("ATATÜRK MTAL"), QStringLiteral("Yarın toplantı var"));
    gonderimPenceresinde([](Frm_SendSms* p) {
        // Of the five students only 101 and 105 remain: 102 has no phone, 103 bought no credit and
        // 104 used it up.
        ASSERT_EQ(p->vaSpread1()->maxRows(), 2);
        EXPECT_EQ(p->vaSpread1()->text(1, 1), u"101");
        // Heading and message are joined with a hyphen and Turkish letters become plain ones (Ü to
        // U, ı to i). The note is added per student, so row 2 carries the same text without it.
        EXPECT_EQ(p->vaSpread1()->text(1, 7), u"ATATURK MTAL-Yarin toplanti var(Kalan Kontor:4)");
        EXPECT_EQ(p->vaSpread1()->text(2, 1), u"105");
        EXPECT_EQ(p->vaSpread1()->text(2, 7), u"ATATURK MTAL-Yarin toplanti var");
        // The student without a number waits in the no-phone list, not in the run.
        ASSERT_EQ(p->vaSpread2()->maxRows(), 1);
        EXPECT_EQ(p->vaSpread2()->text(1, 1), u"102");
        auto* kontorsuz = p->findChild<QPushButton*>(QStringLiteral("Cmd_KontoruOlmayanlar"));
        ASSERT_TRUE(kontorsuz->isVisible());
        kontorsuz->click();
        // Only Deniz, whose credits ran out, is in this list. Cem, who never bought any, is left
        // out of the run as well but appears only in gKontorsuzOgrenciler, checked below.
        ASSERT_EQ(p->vaSpread3()->maxRows(), 1);
        EXPECT_EQ(p->vaSpread3()->text(1, 1), u"104");
        p->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
        p->findChild<QPushButton*>(QStringLiteral("Cmd_SendSMS"))->click();
    });
    w.gonder();
    ASSERT_EQ(gelenler().size(), 1);
    EXPECT_EQ(gelenler()[0].numaralar(), (QStringList{QStringLiteral("905321110101"), QStringLiteral("905321110105")}));
    QList<int> nedenler;
    // Packs number and reason into one integer: 103 with reason 1 (nothing bought) gives 1031, and
    // 104 with reason 2 (used up) gives 1042. This reads back clearly as long as the reason is a
    // single digit.
    for (const KontorsuzOgrenci& o : smsAyarlari().gKontorsuzOgrenciler)
        nedenler << o.ogrNo * 10 + o.neden;
    EXPECT_EQ(nedenler, (QList<int>{1031, 1042}));
    // The SMS database is closed once gonder() returns, so it has to be opened again before the
    // second send.
    EXPECT_FALSE(smsAyarlari().gSmsDbAcik);

    // Without the option every student with a number goes, Cem and Deniz too.
    SMSVeritabaniAc(1);
    smsAyarlari().gKontoruBitenlereGonder = false;
    // Four rows are 101, 103, 104 and 105. Banu still has no number, and the option does not
    // change that. The step only looks, so this second window closes without sending.
    gonderimPenceresinde([](Frm_SendSms* p) { EXPECT_EQ(p->vaSpread1()->maxRows(), 4); });
    w.gonder();
}

// With no students at all the send window must still open, show its no-phone frame and explain
// itself in a message instead of ending silently.
TEST_F(SmsAliciTesti, NothingToSendSaysSoAndShowsTheNoPhoneList)
{
    Frm_OgrenciSms w;
    EXPECT_EQ(w.SPR_OGRETMEN()->maxRows(), 0);
    yaz(w, QStringLiteral("OKUL"), QStringLiteral("Deneme"));
    gonderimPenceresinde([](Frm_SendSms* p) {
        // The frame is expected to be visible without any button being pressed first, unlike the
        // list of students without credit.
        auto* cerceve = p->findChild<QWidget*>(QStringLiteral("Fra_TelefonNosuOlmayan"));
        ASSERT_NE(cerceve, nullptr);
        EXPECT_TRUE(cerceve->isVisible());
        // The button is looked up inside the frame, so that a Command1 elsewhere in the window
        // cannot be picked by mistake.
        cerceve->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    w.gonder();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text,
              u"Geçerli mesajınız bulunmamaktadır.\n\nGSM Numaralarını ve Mesaj Metinlerinizi lütfen kontrol ediniz.");
    EXPECT_EQ(m_dialogs.lastMessage().message.title, u"Öğrenciye SMS Gönderme");
    EXPECT_TRUE(gelenler().isEmpty());
}

// Sends once from the teacher window and once from the workplace window, then reads SMSDetay to
// see how recipients who are not students are recorded.
TEST_F(SmsAliciTesti, TeacherAndWorkplaceWindowsLogTheirRecipients)
{
    ogrenciDb().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                       "KO_Ogretmen_CepTelefon, KO_ogretmen_bolum_adi, KO_ogretmen_dal_adi) VALUES "
                                       "('Zeki', 'Ateş', '5329990001', 'Bilişim', 'Yazılım'), "
                                       "('Ahmet', 'Bal', '', 'Elektrik', 'Tesisat')"));
    Frm_OgretmeneSms ogretmen;
    ASSERT_EQ(ogretmen.vaSpread1()->maxRows(), 2);
    // Ahmet was inserted second but is listed first, so the grid is ordered by name and not by
    // insertion. The row numbers used below depend on that.
    EXPECT_EQ(ogretmen.vaSpread1()->text(1, 2), u"Ahmet Bal");
    EXPECT_EQ(ogretmen.vaSpread1()->text(2, 4), u"Bilişim / Yazılım");
    ogretmen.tumunuIsaretle(true);
    yaz(ogretmen, QStringLiteral("OKUL"), QStringLiteral("Nöbet"));
    // Both teachers are ticked, yet only Zeki reaches the run. Ahmet has an empty phone and is
    // moved to the second list.
    gonderimPenceresinde([](Frm_SendSms* p) {
        ASSERT_EQ(p->vaSpread1()->maxRows(), 1);
        ASSERT_EQ(p->vaSpread2()->maxRows(), 1); // the teacher without a number
        EXPECT_EQ(p->vaSpread2()->text(1, 2), u"Ahmet Bal");
        p->findChild<QPushButton*>(QStringLiteral("Cmd_SendSMS"))->click();
    });
    SMSVeritabaniAc(1);
    ogretmen.gonder();
    // Sending leaves the SMS database closed, so it is opened again to read the log.
    SMSVeritabaniAc(1);
    const auto detay = smsDb().rows(QStringLiteral("SELECT OgrNo, Ad, Soyad, Sinif, Mesaj FROM SMSDetay"));
    ASSERT_EQ(detay.size(), 1u);
    // A teacher is logged with student number 0, the whole name in Ad, an empty Soyad and the word
    // Öğretmen where a student's class would be.
    EXPECT_EQ(detay[0][0].toInt(), 0);
    EXPECT_EQ(detay[0][1].toString(), u"Zeki Ateş");
    EXPECT_EQ(detay[0][2].toString(), u"");
    EXPECT_EQ(detay[0][3].toString(), u"Öğretmen");
    EXPECT_EQ(detay[0][4].toString(), u"OKUL-Nobet");

    // Each workplace name once (however written), with the card's number; no-workplace students give an empty row.
    ogrenci(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("ABC Ltd"), QString());
    // Differs from the first student's workplace only in letter case, so the two must share a
    // single row.
    ogrenci(QStringLiteral("2"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("K"), QStringLiteral("abc ltd"), QString());
    ogrenci(QStringLiteral("3"), QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("K"), QStringLiteral("Yıldız AŞ"), QString());
    ogrenci(QStringLiteral("4"), QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("K"), QString(), QString());
    // Boş İşletme has a card but no student works there. It must not appear, since the window
    // lists the workplaces named by students and takes only the details from the cards.
    ogrenciDb().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_CepTel, K_egitim_Sorumlusu) VALUES "
                                       "('ABC Ltd', '5328880001', 'Mert Can'), ('Boş İşletme', '5328880002', 'X')"));
    Frm_IsletmeyeSms isletme;
    QStringList adlar;
    for (int r = 1; r <= isletme.vaSpread1()->maxRows(); ++r)
        adlar << isletme.vaSpread1()->text(r, 2);
    // Four students give three rows: ABC Ltd once for two of them, Yıldız AŞ, and the empty name.
    ASSERT_EQ(adlar.size(), 3);
    EXPECT_TRUE(adlar.contains(QString()));
    EXPECT_TRUE(adlar.contains(u"Yıldız AŞ"));
    // Either spelling may be the one kept, so both are looked for. Adding 1 turns the list index
    // into a grid row, and if neither is found -1 + 1 gives 0, which the next assertion catches.
    const int abc = adlar.indexOf(QStringLiteral("ABC Ltd")) >= 0 ? adlar.indexOf(QStringLiteral("ABC Ltd")) + 1
                                                                   : adlar.indexOf(QStringLiteral("abc ltd")) + 1;
    ASSERT_GT(abc, 0);
    EXPECT_EQ(isletme.vaSpread1()->text(abc, 3), u"5328880001");
    EXPECT_EQ(isletme.vaSpread1()->text(abc, 4), u"Mert Can");
    isletme.vaSpread1()->setText(abc, 1, QStringLiteral("1"));
    yaz(isletme, QStringLiteral("OKUL"), QStringLiteral("Staj"));
    gonderimPenceresinde([](Frm_SendSms* p) {
        ASSERT_EQ(p->vaSpread1()->maxRows(), 1);
        p->findChild<QPushButton*>(QStringLiteral("Cmd_SendSMS"))->click();
    });
    SMSVeritabaniAc(1);
    isletme.gonder();
    SMSVeritabaniAc(1);
    // Newest first: row 0 is the workplace just sent to, row 1 the teacher from the earlier send.
    // The database lives through the whole test, hence two rows.
    const auto son = smsDb().rows(QStringLiteral("SELECT OgrNo, Ad, Sinif, Telefon FROM SMSDetay ORDER BY KayitID DESC"));
    ASSERT_EQ(son.size(), 2u);
    EXPECT_EQ(son[0][0].toInt(), 0);
    // Compared in folded case, because which spelling was kept is left open above.
    EXPECT_EQ(son[0][1].toString().toCaseFolded(), u"abc ltd");
    EXPECT_EQ(son[0][2].toString(), u"");
    EXPECT_EQ(son[0][3].toString(), u"5328880001");
}

// Covers adding, changing and losing a template, then picking one into a recipient window. The
// steps build on each other: the change and the deletion decide which template sits in row 1 at
// the end.
TEST_F(SmsAliciTesti, PoolRefusesAShortNameTakenInAnotherCaseAndHandsThePickedMessage)
{
    smsDb().execute(QStringLiteral("INSERT INTO SMSKaliplari (MesajKisaIsim, MesajBaslik, MesajKalibi) VALUES "
                                   "('Toplantı', 'OKUL', 'Veli toplantısı cuma'), ('Tatil', NULL, 'Yarın tatil')"));
    frmMesajKaliplari havuz;
    ASSERT_EQ(havuz.spMesaj()->maxRows(), 2);
    // Tatil was inserted last but sorts before Toplantı, so the pool is ordered by short name.
    EXPECT_EQ(havuz.spMesaj()->text(1, 1), u"Tatil");
    EXPECT_TRUE(havuz.cmdDuzelt()->isEnabled());

    frmMesajKaliplariGiris giris;
    // An id of 0 means a new template; any other id loads an existing one into the boxes.
    giris.setSMS_ID(0);
    giris.txtAciklama()->setText(QStringLiteral("TOPLANTI"));
    giris.kutular().Text1->setPlainText(QStringLiteral("Başka metin"));
    giris.kaydet();
    EXPECT_FALSE(giris.OK());
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text,
              u"Bu mesaj açıklamasıyla başka bir mesaj zaten mevcut. Lütfen açıklamayı değiştirerek tekrar kayıt edin.");
    EXPECT_EQ(m_dialogs.lastMessage().message.title, u"UYARI");
    // The count is unchanged, so the refused template was not written.
    EXPECT_EQ(smsDb().scalar(QStringLiteral("SELECT count(*) FROM SMSKaliplari")).toInt(), 2);

    // A change may take another template's name; a template gone meanwhile is not found.
    const qint32 tatil = smsDb().scalar(QStringLiteral("SELECT MesajID FROM SMSKaliplari WHERE MesajKisaIsim = 'Tatil'")).toInt();
    frmMesajKaliplariGiris degistir;
    degistir.setSMS_ID(tatil);
    EXPECT_EQ(degistir.kutular().Text1->toPlainText(), u"Yarın tatil");
    // The same name that was refused for a new template is accepted here, so the duplicate check
    // applies to adding and not to changing.
    degistir.txtAciklama()->setText(QStringLiteral("Toplantı"));
    degistir.kaydet();
    EXPECT_TRUE(degistir.OK());
    // Besides preparing the not-found case, this removes the second template called Toplantı,
    // which leaves the original alone in the pool for the pick at the end.
    smsDb().execute(QStringLiteral("DELETE FROM SMSKaliplari WHERE MesajID = ?"), {tatil});
    frmMesajKaliplariGiris kayip;
    kayip.setSMS_ID(tatil);
    kayip.txtAciklama()->setText(QStringLiteral("Yeni"));
    kayip.kutular().Text1->setPlainText(QStringLiteral("Metin"));
    kayip.kaydet();
    // Saving under an id that no longer exists fails and does not quietly add a new row.
    EXPECT_FALSE(kayip.OK());
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral("İlgili SMS kaydı bulunamadı SMS_ID : %1").arg(tatil));

    // Picking fills the recipient window's boxes; cancelling leaves them.
    SMSVeritabaniAc(1);
    Frm_OgretmeneSms w;
    yaz(w, QStringLiteral("ESKİ"), QStringLiteral("eski"));
    // Queued before havuzdanSec() for the same reason as with the send window: the pool is modal,
    // and the click has to come from inside its loop.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<frmMesajKaliplari*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        p->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    w.havuzdanSec();
    EXPECT_EQ(w.Text1()->toPlainText(), u"eski");
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<frmMesajKaliplari*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        // The pool uses the current row, so the cell is selected before OK. Row 1 is now the
        // original Toplantı.
        p->spMesaj()->goToCell(1, 1);
        p->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    w.havuzdanSec();
    // Picking replaces the heading as well as the body, so nothing of the old text stays behind.
    EXPECT_EQ(w.Text2()->toPlainText(), u"OKUL");
    EXPECT_EQ(w.Text1()->toPlainText(), u"Veli toplantısı cuma");
}

} // namespace nuvri::test
