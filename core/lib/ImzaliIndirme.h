// The maker's settings and downloads. The installation keeps the maker's addresses in
// Nuvri.ini, section [Uretici]. Every program or package downloaded from the maker comes with
// a detached signature published beside it (its address + ".sig"), checked against the maker's
// public key, the setting IndirmeAnahtari (Base64). A file that fails the check is never
// expanded or run; without the key nothing passes.
#pragma once

#include <QString>

namespace nuvri {

// The value of the key in Nuvri.ini [Uretici] of the data root, trimmed; "" when unset.
QString UreticiAyari(const QString& anahtar);

// The name of the setting that holds the maker's public key.
inline QString IndirmeAnahtariAyari()
{
    return QStringLiteral("IndirmeAnahtari");
}

// The address with "/" at its end (the form of a base address setting); "" stays "".
QString KlasorAdresi(const QString& adres);

// Checks the downloaded file against the signature published at `adres` + ".sig". False with
// the Turkish reason in `hata` when the key is unset, the signature cannot be fetched or it
// does not match the file.
bool IndirilenDosyaDogrula(const QString& dosya, const QString& adres, QString* hata = nullptr);

}  // namespace nuvri
