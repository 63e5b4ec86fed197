// Each student's internship days: the heads, the listing, the save (right, question, checks,
// the very record listed), the previous year's days and the printed list.
#include "contracts/internship/StajGunleri.h"
#include "contracts/internship/Frm_OgrenciStajGunleri.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/contracts/StajTesti.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

namespace sg = staj_gunu_sutunu;

// Takes the literal's bytes as UTF-8, so Turkish letters in expected texts arrive intact whatever
// the machine's locale.
QString s(const char* metin)
{
    return QString::fromUtf8(metin);
}

// Decodes each entry as UTF-8 and keeps the order given, so the result can be compared directly
// with what sutun and satir read from a grid.
QStringList L(std::initializer_list<const char*> metinler)
{
    QStringList l;
    for (const char* m : metinler)
        l << QString::fromUtf8(m);
    return l;
}

// Collects column c from row 1 down to maxRows. Row 0 holds the heads and is left out, so an empty
// grid gives an empty list.
QStringList sutun(const grid::SpreadGrid& g, int c)
{
    QStringList metinler;
    for (int r = 1; r <= g.maxRows(); ++r)
        metinler << g.text(r, c);
    return metinler;
}

// Reads one row from column ilk to column son, both included; row 0 gives the heads. Columns 12 to
// 16 therefore yield five texts.
QStringList satir(const grid::SpreadGrid& g, int r, int ilk, int son)
{
    QStringList metinler;
    for (int c = ilk; c <= son; ++c)
        metinler << g.text(r, c);
    return metinler;
}

// Finds the button by object name among the window's children and clicks it. The fatal assertion
// returns from this helper alone: when the button is missing the calling test still goes on to its
// next statement.
void tikla(const QWidget& w, const char* ad)
{
    auto* d = w.findChild<QPushButton*>(QString::fromLatin1(ad));
    ASSERT_NE(d, nullptr) << ad;
    d->click();
}

// Holds six students in three classes for the tests to work on. Listing 11A puts Ece in row 1, Ali
// in row 2, Su in row 3 and Can in row 4, and the tests address the students by these row numbers,
// so a change to the numbers or classes below moves their expectations.
class StajGunleri : public StajTesti {
protected:
    void SetUp() override
    {
        StajTesti::SetUp();
        // The required days per year end up in the column heads: 20, 20, 0 and 40 give "9 (20)",
        // "10 (20)", "11 (0)" and "12 (40)", and their sum gives "Top (80)".
        yilSql(QStringLiteral("UPDATE SABIT_BILGILER SET SB_StajSuresi1 = 20, SB_StajSuresi2 = 20, "
                              "SB_StajSuresi3 = 0, SB_StajSuresi4 = 40"));
        // Besides two ordinary levels there is a class whose level holds no digit (LX) and one
        // whose code is just blanks, which must not appear among the class rows.
        for (const auto& [kod, seviye] :
             {std::pair{"11A", "L3"}, {"9A", "L1"}, {"12B", "LX"}, {"  ", "L2"}})
            yilSql(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES (?, ?)"),
                   {QString::fromLatin1(kod), QString::fromLatin1(seviye)});
        // Numbers are padded on the left to ten characters. A blank sorts before a digit, so as
        // text "         9" comes before "     00123", and the leading zeros belong to the number
        // itself.
        gunlu(QStringLiteral("     00123"), s("Can"), QStringLiteral("11A"),
              QStringLiteral("11111111110"), {10, 0, 5, 0});
        gunlu(QStringLiteral("         5"), s("Ece"), QStringLiteral("11A"),
              QStringLiteral("22222222220"), {0, 0, 0, 0});
        // Shares number 5 with Ece on purpose: a save or a lookup that went by number would mix
        // the two up. Different stored days make such a mix-up visible.
        gunlu(QStringLiteral("         5"), s("Ali"), QStringLiteral("11A"),
              QStringLiteral("33333333330"), {1, 2, 3, 4});
        gunlu(QStringLiteral("         7"), s("Nur"), QStringLiteral("9A"),
              QStringLiteral("44444444440"), {0, 0, 0, 0});
        gunlu(QStringLiteral("         8"), s("Efe"), QStringLiteral("12B"),
              QStringLiteral("55555555550"), {0, 0, 0, 0});
        // Has no TC number, so there is nothing to match this student with in another year's
        // database.
        gunlu(QStringLiteral("         9"), s("Su"), QStringLiteral("11A"), QString(),
              {0, 0, 0, 0});
        // Grants the right to write for each test; the permission test takes it away again itself.
        oturum().gYazmaHakki = true;
    }

