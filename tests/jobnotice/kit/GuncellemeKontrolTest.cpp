// The update check: the server's manifest against the kit's own, one archive per outdated
// member, the user's answer, and what the local manifest records afterwards.
#include "jobnotice/kit/SigortaAktarim.h"
#include "tests/jobnotice/kit/KitTestOrtami.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace nuvri::sigortakiti {
namespace {

using test::ArchiveEntry;
using Surumler = QList<std::pair<QString, QString>>;

// Fixture with an installed kit of three programs, all at version 1.0.0. A test publishes a
// manifest and archives on the test server, queues the user's answers, runs the check, and then
// compares the kit's files, the log, the messages and the requests the server received.
class GuncellemeKontrolu : public test::KitTesti {
protected:
    void SetUp() override
    {
        KitTesti::SetUp();
        // The contents are short marker texts, so a comparison tells at once whether a file is
        // still the old one or was replaced.
        kitiKur({{QStringLiteral("quenvira.exe"), "eski sorgu"},
                 {QStringLiteral("SigortaliTescil.exe"), "eski tescil"},
                 {QStringLiteral("chromedriver.exe"), "eski sürücü"}},
                kYerel);
    }

    // Initialized when the fixture is constructed, before SetUp uses it. The manifest names the
    // two scripts by their .py keys although the kit holds them as .exe, while the driver's key is
    // its real file name.
    const Surumler kYerel = {{QStringLiteral("quenvira.py"), QStringLiteral("1.0.0")},
                             {QStringLiteral("SigortaliTescil.py"), QStringLiteral("1.0.0")},
                             {QStringLiteral("chromedriver.exe"), QStringLiteral("1.0.0")}};
};

TEST_F(GuncellemeKontrolu, OneChangedMemberAndYesReplaceExactlyThatFile)
{
    sunucuSurumleri({{QStringLiteral("quenvira.py"), QStringLiteral("1.1.0")},
                     {QStringLiteral("SigortaliTescil.py"), QStringLiteral("1.0.0")},
                     {QStringLiteral("chromedriver.exe"), QStringLiteral("1.0.0")}});
    // The program lies two folders deep in the archive and must still land directly in the kit's
    // folder. Its mode 0755 is what the check for an executable file relies on.
    yayinla(QStringLiteral("quenvira.zip"), {ArchiveEntry::file(QStringLiteral("dist/bin/quenvira.exe"), "yeni sorgu", 0755)});
    // A snapshot of the whole kit in which only the program and its version are changed. Comparing
    // everything also catches a stray file or a change to a member that was already current.
    QMap<QString, QByteArray> beklenen = kitIcerigi();
    beklenen[QStringLiteral("quenvira.exe")] = "yeni sorgu";
    beklenen[QStringLiteral("sigortaversion.json")] = surumMetni({{QStringLiteral("quenvira.py"), QStringLiteral("1.1.0")},
                                                                 {QStringLiteral("SigortaliTescil.py"), QStringLiteral("1.0.0")},
                                                                 {QStringLiteral("chromedriver.exe"), QStringLiteral("1.0.0")}});
    m_dialoglar.queueAnswer(ui::Answer::Yes);

    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    EXPECT_TRUE(aktarim.SigortaProgramiHazirla(true));

    EXPECT_EQ(kitIcerigi(), beklenen);
    EXPECT_TRUE(QFileInfo(kit(QStringLiteral("quenvira.exe"))).isExecutable());
    // The full log in order. The archive is already deleted when the replacement is reported, and
    // the closing line shows that the check ran to its end.
    EXPECT_EQ(logSatirlari(),
              QStringList({QStringLiteral("---- GÜNCELLEME KONTROLÜ BAŞLADI ----"), QStringLiteral("BİLGİ: Sunucudan JSON alındı."),
                           QStringLiteral("BİLGİ: Lokal JSON okundu."),
                           QStringLiteral("chrome-win32 klasörü zaten mevcut, indirme atlandı."),
                           QStringLiteral("BİLGİ: Güncelleme gerekli, process kapatılıyor..."),
                           QStringLiteral("BİLGİ: ZIP silindi: ") + m_ortam.updatesKlasoru() + QStringLiteral("/quenvira.zip"),
                           QStringLiteral("BİLGİ: quenvira.exe yerinde değiştirildi."),
                           QStringLiteral("---- GÜNCELLEME KONTROLÜ BİTTİ ----")}));
    // The question comes before the notice about waiting, and the notice that the page will open
    // comes last, from the preparation and not from the check.
    EXPECT_EQ(mesajlar(), QStringList({QStringLiteral("Güncelleme işlemi yapılacak. Devam edilsin mi?"),
                                       QStringLiteral("Güncelleme işlemi birkaç dakika sürebilir. Lütfen bekleyiniz. Bittiğinde ekran açılacak..."),
                                       QStringLiteral("Sigorta Sayfası açılacaktır. Lütfen bekleyiniz")}));
    EXPECT_EQ(m_dialoglar.messages().first().message.title, QStringLiteral("Güncelleme Onayı"));
    // Only the outdated member is fetched, and its signature is requested right after the archive.
    EXPECT_EQ(istekler(), QStringList({QStringLiteral("/sigortaversion.json"), QStringLiteral("/quenvira.zip"),
                                       QStringLiteral("/quenvira.zip.sig")}));
    // The working folder for archives must not outlive a successful update.
    EXPECT_FALSE(QFileInfo::exists(m_ortam.updatesKlasoru()));
    EXPECT_TRUE(m_beklemeler.contains(3000)) << "the pause after ending the kit's processes";
    EXPECT_FALSE(m_dialoglar.progressVisible());
    EXPECT_EQ(m_dialoglar.progressMaximum(), 3 + 8);
}

TEST_F(GuncellemeKontrolu, NoChangesNothingAndTheNextCheckAsksAgain)
{
    // Versions are compared for being different, not for being newer: the driver counts as
    // outdated because 0.9.0 is not 1.0.0.
    sunucuSurumleri({{QStringLiteral("quenvira.py"), QStringLiteral("1.1.0")},
                     {QStringLiteral("chromedriver.exe"), QStringLiteral("0.9.0")}});
    // The archive is available, so if it is not fetched the reason is the answer No and not a
    // missing file.
    yayinla(QStringLiteral("quenvira.zip"), {ArchiveEntry::file(QStringLiteral("quenvira.exe"), "yeni sorgu")});
    const QMap<QString, QByteArray> once = kitIcerigi();
    m_dialoglar.queueAnswer(ui::Answer::No);
    m_dialoglar.queueAnswer(ui::Answer::No);

    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    aktarim.GuncellemeKontrol();
    EXPECT_EQ(kitIcerigi(), once);
    EXPECT_TRUE(logSatirlari().contains(QStringLiteral("BİLGİ: Kullanıcı güncellemeyi iptal etti.")));
    aktarim.GuncellemeKontrol();
    EXPECT_EQ(kitIcerigi(), once);
    // The list holds the same text twice, once per check. Two outdated members still lead to a
    // single question, and No is not remembered for the next check.
    EXPECT_EQ(mesajlar(), QStringList(2, QStringLiteral("Güncelleme işlemi yapılacak. Devam edilsin mi?")))
        << "a lower server version is outdated too, and No leaves it so";
    // Just the manifest is requested in each round, so nothing is downloaded before the user
    // agrees.
    EXPECT_EQ(istekler(), QStringList(2, QStringLiteral("/sigortaversion.json")));
    EXPECT_FALSE(m_dialoglar.progressVisible());
}

// No manifest is published here, so the server has none to give. That ends the check, but the
// installed kit can still be used, and the preparation returns true.
TEST_F(GuncellemeKontrolu, AnUnreadableServerManifestIsLoggedAndThePreparationGoesOn)
{
    const QMap<QString, QByteArray> once = kitIcerigi();
    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    EXPECT_TRUE(aktarim.SigortaProgramiHazirla(true));
    EXPECT_EQ(kitIcerigi(), once);
    // The error is the last line: in this case the check stops without writing its closing line.
    EXPECT_EQ(logSatirlari().last(), QStringLiteral("HATA: Sunucu JSON okunamadı: ") + adres(QStringLiteral("sigortaversion.json")));
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Sigorta Sayfası açılacaktır. Lütfen bekleyiniz")});
}

// Unlike a manifest that cannot be fetched, one with a repeated key does not say which version is
// meant. The reader throws, and the preparation reports its text and returns false.
TEST_F(GuncellemeKontrolu, AKeyTwiceEndsThePreparationWithTheReadersText)
{
    yayinlaMetin(QStringLiteral("sigortaversion.json"), "{\"quenvira.py\": \"1.1\", \"quenvira.py\": \"1.2\"}");
    const QMap<QString, QByteArray> once = kitIcerigi();
    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    EXPECT_FALSE(aktarim.SigortaProgramiHazirla(true));
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Hazırlık/Güncelleme sırasında hata oluştu!\n"
                                                     "Sürüm dosyasında aynı anahtar birden çok kez geçiyor: quenvira.py")});
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Hata"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.icon, ui::Icon::Critical);
    // The manifest is read before anything is replaced, so the kit is untouched when the reader
    // fails.
    EXPECT_EQ(kitIcerigi(), once);
    // The progress display must be closed on the error path too, or it would stay over the error
    // message.
    EXPECT_FALSE(m_dialoglar.progressVisible());
}

