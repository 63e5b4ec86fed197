// The workplace and school attendance lists: the filter, the day cells and counts of both lists,
// the legend, the marks file, the pages on the page model and through pdftotext, the PDF per
// workplace through the bulk mail window to the local SMTP server, and the preview's "Mail"
// tool sending one workplace its own pages only.
#include "attendance/lists/IsletmeOkulListesi.h"
#include "attendance/lists/devamsizlik_bildirme_formu1.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PreviewWindow.h"
#include "settings/teachers/OgretmenFoto.h"
#include "tests/attendance/DevamPostaOrtami.h"
#include "tests/attendance/DevamTestOrtami.h"
#include "tests/attendance/ListeTestDestegi.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/office/XlsReadBack.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/IsletmeAdiYazimlari.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Texts from UTF-8 literals.
QStringList L(std::initializer_list<const char*> metinler)
{
    // The literals hold letters such as İ and Ş, which take two bytes in UTF-8; reading them as
    // Latin-1 would split them.
    QStringList m;
    for (const char* t : metinler)
        m << QString::fromUtf8(t);
    return m;
}

// --- the rules ------------------------------------------------------------------------------------

TEST(DevamListesiKurallari, FilterByTheTwoBoxes)
{
    // Three blanks put the X on day 4; the padding gives the row its 31 days.
    const QString kodlu = QStringLiteral("   X").leftJustified(31);
    const QString sifirli(31, u'0');
    const QString bos(31, u' ');
    // The first two flags are the boxes, the other four the expected answers for the four kinds of
    // row checked below.
    struct Durum {
        bool olanlar, olmayanlar;
        bool kodlu, sifirli, bosSatir, satirYok;
    };
    // A row of zeros is the telling case: it counts as "without a code" when the second box is
    // ticked, yet passes with neither box ticked, where a blank row does not.
    const Durum durumlar[] = {
        {true, false, true, false, false, false},   // only those with a code
        {false, true, false, true, true, true},     // only those without
        {true, true, true, true, true, true},       // everyone
        {false, false, true, true, false, false},   // a row that is not blank
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.olanlar << d.olmayanlar);
        EXPECT_EQ(DevamFiltresindenGecer(kodlu, d.olanlar, d.olmayanlar), d.kodlu);
        EXPECT_EQ(DevamFiltresindenGecer(sifirli, d.olanlar, d.olmayanlar), d.sifirli);
        EXPECT_EQ(DevamFiltresindenGecer(bos, d.olanlar, d.olmayanlar), d.bosSatir);
        // A null text stands for a student with no row for the month; in all four cases it is
        // treated like a blank row.
        EXPECT_EQ(DevamFiltresindenGecer(QString(), d.olanlar, d.olmayanlar), d.satirYok);
    }
}

// March 2024 begins on a Friday. Working days are "0" in the calendar; day 5 is a half
// working day ("Y"), weekends "C" and "P".
DevamListesiAyi mart2024(const QString& takvim = QString())
{
    DevamListesiAyi a;
    a.yil = 2024;
    a.ay = 3;
    a.gunSayisi = 31;
    // Empty means "build the usual month". A calendar of 31 blanks is not empty, so it is taken as
    // given and stands for a month without a calendar row.
    if (!takvim.isEmpty()) {
        a.takvim = takvim;
        return a;
    }
    for (int g = 1; g <= 31; ++g) {
        const int h = QDate(2024, 3, g).dayOfWeek();
        // dayOfWeek gives 6 for Saturday and 7 for Sunday. The weekend is tested before day 5,
        // which is a Tuesday in this month and so gets its "Y".
        a.takvim += h == 7 ? u'P' : h == 6 ? u'C' : g == 5 ? u'Y' : u'0';
    }
    return a;
}

// Monday and Tuesday at the workplace.
const QString kDesen = QStringLiteral("1100000");

// Days count from 1 and cells from 0: day 4 is gunler[3].
QString hucre(const DevamGunSatiri& s, int gun)
{
    return s.gunler[static_cast<size_t>(gun - 1)].metin;
}

// One code a day, so a wrong cell points to its code. Day 2 is a Saturday, day 8 has a small "i",
// day 14 an explicit "0"; days 5, 18 and 22 have no code and show what the calendar and the marks
// do alone.
QString gunlerMetni()
{
    return SigortaTestOrtami::gunler({{2, QStringLiteral("X")},
                                      {4, QStringLiteral("X")},
                                      {6, QStringLiteral("R")},
                                      {7, QStringLiteral("Y")},
                                      {8, QStringLiteral("i")},
                                      {11, QStringLiteral("S")},
                                      {12, QStringLiteral("C")},
                                      {13, QStringLiteral("F")},
                                      {14, QStringLiteral("0")},
                                      {15, QStringLiteral("G")},
                                      {19, QStringLiteral("K")},
                                      {20, QStringLiteral("U")}});
}

