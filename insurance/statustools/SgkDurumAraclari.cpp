// Registration of the status tools' windows.
#include "insurance/statustools/SgkDurumAraclari.h"

#include "core/startup/PencereKaydi.h"
#include "insurance/statustools/ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi.h"
#include "insurance/statustools/sigortaliste_toplu.h"
#include "insurance/statustools/toplu_ogrenciyukumluluk.h"

namespace nuvri {

// Stores a creation function under each window's name; no window is built here. Each call of such
// a function makes a new window with the given parent. The name is the key, so a changed text must
// also change wherever the window is asked for.
void SgkDurumAraclariniKaydet()
{
    PencereKaydet(QStringLiteral("sigortaliste_toplu"), [](QWidget* ust) { return new sigortaliste_toplu(ust); });
    PencereKaydet(QStringLiteral("toplu_ogrenciyukumluluk"),
                  [](QWidget* ust) { return new toplu_ogrenciyukumluluk(ust); });
    PencereKaydet(QStringLiteral("ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi"),
                  [](QWidget* ust) { return new ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi(ust); });
}

} // namespace nuvri
