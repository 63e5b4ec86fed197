/*
 * Drives the backup and restore windows as a user would, by password, slot button and
 * double-click, then checks the dialogs, the labels and the files on disk. The fixture gives each
 * test a fresh data root and a scripted dialog object. An answer has to be queued in that object
 * before the click that raises the question. The password comes before any slot is clicked, since
 * it is what enables the slot buttons. The expected archive contents are read with the real
 * archiver, not with the program's own unpacking.
 */
#include "tests/maintenance/YedekTestOrtami.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/YedekArsivi.h"
#include "maintenance/frmYedekAl.h"
#include "maintenance/frmyedekac.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QKeyEvent>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Types the password and presses Return in the box itself. sendEvent delivers the key before it
// returns, so callers can check messages and buttons on the next line without running the event
// loop.
void sifreGir(QWidget& w, const QString& sifre)
{
    auto* kutu = w.findChild<QLineEdit*>(QStringLiteral("txtSifre"));
    kutu->setText(sifre);
    QKeyEvent basildi(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(kutu, &basildi);
}

// The question's part on the year files the backup's school list lacks.
QString listedeOlmayanlar(const QString& satirlar, int ornekOkul)
{
    // The call to arg binds to the last literal alone, so a percent sign in the file lines stays
    // as it is. Both %1 marks take the same number: with ornekOkul 2 the text reads "2 numaralı
    // okul için 2. satıra".
    return QStringLiteral("Veri klasöründeki şu okul yılı dosyaları yedekte yok ve yedekteki Kurum.mdb'nin okul "
                          "listesinde yer almıyor (yedek, bu okul yılları açılmadan önce alınmış olabilir):\n\n") +
           satirlar +
           QStringLiteral("\n\nBu dosyalar silinmez, veri klasöründe olduğu gibi kalır; ama geri yüklemeden sonra o "
                          "yılın okul listesi bu okulları göstermez. Birine yeniden ulaşmak için Kurum Seçimi "
                          "penceresinde o eğitim öğretim yılını seçip okulun adını okul numarasının satırına (%1 "
                          "numaralı okul için %1. satıra) yeniden yazınız ve Tamam'a basınız: okulun o yıla ait "
                          "dosyası olduğu gibi açılır.")
               .arg(ornekOkul);
}

// Slots count from 1 in the tests and in the archive names, but from 0 in the widget names: slot 7
// is cmdYedekAl_6 and writes yedek7.arj. Both windows use these names.
QPushButton* slot(QWidget& w, int n)
{
    return w.findChild<QPushButton*>(QStringLiteral("cmdYedekAl_%1").arg(n - 1));
}

}  // namespace

TEST_F(YedekTesti, BackupWindowOpensOnlyBehindThePasswordAndFocusesTodaysSlot)
{
    frmYedekAl w;
    // A fixed day keeps the expected focus independent of the day the test runs. Sunday is day 7
    // in QDate's count, and slot 7 is the one expected to have the focus.
    w.bugunuAyarla(QDate(2024, 9, 8));  // a Sunday
    w.show();
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value() && acikVeritabanlari().gOgrenciDb->isOpen());
    // Differs from kSifre only in the case of two letters, so this also checks that the comparison
    // is case-sensitive.
    sifreGir(w, QStringLiteral("gizli şifre 1"));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.messages()[0].message.text, QStringLiteral("Lütfen Şifrenizi Yeniden Giriniz!"));
    EXPECT_EQ(m_diyalog.messages()[0].message.title, QStringLiteral("KEMRU"));
    EXPECT_FALSE(slot(w, 7)->isEnabled());
    EXPECT_TRUE(w.findChild<QLineEdit*>(QStringLiteral("txtSifre"))->text().isEmpty());

    sifreGir(w, kSifre);
    // Still one message: the right password is accepted without a word.
    EXPECT_EQ(m_diyalog.messages().size(), 1);
    // A slot other than today's: the password opens the choice of slot, while the date only sets
    // the focus.
    EXPECT_TRUE(slot(w, 9)->isEnabled());
    EXPECT_EQ(w.focusWidget(), slot(w, 7));
    // The gate closed the year database again.
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value() && acikVeritabanlari().gOgrenciDb->isOpen());

    slot(w, 7)->click();
    EXPECT_TRUE(QFileInfo(YedekKlasoru(kok()) + QStringLiteral("/yedek7.arj")).size() > 0);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("Yedek Alma işlemi tamamlandı..."));
    auto* liste = w.findChild<QTableWidget*>(QStringLiteral("vaSpread1"));
    // The list is filled again after the backup, and the archive just made is its one row.
    ASSERT_EQ(liste->rowCount(), 1);
    EXPECT_EQ(liste->item(0, 0)->text(), QStringLiteral("yedek7.arj"));
}

