// The building blocks of the year-database upgrade steps and table creations: every column,
// table and index is made as the year-database catalogue declares it, so an upgraded file
// ends exactly like a new one. Unlike the interactive schema helpers these never show a box:
// they throw db::Error with a Turkish message, and the step's transaction undoes the step.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Definitions.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace nuvri::schema::yil {

// The catalogue's column, index and table; db::Error (NotFound) when the catalogue has none.
const db::FieldDef& katalogAlaniGetir(const QString& tablo, const QString& alan);
const db::IndexDef& katalogIndeksiGetir(const QString& tablo, const QString& indeks);
const db::TableDef& katalogTablosuGetir(const QString& tablo);

// Adds the column when the table lacks it; true when it was added. A missing table throws.
bool alanEkle(db::Database& db, const QString& tablo, const QString& alan);
// The same, then every row gets `deger` (only when the column was added now).
bool alanEkle(db::Database& db, const QString& tablo, const QString& alan, const QVariant& deger);
// Adds the missing columns, in order, as one change of the table; true when at least one was
// added.
bool alanlariEkle(db::Database& db, const QString& tablo, const QStringList& alanlar);

// A column and the value every row gets when the column is added (none when `deger` is not
// valid).
struct DegerliAlan {
    QString alan;
    QVariant deger;
};
// Adds the missing columns as one change of the table, then gives each column added now its
// value in every row (one pass over the rows). The columns added, in order.
QStringList alanlariEkle(db::Database& db, const QString& tablo, const std::vector<DegerliAlan>& alanlar);

// True when the table has the column and the run did not add it ahead of the step that adds it
// (see OnEklenenler): what a step's own test of "is this column there" must ask.
bool alanVar(db::Database& db, const QString& tablo, const QString& alan);

// The columns one step adds to or widens in one table, as the step itself tests for them: each
// column of `alanlar` the table lacks (with the value every row gets then, when `deger` is valid),
// only while the table lacks `kosul` when that is set; each column of `genisler` the table has
// narrower than the catalogue, only while `darKosul` is narrower when that is set. When `ifade` is
// set, the (one) column of `alanlar` gets that SQL expression of each row's own columns, if the
// table has the column `ifadeKaynagi` (the step fills it with the same expression: onceHesaplanan).
struct PlanliEkleme {
    int adim;
    QString tablo;
    std::vector<DegerliAlan> alanlar;
    QString kosul;
    QStringList genisler = {};
    QString darKosul = {};
    QString ifade = {};
    QString ifadeKaynagi = {};
};

// The columns the run adds or widens ahead of their steps. Each column a step adds or widens
// rewrites the table's definition and makes the engine read its whole catalogue again; the steps
// of one run add up to sixteen columns to one table. Before a step of `hazirlik` (the latest one
// not after a plan entry's own step), this makes the changes of every plan entry due then in all
// tables that exist then as one change of the catalogue, and gives the added columns the constant
// values their steps give them, in one pass over each table. The steps then find such a column
// as before (alanEkle and alanlariEkle report an added one as added now, alanVar as absent; darMi
// reports a widened one as narrow, genislet as widened now) and do their own work on it; a step's
// fill of a column that already holds its value everywhere passes over the rows without rewriting
// them. The tables end as when each step made its own change: the same definitions, in the same
// order, with the same values. Only one instance is active at a time (that of the running upgrade).
class OnEklenenler {
public:
    OnEklenenler(std::vector<PlanliEkleme> plan, const std::vector<int>& hazirlik);
    ~OnEklenenler();
    OnEklenenler(const OnEklenenler&) = delete;
    OnEklenenler& operator=(const OnEklenenler&) = delete;

    static OnEklenenler* etkin();

    // The step about to run, outside its own savepoint: makes the changes due now. Those of a table
    // the file lacks then wait for that table's first step among them; a table the file lacks then
    // too, or a group the tables cannot take (nothing is changed), is left to the steps, and so is
    // every column a table has already, or has wide enough.
    void adimBasliyor(db::Database& db, int adim);
    // The check after the step: a column changed for it that it did not take as its own throws
    // (the plan no longer matches the step).
    void adimBitti() const;
    // After a failed step: drops every column added for that step or a later one and narrows again
    // every column widened for them, so that the tables are as the steps before left them and the
    // next run makes those changes and fills again.
    void geriAl(db::Database& db, int adim);

