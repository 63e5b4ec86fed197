// Registration of the attendance windows.
#include "attendance/DevamsizlikPencereleri.h"

#include "attendance/entry/DevamsizlikGirisi.h"
#include "attendance/entry/Frm_TopluDevamsizlikIsleme.h"
#include "attendance/entry/frmOgrenciDevamsizlikIsleme.h"
#include "attendance/forms/devamsizlik_bildirme_formu.h"
#include "attendance/lists/IzinDilekceleri.h"
#include "attendance/lists/KayitDilekcesi.h"
#include "attendance/lists/Lst_SinifDevamsiz.h"
#include "attendance/lists/devamsizlik_bildirme_formu1.h"
#include "attendance/lists/devamsizlik_bildirme_formu1_toplu.h"
#include "attendance/lists/devamsizlik_defteri.h"
#include "attendance/lists/ogrenci_listesi_gunler.h"
#include "attendance/lists/izin_dilekcesi.h"
#include "attendance/lists/mazeret_izin_dilekcesi.h"
#include "attendance/lists/ogretmen_ogrenci_devamsizlik.h"
#include "core/startup/PencereKaydi.h"

#include <memory>

namespace nuvri {

// Gives PencereKaydet a name and a factory for each of the fourteen attendance windows. A factory
// takes the parent widget and returns a new window, so the constructors run when a factory is
// called, not while this function builds the list. The outer lambdas capture nothing, so they stay
// valid after this function has returned.
void DevamsizlikPencereleriniKaydet()
{
    // The name is a plain string beside the class, not derived from it: renaming the class leaves
    // the key as it was, and the two are kept alike by hand.
    PencereKaydet(QStringLiteral("DevamsizlikGirisi"), [](QWidget* ust) { return new DevamsizlikGirisi(ust); });
    PencereKaydet(QStringLiteral("Frm_TopluDevamsizlikIsleme"),
                  [](QWidget* ust) { return new Frm_TopluDevamsizlikIsleme(ust); });
    PencereKaydet(QStringLiteral("frmOgrenciDevamsizlikIsleme"),
                  [](QWidget* ust) { return new frmOgrenciDevamsizlikIsleme(ust); });
    PencereKaydet(QStringLiteral("devamsizlik_bildirme_formu"),
                  [](QWidget* ust) { return new devamsizlik_bildirme_formu(ust); });
    PencereKaydet(QStringLiteral("mazeret_izin_dilekcesi"),
                  [](QWidget* ust) { return new mazeret_izin_dilekcesi(ust); });
    PencereKaydet(QStringLiteral("izin_dilekcesi"), [](QWidget* ust) { return new izin_dilekcesi(ust); });
    PencereKaydet(QStringLiteral("Lst_SinifDevamsiz"), [](QWidget* ust) { return new Lst_SinifDevamsiz(ust); });
    PencereKaydet(QStringLiteral("devamsizlik_defteri"), [](QWidget* ust) { return new devamsizlik_defteri(ust); });
    // The key differs from devamsizlik_bildirme_formu above only by its final 1, but it builds
    // another class; the _toplu key below is a third one.
    PencereKaydet(QStringLiteral("devamsizlik_bildirme_formu1"),
                  [](QWidget* ust) { return new devamsizlik_bildirme_formu1(ust); });
    PencereKaydet(QStringLiteral("devamsizlik_bildirme_formu1_toplu"),
                  [](QWidget* ust) { return new devamsizlik_bildirme_formu1_toplu(ust); });
    PencereKaydet(QStringLiteral("ogretmen_ogrenci_devamsizlik"),
                  [](QWidget* ust) { return new ogretmen_ogrenci_devamsizlik(ust); });
    PencereKaydet(QStringLiteral("ogrenci_listesi_gunler"),
                  [](QWidget* ust) { return new ogrenci_listesi_gunler(ust); });
    // KayitDilekcesi is one window class serving two petitions. The key and the window's first
    // argument both come from raporAdi(), so they cannot drift apart. The inner lambda makes the
    // report from the inputs it is given and passes ownership on through the unique_ptr.
    PencereKaydet(Act_Ogrenci_MazeretDilekcesi_OgrBaz::raporAdi(), [](QWidget* ust) {
        return new KayitDilekcesi(
            Act_Ogrenci_MazeretDilekcesi_OgrBaz::raporAdi(), MazeretDilekcesiDisaAktarmaAdi(),
            [](const KayitDilekceGirdileri& g) { return std::make_unique<Act_Ogrenci_MazeretDilekcesi_OgrBaz>(g); },
            ust);
    });
    // The same window with another report class, export name and key; a change to KayitDilekcesi
    // therefore touches both registrations.
    PencereKaydet(Act_Ogrenci_IzinDilekcesi_Baz::raporAdi(), [](QWidget* ust) {
        return new KayitDilekcesi(
            Act_Ogrenci_IzinDilekcesi_Baz::raporAdi(), IzinDilekcesiDisaAktarmaAdi(),
            [](const KayitDilekceGirdileri& g) { return std::make_unique<Act_Ogrenci_IzinDilekcesi_Baz>(g); },
            ust);
    });
}

}  // namespace nuvri
