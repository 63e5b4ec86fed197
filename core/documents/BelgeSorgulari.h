// What the document windows read from the year database: the keys of their class and
// workplace tick grids (fields, branches and all workplaces come from the record windows'
// lists: AlanAdlari, DalAdlari, IsletmeAdlari), the students of every ticked combination, the
// standard cells of a student row, and the student a printed row stands for.
#pragma once

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <map>
#include <optional>

namespace nuvri {

// How a window lists the class codes of its class grid (sorted by the code either way).
enum class SinifListesi {
    Kirpilmis,     // each code trimmed, once; codes that are blank after trimming left out
    BosMetinHaric, // the stored codes as they are; only the empty text (and Null) left out
};
QStringList OgrenciSiniflari(SinifListesi liste = SinifListesi::Kirpilmis);
// The workplaces that have students: the distinct workplace names of the students, trimmed,
// blank ones left out, sorted.
QStringList OgrenciliIsletmeAdlari();

// One level of the student query: a column of OgrenciBilgisi and the keys ticked for it, in
// grid order.
struct SuzgecSeviyesi {
    QString sutun;
    QStringList anahtarlar;
};

// The students of the ticked keys: one query per combination of keys (the first level
// outermost, each in its grid order), each comparing the trimmed column with the trimmed key
// (Turkish letter case ignored, keys as parameters). A level with no key gives no student.
struct OgrenciSorgusu {
    QList<SuzgecSeviyesi> seviyeler;
    // Leaves out the students whose job exit date is filled (the "Ayrılan Öğrenciler" option
    // unticked).
    bool ayrilanlarHaric = false;
    // One query for every key of the first (only) level, the keys bound as a list: the
    // students then come in the query's order, not grouped by the ticked rows.
    bool tekSorgu = false;
    // Columns of the ORDER BY, comma-separated.
    QString siralama = QStringLiteral("Ogr_Numarasi");
};

// Hands every student row of the query to `satir`, in order. Column names that are not plain
// names are refused (std::invalid_argument); database errors reach the caller.
void OgrencileriOku(const OgrenciSorgusu& sorgu,
                    const std::function<void(const db::Recordset&)>& satir);

// The field and branch cell: the field alone, or the field, " / " and the branch when the
// trimmed branch is not empty.
QString AlanDalMetni(const QVariant& bolum, const QVariant& dal);

// Columns 1 to 8 of the standard student grid for the row the recordset stands on: the tick,
// number, first name, surname, class, an empty column, field and branch, workplace (every
// value trimmed).
QStringList StandartOgrenciHucreleri(const db::Recordset& rs,
                                     const QString& ilkIsaret = QStringLiteral("0"));

// The student a printed grid row stands for, or none: a student deleted after the grid was
// listed (or a row typed by hand) has every field empty.
class BelgeOgrencisi {
public:
    BelgeOgrencisi() = default;
    explicit BelgeOgrencisi(db::Recordset kayit);

    bool bulundu() const { return m_kayit.has_value(); }
    // The column's value trimmed (NullTrim); empty when no student was found.
    QString metin(const QString& sutun) const;
    // The stored "ddmmyyyy" date of the column as "dd.mm.yyyy" (anything else empty).
    QString tarih(const QString& sutun) const;
    // The row itself for the core's readers (OgrenciAdresi); null when no student was found.
    const db::Recordset* kayit() const { return m_kayit ? &*m_kayit : nullptr; }

private:
    std::optional<db::Recordset> m_kayit;
};

// The student whose trimmed number, first name and surname equal the trimmed texts (Turkish
// letter case ignored); the first such row, or none.
BelgeOgrencisi BelgeOgrencisiBul(const QString& numara, const QString& adi, const QString& soyadi);
// The student whose trimmed number equals the trimmed text; none for an empty text (a row
// typed by hand and left empty).
BelgeOgrencisi BelgeOgrencisiBul(const QString& numara);

// The same two lookups for a run that prints many rows, while no student changes: the
// trimmed numbers and names of every student are read once, each mapped to its first row (as
// the table stores them), and each lookup then reads that one row by its rowid instead of
// passing over every student. The keys compare as the TR collation does.
class BelgeOgrencisiDizini {
public:
    BelgeOgrencisiDizini();

    BelgeOgrencisi bul(const QString& numara, const QString& adi, const QString& soyadi) const;
    BelgeOgrencisi bul(const QString& numara) const;
    // By number alone, an empty text finding the first student whose number is blank (but not
    // Null), as a query on the trimmed number does.
    BelgeOgrencisi bosDahilBul(const QString& numara) const;

private:
    struct TurkceSira {
        bool operator()(const QString& a, const QString& b) const;
        bool operator()(const std::array<QString, 3>& a, const std::array<QString, 3>& b) const;
    };

    std::map<QString, qint64, TurkceSira> m_numaralar;
    std::map<std::array<QString, 3>, qint64, TurkceSira> m_adlar;
};

// The students of a print run that prints many rows: the run's first lookup reads the
// BelgeOgrencisiDizini, the later ones find theirs in it. A handler calls yeniCalisma when a
// run begins, since students may have changed since its last run.
class CalismaOgrencileri {
public:
    void yeniCalisma() { m_dizin.reset(); }
    const BelgeOgrencisiDizini& dizin();

private:
    std::optional<BelgeOgrencisiDizini> m_dizin;
};

} // namespace nuvri