    // Passes the days to ogrenci as extra columns. The class given here replaces the 11A that
    // ogrenci fills in by default.
    void gunlu(const QString& no, const QString& adi, const QString& sinif, const QString& tc,
               const std::array<int, 4>& gunler)
    {
        ogrenci(no, adi,
                {{QStringLiteral("Ogr_Sinif"), sinif},
                 {QStringLiteral("Ogr_Mernis"), tc},
                 {QStringLiteral("Ogr_StajSuresi1"), gunler[0]},
                 {QStringLiteral("Ogr_StajSuresi2"), gunler[1]},
                 {QStringLiteral("Ogr_StajSuresi3"), gunler[2]},
                 {QStringLiteral("Ogr_StajSuresi4"), gunler[3]}});
    }

    // The stored days of the student of that first name.
    QList<int> kayitli(const QString& adi)
    {
        // Looks the student up by first name because number 5 is not unique, while the first names
        // are. If the record is gone the expectation fails and the list stays empty, so value(0)
        // on it yields 0 rather than reading out of range.
        const std::vector<QVariantList> r = ogrenciDb().rows(
            QStringLiteral("SELECT Ogr_StajSuresi1, Ogr_StajSuresi2, Ogr_StajSuresi3, "
                           "Ogr_StajSuresi4 FROM OgrenciBilgisi WHERE Ogr_Adi = ?"),
            {adi});
        EXPECT_EQ(r.size(), 1u) << adi.toStdString();
        QList<int> gunler;
        if (!r.empty())
            for (const QVariant& v : r.front())
                gunler << v.toInt();
        return gunler;
    }

    // The window with the classes of these codes ticked and listed.
    std::unique_ptr<Frm_OgrenciStajGunleri> listele(const QStringList& siniflar)
    {
        // Ticks the class rows whose code is in the list, then presses the listing button. The
        // listing is a run of its own, so a stop queued before this call hits the listing and not
        // a later save.
        auto w = std::make_unique<Frm_OgrenciStajGunleri>();
        grid::SpreadGrid& g = *w->siniflar();
        for (int r = 1; r <= g.maxRows(); ++r)
            if (siniflar.contains(g.text(r, 2)))
                g.setText(r, 1, QStringLiteral("1"));
        tikla(*w, "CMD_GOSTER");
        return w;
    }

    // Types into a cell as the user does, so the total follows.
    static void yaz(grid::SpreadGrid& g, int r, int c, const QString& metin)
    {
        // Puts the text in place before sending the signal by hand, so that whatever recalculates
        // the total reads the new value.
        g.setText(r, c, metin);
        Q_EMIT g.cellChanged(r, c);
    }

    // The previous school year's database of school 1 with these students (TC, days 1 .. 4).
    void oncekiYil(const QList<std::pair<QString, std::array<int, 4>>>& ogrenciler,
                   const QString& dersYili = QStringLiteral("2023-2024"))
    {
        // Builds the file from the year template, then fills it. Number and surname are just a
        // counter and the first name is "Eski", so a student can be matched with the current year
        // by TC number and by nothing else: Can is 00123 now but may be 1 there.
        const QString yol = YilVeritabaniYolu(QStringLiteral("1"), dersYili);
        schema::YeniYilVeritabani(yol);
        db::Database db = db::Database::open(yol);
        int no = 1;
        for (const auto& [tc, g] : ogrenciler) {
            db.execute(
                QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                               "Ogr_Mernis, Ogr_StajSuresi1, Ogr_StajSuresi2, "
                               "Ogr_StajSuresi3, Ogr_StajSuresi4) VALUES (?, 'Eski', ?, ?, "
                               "?, ?, ?, ?)"),
                {QString::number(no), QString::number(no), tc, g[0], g[1], g[2], g[3]});
            ++no;
        }
    }
};