TEST_F(GuncellemeKontrolu, AMemberThatFailedKeepsItsVersionAndIsFetchedAtTheNextCheck)
{
    // Two changed members and one the kit does not have yet. Only the driver's archive is
    // published, so one run mixes success with two failures.
    sunucuSurumleri({{QStringLiteral("quenvira.py"), QStringLiteral("1.1.0")},
                     {QStringLiteral("SigortaliTescil.py"), QStringLiteral("1.0.0")},
                     {QStringLiteral("chromedriver.exe"), QStringLiteral("2.0")},
                     {QStringLiteral("helper.exe"), QStringLiteral("1.0")}});
    // quenvira.zip and helper.exe's archive are missing; the driver's is there.
    yayinla(QStringLiteral("chromedriver.zip"), {ArchiveEntry::file(QStringLiteral("chromedriver.exe"), "yeni sürücü")});
    // One answer covers all outdated members of a check.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    aktarim.GuncellemeKontrol();

    // The driver comes after quenvira in the manifest, so a failed download must not stop the
    // members that follow it.
    EXPECT_EQ(oku(kit(QStringLiteral("chromedriver.exe"))), QByteArray("yeni sürücü"));
    EXPECT_EQ(oku(kit(QStringLiteral("quenvira.exe"))), QByteArray("eski sorgu"));
    // Versions are recorded per member: the driver moves to 2.0, quenvira stays at 1.0.0, and
    // helper.exe gets no entry because it never arrived. Recording the server's version for a
    // failed member would make the next check take it for current.
    EXPECT_EQ(oku(kit(QStringLiteral("sigortaversion.json"))),
              surumMetni({{QStringLiteral("quenvira.py"), QStringLiteral("1.0.0")},
                          {QStringLiteral("SigortaliTescil.py"), QStringLiteral("1.0.0")},
                          {QStringLiteral("chromedriver.exe"), QStringLiteral("2.0")}}));
    const QStringList log = logSatirlari();
    EXPECT_TRUE(log.contains(QStringLiteral("HATA: ZIP indirilemedi: ") + adres(QStringLiteral("quenvira.zip"))));
    EXPECT_TRUE(log.contains(QStringLiteral("HATA: ZIP işlenemedi: ") + adres(QStringLiteral("quenvira.zip"))));
    EXPECT_TRUE(log.contains(QStringLiteral("HATA: DownloadBinaryFile HTTP Status: 404 URL: ") + adres(QStringLiteral("helper.zip"))));

    // Once the archive is there, the next check fetches it; the driver is current now.
    yayinla(QStringLiteral("quenvira.zip"), {ArchiveEntry::file(QStringLiteral("quenvira.exe"), "yeni sorgu")});
    QFile::remove(sunucuDosyasi(QStringLiteral("sigortaversion.json")));
    sunucuSurumleri({{QStringLiteral("quenvira.py"), QStringLiteral("1.1.0")},
                     {QStringLiteral("SigortaliTescil.py"), QStringLiteral("1.0.0")},
                     {QStringLiteral("chromedriver.exe"), QStringLiteral("2.0")}});
    // Remembers how many requests there were, so that mid() leaves just those of the second check.
    const qsizetype onceki = istekler().size();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    aktarim.GuncellemeKontrol();
    EXPECT_EQ(oku(kit(QStringLiteral("quenvira.exe"))), QByteArray("yeni sorgu"));
    // The driver is not fetched again, because its 2.0 was recorded in the first run and now
    // equals the server's version.
    EXPECT_EQ(istekler().mid(onceki), QStringList({QStringLiteral("/sigortaversion.json"), QStringLiteral("/quenvira.zip"),
                                                   QStringLiteral("/quenvira.zip.sig")}));
    EXPECT_TRUE(oku(kit(QStringLiteral("sigortaversion.json"))).contains("\"quenvira.py\": \"1.1.0\""));
}

