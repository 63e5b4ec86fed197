// The PDF mailing run of the attendance notification form through the real bulk mail window to
// the local SMTP server: one message per teacher with an address, carrying his PDF.
#include "attendance/forms/BildirimDosyalari.h"
#include "attendance/forms/devamsizlik_bildirme_formu.h"
#include "core/startup/PencereKaydi.h"
#include "messaging/MesajPencereleri.h"
#include "messaging/mail/Frm_TopluEMail.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/net/Tls.h"
#include "settings/school/EPostaAyarlari.h"
#include "tests/attendance/DevamTestOrtami.h"
#include "tests/servers/LocalServers.h"

#include <QApplication>
#include <QJsonArray>
#include <QPushButton>
#include <QTimer>

namespace nuvri::test {
namespace {

class BildirimPostaTesti : public DevamTestOrtami {
protected:
    static void SetUpTestSuite()
    {
        s_klasor = std::make_unique<TempFolder>();
        s_yetkili = TestAuthority::make(s_klasor->path());
        s_smtp = std::make_unique<LocalSmtpServer>(s_klasor->file(QStringLiteral("smtp")), s_yetkili,
                                                   QStringLiteral("okul"), QStringLiteral("Gizli Şifre"));
    }
    static void TearDownTestSuite()
    {
        s_smtp.reset();
        s_klasor.reset();
    }
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        net::setTrustedCertificates(QString());
        DevamTestOrtami::TearDown();
    }

    static inline std::unique_ptr<TempFolder> s_klasor;
    static inline TestAuthority s_yetkili;
    static inline std::unique_ptr<LocalSmtpServer> s_smtp;
};

TEST_F(BildirimPostaTesti, EachTeacherGetsHisFormsAsOnePdf)
{
    ASSERT_TRUE(s_yetkili.error.isEmpty()) << s_yetkili.error.toStdString();
    ASSERT_TRUE(s_smtp->ok()) << s_smtp->error().toStdString();
    net::setTrustedCertificates(s_yetkili.caFile);
    EPostaAyarlari a;
    a.smtp = QStringLiteral("127.0.0.1");
    a.adSoyad = QStringLiteral("Okul İdaresi");
    a.eMail = QStringLiteral("idare@okul.com.tr");
    a.kullaniciAdi = QStringLiteral("okul");
    a.sifre = QStringLiteral("Gizli Şifre");
    a.port = QString::number(s_smtp->startTlsPort());
    a.smtpAuth = true;
    a.ssl = true;
    ASSERT_EQ(EPostaAyarlariKaydet(a), EPostaKayitSonucu::Kaydedildi);
    MesajPencereleriniKaydet();

    sql(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('BİLİŞİM')"));
    ogretmenEkle(QStringLiteral("Ali"), QStringLiteral("Kaya"));
    ogretmenEkle(QStringLiteral("Veli"), QStringLiteral("Can"));
    sql(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_Ogretmen_EPosta = 'ali@okul.com.tr' WHERE KO_Ogretmen_Adi = 'Ali'"));
    for (int i = 1; i <= 3; ++i) {
        OgrenciTanimi o = kisi(QString::number(i), QStringLiteral("Öğrenci%1").arg(i), QStringLiteral("Işık"),
                               QString::number(10000000000LL + i));
        ogrenciEkle(o);
        koordinatorYap(o, i < 3 ? QStringLiteral("Ali Kaya") : QStringLiteral("Veli Can"));
    }
    const int onceki = int(s_smtp->messages().size());

    devamsizlik_bildirme_formu pencere;
    for (int r = 1; r <= pencere.vaSprOgretmen()->maxRows(); ++r)
        pencere.vaSprOgretmen()->setChecked(r, 1, true);
    QStringList satirlar;
    QTimer::singleShot(0, [&] {
        auto* posta = qobject_cast<Frm_TopluEMail*>(QApplication::activeModalWidget());
        ASSERT_NE(posta, nullptr);
        grid::SpreadGrid* g = posta->vaSpread1();
        for (int s = 1; s <= g->maxRows(); ++s) {
            satirlar << g->text(s, 3) + u'|' + g->text(s, 4) + u'|' + g->text(s, 6);
            g->setText(s, 2, QStringLiteral("1"));
        }
        posta->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    pencere.BildirimFormuYazdir(true);

    // Veli has no address: no row and no file.
    EXPECT_EQ(satirlar, QStringList{QStringLiteral("Ali Kaya|ali@okul.com.tr|Devamsızlık Bildirme Formu")});
    const QList<QJsonObject> gelen = s_smtp->messages().mid(onceki);
    ASSERT_EQ(gelen.size(), 1);
    EXPECT_EQ(gelen[0][u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("ali@okul.com.tr")}));
    EXPECT_EQ(gelen[0][u"subject"].toString(), QStringLiteral("Devamsızlık Bildirme Formu"));
    const QJsonArray ekler = gelen[0][u"attachments"].toArray();
    ASSERT_EQ(ekler.size(), 1);
    EXPECT_EQ(ekler[0][u"filename"].toString(), QStringLiteral("AliKayaDevamsizlikFormu.PDF"));
    EXPECT_TRUE(QByteArray::fromBase64(ekler[0][u"data"].toString().toLatin1()).startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(BildirimPdfYolu(QStringLiteral("Veli"), QStringLiteral("Can"))));
}

} // namespace
} // namespace nuvri::test
