// Renaming a workplace in the year database: its row in isletme_Bilgisi and every place that
// names the workplace as it is now (students, student counts, documents, duty rows). The
// insurance rows, the earlier workplaces and the contribution rows record what was declared
// under the old name and keep it.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <optional>
#include <span>

namespace nuvri::schema {

struct IsletmeAdiSutunu {
    const char* tablo;
    const char* sutun;
};

// Every column the rename rewrites, in the order it writes them (isletme_Bilgisi last).
std::span<const IsletmeAdiSutunu> isletmeAdiSutunlari();

// A column the cascade would have to write `yeniAd` into although it is narrower: it holds
// rows of `eskiAd`. Columns without such rows do not matter, so a long name is refused only
// where it would have to be cut.
struct DarIsletmeAdiSutunu {
    QString tablo;
    QString sutun;
    int genislik = 0;
};
std::optional<DarIsletmeAdiSutunu> IsletmeAdiSigmayanSutun(db::Database& db, const QString& eskiAd,
                                                           const QString& yeniAd);
// "EvrakTakibi tablosunun Isletme_Adi alanı en fazla 50 karakter alır; yeni ad 120 karakter ..."
QString IsletmeAdiSigmiyorMesaji(const DarIsletmeAdiSutunu& sutun, const QString& yeniAd);

// The cascade, as one transaction (a savepoint inside the caller's): all of it or nothing.
// Every comparison is an exact equality with the stored text under the database's Turkish
// collation; names go to the database as parameters. Throws db::Error: NotFound when
// `eskiAd` is empty (every row without a workplace would take the name) or no workplace has
// it, DuplicateKey when another workplace has `yeniAd`, Required for an empty new name,
// TooLong (naming the column) when a row to rewrite lies in a column too narrow for it;
// nothing is changed then.
void IsletmeAdiniTablolardaDegistir(db::Database& db, const QString& eskiAd, const QString& yeniAd);

} // namespace nuvri::schema
