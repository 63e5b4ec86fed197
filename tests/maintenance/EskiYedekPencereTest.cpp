/*
 * Checks the older backup windows against real archives in a temporary data root. Frm_Yedek names
 * its archive after the weekday, stores the automatic backup interval in KEMYEDEK.INI, and backs
 * up and restores the inventory database. The tests set its date member before pressing a button,
 * so that archive names and the stored date do not depend on the clock. The two earlier windows
 * are tested for using the program folder instead of the backup folder.
 */
#include "tests/maintenance/YedekTestOrtami.h"

#include "maintenance/EskiYedekPencereleri.h"
#include "maintenance/YedekArsivi.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace nuvri;
using namespace nuvri::test;

TEST_F(YedekTesti, TheThreeTabWindowNamesTheDayArchiveOfEachWeekday)
{
    Frm_Yedek w;
    // Building the window is enough to raise this warning, so later tests look at the last message
    // rather than the first.
    EXPECT_EQ(m_diyalog.messages()[0].message.text,
              QStringLiteral("Uyarı bu programın çalışması sırasında diğer kullanıcılar programı kullanmamalıdır !"));
    // 2 September 2024 is a Monday, so the numbers run from Monday as 1 to Sunday as 7. A name
    // comes round again after a week.
    const struct {
        QDate tarih;
        const char* ad;
    } gunler[] = {{QDate(2024, 9, 2), "Yedek1.Arj"}, {QDate(2024, 9, 3), "Yedek2.Arj"}, {QDate(2024, 9, 4), "Yedek3.Arj"},
                  {QDate(2024, 9, 5), "Yedek4.Arj"}, {QDate(2024, 9, 6), "Yedek5.Arj"}, {QDate(2024, 9, 7), "Yedek6.Arj"},
                  {QDate(2024, 9, 8), "Yedek7.Arj"}};
    for (const auto& g : gunler)
        EXPECT_EQ(QFileInfo(w.gunArsivi(g.tarih)).fileName(), QLatin1String(g.ad)) << g.tarih.toString().toStdString();
    EXPECT_EQ(QFileInfo(w.gunArsivi(QDate(2024, 9, 8))).absolutePath(), QFileInfo(YedekKlasoru(kok())).absoluteFilePath());
    // Pads on the right up to the width: 10 characters and 5 blanks make 15. Text longer than the
    // width comes back uncut, as the 15 characters asked into 5 show.
    EXPECT_EQ(BosDuz(QStringLiteral("Yedek1.Arj"), 15), QStringLiteral("Yedek1.Arj     "));
    EXPECT_EQ(BosDuz(QStringLiteral("çok uzun bir ad"), 5), QStringLiteral("çok uzun bir ad"));
}

TEST_F(YedekTesti, TheIntervalIsWrittenToKemyedekIniAndReadBack)
{
    {
        // The block destroys this window before the next one is built, so the second can know the
        // interval only from the file.
        Frm_Yedek w;
        w.bugun = QDate(2024, 9, 8);
        EXPECT_TRUE(w.Cmd_OtomatikYdk->isEnabled());
        w.Combo1->setCurrentIndex(w.Combo1->findText(QStringLiteral("14 günde bir")));
        w.Cmd_OtomatikYdk->click();
        EXPECT_EQ(m_diyalog.messages().last().message.text, QStringLiteral("Otomatik Yedek Bilgileriniz Kaydedildi."));
        EXPECT_FALSE(w.Cmd_OtomatikYdk->isEnabled());
    }
    // Compared byte for byte: the lines end in CRLF, the date is day first, and the number has a
    // blank in front of it.
    EXPECT_EQ(oku(yol(QStringLiteral("KEMYEDEK.INI"))),
              QByteArray("<OTOMATIK YEDEK>\r\nTrue\r\n\r\n<SON TARIH>\r\n08.09.2024\r\n\r\n<YEDEK GUN SAYISI>\r\n 14\r\n"));

    Frm_Yedek w;
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("14 günde bir"));
    EXPECT_FALSE(w.Cmd_OtomatikYdk->isEnabled());
    // A stored interval leaves the save button disabled; choosing a different one enables it
    // again.
    w.Combo1->setCurrentIndex(0);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("1  günde bir"));
    EXPECT_TRUE(w.Cmd_OtomatikYdk->isEnabled());
}

