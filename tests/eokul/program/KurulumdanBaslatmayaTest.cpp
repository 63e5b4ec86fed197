// End to end: menu items 31 and 129 install our transfer program from a mirror that serves the
// build's packed layout (a loopback server answering for "bir.localhost", and the same folder
// as a file: mirror, the way scripts/run sets it), check every archive against the build's key,
// and start it; the program opens the school's year and the e-Okul window on the page asked for
// and says so through its test record (NUVRI_EOKUL_UI_KAYDI) before it ends.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "eokul/AktarimOrtami.h"
#include "eokul/AktarimProgrami.h"
#include "eokul/EOkulPencereleri.h"
#include "eokul/Frm_devamsizTipisec.h"
#include "platform/proc/Process.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/servers/LocalServers.h"
#include "tests/settings/SettingsTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace nuvri::test {
namespace {

// The same folder serves three uses: root of the loopback server, value of the file: mirror
// setting, and source of the versions.json that the installed copy is compared with.
const QString kAyna = QStringLiteral(NUVRI_EOKUL_AYNASI);
const QString kOkul = QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi");

// Gives an empty array for a file that can't be opened as well as for an empty one, so
// programBitince can poll a record that isn't written yet.
QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class KurulumdanBaslatma : public AyarTesti {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the insert needs the open institution database. The
        // row is written before the close, and its name has to come back from the started program
        // in the record's "okul" line.
        AyarTesti::SetUp();
        kurumDb().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('1', ?, '2024-2025')"),
                          {kOkul});
        VeritabaniKapat();
        m_sunucu = std::make_unique<LocalFileServer>(kAyna, m_tmp.file(QStringLiteral("istekler")), true);
        ASSERT_TRUE(m_sunucu->ok()) << m_sunucu->error().toStdString();
        // Trimmed because the key becomes a single-line INI value, which a trailing line break
        // would cut short. An empty key stops the test here instead of showing up later as a
        // failed install.
        m_anahtar = oku(QStringLiteral(NUVRI_YAYINCI_ANAHTARI)).trimmed();
        ASSERT_FALSE(m_anahtar.isEmpty());

        // Downloads in a temporary folder of the test's own; the program keeps its record.
        QDir().mkpath(m_tmp.file(QStringLiteral("gecici")));
        // Both variables stay set until TearDown resets this object, so they hold while the menu
        // starts the program. The folder TMPDIR names is created first.
        m_ortamDegiskenleri = std::make_unique<OrtamDegiskenleri>(std::initializer_list<std::pair<const char*, QString>>{
            {"TMPDIR", m_tmp.file(QStringLiteral("gecici"))}, {"NUVRI_EOKUL_UI_KAYDI", kayitDosyasi()}});

