/*
 * Checks how a workplace's card is loaded and how workplace names are compared in SQL. The card
 * tests insert rows through the fixture's helpers, call IsletmeBilgileriYukle and read
 * isletmeKarti(), one shared object that the next load fills again. The workplace and its students
 * are in the year database, the banks in the institution database. The last two tests leave the
 * card aside and put the SQL pieces from IsletmeAdiEsit, IsletmeAdiListede and IsletmeAdiKirpik
 * into queries of their own.
 */
#include "core/settings/IsletmeKarti.h"

#include "core/lib/TextHelpers.h"
#include "platform/db/Database.h"
#include "tests/core/settings/AyarTestOrtami.h"
#include "tests/support/IsletmeAdiYazimlari.h"

using namespace nuvri;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class IsletmeKartiTest : public test::AyarTestOrtami {
protected:
    // Inserts a workplace with its name and, if wanted, further columns. sutunlar is a
    // comma-separated list of column names and must name as many columns as degerler has values.
    // Two values, for instance, give VALUES (?, ?, ?), the first mark being the name.
    void isletme(const QString& ad, const QString& sutunlar = QString(),
                 const QVariantList& degerler = {})
    {
        QString yerler;
        for (int i = 0; i < degerler.size(); ++i)
            yerler += QStringLiteral(", ?");
        // The name comes first because K_Adi is the first column of the statement.
        QVariantList p{ad};
        p += degerler;
        yilSql(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi%1) VALUES (?%2)")
                   .arg(sutunlar.isEmpty() ? QString() : QStringLiteral(", ") + sutunlar, yerler),
               p);
    }
    // cinsiyet is a QVariant so that a test can also store Null. The student is tied to the
    // workplace by name alone, so the workplace needs no row of its own.
    void ogrenci(int no, const QString& isletme, const QVariant& cinsiyet)
    {
        yilSql(QStringLiteral(
                   "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                   "Ogr_calistigi_isyerinin_adi, Ogr_Cinsiyeti) VALUES (?, 'A', 'B', ?, ?)"),
               {QString::number(no), isletme, cinsiyet});
    }
};

TEST_F(IsletmeKartiTest, LoadsTheWorkplaceAndItsBank)
{
    kurum().execute(QStringLiteral(
        "INSERT INTO Bankalar (Banka_Adi, Banka_Subesi) VALUES ('Ziraat', 'Konak')"));
    // Read straight after the insert, as the id is that of the last row inserted on this
    // connection.
    const auto bankaId = kurum().lastInsertId();
    const QString ad = s("O'Brien Gıda A.Ş.");
    isletme(ad,
            QStringLiteral("K_isletme_Tipi, K_Telefon, K_isveren_vekili, k_personel_sayisi, "
                           "K_KatkiPayiIstemiyor, K_HesapSecimi, K_Adresi1, K_Adresi2, K_BankaID, "
                           "K_egitim_sorumlu_dogumtarih, K_SGK_Sicil_No"),
            {QStringLiteral("1"), QStringLiteral(" 0232 111 22 33 "), s("Ömer Şen"), 45, 1, 1,
             s("Atatürk Cd. No:12"), s("Konak"), bankaId, QStringLiteral("01.02.1980"),
             QStringLiteral("12345")});
    IsletmeBilgileriYukle(ad);
    const IsletmeKarti& k = isletmeKarti();
    EXPECT_EQ(k.gIsletmeAdi, ad);
    EXPECT_EQ(k.gIsletmeTipi, QStringLiteral("1"));
    // The blanks stored around the number are gone. Below, the staff count, stored as a number,
    // arrives as text, and the two address lines are joined by one space.
    EXPECT_EQ(k.gIsletmeTelefon, QStringLiteral("0232 111 22 33"));
    EXPECT_EQ(k.gIsverenVekili, s("Ömer Şen"));
    EXPECT_EQ(k.gIsletmePersonelSayisi, QStringLiteral("45"));
    EXPECT_EQ(k.gIsletmeKatkiPayiIstemiyor, 1);
    EXPECT_EQ(k.gIsletmeHesapSecimi, 1);
    EXPECT_EQ(k.gIsletmeAdresi, s("Atatürk Cd. No:12 Konak"));
    EXPECT_EQ(k.gEgitimSorumlusuDogumTarihi, QStringLiteral("01.02.1980"));
    EXPECT_EQ(k.gIsletmeSgkSicilNo, QStringLiteral("12345"));
    EXPECT_EQ(k.gBankaId, bankaId);
    EXPECT_EQ(k.gBankaAdiSubesi, QStringLiteral("Ziraat Konak"));
}

