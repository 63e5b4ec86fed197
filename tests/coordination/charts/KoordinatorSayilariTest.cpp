// The counts of every teacher read at once agree with the one-teacher count, and the shared
// calendar and mask readers of the charts.
#include "coordination/charts/CizelgeOrtak.h"
#include "coordination/duty/GorevTablosu.h"
#include "tests/coordination/charts/CizelgeTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Checks the helpers that several charts share. The first test stores students with untidy names,
// numbers and workplaces, reads all counts in one go and compares every teacher and filter with
// the count made for one teacher alone, because a chart may use either and must show the same
// figure. The second writes a calendar and reads single days and date ranges back from it.
class KoordinatorSayilariTest : public CizelgeTesti {};

TEST_F(KoordinatorSayilariTest, CountsOfAllTeachersAgreeWithTheCountOfOne)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
    // Belongs to the same teacher and workplace as student 1 once case and outer blanks are
    // ignored.
    ogrenci(QStringLiteral(" 2"), QStringLiteral(" ayşe kaya "), QStringLiteral("alfa "));  // case and blanks
    ogrenci(QStringLiteral("3"), QStringLiteral("Cem Ak"), QStringLiteral("Beta"));
    ekKoordinator(QStringLiteral("3 "), QStringLiteral("Ayşe Kaya"));
    // Further coordinator rows may repeat, also with a blank after the number, and student 3 must
    // still count once.
    ekKoordinator(QStringLiteral("3"), QStringLiteral("Ayşe Kaya"));  // a second row of the same pair
    ogrenci(QStringLiteral("4"), QStringLiteral("Ayşe Kaya"), QString());  // not placed
    // Student 1 now reaches the teacher by both routes, as own and as further coordinator, and
    // must not count twice.
    ekKoordinator(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"));       // own and further coordinator
    ogrenci(QStringLiteral("5"), QStringLiteral("İlker Işık"), QStringLiteral("Gama"));
    ekKoordinator(QStringLiteral("5"), QStringLiteral("Cem Ak"));
    ekKoordinator(QStringLiteral("9"), QStringLiteral("Cem Ak"));  // no such student
    ogrenci(QStringLiteral("6"), QStringLiteral("İLKER IŞIK"), QStringLiteral("Gama"));
    ogrenci(QStringLiteral("7"), QStringLiteral("ilker işik"), QStringLiteral("Gama"));  // another teacher: ı ≠ i

    const KoordinatorSayilari hepsi = KoordinatorOgrenciSayilari(db());
    // Includes another spelling of a known name, a name without students and an empty name, so the
    // two counts must also agree when nothing is found.
    const QString ogretmenler[] = {QStringLiteral("Ayşe Kaya"), QStringLiteral("AYŞE KAYA"), QStringLiteral("Cem Ak"),
                                   QStringLiteral("İlker Işık"), QStringLiteral("ilker işik"), QStringLiteral("Yok Biri"),
                                   QString()};
    const IsletmeSuzgeci suzgecler[] = {IsletmeSuzgeci::hepsi(), IsletmeSuzgeci::isletmesiOlan(),
                                        IsletmeSuzgeci::isletmede(QStringLiteral("Alfa")),
                                        IsletmeSuzgeci::isletmede(QStringLiteral("ALFA ")),
                                        IsletmeSuzgeci::isletmede(QStringLiteral("Beta")),
                                        IsletmeSuzgeci::isletmede(QStringLiteral("Gama")),
                                        IsletmeSuzgeci::isletmede(QString())};
    for (const QString& o : ogretmenler)
        for (const IsletmeSuzgeci& s : suzgecler) {
            // The filter kind is printed as a number because the workplace text alone may not tell
            // two filters apart.
            SCOPED_TRACE((o + QStringLiteral(" / ") + s.isletme + QString::number(int(s.tur))).toStdString());
            EXPECT_EQ(hepsi.say(o, s), KoordinatorOgrenciSay(db(), o, s));
        }
    // The figures themselves: students 1, 2, 3 and 4, each once.
    EXPECT_EQ(hepsi.say(QStringLiteral("Ayşe Kaya")), 4);
    // Students 1 and 2. Student 3 is at another workplace and student 4 at none, so the next
    // filter, any workplace, gives 3 of the 4.
    EXPECT_EQ(hepsi.say(QStringLiteral("Ayşe Kaya"), IsletmeSuzgeci::isletmede(QStringLiteral("Alfa"))), 2);
    EXPECT_EQ(hepsi.say(QStringLiteral("Ayşe Kaya"), IsletmeSuzgeci::isletmesiOlan()), 3);
    EXPECT_EQ(hepsi.say(QStringLiteral("İlker Işık")), 2);
}

TEST_F(KoordinatorSayilariTest, CalendarDaysGiveWeekdayAndPeriods)
{
    takvim({{QDate(2025, 3, 4), u'T'}, {QDate(2025, 3, 7), u'Y'}, {QDate(2025, 3, 10), u'X'}});
    struct Durum {
        QDate gun;
        bool calisilir;
        int haftaGunu;
        int dersSayisi;
    };
    // The period count is 15 even on days that are not worked, so a caller has to look at
    // calisilir before using it. Only the half day lowers it.
    const Durum durumlar[] = {
        {QDate(2025, 3, 3), true, 1, 15},   // a Monday at school
        {QDate(2025, 3, 4), false, 2, 15},  // a holiday
        {QDate(2025, 3, 7), true, 5, 6},    // a half day: periods 1-6 start before 13:00
        {QDate(2025, 3, 8), true, 6, 15},   // a Saturday "C" is worked
        {QDate(2025, 3, 9), false, 7, 15},  // a Sunday
        {QDate(2025, 3, 10), false, 1, 15}, // marked "X"
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.gun.toString().toStdString());
        const std::optional<TakvimGunu> g = TakvimGunuOku(d.gun);
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->calisilir, d.calisilir);
        EXPECT_EQ(g->haftaGunu, d.haftaGunu);
        EXPECT_EQ(g->dersSayisi, d.dersSayisi);
    }
    // A date outside the calendar gives no value at all, unlike a holiday, which gives a day that
    // is not worked.
    EXPECT_FALSE(TakvimGunuOku(QDate(2026, 1, 5)).has_value());
    // The answer is the first day of the first month the calendar does not cover: September and
    // October 2025 are still in it, November is not.
    EXPECT_EQ(OkulYiliDisindakiAy(QDate(2025, 9, 20), QDate(2025, 12, 1)), QDate(2025, 11, 1));
    EXPECT_FALSE(OkulYiliDisindakiAy(QDate(2025, 3, 1), QDate(2025, 2, 1)).has_value());
    // A range whose end lies before its start shrinks to the start day. The next line shows that
    // both ends belong to a normal range.
    EXPECT_EQ(AralikGunleri(QDate(2025, 3, 5), QDate(2025, 3, 1)), QList<QDate>{QDate(2025, 3, 5)});
    EXPECT_EQ(AralikGunleri(QDate(2025, 3, 5), QDate(2025, 3, 6)).size(), 2);
}

}  // namespace
}  // namespace nuvri::test
