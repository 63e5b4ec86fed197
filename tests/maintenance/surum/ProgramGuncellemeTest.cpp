// The self-update against a local file server: the version page and a package made for the
// run, signed (or not) with a key made for the run; the restart is recorded, not done.
#include "core/lib/ImzaliIndirme.h"
#include "core/lib/IniFiles.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/surum/Guncelleyici.h"
#include "maintenance/surum/ProgramGuncelleme.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace nuvri::surum {
namespace {

using test::ArchiveEntry;

// The tests build a small installation in a temporary folder, publish a package on a local file
// server and run the update in three ways: through ProgramiGuncelle, through GuncelleyiciCalistir
// in this process, and as the real updater process. The ini file ties the two sides together,
// since it holds the address of the page and the public half of the key that signs the packages.
// Each run is judged by its messages, the bytes of the program file, the recorded restart and, in
// some tests, the files left over. The last test stands apart and checks that a restarted program
// begins after the old one has ended.
QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates missing parent folders, so callers can name paths that do not exist yet. A failed ASSERT
// leaves this function but not the calling test, which goes on with the failure noted.
void yaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A program file for this machine: the ELF header of the running test program and a text.
QByteArray program(const QByteArray& metin)
{
    QFile ben(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(ben.open(QIODevice::ReadOnly));
    // 64 bytes are the whole header of a 64-bit ELF file. The text after it tells one version from
    // another; nothing here could really run, so restarts have to be recorded.
    return ben.read(64) + metin;
}

// The installed program counts as 5.4.20 and the server offers 5.4.21, so an update is due unless
// a test changes the page or the version. The program, the data root, the server's files and the
// temporary folder are separate folders under m_tmp, which lets a test check each of them for
// leftovers.
class ProgramGuncelleme : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test runs without its server.
        ASSERT_TRUE(m_sunucu.ok()) << m_sunucu.error().toStdString();
        oturum() = OturumBilgisi();
        CalismaBaglamiKur(m_tmp.file(QStringLiteral("kok")));
        const QString ini = oturum().gProgramYolu + QStringLiteral("/Nuvri.ini");
        IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("VersiyonSayfasi"),
                     m_sunucu.url(QStringLiteral("/yeniversiyon/yeniversiyon.html")));
        // The update has to check signatures with the key made for this run, so its public half
        // goes into the settings.
        IniDegeriYaz(ini, QStringLiteral("Uretici"), IndirmeAnahtariAyari(), QString::fromLatin1(m_anahtar.publicKey()));
        // The link must carry the same file name that paketYayinla writes.
        sunucuda(QStringLiteral("yeniversiyon.html"), "<a href=\"Nuvri_5_4_21.rar\">5.4.21</a>");

