// Reading the coordinator lists and forms.
#include "coordination/teacherlists/KoordinatorListeleri.h"

#include "coordination/duty/GorevTablosu.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/startup/AcikVeritabanlari.h"

namespace nuvri {

// One query serves both uses: the last column is either the counting subquery or a constant 0, so
// column 5 can be read in both cases. The subquery leaves out students with a blank coordinator,
// since a teacher row with both names blank builds an empty name and would otherwise collect them
// all.
std::vector<KoordinatorOgretmeni> KoordinatorOgretmenleri(db::Database& db, bool sayilarla)
{
    // The count compares the student's own coordinator, trimmed, with the teacher's name built
    // inside the query, so no name is ever pasted into its text.
    const QString sayi = sayilarla ? QStringLiteral(
                                         "(SELECT COUNT(*) FROM OgrenciBilgisi o "
                                         "WHERE trim(ifnull(o.Ogr_Koordinator_Ogretmen, '')) <> '' "
                                         "AND trim(o.Ogr_Koordinator_Ogretmen) COLLATE TR = "
                                         "trim(trim(ifnull(k.KO_ogretmen_adi, '')) || ' ' || "
                                         "trim(ifnull(k.KO_ogretmen_soyadi, ''))))")
                                   : QStringLiteral("0");
    std::vector<KoordinatorOgretmeni> liste;
    for (const QVariantList& s :
         db.rows(QStringLiteral("SELECT k.KO_ogretmen_adi, k.KO_ogretmen_soyadi, k.KO_ogretmen_bolum_adi, "
                                "k.KO_ogretmen_dal_adi, k.KO_ogretmen_semt, ") +
                 sayi + QStringLiteral(" FROM KoordinatorBilgisi k ORDER BY k.KO_ogretmen_adi, k.rowid")))
        liste.push_back({NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2)), NullTrim(s.value(3)),
                         NullTrim(s.value(4)), s.value(5).toInt()});
    return liste;
}

// Only the column is trimmed, not ogretmenMetni, so the caller must pass the name in the form "Ad
// Soyad" with one blank. The text is bound; the filter and the order are added from fixed pieces
// of SQL.
std::vector<KoordinatorunOgrencisi> KoordinatorunOgrencileri(db::Database& db, const QString& ogretmenMetni,
                                                            bool ayrilanlarDahil, OgrenciSirasi sira)
{
    QString sql = QStringLiteral(
        "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, ogr_bolum_adi, ogr_dali, "
        "ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ?");
    // A NULL exit date and one of blanks both mean that the student still works there.
    if (!ayrilanlarDahil)
        sql += QStringLiteral(" AND trim(ifnull(Ogr_calistigi_isden_ayrilis_tarihi, '')) = ''");
    // A column name cannot be bound as a parameter, hence one fixed text for each order. rowid
    // settles ties, so students with equal keys keep their stored order from one call to the next.
    switch (sira) {
    case OgrenciSirasi::Ad:
        sql += QStringLiteral(" ORDER BY Ogr_Adi, rowid");
        break;
    case OgrenciSirasi::Soyad:
        sql += QStringLiteral(" ORDER BY Ogr_Soyadi, rowid");
        break;
    case OgrenciSirasi::Bolum:
        sql += QStringLiteral(" ORDER BY ogr_bolum_adi, rowid");
        break;
    case OgrenciSirasi::Isletme:
        sql += QStringLiteral(" ORDER BY ogr_calistigi_isyerinin_adi, rowid");
        break;
    case OgrenciSirasi::Yok:
        sql += QStringLiteral(" ORDER BY rowid");
        break;
    }
    std::vector<KoordinatorunOgrencisi> liste;
    for (const QVariantList& s : db.rows(sql, {ogretmenMetni})) {
        const QString bolum = NullTrim(s.value(4));
        const QString dal = NullTrim(s.value(5));
        // The slash appears only with a branch: field "Elektrik" without a branch stays
        // "Elektrik", not "Elektrik / ".
        liste.push_back({NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2)), NullTrim(s.value(3)),
                         dal.isEmpty() ? bolum : bolum + QStringLiteral(" / ") + dal, NullTrim(s.value(6))});
    }
    return liste;
}

