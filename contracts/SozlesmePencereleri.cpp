// Registration of the contract and internship document windows.
#include "contracts/SozlesmePencereleri.h"

#include "contracts/approval/Frm_StajOnayiVeliIsletme.h"
#include "contracts/contract/sozlesme.h"
#include "contracts/healthtourism/ogrenci_tip_sozlesme.h"
#include "contracts/internship/Frm_OgrenciStajGunleri.h"
#include "contracts/internship/StajBelgePenceresi.h"
#include "contracts/termination/frmSozlesmeFesihTutanagi.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

void SozlesmePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("sozlesme"), [](QWidget* ust) { return new sozlesme(ust); });

    // The internship letter, check and evaluation family, and the internship days.
    for (const StajBelgesi belge : {StajBelgesi::Mektup, StajBelgesi::Kontrol,
                                    StajBelgesi::Degerlendirme, StajBelgesi::StajSonu})
        PencereKaydet(StajBelgesiBilgisi(belge).pencereAdi,
                      [belge](QWidget* ust) { return new StajBelgePenceresi(belge, ust); });
    PencereKaydet(QStringLiteral("Frm_OgrenciStajGunleri"),
                  [](QWidget* ust) { return new Frm_OgrenciStajGunleri(ust); });

    // The contract termination minutes.
    PencereKaydet(QStringLiteral("frmSozlesmeFesihTutanagi"),
                  [](QWidget* ust) { return new frmSozlesmeFesihTutanagi(ust); });

    // The parent and workplace approval documents.
    PencereKaydet(QStringLiteral("Frm_StajOnayiVeliIsletme"),
                  [](QWidget* ust) { return new Frm_StajOnayiVeliIsletme(ust); });

    // The tourism and health training contracts.
    PencereKaydet(QStringLiteral("ogrenci_tip_sozlesme"),
                  [](QWidget* ust) { return new ogrenci_tip_sozlesme(ust); });
}

} // namespace nuvri
