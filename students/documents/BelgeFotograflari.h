// The student photo a document prints, found in the student photo folder by the TC number
// (only an 11-digit number ever names a file).
#pragma once

#include <QString>

namespace nuvri {

// The introduction cards' photo: the file named as the TC number with any extension (the
// program's own ".jpg", ".bmp", ".jpeg", ".JPG" first); empty when there is none.
QString OgrenciFotoHerUzanti(const QString& tc);
// The identity cards' photo: the TC number's ".jpg" file when it exists; otherwise empty.
QString OgrenciFotoJpg(const QString& tc);

} // namespace nuvri
