// The delete and renumbering cascades, table by table, on a school where the number 42 belongs
// to two students, a third is numbered 0042 and a fourth has no TC number; and the bulk
// deletion and renaming that run them.
#include "core/schema/OgrenciSilmeDegistirme.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/bulk/Frm_Toplu_Ogrenci_Iptali.h"
#include "students/bulk/Ogr_Numara_AdSoyad_Degistir.h"
#include "students/bulk/TopluNumaraDegisimi.h"
#include "students/bulk/TopluOgrenciIptali.h"
#include "students/records/OgrenciFoto.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// The TC number ties a student to the insurance, earlier-workplace and contribution rows and to
// the photo file. Deniz, the fourth student, has none, which makes him the case where those parts
// of a cascade must do nothing.
const QString kTcAli = QStringLiteral("11111111111");
const QString kTcAyse = QStringLiteral("22222222222");
const QString kTcCan = QStringLiteral("33333333333");

// The tables a student's texts reach, and how a row of each is named in the checks.
const std::pair<const char*, const char*> kTablolar[] = {
    {"OgrenciBilgisi", "Ogr_Numarasi || '|' || Ogr_Adi || '|' || Ogr_Soyadi"},
    {"Ogrenci_Devamsizlik",
     "D_Ay_Kod || '|' || D_OgrNo || '|' || D_Ogr_Adi || '|' || D_Ogr_Soyadi"},
    {"Ogrenci_SGK", "TC_KIMLIK_NO || '|' || AY || '|' || ORENCI_NUMARASI"},
    {"Ogrenci_OncekiIsyerleri", "TC_KIMLIK_NO || '|' || OGRENCI_NUMARASI"},
    {"OgrenciKatkiPaylari", "TCKimlikNo"},
    {"Puanlar", "Ogr_Numarasi || '|' || Beceri_Puani"},
    {"TblAtananKoord", "OgrNo || '|' || KoordAdSoy"},
};

