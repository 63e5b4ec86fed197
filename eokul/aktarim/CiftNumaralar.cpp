/*
 * Finds students who share a school number or an identity number, and carries corrected numbers
 * into the tables that refer to them. The two scans use one query and fill rows with old and new
 * values; the save compares these and writes only the differences, in a single transaction. A
 * separate query lists the students missing from the staged e-Okul table. Numbers are matched
 * trimmed, since they may be stored with padding.
 */
#include "eokul/aktarim/CiftNumaralar.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "eokul/aktarim/OgrenciAktarimi.h"
#include "platform/db/Error.h"

namespace nuvri::eokul {

namespace {

// The distinct combinations of the students, trimmed; `anahtar` is the column the scan groups
// by. Listed are the combinations of a key that has more than one, by the key as the program
// stores numbers (right-aligned), then by the names.
std::vector<QVariantList> ciftler(db::Database& yil, const QString& anahtar)
{
    // Null and empty become the same text. DISTINCT merges rows equal in all four values, so a
    // student stored twice identically is not reported as a duplicate.
    const QString kombinasyonlar = QStringLiteral(
        "SELECT DISTINCT trim(coalesce(Ogr_Numarasi, '')) AS no, trim(coalesce(Ogr_Adi, '')) AS "
        "adi, trim(coalesce(Ogr_Soyadi, '')) AS soyadi, trim(coalesce(Ogr_Mernis, '')) AS tc "
        "FROM OgrenciBilgisi");
    // The key is a column name placed directly into the SQL, so it must be one of the fixed names
    // of k. Padding to ten places sorts by size: 57 comes before 123, where plain text order would
    // put 123 first. Blank keys form a group like any other.
    return yil.rows(QStringLiteral("WITH k AS (%1) SELECT no, adi, soyadi, tc FROM k WHERE %2 IN "
                                   "(SELECT %2 FROM k GROUP BY %2 HAVING count(*) > 1) "
                                   "ORDER BY substr('          ' || %2, -10, 10), %2, adi, "
                                   "soyadi, no, tc")
                        .arg(kombinasyonlar, anahtar));
}

CiftNumaraSatiri satir(const QVariantList& r)
{
    CiftNumaraSatiri s;
    // Relies on the column order no, adi, soyadi, tc of the query above. Only the old values are
    // filled; each scan sets the new ones.
    s.eskiNo = NullTrim(r.value(0));
    s.adi = NullTrim(r.value(1));
    s.soyadi = NullTrim(r.value(2));
    s.eskiTc = NullTrim(r.value(3));
    return s;
}

} // namespace

std::vector<CiftNumaraSatiri> NumarasiAyniOlanlar(db::Database& yil)
{
    std::vector<CiftNumaraSatiri> sonuc;
    qint64 sayac = kYeniNumaraTabani;
    for (const QVariantList& r : ciftler(yil, QStringLiteral("no"))) {
        CiftNumaraSatiri s = satir(r);
        // Every listed student gets a new number, the first of a group too: two students sharing
        // 57 get the base plus 1 and the base plus 2.
        s.yeniNo = QString::number(++sayac);
        // Proposes the identity number staged for the same number and names; if several staged
        // rows match, the one with the lowest rowid is taken.
        s.yeniTc = NullTrim(yil.scalar(
            QStringLiteral("SELECT Ogr_MernisNo FROM EOkulOgrenci WHERE trim(Ogr_Numarasi) = ? "
                           "AND trim(Ogr_Adi) = ? AND trim(Ogr_Soyadi) = ? ORDER BY rowid LIMIT 1"),
            {s.eskiNo, s.adi, s.soyadi}));
        sonuc.push_back(s);
    }
    return sonuc;
}

std::vector<CiftNumaraSatiri> TcKimlikNoAyniOlanlar(db::Database& yil)
{
    std::vector<CiftNumaraSatiri> sonuc;
    for (const QVariantList& r : ciftler(yil, QStringLiteral("tc"))) {
        CiftNumaraSatiri s = satir(r);
        // New values start equal to the old ones, so a row nobody edits is passed over when
        // saving.
        s.yeniNo = s.eskiNo;
        s.yeniTc = s.eskiTc;
        sonuc.push_back(s);
    }
    return sonuc;
}

CiftNumaraKayitSonucu CiftNumaralariKaydet(db::Database& yil,
                                           const std::vector<CiftNumaraSatiri>& satirlar)
{
    CiftNumaraKayitSonucu sonuc;
    // Declared outside the try block so that the error text can name the student being written.
    const CiftNumaraSatiri* simdiki = nullptr;
    try {
        // All rows are saved or none: an error jumps past the commit.
        db::Transaction islem(yil);
        for (const CiftNumaraSatiri& s : satirlar) {
            simdiki = &s;
            // Old and new number are brought to the same form before comparison, so a difference
            // in padding alone is not a change.
            const QString eskiNo = OgrenciNumarasi10(s.eskiNo);
            const QString yeniNo = OgrenciNumarasi10(s.yeniNo);
            const QString eskiTc = s.eskiTc.trimmed();
            const QString yeniTc = s.yeniTc.trimmed();
            if (eskiNo == yeniNo && eskiTc == yeniTc)
                continue;
            // The old number and both names pick out the student, because the number alone is
            // exactly what is shared. They are trimmed to match the trimmed columns in the
            // conditions.
            const QVariantList kimin{s.eskiNo.trimmed(), s.adi.trimmed(), s.soyadi.trimmed()};
            // An empty new identity number (no staged student of that number and name) keeps
            // the stored one rather than wiping it.
            yil.execute(QStringLiteral(
                            "UPDATE OgrenciBilgisi SET Ogr_Numarasi = ?, Ogr_Mernis = CASE WHEN "
                            "? = '' THEN Ogr_Mernis ELSE ? END WHERE trim(Ogr_Numarasi) = ? AND "
                            "trim(Ogr_Adi) = ? AND trim(Ogr_Soyadi) = ?"),
                        QVariantList{yeniNo, yeniTc, yeniTc} + kimin);
            // Attendance rows carry the number and names themselves, so they must follow, or they
            // would still point to the old number. They hold no identity number to update here.
            yil.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_OgrNo = ? WHERE "
                                       "trim(D_OgrNo) = ? AND trim(D_Ogr_Adi) = ? AND "
                                       "trim(D_Ogr_Soyadi) = ?"),
                        QVariantList{yeniNo} + kimin);
            // These two tables are matched by identity number and old school number. Without an
            // identity number the student cannot be told from others, and with an unchanged school
            // number there is nothing to write.
            if (!eskiTc.isEmpty() && eskiNo != yeniNo) {
                yil.execute(QStringLiteral("UPDATE Ogrenci_SGK SET ORENCI_NUMARASI = ? WHERE "
                                           "TC_KIMLIK_NO = ? AND trim(ORENCI_NUMARASI) = ?"),
                            {yeniNo, eskiTc, s.eskiNo.trimmed()});
                yil.execute(QStringLiteral("UPDATE Ogrenci_OncekiIsyerleri SET OGRENCI_NUMARASI = ? "
                                           "WHERE TC_KIMLIK_NO = ? AND trim(OGRENCI_NUMARASI) = ?"),
                            {yeniNo, eskiTc, s.eskiNo.trimmed()});
            }
            // Counts changed list rows, not the database rows the updates touched.
            ++sonuc.degisen;
        }
        islem.commit();
    } catch (const db::Error& e) {
        // Nothing was committed, so the count goes back to 0. `simdiki` is still null when opening
        // the transaction itself fails; the name parts are then empty.
        sonuc.degisen = 0;
        sonuc.hata = QStringLiteral("%1 %2 %3: %4")
                         .arg(simdiki ? simdiki->eskiNo : QString(),
                              simdiki ? simdiki->adi : QString(),
                              simdiki ? simdiki->soyadi : QString(), e.message());
    }
    return sonuc;
}

} // namespace nuvri::eokul

