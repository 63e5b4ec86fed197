// The document windows' reads on a year database: the keys of the tick grids, the students of
// every ticked combination (class × field or branch × workplace) and the student a printed row
// stands for.
#include "core/documents/BelgeSorgulari.h"
#include "tests/core/documents/CetinOgrenciler.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvri::test {
namespace {

class BelgeSorgulari : public AyarTestOrtami {
protected:
    // Only the surname is fixed. A test can therefore store the same class, field or workplace
    // with other blanks or letter case and see whether the keys still match.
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
            // The list counts from 0 where the grid's columns count from 1, so at(1) is the number
            // of column 2 and at(2) the first name of column 3.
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
    // Cem's field is in lower case and Ece's values are padded, yet both must match the keys
    // "11A", "Bilişim" and the workplace name, which has an apostrophe and a blank of its own.
    ogrenci(QStringLiteral("7"), QStringLiteral("Cem"), QStringLiteral("11A"),
            QStringLiteral("bilişim"), QString(), oz);
    ogrenci(QStringLiteral("3"), QStringLiteral("Ali"), QStringLiteral("11A"),
            QStringLiteral("Bilişim"), QString(), QStringLiteral("Alfa"));
    ogrenci(QStringLiteral("5"), QStringLiteral("Bora"), QStringLiteral("11B"),
            QStringLiteral("Bilişim"), QString(), QStringLiteral("Alfa"));
    ogrenci(QStringLiteral("9"), QStringLiteral("Dede"), QStringLiteral("11A"),
            QStringLiteral("Muhasebe"), QString(), QStringLiteral("Alfa"));

    OgrenciSorgusu sorgu;
    // The first level varies slowest and the last fastest, each in the order its keys are given.
    // 11B stands before 11A and Öz before Alfa, so the result shows that the keys are not sorted.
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
    // An empty level empties the whole result. Dropping its condition instead would list every
    // student of the other two levels.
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
    // Leavers are included by default; the same query without Cem follows once ayrilanlarHaric is
    // set.
    EXPECT_EQ(oku(sorgu).size(), 2);
    sorgu.ayrilanlarHaric = true;
    EXPECT_EQ(oku(sorgu), QStringList{QStringLiteral("1 Ali")});
}

TEST_F(BelgeSorgulari, TekSorgudaAnahtarlarListeOlarakBaglanirSiraSorgununDur)
{
    const QString oz = QStringLiteral("Öz'ün Yeri");
    ogrenci(QStringLiteral("4"), QStringLiteral("Dede"), QStringLiteral("11A"), QString(),
            QString(), QStringLiteral(" ") + oz);
    ogrenci(QStringLiteral("2"), QStringLiteral("Bora"), QStringLiteral("11A"), QString(),
            QString(), QStringLiteral("Alfa"));
    ogrenci(QStringLiteral("3"), QStringLiteral("Cem"), QStringLiteral("11A"), QString(),
            QString(), QStringLiteral("Beta"));
    ogrenci(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("11A"), QString(),
            QString(), oz, QStringLiteral("01022025"));
    OgrenciSorgusu sorgu;
    // In this mode all keys go into one query instead of one query per combination, so the order
    // of the keys no longer shapes the result.
    sorgu.tekSorgu = true;
    // The key "alfa " has a blank at the end and a small letter and still has to find "Alfa", just
    // as the other key finds the stored name with the leading blank. Beta is not among the keys,
    // so student 3 stays out.
    sorgu.seviyeler = {{QStringLiteral("ogr_calistigi_isyerinin_adi"),
                        {oz, QStringLiteral("alfa ")}}};
    // Not grouped by the ticked rows: the numbers' order across both workplaces.
    EXPECT_EQ(oku(sorgu), QStringList({QStringLiteral("1 Ali"), QStringLiteral("2 Bora"),
                                       QStringLiteral("4 Dede")}));
    sorgu.ayrilanlarHaric = true;
    EXPECT_EQ(oku(sorgu), QStringList({QStringLiteral("2 Bora"), QStringLiteral("4 Dede")}));
    sorgu.seviyeler.append({QStringLiteral("Ogr_Sinif"), {QStringLiteral("11A")}});
    // One query takes only a single level. A second one is refused with an exception rather than
    // ignored, as ignoring it would list too many students.
    EXPECT_THROW(oku(sorgu), std::invalid_argument);
}

TEST_F(BelgeSorgulari, SutunAdiOlmayanMetinSorguyaGirmez)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("11A"), QString(), QString(),
            QString());
    // SQL can bind values but not column names, so a level's column becomes part of the query
    // text. Anything that is not a plain name is refused: added SQL, a name with a blank, and the
    // empty text.
    for (const char* sutun : {"Ogr_Sinif) OR 1=1 --", "Ogr Sinif", ""}) {
        SCOPED_TRACE(sutun);
        OgrenciSorgusu sorgu;
        sorgu.seviyeler = {{QString::fromLatin1(sutun), {QStringLiteral("x")}}};
        EXPECT_THROW(oku(sorgu), std::invalid_argument);
    }
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("Ogr_Sinif"), {QStringLiteral("11A")}}};
    // The ordering also becomes part of the query text and is held to the same rule. A list of
    // column names parted by commas, as in the next query, is accepted.
    sorgu.siralama = QStringLiteral("Ogr_Adi; DROP TABLE OgrenciBilgisi");
    EXPECT_THROW(oku(sorgu), std::invalid_argument);
    sorgu.siralama = QStringLiteral("Ogr_Sinif, Ogr_Adi");
    // The one student still comes back, so the refused ordering was never run against the table.
    EXPECT_EQ(oku(sorgu).size(), 1);
}

