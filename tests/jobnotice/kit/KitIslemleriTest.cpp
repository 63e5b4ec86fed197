// The kit's file and process operations: only the kit's own processes are ended, a file in use
// is replaced at the next start of the program, archives expand through a staging folder, and
// a download shorter than the size the server announced is never kept.
#include "jobnotice/kit/BekleyenIslemler.h"
#include "jobnotice/kit/KitIslemleri.h"
#include "jobnotice/kit/SigortaAktarim.h"
#include "platform/proc/Process.h"
#include "tests/jobnotice/kit/KitTestOrtami.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace nuvri::sigortakiti {
namespace {

using test::ArchiveEntry;

// These tests start from an installed but empty kit. The shared environment sets the kit's paths
// without making its folder, and operations such as logging depend on that folder being there.
class KitIslemleriTesti : public test::KitTesti {
protected:
    void SetUp() override
    {
        // The base class must run first: it fills in m_ortam, so before it the kit path is still
        // empty and mkpath would have nothing to make.
        KitTesti::SetUp();
        QDir().mkpath(m_ortam.kitKlasoru);
    }
};

// A process is ended only when both its file name and its folder match. Two of the five fit:
// quenvira.exe in the kit folder, and HELPER.EXE, in a subfolder and in upper case. The other
// three each miss one condition: the right name in another folder, the right name one level above
// the kit folder, and an unlisted name inside it.
TEST_F(KitIslemleriTesti, OnlyTheKitsOwnProcessesAreEnded)
{
    const qint64 kitte = programBaslat(kit(QStringLiteral("quenvira.exe")));
    const qint64 kittekiBuyukHarf = programBaslat(kit(QStringLiteral("bin/HELPER.EXE")));
    const qint64 disarida = programBaslat(m_tmp.file(QStringLiteral("baska/quenvira.exe")));
    const qint64 kitKokunde = programBaslat(m_ortam.kitKoku + QStringLiteral("/helper.exe"));
    const qint64 baskaAd = programBaslat(kit(QStringLiteral("Pelvanor.exe")));
    // programBaslat gives 0 when the copy or the start failed. The test stops there, because
    // checks on a process that never ran would prove nothing.
    for (const qint64 pid : {kitte, kittekiBuyukHarf, disarida, kitKokunde, baskaAd})
        ASSERT_GT(pid, 0);

    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    // The file on disk is quenvira.exe, so this query in other letters also shows that the name
    // comparison ignores case.
    EXPECT_TRUE(aktarim.islemler().ProcessCalisiyorMu(QStringLiteral("Quenvira.exe")));
    aktarim.KapatPythonProcess();

    // The end is polled, since a process may take a moment to disappear after it has been told to
    // stop.
    EXPECT_TRUE(bitti(kitte));
    EXPECT_TRUE(bitti(kittekiBuyukHarf));
    // A quenvira.exe is still running outside the kit at this point, so false here means that the
    // query looks at the kit folder as well as at the name.
    EXPECT_FALSE(aktarim.islemler().ProcessCalisiyorMu(QStringLiteral("quenvira.exe")));
    // The same names outside the kit folder, and programs the kit does not name, run on.
    EXPECT_TRUE(proc::isRunning(disarida));
    // This one runs from kitKoku, the parent of kitKlasoru, and would be ended if the wider folder
    // were used for the comparison.
    EXPECT_TRUE(proc::isRunning(kitKokunde));
    EXPECT_TRUE(proc::isRunning(baskaAd));
}

// The replacement goes through three stages: planned while the file is held, left alone by a start
// that still finds it held, and carried out by the first start after its release.
// BekleyenIslemleriCalistir returns the number of entries it carried out, so 0 and then 1.
TEST_F(KitIslemleriTesti, AFileInUseIsReplacedAtTheNextStart)
{
    yaz(kit(QStringLiteral("helper.exe")), "eski yardımcı");
    yaz(m_tmp.file(QStringLiteral("yeni/helper.exe")), "yeni yardımcı");
    // Another program of this user holds the kit's file open: it is in use until that ends.
    QProcess tutan;
    // Redirected standard input gives the child an open descriptor on the file. The sleep program
    // never reads it, so the file stays in use for as long as that process lives.
    tutan.setStandardInputFile(kit(QStringLiteral("helper.exe")));
    tutan.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(tutan.waitForStarted());
    // Everything below depends on this lock; without it the file could be replaced at once and
    // nothing would be planned.
    ASSERT_TRUE(KitIslemleri::DosyaKilitliMi(kit(QStringLiteral("helper.exe"))));

    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    EXPECT_EQ(aktarim.DosyaDegistir(m_tmp.file(QStringLiteral("yeni/helper.exe")), kit(QStringLiteral("helper.exe"))),
              Degisim::Planlandi);
    EXPECT_EQ(oku(kit(QStringLiteral("helper.exe"))), QByteArray("eski yardımcı"));
    // The new content already waits beside the destination under the added ".new" ending, so the
    // later start does not need the original source file.
    EXPECT_EQ(oku(kit(QStringLiteral("helper.exe.new"))), QByteArray("yeni yardımcı"));
    EXPECT_EQ(logSatirlari(), QStringList({QStringLiteral("UYARI: helper.exe kilitli; yeniden başlatmada değiştirilecek."),
                                           QStringLiteral("BİLGİ: Reboot sonrası değişim planlandı: helper.exe")}));
    // The wait is recorded by the test's bekle hook, which really sleeps only 5 ms. The check asks
    // for a wait of 150 and leaves open how many there were.
    EXPECT_TRUE(m_beklemeler.contains(150)) << "the lock is waited for before it is given up";

    // While it is still held the start leaves it for the start after.
    EXPECT_EQ(BekleyenIslemleriCalistir(m_ortam), 0);
    EXPECT_EQ(oku(kit(QStringLiteral("helper.exe"))), QByteArray("eski yardımcı"));
    // An entry that could not be carried out has to stay in the list file, or the replacement
    // would be forgotten.
    EXPECT_TRUE(QFile::exists(BekleyenIslemDosyasi(m_ortam)));

    tutan.kill();
    // The kill call only requests the end. The file is released once the process is gone, so the
    // next run has to come after this wait.
    tutan.waitForFinished();
    EXPECT_EQ(BekleyenIslemleriCalistir(m_ortam), 1);
    EXPECT_EQ(oku(kit(QStringLiteral("helper.exe"))), QByteArray("yeni yardımcı"));
    EXPECT_FALSE(QFileInfo::exists(kit(QStringLiteral("helper.exe.new"))));
    // Once its last entry is done, the list file itself goes too, and a later start finds nothing
    // to repeat.
    EXPECT_FALSE(QFileInfo::exists(BekleyenIslemDosyasi(m_ortam)));
    EXPECT_EQ(logSatirlari().last(), QStringLiteral("BİLGİ: Bekleyen işlem yapıldı: helper.exe"));
}

// Of the four entries only the last, a file in the temporary folder, may be carried out, hence the
// result 1. The other three aim at the same outside file in different ways: directly, as the
// target of a replacement whose source lies in the kit, and through a path that climbs out of the
// kit folder.
TEST_F(KitIslemleriTesti, TheListLeftForTheNextStartActsOnlyOnTheKitsPlaces)
{
    const QString disarida = m_tmp.file(QStringLiteral("veri/onemli.txt"));
    yaz(disarida, "dokunulmamalı");
    yaz(gecici(QStringLiteral("eski.zip")), "arşiv");
    yaz(kit(QStringLiteral("a.exe.new")), "yeni");
    // A list someone else wrote: the entries outside the kit root and the temporary folder
    // are dropped undone.
    const QJsonArray liste{
        QJsonObject{{QStringLiteral("tur"), QStringLiteral("dosyaSil")}, {QStringLiteral("yol"), disarida}},
        QJsonObject{{QStringLiteral("tur"), QStringLiteral("degistir")},
                    {QStringLiteral("yol"), kit(QStringLiteral("a.exe.new"))},
                    {QStringLiteral("hedef"), disarida}},
        QJsonObject{{QStringLiteral("tur"), QStringLiteral("dosyaSil")},
                    {QStringLiteral("yol"), m_ortam.kitKlasoru + QStringLiteral("/../../../veri/onemli.txt")}},
        QJsonObject{{QStringLiteral("tur"), QStringLiteral("dosyaSil")}, {QStringLiteral("yol"), gecici(QStringLiteral("eski.zip"))}},
    };
    // The third entry begins with the kit folder's path, but its three upward steps go from
    // kok/zerumbo_kit/zerumbo back to the test's top folder and on to veri/onemli.txt. Comparing
    // only the beginning of the path would let it pass.
    yaz(BekleyenIslemDosyasi(m_ortam), QJsonDocument(liste).toJson());

    EXPECT_EQ(BekleyenIslemleriCalistir(m_ortam), 1);
    EXPECT_EQ(oku(disarida), QByteArray("dokunulmamalı"));
    // A replacement refused because of its target also leaves its source untouched, although the
    // source itself is in an allowed place.
    EXPECT_EQ(oku(kit(QStringLiteral("a.exe.new"))), QByteArray("yeni"));
    EXPECT_FALSE(QFileInfo::exists(gecici(QStringLiteral("eski.zip"))));
    // Refused entries are not kept for another try, unlike an entry whose file is merely in use,
    // so the list file disappears.
    EXPECT_FALSE(QFileInfo::exists(BekleyenIslemDosyasi(m_ortam)));
    EXPECT_EQ(logSatirlari().filter(QStringLiteral("kitin klasörleri dışında")).size(), 3);
}

TEST_F(KitIslemleriTesti, AtomicReplaceInPlaceGoesThroughANewFile)
{
    KitIslemleri islemler(m_ortam);
    yaz(m_tmp.file(QStringLiteral("kaynak.exe")), "yeni");

    // A destination that does not exist yet is made.
    EXPECT_TRUE(islemler.AtomicReplaceInPlace(m_tmp.file(QStringLiteral("kaynak.exe")), kit(QStringLiteral("yeni.exe"))));
    EXPECT_EQ(oku(kit(QStringLiteral("yeni.exe"))), QByteArray("yeni"));
    // After a success the intermediate ".new" file must be gone, so that it cannot be mistaken for
    // a replacement still waiting.
    EXPECT_FALSE(QFileInfo::exists(kit(QStringLiteral("yeni.exe.new"))));

    // An old ".new" file left behind is not what ends up in place.
    yaz(kit(QStringLiteral("eski.exe")), "eski");
    yaz(kit(QStringLiteral("eski.exe.new")), "yarım kalmış");
    // The leftover holds different text from the source, so the content read back shows which of
    // the two was put in place.
    EXPECT_TRUE(islemler.AtomicReplaceInPlace(m_tmp.file(QStringLiteral("kaynak.exe")), kit(QStringLiteral("eski.exe"))));
    EXPECT_EQ(oku(kit(QStringLiteral("eski.exe"))), QByteArray("yeni"));

    // A missing source: false, the destination as it was, no ".new" file, the error logged.
    EXPECT_FALSE(islemler.AtomicReplaceInPlace(m_tmp.file(QStringLiteral("yok.exe")), kit(QStringLiteral("eski.exe"))));
    // This is still the content from the previous step; a failed call must not have emptied or
    // removed the destination first.
    EXPECT_EQ(oku(kit(QStringLiteral("eski.exe"))), QByteArray("yeni"));
    EXPECT_FALSE(QFileInfo::exists(kit(QStringLiteral("eski.exe.new"))));
    ASSERT_FALSE(logSatirlari().isEmpty());
    EXPECT_TRUE(logSatirlari().last().startsWith(QStringLiteral("HATA: AtomicReplaceInPlace: "))) << logSatirlari().last().toStdString();
}

// The expected name may be a file at any depth, but a folder counts only at the top of the
// archive. With an empty name any content will do. When the result is false nothing reaches the
// destination, not even the good entries: in the last row quenvira.exe is valid and is still not
// written.
TEST_F(KitIslemleriTesti, ExpandZipToFolderCases)
{
    const struct {
        const char* neden;
        QList<ArchiveEntry> girdiler;
        QString beklenen;
        bool sonuc;
        QStringList yazilan;  // files in the destination afterwards, relative
    } durumlar[] = {
        {"an expected file two folders deep",
         {ArchiveEntry::file(QStringLiteral("a/b/quenvira.exe"), "q"), ArchiveEntry::file(QStringLiteral("oku.txt"), "o")},
         QStringLiteral("quenvira.exe"), true, {QStringLiteral("a/b/quenvira.exe"), QStringLiteral("oku.txt")}},
        {"an expected folder at the top",
         {ArchiveEntry::folder(QStringLiteral("chrome-win32/")), ArchiveEntry::file(QStringLiteral("chrome-win32/chrome"), "c")},
         QStringLiteral("chrome-win32"), true, {QStringLiteral("chrome-win32/chrome")}},
        {"an expected folder only further down",
         {ArchiveEntry::file(QStringLiteral("paket/chrome-win32/chrome"), "c")}, QStringLiteral("chrome-win32"), false, {}},
        {"a missing entry", {ArchiveEntry::file(QStringLiteral("baska.exe"), "b")}, QStringLiteral("quenvira.exe"), false, {}},
        {"no expected entry", {ArchiveEntry::file(QStringLiteral("x/y.txt"), "y")}, QString(), true, {QStringLiteral("x/y.txt")}},
        {"an entry that climbs out",
         {ArchiveEntry::file(QStringLiteral("quenvira.exe"), "q"), ArchiveEntry::file(QStringLiteral("../disari.txt"), "kaçak")},
         QStringLiteral("quenvira.exe"), false, {}},
    };
    KitIslemleri islemler(m_ortam);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.neden);
        // The destination lies one level down, so an entry climbing out of it would land in
        // hedef/disari.txt. Removing the parent folder before each row clears both the destination
        // and such an escaped file.
        const QString hedef = m_tmp.file(QStringLiteral("hedef/ic"));
        QDir(m_tmp.file(QStringLiteral("hedef"))).removeRecursively();
        const QString arsiv = gecici(QStringLiteral("paket.zip"));
        ASSERT_TRUE(test::makeZip(arsiv, d.girdiler));

