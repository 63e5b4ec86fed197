/*
 * Checks the lookups that turn stored codes into names, dates and states, and the routines that
 * fill choosers or bring a year database up to date. A test seeds rows through yilSql or kurum(),
 * calls the lookup, then checks its return value or the shared result object it fills, such as
 * isletmeKarti(), yardimciSonuclar() or katkiPayiAyi(). Those shared objects keep their values
 * between calls, so several tests call a lookup that hits and then one that misses, to show that
 * old results are cleared. An expected QString() also matches an empty string, because Qt compares
 * the two as equal.
 */
#include "core/settings/Aramalar.h"

#include "core/lib/YardimciSonuclar.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <QComboBox>
#include <QListWidget>

using namespace nuvri;

namespace {

// Turkish letters in the narrow literals are UTF-8 bytes, so they are converted explicitly before
// they are compared or bound.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Adds a student writer to the shared settings environment, for the tests that look up workplaces,
// coordinators and job dates.
class AramalarTest : public test::AyarTestOrtami {
protected:
    // Names are derived from the number, so student 0042 becomes Ad0042 Soyad0042. The job start
    // is 02092024 and the workplace day code K1 for all students written here; tests further down
    // rely on both. Dates are stored as day, month and year without separators.
    void ogrenci(const QString& no, const QString& isletme, const QString& koord,
                 const QString& cikis = QString())
    {
        yilSql(
            QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                           "Ogr_calistigi_isyerinin_adi, Ogr_Koordinator_Ogretmen, "
                           "ogr_calistigi_isden_ayrilis_tarihi, ogr_calistigi_ise_giris_tarihi, "
                           "Ogr_IsletmeGunKodu) VALUES (?, ?, ?, ?, ?, ?, '02092024', 'K1')"),
            {no, QStringLiteral("Ad") + no, QStringLiteral("Soyad") + no, isletme, koord, cikis});
    }
};

TEST(UyrukTest, LabelsOfCodes)
{
    // An empty code, 0, the unlisted 30 and text that is no number all fall back to Türkiye, while
    // 29 still has its own label. Blanks around a code are ignored, as " 6 " shows.
    const std::pair<const char*, const char*> durumlar[] = {
        {"", "TC-TÜRKİYE"}, {"0", "TC-TÜRKİYE"},       {"30", "TC-TÜRKİYE"}, {"abc", "TC-TÜRKİYE"},
        {"1", "SY-SURİYE"}, {"11", "TM-TÜRKMENİSTAN"}, {" 6 ", "IR-İRAN"},   {"29", "GE-GÜRCİSTAN"},
    };
    for (const auto& [kod, ad] : durumlar)
        EXPECT_EQ(UyrukAdi(s(kod)), s(ad)) << kod;
}

TEST(UyrukTest, CodesOfNames)
{
    // Two different answers stand for no foreign match: names beginning with TÜR or Tur that are
    // not Turkmenistan give an empty code, while unknown or blank names give 0. UyrukAdi labels
    // both as Türkiye, so Fransa does not survive a round trip. Letter case and outer blanks do
    // not matter, but spelling does: Cıft gives 3 and Çift uyruk gives 0.
    const std::pair<const char*, const char*> durumlar[] = {
        {"TÜRKMENİSTAN", "11"},
        {"Türkmenistan", "11"},
        {"TÜRKİYE", ""},
        {"Turkiye", ""},
        {"İRAN", "6"},
        {"IRAK", "5"},
        {"Fransa", "0"},
        {"  Suriye ", "1"},
        {"K.K.T.C.", "2"},
        {"Çift uyruk", "0"},
        {"Cıft", "3"},
        {"ÖZBEKİSTAN", "10"},
        {"", "0"},
        {"TÜR", ""},
    };
    for (const auto& [ad, kod] : durumlar)
        EXPECT_EQ(UyrukKodu(s(ad)), s(kod)) << ad;
}

