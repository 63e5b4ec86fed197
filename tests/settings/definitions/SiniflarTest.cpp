// Classes: insurance branches, the cascades into the students and the bulk delete.
#include "settings/definitions/Siniflar.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/definitions/Frm_Sinif_Tanimlama.h"
#include "tests/settings/definitions/TanimTestVerisi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nuvri::test {
namespace {

// Checks class records at two levels: some tests call the branch, delete, rename and bulk-change
// functions directly, others drive Frm_Sinif_Tanimlama by clicking its child widgets. Rows go into
// the database before a window is opened, because the grid is expected to be filled right after
// construction. Outcomes are then read back from the table, from the window's own inputs and grid,
// and from the messages the scripted dialogs recorded. A student is tied to a class only by the
// code text in Ogr_Sinif, so rename and delete are also judged by what they leave in that column.
class SiniflarTest : public TanimTesti {
protected:
    // Inserts straight into the table, past the window's save. The branch is a QVariant so that a
    // test can plant a value the save would have changed, such as the 0 used below.
    static void sinif(const QString& kod, const QString& seviye, const QVariant& kolu)
    {
        db().execute(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye, "
                                    "Sinif_Sigorta_Kolu) VALUES (?, ?, ?)"),
                     {kod, seviye, kolu});
    }
};

TEST_F(SiniflarTest, AnyBranchOtherThan7And19IsShownAndStoredAs37)
{
    // Only 7 and 19 keep their own heading. The other rows (37 itself, 0, a null value and 5) must
    // all end at the heading of 37.
    const std::pair<QVariant, QString> durumlar[] = {
        {7, QStringLiteral("7-Çırak")},
        {19, QStringLiteral("19-Stajyer")},
        {37, QStringLiteral("37-Tamamlayıcı Eğitim")},
        {0, QStringLiteral("37-Tamamlayıcı Eğitim")},
        {QVariant(), QStringLiteral("37-Tamamlayıcı Eğitim")},
        {5, QStringLiteral("37-Tamamlayıcı Eğitim")},
    };
    for (const auto& [kolu, baslik] : durumlar) {
        SCOPED_TRACE(baslik.toStdString());
        // The heading is looked up from the normalised branch, not from the stored one: 5 first
        // goes through SigortaKoluNormal, and its result selects the 37 text.
        EXPECT_EQ(SigortaKoluBasligi(SigortaKoluNormal(kolu)), baslik);
    }

    // The stored 0 reaches the window unchanged, so the grid heading and the option button below
    // prove that the window normalises while loading.
    sinif(QStringLiteral("10-A"), QStringLiteral("L1"), 0);
    Frm_Sinif_Tanimlama w;
    ASSERT_EQ(w.SPR_DETAY()->maxRows(), 1);
    EXPECT_EQ(w.SPR_DETAY()->text(1, 3), QStringLiteral("37-Tamamlayıcı Eğitim"));
    // The option buttons run 0, 1, 2 for the branches 7, 19 and 37. The two-clerk test at the end
    // relies on the first two.
    EXPECT_TRUE(denetim<QRadioButton>(w, "OPT_SIGORTA_KOLU_2")->isChecked());
    // Nothing was edited, yet this save replaces the stored 0 with 37: the save writes the branch
    // the window shows, not the one it loaded.
    denetim<QPushButton>(w, "Command2_3")->click();
    EXPECT_EQ(say(QStringLiteral("SELECT Sinif_Sigorta_Kolu FROM Siniflar")), 37);
}

