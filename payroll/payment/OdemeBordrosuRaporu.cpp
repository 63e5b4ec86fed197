// The payment payroll.
#include "payroll/payment/OdemeBordrosuRaporu.h"

#include "insurance/statustools/SgkRaporDuzenleri.h"

#include <utility>

namespace nuvri {

// The numbers are the grid's columns counted from 1, hence the - 1. FLD_UCRET, for example, takes
// column 9, index 8: the amount paid to the trainees. A missing cell is written as empty text.
void AR_DevletKatkisiOdemeBordrosu::satiriYaz(report::Report& rapor, const QStringList& s)
{
    const std::pair<const char*, int> alanlar[] = {
        {"FLD_ISLETME", 2},         {"FLD_SGK_NO", 3},          {"FLD_BANKA", 4},
        {"FLD_IBANNO", 5},          {"FLD_PERSONEL_SAYISI", 6}, {"FLD_OGRENCI_SAYISI", 7},
        {"FLD_UCRET", 9},           {"FLD_KATKI", 11},          {"FLD_VERGI_NO", 14}};
    for (const auto& [alan, kolon] : alanlar)
        RaporAlaniniYaz(rapor, QString::fromLatin1(alan), s.value(kolon - 1));
}

} // namespace nuvri
