// Our kit program takes a command from its channel file and leaves the file empty: the login's
// passwords and security key do not stay on the disk until the next command.
#include "jobnotice/kitprogram/KitProgrami.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using sigortakiti::KitProgrami;

void yaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik);
}

// Lets the program look at its file until the file is empty or the time is up.
qint64 bosalanaKadarBekle(const QString& yol)
{
    QDeadlineTimer sinir(20000);
    while (QFileInfo(yol).size() > 0 && !sinir.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return QFileInfo(yol).size();
}

TEST(KitProgrami, ATakenCommandLeavesItsFileEmpty)
{
    // The tests may run as root, where the browser engine starts only without its sandbox.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QByteArray arama = "{\"komut\":\"search\",\"kullanici_adi1\":\"12345678901\",\"kullanici_adi2\":\"01\","
                             "\"sistem_sifresi\":\"Sistem-Sifre\",\"isyeri_sifresi\":\"Isyeri-Sifre\","
                             "\"guvenlik_anahtari\":\"Anahtar-7\"}\r\n";
    const struct {
        KitProgrami::Rol rol;
        const char* dosya;
    } kanallar[] = {{KitProgrami::Rol::Tarayici, "modernbw/command.json"},
                    {KitProgrami::Rol::Sorgu, "modernkontrol/kontrolkomut.json"}};
    for (const auto& k : kanallar) {
        SCOPED_TRACE(k.dosya);
        TempFolder kit;
        // SGK's site where nothing listens: the commands are taken, its pages cannot open.
        yaz(kit.file(QStringLiteral("ayarlar.json")), "{\"sgk_adresi\": \"https://127.0.0.1:9\"}");
        const QString komut = kit.file(QString::fromLatin1(k.dosya));
        yaz(komut, arama);
        KitProgrami program(k.rol, kit.path());
        EXPECT_EQ(bosalanaKadarBekle(komut), 0);
        EXPECT_TRUE(QFileInfo::exists(komut));

        // The same command written again is a new one, taken again.
        yaz(komut, arama);
        EXPECT_EQ(bosalanaKadarBekle(komut), 0);
        program.hide();
    }
}

}  // namespace
}  // namespace nuvri::test
