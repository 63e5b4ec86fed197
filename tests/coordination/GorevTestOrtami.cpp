/*
 * Builds the setting that the coordination tests run in and gives them short ways to write and
 * read its rows. Setup fills in the base fixture first and then replaces the shared lesson-period
 * table, and teardown undoes the two in the opposite order. The writers insert straight into the
 * tables with bound values, so a test can store text with stray blanks or a row without a first
 * name just as it is given. Writers and readers go through the same database handle, so a count or
 * dump sees what was inserted before it.
 */
#include "tests/coordination/GorevTestOrtami.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"

#include <QTime>

namespace nuvri::test {

void GorevTesti::SetUp()
{
    AyarTesti::SetUp();
    // The table is shared by the whole process, so this copy has to be taken before the loop
    // overwrites the entries.
    m_eskiSaatler = dersSaatiTablosu();
    DersSaatiTablosu& t = dersSaatiTablosu();
    // Periods of 40 minutes from 08:00, ten minutes apart: 1 = 08:00-08:40 ... 15 = 19:40-20:20.
    for (int p = 1; p <= DersSaatiTablosu::kEnFazlaDersSaati; ++p) {
        // For p = 3 the offset is 2 * 50 * 60 = 6000 seconds, which gives 09:40, and the period
        // ends at 10:20.
        const QTime bas = QTime(8, 0).addSecs((p - 1) * 50 * 60);
        // Entries are indexed by period number from 1; index 0 is left as it was.
        t.gDersBaslamaSaati[static_cast<size_t>(p)] = bas.toString(QStringLiteral("HH:mm"));
        t.gDersBitisSaati[static_cast<size_t>(p)] = bas.addSecs(40 * 60).toString(QStringLiteral("HH:mm"));
    }
}

void GorevTesti::TearDown()
{
    dersSaatiTablosu() = m_eskiSaatler;
    AyarTesti::TearDown();
}

db::Database& GorevTesti::db()
{
    return ogrenciDb();
}

void GorevTesti::ogretmen(const QString& ad, const QString& soyad, const QString& bolum, const QString& semt)
{
    db().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                "KO_ogretmen_bolum_adi, KO_ogretmen_semt) VALUES (?, ?, ?, ?)"),
                 {ad, soyad, bolum, semt});
}

// Surname and class are fixed, so a student created as "Can" is "Can Demir" in the expected lists.
// The two columns with the teacher's separate first name and surname are not written here.
void GorevTesti::ogrenci(const QString& no, const QString& koordinator, const QString& isletme, const QString& ad,
                         const QString& gunKodu)
{
    db().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, Ogr_Sinif, "
                                "Ogr_IsletmeGunKodu) VALUES (?, ?, 'Demir', ?, ?, '11-A', ?)"),
                 {no, ad, koordinator, isletme, gunKodu});
}

void GorevTesti::ekKoordinator(const QString& no, const QString& metin)
{
    db().execute(QStringLiteral("INSERT INTO TblAtananKoord (OgrNo, KoordAdSoy) VALUES (?, ?)"), {no, metin});
}

void GorevTesti::ziyaret(const QString& ad, const QString& soyad, const QString& isletme, const QString& tarih,
                         const QString& gidis, const QString& donus, const QString& toplam)
{
    db().execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi, "
                                "KG_Gittigi_Tarih, KG_Gittigi_Saat, KG_Dondugu_Saat, KG_ToplamSaat) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {ad, soyad, isletme, tarih, gidis, donus, toplam});
}

void GorevTesti::haftalik(const QString& ad, const QString& soyad, const QString& isletme, const QStringList& maskeler)
{
    QVariantList p{ad, soyad, isletme};
    // Ten values must be bound for the ten placeholders: three names and seven days. With two
    // masks given, days 0 and 1 take them and days 2 to 6 get zeros; entries after the seventh are
    // ignored.
    for (int g = 0; g < 7; ++g)
        p << (g < maskeler.size() ? maskeler.at(g) : QStringLiteral("000000000000000"));
    db().execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi, "
                                "KG_Program_Saati1, KG_Program_Saati2, KG_Program_Saati3, KG_Program_Saati4, "
                                "KG_Program_Saati5, KG_Program_Saati6, KG_Program_Saati7) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 p);
}

int GorevTesti::say(const QString& sql, const QVariantList& p)
{
    // A result that is no number becomes 0, as does a NULL.
    return db().scalar(sql, p).toInt();
}

QString GorevTesti::metin(const QString& sql, const QVariantList& p)
{
    return NullTrim(db().scalar(sql, p));
}

QStringList GorevTesti::dokum()
{
    QStringList satirlar;
    // Ordering by rowid keeps two dumps of unchanged tables equal line by line.
    for (const QString& tablo : {QStringLiteral("Koord_GorevGiris_Cizelgesi"), QStringLiteral("OgretmenHaftalikZaman")})
        for (const QVariantList& s : db().rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tablo))) {
            QStringList alanlar;
            // NULL gets its own mark, so a change from NULL to empty text shows up as a
            // difference.
            for (const QVariant& v : s)
                alanlar << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            satirlar << tablo + QStringLiteral(": ") + alanlar.join(u'|');
        }
    return satirlar;
}

// Period p sits at index p - 1: {1, 3} with a width of 5 gives "10100". Callers keep the periods
// between 1 and genislik; a repeated period changes nothing.
QString maske(std::initializer_list<int> donemler, int genislik)
{
    QString m(genislik, u'0');
    for (int p : donemler)
        m[p - 1] = u'1';
    return m;
}

}  // namespace nuvri::test
