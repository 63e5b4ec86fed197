/*
 * Registers the three teacher import windows under their names, each with a function that builds
 * the window for a given parent when it is called.
 */
#include "imports/ogretmen/OgretmenAktarimPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "imports/ogretmen/Frm_DevamdanOgretmenAl.h"
#include "imports/ogretmen/Frm_Lorvek_Ogretmen_Al.h"
#include "imports/ogretmen/Frm_Lorvek_Program_Al.h"

namespace nuvri {

void OgretmenAktarimPencereleriniKaydet()
{
    // The lambdas capture nothing, so they stay valid after this function returns.
    PencereKaydet(QStringLiteral("Frm_Lorvek_Program_Al"),
                  [](QWidget* ust) -> QWidget* { return new Frm_Lorvek_Program_Al(ust); });
    PencereKaydet(QStringLiteral("Frm_Lorvek_Ogretmen_Al"),
                  [](QWidget* ust) -> QWidget* { return new Frm_Lorvek_Ogretmen_Al(ust); });
    PencereKaydet(QStringLiteral("Frm_DevamdanOgretmenAl"),
                  [](QWidget* ust) -> QWidget* { return new Frm_DevamdanOgretmenAl(ust); });
}

} // namespace nuvri
