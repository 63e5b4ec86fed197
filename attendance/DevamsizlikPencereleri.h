// Registration of the attendance windows with the main menu's dispatcher.
#pragma once

namespace nuvri {

// The entry windows: by teacher and workplace (menu item 15), in bulk by class (item 128), and
// one student's school year, which the student record window opens; the attendance
// notification form (Form 10, menu item 48).
void DevamsizlikPencereleriniKaydet();

}  // namespace nuvri
