// Offers the definition windows to the main menu's dispatcher: fields, branches and districts
// (one window; the dispatcher sets its Tanimlama_Turu), field and branch links, classes and
// workplace training days.
#pragma once

namespace nuvri {

void TanimPencereleriniKaydet();

}  // namespace nuvri
