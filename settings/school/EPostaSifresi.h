// The mail account password at rest: encrypted with a key that belongs to the operating-system
// user, so emailsmtp.ini never holds it in the clear. The key is 32 random bytes in
// <data root>/Anahtar/kullanici-<uid>.key, readable only by that user (mode 0600), made at
// the first save; the cipher is XSalsa20-Poly1305 (libsodium's secretbox). The stored value is
// "NVS1:" followed by the Base64 of the nonce and the sealed password.
//
// Every reader of the mail settings (the mail windows too) takes the password back through
// EPostaSifresiCoz.
#pragma once

#include <QString>

#include <optional>

namespace nuvri {

// The key file of the current user under the data root.
QString EPostaAnahtarDosyasi();

// The value to store for a password: empty for an empty password; nothing when the key cannot
// be made or read, and `hata` then says why.
std::optional<QString> EPostaSifresiKoru(const QString& sifre, QString* hata = nullptr);

enum class SifreDurumu {
    Bos,        // nothing stored
    Korunmus,   // decrypted
    AcikMetin,  // an older clear-text value, to be stored protected at the next save
    Cozulemedi, // protected, but not with this user's key (or damaged): the user retypes it
};

struct EPostaSifresi {
    QString sifre; // empty unless Korunmus or AcikMetin
    SifreDurumu durum = SifreDurumu::Bos;
};

EPostaSifresi EPostaSifresiCoz(const QString& kayitli);

} // namespace nuvri
