// The rebuild of a school year's monthly insurance rows: every student's unlocked months run
// through the insurance-day engine again, from the attendance the program keeps today.
// Locked months keep their stored rows.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri {

struct SgkYenilemeSonucu {
    bool yapildi = false;      // false: refused or declined, nothing changed
    int ogrenciSayisi = 0;     // students whose months were stored
    int aySayisi = 0;          // unlocked months recomputed per student
    QStringList hatalar;       // students left as they were, with the reason
};

// The question asked before the rebuild: what it changes and what it keeps.
QString SgkYenilemeSorusu();

// After the write right and the user's Yes: every student of OgrenciBilgisi, each unlocked
// month of the school year through OgrenciAyiniHesapla, all of one student's months in one
// transaction (a failing month leaves that student's year as it was). The working month is
// the same afterwards. `basliyor` runs after the Yes, right before the long work.
SgkYenilemeSonucu SgkSatirlariniMotorlaYenile(bool yazmaHakki,
                                             const std::function<void()>& basliyor = {});

} // namespace nuvri
