/*
 * Fills the registry from which the main menu opens windows by calling one registration function
 * per part of the program. The main function calls it after the QApplication exists and before
 * ProgramiBaslat, so the windows are registered by the time the program starts; the
 * --cevrimici-sifre path returns earlier and registers nothing. The calls take no arguments and no
 * result is looked at here, so a forgotten part does not stop the start: it shows later, as a menu
 * item that cannot be used. A new part needs both its header among the includes and its call in
 * the list.
 */
#include "app/PencereKayitlari.h"

#include "attendance/DevamsizlikPencereleri.h"
#include "contracts/SozlesmePencereleri.h"
#include "coordination/duty/GorevPencereleri.h"
#include "coordination/dutyforms/GorevFormuPencereleri.h"
#include "core/startup/CekirdekPencereleri.h"
#include "imports/pastyear/GecmisYilPencereleri.h"
#include "imports/aciklise/AcikLisePencereleri.h"
#include "imports/tablo/TabloAktarimPencereleri.h"
#include "insurance/declaration/BeyannamePencereleri.h"
#include "insurance/monthtools/SigortaAyAraclari.h"
#include "insurance/statustools/SgkDurumAraclari.h"
#include "jobnotice/bulk/IseGirisCikisPencereleri.h"
#include "jobnotice/kit/SigortaKitiKaydi.h"
#include "jobnotice/eskisecim/SecimVeYuklemePencereleri.h"
#include "maintenance/YedekPencereleri.h"
#include "maintenance/BakimPencereleri.h"
#include "messaging/MesajPencereleri.h"
#include "payroll/contribution/KatkiPencereleri.h"
#include "settings/banks/BankaPencereleri.h"
#include "settings/definitions/TanimPencereleri.h"
#include "settings/school/OkulAyarPencereleri.h"
#include "settings/teachers/OgretmenPencereleri.h"
#include "settings/workplaces/IsletmePencereleri.h"
#include "students/OgrenciPencereleri.h"
#include "students/documents/OgrenciBelgePencereleri.h"
#include "students/grades/PuanPencereleri.h"
#include "students/lists/OgrenciListePencereleri.h"
#include "students/statistics/IstatistikPencereleri.h"
#include "workplaces/IsGuvenligiPencereleri.h"
#include "workplaces/IsletmeFormPencereleri.h"
#include "workplaces/IsletmeBelgePencereleri.h"
#include "freelists/SerbestListePencereleri.h"
#include "workplaces/lists/IsletmeListePencereleri.h"
#include "payroll/edeclaration/TopluBeyannamePencereleri.h"
#include "imports/morvu/MorvuPencereleri.h"
#include "students/photos/FotografPencereleri.h"
#include "eokul/EOkulPencereleri.h"
#include "imports/ogretmen/OgretmenAktarimPencereleri.h"
#include "imports/digerprogram/DigerProgramPencereleri.h"
#include "eokul/aktarim/EOkulAktarimPencereleri.h"
#include "imports/aciklise/MaolPencereleri.h"
#include "maintenance/surum/SurumKaydi.h"
#include "maintenance/cevrimici/CevrimiciYedekPencereleri.h"
#include "jobnotice/eski/EskiBildirimPencereleri.h"
#include "eokul/lise/LisePencereleri.h"
#include "eokul/program/EOkulProgramPencereleri.h"

namespace nuvri {

// One line per part of the program, in building order; each registration on its own line
// keeps parallel additions apart.
void TumPencereleriKaydet()
{
    // The calls run from top to bottom, one part finished before the next begins. Leaving one out
    // still compiles, since nothing else here refers to it.
    CekirdekPencereleriniKaydet();
    OkulAyarPencereleriniKaydet();
    TanimPencereleriniKaydet();
    IsletmePencereleriniKaydet();
    BankaPencereleriniKaydet();
    OgretmenPencereleriniKaydet();
    SigortaAyAraclariniKaydet();
    SgkDurumAraclariniKaydet();
    OgrenciPencereleriniKaydet();
    OgrenciBelgePencereleriniKaydet();
    OgrenciListePencereleriniKaydet();
    MesajPencereleriniKaydet();
    // An example of what such a call does: it hands over fourteen names, each with a function that
    // builds the window, and constructs no window itself.
    DevamsizlikPencereleriniKaydet();
    BeyannamePencereleriniKaydet();
    IseGirisCikisPencereleriniKaydet();
    SigortaKitiniKaydet();
    SecimVeYuklemePencereleriniKaydet();
    GorevPencereleriniKaydet();
    GorevFormuPencereleriniKaydet();
    // The name does not follow the header's as most of the others do: the matching include is
    // payroll/contribution/KatkiPencereleri.h.
    DevletKatkisiPencereleriniKaydet();
    SozlesmePencereleriniKaydet();
    GecmisYilPencereleriniKaydet();
    IsGuvenligiPencereleriniKaydet();
    YedekPencereleriniKaydet();
    BakimPencereleriniKaydet();
    PuanPencereleriniKaydet();
    AcikLisePencereleriniKaydet();
    IsletmeFormPencereleriniKaydet();
    TabloAktarimPencereleriniKaydet();
    SerbestListePencereleriniKaydet();
    IsletmeListePencereleriniKaydet();
    IsletmeBelgePencereleriniKaydet();
    TopluBeyannamePencereleriniKaydet();
    MorvuPencereleriniKaydet();
    IstatistikPencereleriniKaydet();
    FotografPencereleriniKaydet();
    EOkulPencereleriniKaydet();
    OgretmenAktarimPencereleriniKaydet();
    DigerProgramPencereleriniKaydet();
    EOkulAktarimPencereleriniKaydet();
    MaolPencereleriniKaydet();
    SurumIslemleriniKaydet();
    CevrimiciYedekPencereleriniKaydet();
    EskiBildirimPencereleriniKaydet();
    LisePencereleriniKaydet();
    // This is the last of 46 calls, one for each of the 46 part headers included above. The two
    // counts are a quick check after adding a part.
    EOkulProgramPencereleriniKaydet();
}

}  // namespace nuvri
