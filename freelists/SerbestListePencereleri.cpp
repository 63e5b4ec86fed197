/*
 * Registers one window factory per subject under its window name. The lambda captures a pointer to
 * a static description, which therefore still exists when the factory runs later.
 */
#include "freelists/SerbestListePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "freelists/Form_Serbest_Listeleme.h"

namespace nuvri {

void SerbestListePencereleriniKaydet()
{
    using freelists::SerbestListeKonusu;
    for (const SerbestListeKonusu* konu :
         {&SerbestListeKonusu::ogrenci(), &SerbestListeKonusu::ogretmen(), &SerbestListeKonusu::isletme()}) {
        PencereKaydet(konu->pencereAdi, [konu](QWidget* ust) {
            return new freelists::Form_Serbest_Listeleme(*konu, ust);
        });
    }
}

}  // namespace nuvri
