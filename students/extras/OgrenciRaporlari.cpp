// The student layouts and the row a document prints.
#include "students/extras/OgrenciRaporlari.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/report/LayoutLoader.h"

namespace nuvri {

// Loads the layouts the student documents are printed with and finds the student row whose values
// go into them. The row comes either from the table itself or from an index the caller has built,
// and one rule decides for both whether the names count as well as the number. A table lookup that
// finds nobody gives a recordset at its end, which KayitMetni turns into empty text, so a document
// can read its columns without testing first.
report::Layout OgrenciRaporDuzeni(const QString& ad)
{
    return report::loadLayout(
        report::layoutFilePath(QStringLiteral(":/reports"), QStringLiteral("students"), ad));
}

namespace {

// Whether a row is looked up by its names too: only when both are given.
bool adlaAranir(const QString& adi, const QString& soyadi)
{
    return !adi.trimmed().isEmpty() && !soyadi.trimmed().isEmpty();
}

} // namespace

db::Recordset OgrenciKaydiAc(const QString& numara, const QString& adi, const QString& soyadi)
{
    QString sql =
        QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE trim(Ogr_Numarasi) COLLATE TR = ?");
    QVariantList parametreler{numara.trimmed()};
    // The clause and its two values are added together, so the question marks and the parameters
    // stay equal in number, one or three.
    if (adlaAranir(adi, soyadi)) {
        sql +=
            QStringLiteral(" AND trim(Ogr_Adi) COLLATE TR = ? AND trim(Ogr_Soyadi) COLLATE TR = ?");
        parametreler << adi.trimmed() << soyadi.trimmed();
    }
    // When several rows match, the lowest rowid is taken, not an arbitrary one.
    return ogrenciDb().openRecordset(sql + QStringLiteral(" ORDER BY _rowid_ LIMIT 1"),
                                     db::RecordsetType::Snapshot, parametreler);
}

BelgeOgrencisi OgrenciKaydiBul(const BelgeOgrencisiDizini& dizin, const QString& numara,
                               const QString& adi, const QString& soyadi)
{
    return adlaAranir(adi, soyadi) ? dizin.bul(numara, adi, soyadi) : dizin.bosDahilBul(numara);
}

QString KayitMetni(const db::Recordset& rs, const char* sutun)
{
    if (rs.eof())
        return {};
    return NullTrim(rs.field(QString::fromLatin1(sutun)));
}

QString AlanDalMetni(const QString& alan, const QString& dal)
{
    return dal.isEmpty() ? alan : alan + QStringLiteral(" / ") + dal;
}

} // namespace nuvri
