// Where a built-in report layout is: reports/<folder>/<Name>.xml travels inside the program as
// a Qt resource. The layout reader (core/pickers/GomuluRaporDuzeni) and the school's wording
// (BelgeMetinleri, which reads the bare layouts for their slots) both find the layouts here.
#pragma once

#include <QString>

namespace nuvri {

// ":/reports/<klasor>/<ad>.xml"; empty when the folder or the name is not a plain name.
QString GomuluRaporDosyasi(const QString& klasor, const QString& ad);

}  // namespace nuvri