namespace nuvri::eokul {

std::vector<KarsilastirmaSatiri> EOkuldaOlmayanlar(db::Database& yil)
{
    std::vector<KarsilastirmaSatiri> sonuc;
    // Lists students whose identity number has no equal in the staged table. SQL never finds null
    // equal to anything, so the second condition pairs a blank number with a staged null; without
    // it such students would be listed even then.
    for (const QVariantList& r : yil.rows(QStringLiteral(
             "SELECT o.Ogr_Adi, o.Ogr_Soyadi, o.Ogr_Numarasi, o.Ogr_Mernis, "
             "o.Ogr_calistigi_isden_ayrilis_tarihi, o.Ogr_Sinif FROM OgrenciBilgisi o "
             "WHERE NOT EXISTS (SELECT 1 FROM EOkulOgrenci e "
             "WHERE e.Ogr_MernisNo = trim(coalesce(o.Ogr_Mernis, '')) OR (e.Ogr_MernisNo IS NULL "
             "AND trim(coalesce(o.Ogr_Mernis, '')) = '')) "
             "ORDER BY o.Ogr_Adi, o.Ogr_Soyadi"))) {
        KarsilastirmaSatiri s;
        s.adi = NullTrim(r.value(0));
        s.soyadi = NullTrim(r.value(1));
        s.numara = NullTrim(r.value(2));
        s.tcKimlikNo = NullTrim(r.value(3));
        const QString cikis = DegerMetni(r.value(4));
        // Only a text of exactly 8 characters is formatted as a date, while any text that is not
        // blank marks the student as left. A value of "2024" thus gives an empty date with
        // `ayrildi` true.
        s.cikisTarihi = cikis.size() == 8 ? Tarih_Noktala(cikis) : QString();
        s.ayrildi = !cikis.trimmed().isEmpty();
        s.sinif = NullTrim(r.value(5));
        sonuc.push_back(s);
    }
    return sonuc;
}

} // namespace nuvri::eokul
