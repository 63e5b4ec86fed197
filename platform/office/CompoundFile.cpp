// Compound document writer. Sector layout: the stream's sectors first, then one directory
// sector, then the FAT sectors, then (only for streams past ~7 MB) the DIFAT sectors.
#include "platform/office/CompoundFile.h"

#include "platform/office/ByteWriter.h"

#include <QtGlobal>

#include <vector>

namespace nuvri::office {
namespace {

constexpr int SectorSize = 512;
constexpr int EntriesPerFatSector = SectorSize / 4;
constexpr int HeaderDifatEntries = 109;
constexpr int IdsPerDifatSector = EntriesPerFatSector - 1;  // the last slot links the next one
constexpr quint32 FreeSect = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSect = 0xFFFFFFFD;
constexpr quint32 DifSect = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int MiniStreamCutoff = 4096;

int ceilDiv(qint64 a, qint64 b)
{
    return int((a + b - 1) / b);
}

void directoryEntry(ByteWriter& out, const QString& name, quint8 type, quint32 child,
                    quint32 startSector, quint32 size)
{
    const qsizetype begin = out.size();
    const QString n = name.left(31);
    for (QChar c : n)
        out.u16(c.unicode());
    out.zeros(64 - n.size() * 2);
    out.u16(name.isEmpty() ? 0 : quint16((n.size() + 1) * 2));
    out.u8(type);
    out.u8(type == 0 ? 0 : 1);  // black; a tree of one node per level needs no balancing
    out.u32(NoStream);          // left sibling
    out.u32(NoStream);          // right sibling
    out.u32(child);
    out.zeros(16);  // class id
    out.u32(0);     // state bits
    out.zeros(16);  // creation and modification times
    out.u32(type == 0 ? 0 : startSector);
    out.u32(size);
    out.u32(0);  // high half of the size, always 0 in version 3
    Q_ASSERT(out.size() - begin == 128);
}

}  // namespace

QByteArray buildCompoundFile(const QString& streamName, const QByteArray& stream)
{
    QByteArray data = stream;
    if (data.size() < MiniStreamCutoff)
        data.append(QByteArray(MiniStreamCutoff - data.size(), '\0'));
    const quint32 streamSize = quint32(data.size());
    const int streamSectors = ceilDiv(data.size(), SectorSize);
    data.append(QByteArray(qsizetype(streamSectors) * SectorSize - data.size(), '\0'));

    // The FAT must also describe its own sectors and the DIFAT's: grow until it fits.
    int fatSectors = 1;
    int difatSectors = 0;
    for (;;) {
        difatSectors = fatSectors > HeaderDifatEntries
                           ? ceilDiv(fatSectors - HeaderDifatEntries, IdsPerDifatSector)
                           : 0;
        const int total = streamSectors + 1 + fatSectors + difatSectors;
        const int needed = ceilDiv(total, EntriesPerFatSector);
        if (needed <= fatSectors)
            break;
        fatSectors = needed;
    }
    const quint32 dirSector = quint32(streamSectors);
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDifat = firstFat + quint32(fatSectors);

    std::vector<quint32> fat(size_t(fatSectors) * EntriesPerFatSector, FreeSect);
    for (int i = 0; i < streamSectors; ++i)
        fat[size_t(i)] = i + 1 < streamSectors ? quint32(i + 1) : EndOfChain;
    fat[dirSector] = EndOfChain;
    for (int i = 0; i < fatSectors; ++i)
        fat[firstFat + quint32(i)] = FatSect;
    for (int i = 0; i < difatSectors; ++i)
        fat[firstDifat + quint32(i)] = DifSect;

    ByteWriter out;
    out.reserve(SectorSize * (1 + streamSectors + 1 + fatSectors + difatSectors));
    // Header sector.
    out.bytes(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    out.zeros(16);       // class id
    out.u16(0x003E);     // minor version
    out.u16(0x0003);     // major version 3
    out.u16(0xFFFE);     // little-endian
    out.u16(9);          // 2^9 = 512-byte sectors
    out.u16(6);          // 2^6 = 64-byte mini sectors
    out.zeros(6);
    out.u32(0);          // directory sectors: not counted in version 3
    out.u32(quint32(fatSectors));
    out.u32(dirSector);
    out.u32(0);          // transaction signature
    out.u32(MiniStreamCutoff);
    out.u32(EndOfChain); // no mini FAT
    out.u32(0);
    out.u32(difatSectors > 0 ? firstDifat : EndOfChain);
    out.u32(quint32(difatSectors));
    for (int i = 0; i < HeaderDifatEntries; ++i)
        out.u32(i < fatSectors ? firstFat + quint32(i) : FreeSect);
    Q_ASSERT(out.size() == SectorSize);

    out.bytes(data);

    directoryEntry(out, QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    directoryEntry(out, streamName, 2, NoStream, 0, streamSize);
    directoryEntry(out, QString(), 0, NoStream, 0, 0);
    directoryEntry(out, QString(), 0, NoStream, 0, 0);

    for (quint32 entry : fat)
        out.u32(entry);

    for (int d = 0; d < difatSectors; ++d) {
        for (int i = 0; i < IdsPerDifatSector; ++i) {
            const int fatIndex = HeaderDifatEntries + d * IdsPerDifatSector + i;
            out.u32(fatIndex < fatSectors ? firstFat + quint32(fatIndex) : FreeSect);
        }
        out.u32(d + 1 < difatSectors ? firstDifat + quint32(d + 1) : EndOfChain);
    }
    return out.data();
}

}  // namespace nuvri::office
