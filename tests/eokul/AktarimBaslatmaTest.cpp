// Starting the transfer program: its arguments and environment, a second request while one
// runs, a copy already running (ended only from the install folder), a program that never
// shows up, and the attendance-kind window of item 129.
#include "tests/eokul/EOkulTestOrtami.h"

#include "eokul/AktarimProgrami.h"
#include "eokul/Frm_devamsizTipisec.h"
#include "platform/proc/Process.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace nuvri::test {
namespace {

// Installed and offered versions are both 1 here, so the update step has nothing to fetch unless a
// test changes the list. The fake program records its starts, arguments, environment and child,
// and the helpers read that record back.
class EOkulBaslatma : public EOkulTesti {
protected:
    void SetUp() override
    {
        EOkulTesti::SetUp();
        kurulu({{QStringLiteral("UI.exe"), QStringLiteral("1")}});
        sunucuListesi(QStringLiteral("bir"), {{QStringLiteral("UI.exe"), QStringLiteral("1")}});
        sahteProgramKoy();
    }

    // The arguments and environment of each start, in order.
    QList<QStringList> baslatmalar(const QString& klasor = {}) const
    {
        // A "start " line opens a new group, later lines join the last group, and "child " lines
        // are left out. For example start, arg a, child 9, start, arg b gives two groups, {arg a}
        // and {arg b}. Lines before the first start are dropped.
        QList<QStringList> liste;
        for (const QString& satir : kayit(klasor)) {
            if (satir.startsWith(QStringLiteral("start ")))
                liste.append(QStringList());
            else if (!satir.startsWith(QStringLiteral("child ")) && !liste.isEmpty())
                liste.last() << satir;
        }
        return liste;
    }
    QStringList beklenen(const QString& sayfa) const
    {
        // Lists are compared whole, so the order counts: arguments first, then environment. The
        // folder is read at the time of the call, so after a move this expects the new one.
        return {QStringLiteral("arg --app-dir=") + m_ortam.kurulumKlasoru, QStringLiteral("arg --nuvri"),
                QStringLiteral("arg --open=") + sayfa, QStringLiteral("env NUVRI_ROOT=") + m_tmp.file(QStringLiteral("kok")),
                QStringLiteral("env NUVRI_OKUL_NO=3"), QStringLiteral("env NUVRI_DERS_YILI=2024-2025")};
    }
    // Starts the program of that folder as if someone had started it; its id and its child's.
    std::pair<qint64, qint64> onceden(const QString& klasor)
    {
        // Both ids stay 0 if the start fails or no child is recorded. If the folder's record holds
        // several children the last one wins, so call this once for each folder.
        qint64 pid = 0;
        EXPECT_TRUE(proc::startDetached(klasor + QStringLiteral("/UI.exe"), {}, {}, &pid));
        sonradanBitir(pid);
        qint64 cocuk = 0;
        for (const QString& satir : kayit(klasor))
            if (satir.startsWith(QStringLiteral("child ")))
                cocuk = satir.mid(6).toLongLong();
        sonradanBitir(cocuk);
        return {pid, cocuk};
    }
};

TEST_F(EOkulBaslatma, StartsWithSeparateArgumentsAndTheContextInItsEnvironment)
{
    // A folder name with a blank and quotes stays one argument.
    const QString kurulu = m_ortam.kurulumKlasoru;
    // The blank and both kinds of quote would split or break the path if the arguments were joined
    // into one command line. The old path was saved above because the rename still needs it, and
    // the new parent folder must exist before the rename.
    m_ortam.anaKlasor = m_tmp.file(QStringLiteral("veri 'x\" y/Eokul_Aktarim"));
    m_ortam.kurulumKlasoru = m_ortam.anaKlasor + QStringLiteral("/Zoduzar_Urazoroz");
    QDir().mkpath(m_ortam.anaKlasor);
    ASSERT_TRUE(QDir().rename(kurulu, m_ortam.kurulumKlasoru));

    eokul::AktarimProgramiAc(m_ortam, QStringLiteral("pageone"));

    EXPECT_EQ(baslatmalar(), QList<QStringList>{beklenen(QStringLiteral("pageone"))});
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Güncelleme tamamlandı! (0 dosya güncellendi)")});
    EXPECT_FALSE(m_dialoglar.progressVisible());
    // The running program is found by its name in another letter case too.
    EXPECT_TRUE(eokul::IslemCalisiyorMu(m_ortam, QStringLiteral("ui.EXE")));
}

TEST_F(EOkulBaslatma, AnUpdatedProgramStartsAndASecondRequestMeanwhileReturnsAtOnce)
{
    // The server now offers version 2 against the installed 1, so one file is updated and the
    // version file ends up with "2".
    sunucuListesi(QStringLiteral("bir"), {{QStringLiteral("UI.exe"), QStringLiteral("2")}});
    // Packed without the permission to run it, as an archive made elsewhere may be.
    yayinla(QStringLiteral("bir"), QStringLiteral("UI.zip"), {ArchiveEntry::file(QStringLiteral("UI.exe"), oku(QStringLiteral(NUVRI_SAHTE_UI)), 0644)});
    QFile::remove(kurulum(QStringLiteral("UI.exe")));
    // This content is no program, so the start recorded below can only come from the file in the
    // archive, which the update must have made executable.
    yaz(kurulum(QStringLiteral("UI.exe")), "eski");
    // The update waits for the old program to end: another request comes in meanwhile.
    bool ikinciDondu = false;
    // Runs inside the first call's wait, so the second request is nested in the first. It must
    // come back without a start or a message of its own: below there is one start, for pageone,
    // and one message.
    m_beklerken = [&] {
        eokul::AktarimProgramiAc(m_ortam, QStringLiteral("pagefour"));
        ikinciDondu = true;
    };

    eokul::AktarimProgramiAc(m_ortam, QStringLiteral("pageone"));

    EXPECT_TRUE(ikinciDondu);
    EXPECT_EQ(baslatmalar(), QList<QStringList>{beklenen(QStringLiteral("pageone"))});
    EXPECT_EQ(oku(m_ortam.surumDosyasi()), QByteArray("{\n    \"UI.exe\": \"2\"\n}\n"));
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Güncelleme tamamlandı! (1 dosya güncellendi)")});

    // Once it has returned, the next request is served again (the program runs: answer No).
    m_dialoglar.clear();
    m_dialoglar.queueAnswer(ui::Answer::Ok);  // the update's message
    // Answers are used in the order the messages appear: the update's message takes the first and
    // the question about the running program the second. That is also why the question is at index
    // 1.
    m_dialoglar.queueAnswer(ui::Answer::No);
    eokul::AktarimProgramiAc(m_ortam, QStringLiteral("pagefour"));
    EXPECT_EQ(mesajlar().value(1), QStringLiteral("Aktarım Programı zaten açık. Yeniden başlatılsın mı?"));
}

TEST_F(EOkulBaslatma, ARunningCopyIsKeptOnNoAndEndedWithItsChildrenOnYes)
{
    // Two programs with the same file name run from different folders; only the one in the install
    // folder may be ended.
    const auto [eski, eskiCocuk] = onceden(m_ortam.kurulumKlasoru);
    const QString baska = m_tmp.file(QStringLiteral("baska"));
    sahteProgramKoy(baska);
    const auto [yabanci, yabanciCocuk] = onceden(baska);

    m_dialoglar.queueAnswer(ui::Answer::Ok);  // the update's message
    m_dialoglar.queueAnswer(ui::Answer::No);
    eokul::AktarimProgramiAc(m_ortam, QStringLiteral("pageone"));
    const auto& soru = m_dialoglar.lastMessage().message;
    EXPECT_EQ(soru.text, QStringLiteral("Aktarım Programı zaten açık. Yeniden başlatılsın mı?"));
    EXPECT_EQ(soru.title, QStringLiteral("Aktarım Programı"));
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNo);
    // The second button is No, so simply confirming the question keeps the running copy.
    EXPECT_EQ(soru.defaultButton, 2);
    // The one start is the copy started beforehand, so answering No started nothing.
    EXPECT_EQ(baslatmalar().size(), 1);
    EXPECT_TRUE(proc::isRunning(eski));