TEST_F(AramalarTest, ProvinceDistrictSchoolAndBankNames)
{
    // The blanks are stored on purpose, to show that the lookup trims the name it returns.
    yilSql(QStringLiteral("UPDATE Meb_Il_Tablo SET Meb_Il_Adi = ' İZMİR ' WHERE Meb_Il_Kodu = 35"));
    // Two provinces share district number 7, so a lookup by district number alone would mix up
    // KONAK and ÇANKAYA.
    yilSql(QStringLiteral("INSERT INTO Meb_Ilce_Tablo (Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, "
                          "Meb_Ilce_Ilce_Adi) VALUES (35, 7, 'KONAK'), (6, 7, 'ÇANKAYA')"));
    EXPECT_EQ(IlAdiBul(35), s("İZMİR"));
    // The province lookup leaves its recordset open in the shared holder, whereas the district
    // lookup checked below leaves none behind.
    EXPECT_TRUE(acikVeritabanlari().gRsIl.has_value());
    EXPECT_EQ(IlAdiBul(82), QString());
    EXPECT_EQ(IlceAdiBul(35, 7), QStringLiteral("KONAK"));
    EXPECT_EQ(IlceAdiBul(6, 7), s("ÇANKAYA"));
    EXPECT_EQ(IlceAdiBul(35, 8), QString());
    EXPECT_FALSE(acikVeritabanlari().gRsIlce.has_value());

    // One school number has a row in two school years; the name must come from 2024-2025, not from
    // the older row.
    kurum().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES "
                                   "('1', ' Birinci ', '2024-2025'), ('1', 'Eski', '2023-2024')"));
    EXPECT_EQ(OkulAdiBul(QStringLiteral("1")), QStringLiteral("Birinci"));
    EXPECT_EQ(OkulAdiBul(QStringLiteral("2")), QString());

    kurum().execute(QStringLiteral("INSERT INTO Bankalar (Banka_Adi, Banka_Subesi) VALUES (?, ?)"),
                    {s("Örnek Bankası "), s(" Karşıyaka")});
    const qint32 id = static_cast<qint32>(kurum().lastInsertId());
    // Banka_Bul returns its result through isletmeKarti(), joining the trimmed bank and branch
    // names with one blank.
    Banka_Bul(id);
    EXPECT_EQ(isletmeKarti().gBankaId, id);
    EXPECT_EQ(isletmeKarti().gBankaAdiSubesi, s("Örnek Bankası Karşıyaka"));
    // For an unknown bank the requested id is still stored, but the names are emptied, so the
    // previous bank's name cannot stay beside the new id.
    Banka_Bul(id + 100);
    EXPECT_EQ(isletmeKarti().gBankaId, id + 100);
    EXPECT_EQ(isletmeKarti().gBankaAdi, QString());
    EXPECT_EQ(isletmeKarti().gBankaAdiSubesi, QString());
}

TEST_F(AramalarTest, ClassesAndWorkplaceDays)
{
    // No columns are named here, so the values depend on the column order of Siniflar. A class
    // without a row answers with an empty level and branch 0.
    yilSql(QStringLiteral("INSERT INTO Siniflar VALUES ('11-A', '11', 37)"));
    EXPECT_EQ(SinifSeviyesi(QStringLiteral("11-A")), QStringLiteral("11"));
    EXPECT_EQ(SinifSigortaKolu(QStringLiteral("11-A")), 37);
    EXPECT_EQ(SinifSeviyesi(QStringLiteral("12-B")), QString());
    EXPECT_EQ(SinifSigortaKolu(QStringLiteral("12-B")), 0);

    // The function returns the trimmed name and leaves the day pattern in yardimciSonuclar(). An
    // unknown code resets that pattern to seven zeros, so the days of K1 do not carry over to K9.
    yilSql(QStringLiteral("INSERT INTO IsletmeGunleri VALUES ('K1', ' Üç gün ', '1110000')"));
    EXPECT_EQ(IsletmeGunKoduOku(QStringLiteral("K1")), s("Üç gün"));
    EXPECT_EQ(yardimciSonuclar().gIsletmeGunDetayi, QStringLiteral("1110000"));
    EXPECT_EQ(IsletmeGunKoduOku(QStringLiteral("K9")), QString());
    EXPECT_EQ(yardimciSonuclar().gIsletmeGunDetayi, QStringLiteral("0000000"));
}