// The tests work on text dumps of the tables. They take `hepsi` before an action and compare it
// afterwards to prove that nothing moved, or compare `satirlar` of single tables with the rows
// expected. `bozulsun` forces a failure in the middle of a cascade, and `kilitliAylar` sets up the
// locked months about which a deletion has to ask.
class OgrenciKaskadTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        // Saving an image does not create missing folders, so the photo folder must exist before
        // the first student is added.
        QDir().mkpath(OgrenciResimKlasoru());
        ogrenci(QStringLiteral("        42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"),
                kTcAli, {9, 10});
        ogrenci(QStringLiteral("        42"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                kTcAyse, {11});
        ogrenci(QStringLiteral("      0042"), QStringLiteral("Can"), QStringLiteral("Demir"),
                kTcCan, {9});
        ogrenci(QStringLiteral("         7"), QStringLiteral("Deniz"), QStringLiteral("Ak"),
                QString(), {9});
        // Deniz alone is in 12B. The other three keep the class they are inserted with, 11A, so
        // the class filters of the bulk windows have one class of three and one of one.
        sql(QStringLiteral(
            "UPDATE OgrenciBilgisi SET Ogr_Sinif = '12B' WHERE trim(Ogr_Numarasi) = '7'"));
    }

    // A student with attendance in the given months, his insurance, earlier-workplace,
    // contribution, grade and extra-coordinator rows and his photo.
    void ogrenci(const QString& numara, const QString& adi, const QString& soyadi,
                 const QString& tc, const QList<int>& aylar)
    {
        // The member function hides the free function of the same name, so the record builder has
        // to be called with its full namespace.
        ogrenciEkle(nuvri::test::ogrenci::ogrenci(numara, adi, soyadi, tc));
        for (int ay : aylar) {
            sql(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, "
                               "D_Ogr_Adi, D_Ogr_Soyadi) "
                               "VALUES ('2024', ?, ?, ?, ?)"),
                {QString::number(ay), numara, adi, soyadi});
            // An insurance row carries both the TC number and a copy of the student number. Ali
            // and Ayşe both have 42 in that copy, so only the TC number tells their rows apart.
            if (!tc.isEmpty())
                sql(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, "
                                   "AY, ISLETME_ADI, "
                                   "ISE_GIRIS_TARIHI, SGK_GUNU) VALUES (?, ?, 2024, ?, 'Alfa "
                                   "Yapı', '20240901', 20)"),
                    {numara, tc, ay});
        }
        if (!tc.isEmpty()) {
            sql(QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, "
                               "TC_KIMLIK_NO, ISLETME_ADI, "
                               "ISE_GIRIS_TARIHI) VALUES (?, ?, 'Beta Ltd', '20230901')"),
                {numara, tc});
            // The contribution row is for September 2024 whatever months are passed in. Ayşe,
            // whose attendance and insurance are in November, therefore still has a September
            // contribution, and the lock tests count on that.
            sql(QStringLiteral(
                    "INSERT INTO OgrenciKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi, TCKimlikNo) "
                    "VALUES (2024, 9, 'Alfa Yapı', ?)"),
                {tc});
            QImage foto(20, 24, QImage::Format_RGB32);
            foto.fill(Qt::darkBlue);
            ASSERT_TRUE(foto.save(OgrenciFotoYolu(tc), "JPG"));
        }
        // One grade row per number: 42 has one for both of its students.
        sql(QStringLiteral(
                "INSERT OR IGNORE INTO Puanlar (Ogr_Numarasi, Beceri_Puani) VALUES (?, '90')"),
            {numara});
        // This table holds the number without padding, unlike the others. Nothing in the row says
        // which student it belongs to, so 42 ends up with two rows, Ali Hoca and Ayşe Hoca, that
        // stay or go together.
        atananKoordinatorEkle(numara.trimmed(), adi + QStringLiteral(" Hoca"));
    }

    static void sql(const QString& metin, const QVariantList& parametreler = {})
    {
        ogrenciDb().execute(metin, parametreler);
    }

    // The rows of one table as the checks name them, sorted.
    static QStringList satirlar(const char* tablo)
    {
        // The table name selects the SQL expression that turns a row into one line of text. In SQL
        // a null operand makes the whole concatenation null, so a row with a null in a named
        // column would read as an empty string.
        for (const auto& [ad, ifade] : kTablolar) {
            if (qstrcmp(ad, tablo) != 0)
                continue;
            QStringList sonuc;
            for (const QVariantList& r :
                 ogrenciDb().rows(QStringLiteral("SELECT ") + QString::fromLatin1(ifade) +
                                  QStringLiteral(" FROM ") + QString::fromLatin1(ad)))
                sonuc << r.value(0).toString();
            // The order is that of the text, not of the numbers in it: a line beginning "10|"
            // comes before one beginning "9|". Expected lists must be written in that order or
            // passed through `sirali`.
            sonuc.sort();
            return sonuc;
        }
        // An unknown table name fails the test, since an empty list alone could pass for an empty
        // table.
        ADD_FAILURE() << tablo;
        return {};
    }
    // Every table, to prove that nothing changed.
    static QStringList hepsi()
    {
        // Each line begins with its table's name, so equal texts in different tables stay
        // distinct. The comparison covers the columns named in `kTablolar`; a change that should
        // be noticed in another column needs that column added there.
        QStringList sonuc;
        for (const auto& [ad, ifade] : kTablolar)
            for (const QString& s : satirlar(ad))
                sonuc << QString::fromLatin1(ad) + QStringLiteral(": ") + s;
        return sonuc;
    }
    // The file name is derived from the TC number alone. Two records of one person share the
    // photo, and a new student number leaves it where it is.
    static bool fotoVar(const QString& tc) { return QFile::exists(OgrenciFotoYolu(tc)); }

    // The months September to November 2024 in the month table, those given locked; and the
    // payroll periods given locked in Kurum.mdb.
    static void kilitliAylar(const QList<int>& sigortaAylari, const QList<int>& katkiAylari = {})
    {
        // Existing rows go first, so a call sets the complete lock state instead of adding to an
        // earlier one. September to November get the sequence numbers 1 to 3, and a month is
        // locked when its flag is 1.
        sql(QStringLiteral("DELETE FROM AsgariUcret"));
        for (int ay = 9; ay <= 11; ++ay)
            sql(QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                               "AsgariUcret_AyKodu, "
                               "AsgariUcret_Kilit) VALUES (?, 2024, ?, ?)"),
                {ay - 8, ay, sigortaAylari.contains(ay) ? 1 : 0});
        // The contribution locks live in a second database. Only the locked periods get a row
        // there; a period without a row counts as open, which is how the tests that pass no
        // contribution months use it.
        kurumDb().execute(QStringLiteral("DELETE FROM KatkiPaylariKurumlari"));
        for (int ay : katkiAylari)
            kurumDb().execute(
                QStringLiteral(
                    "INSERT INTO KatkiPaylariKurumlari (IslemYili, IslemAyi, KurumKodlari, "
                    "OdemeYapildi) VALUES (2024, ?, '1        ', 0)"),
                {ay});
    }

    // A trigger that makes every change of a table fail, as a full disk or a lock would.
    static void bozulsun(const char* tablo, const char* islem)
    {
        // ABORT undoes just the failing statement, and what the cascade did before it stays until
        // the transaction is rolled back. An unchanged dump therefore proves the rollback. The
        // trigger fires per row, so a test needs a student who has a row in that table. Names
        // cannot be bound as parameters in such a statement, hence `arg`.
        sql(QStringLiteral(
                "CREATE TRIGGER bozuk BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                .arg(QString::fromLatin1(islem), QString::fromLatin1(tablo)));
    }
};

// The expected rows in the order the checks read them.
QStringList sirali(QStringList satirlar)
{
    // Sorted in the same way as `satirlar`, so expected rows can be written in any readable order.
    satirlar.sort();
    return satirlar;
}

// The number is passed on as typed, without padding. Matching it to the ten-character stored form
// is left to the functions under test.
OgrenciAnahtari anahtar(const char* numara, const char* adi, const char* soyadi)
{
    return {QString::fromUtf8(numara), QString::fromUtf8(adi), QString::fromUtf8(soyadi)};
}

TEST_F(OgrenciKaskadTesti, SilmeHerTablodaYalnizOgrencininSatirlariniSiler)
{
    // The blanks around 42 match the padded stored number because the comparison is made on
    // trimmed text. The number alone would fit Ayşe as well; the names pick Ali.
    OgrenciSilmeSonucu s =
        OgrenciSil(anahtar(" 42 ", "Ali", "Yılmaz"), OgrenciEslesmesi::Kirpilmis);
    ASSERT_TRUE(s.silindi) << s.hata.toStdString();
    EXPECT_EQ(satirlar("OgrenciBilgisi"), sirali({QStringLiteral("      0042|Can|Demir"),
                                                  QStringLiteral("        42|Ayşe|Kaya"),
                                                  QStringLiteral("         7|Deniz|Ak")}));
    EXPECT_EQ(satirlar("Ogrenci_Devamsizlik"), sirali({QStringLiteral("11|        42|Ayşe|Kaya"),
                                                       QStringLiteral("9|      0042|Can|Demir"),
                                                       QStringLiteral("9|         7|Deniz|Ak")}));
    // Ali's rows for months 9 and 10 are gone, while Ayşe's row with the same student number 42
    // stays. The deletion goes by TC number here, not by the number copy.
    EXPECT_EQ(satirlar("Ogrenci_SGK"), sirali({QStringLiteral("22222222222|11|        42"),
                                               QStringLiteral("33333333333|9|      0042")}));
    EXPECT_EQ(satirlar("Ogrenci_OncekiIsyerleri"),
              (QStringList{QStringLiteral("22222222222|        42"),
                           QStringLiteral("33333333333|      0042")}));
    EXPECT_EQ(satirlar("OgrenciKatkiPaylari"), (QStringList{kTcAyse, kTcCan}));
    // Ayşe keeps the number 42: its grade and coordinator rows stay.
    EXPECT_EQ(satirlar("Puanlar"),
              sirali({QStringLiteral("      0042|90"), QStringLiteral("        42|90"),
                      QStringLiteral("         7|90")}));
    // Even Ali Hoca stays. The row names only the number 42, and as long as Ayşe holds it the rows
    // of that number are kept as a whole.
    EXPECT_EQ(satirlar("TblAtananKoord"),
              sirali({QStringLiteral("0042|Can Hoca"), QStringLiteral("42|Ali Hoca"),
                      QStringLiteral("42|Ayşe Hoca"), QStringLiteral("7|Deniz Hoca")}));
    EXPECT_FALSE(fotoVar(kTcAli));
    EXPECT_TRUE(fotoVar(kTcAyse));
    EXPECT_TRUE(fotoVar(kTcCan));

    // The last holder of 42 takes the number's rows with her.
    s = OgrenciSil(anahtar("42", "Ayşe", "Kaya"), OgrenciEslesmesi::Kirpilmis);
    ASSERT_TRUE(s.silindi);
    // Nobody holds 42 any more, so its grade row goes. The row of 0042 must survive, although both
    // read as the same number.
    EXPECT_EQ(satirlar("Puanlar"),
              sirali({QStringLiteral("      0042|90"), QStringLiteral("         7|90")}));
    EXPECT_EQ(satirlar("TblAtananKoord"),
              sirali({QStringLiteral("0042|Can Hoca"), QStringLiteral("7|Deniz Hoca")}));
    EXPECT_EQ(satirlar("Ogrenci_SGK"), QStringList{QStringLiteral("33333333333|9|      0042")});
    EXPECT_FALSE(fotoVar(kTcAyse));
}

TEST_F(OgrenciKaskadTesti, SifirliNumaraVeTcsizOgrenci)
{
    // 0042 is a number of its own, not 42.
    ASSERT_TRUE(OgrenciSil(anahtar("0042", "Can", "Demir"), OgrenciEslesmesi::Kirpilmis).silindi);
    EXPECT_EQ(satirlar("OgrenciBilgisi").size(), 3);
    EXPECT_EQ(satirlar("Puanlar"),
              sirali({QStringLiteral("        42|90"), QStringLiteral("         7|90")}));
    // What is left is two rows of Ali and one of Ayşe.
    EXPECT_EQ(satirlar("Ogrenci_SGK").size(), 3);
    EXPECT_FALSE(satirlar("Ogrenci_SGK").join(u' ').contains(kTcCan));
    EXPECT_FALSE(fotoVar(kTcCan));
    EXPECT_TRUE(fotoVar(kTcAli));

    // Without a TC number no insurance, earlier-workplace or contribution row is touched.
    const QStringList sgk = satirlar("Ogrenci_SGK");
    const QStringList onceki = satirlar("Ogrenci_OncekiIsyerleri");
    const QStringList katki = satirlar("OgrenciKatkiPaylari");
    // Deniz has attendance, a grade and a coordinator but no TC number. An empty TC number must
    // not be used as a search key, so the three tables keyed by it are compared with the lists
    // taken just before.
    ASSERT_TRUE(OgrenciSil(anahtar("7", "Deniz", "Ak"), OgrenciEslesmesi::Kirpilmis).silindi);
    EXPECT_EQ(satirlar("Ogrenci_SGK"), sgk);
    EXPECT_EQ(satirlar("Ogrenci_OncekiIsyerleri"), onceki);
    EXPECT_EQ(satirlar("OgrenciKatkiPaylari"), katki);
    EXPECT_FALSE(satirlar("Ogrenci_Devamsizlik").join(u' ').contains(QStringLiteral("Deniz")));
    EXPECT_EQ(satirlar("Puanlar"), QStringList{QStringLiteral("        42|90")});
}

TEST_F(OgrenciKaskadTesti, BulunamayanOgrenciHicbirSeySilmez)
{
    // Number and first name fit Ali, the surname fits nobody. The whole key has to match before
    // anything is removed.
    const QStringList once = hepsi();
    // A typed TC number of an unsaved student must not cost anyone his insurance rows.
    const OgrenciSilmeSonucu s =
        OgrenciSil(anahtar("42", "Ali", "Yıldız"), OgrenciEslesmesi::Kirpilmis);
    // A student who is not found is no error: nothing was deleted and the error text stays empty.
    // A failed deletion also reports `silindi` as false but carries the database's text, so
    // callers can tell the two apart.
    EXPECT_FALSE(s.silindi);
    EXPECT_TRUE(s.hata.isEmpty());
    EXPECT_EQ(hepsi(), once);
    EXPECT_TRUE(fotoVar(kTcAli));
}

TEST_F(OgrenciKaskadTesti, AyniTcliIkinciKayitSigortaSatirlariniVeFotoyuKorur)
{
    // The same person is entered twice, under 42 and 99, with one TC number. Deleting 99 must
    // leave both insurance rows and the photo, because the record under 42 still needs them.
    ogrenciEkle(nuvri::test::ogrenci::ogrenci(QStringLiteral("        99"), QStringLiteral("Ali"),
                                              QStringLiteral("Yılmaz"), kTcAli));
    ASSERT_TRUE(OgrenciSil(anahtar("99", "Ali", "Yılmaz"), OgrenciEslesmesi::Kirpilmis).silindi);
    EXPECT_EQ(satirlar("Ogrenci_SGK").filter(kTcAli).size(), 2);
    EXPECT_TRUE(fotoVar(kTcAli));
}

TEST_F(OgrenciKaskadTesti, YarimKalanSilmeHicbirTabloyuVeFotoyuDegistirmez)
{
    // The grade row is the last statement of the cascade.
    bozulsun("Puanlar", "DELETE");
    // Can is the sole holder of 0042, so his deletion does reach the grade row, where the trigger
    // stops it. By then the rows of the earlier tables have been deleted inside the transaction
    // and must all come back.
    const QStringList once = hepsi();
    const OgrenciSilmeSonucu s =
        OgrenciSil(anahtar("0042", "Can", "Demir"), OgrenciEslesmesi::Kirpilmis);
    EXPECT_FALSE(s.silindi);
    EXPECT_TRUE(s.hata.contains(QStringLiteral("disk dolu"))) << s.hata.toStdString();
    EXPECT_EQ(hepsi(), once);
    // A deleted file cannot be rolled back with the database, so the photo may go only once the
    // rows are gone for good.
    EXPECT_TRUE(fotoVar(kTcCan));
}

TEST_F(OgrenciKaskadTesti, NumaraDegisimiTcVeNumaraSahibineGoreTasinir)
{
    // The new number is typed as 43 and must be stored as ten characters, like the old one. Both
    // students of 42 are in play, so each table shows whether the change went by TC number, by
    // name or by number.
    NumaraDegisimiSonucu d =
        OgrenciBilgileriniDegistir(anahtar("42", "Ali", "Yılmaz"), anahtar("43", "Ali", "Yılmaz"));
    ASSERT_TRUE(d.degisti()) << d.hata.toStdString();
    EXPECT_TRUE(satirlar("OgrenciBilgisi").contains(QStringLiteral("        43|Ali|Yılmaz")));
    EXPECT_TRUE(satirlar("OgrenciBilgisi").contains(QStringLiteral("        42|Ayşe|Kaya")));
    EXPECT_EQ(satirlar("Ogrenci_Devamsizlik").filter(QStringLiteral("Ali")),
              (QStringList{QStringLiteral("10|        43|Ali|Yılmaz"),
                           QStringLiteral("9|        43|Ali|Yılmaz")}));
    // Ali's copies follow his TC number; Ayşe's, under the same old number, stay.
    EXPECT_EQ(satirlar("Ogrenci_SGK").filter(QStringLiteral("|        4")),
              (QStringList{QStringLiteral("11111111111|10|        43"),
                           QStringLiteral("11111111111|9|        43"),
                           QStringLiteral("22222222222|11|        42")}));
    // The filter text, a bar, eight blanks and a 4, fits the padded 42 and 43. Can's 0042 has six
    // blanks after the bar and is left out.
    EXPECT_EQ(satirlar("Ogrenci_OncekiIsyerleri").filter(QStringLiteral("|        4")),
              (QStringList{QStringLiteral("11111111111|        43"),
                           QStringLiteral("22222222222|        42")}));
    // Ayşe still holds 42: its grade and coordinator rows are hers.
    EXPECT_TRUE(satirlar("Puanlar").contains(QStringLiteral("        42|90")));
    // The pattern is tied to the start of the line because a plain search for "42|" would also hit
    // Can's "0042|". The two rows are those of Ali Hoca and Ayşe Hoca.
    EXPECT_EQ(
        satirlar("TblAtananKoord").filter(QRegularExpression(QStringLiteral("^42\\|"))).size(), 2);
    EXPECT_TRUE(fotoVar(kTcAli));

    // Now 42 has one holder left, and her change takes its rows along.
    d = OgrenciBilgileriniDegistir(anahtar("42", "Ayşe", "Kaya"), anahtar("44", "Ayşe", "Kaya"));
    ASSERT_TRUE(d.degisti());
    EXPECT_TRUE(satirlar("Puanlar").contains(QStringLiteral("        44|90")));
    EXPECT_FALSE(satirlar("Puanlar").contains(QStringLiteral("        42|90")));
    // Both coordinator rows move to 44, Ali Hoca included. They belong to the number, and the last
    // holder takes along whatever is stored under it.
    EXPECT_EQ(satirlar("TblAtananKoord").filter(QStringLiteral("44|")),
              (QStringList{QStringLiteral("44|Ali Hoca"), QStringLiteral("44|Ayşe Hoca")}));
}

TEST_F(OgrenciKaskadTesti, YalnizSoyadDegisinceAyniNumaraYenidenYazilir)
{
    // Old and new number are the same, so the change must neither be refused because 7 is taken
    // nor lose the rows that are rewritten onto themselves. The attendance rows carry a copy of
    // the surname and have to follow.
    ASSERT_TRUE(
        OgrenciBilgileriniDegistir(anahtar("7", "Deniz", "Ak"), anahtar("7", "Deniz", "Aksoy"))
            .degisti());
    EXPECT_TRUE(satirlar("OgrenciBilgisi").contains(QStringLiteral("         7|Deniz|Aksoy")));
    EXPECT_EQ(satirlar("Ogrenci_Devamsizlik").filter(QStringLiteral("Deniz")),
              QStringList{QStringLiteral("9|         7|Deniz|Aksoy")});
    EXPECT_TRUE(satirlar("Puanlar").contains(QStringLiteral("         7|90")));
}

TEST_F(OgrenciKaskadTesti, YarimKalanNumaraDegisimiHicbirSeyiDegistirmez)
{
    bozulsun("Ogrenci_OncekiIsyerleri", "UPDATE");
    // Can has one earlier-workplace row, so the update trigger is sure to fire. The new number 50
    // is free, which leaves the trigger as the one reason for the failure.
    const QStringList once = hepsi();
    const NumaraDegisimiSonucu d =
        OgrenciBilgileriniDegistir(anahtar("0042", "Can", "Demir"), anahtar("50", "Can", "Demir"));
    EXPECT_EQ(d.durum, NumaraDegisimiSonucu::Durum::Hata);
    EXPECT_EQ(hepsi(), once);

    // A missing student has a state of his own, separate from an error. The trigger is still in
    // place but is never reached, since there is no row to update.
    EXPECT_EQ(OgrenciBilgileriniDegistir(anahtar("51", "Yok", "Biri"), anahtar("52", "Yok", "Biri"))
                  .durum,
              NumaraDegisimiSonucu::Durum::Bulunamadi);
    EXPECT_EQ(hepsi(), once);
}

TEST_F(OgrenciKaskadTesti, YeniNumaraBaskaOgrencideMi)
{
    // The second argument is the student who asks, and his own record does not count against him.
    // For Ali the number 42 is still taken, because Ayşe holds it too.
    const OgrenciAnahtari ali = anahtar("42", "Ali", "Yılmaz");
    const struct {
        const char* numara;
        bool alinmis;
    } durumlar[] = {
        {"007", true},                 // read as 7, which Deniz has
        {"7", true},   {"0042", true}, // Can's number as it stands
        {"42", true},                  // Ayşe shares it
        {"43", false}, {"A7", false},  // no leading number to read
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.numara);
        EXPECT_EQ(NumaraBaskaOgrencide(QString::fromLatin1(d.numara), ali), d.alinmis);
    }
    // His own number under his own name is not another student's.
    EXPECT_FALSE(NumaraBaskaOgrencide(QStringLiteral("7"), anahtar("7", "Deniz", "Ak")));
}

