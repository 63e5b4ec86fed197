// Archives and signatures the tests build for themselves: zip files (libarchive's writer,
// which writes any entry name, "../x" and symbolic links included; zip keeps no hard links)
// and a signing key pair made for the run (libsodium), so no private key ever lies in the
// repository.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace nuvri::test {

struct ArchiveEntry {
    enum class Kind { File, Folder, SymbolicLink };
    QString name;
    QByteArray data;           // a file's content
    int mode = 0644;           // permission bits of a file
    Kind kind = Kind::File;
    QString linkTarget;        // a link's target

    static ArchiveEntry file(const QString& name, const QByteArray& data, int mode = 0644)
    {
        return {name, data, mode, Kind::File, {}};
    }
    static ArchiveEntry folder(const QString& name) { return {name, {}, 0755, Kind::Folder, {}}; }
};

// Writes a zip archive of the entries; false when it cannot be written.
bool makeZip(const QString& path, const QList<ArchiveEntry>& entries);

// A shell script that a test runs as a program: "#!/bin/sh" and the lines given.
QByteArray shellScript(const QByteArray& lines);

class SigningKey {
public:
    SigningKey();  // a new pair
    QByteArray publicKey() const;                  // Base64, as the setting holds it
    QByteArray sign(const QString& file) const;    // Base64 signature of the file's content
    // Writes the signature of `file` to file + ".sig"; false when it cannot.
    bool signBeside(const QString& file) const;

private:
    QByteArray m_public;
    QByteArray m_secret;
};

}  // namespace nuvri::test
