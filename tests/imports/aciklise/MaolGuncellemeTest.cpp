// One student's values from the open-high-school site written into the year database, and the
// site's addresses from the settings.
#include "tests/imports/ImportsTestSupport.h"

#include "core/startup/AcikVeritabanlari.h"
#include "imports/aciklise/MaolGuncelleme.h"
#include "platform/db/Error.h"

#include <QUrl>
#include <QUrlQuery>

namespace nuvri::test {
namespace {

using namespace nuvri::aciklise;

// Starts every test with two students who share one identity number, and with known gender and
// dates. The shared number shows which row an update reaches, and the known values show whether an
// empty or unusable label left a column alone.
class MaolGuncellemeTesti : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"), QStringLiteral("2023-2024"));
        for (const char* ad : {"Ali", "Ali (ikinci kayıt)"})
            satirEkle(yil(), QStringLiteral("OgrenciBilgisi"),
                      {{QStringLiteral("Ogr_Adi"), QString::fromUtf8(ad)},
                       {QStringLiteral("Ogr_Mernis"), QStringLiteral("11111111110")},
                       {QStringLiteral("Ogr_Nufus_Cinsiyeti"), QStringLiteral("1")},
                       {QStringLiteral("Ogr_Nufus_Dogum_Tarihi"), QStringLiteral("01012000")},
                       {QStringLiteral("ogr_dogum_tarihi"), QStringLiteral("01012000")}});
    }

    db::Database& yil() { return *acikVeritabanlari().gOgrenciDb; }

    QStringList ogrenciler(const QString& sutunlar)
    {
        // rowid follows the order of insertion here, so the first row is "Ali" and the second "Ali
        // (ikinci kayıt)".
        return satirlar(yil(), QStringLiteral("SELECT %1 FROM OgrenciBilgisi ORDER BY rowid").arg(sutunlar));
    }

    // A full set of address labels whose values test the rules for storing them. Passing another
    // semt changes the neighbourhood alone.
    static MaolAdresEtiketleri adres(const QString& semt = QStringLiteral("Bornova"))
    {
        MaolAdresEtiketleri a;
        // The blanks must be gone when the value is stored.
        a.il = QStringLiteral(" İzmir ");
        a.ilce = QStringLiteral("Bornova");
        a.semt = semt;
        a.postaKodu = QStringLiteral("35040");
        // Stored cut to fifty characters: the 48 letters and "@o".
        a.ePosta = QString(48, u'e') + QStringLiteral("@okul.k12.tr");  // 60 characters
        a.telefon = QStringLiteral("2323334455");
        a.gsm = QStringLiteral("5321112233");
        // Forty letters fill the first line exactly. They go to Ogr_Adresi2, and the rest, "Sokak
        // No 5", goes to Ogr_Adresi1 without its leading blank.
        a.adres = QString(40, u'a') + QStringLiteral(" Sokak No 5");
        return a;
    }
};

TEST_F(MaolGuncellemeTesti, IlkOgrenciyeYazarSemtiBirKezEkler)
{
    MaolKimlikEtiketleri kimlik{QStringLiteral("Veli"), QStringLiteral("Ayşe"), QStringLiteral("Konak"),
                                QStringLiteral("05.04.2008"), QStringLiteral("K")};
    ASSERT_TRUE(MaolOgrenciYaz(yil(), QStringLiteral("11111111110"), adres(), kimlik));
    // The same call again: the neighbourhood is now in Semtler and must not be added a second
    // time, which the count at the end checks.
    ASSERT_TRUE(MaolOgrenciYaz(yil(), QStringLiteral("11111111110"), adres(), kimlik));

    const QStringList yazilan = ogrenciler(QStringLiteral(
        "Ogr_Adresi2, Ogr_Adresi1, Ogr_Semt, Ogr_PostaKodu, Ogr_ilce, Ogr_ili, Ogr_Telefon, Ogr_CepTel, Ogr_EPosta, "
        "Ogr_Nufus_Baba_Adi, Ogr_Nufus_Ana_Adi, Ogr_Nufus_Dogum_Yeri, Ogr_Nufus_Dogum_Tarihi, ogr_dogum_tarihi, "
        "Ogr_Nufus_Cinsiyeti"));
    ASSERT_EQ(yazilan.size(), 2);
    // "05.04.2008" is stored without dots in both date columns, and gender K replaces the 1 from
    // SetUp with 2.
    EXPECT_EQ(yazilan.at(0), QString(40, u'a') + QStringLiteral("|Sokak No 5|Bornova|35040|Bornova|İzmir|2323334455|"
                                                                 "5321112233|") +
                                 QString(48, u'e') + QStringLiteral("@o|Veli|Ayşe|Konak|05042008|05042008|2"));
    // Only the first student with the number is written.
    EXPECT_EQ(yazilan.at(1), QStringLiteral("||||||||||||01012000|01012000|1"));
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT COUNT(*) FROM Semtler WHERE Semt_Adi = 'Bornova'")),
              QStringList{QStringLiteral("1")});
}

