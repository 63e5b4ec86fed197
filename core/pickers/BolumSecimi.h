// The field picker's data: the fields of study the students of the year database are in.
#pragma once

#include <QStringList>

namespace nuvri::db {
class Database;
}

namespace nuvri {

// The distinct field names of OgrenciBilgisi in Turkish order, Null as an empty text.
// Database failures reach the caller as db::Error.
QStringList BolumListesiOku(db::Database& yilDb);

}  // namespace nuvri
