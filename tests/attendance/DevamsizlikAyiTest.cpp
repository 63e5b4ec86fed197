// A student's month rows: what a write changes and keeps, the key every writer uses, the
// arrival flag, and reading a month that has no row.
#include "attendance/entry/DevamsizlikAyi.h"
#include "attendance/entry/OgrenciDevamYili.h"
#include "insurance/OgrenciAyHesabi.h"
#include "tests/attendance/DevamTestOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Adds a builder for period codes to the attendance school. Positions count from 1 to
// kDevamGunSayisi, and the total code takes the workplace code, or the school code when the
// workplace one is empty.
class DevamsizlikAyiTest : public DevamTestOrtami {
protected:
    // Every position of the period carries the same codes.
    static DonemKodlari hepsi(const QString& isletme, const QString& okul)
    {
        DonemKodlari k;
        for (int i = 1; i <= kDevamGunSayisi; ++i)
            k[i] = {isletme, okul, isletme.isEmpty() ? okul : isletme};
        return k;
    }
};

} // namespace

// Both months start with 31 letters F, one per day, so any position the write touches or spares
// shows up in the stored text.
TEST_F(DevamsizlikAyiTest, OnlyThePeriodsDaysChangeAndTheNameCopiesStay)
{
    // 15th to 14th in March 2024: February's days 15 to 29 and March's days 1 to 14.
    onbestenOnDorde(true);
    const OgrenciTanimi o =
        kisi(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), QString());
    const QString dolu(31, u'F');
    for (int ay : {2, 3})
        sql(QStringLiteral(
                "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, D_Ogr_Adi, "
                "D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik) "
                "VALUES ('2024', ?, 'eski', ?, 'Eski', 'Ad', ?, ?, ?)"),
            {QString::number(ay), noktasiz(o.no), dolu, dolu, dolu});

    // The codes also fill positions 16 and 17, which have no day in this period because February
    // 2024 ends on the 29th. The lower-case x must be stored as a capital, and the empty school
    // code as a blank.
    DonemiYaz(DevamsizlikAnahtarNo(o.no), QStringLiteral("Yeni"), QStringLiteral("Soyad"),
              hepsi(QStringLiteral("x"), {}));

    const DevamSatiri subat = *devamSatiri(o.no, 2024, 2);
    const DevamSatiri mart = *devamSatiri(o.no, 2024, 3);
    // Days 1 to 14 keep F, days 15 to 29 become X, and the two places past the month's end keep F:
    // 14 + 15 + 2 = 31.
    const QString subatBeklenen = QString(14, u'F') + QString(15, u'X') + QStringLiteral("FF");
    EXPECT_EQ(subat.isletme, subatBeklenen);
    EXPECT_EQ(subat.okul, QString(14, u'F') + QString(15, u' ') + QStringLiteral("FF"));
    EXPECT_EQ(subat.toplam, subatBeklenen);
    // March is the other half: days 1 to 14 are written and the remaining 17 places stay.
    EXPECT_EQ(mart.isletme, QString(14, u'X') + QString(17, u'F'));
    EXPECT_EQ(mart.okul, QString(14, u' ') + QString(17, u'F'));
    // Rows that already exist keep their stored names and month name, although the write was given
    // others.
    for (const DevamSatiri& s : {subat, mart}) {
        EXPECT_EQ(s.adi, QStringLiteral("Eski"));
        EXPECT_EQ(s.soyadi, QStringLiteral("Ad"));
        EXPECT_EQ(s.ayAdi, QStringLiteral("eski"));
    }
    EXPECT_EQ(devamSatiriSayisi(), 2);
}

