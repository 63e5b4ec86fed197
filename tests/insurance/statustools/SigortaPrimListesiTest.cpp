// The workplace premium list: which students it lists, the month row it reads (also after a
// workplace rename), the deductions and premiums against hand-worked figures, that listing
// leaves the students untouched, and the age step of the window.
#include "core/pickers/FrmAySecimi.h"
#include "core/schema/IsletmeAdiDegistir.h"
#include "insurance/statustools/SigortaPrimListesi.h"
#include "insurance/statustools/SigortaPrimListesiRaporu.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "insurance/statustools/sigortaliste_toplu.h"
#include "core/settings/KurumAyarlari.h"
#include "platform/grid/SpreadGrid.h"

#include "platform/db/Database.h"
#include "platform/report/Report.h"
#include "tests/core/pickers/SecimTestDestegi.h"
#include "tests/insurance/SigortaTestOrtami.h"
#include "tests/support/IsletmeAdiYazimlari.h"
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/startup/OturumBilgisi.h"

namespace nuvri::test {
namespace {

// Holds UTF-8 bytes, so it must be read with fromUtf8; the "İ" would be lost with fromLatin1.
// Tests that leave a student's workplace unset rely on the default being this same name.
constexpr auto kIsletme = "BETA MAKİNA LTD";

class PrimListesiTesti : public SigortaTestOrtami {
protected:
    // Writes one month row directly, without the calculation that would normally produce it. The
    // wage is the last parameter but stands before the day count in the column list, so the value
    // list is in a different order from the parameters. The identity number is the student number
    // filled with zeros to eleven digits, "42" giving "00000000042".
    void ayYaz(const QString& no, int yil, int ay, const QString& isletme, const QString& giris, int sgkGunu,
               int izin, int rapor, int devamsizlik, double ucret)
    {
        sql(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                           "ISE_GIRIS_TARIHI, AYLIK_UCRET, SGK_GUNU, IZIN_SAYISI, RAPOR_SAYISI, DEVAMSIZLIK_SAYISI) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {noktasiz(no), no.rightJustified(11, u'0'), yil, ay, isletme, giris, ucret, sgkGunu, izin, rapor, devamsizlik});
    }

    // A request with round figures, so that deductions can be checked in the head: two leave days
    // at 100 are 200. The rates are the occupational and the health percentage, followed by the
    // switch for report days. Tests change single fields of the copy they receive.
    PrimListesiIstegi istek(int yil, int ay) const
    {
        PrimListesiIstegi i;
        i.isletme = QString::fromUtf8(kIsletme);
        i.yil = yil;
        i.ay = ay;
        i.gunlukUcret = 100;
        i.oranlar = {1.5, 4, false};
        return i;
    }

    // Keeps the order of the list, so comparing the result also checks the sorting.
    QStringList listelenenler(const PrimListesiIstegi& i)
    {
        QStringList adlar;
        for (const PrimListesiSatiri& s : SigortaPrimListesiHazirla(i))
            adlar.append(s.adi);
        return adlar;
    }
};

TEST(PrimListesiSicilNo, TireliBicim)
{
    // The groups take 1, 4, 2, 9, 3, 2 and 2 digits, 23 in total. Of these 28 digits the last five
    // are dropped.
    EXPECT_EQ(TireliSicilNo(QStringLiteral("2123456789012345678901234567")),
              QStringLiteral("2-1234-56-789012345-678-90-12"));
    // Eight digits run out in the fourth group; the hyphens of the empty groups after it stay.
    EXPECT_EQ(TireliSicilNo(QStringLiteral("21234567")), QStringLiteral("2-1234-56-7---"));
}

// A birthday counts if it falls on or before the last day of the month: 31.05.2008 is 17 in May
// 2025, while 01.06.2008 is still 16. Someone born on 29 February has completed the year at the
// end of February 2025, which has no such day. Missing, short, impossible or non-numeric dates
// give an empty text instead of a number.
TEST(PrimListesiYasi, AySonundakiTamYil)
{
    const struct {
        const char* dogum;
        int yil, ay;
        const char* yas;
    } durumlar[] = {
        {"20052008", 2025, 4, "16"}, {"20052008", 2025, 5, "17"}, {"31052008", 2025, 5, "17"},
        {"01062008", 2025, 5, "16"}, {"29022008", 2025, 2, "17"}, {"", 2025, 5, ""}, {"2005200", 2025, 5, ""},
        {"31022008", 2025, 5, ""},  {"2005200x", 2025, 5, ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dogum);
        EXPECT_EQ(AySonuYasi(QString::fromLatin1(d.dogum), d.yil, d.ay), QString::fromLatin1(d.yas));
    }
}

TEST_F(PrimListesiTesti, KesintiVePrimlerElleHesaplananaUyar)
{
    // r = 100, wage base 10000, 1.5 % and 4 %; the student is not a dependent.
    const struct {
        int izin, rapor;
        // When true, report days are not deducted. Two leave and three report days then cost 200
        // instead of 500.
        bool raporDusumu;
        // A deduction of zero is shown as an empty text, not as "0".
        const char* kesinti;
        // Fractions are cut off, not rounded: 142.5 gives 142 and 145.5 gives 145.
        qint64 meslek;
    } durumlar[] = {
        {2, 3, false, "500", 142}, // 1.5 × 9500 / 100 = 142.5
        {2, 3, true, "200", 147},  // 1.5 × 9800 / 100 = 147
        {2, 0, false, "200", 147},
        {0, 3, false, "300", 145}, // 145.5
        {0, 3, true, "", 150},
        {0, 0, false, "", 150},
    };
    OgrenciTanimi o;
    ogrenciEkle(o);
    // The flag "0" makes the student a non-dependent. Without it the health premium would be 0, as
    // in the next test.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET check_ktr = '0'"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.izin << "/" << d.rapor << "/" << d.raporDusumu);
        // Leaves one month row per case; a row from the case before could otherwise be the one
        // that is read.
        sql(QStringLiteral("DELETE FROM Ogrenci_SGK"));
        ayYaz(o.no, 2024, 3, QString::fromUtf8(kIsletme), QStringLiteral("01092023"), 30, d.izin, d.rapor, 1, 10000);
        PrimListesiIstegi i = istek(2024, 3);
        i.oranlar.raporDusumu = d.raporDusumu;
        const QList<PrimListesiSatiri> liste = SigortaPrimListesiHazirla(i);
        ASSERT_EQ(liste.size(), 1);
        EXPECT_EQ(liste.front().kesinti, QString::fromLatin1(d.kesinti));
        EXPECT_EQ(liste.front().meslekPrimi, d.meslek);
        // The health premium is taken from the full base, 4 × 10000 / 100, so it stays the same
        // whatever is deducted for the occupational one.
        EXPECT_EQ(liste.front().saglikPrimi, 400);
        EXPECT_EQ(liste.front().izinGunu, d.izin + 1); // absence shown, never deducted
        EXPECT_EQ(liste.front().raporGunu, d.rapor);
    }
}

TEST_F(PrimListesiTesti, KusuratliGunlukUcretVeBagimliOgrenci)
{
    OgrenciTanimi o;
    ogrenciEkle(o); // no flag: a dependent, declared without the health premium
    ayYaz(o.no, 2024, 3, QString::fromUtf8(kIsletme), QStringLiteral("01092023"), 29, 1, 0, 0, 20002.5);
    PrimListesiIstegi i = istek(2024, 3);
    i.gunlukUcret = 666.75;
    const QList<PrimListesiSatiri> liste = SigortaPrimListesiHazirla(i);
    ASSERT_EQ(liste.size(), 1);
    // Amounts are shown with a decimal comma, and one leave day costs exactly one daily wage.
    EXPECT_EQ(liste.front().kesinti, QStringLiteral("666,75"));
    EXPECT_EQ(TutarMetni(liste.front().primeEsas), QStringLiteral("20002,5"));
    EXPECT_EQ(liste.front().meslekPrimi, 290); // 1.5 × 19335.75 / 100 = 290.04
    EXPECT_EQ(liste.front().saglikPrimi, 0);
}

TEST_F(PrimListesiTesti, ListelenenIsyerininAySatiriOkunur)
{
    OgrenciTanimi o;
    ogrenciEkle(o);
    // An earlier period at another workplace comes first in the table and by date.
    ayYaz(o.no, 2024, 3, QStringLiteral("ALFA LTD"), QStringLiteral("01032024"), 9, 0, 0, 0, 3000);
    ayYaz(o.no, 2024, 3, QString::fromUtf8(kIsletme), QStringLiteral("15032024"), 17, 0, 0, 0, 5667);
    const QList<PrimListesiSatiri> liste = SigortaPrimListesiHazirla(istek(2024, 3));
    ASSERT_EQ(liste.size(), 1);
    // The row is picked by the workplace name, not by its place or date: 17 days belong to the
    // listed workplace and 9 to the earlier one.
    EXPECT_EQ(liste.front().sgkGunu, 17);
    EXPECT_EQ(liste.front().primeEsas, 5667);

    // No row carries the listed name: the month's first row stands for it.
    sql(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE ISLETME_ADI <> 'ALFA LTD'"));
    const QList<PrimListesiSatiri> digeri = SigortaPrimListesiHazirla(istek(2024, 3));
    // The student is still listed because the list goes by the workplace in the student's own
    // record; the month rows just supply the figures.
    ASSERT_EQ(digeri.size(), 1);
    EXPECT_EQ(digeri.front().sgkGunu, 9);
    EXPECT_EQ(digeri.front().primeEsas, 3000);
}

TEST_F(PrimListesiTesti, IsletmeAdiDegisinceOncekiAylarAyniListelenir)
{
    const QString eskiAd = QString::fromUtf8(kIsletme);
    const QString yeniAd = QStringLiteral("BETA MAKİNA SANAYİ A.Ş.");
    sql(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES (?)"), {eskiAd});
    int no = 10;
    for (const char* adi : {"Ayşe", "Can", "Ece"}) {
        OgrenciTanimi o;
        o.no = QString::number(++no);
        o.adi = QString::fromUtf8(adi);
        ogrenciEkle(o);
        // The figures depend on the number, so rows mixed up between students would show. Number
        // 11 gets 31 days, 2 leave days and a base of 1100; number 12 gets 32, 0 and 1200.
        ayYaz(o.no, 2024, 3, eskiAd, QStringLiteral("01092023"), 20 + no, no % 3, 1, 0, 100.0 * no);
    }
    // Flattens the computed columns of each row into one text, which makes two lists comparable as
    // a whole and names the differing student in a failure.
    const auto ozet = [](const QList<PrimListesiSatiri>& liste) {
        QStringList l;
        for (const PrimListesiSatiri& s : liste)
            l << QStringList{s.adi, QString::number(s.sgkGunu), s.kesinti, TutarMetni(s.primeEsas),
                             QString::number(s.meslekPrimi), QString::number(s.saglikPrimi)}
                     .join(u'|');
        return l;
    };
    const QStringList once = ozet(SigortaPrimListesiHazirla(istek(2024, 3)));
    // Guards the comparison at the end: two empty lists would be equal too.
    ASSERT_EQ(once.size(), 3);

    // The rename moves the students to the new name and leaves the stored months as they were.
    schema::IsletmeAdiniTablolardaDegistir(yil(), eskiAd, yeniAd);
    // The three months still carry the old name, so the equal result below cannot come from
    // rewritten month rows.
    ASSERT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK WHERE ISLETME_ADI = ?"), {eskiAd}).toInt(), 3);
    PrimListesiIstegi i = istek(2024, 3);
    i.isletme = yeniAd;
    EXPECT_EQ(ozet(SigortaPrimListesiHazirla(i)), once);
}

// The chosen workplace's students are those whose copy of its name is typed in any letter case,
// as the workplace names' key compares them; "INCE USTA" is another workplace than "İNCE USTA".
TEST_F(PrimListesiTesti, IsletmeninBaskaHarfleYazilmisOgrencileriDeListelenir)
{
    int no = 200;
    // Adds a student whose record and month row share the given spelling, and returns the name for
    // the expected list. The counter is captured by reference and goes on through all calls, so
    // numbers and names stay distinct and ascending.
    const auto ekle = [&](const char* isletme) {
        OgrenciTanimi o;
        o.no = QString::number(++no);
        o.adi = QStringLiteral("Öğr%1").arg(no);
        o.isyeri = QString::fromUtf8(isletme);
        ogrenciEkle(o);
        ayYaz(o.no, 2024, 3, o.isyeri, QStringLiteral("01092023"), 20, 0, 0, 0, 2000);
        return o.adi;
    };
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari) {
        SCOPED_TRACE(y.kayitli);
        // A braced list is evaluated from left to right, so the stored spelling gets the lower
        // number and the expected order is certain.
        const QStringList beklenen{ekle(y.kayitli), ekle(y.yazilan)};
        PrimListesiIstegi i = istek(2024, 3);
        // Asked with either spelling, the list must return both students.
        for (const char* ad : {y.kayitli, y.yazilan}) {
            i.isletme = QString::fromUtf8(ad);
            EXPECT_EQ(listelenenler(i), beklenen) << ad;
        }
    }
    ekle(kBaskaIsletme.yazilan);
    PrimListesiIstegi i = istek(2024, 3);
    i.isletme = QString::fromUtf8(kBaskaIsletme.kayitli);
    EXPECT_TRUE(listelenenler(i).isEmpty());
}

TEST_F(PrimListesiTesti, GunuOlmayanVeDonemDisindakilerListelenmez)
{
    // Seen from March 2024: "Sıfır" has no insured days, "Gelecek" starts in April and "Cikti"
    // left in February, so all three drop out. "Girdi" started and "Cikacak" left within the
    // month, and "Sonraki" leaves later; these remain.
    const struct {
        const char* adi;
        const char* giris;
        const char* cikis;
        int gun;
    } ogrenciler[] = {
        {"Sıfır", "01092023", "", 0},     {"Girdi", "15032024", "", 20},   {"Gelecek", "01042024", "", 20},
        {"Cikti", "01092023", "20022024", 20}, {"Cikacak", "01092023", "20032024", 20},
        {"Sonraki", "01092023", "10012025", 20},
    };
    int no = 100;
    for (const auto& g : ogrenciler) {
        OgrenciTanimi o;
        o.no = QString::number(++no);
        o.adi = QString::fromUtf8(g.adi);
        o.giris = QString::fromLatin1(g.giris);
        o.cikis = QString::fromLatin1(g.cikis);
        ogrenciEkle(o);
        ayYaz(o.no, 2024, 3, QString::fromUtf8(kIsletme), o.giris, g.gun, 0, 0, 0, 5000);
    }
    // A student with no month row at all, as opposed to "Sıfır", who has a row with 0 days.
    OgrenciTanimi satirsiz;
    satirsiz.no = QStringLiteral("900");
    satirsiz.adi = QStringLiteral("Satırsız");
    ogrenciEkle(satirsiz);

    const QList<PrimListesiSatiri> liste = SigortaPrimListesiHazirla(istek(2024, 3));
    QStringList adlar;
    for (const PrimListesiSatiri& s : liste)
        adlar.append(s.adi);
    // Sorted by name: "Girdi" was inserted before "Cikacak" but comes after.
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("Cikacak"), QStringLiteral("Girdi"), QStringLiteral("Sonraki")}));
    EXPECT_EQ(liste.at(0).cikisTarihi, QStringLiteral("20.03.2024"));
    EXPECT_EQ(liste.at(1).girisTarihi, QStringLiteral("15.03.2024"));
    // A leaving date after the listed month is not shown, though the record holds 10.01.2025.
    EXPECT_TRUE(liste.at(2).cikisTarihi.isEmpty());
}

