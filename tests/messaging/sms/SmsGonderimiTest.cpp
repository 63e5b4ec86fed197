// The send run against the stand-in gateway: batches, numbers, the envelope and its headers,
// each reply, retries, the log rows, a log that cannot be written, and HTTPS.
#include "tests/messaging/sms/SmsTestOrtami.h"

#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsGecidi.h"
#include "messaging/sms/SmsGonderimi.h"
#include "messaging/sms/SmsVeritabani.h"
#include "platform/db/Database.h"
#include "platform/net/Tls.h"

#include <QDateTime>
#include <QJsonDocument>

namespace nuvri::test {

namespace {

// What the window would show.
struct Gozlem : SmsGonderimGozlemcisi {
    // The fields start in the state of an idle window, with both buttons enabled, so a check can
    // tell whether the run changed them.
    bool gonder = true;
    bool cikis = true;
    int isaret = 0; // 0 none, 1 sent, 2 not sent
    bool bekleme = false;
    QString durum;
    // Row numbers as the run reports them, counted from 1. This list grows, while the other fields
    // keep only the last value and so show the state at the end of a run.
    QList<int> isaretlenen;
    int gonderilen = 0;
    int kalan = 0;

    // The overrides only record. They show nothing and never call back into the run.
    void gonderDugmesi(bool e) override { gonder = e; }
    void cikisDugmesi(bool e) override { cikis = e; }
    void isaretleriGizle() override { isaret = 0; }
    void sonucIsareti(bool g) override { isaret = g ? 1 : 2; }
    void beklemePaneli(bool g) override { bekleme = g; }
    void durumYaz(const QString& m) override { durum = m; }
    void satirIsaretlendi(int s) override { isaretlenen << s; }
    void sayaclar(int g, int k) override
    {
        gonderilen = g;
        kalan = k;
    }
};

// A send run set up as the send window sets it.
SmsGonderimi gonderim(QList<SmsSatiri>& liste, Gozlem& g, const QString& kayitId, int method = 3,
                      const QString& tur = QStringLiteral("O"))
{
    // The run marks accepted rows in the caller's own list and reports to the caller's observer,
    // so both must outlive the object returned here.
    SmsGonderimi run(liste, g);
    run.Method = method;
    run.MesajTuru = tur;
    run.SMSKayitID = kayitId;
    return run;
}

int sayi(const QString& sql, const QVariantList& p = {})
{
    // For single-number queries, mostly counts. It needs the SMS database to be open.
    return smsDb().scalar(sql, p).toInt();
}

int isaretliSayisi(const QList<SmsSatiri>& liste)
{
    // Counts the rows the gateway has accepted; a later gonder() on the same run skips these.
    return int(std::count_if(liste.begin(), liste.end(), [](const SmsSatiri& s) { return s.gonderildi(); }));
}

} // namespace

using SmsGonderimTesti = SmsTesti;

// Runs three sizes and starting methods and checks the requests, the marks, the window state and
// the log for each. Method 3 splits into batches of 100 and method 5 into batches of 200.
TEST_F(SmsGonderimTesti, BatchesFollowTheStartingMethod)
{
    struct Durum {
        int method;
        int satir;
        QList<int> paketler;
    };
    // 250 rows under method 3 give 100 + 100 + 50, and under method 5 give 200 + 50. Three rows
    // under method 1 fit in one batch.
    const Durum durumlar[] = {{3, 250, {100, 100, 50}}, {5, 250, {200, 50}}, {1, 3, {3}}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.method);
        // Moves the starting point of gelenler() past the earlier cases, so that only this case's
        // requests are counted.
        m_oncekiIstek = int(s_gecit->istekler().size());
        QList<SmsSatiri> liste = ogrenciSatirlari(d.satir);
        Gozlem g;
        SmsGonderimi run = gonderim(liste, g, QStringLiteral("RUN%1").arg(d.method), d.method);
        run.gonder();

        const QList<ReceiveSMSIstegi> istekler = gelenler();
        ASSERT_EQ(istekler.size(), d.paketler.size());
        // Index of the first row of the current batch, for example 0, 100 and 200 in the first
        // case. Comparing that row's message shows that batches follow list order without gaps or
        // overlap.
        int ilk = 0;
        for (int i = 0; i < istekler.size(); ++i) {
            EXPECT_EQ(istekler[i].method, u"MULTIPLE");
            EXPECT_EQ(istekler[i].numaralar().size(), d.paketler[i]);
            EXPECT_EQ(istekler[i].mesajlar().size(), d.paketler[i]);
            EXPECT_EQ(istekler[i].mesajlar().first(), liste[ilk][7]);
            ilk += d.paketler[i];
        }
        EXPECT_EQ(isaretliSayisi(liste), d.satir);
        EXPECT_EQ(g.gonderilen, d.satir);
        EXPECT_EQ(g.kalan, 0);
        // After a complete run there is nothing left to send, so the send button stays off while
        // the exit button is on again.
        EXPECT_FALSE(g.gonder);
        EXPECT_TRUE(g.cikis);
        EXPECT_FALSE(g.bekleme);
        EXPECT_EQ(g.durum, u"Mesaj Gönderildi.");
        const auto loglar = smsDb().rows(QStringLiteral("SELECT MesajSayisi, MesajMethod FROM SMSLog WHERE KayitID = ? "
                                                        "ORDER BY Tarih, SessionID"),
                                         {run.SMSKayitID});
        // One SMSLog row per request, not one per run; the shared KayitID ties them together.
        ASSERT_EQ(loglar.size(), d.paketler.size());
        int toplam = 0;
        for (const QVariantList& l : loglar) {
            toplam += l[0].toInt();
            // The log holds the method that was used, not the starting one: all these batches went
            // as MULTIPLE, so 3 is logged even where the run began with 5 or 1.
            EXPECT_EQ(l[1].toInt(), 3);
        }
        EXPECT_EQ(toplam, d.satir);
    }
    EXPECT_TRUE(smsAyarlari().gSmsGonderildi);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
}