// Runs one month through five choices of side, half days and deductions. Cells and counts are
// checked apart, because a code can print without being counted: R, İ and S show in the first case
// but add nothing while their switches are off.
TEST(DevamListesiKurallari, WorkplaceListCellsAndCounts)
{
    struct Durum {
        const char* ad;
        DevamTarafi taraf;
        bool yarim;
        DevamDusumleri dusumler;
        QStringList gunler;  // days 2, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 18, 22
        const char* ozurlu;
        const char* ozursuz;
        const char* toplam;
    };
    // With all switches on, R, İ and S make 3 excused, while X, C and the half day Y make 2,5
    // unexcused: 5,5 in all. The two one-sided cases split the same sum: 3 for the workplace days
    // and 2,5 for the school days.
    const Durum durumlar[] = {
        {"both sides, no switches", DevamTarafi::Ikisi, false, {},
         L({"", "D", "", "R", "", "İ", "S", "C", "F", "0", "G", "+", "o"}), "", "2", "2"},
        {"switches and half days", DevamTarafi::Ikisi, true, {true, true, true},
         L({"", "D", "", "R", "Y", "İ", "S", "C", "F", "0", "G", "+", "o"}), "3", "2,5", "5,5"},
        {"only the report switch", DevamTarafi::Ikisi, false, {true, false, false},
         L({"", "D", "", "R", "", "İ", "S", "C", "F", "0", "G", "+", "o"}), "1", "2", "3"},
        {"workplace days", DevamTarafi::Isletme, true, {true, true, true},
         L({"", "D", "", "", "", "", "S", "C", "", "", "", "+", ""}), "1", "2", "3"},
        {"school days", DevamTarafi::Okul, true, {true, true, true},
         L({"", "", "", "R", "Y", "İ", "", "", "F", "0", "G", "", "o"}), "2", "0,5", "2,5"},
    };
    // The order must stay that of the expected cells in the table above, as the two lists are
    // compared position by position.
    const int gunNo[] = {2, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 18, 22};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        DevamListesiSecimi secim;
        secim.taraf = d.taraf;
        secim.yarimGunler = d.yarim;
        secim.isletmeIsareti = QStringLiteral("+");
        // The blanks around the mark are dropped: the cells are expected to hold "o".
        secim.okulIsareti = QStringLiteral(" o ");
        const DevamGunSatiri s = IsletmeListesiGunleri(gunlerMetni(), kDesen, mart2024(), secim, d.dusumler);
        QStringList gorulen;
        for (int g : gunNo)
            gorulen << hucre(s, g);
        EXPECT_EQ(gorulen, d.gunler);
        // The counts are kept as whole numbers of half days and compared as printed: 5 is "2,5"
        // and 0 is an empty text.
        EXPECT_EQ(YarimGunSayisi(s.ozurluYarim), QString::fromUtf8(d.ozurlu));
        EXPECT_EQ(YarimGunSayisi(s.ozursuzYarim), QString::fromUtf8(d.ozursuz));
        EXPECT_EQ(YarimGunSayisi(s.toplamYarim), QString::fromUtf8(d.toplam));
        // Weekends and the half working day are grey; working days are not.
        EXPECT_TRUE(s.gunler[1].gri);
        // Day 5 is a Tuesday, a workplace day, yet it gets no "+" in the table: the half working
        // day is shaded and takes no mark.
        EXPECT_TRUE(s.gunler[4].gri);
        EXPECT_FALSE(s.gunler[3].gri);
    }
}

// Covers the edges of the workplace list: a mark that is itself a code, a month without a
// calendar, a calendar longer than its month and a student without workplace days.
TEST(DevamListesiKurallari, WorkplaceListMarksCalendarAndMonthEnd)
{
    DevamListesiSecimi secim;
    secim.taraf = DevamTarafi::Okul;
    secim.okulIsareti = QStringLiteral("C");

    // A mark that is a counted code is counted: Wed 6 has R, Thu 7 and Fri 8 get the mark.
    const DevamListesiAyi kisa = mart2024(QStringLiteral("PPP00000").leftJustified(31, u'P'));
    // Only days 4 to 8 are working days in this calendar. Monday 4 and Tuesday 5 belong to the
    // workplace, which leaves 6, 7 and 8 for the school side.
    DevamGunSatiri s = IsletmeListesiGunleri(SigortaTestOrtami::gunler({{6, QStringLiteral("R")}}), kDesen, kisa,
                                             secim, {});
    EXPECT_EQ(hucre(s, 6) + hucre(s, 7) + hucre(s, 8), QStringLiteral("RCC"));
    EXPECT_EQ(hucre(s, 4) + hucre(s, 5), QString());  // workplace days
    // The two C marks are the whole count. The R of day 6 prints but is not counted, as no
    // deduction switch is given.
    EXPECT_EQ(YarimGunSayisi(s.ozursuzYarim), QStringLiteral("2"));
    EXPECT_EQ(YarimGunSayisi(s.ozurluYarim), QString());

    // A month without a calendar row: every day grey and empty, nothing counted.
    s = IsletmeListesiGunleri(QStringLiteral("XXXX"), kDesen, mart2024(QString(31, u' ')), secim, {});
    for (const DevamGunHucresi& h : s.gunler) {
        EXPECT_TRUE(h.gri);
        EXPECT_TRUE(h.metin.isEmpty());
    }
    // The text had X on the first four days; without a calendar none of them reaches the total.
    EXPECT_EQ(s.toplamYarim, 0);

    // Days beyond the month stay empty even where the calendar says "0"; a student without a
    // work-day code has no workplace day.
    DevamListesiAyi subat{2024, 2, 29, QString(31, u'0')};
    secim.taraf = DevamTarafi::Ikisi;
    secim.isletmeIsareti = QStringLiteral("+");
    secim.okulIsareti = QStringLiteral("o");
    s = IsletmeListesiGunleri(QString(31, u' '), QStringLiteral("0000000"), subat, secim, {});
    // With no workplace day in the pattern, Thursday 29 February falls to the school side and gets
    // its mark.
    EXPECT_EQ(hucre(s, 29), QStringLiteral("o"));
    EXPECT_EQ(hucre(s, 30), QString());
    // This cell is day 30. Shading follows the calendar, which says "0" here, while the text
    // follows the length of the month, so the cell is empty but not grey.
    EXPECT_FALSE(s.gunler[29].gri);
    secim.taraf = DevamTarafi::Isletme;
    // The same month from the workplace side: no day belongs to it, so neither marks nor codes
    // appear.
    s = IsletmeListesiGunleri(QString(31, u' '), QStringLiteral("0000000"), subat, secim, {});
    for (const DevamGunHucresi& h : s.gunler)
        EXPECT_TRUE(h.metin.isEmpty());
}

