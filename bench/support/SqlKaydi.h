// Records every statement a connection of the database layer runs, with the values bound to it,
// and replays them on the bare engine: the same SQL, prepared once each, bound with the same
// values, every row stepped and every column read. The replay is the floor the layer's own work
// is measured against.
#pragma once

#include "platform/db/Database.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include <QHash>

#include <map>
#include <vector>

namespace nuvri::bench {

class SqlKaydi {
public:
    // Starts recording what `db` runs (statements of triggers are part of the statement that
    // fired them and are not recorded on their own).
    void baslat(db::Database& db, int baglanti);
    // Stops recording on every connection.
    void durdur();
    std::size_t komutSayisi() const { return m_komutlar.size(); }

    // Replays the recorded statements, each on the raw connection of its number. False when a
    // statement fails or cannot be read back from the record.
    bool oynat(const std::map<int, sqlite3*>& baglantilar);

private:
    struct Deger {
        int indeks;    // 0: a named parameter, found by `ad` in the prepared statement
        QByteArray ad;
        int tur; // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB
        qint64 tamsayi = 0;
        double ondalik = 0;
        QByteArray metin;
    };
    // A statement run: its connection, its SQL (by its number in m_sqller, each text kept once
    // however often it runs) and its values.
    struct Komut {
        int baglanti;
        int sql;
        std::vector<Deger> degerler;
    };
    static int izle(unsigned tur, void* baglam, void* p, void* x);
    bool ayristir(const char* sql, const char* acik, Komut& komut);
    int sqlNumarasi(const char* sql);

    std::vector<QByteArray> m_sqller;
    QHash<QByteArray, int> m_sqlNumaralari;
    std::vector<Komut> m_komutlar;
    std::vector<std::pair<sqlite3*, int>> m_izlenen;
    bool m_hata = false;
};

} // namespace nuvri::bench
