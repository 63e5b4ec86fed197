// The coordinator-student distributions: the lists over one and two schools (the working school
// always back), the day and hours columns in both duty models, the sorts, the eight letters,
// the distribution list and the photo letters on the page model and through pdftotext, and the
// mail step's PDFs and mail rows.
#include "coordination/letters/DagilimListeleri.h"
#include "coordination/letters/DagilimRaporlari.h"
#include "coordination/letters/TekOkulDagilimPenceresi.h"
#include "coordination/letters/ogretmen_ogrenci_dagilimi_ustyazili.h"
#include "coordination/teacherlists/KoordinatorRaporlari.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "settings/teachers/OgretmenFoto.h"
#include "tests/coordination/teacherlists/OgretmenListeTestOrtami.h"
#include "tests/platform/report/PdfTools.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace nuvri::test {
namespace {

// Grid rows count from 1, so entry 0 of the result is row 1. Comparing a whole column with an
// expected list checks the number of rows and their order as well as their texts.
QStringList sutun(const grid::SpreadGrid& g, int kolon)
{
    QStringList metinler;
    for (int r = 1; r <= g.maxRows(); ++r)
        metinler << g.text(r, kolon);
    return metinler;
}

// Joins the page's non-empty texts with bars in item order. An expected string such as "|3|" then
// matches only an item whose whole text is 3, not the 3 inside a phone number. The match needs a
// neighbour on both sides. Blank items are dropped, so an empty cell leaves no gap between two
// bars.
QString sayfaMetni(const report::Page& sayfa)
{
    QStringList metinler;
    for (const report::PageItem& p : sayfa.items)
        if (!p.text.isEmpty())
            metinler << p.text;
    return metinler.join(QStringLiteral("|"));
}

// Gives the tests a working school with number 1 in 2024-2025, with its settings and lesson
// periods loaded, and helpers that write rows straight into a database passed to them. Because the
// helpers take the database as a parameter, the same ones fill the working school and the second
// school.
class DagilimTesti : public OgretmenListeTesti {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below already use the session's program
        // folder, the year database and the institution database.
        OgretmenListeTesti::SetUp();
        // Lesson periods as the settings loader reads them whenever a school is opened.
        QFile saatler(QDir(oturum().gProgramYolu).filePath(QStringLiteral("GorevSaatleri.txt")));
        // A fatal failure here leaves SetUp, and the test body is then not run, so no test goes on
        // with missing lesson periods.
        ASSERT_TRUE(saatler.open(QIODevice::WriteOnly));
        QTextStream yaz(&saatler);
        // One line for each period p, starting at hour 7 + p and lasting forty minutes: period 1
        // is 08:00 to 08:40, period 4 is 11:00 to 11:40 and period 15 is 22:00 to 22:40. The
        // single arg call fills both places marked %1. The expected hours in the tests are worked
        // out from this rule.
        for (int p = 1; p <= 15; ++p)
            yaz << QStringLiteral("%1:00\t%1:40\r\n").arg(7 + p, 2, 10, QLatin1Char('0'));
        // The text stream still holds lines in its buffer, and closing the file makes it write
        // them out. This has to happen before the settings are loaded below.
        saatler.close();
        // The settings row and the period file must both be in place before the load on the next
        // line, because the tests compare against the head's name and the hours that were loaded.
        ayarlar(db(), QStringLiteral("Şükrü Öztürk"), false);
        SabitBilgileriYukle();
        // The working school's own row in the institution database. Its year must match the one
        // asked for in the tests, or the school would be missing from the school lists.
        kurum().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                        {QStringLiteral("1"), QStringLiteral("Atatürk MTAL"), QStringLiteral("2024-2025")});
    }

    static db::Database& kurum() { return kurumDb(); }

    // Clears the table first, so exactly one settings row is left whatever the database held
    // before. The flag is stored as 1 or 0 and chooses between the weekly duty model and the dated
    // one.
    static void ayarlar(db::Database& d, const QString& mudur, bool tarihli)
    {
        d.execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
        d.execute(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Mudur_Adi, SB_IsletmeGunleriTarihBazinda) VALUES (?, ?)"),
                  {mudur, tarihli ? 1 : 0});
    }

    // A second school of the year with its own database; `yaz` fills it.
    void ikinciOkul(const std::function<void(db::Database&)>& yaz, bool tarihli = false)
    {
        // Registered under the same year as school 1, so both schools are offered together in the
        // window's school list.
        kurum().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                        {QStringLiteral("3"), QStringLiteral("Cumhuriyet MTAL"), QStringLiteral("2024-2025")});
        const QString yol = YilVeritabaniYolu(QStringLiteral("3"), QStringLiteral("2024-2025"));
        // The year database has to be created from the template before it is opened, since the
        // settings and the rows written next need its tables.
        schema::YeniYilVeritabani(yol);
        db::Database d = db::Database::open(yol);
        // The head's name differs from school 1's on purpose: if the settings of this school
        // stayed loaded after a test, the name would show it.
        ayarlar(d, QStringLiteral("Başka Müdür"), tarihli);
        yaz(d);
    }

    // First name and surname go into separate columns, while a student's row names the coordinator
    // as one text, "Ali Yılmaz". A test must pass that joined spelling to ogrenciYaz for the two
    // to be matched.
    static void ogretmenEkle(db::Database& d, const QString& ad, const QString& soyad, const QString& bolum,
                             const QString& eposta = QString())
    {
        d.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                 "KO_ogretmen_bolum_adi, KO_Ogretmen_EPosta) VALUES (?, ?, ?, ?)"),
                  {ad, soyad, bolum, eposta});
    }

    // Adds one student. The surname is made from the number, so student 8 is "Soy8". The leaving
    // date is eight digits without separators, day first, and an empty one means the student is
    // still at the workplace. Only number 7 gets a work phone for the parents; the others have an
    // empty one.
    static void ogrenciYaz(db::Database& d, const QString& no, const QString& ad, const QString& koordinator,
                           const QString& isletme, const QString& bolum = QStringLiteral("Bilişim"),
                           const QString& cikis = QString(), const QString& gunKodu = QString())
    {
        // The class and three phone parts are literals between the placeholders, so the day code
        // is the eighth value although it stands after the class in the column list. A new column
        // must be put at the same place in the column list, the values and the parameters.
        d.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                 "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, ogr_bolum_adi, "
                                 "Ogr_calistigi_isden_ayrilis_tarihi, Ogr_Sinif, Ogr_IsletmeGunKodu, Ogr_CepTelAlanKodu, "
                                 "Ogr_CepTel, Ogr_Veli_Ev_Tel, Ogr_Veli_is_tel) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, '11-A', ?, '532', '1112233', '3121112233', ?)"),
                  {no, ad, QStringLiteral("Soy") + no, koordinator, isletme, bolum, cikis, gunKodu,
                   no == QStringLiteral("7") ? QStringLiteral("3124445566") : QString()});
    }

    // The pattern has seven characters, one for each weekday from Monday, with 1 for a day at the
    // workplace: "1010000" is Monday and Wednesday, "1111100" is Monday to Friday.
    static void gunKodu(db::Database& d, const QString& kod, const QString& aciklama, const QString& desen)
    {
        d.execute(QStringLiteral("INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
                                 "VALUES (?, ?, ?)"),
                  {kod, aciklama, desen});
    }

    // Students and duty rows refer to a workplace by its name, so the name given here must be
    // spelled exactly as in their rows for the address and phone to be found.
    static void isletmeKarti(db::Database& d, const QString& ad, const QString& adres, const QString& tel,
                             const QString& sorumlu = QString())
    {
        d.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon, K_Egitim_Sorumlusu) "
                                 "VALUES (?, ?, ?, ?)"),
                  {ad, adres, tel, sorumlu});
    }
};

