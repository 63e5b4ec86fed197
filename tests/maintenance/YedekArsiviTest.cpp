/*
 * Takes slot backups of a small data root with the real archiver, restores them, and compares
 * files, modes and messages before and after. Most tests follow one path: YedekAl packs the root
 * into yedek<n>.arj, the data is changed, GeriYukle brings the archive back, and icerik gives the
 * relative path and bytes of the files for comparison. Failures are provoked with small shell
 * scripts set as the archiver, with altered archives, or with a second copy holding a database
 * open. A refused or failed run has to leave both the data and the earlier archive as they were.
 */
#include "tests/maintenance/YedekTestOrtami.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/ArjBasliklari.h"
#include "maintenance/YedekArsivi.h"
#include "platform/db/Database.h"
#include "tests/platform/db/BaskaKopya.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Gives the member names in sorted order, so that callers compare what an archive holds and not
// the order in which it was packed.
QStringList uyeAdlari(const QString& arsiv)
{
    QStringList adlar;
    const auto uyeler = ArjUyeleri(arsiv);
    // A non-fatal check, because the fatal ASSERT macros only compile in functions that return
    // void. An unreadable archive therefore marks the test as failed and yields an empty list.
    EXPECT_TRUE(uyeler.has_value());
    if (uyeler)
        for (const ArjUyesi& u : *uyeler)
            adlar << u.ad;
    adlar.sort();
    return adlar;
}

}  // namespace

// The slot number becomes part of the archive's name, 3 giving yedek3.arj. The expected names mix
// upper and lower case in their extensions (.MDB and .mdb, .JPG and .jpg), so file types have to
// be recognised whatever their case, while the stored names keep their spelling.
TEST_F(YedekTesti, PacksEveryDataFileWithItsRelativePathAndNothingElse)
{
    const QString hedef = YedekKlasoru(kok());
    const YedekSonucu s = YedekAl(kok(), hedef, 3);
    ASSERT_TRUE(s.basarili) << s.hata.toStdString();
    const QString arsiv = hedef + QStringLiteral("/yedek3.arj");
    ASSERT_TRUE(QFileInfo(arsiv).isFile());
    const QStringList beklenen = {
        QStringLiteral("Data/OG12024.MDB"),         QStringLiteral("Data/Resim/1/2024/101.jpg"),
        QStringLiteral("Data/Resim/1/2024/102.JPG"), QStringLiteral("Data/Resim/2/2024/7.jpg"),
        QStringLiteral("Data/Resim/2/logo.bmp"),     QStringLiteral("Data/og22024.mdb"),
        QStringLiteral("Kurum.mdb"),                 QStringLiteral("Logo.BMP")};
    QStringList siralanmis = beklenen;
    // Sorted by the same rule as uyeAdlari. The comparison is case-sensitive, so Data/Resim/...
    // comes before Data/og22024.mdb.
    siralanmis.sort();
    EXPECT_EQ(uyeAdlari(arsiv), siralanmis);
    // The archiver alone unpacks what the data root holds: pictures byte for byte, the
    // databases as readable copies with the same rows.
    const auto acilan = icerik(arjIleAc(arsiv));
    const auto asil = icerik(kok());
    EXPECT_EQ(acilan.value(QStringLiteral("Data/Resim/1/2024/102.JPG")), asil.value(QStringLiteral("Data/Resim/1/2024/102.JPG")));
    EXPECT_EQ(acilan.value(QStringLiteral("Logo.BMP")), asil.value(QStringLiteral("Logo.BMP")));
    EXPECT_FALSE(acilan.contains(QStringLiteral("Notlar.txt")));
}

// A backup taken while another connection is in the middle of a transaction has to succeed and
// hold only committed rows.
TEST_F(YedekTesti, ATransactionOpenElsewhereIsNotArchived)
{
    db::Database baska = db::Database::open(YilVeritabaniYolu());
    // Counted before the insert, so this is the number the archived copy must show.
    const int once = baska.scalar(QStringLiteral("SELECT count(*) FROM kullanici")).toInt();
    baska.beginTransaction();
    baska.execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi, kullanicisifre) VALUES ('yarim', 'x')"));
    // Runs between the insert and the rollback. Taken after the rollback, the backup would pass
    // without proving anything.
    const YedekSonucu s = YedekAl(kok(), YedekKlasoru(kok()), 1);
    baska.rollback();
    ASSERT_TRUE(s.basarili) << s.hata.toStdString();
    const QString acilan = arjIleAc(YedekKlasoru(kok()) + QStringLiteral("/yedek1.arj"));
    db::Database kopya = db::Database::open(acilan + QStringLiteral("/Data/OG12024.MDB"), db::OpenMode::ReadOnly);
    EXPECT_EQ(kopya.scalar(QStringLiteral("SELECT count(*) FROM kullanici")).toInt(), once);
}