TEST_F(PrimListesiTesti, ListelemeHicbirSeyYazmaz)
{
    OgrenciTanimi o;
    o.no = QStringLiteral("42");
    o.dogum = QStringLiteral("20052008");
    ogrenciEkle(o);
    // A number stored without its padding and an age from an earlier year stay as they are.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Numarasi = '42', ogr_yasi = '12'"));
    ayYaz(o.no, 2025, 5, QString::fromUtf8(kIsletme), QStringLiteral("01092023"), 30, 0, 0, 0, 5000);
    const auto once = satirlar(QStringLiteral("SELECT * FROM OgrenciBilgisi"));
    // With the write right granted, an unchanged table shows that listing itself writes nothing,
    // and not that a missing right held it back.
    oturum().gYazmaHakki = true;
    const QList<PrimListesiSatiri> liste = SigortaPrimListesiHazirla(istek(2025, 5));
    ASSERT_EQ(liste.size(), 1);
    // The birth date would give 17 at the end of May 2025; the list shows the stored age as it is.
    EXPECT_EQ(liste.front().yasi, QStringLiteral("12"));
    EXPECT_EQ(liste.front().numara, QStringLiteral("42"));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT * FROM OgrenciBilgisi")), once);
}

TEST_F(PrimListesiTesti, OranlarOkulAyarlarindanOkunur)
{
    // The two rates differ, so reading one in place of the other would fail.
    OkulAyarlari a;
    a.meslekOrani = 1.5;
    a.saglikOrani = 4;
    a.raporDusumu = true;
    ayarlariYaz(a);
    const PrimOranlari o = PrimOranlariniOku();
    EXPECT_DOUBLE_EQ(o.meslek, 1.5);
    EXPECT_DOUBLE_EQ(o.saglik, 4);
    EXPECT_TRUE(o.raporDusumu);
}