TEST_F(IsletmeKartiTest, ShortAddressLinesGiveWayToTheParts)
{
    // The two address lines are used if together they are long enough; otherwise the address is
    // put together from street, door number, village, district and province. No:5 with 4
    // characters is replaced, while Gül and Sk. count as the joined Gül Sk. with 7 and stay. Uzun
    // Sokak 7 stays although a street is filled in.
    const struct {
        const char* adres1;
        const char* adres2;
        const char* cadde;
        const char* diskapi;
        const char* koy;
        const char* beklenen;
    } durumlar[] = {
        {"", "", "Atatürk", "12", "", "Cd:Atatürk DKNo:12 Konak İzmir"},
        {"No:5", "", "", "", "Çamlı", "Mah/Köy:Çamlı Konak İzmir"},
        {"Uzun Sokak 7", "", "Atatürk", "", "", "Uzun Sokak 7"},
        {"Gül", "Sk.", "", "", "", "Gül Sk."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.beklenen);
        // Each case uses the same name, so the row of the case before has to go.
        yilSql(QStringLiteral("DELETE FROM isletme_Bilgisi"));
        isletme(QStringLiteral("Demir"),
                QStringLiteral("K_Adresi1, K_Adresi2, K_Cadde, K_DisKapi, K_Koy, K_ilce, K_il"),
                {s(d.adres1), s(d.adres2), s(d.cadde), s(d.diskapi), s(d.koy),
                 QStringLiteral(" Konak "), s("İzmir")});
        IsletmeBilgileriYukle(QStringLiteral("Demir"));
        EXPECT_EQ(isletmeKarti().gIsletmeAdresi, s(d.beklenen));
    }

    yilSql(QStringLiteral("DELETE FROM isletme_Bilgisi"));
    isletme(QStringLiteral("Demir"), QStringLiteral("K_Adresi1"), {QStringLiteral("No:5")});
    IsletmeBilgileriYukle(QStringLiteral("Demir"));
    EXPECT_EQ(isletmeKarti().gIsletmeAdresi, QString()) << "replaced even by an empty address";
}

