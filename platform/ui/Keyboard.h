// Keyboard rules that hold in every window of the program.
#pragma once

namespace nuvri::ui {

// Installed once on the application (calling it again changes nothing):
// - Enter (or the keypad's Enter) on a focused push or tool button presses it, whatever the
//   button's default flags;
// - a button's Alt shortcut presses it at once and leaves the focus where it was, so what the
//   user types next goes where the button's action put the cursor (Qt's own handling takes the
//   focus and presses the button a moment later, swallowing the first letters).
void installButtonKeys();

}  // namespace nuvri::ui