TEST_F(PrimListesiTesti, RaporSatirlariVeBasliklar)
{
    PrimListesiSatiri s;
    s.adi = QStringLiteral("Ayşe");
    s.soyadi = QStringLiteral("Işık");
    s.sgkNo = QStringLiteral("12345678901");
    s.sgkGunu = 28;
    s.primeEsas = 18669;
    Act_IsyeriSigortaPrimListesi isleyici({s, s});
    // The heading texts are handed over before the run, since the handler fills the page while the
    // report is running.
    isleyici.bilgidose(QStringLiteral("T.C."), QStringLiteral("ANKARA"), QStringLiteral("OKUL"),
                       QString::fromUtf8(kIsletme), QStringLiteral("ATATÜRK MTAL"), TireliSicilNo(QStringLiteral("21234567")),
                       QStringLiteral("2024 / Mart"));
    report::Report rapor(SgkRaporDuzeni(QStringLiteral("Act_IsyeriSigortaPrimListesi")), &isleyici);
    const report::Document d = rapor.run();
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& p = d.page(0);
    EXPECT_EQ(p.find(QStringLiteral("isletmeadi"))->text, QString::fromUtf8(kIsletme));
    EXPECT_EQ(p.find(QStringLiteral("yilay"))->text, QStringLiteral("2024 / Mart"));
    const auto adlar = p.findAll(QStringLiteral("fldOgrAdSoyad"));
    ASSERT_EQ(adlar.size(), 2u);
    EXPECT_EQ(adlar.front()->text, QStringLiteral("Ayşe Işık"));
    // The same row is passed twice; the running number tells the lines apart.
    EXPECT_EQ(p.findAll(QStringLiteral("fldSira")).back()->text, QStringLiteral("2"));
    EXPECT_EQ(p.find(QStringLiteral("fldTutar"))->text, QStringLiteral("18669"));
    EXPECT_EQ(p.find(QStringLiteral("fldPrimGunu"))->text, QStringLiteral("28"));
}

