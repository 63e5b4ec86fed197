// The report of a change of the school settings that failed.
#pragma once

#include <QString>

#include <exception>

namespace nuvri {

// Tells the user that `islem` could not be done, with the reason, and that nothing was
// changed (the caller's transaction has been rolled back).
void OkulAyarHatasiGoster(const QString& islem, const std::exception& hata);

} // namespace nuvri
