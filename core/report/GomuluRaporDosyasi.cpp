// The place of the built-in report layouts.
#include "core/report/GomuluRaporDosyasi.h"

#include "platform/report/LayoutLoader.h"

namespace nuvri {

QString GomuluRaporDosyasi(const QString& klasor, const QString& ad)
{
    return report::layoutFilePath(QStringLiteral(":/reports"), klasor, ad);
}

}  // namespace nuvri