// Each way of failing has to report its own reason, keep the slot's archive byte for byte and
// leave no yedek2.yeni.arj beside it.
TEST_F(YedekTesti, AFailedRunLeavesTheEarlierSlotArchiveUntouched)
{
    const QString hedef = YedekKlasoru(kok());
    ASSERT_TRUE(YedekAl(kok(), hedef, 2).basarili);
    const QString arsiv = hedef + QStringLiteral("/yedek2.arj");
    const QByteArray onceki = oku(arsiv);
    ASSERT_FALSE(onceki.isEmpty());

    // An archiver that writes part of the archive and fails, as on a full medium.
    const QString yarim = m_tmp.file(QStringLiteral("yarim-arj"));
    QFile betik(yarim);
    ASSERT_TRUE(betik.open(QIODevice::WriteOnly));
    // The third argument is the path of the archive to write. The script puts a few bytes there
    // and exits with 2, the code that the error text is expected to quote.
    betik.write("#!/bin/sh\necho bozuk >> \"$3\"\nexit 2\n");
    betik.close();
    betik.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    struct Durum {
        const char* ad;
        QString program;
        QString hedef;
        QString hataParcasi;
    };
    const QString dosyaYolunda = m_tmp.file(QStringLiteral("bir-dosya"));
    // Opening for writing creates an empty plain file. A folder "alt" cannot be made below it,
    // which is the third case.
    QFile(dosyaYolunda).open(QIODevice::WriteOnly);
    const Durum durumlar[] = {
        {"archiver fails", yarim, hedef, QStringLiteral("çıkış kodu 2")},
        {"archiver missing", m_tmp.file(QStringLiteral("yok/arj")), hedef, QStringLiteral("Dosya Bulunamadı")},
        {"target is a file", QStringLiteral("arj"), dosyaYolunda + QStringLiteral("/alt"), QStringLiteral("oluşturulamadı")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The setting outlasts a single call, so each case names its program. The last one goes
        // back to the real arj, so that only the target folder can be the cause of its failure.
        ArsivciPrograminiAyarla(d.program);
        const YedekSonucu s = YedekAl(kok(), d.hedef, 2);
        EXPECT_FALSE(s.basarili);
        EXPECT_TRUE(s.hata.contains(d.hataParcasi)) << s.hata.toStdString();
        // Compared in the third case too, although that run was pointed at another folder.
        EXPECT_EQ(oku(arsiv), onceki);
        EXPECT_FALSE(QFileInfo::exists(hedef + QStringLiteral("/yedek2.yeni.arj")));
    }
}

// The slot archive holds every database. arj makes its archive 0644 whatever the umask: it
// writes it in a folder no other account may enter, and the finished archive takes the mode
// of the one it replaces (a first one the mode of a new file) before it takes its name.
TEST_F(YedekTesti, TheArchiveIsWrittenWhereNoOtherAccountEntersAndKeepsTheSlotsMode)
{
    const QString hedef = YedekKlasoru(kok());
    const QString arsiv = hedef + QStringLiteral("/yedek5.arj");
    // The archiver, which notes where it wrote the archive once it is done.
    const QString notDosyasi = m_tmp.file(QStringLiteral("arsivci-notu"));
    const QString arsivci = m_tmp.file(QStringLiteral("not-alan-arj"));
    QFile betik(arsivci);
    ASSERT_TRUE(betik.open(QIODevice::WriteOnly));
    // Passes its arguments on to arj and ends with arj's own code if that fails. After a success
    // it notes mode and path of the archive, then of its folder. The note is overwritten on each
    // run, so it holds two lines.
    betik.write(
        "#!/bin/sh\narj \"$@\" || exit $?\nstat -c '%a %n' \"$3\" \"$(dirname \"$3\")\" > \"" +
        QFile::encodeName(notDosyasi) + "\"\n");
    betik.close();
    betik.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ArsivciPrograminiAyarla(arsivci);
    // With this umask a new file gets 0666 & ~027 = 0640, the mode expected of the first archive.
    const UmaskKapsami maske(027);
    const struct {
        const char* ad;
        int kip;
    } durumlar[] = {{"a first archive", 0640}, {"the slot's archive replaced", 0600}};
    // The order of the cases matters: the first needs an empty slot, and the second replaces the
    // archive that the first one left.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const YedekSonucu s = YedekAl(kok(), hedef, 5);
        ASSERT_TRUE(s.basarili) << s.hata.toStdString();
        const QStringList satirlar =
            QString::fromUtf8(oku(notDosyasi)).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(satirlar.size(), 2);
        // Takes everything after the first space, so a path that itself contains spaces stays
        // whole.
        const QString klasor = satirlar[1].section(u' ', 1);
        // The archive must not be written in the backup folder itself, which other accounts may be
        // able to enter.
        EXPECT_NE(QFileInfo(klasor).canonicalFilePath().toStdString(),
                  QFileInfo(hedef).canonicalFilePath().toStdString());
        EXPECT_EQ(satirlar[1].section(u' ', 0, 0).toStdString(), "700") << klasor.toStdString();
        EXPECT_EQ(DosyaKipi(arsiv), d.kip);
        EXPECT_EQ(uyeAdlari(arsiv).size(), 8);
        // The private folder has to be gone once the archive stands in its slot.
        EXPECT_FALSE(QFileInfo::exists(klasor));
        // Prepares the second case. 0600 differs from the 0640 that the umask would give, so
        // finding 0600 afterwards shows that the mode came from the replaced archive.
        ASSERT_EQ(::chmod(QFile::encodeName(arsiv).constData(), 0600), 0);
    }
}

