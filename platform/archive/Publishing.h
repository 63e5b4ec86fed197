// Packing files for an update server at build time: zip archives, the publisher's key pair kept
// beside the served folder (never in it), and the detached signatures that
// verifyFileSignature accepts.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <optional>

namespace nuvri::archive {

struct PackEntry {
    QString name;     // a name ending in "/" is a folder
    QByteArray data;  // a file's content
    int mode = 0644;  // a file's permission bits
};

// Writes a zip archive of the entries; false when it cannot be written.
bool writeZip(const QString& path, const QList<PackEntry>& entries);

// Writes the file whole (through a temporary file) with the permissions given.
bool writeWholeFile(const QString& path, const QByteArray& data,
                    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                     | QFile::ReadOther);

struct PublisherKey {
    QByteArray secret;     // libsodium's secret key
    QByteArray publicKey;  // Base64, the value of the download-key setting
};

// The key pair of a build folder, made at its first use: `<prefix>.anahtar` holds the secret
// key (Base64, readable by its owner only), `<prefix>.pub` the public key (Base64). Nothing
// with the reason in `error` when a file cannot be written.
std::optional<PublisherKey> publisherKey(const QString& prefix, QString* error = nullptr);

// Writes the file's signature (Base64) to `<file>.sig`; false when it cannot.
bool signBeside(const QString& file, const QByteArray& secret);

}  // namespace nuvri::archive
