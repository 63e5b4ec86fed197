// The old name of a rename, checked before anything changes.
#include "core/lib/EskiAdDenetimi.h"

#include "platform/db/Database.h"

#include <QVariantList>

#include <algorithm>

namespace nuvri {

EskiAdDurumu EskiAdDenetle(db::Database& db, const QStringList& eski, const QString& kayitSorgusu,
                           QVariant* bulunan)
{
    // The list itself is tested first because any_of is false for an empty one, which would then
    // reach the query with nothing to bind. One blank part is enough: {"Ayşe", " "} gives Bos.
    if (eski.isEmpty() || std::any_of(eski.cbegin(), eski.cend(),
                                      [](const QString& p) { return p.trimmed().isEmpty(); }))
        return EskiAdDurumu::Bos;
    QVariantList degerler;
    // Bound as they came, outer blanks included; the trimming above only judges whether a part is
    // empty.
    for (const QString& p : eski)
        degerler << p;
    const std::vector<QVariantList> satirlar = db.rows(kayitSorgusu, degerler);
    if (satirlar.empty())
        return EskiAdDurumu::Kayitsiz;
    // Written for Kayitli alone: with the other two results the caller's variant keeps its earlier
    // value.
    if (bulunan)
        *bulunan = satirlar.front().value(0);
    return EskiAdDurumu::Kayitli;
}

QString EskiAdRedMetni(EskiAdDurumu durum, const QString& eskiAd)
{
    const QString sonu = QStringLiteral("\n\nListeden değiştireceğiniz kaydı seçip yeniden "
                                        "deneyiniz. Hiçbir bilgi değiştirilmedi.");
    switch (durum) {
    case EskiAdDurumu::Bos:
        return QStringLiteral("Değiştirilecek kayıt seçilmedi.") + sonu;
    case EskiAdDurumu::Kayitsiz:
        return QStringLiteral("\"") + eskiAd.trimmed() +
               QStringLiteral("\" listede kayıtlı değil.") + sonu;
    case EskiAdDurumu::Kayitli:
        break;
    }
    // Reached for Kayitli, which has nothing to tell.
    return QString();
}

} // namespace nuvri
