// The online backup's logic: the request as it reaches the service, the work's archive, the
// mask, the list answer and the password comparison.
#include "tests/maintenance/cevrimici/CevrimiciTestOrtami.h"

#include "core/lib/IniFiles.h"
#include "core/remote/WebServisBilgisi.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/cevrimici/CevrimiciYedek.h"
#include "platform/proc/Process.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Each header is a [name, value] pair. Names are compared without case, as HTTP treats them, and
// the first match wins. A missing header reads the same as one with an empty value.
QString header(const QJsonObject& istek, const QString& ad)
{
    for (const QJsonValue& h : istek.value(QStringLiteral("headers")).toArray())
        if (h.toArray().at(0).toString().compare(ad, Qt::CaseInsensitive) == 0)
            return h.toArray().at(1).toString();
    return QString();
}

}  // namespace

// The password is chosen to go through each change at once: outer blanks, an apostrophe and an
// ampersand. The whole body is compared byte for byte, so a change in element order or escaping
// fails here as well.
TEST_F(CevrimiciTesti, SendPostsTheGoldenRequestWithTheArchiveAsOneBase64Line)
{
    const CevrimiciSonuc s = CalismaGonder(QStringLiteral(" a'b&c "));
    ASSERT_TRUE(s.basarili) << s.mesaj.toStdString();
    const auto alinan = istekler();
    ASSERT_EQ(alinan.size(), 1);
    EXPECT_EQ(alinan[0].value(QStringLiteral("path")).toString(), QStringLiteral("/yedek/Service1.asmx"));
    // The double quotes belong to the header's value. The namespace ends in a slash, so the method
    // name follows it directly.
    EXPECT_EQ(header(alinan[0], QStringLiteral("SOAPAction")), QStringLiteral("\"http://yedek.example/ReceiveDataFromUser\""));
    EXPECT_EQ(header(alinan[0], QStringLiteral("Content-Type")), QStringLiteral("text/xml; charset=utf-8"));

    // The archive stays in the data folder; the request carries exactly its bytes.
    const QByteArray arsiv = dosyaOku(veri(QStringLiteral("YDK32024.zip")));
    // dosyaOku gives an empty array for a missing archive; stopping here keeps that from showing
    // up as a confusing body mismatch.
    ASSERT_FALSE(arsiv.isEmpty());
    QByteArray beklenen = dosyaOku(sourceDir() + QStringLiteral("/tests/fixtures/cevrimici/gonderim_istegi_tirnak_ve_xml_kacislari.xml"));
    // Catches a missing fixture as well as one without the placeholder, where replace would change
    // nothing.
    ASSERT_TRUE(beklenen.contains("{DATA}"));
    // The placeholder is filled from the archive just written, so its bytes need not be the same
    // in each run. toBase64 adds no line breaks, so a wrapped payload would not match.
    beklenen.replace("{DATA}", arsiv.toBase64());
    EXPECT_EQ(govde(alinan[0]), beklenen);
}

