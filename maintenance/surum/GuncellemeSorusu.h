// The menu bar's "Versiyon Güncelle(INTERNET'ten)": asks, then hands over to the maker's
// updater "update.exe" in the data root and ends the program.
#pragma once

#include <QString>

namespace nuvri::surum {

// The question; on Yes the updater starts (key and program number as its arguments, in the
// data root, in a window of its own, not waited for) and the program ends. True when it was
// started; a missing updater, or one that cannot start, is told.
bool GuncellemeSorusu();

}  // namespace nuvri::surum
