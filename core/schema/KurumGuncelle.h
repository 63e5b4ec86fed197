// Brings Kurum.mdb, the database every school of the installation shares, from any older
// layout (or a bare file) to the current one. Each step tests one marker column and acts
// only when it is missing, so a run on a current file changes nothing.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri::schema {

struct KurumGuncellemeSonucu {
    // Set only when the school list of an older layout was rebuilt: the position of the
    // school year its rows remembered in the selection window's year list.
    std::optional<int> dersYiliSirasi;
    // Steps that kept failing, each with what failed; the data of such a step is as it was.
    QStringList hatalar;
};

// The steps on an open database. `veriKlasoru` is the folder of the year database files,
// which the rebuild of an older school list reads.
KurumGuncellemeSonucu KurumVeritabaniGuncelle(db::Database& db, const QString& veriKlasoru);

// The program's form: opens Kurum.mdb of the working context as the shared institution
// database (creating it in the current layout when it is missing), runs the steps with the
// hourglass, reports steps that kept failing in a message, and leaves the database open.
KurumGuncellemeSonucu KurumVeritabaniGuncelle();

} // namespace nuvri::schema
