// The listing over the ticked schools: the school list, the class grid with its insurance
// branches and conflicts, and the students due for a notification with their figures, their
// document types, the reasons, the date checks and the order; the user's school afterwards.
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/bulk/BildirimKodlari.h"
#include "jobnotice/bulk/BildirimListesi.h"
#include "platform/db/Error.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

namespace nuvri::test {
namespace {

using namespace isegiris;

// Fills the databases of schools 1 and 3 through the inherited helpers, runs the listing functions
// over both and compares the rows as text. The user's school is 1 and the working month October
// 2024, unless a test moves it. Tests mostly start from istek(), change the copy they get and read
// one column back through sutun(). The session, the open student database and the institution
// settings are shared state, so several tests also check that a listing leaves them as they were.
class BildirimListesiTesti : public BildirimTesti {
protected:
    // The boxes, the default exit reason and the switch for already notified students keep the
    // initial values of ListeIstegi; a test that depends on another value sets it on its copy.
    // School 3 is included so that rows from two databases have to be merged.
    ListeIstegi istek(bool iseGiris = true) const
    {
        ListeIstegi i;
        i.okulNolari = {QStringLiteral("1"), QStringLiteral("3")};
        i.siniflar = {QStringLiteral("12-A"), QStringLiteral("11-B")};
        i.iseGiris = iseGiris;
        i.baslangic = QDate(2024, 9, 1);
        i.bitis = QDate(2024, 9, 30);
        return i;
    }

    // "<student number>:<column>" of every listed row.
    static QStringList sutun(const ListeSonucu& s, int k)
    {
        // The number cell is padded on the left to ten characters, "      0042", so it is trimmed
        // here to keep the expected texts short. The other cell is taken as it stands, padding
        // included.
        QStringList metinler;
        for (const BildirimSatiri& r : s.satirlar)
            metinler << r.hucre(kolon::OgrenciNo).trimmed() + u':' + r.hucre(k);
        return metinler;
    }

