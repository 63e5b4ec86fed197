// The month picker's data: the fourteen months of the school year with the mark its caller
// asked for, and taking a chosen month as the working month.
#pragma once

#include "core/settings/DonemAyTablosu.h"

#include <QString>

#include <vector>

namespace nuvri::db {
class Database;
}

namespace nuvri {

// What the fourth column of the month list shows.
enum class AyIsaretTuru {
    Kilit = 0,        // the month's lock
    KurumKayitli = 1, // state-contribution institutions are recorded for the month
    OdemeYapildi = 2, // the state contribution of the month was paid
};

struct AySatiri {
    qint32 yil = 0;
    qint16 ay = 0;
    QString adi;
    bool isaretli = false;  // the mark of the fourth column
};

// One row per position 1 to 14 of the month table. The two contribution marks read
// KatkiPaylariKurumlari of the institution database `kurumDb`, which may be null for the
// lock; database failures reach the caller as db::Error.
std::vector<AySatiri> AyListesiOku(const DonemAyTablosu& tablo, AyIsaretTuru tur, db::Database* kurumDb);

// Makes the month of a list row (its year and month texts, empty as 0) the working month:
// gIslemYili, gIslemAyi and gIslemAySirasi of the working context. A month that is not one of
// the school year's months is refused with a message and the working month stays as it was.
bool AySecimiUygula(const QString& yilMetni, const QString& ayMetni);

}  // namespace nuvri
