// Two clerks with the school's settings window open on one data root: what one saves never
// undoes the other's change unseen, in the settings row and in the headings alike.
#include "tests/settings/school/OkulAyarTestDestegi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "settings/school/sabit_bilgiler.h"

#include <QLineEdit>

#include <memory>

namespace nuvri::test {
namespace {

// Starts each test with one settings row and one headings row, so that both clerks edit existing
// records and every stored value is known beforehand.
class AnotherClerkSabitBilgiler : public OkulAyarTesti {
protected:
    void SetUp() override
    {
        OkulAyarTesti::SetUp();
        ogrenciDb().execute(QStringLiteral(
            "INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Mudur_Adi, SB_Kurum_Tel, SB_Kurum_Faks, "
            "SB_Donem_Baslama_Tarihi) VALUES (1, 'Ali Veli', '0232 111 11 11', '0232 999 99 99', "
            "'20240914')"));
        ogrenciDb().execute(QStringLiteral(
            "INSERT INTO BaslikOnay (OkulKodu, Baslik1, Onay11) VALUES (1, 'T.C.', 'Onaylayan')"));
    }
    // Each window loads its own copy of the stored values when it is made, so two windows in one
    // process behave like two clerks who opened the screen at the same time.
    std::unique_ptr<sabit_bilgiler> katip() { return std::make_unique<sabit_bilgiler>(); }
    QLineEdit* kutu(sabit_bilgiler& w, const char* ad) { return bul<QLineEdit>(w, ad); }
    QString ayar(const char* sutun)
    {
        // No row is selected, as the table holds a single one. The column name goes into the SQL
        // text, since it cannot be bound.
        return deger(
                   QStringLiteral("SELECT %1 FROM SABIT_BILGILER").arg(QString::fromLatin1(sutun)))
            .toString();
    }
    QString baslik(const char* sutun)
    {
        return deger(QStringLiteral("SELECT %1 FROM BaslikOnay").arg(QString::fromLatin1(sutun)))
            .toString();
    }
    // Flattens both tables into text lines for comparing before and after. A NULL is written out
    // as a word, because toString would make it look like an empty text and hide a change from one
    // to the other.
    QStringList dokum()
    {
        QStringList satirlar;
        for (const char* tablo : {"SABIT_BILGILER", "BaslikOnay"})
            for (const QVariantList& s :
                 ogrenciDb().rows(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tablo))) {
                QStringList alanlar;
                for (const QVariant& v : s)
                    alanlar << (v.isNull() ? QStringLiteral("<null>") : v.toString());
                satirlar << alanlar.join(u'|');
            }
        return satirlar;
    }
};

TEST_F(AnotherClerkSabitBilgiler, ChangesOfDifferentFieldsAreBothKept)
{
    // Both windows are opened before either saves, which leaves B with old values on screen.
    const auto a = katip();
    const auto b = katip();
    kutu(*a, "txt_telefon")->setText(QStringLiteral("0232 222 22 22"));
    // The box names count from 0 and the columns from 1: WBASLIK_3 is stored in Baslik4, and
    // wonay1_1 further down in Onay12.
    kutu(*a, "WBASLIK_3")->setText(QStringLiteral("Satır 4"));
    ASSERT_TRUE(a->kayit());
    // B's screen still shows the old phone and headings; he changes the fax and an approval.
    kutu(*b, "txt_faks")->setText(QStringLiteral("0232 888 88 88"));
    kutu(*b, "wonay1_1")->setText(QStringLiteral("Müdür Yardımcısı"));
    // B's save may write only the fields he changed. Writing his whole screen would put the old
    // phone number and heading back over A's.
    ASSERT_TRUE(b->kayit());
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    EXPECT_EQ(ayar("SB_Kurum_Tel"), QStringLiteral("0232 222 22 22"));
    EXPECT_EQ(ayar("SB_Kurum_Faks"), QStringLiteral("0232 888 88 88"));
    EXPECT_EQ(ayar("SB_Mudur_Adi"), QStringLiteral("Ali Veli"));
    EXPECT_EQ(baslik("Baslik4"), QStringLiteral("Satır 4"));
    EXPECT_EQ(baslik("Onay12"), QStringLiteral("Müdür Yardımcısı"));
    EXPECT_EQ(baslik("Onay11"), QStringLiteral("Onaylayan"));
    // B's window shows what is stored now.
    EXPECT_EQ(kutu(*b, "txt_telefon")->text(), QStringLiteral("0232 222 22 22"));
}

// The refusal covers the whole save: B's fax clashes with nothing, but it is not stored either.
// The message therefore lists it with his value, so that he can enter it again after the reload.
TEST_F(AnotherClerkSabitBilgiler, AFieldChangedByBothIsRefusedAndTheWindowReloaded)
{
    const auto a = katip();
    const auto b = katip();
    kutu(*a, "wokul_muduru")->setText(QStringLiteral("Ayşe Kaya"));
    kutu(*a, "WBASLIK_0")->setText(QStringLiteral("T.C. İZMİR"));
    ASSERT_TRUE(a->kayit());
    // Taken after A's save, so the comparison shows that A's values stand and that nothing of B's
    // was added.
    const QStringList once = dokum();
    kutu(*b, "wokul_muduru")->setText(QStringLiteral("Mehmet Öz"));
    kutu(*b, "WBASLIK_0")->setText(QStringLiteral("T.C. ANKARA"));
    kutu(*b, "txt_faks")->setText(QStringLiteral("0232 888 88 88"));
    EXPECT_FALSE(b->kayit());

    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const ui::Message& m = m_dialogs.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    for (const QString& parca :
         {QStringLiteral("Okulun Sabit Bilgileri"),
          QStringLiteral(
              "- Okul Müdürü: kayıtlı değer \"Ayşe Kaya\", sizin girdiğiniz \"Mehmet Öz\""),
          QStringLiteral("- Liste Başlığı 1. satır: kayıtlı değer \"T.C. İZMİR\", sizin girdiğiniz "
                         "\"T.C. ANKARA\""),
          QStringLiteral("- Faks: \"0232 888 88 88\"")})
        EXPECT_TRUE(m.text.contains(parca)) << m.text.toStdString();
    EXPECT_EQ(kutu(*b, "wokul_muduru")->text(), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(kutu(*b, "WBASLIK_0")->text(), QStringLiteral("T.C. İZMİR"));
    // The reload also puts back the stored fax, so B's window holds no unsaved values after the
    // refusal.
    EXPECT_EQ(kutu(*b, "txt_faks")->text(), QStringLiteral("0232 999 99 99"));
}

TEST_F(AnotherClerkSabitBilgiler, ASettingsRowDeletedMeanwhileIsNotWrittenBack)
{
    // The window must be opened before the delete, so that it knows of a row which is then gone. A
    // window opened on an empty table would simply create one.
    const auto b = katip();
    // Another program empties the table while B's window shows the row.
    ogrenciDb().execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    kutu(*b, "txt_faks")->setText(QStringLiteral("0232 888 88 88"));
    EXPECT_FALSE(b->kayit());
    // The refused save must not bring the deleted row back.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SABIT_BILGILER")).toInt(), 0);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(QStringLiteral(
        "Bu kaydı siz ekrana getirdikten sonra başka bir kullanıcı sildi; kayıt geri yazılmadı.")));
    // The screen keeps the clerk's values; a second save makes the row anew from them.
    ASSERT_TRUE(b->kayit());
    EXPECT_EQ(ayar("SB_Kurum_Faks"), QStringLiteral("0232 888 88 88"));
    // The clerk never typed this name. It comes from the values still on his screen, which shows
    // that the new row is made from the full form and not just from the changed fax.
    EXPECT_EQ(ayar("SB_Mudur_Adi"), QStringLiteral("Ali Veli"));
}

} // namespace
} // namespace nuvri::test
