// Two clerks with the settings window open on one data root, each changing the wage and
// contribution grids: every month is merged cell by cell with what is stored at the save.
#include "tests/settings/school/OkulAyarTestDestegi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/school/AsgariUcretIzgarasi.h"
#include "settings/school/sabit_bilgiler.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace nuvri::test {
namespace {

class AnotherClerkAsgariUcret : public OkulAyarTesti {
protected:
    std::unique_ptr<sabit_bilgiler> katip() { return std::make_unique<sabit_bilgiler>(); }
    grid::SpreadGrid& ucret(sabit_bilgiler& w)
    {
        return *bul<grid::SpreadGrid>(w, "sprAsgariUcretler");
    }
    grid::SpreadGrid& katki(sabit_bilgiler& w)
    {
        return *bul<grid::SpreadGrid>(w, "SPR_OGRENCI_UCRETLERI");
    }
    // A column of the stored month; an invalid value when the month has no row.
    QVariant ay(const char* sutun, int yil, int ayKodu)
    {
        return deger(QStringLiteral("SELECT %1 FROM AsgariUcret WHERE AsgariUcret_YilKodu = ? AND "
                                    "AsgariUcret_AyKodu = ?")
                         .arg(QString::fromLatin1(sutun)),
                     {yil, ayKodu});
    }
    // The three tables the settings save writes.
    std::vector<QVariantList> dokum()
    {
        std::vector<QVariantList> satirlar;
        for (const char* sorgu : {"SELECT * FROM SABIT_BILGILER", "SELECT * FROM BaslikOnay",
                                  "SELECT rowid, * FROM AsgariUcret ORDER BY AsgariUcret_Sira"})
            for (const QVariantList& s : ogrenciDb().rows(QString::fromLatin1(sorgu)))
                satirlar.push_back(s);
        return satirlar;
    }
    void SetUp() override
    {
        OkulAyarTesti::SetUp();
        ogrenciDb().execute(QStringLiteral(
            "INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Kurum_Faks) VALUES (1, '0232 999')"));
    }
};

TEST_F(AnotherClerkAsgariUcret, CellsChangedByEachClerkAreAllKept)
{
    // Another program stores a daily base the program has not reloaded yet: the windows show 0.
    ogrenciDb().execute(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Gunluk = 333.375 WHERE "
                                       "AsgariUcret_Sira = 4"));
    const auto a = katip();
    const auto b = katip();
    EXPECT_EQ(ucret(*b).text(4, 5), QStringLiteral("0"));
    ucret(*a).setText(1, 4, QStringLiteral("20002,5"));
    ucret(*a).setText(3, 6, QStringLiteral("1")); // locks 2024/November
    ASSERT_TRUE(a->kayit());
    // B's grids still show the months as before A's save.
    ucret(*b).setText(2, 4, QStringLiteral("20100"));
    katki(*b).setText(1, 4, QStringLiteral("17002,12"));
    ucret(*b).setText(4, 4, QStringLiteral("20200"));
    ASSERT_TRUE(b->kayit());
    EXPECT_TRUE(m_dialogs.messages().isEmpty());

    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Tutar", 2024, 9).toDouble(), 20002.5);
    EXPECT_TRUE(ay("AsgariUcret_Kilit", 2024, 11).toBool()); // B's "0" unlocks nothing
    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Tutar", 2024, 10).toDouble(), 20100);
    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Net", 2024, 9).toDouble(), 17002.12);
    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Tutar", 2024, 12).toDouble(), 20200);
    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Gunluk", 2024, 12).toDouble(), 333.375);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM AsgariUcret")).toInt(), 14);
    // B's window shows what is stored now.
    EXPECT_EQ(ucret(*b).text(1, 4), QStringLiteral("20.002,50"));
    EXPECT_EQ(ucret(*b).text(3, 6), QStringLiteral("1"));
    EXPECT_EQ(ucret(*b).text(4, 5), QStringLiteral("333,375"));
}