TEST_F(IsletmeKartiTest, CountsStudentsAndSurvivesAnUnknownWorkplace)
{
    isletme(QStringLiteral("Demir"), QStringLiteral("K_BankaID, k_personel_sayisi"),
            {9999, QVariant()});
    // Students 1 to 3 are K, student 4 has no gender and 5 to 7 are E. The expected 3 and 4 add up
    // to all 7, so the student without a gender is counted among the boys.
    for (int i = 1; i <= 7; ++i)
        ogrenci(i, QStringLiteral("Demir"),
                i <= 3 ? QVariant(QStringLiteral("K"))
                       : (i == 4 ? QVariant() : QVariant(QStringLiteral("E"))));
    ogrenci(8, QStringLiteral("Çelik"), QStringLiteral("K"));

    IsletmeBilgileriYukle(QStringLiteral("Demir"));
    const IsletmeKarti& k = isletmeKarti();
    EXPECT_EQ(k.gIsletmeOgrenciSayisi, QStringLiteral("7"));
    EXPECT_EQ(k.gIsletmeKizOgrenciSayisi, QStringLiteral("3"));
    EXPECT_EQ(k.gIsletmeErkekOgrenciSayisi, QStringLiteral("4"));
    // A workplace that is found but has Null here shows 0; one that is not found leaves the field
    // empty, as checked below for Çelik.
    EXPECT_EQ(k.gIsletmePersonelSayisi, QStringLiteral("0"));
    // No bank has this id. The card keeps the number and leaves the bank's name empty.
    EXPECT_EQ(k.gBankaId, 9999);
    EXPECT_EQ(k.gBankaAdi, QString());

    // Çelik has a student but no row in isletme_Bilgisi. The card must lose the values of Demir,
    // yet the students are still counted by name. k is a reference, so it shows the new load
    // without being fetched again.
    IsletmeBilgileriYukle(s("Çelik"));
    EXPECT_EQ(k.gIsletmeAdi, QString());
    EXPECT_EQ(k.gIsletmeTipi, QStringLiteral("0"));
    EXPECT_EQ(k.gIsletmePersonelSayisi, QString());
    EXPECT_EQ(k.gBankaId, 0);
    EXPECT_EQ(k.gIsletmeOgrenciSayisi, QStringLiteral("1"));
    EXPECT_EQ(k.gIsletmeKizOgrenciSayisi, QStringLiteral("1"));
    EXPECT_EQ(k.gIsletmeErkekOgrenciSayisi, QStringLiteral("0"));

    IsletmeBilgileriYukle(QStringLiteral("Yok"));
    EXPECT_EQ(k.gIsletmeOgrenciSayisi, QStringLiteral("0"));
    EXPECT_EQ(k.gIsletmeErkekOgrenciSayisi, QStringLiteral("0"));
}

TEST_F(IsletmeKartiTest, ACardLoadedWithoutCountsNeverStandsInForAWholeOne)
{
    isletme(QStringLiteral("Demir"), QStringLiteral("K_Adresi1"), {QStringLiteral("Gül Sk. 3")});
    ogrenci(1, QStringLiteral("Demir"), QStringLiteral("K"));
    ogrenci(2, QStringLiteral("Demir"), QStringLiteral("E"));

    IsletmeBilgileriYukle(QStringLiteral("Demir"), KartSayimi::Ogrencisiz);
    const IsletmeKarti& k = isletmeKarti();
    EXPECT_EQ(k.gIsletmeAdresi, QStringLiteral("Gül Sk. 3"));
    // Empty, not 0: the students were not counted, which differs from a workplace that has none.
    EXPECT_EQ(k.gIsletmeOgrenciSayisi, QString());

    // Inside a print run the card without counts is not kept, so a form that counts still counts.
    IsletmeKartiCalismasi calisma;
    IsletmeBilgileriYukle(QStringLiteral("Demir"), KartSayimi::Ogrencisiz);
    IsletmeBilgileriYukle(QStringLiteral("Demir"));
    // Had the run kept the card loaded just before, this would still be empty.
    EXPECT_EQ(k.gIsletmeOgrenciSayisi, QStringLiteral("2"));
    EXPECT_EQ(k.gIsletmeKizOgrenciSayisi, QStringLiteral("1"));
    // A whole card kept by the run serves a call that needs no counts as well.
    IsletmeBilgileriYukle(QStringLiteral("Demir"), KartSayimi::Ogrencisiz);
    EXPECT_EQ(k.gIsletmeOgrenciSayisi, QStringLiteral("2"));
}

} // namespace

