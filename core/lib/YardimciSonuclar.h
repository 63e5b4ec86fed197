// Single results that shared helpers and pickers leave for their callers, who read them
// right after the call. Each member holds the result of the last call of its writer.
#pragma once

#include <QString>

namespace nuvri {

struct YardimciSonuclar {
    QString gOgrIseGirisTarihi;       // "dd.mm.yyyy" of the student last looked up; "" for none
    QString gOgrIstenCikisTarihi;     // "dd.mm.yyyy"; "" for none
    QString gIsletmeGunDetayi;        // 7 characters Monday..Sunday; "0000000" for an unknown code
    QString gSecilenKlasor;           // folder chosen in a folder picker
    bool gBeklemeSuresiDoldu = false;  // the web windows' wait timer ran out
};

YardimciSonuclar& yardimciSonuclar();

}  // namespace nuvri
