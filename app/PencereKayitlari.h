// Every window of the program, offered to the main menu's dispatcher in one place, so the
// program and the tests that open every window see the same registry.
#pragma once

namespace nuvri {

// Every part of the program registers its windows here, in building order. A menu item whose
// window nobody registered is shown, but cannot be used.
void TumPencereleriKaydet();

}  // namespace nuvri