TEST_F(GuncellemeKontrolu, TheArchiveAndTheFileEachKeyStandsFor)
{
    // All versions are 9, so every key counts as outdated and goes through the naming rules. The
    // last key contains a path and is not a plain file name.
    sunucuSurumleri({{QStringLiteral("quenvira.py"), QStringLiteral("9")},
                     {QStringLiteral("Helper.EXE"), QStringLiteral("9")},
                     {QStringLiteral("SigortaliTescil.py"), QStringLiteral("9")},
                     {QStringLiteral("../kacak.exe"), QStringLiteral("9")}});
    // A script key is fetched as its base name + ".zip" and yields base name + ".exe", found
    // anywhere in the archive; a program key yields its own name; an archive without the
    // expected file yields its first program, which replaces the file of its own name.
    yayinla(QStringLiteral("quenvira.zip"), {ArchiveEntry::file(QStringLiteral("oku.txt"), "x"),
                                             ArchiveEntry::file(QStringLiteral("a/b/quenvira.exe"), "q9"),
                                             ArchiveEntry::file(QStringLiteral("a/diger.exe"), "yanlış")});
    yayinla(QStringLiteral("Helper.zip"), {ArchiveEntry::file(QStringLiteral("Helper.EXE"), "h9")});
    // The archive lacks SigortaliTescil.exe, the file its key stands for, so the first program
    // found in it is taken instead.
    yayinla(QStringLiteral("SigortaliTescil.zip"), {ArchiveEntry::file(QStringLiteral("bin/Pelvanor.exe"), "p9")});
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    aktarim.GuncellemeKontrol();

    EXPECT_EQ(oku(kit(QStringLiteral("quenvira.exe"))), QByteArray("q9"));
    // The ending is recognised whatever its case, and the name keeps the spelling of the key, both
    // for the archive and for the file.
    EXPECT_EQ(oku(kit(QStringLiteral("Helper.EXE"))), QByteArray("h9"));
    EXPECT_EQ(oku(kit(QStringLiteral("Pelvanor.exe"))), QByteArray("p9"));
    // The substitute is stored under its own name, Pelvanor.exe, so the old program of the key's
    // name stays as it was.
    EXPECT_EQ(oku(kit(QStringLiteral("SigortaliTescil.exe"))), QByteArray("eski tescil"));
    // The second program in quenvira.zip is ignored, since the expected file was found in that
    // archive.
    EXPECT_FALSE(QFileInfo::exists(kit(QStringLiteral("diger.exe"))));
    EXPECT_FALSE(QFileInfo::exists(m_ortam.kitKoku + QStringLiteral("/kacak.exe")));
    // A key with a path is refused by name and logged. Joined to the kit's folder it would point
    // outside it.
    EXPECT_TRUE(logSatirlari().contains(QStringLiteral("HATA: Geçersiz dosya adı: ../kacak.exe")));
    // Only paths ending in .zip are kept, which leaves out the manifest and the .zip.sig requests.
    // The archives appear in manifest order, with none for the refused key.
    QStringList arsivler;
    for (const QString& yol : istekler())
        if (yol.endsWith(QStringLiteral(".zip")))
            arsivler << yol;
    EXPECT_EQ(arsivler, QStringList({QStringLiteral("/quenvira.zip"), QStringLiteral("/Helper.zip"),
                                     QStringLiteral("/SigortaliTescil.zip")}));
    // A refused key must not be recorded in the local manifest either.
    EXPECT_FALSE(oku(kit(QStringLiteral("sigortaversion.json"))).contains("kacak"));
}

