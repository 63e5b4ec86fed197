// The folder pickers over a temporary folder tree.
#include "core/lib/YardimciSonuclar.h"
#include "core/pickers/Frm_KlasorSec.h"
#include "core/pickers/KlasorSecimi.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/core/pickers/SecimTestDestegi.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

using namespace nuvri;

namespace {

class KlasorSecimiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& ad : {QStringLiteral("İş"), QStringLiteral("Deneme"), QStringLiteral("ılık"),
                                  QStringLiteral("Çalışma"), QStringLiteral("cilt")})
            ASSERT_TRUE(QDir(m_klasor.path()).mkpath(ad));
        ASSERT_TRUE(QDir(m_klasor.path()).mkpath(QStringLiteral("Deneme/Alt")));
        // A stale choice, non-empty so that the check for an empty value while the window is open
        // proves something.
        yardimciSonuclar().gSecilenKlasor = QStringLiteral("/eski/secim");
    }

    // The folders the list shows inside `klasor`, by name.
    static QStringList icindekiler(const QListWidget& liste, const QString& klasor)
    {
        QStringList adlar;
        for (int i = 0; i < liste.count(); ++i) {
            const QString yol = liste.item(i)->data(Qt::UserRole).toString();
            // Keeps direct children only, so entries for parent folders and for `klasor` itself
            // drop out. The second condition matters at a root, whose own parent path is itself.
            if (QFileInfo(yol).absolutePath() == klasor && yol != klasor)
                adlar.append(QFileInfo(yol).fileName());
        }
        return adlar;
    }

    test::TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    // Declared after m_dialoglar because it refers to it: members are destroyed in reverse order,
    // so the scope ends first.
    ui::ScopedDialogs m_kapsam{m_dialoglar};
};

TEST_F(KlasorSecimiTest, TheFolderListShowsTheFoldersInsideInTurkishOrder)
{
    // Case is ignored and ç follows c, ı precedes i. Sorting by character code would give Deneme,
    // cilt, Çalışma, İş, ılık instead. The nested Alt must not appear.
    EXPECT_EQ(AltKlasorler(m_klasor.path()),
              QStringList({m_klasor.file(QStringLiteral("cilt")), m_klasor.file(QStringLiteral("Çalışma")),
                           m_klasor.file(QStringLiteral("Deneme")), m_klasor.file(QStringLiteral("ılık")),
                           m_klasor.file(QStringLiteral("İş"))}));
    Frm_KlasorSec p;
    p.setKlasor(m_klasor.path());
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Çalışma Yolu"));
    EXPECT_EQ(icindekiler(*p.Dir1(), m_klasor.path()),
              QStringList({QStringLiteral("cilt"), QStringLiteral("Çalışma"), QStringLiteral("Deneme"),
                           QStringLiteral("ılık"), QStringLiteral("İş")}));
}

TEST_F(KlasorSecimiTest, OkLeavesTheOpenFolderAndAnyOtherCloseLeavesNothing)
{
    Frm_Klasor_Sec p;
    p.setKlasor(m_klasor.path());
    // The callback has to be in place before exec(), which blocks until the window closes.
    test::ModalIcinde<Frm_Klasor_Sec>([](Frm_Klasor_Sec& w) {
        // The old choice is forgotten as the window opens.
        EXPECT_TRUE(yardimciSonuclar().gSecilenKlasor.isEmpty());
        for (int i = 0; i < w.Dir1()->count(); ++i)
            if (w.Dir1()->item(i)->text().trimmed() == QLatin1String("Deneme"))
                Q_EMIT w.Dir1()->itemActivated(w.Dir1()->item(i));
        w.Command1()->click();
    });
    EXPECT_EQ(p.exec(), QDialog::Accepted);
    EXPECT_EQ(yardimciSonuclar().gSecilenKlasor, m_klasor.file(QStringLiteral("Deneme")));
    EXPECT_EQ(icindekiler(*p.Dir1(), m_klasor.file(QStringLiteral("Deneme"))), QStringList({QStringLiteral("Alt")}));

    // The same window is opened again while gSecilenKlasor still holds Deneme, so an empty value
    // afterwards shows that nothing survives a cancelled run.
    test::ModalIcinde<Frm_Klasor_Sec>([](Frm_Klasor_Sec& w) { w.reject(); });
    EXPECT_EQ(p.exec(), QDialog::Rejected);
    EXPECT_TRUE(yardimciSonuclar().gSecilenKlasor.isEmpty());
}

TEST_F(KlasorSecimiTest, ADriveThatIsNotReadyIsReportedAndThePreviousDriveComesBack)
{
    const QString yok = m_klasor.file(QStringLiteral("takili-degil"));
    Frm_KlasorSec p;
    p.setSurucular({QStringLiteral("/"), yok, m_klasor.path()});
    p.setKlasor(m_klasor.file(QStringLiteral("İş")));
    // İş lies under both "/" and the temporary folder; the nearer of the two must become the
    // current drive.
    p.FormuYukle();
    const QString onceki = p.Drive1()->currentText();
    ASSERT_EQ(onceki, m_klasor.path());

    p.Drive1()->setCurrentIndex(1);
    // The handler is called by hand with the new index, and the two steps together must give one
    // message.
    p.SurucuDegisti(1);
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Sürücüye disketin takılı olup olmadığını kontrol ediniz."));
    EXPECT_EQ(p.Drive1()->currentText(), onceki);
    EXPECT_EQ(p.klasor(), m_klasor.file(QStringLiteral("İş")));

    // A drive that is there opens at its root.
    p.Drive1()->setCurrentIndex(0);
    p.SurucuDegisti(0);
    EXPECT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(p.klasor(), QStringLiteral("/"));
}

}  // namespace
