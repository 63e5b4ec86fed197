// Renaming and deleting a workplace. The name is the workplace's key and is copied into the
// students, the stored distribution counts, the tracked forms and the coordinator duty rows;
// both operations carry the change into all of them in one transaction. Insurance rows,
// previous-workplace rows and state-contribution rows keep the name they were written with.
#pragma once

#include <QString>

namespace nuvri {

// The longest workplace name: the width of K_Adi in the open year database. Workplaces also
// arrive with such names from the student record and the imports.
int IsletmeAdiSiniri();
// False, after telling the user the limit, when the name is longer than IsletmeAdiSiniri();
// `sonuc` ends the message ("Yeni kayıt eklenmedi.").
bool IsletmeAdiSigiyorMu(const QString& ad, const QString& sonuc);

// The rename cascade from `eskiAd` to `yeniAd` (already cleaned): checks the write right, that
// the new name fits K_Adi and every column whose rows of the workplace it must rewrite, and
// that no other workplace has it, then rewrites every table in one transaction. The user is
// told why a rename was refused (naming a column too narrow) or failed; true when it happened
// (also when the names are equal, which changes nothing). A name is never cut.
bool IsletmeAdiDegistir(const QString& eskiAd, const QString& yeniAd);

enum class AdDegistirmeSonucu { Degisti, YetkiYok, AdBos, Reddedildi, Vazgecildi, Hata };

// "&Tamam" of the rename panel for the workplace on screen: the new-name box is trimmed and
// cleaned, checked, confirmed by the user and carried out. `yeniAd` receives the cleaned name.
AdDegistirmeSonucu IsletmeAdiDegistirTamam(const QString& eskiAd, const QString& yeniAdKutusu, QString* yeniAd);

// The delete of the workplace on screen (IsletmeSil), with its questions: a workplace in the
// institution's contribution payroll is deleted only after an extra question, one with a
// student contribution row of this year not at all. True when it was deleted.
bool IsletmeSil(const QString& ad);

}  // namespace nuvri
