// The general error box: the last resort of a window's own error handling.
#pragma once

#include <QString>

#include <optional>

namespace nuvri {

// Shows "Genel HATA" with OK and Cancel. OK returns to the caller only when the caller
// passed the continue flag (its presence decides, not its value); Cancel, and OK without
// the flag, end the program cleanly through ProgramiSonlandir (the databases are closed).
void GenelHataMesaji(long hataNo, const QString& aciklama, const QString& rutinAdi,
                     std::optional<bool> devam = std::nullopt);
// The same box; some windows call one, some the other.
void GenelHataMesaji2(long hataNo, const QString& aciklama, const QString& rutinAdi,
                      std::optional<bool> devam = std::nullopt);

// The text of the box.
QString GenelHataMetni(long hataNo, const QString& aciklama, const QString& rutinAdi);

// The exit code of a program ended by the error box.
inline constexpr int HataIleSonlanmaKodu = 1;

}  // namespace nuvri