TEST_F(GuncellemeKontrolu, AnArchiveThatFailsItsCheckReplacesNothing)
{
    sunucuSurumleri({{QStringLiteral("quenvira.py"), QStringLiteral("1.1.0")}});
    yayinla(QStringLiteral("quenvira.zip"), {ArchiveEntry::file(QStringLiteral("quenvira.exe"), "yeni sorgu")});
    // Writes different content over the published archive and leaves its signature as it was, so
    // the two no longer match. The assertion matters because with the original archive still in
    // place the update would simply succeed.
    ASSERT_TRUE(test::makeZip(sunucuDosyasi(QStringLiteral("quenvira.zip")),
                              {ArchiveEntry::file(QStringLiteral("quenvira.exe"), "sahte sorgu")}));
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    SigortaAktarim aktarim(m_ortam, Yol::Menu);
    aktarim.GuncellemeKontrol();
    EXPECT_EQ(oku(kit(QStringLiteral("quenvira.exe"))), QByteArray("eski sorgu"));
    // The version stays at 1.0.0, so the next check will find the member outdated and try again.
    EXPECT_TRUE(oku(kit(QStringLiteral("sigortaversion.json"))).contains("\"quenvira.py\": \"1.0.0\""));
    const QStringList log = logSatirlari();
    // The end of the log line carries details that may vary, so only its beginning and the word
    // for the mismatch are compared.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& s) {
        return s.startsWith(QStringLiteral("HATA: İmza doğrulanamadı: ")) && s.contains(u"uyuşmuyor");
    }));
}

