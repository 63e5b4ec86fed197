/*
 * Tests the older maintenance windows: a pass over the data files that lists them, marks damage
 * and offers a restore from zip backups, and a second repair window that reports its outcome with
 * a message and two marks. Answers to the questions are queued before the call that asks them,
 * since a question comes up in the middle of the pass. The results are then read from the tables,
 * the message log and the files.
 */
#include "tests/maintenance/YedekTestOrtami.h"

#include "core/schema/Templates.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/EskiBakimPencereleri.h"
#include "tests/platform/archive/ArchiveMaker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLatin1String>
#include <QPushButton>
#include <QTableWidget>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Sets a file's modification time, which Qt can do only on an open file. A failed ASSERT here
// leaves this helper but not the calling test.
void zamanla(const QString& yol, const QDateTime& an)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(an, QFileDevice::FileModificationTime));
}

}  // namespace

TEST_F(YedekTesti, MaintenancePassMarksADamagedFileAndRestoresItFromAZipOnly)
{
    // The two templates supply the healthy files the pass goes through; the tests then damage or
    // lock og22024.mdb among them.
    schema::YilSablonuOlustur(kok());
    schema::KurumSablonuOlustur(kok());
    const QString bozuk = yol(QStringLiteral("Data/og22024.mdb"));
    const QByteArray saglam = oku(bozuk);
    // The first 1000 bytes stay as they were, so the damage lies in what is missing after them.
    yaz(bozuk, saglam.left(1000));  // cut short

    const QString yedekler = yol(QStringLiteral("1"));
    QDir().mkpath(yedekler);
    ASSERT_TRUE(makeZip(yedekler + QStringLiteral("/eski.zip"),
                        {ArchiveEntry::file(QStringLiteral("2024-2025/og22024.mdb"), saglam)}));
    // The good copy is in this zip too, behind the entry that climbs out. A restore that skipped
    // the bad entry would therefore succeed, and the test would notice.
    ASSERT_TRUE(makeZip(yedekler + QStringLiteral("/yeni.zip"),
                        {ArchiveEntry::file(QStringLiteral("../x"), "kotu"),
                         ArchiveEntry::file(QStringLiteral("2024-2025/og22024.mdb"), saglam)}));
    // The times decide the order in the backup list, newest first: 2 November becomes row 0 and 20
    // March row 1.
    zamanla(yedekler + QStringLiteral("/eski.zip"), QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
    zamanla(yedekler + QStringLiteral("/yeni.zip"), QDateTime(QDate(2024, 11, 2), QTime(10, 0)));

    frmBakim w;
    m_diyalog.queueAnswer(ui::Answer::No);  // not now: the pass goes on
    w.RepairAllDatabase();
    const QTableWidget* t = w.vaSpread1;
    ASSERT_EQ(t->rowCount(), 3);
    // An empty third text stands for a file that passed, and its box is expected to be checked. A
    // filled one is the damage mark and goes with an unchecked box.
    const struct {
        const char* yil;
        const char* ad;
        const char* kontrol;
    } beklenen[] = {{"", "Kurum.mdb", ""}, {"2024-2025", "OG12024.MDB", ""}, {"2024-2025", "og22024.mdb", "BOZUK"}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t->item(r, 0)->text(), QString::fromUtf8(beklenen[r].yil));
        EXPECT_EQ(t->item(r, 1)->text(), QString::fromUtf8(beklenen[r].ad));
        EXPECT_EQ(t->item(r, 3)->text(), QString::fromUtf8(beklenen[r].kontrol));
        EXPECT_EQ(t->item(r, 3)->checkState(), *beklenen[r].kontrol ? Qt::Unchecked : Qt::Checked);
    }
    EXPECT_EQ(t->item(0, 2)->checkState(), Qt::Checked);
    EXPECT_EQ(w.Lbl_Yuzde->text(), QStringLiteral("%100 TAMAMLANDI"));
    ASSERT_FALSE(m_diyalog.messages().isEmpty());
    EXPECT_EQ(m_diyalog.messages().last().message.text,
              QStringLiteral("2024-2025 Yılına Ait og22024.mdb Dosyasında Bozukluk Bulunmuştur. Bu Dosyayı Yedeklerden Geriye Yüklemek İstermisiniz ?"));
    EXPECT_FALSE(w.Frame2->isVisibleTo(&w));

    m_diyalog.queueAnswer(ui::Answer::Yes);
    // 2 is the row of og22024.mdb in vaSpread1, the last of the three checked above.
    w.BozukDosyayiGeriYukle(2);
    ASSERT_TRUE(w.Frame2->isVisibleTo(&w));
    ASSERT_EQ(w.vaSpread2->rowCount(), 2);
    EXPECT_EQ(w.vaSpread2->item(0, 0)->text(), QStringLiteral("02.11.2024"));
    EXPECT_EQ(w.vaSpread2->item(1, 1)->text(), QStringLiteral("eski.zip"));

    // The newer zip holds an entry that would leave its folder: refused, nothing written.
    const auto onceki = m_diyalog.messages().size();
    w.vaSpread2->setCurrentCell(0, 0);
    w.Command2->click();
    ASSERT_EQ(m_diyalog.messages().size(), onceki + 1);
    EXPECT_EQ(m_diyalog.messages().last().message.text, QStringLiteral("YEDEKLER GERİ ALINAMADI."));
    EXPECT_EQ(oku(bozuk), saglam.left(1000));
    // Resolved from the backup folder "1", the entry "../x" would land exactly here in the data
    // root.
    EXPECT_FALSE(QFile::exists(yol(QStringLiteral("x"))));
    EXPECT_TRUE(w.Frame2->isVisibleTo(&w));

    // The zip's entry is put back with the mode and group of the damaged file.
    const KipVeGrup paylasilan{0660, VerilebilirGrup()};
    // Set after the refused attempt, so the mode and group to be kept are those the file has right
    // before the successful restore.
    KipVeGrupVer(bozuk, paylasilan);
    w.vaSpread2->setCurrentCell(1, 0);
    {
        // The umask covers just this click. A file created with the usual 0666 would come out as
        // 0644, so 0660 must be put back on purpose.
        const UmaskKapsami maske(022);
        w.Command2->click();
    }
    // The one added message is still the refusal; a successful restore reports itself in the table
    // instead.
    EXPECT_EQ(m_diyalog.messages().size(), onceki + 1);
    EXPECT_EQ(oku(bozuk), saglam);
    EXPECT_EQ(DosyaKipVeGrubu(bozuk), paylasilan);
    EXPECT_EQ(t->item(2, 3)->text(), QStringLiteral("Yedekten Yüklendi."));
    EXPECT_FALSE(w.Frame2->isVisibleTo(&w));
    // The TEMP folder may be gone or may remain empty; only leftover content fails the check.
    EXPECT_FALSE(QDir(yedekler + QStringLiteral("/TEMP")).exists() && !QDir(yedekler + QStringLiteral("/TEMP")).isEmpty());
}

