// Little-endian byte building for the binary office formats.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace nuvri::office {

class ByteWriter {
public:
    void u8(quint8 v) { m_data.append(char(v)); }
    void u16(quint16 v) { put(qToLittleEndian(v)); }
    void u32(quint32 v) { put(qToLittleEndian(v)); }
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        put(qToLittleEndian(bits));
    }
    void zeros(qsizetype n) { m_data.append(n, '\0'); }
    void bytes(const QByteArray& b) { m_data.append(b); }
    void reserve(qsizetype n) { m_data.reserve(n); }

    // Overwrites a 32-bit value written earlier (offsets known only later).
    void patchU32(qsizetype at, quint32 v) { qToLittleEndian(v, m_data.data() + at); }

    qsizetype size() const { return m_data.size(); }
    const QByteArray& data() const { return m_data; }

private:
    template <typename T>
    void put(T v)
    {
        m_data.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    QByteArray m_data;
};

}  // namespace nuvri::office