TEST_F(YedekTesti, TheThreeTabWindowBacksUpAndRestoresTheInventoryDatabase)
{
    const QString db = yol(QStringLiteral("DMdb/Demirbas.mdb"));
    // The data has zero bytes in the middle, so its length comes from sizeof, less the closing
    // zero. A length found by searching for the first zero would cut it short.
    static const char kayit[] = "demirbaş kayıtları\0\1\2";
    yaz(db, QByteArray(kayit, sizeof kayit - 1));
    Frm_Yedek w;
    w.bugun = QDate(2024, 9, 3);  // a Tuesday
    w.Cmd_YedekAl->click();
    // Tuesday is day 2, hence Yedek2.Arj.
    const QString arsiv = YedekKlasoru(kok()) + QStringLiteral("/Yedek2.Arj");
    ASSERT_GT(QFileInfo(arsiv).size(), 0);
    EXPECT_EQ(icerik(arjIleAc(arsiv)).value(QStringLiteral("Demirbas.mdb")), oku(db));

    // Kept before the file is overwritten, as the restore is measured against it.
    const QByteArray ilk = oku(db);
    yaz(db, "değişti");
    w.SSTab1->setCurrentIndex(1);
    ASSERT_EQ(w.List1->count(), 1);
    // The entry starts with the name padded to 15 characters, here 10 plus 5 blanks.
    EXPECT_TRUE(w.List1->item(0)->text().startsWith(QStringLiteral("Yedek2.Arj     ")));
    w.List1->setCurrentRow(0);

    // The same click is tried with both answers: No must leave the changed file alone, and Yes
    // must bring the old content back.
    m_diyalog.queueAnswer(ui::Answer::No);
    w.Cmd_YedekAc->click();
    EXPECT_EQ(m_diyalog.messages().last().message.text, QStringLiteral("Devam edersiniz şu anki bilgilerinizi kaybedeceksiniz."));
    EXPECT_EQ(oku(db), QByteArray("değişti"));

    m_diyalog.queueAnswer(ui::Answer::Yes);
    w.Cmd_YedekAc->click();
    EXPECT_EQ(oku(db), ilk);
}

// The day archive's member is 0644 as it was when backed up; the database it is put back as
// keeps the mode and group of the one it replaces.
TEST_F(YedekTesti, TheRestoredInventoryDatabaseKeepsTheModeAndGroupOfTheOneItReplaces)
{
    const QString db = yol(QStringLiteral("DMdb/Demirbas.mdb"));
    yaz(db, "yedekteki");
    const UmaskKapsami maske(022);
    // Fixes the mode and group the file has while it is being backed up, so they do not depend on
    // how the fixture created it.
    KipVeGrupVer(db, {0644, ::getegid()});
    Frm_Yedek w;
    w.bugun = QDate(2024, 9, 4);
    w.Cmd_YedekAl->click();
    ASSERT_GT(QFileInfo(YedekKlasoru(kok()) + QStringLiteral("/Yedek3.Arj")).size(), 0);
    w.SSTab1->setCurrentIndex(1);
    ASSERT_EQ(w.List1->count(), 1);
    w.List1->setCurrentRow(0);
    // One archive serves the whole loop; just the file being replaced changes its mode and group.
    for (const KipVeGrup& once : OzelVeGrubunKipleri()) {
        SCOPED_TRACE(testing::PrintToString(once));
        // Different content is written first, so that a restore which did nothing could not pass
        // the content check.
        yaz(db, "değişti");
        KipVeGrupVer(db, once);
        // The question comes with every restore, so an answer is queued in each round.
        m_diyalog.queueAnswer(ui::Answer::Yes);
        w.Cmd_YedekAc->click();
        EXPECT_EQ(oku(db), QByteArray("yedekteki"));
        EXPECT_EQ(DosyaKipVeGrubu(db), once);
    }
}

TEST_F(YedekTesti, TheEarlierWindowsKeepTheirArchivesInTheProgramFolder)
{
    {
        frmYedekAl_yedek w;
        // isHidden() works here although the window is never shown, as it tells an explicit hide
        // from a window that is simply not on screen.
        EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Label9"))->isHidden());
        // Called directly with slot 3, without going through a button; the slot number becomes
        // part of the name yedek3.arj.
        w.kaydet(3);
    }
    ASSERT_GT(QFileInfo(yol(QStringLiteral("yedek3.arj"))).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(YedekKlasoru(kok()) + QStringLiteral("/yedek3.arj")));

    frmyedekac_yedek w;
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Label9"))->isHidden());
    auto* liste = w.findChild<QTableWidget*>(QStringLiteral("vaSpread1"));
    // The single row is the archive written above, which shows that the restoring window looks in
    // the same folder the saving one used.
    ASSERT_EQ(liste->rowCount(), 1);
    EXPECT_EQ(liste->item(0, 0)->text(), QStringLiteral("yedek3.arj"));
}
