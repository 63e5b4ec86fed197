/*
 * Runs a local server over an SQLite file for a test suite and gives each test a clean start. The
 * server and its folder are static and live as long as the suite; SetUp clears the server's
 * records, rebuilds the database and points the shared client state at the server. Tests then
 * script faults or results before a call, and afterwards read the received requests or query the
 * database file directly, without going through the client.
 */
#include "tests/core/remote/UzakServisOrtami.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace nuvri::test {

void UzakServisTesti::SetUpTestSuite()
{
    s_klasor = std::make_unique<TempFolder>();
    s_sunucu = std::make_unique<LocalRemoteServices>(s_klasor->file(QStringLiteral("kayit")),
                                                     s_klasor->file(QStringLiteral("ders.db")));
    s_port = s_sunucu->port();
}

void UzakServisTesti::TearDownTestSuite()
{
    // The server goes first, because its record and database files lie in the folder that is
    // removed next.
    s_sunucu.reset();
    s_klasor.reset();
}

void UzakServisTesti::servisVeritabaniniKur(const QString& betikYolu) const
{
    const QString db = s_klasor->file(QStringLiteral("ders.db"));
    // Starting from no file lets the script create its tables without meeting those of the test
    // before.
    QFile::remove(db);
    QFile betik(sourceDir() + u'/' + betikYolu);
    ASSERT_TRUE(betik.open(QIODevice::ReadOnly)) << betikYolu.toStdString();
    sqlite3* vt = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db).constData(), &vt), SQLITE_OK);
    const int sonuc = sqlite3_exec(vt, betik.readAll().constData(), nullptr, nullptr, nullptr);
    // Closed before the result is checked, since a failing ASSERT_EQ leaves the function at once.
    sqlite3_close(vt);
    ASSERT_EQ(sonuc, SQLITE_OK);
}

QString UzakServisTesti::slotAdresi(int slot)
{
    return QStringLiteral("http://127.0.0.1:%1/s%2/").arg(s_port).arg(slot);
}

void UzakServisTesti::SetUp()
{
    ASSERT_TRUE(s_sunucu->ok()) << s_sunucu->error().toStdString();
    s_sunucu->clear();
    m_diyalogKapsami = std::make_unique<ui::ScopedDialogs>(m_diyalog);

    // The service's database afresh for every test (the server opens it at each request).
    servisVeritabaniniKur(QStringLiteral("tests/fixtures/remote/ders_programi.sql"));

    uzak::WebServisSifirla();
    uzak::WebServisBilgisi& w = uzak::webServis();
    // Each slot has its own path on the same port, so a request's path tells which slot the client
    // chose.
    for (int i = 0; i < 8; ++i)
        w.ayarlar.sunucuAdresleri[i] = slotAdresi(i);
    w.ayarlar.adAlani = QStringLiteral("http://servis.example/");
    w.ayarlar.pingCevabi = QStringLiteral("PNG");
    w.ayarlar.baglantiSuresi = std::chrono::seconds(5);
    w.ayarlar.yanitSuresi = std::chrono::seconds(20);
    w.ayarlarHazir = true;
    // Waits are recorded and not slept, so retries cost no time. The callback captures this
    // fixture, which is why TearDown resets the shared state before the fixture is gone.
    w.bekle = [this](int ms) { m_beklemeler << ms; };
    uzak::WSR_SelectServerSlot(0);
}

void UzakServisTesti::TearDown()
{
    m_diyalogKapsami.reset();
    uzak::WebServisSifirla();
}

QList<QJsonObject> UzakServisTesti::istekler() const
{
    return s_sunucu->requests();
}

QByteArray UzakServisTesti::govde(const QJsonObject& istek) const
{
    return LocalRemoteServices::body(istek);
}

void UzakServisTesti::arizalar(const QJsonArray& adimlar) const
{
    s_sunucu->setFaults(adimlar);
}

void UzakServisTesti::sonuclar(const QJsonObject& yontemSonucu) const
{
    s_sunucu->setResults(yontemSonucu);
}

QList<QStringList> UzakServisTesti::sorgula(const QString& sql) const
{
    QList<QStringList> satirlar;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(s_klasor->file(QStringLiteral("ders.db"))).constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed as
        // well.
        sqlite3_close(db);
        return satirlar;
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray metin = sql.toUtf8();
    // A statement that cannot be prepared gives an empty list, just like a query without rows.
    if (sqlite3_prepare_v2(db, metin.constData(), int(metin.size()), &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            // A NULL column ends up as an empty string and cannot be told from empty text.
            QStringList satir;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                satir << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
            satirlar << satir;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return satirlar;
}

}  // namespace nuvri::test
