// The program's number and date formats.
#pragma once

namespace nuvri::ui {

// Turkish formats (decimal ",", thousands ".", dates "dd.MM.yyyy") for this process only;
// the machine's and the desktop's own settings stay as they are.
void setTurkishLocale();

}  // namespace nuvri::ui
