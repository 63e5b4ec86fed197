// The printed payment order AR_DevletKatkisiOdemeEmri: one page with the order's fixed data, the
// accounting lines that carry an amount (line k of them in the detail fields Field(18k−17) to
// Field(18k), Field(18k−12) left out), their totals and the amounts in words.
#pragma once

#include "payroll/contribution/OdemeEmri.h"
#include "platform/report/ReportHandler.h"

namespace nuvri {

class AR_DevletKatkisiOdemeEmri : public report::ReportHandler {
public:
    explicit AR_DevletKatkisiOdemeEmri(OdemeEmriBelgesi belge);
    // Exports are named after it.
    static QString disaAktarmaAdi() { return QStringLiteral("ÖDEME EMRİ"); }

    void reportStart(report::Report& rapor) override;

private:
    OdemeEmriBelgesi m_belge;
};

// The number of the detail field that takes cell `kolon` (1 to 17) of the k-th printed line.
int OdemeEmriAlanNumarasi(int basilanSatir, int kolon);

} // namespace nuvri