TEST_F(AramalarTest, CoordinatorAtWorkplace)
{
    // Student 101 names a coordinator on the student row, while 102 has none there and is reached
    // through TblAtananKoord.
    ogrenci(QStringLiteral("101"), s("Demir A.Ş."), s("Ayşe Kaya"));
    ogrenci(QStringLiteral("102"), s("O'Neil Ltd."), QString());
    // The number ' 102' has a leading blank and must still match student 102. Student 101 gets a
    // second coordinator here, so both sources count for one workplace.
    yilSql(QStringLiteral("INSERT INTO TblAtananKoord VALUES (' 102', ?), ('101', ?)"),
           {s("Can D'Ora"), s("Veli Ak")});
    // The apostrophes in Can D'Ora and O'Neil would break a query that pasted names in unescaped.
    // A blank coordinator must answer false even at O'Neil Ltd., where student 102 has an empty
    // coordinator field that a plain comparison would match.
    const struct {
        const char* koord;
        const char* isletme;
        bool var;
    } durumlar[] = {
        {"Ayşe Kaya", "Demir A.Ş.", true},  {" Ayşe Kaya ", "Demir A.Ş.", true},
        {"Can D'Ora", "O'Neil Ltd.", true}, {"Can D'Ora", "Demir A.Ş.", false},
        {"Veli Ak", "Demir A.Ş.", true},    {"Veli Ak", "O'Neil Ltd.", false},
        {"   ", "O'Neil Ltd.", false},      {"", "Demir A.Ş.", false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.koord);
        EXPECT_EQ(KoordIsletmeVarmi(s(d.koord), s(d.isletme)), d.var) << d.isletme;
    }
}

