/*
 * Records the SQL that SQLite runs on chosen connections, with the values bound to it, and plays
 * it back through bare sqlite3 calls as the floor of a benchmark. The trace hook splits each
 * statement into a numbered SQL text and its values; the replay prepares each text once per
 * connection, binds the values and reads the rows. Recording must start before the work and be
 * stopped before a replay that opens files, or the replay's own connections would be recorded too.
 * Copies of the database files let the program and the replay begin from the same data.
 */
#include "bench/support/SqlKaydi.h"

#include "bench/support/VeriOzeti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Internal.h" // the connection's handle: only the benchmarks reach in
#include "platform/db/TurkishCollation.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>

namespace nuvri::bench {

namespace {

// What the engine hands the trace hook of a connection: the record it writes to (null once that
// record stopped) and the connection's number in it.
struct IzlemeBaglami {
    SqlKaydi* kayit;
    int baglanti;
};

// Kept for the whole process: a connection opened during a record may outlive it, its hook
// still pointing here.
std::deque<IzlemeBaglami>& baglamlar()
{
    // A deque, because push_back leaves its elements where they are: SQLite holds pointers to
    // them, which a growing vector would break. Entries are not removed.
    static std::deque<IzlemeBaglami> b;
    return b;
}

// The hook SQLite calls for a new connection carries no pointer of ours, so the record is found
// through this one slot. It holds a single record: the last one to ask for new connections gets
// them.
SqlKaydi*& yeniBaglantiKaydi()
{
    static SqlKaydi* kayit = nullptr;
    return kayit;
}

// Runs inside the opening of each new connection. Any answer but SQLITE_OK would make that opening
// fail.
int yeniBaglantiGiris(sqlite3* h, const char**, const sqlite3_api_routines*)
{
    if (SqlKaydi* k = yeniBaglantiKaydi())
        k->yeniBaglanti(h);
    return SQLITE_OK;
}

// Bytes from 0x80 up belong to names, so a UTF-8 letter is not cut. The casts matter, since
// isalnum is undefined for a negative char.
bool kimlikHarfi(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

SqlKaydi::~SqlKaydi()
{
    // Connections may still be open with their hooks set; after this they find a null record
    // instead of a destroyed one.
    durdur();
}

void SqlKaydi::izlemeyeAl(sqlite3* h, int baglanti)
{
    // The entry is stored first, since the hook is given its final address.
    baglamlar().push_back({this, baglanti});
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &SqlKaydi::izle, &baglamlar().back());
    const char* dosya = sqlite3_db_filename(h, "main");
    // SQLite gives an empty name for a database without a file; it is kept as ":memory:", which
    // DosyaEslemi passes through unchanged.
    m_dosyalar[baglanti] = dosya && *dosya ? QString::fromUtf8(dosya) : QStringLiteral(":memory:");
    // Remembered so that the replay opens its copy with the same access.
    m_saltOkunur[baglanti] = sqlite3_db_readonly(h, "main") == 1;
}

void SqlKaydi::baslat(db::Database& db, int baglanti)
{
    sqlite3* h = db.impl()->handle();
    izlemeyeAl(h, baglanti);
}

void SqlKaydi::yeniBaglantilariIzle()
{
    m_yeniler = true;
    // Set before the hook is registered, so the first connection opened afterwards already finds
    // its record.
    yeniBaglantiKaydi() = this;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&yeniBaglantiGiris));
}

void SqlKaydi::yeniBaglanti(sqlite3* h)
{
    izlemeyeAl(h, m_sonrakiBaglanti++);
}

void SqlKaydi::durdur()
{
    // The trace hooks stay installed in SQLite and do nothing once their entry is null. The
    // commands recorded so far are kept for the replay, and a second call changes nothing.
    for (IzlemeBaglami& b : baglamlar())
        if (b.kayit == this)
            b.kayit = nullptr;
    if (m_yeniler) {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&yeniBaglantiGiris));
        if (yeniBaglantiKaydi() == this)
            yeniBaglantiKaydi() = nullptr;
        m_yeniler = false;
    }
}

