// The fixture of the mail tests: a data root of its own per test, scripted dialogs, and one
// SMTP server (STARTTLS and implicit TLS ports, login required) and one HTTP server for the
// whole run, with a certificate authority the run makes and trusts.
#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure output for the texts the tests compare.
inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::test {

class EPostaTesti : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The school's mail account on the STARTTLS port: TLS, login, the server's password
    // stored protected. `port` empty: the port key is left empty.
    void hesapYaz(const QString& port = QStringLiteral("*"), bool kemru = false);
    // The maker's service in Nuvri.ini pointing to the HTTP server.
    void servisYaz();
    // A file of the given bytes in the data root.
    QString dosyaYaz(const QString& ad, const QByteArray& icerik);

    // Messages the SMTP server received since the test began.
    QList<QJsonObject> gelenler() const;
    static QByteArray ekVerisi(const QJsonObject& ileti, int sira);
    // Lets the event loop run for that long.
    static void bekle(int ms);

    template <typename T> static T* bul(QWidget& pencere, const char* ad)
    {
        T* w = pencere.findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(w, nullptr) << ad;
        return w;
    }

    static inline std::unique_ptr<TempFolder> s_klasor;
    static inline TestAuthority s_yetkili;
    static inline std::unique_ptr<LocalSmtpServer> s_smtp;
    static inline std::unique_ptr<LocalHttpServer> s_http;
    static QString sifre() { return QStringLiteral("Çok;Gizli Şifre!"); }

    TempFolder m_kok;
    ui::ScriptedDialogs m_dialogs;
    std::unique_ptr<ui::ScopedDialogs> m_dialogsScope;
    int m_onceki = 0;
    int m_oncekiIstek = 0;
};

} // namespace nuvri::test
