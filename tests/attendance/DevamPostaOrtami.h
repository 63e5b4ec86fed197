// A local SMTP server for the attendance mailings: started once for a suite, the school's mail
// account pointed at it, the mail windows registered, and the messages of the running test.
#pragma once

#include "core/startup/PencereKaydi.h"
#include "messaging/MesajPencereleri.h"
#include "messaging/mail/Frm_TopluEMail.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/net/Tls.h"
#include "settings/school/EPostaAyarlari.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QJsonObject>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QList>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test {

template <typename Taban>
class DevamPostaOrtami : public Taban {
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
    void SetUp() override
    {
        Taban::SetUp();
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
        m_onceki = int(s_smtp->messages().size());
    }
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        net::setTrustedCertificates(QString());
        Taban::TearDown();
    }
    // When the bulk mail window shows: its rows go to `satirlar` as "name|address|subject",
    // every row is ticked and sent.
    static void HepsiniGonder(QStringList& satirlar)
    {
        QTimer::singleShot(0, [&satirlar] {
            auto* posta = qobject_cast<Frm_TopluEMail*>(QApplication::activeModalWidget());
            ASSERT_NE(posta, nullptr);
            grid::SpreadGrid* g = posta->vaSpread1();
            for (int s = 1; s <= g->maxRows(); ++s) {
                satirlar << g->text(s, 3) + u'|' + g->text(s, 4) + u'|' + g->text(s, 6);
                g->setText(s, 2, QStringLiteral("1"));
            }
            posta->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        });
    }
    // The messages the server took since the test began.
    QList<QJsonObject> gelenler() const { return s_smtp->messages().mid(m_onceki); }

    static inline std::unique_ptr<TempFolder> s_klasor;
    static inline TestAuthority s_yetkili;
    static inline std::unique_ptr<LocalSmtpServer> s_smtp;
    int m_onceki = 0;
};

}  // namespace nuvri::test
