// Offers the duty chart and list windows to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Form 11, the coordinator duty chart, the charts with student detail, the teachers sent to
// workplaces (one window per duty model; the menu chooses), the follow-up and signature
// charts and the list by district.
void CizelgePencereleriniKaydet();

}  // namespace nuvri