    m_dialoglar.clear();
    m_dialoglar.queueAnswer(ui::Answer::Ok);  // the update's message
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    eokul::AktarimProgramiAc(m_ortam, QStringLiteral("pageone"));

    EXPECT_TRUE(bitti(eski));
    // Ending a process does not by itself end its children, so the child is checked separately.
    EXPECT_TRUE(bitti(eskiCocuk)) << "the program's child outlived it";
    EXPECT_TRUE(proc::isRunning(yabanci)) << "a program of the same name elsewhere was ended";
    EXPECT_TRUE(proc::isRunning(yabanciCocuk));
    const QList<QStringList> liste = baslatmalar();
    // The first entry is the copy started beforehand, the second the one started after Yes.
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[1], beklenen(QStringLiteral("pageone")));
    EXPECT_TRUE(logSatirlari().contains(QStringLiteral("TASKKILL: UI.exe (%1) süreçler: %2,%3")
                                            .arg(m_ortam.kurulumKlasoru).arg(eski).arg(eskiCocuk)));
}

TEST_F(EOkulBaslatma, AHeldUpdateLockStillLetsTheProgramStart)
{
    yaz(m_ortam.kilitDosyasi(), "1");
    QFile kilit(m_ortam.kilitDosyasi());
    ASSERT_TRUE(kilit.open(QIODevice::ReadWrite));
    // The lock is made 600 seconds old by the environment's clock and must still count as held.
    // The file has to be open for its time to be set.
    ASSERT_TRUE(kilit.setFileTime(m_ortam.saat().addSecs(-600), QFileDevice::FileModificationTime));
    kilit.close();

    eokul::AktarimProgramiAc(m_ortam, QStringLiteral("pageone"));

    // The update gives up with this message but the start goes on, and the lock file stays because
    // this call did not take it.
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Güncelleme zaten çalışıyor olabilir. Biraz sonra tekrar deneyin.")});
    EXPECT_EQ(baslatmalar(), QList<QStringList>{beklenen(QStringLiteral("pageone"))});
    EXPECT_TRUE(QFileInfo::exists(m_ortam.kilitDosyasi()));
}