TEST_F(YedekTesti, ASlotArchiveIsFoundWhateverItsLetterCase)
{
    const QString hedef = YedekKlasoru(kok());
    QDir().mkpath(hedef);
    // With no archive in the slot yet, the lower-case name is the one proposed.
    EXPECT_EQ(SlotArsivi(hedef, 4), hedef + QStringLiteral("/yedek4.arj"));
    ASSERT_TRUE(YedekAl(kok(), hedef, 4).basarili);
    QFile::rename(hedef + QStringLiteral("/yedek4.arj"), hedef + QStringLiteral("/Yedek4.ARJ"));
    // Has to replace Yedek4.ARJ under its existing name. Where letter case distinguishes files,
    // writing yedek4.arj would leave two archives for one slot.
    ASSERT_TRUE(YedekAl(kok(), hedef, 4).basarili);
    EXPECT_TRUE(QFileInfo::exists(hedef + QStringLiteral("/Yedek4.ARJ")));
    EXPECT_FALSE(QFileInfo::exists(hedef + QStringLiteral("/yedek4.arj")));
}

// Checks the order, the filter and both text forms together: notlar.txt is left out, and the other
// three come back by modification time, latest first.
TEST_F(YedekTesti, ListsArchivesNewestFirstWithGroupedSizes)
{
    const QString klasor = m_tmp.file(QStringLiteral("liste"));
    QDir().mkpath(klasor);
    auto yap = [&](const QString& ad, qint64 boyut, const QDateTime& zaman) {
        QFile f(klasor + QLatin1Char('/') + ad);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(boyut, 'x'));
        // Written out before the time is set, because data still buffered would be written at
        // closing and move the modification time to now.
        f.flush();
        f.setFileTime(zaman, QFileDevice::FileModificationTime);
    };
    const QDate gun(2024, 9, 8);
    // Midnight is chosen on purpose: the date text then leaves the time out, as the last check
    // expects, while 09:05:07 is shown in full.
    yap(QStringLiteral("yedek1.arj"), 1234567, QDateTime(gun, QTime(0, 0, 0)));
    // An empty archive gets an empty size text instead of "0".
    yap(QStringLiteral("Yedek2.ARJ"), 0, QDateTime(gun, QTime(9, 5, 7)));
    yap(QStringLiteral("yedek3.arj"), 999, QDateTime(gun.addDays(-1), QTime(23, 0, 0)));
    yap(QStringLiteral("notlar.txt"), 1, QDateTime(gun, QTime(10, 0, 0)));
    const auto liste = YedekArsivleri(klasor);
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0].ad, QStringLiteral("Yedek2.ARJ"));
    EXPECT_EQ(liste[1].ad, QStringLiteral("yedek1.arj"));
    EXPECT_EQ(liste[2].ad, QStringLiteral("yedek3.arj"));
    EXPECT_EQ(YedekBoyutMetni(liste[1].boyut), QStringLiteral("1.234.567"));
    EXPECT_EQ(YedekBoyutMetni(liste[0].boyut), QString());
    EXPECT_EQ(YedekTarihMetni(liste[0].tarih), QStringLiteral("08.09.2024 09:05:07"));
    EXPECT_EQ(YedekTarihMetni(liste[1].tarih), QStringLiteral("08.09.2024"));
}

