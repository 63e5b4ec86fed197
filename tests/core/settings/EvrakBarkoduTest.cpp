/*
 * Checks how the barcodes of school forms are built, read back and handed out. The first two tests
 * need no database and cover the ten-digit code itself; the others ask for codes, mostly through
 * the helper al, and then count or read the rows of EvrakTakibi in the year database. The school
 * number in a new code comes from the session, so a test sets it there or through okulSec. The
 * last test makes one list of calls twice from equal starting rows, with and without a run lookup,
 * and compares codes and rows.
 */
#include "core/settings/EvrakBarkodu.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <QFile>

#include <functional>
#include <set>

using namespace nuvri;

namespace {

class EvrakBarkoduTest : public test::AyarTestOrtami {
protected:
    int satirSayisi()
    {
        return yil().scalar(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi")).toInt();
    }
    // The default surname holds an apostrophe, so calls that leave it out also prove that names
    // reach the SQL without breaking a quoted string.
    QString al(const char* tur, const QString& isletme, const QDate& tarih,
               const QString& adi = QStringLiteral("Ali"),
               const QString& soyadi = QStringLiteral("O'Kaya"))
    {
        return EvrakBarkodAl(QString::fromLatin1(tur), adi, soyadi, isletme, tarih);
    }
};

// After the two-digit type comes either a school digit 1 to 9 with a seven-digit counter, or a 0,
// a two-digit school and a five-digit counter. So 0430000001 reads as 04, 3, 0000001 and
// 0401200005 as 04, 0, 12, 00005. Blanks around the code are accepted.
TEST(EvrakBarkodCozTest, ReadsBothLayoutsAndRejectsTheRest)
{
    const struct {
        const char* metin;
        bool gecerli;
        const char* tur;
        int okul;
        int sayac;
    } durumlar[] = {
        {"0430000001", true, "04", 3, 1},
        {" 0119999999 ", true, "01", 1, 9999999},
        {"0401200005", true, "04", 12, 5},
        {"0709999999", true, "07", 99, 99999},
        {"043000000", false, "", 0, 0},
        {"04300000001", false, "", 0, 0},
        {"04300000a1", false, "", 0, 0},
        {"0400500001", false, "", 0, 0}, // a two-digit school below 10
        {"0430000000", false, "", 0, 0}, // no counter
        {"", false, "", 0, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        const std::optional<EvrakBarkodu> b = EvrakBarkodCoz(QString::fromLatin1(d.metin));
        ASSERT_EQ(b.has_value(), d.gecerli);
        if (!b)
            continue;
        EXPECT_EQ(b->belgeTuru, QString::fromLatin1(d.tur));
        EXPECT_EQ(b->okulNo, d.okul);
        EXPECT_EQ(b->sayac, d.sayac);
        // Building the code again from its parts must give kod. For the input with blanks around
        // it this also shows that kod holds the bare digits.
        EXPECT_EQ(EvrakBarkodKodu(b->belgeTuru, b->okulNo, b->sayac), b->kod);
    }
}

TEST(EvrakBarkodKoduTest, SchoolsNeverShareACode)
{
    std::set<QString> kodlar;
    // The list ends at 99999, the largest counter that fits beside a two-digit school, so every
    // pair in the loops has a code.
    const int sayaclar[] = {1, 2, 9, 10, 99, 100, 1200, 1201, 12000, 99999};
    for (int okul = 1; okul <= 99; ++okul) {
        for (const int sayac : sayaclar) {
            const QString kod = EvrakBarkodKodu(QStringLiteral("04"), okul, sayac);
            ASSERT_EQ(kod.size(), 10) << okul << " " << sayac;
            // insert reports false when the code is already in the set, which would mean that two
            // pairs of school and counter share it.
            EXPECT_TRUE(kodlar.insert(kod).second) << kod.toStdString();
            const std::optional<EvrakBarkodu> b = EvrakBarkodCoz(kod);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->okulNo, okul);
            EXPECT_EQ(b->sayac, sayac);
        }
    }
    // A number without room gives an empty string instead of a longer or shortened code. Counter
    // 100000 has six digits and school 12 leaves five; school 100 fits neither layout, and there
    // is no school 0.
    EXPECT_EQ(EvrakBarkodKodu(QStringLiteral("04"), 12, 100000), QString());
    EXPECT_EQ(EvrakBarkodKodu(QStringLiteral("04"), 100, 1), QString());
    EXPECT_EQ(EvrakBarkodKodu(QStringLiteral("04"), 0, 1), QString());
}

TEST_F(EvrakBarkoduTest, CountsPerTypeAndReturnsTheSameCodeForTheSameForm)
{
    // Only the number changes here; the year database opened in SetUp stays in use. The 3 in the
    // codes below therefore comes from the session at the time of the call.
    oturum().gOkulNo = QStringLiteral("3");
    const QDate ekim5(2024, 10, 5);
    EXPECT_EQ(al("04", QStringLiteral("Demir A.Ş."), ekim5), QStringLiteral("0430000001"));
    EXPECT_EQ(al("04", QStringLiteral("Çelik Ltd."), ekim5), QStringLiteral("0430000002"));
    // Type 04 is matched by month, so 28 October finds the form of 5 October and adds no row. Type
    // 05 below has a counter of its own and starts at 1, which makes three rows for four calls.
    EXPECT_EQ(al("04", QStringLiteral("Demir A.Ş."), QDate(2024, 10, 28)),
              QStringLiteral("0430000001"));
    EXPECT_EQ(al("05", QStringLiteral("Demir A.Ş."), ekim5), QStringLiteral("0530000001"));
    EXPECT_EQ(satirSayisi(), 3);

    const auto satir = yil().rows(QStringLiteral(
        "SELECT Belge_Turu, Ogretmen_Soyadi, Isletme_Adi, Belge_Tarihi, Belge_Ayi, Belge_Adi, "
        "Belge_Durumu FROM EvrakTakibi WHERE Barkod_Kodu = '0430000001'"));
    ASSERT_EQ(satir.size(), 1u);
    EXPECT_EQ(satir[0][0].toString(), QStringLiteral("04"));
    EXPECT_EQ(satir[0][1].toString(), QStringLiteral("O'Kaya"));
    EXPECT_EQ(satir[0][2].toString(), QStringLiteral("Demir A.Ş."));
    // The row keeps the date of the call that created it; the later call with 28 October did not
    // move it.
    EXPECT_EQ(satir[0][3].toDate(), ekim5);
    EXPECT_EQ(satir[0][4].toInt(), 10);
    EXPECT_EQ(satir[0][5].toString(), QStringLiteral("Devam Devamsızlık Bildirme Formu"));
    EXPECT_EQ(satir[0][6].toInt(), 0);
}

// Type 02 is one form per month and type 01 one form per day. Each gets two codes here, 02 for
// October and November and 01 for 5 and 6 October, and the repeated calls add nothing, hence four
// rows.
TEST_F(EvrakBarkoduTest, DayFormsAndMonthFormsMatchDifferently)
{
    const QString isletme = QStringLiteral("Demir A.Ş.");
    const QString aylik1 = al("02", isletme, QDate(2024, 10, 5));
    EXPECT_EQ(aylik1, QStringLiteral("0210000001"));
    EXPECT_EQ(al("02", isletme, QDate(2024, 10, 20)), aylik1);
    EXPECT_NE(al("02", isletme, QDate(2024, 11, 5)), aylik1);

    const QString gunluk1 = al("01", isletme, QDate(2024, 10, 5));
    const QString gunluk2 = al("01", isletme, QDate(2024, 10, 6));
    EXPECT_NE(gunluk1, gunluk2);
    EXPECT_EQ(al("01", isletme, QDate(2024, 10, 5)), gunluk1);
    EXPECT_EQ(satirSayisi(), 4);
}

TEST_F(EvrakBarkoduTest, IncompleteInputGivesNothingAndWritesNothing)
{
    const QDate tarih(2024, 10, 5);
    const QString isletme = QStringLiteral("Demir");
    // In turn: no surname, no first name, no workplace, an invalid date, no type, an unknown type,
    // and a type without its leading zero.
    EXPECT_EQ(al("04", isletme, tarih, QStringLiteral("Ali"), QString()), QString());
    EXPECT_EQ(al("04", isletme, tarih, QString(), QStringLiteral("Kaya")), QString());
    EXPECT_EQ(al("04", QString(), tarih), QString());
    EXPECT_EQ(al("04", isletme, QDate()), QString());
    EXPECT_EQ(al("", isletme, tarih), QString());
    EXPECT_EQ(al("08", isletme, tarih), QString());
    EXPECT_EQ(al("4", isletme, tarih), QString());
    EXPECT_EQ(satirSayisi(), 0);

    // The teacher's own forms need no workplace; the monthly duty form is kept without one.
    EXPECT_EQ(al("03", QString(), tarih), QStringLiteral("0310000001"));
    // The workplace passed here is ignored when the form is looked up, so this call meets the row
    // written without one.
    EXPECT_EQ(al("03", QStringLiteral("Verilse de"), QDate(2024, 10, 9)),
              QStringLiteral("0310000001"));
    EXPECT_EQ(al("06", QString(), tarih), QStringLiteral("0610000001"));
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

TEST_F(EvrakBarkoduTest, StoredCodesThatAreNotCodesNeitherReturnNorRestartTheCount)
{
    // The first row belongs to the form asked for first but holds no valid code. The third sorts
    // after every numeric 04 code as text, so a highest code picked by text alone would land on
    // it.
    yilSql(QStringLiteral("INSERT INTO EvrakTakibi (Barkod_Kodu, Belge_Turu, Belge_Adi, "
                          "Ogretmen_Adi, Ogretmen_Soyadi, "
                          "Isletme_Adi, Belge_Tarihi, Belge_Ayi, Belge_Durumu) VALUES "
                          "('12345', '04', 'x', 'Ali', 'Kaya', 'Eski', '2024-10-01', 10, 0), "
                          "('0410000007', '04', 'x', 'Veli', 'Kaya', 'Eski', '2024-10-01', 10, 0), "
                          "('04ZZZZZZZZ', '04', 'x', 'Can', 'Kaya', 'Eski', '2024-10-01', 10, 0)"));
    // The form is found, but its stored code cannot be read. The answer is empty, and no second
    // row with a fresh code is written for the same form.
    EXPECT_EQ(al("04", QStringLiteral("Eski"), QDate(2024, 10, 3), QStringLiteral("Ali"),
                 QStringLiteral("Kaya")),
              QString());
    // The highest readable counter is 7, so the next is 8. The three inserted rows and this one
    // make four.
    EXPECT_EQ(al("04", QStringLiteral("Yeni"), QDate(2024, 10, 3)), QStringLiteral("0410000008"));
    EXPECT_EQ(satirSayisi(), 4);
}

TEST_F(EvrakBarkoduTest, ApprenticeFormGetsItsNameBack)
{
    const QDate tarih(2024, 11, 4);
    const QString kod = al("07", QStringLiteral("Usta"), tarih);
    // The table holds only the row just made, so the statement needs no condition. Asking for the
    // same form again must return the old code and also write the form's name back.
    yilSql(QStringLiteral("UPDATE EvrakTakibi SET Belge_Adi = 'eski ad'"));
    EXPECT_EQ(al("07", QStringLiteral("Usta"), tarih), kod);
    EXPECT_EQ(yil().scalar(QStringLiteral("SELECT Belge_Adi FROM EvrakTakibi")).toString(),
              QString::fromUtf8("Çırak Öğrenciler İçin Öğretmen Görev Formu"));
}

TEST_F(EvrakBarkoduTest, SchoolsFrom10GetTenDigitCodesOfTheirOwn)
{
    const QDate tarih(2024, 10, 5);
    okulSec(QStringLiteral("12"));
    const QString ilk = al("04", QStringLiteral("Demir"), tarih);
    const QString ikinci = al("04", QStringLiteral("Çelik"), tarih);
    EXPECT_EQ(ilk, QStringLiteral("0401200001"));
    EXPECT_EQ(ikinci, QStringLiteral("0401200002"));
    EXPECT_EQ(al("04", QStringLiteral("Demir"), tarih), ilk);

    okulSec(QStringLiteral("1"));
    std::set<QString> okulBir;
    for (int i = 0; i < 3; ++i)
        okulBir.insert(al("04", QStringLiteral("İşletme %1").arg(i), tarih));
    // The set is sorted and the codes are equally long, so its first element is the one with the
    // lowest counter.
    EXPECT_EQ(*okulBir.begin(), QStringLiteral("0410000001"));
    EXPECT_FALSE(okulBir.count(ilk));
    EXPECT_FALSE(okulBir.count(ikinci));
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

TEST_F(EvrakBarkoduTest, SchoolNumberWithoutRoomInTheCodeIsRefusedWithAMessage)
{
    okulSec(QStringLiteral("100"));
    EXPECT_EQ(al("04", QStringLiteral("Demir"), QDate(2024, 10, 5)), QString());
    EXPECT_EQ(satirSayisi(), 0);
    // Fatal on purpose: lastMessage below needs a message to read. Unlike incomplete input, which
    // is refused silently, this refusal tells the user.
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("(100)")));
}

// A bulk run finds its forms in a lookup read once from the table: on a table with rows of
// every kind (names in other letter cases, Null and empty workplaces, several rows of one
// form, months stored oddly, codes of other schools, codes in use under another type), the same
// calls give the same codes and leave the same rows as the queries do, also when a caller's
// transaction undoes a code the run gave.
TEST_F(EvrakBarkoduTest, RunLookupGivesTheSameCodesAndRowsAsTheQueries)
{
    okulSec(QStringLiteral("3"));
    // The rows are inserted in the order that decides which of several matches comes first. Codes
    // of schools 1 and 2 stand among those of school 3: a matching form returns its stored code
    // whatever school is in it, while a new code counts only from the codes of the current school.
    yilSql(QStringLiteral(
        "INSERT INTO EvrakTakibi (Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, "
        "Ogretmen_Soyadi, "
        "Isletme_Adi, Belge_Tarihi, Belge_Ayi, Belge_Durumu) VALUES "
        "('0230000004', '02', 'x', 'ALİ', 'KAYA', 'DEMİR A.Ş.', '2024-10-03', 10, 1), "
        "('0230000009', '02', 'x', 'Ali', 'Kaya', 'Demir A.Ş.', '2024-10-04', 10, 0), "
        "('0230000011', '02', 'x', 'Ali', 'Kaya', 'Çelik', '2024-10-04', 'on', 0), "
        "('0230000012', '02', 'x', 'Ali', 'Kaya', 'Bakır', '2024-11-04', 11.0, 0), "
        "('0630000002', '06', 'x', 'Ali', 'Kaya', NULL, '2024-10-07', 10, 0), "
        "('0630000003', '06', 'x', 'Ali', 'Kaya', '', '2024-10-07', 10, 0), "
        "('0310000050', '03', 'x', 'Ali', 'Kaya', '', '2024-10-01', 10, 0), "
        "('0430000020', '04', 'x', 'Veli', 'Kaya', 'Demir A.Ş.', '2024-10-01', 10, 0), "
        "('0430000022', '09', 'x', 'Veli', 'Kaya', 'Demir A.Ş.', '2024-10-01', 10, 0), "
        "('0430000021', '04', 'x', NULL, 'Kaya', 'Demir A.Ş.', '2024-10-01', 10, 0), "
        "('0120000077', '01', 'x', 'Ali', 'Kaya', 'Demir A.Ş.', '2024-10-06', 10, 0), "
        "('07300001', '07', 'eski', 'Ali', 'Kaya', 'Usta', '2024-10-09', 10, 0), "
        "('0730000005', '07', 'eski', 'Ali', 'Kaya', 'Usta', '2024-10-10', 10, 0)"));
    const QDate ekim(2024, 10, 8);
    struct Cagri {
        const char* tur;
        const char* adi;
        const char* soyadi;
        const char* isletme;
        QDate tarih;
        bool geriAlinir = false; // inside a transaction of the caller that is undone
    };
    // Some results traced: Çelik in October has a row whose month is 'on', which does not match,
    // so it gets a new code after the highest 02 counter 12, namely 0230000013. Can gets
    // 0430000023, since the highest 04 counter is 21 and 0430000022 is taken by type 09. Type 06
    // goes by day, so 14 October does not find the row of 7 October and gets 0630000004.
    const Cagri cagrilar[] = {
        {"02", "ali", "kaya", "demir a.ş.", ekim}, // the first of two rows
        {"02", "Ali", "Kaya", "Çelik", ekim},      // the month stored as text is no month
        {"02", "Ali", "Kaya", "Çelik", QDate(2024, 10, 20)},
        {"02", "Ali", "Kaya", "Bakır", QDate(2024, 11, 1)},
        {"06", "Ali", "Kaya", "", QDate(2024, 10, 7)}, // the Null workplace comes first
        {"06", "Ali", "Kaya", "", QDate(2024, 10, 14)},
        {"03", "ALİ", "KAYA", "Verilse de", QDate(2024, 10, 30)},
        {"04", "Veli", "Kaya", "Demir A.Ş.", ekim},
        {"04", "Can", "Kaya", "Demir A.Ş.", ekim}, // the next code is in use under another type
        {"01", "Ali", "Kaya", "Demir A.Ş.", ekim}, // a code of school 2: school 3 counts anew
        {"01", "Ali", "Kaya", "Demir A.Ş.", QDate(2024, 10, 9)},
        {"07", "Ali", "Kaya", "Usta", QDate(2024, 10, 9)}, // a stored code of 8 digits
        {"07", "Ali", "Kaya", "Usta", QDate(2024, 10, 10)},
        {"05", "Ali", "Kaya", "Demir A.Ş.", ekim, true},
        {"05", "Ali", "Kaya", "Demir A.Ş.", ekim},
        {"05", "Ali", "Kaya", "Demir A.Ş.", QDate(2024, 10, 1)},
        {"02", "Ali", "Kaya", "Çelik", QDate(2024, 10, 2)},
    };
    const auto calistir = [&](bool defterle) {
        QStringList sonuc;
        // The run lasts as long as this object, so it must outlive the loop. Left empty, the same
        // calls go through the queries.
        std::optional<EvrakBarkodCalismasi> calisma;
        if (defterle)
            calisma.emplace();
        for (const Cagri& c : cagrilar) {
            const auto al = [&] {
                return EvrakBarkodAl(QString::fromLatin1(c.tur), QString::fromUtf8(c.adi),
                                     QString::fromUtf8(c.soyadi), QString::fromUtf8(c.isletme),
                                     c.tarih);
            };
            if (c.geriAlinir) {
                // Never committed, so leaving the block undoes the row after the code has been put
                // in the list. The next call asks for the same form and must get 0530000001 again,
                // which a lookup still remembering the undone row as present could get wrong.
                db::Transaction islem(yil());
                sonuc << QStringLiteral("geri_alınan_") + al();
            } else {
                sonuc << al();
            }
        }
        for (const QVariantList& s :
             yil().rows(QStringLiteral("SELECT rowid, * FROM EvrakTakibi ORDER BY rowid"))) {
            // Null is spelled out so that a Null workplace and an empty one stay different in the
            // comparison.
            QStringList alanlar;
            for (const QVariant& v : s)
                alanlar << (v.isNull() ? QStringLiteral("<Null>") : v.toString());
            sonuc << alanlar.join(u'|');
        }
        return sonuc;
    };

    const QString yol = YilVeritabaniYolu();
    // The file is copied and swapped only while the database is closed. Both passes thus start
    // from the same rows, and the codes given by the first cannot be found by the second.
    VeritabaniKapat();
    ASSERT_TRUE(QFile::copy(yol, yol + QStringLiteral(".ilk")));
    VeritabaniAc();
    const QStringList sorgularla = calistir(false);
    VeritabaniKapat();
    // QFile::rename does not overwrite an existing file, so the used database has to go first.
    ASSERT_TRUE(QFile::remove(yol));
    ASSERT_TRUE(QFile::rename(yol + QStringLiteral(".ilk"), yol));
    VeritabaniAc();
    const QStringList defterle = calistir(true);

    EXPECT_EQ(defterle, sorgularla);
    // What the queries give, so that a lookup that only agrees with them is no lookup of the
    // wrong thing.
    ASSERT_GE(sorgularla.size(), 17);
    // The list starts with one entry per call, followed by the table rows. The lone - stands for
    // the empty answer to the eight-digit code: once it is removed, two spaces meet and split
    // keeps the empty part between them.
    EXPECT_EQ(
        sorgularla.mid(0, 17),
        QString::fromUtf8("0230000004 0230000013 0230000013 0230000012 0630000002 0630000004 "
                          "0310000050 0430000020 0430000023 0130000001 0130000002 - 0730000005 "
                          "geri_alınan_0530000001 0530000001 0530000001 0230000013")
            .replace(u'-', QString())
            .split(u' '));
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

} // namespace