        m_ortam.programDosyasi = m_tmp.file(QStringLiteral("kurulu/nuvri"));
        yaz(m_ortam.programDosyasi, program("eski sürüm"));
        // The old file is made executable like a real installation; a later test expects the
        // replacement to be executable too.
        QFile::setPermissions(m_ortam.programDosyasi, QFile::permissions(m_ortam.programDosyasi) | QFile::ExeOwner);
        m_ortam.argumanlar = {QStringLiteral("--root"), oturum().gProgramYolu};
        // A temporary folder of its own lets the tests ask for it to be empty after the update.
        m_ortam.geciciKlasor = m_tmp.file(QStringLiteral("gecici"));
        QDir().mkpath(m_ortam.geciciKlasor);
        // Program and arguments go into one flat list, so two restarts would show as a longer
        // list, and no restart as an empty one.
        m_ortam.yenidenBaslat = [this](const QString& p, const QStringList& a) { m_yenidenBaslatilan << p << a; };
    }
    void TearDown() override { oturum() = OturumBilgisi(); }

    // With a name alone this gives the path of a file on the server; with content as well it
    // writes that file.
    QString sunucuda(const QString& ad) const { return m_tmp.file(QStringLiteral("sunucu/yeniversiyon/") + ad); }
    void sunucuda(const QString& ad, const QByteArray& icerik) const { yaz(sunucuda(ad), icerik); }

    // The package on the server: the program file and, unless told otherwise, its signature
    // inside; the package itself signed beside it unless told otherwise.
    QString paketYayinla(QList<ArchiveEntry> girdiler, bool paketiImzala = true)
    {
        const QString paket = sunucuda(QStringLiteral("Nuvri_5_4_21.rar"));
        QDir().mkpath(QFileInfo(paket).path());
        EXPECT_TRUE(test::makeZip(paket, girdiler));
        // The signature covers the bytes of the finished archive, so signing has to come after
        // makeZip.
        if (paketiImzala)
            EXPECT_TRUE(m_anahtar.signBeside(paket));
        return paket;
    }
    // The new program file with its signature.
    QList<ArchiveEntry> imzaliProgram(const QByteArray& icerik)
    {
        // The key signs a file, not bytes in memory, so the content is written out first. The
        // entry below gets the same bytes, which is what makes the signature match.
        const QString gecici = m_tmp.file(QStringLiteral("imzalanan"));
        yaz(gecici, icerik);
        // The program comes first and its signature last; tests take last() to pair a signature
        // with a different program.
        return {ArchiveEntry::file(QStringLiteral("nuvri"), icerik, 0755),
                ArchiveEntry::file(QStringLiteral("nuvri.sig"), m_anahtar.sign(gecici))};
    }

    QStringList mesajlar() const
    {
        QStringList m;
        for (const auto& k : m_diyalog.messages())
            m << k.message.text;
        return m;
    }

    test::TempFolder m_tmp;
    // Built from paths of m_tmp, so it must stay declared after it: members are constructed in the
    // order of their declaration.
    test::LocalFileServer m_sunucu{m_tmp.file(QStringLiteral("sunucu")), m_tmp.file(QStringLiteral("kayit"))};
    test::SigningKey m_anahtar;
    ui::ScriptedDialogs m_diyalog;
    // Takes m_diyalog by name, so it is declared after it and is destroyed before it.
    ui::ScopedDialogs m_kapsam{m_diyalog};
    GuncellemeOrtami m_ortam;
    QStringList m_yenidenBaslatilan;
};

TEST_F(ProgramGuncelleme, ASignedPackageReplacesTheProgramAndRestartsIt)
{
    const QByteArray yeni = program("yeni sürüm");
    paketYayinla(imzaliProgram(yeni));
    m_diyalog.queueAnswer(ui::Answer::Yes);

    EXPECT_TRUE(ProgramiGuncelle(m_ortam));
    EXPECT_EQ(oku(m_ortam.programDosyasi), yeni);
    EXPECT_TRUE(QFileInfo(m_ortam.programDosyasi).isExecutable());
    // The restart must get the same arguments the program was running with, here the data root.
    EXPECT_EQ(m_yenidenBaslatilan, QStringList({m_ortam.programDosyasi, QStringLiteral("--root"), oturum().gProgramYolu}));
    EXPECT_EQ(mesajlar(), QStringList({QStringLiteral("Yeni sürüm bulundu: 5.4.21\nMevcut sürüm: 5.4.20\n\n"
                                                      "Programı güncellemek ve yeniden başlatmak ister misiniz?"),
                                       QStringLiteral("Program şimdi kapatılacak ve yeni sürüm açılacak.")}));
    EXPECT_EQ(m_diyalog.messages().first().message.title, QStringLiteral("Güncelleme"));
    // Nothing of the download is left behind, nor beside the program.
    EXPECT_TRUE(QDir(m_ortam.geciciKlasor).isEmpty());
    // Hidden files are listed too, so a leftover with a leading dot would also be noticed.
    EXPECT_EQ(QDir(QFileInfo(m_ortam.programDosyasi).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("nuvri")});
}

