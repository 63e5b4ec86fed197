// Giving coordinator teachers their workplaces and students.
#include "coordination/assignments/IsletmeAtama.h"

#include "coordination/duty/GorevTablosu.h"
#include "core/lib/TextHelpers.h"
#include "settings/teachers/OgretmenKayit.h"

namespace nuvri {

namespace {

// The duty rows of one teacher and workplace.
const char* const kCiftKosulu =
    "trim(KG_Adi) COLLATE TR = ? AND trim(KG_Soyadi) COLLATE TR = ? AND trim(KG_Isletme_Adi) COLLATE TR = ?";

}  // namespace

// Teachers with a blank first name are skipped, while a blank surname is accepted. The joined text
// from OgretmenMetni is kept beside the parts because student records are matched by that text and
// duty rows by first name and surname.
std::vector<AtamaOgretmeni> AtamaOgretmenleri(db::Database& db)
{
    std::vector<AtamaOgretmeni> liste;
    for (const QVariantList& s :
         db.rows(QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi FROM KoordinatorBilgisi "
                                "WHERE trim(coalesce(KO_Ogretmen_Adi, '')) <> '' "
                                "ORDER BY KO_Ogretmen_Adi, KO_Ogretmen_Soyadi"))) {
        const QString ad = NullTrim(s.at(0));
        const QString soyad = NullTrim(s.at(1));
        liste.push_back({OgretmenMetni(ad, soyad), ad, soyad});
    }
    return liste;
}

// Each workplace comes with its student count and whether the given teacher has it. Both joined
// subqueries yield a name once, through GROUP BY and DISTINCT, so several duty rows for one
// workplace do not repeat it. The left joins keep workplaces without students or duty rows:
// coalesce turns their missing count into 0, and the IS NOT NULL test gives 0 for the link.
std::vector<AtamaIsletmesi> AtamaIsletmeleri(db::Database& db, const QString& ad, const QString& soyad)
{
    // One pass over the students and one over the teacher's duty rows, however many
    // workplaces there are.
    const auto satirlar = db.rows(
        QStringLiteral(
            "SELECT trim(i.K_Adi), coalesce(s.n, 0), g.ad IS NOT NULL FROM isletme_Bilgisi i "
            "LEFT JOIN (SELECT trim(Ogr_calistigi_isyerinin_adi) COLLATE TR AS ad, COUNT(*) AS n "
            "           FROM OgrenciBilgisi WHERE Ogr_Numarasi IS NOT NULL GROUP BY 1) s "
            "       ON s.ad = trim(i.K_Adi) COLLATE TR "
            "LEFT JOIN (SELECT DISTINCT trim(KG_Isletme_Adi) COLLATE TR AS ad FROM Koord_GorevGiris_Cizelgesi "
            "           WHERE trim(KG_Adi) COLLATE TR = ?1 AND trim(KG_Soyadi) COLLATE TR = ?2) g "
            "       ON g.ad = trim(i.K_Adi) COLLATE TR "
            "WHERE trim(coalesce(i.K_Adi, '')) <> '' ORDER BY i.K_Adi"),
        {ad.trimmed(), soyad.trimmed()});
    std::vector<AtamaIsletmesi> liste;
    liste.reserve(satirlar.size());
    for (const QVariantList& s : satirlar)
        liste.push_back({NullTrim(s.at(0)), static_cast<int>(NullToZero(s.at(1))), NullToZero(s.at(2)) != 0});
    return liste;
}

// The link between teacher and workplace is a duty row. All seven KG_Program_Saati columns get the
// same mask, bound once as ?4. No check for an existing row is made here.
void IsletmeBaglantisiEkle(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme)
{
    const QString maske = BosMaske();
    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi, "
                              "KG_Program_Saati1, KG_Program_Saati2, KG_Program_Saati3, KG_Program_Saati4, "
                              "KG_Program_Saati5, KG_Program_Saati6, KG_Program_Saati7) "
                              "VALUES (?1, ?2, ?3, ?4, ?4, ?4, ?4, ?4, ?4, ?4)"),
               {ad.trimmed(), soyad.trimmed(), isletme.trimmed(), maske});
}

// Counts by the same condition that IsletmeBaglantisiniKaldir uses for its update, so it tells
// beforehand how many students a removal would release. `ogretmenMetni` must be the joined text of
// OgretmenMetni, not a bare first name.
int IsletmedekiOgrenciSayisi(db::Database& db, const QString& ogretmenMetni, const QString& isletme)
{
    return static_cast<int>(NullToZero(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi "
                                 "WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ? "
                                 "AND trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ?"),
                  {ogretmenMetni.trimmed(), isletme.trimmed()})));
}

