// The photo folders of the chosen school and year, and the copies of photos kept in the
// folder layouts of earlier versions into them.
#pragma once

#include <QString>

namespace nuvri {

// <root>/Data/ResimEOkul/<school>/<year>/ (not kept in the context: the e-Okul transfer builds it too).
QString EOkulResimYolu();

// <root>/Data/ResimOgrenci/<school>/<year>/: the student photo folder of a school and year.
QString OgrenciResimYolu(const QString& okulNo, const QString& dersYili);

// Creates the e-Okul, student and teacher photo folders that are missing (setting
// gOgrenciResimYolu and gOgretmenResimYolu) and, for a folder that was new, copies the photos
// of the older layout into it. Needs the context's year database open. Failures are skipped
// photo by photo; the old files stay.
void ResimKlasorleriniHazirla();

// The three copies, for a folder each; the number of photos copied.
int EOkulResimleriniTasi(const QString& eskiKlasor, const QString& yeniKlasor);
int OgrenciResimleriniTasi(const QString& eskiKlasor);
int OgretmenResimleriniTasi();

}  // namespace nuvri
