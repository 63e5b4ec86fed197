// The record window's smaller extras: the insurance summary, the bulk age, the address copy,
// and the attendance window and petitions that other parts of the program register by name.
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/OgrenciPencereleri.h"
#include "students/extras/OgrenciListePaneli.h"
#include "students/extras/OgrenciYasi.h"
#include "students/extras/VeliAdresi.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

const QString kTc = QStringLiteral("12345678901");

// Holds what the record window tests share: the months of the school year are filled in before
// each test, and both the month table and the window registrations are emptied after it.
class KayitEkleriTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        okulYiliAylariniDoldur(666.75, 866.85);
    }
    void TearDown() override
    {
        donemAyTablosu().sifirla();
        PencereKayitlariniTemizle();
        OgrenciTesti::TearDown();
    }

    // The student number is written right-aligned in ten characters, eight blanks and then 15,
    // matching the number given to the student in the summary test. The start date is fixed, so
    // rows differ by year, month and workplace.
    static void sgkSatiri(int yil, int ay, const char* isletme, int gun, double aylik,
                          double gunluk)
    {
        ogrenciDb().execute(
            QStringLiteral(
                "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                "ISE_GIRIS_TARIHI, SGK_GUNU, AYLIK_UCRET, GUNLUK_UCRET) "
                "VALUES ('        15', ?, ?, ?, ?, '20240901', ?, ?, ?)"),
            {kTc, yil, ay, QString::fromUtf8(isletme), gun, aylik, gunluk});
    }
    // Reads the six cells of one summary row: year, month number, month name, days, daily wage and
    // monthly pay. Grid rows and columns start at 1.
    static QStringList satir(const grid::SpreadGrid& g, int s)
    {
        QStringList hucreler;
        for (int k = 1; k <= 6; ++k)
            hucreler << g.text(s, k);
        return hucreler;
    }
};

