/*
 * Key and signature are decoded and measured first, and the file is opened only when both have the
 * right length. Its content then passes block by block through one libsodium state, and a single
 * final call gives the verdict. Each failure leaves through one helper that fills `error`, which
 * stays untouched on success.
 */
#include "platform/archive/Signature.h"

#include <sodium.h>

#include <QFile>

namespace nuvri::archive {

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The Base64 text as bytes when it is exactly `size` bytes long; empty otherwise.
QByteArray decodeExactly(const QByteArray& text, qsizetype size)
{
    QByteArray compact = text;
    // The strict decoder rejects blanks, so a signature's 88 characters may be wrapped over lines
    // only because these go first.
    compact.replace(' ', "").replace('\r', "").replace('\n', "").replace('\t', "");
    const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    // libsodium takes bare pointers and reads a fixed length, so a shorter value would be read
    // past its end.
    if (!decoded || decoded.decoded.size() != size)
        return {};
    return decoded.decoded;
}

}  // namespace

bool verifyFileSignature(const QString& file, const QByteArray& signature, const QByteArray& publicKey,
                         QString* error)
{
    // Runs once per process; a repeated sodium_init gives 1, also success.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        return fail(error, QStringLiteral("İmza denetimi hazırlanamadı."));
    const QByteArray key = decodeExactly(publicKey, crypto_sign_PUBLICKEYBYTES);
    if (key.isEmpty())
        return fail(error, QStringLiteral("İmza anahtarı geçerli bir anahtar değil."));
    const QByteArray sig = decodeExactly(signature, crypto_sign_BYTES);
    if (sig.isEmpty())
        return fail(error, QStringLiteral("İmza dosyası geçerli bir imza içermiyor."));

    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("Dosya okunamadı: %1 (%2)").arg(file, in.errorString()));
    crypto_sign_state state;
    crypto_sign_init(&state);
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        if (n < 0)
            return fail(error, QStringLiteral("Dosya okunamadı: %1 (%2)").arg(file, in.errorString()));
        if (n == 0)
            break;
        // Only the n bytes just read count: 70,000 bytes arrive as 65,536, then 4,464, with old
        // data behind them.
        crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(block.constData()),
                           static_cast<unsigned long long>(n));
    }
    if (crypto_sign_final_verify(&state, reinterpret_cast<const unsigned char*>(sig.constData()),
                                 reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        return fail(error, QStringLiteral("İmza dosyayla uyuşmuyor: dosya değiştirilmiş ya da başka bir yayıncının."));
    return true;
}

}  // namespace nuvri::archive
