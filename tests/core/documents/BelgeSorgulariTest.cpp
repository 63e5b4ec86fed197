// The document windows' reads on a year database: the keys of the tick grids, the students of
// every ticked combination (class × field or branch × workplace) and the student a printed row
// stands for.
#include "core/documents/BelgeSorgulari.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvri::test {
namespace {

class BelgeSorgulari : public AyarTestOrtami {
protected:
    void ogrenci(const QString& no, const QString& adi, const QString& sinif, const QString& alan,
                 const QString& dal, const QString& isyeri, const QString& cikis = QString())
    {
        yilSql(QStringLiteral(
                   "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                   "ogr_bolum_adi, ogr_dali, ogr_calistigi_isyerinin_adi, "
                   "ogr_calistigi_isden_ayrilis_tarihi) VALUES (?, ?, 'Kaya', ?, ?, ?, ?, ?)"),
               {no, adi, sinif, alan, dal, isyeri, cikis});
    }

    // "number name" of every student the query gives, in order.
    QStringList oku(const OgrenciSorgusu& sorgu)
    {
        QStringList satirlar;
        OgrencileriOku(sorgu, [&](const db::Recordset& rs) {
            const QStringList h = StandartOgrenciHucreleri(rs);
            satirlar << h.at(1) + u' ' + h.at(2);
        });
        return satirlar;
    }
};

TEST_F(BelgeSorgulari, UcSeviyeSinifAlanIsyeriSirasiylaVeNumarayaGoreListeler)
{
    const QString oz = QStringLiteral("Öz Şahin'in Yeri");
    ogrenci(QStringLiteral("12"), QStringLiteral("Ece"), QStringLiteral(" 11A "),
            QStringLiteral("Bilişim "), QString(), QStringLiteral("  ") + oz);
    ogrenci(QStringLiteral("7"), QStringLiteral("Cem"), QStringLiteral("11A"),
            QStringLiteral("bilişim"), QString(), oz);
    ogrenci(QStringLiteral("3"), QStringLiteral("Ali"), QStringLiteral("11A"),
            QStringLiteral("Bilişim"), QString(), QStringLiteral("Alfa"));
    ogrenci(QStringLiteral("5"), QStringLiteral("Bora"), QStringLiteral("11B"),
            QStringLiteral("Bilişim"), QString(), QStringLiteral("Alfa"));
    ogrenci(QStringLiteral("9"), QStringLiteral("Dede"), QStringLiteral("11A"),
            QStringLiteral("Muhasebe"), QString(), QStringLiteral("Alfa"));

    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {
        {QStringLiteral("Ogr_Sinif"), {QStringLiteral("11B"), QStringLiteral("11A")}},
        {QStringLiteral("Ogr_Bolum_Adi"), {QStringLiteral("Bilişim"), QStringLiteral("Muhasebe")}},
        {QStringLiteral("ogr_calistigi_isyerinin_adi"),
         {oz, QStringLiteral("Alfa"), QStringLiteral("Beta")}}};
    // 11B has only Alfa; within 11A/Bilişim the workplace grid's order; numbers as stored text.
    EXPECT_EQ(oku(sorgu), QStringList({QStringLiteral("5 Bora"), QStringLiteral("12 Ece"),
                                       QStringLiteral("7 Cem"), QStringLiteral("3 Ali"),
                                       QStringLiteral("9 Dede")}));

    // A level with nothing ticked gives nobody.
    sorgu.seviyeler[2].anahtarlar.clear();
    EXPECT_TRUE(oku(sorgu).isEmpty());
}

TEST_F(BelgeSorgulari, AyrilanlarIstenmezseIsCikisTarihliOgrenciGelmez)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("11A"), QString(), QString(),
            QStringLiteral("Alfa"));
    ogrenci(QStringLiteral("2"), QStringLiteral("Cem"), QStringLiteral("11A"), QString(), QString(),
            QStringLiteral("Alfa"), QStringLiteral("01022025"));
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("ogr_calistigi_isyerinin_adi"), {QStringLiteral("Alfa")}}};
    EXPECT_EQ(oku(sorgu).size(), 2);
    sorgu.ayrilanlarHaric = true;
    EXPECT_EQ(oku(sorgu), QStringList{QStringLiteral("1 Ali")});
}

