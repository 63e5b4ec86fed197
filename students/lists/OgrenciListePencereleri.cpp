// Registration of the student list windows.
#include "students/lists/OgrenciListePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "students/lists/DiziPusulasi.h"
#include "students/lists/GenelListe.h"
#include "students/lists/IsletmeBazListe.h"
#include "students/lists/IsletmeliListe.h"
#include "students/lists/KimlikListesi.h"
#include "students/lists/SinifListesi.h"

namespace nuvri {

// Pairs a text key with a factory lambda for each of six student windows and hands both to
// PencereKaydet. No window is built here: a lambda creates its window with new, under the parent
// it is given, when it is called.
void OgrenciListePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("ogrenci_saglik_karnesi"),
                  [](QWidget* ust) { return new ogrenci_saglik_karnesi(ust); });
    // Here, as for the other five, key and class name are spelled alike; this window's constructor
    // also passes the text to BelgePenceresi.
    PencereKaydet(QStringLiteral("ogrenci_listesi_sinifbaz"),
                  [](QWidget* ust) { return new ogrenci_listesi_sinifbaz(ust); });
    PencereKaydet(QStringLiteral("ogrenci_listesi_detay"),
                  [](QWidget* ust) { return new ogrenci_listesi_detay(ust); });
    PencereKaydet(QStringLiteral("ogrenci_listesi_isletmebaz"),
                  [](QWidget* ust) { return new ogrenci_listesi_isletmebaz(ust); });
    PencereKaydet(QStringLiteral("ogrenci_istatistik_listesi"),
                  [](QWidget* ust) { return new ogrenci_istatistik_listesi(ust); });
    PencereKaydet(QStringLiteral("dizi_pusulasi"),
                  [](QWidget* ust) { return new dizi_pusulasi(ust); });
}

} // namespace nuvri
