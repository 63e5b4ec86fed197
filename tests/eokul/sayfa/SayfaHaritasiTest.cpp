// The e-Okul page map: lookup of keys in the downloaded text, the loaded map (from a local
// HTTPS server with the test's authority), the ministry-host check for login pages, and the
// code tables.
#include "eokul/sayfa/EOkulKodTablolari.h"
#include "eokul/sayfa/EOkulSayfaHaritasi.h"

#include "platform/net/Tls.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace nuvri::eokul {
namespace {

using test::LocalHttpServer;
using test::TestAuthority;

// Feeds short texts of the form key|value;key|value to the lookup and the map and compares what
// comes back; a key that is not there gives an empty text. HaritaYukleme then has such a text
// fetched over HTTPS, with an authority and server made anew for each test and trusted by the
// network layer until TearDown. The remaining tests call plain functions: the host check over a
// list of addresses, and the code tables, whose list functions give the whole list for -1 and
// otherwise the value at a position.
TEST(EOkulSayfaDegeri, AnahtarHarfBuyuklugundenBagimsizIlkEslesmeKazanir)
{
    // Each entry carries one irregularity: spaces and capitals, a third part, a missing "|", a
    // repeated key. For webOkulForm the first entry has no "|" and is passed over, the second
    // matches once its space is trimmed and gives form1, and form2 is not reached.
    const QString metin = QStringLiteral(
        " WEBMAINPAGEURL | https://e-okul.test/Ana.aspx ;"
        "webLoginURLEOkul|https://e-okul.test/giris|fazla parca;"
        "webOkulForm;"                                   // "|" yok: hiç eşleşmez
        "webOkulForm |form1;webOkulForm|form2;"
        "webİçerik|i-değeri;");
    EXPECT_EQ(EOkulSayfaDegeri(QStringLiteral("webMainPageURL"), metin),
              QStringLiteral("https://e-okul.test/Ana.aspx"));
    EXPECT_EQ(EOkulSayfaDegeri(QStringLiteral("webLoginURLEOkul"), metin),
              QStringLiteral("https://e-okul.test/giris"));
    EXPECT_EQ(EOkulSayfaDegeri(QStringLiteral("webOkulForm"), metin), QStringLiteral("form1"));
    // Keys are compared in Turkish upper case, with dotted and dotless I taken as one letter
    // (the map writes its keys in capitals with plain I).
    EXPECT_EQ(EOkulSayfaDegeri(QStringLiteral("WEBİÇERİK"), metin), QStringLiteral("i-değeri"));
    EXPECT_EQ(EOkulSayfaDegeri(QStringLiteral("webıçerık"), metin), QStringLiteral("i-değeri"));
    // A key has to match as a whole: this one merely begins with a stored key and finds nothing.
    EXPECT_EQ(EOkulSayfaDegeri(QStringLiteral("webİçerikler"), metin), QString());
    EXPECT_EQ(EOkulSayfaDegeri(QStringLiteral("webYok"), metin), QString());
    EXPECT_EQ(EOkulSayfaDegeri(QStringLiteral("webOkulForm"), QString()), QString());
}

TEST(EOkulSayfaHaritasi, OkunanAnahtarlarDolarSinifListesiSabittir)
{
    // The text offers another value for the class list key, yet the built-in one stays: a
    // downloaded map cannot change that entry. webMainPageURL is a key the map knows but the text
    // lacks, so it reads as empty.
    EOkulSayfaHaritasi harita;
    harita.doldur(QStringLiteral("webLiseOgrenciResimSinifSubesi|baskaListe;"
                                 "webDevamsizTabloLise2|tablo2;webBilinmeyen|x"));
    EXPECT_EQ(harita[QStringLiteral("webLiseOgrenciResimSinifSubesi")],
              QStringLiteral("Us_SinifSube1_ddlSinifSube"));
    EXPECT_EQ(harita[QStringLiteral("webDevamsizTabloLise2")], QStringLiteral("tablo2"));
    EXPECT_EQ(harita[QStringLiteral("webMainPageURL")], QString());
    // Keys the client never reads are not kept.
    EXPECT_EQ(harita[QStringLiteral("webBilinmeyen")], QString());
}

class HaritaYukleme : public ::testing::Test {
protected:
    // The authority comes first because the server is given it to prove itself with, and the
    // network layer trusts it last, once the server is known to run. The server gets a folder of
    // its own below klasor_, apart from the authority's files.
    void SetUp() override
    {
        ASSERT_TRUE(klasor_.isValid());
        otorite_ = TestAuthority::make(klasor_.path());
        ASSERT_TRUE(otorite_.error.isEmpty()) << otorite_.error.toStdString();
        QDir().mkpath(klasor_.filePath(QStringLiteral("http")));
        sunucu_ = std::make_unique<LocalHttpServer>(klasor_.filePath(QStringLiteral("http")), &otorite_);
        ASSERT_TRUE(sunucu_->ok()) << sunucu_->error().toStdString();
        net::setTrustedCertificates(otorite_.caFile);
    }
    void TearDown() override { net::setTrustedCertificates(QString()); }