TEST_F(IsletmeKartiTest, NamesCompareAsTheUniqueKeyDoesWhateverTheLetterCaseAndBlanks)
{
    isletme(s("YILDIZ OTO"));
    isletme(s(" İNCE USTA "));
    isletme(s("IŞIK LTD"));
    // The second name is the stored spelling expected back, with its case and blanks untouched;
    // nullptr means that no row may match. YILDIZ alone shows that the whole name has to agree,
    // not just its beginning.
    const std::pair<const char*, const char*> durumlar[] = {
        {"Yıldız oto", "YILDIZ OTO"}, {"  yıldız OTO", "YILDIZ OTO"},
        {"ince usta", " İNCE USTA "}, // i/İ, and the stored blanks do not count
        {"ışık ltd", "IŞIK LTD"},     // ı/I
        {"INCE USTA", nullptr},       // I is the capital of ı, not of i
        {"isik ltd", nullptr},        {"YILDIZ", nullptr},
    };
    for (const auto& [aranan, bulunan] : durumlar) {
        SCOPED_TRACE(aranan);
        const std::vector<QVariantList> satirlar = yil().rows(
            QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi WHERE ") + IsletmeAdiEsit(u"K_Adi"),
            {s(aranan)});
        // Fatal because front() below needs a row.
        ASSERT_EQ(satirlar.size(), bulunan ? 1u : 0u);
        if (bulunan) {
            EXPECT_EQ(satirlar.front().front().toString(), s(bulunan));
        }
    }

    // Two columns: a student's copy of the name meets the workplace in a join.
    ogrenci(1, s("ışık ltd "), QStringLiteral("E"));
    // The student's copy differs in case and ends in a blank. With a second column given, the
    // comparison is between two columns and takes no bound value.
    EXPECT_EQ(yil()
                  .scalar(QStringLiteral(
                              "SELECT i.K_Adi FROM OgrenciBilgisi o JOIN isletme_Bilgisi i ON ") +
                          IsletmeAdiEsit(u"i.K_Adi", u"o.Ogr_calistigi_isyerinin_adi"))
                  .toString(),
              s("IŞIK LTD"));
}

// Students of one workplace typed in two letter cases: a list of names finds both, and a
// grouping counts the workplace once, in Turkish order; another workplace stays apart.
TEST_F(IsletmeKartiTest, ListsAndGroupsTakeANameInAnyLetterCaseAsOneWorkplace)
{
    int no = 0;
    QVariantList aranan;
    // Each pair adds two students of one workplace, the second with a trailing blank as well, but
    // only one spelling goes into the list of searched names.
    for (const test::IsletmeAdiYazimi& y : test::kAyniIsletmeYazimlari) {
        ogrenci(++no, s(y.kayitli), QStringLiteral("E"));
        ogrenci(++no, s(y.yazilan) + QStringLiteral(" "), QStringLiteral("K"));
        aranan << s(y.kayitli);
    }
    // This student's spelling and the name added to the search belong to different workplaces, so
    // the student must not be found: three pairs give 6, not 7.
    ogrenci(++no, s(test::kBaskaIsletme.yazilan), QStringLiteral("E"));
    aranan << s(test::kBaskaIsletme.kayitli);

    EXPECT_EQ(yil()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE ") +
                              IsletmeAdiListede(u"Ogr_calistigi_isyerinin_adi", aranan.size()),
                          aranan)
                  .toInt(),
              6);

    QStringList gruplar;
    for (const QVariantList& r :
         yil().rows(QStringLiteral("SELECT %1, COUNT(*) FROM OgrenciBilgisi GROUP BY 1 ORDER BY 1")
                        .arg(IsletmeAdiKirpik(u"Ogr_calistigi_isyerinin_adi"))))
        gruplar << TurkceBuyukHarf(r.at(0).toString()) + QStringLiteral(":") + r.at(1).toString();
    EXPECT_EQ(gruplar,
              (QStringList{s("INCE USTA:1"), s("IŞIK:2"), s("İPEK HALI:2"), s("YILDIZ OTO:2")}));
    // The same expression inside DISTINCT must agree with the grouping: seven students, four
    // workplaces.
    EXPECT_EQ(yil()
                  .scalar(QStringLiteral("SELECT COUNT(DISTINCT %1) FROM OgrenciBilgisi")
                              .arg(IsletmeAdiKirpik(u"Ogr_calistigi_isyerinin_adi")))
                  .toInt(),
              4);
}