TEST_F(ProgramGuncelleme, AFailedCheckLeavesTheProgramAsItWas)
{
    const QByteArray eski = oku(m_ortam.programDosyasi);
    const QString indirilemedi = QStringLiteral("Güncelleme dosyası indirilemedi.");
    const QString acilamadi = QStringLiteral("Güncelleme paketi açılamadı.");
    const QString imzasiz = QStringLiteral("Güncelleme paketindeki programın imzası doğrulanamadı; program değiştirilmedi.");
    // An entry that leaves the folder refuses the package when it is unpacked: a package
    // refused for its signature must be refused before that.
    const ArchiveEntry kacak = ArchiveEntry::file(QStringLiteral("../kacak"), "x");
    // Each row breaks one step of the update, in the order the steps are taken: signature of the
    // package, unpacking, finding the program, its file type, then the program's own signature.
    // The first row also carries the escaping entry, so the message it gives shows which check
    // came first.
    const struct {
        const char* neden;
        QList<ArchiveEntry> girdiler;
        bool paketiImzala;
        QStringList beklenen;  // the messages after the question
    } durumlar[] = {
        {"package unsigned", imzaliProgram(program("yeni")) << kacak, false, {indirilemedi}},
        {"an entry that leaves the folder", imzaliProgram(program("yeni")) << kacak, true, {acilamadi}},
        {"no program in it", {ArchiveEntry::file(QStringLiteral("baska"), program("yeni"))}, true,
         {QStringLiteral("Güncelleme paketi nuvri içermiyor."), acilamadi}},
        {"not an executable of ours", imzaliProgram("MZ\x90\0 windows"), true,
         {QStringLiteral("Çıkan dosya exe değil veya bozuk görünüyor."), acilamadi}},
        {"program without its signature", {ArchiveEntry::file(QStringLiteral("nuvri"), program("yeni"))}, true, {imzasiz}},
        {"program changed after signing",
         {ArchiveEntry::file(QStringLiteral("nuvri"), program("yeni")), imzaliProgram(program("başka")).last()}, true,
         {imzasiz}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.neden);
        m_diyalog.clear();
        // A signature from an earlier round would otherwise stay beside an unsigned package, and
        // the result would depend on the order of the rows.
        QFile::remove(sunucuda(QStringLiteral("Nuvri_5_4_21.rar.sig")));
        paketYayinla(d.girdiler, d.paketiImzala);
        m_diyalog.queueAnswer(ui::Answer::Yes);

        EXPECT_FALSE(ProgramiGuncelle(m_ortam));
        // The first message is the question, the same in each round. Of the others the first line
        // is compared, so details after it may vary.
        QStringList sonra = mesajlar().mid(1);
        for (QString& m : sonra)
            m = m.section(u'\n', 0, 0);
        EXPECT_EQ(sonra, d.beklenen);
        EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Critical);
        // The old bytes were read once before the loop, so damage done in one round would show in
        // the later ones as well.
        EXPECT_EQ(oku(m_ortam.programDosyasi), eski);
        EXPECT_TRUE(m_yenidenBaslatilan.isEmpty());
        EXPECT_TRUE(QDir(m_ortam.geciciKlasor).isEmpty());
        // Unpacked straight into the temporary folder, the entry would land here; unpacked into a
        // folder directly under it, it would land in the temporary folder, which the check above
        // finds empty.
        EXPECT_FALSE(QFile::exists(m_tmp.file(QStringLiteral("kacak"))));
    }
}

TEST_F(ProgramGuncelleme, NothingIsDownloadedWithoutANewerVersionOrAYes)
{
    // The package is complete and correctly signed, so the answer or the page is what stops the
    // update.
    paketYayinla(imzaliProgram(program("yeni")));
    const QByteArray eski = oku(m_ortam.programDosyasi);

    m_diyalog.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(ProgramiGuncelle(m_ortam));
    EXPECT_EQ(m_diyalog.messages().size(), 1);

    // The page now offers the installed version. No answer is queued, because no question may be
    // asked.
    sunucuda(QStringLiteral("yeniversiyon.html"), "Nuvri_5_4_20.rar");
    m_diyalog.clear();
    EXPECT_FALSE(ProgramiGuncelle(m_ortam));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());

    // The list covers both runs: the page was fetched, the package and its signature were not.
    for (const QJsonObject& istek : m_sunucu.requests())
        EXPECT_EQ(istek.value(QStringLiteral("path")).toString(), QStringLiteral("/yeniversiyon/yeniversiyon.html"));
    EXPECT_EQ(oku(m_ortam.programDosyasi), eski);
    EXPECT_TRUE(m_yenidenBaslatilan.isEmpty());
}

TEST_F(ProgramGuncelleme, AReplacementThatCannotBeWrittenLeavesNothing)
{
    const QString yeni = m_tmp.file(QStringLiteral("yeni"));
    yaz(yeni, program("yeni"));
    // The target's folder does not exist, so the write has to fail; the last check makes sure the
    // folder was not created along the way.
    const QString yer = m_tmp.file(QStringLiteral("olmayan/nuvri"));
    QString neden;
    EXPECT_FALSE(ProgramDosyasiniDegistir(yeni, yer, &neden));
    EXPECT_FALSE(neden.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(yer).path()));
}