// Method 1, which turned into MULTIPLE for three rows, stays SEND for a single row. Number and
// message then travel without a separator, and the log keeps method 1.
TEST_F(SmsGonderimTesti, OneRowGoesAsSendWithItsOwnMessage)
{
    QList<SmsSatiri> liste = ogrenciSatirlari(1);
    Gozlem g;
    SmsGonderimi run = gonderim(liste, g, QStringLiteral("TEK"), 1);
    run.gonder();
    const QList<ReceiveSMSIstegi> istekler = gelenler();
    ASSERT_EQ(istekler.size(), 1);
    EXPECT_EQ(istekler[0].method, u"SEND");
    EXPECT_EQ(istekler[0].gsms, QStringLiteral("90") + liste[0][6]);
    EXPECT_EQ(istekler[0].messages, liste[0][7]);
    EXPECT_EQ(sayi(QStringLiteral("SELECT MesajMethod FROM SMSLog")), 1);
}

// Puts characters with a meaning in XML or quoting into the account and message fields, then
// checks both the parsed values and the raw body.
TEST_F(SmsGonderimTesti, EnvelopeElementsEscapingAndHeaders)
{
    smsAyarlari().gSmsKullanici = QStringLiteral("okul'12");
    smsAyarlari().gSmsSifre = QStringLiteral("a<b>&c\"d");
    QList<SmsSatiri> liste = ogrenciSatirlari(2);
    // Both kinds of quote become a backtick in a message, whereas an apostrophe in the user name
    // becomes a double quote. The & and < > are escaped and must come back unchanged after
    // parsing.
    liste[0][7] = QStringLiteral("Veli'nin \"dikkatine\" Ş & <not>");
    Gozlem g;
    SmsGonderimi run = gonderim(liste, g, QStringLiteral("ZARF"));
    run.gonder();
    const QList<ReceiveSMSIstegi> istekler = gelenler();
    ASSERT_EQ(istekler.size(), 1);
    const ReceiveSMSIstegi& i = istekler[0];
    EXPECT_EQ(i.ogeSirasi,
              (metinler({"username", "password", "method", "mesajTuru", "gsms", "messages"})));
    EXPECT_EQ(i.kullanici, u"okul\"12"); // an apostrophe goes as a double quote
    EXPECT_EQ(i.sifre, u"a<b>&c\"d");
    // Checked on the raw bytes, because the parsed value alone would not show how the password was
    // written. The double quote is left as it is, which is valid in element text.
    EXPECT_TRUE(i.govde.contains("<password>a&lt;b&gt;&amp;c\"d</password>"));
    EXPECT_EQ(i.mesajTuru, u"O");
    // Messages are joined with ® in row order, and the numbers below use the same separator, so
    // the two lists pair up by position.
    EXPECT_EQ(i.messages, QStringLiteral("Veli`nin `dikkatine` Ş & <not>®Mesaj 2"));
    EXPECT_EQ(i.gsms, QStringLiteral("90") + liste[0][6] + QStringLiteral("®90") + liste[1][6]);
    // Searches for the UTF-8 bytes of Ş, so the body has to match the charset named in its
    // Content-Type.
    EXPECT_TRUE(i.govde.contains(QStringLiteral("Ş").toUtf8()));
    // No apostrophe may be left anywhere in the body, including the XML markup itself.
    EXPECT_FALSE(i.govde.contains('\''));
    // "POST" is expected as an ordinary header with that literal value, next to the real request
    // line.
    for (const char* baslik : {"Content-Type: text/xml; charset=utf-8", "SOAPAction: http://sms.example/ReceiveSMS",
                               "POST: /// HTTP/1.1", "Accept: text/html"})
        EXPECT_TRUE(i.basliklar.contains(QString::fromLatin1(baslik))) << baslik << "\n"
                                                                        << i.basliklar.join(u'\n').toStdString();
    EXPECT_EQ(s_gecit->istekler().last()[u"path"].toString(), u"/sms/Service1.asmx");
}

