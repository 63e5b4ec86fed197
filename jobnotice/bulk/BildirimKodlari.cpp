/*
 * Ranks the internship switch above the class branch when choosing a document type, so branch 7
 * gives "7" or "42" only with that switch off.
 */
#include "jobnotice/bulk/BildirimKodlari.h"

namespace nuvri::isegiris {

QString BelgeTuru(bool yazStaji, int sinifSigortaKolu, bool bakmaklaYukumlu)
{
    if (yazStaji)
        return bakmaklaYukumlu ? QStringLiteral("22") : QStringLiteral("43");
    if (sinifSigortaKolu == 7)
        return bakmaklaYukumlu ? QStringLiteral("7") : QStringLiteral("42");
    return bakmaklaYukumlu ? QStringLiteral("49") : QStringLiteral("50");
}

bool CirakBelgeTuruMu(const QString& belgeTuru)
{
    const QString tur = belgeTuru.trimmed();
    return tur == u"7" || tur == u"42";
}

}  // namespace nuvri::isegiris
