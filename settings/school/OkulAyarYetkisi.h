// What the school settings windows share around a change: the write right they test before
// anything is stored, and the report of a change that failed.
#pragma once

#include <QString>

#include <exception>

namespace nuvri {

// The refusal shown when the working context may not write.
QString OkulAyarYetkiYokMetni();

// True when the working context may write; otherwise shows the refusal ("Uyarı", OK only)
// and returns false, so the caller changes nothing.
bool OkulAyarYetkisiVarMi();

// Tells the user that `islem` could not be done, with the reason, and that nothing was
// changed (the caller's transaction has been rolled back).
void OkulAyarHatasiGoster(const QString& islem, const std::exception& hata);

} // namespace nuvri