// First checks how each form of number is sent, then that a number which is too short ends the run
// at its own batch while earlier batches stand.
TEST_F(SmsGonderimTesti, NumbersAreFixedUpAndAShortOneStopsTheRun)
{
    // Ten digits starting with 5 get 90 in front, and eleven starting with 05 get only a 9, so
    // both become 905321234567. A number that already has 90 stays as it is, and so do forms with
    // spaces, a star or another first digit.
    const std::pair<const char*, const char*> numaralar[] = {
        {"5321234567", "905321234567"},       {"05321234567", "905321234567"},
        {"905321234567", "905321234567"},     {"0532 123 45 67", "0532 123 45 67"},
        {"*5321234567", "*5321234567"},       {"4321234567", "4321234567"},
    };
    QList<SmsSatiri> liste = ogrenciSatirlari(int(std::size(numaralar)));
    for (int i = 0; i < liste.size(); ++i)
        liste[i][6] = QString::fromUtf8(numaralar[i].first);
    Gozlem g;
    SmsGonderimi run = gonderim(liste, g, QStringLiteral("NUMARA"));
    run.gonder();
    ASSERT_EQ(gelenler().size(), 1);
    QStringList beklenen;
    for (const auto& n : numaralar)
        beklenen << QString::fromUtf8(n.second);
    // The order is compared as well, since each number must stay at the position of its message.
    EXPECT_EQ(gelenler()[0].numaralar(), beklenen);
    // The log keeps the numbers as they were recorded.
    EXPECT_EQ(smsDb().scalar(QStringLiteral("SELECT Telefon FROM SMSDetay WHERE Telefon LIKE '0532 %'")).toString(),
              u"0532 123 45 67");

    // Seven rows in batches of five, the seventh number has eight digits.
    m_oncekiIstek = int(s_gecit->istekler().size());
    // With a batch size of 5, seven rows split into 5 and 2, which puts the short number at index
    // 6 into the second batch.
    smsAyarlari().gSmsPaket = 5;
    QList<SmsSatiri> kisa = ogrenciSatirlari(7);
    kisa[6][6] = QStringLiteral("53212345");
    Gozlem g2;
    SmsGonderimi run2 = gonderim(kisa, g2, QStringLiteral("KISA"));
    run2.gonder();
    EXPECT_EQ(m_dialogs.lastMessage().message.text, u"Girilen Telefon Numarası Yanlış  !!!");
    ASSERT_EQ(gelenler().size(), 1);
    // The numbers are checked batch by batch: the first five had already gone when the short one
    // was met.
    EXPECT_EQ(gelenler()[0].numaralar().size(), 5);
    EXPECT_EQ(isaretliSayisi(kisa), 5);
    // This row has a valid number but shares the batch with the short one, and that batch is never
    // sent.
    EXPECT_FALSE(kisa[5].gonderildi());
    // Unlike after a refusal by the gateway, the send button stays off here; only the exit button
    // comes back.
    EXPECT_FALSE(g2.gonder);
    EXPECT_TRUE(g2.cikis);
    EXPECT_FALSE(g2.bekleme);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM SMSLog WHERE KayitID = 'KISA'")), 1);
}

