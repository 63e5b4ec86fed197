// The program's number and date formats, and Turkish for Qt's own dialogs and menus.
#pragma once

namespace nuvri::ui {

// Turkish formats (decimal ",", thousands ".", dates "dd.MM.yyyy") for this process only;
// the machine's and the desktop's own settings stay as they are.
void setTurkishLocale();

// Qt's own texts (the buttons of message boxes, file and print dialogs, the context menus of
// text boxes) in Turkish, from the translations the system ships. False when they are not
// installed; the texts then stay in English. Calling it again changes nothing.
bool installQtTranslations();

}  // namespace nuvri::ui
