// The field picker's data.
#include "core/pickers/BolumSecimi.h"

#include "core/lib/TextHelpers.h"
#include "platform/db/Database.h"

namespace nuvri {

QStringList BolumListesiOku(db::Database& yilDb)
{
    QStringList bolumler;
    // The database removes duplicates and sorts; the loop keeps its order, so the Null group gives
    // at most one empty entry.
    for (const QVariantList& kayit :
         yilDb.rows(QStringLiteral("SELECT DISTINCT ogr_bolum_adi FROM OgrenciBilgisi ORDER BY ogr_bolum_adi")))
        bolumler.append(NullTrim(kayit.value(0), kirpmadan).toString());
    return bolumler;
}

}  // namespace nuvri