// Changes one database and one photo and deletes another photo after the backup, so the restore
// has to overwrite in some places and create in another.
TEST_F(YedekTesti, RestoreReplacesTheDataFilesAndKeepsTheOldOnes)
{
    const QString hedef = YedekKlasoru(kok());
    ASSERT_TRUE(YedekAl(kok(), hedef, 5).basarili);
    const QString arsiv = hedef + QStringLiteral("/yedek5.arj");
    // Unpacked by the archiver on its own, which gives a reference that does not depend on the
    // restore code under test.
    const auto yedektekiler = icerik(arjIleAc(arsiv));

    // Change a database, change and delete photos.
    {
        db::Database vt = db::Database::open(YilVeritabaniYolu());
        vt.execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi, kullanicisifre) VALUES ('sonradan', 'x')"));
    }
    const QByteArray degismisResim = "degisti";
    QFile f(yol(QStringLiteral("Data/Resim/2/2024/7.jpg")));
    f.open(QIODevice::WriteOnly);
    f.write(degismisResim);
    f.close();
    QFile::remove(yol(QStringLiteral("Data/Resim/1/2024/101.jpg")));

    QStringList sorulan;
    const GeriYuklemeSonucu s = GeriYukle(kok(), arsiv, [&](const GeriYuklemeSorusu& l) {
        // Keeps the list shown to the user, so that it can be checked after the restore has run.
        sorulan = l.degisecekler;
        return true;
    });
    ASSERT_EQ(s.durum, GeriYuklemeDurumu::Tamam) << s.mesaj.toStdString();
    EXPECT_TRUE(sorulan.contains(QStringLiteral("Data/Resim/2/2024/7.jpg")));
    // The deleted photo is not announced, since the restore overwrites nothing at that path.
    EXPECT_FALSE(sorulan.contains(QStringLiteral("Data/Resim/1/2024/101.jpg")));
    const auto simdi = icerik(kok());
    // Goes through the archive's members only. Files of the data root that the archive does not
    // hold are not compared here.
    for (auto it = yedektekiler.cbegin(); it != yedektekiler.cend(); ++it)
        EXPECT_EQ(simdi.value(it.key()), it.value()) << it.key().toStdString();
    ASSERT_FALSE(s.oncekiKlasor.isEmpty());
    EXPECT_TRUE(s.oncekiKlasor.contains(QStringLiteral("/Yedek/GeriAlmaOncesi/")));
    // The replaced photo is kept under the same relative path, with the content it had just before
    // the restore.
    EXPECT_EQ(oku(s.oncekiKlasor + QStringLiteral("/Data/Resim/2/2024/7.jpg")), degismisResim);
    db::Database eski = db::Database::open(s.oncekiKlasor + QStringLiteral("/Data/OG12024.MDB"), db::OpenMode::ReadOnly);
    // The kept database still holds the row added after the backup, so work done since then can be
    // recovered from it.
    EXPECT_EQ(eski.scalar(QStringLiteral("SELECT count(*) FROM kullanici WHERE kullanici_adi = 'sonradan'")).toInt(), 1);
}

