// The two Turkish single-byte code pages by name; the tables live in SingleByteCodec.
#include "core/lib/Cp1254.h"

#include "core/lib/Iso88599.h"
#include "core/lib/SingleByteCodec.h"

namespace nuvri {

QByteArray toCp1254(const QString& text)
{
    return encodeSingleByte(SingleByteCodePage::Cp1254, text);
}

QString fromCp1254(const QByteArray& bytes)
{
    return decodeSingleByte(SingleByteCodePage::Cp1254, bytes);
}

QByteArray toIso88599(const QString& text)
{
    return encodeSingleByte(SingleByteCodePage::Iso88599, text);
}

QString fromIso88599(const QByteArray& bytes)
{
    return decodeSingleByte(SingleByteCodePage::Iso88599, bytes);
}

}  // namespace nuvri