TEST_F(SiniflarTest, BulkDeleteReportsHowManyClassesWereDeleted)
{
    sinif(QStringLiteral("10-A"), QStringLiteral("L1"), 19);
    sinif(QStringLiteral("10-B"), QStringLiteral("L1"), 19);
    sinif(QStringLiteral("11-A"), QStringLiteral("L2"), 7);
    // The two trailing blanks are deliberate. The delete must still find this student through the
    // code 10-A, whereas a rename compares the code exactly.
    ogrenci(QStringLiteral("1"), {{QStringLiteral("Ogr_Sinif"), QStringLiteral("10-A  ")}});
    Frm_Sinif_Tanimlama w;
    ASSERT_EQ(w.SPR_DETAY()->maxRows(), 3);

    // The answer has to be queued before the click, because the question is asked and answered
    // while click() runs.
    m_dialogs.queueAnswer(ui::Answer::Yes);
    denetim<QPushButton>(w, "cmd_sinifsil")->click();
    // Two messages even with no row ticked: the confirmation comes first, and only after the Yes
    // does the window report that nothing was selected.
    ASSERT_EQ(m_dialogs.messages().size(), 2);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral("Hiç sınıf seçilmedi."));
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("Bilgi"));

    // Without this the two messages of the first attempt would stay in the list, and both the size
    // and first() below would refer to them.
    m_dialogs.clear();
    // Column 5 holds the tick. With rows 1 and 3 of three ticked, the message must say 2, and one
    // row must be left in both the table and the grid.
    w.SPR_DETAY()->setChecked(1, 5, true);
    w.SPR_DETAY()->setChecked(3, 5, true);
    m_dialogs.queueAnswer(ui::Answer::Yes);
    denetim<QPushButton>(w, "cmd_sinifsil")->click();
    ASSERT_EQ(m_dialogs.messages().size(), 2);
    EXPECT_EQ(m_dialogs.messages().first().message.text,
              QStringLiteral("Seçili sınıflar silinecek. Emin misiniz?"));
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral("2 sınıf silindi."));
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("Tamam"));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Siniflar")), 1);
    EXPECT_EQ(w.SPR_DETAY()->maxRows(), 1);
    // Scalars are read through toString(), and Qt treats a null and an empty QString as equal, so
    // this accepts either NULL or empty text in the student's class.
    EXPECT_EQ(ogrenciAlani(QStringLiteral("1"), QStringLiteral("Ogr_Sinif")), QString());
}

TEST_F(SiniflarTest, BulkDeleteCountsOnlyTheClassesActuallyDeleted)
{
    sinif(QStringLiteral("10-A"), QString(), 19);
    sinif(QStringLiteral("10-B"), QString(), 19);
    // The trigger makes the database itself reject the delete of 10-B, which gives one success and
    // one failure within a single call.
    db().execute(QStringLiteral(
        "CREATE TRIGGER engel BEFORE DELETE ON Siniflar WHEN old.Sinif_Kodu = '10-B' BEGIN "
        "SELECT RAISE(ABORT, 'engellendi'); END"));
    QStringList hatalar;
    // A failed class goes to the callback with its code and is left out of the returned count: two
    // codes are passed in, 1 comes back and hatalar holds 10-B.
    const int silinen =
        SeciliSiniflariSil(db(), {QStringLiteral("10-A"), QStringLiteral("10-B")},
                           [&](const QString& kod, const db::Error&) { hatalar << kod; });
    EXPECT_EQ(silinen, 1);
    EXPECT_EQ(hatalar, QStringList{QStringLiteral("10-B")});
    EXPECT_EQ(SinifSilmeSonucuMetni(silinen), QStringLiteral("1 sınıf silindi."));
}

TEST_F(SiniflarTest, RenameCarriesTheCodeToExactlyMatchingStudents)
{
    sinif(QStringLiteral("10-A"), QStringLiteral("L1"), 19);
    sinif(QStringLiteral("10-B"), QStringLiteral("L1"), 19);
    ogrenci(QStringLiteral("1"), {{QStringLiteral("Ogr_Sinif"), QStringLiteral("10-A")}});
    // Differs from student 1 by one trailing blank, so it shows whether the rename matches the
    // stored text exactly.
    ogrenci(QStringLiteral("2"), {{QStringLiteral("Ogr_Sinif"), QStringLiteral("10-A ")}});

    // Clashes with the existing 10-B although the case differs, so the check for a code already in
    // use ignores case.
    QString yeni = QStringLiteral("10-b");
    EXPECT_EQ(SinifKoduDegistir(db(), QStringLiteral("10-A"), yeni), DegistirmeSonucu::YeniAdVar);
    // A refused rename must not have moved the students already; the cascade may take effect only
    // together with the new code.
    EXPECT_EQ(ogrenciAlani(QStringLiteral("1"), QStringLiteral("Ogr_Sinif")),
              QStringLiteral("10-A"));

    // The outer blanks are dropped before storing, so both the class and student 1 end up with
    // 12-C.
    yeni = QStringLiteral(" 12-C ");
    ASSERT_EQ(SinifKoduDegistir(db(), QStringLiteral("10-A"), yeni), DegistirmeSonucu::Tamam);
    EXPECT_EQ(ogrenciAlani(QStringLiteral("1"), QStringLiteral("Ogr_Sinif")),
              QStringLiteral("12-C"));
    EXPECT_EQ(ogrenciAlani(QStringLiteral("2"), QStringLiteral("Ogr_Sinif")),
              QStringLiteral("10-A "));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Siniflar WHERE Sinif_Kodu = '12-C'")), 1);
}

