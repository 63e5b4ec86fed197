/*
 * Walks an arj archive from header to header and collects name, type and original size of its
 * members without unpacking them. baslikOku reads one header and leaves the file at the byte after
 * it, where a member's packed data begins; ArjUyeleri depends on that position to jump over the
 * data to the next header. A broken or cut header discards the whole list.
 */
#include "maintenance/ArjBasliklari.h"

#include <QFile>

namespace nuvri {

namespace {

constexpr unsigned char kImza0 = 0x60;
constexpr unsigned char kImza1 = 0xEA;
constexpr int kEnBuyukBaslik = 2600;

quint16 oku16(const QByteArray& b, qsizetype i)
{
    // The low byte comes first: the bytes 0x22 0x01 give 0x0122. The caller makes sure that `i` +
    // 1 is inside the array.
    return quint16(quint8(b[i])) | quint16(quint8(b[i + 1])) << 8;
}

quint32 oku32(const QByteArray& b, qsizetype i)
{
    return quint32(oku16(b, i)) | quint32(oku16(b, i + 2)) << 16;
}

struct Baslik {
    QByteArray temel;    // the basic header without its signature, length and check sum
    bool son = false;    // the end-of-archive mark
};

// One header at the file's position: signature, length, the header itself, its check sum,
// and the extended headers (skipped).
std::optional<Baslik> baslikOku(QFile& f)
{
    const QByteArray bas = f.read(4);
    if (bas.size() != 4 || quint8(bas[0]) != kImza0 || quint8(bas[1]) != kImza1)
        return std::nullopt;
    const quint16 uzunluk = oku16(bas, 2);
    Baslik b;
    // The end mark is only signature and zero length, with no check sum or extended headers to
    // read.
    if (uzunluk == 0) {
        b.son = true;
        return b;
    }
    if (uzunluk > kEnBuyukBaslik)
        return std::nullopt;
    b.temel = f.read(uzunluk);
    if (b.temel.size() != uzunluk || f.read(4).size() != 4)
        return std::nullopt;
    for (;;) {
        const QByteArray ek = f.read(2);
        if (ek.size() != 2)
            return std::nullopt;
        const quint16 ekUzunluk = oku16(ek, 0);
        if (ekUzunluk == 0)
            break;
        // The length does not count the 4 bytes of check sum behind an extended header, so one of
        // length 10 is passed with a jump of 14.
        if (!f.seek(f.pos() + ekUzunluk + 4))
            return std::nullopt;
    }
    return b;
}

}  // namespace

std::optional<QList<ArjUyesi>> ArjUyeleri(const QString& arsiv, QString* hata)
{
    auto hatali = [&](const QString& neden) -> std::optional<QList<ArjUyesi>> {
        if (hata)
            *hata = neden;
        return std::nullopt;
    };
    QFile f(arsiv);
    if (!f.open(QIODevice::ReadOnly))
        return hatali(QStringLiteral("%1 okunamadı: %2").arg(arsiv, f.errorString()));
    const QString bozuk = QStringLiteral("%1 bir yedek arşivi değil ya da bozuk.").arg(arsiv);
    // The main header comes first and describes the archive itself.
    const auto ana = baslikOku(f);
    if (!ana || ana->son)
        return hatali(bozuk);
    QList<ArjUyesi> uyeler;
    for (;;) {
        const auto b = baslikOku(f);
        if (!b)
            return hatali(bozuk);
        if (b->son)
            break;
        const QByteArray& t = b->temel;
        // The fixed fields read below reach up to byte 19, and the name must start inside the
        // header; these two checks keep every index valid.
        if (t.size() < 30)
            return hatali(bozuk);
        const int ilkUzunluk = quint8(t[0]);
        if (ilkUzunluk < 30 || ilkUzunluk >= t.size())
            return hatali(bozuk);
        ArjUyesi u;
        u.dosyaTuru = quint8(t[6]);
        const quint32 sikistirilmis = oku32(t, 12);
        u.boyut = oku32(t, 16);
        // The first byte gives the length of the fixed part, and the name follows it up to a zero
        // byte: with 34 the name starts at byte 34. Without a zero byte the rest of the header is
        // the name.
        const qsizetype sonu = t.indexOf('\0', ilkUzunluk);
        const QByteArray ad = t.mid(ilkUzunluk, sonu < 0 ? -1 : sonu - ilkUzunluk);
        u.ad = QString::fromLocal8Bit(ad);
        uyeler << u;
        // The sum is made in 64 bits, so a large packed size does not wrap. If the data is cut
        // short, the next header read comes up short and reports the archive as broken.
        if (!f.seek(f.pos() + sikistirilmis))
            return hatali(bozuk);
    }
    return uyeler;
}

}  // namespace nuvri
