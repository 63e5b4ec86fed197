// What a run left in its databases, so a benchmark can tell that its floor did the same work:
// every row of every table, taken in any order (the real numbers to twelve significant digits,
// as a recorded statement carries them), and the statements of the schema when asked.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace nuvri::bench {

struct TabloOzeti {
    qint64 satir = 0;
    QByteArray ozet; // SHA-256 of the table's rows, sorted
    bool operator==(const TabloOzeti&) const = default;
};

struct VeriOzeti {
    std::map<QString, TabloOzeti> tablolar; // by name; "sqlite_master" for the schema when asked
    bool operator==(const VeriOzeti&) const = default;
    qint64 satir() const;
};

// The digest of the database at `yol`, its tables of `haric` left out; with `semaIle`, its
// tables', indexes' and triggers' statements too. Empty when the file cannot be read.
VeriOzeti VeritabaniOzeti(const QString& yol, bool semaIle = false, const QStringList& haric = {});

// The tables whose rows differ between two digests, for a benchmark's message ("" when none).
QString OzetFarki(const VeriOzeti& a, const VeriOzeti& b);

} // namespace nuvri::bench