// SQLite calls this as a statement starts to run, with the statement in `p` and its text in `x`.
// The values must be taken here, because the program may bind others before the next run.
int SqlKaydi::izle(unsigned tur, void* baglam, void* p, void* x)
{
    if (tur != SQLITE_TRACE_STMT)
        return 0;
    const auto* b = static_cast<const IzlemeBaglami*>(baglam);
    if (!b->kayit)
        return 0;
    const char* metin = static_cast<const char*>(x);
    if (metin && std::strncmp(metin, "--", 2) == 0)
        return 0; // a trigger's program, part of the statement that fired it
    auto* st = static_cast<sqlite3_stmt*>(p);
    // The text with the values put in is allocated by SQLite, so it is released with sqlite3_free
    // below. It may be null, for instance when memory runs out.
    char* acik = sqlite3_expanded_sql(st);
    Komut komut{b->baglanti, b->kayit->sqlNumarasi(sqlite3_sql(st)), {}};
    // One statement that cannot be split spoils the whole record: oynat then refuses to run, as a
    // floor lacking part of the work would be no fair measure.
    if (!acik || !b->kayit->ayristir(sqlite3_sql(st), acik, komut))
        b->kayit->m_hata = true;
    sqlite3_free(acik);
    b->kayit->m_komutlar.push_back(std::move(komut));
    return 0;
}

int SqlKaydi::sqlNumarasi(const char* sql)
{
    // Borrows SQLite's text for the lookup only. The key that is stored is the copy in `m_sqller`,
    // which outlives the statement.
    const QByteArray metin = QByteArray::fromRawData(sql, int(std::strlen(sql)));
    const auto bulunan = m_sqlNumaralari.constFind(metin);
    if (bulunan != m_sqlNumaralari.cend())
        return bulunan.value();
    m_sqller.emplace_back(sql);
    // The number is the place in `m_sqller`, so that list may only grow at its end while commands
    // refer to it.
    const int no = int(m_sqller.size()) - 1;
    m_sqlNumaralari.insert(m_sqller.back(), no);
    return no;
}

// Walks the statement and its text with the values put in, side by side: where the statement
// has a parameter, the other has the value's literal.
bool SqlKaydi::ayristir(const char* sql, const char* acik, Komut& komut)
{
    // For "a = ? AND b = :ad" beside "a = 5 AND b = 'O''z'" the result is 5 for index 1 and the
    // text O'z for the name ":ad".
    const char* a = sql;
    const char* b = acik;
    int sonIndeks = 0;
    while (*a) {
        const char c = *a;
        // Quoted text and names are passed over whole, so a "?" inside them is not taken for a
        // parameter. The other text must hold the same bytes.
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char son = c == '[' ? ']' : c;
            const char* bas = a++;
            // A doubled quote is part of the text and is stepped over as a pair, so 'it''s' ends
            // at its last quote. A "[" name has no such pair and ends at the first "]".
            while (*a && !(*a == son && !(son != ']' && a[1] == son)))
                a += (*a == son && son != ']') ? 2 : 1;
            if (*a)
                ++a;
            const std::size_t n = std::size_t(a - bas);
            if (std::strncmp(bas, b, n) != 0)
                return false;
            b += n;
            continue;
        }
        if (c == '?' || ((c == ':' || c == '@' || c == '$') && kimlikHarfi(a[1]))) {
            const char* bas = a++;
            while (*a &&
                   (c == '?' ? std::isdigit(static_cast<unsigned char>(*a)) != 0 : kimlikHarfi(*a)))
                ++a;
            const QByteArray ad(bas, int(a - bas));
            Deger d{};
            if (c == '?') {
                // "?5" carries its own index; a bare "?" takes one more than the highest seen, so
                // "?5, ?" gives 5 and 6.
                d.indeks = ad.size() > 1 ? ad.mid(1).toInt() : sonIndeks + 1;
                sonIndeks = std::max(sonIndeks, d.indeks);
            } else {
                // Kept with its leading sign, which sqlite3_bind_parameter_index needs when the
                // replay looks up its index.
                d.ad = ad;
            }
            // The kind of a value is read from how its literal begins: NULL, a quote, x and a
            // quote for a blob, otherwise a number.
            if (std::strncmp(b, "NULL", 4) == 0) {
                d.tur = SQLITE_NULL;
                b += 4;
            } else if (*b == '\'') {
                d.tur = SQLITE_TEXT;
                ++b;
                // Two quotes in a row stand for one in the value; a single one ends it.
                while (*b && !(*b == '\'' && b[1] != '\'')) {
                    if (*b == '\'')
                        ++b;
                    d.metin.append(*b++);
                }
                if (*b != '\'')
                    return false;
                ++b;
            } else if ((b[0] == 'x' || b[0] == 'X') && b[1] == '\'') {
                d.tur = SQLITE_BLOB;
                const char* son = std::strchr(b + 2, '\'');
                if (!son)
                    return false;
                d.metin = QByteArray::fromHex(QByteArray(b + 2, int(son - b - 2)));
                b = son + 1;
            } else {
                const char* bas = b;
                // The leading sign is taken before the loop, so -12 remains an integer, while the
                // point or the exponent makes 1.5e-3 a float.
                if (*b == '-' || *b == '+')
                    ++b;
                bool ondalik = false;
                while (*b && (std::isdigit(static_cast<unsigned char>(*b)) || *b == '.' ||
                              *b == 'e' || *b == 'E' ||
                              ((*b == '-' || *b == '+') && (b[-1] == 'e' || b[-1] == 'E')))) {
                    ondalik = ondalik || !std::isdigit(static_cast<unsigned char>(*b));
                    ++b;
                }
                const QByteArray sayi(bas, int(b - bas));
                // Nothing read means the literal is of no kind handled here.
                if (sayi.isEmpty())
                    return false;
                d.tur = ondalik ? SQLITE_FLOAT : SQLITE_INTEGER;
                // Both forms are filled in; `tur` decides which one the replay binds.
                d.tamsayi = sayi.toLongLong();
                d.ondalik = sayi.toDouble();
            }
            komut.degerler.push_back(std::move(d));
            continue;
        }
        // Outside parameters the two texts must agree byte for byte; a mismatch means a value was
        // read wrongly and the rest cannot be relied on.
        if (*b != c)
            return false;
        ++a;
        ++b;
    }
    // Anything left over in the expanded text is a mismatch as well.
    return *b == '\0';
}

