// The rebuild of a school year's monthly insurance rows: every month up to the working month
// runs through the insurance-day engine again for the students who have attendance in it, from
// the attendance the program keeps today. Locked months keep their stored rows.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri {

struct SgkYenilemeSonucu {
    bool yapildi = false;   // false: refused or declined, nothing changed
    int aySayisi = 0;       // months in reach: unlocked, up to the working month
    int yenilenenAy = 0;    // student-months recomputed and stored, every period computed
    int ogrenciSayisi = 0;  // students with a month recomputed and none left as it was
    QStringList hatalar;    // student-months (and months) left as they were, with the reason
    QString durdurulanAy;   // the month at which the clerk stopped the rebuild ("" when he did not)
};

// The question asked before the rebuild: what it changes and what it keeps.
QString SgkYenilemeSorusu();

// After the write right and the user's Yes: every unlocked month of the month table up to the
// working month, in order, each with the engine's settings read once; in each, every student
// of OgrenciBilgisi who has the month's attendance row runs through OgrenciAyiniHesapla (one
// transaction per month, one savepoint per student). A student-month counts as rebuilt only
// when every one of its periods was computed and stored: one whose store failed, that has no
// period, or whose period ended in an engine error (a missing entry date, say) is left as it
// was and listed with the engine's reason. A month the engine cannot compute (its daily wage
// is 0) is named once and left as it was, and so is a month another clerk locked since the
// month table was loaded (its lock is read from the year database inside the month's
// transaction; it counts as locked afterwards). No attendance row is created and no later month
// is touched. The working
// month and its working period are the same afterwards. `basliyor` runs after the Yes, right
// before the long work. The rebuild shows its count (UzunIslem) and the clerk may stop it: the
// months done before stay rebuilt, the month at hand and the later ones are left as they were
// (its transaction is not committed), and `durdurulanAy` names it.
SgkYenilemeSonucu SgkSatirlariniMotorlaYenile(bool yazmaHakki,
                                              const std::function<void()>& basliyor = {});

} // namespace nuvri
