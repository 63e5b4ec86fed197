// The fixed SGK code lists of the monthly declaration and the job notifications: the texts of
// the classes' insurance branches, the job exit reasons and the missing-day reasons. Every list
// entry begins with its two-digit code and "-", so that the code is the first two characters of
// the chosen text.
#pragma once

#include <QString>
#include <QStringList>

namespace nuvri {

// "7-Cirak" for 7, "19-Stajyer" for 19, "37-Tamamlayıcı Eğitim" for any other branch.
QString SigortaKoluMetni(int sigortaKolu);
// Whether a class of that branch text belongs to the apprentice types 07 and 42 (its text
// begins with "7"); any other belongs to the types 49, 50, 22 and 43.
bool CirakKoluMu(const QString& sigortaKoluMetni);

// The exit-reason list: the empty entry at position 0, then "01-…" to "22-…", so that
// position n holds code n.
const QStringList& IstenCikisNedenleri();
// The missing-day reasons offered: the empty entry, then the 20 reasons ("02" and "14" are
// not offered).
const QStringList& EksikGunNedenleri();
// The first entry of the list whose first two characters are the code; empty text when the
// code is blank or no entry has it.
QString KodluGiris(const QStringList& liste, const QString& kod);

// The default exit reason: position 5 ("05-Belirli iş süresinin sona ermesi") unless the
// monthly declaration left another position (0 to 22) in istencikis.ini of the program folder.
int VarsayilanCikisNedeniSirasi(const QString& programYolu);

}  // namespace nuvri
