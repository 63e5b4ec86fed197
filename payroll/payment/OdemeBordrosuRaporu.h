// The payment payroll AR_DevletKatkisiOdemeBordrosu: the ticked workplaces of the payment payroll
// window with what each paid its trainees and the contribution it earned, fifteen to a block, each
// block closed by the running totals (students, the paid wage, the earned contribution) and the
// principal's approval.
#pragma once

#include "payroll/contribution/KatkiRaporlari.h"

namespace nuvri {

class AR_DevletKatkisiOdemeBordrosu : public AR_DevletKatkisiIsletmeBordrosu {
public:
    AR_DevletKatkisiOdemeBordrosu(QList<QStringList> satirlar, KatkiRaporBasligi baslik)
        : AR_DevletKatkisiIsletmeBordrosu(std::move(satirlar), std::move(baslik), {7, 9, 11})
    {
    }
    static QString disaAktarmaAdi() { return QStringLiteral("İŞLETME DEVLET KATKISI ÖDEME BORDROSU"); }

protected:
    void satiriYaz(report::Report& rapor, const QStringList& satir) override;
};

} // namespace nuvri