TEST_F(BelgeSorgulari, OgrencilerinSiniflariVeIsyerleri)
{
    // The number is made of a 1, the length of the class and the class itself, such as "1311A" for
    // "11A" and "15 11A " for the padded one, so all five rows have different numbers.
    for (const char* sinif : {"11A", " 11A ", "10B", "  ", ""})
        ogrenci(QStringLiteral("1%1").arg(QString::fromLatin1(sinif).size()) +
                    QString::fromLatin1(sinif),
                QStringLiteral("Ali"), QString::fromLatin1(sinif), QString(), QString(),
                QStringLiteral(" Alfa "));
    // By default the codes are trimmed, the two spellings of 11A become one entry, and the blank
    // and empty classes drop out.
    EXPECT_EQ(OgrenciSiniflari(), QStringList({QStringLiteral("10B"), QStringLiteral("11A")}));
    // The stored codes as they are: blanks kept, only the empty text left out.
    EXPECT_EQ(OgrenciSiniflari(SinifListesi::BosMetinHaric),
              QStringList({QStringLiteral("  "), QStringLiteral(" 11A "), QStringLiteral("10B"),
                           QStringLiteral("11A")}));
    // All five rows store the workplace with blanks around it, and they give one trimmed name.
    EXPECT_EQ(OgrenciliIsletmeAdlari(), QStringList{QStringLiteral("Alfa")});
}

