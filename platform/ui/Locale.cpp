#include "platform/ui/Locale.h"

#include <QLocale>

namespace nuvri::ui {

void setTurkishLocale()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

}  // namespace nuvri::ui
