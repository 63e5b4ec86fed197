// Links between fields of study and their branches (Alan_Dallari). Removing a link also
// clears the branch from the students of that field and drops the pair's development rows.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace nuvri {

// The branches of Dallar in name order, split by whether the field holds them.
struct AlanDallariBolumu {
    QStringList bagli;         // linked to the field
    QStringList bagliOlmayan;  // not linked
};
AlanDallariBolumu AlanDallariDoldur(db::Database& db, const QString& alan);

// Links the branch to the field (both trimmed). Throws db::Error (DuplicateKey when linked).
void DalEkle(db::Database& db, const QString& alan, const QString& dal);

// Where a field and branch pair is in use.
struct DalKullanimi {
    bool ogrenci = false;  // students of the field have the branch
    bool gelisim = false;  // the development table has rows of the pair
    bool kullanilmis() const { return ogrenci || gelisim; }
};
DalKullanimi DalKullanimiBul(db::Database& db, const QString& alan, const QString& dal);

// The question asked before a used pair is unlinked.
QString DalCikarSorusu(const QString& dal, const DalKullanimi& kullanim);

// Clears the branch from the field's students, deletes the pair's development rows and the
// link; one transaction.
void DalCikar(db::Database& db, const QString& alan, const QString& dal);

}  // namespace nuvri
