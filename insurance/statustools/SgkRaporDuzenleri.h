// The layouts of the status tools and check lists, built into the program as
// ":/reports/insurance/<Name>.xml", and the small helpers their handlers share.
#pragma once

#include "platform/report/Layout.h"

#include <QString>
#include <QVariant>

namespace nuvri::report {
class Report;
}

namespace nuvri {

// Reads one of the layouts; throws report::LayoutError when it cannot be read.
report::Layout SgkRaporDuzeni(const QString& ad);

// Sets a control's value when the layout has it.
void RaporAlaniniYaz(report::Report& rapor, const QString& ad, const QVariant& deger);

} // namespace nuvri