TEST_F(GuncellemeKontrolu, TheChromePackageIsFetchedWhenItsFolderIsMissing)
{
    QDir(kit(QStringLiteral("chrome-win32"))).removeRecursively();
    // The server's versions equal the local ones, so no member is outdated and no question is
    // asked. What the test sees comes from the browser package alone.
    sunucuSurumleri(kYerel);
    SigortaAktarim aktarim(m_ortam, Yol::Menu);

    // Missing on the server: the user is told, the check goes on.
    aktarim.GuncellemeKontrol();
    EXPECT_TRUE(logSatirlari().contains(QStringLiteral("HATA: chrome-win32.zip indirilemedi! Hata kodu: 404")));
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("chrome-win32.zip indirilemedi. İnternet bağlantınızı kontrol edin.")});
    // Here the closing line is written: a failed browser download is reported to the user but does
    // not end the check.
    EXPECT_EQ(logSatirlari().last(), QStringLiteral("---- GÜNCELLEME KONTROLÜ BİTTİ ----"));

    // The package goes into a folder of the run's own: what another account made under its name
    // in the shared temporary folder (here a folder nobody can write over) neither blocks it
    // nor is touched.
    m_dialoglar.clear();
    yayinla(QStringLiteral("chrome-win32.zip"), {ArchiveEntry::file(QStringLiteral("chrome-win32/chrome"), "tarayıcı", 0755)});
    // Has exactly the name the package has on the server, so a download written straight into the
    // temporary folder would collide with it.
    const QString yabanci = gecici(QStringLiteral("chrome-win32.zip"));
    ASSERT_TRUE(QDir().mkpath(yabanci));
    yaz(yabanci + QStringLiteral("/baskasinin"), "dokunulmaz");
    // Without the write permission an ordinary account can neither add nor delete anything in this
    // folder.
    QFile::setPermissions(yabanci, QFile::ReadOwner | QFile::ExeOwner);
    aktarim.GuncellemeKontrol();
    EXPECT_EQ(oku(kit(QStringLiteral("chrome-win32/chrome"))), QByteArray("tarayıcı"));
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("chrome-win32 başarıyla indirildi ve kuruldu.")});
    const QStringList log = logSatirlari();
    const QString indirildi = QStringLiteral("BİLGİ: chrome-win32.zip indirildi: ");
    // The run's own folder has a name that cannot be known beforehand, so the path is read from
    // the log by cutting off the fixed beginning of the line.
    const auto satir = std::find_if(log.begin(), log.end(),
                                    [&](const QString& s) { return s.startsWith(indirildi); });
    // Dereferencing end() below would be undefined, so the test stops here if the line is missing.
    ASSERT_NE(satir, log.end());
    const QFileInfo paket(satir->mid(indirildi.size()));
    EXPECT_EQ(paket.fileName(), QStringLiteral("chrome-win32.zip"));
    const QFileInfo ozel(paket.absolutePath());
    // The package keeps its usual file name, and the folder around it is the distinct part. That
    // folder must lie directly in the temporary folder.
    EXPECT_EQ(ozel.absolutePath(), QFileInfo(m_ortam.geciciKlasor).absoluteFilePath());
    EXPECT_TRUE(ozel.fileName().startsWith(QStringLiteral("chrome-win32-")))
        << ozel.fileName().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("BİLGİ: chrome-win32 klasörü bulundu.")));
    EXPECT_EQ(oku(yabanci + QStringLiteral("/baskasinin")), QByteArray("dokunulmaz"));
    // Gives the write permission back, since otherwise the folder could not be removed with its
    // contents when the test cleans up.
    QFile::setPermissions(yabanci, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only the foreign folder is left, which shows that the run removed its own folder with the
    // package in it.
    EXPECT_EQ(QDir(m_ortam.geciciKlasor)
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("chrome-win32.zip")});
}

