/*
 * Reduces each table of a database file to a row count and one hash, so that two files can be
 * compared without regard to the order their rows are stored in. VeritabaniOzeti() lists the
 * tables and has sorguOzeti() digest each through satirBaytlari(); OzetFarki() then words the
 * differences. A table's encoded rows are all held in memory while they are sorted.
 */
#include "bench/support/VeriOzeti.h"

#include "platform/db/TurkishCollation.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace nuvri::bench {

namespace {

// One row as bytes: each value with its type, so 1, 1.0 and '1' stay apart.
QByteArray satirBaytlari(sqlite3_stmt* st)
{
    QByteArray b;
    const int n = sqlite3_column_count(st);
    for (int c = 0; c < n; ++c) {
        const int tur = sqlite3_column_type(st, c);
        // SQLite's type codes run from 1 to 5, so one digit holds them: the integer 1 becomes
        // "11", the real 1.0 "21" and the text '1' "31:1".
        b.append(char('0' + tur));
        switch (tur) {
        case SQLITE_INTEGER:
            b.append(QByteArray::number(sqlite3_column_int64(st, c)));
            break;
        case SQLITE_FLOAT:
            // Twelve digits hide rounding noise: 0.1 + 0.2 and 0.3 both give "0.3".
            b.append(QByteArray::number(sqlite3_column_double(st, c), 'g', 12));
            break;
        case SQLITE_NULL:
            break;
        default: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(st, c));
            const int boy = sqlite3_column_bytes(st, c);
            // The length goes first because the value may itself contain the separator byte.
            b.append(QByteArray::number(boy)).append(':');
            // SQLite returns a null pointer for a blob of no bytes.
            if (p)
                b.append(p, boy);
            break;
        }
        }
        b.append('\x1f');
    }
    return b;
}

TabloOzeti sorguOzeti(sqlite3* db, const QByteArray& sql)
{
    TabloOzeti t;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        // -1 keeps a query that cannot be prepared apart from an empty table, which has 0 rows.
        t.satir = -1;
        return t;
    }
    std::vector<QByteArray> satirlar;
    while (sqlite3_step(st) == SQLITE_ROW)
        satirlar.push_back(satirBaytlari(st));
    sqlite3_finalize(st);
    // A SELECT without ORDER BY promises no order. Duplicates stay, so a row held twice differs
    // from one held once.
    std::sort(satirlar.begin(), satirlar.end());
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QByteArray& s : satirlar) {
        h.addData(s);
        h.addData(QByteArrayView("\x1e", 1));
    }
    t.satir = qint64(satirlar.size());
    t.ozet = h.result();
    return t;
}

} // namespace

qint64 VeriOzeti::satir() const
{
    qint64 n = 0;
    for (const auto& [ad, t] : tablolar)
        if (ad != QLatin1String("sqlite_master"))
            n += t.satir;
    return n;
}

VeriOzeti VeritabaniOzeti(const QString& yol, bool semaIle, const QStringList& haric)
{
    VeriOzeti o;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // A failed open can still hand back a connection that must be closed.
        sqlite3_close(db);
        return o;
    }
    db::registerTurkishFunctions(db);
    std::vector<QString> adlar;
    sqlite3_stmt* st = nullptr;
    // The planner's statistics tables are left out, but sqlite_sequence is not, so AUTOINCREMENT
    // counters are compared too.
    sqlite3_prepare_v2(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_stat%'",
        -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        adlar.push_back(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    for (const QString& ad : adlar) {
        if (haric.contains(ad, Qt::CaseInsensitive))
            continue;
        QString tirnakli = ad;
        // A quote inside a quoted name is doubled: a"b is written "a""b".
        tirnakli.replace(QLatin1Char('"'), QLatin1String("\"\""));
        o.tablolar[ad] =
            sorguOzeti(db, QStringLiteral("SELECT * FROM \"%1\"").arg(tirnakli).toUtf8());
    }
    if (semaIle)
        o.tablolar[QStringLiteral("sqlite_master")] = sorguOzeti(
            db,
            "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'");
    sqlite3_close(db);
    return o;
}

QString OzetFarki(const VeriOzeti& a, const VeriOzeti& b)
{
    QStringList farklar;
    // Equal counts in a message, such as 5 rows against 5, mean that the contents differ.
    for (const auto& [ad, t] : a.tablolar) {
        const auto diger = b.tablolar.find(ad);
        if (diger == b.tablolar.end())
            farklar << ad + QStringLiteral(" (only in the first)");
        else if (!(diger->second == t))
            farklar << QStringLiteral("%1 (%2 rows against %3)")
                           .arg(ad)
                           .arg(t.satir)
                           .arg(diger->second.satir);
    }
    for (const auto& [ad, t] : b.tablolar)
        if (!a.tablolar.count(ad))
            farklar << ad + QStringLiteral(" (only in the second)");
    return farklar.join(QStringLiteral(", "));
}

} // namespace nuvri::bench
