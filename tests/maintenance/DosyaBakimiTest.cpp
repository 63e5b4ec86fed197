/*
 * Drives the maintenance windows of a year database through their buttons and checks what they
 * leave behind. Most tests fill or disturb the 2024-2025 database, press Command2 in Frm_Bakim and
 * then compare the four marks, the recorded messages and the bytes on disk. The database must be
 * open again after a run, whether it succeeded or failed. The last tests cover the list of years
 * and the warning window, whose exit is caught by a replaced terminate handler.
 */
#include "tests/maintenance/YedekTestOrtami.h"

#include "core/lib/Shutdown.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/DosyaBakimi.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Repair.h"
#include "tests/platform/db/BaskaKopya.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Which of the four marks are shown: repair tick, compaction tick, repair sign, compaction sign.
QString isaretler(Frm_Bakim& w)
{
    // isHidden() reports an explicit hide, so the marks can be read although the window is never
    // shown; isVisible() would be false for all of them. "---X" means that just the last label is
    // shown.
    QString s;
    for (QLabel* l : w.Image1)
        s += l->isHidden() ? QLatin1Char('-') : QLatin1Char('X');
    return s;
}

bool yilAcik()
{
    // The optional is tested first, because reaching through an empty one is undefined.
    return acikVeritabanlari().gOgrenciDb.has_value() && acikVeritabanlari().gOgrenciDb->isOpen();
}

// A table of many pages, most rows deleted afterwards when asked.
void doldur(const QString& yol, int satir, bool sil)
{
    db::Database d = db::Database::open(yol);
    d.execute(QStringLiteral("CREATE TABLE Deneme (No INTEGER, Ad TEXT)"));
    // One transaction around the inserts avoids a commit per row.
    d.beginTransaction();
    for (int i = 0; i < satir; ++i)
        d.execute(QStringLiteral("INSERT INTO Deneme VALUES (?, ?)"),
                  {i, QString(200, QChar(u'a' + i % 26))});
    d.commit();
    // Rows 0 to 99 stay. With 3000 rows, 2900 go, each with 200 letters of text, which leaves the
    // file much larger than its content needs.
    if (sil)
        d.execute(QStringLiteral("DELETE FROM Deneme WHERE No >= 100"));
}

class DosyaBakimiTesti : public YedekTesti {
protected:
    QString veritabani() const
    {
        // School "1" and year "2024-2025" lead to the file stem OG12024, which the tests also
        // expect in the name of the .Mdt copy.
        return YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025"));
    }
};

} // namespace

TEST_F(DosyaBakimiTesti, SuccessfulRunKeepsTheOldStateInMdtAndShrinksTheDatabase)
{
    doldur(veritabani(), 3000, true);
    // Read after the rows are deleted and before the run, so the .Mdt copy has to match the state
    // just before maintenance, byte for byte.
    const QByteArray once = oku(veritabani());
    // A stale copy of an earlier run is replaced.
    yaz(BakimDosyalariniBul(QStringLiteral("2024-2025")).mdt, "eski");

    Frm_Bakim w;
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("2024-2025"));
    EXPECT_EQ(w.Combo1->itemText(0), QStringLiteral("1980-1981"));
    EXPECT_EQ(w.Combo1->itemText(w.Combo1->count() - 1), QStringLiteral("2025-2026"));
    w.Command2->click();

    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_EQ(isaretler(w), QStringLiteral("XX--"));
    const QString mdt = BakimDosyalariniBul(QStringLiteral("2024-2025")).mdt;
    EXPECT_TRUE(mdt.endsWith(QStringLiteral("/Data/OG12024.Mdt")));
    EXPECT_EQ(oku(mdt), once);
    // The deleted text alone is 2900 x 200 = 580,000 bytes, so a compacted file must be smaller by
    // more than 500 x 1024 = 512,000.
    EXPECT_LT(QFileInfo(veritabani()).size(), once.size() - 500 * 1024);
    EXPECT_FALSE(QFile::exists(db::compactionTempPath(veritabani())));
    // A fatal check, since the next lines query the open year database.
    ASSERT_TRUE(yilAcik());
    EXPECT_TRUE(ogrenciDb().integrityOk());
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM Deneme")).toInt(), 100);
}