bool SqlKaydi::oynat(const std::map<int, sqlite3*>& baglantilar)
{
    // Without a file mapping, each recorded connection that has commands must be in the map, or
    // the replay fails.
    return oynat(baglantilar, {});
}

bool SqlKaydi::oynat(const std::map<int, sqlite3*>& acik,
                     const std::function<QString(const QString& dosya)>& dosyaEslemi)
{
    m_atlanan = 0;
    if (m_hata)
        return false;
    // Each recorded connection's raw one, and its statements prepared once each, found by
    // their SQL's number.
    struct Hedef {
        sqlite3* h = nullptr;
        // Marks a connection opened by the replay, to be closed at its end; those handed in stay
        // open for the caller.
        bool acildi = false;
        // Set when the mapping names no file: the connection's commands are then counted in
        // `m_atlanan` and left out, which is not a failure.
        bool atla = false;
        std::vector<sqlite3_stmt*> hazir;
    };
    std::map<int, Hedef> hedefler;
    // The files an ATTACH names are the floor's too: the replay must not reach the program's.
    std::vector<bool> ekleme(m_sqller.size(), false);
    // Found once per SQL text before the commands run, so the loop only looks up a flag.
    if (dosyaEslemi)
        for (std::size_t i = 0; i < m_sqller.size(); ++i)
            ekleme[i] = m_sqller[i].trimmed().left(6).toUpper() == "ATTACH";
    bool tamam = true;
    for (const Komut& k : m_komutlar) {
        Hedef& hd = hedefler[k.baglanti];
        // A connection is resolved at its first command. A handle given by the caller comes before
        // the file mapping.
        if (!hd.h && !hd.atla) {
            if (const auto verilen = acik.find(k.baglanti); verilen != acik.end()) {
                hd.h = verilen->second;
            } else if (!dosyaEslemi) {
                tamam = false;
                break;
            } else {
                const auto kayitli = m_dosyalar.find(k.baglanti);
                const QString yol =
                    dosyaEslemi(kayitli != m_dosyalar.end() ? kayitli->second : QString());
                if (yol.isEmpty()) {
                    hd.atla = true;
                } else {
                    // Neither mode creates a file, so a missing copy fails here instead of being
                    // replaced by an empty database.
                    const int bayrak =
                        m_saltOkunur[k.baglanti] ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
                    if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &hd.h, bayrak,
                                        nullptr) != SQLITE_OK) {
                        // SQLite usually gives a handle even when opening fails, and it has to be
                        // closed.
                        sqlite3_close(hd.h);
                        hd.h = nullptr;
                        tamam = false;
                        break;
                    }
                    hd.acildi = true;
                    sqlite3_busy_timeout(hd.h, 5000);
                    // Must come before any prepare: SQLite looks up functions and collations
                    // there, and SQL naming one the connection lacks would fail.
                    db::registerTurkishFunctions(hd.h);
                }
            }
        }
        if (hd.atla) {
            ++m_atlanan;
            continue;
        }
        sqlite3* h = hd.h;
        // Sized before the reference below is taken, as a later resize would leave it dangling.
        if (hd.hazir.size() < m_sqller.size())
            hd.hazir.resize(m_sqller.size(), nullptr);
        sqlite3_stmt*& st = hd.hazir[std::size_t(k.sql)];
        const QByteArray& sql = m_sqller[std::size_t(k.sql)];
        // Prepared at first use and not in advance, since a statement may need a table that an
        // earlier command creates.
        if (!st && sqlite3_prepare_v3(h, sql.constData(), int(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            tamam = false;
            break;
        }
        for (const Deger& d : k.degerler) {
            const int i =
                d.indeks > 0 ? d.indeks : sqlite3_bind_parameter_index(st, d.ad.constData());
            const QByteArray& metin = d.metin;
            switch (d.tur) {
            case SQLITE_NULL:
                sqlite3_bind_null(st, i);
                break;
            case SQLITE_INTEGER:
                sqlite3_bind_int64(st, i, d.tamsayi);
                break;
            case SQLITE_FLOAT:
                sqlite3_bind_double(st, i, d.ondalik);
                break;
            case SQLITE_TEXT:
                if (ekleme[std::size_t(k.sql)]) {
                    // Every text bound to an ATTACH is offered to the mapping; one it does not
                    // know, such as a schema name, is bound as recorded.
                    const QString yol = dosyaEslemi(QString::fromUtf8(metin));
                    const QByteArray eslenen = yol.isEmpty() ? metin : QFile::encodeName(yol);
                    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because
                    // `eslenen` is gone before the statement is stepped.
                    sqlite3_bind_text(st, i, eslenen.constData(), int(eslenen.size()),
                                      SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_text(st, i, metin.constData(), int(metin.size()),
                                      SQLITE_TRANSIENT);
                }
                break;
            default:
                sqlite3_bind_blob(st, i, metin.constData(), int(metin.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        // Every column of every row is fetched, so the floor pays for reading the result too;
        // DoNotOptimize keeps the compiler from dropping the unused values.
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(st, c));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(st, c));
                    break;
                case SQLITE_NULL:
                    break;
                default:
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    break;
                }
            }
        }
        // A statement that failed for the layer (a duplicate it expected) fails here too.
        sqlite3_reset(st);
        // A reset alone keeps the old values bound, and they would carry over into the statement's
        // next run.
        sqlite3_clear_bindings(st);
    }
    // Failures above leave the loop with break, not return, so this is reached then too.
    // Statements are finalized first because sqlite3_close refuses a connection that still has
    // some; finalizing a null one does nothing.
    for (auto& [baglanti, hd] : hedefler) {
        for (sqlite3_stmt* st : hd.hazir)
            sqlite3_finalize(st);
        if (hd.acildi)
            sqlite3_close(hd.h);
    }
    return tamam;
}