// The window's rename keeps the new code as typed but for the blanks around it, as its save keeps
// a new class's code: inner blanks, tabs, quotes and no-break spaces stay, the students follow.
TEST_F(SiniflarTest, RenameInTheWindowTrimsTheNewCodeAsANewClassIsSaved)
{
    // The first field only labels the failing case in the trace; the other two are the text typed
    // into the window and the code expected in the table.
    struct Durum {
        const char* ad;
        QString yazilan;
        QString saklanan;
    };
    const Durum durumlar[] = {
        {"inner blanks", QStringLiteral("10  A"), QStringLiteral("10  A")},
        {"blanks around", QStringLiteral(" 10-A2 "), QStringLiteral("10-A2")},
        {"tab inside", QStringLiteral("10\tA"), QStringLiteral("10\tA")},
        {"tabs around", QStringLiteral("\t10-B\t"), QStringLiteral("10-B")},
        {"quotes", QStringLiteral("10 \"A\""), QStringLiteral("10 \"A\"")},
        {"no-break space", QStringLiteral("10\u00A0A"), QStringLiteral("10\u00A0A")},
        {"trailing blanks of a longer code", QStringLiteral("12 Bilişim A   "), QStringLiteral("12 Bilişim A")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The cases share one test database, so both tables are emptied first. Otherwise the
        // one-row grid check and the reads without a WHERE clause would pick up rows of the
        // previous case.
        db().execute(QStringLiteral("DELETE FROM Siniflar"));
        db().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
        // Branch 7 is not the fallback value, so finding it again after the rename proves that the
        // row's other data was kept.
        sinif(QStringLiteral("10-A"), QStringLiteral("L1"), 7);
        ogrenci(QStringLiteral("1"), {{QStringLiteral("Ogr_Sinif"), QStringLiteral("10-A")}});
        ogrenci(QStringLiteral("2"), {{QStringLiteral("Ogr_Sinif"), QStringLiteral("10-A ")}});

        Frm_Sinif_Tanimlama w;
        ASSERT_EQ(w.SPR_DETAY()->maxRows(), 1);
        // Opens the rename inputs with the old code filled in from the class on screen, so only
        // the new code has to be typed.
        denetim<QPushButton>(w, "CMD_KOD_DEGISTIR")->click();
        EXPECT_EQ(denetim<QLineEdit>(w, "Eski_kodu")->text(), QStringLiteral("10-A"));
        denetim<QLineEdit>(w, "Yeni_Kodu")->setText(d.yazilan);
        denetim<QPushButton>(w, "Command11")->click();
        EXPECT_TRUE(m_dialogs.messages().isEmpty());

        EXPECT_EQ(metin(QStringLiteral("SELECT Sinif_Kodu FROM Siniflar")), d.saklanan);
        EXPECT_EQ(say(QStringLiteral("SELECT Sinif_Sigorta_Kolu FROM Siniflar")), 7);
        EXPECT_EQ(ogrenciAlani(QStringLiteral("1"), QStringLiteral("Ogr_Sinif")), d.saklanan);
        EXPECT_EQ(ogrenciAlani(QStringLiteral("2"), QStringLiteral("Ogr_Sinif")), QStringLiteral("10-A "));
        // After the rename the window must show the stored code, not the typed one: for " 10-A2 "
        // both the input and the grid hold 10-A2.
        EXPECT_EQ(denetim<QLineEdit>(w, "TXT_KODU")->text(), d.saklanan);
        EXPECT_EQ(w.SPR_DETAY()->text(1, 1), d.saklanan);

        // The same text typed as a new class is the same code: it is found, not added again.
        denetim<QPushButton>(w, "Command2_0")->click();
        denetim<QLineEdit>(w, "TXT_KODU")->setText(d.yazilan);
        denetim<QPushButton>(w, "Command2_3")->click();
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Siniflar")), 1);
    }

    // Only blanks: refused with the message, nothing renamed.
    m_dialogs.clear();
    Frm_Sinif_Tanimlama w;
    denetim<QPushButton>(w, "CMD_KOD_DEGISTIR")->click();
    // The loop leaves its last case's class in the table, so the old code is read from the window
    // instead of being written out here.
    const QString eski = denetim<QLineEdit>(w, "Eski_kodu")->text();
    denetim<QLineEdit>(w, "Yeni_Kodu")->setText(QStringLiteral(" \t "));
    denetim<QPushButton>(w, "Command11")->click();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral("Kod Sahası Boş Geçilemez!"));
    EXPECT_EQ(metin(QStringLiteral("SELECT Sinif_Kodu FROM Siniflar")), eski);
}

