// The user's message for a failed write of the workplace, district and bank windows.
#pragma once

#include "platform/ui/Message.h"

#include <QString>

#include <exception>

namespace nuvri {

// Tells the user that `islem` failed with the database's reason and that nothing was changed
// (the caller's transaction has been rolled back).
void KayitHatasiGoster(const QString& islem, const std::exception& hata);
// The same message, for a piece of logic to return instead of showing it.
ui::Message KayitHatasiMesaji(const QString& islem, const std::exception& hata);

}  // namespace nuvri