TEST_F(DevamsizlikAyiTest, AFirstSaveAddsTheRowWithBlanksAndTheNames)
{
    // With the calendar month as the period, a position is the day itself; positions left unset
    // must end up as blanks.
    DonemKodlari kodlar;
    kodlar[3] = {QStringLiteral("R"), QString(), QStringLiteral("R")};
    kodlar[5] = {QString(), QStringLiteral("i"), QStringLiteral("i")};
    DonemiYaz(DevamsizlikAnahtarNo(QStringLiteral("123")), QStringLiteral(" Ali "),
              QStringLiteral("Veli"), kodlar);

    // The key is the number padded on the left to ten characters: seven blanks and three digits.
    EXPECT_EQ(deger(QStringLiteral("SELECT D_OgrNo FROM Ogrenci_Devamsizlik")).toString(),
              QStringLiteral("       123"));
    const DevamSatiri s = *devamSatiri(QStringLiteral("123"), 2024, 3);
    EXPECT_EQ(s.isletme, QStringLiteral("  R") + QString(28, u' '));
    // Four blanks, the code on day 5 and 26 blanks make 31. The small i becomes the dotted Turkish
    // capital, which a plain upper-casing would miss.
    EXPECT_EQ(s.okul, QStringLiteral("    İ") + QString(26, u' '));
    EXPECT_EQ(s.toplam, QStringLiteral("  R İ") + QString(26, u' '));
    // The name was given with a blank on both sides and is stored trimmed.
    EXPECT_EQ(s.adi, QStringLiteral("Ali"));
    EXPECT_EQ(s.ayAdi, QStringLiteral("Mart"));
    EXPECT_TRUE(s.geldimi.isEmpty());

    // The second save finds the row by its key, so it updates it: the count stays at one and the
    // first name remains.
    DonemiYaz(DevamsizlikAnahtarNo(QStringLiteral("123")), QStringLiteral("Başka"),
              QStringLiteral("Ad"), kodlar);
    EXPECT_EQ(devamSatiriSayisi(), 1);
    EXPECT_EQ(devamSatiri(QStringLiteral("123"), 2024, 3)->adi, QStringLiteral("Ali"));
}

TEST_F(DevamsizlikAyiTest, NumberWithLeadingZerosHasOneRowWhoeverWritesIt)
{
    const OgrenciTanimi o = kisi(QStringLiteral("0042"), QStringLiteral("Ayşe"),
                                 QStringLiteral("Işık"), QStringLiteral("12345678901"));
    ogrenciEkle(o);
    // The teacher and bulk windows, the one-student window (from the record window's box) and
    // the insurance engine.
    DonemiYaz(DevamsizlikAnahtarNo(QStringLiteral("0042")), o.adi, o.soyadi,
              hepsi(QString(), QString()));
    // The leading blank imitates a number as the record window's box may hold it; the key must
    // come out the same as without it.
    const std::vector<OgrenciYiliAyi> okunan =
        OgrenciYiliniOku(DevamsizlikAnahtarNo(QStringLiteral(" 0042")));
    std::vector<OgrenciYiliAyi> yil = okunan;
    // The year's list starts at index 0 with September 2023, so index 6 is March 2024. Days count
    // from 1, so this is 4 March.
    yil[6].isletme[4] = QStringLiteral("X");
    // The save takes both the year as read and the changed copy, so okunan must stay as it was
    // read.
    ASSERT_TRUE(OgrenciYiliniKaydet(DevamsizlikAnahtarNo(QStringLiteral(" 0042")), o.adi, o.soyadi,
                                    okunan, yil, true)
                    .yazildi);
    hesapla(o);

    // The student's number is left out of the condition on purpose: a second March row under any
    // spelling of it would raise the count.
    EXPECT_EQ(
        deger(
            QStringLiteral(
                "SELECT COUNT(*) FROM Ogrenci_Devamsizlik WHERE D_Yil = '2024' AND D_Ay_Kod = '3'"))
            .toInt(),
        1);
    // The stored text counts from 0, so day 4 is at index 3; it also shows that the engine's run
    // kept the absence.
    EXPECT_EQ(devamSatiri(o.no, 2024, 3)->isletme.at(3), u'X');
}