// update.exe as the menu item starts it: key and program number on its command line, the data
// root, the program and its version in its environment; its test record in place of windows.
TEST_F(ProgramGuncelleme, TheUpdaterReplacesTheProgramFromASignedPackageAndRefusesATamperedOne)
{
    const QString kayit = m_tmp.file(QStringLiteral("guncelleyici.txt"));
    // Runs the real updater once and returns its exit code with the lines of its record. The old
    // record is removed first, so a run that writes nothing gives an empty list and not the lines
    // of the run before.
    const auto calistir = [&](const QStringList& argumanlar) {
        QFile::remove(kayit);
        QProcess p;
        // Starts from the full environment, so the child keeps what it needs to run, and then adds
        // the updater's own values.
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("NUVRI_ROOT"), oturum().gProgramYolu);
        e.insert(QStringLiteral("NUVRI_PROGRAMI"), m_ortam.programDosyasi);
        e.insert(QStringLiteral("NUVRI_PROGRAM_SURUMU"), QStringLiteral("5.4.20"));
        e.insert(QStringLiteral("NUVRI_GUNCELLEYICI_KAYDI"), kayit);
        // Sends the updater's temporary files into the test's folder.
        e.insert(QStringLiteral("TMPDIR"), m_ortam.geciciKlasor);
        // Lets a program with windows start on a machine without a display.
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(NUVRI_GUNCELLEYICI), argumanlar);
        EXPECT_TRUE(p.waitForFinished(60000));
        return std::pair<int, QStringList>{p.exitCode(), QString::fromUtf8(oku(kayit)).split(u'\n', Qt::SkipEmptyParts)};
    };
    // The record's line for a restart: the program, then its arguments separated by spaces.
    const QString yeniden = QStringLiteral("yeniden %1 --root %2").arg(m_ortam.programDosyasi, oturum().gProgramYolu);
    const QStringList anahtar{QStringLiteral("wov4484"), QStringLiteral("15")};

    // Started by hand it does nothing.
    const auto elle = calistir({QStringLiteral("15")});
    // The key is missing from the arguments, and exit code 2 tells this apart from a refused
    // update, which gives 1.
    EXPECT_EQ(elle.first, 2);
    EXPECT_EQ(elle.second, QStringList{QStringLiteral("mesaj Güncelleme programı Nuvri'nin \"Versiyon Güncelle(INTERNET'ten)\" "
                                                      "menüsünden başlatılır.")});

    // A program changed after it was signed is refused; the program starts again as it was.
    const QByteArray eski = oku(m_ortam.programDosyasi);
    // Program and signature are each well formed but belong to different contents. The package
    // itself is signed, so the refusal has to come from the check of the program inside.
    paketYayinla({ArchiveEntry::file(QStringLiteral("nuvri"), program("yeni")), imzaliProgram(program("başka")).last()});
    const auto bozuk = calistir(anahtar);
    EXPECT_EQ(bozuk.first, 1);
    // Question, refusal, restart. The lines are indexed below, so a wrong count must stop the test
    // here.
    ASSERT_EQ(bozuk.second.size(), 3) << bozuk.second.join(u'\n').toStdString();
    EXPECT_TRUE(bozuk.second[1].startsWith(QStringLiteral("mesaj Güncelleme paketindeki programın imzası doğrulanamadı")));
    EXPECT_EQ(bozuk.second[2], yeniden);
    EXPECT_EQ(oku(m_ortam.programDosyasi), eski);

    const QByteArray yeni = program("yeni sürüm");
    QFile::remove(sunucuda(QStringLiteral("Nuvri_5_4_21.rar.sig")));
    paketYayinla(imzaliProgram(yeni));
    const auto tamam = calistir(anahtar);
    EXPECT_EQ(tamam.first, 0);
    // Line breaks inside a message appear as | in the record, so each message stays on one line.
    EXPECT_EQ(tamam.second, QStringList({QStringLiteral("mesaj Yeni sürüm bulundu: 5.4.21|Mevcut sürüm: 5.4.20||"
                                                        "Programı güncellemek ve yeniden başlatmak ister misiniz?"),
                                         QStringLiteral("mesaj Program şimdi kapatılacak ve yeni sürüm açılacak."), yeniden}));
    EXPECT_EQ(oku(m_ortam.programDosyasi), yeni);
}

