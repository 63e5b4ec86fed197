/*
 * These helpers write sample rows straight into the open databases with SQL, and read them back
 * for assertions. The insert functions build on each other: the one that spreads a workplace name
 * over many tables first adds the workplace and two students, then one row in each remaining
 * table. Student data goes through ogrenciDb() and the contribution payroll through kurumDb(), so
 * both must be open before a helper is called. The counting, single-value and full-dump readers
 * then let a test check what changed.
 */
#include "tests/settings/workplaces/IsletmeTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

namespace nuvri::test::isletme {

// A null district is stored as SQL NULL, while an empty but non-null string is bound as given, so
// a test can choose between the two cases.
void isletmeEkle(const QString& ad, const QString& semt, int tip)
{
    ogrenciDb().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Semt, K_isletme_Tipi) VALUES (?, ?, ?)"),
                        {ad, semt.isNull() ? QVariant() : QVariant(semt), QString::number(tip)});
}

void ogrenciEkle(const QString& numara, const QString& ad, const QString& soyad, const QString& isletme,
                 const QString& cinsiyet, const QString& koordinator, const QString& sinif)
{
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_calistigi_isyerinin_adi, "
                       "Ogr_Cinsiyeti, Ogr_Koordinator_Ogretmen, Ogr_Sinif) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {numara, ad, soyad, isletme, cinsiyet, koordinator.isNull() ? QVariant() : QVariant(koordinator), sinif});
}

// The name is bound as given in all eight inserts, including any blanks. Student 0123 also owns
// the insurance and previous-workplace rows, so those rows belong to a student who exists.
void adTasiyanSatirlar(const QString& ad)
{
    isletmeEkle(ad, QStringLiteral("Konak"));
    ogrenciEkle(QStringLiteral("0123"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), ad, QStringLiteral("K"));
    ogrenciEkle(QStringLiteral("0124"), QStringLiteral("Ali"), QStringLiteral("Veli"), ad, QStringLiteral("E"));
    db::Database& db = ogrenciDb();
    db.execute(QStringLiteral("INSERT INTO Ogrenci_Sayilari (Ogr_Isletme_Adi, Ogr_Bolum_Adi, Ogr_Sayi) VALUES (?, ?, 2)"),
               {ad, QStringLiteral("Bilişim")});
    db.execute(QStringLiteral("INSERT INTO EvrakTakibi (Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, "
                              "Ogretmen_Soyadi, Isletme_Adi) VALUES ('0110000001', '01', 'Form', 'Mehmet', 'Yılmaz', ?)"),
               {ad});
    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi) "
                              "VALUES ('Mehmet', 'Yılmaz', ?)"),
               {ad});
    db.execute(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                              "ISE_GIRIS_TARIHI) VALUES ('0123', '12345678901', 2024, 10, ?, '20240915')"),
               {ad});
    db.execute(QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI, "
                              "ISE_GIRIS_TARIHI) VALUES ('0123', '12345678901', ?, '20230915')"),
               {ad});
    kurumDb().execute(QStringLiteral("INSERT INTO IsletmeKatkiPaylari (IslemYili, IslemAyi, Sira, IsletmeAdi) "
                                     "VALUES (2024, 10, 1, ?)"),
                      {ad});
}

// Table and column names are joined into the SQL because placeholders can only stand for values,
// so pass fixed names here. BINARY collation overrides whatever the column declares, which keeps
// names differing only in case or trailing blanks apart.
int sayi(const QString& tablo, const QString& sutun, const QString& deger, bool kurum)
{
    db::Database& db = kurum ? kurumDb() : ogrenciDb();
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo + QStringLiteral(" WHERE ") + sutun +
                         QStringLiteral(" = ? COLLATE BINARY"),
                     {deger})
        .toInt();
}

QStringList dokum()
{
    QStringList satirlar;
    // Rows are read in rowid order so that two dumps of unchanged data compare equal. NULL is
    // printed as a marker of its own, because otherwise a change from NULL to an empty string
    // would not show.
    const auto tablo = [&satirlar](db::Database& db, const char* ad) {
        for (const QVariantList& s : db.rows(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(ad) +
                                             QStringLiteral(" ORDER BY rowid"))) {
            QStringList alanlar;
            for (const QVariant& v : s)
                alanlar << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            satirlar << QString::fromLatin1(ad) + QStringLiteral(": ") + alanlar.join(QStringLiteral("|"));
        }
    };
    for (const char* ad : {"isletme_Bilgisi", "OgrenciBilgisi", "Ogrenci_Sayilari", "EvrakTakibi",
                           "Koord_GorevGiris_Cizelgesi", "Ogrenci_SGK", "Ogrenci_OncekiIsyerleri", "OgrenciKatkiPaylari"})
        tablo(ogrenciDb(), ad);
    tablo(kurumDb(), "IsletmeKatkiPaylari");
    return satirlar;
}

QVariant deger(const QString& sql, const QVariantList& parametreler)
{
    return ogrenciDb().scalar(sql, parametreler);
}

}  // namespace nuvri::test::isletme
