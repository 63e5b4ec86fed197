// The first installation of the transfer program and the main window's "Eokul Tekrar Kur":
// the setup archive from the first mirror, its signature, the setup program, and what each
// failure tells.
#include "tests/eokul/EOkulTestOrtami.h"

#include "eokul/AktarimKurulumu.h"

#include <QDir>
#include <QFile>

namespace nuvri::test {
namespace {

using eokul::AktarimKurulumu;

// The archive asked from the mirror and, below, the program expected inside it. The failure texts
// in the tests spell the program's name out, so they have to change together with it.
const QString kArsiv = QStringLiteral("Zoduzar_Urazoroz_Setup.zip");
const QString kKurulum = QStringLiteral("Zoduzar_Urazoroz_Setup.exe");

class EOkulKurulum : public EOkulTesti {
protected:
    // A setup program that installs the program (its folder with the browser in it).
    QByteArray kuranBetik() const
    {
        // The folder comes from the environment that the setup program is started with. mkdir -p
        // creates the installation folder along with the browser's, so the update run that follows
        // finds chrome-win32 and does not fetch it.
        return betik("mkdir -p \"$NUVRI_EOKUL_KLASORU/chrome-win32\"\n"
                     "echo tarayici > \"$NUVRI_EOKUL_KLASORU/chrome-win32/chrome.exe\"\n");
    }
    // Mode 0755 lets the unpacked script be started. With imzala false the archive is published
    // without a signature.
    void kurulumYayinla(const QByteArray& program, bool imzala = true)
    {
        yayinla(QStringLiteral("bir"), kArsiv, {ArchiveEntry::file(kKurulum, program, 0755)}, imzala);
    }
    QString indirilen() const { return m_ortam.geciciDosya(kArsiv); }
};

TEST_F(EOkulKurulum, TheSetupProgramInstallsAndTheUpdateFollows)
{
    kurulumYayinla(kuranBetik());
    // One file for the update run to fetch, so that its count of 1 below proves that an update
    // followed the setup.
    sunucuListesi(QStringLiteral("bir"), {{QStringLiteral("a.txt"), QStringLiteral("1")}});
    yayinla(QStringLiteral("bir"), QStringLiteral("a.txt.zip"), {ArchiveEntry::file(QStringLiteral("a.txt"), "a")});

    EXPECT_TRUE(AktarimKurulumu(m_ortam).AktarimProgramiHazirla());

    // The mark that the setup script leaves when it runs; the tests use it to tell whether the
    // program was started at all.
    EXPECT_TRUE(QFileInfo::exists(isaret()));
    EXPECT_EQ(mesajlar(), (QStringList{QStringLiteral("Kurulum dosyası indirilecek. Lütfen bekleyiniz..."),
                                       QStringLiteral("Güncelleme tamamlandı! (1 dosya güncellendi)")}));
    EXPECT_EQ(m_dialoglar.messages().first().message.title, QStringLiteral("İndiriliyor"));
    EXPECT_EQ(oku(kurulum(QStringLiteral("a.txt"))), "a");
    EXPECT_EQ(logSatirlari().value(0), QStringLiteral("=== GÜNCELLEME BAŞLADI ==="));
    EXPECT_FALSE(m_dialoglar.progressVisible());
    // No write bit for group or others: the archive lies in this folder between its check and its
    // use, and another account must not be able to replace it there.
    EXPECT_EQ(QFileInfo(m_ortam.geciciKlasor).permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
}

TEST_F(EOkulKurulum, FailuresAreToldAndNothingUncheckedRuns)
{
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
        QString mesaj;
        QString baslik;
    };
    const QString indirilemedi = QStringLiteral("Dosya indirilemedi, lütfen tekrar deneyin.");
    // The cases follow the stages of the installation: download, signature, unpacking, finding the
    // program, running it. The first three share one message, so the user is not told whether the
    // file or its signature failed. A null title means that the dialog has none.
    const QList<Durum> durumlar = {
        {"missing on the mirror", [] {}, indirilemedi, QStringLiteral("Hata")},
        {"unsigned", [this] { kurulumYayinla(kuranBetik(), false); }, indirilemedi, QStringLiteral("Hata")},
        {"changed after signing",
         [this] {
             // Publishes a first program only to get a genuine signature, then the real one, and
             // puts the first signature beside it. The key is right but the bytes are not.
             kurulumYayinla(betik("exit 0\n"));
             const QByteArray imza = oku(aynaDosyasi(QStringLiteral("bir"), kArsiv + QStringLiteral(".sig")));
             kurulumYayinla(kuranBetik());
             yaz(aynaDosyasi(QStringLiteral("bir"), kArsiv + QStringLiteral(".sig")), imza);
         },
         indirilemedi, QStringLiteral("Hata")},
        {"not an archive",
         [this] {
             yayinlaMetin(QStringLiteral("bir"), kArsiv, "bozuk");
             // Signed on purpose, so that the bad file passes the signature check and fails at
             // unpacking. ASSERT_TRUE returns from the lambda only, which is why the lambda must
             // return void.
             ASSERT_TRUE(m_anahtar.signBeside(aynaDosyasi(QStringLiteral("bir"), kArsiv)));
         },
         QStringLiteral("ZIP dosyası açılamadı!"), QStringLiteral("Hata")},
        {"no setup program",
         [this] {
             yayinla(QStringLiteral("bir"), kArsiv, {ArchiveEntry::file(QStringLiteral("oku.txt"), "x")});
         },
         QStringLiteral("Zoduzar_Urazoroz_Setup.exe bulunamadı! Klasörü açıyorum."), QString()},
        {"setup program that installs nothing", [this] { kurulumYayinla(betik()); },
         QStringLiteral("Kurulum başarısız görünüyor. Lütfen tekrar deneyin."), QString()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        m_dialoglar.clear();
        QFile::remove(isaret());
        // Clears the archive and signature of the case before, which would otherwise make "missing
        // on the mirror" or "unsigned" depend on their place in the table.
        QDir(m_tmp.file(QStringLiteral("aynalar/bir"))).removeRecursively();
        d.hazirla();

        EXPECT_FALSE(AktarimKurulumu(m_ortam).AktarimProgramiHazirla());

        // The first message announces the download and the second tells the failure. It is an
        // ASSERT because the next lines index the second one.
        ASSERT_EQ(mesajlar().size(), 2);
        EXPECT_TRUE(mesajlar()[1].startsWith(d.mesaj)) << mesajlar()[1].toStdString();
        EXPECT_EQ(m_dialoglar.messages()[1].message.title, d.baslik);
        EXPECT_EQ(m_dialoglar.messages()[1].message.icon, ui::Icon::Critical);
        EXPECT_FALSE(m_dialoglar.progressVisible());
        EXPECT_FALSE(QFileInfo::exists(m_ortam.kurulumKlasoru));
        // Only for the cases stopped at the download or the signature. In the last case the setup
        // program does run, and its mark is expected to be there.
        if (d.mesaj == indirilemedi) {
            EXPECT_FALSE(QFileInfo::exists(isaret())) << "a setup program that failed its check ran";
            EXPECT_FALSE(QFileInfo::exists(indirilen())) << "a file that failed its check is kept";
        }
    }
}

TEST_F(EOkulKurulum, TooLittleSpaceRefusesTheFirstInstallation)
{
    kurulumYayinla(kuranBetik());
    // No disk has this much free space, so the check fails on any machine. The 5 GB in the message
    // is fixed text and does not follow the threshold.
    m_ortam.kurulumEsigi = std::numeric_limits<qint64>::max();

    EXPECT_FALSE(AktarimKurulumu(m_ortam).AktarimProgramiHazirla());

    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("C: sürücüsünde en az 5 GB boş alan olmalıdır!\n"
                                                     "Lütfen diskten yer açtıktan sonra tekrar deneyiniz.")});
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Yetersiz Disk Alanı"));
    // The space is checked before the mirror is asked for anything, and before the download is
    // announced.
    EXPECT_TRUE(m_sunucu->requests().isEmpty());
}

TEST_F(EOkulKurulum, ReinstallButtonRunsTheSetupAndDeletesTheArchive)
{
    kurulumYayinla(kuranBetik());

    EXPECT_TRUE(AktarimKurulumu(m_ortam).EOkulTekrarKur());

    EXPECT_TRUE(QFileInfo::exists(isaret()));
    EXPECT_FALSE(QFileInfo::exists(indirilen()));
    EXPECT_EQ(mesajlar(), (QStringList{QStringLiteral("Kurulum dosyası indirilecek. Lütfen bekleyiniz..."),
                                       QStringLiteral("Kurulum işlemi tamamlandı.")}));
    EXPECT_EQ(m_dialoglar.lastMessage().message.icon, ui::Icon::Information);
    EXPECT_FALSE(m_dialoglar.progressVisible());
    // The button installs only: no update run follows.
    EXPECT_FALSE(QFileInfo::exists(m_ortam.logDosyasi()));

    m_dialoglar.clear();
    // The program is still installed from the first click. The button must report failure all the
    // same, since it judges this setup and not what an earlier one left.
    yayinla(QStringLiteral("bir"), kArsiv, {ArchiveEntry::file(QStringLiteral("oku.txt"), "x")});
    EXPECT_FALSE(AktarimKurulumu(m_ortam).EOkulTekrarKur());
    EXPECT_EQ(mesajlar().value(1), QStringLiteral("Zoduzar_Urazoroz_Setup.exe bulunamadı! Klasörü açıyorum."));
    EXPECT_FALSE(m_dialoglar.progressVisible());
}

}  // namespace
}  // namespace nuvri::test