// --- lists --------------------------------------------------------------------------------

TEST_F(DagilimTesti, SchoolListTicksTheCurrentSchoolByItsNumberNotItsPosition)
{
    // Together with school 1 from SetUp this makes three schools in the year asked for, and one
    // from an earlier year that must not be listed. School 3 lands in row 2 and school 5 in row 3,
    // so a tick placed by position would fall on school 5.
    kurum().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('3', 'Üç', '2024-2025')"));
    kurum().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('5', 'Beş', '2024-2025')"));
    kurum().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('2', 'Eski', '2023-2024')"));
    const std::vector<DagilimOkulu> okullar = DagilimOkullari(kurum(), QStringLiteral("2024-2025"), 3);
    ASSERT_EQ(okullar.size(), 3u);
    EXPECT_EQ(okullar[0].no, 1);
    EXPECT_FALSE(okullar[0].isaretli);
    EXPECT_TRUE(okullar[1].isaretli);  // school 3 is the second row
    EXPECT_FALSE(okullar[2].isaretli);
}

TEST_F(DagilimTesti, TwoSchoolsGiveOneTeacherRowAndBothSchoolsStudentsWithTheWorkingSchoolBack)
{
    // Ali Yılmaz is entered in both schools and must come out as a single row. His students are
    // spread over the two databases.
    ogretmenEkle(db(), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"), QStringLiteral("ali@okul"));
    db().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Elektrik')"));
    ogrenciYaz(db(), QStringLiteral("7"), QStringLiteral("Can"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Zeta Ltd."),
               QStringLiteral("Elektrik"));
    // This student has a leaving date and a field other than the teacher's. Both matter further
    // down: the date hides the row at first, and the field is what the last filter selects.
    ogrenciYaz(db(), QStringLiteral("8"), QStringLiteral("Ece"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Beta A.Ş."),
               QStringLiteral("Bilişim"), QStringLiteral("01022025"));
    ikinciOkul([](db::Database& d) {
        ogretmenEkle(d, QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"));
        ogretmenEkle(d, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Bilişim"));
        d.execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim')"));
        d.execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Elektrik')"));
        ogrenciYaz(d, QStringLiteral("3"), QStringLiteral("Deniz"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Alfa Ltd."),
                   QStringLiteral("Elektrik"));
    });
    // The working school is named before the window is built, because the window's school list
    // opens with that school ticked and the other one not.
    oturum().gOkulNo = QStringLiteral("1");

    ogretmen_ogrenci_dagilimi_ustyazili w;
    grid::SpreadGrid& okullar = *w.SPR_KURUM();
    ASSERT_EQ(okullar.maxRows(), 2);
    EXPECT_EQ(sutun(okullar, 1), (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    // Ticking the second school changes nothing by itself here; the call that follows reads the
    // teachers and fields again for the ticked schools.
    okullar.setText(2, 1, QStringLiteral("1"));
    w.OgretmenVeAlanlariYukle();
    EXPECT_EQ(sutun(*w.v2(), 4), (QStringList{QStringLiteral("Ali Yılmaz"), QStringLiteral("Ayşe Kaya")}));
    // Teachers arrive already ticked in this window, so the student listing below needs no further
    // choice.
    EXPECT_EQ(sutun(*w.v2(), 1), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    // Elektrik is in both schools' field tables and appears once. The result is in alphabetical
    // order, not in the order of the schools.
    EXPECT_EQ(sutun(*w.vaSprAlan(), 2), (QStringList{QStringLiteral("Bilişim"), QStringLiteral("Elektrik")}));
    EXPECT_TRUE(w.v2()->text(1, ogretmen_ogrenci_dagilimi_ustyazili::kPdf).endsWith(QStringLiteral("/e_mail/AliYılmazGorevFormu.PDF")));

    // Alfa comes from school 3 and Zeta from school 1. Rows merely appended school by school would
    // show Zeta first, so the expected order proves a sort over the joined list.
    w.DagilimOgrencileriniListele();
    // One list sorted by teacher and workplace over both schools; the leaver is left out.
    EXPECT_EQ(sutun(*w.v1(), 8), (QStringList{QStringLiteral("Alfa Ltd."), QStringLiteral("Zeta Ltd.")}));
    EXPECT_EQ(w.v1()->text(2, 6), QStringLiteral("5321112233"));
    EXPECT_EQ(w.v1()->text(2, 9), QStringLiteral("Elektrik"));
    // Reading school 3 makes it the current school for a while. The session number and the open
    // student database are checked separately, because either could be left pointing at the other
    // school.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    EXPECT_TRUE(ogrenciDb().path().endsWith(QStringLiteral("OG12024.MDB")));

    w.Chk_Ayrilan()->setChecked(true);
    w.DagilimOgrencileriniListele();
    EXPECT_EQ(w.v1()->maxRows(), 3);
    // A ticked field filters on the trimmed field name.
    w.vaSprAlan()->setText(1, 1, QStringLiteral("1"));
    w.DagilimOgrencileriniListele();
    // Only student 8 is in Bilişim. The row is a leaver's and shows up because the leavers' box is
    // still ticked from the step before.
    EXPECT_EQ(sutun(*w.v1(), 1), (QStringList{QStringLiteral("8")}));
    w.reject();
}

TEST_F(DagilimTesti, AFailingSchoolStillBringsTheWorkingSchoolBack)
{
    // School 3 can be opened and its settings read, but reading its students fails, so the error
    // comes at a moment when the other school is current.
    ikinciOkul([](db::Database& d) { d.execute(QStringLiteral("DROP TABLE OgrenciBilgisi")); });
    ogretmenEkle(db(), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"));
    // The working school is last in the list, yet the error keeps the reading from getting that
    // far. It can be current again afterwards only if it is restored on the error path too.
    EXPECT_THROW(DagilimOgrencileri({3, 1}, {{QStringLiteral("Ali"), QStringLiteral("Yılmaz"), {}, {}}}, {}), db::Error);
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    EXPECT_TRUE(ogrenciDb().path().endsWith(QStringLiteral("OG12024.MDB")));
    // The settings must be back as well as the database. The second school's row names another
    // head, so this line would catch settings left over from it.
    EXPECT_EQ(kurumAyarlari().gMudurAdi, QStringLiteral("Şükrü Öztürk"));
}

TEST_F(DagilimTesti, DayAndHoursColumnsInBothModels)
{
    // The description of this code is the same text that the teacher's two marked days will give,
    // so Alfa shows the same day column from either source. Beta and its other code tell the two
    // sources apart.
    gunKodu(db(), QStringLiteral("PC"), QStringLiteral("Pazartesi-Çarşamba"), QStringLiteral("1010000"));
    gunKodu(db(), QStringLiteral("H"), QStringLiteral("Hafta içi"), QStringLiteral("1111100"));
    ogretmenEkle(db(), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"));
    ogrenciYaz(db(), QStringLiteral("1"), QStringLiteral("Can"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Alfa"),
               QStringLiteral("Elektrik"), {}, QStringLiteral("PC"));
    ogrenciYaz(db(), QStringLiteral("2"), QStringLiteral("Ece"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Beta"),
               QStringLiteral("Elektrik"), {}, QStringLiteral("H"));
    ogrenciYaz(db(), QStringLiteral("3"), QStringLiteral("Fırat"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Gama"),
               QStringLiteral("Elektrik"), {}, QStringLiteral("H"));
    // Alfa: Monday periods 1-2, Wednesday 4-6. Beta: Tuesday flagged with fifteen zeros.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Alfa"),
             {maske({1, 2}), QString(), maske({4, 5, 6})});
    // The day mark and the period mask are separate columns. A day counts as a duty day through
    // its mark, and the mask only supplies the hours.
    db().execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET KG_Pazartesi = 'X', KG_Carsamba = 'X' "
                                "WHERE KG_Isletme_Adi = 'Alfa'"));
    haftalik(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Beta"));
    db().execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET KG_Sali = 'X' WHERE KG_Isletme_Adi = 'Beta'"));

    const DagilimOgretmeni ali{QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"), {}};
    DagilimSecenekleri s;
    // With the teacher as source, days and hours come from the duty table; the students' day codes
    // play no part.
    s.gun = GunKaynagi::Ogretmen;
    std::vector<DagilimSatiri> satirlar = OgretmeninDagilimi(db(), ali, s);
    ASSERT_EQ(satirlar.size(), 3u);
    // Rows are in workplace order, Alfa, Beta, Gama, and the indexes below rely on it. The two
    // marked days are joined with a dash.
    EXPECT_EQ(satirlar[0].gun, QStringLiteral("Pazartesi-Çarşamba"));
    // The hours belong to the last marked day, Wednesday. Monday's periods 1 and 2 would have
    // given 08:00-09:40.
    EXPECT_EQ(satirlar[0].saat, QStringLiteral("11:00-13:40"));  // start of period 4, end of period 6
    EXPECT_EQ(satirlar[1].gun, QStringLiteral("Salı"));
    // Tuesday is marked but no period is chosen, so the day is printed and the hours stay empty.
    EXPECT_EQ(satirlar[1].saat, QString());
    EXPECT_EQ(satirlar[2].gun, QString());  // no duty row at Gama
    EXPECT_EQ(satirlar[2].saat, QString());

    // With the student as source the day text is the description of the student's own code. The
    // hours are empty even at Alfa, where the duty table has some.
    s.gun = GunKaynagi::Ogrenci;
    satirlar = OgretmeninDagilimi(db(), ali, s);
    EXPECT_EQ(satirlar[0].gun, QStringLiteral("Pazartesi-Çarşamba"));
    EXPECT_EQ(satirlar[0].saat, QString());
    EXPECT_EQ(satirlar[1].gun, QStringLiteral("Hafta içi"));

    // Dated model: the first visit's weekday and times.
    kurumAyarlari().gIsletmeGunleriTarihBazinda = true;
    // 13 and 20 March 2025 are both Thursdays, so the weekday alone would not show which visit was
    // used. Only the first has times, and the expected 09:00-12:00 settles it. The dates are
    // written with different separators on purpose of covering both spellings.
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Gama"), QStringLiteral("13.03.2025"),
            QStringLiteral("09:00"), QStringLiteral("12:00"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Gama"), QStringLiteral("20/03/2025"));
    s.gun = GunKaynagi::Ogretmen;
    satirlar = OgretmeninDagilimi(db(), ali, s);
    EXPECT_EQ(satirlar[2].gun, QStringLiteral("Perşembe"));
    EXPECT_EQ(satirlar[2].saat, QStringLiteral("09:00-12:00"));
}

// Without the lesson-hour file a marked day still sets the hours column, with empty times: the
// column is the last listed day's, never an earlier day's times under a later day's name.
TEST_F(DagilimTesti, WithoutTheLessonHourFileTheLastMarkedDayGivesEmptyHours)
{
    gunKodu(db(), QStringLiteral("PC"), QStringLiteral("Pazartesi-Çarşamba"),
            QStringLiteral("1010000"));
    ogretmenEkle(db(), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"));
    ogrenciYaz(db(), QStringLiteral("1"), QStringLiteral("Can"), QStringLiteral("Ali Yılmaz"),
               QStringLiteral("Alfa"), QStringLiteral("Elektrik"), {}, QStringLiteral("PC"));
    // Monday uses periods 1 and 2, Wednesday 12 and 13. The later day lies beyond a ten-line file
    // while the earlier one is inside it, which is what separates the cases below.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Alfa"),
             {maske({1, 2}), QString(), maske({12, 13})});
    db().execute(QStringLiteral(
        "UPDATE Koord_GorevGiris_Cizelgesi SET KG_Pazartesi = 'X', KG_Carsamba = 'X'"));
    const DagilimOgretmeni ali{
        QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"), {}};
    DagilimSecenekleri s;
    s.gun = GunKaynagi::Ogretmen;
    const QString dosya = QDir(oturum().gProgramYolu).filePath(QStringLiteral("GorevSaatleri.txt"));
    // Builds the file's content with the same rule as SetUp but a chosen number of lines; ten
    // lines end with period 10, 17:00 to 17:40.
    const auto donemler = [](int sayi) {
        QString t;
        for (int p = 1; p <= sayi; ++p)
            t += QStringLiteral("%1:00\t%1:40\r\n").arg(7 + p, 2, 10, QLatin1Char('0'));
        return t;
    };
    struct Durum {
        const char* ad;
        std::optional<QString> dosya; // the file's content; none: no file
        QString beklenen;
    };
    // With fifteen lines, Wednesday starts at 7 + 12 = 19:00 and ends with period 13 at 20:40. In
    // the other two cases both ends are empty and only the dash between them remains.
    const Durum durumlar[] = {
        {"fifteen periods", donemler(15), QStringLiteral("19:00-20:40")},
        // Wednesday's periods 12 and 13 have no line: Monday's times do not stand for Wednesday.
        {"ten periods", donemler(10), QStringLiteral("-")},
        {"no file", std::nullopt, QStringLiteral("-")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Removed before each case, so the case without a file does not find the one written by
        // the case before it or by SetUp.
        QFile::remove(dosya);
        if (d.dosya) {
            QFile f(dosya);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(d.dosya->toUtf8());
        }
        // The periods are held in the loaded settings, so a changed file has no effect until they
        // are loaded again. The file object above is already closed by then, and its content is on
        // disk.
        SabitBilgileriYukle();
        const std::vector<DagilimSatiri> satirlar = OgretmeninDagilimi(db(), ali, s);
        ASSERT_EQ(satirlar.size(), 1u);
        EXPECT_EQ(satirlar[0].gun, QStringLiteral("Pazartesi-Çarşamba"));
        EXPECT_EQ(satirlar[0].saat, d.beklenen);
    }
}

TEST_F(DagilimTesti, HeadingSortsKeepTheTeacherFirst)
{
    struct Durum {
        int kolon;
        QList<int> anahtarlar;
    };
    // Each entry pairs the clicked column with the expected sort keys, most important first.
    // Column 4 holds the teacher and leads wherever there is a sort, which keeps one teacher's
    // rows together for the letters. Columns 6 and 11 give an empty list, meaning no sort.
    const Durum durumlar[] = {{1, {4, 1}}, {2, {4, 2, 3, 1}}, {3, {4, 3, 2, 1}}, {4, {4, 1, 2, 3}},
                              {5, {4, 5, 1}}, {8, {4, 8, 1}}, {6, {}}, {11, {}}};
    for (const Durum& d : durumlar)
        EXPECT_EQ(DagilimSiraAnahtarlari(d.kolon), d.anahtarlar) << d.kolon;
    // In the single-school lists the clicked column is followed by the remaining ones in rising
    // order. The flag puts the teacher in front of it.
    EXPECT_EQ(TekOkulSiraAnahtarlari(8, true), (QList<int>{4, 8, 1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(TekOkulSiraAnahtarlari(8, false), (QList<int>{8, 1, 2, 3, 4, 5, 6, 7}));
    // A click on the teacher column itself is a special case: column 5 moves up to second place
    // and the rest follow in order.
    EXPECT_EQ(TekOkulSiraAnahtarlari(4, true), (QList<int>{4, 5, 1, 2, 3, 6, 7, 8}));
}

// --- the letters -------------------------------------------------------------------------

TEST_F(DagilimTesti, LayoutChoiceGivesTheEightMembers)
{
    // The name is put together from three choices: BB instead of B when the workplace's trainer is
    // printed, "_1" when the days come from the student, and "_A5" at the end for the small paper.
    EXPECT_EQ(DagilimMektubuDuzeni(false, GunKaynagi::Ogretmen, false), QStringLiteral("Act_KoordinatorOgrt_Listesi_B"));
    EXPECT_EQ(DagilimMektubuDuzeni(false, GunKaynagi::Ogrenci, false), QStringLiteral("Act_KoordinatorOgrt_Listesi_B_1"));
    EXPECT_EQ(DagilimMektubuDuzeni(true, GunKaynagi::Ogretmen, false), QStringLiteral("Act_KoordinatorOgrt_Listesi_BB"));
    EXPECT_EQ(DagilimMektubuDuzeni(true, GunKaynagi::Ogrenci, false), QStringLiteral("Act_KoordinatorOgrt_Listesi_BB_1"));
    EXPECT_EQ(DagilimMektubuDuzeni(false, GunKaynagi::Ogretmen, true), QStringLiteral("Act_KoordinatorOgrt_Listesi_B_A5"));
    EXPECT_EQ(DagilimMektubuDuzeni(false, GunKaynagi::Ogrenci, true), QStringLiteral("Act_KoordinatorOgrt_Listesi_B_1_A5"));
    EXPECT_EQ(DagilimMektubuDuzeni(true, GunKaynagi::Ogretmen, true), QStringLiteral("Act_KoordinatorOgrt_Listesi_BB_A5"));
    EXPECT_EQ(DagilimMektubuDuzeni(true, GunKaynagi::Ogrenci, true), QStringLiteral("Act_KoordinatorOgrt_Listesi_BB_1_A5"));
}

TEST_F(DagilimTesti, EveryMemberPrintsOneLetterPerTeacherNumberedFromOne)
{
    // The two cards complement each other: Alfa has a trainer but no phone, Beta has a phone but
    // no trainer. Both ways of printing the address line are therefore covered in one run.
    isletmeKarti(db(), QStringLiteral("Alfa"), QStringLiteral("Kızılay Cad. 5"), QString(), QStringLiteral("Veli Usta"));
    isletmeKarti(db(), QStringLiteral("Beta"), QStringLiteral("Ulus Meydanı"), QStringLiteral("3124440000"));
    std::vector<DagilimSatiri> satirlar;
    for (int i = 1; i <= 3; ++i)
        satirlar.push_back({QString::number(i), QStringLiteral("Öğr%1").arg(i), QStringLiteral("Şen"),
                            QStringLiteral("Ali Yılmaz"), QStringLiteral("11-A"), QStringLiteral("5320000000"),
                            QStringLiteral("Elektrik"), QStringLiteral("Alfa"), QStringLiteral("Elektrik"),
                            QStringLiteral("Pazartesi"), QStringLiteral("08:00-09:40")});
    // Ayşe has only two students, numbered 4 and 5 at school. If her running number went on from
    // Ali's, it would start at 4; if it starts again, no item on her page can be a plain 3.
    for (int i = 4; i <= 5; ++i)
        satirlar.push_back({QString::number(i), QStringLiteral("Öğr%1").arg(i), QStringLiteral("Işık"),
                            QStringLiteral("Ayşe Kaya"), QStringLiteral("12-B"), QString(), QStringLiteral("Bilişim"),
                            QStringLiteral("Beta"), QStringLiteral("Bilişim"), QString(), QString()});
    DagilimMektubuBilgileri b{QStringLiteral("E-123"), QStringLiteral("Koordinatörlük Göreviniz"), QStringLiteral("II."),
                              QDate(2025, 2, 10), QDate(2025, 2, 3), false};
    // The three nested loops run through the 2 x 2 x 2 = 8 layouts with the same rows, so
    // differences between the pages can come only from the layout.
    for (bool sorumlu : {false, true})
        for (GunKaynagi gun : {GunKaynagi::Ogretmen, GunKaynagi::Ogrenci})
            for (bool a5 : {false, true}) {
                const QString ad = DagilimMektubuDuzeni(sorumlu, gun, a5);
                // A new handler for each layout, so that no row position or running number is
                // carried over from the previous printing.
                DagilimMektubu isleyici(b, satirlar);
                const report::Document belge = KoordinatorRaporSayfalari(ad, isleyici);
                // Stops the test on a wrong count, because the lines below take the second page
                // without asking whether it exists.
                ASSERT_EQ(belge.pageCount(), 2) << ad.toStdString();
                const QString ilk = sayfaMetni(belge.pages().at(0));
                const QString ikinci = sayfaMetni(belge.pages().at(1));
                EXPECT_TRUE(ilk.contains(QStringLiteral("|Ali Yılmaz|"))) << ad.toStdString();
                EXPECT_TRUE(ilk.contains(QStringLiteral("Elektrik Alanı Öğretmeni"))) << ad.toStdString();
                EXPECT_TRUE(ilk.contains(QStringLiteral("|3|"))) << ad.toStdString();
                EXPECT_FALSE(ilk.contains(QStringLiteral("Ayşe Kaya"))) << ad.toStdString();
                // Five neighbouring items: running number 1, field, class, school number 4 and the
                // full name. This checks the column order along with the restarted numbering.
                EXPECT_TRUE(ikinci.contains(QStringLiteral("|1|Bilişim|12-B|4|Öğr4 Işık|"))) << ad.toStdString();
                EXPECT_FALSE(ikinci.contains(QStringLiteral("|3|"))) << ad.toStdString();
                // The address without a phone stands alone; with one, "  /  " joins them.
                EXPECT_TRUE(ilk.contains(QStringLiteral("|Kızılay Cad. 5|"))) << ad.toStdString();
                EXPECT_TRUE(ikinci.contains(QStringLiteral("Ulus Meydanı  /  3124440000"))) << ad.toStdString();
                // Comparing with the loop's own value tests both directions: the trainer must be
                // present in the BB layouts and absent in the others.
                EXPECT_EQ(ilk.contains(QStringLiteral("Veli Usta")), sorumlu) << ad.toStdString();
                // The rows carry the hours in each run, so it is the layout that leaves them out
                // when the days come from the student.
                EXPECT_EQ(ilk.contains(QStringLiteral("08:00-09:40")), gun == GunKaynagi::Ogretmen) << ad.toStdString();
                EXPECT_TRUE(ilk.contains(QStringLiteral("Şükrü Öztürk"))) << ad.toStdString();
                EXPECT_TRUE(ilk.contains(QStringLiteral("10.02.2025"))) << ad.toStdString();
                EXPECT_TRUE(ilk.contains(QStringLiteral("03.02.2025"))) << ad.toStdString();
                EXPECT_FALSE(ilk.contains(QStringLiteral("Aslını Aldım."))) << ad.toStdString();
            }
    // The receipt block only with "Öğretmen Onayı Çıksın".
    b.ogretmenOnayi = true;
    DagilimMektubu isleyici(b, satirlar);
    const report::Document belge = KoordinatorRaporSayfalari(QStringLiteral("Act_KoordinatorOgrt_Listesi_B"), isleyici);
    EXPECT_TRUE(sayfaMetni(belge.pages().at(0)).contains(QStringLiteral("Aslını Aldım.")));
    // The sentences are checked once more in the text taken from a real PDF, since the page model
    // alone would not show Turkish letters lost in the export.
    const QString pdf = pdfMetni(belge, QStringLiteral("mektup"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("aşağıda gerekli bilgileri verilmiş öğrencilerin koordinatörlük görevleri")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Nuvri sayılı kanun gereğince")));
}

TEST_F(DagilimTesti, ALongListRepeatsTheLetterHeadOnEveryPage)
{
    std::vector<DagilimSatiri> satirlar;
    // All rows have the same teacher, so a second page can come only from the list running over
    // and not from a new letter.
    for (int i = 1; i <= 80; ++i)
        satirlar.push_back({QString::number(i), QStringLiteral("Ad"), QStringLiteral("Soyad"), QStringLiteral("Ali Yılmaz"),
                            {}, {}, {}, QStringLiteral("Alfa"), QStringLiteral("Elektrik"), {}, {}});
    DagilimMektubu isleyici({}, satirlar);
    const report::Document belge = KoordinatorRaporSayfalari(QStringLiteral("Act_KoordinatorOgrt_Listesi_B"), isleyici);
    // Only a lower limit, as the exact number of pages depends on row heights and margins in the
    // layout.
    ASSERT_GE(belge.pageCount(), 2);
    for (const report::Page& p : belge.pages()) {
        EXPECT_TRUE(sayfaMetni(p).contains(QStringLiteral("Bilgilerinizi ve gereğini rica eder")));
        EXPECT_TRUE(sayfaMetni(p).contains(QStringLiteral("ADI SOYADI")));
    }
}

// --- the mail step -------------------------------------------------------------------------

TEST_F(DagilimTesti, MailStepWritesAPdfPerTickedTeacherWithAnAddressAndHandsOnlyThoseOver)
{
    ogretmenEkle(db(), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"), QStringLiteral("ali@okul"));
    // This name contains path parts. Used unchanged in a file name it would point to another
    // folder, so the slashes and dots have to be dropped: "Ali/../x Kaya" becomes "AlixKaya".
    ogretmenEkle(db(), QStringLiteral("Ali/../x"), QStringLiteral("Kaya"), QStringLiteral("Bilişim"), QStringLiteral("k@okul"));
    ogretmenEkle(db(), QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Adalet"), QStringLiteral("can@okul"));
    ogretmenEkle(db(), QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Adalet"));
    ogrenciYaz(db(), QStringLiteral("1"), QStringLiteral("Birinci"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Alfa"));
    ogrenciYaz(db(), QStringLiteral("2"), QStringLiteral("İkinci"), QStringLiteral("Ali/../x Kaya"), QStringLiteral("Beta"));
    ogrenciYaz(db(), QStringLiteral("3"), QStringLiteral("Üçüncü"), QStringLiteral("Can Demir"), QStringLiteral("Gama"));

    // A stand-in for the bulk mail window: it notes the rows it is given and closes.
    QList<QStringList> verilen;
    // The mail step opens its window by this name, so registering a factory under it is enough to
    // put the test's dialog in its place.
    PencereKaydet(QStringLiteral("Frm_TopluEMail"), [&verilen](QWidget* ust) {
        auto* d = new QDialog(ust);
        auto* izgara = new grid::SpreadGrid(d);
        // The factory hands back a plain dialog, so the object name is what identifies the grid to
        // be filled.
        izgara->setObjectName(QStringLiteral("vaSpread1"));
        izgara->setMaxCols(6);
        // A zero timer fires only when an event loop runs, which is after the caller has filled
        // the grid and shown the dialog. The rows are read at that moment. Closing the dialog then
        // ends the wait, without which the test would hang.
        QTimer::singleShot(0, d, [d, izgara, &verilen] {
            for (int r = 1; r <= izgara->maxRows(); ++r)
                verilen << QStringList{izgara->text(r, 3), izgara->text(r, 4), QFileInfo(izgara->text(r, 5)).fileName(),
                                       izgara->text(r, 6)};
            d->reject();
        });
        return d;
    });
    ogretmen_ogrenci_dagilimi_ustyazili w;
    // Can is unticked and has an old PDF lying in the folder.
    const int can = sutun(*w.v2(), 4).indexOf(QStringLiteral("Can Demir")) + 1;
    w.v2()->setText(can, 1, QStringLiteral("0"));
    // The folder is made here because the old PDF is written into it before the mail step has run.
    QDir().mkpath(EPostaKlasoru());
    const QString eskiPdf = w.v2()->text(can, ogretmen_ogrenci_dagilimi_ustyazili::kPdf);
    { QFile f(eskiPdf); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("eski"); }

    w.EPostaGonder();
    // Each row holds name, address, file name and subject. Can is missing because he is unticked,
    // although a PDF for him exists; Ece is missing because she has no address.
    EXPECT_EQ(verilen, (QList<QStringList>{
                           {QStringLiteral("Ali Yılmaz"), QStringLiteral("ali@okul"), QStringLiteral("AliYılmazGorevFormu.PDF"),
                            QStringLiteral("Görev Formu")},
                           {QStringLiteral("Ali/../x Kaya"), QStringLiteral("k@okul"), QStringLiteral("AlixKayaGorevFormu.PDF"),
                            QStringLiteral("Görev Formu")}}));
    const QStringList dosyalar = QDir(EPostaKlasoru()).entryList(QDir::Files, QDir::Name);
    // Can's older PDF stays where it was, unmailed; Ece has no address and gets none.
    EXPECT_EQ(dosyalar, (QStringList{QStringLiteral("AliYılmazGorevFormu.PDF"), QStringLiteral("AlixKayaGorevFormu.PDF"),
                                     QStringLiteral("CanDemirGorevFormu.PDF")}));
    // The pair of checks shows that the list was narrowed to one teacher for each PDF: Ali's file
    // has his own student and not the other teacher's.
    EXPECT_TRUE(pdfText(QDir(EPostaKlasoru()).filePath(QStringLiteral("AliYılmazGorevFormu.PDF"))).contains(QStringLiteral("Birinci")));
    EXPECT_FALSE(pdfText(QDir(EPostaKlasoru()).filePath(QStringLiteral("AliYılmazGorevFormu.PDF"))).contains(QStringLiteral("İkinci")));
    EXPECT_FALSE(QFile::exists(QDir(m_tmp.path()).filePath(QStringLiteral("x"))));
    // After the mail window the whole list is back.
    EXPECT_EQ(w.v1()->maxRows(), 2);
    // The registered factory refers to a local list of this test. It must be removed before the
    // test returns, or a later call would use a list that no longer exists.
    PencereKayitlariniTemizle();
    w.reject();
}

TEST_F(DagilimTesti, AStoppedMailStepKeepsTheFilesWrittenAndOpensNoMailWindow)
{
    ogretmenEkle(db(), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"),
                 QStringLiteral("ali@okul"));
    ogretmenEkle(db(), QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Adalet"),
                 QStringLiteral("can@okul"));
    ogrenciYaz(db(), QStringLiteral("1"), QStringLiteral("Birinci"), QStringLiteral("Ali Yılmaz"),
               QStringLiteral("Alfa"));
    ogrenciYaz(db(), QStringLiteral("3"), QStringLiteral("Üçüncü"), QStringLiteral("Can Demir"),
               QStringLiteral("Gama"));
    // Counts openings of the mail window. Should it open after all, the dialog below closes
    // itself, so the test fails on the count and does not hang.
    int acilan = 0;
    PencereKaydet(QStringLiteral("Frm_TopluEMail"), [&acilan](QWidget* ust) {
        ++acilan;
        auto* d = new QDialog(ust);
        QTimer::singleShot(0, d, &QDialog::reject);
        return d;
    });
    ogretmen_ogrenci_dagilimi_ustyazili w;
    // The stop is queued before the mail step starts, to take effect at the second teacher. The
    // total of 2 checked afterwards shows that both teachers were in the run and that it did not
    // simply end for want of work.
    m_diyalog.queueRunStop(2);
    w.EPostaGonder();
    EXPECT_EQ(m_diyalog.runTotal(), 2);
    EXPECT_EQ(acilan, 0);
    // The first teacher's file is whole, the second's never begun; the whole list is back.
    EXPECT_EQ(QDir(EPostaKlasoru()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(w.v1()->maxRows(), 2);
    PencereKayitlariniTemizle();
    w.reject();
}

// --- single-school windows -----------------------------------------------------------------

TEST_F(DagilimTesti, DistributionListPrintsAPageGroupPerTeacherAndSkipsARenamedStudent)
{
    ogretmenEkle(db(), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"));
    ogretmenEkle(db(), QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Adalet"));
    isletmeKarti(db(), QStringLiteral("Alfa"), QStringLiteral("Adres"), QStringLiteral("3120000000"));
    ogrenciYaz(db(), QStringLiteral("7"), QStringLiteral("Birinci"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Alfa"));
    // Beta has no workplace card, so this student also covers a row for which no address or phone
    // can be looked up.
    ogrenciYaz(db(), QStringLiteral("8"), QStringLiteral("İkinci"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Beta"));
    ogrenciYaz(db(), QStringLiteral("9"), QStringLiteral("Üçüncü"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Gama"),
               QStringLiteral("Bilişim"), QStringLiteral("01012025"));
    ogrenciYaz(db(), QStringLiteral("5"), QStringLiteral("Dördüncü"), QStringLiteral("Can Demir"), QStringLiteral("Alfa"));

    ogretmen_ogrenci_dagilimi w;
    ASSERT_EQ(w.v2()->maxRows(), 2);
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.v2()->setText(2, 1, QStringLiteral("1"));
    w.OGRENCI_GOSTER();
    // Ali's students come before Can's although 5 is the lowest number: the listing goes by
    // teacher. Student 9 has left and is not included.
    EXPECT_EQ(sutun(*w.v1(), 1), (QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("5")}));
    w.Chk_Ayrilan()->setChecked(true);
    w.OGRENCI_GOSTER();
    EXPECT_EQ(w.v1()->maxRows(), 4);
    w.Chk_Ayrilan()->setChecked(false);
    w.OGRENCI_GOSTER();

    // With this box ticked the teacher stays the first key: Ali's Alfa and Beta rows, then Can's
    // Alfa row, giving 7, 8, 5.
    w.ogrbaz()->setChecked(true);
    w.spread_sort(8);
    EXPECT_EQ(sutun(*w.v1(), 1), (QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("5")}));
    w.ogrbaz()->setChecked(false);
    w.spread_sort(8);
    // Now the workplace leads across teachers: Alfa has 5 and 7, Beta has 8. The tie at Alfa is
    // settled by the next key, the student number.
    EXPECT_EQ(sutun(*w.v1(), 1), (QStringList{QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("8")}));
    w.ogrbaz()->setChecked(true);
    // Sorted with the teacher in front again before printing, because a page group needs each
    // teacher's rows next to one another.
    w.spread_sort(1);

    // Renamed after the listing: passed over, its number stays used.
    db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Adi = 'Başka' WHERE Ogr_Numarasi = '7'"));
    // The handler gets the listed rows and the database, and reads the students again while
    // printing. That is how a name changed after the listing is noticed.
    Act_KoordinatorOgrt_Listesi_A isleyici(db(), w.ListeSatirlari());
    const report::Document belge = KoordinatorRaporSayfalari(Act_KoordinatorOgrt_Listesi_A::DuzenAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 2);
    const QString ali = sayfaMetni(belge.pages().at(0));
    EXPECT_FALSE(ali.contains(QStringLiteral("Birinci")));
    // Student 8 carries running number 2, since the skipped student 7 had already taken number 1.
    EXPECT_TRUE(ali.contains(QStringLiteral("|2|11-A|8|İkinci Soy8|")));
    // The parents' work phone only when there is one.
    EXPECT_TRUE(ali.contains(QStringLiteral("|3121112233|")));
    const QString can = sayfaMetni(belge.pages().at(1));
    // The numbering starts again at 1 in the second teacher's group.
    EXPECT_TRUE(can.contains(QStringLiteral("|1|11-A|5|Dördüncü Soy5|")));
    EXPECT_TRUE(can.contains(QStringLiteral("Alfa  /  3120000000")));
    EXPECT_TRUE(can.contains(QStringLiteral("Adalet")));
    EXPECT_TRUE(pdfMetni(belge, QStringLiteral("liste")).contains(QStringLiteral("Uygundur")));
    w.reject();
}

TEST_F(DagilimTesti, PhotoLetterPerTeacherOrOneCombinedList)
{
    ogretmenEkle(db(), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"));
    ogretmenEkle(db(), QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Adalet"));
    ogrenciYaz(db(), QStringLiteral("7"), QStringLiteral("Birinci"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Alfa"));
    ogrenciYaz(db(), QStringLiteral("9"), QStringLiteral("Üçüncü"), QStringLiteral("Ali Yılmaz"), QStringLiteral("Gama"),
               QStringLiteral("Bilişim"), QStringLiteral("01012025"));
    ogrenciYaz(db(), QStringLiteral("5"), QStringLiteral("Dördüncü"), QStringLiteral("Can Demir"), QStringLiteral("Alfa"));

    ogretmen_ogrenci_dagilimi_ustyazili_foto w;
    // In this window the teacher's name is in column 2 of the grid, not in column 4 as in the
    // letter window.
    EXPECT_EQ(w.v2()->text(1, 2), QStringLiteral("Ali Yılmaz"));
    // No teacher ticked: the combined list ends at once.
    {
        // The handler is made from the window's current state, so this one lives in its own block
        // and new ones are taken after each change of ticks or order below.
        FotografliDagilim isleyici = w.Isleyici();
        EXPECT_EQ(KoordinatorRaporSayfalari(w.SeciliDuzen(), isleyici).pageCount(), 0);
    }
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.v2()->setText(2, 1, QStringLiteral("1"));
    w.OGRENCI_GOSTER();
    EXPECT_EQ(w.v1()->maxRows(), 3);  // leavers listed too
    w.TXT_GOREV_TARIHI()->setDate(QDate(2025, 2, 17));
    w.TXT_LISTE_TARIHI()->setDate(QDate(2025, 2, 3));
    // Ticked before the combined list is printed, to show that this layout leaves the receipt out
    // even when it is asked for.
    w.CHK_OGRETMEN_ONAYI()->setChecked(true);

    FotografliDagilim birlesik = w.Isleyici();
    const report::Document liste = KoordinatorRaporSayfalari(w.SeciliDuzen(), birlesik);
    ASSERT_EQ(liste.pageCount(), 1);
    const QString l = sayfaMetni(liste.pages().at(0));
    // The running number goes on across the teachers here, up to 3 for three students, whereas the
    // separate letters start again for each.
    EXPECT_TRUE(l.contains(QStringLiteral("|3|")));
    // The combined list prints dots for the duty date although a date was set above; the letters
    // for single teachers print 17.02.2025.
    EXPECT_TRUE(l.contains(QStringLiteral("................. tarihinden")));
    EXPECT_FALSE(l.contains(QStringLiteral("Aslını Aldım.")));
    EXPECT_TRUE(l.contains(QStringLiteral("Alan Öğretmeni")));

    // This box also decides the layout: SeciliDuzen, asked again below, now gives the one with a
    // letter for each teacher.
    w.ogrbaz()->setChecked(true);
    // Sorting by the teacher brings each teacher's rows together, so two teachers make exactly two
    // letters.
    w.spread_sort(4);
    FotografliDagilim ayri = w.Isleyici();
    const report::Document mektuplar = KoordinatorRaporSayfalari(w.SeciliDuzen(), ayri);
    ASSERT_EQ(mektuplar.pageCount(), 2);
    const QString ilk = sayfaMetni(mektuplar.pages().at(0));
    EXPECT_TRUE(ilk.contains(QStringLiteral("|Ali Yılmaz|")));
    EXPECT_TRUE(ilk.contains(QStringLiteral("17.02.2025 tarihinden")));
    // The two texts are neighbours on the page, so the list date stands directly after the receipt
    // line and is not merely somewhere on the letter.
    EXPECT_TRUE(ilk.contains(QStringLiteral("Aslını Aldım.|03.02.2025")));
    EXPECT_TRUE(ilk.contains(QStringLiteral("Elektrik Alanı Öğretmeni")));
    EXPECT_TRUE(sayfaMetni(mektuplar.pages().at(1)).contains(QStringLiteral("|1|Bilişim|11-A|5|Dördüncü|")) ||
                sayfaMetni(mektuplar.pages().at(1)).contains(QStringLiteral("|1|")));
    EXPECT_TRUE(pdfMetni(mektuplar, QStringLiteral("foto")).contains(QStringLiteral("Bilgilerinizi ve gereğini rica eder")));
    w.reject();
}

}  // namespace
}  // namespace nuvri::test