TEST_F(OgrenciKaskadTesti, SilmeKilitleriSilinecekSatirlarinKilitliAylariniVerir)
{
    // Insurance is locked for September and October, contributions for September. November stays
    // open for both, which is what clears Ayşe's insurance row.
    kilitliAylar({9, 10}, {9});
    // A payroll period whose lock row holds no school is open.
    kurumDb().execute(
        QStringLiteral("INSERT INTO KatkiPaylariKurumlari (IslemYili, IslemAyi, KurumKodlari) "
                       "VALUES (2024, 10, '         ')"));
    // Gives Ali a contribution in October, the period whose lock row names no school. The expected
    // list for him still holds September alone, so a lock row by itself does not lock a period.
    sql(QStringLiteral(
            "INSERT INTO OgrenciKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi, TCKimlikNo) "
            "VALUES (2024, 10, 'Alfa Yapı', ?)"),
        {kTcAli});
    const struct {
        OgrenciAnahtari ogrenci;
        QList<int> sigorta;
        QList<int> katki;
    } durumlar[] = {
        {anahtar(" 42 ", "ali", "YILMAZ"), {202409, 202410}, {202409}},
        {anahtar("42", "Ayşe", "Kaya"), {}, {202409}}, // November is open
        {anahtar("0042", "Can", "Demir"), {202409}, {202409}},
        {anahtar("7", "Deniz", "Ak"), {}, {}},    // no TC number, no such rows
        {anahtar("42", "Ali", "Yıldız"), {}, {}}, // no such student
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ogrenci.adi.toStdString());
        const SilmeKilitleri k = OgrenciSilmeKilitleri(d.ogrenci, OgrenciEslesmesi::Kirpilmis);
        // The locks are those of the rows this deletion would remove, not of the student's
        // attendance months. Ayşe has no locked insurance month but a locked contribution, since
        // her contribution row is for September.
        EXPECT_EQ(k.sigortaAylari, d.sigorta);
        EXPECT_EQ(k.katkiAylari, d.katki);
    }
    EXPECT_EQ(KilitliAyMetni({202409, 202410}), QStringLiteral("Eylül 2024, Ekim 2024"));

    // Another record of the same person keeps the rows: his deletion takes nothing locked.
    ogrenciEkle(nuvri::test::ogrenci::ogrenci(QStringLiteral("        99"), QStringLiteral("Ali"),
                                              QStringLiteral("Yılmaz"), kTcAli));
    // The deletion keeps rows that another record with the same TC number still needs, and the
    // lock query has to agree with it. Otherwise the user would be asked about rows that are not
    // going to be deleted.
    EXPECT_TRUE(
        OgrenciSilmeKilitleri(anahtar("42", "Ali", "Yılmaz"), OgrenciEslesmesi::Kirpilmis).bos());
}