TEST_F(SiniflarTest, BulkBranchChangeTouchesOnlyTheChosenLevel)
{
    sinif(QStringLiteral("12-A"), QStringLiteral("L4"), 19);
    sinif(QStringLiteral("11-A"), QStringLiteral("L3"), 19);
    sinif(QStringLiteral("9-A"), QString(), 19);
    EXPECT_EQ(TopluSigortaKoluDegistir(db(), QStringLiteral("L4"), 7), 1);
    // A null level changes no rows, even though 9-A was inserted with the same null level. It does
    // not act as a wildcard either, as the count of 1 below confirms.
    EXPECT_EQ(TopluSigortaKoluDegistir(db(), QString(), 7), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Siniflar WHERE Sinif_Sigorta_Kolu = 7")), 1);
    EXPECT_EQ(
        say(QStringLiteral("SELECT Sinif_Sigorta_Kolu FROM Siniflar WHERE Sinif_Kodu = '12-A'")),
        7);
}

// Two clerks with the class window open on one data root.
using AnotherClerkSinif = SiniflarTest;

// Each window remembers the values it loaded, and a save compares three versions of a field:
// loaded, stored now and on screen. A field changed on one side only is merged; one changed on
// both sides to different values refuses the save.
TEST_F(AnotherClerkSinif, AFieldOnlyTheOtherChangedStaysAndOneBothChangedIsRefused)
{
    sinif(QStringLiteral("10-A"), QStringLiteral("L1"), 19);
    Frm_Sinif_Tanimlama a;
    Frm_Sinif_Tanimlama b;
    const auto kaydet = [this](Frm_Sinif_Tanimlama& w) {
        denetim<QPushButton>(w, "Command2_3")->click();
    };
    const auto seviye = [this](Frm_Sinif_Tanimlama& w) {
        return denetim<QComboBox>(w, "CMB_SEVIYE");
    };
    denetim<QRadioButton>(a, "OPT_SIGORTA_KOLU_0")->setChecked(true); // 7
    kaydet(a);
    // B still shows branch 19, the value it loaded, and changes only the level. Its save must
    // therefore write L2 and leave A's 7 alone, then refresh B's own option button and grid.
    seviye(b)->setCurrentText(QStringLiteral("L2"));
    kaydet(b);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    EXPECT_EQ(metin(QStringLiteral("SELECT Sinif_Seviye FROM Siniflar")), QStringLiteral("L2"));
    EXPECT_EQ(say(QStringLiteral("SELECT Sinif_Sigorta_Kolu FROM Siniflar")), 7);
    EXPECT_TRUE(denetim<QRadioButton>(b, "OPT_SIGORTA_KOLU_0")->isChecked());
    EXPECT_EQ(b.SPR_DETAY()->text(1, 3), QStringLiteral("7-Çırak"));

    // A still shows L1 and changes it otherwise: refused, named, shown as stored.
    seviye(a)->setCurrentText(QStringLiteral("L3"));
    kaydet(a);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const ui::Message& m = m_dialogs.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    EXPECT_TRUE(m.text.contains(QStringLiteral(
        "Sınıf: 10-A\n\nBu kaydı siz ekrana getirdikten sonra başka bir kullanıcı değiştirdi. "
        "İkinizin de değiştirdiği alanlar:\n\n- Seviye: kayıtlı değer \"L2\", sizin girdiğiniz "
        "\"L3\"")))
        << m.text.toStdString();
    EXPECT_EQ(metin(QStringLiteral("SELECT Sinif_Seviye FROM Siniflar")), QStringLiteral("L2"));
    // The refusal also reloads A's window, so its next save is compared with L2 and no longer with
    // L1.
    EXPECT_EQ(seviye(a)->currentText(), QStringLiteral("L2"));

    // Deleted by another program meanwhile: not written back until saved again.
    db().execute(QStringLiteral("DELETE FROM Siniflar"));
    denetim<QRadioButton>(a, "OPT_SIGORTA_KOLU_1")->setChecked(true);
    kaydet(a);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(QStringLiteral(
        "Sınıf: 10-A\n\nBu kaydı siz ekrana getirdikten sonra başka bir kullanıcı sildi ya da "
        "kodunu değiştirdi; kayıt geri yazılmadı.")));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Siniflar")), 0);
    // The first save after the deletion only warns. Repeating it counts as a new class, and 10-A
    // comes back with the 19 chosen above.
    kaydet(a);
    EXPECT_EQ(
        say(QStringLiteral("SELECT Sinif_Sigorta_Kolu FROM Siniflar WHERE Sinif_Kodu = '10-A'")),
        19);
}

} // namespace
} // namespace nuvri::test