TEST_F(ProgramGuncelleme, TheUpdaterWithNothingNewerOrNoPageStartsTheProgramAgain)
{
    QStringList baslatilan;
    // Joins a restart into one string, so the length of the list is the number of restarts.
    const auto kaydet = [&](const QString& p, const QStringList& a) { baslatilan << p + u' ' + a.join(u' '); };
    QProcessEnvironment e;
    e.insert(QStringLiteral("NUVRI_ROOT"), oturum().gProgramYolu);
    e.insert(QStringLiteral("NUVRI_PROGRAMI"), m_ortam.programDosyasi);
    // The same version the page offers, so there is nothing newer.
    e.insert(QStringLiteral("NUVRI_PROGRAM_SURUMU"), QStringLiteral("5.4.21"));
    const QStringList argumanlar{QStringLiteral("update.exe"), QStringLiteral("wov4484"), QStringLiteral("15")};
    const QString yeniden = m_ortam.programDosyasi + QStringLiteral(" --root ") + oturum().gProgramYolu;

    // Called in this process, so its messages reach m_diyalog and the restart goes to kaydet.
    EXPECT_EQ(GuncelleyiciCalistir(argumanlar, e, kaydet), 0);
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Programınız güncel (5.4.21).")});
    // The menu item ends the program before the updater works, so the updater has to start it
    // again even when nothing was replaced.
    EXPECT_EQ(baslatilan, QStringList{yeniden});

    m_diyalog.clear();
    baslatilan.clear();
    IniDegeriYaz(oturum().gProgramYolu + QStringLiteral("/Nuvri.ini"), QStringLiteral("Uretici"),
                 QStringLiteral("VersiyonSayfasi"), QString());
    // Without an address the run fails with 1, yet the program is started again all the same.
    EXPECT_EQ(GuncelleyiciCalistir(argumanlar, e, kaydet), 1);
    ASSERT_EQ(mesajlar().size(), 1);
    EXPECT_TRUE(mesajlar().first().startsWith(QStringLiteral("Güncelleme sayfasının adresi tanımlı değil")));
    EXPECT_EQ(baslatilan, QStringList{yeniden});
}

TEST(YeniSurumuBaslat, TheNewVersionStartsOnceTheOldOneHasEnded)
{
    // The new version writes whether the old process (its first argument) still ran, and
    // the arguments it was given.
    test::TempFolder tmp;
    const QString kayit = tmp.file(QStringLiteral("kayit"));
    const QString yeni = tmp.file(QStringLiteral("nuvri"));
    // The third field of /proc/<pid>/stat is the state letter of the process, such as R, S or Z.
    // If the process is gone, cut gives nothing and the script writes yok. The record is moved
    // into place when complete, because the test polls for it.
    yaz(yeni, test::shellScript("s=$(cut -d' ' -f3 /proc/$1/stat 2>/dev/null)\n"
                                "printf '%s\\n' \"${s:-yok}\" \"$@\" > '" + kayit.toUtf8() + ".tmp'\n"
                                "mv '" + kayit.toUtf8() + ".tmp' '" + kayit.toUtf8() + "'"));
    QFile::setPermissions(yeni, QFile::permissions(yeni) | QFile::ExeOwner);

    QProcess eski;
    // The path with a space and Turkish letters has to arrive as one unchanged argument.
    eski.start(QStringLiteral(NUVRI_YENIDEN_BASLATICI), {yeni, QStringLiteral("--root"), QStringLiteral("/veri kökü")});
    ASSERT_TRUE(eski.waitForFinished(10000));
    EXPECT_EQ(eski.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(eski.exitCode(), 0);
    QDeadlineTimer sinir(10000);
    // The new version is started by the helper and not by this test, so its record is the sign
    // that it ran.
    while (!QFile::exists(kayit) && !sinir.hasExpired())
        QThread::msleep(20);
    const QStringList satirlar = QString::fromUtf8(oku(kayit)).split(u'\n', Qt::SkipEmptyParts);
    // State, process number, --root and the path. The number differs from run to run, so mid(2)
    // below leaves it out.
    ASSERT_EQ(satirlar.size(), 4) << oku(kayit).toStdString();
    // Gone, or ended and not yet collected by its parent.
    EXPECT_TRUE(satirlar[0] == QStringLiteral("yok") || satirlar[0] == QStringLiteral("Z")) << satirlar[0].toStdString();
    EXPECT_EQ(satirlar.mid(2), QStringList({QStringLiteral("--root"), QStringLiteral("/veri kökü")}));
}

}  // namespace
}  // namespace nuvri::surum
