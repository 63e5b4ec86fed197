/*
 * Adds the users and rights window to the registry, as a factory that receives its owner.
 */
#include "core/startup/CekirdekPencereleri.h"

#include "core/startup/Form_Kullanici1.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

void CekirdekPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Form_Kullanici1"), [](QWidget* sahip) { return new Form_Kullanici1(sahip); });
}

}  // namespace nuvri
