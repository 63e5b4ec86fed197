// Detached signatures of downloaded files: Ed25519 over the SHA-512 of the whole file
// (libsodium's multi-part signature, crypto_sign_init/update/final), so a file of any size is
// checked without holding it in memory. The signature (64 bytes) and the public key (32 bytes)
// travel as Base64 text; blanks and line ends around them are ignored.
#pragma once

#include <QByteArray>
#include <QString>

namespace nuvri::archive {

// True when `signature` is the publisher's signature of the file's content under
// `publicKey`. False with the Turkish reason in `error` otherwise (a key or signature that is
// not one, an unreadable file, a signature that does not match).
bool verifyFileSignature(const QString& file, const QByteArray& signature, const QByteArray& publicKey,
                         QString* error = nullptr);

}  // namespace nuvri::archive