void AcikVeritabanlariniKaydet(SqlKaydi& kayit)
{
    // The hook for new connections does not reach those already open, so these two are added by
    // hand. Their numbers 0 and 1 are the keys under which a caller of oynat gives their raw
    // connections.
    AcikVeritabanlari& a = acikVeritabanlari();
    if (a.gOgrenciDb && a.gOgrenciDb->isOpen())
        kayit.baslat(*a.gOgrenciDb, 0);
    if (a.gKurumDb && a.gKurumDb->isOpen())
        kayit.baslat(*a.gKurumDb, 1);
    kayit.yeniBaglantilariIzle();
}

namespace {

QString kesinYol(const QString& yol)
{
    // The canonical path is empty for a file that does not exist, hence the fallback. Relative
    // paths and links to one file thus compare equal.
    const QString kesin = QFileInfo(yol).canonicalFilePath();
    return kesin.isEmpty() ? QFileInfo(yol).absoluteFilePath() : kesin;
}

} // namespace

std::function<QString(const QString& dosya)> DosyaEslemi(const std::map<QString, QString>& dosyalar)
{
    std::map<QString, QString> kesin;
    for (const auto& [kaynak, hedef] : dosyalar)
        kesin[kesinYol(kaynak)] = hedef;
    // The map is captured by value, so the function stays usable after this call. A file not
    // listed gives an empty path, which makes oynat leave that connection out.
    return [kesin](const QString& dosya) {
        if (dosya == QLatin1String(":memory:"))
            return dosya;
        const auto bulunan = kesin.find(kesinYol(dosya));
        return bulunan != kesin.end() ? bulunan->second : QString();
    };
}

