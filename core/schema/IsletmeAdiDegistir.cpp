// The workplace rename cascade over the year database.
#include "core/schema/IsletmeAdiDegistir.h"

#include "core/lib/EskiAdDenetimi.h"

namespace nuvri::schema {

namespace {

// The width check and the rename both walk this list, so a column added here is checked and
// rewritten without further change. The names are put into the SQL text and must stay fixed
// program text.
constexpr IsletmeAdiSutunu kSutunlar[] = {
    {"OgrenciBilgisi", "Ogr_calistigi_isyerinin_adi"},
    {"Ogrenci_Sayilari", "Ogr_Isletme_Adi"},
    {"EvrakTakibi", "Isletme_Adi"},
    {"Koord_GorevGiris_Cizelgesi", "KG_Isletme_Adi"},
    {"isletme_Bilgisi", "K_Adi"},
};

QString ad(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

std::span<const IsletmeAdiSutunu> isletmeAdiSutunlari()
{
    return kSutunlar;
}

std::optional<DarIsletmeAdiSutunu> IsletmeAdiSigmayanSutun(db::Database& db, const QString& eskiAd,
                                                           const QString& yeniAd)
{
    for (const IsletmeAdiSutunu& s : kSutunlar) {
        const std::optional<db::FieldDef> alan = db.field(ad(s.tablo), ad(s.sutun));
        // Skips what cannot cut the name: a missing column, one that is not Text, one without a
        // size limit, and one wide enough. With a size of 50, a name of 50 characters passes and
        // one of 51 goes on to the row test.
        if (!alan || alan->type != db::FieldType::Text || alan->size <= 0 || yeniAd.size() <= alan->size)
            continue;
        const QVariant satir = db.scalar(
            QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" = ? LIMIT 1").arg(ad(s.tablo), ad(s.sutun)), {eskiAd});
        // The search stops at the first column that is too narrow, so the message names one column
        // even when several are.
        if (!satir.isNull())
            return DarIsletmeAdiSutunu{ad(s.tablo), ad(s.sutun), alan->size};
    }
    return std::nullopt;
}

QString IsletmeAdiSigmiyorMesaji(const DarIsletmeAdiSutunu& sutun, const QString& yeniAd)
{
    return QStringLiteral("%1 tablosunun %2 alanı en fazla %3 karakter alır; yeni ad %4 karakter ve "
                          "işletmenin bu tabloda kayıtları var. Ad kısaltılmadan yazılamayacağı için "
                          "işletme adı değiştirilmedi.")
        .arg(sutun.tablo, sutun.sutun)
        .arg(sutun.genislik)
        .arg(yeniAd.size());
}

void IsletmeAdiniTablolardaDegistir(db::Database& db, const QString& eskiAd, const QString& yeniAd)
{
    // Trimming serves only this test; the name is later written as given, with any spaces around
    // it.
    if (yeniAd.trimmed().isEmpty())
        throw db::Error(db::ErrorKind::Required,
                        QStringLiteral("İşletmenin yeni adı boş olamaz. \"%1\" adlı işletmenin adı "
                                       "değiştirilmedi.")
                            .arg(eskiAd));
    db::Transaction islem(db);
    QVariant satir;
    // The query also delivers the rowid of the workplace into satir, which the next check needs to
    // leave this row out.
    if (const EskiAdDurumu durum = EskiAdDenetle(
            db, {eskiAd},
            QStringLiteral("SELECT rowid FROM isletme_Bilgisi WHERE K_Adi = ? LIMIT 1"), &satir);
        durum != EskiAdDurumu::Kayitli)
        throw db::Error(db::ErrorKind::NotFound, EskiAdRedMetni(durum, eskiAd));
    // Without the rowid condition, a new name that the collation treats as equal to the old one
    // would be found in the workplace's own row and refused as a duplicate.
    const QVariant baskasi = db.scalar(
        QStringLiteral("SELECT 1 FROM isletme_Bilgisi WHERE K_Adi = ? AND rowid <> ? LIMIT 1"),
        {yeniAd, satir});
    if (!baskasi.isNull())
        throw db::Error(db::ErrorKind::DuplicateKey,
                        QStringLiteral("\"%1\" adıyla kayıtlı başka bir işletme var. \"%2\" adlı "
                                       "işletmenin adı değiştirilmedi.")
                            .arg(yeniAd, eskiAd));

    // Comes before the first update, so a refusal for width is raised while no row has been
    // rewritten.
    if (const std::optional<DarIsletmeAdiSutunu> dar = IsletmeAdiSigmayanSutun(db, eskiAd, yeniAd))
        throw db::Error(db::ErrorKind::TooLong, IsletmeAdiSigmiyorMesaji(*dar, yeniAd));

    for (const IsletmeAdiSutunu& s : kSutunlar) {
        // A table of an older layout that lacks the column holds no name to follow.
        if (!db.fieldExists(ad(s.tablo), ad(s.sutun)))
            continue;
        // The first parameter is the value written, the second the value searched for. A table
        // without matching rows is simply left unchanged.
        db.execute(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"%2\" = ?").arg(ad(s.tablo), ad(s.sutun)),
                   {yeniAd, eskiAd});
    }
    islem.commit();
}

} // namespace nuvri::schema
