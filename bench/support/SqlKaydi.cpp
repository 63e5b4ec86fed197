#include "bench/support/SqlKaydi.h"

#include "platform/db/Internal.h" // the connection's handle: only the benchmarks reach in

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace nuvri::bench {

namespace {

struct IzlemeBaglami {
    SqlKaydi* kayit;
    int baglanti;
};

std::vector<IzlemeBaglami>& baglamlar()
{
    static std::vector<IzlemeBaglami> b(8);
    return b;
}

bool kimlikHarfi(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

void SqlKaydi::baslat(db::Database& db, int baglanti)
{
    sqlite3* h = db.impl()->handle();
    baglamlar().at(std::size_t(baglanti)) = {this, baglanti};
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &SqlKaydi::izle, &baglamlar().at(std::size_t(baglanti)));
    m_izlenen.emplace_back(h, baglanti);
}

void SqlKaydi::durdur()
{
    for (const auto& [h, b] : m_izlenen)
        sqlite3_trace_v2(h, 0, nullptr, nullptr);
    m_izlenen.clear();
}

int SqlKaydi::izle(unsigned tur, void* baglam, void* p, void* x)
{
    if (tur != SQLITE_TRACE_STMT)
        return 0;
    const auto* b = static_cast<const IzlemeBaglami*>(baglam);
    const char* metin = static_cast<const char*>(x);
    if (metin && std::strncmp(metin, "--", 2) == 0)
        return 0; // a trigger's program, part of the statement that fired it
    auto* st = static_cast<sqlite3_stmt*>(p);
    char* acik = sqlite3_expanded_sql(st);
    Komut komut{b->baglanti, b->kayit->sqlNumarasi(sqlite3_sql(st)), {}};
    if (!acik || !b->kayit->ayristir(sqlite3_sql(st), acik, komut))
        b->kayit->m_hata = true;
    sqlite3_free(acik);
    b->kayit->m_komutlar.push_back(std::move(komut));
    return 0;
}

int SqlKaydi::sqlNumarasi(const char* sql)
{
    const QByteArray metin = QByteArray::fromRawData(sql, int(std::strlen(sql)));
    const auto bulunan = m_sqlNumaralari.constFind(metin);
    if (bulunan != m_sqlNumaralari.cend())
        return bulunan.value();
    m_sqller.emplace_back(sql);
    const int no = int(m_sqller.size()) - 1;
    m_sqlNumaralari.insert(m_sqller.back(), no);
    return no;
}

// Walks the statement and its text with the values put in, side by side: where the statement
// has a parameter, the other has the value's literal.
bool SqlKaydi::ayristir(const char* sql, const char* acik, Komut& komut)
{
    const char* a = sql;
    const char* b = acik;
    int sonIndeks = 0;
    while (*a) {
        const char c = *a;
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char son = c == '[' ? ']' : c;
            const char* bas = a++;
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
            while (*a && (c == '?' ? std::isdigit(static_cast<unsigned char>(*a)) != 0 : kimlikHarfi(*a)))
                ++a;
            const QByteArray ad(bas, int(a - bas));
            Deger d{};
            if (c == '?') {
                d.indeks = ad.size() > 1 ? ad.mid(1).toInt() : sonIndeks + 1;
                sonIndeks = std::max(sonIndeks, d.indeks);
            } else {
                d.ad = ad;
            }
            if (std::strncmp(b, "NULL", 4) == 0) {
                d.tur = SQLITE_NULL;
                b += 4;
            } else if (*b == '\'') {
                d.tur = SQLITE_TEXT;
                ++b;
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
                if (*b == '-' || *b == '+')
                    ++b;
                bool ondalik = false;
                while (*b && (std::isdigit(static_cast<unsigned char>(*b)) || *b == '.' || *b == 'e' || *b == 'E' ||
                              ((*b == '-' || *b == '+') && (b[-1] == 'e' || b[-1] == 'E')))) {
                    ondalik = ondalik || !std::isdigit(static_cast<unsigned char>(*b));
                    ++b;
                }
                const QByteArray sayi(bas, int(b - bas));
                if (sayi.isEmpty())
                    return false;
                d.tur = ondalik ? SQLITE_FLOAT : SQLITE_INTEGER;
                d.tamsayi = sayi.toLongLong();
                d.ondalik = sayi.toDouble();
            }
            komut.degerler.push_back(std::move(d));
            continue;
        }
        if (*b != c)
            return false;
        ++a;
        ++b;
    }
    return *b == '\0';
}

bool SqlKaydi::oynat(const std::map<int, sqlite3*>& baglantilar)
{
    if (m_hata)
        return false;
    // Each statement prepared once per connection, found by its SQL's number.
    std::map<int, std::vector<sqlite3_stmt*>> hazir;
    bool tamam = true;
    for (const Komut& k : m_komutlar) {
        sqlite3* h = baglantilar.at(k.baglanti);
        std::vector<sqlite3_stmt*>& baglantininki = hazir[k.baglanti];
        if (baglantininki.size() < m_sqller.size())
            baglantininki.resize(m_sqller.size(), nullptr);
        sqlite3_stmt*& st = baglantininki[std::size_t(k.sql)];
        const QByteArray& sql = m_sqller[std::size_t(k.sql)];
        if (!st && sqlite3_prepare_v3(h, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &st,
                                      nullptr) != SQLITE_OK) {
            tamam = false;
            break;
        }
        for (const Deger& d : k.degerler) {
            const int i = d.indeks > 0 ? d.indeks : sqlite3_bind_parameter_index(st, d.ad.constData());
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
                sqlite3_bind_text(st, i, metin.constData(), int(metin.size()), SQLITE_TRANSIENT);
                break;
            default:
                sqlite3_bind_blob(st, i, metin.constData(), int(metin.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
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
        sqlite3_clear_bindings(st);
    }
    for (auto& [baglanti, komutlar] : hazir)
        for (sqlite3_stmt* st : komutlar)
            sqlite3_finalize(st);
    return tamam;
}

} // namespace nuvri::bench