TEST_F(StajGunleri, BasliklarVeListe)
{
    // The classes are asked for together, so the expected order below shows how their students are
    // strung into one list.
    auto w = listele({QStringLiteral("11A"), QStringLiteral("9A")});
    const grid::SpreadGrid& g = *w->ogrenciler();
    EXPECT_EQ(satir(g, 0, 12, 16), (L({"9 (20)", "10 (20)", "11 (0)", "12 (40)", "Top (80)"})));
    // A blank class code is no class row.
    EXPECT_EQ(sutun(*w->siniflar(), 2), (L({"11A", "12B", "9A"})));
    // Class by class in grid order (11A before 9A), each by number (stored right-aligned, so
    // 00123 comes after 9); the number as stored.
    EXPECT_EQ(sutun(g, 2), (L({"5", "5", "9", "00123", "7"})));
    // Columns 7 to 11 hold the stored days and their total, 12 to 16 the editable copy, and 17 the
    // "Ok" mark. For Can both halves read 10, empty, 5, empty and 10 + 5 = 15; the mark starts at
    // 0.
    EXPECT_EQ(satir(g, 4, 1, 17), (L({"1", "00123", "11111111110", "Can Kaya", "11A", "L3", "10",
                                      "", "5", "", "15", "10", "", "5", "", "15", "0"})));
    // Ece has four zeros, so the ten cells of both halves, totals included, are empty.
    EXPECT_EQ(satir(g, 1, 7, 16), QStringList(10, QString())) << "zeros show empty";
    EXPECT_EQ(satir(g, 5, 5, 6), (L({"9A", "L1"})));

    // The total follows what the user types.
    yaz(*w->ogrenciler(), 1, sg::Yeni1 + 1, QStringLiteral("12"));
    // Text that is no number adds nothing to the total: 12 and "abc" give 12. Refusing such text
    // is left to the save.
    yaz(*w->ogrenciler(), 1, sg::Yeni1 + 3, QStringLiteral("abc"));
    EXPECT_EQ(g.text(1, sg::YeniToplam), QStringLiteral("12"));
}