// arj gives a restored file the mode its archive recorded: 0644 for a backup taken under a
// umask of 022 (before the group was set up), so every account of the computer could read the
// records and the other clerks could no longer save. A restored file takes the mode and group
// of the file it replaces; one where none stood those of a new file of its folder (0666 less the
// umask, the folder's group where it passes it on); the replaced ones are kept with their own.
TEST_F(YedekTesti, RestoredFilesAreAsPrivateAsTheFilesTheyReplace)
{
    const QStringList dosyalar = {QStringLiteral("Kurum.mdb"), QStringLiteral("Data/OG12024.MDB"),
                                  QStringLiteral("Data/og22024.mdb"), QStringLiteral("Logo.BMP"),
                                  QStringLiteral("Data/Resim/2/2024/7.jpg")};
    const QString arsiv = YedekKlasoru(kok()) + QStringLiteral("/yedek6.arj");
    {
        const UmaskKapsami maske(022);
        for (const QString& d : dosyalar)
            KipVeGrupVer(yol(d), {0644, ::getegid()});
        ASSERT_TRUE(YedekAl(kok(), YedekKlasoru(kok()), 6).basarili);
    }
    // A photo missing, in a folder that gives new files the school's group.
    const QString yeniResim = yol(QStringLiteral("Data/Resim/1/2024/101.jpg"));
    // The leading 2 is the set-group-ID bit: on Linux, files created in such a folder take the
    // folder's group instead of the group of the process.
    KipVeGrupVer(QFileInfo(yeniResim).absolutePath(), {02775, VerilebilirGrup()});
    for (const unsigned int maske : {022u, 007u}) {
        for (const KipVeGrup& once : OzelVeGrubunKipleri()) {
            SCOPED_TRACE(testing::PrintToString(once) + ", umask 0" + QString::number(maske, 8).toStdString());
            for (const QString& d : dosyalar)
                KipVeGrupVer(yol(d), once);
            // Removed again in each round, because the restore of the round before has put it
            // back.
            QFile::remove(yeniResim);
            GeriYuklemeSonucu s;
            {
                // The umask covers the restore alone. The modes set above and the checks below do
                // not depend on it.
                const UmaskKapsami kapsam(maske);
                s = GeriYukle(kok(), arsiv, [](const GeriYuklemeSorusu&) { return true; });
            }
            ASSERT_EQ(s.durum, GeriYuklemeDurumu::Tamam) << s.mesaj.toStdString();
            for (const QString& d : dosyalar) {
                EXPECT_EQ(DosyaKipVeGrubu(yol(d)), once) << d.toStdString();
                EXPECT_EQ(DosyaKipVeGrubu(s.oncekiKlasor + u'/' + d), once) << "kept " << d.toStdString();
            }
            // No file stood here, so the umask decides: 0666 & ~022 = 0644 in the first rounds,
            // and 0666 & ~007 = 0660 in the later ones.
            EXPECT_EQ(DosyaKipVeGrubu(yeniResim), (KipVeGrup{int(0666 & ~maske), VerilebilirGrup()}));
        }
    }
}

// A database held open by another copy makes the restore refuse before it changes anything. The
// same call goes through once that copy lets go.
TEST_F(YedekTesti, RestoreWaitsForEveryOtherCopyToCloseTheDatabases)
{
    const QString hedef = YedekKlasoru(kok());
    ASSERT_TRUE(YedekAl(kok(), hedef, 4).basarili);
    const QString arsiv = hedef + QStringLiteral("/yedek4.arj");
    {
        db::Database vt = db::Database::open(YilVeritabaniYolu());
        vt.execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi, kullanicisifre) VALUES ('sonradan', 'x')"));
    }
    const auto once = icerik(kok());
    // Another computer of the shared folder works in the year database.
    test::BaskaKopya kopya(QStringLiteral("acik"), YilVeritabaniYolu());
    // The restore may only start once the other copy has reported the file open. Otherwise it
    // could win the race and finish.
    ASSERT_EQ(kopya.satir(), QStringLiteral("acik"));

    const GeriYuklemeSonucu s = GeriYukle(kok(), arsiv, [](const GeriYuklemeSorusu&) { return true; });
    EXPECT_EQ(s.durum, GeriYuklemeDurumu::Reddedildi);
    EXPECT_TRUE(s.mesaj.startsWith(BaskaYerdeAcikDosyaMetni())) << s.mesaj.toStdString();
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("OG12024.MDB"))) << s.mesaj.toStdString();
    EXPECT_TRUE(s.mesaj.endsWith(QStringLiteral("Hiçbir dosya değiştirilmedi."))) << s.mesaj.toStdString();
    EXPECT_EQ(icerik(kok()), once);
    // The folder for replaced files must not appear either, so the refusal comes before anything
    // is moved aside.
    EXPECT_FALSE(QFileInfo::exists(hedef + QStringLiteral("/GeriAlmaOncesi")));
    // The other copy goes on working in its file.
    EXPECT_EQ(BaskaKopyaAcmayiDener(YilVeritabaniYolu()), QStringLiteral("acildi"));

    // Once it has closed the file, the restore runs.
    kopya.birak();
    const GeriYuklemeSonucu sonra = GeriYukle(kok(), arsiv, [](const GeriYuklemeSorusu&) { return true; });
    ASSERT_EQ(sonra.durum, GeriYuklemeDurumu::Tamam) << sonra.mesaj.toStdString();
    db::Database vt = db::Database::open(YilVeritabaniYolu(), db::OpenMode::ReadOnly);
    // The row was added after the backup, so a count of zero shows that the archived database is
    // in place.
    EXPECT_EQ(vt.scalar(QStringLiteral("SELECT count(*) FROM kullanici WHERE kullanici_adi = 'sonradan'")).toInt(), 0);
}

