// The gathering of the combined e-declaration over a fixture school year and a fixture payroll
// program: staff amounts per payment kind, dates and periods, students per document type, the
// totals, the order of the rows, and what is left out.
#include "tests/payroll/edeclaration/TopluBeyanOrtami.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"

#include <QFile>
#include <QRegularExpression>

#include <cstring>

namespace nuvri::test {

namespace {

using namespace toplubeyan;

// Unit numbers are text, as they appear in the KurumKodu cell, and match the two units that
// birimleriKur creates.
const QString kMerkez = QStringLiteral("1");
const QString kEkBina = QStringLiteral("2");

// Salary of a full month: 30 days, the given gross as SGK base.
BordroTutari maas(double brut, int gun = 30)
{
    // The one figure serves as gross, stamp-duty base and SGK base. Income tax, tax base and
    // missing days keep their defaults, so a test that needs them sets them on the returned value.
    BordroTutari t;
    t.brut = brut;
    t.damgaMatrahi = brut;
    t.sgkMatrahi = brut;
    t.gun = gun;
    return t;
}

// Finds the first row whose No cell equals the given number, or gives nullptr. The pointer leads
// into r.satirlar, so r must outlive it and a temporary result must not be passed. The unit is not
// compared, so the number has to be unique within the gathering.
const TopluBeyanSatiri* satirBul(const TopluBeyanSonucu& r, const QString& no)
{
    for (const TopluBeyanSatiri& s : r.satirlar)
        if (hucre(s, kolon::No) == no)
            return &s;
    return nullptr;
}

class TopluBeyanToplamaTest : public TopluBeyanTesti {
protected:
    void SetUp() override
    {
        // The base class prepares the folders first; the units are then created inside them.
        TopluBeyanTesti::SetUp();
        birimleriKur();
    }

