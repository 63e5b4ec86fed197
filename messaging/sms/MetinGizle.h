// The program's reversible character shift, in which the saved SGK e-service login is kept and
// in which the SMS operator's account page receives the user name and password in its address.
// It hides a text from a glance, nothing more: it is not a protection, and nothing secret is
// stored in this form any longer (the SMS account is encrypted at rest, see SmsVeritabani.h).
//
// Each character is taken in the Turkish Windows code page (1254) and moved by a shift that
// depends only on its position i (from 1): kGizleOfset - kGizleAdim * i. The output has the
// same length as the input. Bytes the code page leaves undefined stand for the control
// characters of the same number, so every byte from 0 to 255 has a character.
#pragma once

#include <QString>

#include <optional>

namespace nuvri {

inline constexpr int kGizleOfset = 20;
inline constexpr int kGizleAdim = 1;

// Nothing when a character has no place in the code page or its shifted code falls outside
// 0 to 255 (a long text: from position 21 on the shift turns negative).
std::optional<QString> MetinGizle(const QString& metin);
std::optional<QString> GizliMetinCoz(const QString& gizli);

} // namespace nuvri