// The month list goes by other rules than the workplace list: the X of Saturday 2 prints here, and
// the "0" of day 14 gives way to the school mark.
TEST(DevamListesiKurallari, MonthListCellsAndTotal)
{
    // Not the same days as in the workplace test: 8 is left out, 19 and 20 are added for the codes
    // K and U.
    const int gunNo[] = {2, 4, 5, 6, 7, 11, 12, 13, 14, 15, 18, 19, 20, 22};
    for (const bool yarim : {false, true}) {
        SCOPED_TRACE(yarim);
        DevamListesiSecimi secim;
        secim.taraf = DevamTarafi::Ikisi;
        secim.yarimGunler = yarim;
        secim.isletmeIsareti = QStringLiteral("+");
        secim.okulIsareti = QStringLiteral("o");
        // This function takes no deductions, so it has a total and no split into excused and
        // unexcused.
        const DevamGunSatiri s = AyListesiGunleri(gunlerMetni(), kDesen, mart2024(), secim);
        QStringList gorulen;
        for (int g : gunNo)
            gorulen << hucre(s, g);
        // Codes print on non-working days too, marks only on working days; "0" keeps the mark,
        // "G" empties the cell; nothing is shaded.
        EXPECT_EQ(gorulen, (L({"D", "D", "", "R", yarim ? "Y" : "", "S", "C", "F", "o", "", "+", "K", "U", "o"})));
        // The half-day box adds just the Y of day 7: 7 becomes 7,5.
        EXPECT_EQ(YarimGunSayisi(s.toplamYarim), yarim ? QStringLiteral("7,5") : QStringLiteral("7"));
        EXPECT_EQ(s.ozurluYarim + s.ozursuzYarim, 0);
        for (const DevamGunHucresi& h : s.gunler)
            EXPECT_FALSE(h.gri);
    }
    // The school side leaves workplace days empty; no calendar row gives codes but no marks.
    DevamListesiSecimi okul;
    okul.taraf = DevamTarafi::Okul;
    okul.okulIsareti = QStringLiteral("o");
    const DevamGunSatiri s = AyListesiGunleri(gunlerMetni(), kDesen, mart2024(QString(31, u' ')), okul);
    // Day 4 is a workplace day, so its X is hidden; days 14 and 22 would show the mark but have no
    // calendar. The R of day 6 is all that remains.
    EXPECT_EQ(hucre(s, 4) + hucre(s, 6) + hucre(s, 14) + hucre(s, 22), QStringLiteral("R"));
}

TEST(DevamListesiKurallari, HalfDayCountsAndLegend)
{
    // Zero prints as nothing, so a student without absence has empty count cells instead of a "0".
    EXPECT_EQ(YarimGunSayisi(0), QString());
    EXPECT_EQ(YarimGunSayisi(1), QStringLiteral("0,5"));
    EXPECT_EQ(YarimGunSayisi(4), QStringLiteral("2"));
    // Five half days are two and a half days, written with a decimal comma.
    EXPECT_EQ(YarimGunSayisi(5), QStringLiteral("2,5"));

    const QString sade = QStringLiteral("R: RAPOR  Y: YARIM  İ: İZİNLİ   D: DEVAMSIZ   S: SEVK   F: FAALİYET");
    EXPECT_EQ(DevamListesiAciklamasi(QString(), QString()), sade);
    // The workplace mark decides for both: when it is blank, the school mark is left out of the
    // legend as well.
    EXPECT_EQ(DevamListesiAciklamasi(QStringLiteral(" "), QStringLiteral("o")), sade);  // only a school mark
    EXPECT_EQ(DevamListesiAciklamasi(QStringLiteral("+"), QStringLiteral("o")),
              sade + QStringLiteral("  +: İŞLETME  o: OKUL"));
}

// --- on the school ----------------------------------------------------------------------------------