TEST_F(StajGunleri, KayitYetkiVeSoru)
{
    // Row 4 is Can, stored as 10, 0, 5, 0. The 30 typed below must reach the database in neither
    // of the two attempts.
    auto w = listele({QStringLiteral("11A")});
    grid::SpreadGrid& g = *w->ogrenciler();
    yaz(g, 4, sg::Yeni1, QStringLiteral("30"));

    // Without the right the save ends at the warning. No answer is queued, and the single message
    // shows that the question was not reached.
    oturum().gYazmaHakki = false;
    tikla(*w, "CMD_BILGILERI_KAYDET");
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              s("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, s("Uyarı"));
    EXPECT_EQ(kayitli(s("Can")), (QList<int>{10, 0, 5, 0}));

    // With the right back, the question is asked and answered with No. Its default is the second
    // button, which is No, so a careless Enter stores nothing either.
    oturum().gYazmaHakki = true;
    m_dialoglar.queueAnswer(ui::Answer::No);
    tikla(*w, "CMD_BILGILERI_KAYDET");
    const ui::Message& soru = m_dialoglar.lastMessage().message;
    EXPECT_EQ(soru.title, s("DİKKAT"));
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(soru.defaultButton, 2);
    EXPECT_EQ(soru.text, s("İşaretli Olan Öğrencilerin,\r\nStaj Süreleri Kaydedilecektir.\r\n\r\n"
                           "Devam Etmek İstiyormusunuz?\r\n\r\n"));
    EXPECT_EQ(kayitli(s("Can")), (QList<int>{10, 0, 5, 0}));
    EXPECT_EQ(g.text(4, sg::Tamam), QStringLiteral("0"));
}

TEST_F(StajGunleri, KayitListelenenKaydaGider)
{
    // Four rows, four cases: one changed day, a row emptied completely, an unticked row and a
    // value with blanks around it.
    auto w = listele({QStringLiteral("11A")});
    grid::SpreadGrid& g = *w->ogrenciler();
    // The two students numbered 5 get their own days; the student 9 is left unticked;
    // "00123": 30, 0, 5, (empty).
    yaz(g, 1, sg::Yeni1 + 1, QStringLiteral("11"));
    // Ali had 1, 2, 3, 4. Emptying the four cells must overwrite these with zeros, not leave the
    // old days standing.
    for (int i = 0; i < 4; ++i)
        yaz(g, 2, sg::Yeni1 + i, QString());
    // The 99 is typed but the tick is then removed, so Su keeps her zeros and her "Ok" stays 0.
    yaz(g, 3, sg::Yeni1, QStringLiteral("99"));
    g.setText(3, sg::Isaret, QStringLiteral("0"));
    yaz(g, 4, sg::Yeni1, QStringLiteral("30"));
    yaz(g, 4, sg::Yeni1 + 2, QStringLiteral(" 5 "));

    // The expected count of one message is this question; a second message would mean that some
    // row was refused.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla(*w, "CMD_BILGILERI_KAYDET");
    EXPECT_EQ(m_dialoglar.messages().size(), 1) << "no complaint";
    EXPECT_EQ(kayitli(s("Can")), (QList<int>{30, 0, 5, 0}));
    EXPECT_EQ(kayitli(s("Ece")), (QList<int>{0, 11, 0, 0}));
    EXPECT_EQ(kayitli(s("Ali")), (QList<int>{0, 0, 0, 0})) << "empty cells store 0";
    EXPECT_EQ(kayitli(s("Su")), (QList<int>{0, 0, 0, 0})) << "unticked";
    EXPECT_EQ(sutun(g, sg::Tamam), (L({"1", "1", "0", "1"})));
    // The stored columns keep what was listed until the next listing.
    EXPECT_EQ(g.text(4, sg::Kayitli1), QStringLiteral("10"));
    // A fresh window reads the saved days back: 30 + 5 = 35. The number still shows its leading
    // zeros, so the save has not rewritten it.
    w = listele({QStringLiteral("11A")});
    EXPECT_EQ(satir(*w->ogrenciler(), 4, 7, 11), (L({"30", "", "5", "", "35"})));
    EXPECT_EQ(w->ogrenciler()->text(4, sg::Numara), QStringLiteral("00123"));
}

TEST_F(StajGunleri, GecersizGunKaydiDurdurur)
{
    // Digits only (no sign, no other script's digits), at most nine of them.
    for (const char* deger : {"abc", "40000", "-3", "2,5", "+5", "\xef\xbc\x91\xef\xbc\x92",
                              "0000000001"}) {
        // Lists again for each value, so that no bad text or mark is carried over from the round
        // before.
        auto w = listele({QStringLiteral("11A")});
        grid::SpreadGrid& g = *w->ogrenciler();
        // A valid change in row 4 accompanies the bad cell in row 1. It must not be stored either,
        // which means that the rows are checked before the first write.
        yaz(g, 4, sg::Yeni1, QStringLiteral("30"));
        yaz(g, 1, sg::Yeni1 + 2, QString::fromUtf8(deger));
        // Clearing the earlier messages makes the count below exact: the question, then the
        // complaint. The answer is queued after the clearing.
        m_dialoglar.clear();
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        tikla(*w, "CMD_BILGILERI_KAYDET");
        ASSERT_EQ(m_dialoglar.messages().size(), 2) << deger;
        const QString mesaj = m_dialoglar.lastMessage().message.text;
        // The complaint has to name the grid row, the number and the full name, since number 5
        // alone would fit two students, and it must quote the refused text.
        EXPECT_TRUE(mesaj.contains(s("1. satır (5 Ece Kaya)"))) << mesaj.toStdString();
        EXPECT_TRUE(mesaj.contains(QString::fromUtf8(deger)));
        EXPECT_EQ(kayitli(s("Can")), (QList<int>{10, 0, 5, 0})) << "nothing stored";
        EXPECT_EQ(sutun(g, sg::Tamam), QStringList(4, QStringLiteral("0")));
    }
    // The largest 16-bit value is taken.
    auto w = listele({QStringLiteral("11A")});
    // Blanks around the number are dropped before the check. 32767 passes where 40000 was refused
    // above, and it goes to the fourth year, leaving 10, 0, 5 as they were.
    yaz(*w->ogrenciler(), 4, sg::Yeni1 + 3, QStringLiteral(" 32767 "));
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla(*w, "CMD_BILGILERI_KAYDET");
    EXPECT_EQ(kayitli(s("Can")), (QList<int>{10, 0, 5, 32767}));
}

TEST_F(StajGunleri, SilinenOgrenciAdlandirilirDigerleriKaydedilir)
{
    auto w = listele({QStringLiteral("11A")});
    grid::SpreadGrid& g = *w->ogrenciler();
    yaz(g, 4, sg::Yeni1, QStringLiteral("30"));
    yaz(g, 2, sg::Yeni1, QStringLiteral("31"));
    // Removes Ece after the listing, as another workstation could: row 1 still shows her and is
    // ticked, but its record no longer exists.
    yilSql(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Adi = ?"), {s("Ece")});
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla(*w, "CMD_BILGILERI_KAYDET");
    // Unlike a bad value, a vanished record does not hold back the rest. Its row is named and
    // keeps "Ok" 0, while rows 2 to 4 are stored; Su's row counts as stored although no day in it
    // was changed.
    const QString mesaj = m_dialoglar.lastMessage().message.text;
    EXPECT_TRUE(mesaj.contains(s("1. satır (5 Ece Kaya)"))) << mesaj.toStdString();
    EXPECT_FALSE(mesaj.contains(s("Ali")));
    EXPECT_EQ(kayitli(s("Can")).value(0), 30);
    EXPECT_EQ(kayitli(s("Ali")).value(0), 31);
    EXPECT_EQ(sutun(g, sg::Tamam), (L({"0", "1", "1", "1"})));
}

TEST_F(StajGunleri, OncekiYildanErkenYillarAlinir)
{
    // Can (L3): years 1 and 2 were 0 and 25; Ali (L3): all earlier years 0; Nur (L1); Efe (LX).
    oncekiYil({{QStringLiteral("11111111110"), {0, 25, 7, 0}},
               {QStringLiteral("33333333330"), {0, 0, 9, 9}},
               {QStringLiteral("44444444440"), {3, 0, 0, 0}},
               {QStringLiteral("55555555550"), {3, 3, 3, 0}}});
    // The hash taken now is compared with one taken after the update, so any byte written to the
    // previous year's file would show.
    const QString oncekiYol = YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2023-2024"));
    QFile dosya(oncekiYol);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray once = QCryptographicHash::hash(dosya.readAll(), QCryptographicHash::Sha1);
    dosya.close();

    auto w = listele({QStringLiteral("11A"), QStringLiteral("9A"), QStringLiteral("12B")});
    grid::SpreadGrid& g = *w->ogrenciler();
    // Pins the rows used below: 12B sorts before 9A as text, so Efe is row 5 and Nur row 6.
    ASSERT_EQ(sutun(g, 2), (L({"5", "5", "9", "00123", "8", "7"})));
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla(*w, "CMD_ESKI_BILGILERI_GETIR");
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              s("İşaretli Olan Öğrencilerin,\r\nBir Önceki Yıldan Staj Süreleri "
                "Güncellenecektir.\r\n\r\nDevam Etmek İstiyormusunuz?\r\n\r\n"));
    // At level 3 the years before it, 1 and 2, are taken over: 0 and 25. Year 3 keeps its 5
    // instead of the old 7, so the total is 0 + 25 + 5 = 30. A zero taken over is written as "0",
    // whereas a listing shows zero as empty.
    EXPECT_EQ(satir(g, 4, 12, 17), (L({"0", "25", "5", "", "30", "1"})));
    EXPECT_EQ(satir(g, 1, 12, 17), (L({"", "", "", "", "", "0"}))) << "not in that year";
    // Ali's nines lie in years 3 and 4, which do not count as earlier at level 3. With years 1 and
    // 2 both zero there is nothing to bring, and his own 1 and 2 are not overwritten.
    EXPECT_EQ(satir(g, 2, 12, 17), (L({"1", "2", "3", "4", "10", "0"}))) << "earlier years all 0";
    EXPECT_EQ(satir(g, 3, 17, 17), (L({"0"}))) << "no TC number";
    EXPECT_EQ(satir(g, 5, 12, 17), (L({"", "", "", "", "", "0"}))) << "LX";
    EXPECT_EQ(satir(g, 6, 12, 17), (L({"", "", "", "", "", "0"}))) << "L1";
    // The screen only: nothing is stored, and the previous year's file is as it was.
    EXPECT_EQ(kayitli(s("Can")), (QList<int>{10, 0, 5, 0}));
    // The file was closed after the first reading, so this opening starts from its beginning again
    // and the hash covers the whole content.
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(dosya.readAll(), QCryptographicHash::Sha1), once);
}