TEST_F(EOkulBaslatma, AProgramThatNeverShowsUpEndsTheWaitWithAWarning)
{
    QFile::remove(kurulum(QStringLiteral("UI.exe")));
    // The script ends at once, so the start itself succeeds but no running UI.exe is ever found.
    yaz(kurulum(QStringLiteral("UI.exe")), shellScript("exit 0\n"));
    QFile::setPermissions(kurulum(QStringLiteral("UI.exe")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Keeps the wait short, as this test has to sit through all of it.
    m_ortam.baslamaSuresi = 1;

    eokul::AktarimProgramiAc(m_ortam, QStringLiteral("pageone"));

    EXPECT_EQ(mesajlar().value(1), QStringLiteral("UI.exe belirlenen sürede başlamadı."));
    EXPECT_EQ(m_dialoglar.lastMessage().message.icon, ui::Icon::Warning);
    EXPECT_FALSE(m_dialoglar.progressVisible());
    EXPECT_EQ(m_dialoglar.progressMaximum(), 50);
    EXPECT_TRUE(m_beklemeler.contains(150));

    // Missing altogether: told with its path, nothing waited for.
    m_dialoglar.clear();
    QFile::remove(kurulum(QStringLiteral("UI.exe")));
    eokul::AktarimProgramiAc(m_ortam, QStringLiteral("pageone"));
    // The update's message still comes first, and the update does not put the removed file back,
    // so the start finds it missing.
    EXPECT_EQ(mesajlar().value(1), QStringLiteral("Aktarım Programı dosyası bulunamadı!\n\n") + kurulum(QStringLiteral("UI.exe")));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Hata"));
}

TEST_F(EOkulBaslatma, TheAttendanceKindWindowStartsOnItsPages)
{
    // The window only reports the chosen page to the function it is given; the test passes one
    // that starts the program in its own environment.
    eokul::Frm_devamsizTipisec pencere(nullptr, [this](const QString& sayfa) { eokul::AktarimProgramiAc(m_ortam, sayfa); });
    EXPECT_EQ(pencere.windowTitle(), QStringLiteral("Devamsızlık Türünü Seç"));
    pencere.show();
    pencere.cmd_isletme()->click();
    EXPECT_FALSE(pencere.isVisible());
    EXPECT_EQ(pencere.result(), QDialog::Accepted);

    eokul::Frm_devamsizTipisec ikinci(nullptr, [this](const QString& sayfa) { eokul::AktarimProgramiAc(m_ortam, sayfa); });
    // The program started by the first window is still running, so the second click leads to the
    // question, and only Yes gives the second start checked below.
    m_dialoglar.queueAnswer(ui::Answer::Ok);  // the update's message
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    ikinci.cmd_okul()->click();

    const QList<QStringList> liste = baslatmalar();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0], beklenen(QStringLiteral("pagethree")));
    EXPECT_EQ(liste[1], beklenen(QStringLiteral("pagefour")));
}

}  // namespace
}  // namespace nuvri::test
