/*
 * Exercises the file, folder and path helpers on real files in temporary folders, then the helpers
 * that start programs or open documents, and last the centring of windows. The file tests build a
 * small tree, make one call and compare the exact list of names left, so stray temporary files
 * show up too. The copy tests also look at the moment before the target appears and at its mode
 * and group. Programs that fail to start are checked through scripted dialogs, with a handler that
 * would record any end of the program.
 */
#include "core/lib/FileHelpers.h"
#include "core/lib/KisaYol.h"

#include "core/lib/Shutdown.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <thread>

#include <sys/stat.h>

#include <unistd.h>

namespace nuvri {
namespace {

// Creates the file or replaces its content. A failed ASSERT leaves only this helper; the calling
// test is marked as failed but runs on.
void dosyaYaz(const QString& yol, const QByteArray& icerik = "x")
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << yol.toStdString();
    f.write(icerik);
}

// Entry names in exact character order.
QStringList dosyalar(const QString& klasor)
{
    // Hidden and system entries are listed as well, so a forgotten temporary file or a dangling
    // link cannot escape the comparisons.
    QStringList adlar = QDir(klasor).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    std::sort(adlar.begin(), adlar.end());
    return adlar;
}

// Without the flag only files count; with it a folder counts as well. An empty path is never
// found.
TEST(DosyaVarmi, FilesFoldersAndTheFolderFlag)
{
    test::TempFolder tmp;
    const QString dosya = tmp.file(QStringLiteral("ogr.mdb"));
    dosyaYaz(dosya);
    const QString klasor = tmp.file(QStringLiteral("Data"));
    QDir().mkpath(klasor);
    const QString yok = tmp.file(QStringLiteral("yok.mdb"));

    EXPECT_TRUE(DosyaVarmi(dosya));
    EXPECT_TRUE(DosyaVarmi(dosya, true));
    EXPECT_FALSE(DosyaVarmi(klasor));
    EXPECT_TRUE(DosyaVarmi(klasor, true));
    EXPECT_FALSE(DosyaVarmi(yok));
    EXPECT_FALSE(DosyaVarmi(yok, true));
    EXPECT_FALSE(DosyaVarmi(QString()));
}

TEST(DosyaVarmi, AFileThatCannotBeOpenedCountsAsMissing)
{
    // Permissions do not stop the superuser, so the file below would open and the test would fail
    // for no reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser can read every file";
    test::TempFolder tmp;
    const QString dosya = tmp.file(QStringLiteral("kilitli.mdb"));
    dosyaYaz(dosya);
    QFile::setPermissions(dosya, QFileDevice::Permissions());
    EXPECT_FALSE(DosyaVarmi(dosya));
    // With the flag the same file is found, although it cannot be read.
    EXPECT_TRUE(DosyaVarmi(dosya, true));
}

TEST(DosyaSil, DeletesReadOnlyFilesButNeverFolders)
{
    test::TempFolder tmp;
    const QString dosya = tmp.file(QStringLiteral("salt.txt"));
    dosyaYaz(dosya);
    // Only the owner's read permission is left, and the delete must still work.
    QFile::setPermissions(dosya, QFileDevice::ReadOwner);
    const QString klasor = tmp.file(QStringLiteral("Yedek"));
    QDir().mkpath(klasor);

    DosyaSil(dosya);
    DosyaSil(klasor);
    DosyaSil(tmp.file(QStringLiteral("olmayan.txt")));  // ignored
    EXPECT_EQ(dosyalar(tmp.path()), QStringList{QStringLiteral("Yedek")});
}

// Letter case is ignored, so "*.ldb" also removes OG1.LDB. "?" stands for one character, and
// square brackets stand for themselves: "a[1]*" removes a[1].tmp. "*.*" takes names without a
// point too, such as benioku. Folders and their contents stay in each case.
TEST(DosyaSil, WildcardsMatchFileNamesInTheFolderOnly)
{
    struct Case {
        const char* desen;
        // The names left over, joined by commas in the order dosyalar() gives them.
        const char* kalan;
    };
    const Case cases[] = {
        {"*.ldb", "a[1].tmp,alt,b.mdb,benioku"},
        {"?.MDB", "OG1.LDB,a[1].tmp,alt,benioku,c.ldb"},
        {"a[1]*", "OG1.LDB,alt,b.mdb,benioku,c.ldb"},
        {"*.*", "alt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desen);
        // Each row deletes files, so each gets a new folder.
        test::TempFolder tmp;
        for (const char* ad : {"OG1.LDB", "c.ldb", "b.mdb", "a[1].tmp", "benioku"})
            dosyaYaz(tmp.file(QString::fromUtf8(ad)));
        QDir().mkpath(tmp.file(QStringLiteral("alt")));
        dosyaYaz(tmp.file(QStringLiteral("alt/d.ldb")));

        DosyaSil(tmp.file(QString::fromUtf8(c.desen)));
        EXPECT_EQ(dosyalar(tmp.path()), QString::fromUtf8(c.kalan).split(QLatin1Char(',')));
        EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("alt/d.ldb"))));
    }
}

