// Base64 over byte arrays (standard alphabet, "=" padding, one line), with the file and
// Windows-1254 text conversions the web-services client and the data transfer combine, and
// new GUIDs in their registry text form.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <array>
#include <stdexcept>

namespace nuvri {

// A file that could not be read or written; what() is a Turkish message naming the file.
class DosyaHatasi : public std::runtime_error {
public:
    explicit DosyaHatasi(const QString& mesaj);
    QString mesaj() const { return QString::fromUtf8(what()); }
};

class clsB64 {
public:
    clsB64();

    QByteArray Encode(const QByteArray& pbArrayInput) const;
    // Lenient, as senders expect: nothing is validated, a character outside the alphabet
    // counts as 0, and a last group ending in "=" or "==" gives two or one byte. A trailing
    // group shorter than four characters gives what its characters hold (2 -> 1, 3 -> 2 bytes).
    QByteArray Decode(const QByteArray& pbArrayInput) const;

    // File errors are thrown as DosyaHatasi. Save replaces the file's whole content through a
    // temporary file, so a failed save leaves the old file as it was.
    QByteArray Load(const QString& strPathName) const;
    void Save(const QByteArray& pbArrayInput, const QString& strPathName) const;

    // Texts travel in Windows-1254, one byte per Turkish letter; other characters become "?".
    QByteArray StringToByteArray(const QString& strIn) const;
    QString ByteArrayToString(const QByteArray& pbArrayInput) const;

private:
    std::array<char, 64> m_kodlar{};
    std::array<unsigned char, 256> m_degerler{};
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hexadecimal; "" when none could be made.
QString YeniGUID();
QString GuidMetni(const QUuid& guid);

}  // namespace nuvri