TEST(BasitJsonOku, ReadsTheManifestAsTheKitWritesIt)
{
    // The reader is simpler than a full JSON parser. Quotes are optional, keys differ by case, and
    // a piece without a colon is skipped, so an HTML error page gives an empty list and no error.
    // A value ends at a second colon: "1:2" is read as 1. The entries keep the order of the text.
    const struct {
        const char* metin;
        SurumListesi beklenen;
    } durumlar[] = {
        {"{\r\n\t\"quenvira.py\": \"1.0.0\",\r\n  \"chromedriver.exe\" : \"2.1\"\r\n}\r\n",
         {{QStringLiteral("quenvira.py"), QStringLiteral("1.0.0")}, {QStringLiteral("chromedriver.exe"), QStringLiteral("2.1")}}},
        {"{a:1,b:2}", {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}}},
        {"{\"A\":\"1\",\"a\":\"2\"}", {{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral("2")}}},
        {"{\"a\": \"1:2\"}", {{QStringLiteral("a"), QStringLiteral("1")}}},
        // Blanks are trimmed before the quotes go: blanks inside the quotes stay.
        {"{\"a\": \"1\", yalnız metin, \"b\": \" 2 \"}", {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral(" 2 ")}}},
        {"", {}},
        {"<html>bulunamadı</html>", {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(BasitJsonOku(QString::fromUtf8(d.metin)), d.beklenen);
    }
    // The repeated key differs in value and is not next to the first one, so the reader has to
    // compare each key with all those before it. If nothing is thrown, ADD_FAILURE marks the test
    // as failed.
    try {
        BasitJsonOku(QStringLiteral("{\"a\": \"1\", \"b\": \"2\", \"a\": \"3\"}"));
        ADD_FAILURE() << "a key twice must fail";
    } catch (const KitHatasi& e) {
        EXPECT_EQ(e.metin(), QStringLiteral("Sürüm dosyasında aynı anahtar birden çok kez geçiyor: a"));
    }
}

}  // namespace
}  // namespace nuvri::sigortakiti
