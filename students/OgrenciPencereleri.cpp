// Registration of the student windows.
#include "students/OgrenciPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "students/bulk/Frm_OgrenciArama.h"
#include "students/bulk/Frm_OgrenciTopluBilgiAtama.h"
#include "students/bulk/Frm_Toplu_Ogrenci_Iptali.h"
#include "students/bulk/Frm_ogrencibilgi_kontrol.h"
#include "students/bulk/Ogr_Numara_AdSoyad_Degistir.h"
#include "students/bulk/frm_NakilGelenGiden.h"
#include "students/bulk/ogrenci_toplu_altbolum_isleme.h"
#include "students/bulk/toplu_bilgi_duzenleme.h"
#include "students/picker/ogrenci_Listesi_Formu.h"
#include "students/records/ogrenci_bilgi_kayit.h"

namespace nuvri {

// Registers each student window under a name, together with a small function that creates it. A
// window is built only when its function is called, so registering costs no window and reads no
// data. The names are plain strings which the compiler does not compare with the classes, so a
// renamed class keeps its old name here until the string is changed as well.
void OgrenciPencereleriniKaydet()
{
    // The function captures nothing and can be called repeatedly; each call makes a new window
    // with `ust` as its Qt parent, which deletes the window with itself if it still exists then.
    PencereKaydet(QStringLiteral("ogrenci_bilgi_kayit"), [](QWidget* ust) { return new ogrenci_bilgi_kayit(ust); });
    PencereKaydet(QStringLiteral("ogrenci_Listesi_Formu"),
                  [](QWidget* ust) { return new ogrenci_Listesi_Formu(ust); });
    // A class and a name of its own, so the two pickers can be registered side by side.
    PencereKaydet(QStringLiteral("ogrenci_Listesi_Formu_yedek"),
                  [](QWidget* ust) { return new ogrenci_Listesi_Formu_yedek(ust); });
    PencereKaydet(QStringLiteral("Ogr_Numara_AdSoyad_Degistir"),
                  [](QWidget* ust) { return new Ogr_Numara_AdSoyad_Degistir(ust); });
    PencereKaydet(QStringLiteral("Frm_Toplu_Ogrenci_Iptali"),
                  [](QWidget* ust) { return new Frm_Toplu_Ogrenci_Iptali(ust); });
    PencereKaydet(QStringLiteral("Frm_OgrenciTopluBilgiAtama"),
                  [](QWidget* ust) { return new Frm_OgrenciTopluBilgiAtama(ust); });
    PencereKaydet(QStringLiteral("ogrenci_toplu_altbolum_isleme"),
                  [](QWidget* ust) { return new ogrenci_toplu_altbolum_isleme(ust); });
    PencereKaydet(QStringLiteral("toplu_bilgi_duzenleme"), [](QWidget* ust) { return new toplu_bilgi_duzenleme(ust); });
    PencereKaydet(QStringLiteral("Frm_ogrencibilgi_kontrol"),
                  [](QWidget* ust) { return new Frm_ogrencibilgi_kontrol(ust); });
    PencereKaydet(QStringLiteral("Frm_OgrenciArama"), [](QWidget* ust) { return new Frm_OgrenciArama(ust); });
    PencereKaydet(QStringLiteral("frm_NakilGelenGiden"), [](QWidget* ust) { return new frm_NakilGelenGiden(ust); });
}

}  // namespace nuvri