// Plays one gateway answer per case and compares the status text, buttons, marks, log and message
// box. Only the last case, an OK, may mark rows or write to the log.
TEST_F(SmsGonderimTesti, EachReplyHasItsStatusAndOnlyOkLogs)
{
    servisYaz(QString(), 1);
    struct Yanit {
        QJsonValue adim;
        const char16_t* durum;
        // Whether a message box is expected. Errors 2 to 6 have their own status text and need
        // none, while other failures share one general text and a box.
        bool kutu;
    };
    const Yanit yanitlar[] = {
        {QStringLiteral("ERROR 2"), u"Mesaj miktarınız yetersiz.", false},
        {QStringLiteral("ERROR 3"), u"Kullanıcı AKTİF değil.", false},
        {QStringLiteral("ERROR 4"), u"Kullanıcı Adı/Şifresi Hatalı!", false},
        {QStringLiteral("ERROR 5"), u"Kullanıcı Adı Eksik.", false},
        {QStringLiteral("ERROR 6"), u"Oparatör (SMS sunucu) bağlantısı sağlanamadı.", false},
        {QStringLiteral("ERROR 9"), u"Mesaj Gönderilemedi.", true},
        {QJsonObject{{QStringLiteral("raw"), QStringLiteral("<html><body>Bakım</body></html>")}},
         u"Mesaj Gönderilemedi.", true},
        {QJsonObject{{QStringLiteral("late"), 3}}, u"Mesaj Gönderilemedi.", true},
        {QJsonObject{{QStringLiteral("raw"), QStringLiteral("OK R7")}}, u"Mesaj Gönderildi.", false},
    };
    for (const Yanit& y : yanitlar) {
        SCOPED_TRACE(QString::fromUtf16(y.durum).toStdString() + " " +
                     QJsonDocument(QJsonArray{y.adim}).toJson().toStdString());
        // Dialogs and the sent flag are reset for each case, as an earlier one would otherwise
        // decide the checks below.
        m_dialogs.clear();
        smsAyarlari().gSmsGonderildi = false;
        s_gecit->senaryo({y.adim});
        // The count is taken before the run, so that each case checks only what it added itself.
        const int onceki = sayi(QStringLiteral("SELECT count(*) FROM SMSLog"));
        QList<SmsSatiri> liste = ogrenciSatirlari(2);
        Gozlem g;
        SmsGonderimi run = gonderim(liste, g, QStringLiteral("YANIT"));
        run.gonder();
        EXPECT_EQ(g.durum, QString::fromUtf16(y.durum));
        const bool kabul = QString::fromUtf16(y.durum) == u"Mesaj Gönderildi.";
        EXPECT_EQ(g.isaret, kabul ? 1 : 2);
        // The send button comes back after a refusal so the user can try again, and stays off
        // after success.
        EXPECT_EQ(g.gonder, !kabul);
        EXPECT_TRUE(g.cikis);
        EXPECT_FALSE(g.bekleme);
        EXPECT_EQ(isaretliSayisi(liste), kabul ? 2 : 0);
        EXPECT_EQ(smsAyarlari().gSmsGonderildi, kabul);
        EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM SMSLog")), onceki + (kabul ? 1 : 0));
        ASSERT_EQ(m_dialogs.messages().size(), y.kutu ? 1 : 0);
        if (y.kutu) {
            const ui::Message& m = m_dialogs.lastMessage().message;
            EXPECT_EQ(m.title, u"Mesaj Gönderilemedi");
            EXPECT_EQ(m.text, QStringLiteral(" Mesaj Gönderilemedi.\nLütfen birkaç saniye bekleyip tekrar 'SMS "
                                             "Gönder' butonuna tıklayınız."));
        }
    }
    // The OK came as a bare body without an envelope, and its session id was still read and
    // logged.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM SMSLog WHERE SessionID = 'R7'")), 1);
}