namespace {

void ustuneKopyala(const QString& kaynak, const QString& hedef)
{
    // QFile::copy does not overwrite, so an older copy has to go first.
    QFile::remove(hedef);
    QFile::copy(kaynak, hedef);
}

} // namespace

// The ".bas" copies hold the starting state, so this object must be made before the program's run
// changes the files. Both the program's files and the ".taban" ones are later renewed from them.
TabanDosyalari::TabanDosyalari(const QStringList& dosyalar) : m_dosyalar(dosyalar)
{
    for (const QString& d : m_dosyalar)
        ustuneKopyala(d, d + QStringLiteral(".bas"));
}

// Only the copies go; the program's files stay as the last run left them.
TabanDosyalari::~TabanDosyalari()
{
    for (const QString& d : m_dosyalar) {
        QFile::remove(d + QStringLiteral(".bas"));
        QFile::remove(d + QStringLiteral(".taban"));
    }
}

void TabanDosyalari::programiGeriAl() const
{
    for (const QString& d : m_dosyalar)
        ustuneKopyala(d + QStringLiteral(".bas"), d);
}

// Needed before each replay, since the previous one left its writes in the ".taban" files.
void TabanDosyalari::tabaniHazirla() const
{
    for (const QString& d : m_dosyalar)
        ustuneKopyala(d + QStringLiteral(".bas"), d + QStringLiteral(".taban"));
}

std::function<QString(const QString& dosya)> TabanDosyalari::eslem() const
{
    std::map<QString, QString> m;
    for (const QString& d : m_dosyalar)
        m[d] = d + QStringLiteral(".taban");
    return DosyaEslemi(m);
}

bool TabanDosyalari::ayni(QString& fark, const QStringList& haric) const
{
    for (const QString& d : m_dosyalar) {
        const VeriOzeti program = VeritabaniOzeti(d, false, haric);
        const VeriOzeti taban = VeritabaniOzeti(d + QStringLiteral(".taban"), false, haric);
        // A summary without tables counts as a difference, otherwise two unreadable files would
        // pass as equal. `fark` is written only on the first difference, which ends the
        // comparison.
        if (program.tablolar.empty() || !(program == taban)) {
            fark = QFileInfo(d).fileName() + QStringLiteral(": ") +
                   (program.tablolar.empty() ? QStringLiteral("not readable")
                                             : OzetFarki(program, taban));
            return false;
        }
    }
    return true;
}

HamBaglanti::HamBaglanti(const QString& yol)
{
    sqlite3_open_v2(QFile::encodeName(yol).constData(), &m_h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(m_h, 5000);
    db::registerTurkishFunctions(m_h);
    // A negative cache size is in KiB, so this is 16 MiB.
    sqlite3_exec(m_h, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
}

HamBaglanti::~HamBaglanti()
{
    sqlite3_close(m_h);
}

} // namespace nuvri::bench