// Stored insurance rows are added up per month for the loaded student. October has two workplaces:
// 10 + 12 = 22 days, 666.75 + 666.75 = 1,333.50 daily and 6,667.50 + 8,001.00 = 14,668.50 monthly.
// The daily wages are summed too, not averaged.
TEST_F(KayitEkleriTesti, PrimOzetiKayitliSatirlarinToplamidir)
{
    ogrenciEkle(
        ogrenci(QStringLiteral("        15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc));
    // Two workplaces in October, one in November, another student's row in October.
    sgkSatiri(2024, 10, "Alfa Yapı", 10, 6667.50, 666.75);
    sgkSatiri(2024, 10, "Beta Ltd", 12, 8001.00, 666.75);
    sgkSatiri(2024, 11, "Beta Ltd", 30, 20002.50, 666.75);
    // This row shares the month and workplace but has another student number and identity number.
    // If it leaked into the sum, October would show 27 days instead of 22.
    ogrenciDb().execute(QStringLiteral(
        "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
        "ISE_GIRIS_TARIHI, SGK_GUNU, AYLIK_UCRET) "
        "VALUES ('        16', '99999999999', 2024, 10, 'Alfa Yapı', '20240901', 5, 1)"));

    ogrenci_bilgi_kayit w;
    const grid::SpreadGrid& g = *kontrol<grid::SpreadGrid>(w, "v1");
    ASSERT_EQ(g.maxRows(), 14);
    // Built with the daily minimum wage and no student.
    EXPECT_EQ(satir(g, 1),
              (QStringList{QStringLiteral("2024"), QStringLiteral("9"), QStringLiteral("Eylül"),
                           QString(), QStringLiteral("666,75"), QString()}));

    yukle(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"));
    // Loading a student clears the wage that the empty window showed for September, since no
    // insurance row is stored for that month.
    EXPECT_EQ(satir(g, 1), (QStringList{QStringLiteral("2024"), QStringLiteral("9"),
                                        QStringLiteral("Eylül"), QString(), QString(), QString()}));
    EXPECT_EQ(satir(g, 2), (QStringList{QStringLiteral("2024"), QStringLiteral("10"),
                                        QStringLiteral("Ekim"), QStringLiteral("22"),
                                        QStringLiteral("1.333,50"), QStringLiteral("14.668,50")}));
    EXPECT_EQ(satir(g, 3), (QStringList{QStringLiteral("2024"), QStringLiteral("11"),
                                        QStringLiteral("Kasım"), QStringLiteral("30"),
                                        QStringLiteral("666,75"), QStringLiteral("20.002,50")}));
    EXPECT_EQ(satir(g, 14).mid(3), (QStringList{QString(), QString(), QString()}));
    // Despite the name of the box, the figure is the total of monthly pay and not of days:
    // 14,668.50 + 20,002.50 = 34,671.00.
    EXPECT_EQ(metin(w, "toplam_prim_gunu"), QStringLiteral("34671,00"));
    // The working month is the one it was.
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 10);
}

// A year is counted only from the day after the birthday: someone born on 16.12.2008 is 15 on
// 16.12.2024 and 16 the next day. The date must be eight digits as day, month, year; other text
// gives an empty age instead of an error.
TEST(OgrenciYasi, DogumGunundeYasHenuzArtmaz)
{
    const struct {
        const char* dogum;
        QDate gun;
        const char* yas;
    } durumlar[] = {
        {"16122008", QDate(2024, 12, 16), "15"},
        {"16122008", QDate(2024, 12, 17), "16"},
        {"16122008", QDate(2024, 6, 1), "15"},
        {"16122008", QDate(2025, 1, 2), "16"},
        {"29022008", QDate(2024, 3, 1), "16"},
        {"16.12.2008", QDate(2024, 12, 17), ""}, // a stored text of another form gives no age
        {"1612200x", QDate(2024, 12, 17), ""},
        {"", QDate(2024, 12, 17), ""},
    };
    for (const auto& d : durumlar) {
        // Names the birth date in a failure message, since all the cases share one assertion.
        SCOPED_TRACE(d.dogum);
        EXPECT_EQ(KayitYasi(QString::fromLatin1(d.dogum), d.gun), QString::fromLatin1(d.yas));
    }
}

// The bulk run prefers the identity register's date, falls back to the school's date, and leaves
// the age alone when neither can be used. The four students cover these cases, and the run date is
// passed in so that the results do not depend on today.
TEST_F(KayitEkleriTesti, TopluYasNufusTarihiniOnceAlirNumaralariDoldurur)
{
    const auto ekle = [](const char* no, const char* adi, const char* nufus, const char* dogum,
                         const char* yas) {
        QVariantMap m =
            ogrenci(QString::fromLatin1(no), QString::fromLatin1(adi), QStringLiteral("Kaya"));
        m.insert(QStringLiteral("ogr_nufus_dogum_tarihi"), QString::fromLatin1(nufus));
        m.insert(QStringLiteral("ogr_dogum_tarihi"), QString::fromLatin1(dogum));
        m.insert(QStringLiteral("ogr_yasi"), QString::fromLatin1(yas));
        ogrenciEkle(m);
    };
    ekle("7", "Ada", "16122008", "01012000", ""); // the identity register's date wins
    ekle("8", "Bora", "", "16122008", "");        // only the school's date
    ekle("9", "Cem", "", "", "33");               // no date: the age stays
    ekle("10", "Deniz", "ab122008", "", "12");    // not a date: the age stays
    // Sorting by name keeps the order Ada, Bora, Cem, Deniz. Sorting by the number would depend on
    // its padding, which is one of the things under test.
    const auto yaslar = [] {
        QStringList l;
        for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
                 "SELECT Ogr_Numarasi, ogr_yasi FROM OgrenciBilgisi ORDER BY Ogr_Adi")))
            l << r.value(0).toString() + u'=' + r.value(1).toString();
        return l;
    };

    const QStringList once = yaslar();
    // With false as its first argument the run reports nothing written, and both ages and numbers
    // must stay as they were.
    EXPECT_FALSE(TopluYasHesapla(false, QDate(2024, 12, 17)).yazildi);
    EXPECT_EQ(yaslar(), once);

    // On the birthday itself Ada and Bora are both 15. Had Ada's school date of 01.01.2000 been
    // used, she would be 24. Cem's 33 and Deniz's 12 are kept, and every number is ten characters
    // wide. The run for the next day moves the first two to 16.
    ASSERT_TRUE(TopluYasHesapla(true, QDate(2024, 12, 16)).yazildi);
    EXPECT_EQ(yaslar(),
              (QStringList{QStringLiteral("         7=15"), QStringLiteral("         8=15"),
                           QStringLiteral("         9=33"), QStringLiteral("        10=12")}));
    ASSERT_TRUE(TopluYasHesapla(true, QDate(2024, 12, 17)).yazildi);
    EXPECT_EQ(yaslar().mid(0, 2),
              (QStringList{QStringLiteral("         7=16"), QStringLiteral("         8=16")}));
}