TEST_F(BelgeSorgulari, SutunAdiOlmayanMetinSorguyaGirmez)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("11A"), QString(), QString(),
            QString());
    for (const char* sutun : {"Ogr_Sinif) OR 1=1 --", "Ogr Sinif", ""}) {
        SCOPED_TRACE(sutun);
        OgrenciSorgusu sorgu;
        sorgu.seviyeler = {{QString::fromLatin1(sutun), {QStringLiteral("x")}}};
        EXPECT_THROW(oku(sorgu), std::invalid_argument);
    }
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("Ogr_Sinif"), {QStringLiteral("11A")}}};
    sorgu.siralama = QStringLiteral("Ogr_Adi; DROP TABLE OgrenciBilgisi");
    EXPECT_THROW(oku(sorgu), std::invalid_argument);
    sorgu.siralama = QStringLiteral("Ogr_Sinif, Ogr_Adi");
    EXPECT_EQ(oku(sorgu).size(), 1);
}

TEST_F(BelgeSorgulari, OgrencilerinSiniflariVeIsyerleri)
{
    for (const char* sinif : {"11A", " 11A ", "10B", "  ", ""})
        ogrenci(QStringLiteral("1%1").arg(QString::fromLatin1(sinif).size()) +
                    QString::fromLatin1(sinif),
                QStringLiteral("Ali"), QString::fromLatin1(sinif), QString(), QString(),
                QStringLiteral(" Alfa "));
    EXPECT_EQ(OgrenciSiniflari(), QStringList({QStringLiteral("10B"), QStringLiteral("11A")}));
    // The stored codes as they are: blanks kept, only the empty text left out.
    EXPECT_EQ(OgrenciSiniflari(SinifListesi::BosMetinHaric),
              QStringList({QStringLiteral("  "), QStringLiteral(" 11A "), QStringLiteral("10B"),
                           QStringLiteral("11A")}));
    EXPECT_EQ(OgrenciliIsletmeAdlari(), QStringList{QStringLiteral("Alfa")});
}

TEST_F(BelgeSorgulari, BasilanSatirinOgrencisiKirpilmisAnahtarlaBulunurSilineninAlanlariBostur)
{
    yilSql(QStringLiteral(
        "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
        "ogr_nufus_dogum_tarihi) VALUES ('  42', ' Ayşe ', 'Şahin ', '11A', '05032008')"));
    const BelgeOgrencisi o =
        BelgeOgrencisiBul(QStringLiteral("42 "), QStringLiteral("ayşe"), QStringLiteral("ŞAHİN"));
    ASSERT_TRUE(o.bulundu());
    EXPECT_EQ(o.metin(QStringLiteral("Ogr_Sinif")), QStringLiteral("11A"));
    EXPECT_EQ(o.tarih(QStringLiteral("ogr_nufus_dogum_tarihi")), QStringLiteral("05.03.2008"));

    yilSql(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    const BelgeOgrencisi yok =
        BelgeOgrencisiBul(QStringLiteral("42"), QStringLiteral("Ayşe"), QStringLiteral("Şahin"));
    EXPECT_FALSE(yok.bulundu());
    EXPECT_TRUE(yok.metin(QStringLiteral("Ogr_Sinif")).isEmpty());
    EXPECT_EQ(yok.kayit(), nullptr);
}

TEST_F(BelgeSorgulari, AlanDalHucresi)
{
    EXPECT_EQ(AlanDalMetni(QStringLiteral("Bilişim "), QStringLiteral("  ")),
              QStringLiteral("Bilişim"));
    EXPECT_EQ(AlanDalMetni(QStringLiteral("Bilişim"), QVariant()), QStringLiteral("Bilişim"));
    EXPECT_EQ(AlanDalMetni(QStringLiteral("Bilişim"), QStringLiteral(" Web ")),
              QStringLiteral("Bilişim / Web"));
}

} // namespace
} // namespace nuvri::test
