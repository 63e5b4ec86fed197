// A full text dump of a database (every table's definition and every row), to show that a
// run changed nothing.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace nuvri::test {

QString veritabaniDokumu(db::Database& vt);

} // namespace nuvri::test
