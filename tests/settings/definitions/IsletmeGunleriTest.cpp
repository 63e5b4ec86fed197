// Workplace training day patterns.
#include "settings/definitions/IsletmeGunleri.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/definitions/Frm_Isletme_Gunleri_Tanimlama.h"
#include "tests/settings/definitions/TanimTestVerisi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace nuvri::test {
namespace {

using IsletmeGunleriTest = TanimTesti;

TEST_F(IsletmeGunleriTest, DayMarksBuildTheSevenCharacterPattern)
{
    // One character per day, Monday first: a mark that reads as a number other than 0 gives 1. In
    // the last row "x" and the blanks give 0 and "-1" gives 1, hence "0001001". An empty list
    // still yields seven characters.
    const std::pair<QStringList, QString> durumlar[] = {
        {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"),
          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
         QStringLiteral("1110000")},
        {{}, QStringLiteral("0000000")},
        {{QString(), QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("-1"), QString(),
          QString(), QStringLiteral("1")},
         QStringLiteral("0001001")},
    };
    for (const auto& [isaretler, desen] : durumlar) {
        SCOPED_TRACE(desen.toStdString());
        EXPECT_EQ(GunDeseniOlustur(isaretler), desen);
    }
    // Six characters are not padded; the function gives no value, so callers must check before
    // using it.
    EXPECT_FALSE(GunIsaretleri(QStringLiteral("111000")).has_value());
    // Position 2 is Wednesday, counted from 0.
    EXPECT_EQ(GunIsaretleri(QStringLiteral("0011100"))->at(2), QStringLiteral("1"));
}

TEST_F(IsletmeGunleriTest, WindowStoresMondayToWednesdayAndAChangedMarkAsksBeforeLeaving)
{
    // A row whose pattern is one character short. It must still be listed, with its day cells left
    // blank.
    db().execute(QStringLiteral(
        "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
        "VALUES ('ESKI', 'Altı karakter', '111000')"));
    Frm_Isletme_Gunleri_Tanimlama w;
    ASSERT_EQ(w.SPR_DETAY()->maxRows(), 1);
    EXPECT_EQ(w.SPR_DETAY()->text(1, 3), QString());

    denetim<QPushButton>(w, "Command2_0")->click();
    denetim<QLineEdit>(w, "TXT_KODU")->setText(QStringLiteral("PSÇ"));
    denetim<QLineEdit>(w, "TXT_ACIKLAMA")->setText(QStringLiteral("Pazartesi Salı Çarşamba"));
    // In this grid the days start at column 2, so 2 to 4 are Monday to Wednesday.
    for (int c = 2; c <= 4; ++c)
        w.SPR_GUNLER()->setText(1, c, QStringLiteral("1"));
    denetim<QPushButton>(w, "Command2_3")->click();
    EXPECT_EQ(
        db().scalar(QStringLiteral(
                        "SELECT IsletmeGunDetay FROM IsletmeGunleri WHERE IsletmeGunKodu = 'PSÇ'"))
            .toString(),
        QStringLiteral("1110000"));
    ASSERT_EQ(w.SPR_DETAY()->maxRows(), 2);
    // The list has code and description in front of the days, so Monday is column 3 and Wednesday
    // column 5.
    EXPECT_EQ(w.SPR_DETAY()->text(2, 5), QStringLiteral("1"));
    EXPECT_TRUE(w.degisiklik().isEmpty());

    // A mark changed by the user is a change: the save question comes before another row.
    Q_EMIT w.SPR_GUNLER()->buttonClicked(1, 6);
    EXPECT_FALSE(w.degisiklik().isEmpty());
    m_dialogs.queueAnswer(ui::Answer::No);
    // Moves the active row first, then sends the click that makes the window load it. The table
    // counts from 0, so its cell 0, 0 is row 1, column 1 of the grid.
    w.SPR_DETAY()->goToCell(1, 1);
    Q_EMIT w.SPR_DETAY()->table()->cellClicked(0, 0);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text,
              QStringLiteral("Bilgileriniz kayıt edilsin mi?"));
    // No drops the changed mark and still goes on to the clicked row.
    EXPECT_EQ(denetim<QLineEdit>(w, "TXT_KODU")->text(), QStringLiteral("ESKI"));
}

TEST_F(IsletmeGunleriTest, StandardLoadLeavesExactlyTheTwoStandardPatterns)
{
    db().execute(QStringLiteral(
        "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
        "VALUES ('HAFTA', 'Her gün', '1111100')"));
    // A student on a pattern that the standard load is about to remove.
    ogrenci(QStringLiteral("1"), {{QStringLiteral("Ogr_IsletmeGunKodu"), QStringLiteral("HAFTA")}});
    Frm_Isletme_Gunleri_Tanimlama w;
    m_dialogs.queueAnswer(ui::Answer::Yes);
    denetim<QPushButton>(w, "CMD_STANDART_YUKLE")->click();
    EXPECT_EQ(m_dialogs.lastMessage().message.title,
              QStringLiteral("İŞLETME GÜNLERİ STANDART YÜKLEME"));

    // Sorting the patterns downwards fixes the order for the checks below: "1110000" comes before
    // "0011100".
    const auto satirlar =
        db().rows(QStringLiteral("SELECT IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay FROM "
                                 "IsletmeGunleri ORDER BY IsletmeGunDetay DESC"));
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0],
              (QVariantList{QStringLiteral("PSÇ"), QStringLiteral("Pazartesi Salı Çarşamba"),
                            QStringLiteral("1110000")}));
    EXPECT_EQ(satirlar[1],
              (QVariantList{QStringLiteral("ÇPC"), QStringLiteral("Çarşamba Perşembe Cuma"),
                            QStringLiteral("0011100")}));
    // The load replaces the list only. The student keeps the code HAFTA although no such pattern
    // is listed any more.
    EXPECT_EQ(ogrenciAlani(QStringLiteral("1"), QStringLiteral("Ogr_IsletmeGunKodu")),
              QStringLiteral("HAFTA"));
    EXPECT_EQ(w.SPR_DETAY()->maxRows(), 2);
}

