// The query channel: its files, the poll with its limit, the answer parser, and a fake kit
// that answers in pieces.
#include "jobnotice/sgk/KitKanali.h"
#include "jobnotice/sgk/SorguSonuclari.h"
#include "platform/proc/Process.h"
#include "tests/jobnotice/BildirimTestOrtami.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>

namespace nuvri::test {
namespace {

using namespace sigortakiti;

// Gives each test its own kit folder and an environment whose waits are recorded instead of slept.
// Real processes are used where the ending of programs is tested, and TearDown clears them away.
class SorguKanaliTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ortam.kitKoku = m_tmp.file(QStringLiteral("zerumbo_kit"));
        m_ortam.kitKlasoru = m_ortam.kitKoku + QStringLiteral("/zerumbo");
        m_ortam.geciciKlasor = m_tmp.path();
        // Notes the length of each wait and returns at once, so a poll can be followed step by
        // step without time passing.
        m_ortam.bekle = [this](int ms) { m_beklemeler << ms; };
        // Makes the kit folder but not the channel folders inside it, because some checks depend
        // on those being absent.
        QDir().mkpath(m_ortam.kitKlasoru);
    }
    void TearDown() override
    {
        // A sleeping copy would otherwise outlive the test. It is waited for before the delete, as
        // a QProcess should not be destroyed while its program runs.
        for (QProcess* p : m_surecler) {
            p->kill();
            p->waitForFinished(2000);
            delete p;
        }
    }

    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        // A missing file gives <yok>, which cannot be mistaken for an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
    }
    static void yaz(const QString& yol, const QByteArray& icerik, bool calistirilabilir = false)
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        // Closed before it is made executable and started: Linux refuses to run a file that is
        // still open for writing.
        f.close();
        if (calistirilabilir)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // A copy of /bin/sleep at that path, running.
    QProcess* uyuyan(const QString& yol)
    {
        // Copying gives the process an executable path of the test's choosing, which is what tells
        // kit programs from others. The 60 seconds of sleep are meant to outlast the test.
        QDir().mkpath(QFileInfo(yol).absolutePath());
        QFile::copy(QStringLiteral("/bin/sleep"), yol);
        QFile(yol).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        auto* p = new QProcess;
        p->start(yol, {QStringLiteral("60")});
        p->waitForStarted();
        // Handed over to TearDown, which ends and deletes it; callers must not delete the pointer.
        m_surecler << p;
        return p;
    }

    TempFolder m_tmp;
    KitOrtami m_ortam;
    QList<int> m_beklemeler;
    QList<QProcess*> m_surecler;
};

// Opening and query commands create the channel folder when needed. A close command has no one to
// reach without that folder, so it fails and creates nothing.
TEST_F(SorguKanaliTesti, CommandsAreWrittenPrivatelyAndCloseOnlyIntoAnExistingFolder)
{
    const SorguKanali kanal(m_ortam);
    EXPECT_FALSE(kanal.KapanisYaz());
    EXPECT_FALSE(QFileInfo::exists(kanal.klasor()));

    // The folder did not exist a moment ago, so this also shows that writing a query makes it.
    ASSERT_TRUE(kanal.SorguYaz(SorguYonu::Giris, {QStringLiteral("12345678901"), QStringLiteral("10987654321")}));
    EXPECT_EQ(oku(kanal.komutDosyasi()), altinDosya(QStringLiteral("kit_tc_giris.json")));
    ASSERT_TRUE(kanal.AcilisYaz());
    EXPECT_EQ(oku(kanal.komutDosyasi()), altinDosya(QStringLiteral("kit_open.json")));
    // No temporary file may be left beside the command after a write.
    EXPECT_FALSE(QFileInfo::exists(kanal.klasor() + QStringLiteral("/kontrolkomut.tmp")));
    // The same call that failed at the start succeeds now, because the folder is there.
    ASSERT_TRUE(kanal.KapanisYaz());
    EXPECT_EQ(oku(kanal.komutDosyasi()), altinDosya(QStringLiteral("kit_close.json")));

    struct stat bilgi {};
    ASSERT_EQ(::stat(QFile::encodeName(kanal.komutDosyasi()).constData(), &bilgi), 0);
    EXPECT_EQ(bilgi.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(kanal.klasor()).constData(), &bilgi), 0);
    EXPECT_EQ(bilgi.st_mode & 0777, 0700u);

    // The browser channel: its close makes only the kit folder, so without modernbw it fails.
    const TarayiciKanali tarayici(m_ortam);
    EXPECT_FALSE(tarayici.KapanisYaz());
    // An ordinary command creates modernbw, and after it the close goes through.
    ASSERT_TRUE(tarayici.KomutYaz(altinDosya(QStringLiteral("kit_istenayrilis.json"))));
    ASSERT_TRUE(tarayici.KapanisYaz());
    EXPECT_EQ(oku(tarayici.komutDosyasi()), altinDosya(QStringLiteral("kit_close.json")));
}

