// Copying rows of one table from an earlier year database into the same table of the current
// one, field by field by name: every field of the current year takes the value of the source
// field of the same name; a field the source year lacks is left alone (empty in a new row).
#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvri::gecmisyil {

// Field names (as the current year spells them) with the values to store, in order.
using AlanDegerleri = QList<QPair<QString, QVariant>>;

class AlanKopyasi {
public:
    // The fields the table has in both databases (names compared without regard to case;
    // counters are left to the current year). Throws db::Error (NotFound) naming the table
    // when either database lacks it, before anything is read or written.
    AlanKopyasi(db::Database& kaynak, db::Database& hedef, const QString& tablo);

    const QString& tablo() const { return m_tablo; }
    db::Database* hedef() const { return m_hedef; }
    // The shared fields in the current year's order and spelling.
    const QStringList& alanlar() const { return m_alanlar; }
    bool kaynaktaVar(const QString& alan) const;
    // The position of the field in alanlar() (and in a source row); -1 when not shared.
    int sira(const QString& alan) const;

    // Every source row, in the source table's order, as the values of alanlar().
    std::vector<QVariantList> kaynakSatirlari() const;
    // Every source row as the values of the fields named (Null for one the source lacks),
    // followed by the source row's id.
    std::vector<QVariantList> kaynakSatirlari(const QStringList& alanlar) const;
    // The same rows given to `her` one at a time, none kept (the row is valid during the call).
    void kaynakSatirlariniGez(const QStringList& alanlar,
                              const std::function<void(const QVariantList&)>& her) const;
    // The source row of that id as the values of alanlar(); empty when there is none.
    QVariantList kaynakSatiri(qint64 satirNo) const;

    // Whether every value the source year can hold in these fields fits the current year's
    // field: the same kind of field, no shorter, and no stricter about empty and Null values.
    // With `kirpilmis` the values are written trimmed, so an empty text must be allowed.
    bool tanimlarSigar(const QStringList& alanlar, bool kirpilmis) const;
    // The value of a field in such a row; a null value when the source year lacks the field.
    QVariant deger(const QVariantList& satir, const QString& alan) const;
    // The row's values of every shared field except those named in `haric` (upper case).
    // With `sigmayaniAt` the values the current year's field would refuse are left out too
    // (see sigdir); otherwise writing them fails.
    AlanDegerleri degerler(const QVariantList& satir, const QSet<QString>& haric = {},
                           bool sigmayaniAt = false) const;

    // Leaves out, from position `ilk` on, the values the current year's field would refuse: a
    // text longer than the field, the empty text where it is not allowed, Null where a value
    // is required, and fields the current year does not have.
    void sigdir(AlanDegerleri& degerler, qsizetype ilk = 0) const;

    // Whether the current year's field takes the value (see sigdir), and whether it takes
    // the row's values at all the positions given.
    bool sigar(const QString& alan, const QVariant& deger) const;
    bool sigar(const QVariantList& satir, const QList<int>& siralar) const;

    // The first current-year row (in table order) whose key fields equal the values; -1 when
    // there is none.
    qint64 bul(const QStringList& anahtarAlanlari, const QVariantList& anahtarDegerleri) const;
    // Adds a row with the values (the other fields get their defaults); the new row's id.
    qint64 ekle(const AlanDegerleri& degerler) const;
    // Overwrites the values of the row; the other fields keep theirs.
    void guncelle(qint64 satirNo, const AlanDegerleri& degerler) const;

private:
    QString kaynakSorgusu(const QStringList& alanlar) const;
    // The source year's fields of m_alanlar, read the first time they are needed.
    const std::vector<db::FieldDef>& kaynakTanimlari() const;

    db::Database* m_kaynak;
    db::Database* m_hedef;
    QString m_tablo;
    QStringList m_alanlar;
    QStringList m_buyukAdlar;                           // m_alanlar in upper case
    std::vector<db::FieldDef> m_tanimlar;               // the current year's fields of m_alanlar
    mutable std::vector<db::FieldDef> m_kaynakTanimlar; // kaynakTanimlari(), once read
    QStringList m_kaynakAdlari;
    QHash<QString, int> m_sira;                   // upper-case name -> position in m_alanlar
    QHash<QString, db::FieldDef> m_hedefAlanlari; // name as spelled and in upper case -> field
};

// The rows of a batch in a table of the connection's temporary database, numbered in their
// order (`sira`, the table's row id): the statements of every batch keep one text, parsed once,
// and read the rows in their order without sorting what they copy. Dropped with the object.
class PartiTablosu {
public:
    // `sutunlar`: each column's name, with its collation when it has one ("a0 COLLATE TR");
    // `dizin`: the columns of an index the table gets, or none.
    PartiTablosu(db::Database& db, const QStringList& sutunlar, const QStringList& dizin = {});
    ~PartiTablosu();
    PartiTablosu(const PartiTablosu&) = delete;
    PartiTablosu& operator=(const PartiTablosu&) = delete;

