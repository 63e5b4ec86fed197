// One update run of the transfer program against the local mirrors: the mirror scan, the
// comparison of the version lists, the candidate archives, the checks of size, space and
// signature, the local list it leaves, the log, the lock and the file-scheme mirror.
#include "tests/eokul/EOkulTestOrtami.h"

#include "eokul/AktarimKurulumu.h"
#include "eokul/AynaErisimi.h"
#include "eokul/BekleyenSilmeler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QUrl>

namespace nuvri::test {
namespace {

using eokul::AktarimKurulumu;

// QStringList equality compares order and repeats as well as content, so the rows below fix the
// sequence in which the update run asks the mirror for archives, not just the set of names.
TEST(EOkulAdlari, ArchiveCandidatesFollowTheNameStem)
{
    // An .exe or .dll ending is dropped whatever its case, while .json stays. "python311" loses
    // its digits and "tool-x64" its part from the hyphen for a second candidate. A name starting
    // with python adds the lower-case python.zip, even for "Python311.DLL". "python-x.exe" reaches
    // python.zip by both ways and the repeat is kept. One .enc is dropped too: "gizli.enc.exe"
    // gives gizli.zip, but "veri.dll.enc" still keeps its .dll.
    const QList<std::pair<QString, QStringList>> durumlar = {
        {QStringLiteral("UI.exe"), {QStringLiteral("UI.zip")}},
        {QStringLiteral("python311.dll"), {QStringLiteral("python311.zip"), QStringLiteral("python.zip")}},
        {QStringLiteral("Python311.DLL"), {QStringLiteral("Python311.zip"), QStringLiteral("python.zip")}},
        {QStringLiteral("tool-x64.exe"), {QStringLiteral("tool-x64.zip"), QStringLiteral("tool.zip")}},
        {QStringLiteral("veri.dll.enc"), {QStringLiteral("veri.dll.zip")}},
        {QStringLiteral("gizli.enc.exe"), {QStringLiteral("gizli.zip")}},
        {QStringLiteral("python-x.exe"), {QStringLiteral("python-x.zip"), QStringLiteral("python.zip"), QStringLiteral("python.zip")}},
        {QStringLiteral("app.json"), {QStringLiteral("app.json.zip")}},
    };
    for (const auto& [ad, beklenen] : durumlar)
        EXPECT_EQ(eokul::ArsivAdayAdlari(ad), beklenen) << ad.toStdString();
}

TEST(EOkulAdlari, OnlyPlainNamesBecomeFileNames)
{
    // A space inside a name is allowed; the single space in the refused list below shows that a
    // name made of nothing else is not.
    for (const QString& ad : {QStringLiteral("UI.exe"), QStringLiteral("python311.dll"), QStringLiteral("a b.txt")})
        EXPECT_TRUE(eokul::DuzDosyaAdiMi(ad)) << ad.toStdString();
    // Both slashes count as separators whatever the platform, since the names come from a mirror's
    // list. The null QString stands for an entry without a name.
    for (const QString& ad : {QStringLiteral("../x"), QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                              QStringLiteral("/etc/passwd"), QStringLiteral("x\ny"), QStringLiteral(" "), QString()})
        EXPECT_FALSE(eokul::DuzDosyaAdiMi(ad)) << ad.toStdString();
}

TEST(EOkulAdlari, MirrorsAreWebOnlyOverTlsUnlessOnThisMachine)
{
    // The host decides for http, and it is compared as a host: "bir.localhost" counts as this
    // machine, but "127.0.0.1.ornek.com" only begins like a loopback address and is refused. The
    // port and the brackets of the IPv6 form make no difference.
    const QList<std::pair<QString, bool>> durumlar = {
        {QStringLiteral("https://birayna.ornek.com.tr/versions.json"), true},
        {QStringLiteral("http://bir.localhost:8080/versions.json"), true},
        {QStringLiteral("http://127.0.0.1:8080/x.zip"), true},
        {QStringLiteral("http://[::1]/x.zip"), true},
        {QStringLiteral("file:///srv/ayna/bir/versions.json"), true},
        {QStringLiteral("http://birayna.ornek.com.tr/versions.json"), false},
        {QStringLiteral("http://127.0.0.1.ornek.com/x.zip"), false},
        {QStringLiteral("ftp://ornek.com/x.zip"), false},
    };
    for (const auto& [adres, izinli] : durumlar)
        EXPECT_EQ(eokul::AdresIzinli(adres), izinli) << adres.toStdString();
}

class EOkulGuncelleme : public EOkulTesti {
protected:
    // The update run of the scenario most tests share: mirror "bir" lacks the list (404),
    // "iki" has it.
    void calistir()
    {
        // A new object for each run, so a test can change m_ortam or the mirrors and call this
        // again within one body. The outcome is read from the dialogs, the log and the disk.
        AktarimKurulumu(m_ortam).AktarimProgramiGuncelle();
    }
};

TEST_F(EOkulGuncelleme, ReplacesChangedFilesThroughTheirCandidatesAndKeepsFailedVersions)
{
    // One entry for each fate of a local version: b.txt differs from the server only in letter
    // case, c.bin is older and has no archive on the mirror, and eski.txt is no longer on the
    // server's list.
    kurulu({{QStringLiteral("b.txt"), QStringLiteral("1.0a")},
            {QStringLiteral("c.bin"), QStringLiteral("6")},
            {QStringLiteral("eski.txt"), QStringLiteral("1")}});
    // The content differs from anything published, so it shows later that b.txt was left alone
    // although its entry in the list changes its spelling.
    yaz(kurulum(QStringLiteral("b.txt")), "b eski");
    // The blanks around 5 test two things at once: the comparison trims them (the log says
    // server=5), while the local list has to keep the text exactly as the server wrote it.
    sunucuListesi(QStringLiteral("iki"), {{QStringLiteral("b.txt"), QStringLiteral("1.0A")},
                                          {QStringLiteral("python311.dll"), QStringLiteral("3")},
                                          {QStringLiteral("tool-x64.exe"), QStringLiteral(" 5 ")},
                                          {QStringLiteral("c.bin"), QStringLiteral("7")},
                                          {QStringLiteral("../x"), QStringLiteral("1")}});
    // The first candidate of python311.dll lacks the file: the next one brings it.
    yayinla(QStringLiteral("iki"), QStringLiteral("python311.zip"), {ArchiveEntry::file(QStringLiteral("baska.txt"), "yanlis")});
    // The second entry is not on the version list. It shows that an accepted archive is copied
    // whole, with its subfolders, and not just the file that was asked for.
    yayinla(QStringLiteral("iki"), QStringLiteral("python.zip"), {ArchiveEntry::file(QStringLiteral("python311.dll"), "py3"),
                                                                  ArchiveEntry::file(QStringLiteral("lib/os.py"), "os")});
    // The mode is part of the test: the installed file must still be executable after it has
    // passed through the archive and the staging folder.
    yayinla(QStringLiteral("iki"), QStringLiteral("tool.zip"), {ArchiveEntry::file(QStringLiteral("tool-x64.exe"), "arac", 0755)});
    // Where "../x" would lead: it must never be fetched.
    yayinla(QStringLiteral("iki"), QStringLiteral("x.zip"), {ArchiveEntry::file(QStringLiteral("x"), "disari")});
    // Makes the folder of "bir" without a versions.json, so that mirror answers 404. A 404 is an
    // answer, and the scan goes on to "iki"; a mirror that gives none would end it.
    QDir().mkpath(aynaDosyasi(QStringLiteral("bir"), QString()));

    calistir();

    // The count is of list entries updated, not of files copied: python311.dll and tool-x64.exe
    // make 2, and lib/os.py adds nothing. b.txt needed no update, c.bin and ../x failed.
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Güncelleme tamamlandı! (2 dosya güncellendi)")});
    // The new list follows the server's order and drops eski.txt. A failed update keeps its old
    // version, so c.bin stays at 6 and is tried again at the next run. ../x failed without an old
    // version and gets no entry at all.
    EXPECT_EQ(oku(m_ortam.surumDosyasi()), QByteArray("{\n"
                                                      "    \"b.txt\": \"1.0A\",\n"
                                                      "    \"python311.dll\": \"3\",\n"
                                                      "    \"tool-x64.exe\": \" 5 \",\n"
                                                      "    \"c.bin\": \"6\"\n"
                                                      "}\n"));
    EXPECT_EQ(oku(kurulum(QStringLiteral("python311.dll"))), "py3");
    EXPECT_EQ(oku(kurulum(QStringLiteral("lib/os.py"))), "os");
    EXPECT_EQ(oku(kurulum(QStringLiteral("tool-x64.exe"))), "arac");
    EXPECT_TRUE(QFileInfo(kurulum(QStringLiteral("tool-x64.exe"))).isExecutable());
    // Versions equal apart from letter case cause no download, so the old content stays.
    EXPECT_EQ(oku(kurulum(QStringLiteral("b.txt"))), "b eski");
    EXPECT_FALSE(QFileInfo::exists(kurulum(QStringLiteral("baska.txt")))) << "a rejected archive is not copied";
    EXPECT_FALSE(QFileInfo::exists(m_ortam.anaKlasor + QStringLiteral("/x")));
    EXPECT_FALSE(QFileInfo::exists(m_tmp.file(QStringLiteral("x"))));
    // The lock must go at the end of the run, or it would refuse the runs of the next hours.
    EXPECT_FALSE(QFileInfo::exists(m_ortam.kilitDosyasi()));
    // Nothing left behind in the temporary folder.
    EXPECT_TRUE(QDir(m_ortam.geciciKlasor).isEmpty()) << QDir(m_ortam.geciciKlasor).entryList().join(u',').toStdString();

    const QString g = m_ortam.geciciKlasor + u'/';
    const QString tabanIki = QStringLiteral("http://iki.%1/").arg(m_ortam.alan);
    // Both lists are parsed before the first comparison, the server's first. After that each file
    // is finished before the next one starts. An archive missing from the mirror leaves no line of
    // its own: c.bin goes straight from GEREKLİ to HATALI, and tool-x64.zip is not mentioned. The
    // rejected python311.zip is deleted like the accepted one.
    const QStringList beklenen = {
        QStringLiteral("=== GÜNCELLEME BAŞLADI ==="),
        QStringLiteral("Sunucu dene: http://bir.%1/versions.json").arg(m_ortam.alan),
        QStringLiteral("Sunucu RED (404): http://bir.%1/versions.json").arg(m_ortam.alan),
        QStringLiteral("Sunucu dene: ") + tabanIki + QStringLiteral("versions.json"),
        QStringLiteral("Sunucu OK: ") + tabanIki + QStringLiteral("versions.json"),
        QStringLiteral("chrome-win32 klasörü zaten mevcut, indirme atlandı."),
        QStringLiteral("JsonParse OK: b.txt = 1.0A"),
        QStringLiteral("JsonParse OK: python311.dll = 3"),
        QStringLiteral("JsonParse OK: tool-x64.exe =  5 "),
        QStringLiteral("JsonParse OK: c.bin = 7"),
        QStringLiteral("JsonParse OK: ../x = 1"),
        QStringLiteral("JsonParse OK: b.txt = 1.0a"),
        QStringLiteral("JsonParse OK: c.bin = 6"),
        QStringLiteral("JsonParse OK: eski.txt = 1"),
        QStringLiteral("Karşılaştırma: b.txt local=1.0a server=1.0A › needsUpdate=False"),
        QStringLiteral("UPDATE GEREKMİYOR: b.txt"),
        QStringLiteral("Karşılaştırma: python311.dll (localde yok) › server=3"),
        QStringLiteral("UPDATE GEREKLİ: python311.dll"),
        QStringLiteral("HATA: ZIP çıkarıldı ama kontrol dosyası bulunamadı (staging)."),
        QStringLiteral("ZIP silindi: ") + g + QStringLiteral("python311.zip"),
        QStringLiteral("ZIP silindi: ") + g + QStringLiteral("python.zip"),
        QStringLiteral("UPDATE BAŞARILI: python311.dll"),
        QStringLiteral("Karşılaştırma: tool-x64.exe (localde yok) › server=5"),
        QStringLiteral("UPDATE GEREKLİ: tool-x64.exe"),
        QStringLiteral("TASKKILL: tool-x64.exe (") + m_ortam.kurulumKlasoru + QStringLiteral(") süreçler: yok"),
        QStringLiteral("ZIP silindi: ") + g + QStringLiteral("tool.zip"),
        QStringLiteral("UPDATE BAŞARILI: tool-x64.exe"),
        QStringLiteral("Karşılaştırma: c.bin local=6 server=7 › needsUpdate=True"),
        QStringLiteral("UPDATE GEREKLİ: c.bin"),
        QStringLiteral("UPDATE HATALI: c.bin"),
        QStringLiteral("Karşılaştırma: ../x (localde yok) › server=1"),
        QStringLiteral("UPDATE GEREKLİ: ../x"),
        QStringLiteral("HATA: Geçersiz dosya adı, atlandı: ../x"),
        QStringLiteral("UPDATE HATALI: ../x"),
    };
    // The whole log is compared, so a line added, dropped or moved in the update run has to be
    // changed here too.
    EXPECT_EQ(logSatirlari(), beklenen);
    // tool-x64.zip is missing: three attempts, the pauses growing; the .exe waits 3 s for its
    // processes to end.
    EXPECT_TRUE(m_beklemeler.contains(3000));
    // The filter matches parts of a line, so the four requests are the complete traffic for this
    // name: the HEAD that asks for the size, then three downloads. The failed HEAD does not save
    // the attempts, and only after them is tool.zip asked for.
    EXPECT_EQ(istekler().filter(QStringLiteral("iki/tool-x64.zip")),
              (QStringList{QStringLiteral("HEAD iki/tool-x64.zip"), QStringLiteral("iki/tool-x64.zip"),
                           QStringLiteral("iki/tool-x64.zip"), QStringLiteral("iki/tool-x64.zip")}));
    // An x.zip was published on the mirror, so the absence of a request shows that the name itself
    // stopped the entry, before its archive was looked for.
    EXPECT_TRUE(istekler().filter(QStringLiteral("x.zip")).filter(QStringLiteral("/x.zip")).isEmpty());
}

TEST_F(EOkulGuncelleme, SizeSpaceAndSignatureFailuresAreFailedDownloads)
{
    // Without a local list everything is fetched.
    QDir().mkpath(kurulum(QStringLiteral("chrome-win32")));
    // Each name has one candidate archive, so one failure decides the file. Four of the five fail,
    // each for a different reason; boyutsuz.dll must come through and shows that a failure does
    // not stop the files after it.
    sunucuListesi(QStringLiteral("bir"), {{QStringLiteral("buyuk.dll"), QStringLiteral("1")},
                                          {QStringLiteral("kisa.dll"), QStringLiteral("1")},
                                          {QStringLiteral("boyutsuz.dll"), QStringLiteral("1")},
                                          {QStringLiteral("sahte.dll"), QStringLiteral("1")},
                                          {QStringLiteral("imzasiz.dll"), QStringLiteral("1")}});
    const auto tekDosya = [](const QString& ad) { return QList<ArchiveEntry>{ArchiveEntry::file(ad, "icerik")}; };
    yayinla(QStringLiteral("bir"), QStringLiteral("buyuk.zip"), tekDosya(QStringLiteral("buyuk.dll")));
    // The .length file sets the size that the mirror reports for the archive. This number is
    // beyond the free space of a real disk but still fits a qint64, whose limit is about 9.2e18,
    // so it fails as a size and not as an overflow.
    yaz(aynaDosyasi(QStringLiteral("bir"), QStringLiteral("buyuk.zip.length")), "900000000000000000");
    yayinla(QStringLiteral("bir"), QStringLiteral("kisa.zip"), tekDosya(QStringLiteral("kisa.dll")));
    // Reports 100 bytes more than the archive has. The transfer ends early on each attempt, and
    // the file must not be taken for complete.
    yaz(aynaDosyasi(QStringLiteral("bir"), QStringLiteral("kisa.zip.length")),
        QByteArray::number(QFileInfo(aynaDosyasi(QStringLiteral("bir"), QStringLiteral("kisa.zip"))).size() + 100));
    yayinla(QStringLiteral("bir"), QStringLiteral("boyutsuz.zip"), tekDosya(QStringLiteral("boyutsuz.dll")));
    // A reported size of 0 means that the size is not known. Neither the space check nor the
    // length check may refuse the archive for it, and the file is installed.
    yaz(aynaDosyasi(QStringLiteral("bir"), QStringLiteral("boyutsuz.zip.length")), "0");
    yayinla(QStringLiteral("bir"), QStringLiteral("sahte.zip"), tekDosya(QStringLiteral("sahte.dll")), false);
    // Signed, then changed on the way.
    yayinla(QStringLiteral("bir"), QStringLiteral("gercek.zip"), tekDosya(QStringLiteral("gercek.dll")));
    // The signature is genuine and made with the right key, but over the bytes of gercek.zip.
    // Beside sahte.zip it must fail, which a check for mere presence would miss. gercek.dll is on
    // no list, so its archive is not fetched.
    QFile::rename(aynaDosyasi(QStringLiteral("bir"), QStringLiteral("gercek.zip.sig")),
                  aynaDosyasi(QStringLiteral("bir"), QStringLiteral("sahte.zip.sig")));
    yayinla(QStringLiteral("bir"), QStringLiteral("imzasiz.zip"), tekDosya(QStringLiteral("imzasiz.dll")), false);

    calistir();

    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Güncelleme tamamlandı! (1 dosya güncellendi)")})
        << logSatirlari().join(u'\n').toStdString();
    // With no local list there are no old versions to keep, so the four failed files are absent
    // and will count as missing at the next run.
    EXPECT_EQ(oku(m_ortam.surumDosyasi()), QByteArray("{\n    \"boyutsuz.dll\": \"1\"\n}\n"));
    for (const QString& ad : {QStringLiteral("buyuk.dll"), QStringLiteral("kisa.dll"), QStringLiteral("sahte.dll"),
                              QStringLiteral("imzasiz.dll")})
        EXPECT_FALSE(QFileInfo::exists(kurulum(ad))) << ad.toStdString();
    EXPECT_EQ(oku(kurulum(QStringLiteral("boyutsuz.dll"))), "icerik");
    const QStringList log = logSatirlari();
    EXPECT_TRUE(log.contains(QStringLiteral("YETERSİZ DİSK: buyuk.zip")));
    EXPECT_TRUE(log.contains(QStringLiteral("UPDATE HATALI: kisa.dll")));
    // A signature that does not fit and one that is not there give the same message, once for each
    // archive: a failed signature is not tried again as a broken transfer is.
    EXPECT_TRUE(log.filter(QStringLiteral("HATA: İmza doğrulanamadı: sahte.zip")).size() == 1);
    EXPECT_TRUE(log.filter(QStringLiteral("HATA: İmza doğrulanamadı: imzasiz.zip")).size() == 1);
    // The space check asks for nothing, the short file is fetched three times.
    EXPECT_EQ(istekler().filter(QStringLiteral("bir/buyuk.zip")), QStringList{QStringLiteral("HEAD bir/buyuk.zip")});
    // The anchors leave out the HEAD line and a request for kisa.zip.sig, so only the downloads
    // themselves are counted.
    EXPECT_EQ(istekler().filter(QRegularExpression(QStringLiteral("^bir/kisa.zip$"))).size(), 3);
    // Covers the failures too: the short download and the archives that failed their signature
    // must be removed, not only the one that was installed.
    EXPECT_TRUE(QDir(m_ortam.geciciKlasor).isEmpty()) << QDir(m_ortam.geciciKlasor).entryList().join(u',').toStdString();
}

TEST_F(EOkulGuncelleme, MirrorScanStopsAtTheFirstMirrorThatGivesNoAnswer)
{
    // An empty local list, while "iki" below has a good list with a file to fetch. If the scan
    // went on past "bir", the run would succeed with one file and not end in an error.
    kurulu({});
    cevapsiz(QStringLiteral("bir"));
    sunucuListesi(QStringLiteral("iki"), {{QStringLiteral("a.txt"), QStringLiteral("1")}});

    calistir();

    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Hiçbir güncelleme sunucusuna bağlanılamadı!")});
    const QStringList log = logSatirlari();
    // Three lines are the start, the attempt at "bir" and the error; an attempt at "iki" would be
    // a fourth. The ASSERT also guards the index in the next check.
    ASSERT_EQ(log.size(), 3) << log.join(u'\n').toStdString();
    // Only the start is compared, since the rest is the text of the error itself.
    EXPECT_TRUE(log[2].startsWith(QStringLiteral("HATA (GetAvailableServerUrl): "))) << log[2].toStdString();
    // The early end has to close the progress window and release the lock just as a complete run
    // does.
    EXPECT_FALSE(m_dialoglar.progressVisible());
    EXPECT_FALSE(QFileInfo::exists(m_ortam.kilitDosyasi()));

    // Nothing listening at all: the same.
    m_dialoglar.clear();
    // Here the connection is refused, where "bir" above accepted the request and stayed silent.
    // The dialogs are cleared first because mesajlar() would still hold the message of the first
    // run.
    m_ortam.alan = QStringLiteral("localhost:%1").arg(unusedPort());
    calistir();
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Hiçbir güncelleme sunucusuna bağlanılamadı!")});
}

TEST_F(EOkulGuncelleme, ListsThatCannotBeReadChangeNothing)
{
    kurulu({{QStringLiteral("a.txt"), QStringLiteral("1")}});
    // The bytes are kept rather than the parsed list, so that even a rewrite with the same content
    // but another layout would show.
    const QByteArray yerel = oku(m_ortam.surumDosyasi());
    // The first text is not JSON at all. The second is valid JSON, but its version is a number and
    // not a string, which makes the list just as unusable: converting the 2 would start an update
    // of a.txt.
    const QList<std::pair<QByteArray, QString>> durumlar = {
        {"<html>Bakımdayız</html>", QStringLiteral("Sunucu JSON geçersiz!")},
        {"{\"a.txt\": 2}", QStringLiteral("Sunucu JSON geçersiz!")},
    };
    for (const auto& [metin, mesaj] : durumlar) {
        m_dialoglar.clear();
        // Overwrites the list of the round before, so the cases do not build on each other.
        yayinlaMetin(QStringLiteral("bir"), QStringLiteral("versions.json"), metin);
        calistir();
        EXPECT_EQ(mesajlar(), QStringList{mesaj}) << metin.toStdString();
        EXPECT_EQ(oku(m_ortam.surumDosyasi()), yerel);
    }
}

TEST_F(EOkulGuncelleme, AYoungLockRefusesTheRunAnOldOneDoesNot)
{
    kurulu({{QStringLiteral("a.txt"), QStringLiteral("1")}});
    sunucuListesi(QStringLiteral("bir"), {{QStringLiteral("a.txt"), QStringLiteral("1")}});
    // The ages are counted back from the program's own clock, m_ortam.saat(), and not from the
    // system time, which may differ from it in a test.
    const QDateTime simdi = m_ortam.saat();
    // 3 * 3600 + 3500 is 14300 s, or 3 h 58 min 20 s, and is still refused; 4 * 3600 + 60 is 14460
    // s, or 4 h 1 min, and is not. The limit lies between the two, so a change to it beyond these
    // bounds fails here.
    for (const auto& [yas, reddedilir] : QList<std::pair<int, bool>>{{3 * 3600 + 3500, true}, {4 * 3600 + 60, false}}) {
        m_dialoglar.clear();
        yaz(m_ortam.kilitDosyasi(), "123");
        QFile kilit(m_ortam.kilitDosyasi());
        // Qt sets a file time only on an open file. It is done after the content is written,
        // because writing would renew the time.
        ASSERT_TRUE(kilit.open(QIODevice::ReadWrite));
        ASSERT_TRUE(kilit.setFileTime(simdi.addSecs(-yas), QFileDevice::FileModificationTime));
        kilit.close();

        calistir();

        if (reddedilir) {
            EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Güncelleme zaten çalışıyor olabilir. Biraz sonra tekrar deneyin.")});
            // A refused run must neither delete nor rewrite the lock, as it belongs to another
            // run; the unchanged "123" shows both.
            EXPECT_EQ(oku(m_ortam.kilitDosyasi()), "123");
        } else {
            // The versions are equal, so 0 files is the full result. It shows that the run got
            // past the old lock, and afterwards removed it as its own.
            EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Güncelleme tamamlandı! (0 dosya güncellendi)")});
            EXPECT_FALSE(QFileInfo::exists(m_ortam.kilitDosyasi()));
        }
    }
}

TEST_F(EOkulGuncelleme, InstallsThePortableBrowserOnceFromTheMirror)
{
    // Writes only the list and creates no chrome-win32 folder. That missing folder is what makes
    // the run fetch the browser.
    yaz(m_ortam.surumDosyasi(), listeMetni({{QStringLiteral("a.txt"), QStringLiteral("1")}}));
    sunucuListesi(QStringLiteral("bir"), {{QStringLiteral("a.txt"), QStringLiteral("1")}});
    yayinla(QStringLiteral("bir"), QStringLiteral("chrome-win32.zip"),
            {ArchiveEntry::file(QStringLiteral("chrome-win32/chrome.exe"), "tarayici", 0755)});

    calistir();

    EXPECT_EQ(oku(kurulum(QStringLiteral("chrome-win32/chrome.exe"))), "tarayici");
    // The browser is told in a message of its own and is not part of the count, which stays at 0.
    EXPECT_EQ(mesajlar(), (QStringList{QStringLiteral("chrome-win32 başarıyla indirildi ve kuruldu."),
                                       QStringLiteral("Güncelleme tamamlandı! (0 dosya güncellendi)")}));
    EXPECT_FALSE(QFileInfo::exists(m_ortam.geciciDosya(QStringLiteral("chrome-win32.zip"))));
    EXPECT_EQ(logSatirlari().filter(QStringLiteral("chrome")),
              (QStringList{QStringLiteral("chrome-win32 indirilmeye hazırlanıyor."),
                           QStringLiteral("BİLGİ: chrome-win32.zip indirildi: ") + m_ortam.geciciDosya(QStringLiteral("chrome-win32.zip")),
                           QStringLiteral("BİLGİ: chrome-win32 başarıyla çıkarıldı."), QStringLiteral("BİLGİ: chrome.exe bulundu."),
                           QStringLiteral("BİLGİ: chrome-win32.zip temizlendi.")}));

    // A browser package that fails its signature is not expanded; the run goes on.
    QDir(kurulum(QStringLiteral("chrome-win32"))).removeRecursively();
    yayinla(QStringLiteral("bir"), QStringLiteral("chrome-win32.zip"),
            {ArchiveEntry::file(QStringLiteral("chrome-win32/chrome.exe"), "baska")}, false);
    m_dialoglar.clear();
    calistir();
    // The folder itself is checked, not just chrome.exe, because an empty one would make the next
    // run take the browser for installed.
    EXPECT_FALSE(QFileInfo::exists(kurulum(QStringLiteral("chrome-win32"))));
    // A failed signature is told with the text of a failed download, and the version lists are
    // still compared afterwards.
    EXPECT_EQ(mesajlar(), (QStringList{QStringLiteral("chrome-win32.zip indirilemedi, lütfen internet bağlantınızı kontrol edin."),
                                       QStringLiteral("Güncelleme tamamlandı! (0 dosya güncellendi)")}));
}

TEST_F(EOkulGuncelleme, AFileSchemeMirrorWorksAlike)
{
    // Scheme, domain and prefix together give the mirror addresses. Here the domain is a folder
    // and the prefix is part of the folder names below it, so the mirrors called "bir" and "iki"
    // elsewhere lie in ayna-bir and ayna-iki.
    m_ortam.sema = QStringLiteral("file");
    m_ortam.alan = m_tmp.file(QStringLiteral("aynalar"));
    m_ortam.onek = QStringLiteral("ayna-");
    kurulu({{QStringLiteral("a.txt"), QStringLiteral("1")}});
    sunucuListesi(QStringLiteral("ayna-iki"), {{QStringLiteral("a.txt"), QStringLiteral("2")}});
    yayinla(QStringLiteral("ayna-iki"), QStringLiteral("a.txt.zip"), {ArchiveEntry::file(QStringLiteral("a.txt"), "yeni")});
    // An existing folder without a versions.json. A missing local file is treated and logged as a
    // 404, so the scan goes on as it does over the web.
    QDir().mkpath(aynaDosyasi(QStringLiteral("ayna-bir"), QString()));

    calistir();

    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Güncelleme tamamlandı! (1 dosya güncellendi)")});
    EXPECT_EQ(oku(kurulum(QStringLiteral("a.txt"))), "yeni");
    EXPECT_EQ(oku(m_ortam.surumDosyasi()), QByteArray("{\n    \"a.txt\": \"2\"\n}\n"));
    // Built by QUrl so that slashes and escapes match the address in the log whatever the
    // temporary path looks like.
    const QString iki = QUrl::fromLocalFile(m_tmp.file(QStringLiteral("aynalar/ayna-iki/versions.json"))).toString();
    EXPECT_TRUE(logSatirlari().contains(QStringLiteral("Sunucu OK: ") + iki));
    EXPECT_TRUE(logSatirlari().filter(QStringLiteral("Sunucu RED (404): ")).size() == 1);
}

TEST_F(EOkulGuncelleme, LeftoverDeletionsRunAtTheNextStartInsideTheirFoldersOnly)
{
    const QString arsiv = m_ortam.geciciDosya(QStringLiteral("kalan.zip"));
    const QString klasor = m_ortam.geciciDosya(QStringLiteral("stage_1"));
    const QString disarida = m_tmp.file(QStringLiteral("baska/dosya.txt"));
    yaz(arsiv, "z");
    yaz(klasor + QStringLiteral("/a.txt"), "a");
    yaz(disarida, "d");
    // The return value tells whether the path was accepted for deletion. Nothing is deleted yet;
    // the paths go into a list file that the next start works through.
    EXPECT_TRUE(eokul::YenidenBaslatmadaSil(m_ortam, arsiv));
    EXPECT_TRUE(eokul::YenidenBaslatmadaSil(m_ortam, klasor));
    EXPECT_FALSE(eokul::YenidenBaslatmadaSil(m_ortam, disarida));
    // The temporary and the installation folder are refused themselves: only what lies inside may
    // be listed, or one entry could clear a whole folder.
    EXPECT_FALSE(eokul::YenidenBaslatmadaSil(m_ortam, m_ortam.geciciKlasor));
    EXPECT_FALSE(eokul::YenidenBaslatmadaSil(m_ortam, m_ortam.kurulumKlasoru));
    // A list edited by hand still acts on the program's folders only.
    QByteArray liste = oku(eokul::BekleyenSilmeDosyasi(m_ortam));
    // Puts the outside path in front of the two accepted ones. The paths are therefore checked
    // again when the list is carried out, and a refused first entry must not keep the others from
    // being deleted.
    liste.replace("[", "[\"" + QFile::encodeName(disarida) + "\",");
    yaz(eokul::BekleyenSilmeDosyasi(m_ortam), liste);

    // Counts the deletions, not the entries: three are listed, and two lie inside the folders.
    // stage_1 still has a file in it, so folders go with their content.
    EXPECT_EQ(eokul::BekleyenSilmeleriCalistir(m_ortam), 2);
    EXPECT_FALSE(QFileInfo::exists(arsiv));
    EXPECT_FALSE(QFileInfo::exists(klasor));
    EXPECT_TRUE(QFileInfo::exists(disarida));
    // The list is removed once it has been worked through, so a later start does not delete new
    // files that have the same names.
    EXPECT_FALSE(QFileInfo::exists(eokul::BekleyenSilmeDosyasi(m_ortam)));
}

}  // namespace
}  // namespace nuvri::test
