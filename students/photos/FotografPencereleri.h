// Registration of the photo windows with the main menu's dispatcher.
#pragma once

namespace nuvri {

// Photo scanning (students, teachers), photo sheets (students, teachers), the introduction
// card with photo and the interns' identity card.
void FotografPencereleriniKaydet();

}  // namespace nuvri
