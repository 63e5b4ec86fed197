// The main window's download-and-install buttons: usable once a part registers them, and the
// procedure against a local file server with archives and signatures made for the run.
#include "core/lib/IniFiles.h"
#include "core/lib/ImzaliIndirme.h"
#include "core/startup/ANA_FORM.h"
#include "core/startup/CekirdekPencereleri.h"
#include "core/startup/KurulumDugmeleri.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "tests/servers/LocalServers.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace nuvri {
namespace {

using test::ArchiveEntry;

// Runs KurulumPaketiniIndirKur against a local server that serves the folder "sunucu". The public
// half of m_anahtar is written to Nuvri.ini, so what yayinla signs with that key passes the check.
// The setup program is a shell script whose only trace is a marker file.
class KurulumDugmesi : public test::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        QDir().mkpath(m_tmp.file(QStringLiteral("gecici")));
        // Sends the temporary folders of the procedure into the test's own folder, where
        // ozelKlasorler can count them. The folder is made first, since a temporary folder cannot
        // be created inside one that does not exist.
        m_ortam.emplace(std::initializer_list<std::pair<const char*, QString>>{{"TMPDIR", m_tmp.file(QStringLiteral("gecici"))}});
        m_sunucu = std::make_unique<test::LocalFileServer>(m_tmp.file(QStringLiteral("sunucu")), m_tmp.file(QStringLiteral("kayit")));
        ASSERT_TRUE(m_sunucu->ok()) << m_sunucu->error().toStdString();
        IniDegeriYaz(oturum().gProgramYolu + QStringLiteral("/Nuvri.ini"), QStringLiteral("Uretici"),
                     IndirmeAnahtariAyari(), QString::fromLatin1(m_anahtar.publicKey()));
    }
    void TearDown() override
    {
        // The registration outlives the form, and the function a test registers refers to that
        // test's local counter, so it is replaced by an empty one.
        KurulumDugmesiKaydet(QStringLiteral("btn_sigortakur"), {});
        m_ortam.reset();
        ShellTest::TearDown();
    }

    QString gecici(const QString& ad) const { return m_tmp.file(QStringLiteral("gecici/") + ad); }
    // The folders the runs made for themselves in the temporary folder.
    QStringList ozelKlasorler() const
    {
        QStringList l;
        // The hyphen in the pattern keeps out a folder named just KurulumExtract, which one test
        // puts there as someone else's.
        for (const QFileInfo& f : QDir(gecici(QString())).entryInfoList({QStringLiteral("KurulumExtract-*")}, QDir::Dirs))
            l << f.absoluteFilePath();
        return l;
    }

    // The archive on the server, signed unless told otherwise.
    void yayinla(const QList<ArchiveEntry>& girdiler, bool imzala = true)
    {
        // Written over any archive already there. With imzala false no signature is made, but one
        // left from an earlier call would stay, so a caller that needs none removes it first.
        const QString yol = m_tmp.file(QStringLiteral("sunucu/Kurulum.zip"));
        ASSERT_TRUE(test::makeZip(yol, girdiler));
        if (imzala) {
            ASSERT_TRUE(m_anahtar.signBeside(yol));
        }
    }

    // The archive name and the address must match the file yayinla writes, and kurulumProgrami the
    // entry inside it. adresAyari is the name of the setting that the message gives when adres is
    // empty.
    KurulumPaketi paket() const
    {
        KurulumPaketi p;
        p.ilkMesaj = QStringLiteral("indirilecek");
        p.beklemeMetni = QStringLiteral("indiriliyor");
        p.arsivAdi = QStringLiteral("Kurulum.zip");
        p.cikarmaKlasoru = QStringLiteral("KurulumExtract");
        p.kurulumProgrami = QStringLiteral("Kurulum.exe");
        p.bitisMesaji = QStringLiteral("tamamlandı");
        p.eksikKurulumMesaji = QStringLiteral("Kurulum.exe bulunamadı! Klasörü açıyorum.");
        p.adres = m_sunucu->url(QStringLiteral("/Kurulum.zip"));
        p.adresAyari = QStringLiteral("DenemeSunucu");
        return p;
    }

    // This file exists only if the setup from the archive has run.
    QString isaret() const { return m_tmp.file(QStringLiteral("kurulum_calisti")); }
    QByteArray isaretBetigi() const { return test::shellScript("touch '" + isaret().toUtf8() + "'"); }

    std::optional<test::OrtamDegiskenleri> m_ortam;
    std::unique_ptr<test::LocalFileServer> m_sunucu;
    test::SigningKey m_anahtar;
};

