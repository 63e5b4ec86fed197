// Tracked forms: the scan of a returned form, the attendance mark on the form's own month, the
// follow-up list with its school filter, its save and its delete in one transaction.
#include "coordination/tracking/EvrakTakibi.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/coordination/tracking/EvrakTakipTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The tests share this form date, so an attendance form made with it belongs to March 2025 even
// when it is scanned or saved in April.
const QDate k15Mart(2025, 3, 15);

// The fixture adds only the row builder. The teachers, the students and the helpers that print the
// tables as text come from EvrakTakipTesti.
class EvrakTakibiTest : public EvrakTakipTesti {
protected:
    // A row of the follow-up list as it shows the form now, saved with the clerk's state and date.
    static EvrakDurumu satir(const QString& kod, bool geldi, const QDate& teslim = {})
    {
        // The form is read at the moment of the call, so the row holds a snapshot: whatever
        // changes in the table afterwards is not seen by it.
        const std::optional<EvrakKaydi> e = EvrakBul(db(), kod);
        // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function
        // returning void. The value_or below then keeps a missing form from being dereferenced.
        EXPECT_TRUE(e) << kod.toStdString();
        return {e.value_or(EvrakKaydi{}), geldi, teslim};
    }
};

TEST_F(EvrakTakibiTest, OnlyATenCharacterCodeIsLookedUpAndAReturnIsDatedAgainOnASecondScan)
{
    const QString kod = evrak(QStringLiteral("01"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                              QStringLiteral("Alfa"), k15Mart);
    ASSERT_EQ(kod, QStringLiteral("0130000001"));

    // Nine and eleven characters are turned away before any lookup, which arandi = false reports.
    // A ten-character code without a form gives arandi = true with an empty evrak, so a caller can
    // tell an incomplete scan from an unknown form.
    EXPECT_FALSE(BarkodOnayla(db(), kod.left(9), QDate(2025, 3, 20)).arandi);
    EXPECT_FALSE(BarkodOnayla(db(), kod + QStringLiteral("1"), QDate(2025, 3, 20)).arandi);
    const BarkodOnayi yok = BarkodOnayla(db(), QStringLiteral("0130000099"), QDate(2025, 3, 20));
    EXPECT_TRUE(yok.arandi);
    EXPECT_FALSE(yok.evrak);
    // None of the three failed scans wrote anything: the state is still 0 and the part after the
    // second bar, the return date, is empty.
    EXPECT_EQ(evrakDurumlari(), QStringList{QStringLiteral("0130000001|0|")});

    // The spaces around the code are dropped before its length is judged; with them the text would
    // be thirteen characters long and would not be looked up.
    const BarkodOnayi ilk = BarkodOnayla(db(), QStringLiteral("  ") + kod + QStringLiteral(" "), QDate(2025, 3, 20));
    ASSERT_TRUE(ilk.evrak);
    EXPECT_EQ(ilk.evrak->belgeDurumu, 1);
    EXPECT_EQ(ilk.evrak->teslimTarihi, QDate(2025, 3, 20));
    EXPECT_EQ(ilk.evrak->ogretmenMetni(), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(EvrakTarihMetni(*ilk.evrak), QStringLiteral("15.03.2025"));
    // A second scan is not refused: 27 March replaces 20 March, and the state stays 1.
    EXPECT_EQ(BarkodOnayla(db(), kod, QDate(2025, 3, 27)).evrak->teslimTarihi, QDate(2025, 3, 27));
    EXPECT_EQ(evrakDurumlari(), QStringList{QStringLiteral("0130000001|1|27.03.2025")});
}

TEST_F(EvrakTakibiTest, AReturnedAttendanceFormMarksItsMonthForTheTeachersStudentsAtTheWorkplaceOnly)
{
    // Each of these rows differs from the form in one respect, so a condition missing from the
    // update shows up as an extra "E" in the list below.
    devam(QStringLiteral("      0012"), 2025, 3, QStringLiteral("H"));  // Ayşe's, at Alfa
    devam(QStringLiteral("0012"), 2025, 4, QStringLiteral("H"));        // another month
    devam(QStringLiteral("      0013"), 2025, 3, QStringLiteral("H"));  // Cem's student at Alfa
    devam(QStringLiteral("      0014"), 2025, 3, QStringLiteral("H"));  // Ayşe's, at Beta
    devam(QStringLiteral("      0012"), 2024, 3, QStringLiteral("H"));  // March of another year
    // Ali (0015) has no March row: none is created.
    const QString kod = evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                              QStringLiteral("Alfa"), k15Mart);
    // The scan date lies in April while the form is dated 15 March. The mark has to follow the
    // form's date, and the April row staying "H" proves that it does.
    const BarkodOnayi onay = BarkodOnayla(db(), kod, QDate(2025, 4, 2));
    ASSERT_TRUE(onay.evrak);
    // An attendance form shows its month by name, where the type 01 form of the same date in the
    // test above shows 15.03.2025.
    EXPECT_EQ(EvrakTarihMetni(*onay.evrak), QStringLiteral("Mart"));
    // The rows come back in the order they were inserted, so the 2024 row is last. Only the first
    // one turns to "E", and there is no sixth row for 0015.
    EXPECT_EQ(devamIsaretleri(),
              (QStringList{QStringLiteral("0012|2025|3|E"), QStringLiteral("0012|2025|4|H"),
                           QStringLiteral("0013|2025|3|H"), QStringLiteral("0014|2025|3|H"),
                           QStringLiteral("0012|2024|3|H")}));

    // Another type marks nothing.
    const QString gunluk = evrak(QStringLiteral("02"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                                 QStringLiteral("Alfa"), QDate(2025, 4, 10));
    // All marks are set back first, so an "E" counted below could only come from the second scan.
    // Student 0012 has an April row that would match this form of 10 April if type 02 marked
    // attendance.
    db().execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = 'H'"));
    BarkodOnayla(db(), gunluk, QDate(2025, 4, 12));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_Devamsizlik WHERE D_Devamsizlik_Geldimi = 'E'")), 0);
}

TEST_F(EvrakTakibiTest, CodesOfOneAndTwoDigitSchoolsAreBothFound)
{
    const QString okul3 = evrak(QStringLiteral("05"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                                QStringLiteral("Alfa"), k15Mart, 3);
    const QString okul12 = evrak(QStringLiteral("05"), QStringLiteral("Cem"), QStringLiteral("Ak"),
                                 QStringLiteral("Alfa"), k15Mart, 12);
    // After the two digits of the type, school 3 is written as 3 and school 12 as 012, and the
    // running number fills the rest, so both codes are ten characters long.
    ASSERT_EQ(okul3, QStringLiteral("0530000001"));
    ASSERT_EQ(okul12, QStringLiteral("0501200001"));
    // The session's school is 3 during both scans, since evrak() puts it back. The form of school
    // 12 is found all the same: a scan goes by the code alone.
    EXPECT_EQ(BarkodOnayla(db(), okul3, k15Mart).evrak->ogretmenMetni(), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(BarkodOnayla(db(), okul12, k15Mart).evrak->ogretmenMetni(), QStringLiteral("Cem Ak"));
}

TEST_F(EvrakTakibiTest, ListRunsFromType07DownTo01EachByDateAndLeavesOutOtherSchoolsForms)
{
    const auto ayse = [](const char* tur, const QDate& tarih, int okul = 3) {
        return evrak(QString::fromLatin1(tur), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                     tarih, okul);
    };
    ayse("01", QDate(2025, 3, 20));
    ayse("07", QDate(2025, 3, 12));
    ayse("01", QDate(2025, 3, 5));
    ayse("04", QDate(2025, 3, 1));
    ayse("07", QDate(2025, 3, 3));
    ayse("01", QDate(2025, 2, 28));                   // before the range
    const QString okul12 = ayse("03", QDate(2025, 3, 9), 12);
    const QString okulsuz = ayse("06", QDate(2025, 3, 10));
    // The new code carries no school number, so this type 06 form cannot be assigned to any school
    // and has to appear in the list of each one.
    db().execute(QStringLiteral("UPDATE EvrakTakibi SET Barkod_Kodu = 'ELDEN' WHERE Barkod_Kodu = ?"), {okulsuz});
    // Cem's form fits the dates, the type and the school, so only the teacher's name keeps it out.
    evrak(QStringLiteral("01"), QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"), QDate(2025, 3, 6));
    // State 1 on the type 07 forms has no effect on the first lists, where durum is left at its
    // default and both states are shown. It matters once durum is set below.
    db().execute(QStringLiteral("UPDATE EvrakTakibi SET Belge_Durumu = 1 WHERE Belge_Turu = '07'"));

    EvrakSuzgeci s;
    s.ad = QStringLiteral("Ayşe");
    s.soyad = QStringLiteral("Kaya");
    s.turler = {7, 6, 5, 4, 3, 2, 1};
    s.baslangic = QDate(2025, 3, 1);
    s.bitis = QDate(2025, 3, 31);
    s.okulNo = 3;
    // The filter is captured by reference, so each call lists with the values s has at that
    // moment.
    const auto liste = [&s] {
        QStringList l;
        for (const EvrakKaydi& e : EvrakListesi(db(), s))
            l << e.belgeTuru + u' ' + e.belgeTarihi.toString(QStringLiteral("dd.MM"));
        return l;
    };
    // Of Ayşe's eight forms six remain: 28 February falls before the range and the type 03 form
    // belongs to school 12. The form of 1 March is in, so the first day of the range counts.
    EXPECT_EQ(liste(), (QStringList{QStringLiteral("07 03.03"), QStringLiteral("07 12.03"), QStringLiteral("06 10.03"),
                                    QStringLiteral("04 01.03"), QStringLiteral("01 05.03"),
                                    QStringLiteral("01 20.03")}));

    // School 12 sees its own form and the one with an unreadable code, not school 3's.
    s.okulNo = 12;
    EXPECT_EQ(liste(), (QStringList{QStringLiteral("06 10.03"), QStringLiteral("03 09.03")}));
    // Only a code that names a different school makes a form foreign; ELDEN names none and is
    // therefore not foreign.
    EXPECT_TRUE(BaskaOkulunEvraki(okul12, 3));
    EXPECT_FALSE(BaskaOkulunEvraki(okul12, 12));
    EXPECT_FALSE(BaskaOkulunEvraki(QStringLiteral("ELDEN"), 3));

    s.okulNo = 3;
    s.durum = 1;
    EXPECT_EQ(liste(), (QStringList{QStringLiteral("07 03.03"), QStringLiteral("07 12.03")}));
    s.durum = 0;
    s.turler = {1};
    EXPECT_EQ(liste(), (QStringList{QStringLiteral("01 05.03"), QStringLiteral("01 20.03")}));
    // No type chosen means an empty list, not a list without a type filter.
    s.turler.clear();
    EXPECT_TRUE(liste().isEmpty());
}

TEST_F(EvrakTakibiTest, SaveWritesTheChangedFormsWithTheAttendanceMarkOfTheFormsOwnMonth)
{
    devam(QStringLiteral("      0012"), 2025, 3, QStringLiteral("E"));
    devam(QStringLiteral("      0012"), 2025, 4, QStringLiteral("E"));
    const QString mart = evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                               QStringLiteral("Alfa"), k15Mart);
    const QString gunluk = evrak(QStringLiteral("01"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                                 QStringLiteral("Alfa"), k15Mart);
    // The scan gives this form state 1 and the date 18 March, the starting point for the unchanged
    // and the date-only saves below.
    BarkodOnayla(db(), gunluk, QDate(2025, 3, 18));
    // The session works in April while the form is for March. A mark taken from the session's
    // month would land on the April row.
    oturum().gIslemYili = 2025;
    oturum().gIslemAyi = 4;

    // The March form left unticked as shown writes nothing, so March keeps its "E"; a row
    // without a code is skipped.
    EvrakDurumu kodsuz = satir(gunluk, false);
    kodsuz.gosterilen.barkod.clear();
    EvrakDegisikligi s = EvrakDurumlariniKaydet(db(), {satir(mart, false), satir(gunluk, true), kodsuz});
    EXPECT_FALSE(s.cakisti());
    EXPECT_EQ(s.sayi, 0);
    EXPECT_EQ(devamIsaretleri(), (QStringList{QStringLiteral("0012|2025|3|E"), QStringLiteral("0012|2025|4|E")}));

    // Ticked in April, it marks March, its own month.
    db().execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = 'H'"));
    // The rows are built again from the table, so they carry the state left by the previous save.
    // The type 01 row is ticked already and has no date, hence one change and not two.
    s = EvrakDurumlariniKaydet(db(), {satir(mart, true, QDate(2025, 4, 3)), satir(gunluk, true)});
    EXPECT_EQ(s.sayi, 1);
    EXPECT_EQ(devamIsaretleri(), (QStringList{QStringLiteral("0012|2025|3|E"), QStringLiteral("0012|2025|4|H")}));
    EXPECT_EQ(evrakDurumlari(),
              (QStringList{QStringLiteral("0130000001|1|18.03.2025"), QStringLiteral("0430000001|1|03.04.2025")}));

    // Unticked, it takes March's mark back; an empty date cell does not clear the stored date,
    // and a new date alone is a change too.
    s = EvrakDurumlariniKaydet(db(), {satir(mart, false), satir(gunluk, true, QDate(2025, 3, 19))});
    EXPECT_EQ(s.sayi, 2);
    EXPECT_EQ(devamIsaretleri(), (QStringList{QStringLiteral("0012|2025|3|H"), QStringLiteral("0012|2025|4|H")}));
    EXPECT_EQ(evrakDurumlari(),
              (QStringList{QStringLiteral("0130000001|1|19.03.2025"), QStringLiteral("0430000001|0|03.04.2025")}));
}

// A form deleted since the list showed it, whose row and code the next printed form got again:
// the save writes nothing into the new form, and the delete does not remove it.
TEST_F(EvrakTakibiTest, AFormDeletedSinceIsNotWrittenIntoTheFormThatTookItsRowAndCode)
{
    devam(QStringLiteral("      0012"), 2025, 3, QStringLiteral("H"));
    const QString kod = evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                              QStringLiteral("Beta"), k15Mart);
    // The row is taken while the form for Beta still exists, as a list left open on the screen
    // would hold it.
    const EvrakDurumu eski = satir(kod, true, QDate(2025, 3, 20));
    db().execute(QStringLiteral("DELETE FROM EvrakTakibi"));
    ASSERT_EQ(evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                    k15Mart),
              kod);
    // Row number and code are now the same for both forms. Of the values given here only the
    // workplace differs, Beta before and Alfa now, so neither key is enough to recognise the form.
    ASSERT_EQ(EvrakBul(db(), kod)->satir, eski.gosterilen.satir);
    const QStringList once = evrakDurumlari();

    const EvrakDegisikligi s = EvrakDurumlariniKaydet(db(), {eski});
    ASSERT_TRUE(s.cakisti());
    EXPECT_EQ(s.cakisma.title, QStringLiteral("Kayıt Çakışması"));
    // The message describes the form as the clerk saw it, with Beta and not Alfa, and repeats the
    // value that was not saved so that it can be entered again.
    for (const QString& parca :
         {QStringLiteral("Görev Formları, Koordinatör Öğretmen: Ayşe Kaya"),
          QStringLiteral("- Barkod 0430000001 (Devam Devamsızlık Bildirme Formu, Beta, 15.03.2025): başka bir "
                         "kullanıcı sildi"),
          QStringLiteral("- Barkod 0430000001 (Devam Devamsızlık Bildirme Formu, Beta, 15.03.2025), Belge Geldi: "
                         "\"Evet\""),
          QStringLiteral("Hiçbir bilgi kaydedilmedi.")})
        EXPECT_TRUE(s.cakisma.text.contains(parca)) << s.cakisma.text.toStdString();
    EXPECT_EQ(evrakDurumlari(), once);
    // Student 0012 is Ayşe's at Alfa, so writing the tick into the new form would have turned this
    // mark to "E".
    EXPECT_EQ(devamIsaretleri(), QStringList{QStringLiteral("0012|2025|3|H")});

    // A vanished form is a conflict for the save but not for the delete, which simply reports that
    // it removed nothing.
    const EvrakDegisikligi silme = EvraklariSil(db(), {eski.gosterilen});
    EXPECT_FALSE(silme.cakisti());
    EXPECT_EQ(silme.sayi, 0);
    EXPECT_EQ(evrakDurumlari(), once);
}

TEST_F(EvrakTakibiTest, SaveAndDeleteAreAllOrNothing)
{
    devam(QStringLiteral("      0012"), 2025, 3, QStringLiteral("H"));
    const QString mart = evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                               QStringLiteral("Alfa"), k15Mart);
    const QString gunluk = evrak(QStringLiteral("01"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                                 QStringLiteral("Alfa"), k15Mart);
    const QStringList evraklarOnce = evrakDurumlari();
    const QStringList devamOnce = devamIsaretleri();

    // The second form cannot be changed: the first one's state and mark go back as well.
    db().execute(QStringLiteral("CREATE TRIGGER test_engel BEFORE UPDATE ON EvrakTakibi WHEN old.Belge_Turu = '01' "
                                "BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
    // The March form comes first and passes the trigger, which stops type 01 only. Its state and
    // its mark are therefore written before the error, and the comparisons below show them being
    // rolled back.
    EXPECT_THROW(EvrakDurumlariniKaydet(db(), {satir(mart, true, k15Mart), satir(gunluk, true, k15Mart)}),
                 db::Error);
    EXPECT_EQ(evrakDurumlari(), evraklarOnce);
    EXPECT_EQ(devamIsaretleri(), devamOnce);

    db().execute(QStringLiteral("DROP TRIGGER test_engel"));
    db().execute(QStringLiteral("CREATE TRIGGER test_engel BEFORE DELETE ON EvrakTakibi WHEN old.Belge_Turu = '01' "
                                "BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
    const std::vector<EvrakKaydi> ikisi{*EvrakBul(db(), mart), *EvrakBul(db(), gunluk)};
    EXPECT_THROW(EvraklariSil(db(), ikisi), db::Error);
    EXPECT_EQ(evrakDurumlari(), evraklarOnce);
    // The failed delete must also have closed its transaction; a depth above 0 would leave the
    // following statements inside it.
    EXPECT_EQ(db().transactionDepth(), 0);

    db().execute(QStringLiteral("DROP TRIGGER test_engel"));
    // The records read before the failed attempt still match, because the rollback restored both
    // rows as they were.
    EXPECT_EQ(EvraklariSil(db(), ikisi).sayi, 2);
    EXPECT_TRUE(evrakDurumlari().isEmpty());
}

}  // namespace
}  // namespace nuvri::test
