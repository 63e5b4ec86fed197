// Shared by the spreadsheet import tests.
#pragma once

#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

namespace nuvri::test {

// The year database, opened again after a window closed it at the end of an action.
inline db::Database& yil()
{
    VeritabaniAc();
    return ogrenciDb();
}

} // namespace nuvri::test
