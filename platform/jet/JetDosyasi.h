// The helper's side of the Jet reader: one file opened with libmdb, checked, its catalogue
// listed and tables copied into an SQLite file through the database layer. Used only by the
// helper program; a damaged file ends in BozukJetDosyasi (or in the helper's limits).
#pragma once

#include "platform/jet/JetTablosu.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace nuvri::jet::detail {

class BozukJetDosyasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ends the reading of a damaged file, saying what was found.
[[noreturn]] inline void bozuk(const char* neden)
{
    throw BozukJetDosyasi(neden);
}

class JetDosyasi {
public:
    explicit JetDosyasi(const QString& yol);
    ~JetDosyasi();
    JetDosyasi(const JetDosyasi&) = delete;
    JetDosyasi& operator=(const JetDosyasi&) = delete;

    // Every user table, each checked (definition, usage map and data pages inside the file).
    std::vector<JetTablosu> katalog();
    // The names of the user tables, in catalogue order (nothing checked yet).
    QStringList tabloAdlari() const;
    // Copies the named tables the file has into the SQLite file `hedef` in one transaction,
    // each table's rows in its order, several rows a statement.
    void yukle(const QStringList& tablolar, const QString& hedef);

private:
    struct Ic;
    std::unique_ptr<Ic> m;
};

} // namespace nuvri::jet::detail
