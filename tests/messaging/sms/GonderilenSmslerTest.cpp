// The sent SMS list: batches and their messages, the resend, the delivery check against the
// gateway's report page, and the sending report with its selection window.
#include "tests/messaging/sms/SmsTestOrtami.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/Frm_SMSSendList.h"
#include "messaging/sms/Frm_SendSms.h"
#include "messaging/sms/GonderilenSmsler.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsListeRaporlari.h"
#include "messaging/sms/SmsTeslimKontrolu.h"
#include "messaging/sms/frmGonderilenMesajlarListeSec.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace nuvri::test {

namespace {

// Writes SMS log rows straight into the database, runs the sent-messages window on them and checks
// the list, the delivery check, the resend and the sending report, with a local gateway giving the
// answers. A batch is the set of SMSLog rows that share a KayitID, and the SessionID of each row
// leads to its messages in SMSDetay. Rows are written before the window is built, because it loads
// them on construction, and gateway answers are prepared before the call that fetches them.
// Outcomes are read back from the tables as well as from the grids. The number matching is also
// tested alone, without window or gateway.
void logYaz(const QString& kayitId, const QString& oturum, const QString& tur, const QDateTime& tarih, int sayi,
            const QString& okul = QStringLiteral("12"), int method = 3)
{
    smsDb().execute(QStringLiteral("INSERT INTO SMSLog (KayitID, SessionID, MesajTuru, MesajMethod, Tarih, MesajSayisi, "
                                   "ProgramKodu, AktifKurum, AktifDonem, Sonuc) VALUES (?, ?, ?, ?, ?, ?, 0, ?, "
                                   "'2024-2025', '0')"),
                    {kayitId, oturum, tur, method, tarih, sayi, okul});
}

// Returns the key of the new row, taken as the highest one, which holds as long as keys rise and
// nothing else inserts in between. KayitID in this table identifies a single message, while in
// SMSLog it identifies the batch.
qint64 detayYaz(const QString& oturum, int ogrNo, const QString& telefon, const QString& sonuc = QStringLiteral("0"),
                const QString& mesaj = QStringLiteral("Veli toplantısı"))
{
    smsDb().execute(QStringLiteral("INSERT INTO SMSDetay (SessionID, OgrNo, Ad, Soyad, Sinif, VeliStatu, Telefon, Mesaj, "
                                   "Sonuc) VALUES (?, ?, ?, 'Yılmaz', '10-A', 'O', ?, ?, ?)"),
                    {oturum, ogrNo, QStringLiteral("Öğrenci%1").arg(ogrNo), telefon, mesaj, sonuc});
    return smsDb().scalar(QStringLiteral("SELECT max(KayitID) FROM SMSDetay")).toLongLong();
}

QString sonucu(qint64 detayId)
{
    return smsDb().scalar(QStringLiteral("SELECT Sonuc FROM SMSDetay WHERE KayitID = ?"), {detayId}).toString();
}

// Gives one entry per session, sorted by session id, so the expected lists do not depend on the
// order of insertion.
QStringList logSonuclari(const QString& kayitId)
{
    QStringList l;
    for (const QVariantList& s :
         smsDb().rows(QStringLiteral("SELECT Sonuc FROM SMSLog WHERE KayitID = ? ORDER BY SessionID"), {kayitId}))
        l << s[0].toString();
    return l;
}

// Fixed moments rather than the current time, because the tests compare the formatted dates as
// text.
const QDateTime kDun(QDate(2025, 3, 10), QTime(9, 30));
const QDateTime kBugun(QDate(2025, 3, 11), QTime(14, 5));

} // namespace

using GonderilenSmsTesti = SmsTesti;