TEST_F(PrimListesiTesti, PencereAcilisVeListeYazmadanCalisir)
{
    OkulAyarlari a;
    a.meslekOrani = 1.5;
    a.saglikOrani = 4;
    ayarlariYaz(a);
    // The working month and the institution number must be set before the window is built, because
    // its constructor reads them into the fields checked below.
    calismaAyi(2024, 3);
    kurumAyarlari().gKurumNumarasi = QStringLiteral("2123456789012345678901234567");
    OgrenciTanimi o;
    o.dogum = QStringLiteral("20052008");
    ogrenciEkle(o);
    // An age of 3 cannot come from the birth date, which would give 15 in March 2024, so finding
    // it in the grid shows that the stored value was used.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET check_ktr = '0', ogr_yasi = '3'"));
    ayYaz(o.no, 2024, 3, QString::fromUtf8(kIsletme), QStringLiteral("01092023"), 30, 2, 0, 0, 20002.5);
    // Without the write right the opening writes no age, and the list shows the stored one.
    oturum().gYazmaHakki = false;
    const auto once = satirlar(QStringLiteral("SELECT * FROM OgrenciBilgisi"));

    sigortaliste_toplu pencere;
    EXPECT_EQ(pencere.v1()->text(8, 2), QStringLiteral("2-1234-56-789012345-678-90-12"));
    EXPECT_EQ(pencere.wyil()->text(), QStringLiteral("2024"));
    EXPECT_EQ(pencere.aykod()->text(), QStringLiteral("3"));
    // The box holds one entry more than there are workplaces.
    ASSERT_EQ(pencere.Combo1()->count(), 1 + static_cast<int>(satirlar(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi")).size()));
    // setEditText has no effect on a box that is not editable, and the name need not be among its
    // entries.
    pencere.Combo1()->setEditable(true);
    pencere.Combo1()->setEditText(QString::fromUtf8(kIsletme));
    pencere.sigorta_prim_goster();
    grid::SpreadGrid& v3 = *pencere.v3();
    ASSERT_EQ(v3.maxRows(), 1);
    EXPECT_EQ(v3.text(1, 5), QStringLiteral("3"));
    EXPECT_EQ(v3.text(1, 10), QStringLiteral("1333,5")); // 2 × 666,75
    EXPECT_EQ(v3.text(1, 13), QStringLiteral("280"));    // 1.5 × 18669 / 100 = 280.035
    EXPECT_EQ(v3.text(1, 14), QStringLiteral("800"));    // 4 × 20002.5 / 100 = 800.1
    EXPECT_EQ(satirlar(QStringLiteral("SELECT * FROM OgrenciBilgisi")), once);
}

// Adds a month table and five students with awkward numbers, birth dates and ages to the premium
// list fixture, as the ground for the step that writes ages and pads numbers.
class YasAdimiTesti : public PrimListesiTesti {
protected:
    void SetUp() override
    {
        PrimListesiTesti::SetUp();
        // The school year 2024-2025, so that April and May 2025 are months of the table.
        QList<AyTanimi> aylar;
        QDate ay(2024, 9, 1);
        // Fourteen months from September 2024 to October 2025. April 2025 is the eighth row and
        // May the ninth, which the month picker test relies on.
        for (int i = 0; i < 14; ++i, ay = ay.addMonths(1))
            aylar.append(AyTanimi{ay.year(), ay.month(), 666.75, 20002.50, false, {}, {}});
        ayTablosuYaz(aylar);
        calismaAyi(2025, 4);
        // Numbers and ages as they were stored; the padded form of "42" is Deniz's number.
        const struct {
            const char* no;
            const char* adi;
            const char* dogum;
            const char* yas;
        } ogrenciler[] = {
            {"7", "Ayşe", "20052008", "3"},
            {"42", "Can", "", "9"},
            {"        42", "Deniz", "01012000", ""},
            {"1234567890", "Ece", "29022008", "1"},
            {"0055 ", "Fuat", "31022008", "8"},
        };
        for (const auto& d : ogrenciler) {
            OgrenciTanimi o;
            o.adi = QString::fromUtf8(d.adi);
            o.dogum = QString::fromLatin1(d.dogum);
            ogrenciEkle(o);
            // The raw number and age are written afterwards so that they reach the table exactly
            // as given, spaces included. The names are unique here, which makes them usable as the
            // key.
            sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Numarasi = ?, ogr_yasi = ? WHERE Ogr_Adi = ?"),
                {QString::fromLatin1(d.no), QString::fromLatin1(d.yas), o.adi});
        }
    }

    // Gives "name|number|age" per student. The number is left untrimmed so that its padding can be
    // compared.
    QStringList ogrenciler()
    {
        QStringList l;
        for (const QVariantList& s : satirlar(QStringLiteral(
                 "SELECT Ogr_Adi, Ogr_Numarasi, ogr_yasi FROM OgrenciBilgisi ORDER BY Ogr_Adi")))
            l << QVariant(s).toStringList().join(u'|');
        return l;
    }
};

TEST_F(YasAdimiTesti, AcilisVeAySecimiYaslariYazarNumaralariDoldurur)
{
    oturum().gYazmaHakki = true;
    sigortaliste_toplu pencere;
    // The window is never shown, so isVisible would be false in any case; isVisibleTo tells
    // whether the frame itself was hidden.
    EXPECT_FALSE(pencere.Frame4()->isVisibleTo(&pencere));
    // Numbers are trimmed and padded to ten characters: "7" gets nine spaces, "0055 " becomes six
    // spaces and "0055". Can keeps "42" because its padded form already belongs to Deniz. Can
    // without a birth date and Fuat with 31 February keep their stored ages; the others get their
    // age at the end of April 2025.
    const QStringList nisan{QStringLiteral("Ayşe|         7|16"), QStringLiteral("Can|42|9"),
                            QStringLiteral("Deniz|        42|25"), QStringLiteral("Ece|1234567890|17"),
                            QStringLiteral("Fuat|      0055|8")};
    EXPECT_EQ(ogrenciler(), nisan);

    // "Ay Seç" to May 2025 (row 9): Ayşe's birthday falls in it.
    test::ModalIcinde<FrmAySecimi>([](FrmAySecimi& p) {
        p.sprAylar()->goToCell(9, 1);
        p.cmdSecim()->click();
    });
    // The call opens the modal picker and returns after it closes, so the handler that selects the
    // row and clicks has to be set up beforehand.
    pencere.AySec();
    EXPECT_EQ(pencere.aykod()->text(), QStringLiteral("5"));
    QStringList mayis = nisan;
    // One entry changes between the months: Ayşe turns 17 on 20 May, and numbers already padded
    // stay as they are.
    mayis[0] = QStringLiteral("Ayşe|         7|17");
    EXPECT_EQ(ogrenciler(), mayis);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

TEST_F(YasAdimiTesti, YazmaHakkiYoksaHicbirSeyYazilmaz)
{
    const QStringList once = ogrenciler();
    oturum().gYazmaHakki = false;
    sigortaliste_toplu pencere;
    EXPECT_EQ(ogrenciler(), once);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    // The function itself also declines when told there is no write right, independently of the
    // window, and reports that nothing was written.
    EXPECT_FALSE(OgrenciYaslariniYaz(false, 2025, 4).yazildi);
    EXPECT_EQ(ogrenciler(), once);
}

TEST_F(YasAdimiTesti, BirSatirYazilamazsaHicbiriYazilmaz)
{
    const QStringList once = ogrenciler();
    // Makes the update of one student fail while the others could succeed. The unchanged table
    // afterwards shows that the step is all or nothing: Ayşe's new age must not remain either.
    sql(QStringLiteral("CREATE TRIGGER ece_yazilamaz BEFORE UPDATE ON OgrenciBilgisi WHEN OLD.Ogr_Adi = 'Ece' "
                       "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    const YasAdimiSonucu s = OgrenciYaslariniYaz(true, 2025, 4);
    EXPECT_FALSE(s.yazildi);
    // The database's own message is passed on in the result, so the window can show the cause.
    EXPECT_TRUE(s.hata.contains(QStringLiteral("disk dolu")));
    EXPECT_EQ(ogrenciler(), once);

    oturum().gYazmaHakki = true;
    sigortaliste_toplu pencere;
    // A failure while opening leads to one message and still leaves a usable window object; the
    // ages and numbers stay as they were.
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(QStringLiteral("Öğrenci yaşları yazılamadı: ")));
    EXPECT_EQ(ogrenciler(), once);
}

} // namespace
} // namespace nuvri::test