TEST_F(KurulumDugmesi, AButtonIsUsableOnceItsPartRegistersIt)
{
    CekirdekPencereleriniKaydet();
    int basildi = 0;
    // Registered before the form is built, and for one button only: btn_eokulkur stays disabled,
    // which shows that the other one owes its state to the registration.
    KurulumDugmesiKaydet(QStringLiteral("btn_sigortakur"), [&basildi] { ++basildi; });
    ANA_FORM anaForm;
    auto* sigorta = anaForm.findChild<QPushButton*>(QStringLiteral("btn_sigortakur"));
    auto* eokul = anaForm.findChild<QPushButton*>(QStringLiteral("btn_eokulkur"));
    ASSERT_NE(sigorta, nullptr);
    ASSERT_NE(eokul, nullptr);
    EXPECT_EQ(sigorta->text(), QStringLiteral("Sigorta Tekrar Kur"));
    EXPECT_TRUE(sigorta->isEnabled());
    EXPECT_FALSE(eokul->isEnabled());
    sigorta->click();
    EXPECT_EQ(basildi, 1);
}

TEST_F(KurulumDugmesi, TheVerifiedSetupRunsFromAPrivateFolderOfItsOwnAndIsWaitedFor)
{
    // A folder of the fixed name that someone else made first, with a program of theirs in
    // it: it is neither used nor touched.
    const QString baskasininki = m_tmp.file(QStringLiteral("baskasi_calisti"));
    QDir().mkpath(gecici(QStringLiteral("KurulumExtract")));
    {
        QFile f(gecici(QStringLiteral("KurulumExtract/Kurulum.exe")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::shellScript("touch '" + baskasininki.toUtf8() + "'"));
    }
    // Made executable so that it would really run, and leave its own marker, if the procedure
    // picked it up.
    QFile::setPermissions(gecici(QStringLiteral("KurulumExtract/Kurulum.exe")), QFile::ReadOwner | QFile::ExeOwner);
    const QString izin = m_tmp.file(QStringLiteral("klasor_izni"));
    // The setup runs in the KurulumExtract folder inside the private one, so ".." is the private
    // folder, and its mode is written out for the check below. The entry is stored as 0644,
    // without the execute bit, and must run all the same.
    yayinla({ArchiveEntry::file(QStringLiteral("Kurulum.exe"),
                                isaretBetigi() + "stat -c %a .. > '" + izin.toUtf8() + "'\nsleep 1\n", 0644)});

    EXPECT_TRUE(KurulumPaketiniIndirKur(paket()));
    EXPECT_TRUE(QFile::exists(isaret()));
    EXPECT_FALSE(QFile::exists(baskasininki));
    EXPECT_TRUE(QFile::exists(gecici(QStringLiteral("KurulumExtract/Kurulum.exe"))));
    // The setup ran in a folder open to this user alone.
    QFile izinDosyasi(izin);
    ASSERT_TRUE(izinDosyasi.open(QIODevice::ReadOnly));
    EXPECT_EQ(izinDosyasi.readAll().trimmed(), QByteArray("700"));
    EXPECT_EQ(mesajlar(), QStringList({QStringLiteral("indirilecek"), QStringLiteral("tamamlandı")}));
    EXPECT_EQ(m_dialogs.messages().first().message.title, QStringLiteral("İndiriliyor"));
    EXPECT_EQ(m_dialogs.lastMessage().message.icon, ui::Icon::Information);
    ASSERT_EQ(ozelKlasorler().size(), 1);
    // The downloaded archive is removed after the run, while the private folder stays.
    EXPECT_FALSE(QFile::exists(ozelKlasorler().first() + QStringLiteral("/Kurulum.zip")));
    EXPECT_FALSE(m_dialogs.progressVisible());

    // Every run makes a folder of its own.
    EXPECT_TRUE(KurulumPaketiniIndirKur(paket()));
    // The folder of the first run is still there, hence two.
    EXPECT_EQ(ozelKlasorler().size(), 2);
}

TEST_F(KurulumDugmesi, NothingThatFailsTheCheckIsExpandedOrRun)
{
    const struct {
        const char* why;
        bool imzala;
        bool bozulsun;
        bool yayinlansin;
    } durumlar[] = {
        {"no signature", false, false, true},
        {"changed after signing", true, true, true},
        {"nothing on the server", false, false, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.why);
        m_dialogs.clear();
        // Both files go before each case: a signature left from one case would otherwise be on the
        // server in the next, and the last case needs an empty server.
        QFile::remove(m_tmp.file(QStringLiteral("sunucu/Kurulum.zip")));
        QFile::remove(m_tmp.file(QStringLiteral("sunucu/Kurulum.zip.sig")));
        if (d.yayinlansin)
            yayinla({ArchiveEntry::file(QStringLiteral("Kurulum.exe"), isaretBetigi(), 0755)}, d.imzala);
        if (d.bozulsun) {
            // Replaces the archive but leaves the .sig file made for the first one. The script
            // differs by a single comment line, which is enough for the signature not to match.
            ASSERT_TRUE(test::makeZip(m_tmp.file(QStringLiteral("sunucu/Kurulum.zip")),
                                      {ArchiveEntry::file(QStringLiteral("Kurulum.exe"), isaretBetigi() + "# başka\n", 0755)}));
        }

        EXPECT_FALSE(KurulumPaketiniIndirKur(paket()));
        EXPECT_FALSE(QFile::exists(isaret()));
        EXPECT_TRUE(m_dialogs.lastMessage().message.text.startsWith(QStringLiteral("Dosya indirilemedi, lütfen tekrar deneyin.")));
        EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("Hata"));
        // A failed check leaves no folder behind, unlike a verified archive that lacks its setup,
        // whose folder is kept.
        EXPECT_TRUE(ozelKlasorler().isEmpty());
        EXPECT_FALSE(m_dialogs.progressVisible());
    }
}