TEST_F(GonderilenSmsTesti, ListShowsTheSchoolsBatchesAndAgendaMessagesOfEveryoneNewestFirst)
{
    logYaz(QStringLiteral("20250310093000111"), QStringLiteral("S2"), QStringLiteral("O"), kDun, 3);
    // Same batch as the row above, written later and dated a minute later, but with the lower
    // session id. The list must therefore show 09:31 for the batch, and 3 + 2 = 5 messages.
    logYaz(QStringLiteral("20250310093000111"), QStringLiteral("S1"), QStringLiteral("O"), kDun.addSecs(60), 2);
    logYaz(QStringLiteral("20250311140500222"), QStringLiteral("S3"), QStringLiteral("A"), kBugun, 1,
           QStringLiteral("99"));
    // Has the highest batch id but belongs to another school and is not an agenda message, so it
    // must be missing from the list and its 7 from the total of 5 + 1 = 6.
    logYaz(QStringLiteral("20250312000000333"), QStringLiteral("S4"), QStringLiteral("O"), kBugun, 7,
           QStringLiteral("99"));
    detayYaz(QStringLiteral("S3"), 5, QStringLiteral("5320000005"));

    Frm_SMSSendList w;
    grid::SpreadGrid* p = w.vaSpread1();
    ASSERT_EQ(p->maxRows(), 2);
    EXPECT_EQ(p->text(1, 5), u"20250311140500222"); // another school's agenda message, in red
    EXPECT_EQ(p->text(2, 5), u"20250310093000111");
    EXPECT_EQ(p->text(2, 4), u"5");                 // summed over the batch
    EXPECT_EQ(p->text(2, 2), u"10.03.2025 09:31:00"); // from the first row by session id
    EXPECT_EQ(w.Txt_MesajSayisi()->text(), u"6");
    EXPECT_TRUE(w.paketler()[0].ajanda());
    EXPECT_FALSE(w.paketler()[1].ajanda());
    // The first batch's messages are shown.
    ASSERT_EQ(w.vaSpread2()->maxRows(), 1);
    EXPECT_EQ(w.vaSpread2()->text(1, 2), u"5");
    EXPECT_EQ(w.vaSpread2()->text(1, 7), u"5320000005");
}