// 250 rows make three batches; the second is refused, and a second press must send just the 150
// rows still unmarked.
TEST_F(SmsGonderimTesti, ARetrySendsOnlyTheRowsNotAccepted)
{
    // The scenario covers only the first two requests. The two of the second press come after it
    // and are accepted.
    s_gecit->senaryo({QStringLiteral("OK A1"), QStringLiteral("ERROR 6")});
    QList<SmsSatiri> liste = ogrenciSatirlari(250);
    Gozlem g;
    SmsGonderimi run = gonderim(liste, g, QStringLiteral("TEKRAR"));
    run.gonder();
    EXPECT_EQ(isaretliSayisi(liste), 100);
    EXPECT_TRUE(g.gonder);
    // The run stops at the first refusal: the third batch was not tried, so 250 - 100 = 150 rows
    // remain.
    EXPECT_EQ(g.kalan, 150);

    run.gonder();
    const QList<ReceiveSMSIstegi> istekler = gelenler();
    // Two requests from the first press and two from the second. Requests 2 and 3 start at row
    // index 100, so the accepted batch is not repeated.
    ASSERT_EQ(istekler.size(), 4);
    EXPECT_EQ(istekler[2].numaralar().size(), 100);
    EXPECT_EQ(istekler[2].numaralar().first(), QStringLiteral("90") + liste[100][6]);
    EXPECT_EQ(istekler[3].numaralar().size(), 50);
    EXPECT_EQ(istekler[3].numaralar().last(), QStringLiteral("90") + liste[249][6]);
    EXPECT_EQ(isaretliSayisi(liste), 250);
    EXPECT_EQ(g.gonderilen, 250);
    // Three log rows for four requests, because the refused one left none.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM SMSLog WHERE KayitID = 'TEKRAR'")), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM SMSDetay")), 250);
    // As many different numbers as detail rows, so no recipient was logged twice.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(DISTINCT Telefon) FROM SMSDetay")), 250);

    // Everything went: another press sends nothing.
    run.gonder();
    EXPECT_EQ(gelenler().size(), 4);
}