TEST_F(KurulumDugmesi, AnArchiveWithoutTheSetupOrWithoutAnAddress)
{
    // Correctly signed, so it passes the check and is expanded; only the name of the program
    // inside is not the expected one.
    yayinla({ArchiveEntry::file(QStringLiteral("baska.exe"), isaretBetigi(), 0755)});
    {
        test::ProgramsizOrtam programsiz;
        EXPECT_FALSE(KurulumPaketiniIndirKur(paket()));
    }
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral("Kurulum.exe bulunamadı! Klasörü açıyorum."));
    EXPECT_EQ(m_dialogs.lastMessage().message.icon, ui::Icon::Critical);
    ASSERT_EQ(ozelKlasorler().size(), 1);
    // The expanded files stay, as the message tells the user that the folder is being opened.
    EXPECT_TRUE(QFile::exists(ozelKlasorler().first() + QStringLiteral("/KurulumExtract/baska.exe")));
    EXPECT_FALSE(QFile::exists(isaret()));

    m_dialogs.clear();
    KurulumPaketi adressiz = paket();
    adressiz.adres.clear();
    EXPECT_FALSE(KurulumPaketiniIndirKur(adressiz));
    // The only message: the address is checked before the opening "indirilecek" is shown. The text
    // names the ini section and the setting from adresAyari.
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Kurulum dosyasının indirme adresi tanımlı değil (Nuvri.ini, [Uretici] "
                                                     "bölümü, DenemeSunucu).")});
}

}  // namespace
}  // namespace nuvri
