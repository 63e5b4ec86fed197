// The month tools around the insurance-day engine, offered to the main menu's dispatcher:
// the month check, the cancellation of students' monthly rows and the rebuild of the year's
// rows.
#pragma once

namespace nuvri {

void SigortaAyAraclariniKaydet();

} // namespace nuvri
