/*
 * Hands over two callbacks: the label writer as a plain function, the question inside a lambda
 * that discards any result.
 */
#include "maintenance/surum/SurumKaydi.h"

#include "core/startup/MenuCalistir.h"
#include "maintenance/surum/GuncellemeSorusu.h"
#include "maintenance/surum/SurumDenetimi.h"

namespace nuvri {

void SurumIslemleriniKaydet()
{
    VersiyonEtiketiYazKaydet(surum::VersiyonEtiketiYaz);
    GuncellemeSorusuKaydet([] { surum::GuncellemeSorusu(); });
}

}  // namespace nuvri