// Checks the log columns one by one for two students, one of them with awkward values, and then
// for a teacher.
TEST_F(SmsGonderimTesti, LogRowsOfAnAcceptedRequest)
{
    smsAyarlari().gPrgTuru = 1;
    // One answer per run: 9001 for the two students and 9002 for the teacher near the end of the
    // test.
    s_gecit->senaryo({QStringLiteral("OK 9001"), QStringLiteral("OK 9002")});
    QList<SmsSatiri> liste = ogrenciSatirlari(2);
    // Only the first nine characters count: "000000421" reads as 421, and the rest, "7X", is
    // dropped.
    liste[0][1] = QStringLiteral("0000004217X");
    liste[1][1] = QString();
    liste[1][2] = QStringLiteral("Yıldız Otomotiv Sanayi ve Ticaret Anonim Şirketi Ankara Şubesi");
    liste[1][3] = QString();
    liste[1][4] = QString();
    liste[1][5] = QString();
    liste[1][7] = QString(400, u'u'); // sent unsplit
    Gozlem g;
    SmsGonderimi run = gonderim(liste, g, QStringLiteral("20250307090503123456"));
    // One second of slack keeps the comparison below from failing if the stored time loses its
    // fraction of a second.
    const QDateTime once = QDateTime::currentDateTime().addSecs(-1);
    run.gonder();

    const auto log = smsDb().rows(QStringLiteral("SELECT KayitID, SessionID, MesajTuru, MesajMethod, Tarih, MesajSayisi, "
                                                 "ProgramKodu, AktifKurum, AktifDonem, Sonuc, Prg_Turu FROM SMSLog"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][0].toString(), u"20250307090503123456");
    // The session id is the gateway's answer without the leading OK.
    EXPECT_EQ(log[0][1].toString(), u"9001");
    EXPECT_EQ(log[0][2].toString(), u"O");
    EXPECT_EQ(log[0][3].toInt(), 3);
    EXPECT_GE(log[0][4].toDateTime(), once);
    EXPECT_EQ(log[0][5].toInt(), 2);
    EXPECT_EQ(log[0][6].toInt(), 0);
    EXPECT_EQ(log[0][7].toString(), u"12"); // a two-digit school number is kept whole
    EXPECT_EQ(log[0][8].toString(), u"2024-2025");
    EXPECT_EQ(log[0][9].toString(), u"0");
    EXPECT_EQ(log[0][10].toInt(), 1);

    const auto detay = smsDb().rows(QStringLiteral("SELECT SessionID, OgrNo, MebsisNo, Ad, Soyad, Sinif, VeliStatu, "
                                                   "Telefon, Mesaj, Sonuc, Prg_Turu, Isletme FROM SMSDetay "
                                                   "ORDER BY KayitID"));
    ASSERT_EQ(detay.size(), 2);
    EXPECT_EQ(detay[0][0].toString(), u"9001");
    EXPECT_EQ(detay[0][1].toLongLong(), 421); // the value of the first nine characters
    EXPECT_EQ(detay[0][2].toString(), u" ");
    EXPECT_EQ(detay[0][3].toString(), liste[0][2]);
    EXPECT_EQ(detay[0][4].toString(), u"Yılmaz");
    EXPECT_EQ(detay[0][5].toString(), u"11-A");
    EXPECT_EQ(detay[0][6].toString(), u"O");
    EXPECT_EQ(detay[0][7].toString(), liste[0][6]);
    EXPECT_EQ(detay[0][8].toString(), u"Mesaj 1");
    EXPECT_EQ(detay[0][9].toString(), u"0");
    EXPECT_EQ(detay[0][10].toInt(), 1);
    // A student row leaves Isletme null.
    EXPECT_TRUE(detay[0][11].isNull());
    // An empty student number is logged as 0 and does not stop the row from being written.
    EXPECT_EQ(detay[1][1].toLongLong(), 0);
    // The long name and, below, the 400-character message must be stored whole.
    EXPECT_EQ(detay[1][3].toString(), liste[1][2]);
    EXPECT_EQ(detay[1][8].toString().size(), 400);

    // A teacher's special message: no student number, the number column kept in MebsisNo.
    QList<SmsSatiri> og = ogrenciSatirlari(1);
    // Under the type "og" this column is not a student number: OgrNo becomes 0 and the text goes
    // to MebsisNo, cut from 17 characters to the first 15.
    og[0][1] = QStringLiteral("12345678901234567");
    SmsGonderimi ogRun = gonderim(og, g, QStringLiteral("OG"), 1, QStringLiteral("og"));
    ogRun.gonder();
    const auto ogDetay =
        smsDb().rows(QStringLiteral("SELECT OgrNo, MebsisNo FROM SMSDetay WHERE SessionID = '9002'"));
    ASSERT_EQ(ogDetay.size(), 1);
    EXPECT_EQ(ogDetay[0][0].toLongLong(), 0);
    EXPECT_EQ(ogDetay[0][1].toString(), u"123456789012345");
}