TEST(VeriDosyalariListele, ListsDatabaseNamesSortedExactly)
{
    test::TempFolder tmp;
    const QString veri = tmp.file(QStringLiteral("Data"));
    EXPECT_TRUE(VeriDosyalariListele(veri).isEmpty());  // no data folder
    QDir().mkpath(veri);
    EXPECT_TRUE(VeriDosyalariListele(veri).isEmpty());
    // The extension matches in either case, but only at the end of the name, so "OG1.MDB.bak" is
    // left out.
    for (const char* ad : {"OG22024.MDB", "og12024.mdb", "OG12024.MDB", "Kurum.txt", "OG1.MDB.bak"})
        dosyaYaz(veri + QLatin1Char('/') + QString::fromUtf8(ad));
    // A folder with a fitting name is listed like a file.
    QDir().mkpath(veri + QStringLiteral("/ESKI.MDB"));
    // Sorting goes by character code, so capitals come before small letters and "og12024.mdb" is
    // last.
    EXPECT_EQ(VeriDosyalariListele(veri),
              (QStringList{QStringLiteral("ESKI.MDB"), QStringLiteral("OG12024.MDB"),
                           QStringLiteral("OG22024.MDB"), QStringLiteral("og12024.mdb")}));
}

TEST(VeriDosyalariListele, StopsAt255Names)
{
    test::TempFolder tmp;
    const QString veri = tmp.file(QStringLiteral("Data"));
    QDir().mkpath(veri);
    // Three digits with leading zeros make the sorted order the same as the number order.
    for (int i = 0; i < 300; ++i)
        dosyaYaz(veri + QStringLiteral("/OG%1.MDB").arg(i, 3, 10, QLatin1Char('0')));
    const QStringList adlar = VeriDosyalariListele(veri);
    ASSERT_EQ(adlar.size(), 255);
    EXPECT_EQ(adlar.first(), QStringLiteral("OG000.MDB"));
    // The list holds the first 255 names of the sorted order, 000 to 254, not whichever the folder
    // yields first.
    EXPECT_EQ(adlar.last(), QStringLiteral("OG254.MDB"));
}

TEST(ResimYukle, LoadsPicturesAndGivesNothingForTheRest)
{
    test::TempFolder tmp;
    QImage resim(12, 7, QImage::Format_RGB32);
    resim.fill(Qt::red);
    const QString png = tmp.file(QStringLiteral("logo.png"));
    ASSERT_TRUE(resim.save(png));
    const QString bozuk = tmp.file(QStringLiteral("bozuk.png"));
    // The extension fits but the content is no picture, so loading has to fail on the data.
    dosyaYaz(bozuk, "PNG değil");

    EXPECT_EQ(ResimYukle(png).size(), QSize(12, 7));
    EXPECT_TRUE(ResimYukle(bozuk).isNull());
    EXPECT_TRUE(ResimYukle(tmp.file(QStringLiteral("yok.jpg"))).isNull());
    EXPECT_TRUE(ResimYukle(QString()).isNull());
}

