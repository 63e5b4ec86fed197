// The mail class against a real SMTP server: what the server received (envelope, decoded
// headers, body lines, attachment bytes) and what the class reported.
#include "messaging/mail/clsSendMAilTLS.h"
#include "tests/messaging/EPostaTestOrtami.h"

#include <QJsonArray>

namespace nuvri::test {
namespace {

// Sends mail through clsSendMAilTLS to an SMTP server and compares two records: the messages as
// the server received them and the signals the class emitted, flattened into one list of prefixed
// strings so that their order can be checked too. SetUp leaves the object ready except for a
// recipient; a test sets one, calls Send and reads both records. Bad values given to setters
// surface in one failure signal at the next Send. Reading the events through olaylar() empties the
// list, whereas the server's messages accumulate during a test.
class PostaSinifiTesti : public EPostaTesti {
protected:
    void SetUp() override
    {
        EPostaTesti::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the code below would go on to use a server that may not have started.
        if (HasFatalFailure())
            return;
        m_posta = std::make_unique<clsSendMAilTLS>();
        QObject::connect(m_posta.get(), &clsSendMAilTLS::SendSuccesful, [this] { m_olaylar << QStringLiteral("başarılı"); });
        QObject::connect(m_posta.get(), &clsSendMAilTLS::SendFailed,
                         [this](const QString& a) { m_olaylar << QStringLiteral("başarısız: ") + a; });
        QObject::connect(m_posta.get(), &clsSendMAilTLS::Status, [this](const QString& s) { m_olaylar << QStringLiteral("durum: ") + s; });
        QObject::connect(m_posta.get(), &clsSendMAilTLS::Progress,
                         [this](long p) { m_olaylar << QStringLiteral("ilerleme: %1").arg(p); });
        m_posta->setSMTPHost(QStringLiteral("127.0.0.1"));
        m_posta->setSMTPPort(s_smtp->startTlsPort());
        m_posta->setUseSSL_TLS(true);
        m_posta->setUseAuthentication(true);
        m_posta->setUsername(QStringLiteral("okul"));
        m_posta->setPassword(sifre());
        m_posta->setFrom(QStringLiteral("idare@okul.com.tr"));
        m_posta->setSubject(QStringLiteral("Devamsızlık Bildirme Formu"));
    }
    // A second call in a row returns an empty list, so a test that checks the same events several
    // times keeps the returned copy.
    QStringList olaylar()
    {
        const QStringList o = m_olaylar;
        m_olaylar.clear();
        return o;
    }
    std::unique_ptr<clsSendMAilTLS> m_posta;
    QStringList m_olaylar;
};

// These are the envelope recipients given in RCPT TO, which decide the delivery; the To header is
// a separate field and is compared on its own.
QStringList alicilari(const QJsonObject& ileti)
{
    QStringList out;
    for (const QJsonValue& v : ileti[u"rcpt_tos"].toArray())
        out << v.toString();
    return out;
}

TEST_F(PostaSinifiTesti, ValidAddressesGoAndInvalidOnesAreRefusedBeforeSending)
{
    struct Durum {
        const char16_t* alici;
        bool gider;
    };
    // The pairs sit close to the limits: a two-letter ending passes and a one-letter one does not,
    // a first octet of 239 passes and 240 does not, and 300 is no octet at all. A trailing
    // semicolon is refused although semicolons separate recipients in a list.
    const Durum durumlar[] = {
        {u"ogretmen@okul.com.tr", true}, {u"ogretmen@okul.om", true},  {u"ogretmen@239.1.2.3", true},
        {u"ogretmen@okul.com.tr;", false}, {u"ogretmen@okul.c", false}, {u"ogretmen@240.1.2.3", false},
        {u"ogretmen@1.2.300.4", false},
    };
    for (const Durum& d : durumlar) {
        const QString alici = QString::fromUtf16(d.alici);
        SCOPED_TRACE(alici.toStdString());
        // Marks the end of the server's list before this send, so that mid(once) holds only what
        // this address caused.
        const int once = int(s_smtp->messages().size());
        m_posta->setRecipient(alici);
        m_posta->Send();
        const QList<QJsonObject> gelen = s_smtp->messages().mid(once);
        if (d.gider) {
            EXPECT_EQ(olaylar(), QStringList({QStringLiteral("ilerleme: 100"), QStringLiteral("durum: Transmission Complete..."),
                                              QStringLiteral("başarılı")}));
            // Fatal because the checks after it index gelen[0], which must not be done on an empty
            // list.
            ASSERT_EQ(gelen.size(), 1);
            EXPECT_EQ(alicilari(gelen[0]), QStringList{alici});
            EXPECT_EQ(gelen[0][u"to"].toString(), alici);
            EXPECT_EQ(gelen[0][u"mail_from"].toString(), QStringLiteral("idare@okul.com.tr"));
            EXPECT_EQ(gelen[0][u"from"].toString(), QStringLiteral("idare@okul.com.tr"));
            EXPECT_EQ(gelen[0][u"subject"].toString(), QStringLiteral("Devamsızlık Bildirme Formu"));
            EXPECT_EQ(gelen[0][u"login"].toString(), QStringLiteral("okul"));
            EXPECT_EQ(gelen[0][u"port"].toString(), QStringLiteral("starttls"));
        } else {
            // The whole list is compared, so a refused address must produce no progress or status
            // event besides the failure.
            EXPECT_EQ(olaylar(), QStringList{QStringLiteral("başarısız: Hatalı E-Posta Adresi !!\r\n")});
            EXPECT_TRUE(gelen.isEmpty());
        }
    }
}

TEST_F(PostaSinifiTesti, LongLinesArriveBrokenAt998)
{
    m_posta->setRecipient(QStringLiteral("ogretmen@okul.com.tr"));
    // 998 characters is the longest line Internet mail allows, not counting CR LF, so 2500 must
    // arrive as 998 + 998 + 504. The second line starts with a dot, which SMTP doubles in transit
    // and the receiver strips again; it has to arrive with exactly one.
    m_posta->setMessage(QString(2500, u'x') + QStringLiteral("\r\n.nokta ile başlayan satır"));
    m_posta->Send();
    const QList<QJsonObject> gelen = gelenler();
    ASSERT_EQ(gelen.size(), 1);
    QStringList satirlar = gelen[0][u"body"].toString().split(u'\n');
    // A body that ends in a newline gives an empty last piece after the split; dropping it keeps
    // the count at the three parts of the long line plus the dot line.
    if (satirlar.last().isEmpty())
        satirlar.removeLast();
    ASSERT_EQ(satirlar.size(), 4);
    EXPECT_EQ(satirlar[0], QString(998, u'x'));
    EXPECT_EQ(satirlar[1], QString(998, u'x'));
    EXPECT_EQ(satirlar[2], QString(504, u'x'));
    EXPECT_EQ(satirlar[3], QStringLiteral(".nokta ile başlayan satır"));
}

TEST_F(PostaSinifiTesti, TooManyRecipientsSendNothing)
{
    QStringList adresler;
    for (int i = 0; i < 101; ++i)
        adresler << QStringLiteral("ogr%1@okul.com.tr").arg(i);
    // The list is refused as a whole: it is not cut at the limit, and none of the addresses gets a
    // message.
    m_posta->setRecipient(adresler.join(u';'));
    m_posta->Send();
    EXPECT_EQ(olaylar(), QStringList{QStringLiteral("başarısız: Çok Fazla Kullanıcıya EMail Gönderiliyor.\r\n")});
    adresler.removeLast();
    m_posta->setRecipient(adresler.join(u';'));
    // A negative limit does not switch the check off: the remaining 100 addresses get the same
    // refusal.
    m_posta->setMaxRecipients(-99);
    m_posta->Send();
    EXPECT_EQ(olaylar(), QStringList{QStringLiteral("başarısız: Çok Fazla Kullanıcıya EMail Gönderiliyor.\r\n")});
    EXPECT_TRUE(gelenler().isEmpty());
}

TEST_F(PostaSinifiTesti, OneMessagePerRecipientEachWithOnlyItsOwnFiles)
{
    // The three bytes after the long run make a cut-off or reordered attachment show up in the
    // comparison, and the name has a letter outside ASCII that must survive header encoding.
    const QString form = dosyaYaz(QStringLiteral("Görev Formu.pdf"), QByteArray(200000, '\x07') + "son");
    const QString liste = dosyaYaz(QStringLiteral("liste.xls"), QByteArray("\xd0\xcf\x11\xe0liste", 8));
    m_posta->setRecipient(QStringLiteral("a@okul.com.tr;b@okul.com.tr"));
    m_posta->setAttachment(form);
    m_posta->Send();
    m_posta->setRecipient(QStringLiteral("c@okul.com.tr"));
    // Assigning a file replaces the previous one, which is why the third message must hold exactly
    // one attachment.
    m_posta->setAttachment(liste);
    m_posta->Send();

    const QList<QJsonObject> gelen = gelenler();
    ASSERT_EQ(gelen.size(), 3);
    const QStringList beklenenAlicilar{QStringLiteral("a@okul.com.tr"), QStringLiteral("b@okul.com.tr"),
                                       QStringLiteral("c@okul.com.tr")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(alicilari(gelen[i]), QStringList{beklenenAlicilar[i]});
        EXPECT_EQ(gelen[i][u"subject"].toString(), QStringLiteral("Devamsızlık Bildirme Formu"));
        const QJsonArray ekler = gelen[i][u"attachments"].toArray();
        ASSERT_EQ(ekler.size(), 1);
        EXPECT_EQ(ekler[0][u"filename"].toString(), i < 2 ? QStringLiteral("Görev Formu.pdf") : QStringLiteral("liste.xls"));
        EXPECT_EQ(ekVerisi(gelen[i], 0), i < 2 ? QByteArray(200000, '\x07') + "son" : QByteArray("\xd0\xcf\x11\xe0liste", 8));
    }
    // One outcome per Send.
    EXPECT_EQ(olaylar().filter(QStringLiteral("başarılı")).size(), 2);
}

TEST_F(PostaSinifiTesti, FailureOnTheSecondOfThreeStopsTheThird)
{
    // The server accepts the first address and answers the second with the 550 that the report
    // must quote. The first message stays delivered even though the Send as a whole counts as
    // failed.
    m_posta->setRecipient(QStringLiteral("bir@okul.com.tr;ret@okul.com.tr;uc@okul.com.tr"));
    m_posta->Send();
    const QList<QJsonObject> gelen = gelenler();
    ASSERT_EQ(gelen.size(), 1);
    EXPECT_EQ(alicilari(gelen[0]), QStringList{QStringLiteral("bir@okul.com.tr")});
    const QStringList o = olaylar();
    // One event in total: the delivery to the first recipient emits neither progress nor status of
    // its own.
    ASSERT_EQ(o.size(), 1);
    EXPECT_TRUE(o[0].startsWith(QStringLiteral("başarısız: SMTP sunucusu"))) << o[0].toStdString();
    EXPECT_TRUE(o[0].contains(QStringLiteral("550"))) << o[0].toStdString();
    EXPECT_TRUE(o[0].endsWith(QStringLiteral("\r\n")));
    // The error list was emptied by the report: the next Send goes.
    m_posta->setRecipient(QStringLiteral("dort@okul.com.tr"));
    m_posta->Send();
    EXPECT_EQ(olaylar().last(), QStringLiteral("başarılı"));
}

TEST_F(PostaSinifiTesti, TlsFromTheFirstByteOnItsPort)
{
    // Encryption stays switched on as SetUp left it; only these two port settings differ from the
    // other tests, and the server then reports tls instead of starttls.
    m_posta->setDogrudanTlsPortu(s_smtp->implicitTlsPort());
    m_posta->setSMTPPort(s_smtp->implicitTlsPort());
    m_posta->setRecipient(QStringLiteral("ogretmen@okul.com.tr"));
    m_posta->Send();
    const QList<QJsonObject> gelen = gelenler();
    ASSERT_EQ(gelen.size(), 1);
    EXPECT_EQ(gelen[0][u"port"].toString(), QStringLiteral("tls"));
    EXPECT_EQ(gelen[0][u"login"].toString(), QStringLiteral("okul"));
}

TEST_F(PostaSinifiTesti, CheckedValuesAreReportedInOrderAtTheNextSend)
{
    m_posta->setRecipient(QStringLiteral("ogretmen@okul.com.tr"));
    // A rejected server name and port keep the previous ones.
    m_posta->setSMTPHost(QStringLiteral("yok.invalid"));
    m_posta->setSMTPPort(70000);
    m_posta->setAttachment(m_kok.file(QStringLiteral("yok.pdf")));
    m_posta->setAsHTML(true);
    m_posta->setEncodeType(1);
    EXPECT_EQ(m_posta->SMTPHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(m_posta->SMTPPort(), s_smtp->startTlsPort());
    m_posta->Send();
    // The errors come in a single signal, each closed by CR LF, in the order in which the setters
    // were called.
    EXPECT_EQ(olaylar(), QStringList{QStringLiteral("başarısız: Mail Server Adını Hatalı Tanımladınız.\r\n"
                                                    "Mail Server Portu Hatalıdır. (465,587,25,...)\r\n"
                                                    "EPosta'ya eklenecek dosya bulunamadı.\r\n"
                                                    "Sending HTML requires MIME encoding\r\n")});
    EXPECT_TRUE(gelenler().isEmpty());

    // Reported once; the previous server name and port then serve.
    m_posta->setAsHTML(false);
    // An empty path means no attachment and is not reported as a missing file.
    m_posta->setAttachment(QString());
    m_posta->Send();
    EXPECT_EQ(olaylar().last(), QStringLiteral("başarılı"));

    // A bad sender is forgotten when a valid recipient is assigned after it; a valid sender
    // does not clear a bad recipient.
    m_posta->setFrom(QStringLiteral("gonderen@okul"));
    m_posta->setRecipient(QStringLiteral("ogretmen@okul.com.tr"));
    m_posta->Send();
    EXPECT_EQ(olaylar().last(), QStringLiteral("başarılı"));
    ASSERT_EQ(gelenler().size(), 2);
    // Unlike a rejected server name or port, the bad sender was stored, and it is the address the
    // server sees. Index 1 is right because gelenler() still holds the first message of this test.
    EXPECT_EQ(gelenler()[1][u"mail_from"].toString(), QStringLiteral("gonderen@okul"));
    m_posta->setRecipient(QStringLiteral("ogretmen@okul"));
    m_posta->setFrom(QStringLiteral("idare@okul.com.tr"));
    m_posta->setSMTPPort(0);
    m_posta->Send();
    // With a bad recipient and a bad port both set, the expected report names only the port.
    EXPECT_EQ(olaylar(), QStringList{QStringLiteral("başarısız: Mail Server Portu Hatalıdır. (465,587,25,...)\r\n")});
}

TEST_F(PostaSinifiTesti, NothingToSendToOrFromIsAnAddressError)
{
    m_posta->setRecipient(QString());
    m_posta->Send();
    EXPECT_EQ(olaylar(), QStringList{QStringLiteral("başarısız: Hatalı E-Posta Adresi !!\r\n")});
    // A fresh object has no sender, and a valid recipient alone gives the same address error. Once
    // a sender is set, the missing server name is the next obstacle, so addresses are checked
    // before the transport is used.
    clsSendMAilTLS bos;
    QString aciklama;
    QObject::connect(&bos, &clsSendMAilTLS::SendFailed, [&](const QString& a) { aciklama = a; });
    bos.setRecipient(QStringLiteral("ogretmen@okul.com.tr"));
    bos.Send();
    EXPECT_EQ(aciklama, QStringLiteral("Hatalı E-Posta Adresi !!\r\n"));
    // No server name: the transport says so.
    bos.setFrom(QStringLiteral("idare@okul.com.tr"));
    bos.Send();
    EXPECT_EQ(aciklama, QStringLiteral("SMTP sunucusunun adı verilmemiş.\r\n"));
    EXPECT_TRUE(gelenler().isEmpty());
}

} // namespace
} // namespace nuvri::test