TEST_F(AramalarTest, LeftTheJobBeforeTheMonth)
{
    // The first two leaving dates lie on either side of a month boundary, and "0" stands for a
    // student who has not left.
    ogrenci(QStringLiteral("7"), QStringLiteral("A"), QString(), QStringLiteral("31082023"));
    ogrenci(QStringLiteral("8"), QStringLiteral("A"), QString(), QStringLiteral("01092023"));
    ogrenci(QStringLiteral("9"), QStringLiteral("A"), QString(), QStringLiteral("0"));
    // A student counts as gone when the leaving date is before the first day of the asked month.
    // With 31.08.2023, September 2023 is true and August is false; with 01.09.2023, September is
    // still false and October is true. Year and month may be numbers or numeric text, and a year
    // that is no number answers false, as does student 6, who has no row.
    const struct {
        const char* no;
        QVariant yil, ay;
        bool cikmis;
    } durumlar[] = {
        {"7", 2023, 9, true},
        {"7", 2023, 8, false},
        {"7", QStringLiteral("2023"), QStringLiteral("9"), true},
        {"7", 2022, 21, true}, // month 21 rolls into September 2023
        {"8", 2023, 9, false},
        {"8", 2023, 10, true},
        {"9", 2030, 1, false},
        {"6", 2030, 1, false},
        {"7", QStringLiteral("yıl"), 9, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        EXPECT_EQ(IstenCikmisMi(QString::fromLatin1(d.no), d.yil, d.ay), d.cikmis)
            << d.ay.toString().toStdString();
    }
}

TEST_F(AramalarTest, StudentJobDatesWorkplaceDayCodeAndAddress)
{
    ogrenci(QStringLiteral("0042"), QStringLiteral("A"), QString(), QStringLiteral("15062025"));
    // The surname is passed with outer blanks, which must not prevent the match.
    OgrenciIsTarihleriOku(QStringLiteral("0042"), QStringLiteral(" Soyad0042 "),
                          QStringLiteral("Ad0042"));
    EXPECT_EQ(yardimciSonuclar().gOgrIseGirisTarihi, QStringLiteral("02.09.2024"));
    EXPECT_EQ(yardimciSonuclar().gOgrIstenCikisTarihi, QStringLiteral("15.06.2025"));
    // The miss follows a hit on purpose: it must also clear the start date which the call above
    // left in the shared result.
    OgrenciIsTarihleriOku(QStringLiteral("42"), QStringLiteral("Soyad0042"),
                          QStringLiteral("Ad0042"));
    EXPECT_EQ(yardimciSonuclar().gOgrIseGirisTarihi, QString()) << "0042 is not 42";

    EXPECT_EQ(OgrenciIsletmeGunKodu(QStringLiteral("0042")), QStringLiteral("K1"));
    EXPECT_EQ(OgrenciIsletmeGunKodu(QStringLiteral("42")), QString());

    yilSql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_ili = ?, Ogr_ilce = ?"),
           {s("İzmir"), QStringLiteral("Konak")});
    // Opens a new snapshot on each call, so an address is built from the row as it stands after
    // the latest update.
    const auto adres = [this] {
        db::Recordset rs = yil().openRecordset(QStringLiteral("SELECT * FROM OgrenciBilgisi"),
                                               db::RecordsetType::Snapshot);
        rs.moveFirst();
        return OgrenciAdresi(rs);
    };
    // With nothing but district and province filled in, the address is these two, district first.
    EXPECT_EQ(adres(), s("Konak İzmir"));
    // While Ogr_Adresi1 is empty, the address is put together from labelled parts, and the 'No:5'
    // of Ogr_Adresi2 does not appear.
    yilSql(QStringLiteral(
               "UPDATE OgrenciBilgisi SET Ogr_Adresi2 = 'No:5', Ogr_Cadde = ?, Ogr_Koy = ?"),
           {s("Atatürk"), s("Çamlı")});
    EXPECT_EQ(adres(), s("Cd:Atatürk Köy:Çamlı Konak İzmir"));
    // Once Ogr_Adresi1 is filled, it takes over: Ogr_Adresi2 comes first, then Ogr_Adresi1, and
    // street, village, district and province drop out.
    yilSql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Adresi1 = 'Gül Sk. 3'"));
    EXPECT_EQ(adres(), s("No:5 Gül Sk. 3"));

    // The condition 0 selects nothing, so the recordset has no current row; the address must then
    // be empty.
    db::Recordset bos = yil().openRecordset(QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE 0"),
                                            db::RecordsetType::Snapshot);
    EXPECT_EQ(OgrenciAdresi(bos), QString());
}

TEST_F(AramalarTest, MonthAndSectorChoosers)
{
    // The month chooser lists the rows of this table, so it has to be built first. A blank entry
    // comes before the fourteen months, which makes the index equal to the month position:
    // November 2024 is position 3 and index 3.
    AsgariUcretTablosuOlustur(9);
    calismaAyi(2024, 11);
    QComboBox ay;
    Cmb_AyYukle(ay);
    ASSERT_EQ(ay.count(), 15);
    EXPECT_EQ(ay.itemText(0), QString());
    EXPECT_EQ(ay.itemText(1), s("2024/Eylül"));
    EXPECT_EQ(ay.itemText(14), QStringLiteral("2025/Ekim"));
    EXPECT_EQ(ay.currentIndex(), 3);

    // A working month outside the school year has position 1, as every reader expects.
    calismaAyi(2026, 1);
    QListWidget liste;
    Cmb_AyYukle(liste);
    EXPECT_EQ(liste.count(), 15);
    EXPECT_EQ(liste.currentRow(), 1);

    QComboBox kol;
    Cmb_IsKoluYukle(kol);
    // A blank entry and twenty sectors make 21, so the index of a sector equals the number at the
    // start of its text.
    ASSERT_EQ(kol.count(), 21);
    EXPECT_EQ(kol.currentIndex(), 0);
    EXPECT_EQ(kol.itemText(1), QStringLiteral("01-AVCILIK, BALIKCILIK, TARIM VE ORMANCILIK"));
    EXPECT_EQ(kol.itemText(20), s("20-GENEL İŞLER"));
}