    // "temp.<name>", for the statements.
    QString ad() const { return QStringLiteral("temp.") + m_ad; }
    // The table holds these rows, numbered from 1 in their order: each row the values of the
    // first columns, as many as the first row has (the others Null); a statement per fifty rows,
    // whose text every full one of them uses again.
    void doldur(const std::vector<QVariantList>& satirlar);

private:
    db::Database& m_db;
    QString m_ad;
    QStringList m_sutunlar;
};

// The batch tables of one carry-over, made before its first step and dropped after its last: a
// table made or dropped makes the layer forget every statement it has prepared and every table
// definition it has read, so tables made for each step had the statements of every later batch
// prepared and the definitions read again. Made outside the steps' transactions, they outlive a
// step that is rolled back. Each batch empties its table first, so the copies share them.
class PartiTablolari {
public:
    // The most key fields of a batched copy (TopluKopya).
    static constexpr qsizetype kEnFazlaAnahtar = 3;

    explicit PartiTablolari(db::Database& db);

    // A batched copy's rows: the source row, the value of its own field, the key's values (a0 to
    // a2, as many as it has) and the target found for it.
    PartiTablosu& kopya() { return m_kopya; }
    // The students': the source row, the number and class given, the row written over.
    PartiTablosu& ogrenci() { return m_ogrenci; }

private:
    PartiTablosu m_kopya;
    PartiTablosu m_ogrenci;
};

// Source rows written into the current year by a key, a batch of them in two statements through
// the attached source instead of a look-up and a write per row (the rows of a school come by
// the thousand): the rows whose key the current year holds nowhere are added in their order
// (INSERT ... SELECT), the others overwrite the first row that holds it (UPDATE ... FROM). The key
// values are the caller's and compare as the current year's columns compare them; a row whose key
// may be one the batch holds already writes the batch first, so the batch writes what the rows one
// by one would. A table that held no row at the first batch is searched only for the keys earlier
// batches wrote. The whole batch or nothing: a statement that fails leaves none of it written.
class TopluKopya {
public:
    struct Satir {
        qint64 kaynak = 0;    // the source row's id
        QVariantList anahtar; // the key fields' values
        QVariant ek;          // the value of `ekAlan`, when there is one
        // The hash of the key's trace, made once (by yazilmali or ekle): keys the Turkish
        // comparison finds equal have the same, and two others sharing one only write a batch
        // earlier or look a key up that is not there.
        std::optional<std::size_t> iz;
    };

    // Where the statements take the key from: the values given (Satir::anahtar), the source
    // row's own key fields as they stand (the values given are then those), or the value of
    // `ekAlan` (the only key field).
    enum class AnahtarKaynagi { Degerler, KaynakSatiri, EkAlan };

    // `parti`: the run's batch table of copies (PartiTablolari::kopya); `anahtar`: the key fields
    // (at most PartiTablolari::kEnFazlaAnahtar); `ekAlan`: a field written with each row's own
    // value instead of the source's (the student's number), or empty.
    TopluKopya(const AlanKopyasi& kopya, PartiTablosu& parti, QString kaynakSemasi,
               QStringList anahtar, QString ekAlan = {},
               AnahtarKaynagi anahtarKaynagi = AnahtarKaynagi::Degerler);

    // Whether the batch is of no use for the table: no field to copy.
    bool bos() const { return m_alanlar.isEmpty() && m_ekAlan.isEmpty(); }
    // Queues the row; true when the batch holds a row whose key may be this one's, or is full,
    // and must be written first (yaz) before the row is queued again.
    bool yazilmali(Satir& satir) const;
    void ekle(Satir satir);
    const std::vector<Satir>& bekleyenler() const { return m_bekleyenler; }
    // Empties the queue; its rows count as written (by yaz, or one by one by the caller).
    void bosalt();
    // Writes the queued rows and empties the queue; throws db::Error as a statement fails, the
    // queue then kept (bekleyenler) and nothing of it written.
    void yaz();

private:
    std::size_t anahtarIzi(const QVariantList& anahtar) const;

    const AlanKopyasi& m_kopya;
    QString m_kaynakSemasi;
    QStringList m_anahtar;
    QString m_ekAlan;
    AnahtarKaynagi m_anahtarKaynagi;
    QStringList m_alanlar;                 // the copied fields: the shared ones but `ekAlan`
    bool m_dizinli = false;                // an index of the current year serves the key
    PartiTablosu& m_parti;
    // Without such an index: the keys of every current row with its id, indexed, kept as the
    // batches write (a look-up in the table itself would read it whole for every row).
    std::unique_ptr<PartiTablosu> m_anahtarlar;
    std::vector<Satir> m_bekleyenler;
    // Every key queued as the hash of its trace, with the batch that held it last (1 for
    // the first); the rows of the batches before m_partiSirasi count as written (by yaz, or one by
    // one by the caller).
    QHash<std::size_t, qsizetype> m_izler;
    qsizetype m_partiSirasi = 1;
    bool m_eskiAnahtar = false; // the batch holds a key an earlier batch held
    // Whether the table held no row when the first batch was written; unset before it.
    std::optional<bool> m_bastaBos;
};

// A table or field name quoted for SQL.
QString sqlAdi(const QString& ad);

} // namespace nuvri::gecmisyil