// The level is read from its last character: "3" and "L 3" are level 3 like "L3".
TEST_F(StajGunleri, OncekiYilSeviyeyiSonKarakterindenOkur)
{
    // One old record serves all levels: 0, 25, 7 makes it visible how many years were taken. Level
    // 4 takes three, level 3 two, and level 2 would take just year 1, whose 0 leaves the row
    // untouched.
    oncekiYil({{QStringLiteral("11111111110"), {0, 25, 7, 0}}});
    const struct {
        const char* seviye;
        QStringList yeniVeTamam; // Can's columns 12 .. 14 and "Ok"
    } tablo[] = {
        {"L3", L({"0", "25", "5", "1"})},  {"3", L({"0", "25", "5", "1"})},
        {"L 3", L({"0", "25", "5", "1"})}, {" l3 ", L({"0", "25", "5", "1"})},
        {"L4", L({"0", "25", "7", "1"})},  {"L2", L({"10", "", "5", "0"})}, // year 1 was 0
        {"L1", L({"10", "", "5", "0"})},   {"L5", L({"10", "", "5", "0"})},
        {"3L", L({"10", "", "5", "0"})},   {"", L({"10", "", "5", "0"})},
    };
    for (const auto& d : tablo) {
        // Adds the level text to any failure inside the round, since the expectations are the same
        // lines for each entry.
        SCOPED_TRACE(d.seviye);
        auto w = listele({QStringLiteral("11A")});
        grid::SpreadGrid& g = *w->ogrenciler();
        // Makes sure that row 4 is Can, the one student in the old database, before the level is
        // changed.
        ASSERT_EQ(g.text(4, sg::Tc), QStringLiteral("11111111110"));
        // The level is changed in the grid cell, not in the class table, because the update reads
        // it from the row. "3L" ends in a letter and so has no level, although it holds a digit.
        g.setText(4, sg::Seviye, QString::fromLatin1(d.seviye));
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        tikla(*w, "CMD_ESKI_BILGILERI_GETIR");
        // Appends the "Ok" mark as a fourth text to columns 12 to 14, so one comparison covers
        // both days and mark.
        EXPECT_EQ(satir(g, 4, sg::Yeni1, sg::Yeni1 + 2) << g.text(4, sg::Tamam), d.yeniVeTamam);
    }
}

