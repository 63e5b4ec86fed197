// The fixed texts the tax administration's e-declaration program expects for the SGK codes of
// a declaration line, and the amount format of its spreadsheet import. Shared by every writer
// of e-declaration text files (the monthly declaration desk and the payroll's combined
// e-declaration); they keep no state, touch no database and show nothing.
#pragma once

#include <QString>
#include <QVariant>

namespace nuvri {

// A numeric code is read as an amount ("07", "7" and "007" are the same code; empty and
// non-numeric text read as 0); a number without a row, 0 and anything outside 0 to 255
// included, gives the empty text.

// The short upper-case name of an SGK document type ("07" → "ÇIRAK/STAJYER ÖĞRENCİ").
QString BelgeTuruAdi(const QString& kod);
// The upper-case short text of a job-exit reason ("03" → "BELİRSİZ SÜRELİ İŞ SÖZL. ...").
QString IstenCikisNedeniAdi(const QString& kod);
// The upper-case text of a missing-day reason ("01" → "İSTİRAHAT").
QString EksikGunNedeniAdi(const QString& kod);
// The official description of an accrual reason letter: "A", "B", "F", "G", "H" or the plain
// Latin "I", compared whole and case-sensitively; anything else gives the empty text.
QString TahakkukNedeniAdi(const QString& harf);
// The amount for the import: "0" for 0 (also for Null, empty or non-numeric), else thousands
// "." and exactly two decimals after "," (rounded half away from zero): 1234.5 → "1.234,50".
QString BordroTutarFormatla(const QVariant& tutar);

} // namespace nuvri
