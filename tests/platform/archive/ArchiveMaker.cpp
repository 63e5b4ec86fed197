/*
 * Builds zip archives and signature files on disk for tests. makeZip streams its entries through
 * one libarchive writer: each entry's header goes out first, then its data if it has any, and
 * closing the writer finishes the archive. A signing key makes its pair on construction; signing
 * reads a file from disk and returns Base64 text, and a second method stores that text beside the
 * file. A file therefore has to hold its final content before it is signed.
 */
#include "tests/platform/archive/ArchiveMaker.h"

#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>

#include <QFile>

#include <memory>

namespace nuvri::test {

namespace {

// archive_write_free also closes a writer that is still open, so the early returns in makeZip give
// the file handle back too.
struct WriterDeleter {
    void operator()(struct archive* a) const { archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(struct archive_entry* e) const { archive_entry_free(e); }
};

}  // namespace

bool makeZip(const QString& path, const QList<ArchiveEntry>& entries)
{
    std::unique_ptr<struct archive, WriterDeleter> writer(archive_write_new());
    archive_write_set_format_zip(writer.get());
    const QByteArray name = QFile::encodeName(path);
    if (archive_write_open_filename(writer.get(), name.constData()) != ARCHIVE_OK)
        return false;
    for (const ArchiveEntry& e : entries) {
        std::unique_ptr<struct archive_entry, EntryDeleter> entry(archive_entry_new());
        const QByteArray entryName = e.name.toUtf8();
        archive_entry_set_pathname(entry.get(), entryName.constData());
        const QByteArray target = e.linkTarget.toUtf8();
        switch (e.kind) {
        case ArchiveEntry::Kind::File:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_perm(entry.get(), mode_t(e.mode));
            // The size belongs to the header, so it must be set before archive_write_header;
            // libarchive takes no more data for an entry than was declared.
            archive_entry_set_size(entry.get(), e.data.size());
            break;
        case ArchiveEntry::Kind::Folder:
            archive_entry_set_filetype(entry.get(), AE_IFDIR);
            archive_entry_set_perm(entry.get(), 0755);
            break;
        case ArchiveEntry::Kind::SymbolicLink:
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_perm(entry.get(), 0777);
            archive_entry_set_symlink(entry.get(), target.constData());
            break;
        }
        // Strict on purpose of the result code: a libarchive warning is also not ARCHIVE_OK and
        // fails the whole archive.
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK)
            return false;
        // Folders, links and empty files consist of a header alone. For the rest the call returns
        // the bytes taken, so "veri" must give 4; an error code is negative and differs as well.
        if (e.kind == ArchiveEntry::Kind::File && !e.data.isEmpty()
            && archive_write_data(writer.get(), e.data.constData(), size_t(e.data.size())) != e.data.size())
            return false;
    }
    // Closing writes the zip's central directory, so a failure can still appear here. The deleter
    // would drop that result, hence the explicit close.
    return archive_write_close(writer.get()) == ARCHIVE_OK;
}

QByteArray shellScript(const QByteArray& lines)
{
    return "#!/bin/sh\n" + lines + "\n";
}

SigningKey::SigningKey()
{
    // Below 0 only when libsodium cannot start: the key stays empty and every check fails.
    if (sodium_init() < 0)
        return;
    m_public.resize(crypto_sign_PUBLICKEYBYTES);
    m_secret.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(m_public.data()),
                        reinterpret_cast<unsigned char*>(m_secret.data()));
}

QByteArray SigningKey::publicKey() const
{
    return m_public.toBase64();
}

QByteArray SigningKey::sign(const QString& file) const
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = in.readAll();
    crypto_sign_state state;
    // The multi-part calls sign a hash of the content (Ed25519ph), so a verifier must use the
    // matching multi-part calls; crypto_sign_verify_detached would not accept this signature.
    crypto_sign_init(&state);
    crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(content.constData()),
                       static_cast<unsigned long long>(content.size()));
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_final_create(&state, reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(m_secret.constData()));
    return signature.toBase64();
}

bool SigningKey::signBeside(const QString& file) const
{
    const QByteArray signature = sign(file);
    QFile out(file + QStringLiteral(".sig"));
    // The order matters: with an empty signature, open is not reached and no .sig file is made.
    // The added 1 counts the line end.
    return !signature.isEmpty() && out.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && out.write(signature + "\n") == signature.size() + 1;
}

}  // namespace nuvri::test
