// Registration of the student document windows with the main menu's dispatcher.
#pragma once

namespace nuvri {

// The introduction card (Form 5), the work file cover (Form 7), the work diary and project
// sheets (Form 7/a-1, 7/a) and the daily follow-up form (Form 7/b).
void OgrenciBelgePencereleriniKaydet();

} // namespace nuvri