// Five archives that fail for different reasons all have to be refused before the user is asked,
// with a message naming the cause and the data left byte for byte.
TEST_F(YedekTesti, RestoreRefusesUnsafeOrForeignArchivesAndChangesNothing)
{
    const auto once = icerik(kok());
    // A member whose stored path climbs out of the data root: an archive made by the
    // archiver, its header's name rewritten.
    QString kacak = arjIleYap({{QStringLiteral("aa/x.mdb"), QByteArray("x")}});
    {
        QFile f(kacak);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        const qsizetype yer = b.indexOf("aa/x.mdb");
        ASSERT_GE(yer, 0);
        // Both names are eight bytes long, so the fields after the name keep their positions in
        // the header.
        b.replace(yer, 8, "../x.mdb");
        // Reading the file left the position at its end. Without going back, the changed bytes
        // would be appended after the original ones.
        f.seek(0);
        f.write(b);
    }
    // The content only carries words that resemble a Jet header, so the message expected is the
    // one for a file of neither engine, and not the one for a damaged Jet file.
    const QString yabanci = arjIleYap({{QStringLiteral("Data/OG12024.MDB"), QByteArray("Standard Jet DB, not ours")}});
    const QString yaziDosyasi = arjIleYap({{QStringLiteral("Data/oku.txt"), QByteArray("metin")}});
    // An earlier installation's backup whose year file the Jet reader refuses, beside a sound
    // Jet Kurum.mdb and a photo: nothing of it is taken.
    const QString kesik =
        arjIleYap({{QStringLiteral("Kurum.mdb"), eskiKurulumDosyasi(QStringLiteral("Kurum.mdb"))},
                   {QStringLiteral("Data/OG12024.MDB"), kesikJet(eskiKurulumDosyasi(QStringLiteral("Data/OG12024.MDB")))},
                   {QStringLiteral("Data/Resim/1/2024/101.jpg"), QByteArray("yeni")}});
    const QString bozuk = m_tmp.file(QStringLiteral("bozuk.arj"));
    {
        QFile f(bozuk);
        f.open(QIODevice::WriteOnly);
        f.write("bu bir arsiv degil");
    }
    struct Durum {
        const char* ad;
        QString arsiv;
        QString parca;
    };
    const Durum durumlar[] = {
        {"climbing path", kacak, QStringLiteral("../x.mdb")},
        {"foreign database", yabanci,
         QStringLiteral("Yedekteki Data/OG12024.MDB bu programın ya da önceki programın (Jet) okunabilen bir "
                        "veritabanı değil.")},
        {"Jet file the reader refuses", kesik,
         QStringLiteral("Yedekteki Data/OG12024.MDB önceki programın bir Jet (.mdb) dosyası, ama okunamıyor: dosya "
                        "bozuk ya da şifreli.")},
        {"not a data file", yaziDosyasi, QStringLiteral("Data/oku.txt")},
        {"not an archive", bozuk, QStringLiteral("bozuk")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        bool soruldu = false;
        // The assignment both notes that the question was asked and answers it with yes, so an
        // archive that wrongly got this far would really be restored and the comparisons below
        // would fail.
        const GeriYuklemeSonucu s = GeriYukle(kok(), d.arsiv, [&](const GeriYuklemeSorusu&) { return soruldu = true; });
        EXPECT_EQ(s.durum, GeriYuklemeDurumu::Reddedildi);
        EXPECT_TRUE(s.mesaj.contains(d.parca)) << s.mesaj.toStdString();
        EXPECT_FALSE(soruldu);
        EXPECT_EQ(icerik(kok()), once);
        EXPECT_FALSE(QFileInfo::exists(m_tmp.file(QStringLiteral("x.mdb"))));
        EXPECT_TRUE(s.mesaj.endsWith(QStringLiteral("Hiçbir dosya değiştirilmedi."))) << s.mesaj.toStdString();
    }
}

// YedekAl applies the same test to databases as the restore does. Otherwise a good archive could
// be replaced by one that GeriYukle would later turn down.
TEST_F(YedekTesti, ABackupItsRestoreWouldRefuseIsNotTakenAndTheEarlierOneStays)
{
    const QString hedef = YedekKlasoru(kok());
    ASSERT_TRUE(YedekAl(kok(), hedef, 7).basarili);
    const QString arsiv = hedef + QStringLiteral("/yedek7.arj");
    const QByteArray onceki = oku(arsiv);
    struct Durum {
        const char* ad;
        QString dosya;
        QByteArray icerik;
        QString parca;
    };
    const Durum durumlar[] = {
        {"a year's Jet file the reader refuses", QStringLiteral("Data/OG12023.MDB"),
         kesikJet(eskiKurulumDosyasi(QStringLiteral("Data/OG12024.MDB"))),
         QStringLiteral("Data/OG12023.MDB önceki programın bir Jet (.mdb) dosyası, ama okunamıyor")},
        {"a file of neither engine", QStringLiteral("Data/SMS.MDB"), QByteArray("metin, veritabanı değil"),
         QStringLiteral("Data/SMS.MDB bu programın ya da önceki programın (Jet) okunabilen bir veritabanı değil")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yaz(yol(d.dosya), d.icerik);
        const YedekSonucu s = YedekAl(kok(), hedef, 7);
        EXPECT_FALSE(s.basarili);
        EXPECT_TRUE(s.hata.contains(d.parca)) << s.hata.toStdString();
        EXPECT_TRUE(s.hata.endsWith(QStringLiteral("Önceki yedek olduğu gibi duruyor."))) << s.hata.toStdString();
        EXPECT_EQ(oku(arsiv), onceki);
        // Removed so that the next case meets only its own file, and the final backup none of
        // them.
        QFile::remove(yol(d.dosya));
    }
    // A readable Jet file goes as it stands.
    const QByteArray jet = eskiKurulumDosyasi(QStringLiteral("Data/OG12024.MDB"));
    yaz(yol(QStringLiteral("Data/OG12023.MDB")), jet);
    ASSERT_TRUE(YedekAl(kok(), hedef, 7).basarili);
    // A Jet file is archived byte for byte, so the original bytes have to come back out.
    EXPECT_EQ(oku(arjIleAc(arsiv) + QStringLiteral("/Data/OG12023.MDB")), jet);
}

TEST_F(YedekTesti, RestoreDoesNothingWhenTheQuestionIsAnsweredNoOrTheArchiverIsMissing)
{
    ASSERT_TRUE(YedekAl(kok(), YedekKlasoru(kok()), 6).basarili);
    const QString arsiv = YedekKlasoru(kok()) + QStringLiteral("/yedek6.arj");
    // The archive holds this file, so without it a restore that went ahead would change the data
    // root. With nothing missing, the comparison below could pass by accident.
    QFile::remove(yol(QStringLiteral("Logo.BMP")));
    const auto once = icerik(kok());
    // Answering no has a result of its own, Vazgecildi, distinct from a refusal and from an error.
    EXPECT_EQ(GeriYukle(kok(), arsiv, [](const GeriYuklemeSorusu&) { return false; }).durum, GeriYuklemeDurumu::Vazgecildi);
    EXPECT_EQ(icerik(kok()), once);
    ArsivciPrograminiAyarla(m_tmp.file(QStringLiteral("yok/arj")));
    // The question would be answered with yes here, so the missing program is the only thing that
    // stops the restore.
    const GeriYuklemeSonucu s = GeriYukle(kok(), arsiv, [](const GeriYuklemeSorusu&) { return true; });
    EXPECT_EQ(s.durum, GeriYuklemeDurumu::Hata);
    EXPECT_EQ(s.mesaj, QStringLiteral("Dosya Bulunamadı"));
    EXPECT_EQ(icerik(kok()), once);
}