// Takes a workplace from the teacher. The students there lose the three coordinator fields but
// keep their workplace; students of other teachers at the same place are not touched.
int IsletmeBaglantisiniKaldir(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme)
{
    // Both statements share one transaction, so that students are not released while the duty row
    // remains, or the reverse. The commit is reached only after both have run.
    db::Transaction islem(db);
    const int birakilan =
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Koordinator_Ogretmen = '', Ogr_Ogretmen_Adi = '', "
                                  "Ogr_Ogretmen_Soyadi = '' WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ? "
                                  "AND trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ?"),
                   {OgretmenMetni(ad, soyad), isletme.trimmed()});
    db.execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE ") + QString::fromLatin1(kCiftKosulu),
               {ad.trimmed(), soyad.trimmed(), isletme.trimmed()});
    islem.commit();
    // This is the result of the student update, not of the delete.
    return birakilan;
}

// Reads the students of the workplace whoever their coordinator is, and marks those of the given
// teacher; the caller sorts them into its lists.
std::vector<AtamaOgrencisi> AtamaOgrencileri(db::Database& db, const QString& ogretmenMetni, const QString& isletme,
                                             bool isletmesizlerDe)
{
    std::vector<AtamaOgrencisi> liste;
    // An empty teacher text would equal the emptied coordinator field and mark unassigned students
    // as the teacher's own, so the query is not run.
    if (ogretmenMetni.trimmed().isEmpty() || isletme.trimmed().isEmpty())
        return liste;
    // The sixth column compares the coordinator with the teacher under the TR collation. coalesce
    // makes a missing coordinator compare as empty text, giving 0 instead of NULL.
    QString sql = QStringLiteral(
        "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Koordinator_Ogretmen, Ogr_calistigi_isyerinin_adi, "
        "trim(coalesce(Ogr_Koordinator_Ogretmen, '')) COLLATE TR = ?1 FROM OgrenciBilgisi "
        "WHERE trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ?2");
    // The OR needs no brackets while the WHERE holds a single condition; adding an AND to it would
    // require them. ORDER BY has to be appended after this.
    if (isletmesizlerDe)
        sql += QStringLiteral(" OR trim(coalesce(Ogr_calistigi_isyerinin_adi, '')) = ''");
    sql += QStringLiteral(" ORDER BY Ogr_Adi, Ogr_Soyadi");
    for (const QVariantList& s : db.rows(sql, {ogretmenMetni.trimmed(), isletme.trimmed()})) {
        AtamaOgrencisi o;
        o.numara = NullTrim(s.at(0));
        o.ad = NullTrim(s.at(1));
        o.soyad = NullTrim(s.at(2));
        o.metin = o.ad + QStringLiteral(" ") + o.soyad;
        o.koordinator = NullTrim(s.at(3));
        o.isletme = NullTrim(s.at(4));
        o.ogretmeninki = NullToZero(s.at(5)) != 0;
        liste.push_back(o);
    }
    return liste;
}

// Writes the joined teacher text and both name parts together, because the removal and the student
// lists match on the text. The student's workplace is overwritten as well, whatever it was.
int OgrenciyeAta(db::Database& db, const QString& numara, const QString& ad, const QString& soyad,
                 const QString& isletme)
{
    return db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Koordinator_Ogretmen = ?, Ogr_Ogretmen_Adi = ?, "
                                     "Ogr_Ogretmen_Soyadi = ?, Ogr_calistigi_isyerinin_adi = ? "
                                     "WHERE trim(Ogr_Numarasi) = ?"),
                      {OgretmenMetni(ad, soyad), ad.trimmed(), soyad.trimmed(), isletme.trimmed(), numara.trimmed()});
}

// Empties the same three teacher fields that OgrenciyeAta fills; the workplace goes only on
// request. The optional part extends the SET list, so it must be added before the WHERE.
int OgrenciyiBirak(db::Database& db, const QString& numara, bool isletmeyiBosalt)
{
    QString sql = QStringLiteral(
        "UPDATE OgrenciBilgisi SET Ogr_Koordinator_Ogretmen = '', Ogr_Ogretmen_Adi = '', Ogr_Ogretmen_Soyadi = ''");
    if (isletmeyiBosalt)
        sql += QStringLiteral(", Ogr_calistigi_isyerinin_adi = ''");
    return db.execute(sql + QStringLiteral(" WHERE trim(Ogr_Numarasi) = ?"), {numara.trimmed()});
}

// Lowers the text by Turkish rules first, then replaces the Turkish letters, so the table needs
// little more than small letters: "Çağrı" becomes "çağrı" and then "cagri".
QString harf_sadelestir(const QString& metin)
{
    QString s = TurkceKucukHarf(metin);
    static const std::pair<char16_t, char16_t> harfler[] = {
        {u'ç', u'c'}, {u'ğ', u'g'}, {u'ı', u'i'}, {u'ö', u'o'}, {u'ş', u's'}, {u'ü', u'u'}, {u'İ', u'i'},
    };
    for (const auto& [turkce, sade] : harfler)
        s.replace(QChar(turkce), QChar(sade));
    return s;
}

// Both sides are simplified, so "cag" finds "Çağrı" anywhere in a name. An empty search matches
// every workplace; the search text is not trimmed, so a blank in it counts.
bool IsletmeAramaUyar(const QString& isletme, const QString& aranan)
{
    const QString a = harf_sadelestir(aranan);
    return a.isEmpty() || harf_sadelestir(isletme).contains(a);
}

}  // namespace nuvri