// The year database of a group of clerks (0660), repaired and compacted by "Dosya Bakım İşlemi"
// under a umask that makes new files 0644: it and the copy of its state before stay 0660.
TEST_F(DosyaBakimiTesti, AnotherClerkOfTheGroupKeepsWritingTheDatabaseAfterItsMaintenance)
{
    doldur(veritabani(), 3000, true);
    ASSERT_TRUE(QFile::setPermissions(veritabani(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadUser | QFile::WriteUser |
                                                        QFile::ReadGroup | QFile::WriteGroup));
    // The umask acts on files created from here on; the 0660 set above is not touched by it. A new
    // file that merely took the default would lose the group's write bit.
    const UmaskKapsami maske(022);
    Frm_Bakim w;
    w.Command2->click();
    ASSERT_EQ(isaretler(w), QStringLiteral("XX--"));
    EXPECT_EQ(DosyaKipi(veritabani()), 0660);
    EXPECT_EQ(DosyaKipi(BakimDosyalariniBul(QStringLiteral("2024-2025")).mdt), 0660);
}

TEST_F(DosyaBakimiTesti, FailuresNameTheirCauseAndOpenTheDatabasesAgain)
{
    // Says who holds the database during a case: nobody, a process locking the file, or a second
    // copy of the program that has it open.
    enum class Tutan { Yok, BaskaProgram, BaskaKopya };
    struct Durum {
        const char* ad;
        QString yil;
        Tutan tutan;
        bool sikistirmaBozuk;
        QString mesajBasi;
        QString isaret;
    };
    const QString kilitMetni = QStringLiteral(
        "Veri dosyalarınız düzenlenirken bir hata oluştu. Dosyaların access'den yada visdata'dan "
        "açılıp açılmadığını kontrol ediniz. Açıksa kapatıp tekrar deneyiniz.");
    // The marks tell how far a run came. A missing year shows both failure signs, a held file
    // shows the compaction sign alone, and a failed compaction keeps the repair tick but shows
    // neither compaction mark.
    const std::vector<Durum> durumlar{
        {"no database for the year", QStringLiteral("2019-2020"), Tutan::Yok, false,
         QStringLiteral("Bu yıla ait Veri Dosyalarınız Bulunamadı."), QStringLiteral("--XX")},
        {"written by another program", QStringLiteral("2024-2025"), Tutan::BaskaProgram, false,
         kilitMetni, QStringLiteral("---X")},
        {"open in another copy (another computer)", QStringLiteral("2024-2025"), Tutan::BaskaKopya,
         false, kilitMetni, QStringLiteral("---X")},
        {"compaction cannot write", QStringLiteral("2024-2025"), Tutan::Yok, true,
         QStringLiteral("Bakım işlemi tamamlanamadı: "), QStringLiteral("X---")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The message log grows over the cases, so the old size is also the index of the one
        // message this case may add.
        const int onceki = int(m_diyalog.messages().size());
        // Taken from the 2024-2025 file even when the case picks another year: a run for a missing
        // year must leave the existing database alone.
        const QByteArray once = oku(veritabani());
        // Another program writing the file, or another copy of this one with the file open.
        std::optional<BaskaSurecKilidi> kilit;
        std::optional<test::BaskaKopya> kopya;
        if (d.tutan == Tutan::BaskaProgram)
            kilit.emplace(veritabani());
        if (d.tutan == Tutan::BaskaKopya) {
            kopya.emplace(QStringLiteral("acik"), veritabani());
            ASSERT_EQ(kopya->satir(), QStringLiteral("acik"));
        }
        // A folder at that path cannot be opened as a file, so the run fails at compaction, after
        // the repair has earned its tick.
        if (d.sikistirmaBozuk) // a folder where the compacted copy must go
            QDir().mkpath(db::compactionTempPath(veritabani()));

        Frm_Bakim w;
        w.Combo1->setCurrentText(d.yil);
        w.Command2->click();

        ASSERT_EQ(m_diyalog.messages().size(), onceki + 1);
        const QString mesaj = m_diyalog.messages()[onceki].message.text;
        EXPECT_TRUE(mesaj.startsWith(d.mesajBasi)) << mesaj.toStdString();
        EXPECT_EQ(isaretler(w), d.isaret);
        // Both holders are released before the database is read back, so the comparison does not
        // depend on their locks.
        kilit.reset();
        kopya.reset();
        EXPECT_EQ(oku(veritabani()), once);
        EXPECT_TRUE(yilAcik());
        // Clears the blocking folder so that it cannot affect later runs; where none was made,
        // this does nothing.
        QDir(db::compactionTempPath(veritabani())).removeRecursively();
    }
}

TEST_F(DosyaBakimiTesti, YearListRunsToTheWorkingYearAndPreselectsIt)
{
    // 1980-1981 through 2025-2026 makes 46 entries, so an earlier working year does not shorten
    // the list, while a later one, as below, extends it.
    EXPECT_EQ(BakimDonemleri(QStringLiteral("2024-2025")).size(), 46);
    const QStringList yillar = BakimDonemleri(QStringLiteral("2026-2027"));
    EXPECT_EQ(yillar.first(), QStringLiteral("1980-1981"));
    EXPECT_EQ(yillar.last(), QStringLiteral("2026-2027"));

    // Set before the window is built, because the preselected year is read from the session.
    oturum().gDersYili = QStringLiteral("2026-2027");
    Frm_Bakim w;
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("2026-2027"));
    EXPECT_EQ(w.Combo1->currentIndex(), w.Combo1->count() - 1);
}

TEST_F(DosyaBakimiTesti, WarningGoesBackOrEndsTheProgram)
{
    std::vector<int> sonlanma;
    int kancalar = 0;
    // The replacement records the exit code instead of ending the test process. The list is never
    // cleared, hence one entry after the exit button and two after Escape.
    setTerminateHandler([&](int kod) { sonlanma.push_back(kod); });
    ShutdownHookEkle([&] { ++kancalar; });

    {
        Frm_bakimuyari w;
        w.cmdCik->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_TRUE(sonlanma.empty());
    }
    {
        Frm_bakimuyari w;
        w.cmd_cikis->click();
        EXPECT_EQ(sonlanma.size(), 1u);
    }
    {
        Frm_bakimuyari w;
        w.show();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key synchronously, so the handler has already run when the count
        // is checked.
        QApplication::sendEvent(&w, &esc);
        EXPECT_EQ(sonlanma.size(), 2u);
    }
    EXPECT_GE(kancalar, 1);
    // The handler and the hook capture local variables by reference, so both must be removed
    // before the test returns. The checks above are non-fatal, so a failed one does not skip this
    // cleanup.
    setTerminateHandler({});
    ShutdownHooklariniTemizle();
}