TEST_F(SorguKanaliTesti, ThePollGivesUpAtItsLimitWithoutTheEndMarker)
{
    const SorguKanali kanal(m_ortam);
    ASSERT_TRUE(KanalKlasoruHazirla(kanal.klasor()));
    // Well-formed JSON, but without the "end" mark after it, so it has to count as an answer still
    // being written.
    yaz(kanal.sonucDosyasi(), "[{\"tc\":\"12345678901\",\"sicil_no\":\"1\"}]");
    EXPECT_FALSE(kanal.SonucBekle(2000));
    // 2000 ms in steps of 500 ms makes four waits and then the poll gives up.
    EXPECT_EQ(m_beklemeler, (QList<int>{500, 500, 500, 500}));

    yaz(kanal.sonucDosyasi(), "[{\"tc\":\"1\"}\r\n]\"end\"");
    m_beklemeler.clear();
    const std::optional<QString> metin = kanal.SonucBekle(2000);
    ASSERT_TRUE(metin);
    // The line break inside the list is removed from the text handed back, while the end mark
    // stays.
    EXPECT_EQ(*metin, QStringLiteral("[{\"tc\":\"1\"}]\"end\""));
    // The file is looked at before the first wait, so a finished answer costs no delay.
    EXPECT_TRUE(m_beklemeler.isEmpty());
}

// Feeds the parser with texts and compares which rows are filled, in the order of the answers and
// not of the rows.
TEST(SorguSonuclari, AnswersFillTheTickedRowsTheyName)
{
    // Rows are named by their index from 0: row 1 has a trailing blank that must not prevent a
    // match, row 2 is not ticked, and row 3 is ticked but has no number.
    const std::vector<SorguSatiri> satirlar = {{QStringLiteral("11111111110"), true},
                                               {QStringLiteral("22222222220 "), true},
                                               {QStringLiteral("33333333330"), false},
                                               {QString(), true}};
    struct Durum {
        const char* ad;
        QString metin;
        std::vector<SorguCevabi> beklenen;
    };
    // Carries both an entry and an exit date, so it shows which of them a query direction picks.
    const QString a = QStringLiteral(R"({"tc":"11111111110","giris_tarihi":"02.09.2024","cikis_tarihi":"x",)"
                                     R"("evrak_tarihi":"01.09.2024","kod":"77","sicil_no":"1234567890123"})");
    // 1234567890123 has its last four characters moved to the front and becomes 0123123456789,
    // while nine characters stay as they are. An answer without sicil_no, or with it before tc,
    // gives nothing, but an empty sicil_no gives a result with sicilVar false. Two answers for one
    // row are both kept in order, so the later one can win. A value ends at its first inner colon:
    // "02.09.2024 10:30" leaves "02.09.2024 10".
    const Durum durumlar[] = {
        {"13 characters reordered", u'[' + a + QStringLiteral("]\"end\""),
         {{0, true, QStringLiteral("0123123456789"), QStringLiteral("02.09.2024"), QStringLiteral("01.09.2024"),
           QStringLiteral("77")}}},
        {"9 characters unchanged, no number is red",
         QStringLiteral(R"([{"tc":"22222222220","sicil_no":"123456789"},{"tc":"11111111110","sicil_no":""}])"),
         {{1, true, QStringLiteral("123456789"), {}, {}, {}}, {0, false, {}, {}, {}, {}}}},
        {"sicil_no before tc, an unticked row, no sicil_no",
         QStringLiteral(R"([{"sicil_no":"1","tc":"11111111110"},{"tc":"33333333330","sicil_no":"5"},{"tc":"11111111110"}])"),
         {}},
        {"a later duplicate comes after",
         QStringLiteral("[{\"tc\":\"11111111110\",\"sicil_no\":\"1\"},\r\n\t{\"tc\":\"11111111110\",\"sicil_no\":\"\"}]"),
         {{0, true, QStringLiteral("1"), {}, {}, {}}, {0, false, {}, {}, {}, {}}}},
        {"a colon inside a value cuts it",
         QStringLiteral(R"([{"tc":"11111111110","giris_tarihi":"02.09.2024 10:30","sicil_no":"9"}])"),
         {{0, true, QStringLiteral("9"), QStringLiteral("02.09.2024 10"), {}, {}}}},
    };
    for (const Durum& d : durumlar) {
        const auto cevaplar = SorguCevaplariniOku(d.metin, SorguYonu::Giris, satirlar);
        // An answer that names no usable row still gives a list, just an empty one. No list at all
        // is reserved for text that cannot be read as one.
        ASSERT_TRUE(cevaplar) << d.ad;
        // Stops here on a different length, because the loop below indexes both lists.
        ASSERT_EQ(cevaplar->size(), d.beklenen.size()) << d.ad;
        for (size_t i = 0; i < d.beklenen.size(); ++i) {
            const SorguCevabi& c = (*cevaplar)[i];
            const SorguCevabi& b = d.beklenen[i];
            EXPECT_EQ(c.satir, b.satir) << d.ad;
            EXPECT_EQ(c.sicilVar, b.sicilVar) << d.ad;
            EXPECT_EQ(c.sicilNo, b.sicilNo) << d.ad;
            EXPECT_EQ(c.tarih, b.tarih) << d.ad;
            EXPECT_EQ(c.evrakTarihi, b.evrakTarihi) << d.ad;
            EXPECT_EQ(c.evrakSayisi, b.evrakSayisi) << d.ad;
        }
    }
    // The exit query reads the exit date; text without a list changes nothing.
    const auto cikis = SorguCevaplariniOku(u'[' + a + u']', SorguYonu::Cikis, satirlar);
    ASSERT_TRUE(cikis && cikis->size() == 1);
    EXPECT_EQ(cikis->front().tarih, QStringLiteral("x"));
    // Without an opening bracket the result is nullopt and not an empty list, so a caller can tell
    // the two apart.
    EXPECT_FALSE(SorguCevaplariniOku(QStringLiteral("{\"tc\":\"1\"}\"end\""), SorguYonu::Giris, satirlar));

    // Index 3 is the ticked row without a number. The blank after the number in row 1 does not
    // make it invalid.
    EXPECT_EQ(GecersizTcSatiri(satirlar), std::optional<int>(3));
    // The ten-digit number is ignored because its row is not ticked, and the ticked one has eleven
    // digits once its blanks are trimmed.
    EXPECT_EQ(GecersizTcSatiri({{QStringLiteral("1234567890"), false}, {QStringLiteral(" 12345678901 "), true}}),
              std::nullopt);
}