TEST_F(YedekTesti, RestoreWindowRoundTripBySlotButtonAndByDoubleClick)
{
    // Both passes use the same root, so the second one starts from the files the first one
    // restored.
    for (const bool ciftTik : {false, true}) {
        SCOPED_TRACE(ciftTik ? "double-click" : "slot button");
        ASSERT_TRUE(YedekAl(kok(), YedekKlasoru(kok()), 8).basarili);
        const auto yedektekiler = icerik(arjIleAc(YedekKlasoru(kok()) + QStringLiteral("/yedek8.arj")));
        // With one database and one logo gone, the restore has to bring back missing files as well
        // as replace those still there.
        QFile::remove(yol(QStringLiteral("Data/og22024.mdb")));
        QFile::remove(yol(QStringLiteral("Logo.BMP")));

        frmyedekac w;
        w.show();
        sifreGir(w, kSifre);
        ASSERT_TRUE(slot(w, 8)->isEnabled());
        m_diyalog.queueAnswer(ui::Answer::Yes);
        if (ciftTik) {
            auto* liste = w.findChild<QTableWidget*>(QStringLiteral("vaSpread1"));
            ASSERT_EQ(liste->item(0, 0)->text(), QStringLiteral("yedek8.arj"));
            // Emitting the signal reaches the window's handler without mouse positions or a
            // laid-out row.
            Q_EMIT liste->cellDoubleClicked(0, 0);
        } else {
            slot(w, 8)->click();
        }
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label9"))->text(),
                  QStringLiteral("Yedeği Geri Alma işlemi tamamlandı..."));
        // Only the archive's files are compared; others may stand beside them. A file that was not
        // restored reads as empty here and so differs from any archived file with content.
        const auto simdi = icerik(kok());
        for (auto it = yedektekiler.cbegin(); it != yedektekiler.cend(); ++it)
            EXPECT_EQ(simdi.value(it.key()), it.value()) << it.key().toStdString();
        ASSERT_FALSE(m_diyalog.messages().isEmpty());
        EXPECT_EQ(m_diyalog.messages().last().message.buttons, ui::Buttons::YesNo);
        EXPECT_TRUE(m_diyalog.messages().last().message.text.contains(QStringLiteral("Data/OG12024.MDB")));
        // Without this the second pass could be satisfied by the first pass's question.
        m_diyalog.clear();
    }
}

