// The old name a rename starts from, checked before the rename changes anything. A rename
// carries the old name into every table that holds it: from an empty name it would give the
// new one to every row that has none (the students without a class, the workplaces without a
// district), and from a name the list does not hold it would rewrite the rows that name it
// while the list gains no entry. Both are refused, and the caller writes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace nuvri::db {
class Database;
}

namespace nuvri {

enum class EskiAdDurumu { Kayitli, Bos, Kayitsiz };

// `eski`: the parts of the old name as the cascade compares them (a teacher's first name and
// surname are two); `kayitSorgusu`: a statement of the program's own that yields a row when the
// list holds them, bound to the parts in order. Bos when a part is empty after trimming (the
// statement is not run then). The first value of the row found is left in `bulunan`. Run it in
// the rename's own transaction, so the entry it found is still there when the rows are
// rewritten. Throws db::Error when the statement fails.
EskiAdDurumu EskiAdDenetle(db::Database& db, const QStringList& eski, const QString& kayitSorgusu,
                           QVariant* bulunan = nullptr);

// A rename's own outcome for a refused old name: `bos` or `kayitsiz`; nothing for Kayitli.
template <typename Sonuc>
std::optional<Sonuc> EskiAdReddi(EskiAdDurumu durum, Sonuc bos, Sonuc kayitsiz)
{
    if (durum == EskiAdDurumu::Kayitli)
        return std::nullopt;
    return durum == EskiAdDurumu::Bos ? bos : kayitsiz;
}

// What the clerk is told of a refused old name, `eskiAd` as he read it; empty for Kayitli.
QString EskiAdRedMetni(EskiAdDurumu durum, const QString& eskiAd);

} // namespace nuvri