    // The default entry date, 15 September 2024, lies inside the range of istek(), so such a
    // student is listed unless the class, the boxes or another field rules it out. Rows are
    // ordered by tc, so callers pass rising values to get them back in the order they were added.
    void kisi(const QString& okul, const QString& no, const QString& tc, const QString& sinif, const QString& ktr,
              const QString& giris = QStringLiteral("15092024"))
    {
        Ogrenci o;
        o.no = no;
        o.tc = tc;
        o.sinif = sinif;
        o.ktr = ktr;
        o.giris = giris;
        ogrenci(okul, o);
    }
};

TEST_F(BildirimListesiTesti, SchoolsComeByNumberAndTheCurrentNumberIsTicked)
{
    db::Database kurum = db::Database::open(KurumVeritabaniYolu());
    // School 10 tells number order from text order: as text it would come between 1 and 3, but it
    // is expected last.
    kurum.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('10', 'ON', '2024-2025')"));
    // This school belongs to another school year and must be left out, which is why three rows are
    // expected and not four.
    kurum.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('2', 'ESKİ', '2023-2024')"));
    const QList<OkulSatiri> okullar = KurumlariListele(kurum, QStringLiteral("2024-2025"), QStringLiteral("3"));
    ASSERT_EQ(okullar.size(), 3);
    EXPECT_EQ(okullar.at(0).okulNo, QStringLiteral("1"));
    EXPECT_EQ(okullar.at(1).okulNo, QStringLiteral("3"));
    EXPECT_EQ(okullar.at(2).okulNo, QStringLiteral("10"));
    // School 3 stands second: the tick follows its number, not its position.
    EXPECT_FALSE(okullar.at(0).isaretli);
    EXPECT_TRUE(okullar.at(1).isaretli);
    EXPECT_FALSE(okullar.at(2).isaretli);
    EXPECT_EQ(okullar.at(1).okulAdi, QStringLiteral("CUMHURİYET MTAL"));
}

TEST_F(BildirimListesiTesti, ClassGridFollowsTheDocumentTypeBoxes)
{
    sinif(QStringLiteral("1"), QStringLiteral("12-A"), 7);
    sinif(QStringLiteral("1"), QStringLiteral("11-B"), 19);
    sinif(QStringLiteral("1"), QStringLiteral("10-C"), 0);
    // 12-A has branch 7 in both schools, so the two classes must fold into one row of the grid and
    // not count as a conflict.
    sinif(QStringLiteral("3"), QStringLiteral("12-A"), 7);
    sinif(QStringLiteral("3"), QStringLiteral("9-D"), 37);
    const QStringList okullar{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")};  // 5 has no file

    struct Durum {
        bool cirak, diger;
        QStringList beklenen;
    };
    // The codes sort as text, which puts 9-D after 12-A. Branch 0 shows the text of 37 but keeps
    // its own number, so 10-C ends in 0 and 9-D in 37, and both fall under the second box.
    const Durum durumlar[] = {
        {true, true,
         {QStringLiteral("10-C|37-Tamamlayıcı Eğitim|0"), QStringLiteral("11-B|19-Stajyer|19"),
          QStringLiteral("12-A|7-Cirak|7"), QStringLiteral("9-D|37-Tamamlayıcı Eğitim|37")}},
        {true, false, {QStringLiteral("12-A|7-Cirak|7")}},
        {false, true,
         {QStringLiteral("10-C|37-Tamamlayıcı Eğitim|0"), QStringLiteral("11-B|19-Stajyer|19"),
          QStringLiteral("9-D|37-Tamamlayıcı Eğitim|37")}},
        {false, false, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.beklenen.join(u' ').toStdString());
        const SinifListesi liste = SigortaKoluSiniflariniListele(okullar, d.cirak, d.diger);
        QStringList satirlar;
        for (const SigortaSinifSatiri& s : liste.satirlar)
            satirlar << s.sinifKodu + u'|' + s.kolMetni + u'|' + QString::number(s.sigortaKolu);
        EXPECT_EQ(satirlar, d.beklenen);
        EXPECT_TRUE(liste.tutarli());
        // The grid is read from the other schools' databases as well, so after each run the
        // session must be back at school 1.
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    }
    // The class list of the query: ticked rows under a ticked box.
    QList<SigortaSinifSatiri> siniflar = SigortaKoluSiniflariniListele(okullar, true, true).satirlar;
    // Position 3 relies on the text order checked above. With its tick gone 9-D must stay out of
    // the query even while its box is ticked.
    siniflar[3].isaretli = false;  // 9-D
    EXPECT_EQ(SecilenSiniflarListesi(siniflar, true, true),
              (QStringList{QStringLiteral("10-C"), QStringLiteral("11-B"), QStringLiteral("12-A")}));
    // 12-A is still ticked as a row but drops out, because its branch 7 belongs to the box that is
    // now off. A class needs both its own tick and its box.
    EXPECT_EQ(SecilenSiniflarListesi(siniflar, false, true), (QStringList{QStringLiteral("10-C"), QStringLiteral("11-B")}));
    EXPECT_TRUE(SecilenSiniflarListesi(siniflar, false, false).isEmpty());
}

TEST_F(BildirimListesiTesti, AClassCodeWithTwoBranchesIsAConflict)
{
    sinif(QStringLiteral("1"), QStringLiteral("11-B"), 19);
    sinif(QStringLiteral("1"), QStringLiteral("12-A"), 7);
    // The same code has branch 19 in school 1 and branch 7 here. Neither can stand for both
    // schools, so the two rows are kept apart and the code is reported once.
    sinif(QStringLiteral("3"), QStringLiteral("11-B"), 7);
    const SinifListesi liste = SigortaKoluSiniflariniListele({QStringLiteral("1"), QStringLiteral("3")}, true, true);
    EXPECT_FALSE(liste.tutarli());
    EXPECT_EQ(liste.cakisanKodlar, QStringList{QStringLiteral("11-B")});
    ASSERT_EQ(liste.satirlar.size(), 3);
    // Rows with the same code are ordered by branch as a number: 7 comes before 19, although 19
    // was added first and would also come first as text.
    EXPECT_EQ(liste.satirlar.at(0).sigortaKolu, 7);
    EXPECT_EQ(liste.satirlar.at(1).sigortaKolu, 19);
}

TEST_F(BildirimListesiTesti, DocumentTypeBySummerSwitchBranchAndDependantFlagAndTheBoxes)
{
    sinif(QStringLiteral("1"), QStringLiteral("12-A"), 7);
    sinif(QStringLiteral("1"), QStringLiteral("11-B"), 19);
    sinif(QStringLiteral("3"), QStringLiteral("12-A"), 7);
    OkulAyari yaz;
    // This turns on the summer rule for school 3 alone. Its 12-A students get 22 and 43, while
    // those of the same class and branch in school 1 get 7 and 42.
    yaz.tescilTuru = 1;
    ayarYaz(QStringLiteral("3"), yaz);
    kisi(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("10000000001"), QStringLiteral("12-A"), QStringLiteral("1"));
    kisi(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10000000002"), QStringLiteral("12-A"), QStringLiteral("0"));
    kisi(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("10000000003"), QStringLiteral("11-B"), QStringLiteral("1"));
    // An empty flag counts like "0": student 4 gets 50, where student 3 of the same class gets 49.
    kisi(QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("10000000004"), QStringLiteral("11-B"), QString());
    kisi(QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10000000005"), QStringLiteral("12-A"), QStringLiteral("1"));
    kisi(QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("10000000006"), QStringLiteral("12-A"), QStringLiteral("0"));

    struct Durum {
        bool cirak, diger;
        QStringList beklenen;
    };
    // The boxes follow the document type here, not the branch. Students 5 and 6 are in a class of
    // branch 7, yet their summer types 22 and 43 put them under the second box.
    const Durum durumlar[] = {
        {true, true,
         {QStringLiteral("1:7"), QStringLiteral("2:42"), QStringLiteral("3:49"), QStringLiteral("4:50"),
          QStringLiteral("5:22"), QStringLiteral("6:43")}},
        {true, false, {QStringLiteral("1:7"), QStringLiteral("2:42")}},
        {false, true,
         {QStringLiteral("3:49"), QStringLiteral("4:50"), QStringLiteral("5:22"), QStringLiteral("6:43")}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.beklenen.join(u' ').toStdString());
        ListeIstegi i = istek();
        i.cirakKutusu = d.cirak;
        i.digerKutusu = d.diger;
        EXPECT_EQ(sutun(BildirimOgrencileriniListele(i), kolon::BelgeTuru), d.beklenen);
    }
    // The branch column carries the class's branch.
    EXPECT_EQ(sutun(BildirimOgrencileriniListele(istek()), kolon::SigortaKolu).mid(2, 2),
              (QStringList{QStringLiteral("3:19"), QStringLiteral("4:19")}));
}

TEST_F(BildirimListesiTesti, DatesAreInclusiveAndTheOtherKindsBadDateDoesNotMatter)
{
    sinif(QStringLiteral("1"), QStringLiteral("12-A"), 7);
    // Dates are stored as text of eight digits, day, month and year without separators: 01092024
    // is 1 September 2024.
    struct Kisi {
        const char* no;
        const char* tc;
        const char* giris;
        const char* cikis;
        bool listede;
    };
    // The range runs from 1 to 30 September, so students 1 and 2 sit on its ends and 3 and 4 one
    // day outside. Student 2 stays listed despite the impossible exit date, since this listing
    // selects by entry date.
    const Kisi kisiler[] = {
        {"1", "10000000001", "01092024", "", true},         // the first day
        {"2", "10000000002", "30092024", "31022025", true}, // the last day; exit is no date
        {"3", "10000000003", "31082024", "", false},        // a day before
        {"4", "10000000004", "01102024", "", false},        // a day after
        {"5", "10000000005", "2092024", "", false},         // no date
        {"6", "10000000006", "", "15102024", false},        // none at all
    };
    for (const Kisi& k : kisiler) {
        Ogrenci o;
        o.no = QString::fromLatin1(k.no);
        o.tc = QString::fromLatin1(k.tc);
        o.giris = QString::fromLatin1(k.giris);
        o.cikis = QString::fromLatin1(k.cikis);
        ogrenci(QStringLiteral("1"), o);
    }
    const ListeSonucu s = BildirimOgrencileriniListele(istek());
    EXPECT_EQ(sutun(s, kolon::IseGirisTarihi),
              (QStringList{QStringLiteral("1:01.09.2024"), QStringLiteral("2:30.09.2024")}));
    // Student 2's exit cell is empty: the impossible date is kept out of the grid and appears only
    // in the error text.
    EXPECT_EQ(sutun(s, kolon::IstenCikisTarihi), (QStringList{QStringLiteral("1:"), QStringLiteral("2:")}));
    // Eight digits that form no real day are reported with dots, as 31.02.2025; a value of another
    // length is reported raw. Empty dates are no error, so student 6 is left out without a line.
    EXPECT_EQ(s.tarihHatalari, QStringLiteral("CIKIS | OgrNo=2  Mernis=10000000002  Deger=31.02.2025\r\n"
                                              "GIRIS | OgrNo=5  Mernis=10000000005  Deger(raw)=2092024\r\n"));
    // In job entry mode a student without an exit date has no exit reason either.
    EXPECT_EQ(sutun(s, kolon::IstenCikisNedeni), (QStringList{QStringLiteral("1:"), QStringLiteral("2:")}));
}

TEST_F(BildirimListesiTesti, NotifiedStudentsAreHiddenUnlessAskedForInTheirOwnKind)
{
    sinif(QStringLiteral("1"), QStringLiteral("12-A"), 7);
    Ogrenci o;
    // The entry flag hides the student from the entry listing only. The exit falls in the same
    // range, so one student can serve for both kinds.
    o.webGiris = 1;
    o.webGirisTarihi = QStringLiteral("2024.09.30");
    o.cikis = QStringLiteral("20092024");
    ogrenci(QStringLiteral("1"), o);

    EXPECT_TRUE(BildirimOgrencileriniListele(istek()).satirlar.isEmpty());
    ListeIstegi hepsi = istek();
    hepsi.islemGorenleriGoster = true;
    const ListeSonucu s = BildirimOgrencileriniListele(hepsi);
    // The earlier notification date is stored year first, 2024.09.30, and shown day first.
    EXPECT_EQ(sutun(s, kolon::OncekiIslemTarihi), QStringList{QStringLiteral("0042:30.09.2024")});
    // Not yet notified of the exit: listed in exit mode, without an earlier exit date.
    EXPECT_EQ(sutun(BildirimOgrencileriniListele(istek(false)), kolon::OncekiIslemTarihi),
              QStringList{QStringLiteral("0042:")});
}

TEST_F(BildirimListesiTesti, RowsComeInTcOrderWithTheSchoolTheyWereReadFrom)
{
    ikiOkulluOrnek();
    Ogrenci sigortasiz;
    sigortasiz.no = QStringLiteral("99");
    // This is lower than the numbers of the sample students, so if either of the two extra
    // students slipped through, the row would stand at the top.
    sigortasiz.tc = QStringLiteral("10000000000");
    sigortasiz.sigortaYok = QStringLiteral("E");
    ogrenci(QStringLiteral("1"), sigortasiz);
    // The copy clears the first ground for exclusion, so that the blank workplace alone has to
    // keep this student out. Two spaces must count as blank.
    Ogrenci isyeriYok = sigortasiz;
    isyeriYok.no = QStringLiteral("98");
    isyeriYok.sigortaYok.clear();
    isyeriYok.isyeri = QStringLiteral("  ");
    ogrenci(QStringLiteral("1"), isyeriYok);

    const ListeSonucu s = BildirimOgrencileriniListele(istek());
    ASSERT_EQ(s.satirlar.size(), 3);
    QStringList okullar;
    for (const BildirimSatiri& r : s.satirlar)
        okullar << r.hucre(kolon::TcKimlikNo) + u'@' + r.okulNo;
    // The order runs across the schools: the row of school 3 comes first by its number, although
    // school 1 stands first in the request. Each row therefore has to carry its own school number.
    EXPECT_EQ(okullar, (QStringList{QStringLiteral("10000000146@3"), QStringLiteral("11111111110@1"),
                                    QStringLiteral("22222222220@1")}));
    const BildirimSatiri& ayse = s.satirlar.at(1);
    // The whole row is compared in column order, so a column added, dropped or moved fails here.
    // Wages use a dot for thousands and a comma for decimals, 1.234,50.
    const QStringList beklenen{QStringLiteral("0"), QStringLiteral("      0042"), QStringLiteral("11111111110"),
                               QStringLiteral("Ayşe"), QStringLiteral("Işık"), QStringLiteral("05.09.2024"),
                               QStringLiteral("31.10.2024"), QStringLiteral("12-A"),
                               QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"),
                               QStringLiteral("1.234,50"), QStringLiteral("20"), QStringLiteral("0"), QString(),
                               QStringLiteral("0.00"), QStringLiteral("0"), QStringLiteral("2"), QString(), QString(),
                               QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("TC-TÜRKİYE"),
                               QStringLiteral("1")};
    EXPECT_EQ(ayse.hucreler, beklenen);
    EXPECT_EQ(s.satirlar.at(2).hucre(kolon::EksikGunNedeni), QStringLiteral("15-Devamsızlık"));
    EXPECT_EQ(s.satirlar.at(2).hucre(kolon::OncekiUcret), QStringLiteral("3.000,00"));
    // The rows also hold figures of the month before, so the working month is checked to be still
    // October 2024 after the listing.
    EXPECT_EQ(oturum().gIslemAyi, 10);
    EXPECT_EQ(oturum().gIslemYili, 2024);
}

TEST_F(BildirimListesiTesti, ExitReasonFromTheMonthTheDefaultOrTheStudentsOwnTextOfThatMonth)
{
    sinif(QStringLiteral("1"), QStringLiteral("12-A"), 7);
    struct Kisi {
        const char* no;
        const char* kod;     // ISTEN_CIKIS_NEDENI of October
        const char* neden;   // ogr_istenayrilis_nedeni
        const char* cikis;
        const char* beklenen;
    };
    // The code stored for the month wins, even over the student's own text, as student 5 shows.
    // Without a code the own text is used if the exit lies in the working month, and otherwise the
    // default, here 05.
    const Kisi kisiler[] = {
        {"1", "12", "", "20102024", "12-Askerlik"},
        {"2", "", "", "20102024", "05-Belirli iş süresinin sona ermesi"},
        {"3", "", "Okulu bitirdi", "20102024", "Okulu bitirdi"},
        // October of the year before is not the working month.
        {"4", "", "Okulu bitirdi", "20102023", "05-Belirli iş süresinin sona ermesi"},
        {"5", "16", "Okulu bitirdi", "20102024", "16-Nakil"},
    };
    int tc = 10;
    for (const Kisi& k : kisiler) {
        Ogrenci o;
        o.no = QString::fromLatin1(k.no);
        // The counter runs from 11 to 15, which fills the number up to eleven digits and keeps the
        // rows in the order of the table, as the comparison below expects.
        o.tc = QStringLiteral("100000000%1").arg(++tc);
        o.cikis = QString::fromLatin1(k.cikis);
        o.neden = QString::fromUtf8(k.neden);
        ogrenci(QStringLiteral("1"), o);
        SgkAyi ay;
        ay.cikisNeden = QString::fromLatin1(k.kod);
        sgk(QStringLiteral("1"), o.tc, ay);
    }
    ListeIstegi cikis = istek(false);
    // The range is widened because the exits in the table are in October of 2023 and 2024, outside
    // the September of istek().
    cikis.baslangic = QDate(2023, 1, 1);
    cikis.bitis = QDate(2024, 12, 31);
    const ListeSonucu s = BildirimOgrencileriniListele(cikis);
    QStringList beklenen;
    for (const Kisi& k : kisiler)
        beklenen << QString::fromLatin1(k.no) + u':' + QString::fromUtf8(k.beklenen);
    EXPECT_EQ(sutun(s, kolon::IstenCikisNedeni), beklenen);

    // Without a default the student with neither keeps the empty reason.
    cikis.varsayilanCikisNedeni = 0;
    // Position 0 of the reason list is the empty entry. Index 1 is student 2, who has neither a
    // code nor a text.
    EXPECT_EQ(sutun(BildirimOgrencileriniListele(cikis), kolon::IstenCikisNedeni).at(1), QStringLiteral("2:"));
}

TEST_F(BildirimListesiTesti, InJanuaryTheMonthBeforeIsDecemberOfTheYearBefore)
{
    sinif(QStringLiteral("1"), QStringLiteral("12-A"), 7);
    Ogrenci o;
    o.giris = QStringLiteral("06012025");
    ogrenci(QStringLiteral("1"), o);
    // The values are year, month, premium days, missing days, wage and the code of the missing-day
    // reason. The two months differ in each figure, so a mix-up shows in the cells below.
    sgk(QStringLiteral("1"), o.tc, {2024, 12, 25, 5, 800, QStringLiteral("01"), QString()});
    sgk(QStringLiteral("1"), o.tc, {2025, 1, 19, 0, 950.5, QString(), QString()});
    oturum().gIslemYili = 2025;
    oturum().gIslemAyi = 1;
    SabitBilgileriYukle();

    ListeIstegi i = istek();
    i.baslangic = QDate(2025, 1, 1);
    i.bitis = QDate(2025, 1, 31);
    const ListeSonucu s = BildirimOgrencileriniListele(i);
    ASSERT_EQ(s.satirlar.size(), 1);
    const BildirimSatiri& r = s.satirlar.at(0);
    EXPECT_EQ(r.hucre(kolon::Ucret), QStringLiteral("950,50"));
    EXPECT_EQ(r.hucre(kolon::PrimGunu), QStringLiteral("19"));
    // The month before January must become month 12 of 2024. Taking one off the month without
    // changing the year would miss the December record with its 800.
    EXPECT_EQ(r.hucre(kolon::OncekiUcret), QStringLiteral("800,00"));
    EXPECT_EQ(r.hucre(kolon::OncekiEksikGun), QStringLiteral("5"));
    EXPECT_EQ(r.hucre(kolon::OncekiEksikGunNedeni), QStringLiteral("01-İstirahat"));
    EXPECT_EQ(oturum().gIslemYili, 2025);
    EXPECT_EQ(oturum().gIslemAyi, 1);

    EXPECT_EQ(SecilenAyMetni(), QStringLiteral("2025 Ocak"));
    EXPECT_EQ(CalismaDonemiEtiketi(), QStringLiteral("2025/Ocak"));
    // The label has to make the same step over the year's end as the figures do.
    EXPECT_EQ(OncekiDonemEtiketi(), QStringLiteral("2024/Aralık"));
}

TEST_F(BildirimListesiTesti, SchoolSgkDatesWhenTheSchoolInsuresAndStudentNumbersStayText)
{
    sinif(QStringLiteral("3"), QStringLiteral("12-A"), 7);
    OkulAyari ayar;
    // With this setting the school's own dates replace the student's. The 01.01.2024 in giris is
    // out of range, so the row can only be listed through okulGiris, 16.09.2024.
    ayar.isletmeOkul = 1;
    ayarYaz(QStringLiteral("3"), ayar);
    Ogrenci o;
    o.no = QStringLiteral("0007");
    o.giris = QStringLiteral("01012024");
    o.okulGiris = QStringLiteral("16092024");
    o.okulCikis = QStringLiteral("2024");
    ogrenci(QStringLiteral("3"), o);
    const ListeSonucu s = BildirimOgrencileriniListele(istek());
    EXPECT_EQ(sutun(s, kolon::IseGirisTarihi), QStringList{QStringLiteral("0007:16.09.2024")});
    EXPECT_EQ(s.satirlar.at(0).hucre(kolon::OgrenciNo), QStringLiteral("      0007"));
    // The reported value is the one from okulCikis, so the exit date is switched over together
    // with the entry date.
    EXPECT_EQ(s.tarihHatalari, QStringLiteral("CIKIS | OgrNo=0007  Mernis=11111111110  Deger(raw)=2024\r\n"));
}

TEST_F(BildirimListesiTesti, TheUsersSchoolIsBackAfterAnError)
{
    ikiOkulluOrnek();
    // School 1 stays readable and school 3 fails, so the error comes from a school other than the
    // user's.
    sql(QStringLiteral("3"), QStringLiteral("DROP TABLE OgrenciBilgisi"));
    const QString kurumNo = kurumAyarlari().gKurumNumarasi;
    // A broken database must end the listing with an error and not return the rows of the other
    // school alone.
    EXPECT_THROW(BildirimOgrencileriniListele(istek()), db::Error);
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    EXPECT_EQ(oturum().gOkulAdi, QStringLiteral("Öğretmen \"Ali & Ayşe\" MTAL'si"));
    // The session fields are not enough: the open student database must be that of school 1 again,
    // or later reads would go to school 3 under the name of school 1.
    EXPECT_EQ(ogrenciDb().path(), YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025")));
    EXPECT_EQ(kurumAyarlari().gKurumNumarasi, kurumNo);
    EXPECT_EQ(oturum().gIslemAyi, 10);
}

}  // namespace
}  // namespace nuvri::test