TEST_F(AnotherClerkAsgariUcret, ACellBothChangedRefusesTheWholeSaveNamingTheMonth)
{
    const auto a = katip();
    const auto b = katip();
    ucret(*a).setText(1, 4, QStringLiteral("20002,5"));
    ASSERT_TRUE(a->kayit());
    const std::vector<QVariantList> once = dokum();

    ucret(*b).setText(1, 4, QStringLiteral("21000"));
    katki(*b).setText(2, 4, QStringLiteral("17000"));
    bul<QLineEdit>(*b, "txt_faks")->setText(QStringLiteral("0232 888"));
    EXPECT_FALSE(b->kayit());

    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const ui::Message& m = m_dialogs.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    for (const QString& parca :
         {QStringLiteral("Okulun Sabit Bilgileri"),
          QStringLiteral("- 2024/Eylül, Brüt Asgari Ücret: kayıtlı değer \"20.002,50\", sizin "
                         "girdiğiniz \"21.000,00\""),
          QStringLiteral("Kaydedilmeyen diğer değişiklikleriniz:"),
          QStringLiteral("- Faks: \"0232 888\""),
          QStringLiteral("- 2024/Ekim, Net Asgari Ücret: \"17000\"")})
        EXPECT_TRUE(m.text.contains(parca)) << m.text.toStdString();
    // The window shows the stored months again, and its next save starts from them.
    EXPECT_EQ(ucret(*b).text(1, 4), QStringLiteral("20.002,50"));
    EXPECT_EQ(katki(*b).text(2, 4), QStringLiteral("0"));
    ucret(*b).setText(1, 4, QStringLiteral("21000"));
    ASSERT_TRUE(b->kayit());
    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Tutar", 2024, 9).toDouble(), 21000);
}

TEST_F(AnotherClerkAsgariUcret, AMonthLockedMeanwhileKeepsItsFigures)
{
    const auto a = katip();
    const auto b = katip();
    ucret(*a).setText(2, 6, QStringLiteral("1"));
    ASSERT_TRUE(a->kayit());
    // B saw 2024/October open and changes its wage.
    ucret(*b).setText(2, 4, QStringLiteral("20100"));
    EXPECT_FALSE(b->kayit());
    const QString metin = m_dialogs.lastMessage().message.text;
    for (const QString& parca :
         {QStringLiteral("- 2024/Ekim, Kilit: kayıtlı değer \"1\", sizin girdiğiniz \"0\""),
          QStringLiteral("- 2024/Ekim, Brüt Asgari Ücret: \"20.100,00\"")})
        EXPECT_TRUE(metin.contains(parca)) << metin.toStdString();
    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Tutar", 2024, 10).toDouble(), 0);
    // Seeing it locked now, B may still change it, as a clerk may change a locked month.
    EXPECT_EQ(ucret(*b).text(2, 6), QStringLiteral("1"));
    ucret(*b).setText(2, 4, QStringLiteral("20100"));
    ASSERT_TRUE(b->kayit());
    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Tutar", 2024, 10).toDouble(), 20100);
    EXPECT_TRUE(ay("AsgariUcret_Kilit", 2024, 10).toBool());
}

TEST_F(AnotherClerkAsgariUcret, ARebuildReplacesTheMonthsAndAnOlderScreenWritesOnlyItsOwnMonths)
{
    ASSERT_TRUE(AsgariUcretStandartYukle(0));
    ASSERT_TRUE(AsgariUcretStandartYukle(1));
    const auto b = katip(); // 2024/September to 2025/October
    const auto a = katip();
    bul<QLineEdit>(*a, "TXT_BASLAMA_AYI")->setText(QStringLiteral("7"));
    m_dialogs.queueAnswer(ui::Answer::Yes);
    bul<QPushButton>(*a, "CMD_BASLANGIC_AYINA_GORE_DUZENLE_1")->click();
    ASSERT_EQ(ucret(*a).text(1, 3), QStringLiteral("2024/Temmuz"));
    // The rebuild is A's own change: his save after it writes what he types, nothing refused.
    ucret(*a).setText(1, 4, QStringLiteral("20500"));
    ASSERT_TRUE(a->kayit());
    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Tutar", 2024, 7).toDouble(), 20500);
    m_dialogs.clear();

    // B changes November, now the fifth row, and October of 2025, which the rebuild dropped.
    ASSERT_EQ(ucret(*b).text(3, 3), QStringLiteral("2024/Kasım"));
    ucret(*b).setText(3, 4, QStringLiteral("20600"));
    ASSERT_EQ(ucret(*b).text(14, 3), QStringLiteral("2025/Ekim"));
    ucret(*b).setText(14, 4, QStringLiteral("27000"));
    ASSERT_TRUE(b->kayit());

    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Tutar", 2024, 11).toDouble(), 20600);
    EXPECT_EQ(ay("AsgariUcret_Sira", 2024, 11).toInt(), 5);
    EXPECT_DOUBLE_EQ(ay("AsgariUcret_Tutar", 2024, 7).toDouble(), 20500);
    EXPECT_FALSE(ay("AsgariUcret_Tutar", 2025, 10).isValid());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM AsgariUcret")).toInt(), 14);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const QString metin = m_dialogs.lastMessage().message.text;
    EXPECT_TRUE(metin.contains(QStringLiteral("- 2025/Ekim, Brüt Asgari Ücret: \"27.000,00\"")))
        << metin.toStdString();
    EXPECT_EQ(ucret(*b).text(1, 3), QStringLiteral("2024/Temmuz"));
}

} // namespace
} // namespace nuvri::test