TEST_F(YedekTesti, RestoreWindowNamesAnEarlierInstallationsJetFilesInItsQuestion)
{
    // QFile::copy makes no folders and does not overwrite, so the backup folder must exist first
    // and slot 1 must still be free.
    QDir().mkpath(YedekKlasoru(kok()));
    ASSERT_TRUE(QFile::copy(eskiKurulumYedegi(), YedekKlasoru(kok()) + QStringLiteral("/yedek1.arj")));
    frmyedekac w;
    w.show();
    sifreGir(w, kSifre);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    slot(w, 1)->click();
    ASSERT_FALSE(m_diyalog.messages().isEmpty());
    // The whole text is compared, which also fixes the order of its parts: files replaced, Jet
    // files, year files missing from the school list, then the question.
    EXPECT_EQ(m_diyalog.messages().last().message.text,
              QStringLiteral("yedek1.arj yedeği geri alınacak. Şu dosyalar yedekteki halleriyle değiştirilecek "
                             "(şimdiki halleri Yedek/GeriAlmaOncesi klasöründe saklanır):\n\n"
                             "Kurum.mdb\nData/OG12024.MDB\n\n"
                             "Yedekteki şu dosyalar önceki programın Jet (.mdb) dosyalarıdır; olduğu gibi yerine "
                             "konur, ilk açılışlarında bu programın biçimine dönüştürülür ve özgünleri "
                             "Data/JetOncesi klasöründe saklanır:\n\n"
                             "Kurum.mdb\nData/OG12024.MDB\n\n") +
                  // The root's second school is not in that installation's school list.
                  listedeOlmayanlar(QStringLiteral("Data/og22024.mdb (2 numaralı okul, 2024-2025)"), 2) +
                  QStringLiteral("\n\nDevam edilsin mi?"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("Yedeği Geri Alma işlemi tamamlandı..."));
    // The bytes equal the archive's: the restore puts the Jet file in place unchanged, and
    // conversion waits for the first opening.
    EXPECT_EQ(oku(yol(QStringLiteral("Data/OG12024.MDB"))), eskiKurulumDosyasi(QStringLiteral("Data/OG12024.MDB")));
}

// A backup taken before a later year was opened: its Kurum.mdb lists no school of that year.
// The question names the year's file, which stays; after the restore the year's school list is
// empty, and the school typed again in its row opens the file as it stood.
TEST_F(YedekTesti, RestoreQuestionNamesALaterYearTheBackupsSchoolListLacks)
{
    const QString okul = QStringLiteral("ÇINAR MTAL");
    ASSERT_EQ(secimleAc(kok(), QStringLiteral("2024-2025"), 1, okul), std::nullopt);
    TumVeritabanlariniKapat();
    // Taken between the two openings, so the archived school list knows 2024-2025 but not
    // 2025-2026.
    ASSERT_TRUE(YedekAl(kok(), YedekKlasoru(kok()), 3).basarili);
    ASSERT_EQ(secimleAc(kok(), QStringLiteral("2025-2026"), 1, okul), std::nullopt);
    // This row marks the later year's file. A file made anew from the template would not have it.
    ogrenciDb().execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi, kullanicisifre) VALUES ('yeni yıl', 'x')"));
    TumVeritabanlariniKapat();
    // secimleAc emptied the session and left it on 2025-2026. The window needs the user and the
    // year database in which the fixture stored the password.
    CalismaBaglamiKur(kok());
    oturum().gKullaniciAdi = QStringLiteral("yonetici");
    oturum().gOkulNo = QStringLiteral("1");
    oturum().gDersYili = QStringLiteral("2024-2025");

    frmyedekac w;
    w.show();
    sifreGir(w, kSifre);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    slot(w, 3)->click();
    ASSERT_FALSE(m_diyalog.messages().isEmpty());
    const QString soru = m_diyalog.messages().last().message.text;
    // Only the end is compared, as the list of replaced files before it is not this test's
    // subject.
    EXPECT_TRUE(soru.endsWith(listedeOlmayanlar(QStringLiteral("Data/OG12025.MDB (1 numaralı okul, 2025-2026)"), 1) +
                              QStringLiteral("\n\nDevam edilsin mi?")))
        << soru.toStdString();
    // The bracket matters: replaced files are listed by bare name, and only a file missing from
    // the school list is followed by its school and year.
    EXPECT_FALSE(soru.contains(QStringLiteral("OG12024.MDB ("))) << "a year the backup holds is not named";
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("Yedeği Geri Alma işlemi tamamlandı..."));

    ASSERT_TRUE(QFileInfo::exists(yol(QStringLiteral("Data/OG12025.MDB"))));
    {
        // The block closes this connection before secimleAc opens the same file again.
        db::Database kurum = db::Database::open(KurumVeritabaniYolu(), db::OpenMode::ReadOnly);
        EXPECT_TRUE(OkulListesi(kurum, QStringLiteral("2025-2026")).isEmpty());
        EXPECT_EQ(OkulListesi(kurum, QStringLiteral("2024-2025")).value(1), okul);
    }
    // The name has to be passed, because the restored list has none for this year to look up.
    ASSERT_EQ(secimleAc(kok(), QStringLiteral("2025-2026"), 1, okul), std::nullopt);
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM kullanici WHERE kullanici_adi = 'yeni yıl'")).toInt(), 1);
}