// An older program kept the months of 0042 under "        42". The row is read as his while his
// names are on it and nobody else's, the engine computes it where it lies, and the first save
// moves it to his key: one row a month, whoever writes. Student 42's own row stays his.
TEST_F(DevamsizlikAyiTest, AMonthUnderTheOlderNumericKeyIsTheStudentsAndASaveKeepsItOne)
{
    const OgrenciTanimi o = kisi(QStringLiteral("0042"), QStringLiteral("Ayşe"),
                                 QStringLiteral("Işık"), QStringLiteral("12345678901"));
    const OgrenciTanimi kirkIki = kisi(QStringLiteral("42"), QStringLiteral("Cem"),
                                       QStringLiteral("Ak"), QStringLiteral("22222222222"));
    ogrenciEkle(o);
    ogrenciEkle(kirkIki);
    // Each row lies under the same old key with an X on day 4, so the names are all that tells the
    // two students apart.
    const auto eskiAy = [&](int ay, const QString& adi, const QString& soyadi) {
        sql(QStringLiteral(
                "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, D_Ogr_Adi, "
                "D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik) "
                "VALUES ('2024', ?, 'eski', '        42', ?, ?, ?, ?, ?)"),
            {QString::number(ay), adi, soyadi, gunler({{4, QStringLiteral("X")}}),
             QString(31, u' '), gunler({{4, QStringLiteral("X")}})});
    };
    eskiAy(3, o.adi, o.soyadi);
    eskiAy(1, o.adi, o.soyadi);
    eskiAy(2, kirkIki.adi, kirkIki.soyadi);
    const QString anahtar = DevamsizlikAnahtarNo(o.no);

    EXPECT_EQ(DonemiOku(anahtar).gunler[4].isletme, QStringLiteral("X"));
    // Here months count from 1 with September, so 7 is March and 6 February, while the list from
    // OgrenciYiliniOku counts from 0 and has January at 4.
    EXPECT_TRUE(DevamsizlikAyiOku(7, anahtar).bulundu);
    EXPECT_FALSE(DevamsizlikAyiOku(6, anahtar).bulundu) << "February under that key is 42's";
    EXPECT_EQ(DevamsizlikAyiOku(6, DevamsizlikAnahtarNo(kirkIki.no)).isletme.at(3), u'X');
    EXPECT_EQ(OgrenciYiliniOku(anahtar)[4].isletme[4], QStringLiteral("X"));

    const SGKOgrenciAySonucu ay = hesapla(o);
    ASSERT_EQ(ay.donemler.size(), 1u);
    EXPECT_EQ(ay.donemler.front().devamsizlikSayisi, 1) << "the engine reads the older row";
    // Still the three rows inserted above: computing added none under the new key.
    EXPECT_EQ(devamSatiriSayisi(), 3);

    // Saves the working month, March, with blank codes: this clears the X of day 4 and moves the
    // row to the student's key.
    DonemiYaz(anahtar, o.adi, o.soyadi, hepsi(QString(), QString()));
    // Read after the March save, so that the year used for comparison holds what is stored now.
    const std::vector<OgrenciYiliAyi> okunan = OgrenciYiliniOku(anahtar);
    std::vector<OgrenciYiliAyi> yil = okunan;
    yil[4].isletme[5] = QStringLiteral("R");
    ASSERT_TRUE(OgrenciYiliniKaydet(anahtar, o.adi, o.soyadi, okunan, yil, true).yazildi);
    // Trimming and accepting both spellings counts an old row left behind as well as a new one, so
    // a copy instead of a move would give 2.
    for (int ay : {1, 3})
        EXPECT_EQ(deger(QStringLiteral(
                            "SELECT COUNT(*) FROM Ogrenci_Devamsizlik WHERE D_Yil = '2024' AND "
                            "D_Ay_Kod = ? AND trim(D_OgrNo) IN ('42', '0042')"),
                        {QString::number(ay)})
                      .toInt(),
                  1);
    // The one row left under this key is student 42's February; January and March have moved away.
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT COUNT(*) FROM Ogrenci_Devamsizlik WHERE D_OgrNo = '        42'"))
                  .toInt(),
              1);
    EXPECT_EQ(devamSatiri(o.no, 2024, 3)->isletme, QString(31, u' '));
    // Day 4 keeps the X from the old row and day 5 has the new R, so the move carried the month's
    // earlier codes along.
    EXPECT_EQ(devamSatiri(o.no, 2024, 1)->isletme.left(5), QStringLiteral("   XR"));
    EXPECT_EQ(devamSatiri(o.no, 2024, 3)->adi, o.adi);
    EXPECT_EQ(devamSatiri(kirkIki.no, 2024, 2)->adi, kirkIki.adi);
    // For student 42 the old key is his real one, so a March row left there would now be read as
    // his.
    EXPECT_FALSE(devamSatiri(kirkIki.no, 2024, 3).has_value());
}

