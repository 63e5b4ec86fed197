// Installing the helper kit: the verified setup program runs and must make the kit folder;
// a missing, unsigned or changed archive runs nothing; an existing kit folder skips it all.
#include "jobnotice/kit/SigortaAktarim.h"
#include "jobnotice/kit/SigortaKitiKaydi.h"
#include "tests/jobnotice/kit/KitTestOrtami.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace nuvri::sigortakiti {
namespace {

using test::ArchiveEntry;

// Unlike the tests of the file operations, these start without a kit folder, which is the state in
// which the installation is attempted.
class KitKurulumu : public test::KitTesti {
protected:
    // A setup archive on the server whose program marks that it ran and, when asked, makes
    // the kit folder.
    void kurulumYayinla(const QString& ad, bool kitiYapsin, bool imzala = true)
    {
        const QByteArray yap = kitiYapsin ? "mkdir -p '" + m_ortam.kitKlasoru.toUtf8() + "'\n" : QByteArray();
        // The program is stored without execute permission, so the tests in which it runs also
        // show that the setup starts when the archive does not carry that permission.
        yayinla(ad, {ArchiveEntry::file(QStringLiteral("Pelvanor_Setup.exe"), betik(yap), 0644),
                     ArchiveEntry::file(QStringLiteral("oku.txt"), "kurulum")},
                imzala);
    }
};

// This is the whole successful path: download, signature check, setup, default manifest, and then
// the first update check in the same call. The marker file shows that the program really ran, and
// the kit folder it makes is what lets the preparation continue.
TEST_F(KitKurulumu, TheVerifiedSetupMakesTheKitAndThePreparationGoesOn)
{
    kurulumYayinla(QStringLiteral("Pelvanor_Setup.zip"), true);
    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    EXPECT_TRUE(aktarim.SigortaProgramiHazirla(true));

    EXPECT_TRUE(QFile::exists(isaret()));
    EXPECT_EQ(mesajlar(), QStringList({QStringLiteral("Kurulum penceresi açılacak. Lütfen kurulumu tamamlayın.\n"
                                                      "Kurulum kapandığında işlem otomatik devam edecektir."),
                                       QStringLiteral("Sigorta Sayfası açılacaktır. Lütfen bekleyiniz")}));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Bilgi"));
    // The downloaded archive is deleted once the setup has been handled.
    EXPECT_FALSE(QFile::exists(gecici(QStringLiteral("Pelvanor_Setup.zip"))));
    // A new kit gets the default manifest, so the first check replaces every listed file.
    EXPECT_EQ(oku(kit(QStringLiteral("sigortaversion.json"))),
              QByteArray("{\r\n  \"quenvira.py\": \"1.0.0\",\r\n  \"SigortaliTescil.py\": \"1.0.0\",\r\n"
                         "  \"chromedriver.exe\": \"1.0.0\"\r\n}\r\n"));
    // No manifest on the server: the check ends in the log, the preparation still succeeds.
    EXPECT_EQ(logSatirlari(), QStringList({QStringLiteral("---- GÜNCELLEME KONTROLÜ BAŞLADI ----"),
                                           QStringLiteral("HATA: Sunucu JSON okunamadı: ") + adres(QStringLiteral("sigortaversion.json"))}));
    // The signature is fetched right after the archive, and the manifest is asked for only once
    // the kit exists. There is no HEAD request on this path.
    EXPECT_EQ(istekler(), QStringList({QStringLiteral("/Pelvanor_Setup.zip"), QStringLiteral("/Pelvanor_Setup.zip.sig"),
                                       QStringLiteral("/sigortaversion.json")}));
    EXPECT_FALSE(m_dialoglar.progressVisible());
}

// Each row spoils one step of the installation. Only the first lets the setup run, and it fails
// because the program ends without making the kit folder. The others must stop before the program
// starts, which the missing marker file proves.
TEST_F(KitKurulumu, AFailedInstallationRunsNothingItShouldNotAndEndsThePreparation)
{
    const struct {
        const char* neden;
        bool yayinlansin;
        bool imzala;
        bool baskaAnahtar;
        bool degissin;
        bool calismali;  // whether the setup program may have run
        QString mesaj;
        QString baslik;
        ui::Icon simge;
    } durumlar[] = {
        {"setup ends without the kit folder", true, true, false, false, true,
         QStringLiteral("Kurulum tamamlanmamış görünüyor. İşlem iptal edildi."), QString(), ui::Icon::Warning},
        {"nothing on the server", false, false, false, false, false,
         QStringLiteral("Dosya indirilemedi. İnternet bağlantınızı kontrol edin."), QStringLiteral("İndirme Hatası"),
         ui::Icon::Critical},
        {"no signature", true, false, false, false, false, QStringLiteral("Kurulum dosyası doğrulanamadı"),
         QStringLiteral("Doğrulama Hatası"), ui::Icon::Critical},
        {"another publisher's signature", true, true, true, false, false, QStringLiteral("Kurulum dosyası doğrulanamadı"),
         QStringLiteral("Doğrulama Hatası"), ui::Icon::Critical},
        {"changed after signing", true, true, false, true, false, QStringLiteral("Kurulum dosyası doğrulanamadı"),
         QStringLiteral("Doğrulama Hatası"), ui::Icon::Critical},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.neden);
        m_dialoglar.clear();
        // The first row leaves the marker behind; without this removal the later rows would seem
        // to have run their setup.
        QFile::remove(isaret());
        // An extraction folder left by the first row would break the later check that nothing was
        // expanded.
        QDir(m_ortam.geciciKlasor).removeRecursively();
        QDir().mkpath(m_ortam.geciciKlasor);
        QFile::remove(sunucuDosyasi(QStringLiteral("Pelvanor_Setup.zip")));
        // Archive and signature are both removed, so the row with nothing on the server does not
        // find files from the row before it.
        QFile::remove(sunucuDosyasi(QStringLiteral("Pelvanor_Setup.zip.sig")));
        if (d.yayinlansin)
            kurulumYayinla(QStringLiteral("Pelvanor_Setup.zip"), false, d.imzala);
        // A newly made key signs the unchanged archive and replaces the signature written by
        // yayinla. The signature itself is valid, but its key is not the one entered in the
        // settings file.
        if (d.baskaAnahtar)
            yaz(sunucuDosyasi(QStringLiteral("Pelvanor_Setup.zip.sig")), test::SigningKey().sign(sunucuDosyasi(QStringLiteral("Pelvanor_Setup.zip"))));
        // The archive is rewritten after it was signed, so the signature belongs to the earlier
        // bytes. The replacement is a working archive whose program would also set the marker, so
        // running it could not go unnoticed.
        if (d.degissin) {
            ASSERT_TRUE(test::makeZip(sunucuDosyasi(QStringLiteral("Pelvanor_Setup.zip")),
                                      {ArchiveEntry::file(QStringLiteral("Pelvanor_Setup.exe"), betik("# değişti"), 0755)}));
        }

        SigortaAktarim aktarim(m_ortam, Yol::Menu);
        EXPECT_FALSE(aktarim.SigortaProgramiHazirla(true));
        EXPECT_EQ(QFile::exists(isaret()), d.calismali);
        EXPECT_FALSE(QFileInfo::exists(m_ortam.kitKlasoru));
        ASSERT_FALSE(m_dialoglar.messages().isEmpty());
        // Only the beginning is compared, so the message may carry further details after the text
        // in the table.
        EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(d.mesaj)) << m_dialoglar.lastMessage().message.text.toStdString();
        EXPECT_EQ(m_dialoglar.lastMessage().message.title, d.baslik);
        EXPECT_EQ(m_dialoglar.lastMessage().message.icon, d.simge);
        if (!d.calismali) {
            // What failed the check is deleted, never expanded.
            EXPECT_TRUE(geciciKlasorler(QStringLiteral("SigortaAktarimVarmi")).isEmpty());
        }
        EXPECT_FALSE(m_dialoglar.progressVisible());
    }
}

