// The new-version notice: the version numbers, the page's package names, a page that cannot
// be read, and the label filled after the main window's load has gone on.
#include "core/lib/IniFiles.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/surum/SurumDenetimi.h"
#include "maintenance/surum/SurumKaydi.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>

namespace nuvri::surum {
namespace {

// The checks go from the inside out: version texts become numbers, the numbers pick a package from
// the page, the result becomes a notice, and the notice reaches a label. The page comes from a
// local HTTP server whose answer, status and delay each test sets. VersiyonNotu and SonVersiyonBul
// take their settings as an argument and return when they are done, while the label functions
// return at once and fill the label later, so those tests must write the settings to the ini file
// and let events run.
TEST(VersiyonSayisi, PartsCountInHundreds)
{
    // Each part is added after multiplying what came before by 100: 5.4.20 gives 5, then 504, then
    // 50420. The last row gives 2147483647, the largest 32-bit signed number.
    const struct {
        const char* surum;
        qint64 sayi;
    } durumlar[] = {
        {"5.4.20", 50420},
        {"", 0},
        {"5.4.9", 50409},
        {"5.5.0", 50500},
        {"5.4.100", 50500},  // a part of 100 runs into the next one
        {"5.4.20b", 50420},  // a part's leading number
        {"21.47.48.36.47", 2147483647},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.surum);
        EXPECT_EQ(VersiyonSayisi(QString::fromUtf8(d.surum)), std::optional<qint32>(qint32(d.sayi)));
    }
    // What does not fit in the number is refused, never wrapped round.
    for (const char* tasan : {"99999999999999999", "21.47.48.36.48", "5.99999999999999999.1", "1.2.3.4.5.6"}) {
        SCOPED_TRACE(tasan);
        // 21.47.48.36.48 is one past the limit, and 1.2.3.4.5.6 would come to 10203040506.
        EXPECT_EQ(VersiyonSayisi(QString::fromUtf8(tasan)), std::nullopt);
        // A version without a number is not older than another, nor is another older than it, so
        // it cannot lead to an update.
        EXPECT_FALSE(VersiyonEskiMi(QStringLiteral("5.4.20"), QString::fromUtf8(tasan)));
        EXPECT_FALSE(VersiyonEskiMi(QString::fromUtf8(tasan), QStringLiteral("5.4.20")));
    }
    EXPECT_TRUE(VersiyonEskiMi(QStringLiteral("5.4.99"), QStringLiteral("5.5.0")));
    // 50409 against 50421; compared as text, 9 would come after 21.
    EXPECT_TRUE(VersiyonEskiMi(QStringLiteral("5.4.9"), QStringLiteral("5.4.21")));
    // Both come to 50500, so neither is older.
    EXPECT_FALSE(VersiyonEskiMi(QStringLiteral("5.4.100"), QStringLiteral("5.5.0")));
    EXPECT_FALSE(VersiyonEskiMi(QStringLiteral("5.4.20"), QStringLiteral("5.4.20")));
}

class VersiyonSayfasi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sunucu.ok()) << m_sunucu.error().toStdString();
        oturum() = OturumBilgisi();
        CalismaBaglamiKur(m_tmp.file(QStringLiteral("kok")));
        m_ayarlar.sayfaAdresi = m_sunucu.url(QStringLiteral("/yeniversiyon/yeniversiyon.html"));
        // A short limit, so the tests with a silent server end quickly.
        m_ayarlar.sure = std::chrono::seconds(1);
    }
    void TearDown() override
    {
        MenuIslemleriniTemizle();
        oturum() = OturumBilgisi();
    }

    // The label functions get no settings from their caller, so the values of m_ayarlar are
    // written where the program looks for them.
    void ayarlariYaz() const
    {
        const QString ini = oturum().gProgramYolu + QStringLiteral("/Nuvri.ini");
        ASSERT_TRUE(IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("VersiyonSayfasi"), m_ayarlar.sayfaAdresi));
        ASSERT_TRUE(IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("VersiyonSuresi"), QStringLiteral("1")));
    }

    // Lets the events run until the label has a text or the time is up.
    static QString bekleVeOku(QLabel& etiket, int ms = 10000)
    {
        // The text arrives through the event loop, so sleeping here would keep it from being set.
        // The wait ends at the first text, so the label must be empty when it begins.
        QDeadlineTimer sinir(ms);
        while (etiket.text().isEmpty() && !sinir.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return etiket.text();
    }

    test::TempFolder m_tmp;
    test::LocalHttpServer m_sunucu{m_tmp.file(QStringLiteral("sunucu"))};
    SurumAyarlari m_ayarlar;
};