TEST_F(AramalarTest, ContributionStateOfTheWorkingMonth)
{
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 11;
    KatkiPayiAyi& k = katkiPayiAyi();
    // The 1 is a marker. The row inserted below holds 0 for this value, so a 1 found later proves
    // that loading did not overwrite it.
    k.gKatkiAyi30Gun = 1;
    // Without a row for the month, the codes become nine blanks and both flags are false.
    KatkiPayiBilgisiYukle();
    EXPECT_EQ(k.gKatkiKurumKodlari, QString(9, u' '));
    EXPECT_FALSE(k.gKatkiKurumVar);
    EXPECT_FALSE(k.gKatkiOdemeYapildi);

    kurum().execute(QStringLiteral(
        "INSERT INTO KatkiPaylariKurumlari VALUES (2024, 11, '000000003', 0, 0, 1, 1)"));
    KatkiPayiBilgisiYukle();
    EXPECT_EQ(k.gKatkiKurumKodlari, QStringLiteral("000000003"));
    EXPECT_TRUE(k.gKatkiKurumVar);
    EXPECT_FALSE(k.gKatkiOdemeYapildi);
    EXPECT_EQ(k.gKatkiAyi30Gun, 1) << "an unmarked payment keeps the check values";
    EXPECT_EQ(k.gKatkiFaaliyetDahil, 0);

    // Codes of zeros alone mean that no school has locked the month, independently of the payment
    // flag. With the payment marked, the check values now come from the row, and the marker turns
    // into 0.
    kurum().execute(
        QStringLiteral("UPDATE KatkiPaylariKurumlari SET OdemeYapildi = 1, KurumKodlari = '000'"));
    KatkiPayiBilgisiYukle();
    EXPECT_FALSE(k.gKatkiKurumVar);
    EXPECT_TRUE(k.gKatkiOdemeYapildi);
    EXPECT_EQ(k.gKatkiAyi30Gun, 0);
    EXPECT_EQ(k.gKatkiFaaliyetDahil, 1);
    EXPECT_EQ(k.gKatkiOkulDevamDahil, 1);

    // The codes are read as the month picker reads them: blanks between digits do not open
    // a month that two schools locked.
    const struct {
        // A month is locked when its codes give a number above 0 after blanks are skipped: "1 3
        // " reads as 13, while blanks, an empty text and zeros read as 0. The loaded flag, the
        // direct test and the SQL condition must agree on it.
        const char* kodlar;
        bool kilitli;
    } durumlar[] = {{"1 3      ", true}, {"         ", false}, {"", false}, {"  3      ", true},
                    {"000000000", false}, {"123456789", true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kodlar);
        kurum().execute(QStringLiteral("UPDATE KatkiPaylariKurumlari SET KurumKodlari = ?"),
                        {QString::fromUtf8(d.kodlar)});
        KatkiPayiBilgisiYukle();
        EXPECT_EQ(k.gKatkiKurumVar, d.kilitli);
        EXPECT_EQ(KatkiKodlariKilitli(QString::fromUtf8(d.kodlar)), d.kilitli);
        // The query yields a null value when no row meets the condition, so a value that is not
        // null means the month is marked.
        const bool secicideIsaretli =
            !kurum().scalar(QStringLiteral("SELECT 1 FROM KatkiPaylariKurumlari WHERE Val(KurumKodlari) > 0"))
                 .isNull();
        EXPECT_EQ(secicideIsaretli, d.kilitli) << "the month picker marks the same months";
    }
}