// The search ignores case, and the replacement is written the same way whatever was found. A path
// without the folder name comes back unchanged.
TEST(ProgramFilesKisalt, ShortensTheFirstOccurrenceOnly)
{
    EXPECT_EQ(ProgramFilesKisalt(QStringLiteral("C:\\program files\\x\\arj.exe")),
              QStringLiteral("C:\\Progra~1\\x\\arj.exe"));
    EXPECT_EQ(ProgramFilesKisalt(QStringLiteral("C:\\Program Files\\")), QStringLiteral("C:\\Progra~1\\"));
    EXPECT_EQ(ProgramFilesKisalt(QStringLiteral("/a/Program Files/b/Program Files")),
              QStringLiteral("/a/Progra~1/b/Program Files"));
    EXPECT_EQ(ProgramFilesKisalt(QStringLiteral("/home/okul/nuvri")), QStringLiteral("/home/okul/nuvri"));
}

// The number runs from Monday as 1 to Sunday as 7, so the name depends on the day of the week
// alone.
TEST(YedekDosyaAdi, NamesTheWeekday)
{
    EXPECT_EQ(YedekDosyaAdi(QDate(2024, 9, 2)), QStringLiteral("Yedek1.Arj"));  // Monday
    EXPECT_EQ(YedekDosyaAdi(QDate(2024, 9, 6)), QStringLiteral("Yedek5.Arj"));
    EXPECT_EQ(YedekDosyaAdi(QDate(2024, 9, 8)), QStringLiteral("Yedek7.Arj"));  // Sunday
}

TEST(KlasorOlustur, CreatesEveryLevelAndKeepsTheCurrentFolder)
{
    test::TempFolder tmp;
    const QString once = QDir::currentPath();
    EXPECT_TRUE(KlasorOlustur(tmp.file(QStringLiteral("A/B"))));
    EXPECT_TRUE(QFileInfo(tmp.file(QStringLiteral("A"))).isDir());
    EXPECT_TRUE(QFileInfo(tmp.file(QStringLiteral("A/B"))).isDir());
    // A folder that exists already counts as success, and a slash at the end does no harm.
    EXPECT_TRUE(KlasorOlustur(tmp.file(QStringLiteral("A/B/"))));  // already there
    dosyaYaz(tmp.file(QStringLiteral("dosya")));
    // The working folder belongs to the whole process, so a helper that changed it would shift
    // every relative path.
    EXPECT_EQ(QDir::currentPath(), once);
}

TEST(KlasorOlustur, AFolderThatCannotBeMadeIsReported)
{
    test::TempFolder tmp;
    dosyaYaz(tmp.file(QStringLiteral("dosya")));
    EXPECT_FALSE(KlasorOlustur(tmp.file(QStringLiteral("dosya"))));      // a file has the name
    EXPECT_FALSE(KlasorOlustur(tmp.file(QStringLiteral("dosya/alt"))));  // a file is in the way
    // A refused call leaves nothing behind.
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("dosya/alt"))));
    EXPECT_FALSE(KlasorOlustur(QString()));
}