// Uses a shell script as the kit program and runs the channel from start to parsed answer, with
// real processes and real waiting.
TEST_F(SorguKanaliTesti, AFakeKitAnswersInPiecesAndOnlyKitProcessesAreEnded)
{
    // A program of the same name outside the kit folder, and the kit's own driver.
    QProcess* disaridaki = uyuyan(m_tmp.file(QStringLiteral("baska/quenvira.exe")));
    // This one lies inside the kit folder, so starting the query program has to end it; the
    // process above has to survive although it bears the program's name.
    QProcess* surucu = uyuyan(m_ortam.kitDosyasi(QStringLiteral("ChromeDriver.exe")));

    const SorguKanali kanal(m_ortam);
    // Creates modernkontrol, which the script changes into, and leaves an opening command there
    // that the script must not take for its query.
    ASSERT_TRUE(kanal.AcilisYaz());
    QString hata;
    // The program file has not been written yet, so the start has to fail with a message instead
    // of silently.
    EXPECT_FALSE(kanal.SorguProgramiBaslat(&hata));
    EXPECT_TRUE(hata.startsWith(QStringLiteral("Çalıştırılacak dosya bulunamadı: ")));

    // The fake kit waits for the query command, then writes its answer in two pieces.
    const QString sonuc = kanal.sonucDosyasi();
    // Looks for tc_sorgula up to about 100 times, 0.1 seconds apart, and then gives up. The pause
    // of 0.7 seconds between the pieces is longer than one poll step of 500 ms, so the poll is
    // likely to meet half an answer and must go on waiting.
    const QByteArray betik = "#!/bin/sh\n"
                             "cd \"$(dirname \"$0\")/modernkontrol\" || exit 1\n"
                             "i=0; while ! grep -q tc_sorgula kontrolkomut.json; do i=$((i+1)); [ $i -gt 100 ] && exit 1; sleep 0.1; done\n"
                             "printf '[{\"tc\":\"11111111110\",\"giris_tarihi\":\"02.09.2024\",\\r\\n' > sonuclar.json\n"
                             "sleep 0.7\n"
                             "printf '\"evrak_tarihi\":\"01.09.2024\",\"kod\":\"5\",\"sicil_no\":\"1234567890123\"}]\\r\\n\"end\"' >> sonuclar.json\n";
    yaz(m_ortam.kitDosyasi(QStringLiteral("QUENVIRA.EXE")), betik, true);
    ASSERT_TRUE(kanal.SorguProgramiBaslat(&hata)) << hata.toStdString();
    // Waiting here gives the driver time to go down. The other process is checked afterwards, when
    // the ending of kit programs is over.
    EXPECT_TRUE(surucu->waitForFinished(5000));
    EXPECT_EQ(disaridaki->state(), QProcess::Running);

    KitOrtami bekleyen = m_ortam;
    // Real sleeping is needed now: with the recording version the poll would use up its limit at
    // once, before the script had written anything.
    bekleyen.bekle = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    const SorguKanali gercek(bekleyen);
    // The query is written after the program has started, since the script waits for this very
    // command.
    ASSERT_TRUE(gercek.SorguYaz(SorguYonu::Giris, {QStringLiteral("11111111110")}));
    const std::optional<QString> metin = gercek.SonucBekle(20000);
    ASSERT_TRUE(metin);
    const auto cevaplar = SorguCevaplariniOku(*metin, SorguYonu::Giris, {{QStringLiteral("11111111110"), true}});
    ASSERT_TRUE(cevaplar && cevaplar->size() == 1);
    // The number comes from the second piece and the student from the first, so both halves were
    // joined before parsing.
    EXPECT_EQ(cevaplar->front().sicilNo, QStringLiteral("0123123456789"));
    EXPECT_EQ(cevaplar->front().evrakSayisi, QStringLiteral("5"));
}

} // namespace
} // namespace nuvri::test