TEST_F(GonderilenSmsTesti, DeliveryCheckStoresWhatTheReportSaysAndKeepsTheRest)
{
    const QString k = QStringLiteral("20250310093000111");
    logYaz(k, QStringLiteral("S1"), QStringLiteral("O"), kDun, 3);
    logYaz(k, QStringLiteral("S2"), QStringLiteral("O"), kDun, 4);
    // The rows cover different cases: one number stored twice in two forms, a number with country
    // code, a delivered and an undelivered row the report leaves out, and one stored as delivered
    // that the report contradicts.
    const qint64 ikiz1 = detayYaz(QStringLiteral("S1"), 1, QStringLiteral("5321111111"));
    const qint64 ikiz2 = detayYaz(QStringLiteral("S1"), 2, QStringLiteral("0532 111 11 11"));
    const qint64 kodlu = detayYaz(QStringLiteral("S2"), 3, QStringLiteral("905322222222"));
    const qint64 teslimli = detayYaz(QStringLiteral("S2"), 4, QStringLiteral("5323333333"), QStringLiteral("1"));
    const qint64 adsiz = detayYaz(QStringLiteral("S2"), 5, QStringLiteral("5325555555"), QStringLiteral("0"));
    const qint64 basarisiz = detayYaz(QStringLiteral("S2"), 6, QStringLiteral("5324444444"), QStringLiteral("1"));
    // The twin number gets a 1 and then a 0, so the order of the lines decides which row gets
    // which result. The last entry is no number line at all and must not disturb the lines around
    // it.
    s_gecit->teslimRaporlari(QStringLiteral("okul12"),
                             {{QStringLiteral("S1"),
                               {{QStringLiteral("+90 532 111 11 11"), QStringLiteral("1")},
                                {QStringLiteral("5321111111"), QStringLiteral("0")}}},
                              {QStringLiteral("S2"),
                               {{QStringLiteral("05322222222"), QStringLiteral("1")},
                                {QStringLiteral("905324444444"), QStringLiteral("2")},
                                {QStringLiteral("satır değil"), QString()}}}});

    Frm_SMSSendList w;
    ASSERT_TRUE(w.internettenKontrolEt());
    // Two lines for one number mark two rows, in grid order; the number's form does not count.
    EXPECT_EQ(sonucu(ikiz1), u"1");
    EXPECT_EQ(sonucu(ikiz2), u"0");
    EXPECT_EQ(sonucu(kodlu), u"1");
    // The report gives 2 for this number; that is stored as 0 and replaces the 1 that was there.
    EXPECT_EQ(sonucu(basarisiz), u"0");
    // Rows the report does not name keep what was stored.
    EXPECT_EQ(sonucu(teslimli), u"1");
    EXPECT_EQ(sonucu(adsiz), u"0");
    // In SMSLog a 1 means that the session has been checked, not that everything arrived: both
    // sessions still hold messages with result 0.
    EXPECT_EQ(logSonuclari(k), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(w.vaSpread1()->text(1, 1), u"1");
    EXPECT_EQ(w.vaSpread2()->text(1, 12), u"1");
    // Row 5 is the undelivered message the report does not name; its result cell is blank although
    // the table holds 0.
    EXPECT_EQ(w.vaSpread2()->text(5, 12), u"");

    // New lines go on top of the board, so the first line is the latest state and the last line is
    // where the check began.
    const QStringList pano = w.Txt_SMSBoard()->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(pano.first(), u"İşlem Başarıyla Tamamlandı...");
    EXPECT_EQ(pano.last(), u"Internet'e bağlanıyor...");
    // Each of these steps is logged once per session, hence twice for S1 and S2.
    for (const char* durum : {"Yanıt Hazırlanıyor.", "Sunucuya Bağlanıyor...", "Sunucuya Bağlandı...",
                              "Mesaj Bilgisi Gönderiliyor.", "Mesaj Bilgisi Gönderildi.", "Yanıt Alınıyor.",
                              "Yanıt Bekleniyor.", "Sunucu Bağlantısı Kapatılıyor...", "Sunucu Bağlantısı Kapatıldı...",
                              "Yanıt Tamamlandı."})
        EXPECT_EQ(pano.count(QString::fromUtf8(durum)), 2) << durum;
    EXPECT_FALSE(w.Command4()->isVisible());

    // One GET per session, in order, with the user name and no password.
    const auto istekler = s_gecit->istekler().mid(m_oncekiIstek);
    ASSERT_EQ(istekler.size(), 2);
    EXPECT_EQ(istekler[0][u"method"].toString(), u"GET");
    EXPECT_EQ(istekler[0][u"path"].toString(), u"/production/smslist.asp?Username=okul12&SessionID=S1");
    EXPECT_EQ(istekler[1][u"path"].toString(), u"/production/smslist.asp?Username=okul12&SessionID=S2");
}

TEST_F(GonderilenSmsTesti, CancelDuringTheSecondOfThreeSessionsStoresNothing)
{
    const QString k = QStringLiteral("20250310093000111");
    QList<qint64> idler;
    for (int i = 1; i <= 3; ++i) {
        const QString oturum = QStringLiteral("S%1").arg(i);
        logYaz(k, oturum, QStringLiteral("O"), kDun, 1);
        idler << detayYaz(oturum, i, QStringLiteral("532000000%1").arg(i));
    }
    QList<SmsGecitSunucusu::TeslimRaporu> raporlar;
    // Only the answer for S2 is held back, by three seconds, which leaves time to press the button
    // while the check waits for it.
    for (int i = 1; i <= 3; ++i)
        raporlar << SmsGecitSunucusu::TeslimRaporu{QStringLiteral("S%1").arg(i),
                                                   {{QStringLiteral("532000000%1").arg(i), QStringLiteral("1")}},
                                                   i == 2 ? 3.0 : 0.0};
    s_gecit->teslimRaporlari(QStringLiteral("okul12"), raporlar);

    Frm_SMSSendList w;
    w.show();
    // "İptal" is pressed while the second report is awaited: the window is still served.
    int gonderildi = 0;
    // The newest line is on top, so startsWith looks at the current state, and the counter rises
    // only when that line says the request was sent. The second time is S2; the click follows 200
    // ms later, well inside the three-second wait. The timer can fire only because the check keeps
    // processing events while it waits.
    QObject::connect(w.Txt_SMSBoard(), &QPlainTextEdit::textChanged, &w, [&] {
        if (w.Txt_SMSBoard()->toPlainText().startsWith(u"Mesaj Bilgisi Gönderildi.") && ++gonderildi == 2)
            QTimer::singleShot(200, w.Command4(), &QPushButton::click);
    });
    QElapsedTimer sure;
    sure.start();
    EXPECT_FALSE(w.internettenKontrolEt());
    // The limit lies below the three-second delay, so a check that waited for the answer would
    // fail here.
    EXPECT_LT(sure.elapsed(), 2500); // stopped in the middle of the slow answer
    EXPECT_TRUE(w.Txt_SMSBoard()->toPlainText().startsWith(u"İşlem Tamamlanamadı..."));
    // The report for S1 had already arrived with a 1, yet its row is unchanged: results are stored
    // only after all sessions have been fetched.
    for (const qint64 id : idler)
        EXPECT_EQ(sonucu(id), u"0");
    EXPECT_EQ(logSonuclari(k), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(w.vaSpread1()->text(1, 1), u"0");
    EXPECT_EQ(s_gecit->istekler().size() - m_oncekiIstek, 2); // the third was never asked for
    // The grid must be usable again after a cancelled check.
    EXPECT_TRUE(w.vaSpread1()->isEnabled());
}

TEST_F(GonderilenSmsTesti, BatchWithoutMessagesIsMarkedCheckedAndAFailedFetchStoresNothing)
{
    // A session with no SMSDetay rows: there is nothing to ask the gateway about, so the check
    // succeeds without a request and just marks the session.
    logYaz(QStringLiteral("K1"), QStringLiteral("S1"), QStringLiteral("O"), kDun, 0);
    {
        Frm_SMSSendList w;
        EXPECT_TRUE(w.internettenKontrolEt());
        EXPECT_EQ(logSonuclari(QStringLiteral("K1")), QStringList{QStringLiteral("1")});
        EXPECT_EQ(s_gecit->istekler().size(), m_oncekiIstek);
    }

    // The page answers with an error: told with its number, nothing stored.
    smsDb().execute(QStringLiteral("UPDATE SMSLog SET Sonuc = '0'"));
    const qint64 id = detayYaz(QStringLiteral("S1"), 1, QStringLiteral("5320000001"));
    // The answer carries a valid delivered line but status 500, so the line must be ignored
    // because of the status.
    s_gecit->teslimRaporlari(QStringLiteral("okul12"),
                             {{QStringLiteral("S1"), {{QStringLiteral("5320000001"), QStringLiteral("1")}}, 0, 500}});
    Frm_SMSSendList w;
    EXPECT_FALSE(w.internettenKontrolEt());
    ASSERT_FALSE(m_dialogs.messages().isEmpty());
    EXPECT_EQ(m_dialogs.lastMessage().message.text, u"500 (Teslim raporu sayfası alınamadı (HTTP 500).)");
    EXPECT_EQ(m_dialogs.lastMessage().message.title, u"Gönderilen SMS Listesi");
    EXPECT_EQ(sonucu(id), u"0");
    EXPECT_EQ(logSonuclari(QStringLiteral("K1")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(w.Txt_SMSBoard()->toPlainText().startsWith(u"İşlem Tamamlanamadı..."));

    // Without the report page's address nothing is called.
    const auto istek = s_gecit->istekler().size();
    // The setting is cleared while the window is open, and the same window must notice it: the
    // address is read at each check, not once at construction.
    ASSERT_TRUE(IniDegeriYaz(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini")),
                             QStringLiteral("Uretici"), QStringLiteral("SMSRaporSayfasi"), QString()));
    EXPECT_FALSE(w.internettenKontrolEt());
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(u"SMSRaporSayfasi"));
    EXPECT_EQ(s_gecit->istekler().size(), istek);
    EXPECT_EQ(sonucu(id), u"0");
}

TEST_F(GonderilenSmsTesti, ResendDeletesOnlyTheRowsWhoseRequestWasAccepted)
{
    const QString k = QStringLiteral("20250310093000111");
    logYaz(k, QStringLiteral("S1"), QStringLiteral("O"), kDun, 4);
    // Already delivered, so it must not be offered for resending; the dialog gets the other three.
    const qint64 gitti = detayYaz(QStringLiteral("S1"), 1, QStringLiteral("5320000001"), QStringLiteral("1"));
    const qint64 kabul1 = detayYaz(QStringLiteral("S1"), 2, QStringLiteral("5320000002"));
    const qint64 kabul2 = detayYaz(QStringLiteral("S1"), 3, QStringLiteral("5320000003"));
    const qint64 ret = detayYaz(QStringLiteral("S1"), 4, QStringLiteral("5320000004"));
    // With two messages per request the three rows go out as 2 + 1: the first request is accepted
    // and the second, holding only student 4, is refused.
    s_gecit->senaryo({QStringLiteral("OK 501"), QStringLiteral("ERROR 4")});
    smsAyarlari().gSmsPaket = 2; // two messages per request

    Frm_SMSSendList w;
    // Queued before the call because tekrarGonder opens a modal dialog and returns only once it is
    // closed; the timer runs inside the dialog's event loop. The click on Cmd_Exit is what lets
    // the call return.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<Frm_SendSms*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->SMSKayitID(), u"20250310093000111");
        ASSERT_EQ(p->vaSpread1()->maxRows(), 3);
        EXPECT_EQ(p->vaSpread1()->text(1, 1), u"2");
        EXPECT_EQ(p->vaSpread1()->text(1, 5), u"O");
        EXPECT_EQ(p->vaSpread1()->text(3, 6), u"5320000004");
        p->findChild<QPushButton*>(QStringLiteral("Cmd_SendSMS"))->click();
        p->findChild<QPushButton*>(QStringLiteral("Cmd_Exit"))->click();
    });
    w.tekrarGonder();

    ASSERT_EQ(gelenler().size(), 2);
    EXPECT_EQ(gelenler()[0].numaralar(), (QStringList{QStringLiteral("905320000002"), QStringLiteral("905320000003")}));
    // The accepted messages' old rows are gone, the refused one keeps its place in the log.
    EXPECT_EQ(sonucu(gitti), u"1");
    for (const qint64 id : {kabul1, kabul2})
        EXPECT_TRUE(smsDb().rows(QStringLiteral("SELECT 1 FROM SMSDetay WHERE KayitID = ?"), {id}).empty());
    EXPECT_EQ(sonucu(ret), u"0");
    // The new request joined the batch.
    EXPECT_EQ(smsDb().scalar(QStringLiteral("SELECT count(DISTINCT KayitID) FROM SMSLog")).toInt(), 1);
    // The old log row keeps its count of 4 and the accepted request adds 2, which makes 6; the
    // refused request adds nothing.
    EXPECT_EQ(smsDb().scalar(QStringLiteral("SELECT sum(MesajSayisi) FROM SMSLog WHERE KayitID = ?"), {k}).toInt(), 6);
    // The resent messages exist again as new rows, reached through a session of the same batch,
    // once each for students 2 and 3.
    EXPECT_EQ(smsDb()
                  .scalar(QStringLiteral("SELECT count(*) FROM SMSDetay d JOIN SMSLog l ON l.SessionID = d.SessionID "
                                         "WHERE l.KayitID = ? AND d.OgrNo IN (2, 3)"),
                          {k})
                  .toInt(),
              2);

    // Nothing left that did not go out but the refused one; with every row sent, nothing to resend.
    smsDb().execute(QStringLiteral("UPDATE SMSDetay SET Sonuc = '1'"));
    // A new window is built so that it loads the rows as they stand after the update.
    Frm_SMSSendList tekrar;
    m_dialogs.clear();
    tekrar.tekrarGonder();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, u"Geçerli mesajınız bulunmamaktadır.");
}