    // Salary only, staff side only.
    TopluBeyanSecimi personelSecimi() const
    {
        // Built on secim(), so the units, types, month and salary-only payment stay as there.
        // Switching the school side off keeps students out of the rows.
        TopluBeyanSecimi s = secim();
        s.nuvri = false;
        return s;
    }
};

TEST_F(TopluBeyanToplamaTest, SalaryAndExtraLessonsSumTheAmountsAndKeepTheSalaryDays)
{
    BordroPersoneli p;
    // The number 7 ties the employee to the salary and extra-lesson rows below and comes back in
    // the No cell.
    p.siraNo = 7;
    // An entry date of years ago lies outside January 2025, so the entry cell of the expected row
    // is empty.
    p.ilkGiris = QStringLiteral("2015-09-01");
    p.sakatlik = QStringLiteral("2. derece");
    m_bordro.personel(kMerkez, 2025, p);
    BordroTutari m = maas(20000);
    m.damgaVergisi = 151.80;
    m.gelirVergisi = 1500;
    m.vergiMatrahi = 17000;
    m_bordro.aylik(kMerkez, 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, 7, m);
    // The extra lessons bring their own days, missing days, reason and rest mark. Where a salary
    // exists none of these may reach the row: it keeps 30 days, 0 missing days and empty reasons.
    BordroTutari e = maas(3000, 12);
    e.damgaVergisi = 22.77;
    e.gelirVergisi = 450;
    e.vergiMatrahi = 3000;
    e.eksikGun = 2;
    e.eksikGunNedeni = QStringLiteral("13");
    e.istirahat = QStringLiteral("E");
    m_bordro.ekDers(kMerkez, 2025, 1, 7, e);

    TopluBeyanSecimi s = personelSecimi();
    s.odemeler.ekDers = true;
    const TopluBeyanSonucu r = BeyannameVerileriniTopla(s);

    ASSERT_EQ(r.satirlar.size(), 1);
    // Cells stand in column order. Gross is 20000 + 3000 = 23000, tax base 17000 + 3000 = 20000
    // and income tax 1500 + 450 = 1950. The disability text "2. derece" is reduced to 2.
    const TopluBeyanSatiri beklenen{QStringLiteral("1"),
                                    QStringLiteral("1"),
                                    QStringLiteral("01"),
                                    QStringLiteral("7"),
                                    QStringLiteral("10000000146"),
                                    QStringLiteral("Mehmet"),
                                    QStringLiteral("Kara"),
                                    QString(),
                                    QString(),
                                    QString(),
                                    QStringLiteral("23000,00"),
                                    QString(),
                                    QStringLiteral("30"),
                                    QStringLiteral("0"),
                                    QString(),
                                    QString(),
                                    QStringLiteral("20000,00"),
                                    QStringLiteral("1950,00"),
                                    QStringLiteral("0,00"),
                                    QStringLiteral("2"),
                                    QStringLiteral("Ücretli Personel(Normal SSK)"),
                                    QStringLiteral("1234567"),
                                    QStringLiteral("2320.01"),
                                    QStringLiteral("28519010101122334034000"),
                                    QStringLiteral("05510"),
                                    QStringLiteral("1"),
                                    QStringLiteral("2025")};
    EXPECT_EQ(r.satirlar.first(), beklenen);
    // Index 2 collects this employee's type, index 1 the staff of type 11 and index 0 both
    // together, so 0 and 2 agree here and 1 stays empty. Stamp duty is 151.80 + 22.77 = 174.57.
    const BeyanToplami& t = r.toplamlar[2];
    EXPECT_EQ(t.Sayi, 1);
    EXPECT_DOUBLE_EQ(t.BrutUcret, 23000);
    EXPECT_DOUBLE_EQ(t.DamgaVergisi, 174.57);
    EXPECT_DOUBLE_EQ(t.DamgaMatrahi, 23000);
    EXPECT_DOUBLE_EQ(t.GelirVergisi, 1950);
    EXPECT_DOUBLE_EQ(t.VergiMatrahi, 20000);
    EXPECT_EQ(r.toplamlar[0].Sayi, 1);
    EXPECT_DOUBLE_EQ(r.toplamlar[0].BrutUcret, 23000);
    EXPECT_EQ(r.toplamlar[1].Sayi, 0);
    // A failure prints the list of missing items, since the bare check would not tell which one
    // turned up.
    EXPECT_TRUE(r.eksikler.isEmpty()) << r.eksikler.join(u'\n').toStdString();
}

TEST_F(TopluBeyanToplamaTest, SeparateExtraLessonPeriodsReadTheSecondMonthAndCapTheDays)
{
    // ay is the month gathered, ikinciAy the month number that holds its second lesson period, and
    // yanlisAy a number that must not be read for it. January finds its second period under 99 and
    // March under 98.
    struct Durum {
        int ay;
        int ikinciAy;
        int yanlisAy;
    };
    for (const Durum d : {Durum{1, 99, 98}, Durum{3, 98, 99}}) {
        SCOPED_TRACE(d.ay);
        // Both rounds use the same unit database. Rows left from January, above all those stored
        // under 98 and 99, would otherwise be added to March.
        m_bordro.sql(kEkBina, 2025, QStringLiteral("DELETE FROM Ekders_Hesaplari"));
        m_bordro.sql(kEkBina, 2025, QStringLiteral("DELETE FROM Personel_Genel"));
        m_bordro.sabitAy(kEkBina, 2025, d.ay, QStringLiteral("28519010105566778034"));
        m_bordro.ekDersDonemi(kEkBina, 2025, d.ay, 1);
        BordroPersoneli p;
        p.ay = d.ay;
        p.siraNo = 3;
        m_bordro.personel(kEkBina, 2025, p);
        BordroTutari ilk = maas(1000, 12);
        ilk.eksikGun = 1;
        ilk.eksikGunNedeni = QStringLiteral("1");
        m_bordro.ekDers(kEkBina, 2025, d.ay, 3, ilk);
        BordroTutari ikinci = maas(2000, 25);
        ikinci.eksikGun = 2;
        ikinci.eksikGunNedeni = QStringLiteral("15");
        m_bordro.ekDers(kEkBina, 2025, d.ikinciAy, 3, ikinci);
        // A decoy under the other number: if it were read too, the gross would be 3500 instead of
        // 3000.
        m_bordro.ekDers(kEkBina, 2025, d.yanlisAy, 3, maas(500, 5));

        TopluBeyanSecimi s = personelSecimi();
        s.ay = d.ay;
        // The salary choice from secim() is cleared, leaving extra lessons as the sole payment.
        // The days then have to come from the lessons themselves.
        s.odemeler = {};
        s.odemeler.ekDers = true;
        const TopluBeyanSonucu r = BeyannameVerileriniTopla(s);
        ASSERT_EQ(r.satirlar.size(), 1);
        const TopluBeyanSatiri& satir = r.satirlar.first();
        EXPECT_EQ(hucre(satir, kolon::KurumKodu), kEkBina);
        EXPECT_EQ(hucre(satir, kolon::PrimeEsasKazanc), QStringLiteral("3000,00"));
        // The two periods give 12 + 25 = 37 days, cut to 30. Missing days are simply added, 1 + 2
        // = 3, and the reason is that of the first period, code 1, while code 15 is dropped.
        EXPECT_EQ(hucre(satir, kolon::SgkGun), QStringLiteral("30"));
        EXPECT_EQ(hucre(satir, kolon::EksikGun), QStringLiteral("3"));
        EXPECT_EQ(hucre(satir, kolon::EksikGunNedeni), QStringLiteral("01-İstirahat"));
    }
}

TEST_F(TopluBeyanToplamaTest, DifferenceMonthsAreLookedUpTwelveMonthsOnAndNamedWhenAUnitHasNone)
{
    // December is stored before March to show that the result is sorted by month. The entry for
    // May belongs to working month 2 and must not appear in January's list.
    m_bordro.farkAyi(kMerkez, 2025, 1, 12, QStringLiteral("Aralık farkı"));
    m_bordro.farkAyi(kMerkez, 2025, 1, 3, QStringLiteral("Mart farkı"));
    m_bordro.farkAyi(kMerkez, 2025, 2, 5, QStringLiteral("başka ayın"));
    m_bordro.personel(kMerkez, 2025, BordroPersoneli{});
    const QString tablo = QStringLiteral("Personel_Aylik_Hesap");
    // Differences are kept under the month number plus 12: March is 3 + 12 = 15 and December 12 +
    // 12 = 24. The rows under 3 and 12 are those months' own salaries and serve as decoys, so the
    // sum is 100 + 250 = 350.
    m_bordro.aylik(kMerkez, 2025, tablo, 15, 1, maas(100));
    m_bordro.aylik(kMerkez, 2025, tablo, 24, 1, maas(250));
    m_bordro.aylik(kMerkez, 2025, tablo, 3, 1, maas(999));
    m_bordro.aylik(kMerkez, 2025, tablo, 12, 1, maas(777));

    TopluBeyanSecimi s = personelSecimi();
    s.odemeler = {};
    s.odemeler.fark = true;
    TopluBeyanSonucu r = BeyannameVerileriniTopla(s);
    ASSERT_EQ(r.satirlar.size(), 1);
    EXPECT_EQ(hucre(r.satirlar.first(), kolon::PrimeEsasKazanc), QStringLiteral("350,00"));
    ASSERT_EQ(r.farkAylari.size(), 2);
    // The label has two blanks before the bracket and one after it, and the comparison covers
    // them.
    EXPECT_EQ(r.farkAylari.at(0).giris, QStringLiteral("Fark3  (Mart farkı) "));
    EXPECT_EQ(r.farkAylari.at(1).giris, QStringLiteral("Fark12  (Aralık farkı) "));
    // Unit 1 has difference months, so unit 2 is the one that gets reported.
    ASSERT_EQ(r.eksikler.size(), 1);
    EXPECT_TRUE(r.eksikler.first().contains(QStringLiteral("EK BİNA")))
        << r.eksikler.first().toStdString();
    EXPECT_TRUE(r.eksikler.first().contains(QStringLiteral("fark")))
        << r.eksikler.first().toStdString();

    // An entry the clerk unselected is not gathered.
    s.haricFarkAylari = {12};
    r = BeyannameVerileriniTopla(s);
    ASSERT_EQ(r.satirlar.size(), 1);
    EXPECT_EQ(hucre(r.satirlar.first(), kolon::PrimeEsasKazanc), QStringLiteral("100,00"));
}

TEST_F(TopluBeyanToplamaTest, OvertimeAndEducationAllowanceAddToTheAmountsWithoutDays)
{
    m_bordro.personel(kMerkez, 2025, BordroPersoneli{});
    m_bordro.aylik(kMerkez, 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, 1, maas(1000, 20));
    m_bordro.aylik(kMerkez, 2025, QStringLiteral("Personel_Kistel"), 1, 1, maas(400, 10));
    // Overtime carries a stamp duty of 2.28, an income tax of 45 and a tax base of 300. The
    // allowance on the next line has an amount of 200 and a stamp duty of 1.52, and the row shows
    // no income tax from it.
    m_bordro.fazlaMesai(kMerkez, 2025, 1, 1, 300, 2.28, 45, 300);
    m_bordro.egitimOdenegi(kMerkez, 2025, 1, 200, 1.52);
    TopluBeyanSecimi s = personelSecimi();
    // Salary, Personel_Kistel, overtime and the allowance are on; extra lessons and differences
    // are off.
    s.odemeler = {true, false, true, false, true, true};
    const TopluBeyanSonucu r = BeyannameVerileriniTopla(s);
    ASSERT_EQ(r.satirlar.size(), 1);
    const TopluBeyanSatiri& satir = r.satirlar.first();
    // 1000 + 400 + 300 + 200 = 1900. The 10 days of Personel_Kistel are not added to the salary's
    // 20.
    EXPECT_EQ(hucre(satir, kolon::PrimeEsasKazanc), QStringLiteral("1900,00"));
    EXPECT_EQ(hucre(satir, kolon::SgkGun), QStringLiteral("20"));
    EXPECT_EQ(hucre(satir, kolon::GelirVergisi), QStringLiteral("45,00"));
    EXPECT_EQ(hucre(satir, kolon::VergiMatrahi), QStringLiteral("300,00"));
    // 2.28 + 1.52 = 3.80; the other two payments have no stamp duty set.
    EXPECT_DOUBLE_EQ(r.toplamlar[2].DamgaVergisi, 3.80);
    EXPECT_DOUBLE_EQ(r.toplamlar[2].BrutUcret, 1900);

    // Overtime and the allowance alone bring no days: the member is not declared.
    s.odemeler = {false, false, false, false, true, true};
    EXPECT_TRUE(BeyannameVerileriniTopla(s).satirlar.isEmpty());
}

TEST_F(TopluBeyanToplamaTest, EntryAndExitDatesFollowTheStatusAndThePeriod)
{
    // One employee per case: what is stored (status, first entry, transaction date), whether a row
    // is expected (bildirilir), and the dates it should then show.
    struct Durum {
        int sira;
        QString durum;
        QString ilkGiris;
        QString islem;
        bool bildirilir;
        QString giris;
        QString cikis;
    };
    // The period is 1 to 31 January. Leaving before it (1) removes the employee, leaving within it
    // (2) gives an exit date, and leaving after it (3) gives a row without one. A new employee
    // without a first entry date takes the transaction date (5), even with a time attached. Status
    // 06 with a December date (6) is still declared. Case 7 shows both dates. The status counts by
    // its leading code, with or without text after it.
    const QList<Durum> durumlar{
        {1, QStringLiteral("03-Ayrılan"), {}, QStringLiteral("2024-12-20"), false, {}, {}},
        {2,
         QStringLiteral("03-Ayrılan"),
         {},
         QStringLiteral("2025-01-17"),
         true,
         {},
         QStringLiteral("17.01")},
        {3, QStringLiteral("04"), {}, QStringLiteral("2025-02-03"), true, {}, {}},
        {4, QStringLiteral("02"), {}, {}, true, {}, {}},
        {5,
         QStringLiteral("01-Yeni"),
         {},
         QStringLiteral("2025-01-06 00:00:00"),
         true,
         QStringLiteral("06.01"),
         {}},
        {6, QStringLiteral("06"), {}, QStringLiteral("2024-12-01"), true, {}, {}},
        {7, QStringLiteral("05"), QStringLiteral("2025-01-09"), QStringLiteral("2025-01-31"), true,
         QStringLiteral("09.01"), QStringLiteral("31.01")},
    };
    for (const Durum& d : durumlar) {
        BordroPersoneli p;
        p.siraNo = d.sira;
        p.durum = d.durum;
        p.ilkGiris = d.ilkGiris;
        p.islemTarihi = d.islem;
        m_bordro.personel(kMerkez, 2025, p);
        // Everyone gets the same salary, so a missing row can only come from the status and dates.
        m_bordro.aylik(kMerkez, 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, d.sira,
                       maas(1000));
    }
    const TopluBeyanSonucu r = BeyannameVerileriniTopla(personelSecimi());
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.sira);
        const TopluBeyanSatiri* s = satirBul(r, QString::number(d.sira));
        // Presence is checked first, because the date checks below read through the pointer. The
        // expected absence in case 1 skips them.
        ASSERT_EQ(s != nullptr, d.bildirilir);
        if (!s)
            continue;
        EXPECT_EQ(hucre(*s, kolon::IseGiris), d.giris);
        EXPECT_EQ(hucre(*s, kolon::IstenCikis), d.cikis);
    }
    // Without a 15th-to-14th unit the result keeps the calendar month as its period.
    EXPECT_FALSE(r.donem1514);
    EXPECT_EQ(r.baslama, QDate(2025, 1, 1));
    EXPECT_EQ(r.bitis, QDate(2025, 1, 31));
}