class IsletmeOkulListesiTesti : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        // March 2024 (position 7) with "0" on its working days, as the calendar window writes it.
        QString takvim;
        for (int g = 1; g <= 31; ++g) {
            const int h = QDate(2024, 3, g).dayOfWeek();
            // Simpler than mart2024: both weekend days are "P" and Tuesday 5 is a full working
            // day.
            takvim += h >= 6 ? u'P' : u'0';
        }
        // The windows under test take the calendar from this shared table. March is position 7
        // when September counts as 1.
        donemAyTablosu().gTakvimTatil[7] = takvim;
        // ogrenci() gives this code to the students it adds, so their workplace days are Monday
        // and Tuesday.
        isletmeGunuEkle(QStringLiteral("PS"), kDesen);
    }

    // Adds a student of one workplace and teacher and returns the definition, which toplamYaz
    // needs for the number and name. The teacher's surname is Kaya throughout; the default teacher
    // is therefore "Ali Kaya".
    OgrenciTanimi ogrenci(const QString& no, const QString& adi, const QString& isyeri,
                          const QString& ogretmen = QStringLiteral("Ali"))
    {
        OgrenciTanimi o = kisi(no, adi, QStringLiteral("Işık"), QStringLiteral("1000000000") + no.right(1));
        o.isyeri = isyeri;
        o.gunKodu = QStringLiteral("PS");
        ogrenciEkle(o);
        // noktasiz gives the number in the form in which it is stored; without it the WHERE could
        // match no row, and the student would be left without a teacher.
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Ogretmen_Adi = ?, Ogr_Ogretmen_Soyadi = 'Kaya' "
                           "WHERE Ogr_Numarasi = ?"),
            {ogretmen, noktasiz(no)});
        return o;
    }
    // Adds the workplace's own record. A student refers to it by the name alone, through isyeri,
    // so the two spellings decide whether they meet.
    void isletme(const QString& ad, const QString& tel, const QString& eposta)
    {
        sql(QStringLiteral("INSERT INTO isletme_bilgisi (K_Adi, K_Telefon, K_EMail) VALUES (?, ?, ?)"), {ad, tel, eposta});
    }
    // devamYaz makes the row for March 2024 first, as the update can change only a row that
    // exists. The text is padded to 31 so that a character's position is its day: "  S" is an S on
    // day 3.
    void toplamYaz(const OgrenciTanimi& o, const QString& gunler)
    {
        devamYaz(o, 2024, 3, QString(), QString());
        sql(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET d_toplam_devamsizlik = ? WHERE D_OgrNo = ? AND D_Yil = '2024' "
                           "AND D_Ay_Kod = '3'"),
            {gunler.leftJustified(31, u' '), noktasiz(o.no)});
    }

    // Two workplaces of teacher Ali Kaya: ALFA with Ali (X on Monday 4) and Can (no row), BETA
    // with Efe (R on Wednesday 6) and Gül, who left in February.
    void okul()
    {
        // The slash in this name matters: a file named after the workplace must not end up in a
        // subfolder.
        isletme(QStringLiteral("ALFA/İNŞAAT"), QStringLiteral("0312 111 11 11"), QStringLiteral("alfa@firma.com.tr"));
        isletme(QStringLiteral("BETA MAKİNA"), QStringLiteral("0312 222 22 22"), QStringLiteral("beta@firma.com.tr"));
        toplamYaz(ogrenci(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("ALFA/İNŞAAT")),
                  SigortaTestOrtami::gunler({{4, QStringLiteral("X")}}));
        // No attendance row at all, so Can appears only in lists that take students without
        // absence.
        ogrenci(QStringLiteral("102"), QStringLiteral("Can"), QStringLiteral("ALFA/İNŞAAT"));
        toplamYaz(ogrenci(QStringLiteral("103"), QStringLiteral("Efe"), QStringLiteral("BETA MAKİNA")),
                  SigortaTestOrtami::gunler({{6, QStringLiteral("R")}}));
        OgrenciTanimi gul = ogrenci(QStringLiteral("104"), QStringLiteral("Gül"), QStringLiteral("BETA MAKİNA"));
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_calistigi_isden_ayrilis_tarihi = '15022024' "
                           "WHERE Ogr_Numarasi = ?"),
            {noktasiz(gul.no)});
        // Gül's X on 1 March would put her on the lists if her exit on 15 February did not keep
        // her off.
        toplamYaz(gul, QStringLiteral("X"));
        // A teacher without a name lists no workplace.
        OgrenciTanimi adsiz = kisi(QStringLiteral("105"), QStringLiteral("Nur"), QStringLiteral("Er"),
                                   QStringLiteral("10000000005"));
        // He is not added through ogrenci(), so no teacher is written for him and DELTA must not
        // come up.
        adsiz.isyeri = QStringLiteral("DELTA");
        ogrenciEkle(adsiz);
    }
};

