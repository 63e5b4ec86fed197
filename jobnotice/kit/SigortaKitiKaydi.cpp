/*
 * Builds the description of the setup package and registers the callbacks through which the rest
 * of the program reaches the kit. The callbacks create their objects when they are called, not at
 * registration, so no kit object is shared between two calls.
 */
#include "jobnotice/kit/SigortaKitiKaydi.h"

#include "core/lib/ImzaliIndirme.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/frmSplash.h"
#include "jobnotice/bulk/Frm_IseGirisCikisXML.h"
#include "jobnotice/kit/BekleyenIslemler.h"
#include "jobnotice/kit/FrmTarayiciSecim.h"
#include "jobnotice/kit/SigortaAktarim.h"

namespace nuvri {

KurulumPaketi SigortaKurulumPaketi()
{
    KurulumPaketi p;
    p.ilkMesaj = QStringLiteral("Sigorta aktarım kurulum dosyası indirilecek. Lütfen bekleyiniz...");
    p.beklemeMetni = QStringLiteral("Sigorta aktarım kurulumu indiriliyor. Lütfen bekleyiniz...");
    p.arsivAdi = QStringLiteral("Pelvanor_Setup.zip");
    p.cikarmaKlasoru = QStringLiteral("SigortaSetupExtract");
    p.kurulumProgrami = QStringLiteral("Pelvanor_Setup.exe");
    p.bitisMesaji = QStringLiteral("Sigorta aktarım kurulumu tamamlandı.");
    p.eksikKurulumMesaji = QStringLiteral("Pelvanor_Setup.exe bulunamadı! Klasörü açıyorum.");
    const QString sunucu = KlasorAdresi(UreticiAyari(sigortakiti::SunucuAyari()));
    // Without a configured server the address stays empty instead of becoming the bare archive
    // name. The name is appended without a separator, so the slash has to come from KlasorAdresi.
    p.adres = sunucu.isEmpty() ? QString() : sunucu + p.arsivAdi;
    p.adresAyari = sigortakiti::SunucuAyari();
    return p;
}

void SigortaKitiniKaydet()
{
    SigortaProgramiHazirlaKaydet([](bool mesajGoster) {
        sigortakiti::SigortaAktarim aktarim(sigortakiti::VarsayilanKitOrtami(), sigortakiti::Yol::Menu);
        return aktarim.SigortaProgramiHazirla(mesajGoster);
    });
    TarayiciSecimiKaydet([] {
        // The choice is a shared value: cleared first, so that a click handler that sets nothing
        // returns an empty choice and not the previous one.
        gTarayiciSecimi().clear();
        FrmTarayiciSecim pencere;
        pencere.cmdModern_Click();
        return gTarayiciSecimi();
    });
    PencereKaydet(QStringLiteral("FrmTarayiciSecim"), [](QWidget* ust) { return new FrmTarayiciSecim(ust); });
    // Built at each click, so the server setting is read then.
    KurulumDugmesiKaydet(QStringLiteral("btn_sigortakur"), [] { KurulumPaketiniIndirKur(SigortaKurulumPaketi()); });
    AcilisIsiKaydet(QStringLiteral("SigortaKitiBekleyenIslemler"),
                    [] { sigortakiti::BekleyenIslemleriCalistir(sigortakiti::VarsayilanKitOrtami()); });
}

}  // namespace nuvri