// The clerk stops each run at its third student: a listing leaves the list empty, a save stores
// nothing, an update from the previous year leaves the grid as it was.
TEST_F(StajGunleri, DurdurulanIslemHicbirSeyDegistirmez)
{
    oncekiYil({{QStringLiteral("11111111110"), {0, 25, 7, 0}}});
    // Must be queued before listele, because the click that starts the listing happens inside it.
    m_dialoglar.queueRunStop(3);
    auto w = listele({QStringLiteral("11A")});
    EXPECT_EQ(w->ogrenciler()->maxRows(), 0);
    // Asks isHidden rather than isVisible: the window is never shown here, so a child would count
    // as not visible even if nobody had hidden it.
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("FRA_YAZDIR"))->isHidden());

    // The queued stop was used up by the first listing, so this one runs through to its four rows.
    w = listele({QStringLiteral("11A")});
    grid::SpreadGrid& g = *w->ogrenciler();
    ASSERT_EQ(g.maxRows(), 4);
    // Gives each row a difference from its stored days, so that a row saved before the stop could
    // be recognised in the database.
    for (int r = 1; r <= 4; ++r)
        yaz(g, r, sg::Yeni1 + 3, QStringLiteral("12"));
    // Keeps the new days, the total and the "Ok" mark of each row, to compare after the stopped
    // update.
    const QList<QStringList> once = [&] {
        QList<QStringList> satirlar;
        for (int r = 1; r <= 4; ++r)
            satirlar << satir(g, r, 12, 17);
        return satirlar;
    }();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    m_dialoglar.queueRunStop(3);
    tikla(*w, "CMD_BILGILERI_KAYDET");
    EXPECT_EQ(m_dialoglar.runTotal(), 4);
    // Ece in row 1 comes before the stop at the third student, so her zeros show that work already
    // done is undone and not just that the rest is skipped.
    EXPECT_EQ(kayitli(s("Ece")), (QList<int>{0, 0, 0, 0}));
    EXPECT_EQ(kayitli(s("Can")), (QList<int>{10, 0, 5, 0}));
    EXPECT_EQ(sutun(g, sg::Tamam), QStringList(4, QStringLiteral("0")));

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    m_dialoglar.queueRunStop(3);
    tikla(*w, "CMD_ESKI_BILGILERI_GETIR");
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(satir(g, r, 12, 17), once.at(r - 1)) << r;
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("FRA_YAZDIR"))->isHidden());
}