TEST_F(TopluBeyanToplamaTest, AFifteenToFourteenUnitInJanuaryStartsOnTheFifteenthOfDecember)
{
    // A value of 0 moves unit 1 to the period from the 15th to the 14th, here 15 December 2024 to
    // 14 January 2025.
    m_bordro.sql(kMerkez, 2025, QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0"));
    // Measured against that period, employee 1 left within it, 2 left after its end and so shows
    // no exit, 3 entered on its second day, and 4 left before it began and gets no row.
    const QList<std::tuple<int, QString, QString, QString>> personel{
        {1, QStringLiteral("03"), QString(), QStringLiteral("2024-12-20")},
        {2, QStringLiteral("03"), QString(), QStringLiteral("2025-01-20")},
        {3, QStringLiteral("01"), QStringLiteral("2024-12-16"), QString()},
        {4, QStringLiteral("03"), QString(), QStringLiteral("2024-12-10")},
    };
    for (const auto& [sira, durum, ilk, islem] : personel) {
        BordroPersoneli p;
        p.siraNo = sira;
        p.durum = durum;
        p.ilkGiris = ilk;
        p.islemTarihi = islem;
        m_bordro.personel(kMerkez, 2025, p);
        // The salary is still stored under month 1: the shifted period changes how dates are
        // judged, not where amounts are looked up.
        m_bordro.aylik(kMerkez, 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, sira, maas(1000));
    }
    // The second unit works by the calendar month and comes later: it moves nothing.
    m_bordro.personel(kEkBina, 2025, BordroPersoneli{});
    m_bordro.aylik(kEkBina, 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, 1, maas(1000));
    TopluBeyanSecimi s = personelSecimi();
    s.oncekiAyAdi = true;
    const TopluBeyanSonucu r = BeyannameVerileriniTopla(s);

    EXPECT_TRUE(r.donem1514);
    EXPECT_EQ(r.baslama, QDate(2024, 12, 15));
    EXPECT_EQ(r.bitis, QDate(2025, 1, 14));
    // Three of the four employees of unit 1, then the one of unit 2.
    ASSERT_EQ(r.satirlar.size(), 4);
    EXPECT_EQ(hucre(r.satirlar.at(0), kolon::IstenCikis), QStringLiteral("20.12"));
    // Employee 2 left on 20 January. A calendar month would show that date, but here it lies
    // beyond 14 January.
    EXPECT_EQ(hucre(r.satirlar.at(1), kolon::IstenCikis), QString());
    EXPECT_EQ(hucre(r.satirlar.at(2), kolon::IseGiris), QStringLiteral("16.12"));
    // Unit 2 uses the calendar month and comes last, yet the overall period above stays that of
    // unit 1.
    EXPECT_EQ(hucre(r.satirlar.at(3), kolon::KurumKodu), kEkBina);
    EXPECT_EQ(hucre(r.satirlar.at(0), kolon::KurumSgkNo),
              QStringLiteral("28519010101122334034000"));
    // "Önceki Ay" in January: December of the year before, for every row.
    for (const TopluBeyanSatiri& satir : r.satirlar) {
        EXPECT_EQ(hucre(satir, kolon::HizmetAy), QStringLiteral("12"));
        EXPECT_EQ(hucre(satir, kolon::HizmetYil), QStringLiteral("2024"));
    }
}

TEST_F(TopluBeyanToplamaTest, StaffOfTypeElevenAndTheOthersFillTheirTotalRowsAndStudentsNone)
{
    for (int sira = 1; sira <= 5; ++sira) {
        BordroPersoneli p;
        p.siraNo = sira;
        // Numbers 1 and 2 are type 11 and 3 to 5 are type 2, so that sorting by number and sorting
        // by type give different orders.
        p.tur = sira <= 2 ? 11 : 2;
        m_bordro.personel(kMerkez, 2025, p);
        BordroTutari m = maas(sira <= 2 ? 17002.12 : 30000);
        m.gelirVergisi = sira <= 2 ? 0 : 2250.5;
        m.agi = sira <= 2 ? 0 : 100.25;
        m.damgaVergisi = sira <= 2 ? 0 : 227.70;
        m_bordro.aylik(kMerkez, 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, sira, m);
    }
    sinif(QStringLiteral("1"), QStringLiteral("11-A"), 19);
    const TopluOgrenci o;
    ogrenci(QStringLiteral("1"), o);
    sgk(QStringLiteral("1"), o, 2025, 1);

    const TopluBeyanSonucu r = BeyannameVerileriniTopla(secim());
    EXPECT_EQ(r.satirlar.size(), 6);
    EXPECT_EQ(r.toplamlar[1].Sayi, 2);
    EXPECT_EQ(r.toplamlar[2].Sayi, 3);
    // The overall row counts 2 + 3 = 5 staff. The sixth row is the student, who enters none of the
    // three totals.
    EXPECT_EQ(r.toplamlar[0].Sayi, 5);
    // 2 x 17002.12 = 34004.24 and 3 x 30000 = 90000, together 124004.24. The deductions come from
    // the three employees of type 2 alone, for example 3 x 2250.5 = 6751.5.
    EXPECT_DOUBLE_EQ(r.toplamlar[1].BrutUcret, 34004.24);
    EXPECT_DOUBLE_EQ(r.toplamlar[2].BrutUcret, 90000);
    EXPECT_DOUBLE_EQ(r.toplamlar[0].BrutUcret, 124004.24);
    EXPECT_DOUBLE_EQ(r.toplamlar[0].GelirVergisi, 6751.5);
    EXPECT_DOUBLE_EQ(r.toplamlar[0].AsgariGecimIndirimi, 300.75);
    EXPECT_DOUBLE_EQ(r.toplamlar[0].DamgaVergisi, 683.1);
    // Rows by personnel type in list order: type 2 ("01") before type 11 ("02").
    EXPECT_EQ(hucre(r.satirlar.at(0), kolon::BelgeTuru), QStringLiteral("01"));
    EXPECT_EQ(hucre(r.satirlar.at(3), kolon::BelgeTuru), QStringLiteral("02"));
    EXPECT_EQ(hucre(r.satirlar.at(3), kolon::CalisanTuru), QStringLiteral("İşkur Geçici Personel"));
    EXPECT_EQ(hucre(r.satirlar.at(5), kolon::CalisanTuru), QStringLiteral("Öğrenci"));
}

TEST_F(TopluBeyanToplamaTest, StudentsComeByDocumentTypeSchoolNameAndEntryAfterTheStaff)
{
    const QString okul1 = QStringLiteral("1");
    const QString okul2 = QStringLiteral("2");
    // This registration type makes school 2's student come out under document type 22, where a
    // student of the same branch and ktr at school 1 gets 49.
    okulSql(okul2, QStringLiteral("UPDATE SABIT_BILGILER SET SB_Sgk_Tescil_Turu = 1"));
    sinif(okul1, QStringLiteral("11-A"), 19);
    // The apostrophe in the class code would break an SQL text put together without quoting or
    // parameters.
    sinif(okul1, QStringLiteral("10'B"), 19);
    sinif(okul1, QStringLiteral("12-Ç"), 7);
    sinif(okul2, QStringLiteral("11-A"), 19);
    // Stores a student and returns the same record, because the SGK rows further down need it
    // again. The SSK number is made from the student number, which lets the expected row show that
    // it was copied from the right student.
    const auto ogr = [&](const QString& okul, const QString& no, const QString& ad,
                         const QString& sinifKodu, const QString& ktr, const QString& tc,
                         const QString& sigortaYok = QString()) {
        TopluOgrenci o;
        o.numara = no;
        o.ad = ad;
        o.sinif = sinifKodu;
        o.ktr = ktr;
        o.tc = tc;
        o.sigortaYok = sigortaYok;
        o.sskNo = QStringLiteral("SSK") + no;
        ogrenci(okul, o);
        return o;
    };
    const TopluOgrenci zeynep =
        ogr(okul1, QStringLiteral("101"), QStringLiteral("Zeynep"), QStringLiteral("11-A"),
            QStringLiteral("1"), QStringLiteral("11111111110"));
    // The class is written with blanks around it and must still match class 11-A; otherwise the
    // branch, and with it the document type, would not be found.
    const TopluOgrenci ali =
        ogr(okul1, QStringLiteral("102"), QStringLiteral("Ali"), QStringLiteral(" 11-A "),
            QStringLiteral("1"), QStringLiteral("22222222220"));
    const TopluOgrenci kesme =
        ogr(okul1, QStringLiteral("103"), QStringLiteral("Can"), QStringLiteral("10'B"),
            QStringLiteral("0"), QStringLiteral("33333333330"));
    const TopluOgrenci cirak =
        ogr(okul1, QStringLiteral("104"), QStringLiteral("Ece"), QStringLiteral("12-Ç"),
            QStringLiteral("1"), QStringLiteral("44444444440"));
    // The E in sigortaYok excludes this student although an SGK row exists for January, so 105 is
    // missing from the list below.
    const TopluOgrenci sigortasiz =
        ogr(okul1, QStringLiteral("105"), QStringLiteral("Efe"), QStringLiteral("11-A"),
            QStringLiteral("1"), QStringLiteral("55555555550"), QStringLiteral("E"));
    const TopluOgrenci yaz =
        ogr(okul2, QStringLiteral("201"), QStringLiteral("Deniz"), QStringLiteral("11-A"),
            QStringLiteral("1"), QStringLiteral("66666666660"));
    TopluSgkSatiri ikinci;
    ikinci.giris = QStringLiteral("20250120");
    ikinci.cikis = QStringLiteral("20250131");
    ikinci.isletme = QStringLiteral("ZETA");
    ikinci.cikisNeden = QStringLiteral("4");
    ikinci.eksik = 2;
    ikinci.eksikNeden = QStringLiteral("1");
    ikinci.istirahat = QStringLiteral("H");
    // Zeynep's later period is stored before the earlier one, so the order in the result has to
    // come from the entry date and not from the order of storage.
    sgk(okul1, zeynep, 2025, 1, ikinci);
    TopluSgkSatiri ilk;
    ilk.giris = QStringLiteral("20250106");
    ilk.cikis = QStringLiteral("20250117");
    ilk.isletme = QStringLiteral("ALFA");
    sgk(okul1, zeynep, 2025, 1, ilk);
    // The rest get the default row with entry 16 September 2024. The first digit of the number
    // picks the school: 201 goes to school 2, the others to school 1.
    for (const TopluOgrenci& o : {ali, kesme, cirak, sigortasiz, yaz})
        sgk(o.numara.startsWith(u'2') ? okul2 : okul1, o, 2025, 1);
    // A row for December 2024, which must not give Ali a second line in January.
    sgk(okul1, ali, 2024, 12);
    m_bordro.personel(kMerkez, 2025, BordroPersoneli{});
    m_bordro.aylik(kMerkez, 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, 1, maas(1000));

    const TopluBeyanSonucu r = BeyannameVerileriniTopla(secim());
    QStringList sira;
    for (const TopluBeyanSatiri& s : r.satirlar)
        sira << hucre(s, kolon::BelgeTuru) + u'/' + hucre(s, kolon::No) + u'/' +
                    hucre(s, kolon::IseGiris);
    // Staff come first. Document types follow in the order 07, 49, 50, 22, which is not numeric.
    // Branch 7 gives 07, while branch 19 gives 49 with ktr 1 and 50 with ktr 0. Within 49, Ali
    // stands before Zeynep although his number is higher.
    EXPECT_EQ(sira, (QStringList{QStringLiteral("01/1/"), QStringLiteral("07/104/16.09"),
                                 QStringLiteral("49/102/16.09"), QStringLiteral("49/101/06.01"),
                                 QStringLiteral("49/101/20.01"), QStringLiteral("50/103/16.09"),
                                 QStringLiteral("22/201/16.09")}));

    // Zeynep's second period. The stored codes 4, 1 and H appear as their full option texts, the
    // dates as day and month, and 3900.5 as 3900,50. The three tax cells hold a bare 0, unlike the
    // 0,00 of staff rows.
    const TopluBeyanSatiri beklenen{
        QStringLiteral("1"),
        QStringLiteral("1"),
        QStringLiteral("49"),
        QStringLiteral("101"),
        QStringLiteral("11111111110"),
        QStringLiteral("Zeynep"),
        QStringLiteral("Işık"),
        QStringLiteral("20.01"),
        QStringLiteral("31.01"),
        QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"),
        QStringLiteral("3900,50"),
        QString(),
        QStringLiteral("20"),
        QStringLiteral("2"),
        QStringLiteral("01-İstirahat"),
        QStringLiteral("H-Hayır"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QString(),
        QStringLiteral("Öğrenci"),
        QStringLiteral("SSK101"),
        QStringLiteral("9901.02"),
        QStringLiteral("23456010101234567034000"),
        QStringLiteral("00000"),
        QStringLiteral("1"),
        QStringLiteral("2025")};
    EXPECT_EQ(r.satirlar.at(4), beklenen);
    // The student of school 2 carries that school's registry number and an occupation code
    // different from the one in school 1's rows.
    EXPECT_EQ(hucre(r.satirlar.at(6), kolon::MeslekKodu), QStringLiteral("7212.05"));
    EXPECT_EQ(hucre(r.satirlar.at(6), kolon::KurumSgkNo),
              QStringLiteral("23456010109876543034012"));
    EXPECT_TRUE(r.eksikler.isEmpty()) << r.eksikler.join(u'\n').toStdString();
}

TEST_F(TopluBeyanToplamaTest, TickedSchoolsAndUnitsWithoutTheirDatabaseAreNamed)
{
    // The unit has a database for 2024 alone, while the gathering asks for 2025.
    m_bordro.birimEkle(QStringLiteral("3"), QStringLiteral("ŞUBE"), 2024);
    TopluBeyanSecimi s = secim();
    const auto birim = [](bool isaretli, const QString& no, const QString& ad) {
        TopluKurumSatiri b;
        b.isaretli = isaretli;
        b.no = no;
        b.ad = ad;
        return b;
    };
    // Both units are appended by hand. Unit 3 is ticked and must be named; unit 4 is unticked, so
    // its missing database is of no concern.
    s.birimler << birim(true, QStringLiteral("3"), QStringLiteral("ŞUBE"))
               << birim(false, QStringLiteral("4"), QStringLiteral("KAPALI"));
    // The file is removed after secim() has been taken, so school 2 is still ticked in the
    // selection when its database is gone.
    ASSERT_TRUE(QFile::remove(YilVeritabaniYolu(QStringLiteral("2"), QStringLiteral("2024-2025"))));

    const TopluBeyanSonucu r = BeyannameVerileriniTopla(s);
    // The whole list is compared: payroll units come before schools, and unit 4 does not appear.
    EXPECT_EQ(
        r.eksikler,
        (QStringList{
            QStringLiteral(
                "Bordro birimi 3 - ŞUBE: 2025 yılı veri tabanı (BORDRO.MDB) bulunamadı."),
            QStringLiteral("Okul 2 - CUMHURİYET MEM: 2024-2025 eğitim öğretim yılı veri tabanı "
                           "bulunamadı.")}));
}

TEST_F(TopluBeyanToplamaTest, NoDatabaseOfThePayrollProgramIsEverWritten)
{
    m_bordro.farkAyi(kMerkez, 2025, 1, 3, QStringLiteral("Mart"));
    m_bordro.ekDersDonemi(kMerkez, 2025, 1, 1);
    m_bordro.personel(kMerkez, 2025, BordroPersoneli{});
    m_bordro.aylik(kMerkez, 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, 1, maas(1000));
    // Month 99 holds January's second lesson period, which ekDersDonemi switches on, so that
    // lookup is exercised as well.
    m_bordro.ekDers(kMerkez, 2025, 99, 1, maas(100, 3));
    const QMap<QString, QByteArray> once = bordroDosyalari();
    // Guards the comparison below: two empty maps would be equal and prove nothing.
    ASSERT_EQ(once.size(), 3);

    TopluBeyanSecimi s = secim();
    // With all six payment kinds on, the reading code of each one runs against the files.
    s.odemeler = {true, true, true, true, true, true};
    EXPECT_EQ(BeyannameVerileriniTopla(s).satirlar.size(), 1);
    // Names and bytes are both compared, so a changed file fails the test and so does an
    // additional one left in the folder.
    EXPECT_EQ(bordroDosyalari(), once);
}

// Each file is read in one read transaction: a clerk's change still open elsewhere is not seen
// (nor half of it), and nothing of the gathering holds the files once it is done, so the
// change commits at once and the next gathering sees it.
TEST_F(TopluBeyanToplamaTest, AChangeOpenElsewhereIsNotSeenAndCommitsOnceTheGatheringIsDone)
{
    m_bordro.personel(kMerkez, 2025, BordroPersoneli{});
    m_bordro.aylik(kMerkez, 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, 1, maas(1000));
    const QString okul = QStringLiteral("1");
    sinif(okul, QStringLiteral("11-A"), 19);
    const TopluOgrenci o;
    ogrenci(okul, o);
    sgk(okul, o, 2025, 1);

    // These two connections play the clerk at work, one in the unit's database and one in the
    // school year's. The transactions are declared after them and so are destroyed before them,
    // even if the test ends early.
    db::Database birim = db::Database::open(m_bordro.birimYolu(kMerkez, 2025));
    db::Database yil = db::Database::open(YilVeritabaniYolu(okul, QStringLiteral("2024-2025")));
    auto birimDegisikligi = std::make_unique<db::Transaction>(birim);
    birim.execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = 'Ahmet'"));
    auto yilDegisikligi = std::make_unique<db::Transaction>(yil);
    yil.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Adi = 'Zeynep'"));
    // Days go from the default 20 to 11, so the school side is checked by two tables changed in
    // one transaction.
    yil.execute(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 11"));

    // Reduces each row to name and days, the two cells that the open changes affect.
    const auto adlar = [](const TopluBeyanSonucu& r) {
        QStringList a;
        for (const TopluBeyanSatiri& satir : r.satirlar)
            a << hucre(satir, kolon::Adi) + u'/' + hucre(satir, kolon::SgkGun);
        return a;
    };
    // The stored state from before the changes: Mehmet with 30 days and Ayşe with 20, with no wait
    // for the open transactions.
    EXPECT_EQ(adlar(BeyannameVerileriniTopla(secim())),
              (QStringList{QStringLiteral("Mehmet/30"), QStringLiteral("Ayşe/20")}));

    // These commits need the files free, so they also show that the finished gathering holds no
    // lock on them.
    birimDegisikligi->commit();
    yilDegisikligi->commit();
    // The second gathering reads the databases afresh instead of reusing anything from the first.
    EXPECT_EQ(adlar(BeyannameVerileriniTopla(secim())),
              (QStringList{QStringLiteral("Ahmet/30"), QStringLiteral("Zeynep/11")}));
}

TEST(TopluBeyanSatiriTest, DropDownsAreChosenByTheFirstTwoCharacters)
{
    // A single digit is matched as two characters, so 4 finds the option that begins with 04.
    EXPECT_EQ(KodluSecenek(CikisNedenleri(), QStringLiteral("4")),
              QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"));
    EXPECT_EQ(KodluSecenek(CikisNedenleri(), QStringLiteral("37")), QStringLiteral("37-FETÖ/PDY"));
    // For codes 1 to 37 the position in the list equals the code, so an entry inserted or dropped
    // in the middle fails here.
    for (int kod = 1; kod <= 37; ++kod)
        EXPECT_EQ(BastakiSayi(CikisNedenleri().at(kod).left(2)), kod);
    // A code beyond the list and an empty code both give an empty text and not some neighbouring
    // option.
    EXPECT_EQ(KodluSecenek(CikisNedenleri(), QStringLiteral("38")), QString());
    EXPECT_EQ(KodluSecenek(CikisNedenleri(), QString()), QString());
    EXPECT_EQ(HucreTutari(QStringLiteral("1234,5")), 1234.5);
    // With a comma present the dots are thousands marks. Without one, a dot followed by exactly
    // three digits separates thousands, so 1.234 is 1234, and otherwise it is the decimal point,
    // so 1234.50 is 1234.5.
    EXPECT_EQ(HucreTutari(QStringLiteral("1.234,50")), 1234.5);
    EXPECT_EQ(HucreTutari(QStringLiteral("1234.50")), 1234.5);
    EXPECT_EQ(HucreTutari(QStringLiteral("1.234")), 1234);
    // Text that is no number counts as 0, so a caller cannot tell it from a real zero.
    EXPECT_EQ(HucreTutari(QStringLiteral("abc")), 0);
    EXPECT_EQ(IzgaraTutari(0), QStringLiteral("0,00"));
    // Amounts are written with two decimals, a comma and no thousands mark; the half cent here
    // goes up.
    EXPECT_EQ(IzgaraTutari(1234.505), QStringLiteral("1234,51"));
}

// A money cell is read to the very double its text gives when read by C's rules (the dots of a
// comma form dropped, grouped thousands without a comma taken as thousands): the plain forms are
// read by hand, every other form by the text, bit for bit the same, sign of a zero included.
TEST(TopluBeyanSatiriTest, MoneyCellsReadToTheDoubleTheirTextGives)
{
    const auto metinden = [](const QString& hucre) {
        QString metin = hucre.trimmed();
        if (metin.contains(u',')) {
            // Dots go before the comma becomes a dot; the other way round the decimal point would
            // be deleted too. So 1.234,56 becomes 1234.56.
            metin.remove(u'.');
            metin.replace(u',', u'.');
        } else if (QRegularExpression(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"))
                       .match(metin)
                       .hasMatch()) {
            // Reached for fully grouped numbers such as 1.234.567. A cell like 12.5 does not fit
            // the pattern and keeps its dot as the decimal point.
            metin.remove(u'.');
        }
        bool tamam = false;
        const double deger = metin.toDouble(&tamam);
        // A failed conversion counts as 0: 5,5,5 turns into 5.5.5, which is no number.
        return tamam ? deger : 0.0;
    };
    // The list mixes plain amounts, misplaced marks, signs, blanks and an exponent with numbers at
    // the limits of a double. 9007199254740993, for instance, is 2 to the power 53 plus 1 and has
    // no exact double, so both readings must round it alike.
    for (const char* hucre : {"0",
                              "-0",
                              "0,00",
                              "-0,00",
                              "20000,00",
                              "17000,5",
                              "1.234,56",
                              "-1.822,40",
                              "0,1",
                              "0,3",
                              "0,7",
                              "2,675",
                              "1.005,015",
                              "123456789012345",
                              "1234567890123456",
                              "999999999999999,9",
                              "0,000000000000001",
                              "1,2.3",
                              ".5,0",
                              "-.5,0",
                              "5,",
                              ",5",
                              "5,5,5",
                              "--5",
                              "+5",
                              "1e5",
                              "1.234",
                              "12.5",
                              "1.234.567",
                              " 7 ",
                              "abc",
                              "",
                              "٣",
                              "1 234,56",
                              "00012,30",
                              "4503599627370497,5",
                              "9007199254740993"}) {
        // Decoded as UTF-8 because one of the cells holds a digit outside ASCII.
        const QString metin = QString::fromUtf8(hucre);
        const double beklenen = metinden(metin);
        const double okunan = HucreTutari(metin);
        // The bytes are compared because == treats 0.0 and -0.0 as equal, and the sign of -0,00
        // has to survive.
        EXPECT_EQ(std::memcmp(&okunan, &beklenen, sizeof okunan), 0)
            << hucre << ": " << okunan << " " << beklenen;
    }
}

} // namespace

} // namespace nuvri::test