TEST_F(BelgeSorgulari, BasilanSatirinOgrencisiKirpilmisAnahtarlaBulunurSilineninAlanlariBostur)
{
    yilSql(QStringLiteral(
        "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
        "ogr_nufus_dogum_tarihi) VALUES ('  42', ' Ayşe ', 'Şahin ', '11A', '05032008')"));
    // Stored and searched texts differ in blanks and letter case on both sides, and the row must
    // still be found.
    const BelgeOgrencisi o =
        BelgeOgrencisiBul(QStringLiteral("42 "), QStringLiteral("ayşe"), QStringLiteral("ŞAHİN"));
    ASSERT_TRUE(o.bulundu());
    EXPECT_EQ(o.metin(QStringLiteral("Ogr_Sinif")), QStringLiteral("11A"));
    // The date is stored as eight digits, 05032008, and read out with dots as 05.03.2008.
    EXPECT_EQ(o.tarih(QStringLiteral("ogr_nufus_dogum_tarihi")), QStringLiteral("05.03.2008"));

    yilSql(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    const BelgeOgrencisi yok =
        BelgeOgrencisiBul(QStringLiteral("42"), QStringLiteral("Ayşe"), QStringLiteral("Şahin"));
    // A student who is not found is still a usable object: its fields read empty and nothing is
    // thrown. Only kayit() is null, so code that goes to the record directly has to ask bulundu()
    // first.
    EXPECT_FALSE(yok.bulundu());
    EXPECT_TRUE(yok.metin(QStringLiteral("Ogr_Sinif")).isEmpty());
    EXPECT_EQ(yok.kayit(), nullptr);
}

TEST_F(BelgeSorgulari, DizindenBulunanOgrenciSorgununBulduguIlkSatirdir)
{
    CetinOgrencileriEkle();
    // The index is made after the rows are stored, and each search below is then put to both the
    // index and the query.
    const BelgeOgrencisiDizini dizin;

    // An empty expected label means that nobody is found. The two expectations can differ for one
    // search: "42" with AYSE and sahin gives r3, while the number alone gives the first row, r1.
    const struct {
        const char* no;
        const char* adi;
        const char* soyadi;
        const char* adliSatir;  // by number and names
        const char* numaraSatiri; // by number alone
    } aramalar[] = {
        {"42 ", "ayşe", "ŞAHİN", "r1", "r1"},      // padding and case: the first of two
        {"42", "AYSE", "sahin", "r3", "r1"},       // s and ş are different letters
        {"i7", "ILGIN", "ışık", "r4", "r4"},       // İ/i and I/ı are the case pairs
        {"I7", "ılgın", "Işık", "", ""},           // I is not İ
        {"9", "katip", "x", "", "r5"},             // an accent is not the plain letter
        {"", "Ali", "Veli", "", ""},               // a Null number matches nothing
        {" ", "boş", "NUMARA", "r7", ""},          // an empty number, only with the names
        {"5", "Tab", "Lı", "", ""},                // trim() takes spaces, not the tab
        {"\t5", "Tab", "Lı", "", ""},
        {"77", "", "Kaya", "", "r9"},              // a Null name matches no name
        {"77", "adsız", "KAYA", "r10", "r9"},
        {"999", "Ayşe", "Şahin", "", ""},
    };
    // The class column holds the row's label, r1, r2 and so on, which tells apart rows with the
    // same number. Nobody found gives an empty text, matching the empty labels in the table.
    const auto satiri = [](const BelgeOgrencisi& o) {
        return o.bulundu() ? o.metin(QStringLiteral("Ogr_Sinif")) : QString();
    };
    for (const auto& a : aramalar) {
        const QString no = QString::fromUtf8(a.no);
        const QString adi = QString::fromUtf8(a.adi);
        const QString soyadi = QString::fromUtf8(a.soyadi);
        SCOPED_TRACE(QStringLiteral("%1|%2|%3").arg(no, adi, soyadi).toStdString());
        EXPECT_EQ(satiri(BelgeOgrencisiBul(no, adi, soyadi)), QString::fromLatin1(a.adliSatir));
        // The index must give the same row as the query for every search, with names and without.
        // If the two differed in trimming or letter case, the student on a printed page would
        // depend on which of them was used.
        EXPECT_EQ(satiri(dizin.bul(no, adi, soyadi)), QString::fromLatin1(a.adliSatir));
        EXPECT_EQ(satiri(BelgeOgrencisiBul(no)), QString::fromLatin1(a.numaraSatiri));
        EXPECT_EQ(satiri(dizin.bul(no)), QString::fromLatin1(a.numaraSatiri));
    }
    // The row is read whole, as the query gives it.
    EXPECT_EQ(dizin.bul(QStringLiteral("42"), QStringLiteral("ayşe"), QStringLiteral("şahin"))
                  .metin(QStringLiteral("Ogr_Numarasi")),
              QStringLiteral("42"));
}

TEST_F(BelgeSorgulari, AlanDalHucresi)
{
    // A blank or Null branch leaves out the separator as well, so the cell never ends in a stray "
    // / ". With both present, each part is trimmed before they are joined.
    EXPECT_EQ(AlanDalMetni(QStringLiteral("Bilişim "), QStringLiteral("  ")),
              QStringLiteral("Bilişim"));
    EXPECT_EQ(AlanDalMetni(QStringLiteral("Bilişim"), QVariant()), QStringLiteral("Bilişim"));
    EXPECT_EQ(AlanDalMetni(QStringLiteral("Bilişim"), QStringLiteral(" Web ")),
              QStringLiteral("Bilişim / Web"));
}

} // namespace
} // namespace nuvri::test
