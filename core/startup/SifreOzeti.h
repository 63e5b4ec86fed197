// Users' passwords as they are kept in table kullanici: a salted one-way digest
// (PBKDF2 with HMAC-SHA-256 from libcrypto, a random 16-byte salt per password), never the
// password itself.
#pragma once

#include <QByteArray>
#include <QString>

namespace nuvri {

// "PBKDF2$<iterations>$<salt hex>$<digest hex>" of the password with a fresh random salt.
QString SifreOzetiOlustur(const QString& sifre);

// True when the stored value is in the digest form; any other value is the clear password an
// older database kept.
bool SifreOzetiMi(const QString& saklanan);

// Whether the typed password matches the stored value: the digest with its own salt, or an
// older clear value compared exactly (letter case counts). A malformed digest never matches.
bool SifreDogrula(const QString& sifre, const QString& saklanan);

// PBKDF2-HMAC-SHA-256 (RFC 8018) on libcrypto's SHA-256, exposed for the tests' known answers.
// Empty for fewer than one round or a negative length.
QByteArray Pbkdf2Sha256(const QByteArray& sifre, const QByteArray& tuz, int yineleme, int uzunluk);

}  // namespace nuvri