// The gateway has taken the messages but the log cannot be written. The rows must stay marked,
// since unmarking them would send the same messages again on the next press.
TEST_F(SmsGonderimTesti, AnAcceptedBatchWhoseLogFailsStaysMarkedAndIsReported)
{
    // Occupies the session id that the gateway is about to return, so that writing the batch's log
    // row fails.
    smsDb().execute(QStringLiteral("INSERT INTO SMSLog (KayitID, SessionID) VALUES ('ESKI', 'DUP')"));
    s_gecit->senaryo({QStringLiteral("OK DUP")});
    QList<SmsSatiri> liste = ogrenciSatirlari(3);
    Gozlem g;
    SmsGonderimi run = gonderim(liste, g, QStringLiteral("CIFT"));
    run.gonder();

    EXPECT_EQ(isaretliSayisi(liste), 3);
    // Every row is still reported to the window, numbered from 1, although the log failed.
    EXPECT_EQ(g.isaretlenen, (QList<int>{1, 2, 3}));
    EXPECT_EQ(g.gonderilen, 3);
    EXPECT_FALSE(g.gonder);
    EXPECT_TRUE(smsAyarlari().gSmsGonderildi);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const ui::Message& m = m_dialogs.lastMessage().message;
    EXPECT_EQ(m.title, u"Genel HATA");
    // The message has to name the step that failed and tell the user that the rows were marked.
    EXPECT_TRUE(m.text.contains(u"SMSSession_Kayit"));
    EXPECT_TRUE(m.text.contains(u"işaretlendi"));
    // Nothing half-written: the batch's log is all or nothing.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM SMSLog")), 1);
    // The detail rows must be undone together with the failed log row; details without their log
    // row would belong to no run.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM SMSDetay")), 0);

    // A further press finds no unmarked row, so the request count stays at one.
    run.gonder();
    EXPECT_EQ(gelenler().size(), 1);

    // Without the SMS database nothing goes out: it could not be logged.
    SMSVeritabaniKapat(1);
    QList<SmsSatiri> kayitsiz = ogrenciSatirlari(2);
    SmsGonderimi run2 = gonderim(kayitsiz, g, QStringLiteral("KAPALI"));
    run2.gonder();
    // The count has not moved: the closed database is noticed before the first request, not when
    // the log is due.
    EXPECT_EQ(gelenler().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, u"SMS veri dosyası (SMS.MDB) açık olmadığı için mesajlar gönderilmedi.");
}

// The same kind of run is made twice against an HTTPS gateway, first with the test's certificate
// authority installed and then without it.
TEST_F(SmsGonderimTesti, HttpsGatewayIsTrustedOnlyThroughTheAuthority)
{
    // A second gateway with a certificate from the test authority. It counts its own requests, so
    // the checks read guvenli and not gelenler().
    SmsGecitSunucusu guvenli(m_kok.file(QStringLiteral("https")), &s_yetkili);
    ASSERT_TRUE(guvenli.ok()) << guvenli.hata().toStdString();
    servisYaz(guvenli.adres(), 5);
    QList<SmsSatiri> liste = ogrenciSatirlari(2);
    Gozlem g;
    SmsGonderimi run = gonderim(liste, g, QStringLiteral("TLS"));
    run.gonder();
    EXPECT_EQ(g.durum, u"Mesaj Gönderildi.");
    EXPECT_EQ(guvenli.istekler().size(), 1);

    net::setTrustedCertificates(QString()); // the system's authorities do not know the test's
    QList<SmsSatiri> ikinci = ogrenciSatirlari(1);
    SmsGonderimi run2 = gonderim(ikinci, g, QStringLiteral("TLS2"));
    run2.gonder();
    EXPECT_EQ(g.durum, u"Mesaj Gönderilemedi.");
    // The failed connection is treated like any other failed send: the row stays unmarked and can
    // be sent later.
    EXPECT_FALSE(ikinci[0].gonderildi());
    // Still one: the TLS handshake failed before any request, and with it the account data, was
    // sent.
    EXPECT_EQ(guvenli.istekler().size(), 1);
}

