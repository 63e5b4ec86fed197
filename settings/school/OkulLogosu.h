// The school's logo for printed lists: its picture path in logo.ini of the data root
// (section "logo", key = the school number; a single blank means no logo).
#pragma once

#include <QString>

namespace nuvri {

QString OkulLogoDosyasi();

// The stored path of the working school's logo; empty when there is none.
QString OkulLogoYolu();

// Stores the trimmed path as the school's logo, or a single blank for none. Needs the write
// right; false (after telling the user) when nothing was written.
bool OkulLogoYaz(const QString& yol);
bool OkulLogoSil();

} // namespace nuvri
