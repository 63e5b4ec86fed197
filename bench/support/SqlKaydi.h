// Records every statement a connection of the database layer runs, with the values bound to it,
// and replays them on the bare engine: the same SQL, prepared once each, bound with the same
// values, every row stepped and every column read. The replay is the floor the layer's own work
// is measured against.
//
// A run that opens connections of its own (a visit of other schools, a file opened for one
// action) is recorded whole with yeniBaglantilariIzle(): every connection the process opens
// until durdur() is recorded under a number of its own, with its file. A recorded connection
// may be closed by the run itself, so durdur() leaves the engine's hook on each (silent from
// then on); a benchmark closes and reopens its databases after recording so that its timed runs
// have none.
#pragma once

#include "platform/db/Database.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QHash>

#include <functional>
#include <map>
#include <vector>

namespace nuvri::bench {

class SqlKaydi {
public:
    SqlKaydi() = default;
    ~SqlKaydi();
    SqlKaydi(const SqlKaydi&) = delete;
    SqlKaydi& operator=(const SqlKaydi&) = delete;

    // Starts recording what `db` runs under the number `baglanti` (below 100; statements of
    // triggers are part of the statement that fired them and are not recorded on their own).
    void baslat(db::Database& db, int baglanti);
    // Records as well every connection opened from now on, numbered from 100 in their order.
    void yeniBaglantilariIzle();
    // Stops recording on every connection.
    void durdur();
    std::size_t komutSayisi() const { return m_komutlar.size(); }
    // The statements of the last replay left out (on connections it was told to skip).
    std::size_t atlananKomutSayisi() const { return m_atlanan; }
    // The recorded connections and their files (":memory:" for one in memory).
    const std::map<int, QString>& dosyalar() const { return m_dosyalar; }

    // Replays the recorded statements, each on the raw connection of its number. False when a
    // statement fails or cannot be read back from the record.
    bool oynat(const std::map<int, sqlite3*>& baglantilar);
    // The same, the connections not in `acik` opened by the replay at their first statement (the
    // file `dosyaEslemi` gives for the recorded one, with the Turkish functions; read-only where
    // the recorded one was) and closed at its end, in the time it takes. A connection the map
    // gives an empty name is left out with its statements (work the floor does another way). The
    // file an ATTACH binds is mapped the same way (kept where the map gives no name).
    bool oynat(const std::map<int, sqlite3*>& acik,
               const std::function<QString(const QString& dosya)>& dosyaEslemi);

    // Called by the engine for each connection opened while new ones are watched.
    void yeniBaglanti(sqlite3* h);

private:
    struct Deger {
        int indeks; // 0: a named parameter, found by `ad` in the prepared statement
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
    void izlemeyeAl(sqlite3* h, int baglanti);

    std::vector<QByteArray> m_sqller;
    QHash<QByteArray, int> m_sqlNumaralari;
    std::vector<Komut> m_komutlar;
    std::map<int, QString> m_dosyalar;
    std::map<int, bool> m_saltOkunur;
    int m_sonrakiBaglanti = 100;
    bool m_yeniler = false;
    bool m_hata = false;
    std::size_t m_atlanan = 0;
};

// Records the context's open databases (the year database as connection 0, Kurum.mdb as 1,
// those open) and every connection opened from now on.
void AcikVeritabanlariniKaydet(SqlKaydi& kayit);

// The map of a replay from the recorded files to the files the floor works on: each file of
// `dosyalar` (recorded name, whatever the path's spelling, to the floor's) and ":memory:" to
// itself; any other file is left out.
std::function<QString(const QString& dosya)>
DosyaEslemi(const std::map<QString, QString>& dosyalar);

// The files a run works on, and the floor's own copies of them: the state before the run is kept
// (`<file>.bas`), the floor starts each replay from a copy of it (`<file>.taban`), so the replay
// starts where the run started and leaves the program's files alone, and after both the two
// results can be compared row by row.
class TabanDosyalari {
public:
    // The program's files as they stand now (no transaction pending on them).
    explicit TabanDosyalari(const QStringList& dosyalar);
    ~TabanDosyalari();
    TabanDosyalari(const TabanDosyalari&) = delete;
    TabanDosyalari& operator=(const TabanDosyalari&) = delete;

    // The state before the run copied back over the program's files (their connections closed
    // by the caller).
    void programiGeriAl() const;
    // The state before the run copied to the floor's files.
    void tabaniHazirla() const;
    // The floor's file of each program file, for SqlKaydi::oynat.
    std::function<QString(const QString& dosya)> eslem() const;
    const QString& program(int i) const { return m_dosyalar.at(i); }
    QString ilk(int i) const { return m_dosyalar.at(i) + QStringLiteral(".bas"); }
    int sayi() const { return int(m_dosyalar.size()); }
    QString taban(int i) const { return m_dosyalar.at(i) + QStringLiteral(".taban"); }
    // Whether every program file holds the same rows as its floor file (the tables of `haric`
    // left out); `fark` names the first difference.
    bool ayni(QString& fark, const QStringList& haric = {}) const;

private:
    QStringList m_dosyalar;
};

// A raw connection for a replay, as the layer sets its own up (the Turkish functions, its page
// cache), closed with the object.
class HamBaglanti {
public:
    explicit HamBaglanti(const QString& yol);
    ~HamBaglanti();
    HamBaglanti(const HamBaglanti&) = delete;
    HamBaglanti& operator=(const HamBaglanti&) = delete;
    sqlite3* get() const { return m_h; }

private:
    sqlite3* m_h = nullptr;
};

// A statement of the bare engine, prepared once, for a floor that reads or writes by hand.
class HamKomut {
public:
    HamKomut(sqlite3* vt, const char* sql) { sqlite3_prepare_v2(vt, sql, -1, &m_s, nullptr); }
    ~HamKomut() { sqlite3_finalize(m_s); }
    HamKomut(const HamKomut&) = delete;
    HamKomut& operator=(const HamKomut&) = delete;
    sqlite3_stmt* operator*() const { return m_s; }
    bool adim() { return sqlite3_step(m_s) == SQLITE_ROW; }
    void bitir() { sqlite3_reset(m_s); }
    // Binds the text or the number to the parameter `i` (from 1).
    void metin(int i, const QString& s)
    {
        const QByteArray b = s.toUtf8();
        sqlite3_bind_text(m_s, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    }
    void tamsayi(int i, qint64 n) { sqlite3_bind_int64(m_s, i, n); }
    // The column `i` (from 0) of the row stepped to.
    QString sutun(int i) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_s, i)),
                                 sqlite3_column_bytes(m_s, i));
    }
    bool bos(int i) const { return sqlite3_column_type(m_s, i) == SQLITE_NULL; }
    double sayi(int i) const { return sqlite3_column_double(m_s, i); }
    int sutunSayisi() const { return sqlite3_column_count(m_s); }
    QString sutunAdi(int i) const { return QString::fromUtf8(sqlite3_column_name(m_s, i)); }

private:
    sqlite3_stmt* m_s = nullptr;
};

} // namespace nuvri::bench
