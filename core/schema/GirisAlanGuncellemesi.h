// The column upgrade of the students' table and the work-day pattern table that the login
// runs on the context's year database before it checks the user. Every step tests first, so
// on a current database nothing changes.
#pragma once

namespace nuvri::schema {

// Closes the shared student recordset (it stays closed), adds and renames the address, phone,
// web-notification and note columns, widens the field and branch names, sets the dependent
// flag of a new check_ktr column and derives the work-day codes when their column is new.
// Throws db::Error with a Turkish message; a step that failed left its data as it was.
void GirisAlanGuncellemesi();

} // namespace nuvri::schema
