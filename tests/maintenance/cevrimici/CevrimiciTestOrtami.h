// A data root of school 3 in 2024-2025 with its year databases, the data-backup service's
// stand-in on 127.0.0.1 (one server for the run, its works and records afresh per test),
// the service settings written as an installation writes them, and scripted dialogs.
#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test {

class CevrimiciTesti : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    QString kok() const { return m_kok; }
    QString veri(const QString& ad) const { return m_kok + QStringLiteral("/Data/") + ad; }
    static QString servisAdresi();

    // The requests the service received in this test (path, headers, body in Base64, method,
    // params), and the raw body of one.
    QList<QJsonObject> istekler() const;
    static QByteArray govde(const QJsonObject& istek);
    // The service's stored works as they stand: {school code: [{tarih, calismaNo, ...}]}.
    QJsonObject calismalar() const;
    void calismalariYaz(const QJsonObject& calismalar) const;
    // One answer per request ({"status", "body"} or {"drop": true}); fixed results by method.
    void arizalar(const QJsonArray& adimlar) const;
    void sonuclar(const QJsonObject& sonuc) const;

    // A small database of this program's engine with one marked row, and the mark of a
    // database file (empty when it has none).
    void veritabaniYaz(const QString& ad, const QString& isaret) const;
    static QString isaret(const QString& yol);
    // The files of the data folder itself (name → content).
    QMap<QString, QByteArray> veriDosyalari() const;

    TempFolder m_tmp;
    QString m_kok;
    ui::ScriptedDialogs m_diyalog;
    std::unique_ptr<ui::ScopedDialogs> m_kapsam;

    static inline std::unique_ptr<TempFolder> s_klasor;
    static inline std::unique_ptr<LocalRemoteServices> s_sunucu;
};

QByteArray dosyaOku(const QString& yol);

inline const QString kAdAlani = QStringLiteral("http://yedek.example/");
inline const QString kErisimSifresi = QStringLiteral("giriş&<7>");

}  // namespace nuvri::test