TEST_F(IsletmeGunleriTest, RenameAndDeleteReachTheStudents)
{
    StandartYukle(db());
    // The trailing space is deliberate: the rename below must still find this student under "PSÇ".
    ogrenci(QStringLiteral("1"), {{QStringLiteral("Ogr_IsletmeGunKodu"), QStringLiteral("PSÇ ")}});
    ogrenci(QStringLiteral("2"), {{QStringLiteral("Ogr_IsletmeGunKodu"), QStringLiteral("ÇPC")}});

    // Differs from the listed "ÇPC" only in case, yet counts as taken, so the comparison has to
    // handle the Turkish letters as well.
    QString kod = QStringLiteral("çpc");
    QString aciklama = QStringLiteral("Yeni");
    EXPECT_EQ(GunKoduDegistir(db(), QStringLiteral("PSÇ"), kod, aciklama),
              DegistirmeSonucu::YeniAdVar);
    // This code is free, so the blank description is the reason for the refusal.
    kod = QStringLiteral("PS");
    aciklama = QStringLiteral(" ");
    EXPECT_EQ(GunKoduDegistir(db(), QStringLiteral("PSÇ"), kod, aciklama),
              DegistirmeSonucu::YeniAciklamaBos);
    aciklama = QStringLiteral("Pazartesi Salı");
    // Works from "PSÇ" once more, which shows that the two refused attempts left the record in
    // place.
    ASSERT_EQ(GunKoduDegistir(db(), QStringLiteral("PSÇ"), kod, aciklama), DegistirmeSonucu::Tamam);
    EXPECT_EQ(ogrenciAlani(QStringLiteral("1"), QStringLiteral("Ogr_IsletmeGunKodu")),
              QStringLiteral("PS"));
    // The day pattern moves along with the new code, although only code and description were
    // passed.
    EXPECT_EQ(GunOku(db(), QStringLiteral("PS"))->detay, QStringLiteral("1110000"));

    // Deleting a single pattern blanks the code of its students, unlike the standard load, which
    // leaves them alone.
    GunSil(db(), QStringLiteral("ÇPC"));
    EXPECT_EQ(ogrenciAlani(QStringLiteral("2"), QStringLiteral("Ogr_IsletmeGunKodu")), QString());
    EXPECT_FALSE(GunOku(db(), QStringLiteral("ÇPC")).has_value());
}

// Two clerks with the workplace-days window open on one data root.
using AnotherClerkIsletmeGunleri = IsletmeGunleriTest;

TEST_F(AnotherClerkIsletmeGunleri, TheDescriptionOneChangedStaysWhenTheOtherChangesTheDays)
{
    db().execute(QStringLiteral(
        "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
        "VALUES ('PSÇ', 'Pazartesi Salı Çarşamba', '1110000')"));
    // Both windows are built before either saves, so each starts from the same stored values.
    Frm_Isletme_Gunleri_Tanimlama a;
    Frm_Isletme_Gunleri_Tanimlama b;
    denetim<QLineEdit>(a, "TXT_ACIKLAMA")->setText(QStringLiteral("Pzt Salı Çrş"));
    denetim<QPushButton>(a, "Command2_3")->click();
    b.SPR_GUNLER()->setText(1, 6, QStringLiteral("1")); // Friday too
    // This window still shows the old description. Only the field changed in it, the days, is
    // written, so the other clerk's description survives.
    denetim<QPushButton>(b, "Command2_3")->click();
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    EXPECT_EQ(metin(QStringLiteral("SELECT IsletmeGunAciklama FROM IsletmeGunleri")),
              QStringLiteral("Pzt Salı Çrş"));
    EXPECT_EQ(metin(QStringLiteral("SELECT IsletmeGunDetay FROM IsletmeGunleri")),
              QStringLiteral("1110100"));
    // After saving, the window shows the stored row and with it the description from the other
    // one.
    EXPECT_EQ(b.SPR_DETAY()->text(1, 2), QStringLiteral("Pzt Salı Çrş"));

    // A, still showing Monday to Wednesday, takes Wednesday off: both changed the days.
    a.SPR_GUNLER()->setText(1, 4, QStringLiteral("0"));
    denetim<QPushButton>(a, "Command2_3")->click();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(QStringLiteral(
        "İşletme Günleri: PSÇ\n\nBu kaydı siz ekrana getirdikten sonra başka bir kullanıcı "
        "değiştirdi. İkinizin de değiştirdiği alanlar:\n\n- İşletme Günleri: kayıtlı değer "
        "\"1110100\", sizin girdiğiniz \"1100000\"")))
        << m_dialogs.lastMessage().message.text.toStdString();
    // Nothing is written on a conflict; the pattern saved first remains.
    EXPECT_EQ(metin(QStringLiteral("SELECT IsletmeGunDetay FROM IsletmeGunleri")),
              QStringLiteral("1110100"));
    // Friday's mark now appears in this window too, so the clerk continues from the stored days
    // rather than from the outdated ones.
    EXPECT_EQ(a.SPR_GUNLER()->text(1, 6), QStringLiteral("1"));
}

} // namespace
} // namespace nuvri::test
