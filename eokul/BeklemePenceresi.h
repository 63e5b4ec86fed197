// The please-wait window of the e-Okul transfer program's installer and starter: a bar of a
// number of steps, its message, the step at a time.
#pragma once

#include <QString>

namespace nuvri::eokul {

void BeklemePenceresiAc(int adim);
void IlerlemeArtir();
// Shows the message, opening the window when it is closed.
void BeklemeMesajiYaz(const QString& metin);
void BeklemePenceresiKapat();
// One step of a wait without end: the bar moves on, back to the start after its last step.
void BeklemeAdimiDondur();

}  // namespace nuvri::eokul