TEST(KlasorIcerigiSil, EmptiesTheFolderAndKeepsIt)
{
    test::TempFolder tmp;
    const QString hedef = tmp.file(QStringLiteral("WebCache"));
    QDir().mkpath(hedef + QStringLiteral("/a/b"));
    dosyaYaz(hedef + QStringLiteral("/1.htm"));
    // A name with a leading point is hidden from a plain listing, so the delete has to ask for it.
    dosyaYaz(hedef + QStringLiteral("/.gizli"));
    dosyaYaz(hedef + QStringLiteral("/a/b/2.gif"));
    // A read-only file must not stop the emptying.
    QFile::setPermissions(hedef + QStringLiteral("/1.htm"), QFileDevice::ReadOwner);
    // A link out of the folder is removed, what it points to stays.
    const QString disari = tmp.file(QStringLiteral("Korunan"));
    QDir().mkpath(disari);
    dosyaYaz(disari + QStringLiteral("/onemli.mdb"));
    ASSERT_TRUE(QFile::link(disari, hedef + QStringLiteral("/baglanti")));

    EXPECT_TRUE(KlasorIcerigiSil(hedef));
    EXPECT_TRUE(QFileInfo(hedef).isDir());
    EXPECT_TRUE(dosyalar(hedef).isEmpty());
    EXPECT_TRUE(QFile::exists(disari + QStringLiteral("/onemli.mdb")));
    // A folder that does not exist is as good as empty and gives true.
    EXPECT_TRUE(KlasorIcerigiSil(tmp.file(QStringLiteral("olmayan"))));
}

// A copy cut off half way never leaves a half file under the target's name: the target
// appears only whole. The source is a pipe, so the test holds the copy half way.
TEST(DosyaKopyalaYerineKoy, TheTargetAppearsOnlyWholeAndAKeptOneStays)
{
    test::TempFolder tmp;
    const QString boru = tmp.file(QStringLiteral("boru"));
    // Opening a pipe for reading waits for a writer, and reading from it ends when the writer
    // closes it. This lets the test decide when the source is complete.
    ASSERT_EQ(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    // The folder Resim does not exist yet, so the copy has to make it.
    const QString hedef = tmp.file(QStringLiteral("Resim/12345678901.jpg"));
    bool sonuc = false;
    // The copy blocks on the pipe and needs a thread of its own. It writes sonuc, which may be
    // read only after the join.
    std::thread kopya([&] { sonuc = DosyaKopyalaYerineKoy(boru, hedef, false); });
    // More than a Linux pipe holds by default, so the flush cannot finish before the copy has
    // taken some of the data.
    const QByteArray yarim(100000, 'a');
    {
        QFile yazan(boru);
        ASSERT_TRUE(yazan.open(QIODevice::WriteOnly));
        yazan.write(yarim);
        yazan.flush();
        // Gives the copy time to store what it has read; a copy written straight to the target
        // would be visible by then.
        QThread::msleep(200);
        EXPECT_FALSE(QFileInfo::exists(hedef)) << "half a photo under its own name";
        yazan.write(yarim);
    }
    // The writer has been closed at the end of the block above. Joining before that would wait
    // forever, as the copy would still expect data.
    kopya.join();
    EXPECT_TRUE(sonuc);
    QFile f(hedef);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), yarim + yarim);
    f.close();
    // The working file of the copy is gone as well.
    EXPECT_EQ(dosyalar(tmp.file(QStringLiteral("Resim"))), QStringList{QStringLiteral("12345678901.jpg")});

    // Kept: an existing target stays; replaced: it is the source's copy.
    const QString kaynak = tmp.file(QStringLiteral("kaynak.jpg"));
    dosyaYaz(kaynak, "yeni");
    // Without leave to replace, an existing target makes the call return false, and the 200000
    // bytes stay.
    EXPECT_FALSE(DosyaKopyalaYerineKoy(kaynak, hedef, false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().size(), yarim.size() * 2);
    f.close();
    EXPECT_TRUE(DosyaKopyalaYerineKoy(kaynak, hedef, true));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("yeni"));
    f.close();
    QString hata;
    EXPECT_FALSE(DosyaKopyalaYerineKoy(tmp.file(QStringLiteral("yok.jpg")), tmp.file(QStringLiteral("Resim/2.jpg")), true, &hata));
    // The error text names the source that could not be read.
    EXPECT_TRUE(hata.contains(QStringLiteral("yok.jpg"))) << hata.toStdString();
    // The failed copy leaves neither a target nor a partial file.
    EXPECT_EQ(dosyalar(tmp.file(QStringLiteral("Resim"))), QStringList{QStringLiteral("12345678901.jpg")});
}