        // Clear first, then register: the other way round would wipe the windows that the menu
        // items need.
        PencereKayitlariniTemizle();
        EOkulPencereleriniKaydet();
    }

    void TearDown() override
    {
        // A failed assertion can leave the installed program running, so whatever runs from the
        // test's folder is killed before the base fixture is torn down. Descendants go before
        // their parent, because once the parent is dead they can no longer be found through it.
        for (const proc::ProcessInfo& p : proc::processes()) {
            if (proc::liesIn(p.executable, m_tmp.path())) {
                for (const qint64 cocuk : proc::descendants(p.pid))
                    proc::sendSignal(cocuk, proc::Signal::Kill);
                proc::sendSignal(p.pid, proc::Signal::Kill);
            }
        }
        m_ortamDegiskenleri.reset();
        MenuIslemleriniTemizle();
        PencereKayitlariniTemizle();
        AyarTesti::TearDown();
    }

    QString kayitDosyasi() const { return m_tmp.file(QStringLiteral("ui-kaydi.txt")); }
    // Path below the folder that aynaAyarla writes as EOkulAktarimKlasoru: "UI.exe" gives
    // Eokul_Aktarim/Zoduzar_Urazoroz/UI.exe in the test's folder.
    QString kurulum(const QString& ad = {}) const
    {
        return m_tmp.file(QStringLiteral("Eokul_Aktarim/Zoduzar_Urazoroz/") + ad);
    }

    // The mirror settings: "http" the loopback server, "file" the packed folder itself.
    void aynaAyarla(const QString& sema)
    {
        // For http the value is host and port without a mirror name, such as localhost:8080; the
        // request then arrives for bir.localhost:8080. For file it is the folder whose subfolder
        // "bir" plays the same part.
        const QString alan = sema == u"file" ? kAyna
                                             : QStringLiteral("localhost:%1").arg(QUrl(m_sunucu->url(QStringLiteral("/"))).port());
        QFile ini(m_tmp.file(QStringLiteral("Nuvri.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // All four values go through one arg call, which fills the places in a single pass, so a
        // percent sign inside a path or the key isn't taken for a later place. Opening with
        // WriteOnly empties the file, so a second call replaces the first scheme.
        ini.write(QStringLiteral("[Uretici]\r\nEOkulAktarimKlasoru=%1\r\nEOkulSunucuSemasi=%2\r\nEOkulSunucuAlani=%3\r\n"
                                 "IndirmeAnahtari=%4\r\n")
                      .arg(m_tmp.file(QStringLiteral("Eokul_Aktarim")), sema, alan, QString::fromLatin1(m_anahtar))
                      .toUtf8());
    }

    // Waits until the program has written its record and ended; the record's lines.
    QStringList programBitince()
    {
        const eokul::AktarimOrtami ortam = eokul::VarsayilanAktarimOrtami();
        QElapsedTimer t;
        t.start();
        // Both conditions are needed. A process check alone would end the wait before the program
        // is up, and "Aktarim_Turu" alone could end it too early: with item 129 a "dugme" line
        // still follows it. After 60 seconds the wait gives up and the check below reports a
        // program still running.
        while (t.elapsed() < 60000
               && (!oku(kayitDosyasi()).contains("Aktarim_Turu") || eokul::IslemCalisiyorMu(ortam, QStringLiteral("UI.exe"))))
            QApplication::processEvents(QEventLoop::AllEvents, 100);
        EXPECT_FALSE(eokul::IslemCalisiyorMu(ortam, QStringLiteral("UI.exe"))) << "the program did not end";
        const QStringList satirlar = QString::fromUtf8(oku(kayitDosyasi())).split(u'\n', Qt::SkipEmptyParts);
        // Removed so that a second start in the same test can't end its wait at once on the
        // previous record.
        QFile::remove(kayitDosyasi());
        return satirlar;
    }

    QStringList mesajlar() const
    {
        QStringList m;
        for (const auto& kayit : m_dialoglar.messages())
            m << kayit.message.text;
        return m;
    }

    std::unique_ptr<LocalFileServer> m_sunucu;
    QByteArray m_anahtar;
    std::unique_ptr<OrtamDegiskenleri> m_ortamDegiskenleri;
    ui::ScriptedDialogs m_dialoglar;
    // Declared after m_dialoglar because it is built from it; members are destroyed in reverse, so
    // the scope ends while the dialogs still exist.
    ui::ScopedDialogs m_kapsam{m_dialoglar};
};

TEST_F(KurulumdanBaslatma, ItemThirtyOneInstallsOurProgramFromTheBuildsMirrorAndItOpensTheStudentPage)
{
    for (const QString sema : {QStringLiteral("http"), QStringLiteral("file")}) {
        SCOPED_TRACE(sema.toStdString());
        // With the first pass's install left in place, the second would find it current and report
        // 0 updated files instead of 1, as the second row of the item 129 test does.
        QDir(m_tmp.file(QStringLiteral("Eokul_Aktarim"))).removeRecursively();
        m_dialoglar.clear();
        aynaAyarla(sema);

        ASSERT_EQ(MenuCalistir(31, nullptr), MenuSonucu::Acildi);
        const QStringList kayit = programBitince();

        EXPECT_EQ(mesajlar(), (QStringList{QStringLiteral("Kurulum dosyası indirilecek. Lütfen bekleyiniz..."),
                                           QStringLiteral("chrome-win32 başarıyla indirildi ve kuruldu."),
                                           QStringLiteral("Güncelleme tamamlandı! (1 dosya güncellendi)")}));
        EXPECT_EQ(kayit, (QStringList{QStringLiteral("pencere frmInternettenBilgiAlma"), QStringLiteral("okul ") + kOkul,
                                      QStringLiteral("Aktarim_Turu 0")}));
        EXPECT_TRUE(QFileInfo(kurulum(QStringLiteral("UI.exe"))).isExecutable());
        EXPECT_TRUE(QFileInfo::exists(kurulum(QStringLiteral("chrome-win32/chrome.exe"))));
        // simplified() folds runs of white space, so line endings and indentation don't count in
        // the comparison.
        EXPECT_EQ(oku(kurulum(QStringLiteral("versions.json"))).simplified(),
                  oku(kAyna + QStringLiteral("/bir/versions.json")).simplified());
        // The downloads went to the test's own temporary folder, never to one shared with other runs.
        const QString gecici = eokul::VarsayilanAktarimOrtami().geciciKlasor;
        EXPECT_TRUE(gecici.startsWith(m_tmp.file(QStringLiteral("gecici/")))) << gecici.toStdString();
        EXPECT_TRUE(QFileInfo::exists(gecici + QStringLiteral("/Zoduzar_Urazoroz_Setup.zip")));
    }
    // The loopback mirror was asked as the first mirror's host.
    bool birSoruldu = false;
    // Headers are read as name and value pairs. The requests of both passes are searched together
    // and one matching Host header is enough, since the file pass has no need of the server.
    for (const QJsonObject& istek : m_sunucu->requests())
        for (const QJsonValue& baslik : istek.value(QStringLiteral("headers")).toArray())
            birSoruldu = birSoruldu
                         || (baslik[0].toString().compare(QStringLiteral("host"), Qt::CaseInsensitive) == 0
                             && baslik[1].toString().startsWith(QStringLiteral("bir.localhost:")));
    EXPECT_TRUE(birSoruldu);
}

TEST_F(KurulumdanBaslatma, ItemOneTwentyNinesWorkplaceButtonStartsItInWorkplaceMode)
{
    aynaAyarla(QStringLiteral("http"));
    // The order of the rows matters: the install folder is kept between them, so the first start
    // installs (1 file) and the second finds it current (0 files).
    const struct {
        const char* dugme;
        const char* basilacak;
        const char* son;  // installed by the first start, current at the second
    } durumlar[] = {{"cmd_isletme", "dugme cmdDevamsizlikIsletme", "Güncelleme tamamlandı! (1 dosya güncellendi)"},
                    {"cmd_okul", "dugme cmdDevamsizlikBilgileri_Yeni", "Güncelleme tamamlandı! (0 dosya güncellendi)"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dugme);
        m_dialoglar.clear();
        // Queued before the menu call, because the click has to run from event handling once the
        // choice window is showing. Capturing d by reference is fine, as the row outlives the
        // iteration.
        QTimer::singleShot(0, qApp, [&d] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<eokul::Frm_devamsizTipisec*>(w); f && f->isVisible())
                    f->findChild<QPushButton*>(QString::fromLatin1(d.dugme))->click();
        });
        ASSERT_EQ(MenuCalistir(129, nullptr), MenuSonucu::Acildi);
        const QStringList kayit = programBitince();

        // Both buttons give Aktarim_Turu 1, where item 31 gives 0; the fourth line is what tells
        // workplace from school.
        EXPECT_EQ(kayit, (QStringList{QStringLiteral("pencere frmInternettenBilgiAlma"), QStringLiteral("okul ") + kOkul,
                                      QStringLiteral("Aktarim_Turu 1"), QString::fromLatin1(d.basilacak)}));
        // value() returns an empty string for index -1, so a run without messages fails the
        // comparison instead of reading outside the list.
        EXPECT_EQ(mesajlar().value(mesajlar().size() - 1), QString::fromUtf8(d.son))
            << mesajlar().join(u'|').toStdString();
    }
}

}  // namespace
}  // namespace nuvri::test