    // Members end in reverse order: the server stops before the authority it was given a pointer
    // to, and before the folder it works in is removed.
    QTemporaryDir klasor_;
    TestAuthority otorite_;
    std::unique_ptr<LocalHttpServer> sunucu_;
};

TEST_F(HaritaYukleme, HttpsAdresindenOkunur)
{
    sunucu_->setAnswer(QStringLiteral("webMainPageURL|https://e-okul.test/Ana.aspx;"
                                      "webLiseOgrenciResimSinifSubesi|x")
                           .toUtf8());
    EOkulSayfaHaritasi harita;
    QString hata;
    EXPECT_TRUE(EOkulSayfaHaritasiYukle(harita, sunucu_->url(QStringLiteral(
                                                    "/Services/e-okul/eokulconstant2023.asp")),
                                        &hata))
        << hata.toStdString();
    EXPECT_EQ(harita[QStringLiteral("webMainPageURL")], QStringLiteral("https://e-okul.test/Ana.aspx"));
    // The fixed entry holds for a downloaded map too, although the answer names "x" for it.
    EXPECT_EQ(harita[QStringLiteral("webLiseOgrenciResimSinifSubesi")],
              QStringLiteral("Us_SinifSube1_ddlSinifSube"));
}

TEST_F(HaritaYukleme, OkunamayanHaritaBosSayilir)
{
    EOkulSayfaHaritasi harita;
    // An old value is put in first, so the test can tell an emptied map from one that was merely
    // left alone.
    harita.ayarla(QStringLiteral("webMainPageURL"), QStringLiteral("eski"));
    // The body would pass as a map; the status 500 alone makes the load fail. Neither "hata
    // sayfasi" nor the old value may remain, while the fixed class list entry does.
    sunucu_->setAnswer("webMainPageURL|hata sayfasi", 500);
    QString hata;
    EXPECT_FALSE(EOkulSayfaHaritasiYukle(harita, sunucu_->url(QStringLiteral("/harita")), &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_EQ(harita[QStringLiteral("webMainPageURL")], QString());
    EXPECT_EQ(harita[QStringLiteral("webLiseOgrenciResimSinifSubesi")],
              QStringLiteral("Us_SinifSube1_ddlSinifSube"));

    // A plain http address is never read.
    sunucu_->setAnswer("webMainPageURL|x");
    QString adres = sunucu_->url(QStringLiteral("/harita"));
    // Host and port stay the same and just the scheme changes. The message has to name https,
    // which ties the refusal to the scheme.
    adres.replace(QStringLiteral("https:"), QStringLiteral("http:"));
    EXPECT_FALSE(EOkulSayfaHaritasiYukle(harita, adres, &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("https"))) << hata.toStdString();
    EXPECT_EQ(harita[QStringLiteral("webMainPageURL")], QString());
}

TEST(BakanlikAdresi, YalnizcaHttpsVeAyarliSunucular)
{
    const QStringList sunucular = {QStringLiteral("meb.gov.tr"), QStringLiteral("127.0.0.1")};
    struct Durum {
        const char* adres;
        bool izinli;
    };
    // A host passes when it equals a listed name or ends in a dot and that name, whatever its case
    // or port. So mebbis.meb.gov.tr passes; kotumeb.gov.tr lacks the dot, and meb.gov.tr.kotu.test
    // has the name at the wrong end. Plain http, a relative address and an address with two @
    // signs are refused.
    const Durum durumlar[] = {
        {"https://mebbis.meb.gov.tr/default.aspx", true},
        {"https://e-okul.meb.gov.tr/", true},
        {"https://MEB.GOV.TR/giris", true},
        {"https://127.0.0.1:8443/giris", true},
        {"http://mebbis.meb.gov.tr/default.aspx", false},
        {"https://meb.gov.tr.kotu.test/giris", false},
        {"https://kotumeb.gov.tr/giris", false},
        {"https://kullanici@kotu.test@meb.gov.tr/", false},
        {"https://baska.test/giris", false},
        {"", false},
        {"giris.aspx", false},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(BakanlikAdresiMi(QString::fromUtf8(d.adres), sunucular), d.izinli) << d.adres;
    // An empty list permits no host; it does not mean "no restriction".
    EXPECT_FALSE(BakanlikAdresiMi(QStringLiteral("https://meb.gov.tr/"), {}));
}

TEST(EOkulKodTablolari, AlanKodlari)
{
    // Field names are compared in Turkish capitals, so "bilişim" finds its entry through BİLİŞİM.
    EXPECT_EQ(EOkulAlanKodu(QStringLiteral("bilişim teknolojileri alanı")), QStringLiteral("BL"));
    EXPECT_EQ(EOkulAlanKodu(QStringLiteral("SOSYAL BİLİMLER ALANI")), QStringLiteral("SO"));
    EXPECT_EQ(EOkulAlanKodu(QStringLiteral("KONAKLAMA VE SEYAHAT HİZMETLERİ ALANI")), QStringLiteral("KN"));
    EXPECT_EQ(EOkulAlanKodu(QStringLiteral("konaklama ve seyahat hizmetleri alanı")), QStringLiteral("KN"));
    // Apart from case the spelling has to be exact: this entry is found with two spaces after
    // MÜZİK and not with one. Tidying the spaces on either side would change the result.
    EXPECT_EQ(EOkulAlanKodu(QStringLiteral("MÜZİK  ALETLERİ YAPIMI ALANI")), QStringLiteral("MZ"));
    EXPECT_EQ(EOkulAlanKodu(QStringLiteral("MÜZİK ALETLERİ YAPIMI ALANI")), QString());
    EXPECT_EQ(EOkulAlanKodu(QStringLiteral("sağlık alanı (öğrenci girilmeyecek)")), QStringLiteral("SG"));
    // "BILIŞIM" with dotless capitals is another word in Turkish.
    EXPECT_EQ(EOkulAlanKodu(QStringLiteral("BILIŞIM TEKNOLOJILERI ALANI")), QString());
    EXPECT_EQ(EOkulAlanKodu(QString()), QString());

    EXPECT_EQ(EOkulLiseAlanAdi(QStringLiteral("Türkçe Matematik")), QStringLiteral("Türkçe - Matematik (Matematik)"));
    EXPECT_EQ(EOkulLiseAlanAdi(QStringLiteral("yabancı dil")), QStringLiteral("Yabancı Dil"));
    EXPECT_EQ(EOkulLiseAlanAdi(QStringLiteral("spor")), QStringLiteral("Spor"));
    // Unlike EOkulAlanKodu, which answers an unknown name with an empty text, this function gives
    // a fixed notice.
    EXPECT_EQ(EOkulLiseAlanAdi(QStringLiteral("Tarih")), QStringLiteral("... ALANI/BÖLÜMÜ YOK ..."));
}

TEST(EOkulKodTablolari, SecenekListeleri)
{
    // The list begins with a comma, so position 0 is an empty choice with the value -1. Position 1
    // is Hazırlık Sınıfı and position 8 is 11. Sınıf with the value 11; position 9 is past the
    // end.
    EXPECT_EQ(EOkulSinifSeviyeListesi(-1),
              QStringLiteral(",Hazırlık Sınıfı,5. Sınıf,6. Sınıf,7. Sınıf,8. Sınıf,9. Sınıf,10. Sınıf,11. Sınıf"));
    EXPECT_EQ(EOkulSinifSeviyeListesi(0), QStringLiteral("-1"));
    EXPECT_EQ(EOkulSinifSeviyeListesi(8), QStringLiteral("11"));
    EXPECT_EQ(EOkulSinifSeviyeListesi(9), QString());

    struct Seviye {
        const char* kod;
        const char* ad;
    };
    // The L codes count from the ninth class: L1 is 9 and L3 is 11. L4 has no name, and a small
    // letter is not accepted.
    const Seviye seviyeler[] = {{"LH", "Hazırlık Sınıfı"}, {"I5", "5. Sınıf"}, {"L1", "9. Sınıf"},
                                {"L2", "10. Sınıf"},       {"L3", "11. Sınıf"}, {"L4", ""},
                                {"l2", ""},                {"", ""}};
    for (const Seviye& s : seviyeler)
        EXPECT_EQ(EOkulSinifSeviyeAdi(QString::fromUtf8(s.kod)), QString::fromUtf8(s.ad)) << s.kod;

    EXPECT_EQ(EOkulYabanciDilListesi(2), QStringLiteral("7"));  // Çince
    EXPECT_EQ(EOkulYabanciDilListesi(9), QString());
    EXPECT_EQ(EOkulYabanciDilAdi(QStringLiteral("ÇİNCE")), QStringLiteral("Çince"));
    // An unknown or empty language falls back to İngilizce, so the result does not show whether
    // the name was found. Nationalities fall back to T.C. in the same way.
    EXPECT_EQ(EOkulYabanciDilAdi(QStringLiteral("Latince")), QStringLiteral("İngilizce"));
    EXPECT_EQ(EOkulYabanciDilAdi(QString()), QStringLiteral("İngilizce"));

    // Names and values stay aligned to the end of the list.
    const QStringList uyruklar = EOkulUyrukListesi(-1).split(u',');
    // 92 parts are positions 0 to 91, with T.C. at 1 and Zimbabwe at 91. A position is not the
    // value: 1 stands for 59 and 91 for 93. A name added without its value would shift the pairs
    // after it, which the checks at the end and at Ukrayna would show.
    EXPECT_EQ(uyruklar.size(), 92);
    EXPECT_EQ(uyruklar.value(1), QStringLiteral("T.C."));
    EXPECT_EQ(uyruklar.value(91), QStringLiteral("Zimbabwe"));
    EXPECT_EQ(EOkulUyrukListesi(1), QStringLiteral("59"));
    EXPECT_EQ(EOkulUyrukListesi(91), QStringLiteral("93"));
    EXPECT_EQ(EOkulUyrukListesi(92), QString());
    EXPECT_EQ(EOkulUyrukListesi(uyruklar.indexOf(QStringLiteral("Ukrayna"))), QStringLiteral("8"));
    EXPECT_EQ(EOkulUyrukAdi(QStringLiteral("ırak")), QStringLiteral("Irak"));
    EXPECT_EQ(EOkulUyrukAdi(QStringLiteral("İSVİÇRE")), QStringLiteral("İsviçre"));
    EXPECT_EQ(EOkulUyrukAdi(QStringLiteral("Atlantis")), QStringLiteral("T.C."));
}

TEST(EOkulKodTablolari, EgikTarihler)
{
    EXPECT_EQ(TarihEgikYilAyGun(QStringLiteral("07.03.2024")), QStringLiteral("2024/03/07"));
    EXPECT_EQ(TarihEgikGunAyYil(QStringLiteral("2024/03/07")), QStringLiteral("07/03/2024"));
    // The second function expects the year first, so the two work as a pair: 31.12.2023 becomes
    // 2023/12/31 and then 31/12/2023. The slashes stay; the dotted form does not come back.
    EXPECT_EQ(TarihEgikGunAyYil(TarihEgikYilAyGun(QStringLiteral("31.12.2023"))), QStringLiteral("31/12/2023"));
}

}  // namespace
}  // namespace nuvri::eokul
