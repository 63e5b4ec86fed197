// The upgrade of an older-layout database ended by killing its process, at any moment, and then
// run again, leaves the very database (tables, columns, indexes, rows, stamp) that a run never
// interrupted leaves.
#include "core/schema/Templates.h"
#include "core/schema/YilGuncelle.h"
#include "tests/core/schema/VeritabaniDokumu.h"
#include "tests/core/schema/YilEskiDuzen.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>

using namespace nuvri;

namespace {

// A data root with Kurum.mdb listing school 1 and school 1's year database in the oldest layout.
void kokHazirla(const QString& kok, const QString& eskiDosya)
{
    QDir().mkpath(kok + QStringLiteral("/Data"));
    schema::YeniKurumVeritabani(kok + QStringLiteral("/Kurum.mdb"));
    db::Database k = db::Database::open(kok + QStringLiteral("/Kurum.mdb"));
    k.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('1', 'Deneme MTAL', '2024-2025')"));
    ASSERT_TRUE(QFile::copy(eskiDosya, kok + QStringLiteral("/Data/OG12024.MDB")));
}

struct Calisma {
    bool bitti = false;   // the child said how the upgrade ended
    qint64 sureMs = 0;    // from "basladi" to the end or to the kill
};

// Runs the helper on `kok`; with `kesMs` >= 0 kills it that many milliseconds after it began.
Calisma calistir(const QString& kok, int kesMs = -1)
{
    QProcess p;
    p.setProgram(QStringLiteral(NUVRI_YIL_GUNCELLE_COCUK));
    p.setArguments({kok});
    p.start();
    Calisma c;
    if (!p.waitForStarted(10000))
        return c;
    while (!p.canReadLine() && p.waitForReadyRead(10000)) {
    }
    QElapsedTimer sure;
    sure.start();
    EXPECT_EQ(p.readLine().trimmed(), QByteArray("basladi"));
    if (kesMs >= 0) {
        while (sure.elapsed() < kesMs && p.state() == QProcess::Running && !p.canReadLine())
            p.waitForReadyRead(1);
        if (p.state() == QProcess::Running && !p.canReadLine())
            ::kill(pid_t(p.processId()), SIGKILL); // no chance to clean up, as with a power cut
    }
    p.waitForFinished(60000);
    c.sureMs = sure.elapsed();
    c.bitti = p.exitStatus() == QProcess::NormalExit && p.readAll().trimmed() == "tamam";
    return c;
}

QString dokum(const QString& kok)
{
    db::Database vt = db::Database::open(kok + QStringLiteral("/Data/OG12024.MDB"));
    return test::veritabaniDokumu(vt) + QStringLiteral("\nSTAMP ") +
           vt.scalar(QStringLiteral("PRAGMA user_version")).toString() +
           (schema::YilDuzeniGuncel(vt) ? QStringLiteral(" current") : QStringLiteral(" stale"));
}

} // namespace

TEST(YilGuncelleKesinti, AKilledRunResumesToTheSameDatabase)
{
    test::TempFolder klasor;
    const QString eski = klasor.file(QStringLiteral("eski.mdb"));
    test::yilEskiDuzenOlustur(eski);
    {
        db::Database vt = db::Database::open(eski);
        test::yilEskiDuzenVerisiYaz(vt, 300, 2024);
    }

    const QString ornekKok = klasor.file(QStringLiteral("ornek"));
    kokHazirla(ornekKok, eski);
    const Calisma ornek = calistir(ornekKok);
    ASSERT_TRUE(ornek.bitti);
    const QString beklenen = dokum(ornekKok);
    ASSERT_TRUE(beklenen.endsWith(QStringLiteral(" current")));

    int yarida = 0;
    for (const double oran : {0.02, 0.15, 0.35, 0.6, 0.85}) {
        SCOPED_TRACE(oran);
        const QString kok = klasor.file(QStringLiteral("kesik%1").arg(int(oran * 100)));
        kokHazirla(kok, eski);
        const Calisma kesik = calistir(kok, int(ornek.sureMs * oran));
        yarida += kesik.bitti ? 0 : 1;
        ASSERT_TRUE(calistir(kok).bitti);
        EXPECT_EQ(dokum(kok).toStdString(), beklenen.toStdString());
    }
    EXPECT_GT(yarida, 0) << "no run was cut off";
}
