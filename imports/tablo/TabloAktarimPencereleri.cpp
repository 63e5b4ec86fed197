// Registration of the spreadsheet imports.
#include "imports/tablo/TabloAktarimPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "imports/tablo/Frm_Isletme_Kayit_Excel.h"
#include "imports/tablo/Frm_Ogrenci_Kayit_Excel.h"
#include "imports/tablo/exceldenDevamsizlikAl.h"

namespace nuvri {

// Only factories are handed over here: a window is built when its lambda is called, a new object
// on each call, with the given parent. exceldenDevamsizlikAl passes that parent on to QDialog,
// which deletes the window with it.
void TabloAktarimPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_Ogrenci_Kayit_Excel"),
                  [](QWidget* ust) -> QWidget* { return new Frm_Ogrenci_Kayit_Excel(ust); });
    PencereKaydet(QStringLiteral("Frm_Isletme_Kayit_Excel"),
                  [](QWidget* ust) -> QWidget* { return new Frm_Isletme_Kayit_Excel(ust); });
    PencereKaydet(QStringLiteral("exceldenDevamsizlikAl"),
                  [](QWidget* ust) -> QWidget* { return new exceldenDevamsizlikAl(ust); });
}

} // namespace nuvri