        EXPECT_EQ(islemler.ExpandZipToFolder(arsiv, hedef, d.beklenen), d.sonuc);
        QStringList yazilan;
        // Iterating over a folder that was never made yields nothing, so the rows that fail
        // compare with an empty list whether or not the destination exists.
        QDirIterator i(hedef, QDir::Files, QDirIterator::Subdirectories);
        while (i.hasNext())
            yazilan << QDir(hedef).relativeFilePath(i.next());
        // The iterator promises no order. The lists in the table must therefore be written in
        // sorted order as well.
        yazilan.sort();
        EXPECT_EQ(yazilan, d.yazilan);
        EXPECT_FALSE(QFileInfo::exists(m_tmp.file(QStringLiteral("hedef/disari.txt"))));
        // An entry climbing out of a staging folder directly under the temporary folder would land
        // here.
        EXPECT_FALSE(QFileInfo::exists(gecici(QStringLiteral("disari.txt"))));
        // The archive and the staging folder go in every case.
        EXPECT_FALSE(QFileInfo::exists(arsiv));
        EXPECT_EQ(QDir(m_ortam.geciciKlasor).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

TEST_F(KitIslemleriTesti, ADownloadShorterThanTheAnnouncedSizeFailsThreeTimesAndLeavesNoFile)
{
    yaz(sunucuDosyasi(QStringLiteral("chrome-win32.zip")), "kısa gövde");
    // The ".length" file beside the archive sets the size the test server announces: 1000, while
    // the body above has only 12 bytes in UTF-8.
    yaz(sunucuDosyasi(QStringLiteral("chrome-win32.zip.length")), "1000");
    KitIslemleri islemler(m_ortam);
    const QString dosya = gecici(QStringLiteral("chrome-win32.zip"));

    const qint64 boyut = islemler.UzakDosyaBoyutu(adres(QStringLiteral("chrome-win32.zip")));
    EXPECT_EQ(boyut, 1000);
    EXPECT_FALSE(islemler.IndirYenidenDene(adres(QStringLiteral("chrome-win32.zip")), dosya, boyut));
    EXPECT_FALSE(QFileInfo::exists(dosya));
    // One HEAD request asks for the size, then three downloads follow. GET requests appear in this
    // list without their method.
    EXPECT_EQ(istekler(), QStringList({QStringLiteral("HEAD /chrome-win32.zip"), QStringLiteral("/chrome-win32.zip"),
                                       QStringLiteral("/chrome-win32.zip"), QStringLiteral("/chrome-win32.zip")}));
    // The wait grows by 1000 ms with each failed try, and the third failure is waited after too.
    // The hook only records these values, so the test does not take the six seconds.
    EXPECT_EQ(m_beklemeler, QList<int>({1000, 2000, 3000}));
    EXPECT_TRUE(m_sunucu->requests().first()[u"headers"].toArray().contains(
        QJsonArray{QStringLiteral("Cache-Control"), QStringLiteral("no-cache")}));

    // Without a known size, and with the whole size, the download is kept.
    m_beklemeler.clear();
    // A file the server does not have gives 0, the same value that tells IndirYenidenDene the size
    // is unknown.
    EXPECT_EQ(islemler.UzakDosyaBoyutu(adres(QStringLiteral("yok.zip"))), 0);
    // With 0 there is no size to compare, so the same 12 bytes that were rejected three times
    // above are now accepted at the first try, without a wait.
    EXPECT_TRUE(islemler.IndirYenidenDene(adres(QStringLiteral("chrome-win32.zip")), dosya, 0));
    EXPECT_EQ(oku(dosya), QByteArray("kısa gövde"));
    EXPECT_TRUE(m_beklemeler.isEmpty());
}

TEST_F(KitIslemleriTesti, TextFilesAndTheLog)
{
    KitIslemleri islemler(m_ortam);
    EXPECT_TRUE(islemler.WriteTextFile(kit(QStringLiteral("a.json")), QStringLiteral("{\r\n  \"ğ\": \"1\"\r\n}")));
    // The text was passed without a final line break; WriteTextFile adds one, and the bytes on
    // disk are UTF-8 without a byte order mark.
    EXPECT_EQ(oku(kit(QStringLiteral("a.json"))), QStringLiteral("{\r\n  \"ğ\": \"1\"\r\n}\r\n").toUtf8());
    EXPECT_EQ(islemler.ReadTextFile(kit(QStringLiteral("a.json"))), QStringLiteral("{\r\n  \"ğ\": \"1\"\r\n}\r\n"));
    EXPECT_EQ(islemler.ReadTextFile(kit(QStringLiteral("yok.json"))), QString());
    // Missing parent folders are not made; the write fails instead.
    EXPECT_FALSE(islemler.WriteTextFile(kit(QStringLiteral("yok/klasor/a.json")), QStringLiteral("x")));
    const QStringList log = logSatirlari();
    // Only the two failures are logged, in the order of the calls. The successful write and read
    // leave no line.
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("HATA: ReadTextFile: ") + kit(QStringLiteral("yok.json")) + QStringLiteral(" | ")));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("HATA: WriteTextFile: ") + kit(QStringLiteral("yok/klasor/a.json")) + QStringLiteral(" | ")));

    // Before the kit is installed nothing is logged: writing the log must not make the kit
    // folder that marks the kit installed.
    QDir(m_ortam.kitKlasoru).removeRecursively();
    // If this call made the folder, the next preparation would take the kit for installed and skip
    // the setup, because even an empty kit folder counts.
    islemler.GuncellemeLogYaz(QStringLiteral("x"));
    EXPECT_FALSE(QFileInfo::exists(m_ortam.kitKlasoru));
}

}  // namespace
}  // namespace nuvri::sigortakiti
