// The kill test of a restore: a restore of a slot archive (an earlier installation's Jet file
// and a kept original among its members) killed just before each of its steps, and at moments
// spread over a slowed run, leaves at the next start either the files as they were or the
// restored ones, every file whole.
#include "core/schema/JetDonusumu.h"
#include "core/startup/GeriYuklemeGunlugu.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/YedekArsivi.h"
#include "platform/db/Database.h"
#include "platform/jet/JetKaynagi.h"
#include "platform/proc/Process.h"
#include "tests/maintenance/YedekTestOrtami.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace nuvri::test {
namespace {

class GeriYuklemeKesintisi : public YedekTesti {
protected:
    void SetUp() override
    {
        YedekTesti::SetUp();
        // An earlier installation's year not yet opened here (a Jet file) and a kept original.
        const QByteArray jet = eskiKurulumDosyasi(QStringLiteral("Data/OG12024.MDB"));
        yaz(yol(QStringLiteral("Data/OG12023.MDB")), jet);
        yaz(yol(QStringLiteral("Data/JetOncesi/Kurum_20240910-081500.mdb")), eskiKurulumDosyasi(QStringLiteral("Kurum.mdb")));
        // The archive holds the files as they stand now; then the data moves on: a database
        // gains a row, a photo changes, one goes, one comes that the archive does not hold, the
        // Jet year becomes a database of the program.
        ASSERT_TRUE(YedekAl(kok(), YedekKlasoru(kok()), 3).basarili);
        m_arsiv = m_tmp.file(QStringLiteral("yedek3.arj"));
        ASSERT_TRUE(QFile::rename(YedekKlasoru(kok()) + QStringLiteral("/yedek3.arj"), m_arsiv));
        const QMap<QString, QByteArray> yedekteki = icerik(arjIleAc(m_arsiv));
        {
            db::Database vt = db::Database::open(YilVeritabaniYolu());
            vt.execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi, kullanicisifre) VALUES ('sonradan', 'x')"));
        }
        yaz(yol(QStringLiteral("Data/Resim/2/2024/7.jpg")), "degisti");
        QFile::remove(yol(QStringLiteral("Data/Resim/1/2024/101.jpg")));
        yaz(yol(QStringLiteral("Data/Resim/1/2024/999.jpg")), "sonradan");
        ASSERT_TRUE(QFile::remove(yol(QStringLiteral("Data/OG12023.MDB"))));
        ASSERT_TRUE(QFile::copy(YilVeritabaniYolu(), yol(QStringLiteral("Data/OG12023.MDB"))));
        ASSERT_EQ(yedekteki.value(QStringLiteral("Data/OG12023.MDB")), jet);
        m_simdiki = icerik(kok());
        m_geriYuklenmis = m_simdiki;
        for (auto it = yedekteki.cbegin(); it != yedekteki.cend(); ++it)
            m_geriYuklenmis.insert(it.key(), it.value());
        ASSERT_NE(m_simdiki, m_geriYuklenmis);
    }

