// The work items of the development table: per field and branch, the list of development work
// the school keeps (Gelisim_Tablosu), which the Form 15 pages print as their rows. Reads and the
// one save, without widgets. Database failures reach the caller as db::Error.
//
// Several clerks may have the same field and branch on screen: the save writes what its clerk
// changed into the items stored at that moment (see GelisimCalismalariniKaydet), never the
// grid as a whole.
#pragma once

#include "platform/ui/Message.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// The longest item text the table's column holds.
inline constexpr int GelisimMetniEnUzun = 100;

// Every field of Alanlar, trimmed (Null as empty), in field order.
QStringList GelisimAlanlari();
// The branches of Alan_Dallari whose field equals the trimmed field, in branch order.
QStringList GelisimDallari(const QString& alan);
// The stored items of the field and branch (both trimmed), in the table's order.
QStringList GelisimCalismalari(const QString& alan, const QString& dal);

// Why a save was refused: the 1-based grid row and the text; an empty message when the
// items are fine.
struct GelisimKayitHatasi {
    int satir = 0;
    QString mesaj;
    bool bos() const { return mesaj.isEmpty(); }
};

// Checks the rows a save would store: a trimmed text longer than the column is refused,
// naming its row.
GelisimKayitHatasi GelisimSatirlariniDenetle(const QStringList& satirlar);

// One row of the item grid: the item it showed when the grid was filled or last saved (empty for
// a row added since) and the text it holds now (empty for a row emptied or deleted).
struct GelisimSatiri {
    QString okunan;
    QString metin;
};

struct GelisimKayitSonucu {
    enum class Durum {
        Kaydedildi,
        Reddedildi, // a text too long (`hata`): nothing stored
        Cakisti, // an item this clerk changed was changed by another too (`mesaj`): nothing stored
    };
    Durum durum = Durum::Kaydedildi;
    GelisimKayitHatasi hata;
    ui::Message mesaj;
    QStringList kayitli; // Kaydedildi, Cakisti: the items as stored now, in the table's order
    // Kaydedildi: for each row given, the stored item it now shows (empty for an empty row or a
    // text an earlier row holds), to give as its `okunan` at the next save; and whether the
    // stored items are other than the rows show (another clerk's), for the grid to show them.
    QStringList okunanlar;
    bool baskaKayitlar = false;
};

// Stores the field and branch's items from the grid's rows (in grid order, the rows deleted
// since the last save after them), merged with the items stored now, so that another clerk's
// items stay: an item the clerk changed or emptied is replaced or deleted, in its place; a text
// typed in a new row is added at the end; every item he did not touch keeps what is stored (one
// another clerk added stays, one he deleted is not written back). An item both changed, this
// clerk to a text that is not stored, stores nothing. Each text is stored once. One
// transaction: a failure (a database error, thrown) leaves the stored items as they were.
GelisimKayitSonucu GelisimCalismalariniKaydet(const QString& alan, const QString& dal,
                                              const QList<GelisimSatiri>& satirlar);

} // namespace nuvri
