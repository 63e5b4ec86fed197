// Cut off at any moment, the conversion of a Jet year database leaves the Jet file as it was or
// the finished database, never a torn one; the originals it kept are whole; the next open
// finishes the job and leaves nothing of the cut-off run behind.
#include "core/schema/Templates.h"
#include "platform/db/Database.h"
#include "tests/support/JetIkizi.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace nuvri::test {
namespace {

constexpr int kOgrenci = 1500;
const QString kYilDosyasi = QStringLiteral("Data/OG12024.MDB");

struct JetYilDosyasi {
    QByteArray icerik;
    int tabloSayisi = 0;
};

// A year database of the current layout with its students, as a Jet file.
const JetYilDosyasi& jetYilDosyasi()
{
    static const JetYilDosyasi dosya = [] {
        TempFolder tmp;
        const QString yol = tmp.file(QStringLiteral("OG12024.MDB"));
        schema::YeniYilVeritabani(yol);
        db::Database vt = db::Database::open(yol);
        {
            db::Transaction t(vt);
            for (int i = 0; i < kOgrenci; ++i)
                vt.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                          "ogr_dogum_tarihi, Ogr_Adresi2) VALUES (?, ?, ?, '01022008', ?)"),
                           {QString::number(1000 + i), QStringLiteral("Öğrenci %1").arg(i), QStringLiteral("Işık"),
                            QStringLiteral("Atatürk Mahallesi %1. Sokak No: %2").arg(i % 90).arg(i)});
            t.commit();
        }
        const std::vector<JetTablosuYazimi> tablolar = jetIkizi(vt);
        return JetYilDosyasi{jet4Dosyasi(tablolar), int(tablolar.size())};
    }();
    return dosya;
}

QByteArray icerik(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The finished database: every table, every student, a sound file.
void tamamMi(const QString& yol, bool* tamam)
{
    *tamam = false;
    try {
        db::Database vt = db::Database::open(yol, db::OpenMode::ReadOnly);
        EXPECT_EQ(int(vt.tableNames().size()), jetYilDosyasi().tabloSayisi);
        EXPECT_EQ(vt.scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toInt(), kOgrenci);
        EXPECT_TRUE(vt.integrityOk());
    } catch (const db::Error& e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    *tamam = !::testing::Test::HasFailure();
}

// Writes the Jet file into a fresh data root.
void kokHazirla(const TempFolder& kok)
{
    ASSERT_TRUE(QDir().mkpath(kok.file(QStringLiteral("Data"))));
    QFile f(kok.file(kYilDosyasi));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(jetYilDosyasi().icerik), jetYilDosyasi().icerik.size());
}

// Starts the child on a data root (its temporary files inside the root) and waits until it is
// about to open the file.
bool cocukBaslat(QProcess& cocuk, const QString& kok)
{
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    QDir().mkpath(kok + QStringLiteral("/tmp"));
    ortam.insert(QStringLiteral("TMPDIR"), kok + QStringLiteral("/tmp"));
    cocuk.setProcessEnvironment(ortam);
    return test::cocukBaslat(cocuk, QStringLiteral(NUVRI_JET_DONUSUM_COCUGU), {kok, kYilDosyasi});
}

TEST(JetDonusumKesintisi, AKillAtAnyMomentLeavesTheJetFileOrTheFinishedDatabase)
{
    const QByteArray& jet = jetYilDosyasi().icerik;
    // How long a whole conversion takes here, to spread the kills over it.
    const TempFolder ilk;
    kokHazirla(ilk);
    const qint64 sure = cocukSuresi([&](QProcess& cocuk) { return cocukBaslat(cocuk, ilk.path()); });
    ASSERT_FALSE(HasFailure());

    constexpr int kOldurmeSayisi = 20;
    int jetKaldi = 0;
    for (int i = 0; i < kOldurmeSayisi; ++i) {
        SCOPED_TRACE(i);
        TempFolder kok;
        kokHazirla(kok);
        const QString yol = kok.file(kYilDosyasi);
        {
            QProcess cocuk;
            ASSERT_TRUE(cocukBaslat(cocuk, kok.path()));
            QThread::usleep(static_cast<unsigned long>(sure * (i + 1) / kOldurmeSayisi));
            cocuk.kill();
            ASSERT_TRUE(cocuk.waitForFinished(20000));
        }
        if (icerik(yol) == jet) {
            ++jetKaldi;
        } else {
            bool tamam = false;
            tamamMi(yol, &tamam);
            ASSERT_TRUE(tamam) << "the year database was left half converted";
        }
        // A copy of the original that is there is whole.
        const QDir oncesi(kok.file(QStringLiteral("Data/JetOncesi")));
        for (const QString& kopya : oncesi.entryList(QDir::Files))
            EXPECT_EQ(icerik(oncesi.filePath(kopya)), jet) << kopya.toStdString();

        // The next open ends with the finished database and nothing of the cut-off run.
        QProcess tekrar;
        ASSERT_TRUE(cocukBaslat(tekrar, kok.path()));
        ASSERT_TRUE(tekrar.waitForFinished(120000));
        ASSERT_EQ(tekrar.exitCode(), 0) << tekrar.readAll().toStdString();
        bool tamam = false;
        tamamMi(yol, &tamam);
        ASSERT_TRUE(tamam);
        EXPECT_EQ(QDir(kok.file(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("OG12024.MDB")});
        const QStringList kopyalar = oncesi.entryList(QDir::Files | QDir::Hidden);
        EXPECT_FALSE(kopyalar.isEmpty());
        for (const QString& kopya : kopyalar)
            EXPECT_EQ(icerik(oncesi.filePath(kopya)), jet) << kopya.toStdString();
    }
    // The kills did land inside the conversion.
    EXPECT_GT(jetKaldi, 0);
}

} // namespace
} // namespace nuvri::test