    // A fresh copy of the data as it stands now, for one run.
    QString kopyala(const QString& ad)
    {
        const QString hedef = m_tmp.file(ad);
        const QDir kaynak(kok());
        QDirIterator it(kok(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString dosya = it.next();
            const QString goreli = kaynak.relativeFilePath(dosya);
            QDir().mkpath(QFileInfo(hedef + u'/' + goreli).absolutePath());
            EXPECT_TRUE(QFile::copy(dosya, hedef + u'/' + goreli)) << goreli.toStdString();
        }
        return hedef;
    }

    bool baslat(QProcess& cocuk, const QString& veriKoku, const QStringList& kip)
    {
        return cocukBaslat(cocuk, QStringLiteral(NUVRI_GERI_YUKLEME_COCUGU), QStringList{veriKoku, m_arsiv} + kip);
    }

    // Waits until no process has a file below the data root open: a killed program's helper
    // caught between its fork and its exec still holds the program's descriptors (and the lock
    // of its work folder) for a moment, which a real next start, minutes later, never meets.
    static void sahipsizKalsin(const QString& veriKoku)
    {
        const QString kok = QFileInfo(veriKoku).canonicalFilePath() + u'/';
        QElapsedTimer saat;
        saat.start();
        while (saat.elapsed() < 10000) {
            bool tutan = false;
            QDirIterator surecler(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
            while (!tutan && surecler.hasNext()) {
                QDirIterator fd(surecler.next() + QStringLiteral("/fd"), QDir::System | QDir::Files);
                while (!tutan && fd.hasNext())
                    tutan = QFile::symLinkTarget(fd.next()).startsWith(kok);
            }
            if (!tutan)
                return;
            QThread::msleep(20);
        }
        ADD_FAILURE() << "a process still holds a file of " << veriKoku.toStdString();
    }

    // The next start, then what the data root holds: the files as they were, or restored.
    void sonrakiAcilis(const QString& veriKoku, int* eski, int* yeni)
    {
        sahipsizKalsin(veriKoku);
        for (const YarimGeriYukleme& y : YarimKalanGeriYuklemeleriBitir(veriKoku))
            EXPECT_NE(y.sonuc, YarimGeriYukleme::Sonuc::Basarisiz) << y.mesaj.toStdString();
        const QMap<QString, QByteArray> simdi = icerik(veriKoku);
        if (simdi == m_simdiki)
            ++*eski;
        else if (simdi == m_geriYuklenmis)
            ++*yeni;
        else
            ADD_FAILURE() << "half restored: " << QStringList(simdi.keys()).join(u' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(veriKoku + QStringLiteral("/Yedek/GeriYukleme")));
        // Nothing hidden is left: no unpacked copy of the backup, no lock.
        EXPECT_EQ(gizliler(veriKoku), QStringList());
        // The databases open as the program opens them; the Jet files are listed by the reader
        // that converts them at their first open.
        for (const QString& ad : simdi.keys()) {
            if (!ad.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
                continue;
            SCOPED_TRACE(ad.toStdString());
            const QString dosya = veriKoku + u'/' + ad;
            if (schema::JetDosyasiMi(dosya)) {
                EXPECT_NO_THROW(jet::JetKaynagi{dosya});
                continue;
            }
            db::Database vt = db::Database::open(dosya);
            EXPECT_EQ(vt.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        }
    }

    // Every hidden file or folder below the data root, relative to it; the use locks the database
    // layer keeps beside a database (".OG12024.MDB-kilit") left out: they are that layer's, and a
    // killed program's are taken over by the next opening.
    static QStringList gizliler(const QString& veriKoku)
    {
        static const QRegularExpression kullanimKilidi(QStringLiteral("^\\.(.+\\.mdb)-kilit$"),
                                                       QRegularExpression::CaseInsensitiveOption);
        QStringList adlar;
        QDirIterator it(veriKoku,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QRegularExpressionMatch m = kullanimKilidi.match(it.fileName());
            if (m.hasMatch() &&
                QFileInfo(it.fileInfo().absolutePath() + u'/' + m.captured(1)).isFile())
                continue;
            if (it.fileName().startsWith(u'.'))
                adlar << QDir(veriKoku).relativeFilePath(it.filePath());
        }
        return adlar;
    }

    QString m_arsiv;
    QMap<QString, QByteArray> m_simdiki;
    QMap<QString, QByteArray> m_geriYuklenmis;
};

TEST_F(GeriYuklemeKesintisi, ARestoreKilledAtAnyStepOrMomentLeavesTheOldFilesOrTheRestoredOnes)
{
    // How many steps a whole restore takes, and how long it takes with each step slowed.
    int adimSayisi = 0;
    {
        QProcess cocuk;
        ASSERT_TRUE(baslat(cocuk, kopyala(QStringLiteral("sayim")), {QStringLiteral("say")}));
        ASSERT_TRUE(cocuk.waitForFinished(60000));
        ASSERT_EQ(cocuk.exitCode(), 0);
        adimSayisi = cocuk.readLine().trimmed().toInt();
        ASSERT_GT(adimSayisi, 10);
    }
    qint64 sure = 0;
    {
        QProcess cocuk;
        const QString veriKoku = kopyala(QStringLiteral("olcum"));
        ASSERT_TRUE(baslat(cocuk, veriKoku, {QStringLiteral("yavas"), QStringLiteral("15")}));
        QElapsedTimer saat;
        saat.start();
        ASSERT_TRUE(cocuk.waitForFinished(60000));
        sure = saat.elapsed();
        ASSERT_EQ(cocuk.exitCode(), 0);
        EXPECT_EQ(icerik(veriKoku), m_geriYuklenmis);
    }

    int eski = 0;
    int yeni = 0;
    // Just before every step: each rename, the journal's writing and its removal.
    for (int adim = 0; adim < adimSayisi; ++adim) {
        SCOPED_TRACE(adim);
        const QString veriKoku = kopyala(QStringLiteral("adim%1").arg(adim));
        QProcess cocuk;
        ASSERT_TRUE(baslat(cocuk, veriKoku, {QStringLiteral("adim"), QString::number(adim)}));
        ASSERT_TRUE(cocuk.waitForFinished(60000));
        EXPECT_EQ(cocuk.exitStatus(), QProcess::CrashExit);
        sonrakiAcilis(veriKoku, &eski, &yeni);
    }
    // Both outcomes happen: cut before its first change a restore is undone, after it finished.
    EXPECT_GT(eski, 0);
    EXPECT_GT(yeni, 0);

    // At moments spread over a slowed run, the archiver's work included.
    constexpr int kAnSayisi = 16;
    for (int i = 0; i < kAnSayisi; ++i) {
        SCOPED_TRACE(i);
        const QString veriKoku = kopyala(QStringLiteral("an%1").arg(i));
        QProcess cocuk;
        ASSERT_TRUE(baslat(cocuk, veriKoku, {QStringLiteral("yavas"), QStringLiteral("15")}));
        QThread::msleep(static_cast<unsigned long>(sure * i / kAnSayisi));
        cocuk.kill();
        ASSERT_TRUE(cocuk.waitForFinished(20000));
        sonrakiAcilis(veriKoku, &eski, &yeni);
    }
}

// Killed while its archiver unpacks (here an archiver that, once the archive is out, waits), a
// restore leaves its unpacked copy only while it runs: a start meanwhile, as another copy of
// the program would make it, leaves that folder alone; after the kill the archiver is gone with
// it, and the next start leaves nothing hidden and the files as they were.
TEST_F(GeriYuklemeKesintisi, ARestoreKilledDuringItsUnpackLeavesNothingHiddenAfterTheNextStart)
{
    const QString veriKoku = kopyala(QStringLiteral("acilis"));
    const QString isaret = m_tmp.file(QStringLiteral("acildi"));
    const QString bekleyen = m_tmp.file(QStringLiteral("bekleyen-arj"));
    {
        QFile f(bekleyen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\narj \"$@\" > /dev/null || exit $?\necho $$ > '" + isaret.toUtf8() +
                "'\nexec sleep 60\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    QProcess cocuk;
    ASSERT_TRUE(baslat(cocuk, veriKoku, {QStringLiteral("arsivci"), bekleyen}));
    QElapsedTimer saat;
    saat.start();
    while (QFileInfo(isaret).size() == 0 && saat.elapsed() < 20000)
        QThread::msleep(20);
    const qint64 arsivci = [&] {
        QFile f(isaret);
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
    }();
    ASSERT_GT(arsivci, 0);
    const QStringList klasorler =
        QDir(veriKoku + QStringLiteral("/Yedek"))
            .entryList({QStringLiteral(".acilis-*")}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(klasorler.size(), 1);
    const QString klasor = veriKoku + QStringLiteral("/Yedek/") + klasorler[0];
    const QMap<QString, QByteArray> acilan = icerik(klasor);
    ASSERT_FALSE(acilan.isEmpty());

    // Another copy of the program starts meanwhile.
    for (const YarimGeriYukleme& y : YarimKalanGeriYuklemeleriBitir(veriKoku))
        ADD_FAILURE() << y.mesaj.toStdString();
    EXPECT_EQ(icerik(klasor), acilan) << "a live restore's folder stays";

    cocuk.kill();
    ASSERT_TRUE(cocuk.waitForFinished(20000));
    saat.restart();
    while (proc::isRunning(arsivci) && saat.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_FALSE(proc::isRunning(arsivci)) << "the archiver outlived the restore";
    int eski = 0;
    int yeni = 0;
    sonrakiAcilis(veriKoku, &eski, &yeni);
    EXPECT_EQ(eski, 1);
}

}  // namespace
}  // namespace nuvri::test