TEST_F(GonderilenSmsTesti, SendingReportGroupsByDateAndTypeAndGrowsWithTheMessage)
{
    // The newer batch is written first and holds one message, the older one two; both are reported
    // under the same type, so it is the date that separates the groups.
    logYaz(QStringLiteral("K2"), QStringLiteral("S2"), QStringLiteral("O"), kBugun, 1);
    logYaz(QStringLiteral("K1"), QStringLiteral("S1"), QStringLiteral("O"), kDun, 2);
    // The phrase has 12 characters, so 21 copies make 252 and the cut at 250 removes just the last
    // comma and space.
    const QString uzun = QString(QStringLiteral("Sayın veli, ")).repeated(21).left(250);
    detayYaz(QStringLiteral("S1"), 11, QStringLiteral("5320000011"), QStringLiteral("1"), uzun);
    detayYaz(QStringLiteral("S1"), 12, QStringLiteral("5320000012"), QStringLiteral("0"), QStringLiteral("Kısa"));
    detayYaz(QStringLiteral("S2"), 21, QStringLiteral("5320000021"), QStringLiteral("1"), QStringLiteral("Yarın tatil"));

    Frm_SMSSendList liste;
    frmGonderilenMesajlarListeSec secim(liste.paketler(), 1);
    // Nothing ticked.
    secim.listeAl();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, u"Lütfen bir adet mesaj gönderimi seçiniz");
    EXPECT_EQ(m_dialogs.lastMessage().message.title, u"UYARI");

    // Both batches, with the messages to choose: one is cleared in the second step.
    secim.spSMS()->setText(1, 1, QStringLiteral("1"));
    secim.spSMS()->setText(2, 1, QStringLiteral("1"));
    // With this box ticked listeAl works in two steps: the first call opens the panel with the
    // messages, and the second takes what is still ticked there and makes the report.
    secim.chkAyrinti()->setChecked(true);
    // A child widget counts as visible only when its window is shown, so the checks on FraAyrinti
    // need this.
    secim.show();
    secim.listeAl();
    ASSERT_TRUE(secim.FraAyrinti()->isVisible());
    ASSERT_EQ(secim.vaSpread2()->maxRows(), 3);
    EXPECT_EQ(secim.vaSpread2()->text(1, 14), u"11.03.2025 14:05:00");
    EXPECT_EQ(secim.vaSpread2()->text(2, 3), u"11");
    // Row 3 is student 12 with the short message; clearing its tick leaves two of the three
    // messages for the report.
    secim.vaSpread2()->setText(3, 1, QStringLiteral("0"));
    // The second listeAl opens a modal preview and would block the test; the timer closes it from
    // within its event loop.
    QTimer::singleShot(0, [] {
        if (QWidget* onizleme = QApplication::activeModalWidget())
            onizleme->close();
    });
    secim.listeAl();
    EXPECT_FALSE(secim.FraAyrinti()->isVisible());
    const QList<SmsRaporSatiri> satirlar = secim.raporSatirlari();
    ASSERT_EQ(satirlar.size(), 2);

    // Runs the layout directly on the chosen rows so that the position and size of the fields can
    // be measured. The handler is passed by address and has to live until run() is done.
    SmsGonderimRaporu isleyici(satirlar);
    report::Report rapor(MesajRaporDuzeni(QStringLiteral("AR_SMSRapor")), &isleyici);
    const report::Document belge = rapor.run();
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& s = belge.page(0);
    EXPECT_EQ(s.margins.left, 500);
    // One group header per sending, each with its own date.
    const auto tarihler = s.findAll(QStringLiteral("FldTarihSaat"));
    ASSERT_EQ(tarihler.size(), 2u);
    EXPECT_EQ(tarihler[0]->text, u"11.03.2025 14:05:00");
    EXPECT_EQ(tarihler[1]->text, u"10.03.2025 09:30:00");
    EXPECT_EQ(s.findAll(QStringLiteral("LblMesaj")).size(), 2u);
    const auto siralar = s.findAll(QStringLiteral("FldSira"));
    ASSERT_EQ(siralar.size(), 2u);
    // The running number continues across groups: the only line of the second group is 2, not 1.
    EXPECT_EQ(siralar[1]->text, u"2");
    // Together with the next check this fixes the order down the page: first line, second group
    // header, second line.
    EXPECT_LT(tarihler[1]->rect.top(), siralar[1]->rect.top());
    EXPECT_GT(tarihler[1]->rect.top(), siralar[0]->rect.top());
    // The long message grows its line; the other fields of the line follow it.
    const auto mesajlar = s.findAll(QStringLiteral("FldMesaj"));
    // Index 1 is the 250-character message and index 0 the short one, since the newer batch is
    // printed first.
    EXPECT_GT(mesajlar[1]->rect.height(), 3 * mesajlar[0]->rect.height());
    EXPECT_EQ(siralar[1]->rect.height(), mesajlar[1]->rect.height());
    const auto kutular = s.findAll(QStringLiteral("ChkGonderilen"));
    ASSERT_EQ(kutular.size(), 2u);
    EXPECT_TRUE(kutular[1]->checked);
    EXPECT_EQ(s.findAll(QStringLiteral("FldAdSoyad"))[1]->text, u"Öğrenci11 Yılmaz");

    TempFolder tmp;
    const QString pdf = tmp.file(QStringLiteral("rapor.pdf"));
    QString hata;
    ASSERT_TRUE(report::writePdf(belge, pdf, &hata)) << hata.toStdString();
    const QString metin = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(metin.contains(u"KISA MESAJ GÖNDERİM RAPORU"));
    EXPECT_TRUE(metin.contains(u"Yarın tatil"));
    // The message's text, line by line, holds all of it.
    QString birlesik = metin;
    // The column wraps the long message, so line breaks fall inside it. Removing breaks and spaces
    // from both sides leaves only the characters to compare, whatever the wrapping.
    birlesik.remove(u'\n').remove(u' ');
    QString beklenen = uzun;
    EXPECT_TRUE(birlesik.contains(beklenen.remove(u' ')));
    EXPECT_GE(metin.count(u"Sayın"), 5);
}

