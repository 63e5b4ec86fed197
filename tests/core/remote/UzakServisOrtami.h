// The stand-in of the maker's remote services for the client's tests: one server for the
// whole run behind all eight slots (path "/s<slot>/"), a fresh client and fresh records for
// each test, scripted dialogs, and a wait that only counts.
#pragma once

#include "core/remote/WebServisBilgisi.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace nuvri::test {

class UzakServisTesti : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The requests the server received in this test: path, headers, body (Base64), method,
    // params {name: text}, sql (decoded, for the SQL methods).
    QList<QJsonObject> istekler() const;
    QByteArray govde(const QJsonObject& istek) const;
    // The next answers: {"status", "body"} or {"drop": true}, one per request.
    void arizalar(const QJsonArray& adimlar) const;
    // Result texts by method in place of the server's own.
    void sonuclar(const QJsonObject& yontemSonucu) const;
    // The SQL of the fixture database as it stands now (runs through sqlite3's shell-less API).
    QList<QStringList> sorgula(const QString& sql) const;

    // The service's database made afresh from an SQL script (a path under the source tree).
    void servisVeritabaniniKur(const QString& betikYolu) const;

    static QString slotAdresi(int slot);

    ui::ScriptedDialogs m_diyalog;
    std::unique_ptr<ui::ScopedDialogs> m_diyalogKapsami;
    QList<int> m_beklemeler;

    static inline std::unique_ptr<TempFolder> s_klasor;
    static inline std::unique_ptr<LocalRemoteServices> s_sunucu;
    static inline int s_port = 0;
};

}  // namespace nuvri::test