TEST_F(MaolGuncellemeTesti, BosEtiketlerSutunuBirakir)
{
    // A date in another layout and an empty gender leave their columns; an empty neighbourhood
    // adds nothing.
    ASSERT_TRUE(MaolOgrenciYaz(yil(), QStringLiteral("11111111110"), adres(QString()),
                               {QString(), QString(), QString(), QStringLiteral("5.4.2008"), QString()}));
    // "5.4.2008" lacks the two-digit day and month, so both columns keep 01012000 and the call
    // still succeeds.
    EXPECT_EQ(ogrenciler(QStringLiteral("Ogr_Nufus_Dogum_Tarihi, ogr_dogum_tarihi, Ogr_Nufus_Cinsiyeti")).first(),
              QStringLiteral("01012000|01012000|1"));
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT COUNT(*) FROM Semtler")), QStringList{QStringLiteral("0")});

    ASSERT_TRUE(MaolOgrenciYaz(yil(), QStringLiteral("11111111110"), adres(),
                               {QString(), QString(), QString(), QString(), QStringLiteral("E")}));
    EXPECT_EQ(ogrenciler(QStringLiteral("Ogr_Nufus_Cinsiyeti")).first(), QStringLiteral("1"));
}

TEST_F(MaolGuncellemeTesti, BilinmeyenNumaraVeSigmayanDegerHicbirSeyYazmaz)
{
    // An unknown number is an ordinary result, reported as false; only a value that cannot be
    // stored throws.
    EXPECT_FALSE(MaolOgrenciYaz(yil(), QStringLiteral("99999999990"), adres(), {}));
    // A value longer than its column fails the whole student, the new neighbourhood included.
    MaolAdresEtiketleri uzun = adres(QStringLiteral("Yeni Mahalle"));
    // Thirty digits are too many for the phone column, while the other labels would fit.
    uzun.telefon = QString(30, u'1');
    EXPECT_THROW(MaolOgrenciYaz(yil(), QStringLiteral("11111111110"), uzun, {}), db::Error);
    // A completed update would have put İzmir here, so an empty value shows that no part of the
    // student was written.
    EXPECT_EQ(ogrenciler(QStringLiteral("Ogr_ili")).first(), QString());
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT COUNT(*) FROM Semtler")), QStringList{QStringLiteral("0")});
}

TEST(MaolAdresleri, YalnizHttpsSunuculari)
{
    // Pairs a setting with the host expected from it, where an empty host means that the setting
    // is refused. Surrounding blanks, the https prefix and a closing slash are dropped and a port
    // is kept; plain http, a path or a user name is refused.
    const struct {
        const char* ayar;
        const char* sunucu;
    } durumlar[] = {
        {"aol.example.tr", "aol.example.tr"},
        {" https://aol.example.tr/ ", "aol.example.tr"},
        {"127.0.0.1:4443", "127.0.0.1:4443"},
        {"http://aol.example.tr", ""},
        {"aol.example.tr/giris", ""},
        {"kullanici@aol.example.tr", ""},
        {"", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(MaolSunucuAdi(QString::fromUtf8(d.ayar)), QString::fromUtf8(d.sunucu)) << d.ayar;

    const QUrl baslangic(MaolBaslangicAdresi(QStringLiteral("giris.example.tr"), QStringLiteral("aol.example.tr")));
    EXPECT_EQ(baslangic.scheme(), QStringLiteral("https"));
    EXPECT_EQ(baslangic.host(), QStringLiteral("giris.example.tr"));
    EXPECT_EQ(baslangic.path(), QStringLiteral("/ssologinBIDB.aspx"));
    const QUrlQuery sorgu(baslangic);
    EXPECT_EQ(sorgu.queryItemValue(QStringLiteral("id")), QStringLiteral("3"));
    // The target page travels percent-encoded inside the query, so it is fully decoded before the
    // comparison.
    EXPECT_EQ(sorgu.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded),
              QStringLiteral("https://aol.example.tr/kurum_giris.aspx"));
    // Without a login host there is no start address, even though the other host is set.
    EXPECT_EQ(MaolBaslangicAdresi(QString(), QStringLiteral("aol.example.tr")), QString());
}

}  // namespace
}  // namespace nuvri::test
