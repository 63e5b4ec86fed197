// Nuvri: the program a vocational school uses to run its students' workplace training.
#include "attendance/DevamsizlikPencereleri.h"
#include "coordination/duty/GorevPencereleri.h"
#include "core/startup/CekirdekPencereleri.h"
#include "core/startup/frmSplash.h"
#include "insurance/monthtools/SigortaAyAraclari.h"
#include "insurance/statustools/SgkDurumAraclari.h"
#include "messaging/MesajPencereleri.h"
#include "settings/banks/BankaPencereleri.h"
#include "settings/definitions/TanimPencereleri.h"
#include "settings/school/OkulAyarPencereleri.h"
#include "settings/teachers/OgretmenPencereleri.h"
#include "settings/workplaces/IsletmePencereleri.h"
#include "students/OgrenciPencereleri.h"

#include <QApplication>

namespace {

// Every part of the program offers its windows to the main menu here, in building order.
// A menu item whose window nobody registered is shown, but cannot be used.
void pencereleriKaydet()
{
    nuvri::CekirdekPencereleriniKaydet();
    nuvri::OkulAyarPencereleriniKaydet();
    nuvri::TanimPencereleriniKaydet();
    nuvri::IsletmePencereleriniKaydet();
    nuvri::BankaPencereleriniKaydet();
    nuvri::OgretmenPencereleriniKaydet();
    nuvri::SigortaAyAraclariniKaydet();
    nuvri::SgkDurumAraclariniKaydet();
    nuvri::OgrenciPencereleriniKaydet();
    nuvri::MesajPencereleriniKaydet();
    nuvri::DevamsizlikPencereleriniKaydet();
    nuvri::GorevPencereleriniKaydet();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvri"));
    QApplication::setApplicationVersion(QStringLiteral(NUVRI_VERSION));
    pencereleriKaydet();
    return nuvri::ProgramiBaslat(QApplication::arguments());
}