TEST_F(CevrimiciTesti, TheWorkHoldsOnlyTheMasksFilesAndOpensOnlyWithItsPassword)
{
    // A file of another engine goes as it stands.
    const QByteArray jet = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, '\x5A');
    {
        // The inner block ends the file's life before the send, so all 2020 bytes are on disk when
        // the archive is made.
        QFile f(veri(QStringLiteral("JT32024.mdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jet);
    }
    ASSERT_TRUE(CalismaGonder(QStringLiteral("Gizli'1")).basarili);
    const QString arsiv = veri(QStringLiteral("YDK32024.zip"));
    // An empty password, a change of case, and the apostrophe turned into a double quote. The last
    // shows that the archive is locked with the password as typed, although the service gets the
    // form with the quote changed.
    for (const QString& yanlis : {QString(), QStringLiteral("gizli'1"), QStringLiteral("Gizli\"1")}) {
        SCOPED_TRACE(yanlis.toStdString());
        const CalismaAcmaSonucu s = CalismaAc(arsiv, yanlis, m_tmp.file(QStringLiteral("yanlis")));
        EXPECT_FALSE(s.basarili);
        EXPECT_TRUE(s.dosyalar.isEmpty());
    }
    const QString acilan = m_tmp.file(QStringLiteral("acilan"));
    const CalismaAcmaSonucu s = CalismaAc(arsiv, QStringLiteral("Gizli'1"), acilan);
    ASSERT_TRUE(s.basarili) << s.hata.toStdString();
    // The names keep their case and come in sorted order. SetUp's OG32023.MDB and OG332024.MDB lie
    // in the same folder and must be absent.
    EXPECT_EQ(s.dosyalar,
              (QStringList{QStringLiteral("DV32024.mdb"), QStringLiteral("JT32024.mdb"), QStringLiteral("OG32024.MDB")}));
    EXPECT_EQ(dosyaOku(acilan + QStringLiteral("/JT32024.mdb")), jet);
    // The program's own databases are checked by their mark, which shows that the extracted file
    // opens and holds its row.
    EXPECT_EQ(isaret(acilan + QStringLiteral("/OG32024.MDB")), QStringLiteral("yıl"));
    EXPECT_EQ(isaret(acilan + QStringLiteral("/DV32024.mdb")), QStringLiteral("devam"));
    // Counts what is on disk, so a file extracted but left out of the list is caught.
    EXPECT_EQ(QDir(acilan).entryList(QDir::Files).size(), 3);
}

// An earlier installation's RAR work: unar (a stand-in on PATH that asks for the password at
// its terminal, as the real one does) gets the password at its prompt, never on its command line.
TEST_F(CevrimiciTesti, AnEarlierInstallationsRarWorkOpensThroughUnarWithThePasswordAtItsPrompt)
{
    const QString arsiv = m_tmp.file(QStringLiteral("eski.rar"));
    {
        QFile f(arsiv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Rar!\x1a\x07\x00", 7) + QByteArray(64, 'x'));
    }
    TempFolder yol;
    const QString kayit = m_tmp.file(QStringLiteral("unar-argumanlari"));
    const auto unarKoy = [&](const QByteArray& cikan) {
        QFile f(yol.file(QStringLiteral("unar")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + kayit.toUtf8() + "'\n"
                "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && { shift; o=$1; }; shift; done\n"
                "printf 'Password (will not be shown): ' > /dev/tty\nread p < /dev/tty\n"
                "[ \"$p\" = 'Gizli 1' ] || { echo 'Failed! (Wrong checksum)'; exit 1; }\n" +
                cikan + "\n");
        // Closing puts the whole script on disk before it is run; a new file has no execute
        // permission, so the owner's is added.
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    };
    unarKoy("echo yeni > \"$o/OG32024.MDB\"; echo devam > \"$o/DV32024.mdb\"");
    const OrtamDegiskenleri ortam({{"PATH", yol.path()}});

    const QString acilan = m_tmp.file(QStringLiteral("acilan"));
    const CalismaAcmaSonucu s = CalismaAc(arsiv, QStringLiteral("Gizli 1"), acilan);
    ASSERT_TRUE(s.basarili) << s.hata.toStdString();
    EXPECT_EQ(s.dosyalar, (QStringList{QStringLiteral("DV32024.mdb"), QStringLiteral("OG32024.MDB")}));
    EXPECT_EQ(dosyaOku(acilan + QStringLiteral("/OG32024.MDB")), QByteArray("yeni\n"));
    const QByteArray argumanlar = dosyaOku(kayit);
    // Each argument was recorded with a newline after it, so this ending means the archive's path
    // is the last argument.
    EXPECT_TRUE(argumanlar.endsWith(arsiv.toUtf8() + '\n')) << argumanlar.toStdString();
    EXPECT_FALSE(argumanlar.contains("Gizli")) << "the password is never on the command line";
    EXPECT_EQ(QDir(acilan).entryList(QDir::Files).size(), 2);

    // A wrong password, and a work holding anything but database files, leave nothing.
    const struct {
        const char* durum;
        QString sifre;
        QByteArray cikan;
    } reddedilenler[] = {
        {"wrong password", QStringLiteral("gizli 1"), "echo yeni > \"$o/OG32024.MDB\""},
        {"not a database", QStringLiteral("Gizli 1"), "echo yeni > \"$o/OG32024.MDB\"; echo x > \"$o/oku.txt\""},
        {"a link", QStringLiteral("Gizli 1"), "/bin/ln -s /etc/passwd \"$o/OG32024.MDB\""},
    };
    // The rounds share one target folder, so remains of one would fail the next. In the first,
    // "gizli 1" differs in case and the script exits before writing; the other two get past the
    // password and are refused for what they wrote, even where one of the files has a proper
    // database name.
    for (const auto& d : reddedilenler) {
        SCOPED_TRACE(d.durum);
        unarKoy(d.cikan);
        const QString klasor = m_tmp.file(QStringLiteral("red"));
        const CalismaAcmaSonucu r = CalismaAc(arsiv, d.sifre, klasor);
        EXPECT_FALSE(r.basarili);
        EXPECT_TRUE(r.hata.contains(QStringLiteral("RAR")) || r.hata.contains(QStringLiteral("beklenmeyen"))) << r.hata.toStdString();
        // Folders and the link would be counted too. A target folder that does not exist also
        // reads as empty, so either outcome passes.
        EXPECT_TRUE(QDir(klasor).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // Without unar the package is named.
    QFile::remove(yol.file(QStringLiteral("unar")));
    // PATH still points at the folder that is now empty, so this holds on machines with unar
    // installed as well.
    const CalismaAcmaSonucu yok = CalismaAc(arsiv, QStringLiteral("Gizli 1"), m_tmp.file(QStringLiteral("yok")));
    EXPECT_FALSE(yok.basarili);
    EXPECT_TRUE(yok.hata.contains(QStringLiteral("\"unar\" paketi"))) << yok.hata.toStdString();
}

TEST_F(CevrimiciTesti, TheRealUnarOpensAnOlderRarWork)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unar")).isEmpty())
        GTEST_SKIP() << "unar is not installed (scripts/setup installs it)";
    const QString acilan = m_tmp.file(QStringLiteral("acilan"));
    const CalismaAcmaSonucu s =
        CalismaAc(sourceDir() + QStringLiteral("/tests/fixtures/cevrimici/eski_calisma.rar"), QStringLiteral("abc"), acilan);
    ASSERT_TRUE(s.basarili) << s.hata.toStdString();
    EXPECT_EQ(s.dosyalar, (QStringList{QStringLiteral("DV32024.mdb"), QStringLiteral("OG32024.MDB")}));
    // The content is a line of text under a database name, so a work of this kind is accepted by
    // its file names, not by what the files hold.
    EXPECT_EQ(dosyaOku(acilan + QStringLiteral("/OG32024.MDB")), QByteArray("eski kurulumun yil veritabani\n"));
}

// unar runs under the limits of the helpers that read outside files, set in its own process, and
// dies with the program that started it: here a child program killed while unar spins on a
// damaged RAR work.
TEST_F(CevrimiciTesti, UnarHasTheHelpersLimitsAndDiesWithTheProgramThatStartedIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unar")).isEmpty())
        GTEST_SKIP() << "unar is not installed (scripts/setup installs it)";
    const QString arsiv = m_tmp.file(QStringLiteral("donen.rar"));
    ASSERT_TRUE(QFile::copy(sourceDir() + QStringLiteral("/tests/fixtures/cevrimici/unar_spin.rar"),
                            arsiv));
    // The opening runs in a separate process because the test has to kill the program that started
    // unar.
    QProcess cocuk;
    ASSERT_TRUE(cocukBaslat(cocuk, QStringLiteral(NUVRI_RAR_ACMA_COCUGU),
                            {arsiv, m_tmp.file(QStringLiteral("acilan"))}));
    // Zero means not found yet. The child starts unar in its own time, so the process list is
    // polled for up to ten seconds, and only a descendant of the child counts, not some other unar
    // on the machine.
    qint64 unar = 0;
    QElapsedTimer saat;
    saat.start();
    while (unar == 0 && saat.elapsed() < 10000) {
        const QList<qint64> alt = proc::descendants(cocuk.processId());
        for (const proc::ProcessInfo& p : proc::processesNamed(QStringLiteral("unar")))
            if (alt.contains(p.pid))
                unar = p.pid;
        QThread::msleep(20);
    }
    // Must stop the test: without a process number the checks below would look at nothing.
    ASSERT_GT(unar, 0);
    QFile sinirlar(QStringLiteral("/proc/%1/limits").arg(unar));
    ASSERT_TRUE(sinirlar.open(QIODevice::ReadOnly));
    // The kernel pads the columns with blanks; simplified() makes them single, so a row reads as
    // name, soft limit, hard limit and unit.
    const QByteArray metin = sinirlar.readAll().simplified();
    // A minute for a small archive, the CPU limit a second above it; 768 MB of address space.
    EXPECT_TRUE(metin.contains("Max cpu time 61 62 seconds")) << metin.toStdString();
#if !defined(__SANITIZE_ADDRESS__)
    // 768 × 1024 × 1024 = 805306368, for the soft and the hard limit alike. AddressSanitizer
    // builds leave this check out, since the sanitizer reserves far more address space than that.
    EXPECT_TRUE(metin.contains("Max address space 805306368 805306368 bytes"))
        << metin.toStdString();
#endif
    // kill() sends SIGKILL, which leaves the child no chance to clean up, so unar's end cannot
    // depend on code the child runs on its way out.
    cocuk.kill();
    ASSERT_TRUE(cocuk.waitForFinished(10000));
    // Five seconds is well short of the 61 second CPU limit, so an unar that ends in this time was
    // not stopped by that limit.
    saat.restart();
    while (proc::isRunning(unar) && saat.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_FALSE(proc::isRunning(unar)) << "unar outlived its program";
}

TEST_F(CevrimiciTesti, TheAccessPasswordGoesInSealedAndAClearOneIsSealedAtItsFirstUse)
{
    const QString ini = kok() + QStringLiteral("/Nuvri.ini");
    // Reads the file anew at each call, so it shows what is stored now; a missing key gives an
    // empty string.
    const auto kayitli = [&] { return IniDegeriOku(ini, QStringLiteral("CevrimiciYedek"), QStringLiteral("Sifre")).value_or(QString()); };

    QByteArray girdi("servis şifresi\n");
    QTextStream giris(&girdi);
    QString yazilan;
    QTextStream cikti(&yazilan);
    // The password comes from the input stream and not from the arguments. The result is 0 when it
    // was stored and 1 when nothing was typed.
    EXPECT_EQ(CevrimiciSifreGirisi({QStringLiteral("nuvri"), QStringLiteral("--root"), kok(), QStringLiteral("--cevrimici-sifre")},
                                   giris, cikti, false),
              0);
    cikti.flush();
    EXPECT_TRUE(yazilan.contains(QStringLiteral("mühürlenerek kaydedildi"))) << yazilan.toStdString();
    EXPECT_TRUE(kayitli().startsWith(QStringLiteral("NVS1:")));
    // Looks for the plain ASCII part of the password, so the result does not hang on how the file
    // encodes the letter ş.
    EXPECT_FALSE(dosyaOku(ini).contains("servis"));
    const auto ayarlar = CevrimiciYedekAyarlariniOku();
    ASSERT_TRUE(ayarlar);
    // The line end that closed the input is not part of the password.
    EXPECT_EQ(ayarlar->sifre, QStringLiteral("servis şifresi"));

    // Nothing typed changes nothing.
    const QString once = kayitli();
    QByteArray bos;
    QTextStream bosGiris(&bos);
    EXPECT_EQ(CevrimiciSifreGirisi({QStringLiteral("nuvri"), QStringLiteral("--root"), kok()}, bosGiris, cikti, false), 1);
    // The stored text itself is compared, so even sealing the same password again with a different
    // result would be noticed.
    EXPECT_EQ(kayitli(), once);

    // Written straight to the file, past the settings writer that would seal it. The first read
    // must return the clear value and also replace it in the file.
    IniDegeriYaz(ini, QStringLiteral("CevrimiciYedek"), QStringLiteral("Sifre"), QStringLiteral("acik"));
    const auto acik = CevrimiciYedekAyarlariniOku();
    ASSERT_TRUE(acik);
    EXPECT_EQ(acik->sifre, QStringLiteral("acik"));
    EXPECT_TRUE(kayitli().startsWith(QStringLiteral("NVS1:")));
    // This second read starts from the sealed form, so it shows that the replacement can be opened
    // again.
    EXPECT_EQ(CevrimiciYedekAyarlariniOku()->sifre, QStringLiteral("acik"));
}

TEST_F(CevrimiciTesti, TheMaskTakesTwoCharactersThenTheSchoolAndYearOnly)
{
    const QString klasor = m_tmp.file(QStringLiteral("maske"));
    QDir().mkpath(klasor + QStringLiteral("/Alt"));
    // Each name tests one edge for school 12 or 1 in 2024: another year, a further ending after
    // .mdb, one leading character instead of two, and a subfolder. OG112024.MDB ends in 12024, so
    // a loose mask for school 1 would take it along with OG12024.MDB.
    for (const char* ad : {"OG12024.MDB", "OG122024.MDB", "og122024.mdb.bak", "DV122024.Mdb", "OG122023.MDB",
                           "X122024.MDB", "OG112024.MDB", "Alt/OG122024.MDB"}) {
        QFile f(klasor + u'/' + QString::fromLatin1(ad));
        // Opening creates an empty file, which is enough because the choice is made by name.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* okul;
        QStringList beklenen;
    } durumlar[] = {
        {"12", {QStringLiteral("DV122024.Mdb"), QStringLiteral("OG122024.MDB")}},
        {"1", {QStringLiteral("OG12024.MDB")}},
        {"11", {QStringLiteral("OG112024.MDB")}},
        {"4", {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.okul);
        QStringList adlar;
        // Only the first year of 2024-2025 enters the mask: school 12 gives two characters, then
        // 122024, then the extension in either case.
        for (const QString& yol : CevrimiciGonderilecekDosyalar(klasor, QString::fromLatin1(d.okul), QStringLiteral("2024-2025")))
            adlar << QFileInfo(yol).fileName();
        // The order is compared too, and a school without files gives an empty list.
        EXPECT_EQ(adlar, d.beklenen);
    }
}

TEST_F(CevrimiciTesti, RequestValuesNumbersAndTheWorkNamesQuotes)
{
    const struct {
        const char* metin;
        const char* sayi;
    } sayilar[] = {{"15", "15"}, {"", "0"}, {" 77a", "77"}, {"abc", "0"}};
    // Leading blanks are skipped and digits are taken up to the first other character, so " 77a"
    // gives 77. With no digits at all the result is 0, which keeps the numeric fields of the
    // request filled.
    for (const auto& d : sayilar)
        EXPECT_EQ(CevrimiciSayi(QString::fromLatin1(d.metin)), QString::fromLatin1(d.sayi)) << d.metin;

    const auto ayarlar = CevrimiciYedekAyarlariniOku();
    ASSERT_TRUE(ayarlar);
    EXPECT_EQ(ayarlar->sifre, kErisimSifresi);
    // The stored password is sealed, never the clear text.
    EXPECT_FALSE(dosyaOku(kok() + QStringLiteral("/Nuvri.ini")).contains(kErisimSifresi.toUtf8()));

    // Builds the envelope directly, without a send, from a work name with both kinds of quote and
    // a password that needs XML escaping. Both quotes become backquotes in the name, while the
    // data, already in Base64, goes in unchanged.
    const QString zarf = ReceiveDataFromUserZarfi(*ayarlar, QStringLiteral("3"), QStringLiteral("YDK\"3'2024"),
                                                  {QStringLiteral("10.0.0.5"), QStringLiteral("AB")},
                                                  QStringLiteral("x<y"), QByteArray("QUJD"));
    EXPECT_TRUE(zarf.contains(QStringLiteral("<calismaAdi>YDK`3`2024</calismaAdi>")));
    EXPECT_TRUE(zarf.contains(QStringLiteral("<dataPassword>x&lt;y</dataPassword><data>QUJD</data>")));
    // The school number 3 passed in is not the service's school code. The settings hold no code,
    // and an empty number is written as 0.
    EXPECT_TRUE(zarf.contains(QStringLiteral("<okulKodu>0</okulKodu>")));
    // A login's school code wins over the setting.
    uzak::webServis().gServisOkulKodu = QStringLiteral("4521");
    EXPECT_EQ(CevrimiciOkulKodu(*ayarlar), QStringLiteral("4521"));
}

TEST_F(CevrimiciTesti, SendFailuresAreFailuresAndNameWhatFailed)
{
    // A dropped connection comes back from the request as "Error: ...".
    arizalar(QJsonArray{QJsonObject{{QStringLiteral("drop"), true}}});
    // The send must report the lost connection as a failure, since the request hands the error
    // back as ordinary text that could be taken for an answer.
    CevrimiciSonuc s = CalismaGonder(QStringLiteral("abc"));
    EXPECT_FALSE(s.basarili);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("Error:"))) << s.mesaj.toStdString();

    // No year database of the school: nothing is packed or posted.
    const int once = istekler().size();
    oturum().gOkulNo = QStringLiteral("9");
    s = CalismaGonder(QStringLiteral("abc"));
    EXPECT_FALSE(s.basarili);
    // The message shows the mask that found nothing: two free characters, school 9, year 2024.
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("??92024.Mdb"))) << s.mesaj.toStdString();
    EXPECT_FALSE(QFileInfo::exists(veri(QStringLiteral("YDK92024.zip"))));

    // Plain http goes only to this machine.
    oturum().gOkulNo = QStringLiteral("3");
    CevrimiciYedekAyarlari a{QStringLiteral("http://yedek.example/Service1.asmx"), kAdAlani, kErisimSifresi, QString()};
    // School 3 has its databases, so with the session back on it the address is the only reason
    // left for a refusal.
    ASSERT_TRUE(CevrimiciYedekAyarlariniYaz(a));
    s = CalismaGonder(QStringLiteral("abc"));
    EXPECT_FALSE(s.basarili);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("https"))) << s.mesaj.toStdString();
    // The count was taken after the dropped request, so this holds whether or not the server
    // recorded that one; neither of the two later sends reached it.
    EXPECT_EQ(istekler().size(), once);
}

TEST(CevrimiciListe, AnswersSplitIntoWorks)
{
    // {®} parts the fields of a work and {®®} ends a work. Without any {®®} the answer counts as
    // success with no data, even though four fields are there.
    const CevrimiciListe yok = CevrimiciListeCoz(QStringLiteral("18.12.2026{®}3{®}YDK32024{®}abc"));
    EXPECT_TRUE(yok.basarili);
    EXPECT_TRUE(yok.veriYok);
    EXPECT_TRUE(CevrimiciListeCoz(QString()).veriYok);

    // The blank piece between the two works and the empty rest after the last {®®} are skipped, so
    // two works remain. XML escapes in the password are undone: a"b&amp;c becomes a"b&c.
    const CevrimiciListe iki = CevrimiciListeCoz(
        QStringLiteral("01.12.2026{®}3{®}YDK32024{®}a\"b&amp;c{®®}  {®®}02.12.2026{®}5{®}YDK52024{®}p5{®®}"));
    ASSERT_TRUE(iki.basarili);
    EXPECT_FALSE(iki.veriYok);
    ASSERT_EQ(iki.calismalar.size(), 2);
    EXPECT_EQ(iki.calismalar[0].tarih, QStringLiteral("01.12.2026"));
    EXPECT_EQ(iki.calismalar[0].sifre, QStringLiteral("a\"b&c"));
    EXPECT_EQ(iki.calismalar[1].no, QStringLiteral("5"));
    EXPECT_EQ(iki.calismalar[1].ad, QStringLiteral("YDK52024"));

    // A short piece is an error; the works before it stay.
    const CevrimiciListe kisa = CevrimiciListeCoz(QStringLiteral("01.12.2026{®}3{®}YDK32024{®}p{®®}bozuk{®}4{®®}"));
    // The second piece has two fields where four are needed. The result is a failure that quotes
    // the piece, yet the list still holds the first work, so callers must look at basarili and not
    // only at the list.
    EXPECT_FALSE(kisa.basarili);
    EXPECT_EQ(kisa.calismalar.size(), 1);
    EXPECT_TRUE(kisa.mesaj.contains(QStringLiteral("bozuk")));
}

TEST(CevrimiciSifre, TheTypedPasswordIsComparedAsItWasSent)
{
    // The typed side is trimmed and its apostrophes become double quotes, so " k'1 " turns into
    // k"1; the stored side is taken as it is.
    EXPECT_TRUE(CevrimiciSifreUyar(QStringLiteral(" k'1 "), QStringLiteral("k\"1")));
    EXPECT_TRUE(CevrimiciSifreUyar(QStringLiteral("k\"1"), QStringLiteral("k\"1")));
    // Equal texts still differ here: the typed one becomes k"1 while the stored one keeps its
    // apostrophe.
    EXPECT_FALSE(CevrimiciSifreUyar(QStringLiteral("k'1"), QStringLiteral("k'1")));
    EXPECT_FALSE(CevrimiciSifreUyar(QStringLiteral("K'1"), QStringLiteral("k\"1")));
    EXPECT_FALSE(CevrimiciSifreUyar(QString(), QStringLiteral("x")));
}

TEST(CevrimiciMakine, TheIdentifiersComeFromTheMachine)
{
    // This test runs without the fixture, so it drops any fixed identity itself before asking for
    // the machine's own.
    MakineKimliginiAyarla(std::nullopt);
    const MakineKimligi k = MakineKimligiBul();
    QFile kimlik(QStringLiteral("/etc/machine-id"));
    // Where the file cannot be read, only the address below is checked.
    if (kimlik.open(QIODevice::ReadOnly)) {
        const QByteArray ozet = QCryptographicHash::hash(kimlik.readAll().trimmed(), QCryptographicHash::Sha256);
        // The first 16 hex digits of the SHA-256, in capitals. The line end is trimmed before
        // hashing, as it would change the whole digest.
        EXPECT_EQ(k.diskSeriNo, QString::fromLatin1(ozet.toHex().left(16).toUpper()));
    }
    // A loopback address would be the same on every machine and identify none. An empty address
    // passes, so a machine without a network does not fail here.
    EXPECT_FALSE(k.ipAdresi.startsWith(QStringLiteral("127.")) || k.ipAdresi == u"::1") << k.ipAdresi.toStdString();
}