TEST_F(KayitEkleriTesti, TopluYasPenceresiGosterilenOgrencininYasiniYazar)
{
    // The stored age of 3 is wrong on purpose, so that a change is visible. The birth date is
    // fifteen years and one day back because the age rises only on the day after the birthday; a
    // birthday today would still give 14.
    QVariantMap m =
        ogrenci(QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    // The birthday was yesterday: fifteen today.
    m.insert(QStringLiteral("ogr_nufus_dogum_tarihi"),
             QDate::currentDate().addYears(-15).addDays(-1).toString(QStringLiteral("ddMMyyyy")));
    m.insert(QStringLiteral("ogr_yasi"), QStringLiteral("3"));
    ogrenciEkle(m);

    ogrenci_bilgi_kayit w;
    // Children of a window that is not shown never count as visible, so the window has to be shown
    // for the isVisible() checks on the panel to mean anything.
    w.show();
    yukle(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"));
    EXPECT_EQ(metin(w, "wogrenci_yasi"), QStringLiteral("3"));
    kontrol<QPushButton>(w, "cmdYasHesapla")->click();
    auto* panel = kontrol<QGroupBox>(w, "Frame5");
    ASSERT_TRUE(panel->isVisible());
    const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(metin(w, "gunun_tarihi"), bugun);
    yaz(w, "gunun_tarihi", QStringLiteral("01.01.2000")); // a typed date is not used
    // The typed date lies before the birth date and could not lead to 15. The run therefore uses
    // the current day, puts it back into the box, closes the panel and updates both age boxes
    // without the student being loaded again.
    kontrol<QPushButton>(w, "basla")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(metin(w, "gunun_tarihi"), bugun);
    EXPECT_EQ(metin(w, "wogrenci_yasi"), QStringLiteral("15"));
    EXPECT_EQ(metin(w, "prim_yas"), QStringLiteral("15"));
    // The student was given the number as plain 15; after the run it is stored padded to ten
    // characters.
    EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_Numarasi FROM OgrenciBilgisi")).toString(),
              QStringLiteral("        15"));
}

// The two summary lines are swapped on their way to the parent's address: the second becomes the
// first. Without a usable summary, the detailed fields are joined with their short labels and cut
// into two lines.
TEST(VeliAdresi, OzetAdresCaprazTasinirAyrintilar40KarakterdeBolunur)
{
    OgrenciAdresKutulari k;
    k.adres1 = QStringLiteral("Kat 3 Daire 5");
    k.adres2 = QStringLiteral("Gül Sk. No 12");
    EXPECT_EQ(VeliAdresiOlustur(k),
              std::make_pair(QStringLiteral("Gül Sk. No 12"), QStringLiteral("Kat 3 Daire 5")));

    // Detailed fields of 52 characters: 40 on the first line, 12 on the second.
    k = OgrenciAdresKutulari{};
    k.cadde = QStringLiteral("Cumhuriyet");
    k.sokak = QStringLiteral("Lale");
    k.disKapi = QStringLiteral("12");
    k.icKapi = QStringLiteral("3");
    k.semt = QStringLiteral("Kızılay");
    k.il = QStringLiteral("Muş");
    // The cut falls at 40 characters regardless of words. Here the first line ends in "Smt" and
    // the second is ":Kızılay Muş", 12 characters long. The province is added without a label.
    const QString tam = QStringLiteral("Cd:Cumhuriyet Sk:Lale DKNo:12 İKNo:3 Smt:Kızılay Muş");
    ASSERT_EQ(tam.size(), 52);
    EXPECT_EQ(VeliAdresiOlustur(k), std::make_pair(tam.left(40), tam.mid(40)));
    EXPECT_EQ(tam.mid(40).size(), 12);

    // A summary too short to stand alone opens the detailed address.
    k = OgrenciAdresKutulari{};
    // Three characters are not enough for a summary, so "A-5" is put in front of the district,
    // which has no label either. The result is short enough to leave the second line empty.
    k.adres2 = QStringLiteral("A-5");
    k.ilce = QStringLiteral("Çankaya");
    EXPECT_EQ(VeliAdresiOlustur(k), std::make_pair(QStringLiteral("A-5 Çankaya"), QString()));
    EXPECT_EQ(VeliAdresiOlustur({}), std::make_pair(QString(), QString()));
}

// No student is loaded here: the button works from the text in the boxes alone, and shows the same
// swap as the direct call.
TEST_F(KayitEkleriTesti, AdresDugmesiVeliAdresiniDoldurur)
{
    ogrenci_bilgi_kayit w;
    yaz(w, "wogrenci_adresi1", QStringLiteral("Kat 3 Daire 5"));
    yaz(w, "wogrenci_adresi2", QStringLiteral("Gül Sk. No 12"));
    kontrol<QPushButton>(w, "cmdAdresGetir")->click();
    EXPECT_EQ(metin(w, "wogrenci_veli_adresi1"), QStringLiteral("Gül Sk. No 12"));
    EXPECT_EQ(metin(w, "wogrenci_veli_adresi2"), QStringLiteral("Kat 3 Daire 5"));
}

// A stand-in for a window of the attendance part: it notes what it read from its owner, the
// record window, and closes at once.
struct Vekil {
    int acilis = 0;
    QStringList okunan;
};

// Registers a fake window under the given name. The box names are copied into the opener but the
// Vekil is held by reference, so it must outlive every opening of that window.
void vekilKaydet(const QString& ad, Vekil& vekil, const QStringList& kutular)
{
    PencereKaydet(ad, [&vekil, kutular](QWidget* ust) {
        auto* d = new QDialog(ust);
        ++vekil.acilis;
        // Clearing first means that the list describes only the latest opening, while the counter
        // keeps adding up.
        vekil.okunan.clear();
        for (const QString& k : kutular) {
            // A name is tried as a line edit first and then as a combo box. A box that is not
            // found leaves a marker with its name, so a renamed control fails with a readable
            // difference and the positions in the list do not shift.
            if (auto* kutu = ust->findChild<QLineEdit*>(k))
                vekil.okunan << kutu->text();
            else if (auto* liste = ust->findChild<QComboBox*>(k))
                vekil.okunan << liste->currentText();
            else
                vekil.okunan << QStringLiteral("<yok:") + k + u'>';
        }
        // The zero timer fires once an event loop runs, so a dialog opened modally closes itself
        // instead of blocking the test. Tying it to the dialog cancels the call if the dialog is
        // destroyed first.
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
}

// Attendance and petition controls are usable only when their window is registered by name. The
// first block builds a record window before registration and finds them disabled, while the
// student introduction option stays enabled. The second window is built after registration and
// opens each of them.
TEST_F(KayitEkleriTesti, DevamsizlikVeDilekcelerKayitliOlunacaAcilir)
{
    isletmeEkle(QStringLiteral("Alfa Yapı"));
    QVariantMap m =
        ogrenci(QStringLiteral("        15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
    ogrenciEkle(m);
    {
        ogrenci_bilgi_kayit w;
        EXPECT_FALSE(kontrol<QPushButton>(w, "cmdDevamsizlik")->isEnabled());
        w.liste_al();
        EXPECT_FALSE(kontrol<QRadioButton>(w, "Chk_Izin_Dilekcesi")->isEnabled());
        EXPECT_FALSE(kontrol<QRadioButton>(w, "opt_mazeretizin")->isEnabled());
        EXPECT_TRUE(kontrol<QRadioButton>(w, "Chk_Ogrenci_Tanitim")->isEnabled());
    }

    Vekil devamsizlik, izin, mazeret;
    vekilKaydet(QStringLiteral("frmOgrenciDevamsizlikIsleme"), devamsizlik,
                {QStringLiteral("wogrenci_numarasi"), QStringLiteral("wogrenci_adi"),
                 QStringLiteral("Combo3")});
    vekilKaydet(QStringLiteral("Act_Ogrenci_IzinDilekcesi_Baz"), izin,
                {QStringLiteral("wogrenci_numarasi"), QStringLiteral("CMB_sinifi"),
                 QStringLiteral("txt_belgetarihi"), QStringLiteral("izin_gunu"),
                 QStringLiteral("baslama"), QStringLiteral("bitis")});
    vekilKaydet(
        QStringLiteral("Act_Ogrenci_MazeretDilekcesi_OgrBaz"), mazeret,
        {QStringLiteral("wogrenci_soyadi"), QStringLiteral("izin_gunu"), QStringLiteral("Text8")});

    ogrenci_bilgi_kayit w;
    w.show();
    auto* dugme = kontrol<QPushButton>(w, "cmdDevamsizlik");
    ASSERT_TRUE(dugme->isEnabled());
    // An enabled button is not enough: with empty student boxes the click must not open anything,
    // so the counter stays at zero.
    dugme->click(); // no student: nothing opens
    EXPECT_EQ(devamsizlik.acilis, 0);
    yukle(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"));
    dugme->click();
    EXPECT_EQ(devamsizlik.acilis, 1);
    EXPECT_EQ(devamsizlik.okunan, (QStringList{QStringLiteral("15"), QStringLiteral("Ali"),
                                               QStringLiteral("Alfa Yapı")}));
    EXPECT_EQ(metin(w, "wmernis_no"), kTc); // loaded again

    w.liste_al();
    // Choosing a petition decides which boxes are shown: this one uses the start and end dates,
    // while the other hides them and shows Text8 in their place.
    kontrol<QRadioButton>(w, "Chk_Izin_Dilekcesi")->click();
    EXPECT_TRUE(kontrol<QLineEdit>(w, "baslama")->isVisible());
    EXPECT_FALSE(kontrol<QLineEdit>(w, "Text8")->isVisible());
    yaz(w, "izin_gunu", QStringLiteral("3"));
    yaz(w, "baslama", QStringLiteral("02.12.2024"));
    yaz(w, "bitis", QStringLiteral("04.12.2024"));
    kontrol<QPushButton>(w, "Command2")->click();
    ASSERT_EQ(izin.acilis, 1);
    EXPECT_EQ(izin.okunan.at(0), QStringLiteral("15"));
    EXPECT_EQ(izin.okunan.at(1), QStringLiteral("11A"));
    EXPECT_EQ(izin.okunan.at(2), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(izin.okunan.mid(3), (QStringList{QStringLiteral("3"), QStringLiteral("02.12.2024"),
                                               QStringLiteral("04.12.2024")}));

    // izin_gunu is not typed again for the second petition. The 3 entered for the first one has to
    // survive the switch, as the values read at the end show.
    kontrol<QRadioButton>(w, "opt_mazeretizin")->click();
    EXPECT_FALSE(kontrol<QLineEdit>(w, "baslama")->isVisible());
    EXPECT_TRUE(kontrol<QLineEdit>(w, "Text8")->isVisible());
    yaz(w, "Text8", QStringLiteral("6"));
    kontrol<QPushButton>(w, "Command2")->click();
    ASSERT_EQ(mazeret.acilis, 1);
    EXPECT_EQ(mazeret.okunan,
              (QStringList{QStringLiteral("Veli"), QStringLiteral("3"), QStringLiteral("6")}));
}

// The button needs a first name and a number whose leading digits give a value above zero. "12A"
// counts as 12 and "0015" as 15, while "A12", "0" and " 000 " all count as zero. Typed boxes are
// enough; no stored student is needed.
TEST_F(KayitEkleriTesti, DevamsizlikDugmesiDegeriOlanNumaraVeAdlarIster)
{
    Vekil devamsizlik;
    vekilKaydet(QStringLiteral("frmOgrenciDevamsizlikIsleme"), devamsizlik, {});
    const struct {
        const char* numara;
        const char* adi;
        bool acilir;
    } tablo[] = {
        {"", "Ali", false},    {"0", "Ali", false},  {" 000 ", "Ali", false},
        {"A12", "Ali", false}, {"15", "", false},    {"15", "Ali", true},
        {"0015", "Ali", true}, {"12A", "Ali", true}, // the number's value is 12
    };
    ogrenci_bilgi_kayit w;
    for (const auto& d : tablo) {
        SCOPED_TRACE(std::string(d.numara) + "/" + d.adi);
        yaz(w, "wogrenci_numarasi", QString::fromUtf8(d.numara));
        yaz(w, "wogrenci_adi", QString::fromUtf8(d.adi));
        yaz(w, "wogrenci_soyadi", QStringLiteral("Veli"));
        // One window serves all rows of the table, so the counter is reset to make each
        // expectation stand for a single click.
        devamsizlik.acilis = 0;
        kontrol<QPushButton>(w, "cmdDevamsizlik")->click();
        EXPECT_EQ(devamsizlik.acilis, d.acilir ? 1 : 0);
    }
}

// Registration is done explicitly here because the fixture empties the registry after each test.
// Each name must then produce a window whose object name equals the name it was registered under.
TEST_F(KayitEkleriTesti, YeniPencerelerAdlariylaKaydedilir)
{
    OgrenciPencereleriniKaydet();
    for (const char* ad : {"Ogr_Numara_AdSoyad_Degistir", "Frm_Toplu_Ogrenci_Iptali"}) {
        SCOPED_TRACE(ad);
        // Created without a parent, so no other widget would delete the window; the unique_ptr
        // does so at the end of each pass.
        const std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromLatin1(ad), nullptr));
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->objectName(), QString::fromLatin1(ad));
    }
}

} // namespace
} // namespace nuvri::test::ogrenci