TEST_F(YedekTesti, RestoreWithoutBackupsOrWithoutTheFileSaysSo)
{
    schema::YilSablonuOlustur(kok());
    schema::KurumSablonuOlustur(kok());
    yaz(yol(QStringLiteral("Data/og22024.mdb")), "bozuk");
    frmBakim w;
    // With Yes the pass goes straight on to the restore, which finds no backup folder yet and says
    // so.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    w.RepairAllDatabase();
    EXPECT_EQ(m_diyalog.messages().last().message.text,
              QStringLiteral("Hard Disk Üzerine Alınmış Yedek Bulunamadı. Diskete Alınmış Yedekleriniz Varsa Onları Geriye Yükleyiniz !"));

    QDir().mkpath(yol(QStringLiteral("1")));
    // This backup is listed but holds a different data file, so the restore gets as far as looking
    // inside the zip and must leave the damaged file as it is.
    ASSERT_TRUE(makeZip(yol(QStringLiteral("1/baska.zip")), {ArchiveEntry::file(QStringLiteral("OG12024.MDB"), "x")}));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    w.BozukDosyayiGeriYukle(2);
    w.Command2->click();
    EXPECT_EQ(m_diyalog.messages().last().message.text, QStringLiteral("Bozuk Dosya Yedek İçerisinde Bulunamadı."));
    EXPECT_EQ(oku(yol(QStringLiteral("Data/og22024.mdb"))), QByteArray("bozuk"));
}

TEST_F(YedekTesti, SecondRepairWindowNamesEachOutcomeAndKeepsTheDatabase)
{
    // One year with a database and one without. The expected marks are the texts of the two
    // labels, a tick or a barred circle for both steps.
    const struct {
        const char* yil;
        const char* mesaj;
        const char* isaret1;
        const char* isaret2;
    } durumlar[] = {{"2024-2025", "Bakım işlemi başarı ile tamamlandı.", "✔", "✔"},
                    {"2019-2020", "Veri Dosyalarınız Bulunamadı.", "⊘", "⊘"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yil);
        // The path call and the window take no year argument, so the session year has to be set
        // before either is used.
        oturum().gDersYili = QString::fromUtf8(d.yil);
        const QString veritabani = YilVeritabaniYolu();
        const bool vardi = QFile::exists(veritabani);
        Frm_Dosya_Bakimi1 w;
        w.Command1->click();
        EXPECT_EQ(m_diyalog.messages().last().message.text, QString::fromUtf8(d.mesaj));
        EXPECT_EQ(w.Image1->text(), QString::fromUtf8(d.isaret1));
        EXPECT_EQ(w.Image2->text(), QString::fromUtf8(d.isaret2));
        // Holds both ways: an existing database must survive the repair, and a missing one must
        // not be created by it.
        EXPECT_EQ(QFile::exists(veritabani), vardi);
    }
}

TEST_F(YedekTesti, MaintenancePassAsksAboutAHeldFileAndSkipsItOnIgnore)
{
    schema::YilSablonuOlustur(kok());
    schema::KurumSablonuOlustur(kok());
    const QString tutulan = yol(QStringLiteral("Data/og22024.mdb"));
    // Held until the test ends, so trying again cannot succeed.
    BaskaSurecKilidi kilit(tutulan);
    frmBakim w;
    // Retry meets the same lock and asks again, then Ignore moves on. That accounts for the two
    // messages counted below.
    m_diyalog.queueAnswer(ui::Answer::Retry);
    m_diyalog.queueAnswer(ui::Answer::Ignore);
    const auto onceki = m_diyalog.messages().size();
    w.RepairAllDatabase();
    ASSERT_EQ(m_diyalog.messages().size(), onceki + 2);
    const ui::Message& m = m_diyalog.messages().last().message;
    EXPECT_EQ(m.text, tutulan + QStringLiteral("\nDOSYASI BAŞKA BİR TERMİNALDE KULLANILMAKTADIR."));
    EXPECT_EQ(m.buttons, ui::Buttons::AbortRetryIgnore);
    EXPECT_EQ(m.defaultButton, 2);
    // Two rows instead of the three of an undisturbed pass: the skipped file gets no row at all,
    // not even one marked as damaged.
    ASSERT_EQ(w.vaSpread1->rowCount(), 2);
    EXPECT_EQ(w.vaSpread1->item(1, 1)->text(), QStringLiteral("OG12024.MDB"));
}