    // Used by the helpers above.
    struct Alan {
        int adim = 0;
        QString tablo;
        QString alan;
        bool genis = false;  // widened, not added
        db::FieldDef eski;   // a widened column's definition before
        QVariant onDeger;    // the value every row of an added column was given (invalid: none)
        QString onIfade;     // or the expression of its row each was given
        bool alindi = false;
        bool ifadeAlindi = false;
    };
    // A column added (`genis`: widened) in advance whose step has not taken it yet.
    bool bekliyor(const QString& tablo, const QString& alan, bool genis = false) const;
    // The running step takes the column as added (widened) now; nullptr when it was not added
    // (widened) in advance or was taken already. A column planned for another step throws.
    Alan* al(const QString& tablo, const QString& alan, bool genis = false);
    // The column added ahead that the running step has taken; nullptr when there is none.
    Alan* alinan(const QString& tablo, const QString& alan);
    // The connection's count of changed rows right after the last pass that gave columns their
    // expressions (-1: none yet).
    qint64 hesapSayaci() const { return m_hesapSayaci; }
    // Throws when the table still has columns added in advance: a column the plan does not know
    // of would be appended before them.
    void yeniAlanDenetle(const QString& tablo) const;
    // A table the running step makes now with `alanlar`: the columns the plan will add to it at its
    // first step of the plan, which the table is made with at once (then tabloOlusturuldu), so that
    // it is made once and the rows the step writes are written whole. None when the plan has a
    // widening or a condition for the table (those wait for their step, as before).
    std::vector<db::FieldDef> tabloIcinOnceden(const QString& tablo, const std::vector<db::FieldDef>& alanlar) const;
    // The table was made with those columns: they count as added ahead of their steps.
    void tabloOlusturuldu(const QString& tablo, const std::vector<db::FieldDef>& onceden);
    // The columns of the table added ahead and not yet taken that their steps give a value: the
    // rows the running step writes give them that value themselves.
    std::vector<DegerliAlan> onDegerler(const QString& tablo) const;

private:
    Alan* bul(const QString& tablo, const QString& alan, bool genis);
    const Alan* bul(const QString& tablo, const QString& alan, bool genis) const;

    void hazirla(db::Database& db, const std::vector<std::size_t>& girdiler);
    std::vector<std::size_t> bekleyenGirdiler(const QString& tablo) const;

    std::vector<PlanliEkleme> m_plan;
    std::vector<int> m_hazirlik; // per plan entry: the step before which its change is made
    std::vector<Alan> m_alanlar;
    int m_adim = 0;
    qint64 m_hesapSayaci = -1;
};

// What a step that fills the column it has just added with `ifade` (an SQL expression of the row's
// own columns) adds to its statement's WHERE, when the run gave the column that very expression
// ahead: nothing to write (" AND 0") while no row of the file was inserted, changed or deleted
// since (the connection's count of changed rows, triggers' included, has not moved), so every row
// holds what the statement would write; otherwise a row still holding it is only read
// (" AND c IS NOT (ifade)"). Nothing when the column was not given it ahead.
QString onceHesaplanan(db::Database& db, const QString& tablo, const QString& alan, const QString& ifade);

// Gives a text column the catalogue's size when it is narrower (a wider column is never
// narrowed: its longer values would not fit). The values, the position and the table's
// indexes stay. True when the column was changed. A missing column throws.
bool genislet(db::Database& db, const QString& tablo, const QString& alan);
// The same for several columns of one table, as one change of it; true when any was changed.
bool genislet(db::Database& db, const QString& tablo, const QStringList& alanlar);
// True when the column exists and is narrower than the catalogue says.
bool darMi(db::Database& db, const QString& tablo, const QString& alan);

// Creates the table, when it does not exist, with the named catalogue columns (all of them
// when the list is empty) and every catalogue index whose fields are among them. True when
// it was created.
bool tabloOlustur(db::Database& db, const QString& tablo, const QStringList& alanlar = {});
// tabloOlustur, and for a table that exists: the missing named columns, then each missing
// catalogue index whose fields the table has.
bool tabloyuTamamla(db::Database& db, const QString& tablo, const QStringList& alanlar = {});

// Creates the catalogue's index when the table has none of that name.
void indeksOlustur(db::Database& db, const QString& tablo, const QString& indeks);
// Drops the index when present (its name, or the table's primary index when `indeks` is
// empty); nothing else.
void indeksSil(db::Database& db, const QString& tablo, const QString& indeks);

// Drops the column when present. A column that an index still uses stays (as it always did);
// true when it was dropped.
bool alanSil(db::Database& db, const QString& tablo, const QString& alan);
// The same for several columns of one table, as one change of it: those present and in no index
// are dropped (one column always stays). The columns dropped.
QStringList alanlariSil(db::Database& db, const QString& tablo, const QStringList& alanlar);
// Drops the table when present.
void tabloSil(db::Database& db, const QString& tablo);

// UPDATE tablo SET alan = ? for every row.
void tumSatirlaraYaz(db::Database& db, const QString& tablo, const QString& alan,
                     const QVariant& deger);

// Rows inserted into one table in groups, one statement each: every statement of a step keeps the
// pages it changes until it ends (and a table with triggers opens that journal for each insert),
// which for a row at a time costs more than the row itself. A group the table refuses (a repeated
// key, a value that does not fit) changed nothing and goes again a row at a time, in order, so the
// rows, their order and the refusals are those of rows written one by one. `hata` gets a refused
// row's number (counting from 0 in the order given) and the error; it may throw.
class GrupluEkleme {
public:
    using Hata = std::function<void(std::size_t sira, const db::Error& hata)>;
    GrupluEkleme(db::Database& db, const QString& tablo, const QStringList& sutunlar, Hata hata);
    void ekle(QVariantList satir);
    // Writes the rows still waiting.
    void bitir();
    // The rows written.
    int eklenen() const { return m_eklenen; }

private:
    static constexpr std::size_t kGrup = 64;
    db::Database& m_db;
    QString m_bas;
    QString m_yer;
    Hata m_hata;
    std::vector<QVariantList> m_bekleyen;
    std::size_t m_ilk = 0; // the number of the first waiting row
    int m_eklenen = 0;
};

// A table or column name quoted for SQL.
QString ad(const QString& tanim);

// The text cut to the catalogue size of the column (the whole text for other types).
QString sigdir(const QString& metin, const QString& tablo, const QString& alan);

} // namespace nuvri::schema::yil
