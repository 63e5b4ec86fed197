// What the workplace record window's buttons do with a workplace: each asks what it must ask,
// runs the record's logic (IsletmeKayit, IsletmeAdiDegistir) and shows its outcome to the user.
#pragma once

#include "settings/workplaces/IsletmeAdiDegistir.h"
#include "settings/workplaces/IsletmeKayit.h"

#include <QString>

namespace nuvri {

// "Kayıt": IsletmeKaydiYaz (merged with the row stored now when `anlik` holds the workplace as
// the window showed it), the user told why a save was refused. `satirEklendi` says whether a
// new row was made.
IsletmeKayitSonucu IsletmeKaydet(const IsletmeEkrani& ekran, bool yeniKayit,
                                 bool* satirEklendi = nullptr,
                                 const std::optional<SatirAnligi>& anlik = std::nullopt);

// The rename cascade (IsletmeAdiniDegistir), the user told why it was refused or failed (naming
// a column too narrow); true when it happened (also for equal names).
bool IsletmeAdiDegistir(const QString& eskiAd, const QString& yeniAd);

// "&Tamam" of the rename panel for the workplace on screen (`eskiAd` empty when none is): the
// old name and the new-name box are checked, the rename confirmed by the user and carried out.
// `yeniAd` receives the cleaned name.
AdDegistirmeSonucu IsletmeAdiDegistirTamam(const QString& eskiAd, const QString& yeniAdKutusu, QString* yeniAd);

// The delete of the workplace on screen, with its questions: a workplace in the institution's
// contribution payroll is deleted only after an extra question, one with a student
// contribution row of this year not at all. True when it was deleted.
bool IsletmeSil(const QString& ad);

}  // namespace nuvri
