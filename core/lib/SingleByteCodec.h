// Single-byte Turkish code pages for files that outside parties read and write: Windows-1254
// (the ANSI code page of Turkish systems) and ISO-8859-9 (Latin-5, which the SGK and tax
// declaration files declare). Each code page's table is taken once from the C library's
// iconv at first use, never typed by hand.
#pragma once

#include <QByteArray>
#include <QString>

namespace nuvri {

enum class SingleByteCodePage { Cp1254, Iso88599 };

struct SingleByteTable;

// The encoder of one code page for text written piece by piece (a file composed line by line):
// the page's table is found once, and each piece goes straight into room the caller gives.
class SingleByteEncoder {
public:
    explicit SingleByteEncoder(SingleByteCodePage page);
    // Writes the bytes of `text` at `out`, which has room for one byte per UTF-16 unit (never
    // more are needed); returns how many were written. Characters the page cannot hold become
    // "?", each counted in `replaced` (a surrogate pair once).
    qsizetype encode(QStringView text, char* out, int& replaced) const;
    // Whether the bytes 0x00 to 0x7F are the ASCII characters, as in both Turkish pages.
    bool asciiAsItIs() const;

private:
    const SingleByteTable* m_table;
};

// Characters the code page cannot hold become "?"; `replaced`, when given, receives how many
// characters were so replaced (a surrogate pair counts once).
QByteArray encodeSingleByte(SingleByteCodePage page, const QString& text, int* replaced = nullptr);
// The same, appended to `out`; returns how many characters were replaced.
int appendSingleByte(SingleByteCodePage page, QStringView text, QByteArray& out);
// The first character of the text that the code page cannot hold (a surrogate pair whole);
// empty text when it holds them all.
QString firstUnmappable(SingleByteCodePage page, QStringView text);
// Bytes the code page leaves undefined become U+FFFD.
QString decodeSingleByte(SingleByteCodePage page, const QByteArray& bytes);

} // namespace nuvri