TEST_F(AramalarTest, ProvinceAndDistrictUpdateAddsOnlyWhatIsMissing)
{
    // A year database made from the earlier, empty template.
    yilSql(QStringLiteral("DELETE FROM Meb_Il_Tablo"));
    IlIlceGuncelle(); // no update file: nothing happens
    EXPECT_EQ(yil().scalar(QStringLiteral("SELECT COUNT(*) FROM Meb_Il_Tablo")).toInt(), 0);

    const QString yol = oturum().gProgramYolu + QStringLiteral("/Guncel_il_ilce.mdb");
    {
        // The block ends the life of this connection before IlIlceGuncelle works with the same
        // file.
        db::Database g = db::Database::open(yol, db::OpenMode::Create);
        g.executeScript(QStringLiteral(
            "CREATE TABLE SabitBilgiler (ililceguncellendi TEXT);"
            "CREATE TABLE Meb_Ilce_Tablo (Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, "
            "Meb_Ilce_Ilce_Adi TEXT, Meb_Ilce_Sinif TEXT);"
            // A district the year has, once by number and once by codes written as text; a
            // district twice in the file; one the year has under another province.
            "INSERT INTO Meb_Ilce_Tablo VALUES (81, 1, 'AKÇAKOCA', '3'), (35, 7, 'YENİ AD', '1'), "
            "('35', '7', 'METİN KOD', '1'), (6, 2, 'ÇİFT', '1'), (6, 2, 'ÇİFT İKİ', '1'), (7, 35, 'TERS', '2')"));
    }
    IlIlceGuncelle(); // no settings row in the file: nothing happens
    EXPECT_EQ(yil().scalar(QStringLiteral("SELECT COUNT(*) FROM Meb_Ilce_Tablo")).toInt(), 0);

    {
        // The update needs a settings row to go ahead, and its '0' says that the file has not been
        // applied yet.
        db::Database g = db::Database::open(yol);
        g.execute(QStringLiteral("INSERT INTO SabitBilgiler VALUES ('0')"));
    }
    // The year already has its own name for 35/7; neither YENİ AD nor METİN KOD from the file may
    // replace it.
    yilSql(QStringLiteral("INSERT INTO Meb_Ilce_Tablo (Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, "
                          "Meb_Ilce_Ilce_Adi) VALUES (35, 7, 'KONAK')"));
    // The second run must add nothing, which the counts below confirm.
    IlIlceGuncelle();
    IlIlceGuncelle();
    // The file has no province table, so DÜZCE does not come from it. The provinces deleted at the
    // start are not restored, hence the count of 1.
    EXPECT_EQ(IlAdiBul(81), s("DÜZCE"));
    EXPECT_EQ(yil().scalar(QStringLiteral("SELECT COUNT(*) FROM Meb_Il_Tablo")).toInt(), 1);
    EXPECT_EQ(IlceAdiBul(81, 1), s("AKÇAKOCA"));
    EXPECT_EQ(IlceAdiBul(35, 7), QStringLiteral("KONAK"));
    EXPECT_EQ(IlceAdiBul(6, 2), s("ÇİFT"));
    EXPECT_EQ(IlceAdiBul(7, 35), QStringLiteral("TERS"));
    // The four are KONAK, AKÇAKOCA, the first of the two 6/2 rows, and TERS. 7/35 is added
    // although 35/7 exists, so the two codes must be compared as a pair in order.
    EXPECT_EQ(yil().scalar(QStringLiteral("SELECT COUNT(*) FROM Meb_Ilce_Tablo")).toInt(), 4);
    EXPECT_EQ(yil()
                  .scalar(QStringLiteral("SELECT Meb_Ilce_Sinif FROM Meb_Ilce_Tablo WHERE "
                                         "Meb_Ilce_Il_Kodu = 81"))
                  .toString(),
              QStringLiteral("3"));
    // The update also writes to its source file: the flag there has changed from 0 to 1.
    db::Database g = db::Database::open(yol);
    EXPECT_EQ(g.scalar(QStringLiteral("SELECT ililceguncellendi FROM SabitBilgiler")).toString(),
              QStringLiteral("1"));
}

} // namespace