// Calls the gateway function directly with two foreign schemes and a word that is no address. Each
// must come back as an error text, without a request.
TEST_F(SmsGonderimTesti, AnUnsetOrForeignAddressCallsNothing)
{
    for (const QString& adres : {QStringLiteral("file:///etc/hostname"), QStringLiteral("ftp://127.0.0.1/x"),
                                 QStringLiteral("gecersiz")}) {
        SCOPED_TRACE(adres.toStdString());
        servisYaz(adres);
        const QString yanit = ReceiveSMSCagir(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("SEND"),
                                              QStringLiteral("O"), QStringLiteral("905321234567"), QStringLiteral("m"));
        // Local failures begin with "Error: ", while the gateway's own codes are written "ERROR
        // n". The decoder keeps them apart, and this text falls under Diger.
        EXPECT_TRUE(yanit.startsWith(u"Error: ")) << yanit.toStdString();
        EXPECT_EQ(SmsYanitiCoz(yanit), SmsYaniti::Diger);
    }
    EXPECT_TRUE(gelenler().isEmpty());
}

// Uses plain TEST because these helpers work on their arguments alone and need neither gateway nor
// database.
TEST(SmsGecidi, ReplyTextOfAResponse)
{
    // Pairs of response body and extracted text. The result element is found with or without the
    // SOAP envelope, and markup without it gives an empty text, so an error page that happens to
    // contain OK is not taken for acceptance.
    const std::pair<const char*, const char*> ornekler[] = {
        {"<soap:Envelope><soap:Body><ReceiveSMSResponse><ReceiveSMSResult>OK 123</ReceiveSMSResult>"
         "</ReceiveSMSResponse></soap:Body></soap:Envelope>",
         "OK 123"},
        {"<r><ReceiveSMSResult>ERROR 4</ReceiveSMSResult></r>", "ERROR 4"},
        {"OK 55", "OK 55"},                      // no "</": the whole answer
        {"<html><b>OK</b></html>", ""},          // no result element
        {"", ""},
    };
    for (const auto& [yanit, beklenen] : ornekler)
        EXPECT_EQ(ReceiveSMSYaniti(QByteArray(yanit)), QString::fromUtf8(beklenen)) << yanit;
    EXPECT_EQ(SmsOturumNo(QStringLiteral("OK 123")), u"123");
    // OK alone counts as accepted, even without a session id after it.
    EXPECT_EQ(SmsYanitiCoz(QStringLiteral("OK")), SmsYaniti::Kabul);
    EXPECT_EQ(SmsYanitiCoz(QStringLiteral("ERROR 4")), SmsYaniti::HataliGiris);
    EXPECT_EQ(SmsYanitiCoz(QStringLiteral("Error: 0 - bağlantı yok")), SmsYaniti::Diger);
    // Nine digits are refused, one short of the ten-digit form that is completed with 90.
    EXPECT_FALSE(SmsNumarasiHazirla(QStringLiteral("532123456")));
    EXPECT_EQ(SmsMethodAdi(5), u"DISTRIBUTED");
    // A method number without a name gives an empty string and does not fall back to another
    // method.
    EXPECT_EQ(SmsMethodAdi(2), QString());
}

} // namespace nuvri::test
