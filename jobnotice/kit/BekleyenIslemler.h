// Work on kit files that could not be done now and waits for the next start of the program:
// replacing a kit file that was in use, deleting an archive or a folder that could not be
// removed. The list is the file "bekleyen_islemler.json" in the kit root; the program runs it
// once at its start, before anything of the kit runs. Only paths inside the kit root or the
// temporary folder are acted on; an entry that fails again stays for the start after.
#pragma once

#include "jobnotice/kit/KitOrtami.h"

#include <QString>

namespace nuvri::sigortakiti {

enum class BekleyenTur {
    Degistir,   // move `yol` (the ".new" copy) over `hedef`
    DosyaSil,   // delete the file `yol`
    KlasorSil,  // delete the folder `yol` with its content
};

// Adds an entry; false when the list cannot be written.
bool BekleyenIslemEkle(const KitOrtami& ortam, BekleyenTur tur, const QString& yol, const QString& hedef = {});

// Runs the list; each entry done is logged and dropped. The number of entries done.
int BekleyenIslemleriCalistir(const KitOrtami& ortam);

// The list's file.
QString BekleyenIslemDosyasi(const KitOrtami& ortam);

}  // namespace nuvri::sigortakiti