TEST_F(StajGunleri, OncekiYil2016OncesiVeDosyasizHicbirSeyYapmaz)
{
    // There is no previous year's database yet, so the button ends before its question and no
    // answer needs to be queued.
    auto w = listele({QStringLiteral("11A")});
    tikla(*w, "CMD_ESKI_BILGILERI_GETIR");
    EXPECT_TRUE(m_dialoglar.messages().isEmpty()) << "no previous year's file";

    oturum().gDersYili = QStringLiteral("2015-2016");
    // This time the file exists and holds days for Can, so it is the school year, not a missing
    // file, that makes the button do nothing. Year 2 staying empty instead of 25 confirms it.
    oncekiYil({{QStringLiteral("11111111110"), {0, 25, 0, 0}}}, QStringLiteral("2014-2015"));
    tikla(*w, "CMD_ESKI_BILGILERI_GETIR");
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    EXPECT_EQ(w->ogrenciler()->text(4, sg::Yeni1 + 1), QString());
}

TEST_F(StajGunleri, ListeIsaretlileriSirayla)
{
    auto w = listele({QStringLiteral("11A")});
    grid::SpreadGrid& g = *w->ogrenciler();
    // Unticks Ali in the middle of the list, so that the printed running number must close the
    // gap: Ece 1, Su 2, Can 3, not the grid rows 1, 3, 4.
    g.setText(2, sg::Isaret, QStringLiteral("0"));
    // Typed but not saved: the list prints the days on the screen, so Su shows 40 for year 4 and
    // 40 as total.
    yaz(g, 3, sg::Yeni1 + 3, QStringLiteral("40"));
    // The click runs inside the catcher, which returns the previews shown meanwhile as documents.
    const QList<report::Document> onizlemeler =
        GosterilenOnizlemeler([&] { tikla(*w, "CMD_YAZDIR"); });
    ASSERT_EQ(onizlemeler.size(), 1);
    const report::Document& belge = onizlemeler.first();
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& p = belge.page(0);
    // Each printed student repeats the same control names, so the texts found under one name, in
    // page order, form a column of the list.
    const auto metinler = [&p](const char* ad) {
        QStringList m;
        for (const report::PageItem* o : p.findAll(QString::fromLatin1(ad)))
            m << o->text;
        return m;
    };
    EXPECT_EQ(metinler("FLD_1"), (L({"1", "2", "3"})));
    EXPECT_EQ(metinler("FLD_2"), (L({"5", "9", "00123"})));
    EXPECT_EQ(metinler("FLD_4"), (L({"Ece Kaya", "Su Kaya", "Can Kaya"})));
    EXPECT_EQ(metinler("FLD_7"), (L({"", "", "10"})));
    EXPECT_EQ(metinler("FLD_10"), (L({"", "40", ""})));
    EXPECT_EQ(metinler("FLD_11"), (L({"", "40", "15"})));
    // The labels LBL_12 to LBL_16 carry the same numbers as the grid columns whose heads they
    // repeat. The temporary byte array lives until the end of the full expression, long enough for
    // the call.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(metinler(QStringLiteral("LBL_%1").arg(12 + i).toLatin1().constData()),
                  QStringList{g.text(0, 12 + i)});
    EXPECT_EQ(w->liste()->maxRows(), 3);

    const QString pdf = m_klasor.path() + QStringLiteral("/gunler.pdf");
    ASSERT_TRUE(report::writePdf(belge, pdf));
    // Line breaks and runs of blanks from the text extraction are reduced to single blanks, so the
    // phrases are found however the text was split.
    const QString metin = pdfText(pdf).simplified();
    for (const char* parca :
         {"YAPILAN STAJ SÜRELERİ LİSTESİ", "Yapılan Staj Süreleri", "Top (80)", "12 (40)", "00123"})
        EXPECT_TRUE(metin.contains(s(parca))) << parca;
}

} // namespace
} // namespace nuvri::test
