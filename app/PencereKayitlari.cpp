#include "app/PencereKayitlari.h"

#include "core/startup/CekirdekPencereleri.h"
#include "insurance/monthtools/SigortaAyAraclari.h"
#include "insurance/statustools/SgkDurumAraclari.h"
#include "settings/banks/BankaPencereleri.h"
#include "settings/definitions/TanimPencereleri.h"
#include "settings/school/OkulAyarPencereleri.h"
#include "settings/teachers/OgretmenPencereleri.h"
#include "settings/workplaces/IsletmePencereleri.h"

namespace nuvri {

void TumPencereleriKaydet()
{
    CekirdekPencereleriniKaydet();
    OkulAyarPencereleriniKaydet();
    TanimPencereleriniKaydet();
    IsletmePencereleriniKaydet();
    BankaPencereleriniKaydet();
    OgretmenPencereleriniKaydet();
    SigortaAyAraclariniKaydet();
    SgkDurumAraclariniKaydet();
}

}  // namespace nuvri
