// The address check of the mail class: exactly one "@", and a domain that is an IPv4 literal
// or ends in a known top-level domain. The part before "@" is not checked.
#pragma once

#include <QString>
#include <QStringList>

namespace nuvri {

// Trimmed and upper-cased: four numeric parts (the first at most 239, the others at most
// 255), or at least two labels of which the last is a known top-level domain.
bool EPostaAlanAdiGecerli(const QString& alanAdi);

bool IsValidEmailAddress(const QString& adres);

// Every piece of the value split at `ayirici`, unchanged, must pass; an empty piece fails
// (so a trailing delimiter does) and an empty value passes.
bool EPostaAdresleriGecerli(const QString& deger, const QString& ayirici);

// The value split at `ayirici`, each piece trimmed and without CR LF pairs and TABs; an
// empty value gives an empty list. With no delimiter the value is one piece.
QStringList EPostaListesineBol(const QString& deger, const QString& ayirici);

} // namespace nuvri
