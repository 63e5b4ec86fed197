// The built-in report layouts read for a print: the layouts travel inside the program (Qt
// resources built from reports/<folder>/<Name>.xml, GomuluRaporDosyasi), so the program finds
// them wherever it runs from.
#pragma once

#include "core/report/GomuluRaporDosyasi.h"
#include "platform/report/Layout.h"

#include <QString>

namespace nuvri {

// Reads the layout, its text slots filled from the school's wording file (BelgeMetinleri.h);
// throws report::LayoutError when it cannot be read.
report::Layout GomuluRaporDuzeni(const QString& klasor, const QString& ad);

// The user's message for a layout that cannot be read.
void RaporDuzeniHatasiGoster(const QString& aciklama);

}  // namespace nuvri
