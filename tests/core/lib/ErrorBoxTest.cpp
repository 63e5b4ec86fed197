/*
 * Shows the general error box through scripted dialogs and follows what happens after the answer:
 * the program either goes on or runs its shutdown hooks and ends. A recording handler stands in
 * for the real end of the process, so exit codes can be compared and the test goes on. Hooks and
 * handler are global, so the fixture sets them up and clears them round each test. The last test
 * calls the shutdown directly, with hooks that fail.
 */
#include "core/lib/ErrorBox.h"

#include "core/lib/Shutdown.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <stdexcept>
#include <vector>

namespace nuvri {
namespace {

// sonlanma collects the exit codes and olaylar the order in which the hooks ran.
class ErrorBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Hooks are kept outside the fixture, so those left by an earlier test must go before new
        // ones are added.
        ShutdownHooklariniTemizle();
        setTerminateHandler([this](int kod) { sonlanma.push_back(kod); });
        ShutdownHookEkle([this] { olaylar.push_back(QStringLiteral("veritabanlari kapandi")); });
        ShutdownHookEkle([this] { olaylar.push_back(QStringLiteral("islemler geri alindi")); });
    }
    void TearDown() override
    {
        ShutdownHooklariniTemizle();
        // The handler and the hooks hold a pointer to this fixture and must not outlive it.
        setTerminateHandler({});
    }

    ui::ScriptedDialogs d;
    // Declared after d, which it refers to, so it is destroyed first.
    ui::ScopedDialogs kullan{d};
    std::vector<int> sonlanma;
    std::vector<QString> olaylar;
};

TEST_F(ErrorBoxTest, ShowsTheTextLinesTitleAndButtons)
{
    const QString eskiAd = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Nuvri"));
    GenelHataMesaji(3021, QStringLiteral("Geçerli kayıt yok."), QStringLiteral("cmdKaydet_Click"),
                    true);
    // The name is put back before the checks, because a failed ASSERT leaves the test at once.
    QCoreApplication::setApplicationName(eskiAd);

    ASSERT_EQ(d.messages().size(), 1);
    const ui::Message& m = d.lastMessage().message;
    EXPECT_EQ(m.text, QStringLiteral(" HATA OLUSAN \n"
                                     "\n"
                                     " Program Adi    : Nuvri\n"
                                     " Rutin Adi      : cmdKaydet_Click\n"
                                     " Hata Kodu      : 3021\n"
                                     " Hata Aciklamasi: \n"
                                     "Geçerli kayıt yok.\n"));
    EXPECT_EQ(m.title, QStringLiteral("Genel HATA"));
    EXPECT_EQ(m.buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(m.icon, ui::Icon::Critical);
    EXPECT_EQ(m.defaultButton, 1);
}

// With a flag passed, true or false, OK lets the program go on. Cancel ends it with or without a
// flag, and so does OK without one.
TEST_F(ErrorBoxTest, OkReturnsOnlyWhenTheContinueFlagWasPassed)
{
    struct Case {
        const char* ad;
        std::optional<bool> devam;
        ui::Answer cevap;
        bool sonlanir;
    };
    const Case cases[] = {
        {"flag True, OK", true, ui::Answer::Ok, false},
        {"flag False, OK", false, ui::Answer::Ok, false},  // its presence decides
        {"no flag, OK", std::nullopt, ui::Answer::Ok, true},
        {"flag True, Cancel", true, ui::Answer::Cancel, true},
        {"no flag, Cancel", std::nullopt, ui::Answer::Cancel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        sonlanma.clear();
        olaylar.clear();
        // A row that ends the program uses up its hooks, so each row registers them again.
        ShutdownHooklariniTemizle();
        ShutdownHookEkle([this] { olaylar.push_back(QStringLiteral("veritabanlari kapandi")); });
        ShutdownHookEkle([this] { olaylar.push_back(QStringLiteral("islemler geri alindi")); });

        d.queueAnswer(c.cevap);
        GenelHataMesaji2(5, QStringLiteral("Hata"), QStringLiteral("Form_Load"), c.devam);
        if (c.sonlanir) {
            EXPECT_EQ(sonlanma, std::vector<int>{HataIleSonlanmaKodu});
            // Last registered first: transactions are rolled back before the databases close.
            EXPECT_EQ(olaylar, (std::vector<QString>{QStringLiteral("islemler geri alindi"),
                                                     QStringLiteral("veritabanlari kapandi")}));
        } else {
            EXPECT_TRUE(sonlanma.empty());
            EXPECT_TRUE(olaylar.empty());
        }
    }
}

TEST_F(ErrorBoxTest, TheHourglassIsGoneBeforeTheBoxShows)
{
    // Two levels deep, so ending just one level of the busy state would leave a depth of 1.
    d.beginBusy();
    d.beginBusy();
    GenelHataMesaji(1, QStringLiteral("x"), QStringLiteral("y"), true);
    EXPECT_EQ(d.busyDepth(), 0);
    const qsizetype reset = d.calls().indexOf(QStringLiteral("resetBusy"));
    const qsizetype kutu = d.calls().indexOf(QStringLiteral("message: Genel HATA"));
    // A missing entry has index -1, which would pass the comparison below, so it is ruled out
    // first.
    ASSERT_GE(reset, 0);
    EXPECT_LT(reset, kutu);
}

// Hooks run last to first: the one with the error box, then the one that throws, then the counter.
// A count of 1 shows that neither failure stopped the rest.
TEST_F(ErrorBoxTest, ShutdownRunsEveryHookOnceEvenWhenOneFails)
{
    ShutdownHooklariniTemizle();
    int kapanan = 0;
    ShutdownHookEkle([&kapanan] { ++kapanan; });
    ShutdownHookEkle([] { throw std::runtime_error("kilitli veritabanı"); });
    // A hook that fails into the error box must not start a second shutdown.
    ShutdownHookEkle(
        [] { GenelHataMesaji(0, QStringLiteral("iç hata"), QStringLiteral("kapanis")); });

    ProgramiSonlandir(0);
    EXPECT_EQ(kapanan, 1);
    // A single code, 0, from the outer call: the box opened inside a hook has no continue flag but
    // must not add its own exit code.
    EXPECT_EQ(sonlanma, std::vector<int>{0});
    EXPECT_EQ(d.messages().size(), 1);

    ProgramiSonlandir(0);  // the hooks have run; nothing runs twice
    EXPECT_EQ(kapanan, 1);
}

}  // namespace
}  // namespace nuvri
