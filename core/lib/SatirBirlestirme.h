// A row as a window read it, and the merge of the window's save with the row as it is stored
// when the save comes. Several clerks may work on one data folder and have the same student,
// workplace, teacher or school settings on screen: a save writes what this clerk changed,
// keeps what another clerk changed since, refuses the whole row when a column was changed by
// both to different values, and never writes back a row that is gone. The merge is called
// inside the save's write transaction with the row read again there; it returns an outcome and
// the message for the clerk, and the window shows it and reloads the row.
#pragma once

#include "platform/ui/Message.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace nuvri::db {
class Database;
class Recordset;
} // namespace nuvri::db

namespace nuvri {

// Columns and their values in the order a save writes them; names compare without regard to
// letter case.
using SutunDegerleri = std::vector<std::pair<QString, QVariant>>;
// A stored row by lower-case column name.
using KayitliSatir = QHash<QString, QVariant>;

// What a window keeps of a row it showed: the row as stored then, and what its save would
// have written from the screen as the row was shown (so that a column the clerk left alone
// is told apart from one he changed, whatever form the window gives it).
struct SatirAnligi {
    KayitliSatir kayitli; // lower-case names
    KayitliSatir okunan;  // lower-case names
};

// The snapshot of a row just shown: `kayitli` as read (any letter case), `okunan` what the save
// would write from the screen now.
SatirAnligi SatirAnligiAl(const KayitliSatir& kayitli, const SutunDegerleri& okunan);

// The recordset's current row, every column.
KayitliSatir KayitliSatirAl(const db::Recordset& rs);

// The row of `tablo` (a table name of the program, never a user's text) with that rowid, every
// column; nothing when there is none. Failures are thrown (db::Error).
std::optional<KayitliSatir> SatirOku(db::Database& db, const QString& tablo, qint64 satir);

// Writes the columns (a merge's `yazilacak`) into the rows of `tablo` that `kosul` ("rowid = ?")
// selects, its values in `kosulDegerleri`; nothing for no columns. Column and table names are the
// program's own, the values go as parameters.
void SutunlariYaz(db::Database& db, const QString& tablo, const SutunDegerleri& sutunlar,
                  const QString& kosul, const QVariantList& kosulDegerleri);
// Adds a row of `tablo` with the columns.
void SatirEkle(db::Database& db, const QString& tablo, const SutunDegerleri& sutunlar);

// Whether two values are the same to the clerk: Null and empty text alike, surrounding blanks
// aside, a Yes/No as 1 or 0, a whole number however it is stored.
bool AyniDeger(const QVariant& a, const QVariant& b);

// One column both clerks changed to different values.
struct AlanCakismasi {
    QString sutun;
    QVariant sizin;   // what this clerk's save would have written
    QVariant kayitli; // what the other clerk stored
};

struct SatirBirlestirmeSonucu {
    enum class Durum {
        Yazilir,  // write `yazilacak`
        Cakisti,  // nothing is written: see `cakismalar`
        Silinmis, // the row the window showed is gone: nothing is written
    };
    Durum durum = Durum::Yazilir;
    SutunDegerleri yazilacak;        // the columns to write; every other keeps its stored value
    QStringList korunanlar;          // columns another clerk changed and this one did not
    QList<AlanCakismasi> cakismalar; // Cakisti
    // This clerk's changes besides the conflicts (with Cakisti, and with Silinmis, not written
    // either).
    SutunDegerleri degisiklikler;

    bool yazilir() const { return durum == Durum::Yazilir; }
    // Whether the column is among those to write.
    bool yaziliyor(const QString& sutun) const;
};

// The save of `yeni` (every column the window writes) over the row stored now (`simdiki`, read
// in the save's transaction). Without a snapshot (a new record, or a window that showed none)
// every column is written. With one: a column this clerk changed is written unless another
// clerk changed it too, to a different value (a conflict: nothing of the row is written); a
// column only another clerk changed keeps its stored value; a column nobody changed is written
// as the window has it. A snapshot whose row is no longer stored gives Silinmis, with this
// clerk's changes in `degisiklikler`. A column missing from the snapshot counts as changed by
// this clerk.
SatirBirlestirmeSonucu SatirBirlestir(const std::optional<SatirAnligi>& anlik,
                                      const SutunDegerleri& yeni,
                                      const std::optional<KayitliSatir>& simdiki);

// How the message names the columns and shows their values.
struct AlanEtiketleri {
    // The field's label; without one, the column's name.
    std::function<QString(const QString& sutun)> etiket;
    // The value as the window shows it; without one, the trimmed text.
    std::function<QString(const QString& sutun, const QVariant& deger)> metin;
};

// The conflict told to the clerk: `kim` names the record ("Öğrenci: 42 Ayşe IŞIK"), then the
// columns both changed with the stored value and the clerk's, and the clerk's other changes that
// were not written either, so nothing he typed is lost unseen; the window reloads the row.
ui::Message CakismaMesaji(const QString& kim, const SatirBirlestirmeSonucu& sonuc,
                          const AlanEtiketleri& adlar = {});
// One line per column both changed ("Cep Telefonu: kayıtlı değer "…", sizin girdiğiniz "…""), for
// the bulk windows' reports.
QStringList CakismaSatirlari(const SatirBirlestirmeSonucu& sonuc, const AlanEtiketleri& adlar = {});

// The merges of several rows saved together (a settings row with its headings, the months of a
// grid), told as one: each line names its row and field. A save with a conflict in any row
// writes none of them.
struct BirlesmeOzeti {
    // The fields both changed: "2024/Eylül, Brüt Asgari Ücret: kayıtlı değer …, sizin …".
    QStringList cakismalar;
    // This clerk's other changes: "2024/Eylül, Kilit: "1"".
    QStringList degisiklikler;
    // This clerk's changes of rows gone since the window showed them, which were not written.
    QStringList yazilmayanlar;

    // Adds the merge of one row; `satir` names it among the others (empty for the record
    // itself).
    void ekle(const SatirBirlestirmeSonucu& sonuc, const AlanEtiketleri& adlar = {},
              const QString& satir = {});
    bool cakisti() const { return !cakismalar.isEmpty(); }
};

// CakismaMesaji of several rows: `kim` names the record they belong to.
ui::Message CakismaMesaji(const QString& kim, const BirlesmeOzeti& ozet);

// A line for BirlesmeOzeti::cakismalar when what a window showed (a lock, a mark) was changed
// by another clerk since: "2025/Mart dönem kilidi: kayıtlı değer "kilitli", sizin ekranınızdaki
// "açık"". The values are texts as the window shows them; an empty one reads "(boş)".
QString GorulenDegerSatiri(const QString& ne, const QString& kayitli, const QString& ekrandaki);
// A line for BirlesmeOzeti::degisiklikler: what the clerk's press would have made of it
// ("2025/Mart dönem kilidi: "kilitli"").
QString DegisiklikSatiri(const QString& ne, const QString& deger);

// After a save that wrote the rest: the rows gone since the window showed them and what this
// clerk had changed in them, not written; nothing to say (an empty text) when he changed none.
ui::Message YazilmayanSatirlarMesaji(const QString& kim, const BirlesmeOzeti& ozet);

// A row deleted since the window showed it: nothing was written back. `anahtar` names what
// another clerk may have changed instead ("numarasını ya da adını"), empty when nothing can.
// The screen keeps the clerk's values: saving them again records them as a new row.
ui::Message SilinmisKayitMesaji(const QString& kim, const QString& anahtar);

} // namespace nuvri
