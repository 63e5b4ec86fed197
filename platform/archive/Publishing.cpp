/*
 * Packs entries held in memory into a zip and signs files with an Ed25519 key pair kept on disk.
 * publisherKey loads or makes the pair, and its raw secret is what signBeside expects. The key
 * files and signatures go through writeWholeFile, while libarchive writes the zip straight to its
 * path. Failures come back as false or an empty optional, and only publisherKey can add a text.
 */
#include "platform/archive/Publishing.h"

#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>

#include <QSaveFile>

#include <memory>

namespace nuvri::archive {

namespace {

// Frees the writer on early returns too. The normal path closes it beforehand in writeZip, where
// the result can still be reported.
struct WriterDeleter {
    void operator()(struct archive* a) const { archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(struct archive_entry* e) const { archive_entry_free(e); }
};

// A null error is allowed and means that the caller wants no text.
bool failed(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

}  // namespace

// Writes the entries in the order given. After a false return a part-written file may be left at
// the path.
bool writeZip(const QString& path, const QList<PackEntry>& entries)
{
    std::unique_ptr<struct archive, WriterDeleter> writer(archive_write_new());
    archive_write_set_format_zip(writer.get());
    if (archive_write_open_filename(writer.get(), QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return false;
    for (const PackEntry& e : entries) {
        std::unique_ptr<struct archive_entry, EntryDeleter> entry(archive_entry_new());
        archive_entry_set_pathname_utf8(entry.get(), e.name.toUtf8().constData());
        // A name ending in "/" makes a folder entry: its data is ignored, its size is 0 and its
        // mode is 0755 instead of e.mode.
        const bool folder = e.name.endsWith(u'/');
        archive_entry_set_filetype(entry.get(), folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(entry.get(), folder ? 0755 : mode_t(e.mode));
        archive_entry_set_size(entry.get(), folder ? 0 : e.data.size());
        // Anything but ARCHIVE_OK fails, warnings included, which is stricter than the reading
        // side.
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK)
            return false;
        if (!folder && !e.data.isEmpty()
            && archive_write_data(writer.get(), e.data.constData(), size_t(e.data.size())) != e.data.size())
            return false;
    }
    // Closing writes the zip's central directory, without which the file is not complete, so its
    // result counts as well.
    return archive_write_close(writer.get()) == ARCHIVE_OK;
}

// QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write leaves
// the former file as it was. False may also mean that the content is stored but the permissions
// could not be set.
bool writeWholeFile(const QString& path, const QByteArray& data, QFile::Permissions permissions)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        return false;
    return QFile::setPermissions(path, permissions);
}

std::optional<PublisherKey> publisherKey(const QString& prefix, QString* error)
{
    // sodium_init returns 1 when the library is already initialised, so only a negative value is a
    // failure.
    if (sodium_init() < 0) {
        failed(error, QStringLiteral("libsodium başlatılamadı"));
        return std::nullopt;
    }
    const QString secretPath = prefix + QStringLiteral(".anahtar");
    PublisherKey key;
    if (QFile f(secretPath); f.open(QIODevice::ReadOnly))
        key.secret = QByteArray::fromBase64(f.readAll().trimmed());
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
    // The length decides which way to go: a missing file leaves the secret empty, and a new pair
    // is made and stored.
    if (key.secret.size() != crypto_sign_SECRETKEYBYTES) {
        key.secret.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(key.secret.data()));
        if (!writeWholeFile(secretPath, key.secret.toBase64(), QFile::ReadOwner | QFile::WriteOwner)) {
            failed(error, QStringLiteral("anahtar yazılamadı: %1").arg(secretPath));
            return std::nullopt;
        }
    } else {
        // The public half is derived from the stored secret, not read from the .pub file, so the
        // two cannot drift apart.
        crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(publicKey.data()),
                                     reinterpret_cast<const unsigned char*>(key.secret.constData()));
    }
    // The public key is returned as base64 text, 44 characters for its 32 bytes, while the secret
    // stays raw for signBeside. The .pub file is written anew on each successful call.
    key.publicKey = publicKey.toBase64();
    if (!writeWholeFile(prefix + QStringLiteral(".pub"), key.publicKey + '\n')) {
        failed(error, QStringLiteral("açık anahtar yazılamadı: %1.pub").arg(prefix));
        return std::nullopt;
    }
    return key;
}

// Needs the raw secret key, not its base64 text; a wrong length is refused before the file is
// opened. The signature goes into a file of the same full name with ".sig" added.
bool signBeside(const QString& file, const QByteArray& secret)
{
    if (secret.size() != crypto_sign_SECRETKEYBYTES || sodium_init() < 0)
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Ed25519ph over the content, read in pieces: a program of any size is signed alike.
    crypto_sign_state state;
    crypto_sign_init(&state);
    // Pieces of 1 MiB: a file of 2.5 MiB takes three rounds, and the split does not affect the
    // signature. A verifier has to use the multi-part functions too, as the single-call ones
    // follow a different scheme.
    while (!f.atEnd()) {
        const QByteArray piece = f.read(1 << 20);
        // An empty piece alone is no failure; together with a file error it means that the content
        // was not read whole, and nothing is signed.
        if (piece.isEmpty() && f.error() != QFile::NoError)
            return false;
        crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(piece.constData()), quint64(piece.size()));
    }
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_final_create(&state, reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(secret.constData()));
    return writeWholeFile(file + QStringLiteral(".sig"), signature.toBase64() + '\n');
}

}  // namespace nuvri::archive
