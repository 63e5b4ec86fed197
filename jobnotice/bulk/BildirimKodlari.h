// The fixed code lists of the job entry and exit notifications: the insurance-branch texts of
// classes, the rule that gives a student its SGK document type, the job exit reasons and the
// missing-day reasons. Every list entry begins with its two-digit code and "-", so that the
// file writers take the code from the first two characters of the chosen text.
#pragma once

#include <QString>
#include <QStringList>

namespace nuvri::isegiris {

// "7-Cirak" for 7, "19-Stajyer" for 19, "37-Tamamlayıcı Eğitim" for any other branch.
QString SigortaKoluMetni(int sigortaKolu);
// Whether a class of that branch text belongs under the box "07-42" (its text begins with
// "7"); any other belongs under "22-43-49-50".
bool CirakKoluMu(const QString& sigortaKoluMetni);

// The SGK document type of a student: with the school's summer-internship switch on "22" for a
// dependant, else "43"; otherwise, in a class of branch 7, "7" or "42"; in any other class "49"
// or "50". `bakmaklaYukumlu` is the student's check_ktr being "1".
QString BelgeTuru(bool yazStaji, int sinifSigortaKolu, bool bakmaklaYukumlu);
// Whether the box "07-42" admits the type ("7", "42"); the other box admits the rest.
bool CirakBelgeTuruMu(const QString& belgeTuru);

// The exit-reason list: the empty entry at position 0, then "01-…" to "22-…", so that
// position n holds code n.
const QStringList& IstenCikisNedenleri();
// The missing-day reasons offered: the empty entry, then the 20 reasons ("02" and "14" are
// not offered).
const QStringList& EksikGunNedenleri();
// The first entry of the list whose first two characters are the code; empty text when the
// code is blank or no entry has it.
QString KodluGiris(const QStringList& liste, const QString& kod);

// The exit reason the window opens on: position 5 ("05-Belirli iş süresinin sona ermesi")
// unless the monthly declaration left another position (0 to 22) in istencikis.ini.
int VarsayilanCikisNedeniSirasi(const QString& programYolu);

}  // namespace nuvri::isegiris