// A database put back from a backup by a copy (the inventory database, a damaged file) keeps
// the mode and group of the file it replaces, never the source's (0644 as the archiver or the
// unzip made it); where no file stood it gets a new file's of its folder.
TEST(DosyaKopyalaYerineKoy, TheCopyHasTheModeAndGroupOfTheFileItReplaces)
{
    test::TempFolder tmp;
    const QString kaynak = tmp.file(QStringLiteral("acilan/Demirbas.mdb"));
    QDir().mkpath(tmp.file(QStringLiteral("acilan")));
    dosyaYaz(kaynak, "yedekteki");
    // The source gets 0644 so that a mode carried over from it would show against the modes set on
    // the target.
    test::KipVeGrupVer(kaynak, {0644, ::getegid()});
    const QString hedef = tmp.file(QStringLiteral("DMdb/Demirbas.mdb"));
    QDir().mkpath(tmp.file(QStringLiteral("DMdb")));
    // A fixed umask keeps the result independent of the account that runs the tests.
    const test::UmaskKapsami maske(022);
    for (const test::KipVeGrup& once : test::OzelVeGrubunKipleri()) {
        SCOPED_TRACE(testing::PrintToString(once));
        dosyaYaz(hedef, "şimdiki");
        // Set after the content is written, just before the copy that has to preserve it.
        test::KipVeGrupVer(hedef, once);
        ASSERT_TRUE(DosyaKopyalaYerineKoy(kaynak, hedef, true));
        EXPECT_EQ(test::DosyaIcerigi(hedef), QByteArray("yedekteki"));
        EXPECT_EQ(test::DosyaKipVeGrubu(hedef), once);
    }
    // After all rounds no working file is left beside the database.
    EXPECT_EQ(dosyalar(tmp.file(QStringLiteral("DMdb"))), QStringList{QStringLiteral("Demirbas.mdb")});

    // None there: a new file's mode, and the folder's group where the folder passes it on.
    const QString klasor = tmp.file(QStringLiteral("Ortak"));
    QDir().mkpath(klasor);
    // The leading 2 is the set-group-ID bit, through which new files in the folder take the
    // folder's group instead of the process's.
    test::KipVeGrupVer(klasor, {02770, test::VerilebilirGrup()});
    // A new file's usual 0666 under mask 007 gives the 0660 expected below.
    const test::UmaskKapsami grubunMaskesi(007);
    // With no file to replace, both values of the flag must succeed and give the same mode and
    // group.
    for (const bool degistir : {false, true}) {
        SCOPED_TRACE(degistir);
        // The flag becomes 0 or 1 in the name, so the second round does not meet the first one's
        // file.
        const QString yeni = klasor + QStringLiteral("/yeni%1.mdb").arg(degistir);
        ASSERT_TRUE(DosyaKopyalaYerineKoy(kaynak, yeni, degistir));
        EXPECT_EQ(test::DosyaKipVeGrubu(yeni), (test::KipVeGrup{0660, test::VerilebilirGrup()}));
    }
}