TEST_F(DevamsizlikAyiTest, ArrivalFlagGoesWithTheWorkingMonthOnly)
{
    onbestenOnDorde(true);
    const QString no = DevamsizlikAnahtarNo(QStringLiteral("7"));
    // The period covers February and March, but the flag belongs to the working month's row alone;
    // February's stays empty.
    DonemiYaz(no, QStringLiteral("Can"), QStringLiteral("Er"), hepsi(QString(), QString()), true);
    EXPECT_EQ(devamSatiri(QStringLiteral("7"), 2024, 3)->geldimi, QStringLiteral("E"));
    EXPECT_TRUE(devamSatiri(QStringLiteral("7"), 2024, 2)->geldimi.isEmpty());
    EXPECT_TRUE(DonemiOku(no).geldi);

    DonemiYaz(no, QStringLiteral("Can"), QStringLiteral("Er"), hepsi(QString(), QString()), false);
    EXPECT_EQ(devamSatiri(QStringLiteral("7"), 2024, 3)->geldimi, QStringLiteral("H"));
    // Without the last argument the flag isn't touched, which differs from passing false: that
    // stores H.
    DonemiYaz(no, QStringLiteral("Can"), QStringLiteral("Er"), hepsi(QString(), QString()));
    EXPECT_EQ(devamSatiri(QStringLiteral("7"), 2024, 3)->geldimi, QStringLiteral("H"))
        << "no flag given: kept";
    EXPECT_FALSE(DonemiOku(no).geldi);
}

TEST_F(DevamsizlikAyiTest, AMonthWithoutARowReadsBlankAndIsNotCreated)
{
    const DevamsizlikAyKaydi k = DevamsizlikAyiOku(7, DevamsizlikAnahtarNo(QStringLiteral("5")));
    // A missing month is told by bulundu; the texts still have their full 31 places, so callers
    // can index any day.
    EXPECT_FALSE(k.bulundu);
    EXPECT_EQ(k.isletme, QString(31, u' '));
    EXPECT_EQ(k.toplam, QString(31, u' '));
    EXPECT_TRUE(k.geldimi.isEmpty());
    // Reading must not insert the missing row.
    EXPECT_EQ(devamSatiriSayisi(), 0);
}

TEST_F(DevamsizlikAyiTest, ReadingAPeriodPlacesEachDayAtItsPosition)
{
    // February's day d is at position d - 14 and March's at d + 17, so 15 February is 1, 29
    // February is 15, 1 March is 18 and 14 March is 31.
    onbestenOnDorde(true);
    const OgrenciTanimi o =
        kisi(QStringLiteral("8"), QStringLiteral("Ece"), QStringLiteral("Su"), QString());
    devamYaz(o, 2024, 2, gunler({{15, QStringLiteral("R")}, {29, QStringLiteral("x")}}),
             gunler({{16, QStringLiteral("İ")}}));
    // The K on 15 March is one day past the period and must not show up at any position.
    devamYaz(o, 2024, 3, gunler({{1, QStringLiteral("X")}, {15, QStringLiteral("K")}}));

    const DonemKaydi d = DonemiOku(DevamsizlikAnahtarNo(o.no));
    EXPECT_EQ(d.gunler[1].isletme, QStringLiteral("R")) << "position 1 is 15 February";
    EXPECT_EQ(d.gunler[2].okul, QStringLiteral("İ"));
    EXPECT_EQ(d.gunler[15].isletme, QStringLiteral("X")) << "29 February, in capitals";
    EXPECT_EQ(d.gunler[18].isletme, QStringLiteral("X")) << "position 18 is 1 March";
    // February 2024 has 29 days, so positions 16 and 17, which would be the 30th and 31st, stay
    // empty in all their codes.
    for (int i = 16; i <= 17; ++i)
        EXPECT_EQ(d.gunler[i], GunKodu{}) << "no day";
    for (int i = 19; i <= 31; ++i)
        EXPECT_TRUE(d.gunler[i].isletme.isEmpty()) << "March 15 lies outside the period";
}
