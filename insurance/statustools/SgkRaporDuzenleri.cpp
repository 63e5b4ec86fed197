// The embedded layouts of the status tools.
#include "insurance/statustools/SgkRaporDuzenleri.h"

#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"

namespace nuvri {

report::Layout SgkRaporDuzeni(const QString& ad)
{
    return report::loadLayout(report::layoutFilePath(QStringLiteral(":/reports"), QStringLiteral("insurance"), ad));
}

// A control that the layout lacks is skipped without an error, so handlers can write the same
// fields to different layouts. A misspelt name therefore shows only as an empty field.
void RaporAlaniniYaz(report::Report& rapor, const QString& ad, const QVariant& deger)
{
    if (report::Control* c = rapor.control(ad))
        c->setValue(deger);
}

} // namespace nuvri