// Part 1 is the folder with its slash, 2 the file name and 3 the server of a path that starts with
// two slashes; other numbers give empty text. Capitals follow Turkish rules, i to İ and ı to I,
// and blanks at the ends are trimmed. A bare "ogr.mdb" is returned whole for parts 1 and 2, while
// "/veri/" has no file name.
TEST(YolParcasi, CutsPathsIntoUpperCasePieces)
{
    struct Case {
        QString yol;
        int parca;
        QString beklenen;
    };
    const Case cases[] = {
        {QStringLiteral("/veri/ogr.mdb"), 1, QStringLiteral("/VERİ/")},
        {QStringLiteral("/veri/ogr.mdb"), 2, QStringLiteral("OGR.MDB")},
        {QStringLiteral("/veri/ogr.mdb"), 3, QString()},
        {QStringLiteral("  /öğrenci/iğne ışık.txt "), 1, QStringLiteral("/ÖĞRENCİ/")},
        {QStringLiteral("  /öğrenci/iğne ışık.txt "), 2, QStringLiteral("İĞNE IŞIK.TXT")},
        {QStringLiteral("//sunucu/paylasim/a.mdb"), 3, QStringLiteral("//SUNUCU/")},
        {QStringLiteral("//sunucu/paylasim/a.mdb"), 1, QStringLiteral("//SUNUCU/PAYLASİM/")},
        {QStringLiteral("//sunucu"), 3, QStringLiteral("//SUNUCU")},
        {QStringLiteral("ogr.mdb"), 1, QStringLiteral("OGR.MDB")},
        {QStringLiteral("ogr.mdb"), 2, QStringLiteral("OGR.MDB")},
        {QStringLiteral("/veri/"), 2, QString()},
        {QStringLiteral("/veri/ogr.mdb"), 4, QString()},
        {QStringLiteral("/veri/ogr.mdb"), 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yol.toStdString() + " " + std::to_string(c.parca));
        EXPECT_EQ(YolParcasi(c.yol, c.parca), c.beklenen);
    }
}

// Records any request to end the program, so a test can show that a failed start only warns.
class KabukTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setTerminateHandler([this](int kod) { sonlanma.push_back(kod); });
    }
    // The handler points into this fixture, so it is removed before the fixture goes.
    void TearDown() override { setTerminateHandler({}); }

    ui::ScriptedDialogs d;
    ui::ScopedDialogs kullan{d};
    std::vector<int> sonlanma;
};

// What could not be opened gets a warning that says why, and the program goes on.
TEST_F(KabukTest, WhatCannotBeOpenedGetsAWarningAndTheProgramGoesOn)
{
    test::TempFolder tmp;
    const QString yok = tmp.file(QStringLiteral("Nuvri_YAPILANLAR.RTF"));
    // For a missing file DosyaAc returns 2 and shows nothing; the box comes from Gotoweb further
    // down.
    EXPECT_EQ(DosyaAc(yok), 2);
    EXPECT_TRUE(d.messages().isEmpty());

    const QString var = tmp.file(QStringLiteral("liste.xyz"));
    dosyaYaz(var);
    const struct {
        QString hedef;
        QString mesaj;
    } durumlar[] = {
        {yok, QStringLiteral("\"%1\" dosyası bulunamadı.").arg(yok)},
        {var, QStringLiteral("\"%1\" açılamadı: bu dosyayı açacak bir program bulunamadı.").arg(var)},
        {QStringLiteral("https://127.0.0.1/yapilanlar"),
         QStringLiteral("\"https://127.0.0.1/yapilanlar\" adresi açılamadı: bu adresi açacak bir program bulunamadı.")},
    };
    // Needed for the second and third rows, whose texts say that no program was found to open the
    // file or the address.
    test::ProgramsizOrtam programsiz;
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.hedef.toStdString());
        // Emptied for each row, so the single message counted below belongs to this one.
        d.clear();
        // The three rows fail for different reasons, a missing file, a file and an address without
        // a program, and each has its own wording under the same title.
        EXPECT_FALSE(Gotoweb(durum.hedef));
        ASSERT_EQ(d.messages().size(), 1);
        EXPECT_EQ(d.lastMessage().message.text, durum.mesaj);
        EXPECT_EQ(d.lastMessage().message.title, QStringLiteral("Uyarı"));
        EXPECT_EQ(d.lastMessage().message.buttons, ui::Buttons::Ok);
    }
    EXPECT_TRUE(sonlanma.empty());
}