TEST(SmsTeslimRaporu, NumbersMatchWhateverTheirForm)
{
    // This test has no fixture, so it resets the shared settings itself; values changed by an
    // earlier test could otherwise affect the result.
    smsAyarlari() = SmsAyarlari();
    const QStringList bicimler = {QStringLiteral("5321234567"), QStringLiteral("05321234567"),
                                  QStringLiteral("905321234567"), QStringLiteral("+90 (532) 123 45 67"),
                                  QStringLiteral("00905321234567")};
    for (const QString& kayitli : bicimler) {
        for (const QString& raporda : bicimler) {
            // A new list for each of the 5 x 5 = 25 pairs, so that a match from one pair cannot
            // carry over to the next.
            QList<SmsGonderilenMesaj> mesajlar(1);
            mesajlar[0].telefon = kayitli;
            mesajlar[0].sonuc = QStringLiteral("0");
            // A report line is the number, character 6 as separator, the result and CR LF.
            ASSERT_TRUE(SmsRaporuEslestir(raporda + QChar(6) + QStringLiteral("1\r\n"), mesajlar));
            EXPECT_TRUE(mesajlar[0].eslesti) << kayitli.toStdString() << " / " << raporda.toStdString();
            EXPECT_EQ(mesajlar[0].sonuc, u"1");
        }
    }
    // Another number, a line without the separator, or a text without CR LF match nothing.
    QList<SmsGonderilenMesaj> mesajlar(1);
    mesajlar[0].telefon = QStringLiteral("5321234567");
    // The literals are split after \x06 because a hex escape takes in every hex digit that
    // follows: \x061 would be the single character 0x61.
    for (const QString& rapor : {QStringLiteral("5321234568\x06" "1\r\n"), QStringLiteral("5321234567 1\r\n"),
                                 QStringLiteral("5321234567\x06" "1")}) {
        // True is returned even though no row matched, so the return value does not tell whether
        // anything was marked; eslesti does.
        EXPECT_TRUE(SmsRaporuEslestir(rapor, mesajlar));
        EXPECT_FALSE(mesajlar[0].eslesti);
    }
}

} // namespace nuvri::test