std::optional<ListedekiOgrenci> ListedekiOgrenciyiBul(db::Database& db, const QString& numara, const QString& ad,
                                                      const QString& soyad)
{
    // When several students share number, first name and surname, the one stored first is taken. A
    // NULL in one of the three columns matches nothing, not even an empty search text, because
    // SQL's comparison with NULL is not true.
    const auto satirlar = db.rows(QStringLiteral("SELECT Ogr_Sinif, Ogr_Bolum_Adi, Ogr_calistigi_isyerinin_adi "
                                                 "FROM OgrenciBilgisi WHERE trim(Ogr_Numarasi) COLLATE TR = ? "
                                                 "AND trim(Ogr_Adi) COLLATE TR = ? AND trim(Ogr_Soyadi) COLLATE TR = ? "
                                                 "ORDER BY rowid LIMIT 1"),
                                  {numara.trimmed(), ad.trimmed(), soyad.trimmed()});
    if (satirlar.empty())
        return std::nullopt;
    const QVariantList& s = satirlar.front();
    return ListedekiOgrenci{NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2))};
}

QStringList IsletmeAdlari(db::Database& db)
{
    QStringList adlar;
    // The names are left untrimmed on purpose of use: IsletmeyeAtananOgretmenler compares
    // KG_Isletme_Adi with the name it is given without trimming, so a shortened name could miss
    // its duty rows.
    for (const QVariantList& s : db.rows(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi ORDER BY K_Adi, rowid")))
        adlar << s.value(0).toString();
    return adlar;
}

QString GorevGunleriMetni(const std::array<QString, 8>& bayraklar)
{
    // The empty first entry lets the day number serve as the index, in step with bayraklar.
    static const std::array<QString, 8> kGunler = {
        QString(),
        QStringLiteral("Pazartersi"),
        QStringLiteral("Salı"),
        QStringLiteral("Çarşamba"),
        QStringLiteral("Perşembe"),
        QStringLiteral("Cuma"),
        QStringLiteral("Cumartesi"),
        QStringLiteral("Pazar"),
    };
    QStringList gunler;
    // What the flag says does not matter, only that it is not blank; even "0" counts as set. Flags
    // at 2 and 3 give "Salı Çarşamba", and no flags give an empty text.
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        if (!bayraklar[static_cast<size_t>(gun)].trimmed().isEmpty())
            gunler << kGunler[static_cast<size_t>(gun)];
    return gunler.join(QLatin1Char(' '));
}

// Works in two steps: the query collects the workplace's duty rows with their teachers' field and
// branch, then KoordIsletmeVarmi decides row by row which stay. Dropped rows do not disturb the
// order of the others.
std::vector<AtananOgretmen> IsletmeyeAtananOgretmenler(const QString& isletme)
{
    // The flag columns are selected Monday first, after five fixed columns; the loop that reads
    // them back relies on this order.
    QStringList bayrakAlanlari;
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        bayrakAlanlari << QStringLiteral("g.") + GunBayragiAlani(gun);
    // The LEFT JOIN keeps a duty row whose teacher has no record in KoordinatorBilgisi; its field
    // and branch then come back as NULL. Both names must match exactly as stored for the join to
    // find the record.
    const auto satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT g.KG_Adi, g.KG_Soyadi, g.KG_Isletme_Adi, k.KO_ogretmen_bolum_adi, "
                       "k.KO_ogretmen_dal_adi, ") +
            bayrakAlanlari.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM Koord_GorevGiris_Cizelgesi g LEFT JOIN KoordinatorBilgisi k "
                           "ON k.KO_ogretmen_adi = g.KG_Adi AND k.KO_ogretmen_soyadi = g.KG_Soyadi "
                           "WHERE g.KG_Isletme_Adi = ? AND trim(ifnull(g.KG_Adi, '')) <> '' "
                           "ORDER BY g.KG_Adi, g.KG_Soyadi, g.rowid"),
        {isletme});
    std::vector<AtananOgretmen> liste;
    for (const QVariantList& s : satirlar) {
        const QString ogretmen = NullTrim(s.value(0)) + QStringLiteral(" ") + NullTrim(s.value(1));
        if (!KoordIsletmeVarmi(ogretmen, NullTrim(s.value(2))))
            continue;
        std::array<QString, 8> bayraklar;
        // Columns 0 to 4 hold the names, the workplace, the field and the branch, so day gun is at
        // 4 + gun: Monday at 5, Sunday at 11. A new column in the SELECT before the flags would
        // shift this.
        for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
            bayraklar[static_cast<size_t>(gun)] = NullTrim(s.value(4 + gun));
        // The workplace is stored as the caller gave it, not as trimmed for the check, so all rows
        // of one call carry the same text and the letter can group them by comparing it.
        liste.push_back({isletme, ogretmen, NullTrim(s.value(3)) + QStringLiteral(" / ") + NullTrim(s.value(4)),
                         GorevGunleriMetni(bayraklar)});
    }
    return liste;
}

}  // namespace nuvri