TEST_F(VersiyonSayfasi, TheNoticeNamesTheNewestPackage)
{
    // The two rows with 5.4.9 and 5.4.21 swap the order, so the newest must win by its number and
    // not by its place. A page that cannot be used gives the same notice as a server that cannot
    // be reached. The row without package names shows that both the capital N and the .rar ending
    // count.
    const struct {
        const char* neden;
        QByteArray sayfa;
        int durum;
        const char* not_;
    } durumlar[] = {
        {"the same version", "<a href=\"Nuvri_5_4_20.rar\">Nuvri_5_4_20.rar</a>", 200, "Program güncel (5.4.20)"},
        {"newer last", "Nuvri_5_4_9.rar<br>Nuvri_5_4_21.rar", 200, "Yeni versiyon: 5.4.21"},
        {"newer first", "Nuvri_5_4_21.rar<br>Nuvri_5_4_9.rar", 200, "Yeni versiyon: 5.4.21"},
        {"an older one only", "Nuvri_5_3_99.rar", 200, "Program güncel (5.4.20)"},
        {"not found", "Nuvri_5_4_21.rar", 404, "Sunucuya ulaşılamıyor"},
        {"no package names", "<html>Nuvri_5_4_21.zip nuvri_5_4_21.rar</html>", 200, "Sunucuya ulaşılamıyor"},
        {"an empty page", "", 200, "Sunucuya ulaşılamıyor"},
        // A number past the version number's range is an error of the page.
        {"a package number that does not fit", "Nuvri_5_4_21.rar Nuvri_99999999999999999_0_0.rar", 200,
         "Sunucuya ulaşılamıyor"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.neden);
        m_sunucu.setAnswer(d.sayfa, d.durum);
        EXPECT_EQ(VersiyonNotu(m_ayarlar, QStringLiteral("5.4.20")), QString::fromUtf8(d.not_));
    }
    ASSERT_FALSE(m_sunucu.requests().isEmpty());
    EXPECT_EQ(m_sunucu.requests().last().value(QStringLiteral("path")).toString(),
              QStringLiteral("/yeniversiyon/yeniversiyon.html"));
}

TEST_F(VersiyonSayfasi, OfEqualNumbersTheFirstIsKept)
{
    m_sunucu.setAnswer("Nuvri_5_4_100.rar Nuvri_5_5_0.rar");
    BulunanSurum bulunan;
    // Both names come to 50500, so a later package replaces the found one when its number is
    // larger, not when it is equal.
    ASSERT_TRUE(SonVersiyonBul(m_ayarlar, bulunan));
    EXPECT_EQ(bulunan.dosyaAdi, QStringLiteral("Nuvri_5_4_100.rar"));
    EXPECT_EQ(bulunan.surum, QStringLiteral("5.4.100"));
}

TEST_F(VersiyonSayfasi, AServerThatStaysSilentIsGivenUpAtTheLimit)
{
    m_sunucu.setAnswer("Nuvri_5_4_21.rar");
    // The server waits 30 seconds and the limit is one, so a result within five seconds shows that
    // the limit ended the wait.
    m_sunucu.setDelay(30);
    QElapsedTimer sure;
    sure.start();
    EXPECT_EQ(VersiyonNotu(m_ayarlar, QStringLiteral("5.4.20")), QStringLiteral("Sunucuya ulaşılamıyor"));
    EXPECT_LT(sure.elapsed(), 5000);
}

TEST_F(VersiyonSayfasi, TheLoadGoesOnWhileThePageIsAwaited)
{
    // Registered as the program registers it, called as the main window's load calls it.
    SurumIslemleriniKaydet();
    ayarlariYaz();
    m_sunucu.setAnswer("Nuvri_5_4_21.rar");
    m_sunucu.setDelay(30);
    QLabel etiket;
    QElapsedTimer sure;
    sure.start();
    VersiyonEtiketiniYaz(&etiket, ProgramSurumu());
    // A call that waited for the silent page would take the full limit of one second, so 900 ms
    // tells the two apart.
    EXPECT_LT(sure.elapsed(), 900) << "the load waited for the page";
    EXPECT_EQ(etiket.text(), QString());
    EXPECT_EQ(bekleVeOku(etiket), QStringLiteral("Sunucuya ulaşılamıyor"));
    EXPECT_LT(sure.elapsed(), 5000);

    m_sunucu.setDelay(0);
    // The label still holds the earlier notice. The call has to empty it, or bekleVeOku would
    // return the old text at once.
    VersiyonEtiketiniYaz(&etiket, ProgramSurumu());
    EXPECT_EQ(bekleVeOku(etiket), QStringLiteral("Yeni versiyon: 5.4.21"));
}

TEST_F(VersiyonSayfasi, ALabelGoneBeforeTheAnswerIsLeftAlone)
{
    ayarlariYaz();
    m_sunucu.setAnswer("Nuvri_5_4_21.rar");
    m_sunucu.setDelay(0.3);
    auto* etiket = new QLabel;
    VersiyonEtiketiYaz(etiket, QStringLiteral("5.4.20"));
    // Deleted while its request is still waiting for the delayed answer.
    delete etiket;
    QLabel baska;
    VersiyonEtiketiYaz(&baska, QStringLiteral("5.4.20"));
    // Waiting for the second label keeps events running over the time the first answer is due, so
    // a write to the deleted label would happen within this test.
    EXPECT_EQ(bekleVeOku(baska), QStringLiteral("Yeni versiyon: 5.4.21"));
}

TEST_F(VersiyonSayfasi, WithoutAnAddressNothingIsAsked)
{
    // The label starts with a text, so an empty one at the end shows that it was cleared.
    // ayarlariYaz is not called, so no address is set.
    QLabel etiket(QStringLiteral("eski"));
    VersiyonEtiketiYaz(&etiket, QStringLiteral("5.4.20"));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(etiket.text(), QString());
    EXPECT_TRUE(m_sunucu.requests().isEmpty());
}

TEST(VersiyonNoktala, FirstThreeCharacters)
{
    // The fourth character is dropped: 5420 gives 5.4.2. Fewer than three characters give 0.0.0.
    EXPECT_EQ(VersiyonNoktala(QStringLiteral("5420")), QStringLiteral("5.4.2"));
    EXPECT_EQ(VersiyonNoktala(QStringLiteral("54")), QStringLiteral("0.0.0"));
}

}  // namespace
}  // namespace nuvri::surum
