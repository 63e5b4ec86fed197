// The attendance window's rules without pages: the codes of the school's and the workplace's
// absences, the days an excused absence covers, the default range, the save into EOkulDevam
// (day positions, the clearing of exactly the written months, one transaction) and what the
// sending writes (reasons, the tick box chosen, the log in a folder inside the data root).
#include "eokul/lise/LiseDevamsizlikOkuma.h"
#include "eokul/lise/frmLiseDevamsizlikAktar_Yeni.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/imports/ImportsTestSupport.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nuvri::test {
namespace {

using namespace nuvri::eokul;

// The arguments run year, month, day, so gun(2026, 12, 4) is the day that the page rows spell as
// 04.12.2026.
QDate gun(int y, int a, int g)
{
    return QDate(y, a, g);
}

// OzursuzDevamKodu returns a pair, the morning code and the afternoon code, and the table fixes
// which half each kind of absence fills. The second row carries outer spaces and lower case, so
// the text has to be trimmed and its case ignored before it is matched. A half day that names no
// half counts as the morning. Being late gives two empty codes, so nothing is marked for it.
TEST(LiseDevamKurallari, OzursuzTurleri)
{
    const struct {
        const char16_t* tur;
        const char16_t* sabah;
        const char16_t* ogle;
    } durumlar[] = {
        {u"Tam Gün", u"D", u""},
        {u" sabahtan yarım gün ", u"Y", u""},
        {u"Yarım Gün", u"Y", u""},
        {u"Öğleden Sonra Yarım Gün", u"", u"Y"},
        {u"Geç Kalma", u"", u""},
    };
    for (const auto& d : durumlar) {
        // The trace puts the row's text into a failure message; without it a failing EXPECT inside
        // the loop would not tell which kind of absence was read.
        SCOPED_TRACE(QString::fromUtf16(d.tur).toStdString());
        const auto [sabah, ogle] = OzursuzDevamKodu(QString::fromUtf16(d.tur));
        EXPECT_EQ(sabah, QString::fromUtf16(d.sabah));
        EXPECT_EQ(ogle, QString::fromUtf16(d.ogle));
    }
}

// OzurluDevamGunleri counts calendar days from the start date and then drops the weekend. "5 Gün"
// from Thursday 3 December covers the 3rd to the 7th; Saturday the 5th and Sunday the 6th fall
// out, which leaves three dates. The number is taken from the front of the text, so "3" and "5
// Gün" both work. A duration of "0" still yields the start day itself.
TEST(LiseDevamKurallari, OzurluGunleri)
{
    // 2026-12-04 is a Friday.
    const struct {
        // The reason decides the code and a half day can change it: RAPORLU gives R for whole days
        // but r for half a day, while SEVKLİ and İZİNLİ give Y for a half day. A reason outside
        // the known ones comes back whole in capitals, as Kurs does with KURS.
        const char16_t* neden;
        const char16_t* sure;
        QDate bas;
        QList<QDate> gunler;
        const char16_t* kod;
    } durumlar[] = {
        // Three days from a Friday are Friday, Saturday and Sunday: the student misses Friday only.
        {u"RAPORLU", u"3", gun(2026, 12, 4), {gun(2026, 12, 4)}, u"R"},
        {u"RAPORLU", u"1", gun(2026, 12, 7), {gun(2026, 12, 7)}, u"R"},
        {u"RAPORLU", u"5 Gün", gun(2026, 12, 3), {gun(2026, 12, 3), gun(2026, 12, 4), gun(2026, 12, 7)}, u"R"},
        {u"SEVKLİ", u"Yarım Gün", gun(2026, 12, 2), {gun(2026, 12, 2)}, u"Y"},
        {u"RAPORLU", u"Yarım Gün", gun(2026, 12, 5), {gun(2026, 12, 5)}, u"r"},  // a half day keeps its weekday
        {u"İZİNLİ", u"Yarım Gün", gun(2026, 12, 2), {gun(2026, 12, 2)}, u"Y"},
        {u"Sağlık Kurulu", u"0", gun(2026, 12, 2), {gun(2026, 12, 2)}, u"H"},
        {u"Okuldan Uzaklaştırma", u"0", gun(2026, 12, 2), {gun(2026, 12, 2)}, u"C"},
        {u"Yangın", u"0", gun(2026, 12, 2), {gun(2026, 12, 2)}, u"İ"},
        {u"Kurs", u"0", gun(2026, 12, 2), {gun(2026, 12, 2)}, u"KURS"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf16(d.neden).toStdString() + " " + QString::fromUtf16(d.sure).toStdString());
        const QList<OzurluGun> g = OzurluDevamGunleri(d.bas, QString::fromUtf16(d.neden), QString::fromUtf16(d.sure));
        // The dates are gathered first and compared as one list, so a missing day, an extra day or
        // a wrong order fails. The code check inside the loop alone would pass on an empty result.
        QList<QDate> tarihler;
        for (const OzurluGun& x : g) {
            tarihler << x.tarih;
            EXPECT_EQ(x.kod, QString::fromUtf16(d.kod));
        }
        EXPECT_EQ(tarihler, d.gunler);
    }
}

// OzurluKoduYerlestir changes the list in place: it looks for the student's row of that date,
// fills the morning if it is empty and otherwise the afternoon, and appends a row when the date
// has none.
TEST(LiseDevamKurallari, OzurluKodOgrencininGunSatirinaYerlesir)
{
    DevamOkunanSatir ali{QStringLiteral("11A"), QStringLiteral("0123"), QStringLiteral("11111111110"),
                         QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("02.12.2026"),
                         QStringLiteral("D"), QString()};
    QList<DevamOkunanSatir> liste{ali};
    // The copy keeps Ali's number, name and date, so only the identity number tells the two
    // students apart. If the search went by number or name, the S meant for this row would land in
    // Ali's.
    DevamOkunanSatir baska = ali;
    baska.tcKimlikNo = QStringLiteral("22222222220");
    baska.sabah.clear();
    liste << baska;

    OzurluKoduYerlestir(liste, ali, gun(2026, 12, 2), QStringLiteral("r"));   // morning taken: afternoon
    OzurluKoduYerlestir(liste, baska, gun(2026, 12, 2), QStringLiteral("S")); // empty morning
    OzurluKoduYerlestir(liste, ali, gun(2026, 12, 3), QStringLiteral("R"));   // no row yet
    // The size is asserted, not just expected, because the lines below index up to liste[2] and
    // must not run on a shorter list.
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0].sabah + liste[0].ogle, QStringLiteral("Dr"));
    EXPECT_EQ(liste[1].sabah + liste[1].ogle, QStringLiteral("S"));
    EXPECT_EQ(liste[2].tarih, QStringLiteral("03.12.2026"));
    EXPECT_EQ(liste[2].numara, QStringLiteral("0123"));
    // The bar shows which half holds the code. The new row takes R in the morning, and the D that
    // Ali's own record carries for 02.12.2026 is not copied along with his number.
    EXPECT_EQ(liste[2].sabah + u'|' + liste[2].ogle, QStringLiteral("R|"));
}

