// What the definition windows share: the outcome of a save, the save of a definition row the
// window showed merged with what another clerk stored since, and the old code of a rename.
#pragma once

#include "core/lib/KayitPenceresi.h"
#include "core/lib/SatirBirlestirme.h"

#include <QString>

#include <optional>

namespace nuvri::db {
class Database;
}

namespace nuvri {

// The outcome of a save: nothing to store, a new row, a stored row changed; or, for a row the
// window showed, nothing written because another clerk changed a field this one changed too
// (Cakisti) or deleted the row (Silinmis) since.
enum class KayitSonucu { Bos, Yeni, Guncellendi, Cakisti, Silinmis };

// The row of `tablo` whose `anahtarSutunu` equals `anahtar`, every column; nothing when there
// is none. Table and column are the program's own names.
std::optional<KayitliSatir> TanimSatiriOku(db::Database& db, const QString& tablo,
                                           const QString& anahtarSutunu, const QString& anahtar);

// Stores `degerler` in the rows of `tablo` keyed `anahtar`, in one transaction. With the
// snapshot of the row the window showed, the row is read again there and merged
// (SatirBirlestir): a field another clerk changed since and this one did not keeps his value;
// Cakisti and Silinmis write nothing, and `birlesme` tells the fields. Without a snapshot the
// key is added, or its row updated whole when it is stored already. Throws db::Error when
// refused.
KayitSonucu TanimSatiriniKaydet(db::Database& db, const QString& tablo,
                                const QString& anahtarSutunu, const QString& anahtar,
                                const SutunDegerleri& degerler,
                                const std::optional<SatirAnligi>& anlik,
                                SatirBirlestirmeSonucu* birlesme = nullptr);

// Tells the clerk what the save of a row he was shown met: a conflict (the window then shows the
// row as stored) or a row deleted meanwhile (the window keeps the typing and forgets the
// snapshot, so a second save records the row anew). False for the deleted row.
bool TanimKaydiniBildir(KayitSonucu sonuc, const QString& kim,
                        const SatirBirlestirmeSonucu& birlesme, const AlanEtiketleri& adlar);

// The old code of a rename (`eski`, as the cascade compares it) checked against `kayitSorgusu`
// (EskiAdDenetle; run it in the rename's transaction): EskiAdBos or EskiAdYok when it is
// refused, nothing when it is an entry of the list.
std::optional<DegistirmeSonucu> EskiTanimReddi(db::Database& db, const QString& eski,
                                               const QString& kayitSorgusu);

} // namespace nuvri
