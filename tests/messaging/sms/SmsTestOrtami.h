// The fixture of the SMS tests: a data root of its own per test (school 12, 2024-2025, write
// right), scripted dialogs, the SMS database open, and one stand-in gateway for the whole
// run that records each envelope and replies by script.
#pragma once

#include "messaging/sms/SmsListesi.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::test {

// A list of UTF-8 literals.
inline QStringList metinler(std::initializer_list<const char*> liste)
{
    QStringList l;
    for (const char* m : liste)
        l << QString::fromUtf8(m);
    return l;
}

// The gateway's ReceiveSMS on the local HTTP(S) server: it records every envelope and replies
// by script; with the script used up it accepts with the session id "S<request number>".
class SmsGecitSunucusu {
public:
    explicit SmsGecitSunucusu(const QString& klasor, const TestAuthority* yetkili = nullptr);

    bool ok() const { return m_sunucu.ok(); }
    QString hata() const { return m_sunucu.error(); }
    QString adres() const { return m_sunucu.url(QStringLiteral("/sms/Service1.asmx")); }

    // One entry per request: a text is the ReceiveSMSResult ("OK 77", "ERROR 4"); {"raw": t}
    // is the body t as it is; {"late": s} accepts after s seconds.
    void senaryo(const QJsonArray& adimlar) const;
    QList<QJsonObject> istekler() const { return m_sunucu.requests(); }

    static QByteArray yanitZarfi(const QString& sonuc);

    // The delivery-report page of the gateway's web site.
    QString raporSayfasi() const { return m_sunucu.url(QStringLiteral("/production/smslist.asp")); }
    struct TeslimRaporu {
        QString oturum;
        QList<QPair<QString, QString>> satirlar; // number, status
        double gecikme = 0;                      // seconds before the answer
        int durum = 200;                         // the answer's HTTP status
    };
    // Serves the report of each session for user `kullanici`: one line per (number, status),
    // ended by CR LF, the fields split by the character with code 6. Other sessions get the
    // script's answer.
    void teslimRaporlari(const QString& kullanici, const QList<TeslimRaporu>& raporlar) const;

private:
    LocalHttpServer m_sunucu;
};

// One request as the gateway got it.
struct ReceiveSMSIstegi {
    QStringList basliklar; // "Name: value", in order
    QString kullanici, sifre, method, mesajTuru, gsms, messages;
    QStringList ogeSirasi; // element names inside ReceiveSMS, in order
    QByteArray govde;
    QStringList numaralar() const;
    QStringList mesajlar() const;
};
ReceiveSMSIstegi istegiCoz(const QJsonObject& kayit);

class SmsTesti : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Nuvri.ini [Uretici] pointing the gateway at `adres` (the run's server when empty).
    void servisYaz(const QString& adres = QString(), int zamanAsimi = 0);
    // Requests the server received since the test began.
    QList<ReceiveSMSIstegi> gelenler() const;
    // `n` student rows: number 100+i, names, class, "O", 10-digit numbers, message "Mesaj <i>".
    static QList<SmsSatiri> ogrenciSatirlari(int n);

    static inline std::unique_ptr<TempFolder> s_klasor;
    static inline TestAuthority s_yetkili;
    static inline std::unique_ptr<SmsGecitSunucusu> s_gecit;

    TempFolder m_kok;
    ui::ScriptedDialogs m_dialogs;
    std::unique_ptr<ui::ScopedDialogs> m_dialogsScope;
    int m_oncekiIstek = 0;
};

} // namespace nuvri::test