TEST_F(KabukTest, ShellBekleRunsTheProgramWithItsArgumentsAndNoShell)
{
    test::TempFolder tmp;
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    ASSERT_FALSE(touch.isEmpty());
    // A shell would split this name and run the second command.
    const QString ad = tmp.file(QStringLiteral("a b; touch kotu.txt"));
    EXPECT_TRUE(ShellBekle(touch, {ad}));
    EXPECT_TRUE(QFile::exists(ad));
    // One entry means the name reached the program as a single argument, with its blanks and
    // semicolon.
    EXPECT_EQ(dosyalar(tmp.path()).size(), 1);

    const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
    ASSERT_FALSE(sh.isEmpty());
    const QString bitti = tmp.file(QStringLiteral("bitti"));
    // After -c and the script, sh takes the next argument as $0, so the path needs no quoting
    // inside the script. The file is made only after the sleep, so finding it right after the call
    // proves that ShellBekle waited.
    EXPECT_TRUE(
        ShellBekle(sh, {QStringLiteral("-c"), QStringLiteral("sleep 0.3; : > \"$0\""), bitti}));
    EXPECT_TRUE(QFile::exists(bitti));  // it waited for the end
    EXPECT_TRUE(d.messages().isEmpty());
}

TEST_F(KabukTest, AProgramThatCannotStartGetsAWarningAndTheProgramGoesOn)
{
    test::TempFolder tmp;
    const QString yok = tmp.file(QStringLiteral("olmayan-program"));
    const QString mesaj =
        QStringLiteral("\"%1\" programı başlatılamadı: bilgisayarda bulunamadı ya da çalıştırılamıyor.").arg(yok);
    // ShellBekle waits for the program and ProgramBaslat gets a working folder, but a start that
    // fails gives the same text in both.
    EXPECT_FALSE(ShellBekle(yok));
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.lastMessage().message.text, mesaj);
    // Clears the first warning so that the second can be counted alone.
    d.clear();
    EXPECT_FALSE(ProgramBaslat(yok, {}, tmp.path()));
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.lastMessage().message.text, mesaj);
    EXPECT_TRUE(sonlanma.empty());
}

TEST(FormuOrtala, CentresOverTheMainWindowOrTheScreen)
{
    QWidget ana;
    // FormuOrtala is handed only the window to move, so it has to find this one by itself.
    ana.setObjectName(QStringLiteral("ANA_FORM"));
    ana.setGeometry(100, 80, 800, 600);
    ana.show();
    QWidget pencere;
    pencere.resize(200, 100);
    pencere.show();

    FormuOrtala(&pencere);
    // The frame includes the title bar and borders. Without any, the window would land at 100 +
    // (800 - 200) / 2 = 400 from the left and 80 + (600 - 100) / 2 = 330 from the top.
    const QRect a = ana.frameGeometry();
    const QRect p = pencere.frameGeometry();
    EXPECT_EQ(p.left(), a.left() + (a.width() - p.width()) / 2);
    EXPECT_EQ(p.top(), a.top() + (a.height() - p.height()) / 2);

    FormuEkranaOrtala(&pencere);
    // The available area leaves out panels and taskbars where the platform reports them. The size
    // in p is still valid, since centring only moves the window.
    const QRect ekran = pencere.screen()->availableGeometry();
    EXPECT_EQ(pencere.frameGeometry().left(), ekran.left() + (ekran.width() - p.width()) / 2);
    EXPECT_EQ(pencere.frameGeometry().top(), ekran.top() + (ekran.height() - p.height()) / 2);

    FormuOrtala(&ana);  // the main window itself goes to the screen's centre
    EXPECT_EQ(ana.frameGeometry().left(), ekran.left() + (ekran.width() - a.width()) / 2);
}

}  // namespace
}  // namespace nuvri
