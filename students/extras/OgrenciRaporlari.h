// The student layouts, built into the program as ":/reports/students/<Name>.xml", and the one
// student row a document prints.
#pragma once

#include "core/documents/BelgeSorgulari.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"

#include <QString>

namespace nuvri {

// Reads one of the layouts; throws report::LayoutError when it cannot be read.
report::Layout OgrenciRaporDuzeni(const QString& ad);

// The first student row (a read-only snapshot) whose trimmed number equals the trimmed
// `numara` and, when both names are given, whose trimmed names equal them; at its end when
// there is none.
db::Recordset OgrenciKaydiAc(const QString& numara, const QString& adi, const QString& soyadi);
// The same student found in a run's index, for a run that prints many rows.
BelgeOgrencisi OgrenciKaydiBul(const BelgeOgrencisiDizini& dizin, const QString& numara,
                               const QString& adi, const QString& soyadi);

// The trimmed text of a column of the recordset's row; empty at the end or for Null.
QString KayitMetni(const db::Recordset& rs, const char* sutun);

// Field and branch as the documents print them: the field, or "field / branch".
QString AlanDalMetni(const QString& alan, const QString& dal);

} // namespace nuvri
