#include "tests/core/remote/UzakServisOrtami.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <sqlite3.h>

namespace nuvri::test {

namespace {

void jsonYaz(const QString& yol, const QJsonDocument& belge)
{
    QFile f(yol + QStringLiteral(".tmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(belge.toJson());
    f.close();
    QFile::remove(yol);
    ASSERT_TRUE(QFile::rename(yol + QStringLiteral(".tmp"), yol));
}

}  // namespace

void UzakServisTesti::SetUpTestSuite()
{
    s_klasor = std::make_unique<TempFolder>();
    QDir(s_klasor->path()).mkpath(QStringLiteral("kayit"));
    s_sunucu = std::make_unique<ServerProcess>(
        QStringLiteral(NUVRI_REMOTE_SERVER_SCRIPT),
        QStringList{QStringLiteral("--out"), s_klasor->file(QStringLiteral("kayit")), QStringLiteral("--db"),
                    s_klasor->file(QStringLiteral("ders.db"))});
    s_port = s_sunucu->ready().value(QStringLiteral("port")).toInt();
}

void UzakServisTesti::TearDownTestSuite()
{
    s_sunucu.reset();
    s_klasor.reset();
}

void UzakServisTesti::servisVeritabaniniKur(const QString& betikYolu) const
{
    const QString db = s_klasor->file(QStringLiteral("ders.db"));
    QFile::remove(db);
    QFile betik(sourceDir() + u'/' + betikYolu);
    ASSERT_TRUE(betik.open(QIODevice::ReadOnly)) << betikYolu.toStdString();
    sqlite3* vt = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db).constData(), &vt), SQLITE_OK);
    const int sonuc = sqlite3_exec(vt, betik.readAll().constData(), nullptr, nullptr, nullptr);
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
    const QDir kayit(s_klasor->file(QStringLiteral("kayit")));
    for (const QString& ad : kayit.entryList(QDir::Files))
        QFile::remove(kayit.filePath(ad));
    m_diyalogKapsami = std::make_unique<ui::ScopedDialogs>(m_diyalog);

    // The service's database afresh for every test (the server opens it at each request).
    servisVeritabaniniKur(QStringLiteral("tests/fixtures/remote/ders_programi.sql"));

    uzak::WebServisSifirla();
    uzak::WebServisBilgisi& w = uzak::webServis();
    for (int i = 0; i < 8; ++i)
        w.ayarlar.sunucuAdresleri[i] = slotAdresi(i);
    w.ayarlar.adAlani = QStringLiteral("http://servis.example/");
    w.ayarlar.pingCevabi = QStringLiteral("PNG");
    w.ayarlar.baglantiSuresi = std::chrono::seconds(5);
    w.ayarlar.yanitSuresi = std::chrono::seconds(20);
    w.ayarlarHazir = true;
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
    return records(s_klasor->file(QStringLiteral("kayit")));
}

QByteArray UzakServisTesti::govde(const QJsonObject& istek) const
{
    return QByteArray::fromBase64(istek.value(QStringLiteral("body")).toString().toLatin1());
}

void UzakServisTesti::arizalar(const QJsonArray& adimlar) const
{
    jsonYaz(s_klasor->file(QStringLiteral("kayit/faults")), QJsonDocument(adimlar));
}

void UzakServisTesti::sonuclar(const QJsonObject& yontemSonucu) const
{
    jsonYaz(s_klasor->file(QStringLiteral("kayit/results")), QJsonDocument(yontemSonucu));
}

QList<QStringList> UzakServisTesti::sorgula(const QString& sql) const
{
    QList<QStringList> satirlar;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(s_klasor->file(QStringLiteral("ders.db"))).constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return satirlar;
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray metin = sql.toUtf8();
    if (sqlite3_prepare_v2(db, metin.constData(), int(metin.size()), &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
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