// The boxes have a fixed precedence in argument order: the first ticked one gives the code and the
// later ones are ignored. Each line unticks one more box from the front, so the expected code
// moves down one step at a time, and with no box ticked the code is empty.
TEST(LiseDevamKurallari, IsletmeKutulari)
{
    EXPECT_EQ(IsletmeDevamKodu(true, true, true, true, true), QStringLiteral("X"));
    EXPECT_EQ(IsletmeDevamKodu(false, true, true, true, true), QStringLiteral("R"));
    EXPECT_EQ(IsletmeDevamKodu(false, false, true, true, true), QStringLiteral("N"));
    EXPECT_EQ(IsletmeDevamKodu(false, false, false, true, true), QStringLiteral("İ"));
    EXPECT_EQ(IsletmeDevamKodu(false, false, false, false, true), QStringLiteral("g"));
    EXPECT_EQ(IsletmeDevamKodu(false, false, false, false, false), QString());
}

// The first two numbers are the year and month shown, the next two the month before it. With the
// flag off the range is the whole calendar month, and 2024 being a leap year makes February end on
// the 29th. With it on the range runs from the 15th of the previous month to the 14th of this one,
// 15 January to 14 February here.
TEST(LiseDevamKurallari, VarsayilanAralik)
{
    auto aralik = VarsayilanDevamAraligi(2024, 2, 2024, 1, false);
    EXPECT_EQ(aralik.bas, gun(2024, 2, 1));
    EXPECT_EQ(aralik.bit, gun(2024, 2, 29));
    aralik = VarsayilanDevamAraligi(2024, 2, 2024, 1, true);
    EXPECT_EQ(aralik.bas, gun(2024, 1, 15));
    EXPECT_EQ(aralik.bit, gun(2024, 2, 14));
    // The table's first month has no month before it.
    aralik = VarsayilanDevamAraligi(2023, 9, 0, 0, true);
    // Zeros stand for the absent previous month, so the range cannot start on its 15th and starts
    // on the first of September instead; the end stays on the 14th.
    EXPECT_EQ(aralik.bas, gun(2023, 9, 1));
    EXPECT_EQ(aralik.bit, gun(2023, 9, 14));
}

