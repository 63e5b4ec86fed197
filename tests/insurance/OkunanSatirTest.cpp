// A student's month given the row the caller's list has read: the same month as the engine's
// own read gives, and the handed row taken only when it is surely the one that read finds.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKAyarlari.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include "platform/db/Database.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

class OkunanSatirTest : public SigortaTestOrtami {
protected:
    // The student's row as the declaration's list reads it (by his stored number).
    OkunanOgrenciSatiri okunan(const OgrenciTanimi& o, const QString& sart = QString())
    {
        const std::vector<QVariantList> s = satirlar(
            QStringLiteral("SELECT Ogr_Numarasi, Ogr_Soyadi, Ogr_Adi, ogr_calistigi_isyerinin_adi, "
                           "ogr_calistigi_ise_giris_tarihi, ogr_calistigi_isden_ayrilis_tarihi, "
                           "Ogr_OKUL_SGK_BASLAMA_TARIHI, Ogr_OKUL_SGK_BITIS_TARIHI, "
                           "ogr_dogum_tarihi, Ogr_SigortaYatmayacak, Ogr_IsletmeGunKodu "
                           "FROM OgrenciBilgisi WHERE Ogr_Numarasi = ? ") +
                sart + QStringLiteral(" ORDER BY _rowid_ DESC LIMIT 1"),
            {noktasiz(o.no)});
        EXPECT_EQ(s.size(), 1u);
        const QVariantList& r = s.front();
        return {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10]};
    }
    // The month of `o` through the engine, handed `satir` (or reading the row itself), as a text
    // of what each period gave and what the month stored.
    QString ay(const OgrenciTanimi& o, const OkunanOgrenciSatiri* satir)
    {
        SGKAyarlariniOku(QString());
        cerceveyeKoy(o, 2024, 4);
        const SGKOgrenciAySonucu s = satir ? OgrenciAyiniHesapla(*satir) : OgrenciAyiniHesapla();
        QStringList metin{s.donemHatasi};
        for (const SGKDonemSonucu& d : s.donemler)
            metin << QStringLiteral("%1 %2-%3 sgk %4 yas %5 hesap %6")
                         .arg(d.isletmeAdi, d.iseGirisTarihi, d.istenCikisTarihi)
                         .arg(d.sgkGunu)
                         .arg(d.ogrenciYasi)
                         .arg(d.hesapYapildi);
        for (const QVariantList& r :
             satirlar(QStringLiteral("SELECT ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, "
                                     "SGK_GUNU FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ? "
                                     "ORDER BY ISE_GIRIS_TARIHI"),
                      {o.tc}))
            metin << r[0].toString() + u' ' + r[1].toString() + u' ' + r[2].toString() + u' ' +
                         r[3].toString();
        return metin.join(u'\n');
    }
    void SetUp() override
    {
        SigortaTestOrtami::SetUp();
        calismaAyi(2024, 4);
    }
};

OgrenciTanimi ogrenci(const char* no, const char* tc, const char* giris, const char* cikis,
                      const char* dogum)
{
    OgrenciTanimi o;
    o.no = QString::fromLatin1(no);
    o.tc = QString::fromLatin1(tc);
    o.giris = QString::fromLatin1(giris);
    o.cikis = QString::fromLatin1(cikis);
    o.dogum = QString::fromLatin1(dogum);
    return o;
}

} // namespace

TEST_F(OkunanSatirTest, TheHandedRowGivesTheMonthTheEnginesOwnReadGives)
{
    // Entry and exit inside the month, an exit after it, a birthday in the month.
    const OgrenciTanimi ogrenciler[] = {
        ogrenci("1", "11111111111", "08042024", "", "15032007"),
        ogrenci("2", "22222222222", "01092023", "19042024", "10042008"),
        ogrenci("3", "33333333333", "01092023", "", "30042009"),
    };
    for (const OgrenciTanimi& o : ogrenciler) {
        ogrenciEkle(o);
        devamYaz(o, 2024, 4, gunler({{3, QStringLiteral("R")}, {9, QStringLiteral("X")}}));
    }
    for (const OgrenciTanimi& o : ogrenciler) {
        SCOPED_TRACE(o.no.toStdString());
        const QString kendiOkudu = ay(o, nullptr);
        const OkunanOgrenciSatiri satir = okunan(o);
        EXPECT_EQ(ay(o, &satir), kendiOkudu);
    }
}

TEST_F(OkunanSatirTest, ARowThatIsNotSurelyTheStudentsOwnIsNotTaken)
{
    OgrenciTanimi o = ogrenci("7", "77777777777", "08042024", "", "15032007");
    const OgrenciTanimi baska = ogrenci("8", "88888888888", "01092023", "19042024", "10042010");
    ogrenciEkle(o);
    ogrenciEkle(baska);
    devamYaz(o, 2024, 4, gunler({}));
    const QString kendiOkudu = ay(o, nullptr);

    // Another student's row, and his own row with a key the lookup does not find as it is.
    const OkunanOgrenciSatiri digerininki = okunan(baska);
    EXPECT_EQ(ay(o, &digerininki), kendiOkudu);
    OkunanOgrenciSatiri kisaNumara = okunan(baska);
    kisaNumara.numara = o.no;
    kisaNumara.soyadi = o.soyadi;
    kisaNumara.adi = o.adi;
    EXPECT_EQ(ay(o, &kisaNumara), kendiOkudu);
    OkunanOgrenciSatiri bosAd = okunan(baska);
    bosAd.numara = noktasiz(o.no);
    bosAd.soyadi = o.soyadi;
    bosAd.adi = QVariant();
    EXPECT_EQ(ay(o, &bosAd), kendiOkudu);

    // Nothing of a handed row stays for a later month: the record changed since is read.
    const OkunanOgrenciSatiri kendi = okunan(o);
    ay(o, &kendi);
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_calistigi_ise_giris_tarihi = '10042024' "
                       "WHERE Ogr_Mernis = ?"),
        {o.tc});
    o.giris = QStringLiteral("10042024");
    EXPECT_NE(ay(o, nullptr), kendiOkudu);
    EXPECT_TRUE(ay(o, nullptr).contains(QStringLiteral("20240410")));
}

TEST_F(OkunanSatirTest, WithoutAUniqueKeyTheEngineReadsTheRowItsLookupFinds)
{
    // An old file without the key's unique indexes holds the student twice: the lookup takes the
    // first, and a list may have read the second.
    for (const char* dizin : {"PK_OgrNumarasi", "index1"})
        ogrenciDb().dropIndex(QStringLiteral("OgrenciBilgisi"), QString::fromLatin1(dizin));
    SGKAyarlariniOku(QString());
    const OgrenciTanimi ilk = ogrenci("5", "55555555555", "08042024", "", "15032007");
    OgrenciTanimi ikinci = ilk;
    ikinci.giris = QStringLiteral("20042024");
    ogrenciEkle(ilk);
    ogrenciEkle(ikinci);
    devamYaz(ilk, 2024, 4, gunler({}));
    const QString kendiOkudu = ay(ilk, nullptr);
    ASSERT_TRUE(kendiOkudu.contains(QStringLiteral("20240408")));
    const OkunanOgrenciSatiri sonraki = okunan(ikinci);
    EXPECT_EQ(sonraki.iseGiris.toString(), QStringLiteral("20042024"));
    EXPECT_EQ(ay(ilk, &sonraki), kendiOkudu);
}