TEST_F(OgrenciKaskadTesti, KilitliSilmeSorusuOgrenciyiVeAylariniAdlandirir)
{
    // The first list holds the insurance months, the second the contribution months. An empty
    // label, as in the next call, selects the wording for a single student who is already on
    // screen.
    const SilmeKilitleri ali{{202409, 202410}, {202409}};
    EXPECT_EQ(
        KilitliSilmeSorusu({{QString(), ali}}),
        QStringLiteral(
            "Bu öğrencinin kilitli aylarda (Eylül 2024, Ekim 2024) bildirilmiş sigorta kayıtları "
            "var.\n"
            "Bu öğrencinin kilitli katkı payı dönemlerinde (Eylül 2024) katkı payı kayıtları "
            "var.\n\n"
            "Öğrenci silinirse bu kayıtlar da silinir; o aylar için düzeltme bildirgesi yeniden "
            "hazırlanamaz.\n\nYine de silinsin mi?"));
    // Several students: each with his months; those without locked rows are left out, and a
    // long list names the first fifteen.
    QList<KilitliSilme> liste{{QStringLiteral("42 - Ali Yılmaz"), ali},
                              {QStringLiteral("7 - Deniz Ak"), {}},
                              {QStringLiteral("43 - Can Demir"), {{}, {202411}}}};
    QString soru = KilitliSilmeSorusu(liste);
    EXPECT_TRUE(soru.startsWith(QStringLiteral(
        "Şu öğrencilerin kilitli aylarda kayıtları var:\n\n"
        "42 - Ali Yılmaz: sigorta kayıtları (Eylül 2024, Ekim 2024), katkı payı kayıtları (Eylül "
        "2024)\n"
        "43 - Can Demir: katkı payı kayıtları (Kasım 2024)\n\nÖğrenciler silinirse")))
        << soru.toStdString();
    // The closing line tells the user that No stops the whole run, not just the students named
    // above it.
    EXPECT_TRUE(
        soru.endsWith(QStringLiteral("Yine de silinsinler mi? (Hayır: hiçbir öğrenci silinmez.)")));
    // Twenty more students, 100 to 119, join Ali and Can, which makes 22 with locked rows. The
    // fifteen named are Ali, Can and 100 to 112, so 113 is the first left out and 22 - 15 = 7
    // remain for the closing count. Deniz has no locked rows and is not counted.
    for (int i = 0; i < 20; ++i)
        liste.append({QStringLiteral("%1 - Öğrenci").arg(100 + i), ali});
    soru = KilitliSilmeSorusu(liste);
    EXPECT_TRUE(soru.contains(QStringLiteral("112 - Öğrenci")));
    EXPECT_FALSE(soru.contains(QStringLiteral("113 - Öğrenci")));
    EXPECT_TRUE(soru.contains(QStringLiteral("... ve 7 öğrenci daha\n")));
    // With nobody affected the text is empty, which tells the caller that there is nothing to ask.
    EXPECT_TRUE(KilitliSilmeSorusu({{QStringLiteral("7 - Deniz Ak"), {}}}).isEmpty());
}

// --- the record window ------------------------------------------------------------------------