TEST(LiseDevamKurallari, OzurluGonderimNedenleri)
{
    const struct {
        const char16_t* sabah;
        const char16_t* ogle;
        QList<std::pair<QString, double>> girisler;
    } durumlar[] = {
        {u"R", u"", {{QStringLiteral("S"), 1.0}}},
        {u"r", u"s", {{QStringLiteral("S"), 1.0}}},  // S and R count as one reason
        {u"i", u"I", {{QStringLiteral("İ"), 1.5}}},
        {u"h", u"f", {{QStringLiteral("SH"), 0.5}, {QStringLiteral("F"), 0.5}}},
        {u"C", u"", {{QStringLiteral("C"), 1.0}}},
        {u"c", u"X", {}},  // neither is a reason e-Okul takes
        {u"", u"ı", {{QStringLiteral("İ"), 0.5}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf16(d.sabah).toStdString() + "/" + QString::fromUtf16(d.ogle).toStdString());
        // Comparing the doubles exactly is sound here, because 0.5, 1.0 and 1.5 have exact binary
        // forms and so do their sums.
        QList<std::pair<QString, double>> g;
        for (const OzurluGonderim& x : OzurluGonderimleri(QString::fromUtf16(d.sabah), QString::fromUtf16(d.ogle)))
            g << std::pair{x.neden, x.sure};
        EXPECT_EQ(g, d.girisler);
    }
}

// OzursuzKutuSonu returns the ending of the tick box's name. Lateness wins over a whole day, as g
// with D shows. A capital D alone, or a half-day code in both halves, ticks the whole day, while a
// single small d counts as one half. A code that belongs to an excused absence, such as R, gives
// an empty text.
TEST(LiseDevamKurallari, OzursuzGonderimKutusu)
{
    const struct {
        const char16_t* sabah;
        const char16_t* ogle;
        // These flags describe the boxes of the page. With yarimGun set, the single half-day box
        // is taken in place of the morning and afternoon ones. When the box of the wanted half is
        // closed, the other half's box is taken: a morning Y goes to the afternoon box, and an
        // afternoon d to the morning box.
        bool yarimGun, sabahKapali, ogleKapali;
        const char16_t* son;
    } durumlar[] = {
        {u"D", u"", false, false, false, u"_chkTamGun"},
        {u"y", u"Y", false, false, false, u"_chkTamGun"},
        {u"d", u"d", false, false, false, u"_chkTamGun"},
        {u"g", u"D", false, false, false, u"_chkGec"},
        {u"", u"N", false, false, false, u"_chkNobet"},
        {u"Y", u"", true, false, false, u"_chkYarimGun"},
        {u"Y", u"", false, false, false, u"_chkYarimGunSabah"},
        {u"Y", u"", false, true, false, u"_chkYarimGunOglen"},
        {u"", u"y", false, false, false, u"_chkYarimGunOglen"},
        {u"", u"d", false, false, true, u"_chkYarimGunSabah"},
        {u"R", u"", false, false, false, u""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf16(d.sabah).toStdString() + "/" + QString::fromUtf16(d.ogle).toStdString());
        EXPECT_EQ(OzursuzKutuSonu(QString::fromUtf16(d.sabah), QString::fromUtf16(d.ogle), d.yarimGun, d.sabahKapali,
                                  d.ogleKapali),
                  QString::fromUtf16(d.son));
    }
}

// The tests of this fixture save page rows and then compare EOkulDevam as text: satir() builds the
// input, gunde() and kayit() build the expected rows, and devam() reads the stored ones. kayit()
// must list its values in the column order of the SELECT in devam(), or each comparison fails.
class LiseDevamKaydi : public IceAktarimTesti {
protected:
    void SetUp() override { baglamKur(QStringLiteral("1"), QStringLiteral("Merkez MTAL"), QStringLiteral("2026-2027")); }

    // Class, number and name are the same in each row, so a test that needs another student
    // changes the identity number or overwrites a field afterwards. The afternoon code is empty
    // unless it is given.
    static DevamOkunanSatir satir(const QString& tc, const QString& tarih, const QString& sabah, const QString& ogle = {})
    {
        return {QStringLiteral("11A"), QStringLiteral("0042"), tc, QStringLiteral("Ayşe"), QStringLiteral("Şahin"),
                tarih, sabah, ogle};
    }

    // A month half is stored as 31 characters, one for each day, with a space where nothing is
    // recorded. Day g sits at index g - 1, so {2, 'D'} puts D at index 1. The length is 31 for
    // November too. Days must lie between 1 and 31, since the index is used as it comes.
    static QString gunde(std::initializer_list<std::pair<int, QChar>> gunler)
    {
        QString s(31, u' ');
        for (const auto& [g, c] : gunler)
            s[g - 1] = c;
        return s;
    }

    // The sort makes the order of the expected lists predictable: an empty identity comes before a
    // filled one, and rows equal in identity, year and month are ordered by number.
    QStringList devam()
    {
        return satirlar(ogrenciDb(), QStringLiteral("SELECT D_Ogr_MernisNo, D_Ogr_Numarasi, D_YIL, D_AY, D_Sabah, D_Ogle "
                                                    "FROM EOkulDevam ORDER BY D_Ogr_MernisNo, D_YIL, D_AY, D_Ogr_Numarasi"));
    }

    static QString kayit(const QString& tc, int yil, int ay, const QString& sabah, const QString& ogle,
                         const QString& no = QStringLiteral("0042"))
    {
        return QStringLiteral("%1|%2|%3|%4|%5|%6").arg(tc, no).arg(yil).arg(ay).arg(sabah, ogle);
    }
};

// Five rows of one student and one month end in a single table row. The code " g " is trimmed
// before it is stored, and the row whose date cannot be read is left out without turning the save
// into an error.
TEST_F(LiseDevamKaydi, KodlarGununYerineYazilir)
{
    const QString tc = QStringLiteral("11111111110");
    const DevamKayitSonucu s = DevamsizliklariAraTabloyaKaydet(
        {satir(tc, QStringLiteral("02.12.2026"), QStringLiteral("D")),
         satir(tc, QStringLiteral("09.12.2026"), QString(), QStringLiteral("Y")),
         satir(tc, QStringLiteral("10.12.2026"), QStringLiteral(" g "), QString()),
         satir(tc, QStringLiteral("11.12.2026"), QStringLiteral("Y"), QStringLiteral("r")),
         satir(tc, QStringLiteral("tarih değil"), QStringLiteral("D"))},
        false);
    ASSERT_TRUE(s.hata.isEmpty()) << s.hata.toStdString();
    // Days are counted, not codes: 2, 9, 10 and 11 December make four, although the 11th carries a
    // code in both halves.
    EXPECT_EQ(s.yazilanGun, 4);
    // The number stays as the page gave it.
    EXPECT_EQ(devam(), QStringList{kayit(tc, 2026, 12, gunde({{2, u'D'}, {10, u'g'}, {11, u'Y'}}),
                                         gunde({{9, u'Y'}, {11, u'r'}}))});
}

// Without an identity number a student is told apart by number and name. The saved row for 0042
// therefore has to join the stored one, which keeps its D on the 1st, gains the D on the 2nd and
// receives the identity number.
TEST_F(LiseDevamKaydi, KimliksizOgrenciNumarasiVeAdiylaAyrilir)
{
    // A row stored without identity is found by its key and learns the identity.
    satirEkle(ogrenciDb(), QStringLiteral("EOkulDevam"),
              {{QStringLiteral("D_Ogr_MernisNo"), QString()}, {QStringLiteral("D_Ogr_Numarasi"), QStringLiteral("0042")},
               {QStringLiteral("D_Ogr_Adi"), QStringLiteral("Ayşe")}, {QStringLiteral("D_OGR_SOYADI"), QStringLiteral("Şahin")},
               {QStringLiteral("D_YIL"), 2026}, {QStringLiteral("D_AY"), 12},
               {QStringLiteral("D_Sabah"), gunde({{1, u'D'}})}, {QStringLiteral("D_Ogle"), gunde({})}});
    // This row and the next share the empty identity as well as the name, so only their numbers
    // differ. If an empty identity counted as a match, their days would run together in one row.
    DevamOkunanSatir baska = satir(QString(), QStringLiteral("03.12.2026"), QStringLiteral("D"));
    baska.numara = QStringLiteral("0043");
    DevamOkunanSatir ucuncu = satir(QString(), QStringLiteral("04.12.2026"), QStringLiteral("D"));
    ucuncu.numara = QStringLiteral("0044");
    ASSERT_TRUE(DevamsizliklariAraTabloyaKaydet({satir(QStringLiteral("11111111110"), QStringLiteral("02.12.2026"),
                                                       QStringLiteral("D")),
                                                 baska, ucuncu},
                                                false)
                    .hata.isEmpty());
    EXPECT_EQ(devam(), (QStringList{kayit(QString(), 2026, 12, gunde({{3, u'D'}}), gunde({}), QStringLiteral("0043")),
                                    kayit(QString(), 2026, 12, gunde({{4, u'D'}}), gunde({}), QStringLiteral("0044")),
                                    kayit(QStringLiteral("11111111110"), 2026, 12, gunde({{1, u'D'}, {2, u'D'}}), gunde({}))}));
}

// The last argument of the save decides whether the stored days of the written months are cleared
// first. What must survive is a different month of the same student and the same month of a
// different student.
TEST_F(LiseDevamKaydi, IptalYalnizcaYazilanAylariSiler)
{
    const QString a = QStringLiteral("11111111110");
    const QString b = QStringLiteral("22222222220");
    db::Database& yil = ogrenciDb();
    // The stored name is just the first digit of the identity number with X as surname, not the
    // name satir() sends. A saved row can therefore meet its stored one here only through the
    // identity number.
    auto ekle = [&](const QString& tc, int ay, const QString& sabah, const QString& ogle) {
        satirEkle(yil, QStringLiteral("EOkulDevam"),
                  {{QStringLiteral("D_Ogr_MernisNo"), tc}, {QStringLiteral("D_Ogr_Numarasi"), QStringLiteral("0042")},
                   {QStringLiteral("D_Ogr_Adi"), tc.left(1)}, {QStringLiteral("D_OGR_SOYADI"), QStringLiteral("X")},
                   {QStringLiteral("D_YIL"), 2026}, {QStringLiteral("D_AY"), ay},
                   {QStringLiteral("D_Sabah"), sabah}, {QStringLiteral("D_Ogle"), ogle}});
    };
    ekle(a, 12, gunde({{1, u'D'}, {3, u'R'}}), gunde({{5, u'Y'}}));
    ekle(a, 11, gunde({{4, u'D'}}), gunde({}));
    ekle(b, 12, gunde({{1, u'D'}}), gunde({}));

    // Without cancelling, the stored days stay beside the new one.
    ASSERT_TRUE(DevamsizliklariAraTabloyaKaydet({satir(a, QStringLiteral("07.12.2026"), QStringLiteral("S"))}, false)
                    .hata.isEmpty());
    // Index 1 is December of the first student, since their November row sorts before it. The new
    // S on the 7th joins the stored D and R, and the afternoon Y stays untouched.
    EXPECT_EQ(devam().at(1), kayit(a, 2026, 12, gunde({{1, u'D'}, {3, u'R'}, {7, u'S'}}), gunde({{5, u'Y'}})));

    // Clearing empties both halves of the month: the D, R and S of the morning and the afternoon Y
    // of the 5th go, and only the D on the 8th remains.
    ASSERT_TRUE(DevamsizliklariAraTabloyaKaydet({satir(a, QStringLiteral("08.12.2026"), QStringLiteral("D"))}, true)
                    .hata.isEmpty());
    EXPECT_EQ(devam(), (QStringList{kayit(a, 2026, 11, gunde({{4, u'D'}}), gunde({})),
                                    kayit(a, 2026, 12, gunde({{8, u'D'}}), gunde({})),
                                    kayit(b, 2026, 12, gunde({{1, u'D'}}), gunde({}))}));
}

// The two dates fall into two months and so into two table rows, of which the January one is
// refused. RAISE(ABORT) undoes only the failing statement; a December row already inserted
// disappears only when the save rolls back its whole transaction.
TEST_F(LiseDevamKaydi, HataHicbirSeyYazmaz)
{
    const QString a = QStringLiteral("11111111110");
    db::Database& yil = ogrenciDb();
    // The second month of the list cannot be written.
    yil.execute(QStringLiteral("CREATE TRIGGER dur BEFORE INSERT ON EOkulDevam WHEN NEW.D_AY = 1 "
                               "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    const DevamKayitSonucu s = DevamsizliklariAraTabloyaKaydet(
        {satir(a, QStringLiteral("30.12.2026"), QStringLiteral("D")), satir(a, QStringLiteral("04.01.2027"), QStringLiteral("D"))},
        false);
    // The error has to carry both the statement that no row was written and the database's own
    // message, so that the user learns the outcome as well as its cause.
    EXPECT_NE(s.hata.indexOf(QStringLiteral("hiçbir satır yazılmadı")), -1) << s.hata.toStdString();
    EXPECT_NE(s.hata.indexOf(QStringLiteral("disk dolu")), -1);
    EXPECT_TRUE(devam().isEmpty());

}

// The transfer program looks up no rights: staging goes on without the write right.
TEST_F(LiseDevamKaydi, AraTabloYazmaHakkiIstemez)
{
    // The right is withdrawn after SetUp has prepared the session, so it is the only thing in
    // which this save differs from an ordinary one.
    oturum().gYazmaHakki = false;
    const QString a = QStringLiteral("11111111110");
    const DevamKayitSonucu s =
        DevamsizliklariAraTabloyaKaydet({satir(a, QStringLiteral("30.12.2026"), QStringLiteral("D"))}, false);
    ASSERT_TRUE(s.hata.isEmpty()) << s.hata.toStdString();
    EXPECT_EQ(s.yazilanGun, 1);
    EXPECT_EQ(devam(), QStringList{kayit(a, 2026, 12, gunde({{30, u'D'}}), gunde({}))});
}

// DevamGonderimKlasoru builds the log folder from a name and must stay under the program path.
// Slashes and double dots are removed and the rest is joined, so okul/../../y becomes okuly. A
// name with nothing left gives the root itself, and a single dot as in ali.veli is kept.
TEST_F(LiseDevamKaydi, GonderimKaydiVeriKokuIcinde)
{
    // cleanPath removes a trailing or doubled slash, which would otherwise make the text
    // comparison with the returned folder fail.
    const QString kok = QDir::cleanPath(oturum().gProgramYolu);
    const struct {
        const char16_t* ad;
        const char16_t* klasor;
    } durumlar[] = {{u"../x", u"x"}, {u"okul/../../y", u"okuly"}, {u"..", u""}, {u"", u""}, {u"ali.veli", u"ali.veli"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf16(d.ad).toStdString());
        const QString klasor = DevamGonderimKlasoru(QString::fromUtf16(d.ad));
        const QString beklenen = QString::fromUtf16(d.klasor);
        EXPECT_EQ(klasor, beklenen.isEmpty() ? kok : kok + u'/' + beklenen);
    }

    // The test does not create this folder itself; opening the file below succeeds only if writing
    // the log has made it.
    const QString klasor = DevamGonderimKlasoru(QStringLiteral("../x"));
    ASSERT_TRUE(DevamGonderimKaydiYaz(klasor, {{QStringLiteral("04.12.2026"), QStringLiteral("11A"), QStringLiteral("11111111110"), true},
                                               {QStringLiteral("04.12.2026"), QStringLiteral("11A"), QStringLiteral("22222222220"), false}}));
    QFile f(klasor + QStringLiteral("/DVMAKTAR.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    EXPECT_NE(metin.indexOf(QStringLiteral("[DEVMASIZLIKLAR]")), -1) << metin.toStdString();
    // Each entry's key joins date, class and identity number, and the flag passed in chooses
    // between the two values. The file is read as UTF-8, which the dotless ı in them depends on.
    EXPECT_NE(metin.indexOf(QStringLiteral("04.12.2026 - 11A - 11111111110=Aktarıldı")), -1) << metin.toStdString();
    EXPECT_NE(metin.indexOf(QStringLiteral("04.12.2026 - 11A - 22222222220=Aktarılmadı")), -1) << metin.toStdString();
    // Had ../x been taken literally, the folder would have appeared beside the root, so its
    // absence there is checked as well.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(kok).path() + QStringLiteral("/x")));
}

// BitisTarihiKontrol corrects the end date and tells the user why: a date after today goes back to
// today, and one before the start date is raised to the start date.
TEST_F(LiseDevamKaydi, BitisTarihiBugunuVeBaslangiciGecmez)
{
    eokul::frmLiseDevamsizlikAktar_Yeni pencere;
    // Today is read once and the other dates are counted from it, so the test does not depend on
    // the day it runs. The start lies ten days back, which leaves room for an end date that is not
    // in the future yet still before the start.
    const QDate bugun = QDate::currentDate();
    pencere.Txt_Devamsizlik_Bas()->setDate(bugun.addDays(-10));
    pencere.Txt_Devamsizlik_Bit()->setDate(bugun.addDays(3));
    pencere.BitisTarihiKontrol();
    // The count is asserted first because lastMessage() is read right after it, and it also shows
    // that one correction gives one message.
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("İleriye Dönük Tarih Girmeyiniz!"));
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Dikkat"));
    EXPECT_EQ(pencere.Txt_Devamsizlik_Bit()->date(), bugun);

    pencere.Txt_Devamsizlik_Bit()->setDate(bugun.addDays(-11));
    pencere.BitisTarihiKontrol();
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Bitiş Tarihi Başlangıç Tarihinden Büyük Olamaz!"));
    EXPECT_EQ(pencere.Txt_Devamsizlik_Bit()->date(), bugun.addDays(-10));

    pencere.BitisTarihiKontrol();  // a range that holds says nothing
    EXPECT_EQ(m_diyalog.messages().size(), 2);
}

}  // namespace
}  // namespace nuvri::test