// The folder planted here has the plain name SigortaAktarimVarmi and an executable program of the
// expected name. The setup must instead be expanded into a newly made folder with a longer name,
// and only the marker of the published program may appear.
TEST_F(KitKurulumu, TheSetupRunsFromAFolderOfTheRunsOwnNeverFromOneMadeBeforeIt)
{
    // Someone who can write into the temporary folder made the staging folder first, with a
    // program of theirs in it.
    const QString baskasininki = m_tmp.file(QStringLiteral("baskasi_calisti"));
    yaz(gecici(QStringLiteral("SigortaAktarimVarmi/Pelvanor_Setup.exe")),
        test::shellScript("touch '" + baskasininki.toUtf8() + "'"));
    // The planted program is made runnable, so it would really leave its own marker if it were
    // chosen.
    QFile::setPermissions(gecici(QStringLiteral("SigortaAktarimVarmi/Pelvanor_Setup.exe")),
                          QFile::ReadOwner | QFile::ExeOwner);
    kurulumYayinla(QStringLiteral("Pelvanor_Setup.zip"), true);
    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    EXPECT_TRUE(aktarim.SigortaProgramiHazirla(false));
    EXPECT_TRUE(QFile::exists(isaret()));
    EXPECT_FALSE(QFile::exists(baskasininki));
    // The folder found beforehand is neither used nor cleared.
    EXPECT_TRUE(QFile::exists(gecici(QStringLiteral("SigortaAktarimVarmi/Pelvanor_Setup.exe"))));
    // The hyphen at the end of the prefix leaves out the planted folder, whose name has none, and
    // finds only the one made by this run.
    const QStringList ozel = geciciKlasorler(QStringLiteral("SigortaAktarimVarmi-"));
    ASSERT_EQ(ozel.size(), 1);
    // The mask covers all six permissions of group and others, and none may be set. Otherwise
    // another user could exchange the program between its check and its start.
    EXPECT_EQ(QFileInfo(gecici(ozel.first())).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_TRUE(QFile::exists(gecici(ozel.first() + QStringLiteral("/SigortaAktarimVarmi/Pelvanor_Setup.exe"))));
}

TEST_F(KitKurulumu, AnExistingKitFolderSkipsTheInstallationEvenWhenEmpty)
{
    QDir().mkpath(m_ortam.kitKlasoru);
    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    EXPECT_TRUE(aktarim.SigortaProgramiHazirla(false));
    EXPECT_TRUE(mesajlar().isEmpty());
    // The manifest is the only request: the archive is not downloaded, but the update check still
    // takes place.
    EXPECT_EQ(istekler(), QStringList{QStringLiteral("/sigortaversion.json")});
}

// On this path the setup is started without waiting for it, so the first call answers false even
// though everything went well. The caller has to ask again, and gets true once the kit folder
// exists.
TEST_F(KitKurulumu, TheBrowserChoiceStartsTheSetupFromTheRarArchiveAndAsksAgainLater)
{
    // No free tool writes RAR: the archive is recognised by its content, whatever its name.
    kurulumYayinla(QStringLiteral("Pelvanor_Setup.rar"), true);
    SigortaAktarim aktarim(m_ortam, Yol::TarayiciSecimi);
    EXPECT_FALSE(aktarim.SigortaAktarimVarmi());
    EXPECT_EQ(mesajlar(), QStringList({QStringLiteral("Sigorta aktarım kurulum dosyası indirilecek. Lütfen bekleyiniz..."),
                                       QStringLiteral("Kurulum dosyası indirildi. Çıkartılıyor..."),
                                       QStringLiteral("Kurulum başlatıldı. Lütfen Chrome'a tıklayın...")}));
    EXPECT_FALSE(QFile::exists(gecici(QStringLiteral("Pelvanor_Setup.rar"))));
    EXPECT_TRUE(m_dialoglar.progressSteps().isEmpty());
    // The setup was started and not waited for.
    QElapsedTimer t;
    t.start();
    // The script sets its marker before it makes the kit folder. Waiting for the folder is
    // therefore enough for the marker check below, and the limit of 10 seconds keeps a failed
    // setup from hanging the test.
    while (!QFileInfo::exists(m_ortam.kitKlasoru) && t.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(isaret()));
    EXPECT_TRUE(aktarim.SigortaAktarimVarmi());

    m_dialoglar.clear();
    // With the kit folder gone the next call starts the installation again, this time with no
    // archive on the server. The message for that differs from the one on the menu path.
    QDir(m_ortam.kitKlasoru).removeRecursively();
    QFile::remove(sunucuDosyasi(QStringLiteral("Pelvanor_Setup.rar")));
    EXPECT_FALSE(aktarim.SigortaAktarimVarmi());
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Dosya indirilemedi, lütfen internet bağlantınızı ve adresi kontrol edin."));
}

TEST_F(KitKurulumu, TheKitLivesInTheUsersDataFolderAndTheServerIsASetting)
{
    // TMPDIR names the same folder as m_ortam.geciciKlasor, so the gecici helpers below look in
    // the place where KurulumPaketiniIndirKur works, although that function is not given the
    // test's environment.
    test::OrtamDegiskenleri ortam({{"XDG_DATA_HOME", m_tmp.file(QStringLiteral("xdg"))},
                                   {"TMPDIR", m_tmp.file(QStringLiteral("gecici"))}});
    const KitOrtami varsayilan = VarsayilanKitOrtami();
    EXPECT_EQ(varsayilan.kitKoku, m_tmp.file(QStringLiteral("xdg/zerumbo_kit")));
    EXPECT_EQ(varsayilan.kitKlasoru, m_tmp.file(QStringLiteral("xdg/zerumbo_kit/zerumbo")));
    EXPECT_EQ(varsayilan.geciciKlasor, m_tmp.file(QStringLiteral("gecici")));
    // This address comes from the Nuvri.ini file that the base SetUp writes, not from m_ortam.
    EXPECT_EQ(varsayilan.sunucu, m_sunucu->url(QStringLiteral("/")));

    // The main window's "Sigorta Tekrar Kur" takes the setup archive from the same server.
    const KurulumPaketi paket = SigortaKurulumPaketi();
    EXPECT_EQ(paket.adres, m_sunucu->url(QStringLiteral("/Pelvanor_Setup.zip")));
    yayinla(QStringLiteral("Pelvanor_Setup.zip"), {ArchiveEntry::file(QStringLiteral("Pelvanor_Setup.exe"), betik(), 0755)});
    // The script makes no kit folder here, and the call still succeeds: this path does not ask for
    // the folder that SigortaProgramiHazirla requires.
    EXPECT_TRUE(KurulumPaketiniIndirKur(paket));
    EXPECT_TRUE(QFile::exists(isaret()));
    EXPECT_EQ(mesajlar(), QStringList({QStringLiteral("Sigorta aktarım kurulum dosyası indirilecek. Lütfen bekleyiniz..."),
                                       QStringLiteral("Sigorta aktarım kurulumu tamamlandı.")}));
    const QStringList ozel = geciciKlasorler(QStringLiteral("SigortaSetupExtract-"));
    ASSERT_EQ(ozel.size(), 1);
    EXPECT_TRUE(QFile::exists(gecici(ozel.first() + QStringLiteral("/SigortaSetupExtract/Pelvanor_Setup.exe"))));
    // The expanded program stays in the run's own folder, while the archive downloaded beside it
    // is removed.
    EXPECT_FALSE(QFile::exists(gecici(ozel.first() + QStringLiteral("/Pelvanor_Setup.zip"))));
}

}  // namespace
}  // namespace nuvri::sigortakiti