TEST_F(OgrenciKaskadTesti, KayitPenceresiKilitliAyiOlanOgrenciyiSilmedenOnceSorar)
{
    kilitliAylar({10}, {9});
    ogrenci_bilgi_kayit w;
    yukle(w, QStringLiteral("42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    m_diyalog.clear(); // the opening's word on the shared number 42
    const QStringList once = hepsi();
    // Answers are used up in the order they are queued: Yes to the ordinary question, No to the
    // one about the locked months. The second No must be enough to keep everything.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::No);
    kontrol<QPushButton>(w, "Command1_8")->click();
    EXPECT_EQ(hepsi(), once);
    EXPECT_TRUE(fotoVar(kTcAli));
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    const ui::Message& soru = m_diyalog.lastMessage().message;
    EXPECT_TRUE(soru.text.startsWith(QStringLiteral(
        "Bu öğrencinin kilitli aylarda (Ekim 2024) bildirilmiş sigorta kayıtları var.\n"
        "Bu öğrencinin kilitli katkı payı dönemlerinde (Eylül 2024) katkı payı kayıtları var.")))
        << soru.text.toStdString();
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNo);
    // The second of the two buttons is No, so pressing Enter without reading deletes nothing.
    EXPECT_EQ(soru.defaultButton, 2);

    // A declined deletion empties the window, so Ali has to be loaded again before the second
    // attempt.
    yukle(w, QStringLiteral("42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(w, "Command1_8")->click();
    EXPECT_FALSE(satirlar("OgrenciBilgisi").contains(QStringLiteral("        42|Ali|Yılmaz")));
    EXPECT_TRUE(satirlar("Ogrenci_SGK").filter(kTcAli).isEmpty());
    EXPECT_FALSE(satirlar("OgrenciKatkiPaylari").contains(kTcAli));
    EXPECT_FALSE(fotoVar(kTcAli));
}

TEST_F(OgrenciKaskadTesti, KayitPenceresiKayitSilSorarSilerVePencereyiBosaltir)
{
    ogrenci_bilgi_kayit w;
    yukle(w, QStringLiteral("42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    // Asserted because Ayşe has the same number: the rest of the test makes sense only if the
    // names led to Ali's record.
    ASSERT_EQ(metin(w, "wmernis_no"), kTcAli);

    const QStringList once = hepsi();
    m_diyalog.queueAnswer(ui::Answer::No);
    kontrol<QPushButton>(w, "Command1_8")->click();
    EXPECT_EQ(hepsi(), once);
    // Answering No keeps the record but still clears the window.
    EXPECT_EQ(metin(w, "wogrenci_numarasi"), QString());
    ASSERT_FALSE(m_diyalog.messages().isEmpty());
    const ui::Message& soru = m_diyalog.lastMessage().message;
    EXPECT_EQ(soru.text, QStringLiteral("42 - Ali Yılmaz\n\nSilmek İstediğinize Emin misiniz?"));
    EXPECT_EQ(soru.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(soru.defaultButton, 2);

    yukle(w, QStringLiteral("42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(w, "Command1_8")->click();
    EXPECT_FALSE(satirlar("OgrenciBilgisi").contains(QStringLiteral("        42|Ali|Yılmaz")));
    EXPECT_FALSE(fotoVar(kTcAli));
    EXPECT_EQ(metin(w, "wogrenci_adi"), QString());
    // The count shown must follow the deletion: four students before, three now.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LBL_OGRENCI_SAYISI"))->text(),
              QStringLiteral("3"));

    // Without the write right the refusal takes the place of the question, so no answer is queued.
    // Can's record is loaded first to show that reading is still possible and that there would be
    // something to delete.
    oturum().gYazmaHakki = false;
    yukle(w, QStringLiteral("0042"), QStringLiteral("Can"), QStringLiteral("Demir"));
    const QStringList sonra = hepsi();
    kontrol<QPushButton>(w, "Command1_8")->click();
    EXPECT_EQ(hepsi(), sonra);
    EXPECT_EQ(
        m_diyalog.lastMessage().message.text,
        QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
}

TEST_F(OgrenciKaskadTesti, KayitPenceresiNumaraPaneliDenetlerVeDegistirir)
{
    ogrenci_bilgi_kayit w;
    // A child widget counts as visible only when its window is shown, so the panel checks below
    // would fail without this.
    w.show();
    yukle(w, QStringLiteral("42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    // Opening the panel copies the loaded student into both the old and the new fields. The user
    // changes just what differs, and the old values remain as the key of the record to change.
    kontrol<QPushButton>(w, "Command15")->click();
    auto* panel = kontrol<QGroupBox>(w, "Frame14");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(metin(w, "Eski_Ogr_Numarasi"), QStringLiteral("42"));
    EXPECT_EQ(metin(w, "Yeni_Ogr_Soyadi"), QStringLiteral("Yılmaz"));
    const QStringList once = hepsi();

    // Empty new values, in their order, and a number another student has.
    yaz(w, "Yeni_Ogr_Adi", QStringLiteral("  "));
    // Number and name are both blank now, and the message is about the number: the fields are
    // checked in a fixed order and the first fault ends the check.
    yaz(w, "Yeni_Ogr_Numarasi", QString());
    kontrol<QPushButton>(w, "Command11")->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Numara Sahası Boş Geçilemez!"));
    yaz(w, "Yeni_Ogr_Numarasi", QStringLiteral("007"));
    kontrol<QPushButton>(w, "Command11")->click();
    // 007 belongs to Deniz, yet the complaint is about the name. Blank fields are checked before
    // the lookup for a taken number.
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Ad Sahası Boş Geçilemez!"));
    // A name of blanks alone counts as empty, and the check leaves the field cleared.
    EXPECT_EQ(metin(w, "Yeni_Ogr_Adi"), QString());
    yaz(w, "Yeni_Ogr_Adi", QStringLiteral("Ali"));
    kontrol<QPushButton>(w, "Command11")->click();
    // The typed 007 is read as 7, which is Deniz's number.
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Bu Kayıtta Öğrenci Var "));
    EXPECT_EQ(hepsi(), once);
    EXPECT_TRUE(panel->isVisible());

    // Number and surname change in one step. Saving has to find the record by the old values and
    // then load it by the new ones, and the TC number checked at the end shows that it is the same
    // student.
    yaz(w, "Yeni_Ogr_Numarasi", QStringLiteral("45"));
    yaz(w, "Yeni_Ogr_Soyadi", QStringLiteral("Yıldırım"));
    kontrol<QPushButton>(w, "Command11")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(satirlar("OgrenciBilgisi").contains(QStringLiteral("        45|Ali|Yıldırım")));
    EXPECT_EQ(metin(w, "wogrenci_numarasi"), QStringLiteral("45"));
    EXPECT_EQ(metin(w, "wogrenci_soyadi"), QStringLiteral("Yıldırım"));
    EXPECT_EQ(metin(w, "wmernis_no"), kTcAli); // loaded again under the new number
}

// --- bulk deletion ------------------------------------------------------------------------------

TEST_F(OgrenciKaskadTesti, TopluSilmeSifirliNumarayiBulurVeHerSeyiniSiler)
{
    // An empty class list means no restriction, so all four students are listed.
    QList<IptalSatiri> liste = IptalOgrencileri({});
    ASSERT_EQ(liste.size(), 4);
    // Class 11A first, in stored number order (the padded 42 before 0042), then 12B.
    EXPECT_EQ(liste.at(0).adi, QStringLiteral("Ali"));
    EXPECT_EQ(liste.at(2).numara, QStringLiteral("42")); // shown as a number
    EXPECT_EQ(liste.at(2).kayitliNo, QStringLiteral("      0042"));
    EXPECT_EQ(liste.at(3).sinif, QStringLiteral("12B"));
    // The mark is the text 1, as a ticked grid cell holds it. Can's row shows 42, the number Ali
    // and Ayşe have too, so the deletion has to go by `kayitliNo` to reach 0042.
    liste[2].isaret = QStringLiteral("1");
    const TopluIptalSonucu s = IsaretliOgrencileriSil(liste);
    EXPECT_EQ(s.silinen, 1);
    EXPECT_TRUE(s.silinemeyenler.isEmpty());
    // Neither the number 0042 nor Can's TC number may be left in any table. The number is looked
    // for without padding, which also covers the table that stores it trimmed.
    for (const auto& [tablo, ifade] : kTablolar) {
        SCOPED_TRACE(tablo);
        const QString satir = satirlar(tablo).join(u' ');
        EXPECT_FALSE(satir.contains(QStringLiteral("0042")));
        EXPECT_FALSE(satir.contains(kTcCan));
    }
    EXPECT_FALSE(fotoVar(kTcCan));
    EXPECT_EQ(satirlar("OgrenciBilgisi").size(), 3);
    // Only the grade row of the padded 42 fits this filter now; before the deletion the row of
    // 0042 fitted as well.
    EXPECT_EQ(satirlar("Puanlar").filter(QStringLiteral("42|")).size(), 1);
}

TEST_F(OgrenciKaskadTesti, TopluSilmedeBulunamayanOgrenciTcSatirlariniKorur)
{
    QList<IptalSatiri> liste = IptalOgrencileri({QStringLiteral("11a")});
    // The class is given in lower case and still finds the three students of 11A.
    ASSERT_EQ(liste.size(), 3);
    // Ali is renamed after the listing: his listed row no longer names a student.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Adi = 'Alp' WHERE Ogr_Adi = 'Ali'"));
    for (IptalSatiri& s : liste)
        s.isaret = s.adi == u"Ali" ? QStringLiteral("1") : QStringLiteral("0");
    // Taken after the renaming, so the dump already has Alp in it and any difference can come only
    // from the deletion.
    const QStringList once = hepsi();
    const TopluIptalSonucu s = IsaretliOgrencileriSil(liste);
    // The listed row still carries Ali's TC number. Since no student with the listed name is
    // found, that number must not be used to delete insurance rows or the photo.
    EXPECT_EQ(s.silinen, 0);
    EXPECT_EQ(hepsi(), once);
    EXPECT_TRUE(fotoVar(kTcAli));
}

TEST_F(OgrenciKaskadTesti, TopluSilmePenceresi)
{
    Frm_Toplu_Ogrenci_Iptali w;
    grid::SpreadGrid* siniflar = w.SPR_SINIF();
    ASSERT_EQ(siniflar->maxRows(), 2);
    EXPECT_EQ(siniflar->text(2, 2), QStringLiteral("12B"));
    // Column 1 holds the tick. With 12B ticked, the listing is limited to Deniz.
    siniflar->setText(2, 1, QStringLiteral("1"));
    kontrol<QPushButton>(w, "CMD_GOSTER")->click();
    grid::SpreadGrid* ogrenciler = w.SPR_OGRENCI();
    ASSERT_EQ(ogrenciler->maxRows(), 1);
    EXPECT_EQ(ogrenciler->text(1, 2), QStringLiteral("7"));
    EXPECT_EQ(ogrenciler->text(1, 3), QString());

    ogrenciler->setText(1, 1, QStringLiteral("1"));
    // One answer is enough: Deniz has no TC number and so no locked rows, and the second question
    // is not asked.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(w, "CMD_KAYIT")->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("UYARI"));
    EXPECT_FALSE(satirlar("OgrenciBilgisi").join(u' ').contains(QStringLiteral("Deniz")));
    // Two rows of Ali, one of Ayşe and one of Can.
    EXPECT_EQ(satirlar("Ogrenci_SGK").size(), 4); // no TC number, no insurance row touched

    // Deleting again without listing deletes nothing and says nothing more than the question.
    const int mesaj = static_cast<int>(m_diyalog.messages().size());
    m_diyalog.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(w, "CMD_KAYIT")->click();
    // The question is asked again, but the student deleted a moment ago must not be tried a second
    // time; that would bring a further message.
    EXPECT_EQ(m_diyalog.messages().size(), mesaj + 1);
    EXPECT_EQ(satirlar("OgrenciBilgisi").size(), 3);
}

TEST_F(OgrenciKaskadTesti, TopluSilmeKilitliAylariOgrencileriyleSorarHayirdaHicbirSeySilmez)
{
    // No contribution period is passed, so the September contributions of Ali, Ayşe and Can count
    // as open and stay out of the question.
    kilitliAylar({9});
    Frm_Toplu_Ogrenci_Iptali w;
    // No class is ticked, which lists everyone.
    kontrol<QPushButton>(w, "CMD_GOSTER")->click();
    grid::SpreadGrid* g = w.SPR_OGRENCI();
    ASSERT_EQ(g->maxRows(), 4);
    for (int r = 1; r <= g->maxRows(); ++r)
        g->setText(r, 1, QStringLiteral("1"));
    const QStringList once = hepsi();
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::No);
    kontrol<QPushButton>(w, "CMD_KAYIT")->click();
    EXPECT_EQ(hepsi(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    // Ayşe's insurance month (November) is open and Deniz has no TC number: neither is named.
    // The students are named by the number as the list shows it, and by their names.
    EXPECT_EQ(
        m_diyalog.lastMessage().message.text,
        QStringLiteral(
            "Şu öğrencilerin kilitli aylarda kayıtları var:\n\n"
            "42 - Ali Yılmaz: sigorta kayıtları (Eylül 2024)\n"
            "42 - Can Demir: sigorta kayıtları (Eylül 2024)\n\n"
            "Öğrenciler silinirse bu kayıtlar da silinir; o aylar için düzeltme bildirgesi yeniden "
            "hazırlanamaz.\n\nYine de silinsinler mi? (Hayır: hiçbir öğrenci silinmez.)"));

    // The window is neither listed nor marked again. After No the rows and their marks have to be
    // still there, so that the same button can start the same run.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(w, "CMD_KAYIT")->click();
    EXPECT_TRUE(satirlar("OgrenciBilgisi").isEmpty());
    EXPECT_TRUE(satirlar("Ogrenci_SGK").isEmpty());
}

// --- bulk renaming ------------------------------------------------------------------------------

TEST_F(OgrenciKaskadTesti, TopluDegisimListesiSiraBaslangicBitisSinif)
{
    // Shows each row as new number and old first name, such as "0042/Can". The new number starts
    // out as the present one without padding but with its leading zeros, so an untouched row means
    // no change.
    const auto numaralar = [](const QList<NumaraSatiri>& l) {
        QStringList n;
        for (const NumaraSatiri& s : l)
            n << s.yeniNo + u'/' + s.eskiAdi;
        return n;
    };
    NumaraListesiIstegi istek;
    // The stored padded numbers in order; under one number the surname decides.
    EXPECT_EQ(numaralar(NumaraDegisimListesi(istek)),
              (QStringList{QStringLiteral("7/Deniz"), QStringLiteral("42/Ayşe"),
                           QStringLiteral("42/Ali"), QStringLiteral("0042/Can")}));
    // The list runs 7, 42, 42, 0042. At 42 the bound of 10 is passed and reading stops, so 0042 is
    // not reached.
    istek.bitis = QStringLiteral("10"); // stops at the first number past 10
    EXPECT_EQ(numaralar(NumaraDegisimListesi(istek)), QStringList{QStringLiteral("7/Deniz")});
    istek.bitis.clear();
    istek.sira = NumaraListeSirasi::Ad;
    istek.baslangic = QStringLiteral("B"); // padded, it lies before every name
    // Ali and Ayşe are listed although they lie before B, so the start bound cuts nothing off
    // here. The lower-case end bound still admits Can and leaves out Deniz.
    istek.bitis = QStringLiteral("c");
    EXPECT_EQ(numaralar(NumaraDegisimListesi(istek)),
              (QStringList{QStringLiteral("42/Ali"), QStringLiteral("42/Ayşe"),
                           QStringLiteral("0042/Can")}));
    // Starts from a fresh request so that the bounds of the name case do not limit this one.
    istek = NumaraListesiIstegi{};
    istek.sira = NumaraListeSirasi::Soyad;
    istek.sinif = QStringLiteral("12B");
    EXPECT_EQ(numaralar(NumaraDegisimListesi(istek)), QStringList{QStringLiteral("7/Deniz")});
}

TEST_F(OgrenciKaskadTesti, TopluPenceredeYalnizHarfBuyuklukDegisimiBiterVeDevamsizligiYazar)
{
    Ogr_Numara_AdSoyad_Degistir w;
    grid::SpreadGrid* g = w.vaSpread1();
    int ali = 0;
    // The row is searched by name because it depends on the listing order. Columns 1 to 3 hold the
    // stored number, first name and surname; the values to be saved are entered further right, the
    // number in column 4 and the surname in column 6.
    for (int s = 1; s <= g->maxRows(); ++s)
        if (g->text(s, 2) == u"Ali")
            ali = s;
    ASSERT_GT(ali, 0);
    EXPECT_EQ(g->text(ali, 1), QStringLiteral("        42"));
    // Only the letter case changes. A comparison that ignored case would see the row as unchanged,
    // or would find the student's own record in the way.
    g->setText(ali, 6, QStringLiteral("YILMAZ"));
    kontrol<QPushButton>(w, "kaydet")->click();
    EXPECT_TRUE(satirlar("OgrenciBilgisi").contains(QStringLiteral("        42|Ali|YILMAZ")));
    // Attendance rows carry their own copy of the name, so both months have to show the new
    // spelling.
    EXPECT_EQ(satirlar("Ogrenci_Devamsizlik").filter(QStringLiteral("Ali")),
              (QStringList{QStringLiteral("10|        42|Ali|YILMAZ"),
                           QStringLiteral("9|        42|Ali|YILMAZ")}));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    // The grid is listed again from the stored rows.
    bool yeni = false;
    // The new surname was typed into column 6. Finding it in column 3, which shows stored values,
    // proves that the grid was filled again after saving.
    for (int s = 1; s <= g->maxRows(); ++s)
        yeni = yeni || g->text(s, 3) == u"YILMAZ";
    EXPECT_TRUE(yeni);
}

TEST_F(OgrenciKaskadTesti, TopluDegisimdeKaydedilemeyenSatirAtlanirVeSoylenir)
{
    // Ali onto Ayşe's number and name: the key is taken, so he stays as he was; Deniz goes on.
    QList<NumaraSatiri> satirlar = NumaraDegisimListesi({});
    // Ali keeps the number 42 and takes Ayşe's names, so the complete key would exist twice. Deniz
    // changes to the free number 8.
    for (NumaraSatiri& s : satirlar) {
        if (s.eskiAdi == u"Ali") {
            s.yeniAdi = QStringLiteral("Ayşe");
            s.yeniSoyadi = QStringLiteral("Kaya");
        }
        if (s.eskiAdi == u"Deniz")
            s.yeniNo = QStringLiteral("8");
    }
    const TopluDegisimSonucu sonuc = TopluBilgiDegistir(satirlar);
    EXPECT_EQ(sonuc.degisen, 1);
    ASSERT_EQ(sonuc.kaydedilemeyenler.size(), 1);
    // The message names the student by his old number and names, which are still the stored ones.
    EXPECT_TRUE(sonuc.kaydedilemeyenler.front().startsWith(QStringLiteral("42 Ali Yılmaz: ")));
    // The local list has the same name as the helper that reads a table, hence the call through
    // the class.
    EXPECT_TRUE(OgrenciKaskadTesti::satirlar("OgrenciBilgisi")
                    .contains(QStringLiteral("        42|Ali|Yılmaz")));
    EXPECT_TRUE(OgrenciKaskadTesti::satirlar("OgrenciBilgisi")
                    .contains(QStringLiteral("         8|Deniz|Ak")));
}

TEST_F(OgrenciKaskadTesti, TopluDegisimBaskaOgrencininNumarasiniHangiAdlaOlursaOlsunReddeder)
{
    // Lists anew on each call, so a row reflects what is stored at that moment. The new fields
    // start with the present values, and a test sets just those it wants to change.
    const auto satiri = [](const char* adi) {
        for (const NumaraSatiri& s : NumaraDegisimListesi({}))
            if (s.eskiAdi == QString::fromUtf8(adi))
                return s;
        ADD_FAILURE() << adi;
        return NumaraSatiri{};
    };
    // A number another student holds, under whatever names, leaves every table as it was.
    const struct {
        const char* adi;
        const char* yeniNo;
        const char* yeniSoyadi;
    } reddedilen[] = {
        {"Deniz", "42", "Ak"},   // two students hold 42, neither is Deniz Ak
        {"Deniz", "0042", "Ak"}, // Can's number as typed
        {"Deniz", "042", "Ak"},  // 42 read as a number, as the record window reads it
        {"Deniz", "42", "Kaya"}, // a new surname does not make the number free
        {"Can", "7", "Demir"},
    };
    for (const auto& d : reddedilen) {
        SCOPED_TRACE(std::string(d.adi) + " -> " + d.yeniNo);
        // Taken anew in each round, so a case that did change something is reported under its own
        // trace and does not spoil the ones after it.
        const QStringList once = hepsi();
        NumaraSatiri s = satiri(d.adi);
        s.yeniNo = QString::fromUtf8(d.yeniNo);
        s.yeniSoyadi = QString::fromUtf8(d.yeniSoyadi);
        const TopluDegisimSonucu sonuc = TopluBilgiDegistir({s});
        EXPECT_EQ(sonuc.degisen, 0);
        ASSERT_EQ(sonuc.kaydedilemeyenler.size(), 1);
        // The message repeats the number as it was typed: for 042 it says 042, not the 42 it was
        // read as.
        EXPECT_TRUE(sonuc.kaydedilemeyenler.front().endsWith(
            QStringLiteral(": ") + QString::fromUtf8(d.yeniNo) +
            QStringLiteral(" No'lu Kayıtlı Bir Öğrenci Var. Lütfen Başka Bir Numara Giriniz.")))
            << sonuc.kaydedilemeyenler.front().toStdString();
        EXPECT_EQ(hepsi(), once);
    }

    // Keeping one's own number (shared with another student) still renames; of two rows given
    // one free number the first takes it and the second is refused.
    NumaraSatiri ali = satiri("Ali");
    ali.yeniSoyadi = QStringLiteral("Yıldız");
    NumaraSatiri deniz = satiri("Deniz");
    deniz.yeniNo = QStringLiteral("9");
    NumaraSatiri can = satiri("Can");
    can.yeniNo = QStringLiteral("9");
    // Ali changes only his surname and Deniz gets 9. Can asks for 9 after him in the list and is
    // refused, which leaves two changes and one message.
    const TopluDegisimSonucu sonuc = TopluBilgiDegistir({ali, deniz, can});
    EXPECT_EQ(sonuc.degisen, 2);
    ASSERT_EQ(sonuc.kaydedilemeyenler.size(), 1);
    EXPECT_TRUE(
        sonuc.kaydedilemeyenler.front().startsWith(QStringLiteral("0042 Can Demir: 9 No'lu")));
    EXPECT_EQ(
        satirlar("OgrenciBilgisi"),
        sirali({QStringLiteral("        42|Ali|Yıldız"), QStringLiteral("        42|Ayşe|Kaya"),
                QStringLiteral("      0042|Can|Demir"), QStringLiteral("         9|Deniz|Ak")}));
    // A refused row must not lose or move its dependent rows: Can's grade is still under 0042.
    EXPECT_EQ(satirlar("Puanlar").filter(QStringLiteral("0042")),
              QStringList{QStringLiteral("      0042|90")});
}

// Elif 15, Emre 16 and Ece 17, each with every kind of row and a grade of his own.
class NumaraTakasTesti : public OgrenciKaskadTesti {
protected:
    void SetUp() override
    {
        // The four students of the base fixture remain, so the swaps take place beside the shared
        // 42 and the number 7.
        OgrenciKaskadTesti::SetUp();
        const char* adlar[] = {"Elif", "Emre", "Ece"};
        for (int i = 0; i < 3; ++i) {
            const QString no = QString::number(15 + i);
            ogrenci(AnahtarNo(no), QString::fromUtf8(adlar[i]), QStringLiteral("Su"),
                    QStringLiteral("4444444444%1").arg(i), {9});
            // Each student is first inserted with the common grade 90. Grades of 70, 71 and 72
            // make it visible whose row ended up under which number.
            sql(QStringLiteral("UPDATE Puanlar SET Beceri_Puani = ? WHERE trim(Ogr_Numarasi) = ?"),
                {QString::number(70 + i), no});
        }
    }
    // Ten characters, as stored: 15 becomes eight blanks and the two digits.
    static QString AnahtarNo(const QString& no) { return no.rightJustified(10, u' '); }

    // What each of the three has in every table, keyed by his number there.
    static QStringList takasDokumu()
    {
        // Gathers the rows of the three by surname, by the common start of their TC numbers, or by
        // a number from 15 to 17 standing at the start of the line or after a blank. The last test
        // is needed for grades and coordinators, whose rows hold neither surname nor TC number.
        QStringList d;
        for (const char* tablo : {"OgrenciBilgisi", "Ogrenci_Devamsizlik", "Ogrenci_SGK",
                                  "Ogrenci_OncekiIsyerleri", "Puanlar", "TblAtananKoord"})
            for (const QString& r : satirlar(tablo))
                if (r.contains(QStringLiteral("Su")) || r.contains(QStringLiteral("4444444444")) ||
                    r.contains(QRegularExpression(QStringLiteral("(^|\\s)1[567]\\|"))))
                    d << QString::fromLatin1(tablo) + QStringLiteral(": ") + r;
        d.sort();
        return d;
    }
    static NumaraSatiri satiri(const char* adi, const char* yeniNo)
    {
        // Each row is copied, because its new number is overwritten before it is returned.
        for (NumaraSatiri s : NumaraDegisimListesi({}))
            if (s.eskiAdi == QString::fromUtf8(adi)) {
                s.yeniNo = QString::fromUtf8(yeniNo);
                return s;
            }
        ADD_FAILURE() << adi;
        return {};
    }
};

TEST_F(NumaraTakasTesti, IkiOgrenciNumaralariniBirKayittaDegistirir)
{
    Ogr_Numara_AdSoyad_Degistir w;
    grid::SpreadGrid* g = w.vaSpread1();
    // Elif has 15 and Emre 16, and each is given the other's number. Taken one at a time, the
    // first change would meet a number that is still in use, so the two have to be recognised as
    // one exchange.
    for (int r = 1; r <= g->maxRows(); ++r) {
        if (g->text(r, 2) == u"Elif")
            g->setText(r, 4, QStringLiteral("16"));
        if (g->text(r, 2) == u"Emre")
            g->setText(r, 4, QStringLiteral("15"));
    }
    kontrol<QPushButton>(w, "kaydet")->click();
    EXPECT_TRUE(m_diyalog.messages().isEmpty()) << mesajlar().join(u'\n').toStdString();
    // Every table follows: the attendance months, the number copies, the grades and the extra
    // coordinators trade places with the students.
    EXPECT_EQ(
        takasDokumu(),
        sirali({QStringLiteral("OgrenciBilgisi:         16|Elif|Su"),
                QStringLiteral("OgrenciBilgisi:         15|Emre|Su"),
                QStringLiteral("OgrenciBilgisi:         17|Ece|Su"),
                QStringLiteral("Ogrenci_Devamsizlik: 9|        16|Elif|Su"),
                QStringLiteral("Ogrenci_Devamsizlik: 9|        15|Emre|Su"),
                QStringLiteral("Ogrenci_Devamsizlik: 9|        17|Ece|Su"),
                QStringLiteral("Ogrenci_SGK: 44444444440|9|        16"),
                QStringLiteral("Ogrenci_SGK: 44444444441|9|        15"),
                QStringLiteral("Ogrenci_SGK: 44444444442|9|        17"),
                QStringLiteral("Ogrenci_OncekiIsyerleri: 44444444440|        16"),
                QStringLiteral("Ogrenci_OncekiIsyerleri: 44444444441|        15"),
                QStringLiteral("Ogrenci_OncekiIsyerleri: 44444444442|        17"),
                QStringLiteral("Puanlar:         16|70"), QStringLiteral("Puanlar:         15|71"),
                QStringLiteral("Puanlar:         17|72"),
                QStringLiteral("TblAtananKoord: 16|Elif Hoca"),
                QStringLiteral("TblAtananKoord: 15|Emre Hoca"),
                QStringLiteral("TblAtananKoord: 17|Ece Hoca")}))
        << takasDokumu().join(u'\n').toStdString();
}

TEST_F(NumaraTakasTesti, DonguGecerAlinmisNumaraZincirleBirlikteReddedilir)
{
    // A cycle of three, with a name change on the way.
    NumaraSatiri ece = satiri("Ece", "15");
    ece.yeniSoyadi = QStringLiteral("Sular");
    // Elif goes from 15 to 16, Emre from 16 to 17 and Ece from 17 to 15. Each target is held by
    // another student of the same list who gives it up, so no order of single changes would do.
    TopluDegisimSonucu sonuc =
        TopluBilgiDegistir({satiri("Elif", "16"), satiri("Emre", "17"), ece});
    EXPECT_EQ(sonuc.degisen, 3);
    EXPECT_TRUE(sonuc.kaydedilemeyenler.isEmpty())
        << sonuc.kaydedilemeyenler.join(u'\n').toStdString();
    // The filter "|Su" finds the surname Sular too, so Ece's changed name is part of the
    // comparison.
    EXPECT_EQ(satirlar("OgrenciBilgisi").filter(QStringLiteral("|Su")),
              sirali({QStringLiteral("        16|Elif|Su"), QStringLiteral("        17|Emre|Su"),
                      QStringLiteral("        15|Ece|Sular")}));
    // 72 is Ece's grade, and it has followed her from 17 to 15.
    EXPECT_TRUE(satirlar("Puanlar").contains(QStringLiteral("        15|72")));

    // Elif (now 16) onto 17 while Emre (17) goes to 42, which Ali and Ayşe keep: Emre is
    // refused, so 17 stays his and Elif is refused too; Deniz onto 15, which Ece keeps.
    const QStringList once = hepsi();
    // One refusal spreads along the chain: 42 is not given up, so Emre keeps 17, so Elif cannot
    // have it. Deniz's 015 is read as 15, which Ece has held since the first change and does not
    // give up here.
    sonuc =
        TopluBilgiDegistir({satiri("Elif", "17"), satiri("Emre", "42"), satiri("Deniz", "015")});
    EXPECT_EQ(sonuc.degisen, 0);
    const QString kayitli =
        QStringLiteral(" No'lu Kayıtlı Bir Öğrenci Var. Lütfen Başka Bir Numara Giriniz.");
    // One message per refused row, in the order of the request, each with the stored number and
    // names and the new number as typed.
    EXPECT_EQ(sonuc.kaydedilemeyenler, (QStringList{QStringLiteral("16 Elif Su: 17") + kayitli,
                                                    QStringLiteral("17 Emre Su: 42") + kayitli,
                                                    QStringLiteral("7 Deniz Ak: 015") + kayitli}));
    EXPECT_EQ(hepsi(), once);
}

TEST_F(NumaraTakasTesti, YarimKalanTakasIkisiniDeOlduguGibiBirakir)
{
    // The grades are the last table a change reaches.
    bozulsun("Puanlar", "UPDATE");
    // Both students have a grade row, so the change fails at the last table, after the others have
    // already been rewritten inside the transaction.
    const QStringList once = hepsi();
    const TopluDegisimSonucu sonuc =
        TopluBilgiDegistir({satiri("Elif", "16"), satiri("Emre", "15")});
    EXPECT_EQ(sonuc.degisen, 0);
    // Both rows are reported although one failure stopped them. The first carries the database's
    // text; the second names the partner whose failed change held it back.
    ASSERT_EQ(sonuc.kaydedilemeyenler.size(), 2);
    EXPECT_TRUE(sonuc.kaydedilemeyenler.at(0).contains(QStringLiteral("disk dolu")))
        << sonuc.kaydedilemeyenler.at(0).toStdString();
    EXPECT_EQ(sonuc.kaydedilemeyenler.at(1),
              QStringLiteral(
                  "16 Emre Su: numarasını birlikte değiştirdiği 15 Elif Su değiştirilemediği için "
                  "değiştirilmedi"));
    // Neither half of the exchange may remain, since one without the other would leave both
    // students on one number.
    EXPECT_EQ(hepsi(), once);
}

TEST_F(OgrenciKaskadTesti, TopluPencerelerYazmaHakkiOlmadanDegistirmez)
{
    oturum().gYazmaHakki = false;
    const QStringList once = hepsi();
    const QString uyari =
        QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    {
        Frm_Toplu_Ogrenci_Iptali w;
        kontrol<QPushButton>(w, "CMD_GOSTER")->click();
        // Each row is marked, so a deletion that got past the check for the write right would show
        // in the dump.
        for (int s = 1; s <= w.SPR_OGRENCI()->maxRows(); ++s)
            w.SPR_OGRENCI()->setText(s, 1, QStringLiteral("1"));
        kontrol<QPushButton>(w, "CMD_KAYIT")->click();
        EXPECT_EQ(m_diyalog.lastMessage().message.text, uyari);
    }
    {
        Ogr_Numara_AdSoyad_Degistir w;
        // Nobody has 99, so the refusal cannot come from a taken number and must be the one for
        // the missing write right.
        w.vaSpread1()->setText(1, 4, QStringLiteral("99"));
        kontrol<QPushButton>(w, "kaydet")->click();
        EXPECT_EQ(m_diyalog.lastMessage().message.text, uyari);
    }
    EXPECT_EQ(hepsi(), once);
}

} // namespace
} // namespace nuvri::test::ogrenci
