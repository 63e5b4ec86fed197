// The three name lists that students, coordinator teachers and workplaces refer to by name:
// fields of study (ALAN), branches (DAL) and districts (SEMT). Because other tables hold the
// name itself, a rename or a delete is carried into them, all of it or none of it.
#pragma once

#include "core/lib/KayitPenceresi.h"
#include "platform/db/Database.h"
#include "settings/definitions/KayitOrtak.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// A kind with its captions, its table and the columns that hold its names elsewhere.
struct TanimTuru {
    QString kod;            // "ALAN", "DAL", "SEMT"
    QString pencereBasligi; // "Alan Tanımlama"
    QString etiket;         // " Alan Adı"
    QString izgaraBasligi;  // "Alan Adı"
    QString tablo;          // Alanlar
    QString adAlani;        // Alan_Adi
    QString ogretmenAlani;  // of KoordinatorBilgisi
    QString ogrenciAlani;   // of OgrenciBilgisi
    QString isletmeAlani;   // of isletme_Bilgisi; empty when workplaces do not hold the kind
};

// The kind for "ALAN", "DAL" or "SEMT" (letter case and blanks ignored); nothing otherwise.
std::optional<TanimTuru> TanimTuruBul(const QString& tanimlamaTuru);

// The stored names of the kind in name order, trimmed.
QStringList TanimListesi(db::Database& db, const TanimTuru& tur);

// Stores the name (trimmed and cleaned, left in `ad`); an empty name stores nothing. A name
// already in the list adds no row. Throws db::Error when the database refuses it.
KayitSonucu TanimKaydet(db::Database& db, const TanimTuru& tur, QString& ad);

// Clears the name from teachers, students and (districts only) workplaces, then deletes it
// from the list; one transaction. Stored values are compared as they are (no trimming).
void TanimSil(db::Database& db, const TanimTuru& tur, const QString& ad);

// Renames `eski` to `yeni` (trimmed and cleaned, left in `yeni`) in the list, the teachers,
// the students and (districts only) the workplaces; one transaction. Refused before any
// change when the new name is empty, when the old name is empty or no entry of the list (it
// would rename every row without the kind, or rows the list does not hold), or when another
// entry of the list already has the new name.
DegistirmeSonucu Detay_Degistir(db::Database& db, const TanimTuru& tur, const QString& eski, QString& yeni);

}  // namespace nuvri
