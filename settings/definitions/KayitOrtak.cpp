// The save of a definition row merged with the row stored now.
#include "settings/definitions/KayitOrtak.h"

#include "core/lib/EskiAdDenetimi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

// Reads, saves and reports on a definition row identified by one key column, for any table named
// by the caller. TanimSatiriniKaydet reads the current row through TanimSatiriOku and either
// inserts a new one or merges the typed values with it. Its result and merge details then go to
// TanimKaydiniBildir, which tells the user about a conflict or a deletion. EskiTanimReddi is the
// separate check for renames.
std::optional<KayitliSatir> TanimSatiriOku(db::Database& db, const QString& tablo,
                                           const QString& anahtarSutunu, const QString& anahtar)
{
    // Table and column names cannot be bound as SQL parameters and are joined into the text; the
    // key value is bound.
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM ") + tablo + QStringLiteral(" WHERE ") +
                             anahtarSutunu + QStringLiteral(" = ? LIMIT 1"),
                         db::RecordsetType::Snapshot, {anahtar});
    if (rs.eof())
        return std::nullopt;
    return KayitliSatirAl(rs);
}

KayitSonucu TanimSatiriniKaydet(db::Database& db, const QString& tablo,
                                const QString& anahtarSutunu, const QString& anahtar,
                                const SutunDegerleri& degerler,
                                const std::optional<SatirAnligi>& anlik,
                                SatirBirlestirmeSonucu* birlesme)
{
    db::Transaction islem(db);
    const std::optional<KayitliSatir> simdi = TanimSatiriOku(db, tablo, anahtarSutunu, anahtar);
    // Only a key that is neither stored nor was shown before is inserted. A missing row with a
    // snapshot goes on to the merge, which can report the deletion.
    if (!simdi && !anlik) {
        SutunDegerleri satir{{anahtarSutunu, anahtar}};
        satir.insert(satir.end(), degerler.begin(), degerler.end());
        SatirEkle(db, tablo, satir);
        islem.commit();
        return KayitSonucu::Yeni;
    }
    const SatirBirlestirmeSonucu r = SatirBirlestir(anlik, degerler, simdi);
    // The details are handed over before the outcome is examined, so the caller has them for
    // refusals too. The insert above leaves them untouched.
    if (birlesme)
        *birlesme = r;
    // Both refusals return without a commit, and nothing has been written by then.
    if (r.durum == SatirBirlestirmeSonucu::Durum::Silinmis)
        return KayitSonucu::Silinmis;
    if (r.durum == SatirBirlestirmeSonucu::Durum::Cakisti)
        return KayitSonucu::Cakisti;
    SutunlariYaz(db, tablo, r.yazilacak, anahtarSutunu + QStringLiteral(" = ?"), {anahtar});
    islem.commit();
    return KayitSonucu::Guncellendi;
}

bool TanimKaydiniBildir(KayitSonucu sonuc, const QString& kim,
                        const SatirBirlestirmeSonucu& birlesme, const AlanEtiketleri& adlar)
{
    if (sonuc == KayitSonucu::Silinmis) {
        ui::messageBox(SilinmisKayitMesaji(kim, QStringLiteral("kodunu")));
        return false;
    }
    // A conflict is reported but still returns true, since the row exists and can be shown again.
    if (sonuc == KayitSonucu::Cakisti)
        ui::messageBox(CakismaMesaji(kim, birlesme, adlar));
    return true;
}

std::optional<DegistirmeSonucu> EskiTanimReddi(db::Database& db, const QString& eski,
                                               const QString& kayitSorgusu)
{
    return EskiAdReddi(EskiAdDenetle(db, {eski}, kayitSorgusu), DegistirmeSonucu::EskiAdBos,
                       DegistirmeSonucu::EskiAdYok);
}

} // namespace nuvri