// The marks live in a small text file: the workplace mark on the first line, the school mark on
// the second. The test follows it from creation through closing without saving to saving, then
// feeds the reader files in other shapes.
TEST_F(IsletmeOkulListesiTesti, MarksFileIsCreatedEmptyRoundTripsAndIsSavedOnlyByTheExit)
{
    const QString dosya = DevamIsaretDosyasi();
    // Without this check, a file left from before would hide whether the window creates it.
    ASSERT_FALSE(QFile::exists(dosya));
    {
        devamsizlik_bildirme_formu1 w;
        EXPECT_TRUE(w.TXT_ISARET()->text().isEmpty());
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Opening the window is enough to write two empty lines; nothing has been typed yet.
        EXPECT_EQ(f.readAll(), QByteArray("\r\n\r\n"));
        w.TXT_ISARET()->setText(QStringLiteral("+"));
        w.TXT_ISARET_O()->setText(QStringLiteral("Ö"));
        w.reject();  // the title bar's close: the file stays as it was
    }
    // Read through the function, not a window, so what is checked is the file and not a field's
    // text.
    EXPECT_EQ(DevamIsaretleriOku().isletme, QString());
    {
        devamsizlik_bildirme_formu1 w;
        w.TXT_ISARET()->setText(QStringLiteral("+"));
        w.TXT_ISARET_O()->setText(QStringLiteral("Ö"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the marks are saved while the window
        // still exists. Escape saves; reject() above did not.
        QApplication::sendEvent(&w, &esc);
    }
    DevamIsaretleri i = DevamIsaretleriOku();
    EXPECT_EQ(i.isletme, QStringLiteral("+"));
    EXPECT_EQ(i.okul, QStringLiteral("Ö"));
    devamsizlik_bildirme_formu1 w;
    EXPECT_EQ(w.TXT_ISARET()->text(), QStringLiteral("+"));
    EXPECT_EQ(w.TXT_ISARET_O()->text(), QStringLiteral("Ö"));
    w.reject();

    // A file of one line, with blanks: the marks are trimmed and the school mark is empty.
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The line ends with a bare line feed, unlike the two-character ends the window writes; both
    // must be read.
    f.write(" * \n");
    f.close();
    i = DevamIsaretleriOku();
    EXPECT_EQ(i.isletme, QStringLiteral("*"));
    EXPECT_EQ(i.okul, QString());

    // A file carried over from the old program, in Windows-1254, keeps its Turkish marks; one in
    // UTF-8 (with or without the byte-order mark) reads as it is.
    const struct {
        QByteArray icerik;
        const char* isletme;
        const char* okul;
    } dosyalar[] = {
        {QByteArray("\xDE\r\n\xF0\r\n"), "Ş", "ğ"},
        {QByteArray("\xC7 \r\n\xDD\r\n"), "Ç", "İ"},
        {QByteArray("\xC5\x9E\r\n\xC4\x9F\r\n"), "Ş", "ğ"},
        {QByteArray("\xEF\xBB\xBF\xC3\x96\r\n+\r\n"), "Ö", "+"},
    };
    // The byte DE before a line end is not valid UTF-8 but is Ş in Windows-1254; C5 9E is the same
    // letter in UTF-8. Both must give the same mark.
    for (const auto& d : dosyalar) {
        SCOPED_TRACE(d.icerik.toHex().toStdString());
        // Opening for writing empties the file, so no bytes of the case before remain; it must be
        // closed again before the reader opens it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.icerik);
        f.close();
        i = DevamIsaretleriOku();
        EXPECT_EQ(i.isletme, QString::fromUtf8(d.isletme));
        EXPECT_EQ(i.okul, QString::fromUtf8(d.okul));
    }
}

// Follows the list by workplace from the teachers' grid to the workplaces' grid, the document and
// the PDF. Each stage takes its rows from the one before, so a failure early on explains those
// after it.
TEST_F(IsletmeOkulListesiTesti, ListByWorkplaceGivesEachWorkplaceItsPagesOnThePageModelAndInThePdf)
{
    okul();
    // A second teacher at ALFA: the workplace is still listed once.
    ogrenci(QStringLiteral("108"), QStringLiteral("Zeki"), QStringLiteral("ALFA/İNŞAAT"), QStringLiteral("Veli"));
    devamsizlik_bildirme_formu1 w;
    // The empty first name comes from the student who has no teacher.
    EXPECT_EQ(sutun(*w.spr_koordinatorOgr(), 2), (L({"", "Ali", "Veli"})));
    // The teachers are all ticked when the window opens.
    EXPECT_EQ(sutun(*w.spr_koordinatorOgr(), 1), (L({"1", "1", "1"})));
    EXPECT_EQ(w.LBL_YIL_AY()->text(), QStringLiteral("2024/Mart"));

    // No teacher ticked: told, nothing listed.
    w.findChild<QCheckBox*>(QStringLiteral("picSelect4"))->click();
    // The click took the ticks off, because they were all on; the second click below puts them
    // back.
    w.IsletmeleriGoster();
    EXPECT_EQ(w.v3()->maxRows(), 0);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, QStringLiteral("Lütfen en az bir öğretmen seçiniz."));
    w.findChild<QCheckBox*>(QStringLiteral("picSelect4"))->click();
    w.IsletmeleriGoster();
    // DELTA is missing even with the nameless teacher ticked, and ALFA stands once although both
    // Ali and Veli have students there.
    ASSERT_EQ(sutun(*w.v3(), 2), (QStringList{QStringLiteral("ALFA/İNŞAAT"), QStringLiteral("BETA MAKİNA")}));
    EXPECT_EQ(w.v3()->text(1, 3), QStringLiteral("0312 111 11 11"));
    EXPECT_EQ(w.v3()->text(2, 4), QStringLiteral("beta@firma.com.tr"));
    // Column 5 holds the path of the workplace's PDF, which the mail run later writes and
    // attaches.
    EXPECT_EQ(w.v3()->text(1, 5), IsletmePdfYolu(QStringLiteral("ALFA/İNŞAAT")));

    w.TXT_ISARET()->setText(QStringLiteral("+"));
    w.TXT_ISARET_O()->setText(QStringLiteral("o"));
    // Option 2 is the list by workplace; it must be chosen before ListeAl.
    w.Option(2)->setChecked(true);
    const QList<report::Document> gosterilen = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(gosterilen.size(), 1);
    const report::Document& d = gosterilen.first();
    ASSERT_EQ(d.pageCount(), 2);
    // Can has no row and Gül had left: one student a workplace, numbered from 1.
    EXPECT_EQ(metinler(d, "isletmeadi"), (QStringList{QStringLiteral("ALFA/İNŞAAT"), QStringLiteral("BETA MAKİNA")}));
    EXPECT_EQ(metinler(d, "telefon"), (QStringList{QStringLiteral("0312 111 11 11"), QStringLiteral("0312 222 22 22")}));
    // The serial restarts with each workplace: 1 and 1, not 1 and 2.
    EXPECT_EQ(metinler(d, "Field41"), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(metinler(d, "Field42"), (QStringList{QStringLiteral("101"), QStringLiteral("103")}));
    EXPECT_EQ(metinler(d, "Field43"), (QStringList{QStringLiteral("Ali Işık"), QStringLiteral("Efe Işık")}));
    // A day's field is the day plus 45, so Monday 4 is Field49. Ali's X prints as "D"; Efe has no
    // code there and shows the workplace mark.
    EXPECT_EQ(metinler(d, "Field49"), (QStringList{QStringLiteral("D"), QStringLiteral("+")}));  // Monday 4
    EXPECT_EQ(metinler(d, "Field51"), (QStringList{QStringLiteral("o"), QStringLiteral("R")}));  // Wednesday 6
    EXPECT_EQ(metinler(d, "FLD_OZRS1"), (QStringList{QStringLiteral("1"), QString()}));
    EXPECT_EQ(metinler(d, "FLD_OZR1"), (QStringList{QString(), QString()}));  // no report deduction
    // Field77 is the total. Efe's R is not counted without the report deduction, so his total is
    // empty as well.
    EXPECT_EQ(metinler(d, "Field77"), (QStringList{QStringLiteral("1"), QString()}));
    const report::Page& ilk = d.page(0);
    EXPECT_EQ(ilk.find(QStringLiteral("Field47"))->backColor, QColor(224, 224, 224));  // Saturday 2
    EXPECT_EQ(ilk.find(QStringLiteral("Field49"))->backColor, QColor(Qt::white));
    EXPECT_EQ(ilk.find(QStringLiteral("ay"))->text, QStringLiteral("2024/Mart"));
    EXPECT_EQ(ilk.find(QStringLiteral("donem"))->text, QStringLiteral("2023-2024 ÖĞRETİM YILI"));
    EXPECT_EQ(ilk.find(QStringLiteral("baslik"))->text, DevamListesiBasligi(DevamTarafi::Ikisi));
    EXPECT_TRUE(ilk.find(QStringLiteral("baslik"))->text.endsWith(
        QStringLiteral(" ÖĞRENCİLERİNİN AYLIK TOPLU DEVAM-DEVAMSIZLIKLARINI BİLDİRME FORMU")));
    EXPECT_EQ(ilk.find(QStringLiteral("Label9"))->text,
              DevamListesiAciklamasi(QStringLiteral("+"), QStringLiteral("o")));
    // ListeAl leaves the students it printed in this grid too, in the same order.
    EXPECT_EQ(sutun(*w.SPR_OGRENCI(), 1), (QStringList{QStringLiteral("101"), QStringLiteral("103")}));

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(report::writePdf(d, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca : {"AYLIK TOPLU DEVAM-DEVAMSIZLIKLARINI BİLDİRME FORMU", "ALFA/İNŞAAT", "BETA MAKİNA",
                              "Ali Işık", "Efe Işık", "Özürsüz", "Koordinatör Müdür Yardımcısı", "+: İŞLETME"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;

    // Only those without absence: ALFA's students without a row.
    w.Check1()->setChecked(false);
    // Swapping the two boxes turns the filter round: Ali, who has an X, drops out, and those
    // without a row come in.
    w.Check2()->setChecked(true);
    // value(0) gives an empty document when no preview was shown, so the comparison fails instead
    // of reading past the end. BETA adds nobody: Efe has a code and Gül has left.
    EXPECT_EQ(metinler(GosterilenOnizlemeler([&] { w.ListeAl(); }).value(0), "Field43"),
              (L({"Can Işık", "Zeki Işık"})));
}

// A student's copy of the workplace typed in another letter case names the recorded workplace:
// the teacher's workplaces list it once, with the record's phone, and its list by either
// spelling takes both students; "INCE USTA" is not "İNCE USTA".
TEST_F(IsletmeOkulListesiTesti, AWorkplaceTypedInAnotherLetterCaseIsListedOnceWithAllItsStudents)
{
    // kayitli is the name in the workplace's record, yazilan the way a student's copy has it.
    struct Isletme {
        QString kayitli, yazilan, telefon;
        QStringList numaralar;
    };
    QList<Isletme> isletmeler;
    // The number also makes the telephones: each workplace takes two students, so the phones end
    // in 110, 112 and 114 and show which record was found.
    int no = 110;
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari) {
        Isletme i{QString::fromUtf8(y.kayitli),
                  QString::fromUtf8(y.yazilan),
                  QStringLiteral("0312 %1").arg(no),
                  {}};
        isletme(i.kayitli, i.telefon, QString());
        // One student has the recorded spelling, the other the typed one with a blank at its end;
        // both must lead to the same workplace.
        for (const QString& ad : {i.kayitli, i.yazilan + u' '}) {
            i.numaralar << QString::number(++no);
            ogrenci(i.numaralar.back(), QStringLiteral("Öğr"), ad);
        }
        isletmeler << i;
    }
    // This record has a telephone, but the student added next spells the name with the other
    // letter I, so the two must not be joined.
    isletme(QString::fromUtf8(kBaskaIsletme.kayitli), QStringLiteral("0312 999"), QString());
    ogrenci(QString::number(++no), QStringLiteral("Başka"),
            QString::fromUtf8(kBaskaIsletme.yazilan));

    // Names are compared in Turkish capitals, so the test does not depend on which spelling the
    // list keeps.
    QStringList listelenen;
    for (const DevamIsletmesi& i : OgretmenIsletmeleri(QStringLiteral("Ali Kaya")))
        listelenen << TurkceBuyukHarf(i.ad) + u'|' + i.telefon;
    EXPECT_EQ(listelenen,
              (L({"INCE USTA|", "IŞIK|0312 114", "İPEK HALI|0312 112", "YILDIZ OTO|0312 110"})));

    DevamListesiSecimi secim;
    // None of these students has an attendance row, so they are found only as students without
    // absence.
    secim.olmayanlar = true;
    for (const Isletme& i : isletmeler)
        for (const QString& ad : {i.kayitli, i.yazilan}) {
            SCOPED_TRACE(ad.toStdString());
            QStringList numaralar;
            for (const IsletmeListesiOgrencisi& o :
                 IsletmeListesiOgrencileri({DevamIsletmesi{true, ad, {}, {}, {}}}, secim))
                numaralar << o.numara.trimmed();
            // Both spellings must give both students, in the order of their numbers.
            EXPECT_EQ(numaralar, i.numaralar);
        }
    // The recorded "İNCE USTA" has no student of its own, so its list is empty and does not borrow
    // the one of "INCE USTA".
    EXPECT_TRUE(
        IsletmeListesiOgrencileri(
            {DevamIsletmesi{true, QString::fromUtf8(kBaskaIsletme.kayitli), {}, {}, {}}}, secim)
            .isEmpty());
}

// The month list starts from the attendance rows, not from workplaces, so no workplace is listed
// or ticked before ListeAl.
TEST_F(IsletmeOkulListesiTesti, ListOfTheMonthPrintsEveryRowOfTheMonth)
{
    okul();
    // A row whose student is gone keeps an empty class.
    OgrenciTanimi eski = kisi(QStringLiteral("99"), QStringLiteral("Eski"), QStringLiteral("Öğrenci"),
                              QStringLiteral("10000000099"));
    // Only the attendance row is written; ogrenciEkle is not called, so there is no student record
    // to give a class.
    toplamYaz(eski, QStringLiteral("  S"));
    devamsizlik_bildirme_formu1 w;
    w.Option(5)->setChecked(true);
    w.chk_yarim_faaliyet()->setChecked(true);
    const QList<report::Document> gosterilen = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(gosterilen.size(), 1);
    const report::Document& d = gosterilen.first();
    // Three rows numbered in one run: Can has no row for the month, and Gül, though she has one,
    // left before it.
    EXPECT_EQ(metinler(d, "fldSira"), (L({"1", "2", "3"})));
    // The numbers sort by value: as text, "99" would come last.
    EXPECT_EQ(metinler(d, "fldNo"), (L({"99", "101", "103"})));
    EXPECT_EQ(metinler(d, "fldAdSoyad"), (L({"Eski Öğrenci", "Ali Işık", "Efe Işık"})));
    EXPECT_EQ(metinler(d, "fldSinif"), (L({"", "11-A", "11-A"})));
    // Field48 is Sunday 3: the S prints although it is no working day, and the others get no mark
    // there.
    EXPECT_EQ(metinler(d, "Field48"), (L({"S", "", ""})));
    // S, X and R count one day each; this list has no deductions that would leave R out.
    EXPECT_EQ(metinler(d, "Field77"), (L({"1", "1", "1"})));
    EXPECT_EQ(d.page(0).find(QStringLiteral("isletmeadi"))->text, QString());
    // Field47 is Saturday 2, which the workplace list shades grey; here it stays unshaded.
    EXPECT_EQ(d.page(0).find(QStringLiteral("Field47"))->backColor, QColor(Qt::transparent));

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("ay.pdf"));
    ASSERT_TRUE(report::writePdf(d, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca : {"Eski Öğrenci", "Efe Işık", "Tp", "İşletmenin Adı"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
    // The heading of the unexcused column must be gone too, as this list prints a single total.
    EXPECT_FALSE(metin.contains(QStringLiteral("Özürsüz")));
}

// --- mail -----------------------------------------------------------------------------------------------

using IsletmeOkulPostaTesti = DevamPostaOrtami<IsletmeOkulListesiTesti>;

// Runs the bulk mail from the ticked workplaces to the messages the server received. Files of an
// earlier run lie in the folder beforehand, to tell a file written now from one that was merely
// found.
TEST_F(IsletmeOkulPostaTesti, EachTickedWorkplaceGetsItsOwnPdfAndOnlyThisRunsFilesAreOffered)
{
    okul();
    isletme(QStringLiteral("GAMA"), QString(), QStringLiteral("gama@firma.com.tr"));
    // Tan has no attendance row; GAMA is here for its old file and its missing tick.
    ogrenci(QStringLiteral("106"), QStringLiteral("Tan"), QStringLiteral("GAMA"));
    ASSERT_FALSE(QDir(EPostaKlasoru()).exists());

    devamsizlik_bildirme_formu1 w;
    w.IsletmeleriGoster();
    ASSERT_EQ(sutun(*w.v3(), 2), (L({"ALFA/İNŞAAT", "BETA MAKİNA", "GAMA"})));
    // An earlier run's files: BETA's is replaced, GAMA's (unticked now) is not offered.
    ASSERT_TRUE(QDir().mkpath(EPostaKlasoru()));
    // The old files go to the very paths the grid shows for BETA and GAMA. Each is closed when its
    // QFile goes out of scope, before the run starts.
    for (int r : {2, 3}) {
        QFile eski(w.v3()->text(r, 5));
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly)) << w.v3()->text(r, 5).toStdString();
        eski.write("eski");
    }
    w.v3()->setText(3, 1, QStringLiteral("0"));

    QStringList satirlar;
    // Must come before EPostaGonder; the rows it collects are in satirlar once that call has
    // returned.
    HepsiniGonder(satirlar);
    w.EPostaGonder();

    EXPECT_EQ(satirlar, (L({"ALFA/İNŞAAT|alfa@firma.com.tr|Devam Bildirim Formu",
                                     "BETA MAKİNA|beta@firma.com.tr|Devam Bildirim Formu"})));
    const QList<QJsonObject> gelen = gelenler();
    ASSERT_EQ(gelen.size(), 2);
    QStringList alicilar;
    for (const QJsonObject& g : gelen) {
        alicilar << g[u"rcpt_tos"].toArray().first().toString();
        const QJsonArray ekler = g[u"attachments"].toArray();
        ASSERT_EQ(ekler.size(), 1);
        // A PDF begins with "%PDF". The old BETA file held "eski", so this also shows that it was
        // replaced before sending.
        EXPECT_TRUE(QByteArray::fromBase64(ekler[0][u"data"].toString().toLatin1()).startsWith("%PDF"));
    }
    EXPECT_EQ(alicilar, (L({"alfa@firma.com.tr", "beta@firma.com.tr"})));

    // The files lie inside "e_mail" and hold their own workplace's students only.
    const QString alfa = w.v3()->text(1, 5);
    // With the slash of "ALFA/İNŞAAT" left in the file name, the folder here would be one level
    // deeper.
    EXPECT_EQ(QFileInfo(alfa).absolutePath(), QFileInfo(EPostaKlasoru()).absoluteFilePath());
    const QString alfaMetni = pdfText(alfa);
    EXPECT_TRUE(alfaMetni.contains(QStringLiteral("Ali Işık")));
    EXPECT_FALSE(alfaMetni.contains(QStringLiteral("Efe Işık")));
    EXPECT_TRUE(pdfText(w.v3()->text(2, 5)).contains(QStringLiteral("Efe Işık")));
    QFile gama(w.v3()->text(3, 5));
    ASSERT_TRUE(gama.open(QIODevice::ReadOnly));
    // The unticked workplace's file is neither sent nor touched: its old content is still there.
    EXPECT_EQ(gama.readAll(), QByteArray("eski"));
}

// Uses the preview's mail tool on two pages of one document: the first workplace has no usable
// address and must be refused, the other must get its own students and nobody else's.
TEST_F(IsletmeOkulPostaTesti, MailToolSendsTheWorkplaceInViewOnlyItsOwnPages)
{
    okul();
    // The address field is filled, but "yok" has no @; it must be treated like a missing address.
    isletme(QStringLiteral("ADRESSİZ"), QString(), QStringLiteral("yok"));
    // The X on day 1 gives this workplace a student to list, and so a page in the preview.
    toplamYaz(ogrenci(QStringLiteral("107"), QStringLiteral("Oya"), QStringLiteral("ADRESSİZ")), QStringLiteral("X"));
    devamsizlik_bildirme_formu1 w;
    w.IsletmeleriGoster();
    w.Option(2)->setChecked(true);

    QStringList gorulenler;
    bool yapildi = false;
    QTimer bekci;
    // ListeAl does not return while the preview is open, so the steps inside it run from a timer
    // that fires in the preview's own event loop.
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        auto* p = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget());
        // The preview may not be up yet at the first ticks; the timer then simply tries again 20
        // ms later.
        if (!p || yapildi)
            return;
        // Set before the tool is used: a dialog opened by it could let the timer fire again, and
        // the steps would then run twice.
        yapildi = true;
        QAction* mail = p->tool(27);
        ASSERT_NE(mail, nullptr);
        EXPECT_EQ(mail->text(), QStringLiteral("Mail"));
        for (int s = 0; s < p->document().pageCount(); ++s)
            gorulenler << p->document().page(s).find(QStringLiteral("isletmeadi"))->text;
        p->setCurrentPage(0);  // the workplace without an address
        mail->trigger();
        p->setCurrentPage(2);  // BETA
        mail->trigger();
        // Closing the preview lets ListeAl return and the test go on.
        p->close();
    });
    bekci.start(20);
    w.ListeAl();

    // If no preview had come up, the steps above would never have run; this tells that apart from
    // a mail that failed.
    ASSERT_TRUE(yapildi);
    // The pages follow the workplace names, which is why index 0 is "ADRESSİZ" and index 2 BETA.
    EXPECT_EQ(gorulenler, (L({"ADRESSİZ", "ALFA/İNŞAAT", "BETA MAKİNA"})));
    const auto& mesajlar = m_dialoglar.messages();
    ASSERT_FALSE(mesajlar.isEmpty());
    EXPECT_EQ(mesajlar.first().message.text, QStringLiteral("İşletme Mail Adresi Tanımlanmamış"));
    EXPECT_EQ(mesajlar.first().message.title, QStringLiteral("Mail Gönderilemiyor"));
    // The refusal comes before the work: no workbook is left behind for a workplace that cannot be
    // mailed.
    EXPECT_FALSE(QFile::exists(IsletmeExcelYolu(QStringLiteral("ADRESSİZ"))));

    const QList<QJsonObject> gelen = gelenler();
    // Two uses of the tool, one message: the refused page sent nothing.
    ASSERT_EQ(gelen.size(), 1);
    EXPECT_EQ(gelen[0][u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("beta@firma.com.tr")}));
    EXPECT_EQ(gelen[0][u"subject"].toString(), QStringLiteral("Isletme Devamsizliklari"));
    const QString xls = IsletmeExcelYolu(QStringLiteral("BETA MAKİNA"));
    ASSERT_TRUE(QFile::exists(xls));
    // The cell texts are read from the workbook's shared strings and joined, so one search covers
    // all of them.
    const QString hucreler = xlsSharedStrings(xlsRecords(xls)).join(u'|');
    EXPECT_TRUE(hucreler.contains(QStringLiteral("Efe Işık"))) << hucreler.toStdString();
    // Ali and Oya are on other pages of the same document; their names here would mean the whole
    // list was sent.
    EXPECT_FALSE(hucreler.contains(QStringLiteral("Ali Işık")));
    EXPECT_FALSE(hucreler.contains(QStringLiteral("Oya Işık")));
}

}  // namespace
}  // namespace nuvri::test
