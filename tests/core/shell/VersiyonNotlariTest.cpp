// "Açıklamalar → Versiyonda Yapılanlar": the shipped what's-new text reaches the data root and
// opens; a machine that cannot open it gets a warning, and the program goes on.
#include "core/startup/ANA_FORM.h"
#include "core/startup/VersiyonNotlari.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/platform/office/RtfReadBack.h"

#include <QAction>
#include <QFile>

namespace nuvri {
namespace {

using ShellVersiyonNotlari = test::ShellTest;

// A file that cannot be opened reads as empty, so a missing file shows up as a mismatch with the
// expected text.
QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ShellVersiyonNotlari, TheMenuItemOpensTheShippedTextAndTheProgramGoesOnWhenNothingCanOpenIt)
{
    ANA_FORM anaForm;
    QAction* yapilanlar = anaForm.findChild<QAction*>(QStringLiteral("mnu_yapilanlar"));
    ASSERT_NE(yapilanlar, nullptr);
    const QString yol = m_tmp.file(QStringLiteral("Nuvri_YAPILANLAR.RTF"));
    {
        // Lives only in this block, so the second trigger below runs without it.
        test::AcilanDosyalar acilan;
        yapilanlar->trigger();
        EXPECT_EQ(acilan.yollar(), QStringList{yol});
    }
    // No message so far, so the single one counted further down belongs to the failed opening.
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    const QByteArray metin = dosyaIcerigi(yol);
    EXPECT_EQ(metin, YapilanlarMetni());
    const test::RtfRead okunan = test::readRtf(metin);
    EXPECT_TRUE(okunan.balanced);
    EXPECT_TRUE(okunan.text.startsWith(QStringLiteral("Nuvri — Versiyonda Yapılanlar\n"))) << okunan.text.toStdString();
    EXPECT_TRUE(okunan.text.contains(QStringLiteral("\nVersiyon ") + QStringLiteral(NUVRI_VERSION) + u'\n'))
        << "the text names the program's version";

    {
        test::ProgramsizOrtam programsiz;
        yapilanlar->trigger();
    }
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text,
              QStringLiteral("\"%1\" açılamadı: bu dosyayı açacak bir program bulunamadı.").arg(yol));
    // The fixture's terminate handler sets this code, so an empty value means the warning did not
    // end the program.
    EXPECT_FALSE(m_sonlanmaKodu.has_value());
}

TEST_F(ShellVersiyonNotlari, AnOlderCopyIsReplacedAndAFailedWriteIsTold)
{
    const QString yol = m_tmp.file(QStringLiteral("Nuvri_YAPILANLAR.RTF"));
    {
        // The block closes the file, so the old content is on disk before the call that must
        // replace it.
        QFile eski(yol);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("{\\rtf1 eski}");
    }
    EXPECT_EQ(YapilanlarDosyasiHazirla(), yol);
    EXPECT_EQ(dosyaIcerigi(yol), YapilanlarMetni());

    // A data root that cannot be made (a file stands where its folder would be).
    const QString dosya = m_tmp.file(QStringLiteral("dosya"));
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A plain file cannot hold a folder, so the path below it can never be made. The changed root
    // needs no restoring here, as the fixture's TearDown resets the session.
    oturum().gProgramYolu = dosya + QStringLiteral("/kok");
    // An empty path tells the caller that there is no file to open.
    EXPECT_EQ(YapilanlarDosyasiHazirla(), QString());
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    // Only the start of the message is compared; what follows the file name and the failure is
    // left open.
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.startsWith(
        QStringLiteral("\"%1/kok/Nuvri_YAPILANLAR.RTF\" dosyası yazılamadı").arg(dosya)))
        << m_dialogs.lastMessage().message.text.toStdString();
}

}  // namespace
}  // namespace nuvri
