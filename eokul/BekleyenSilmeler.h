// Files and folders that could not be deleted now (a downloaded archive still held open) wait
// for the next start of the program: the list "bekleyen_silmeler.json" beside the update log,
// run once at the start before anything of the transfer program runs. Only paths inside the
// temporary folder of the downloads are acted on; one that fails again stays.
#pragma once

#include "eokul/AktarimOrtami.h"

namespace nuvri::eokul {

QString BekleyenSilmeDosyasi(const AktarimOrtami& ortam);

// Adds the path; false when it lies elsewhere or the list cannot be written.
bool YenidenBaslatmadaSil(const AktarimOrtami& ortam, const QString& yol);

// Deletes what the list names; the number of entries done.
int BekleyenSilmeleriCalistir(const AktarimOrtami& ortam);

}  // namespace nuvri::eokul
