// The carry-over run behind "AKTAR": the checks before anything is written (write right, the
// current year refused as its own source, the source file, the user's confirmation), then
// each ticked base step and the student step, each in one transaction of the current year
// database, and the closing message.
//
// A failing step is rolled back, so its tables stay as they were; the user is told which
// step failed and why and chooses to go on (Yes) or to stop (No, the window then closes).
// The closing message says the run was complete only when every ticked step succeeded;
// otherwise it names the steps that failed and those never reached.
//
// The run shows its progress (the window's bar, an UzunIslem of the window) and the user may
// stop it: the step at hand rolls back as a failed one does, the later ones are not run, the
// steps done before stay, and the closing message names the steps not carried over.
#pragma once

#include "imports/pastyear/OgrenciAktarimi.h"
#include "imports/pastyear/TemelBilgiAktarimi.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace nuvri::gecmisyil {

struct GecmisYilAktarimIstegi {
    QString kaynakOkulNo;
    QString kaynakDersYili;
    std::array<bool, kTemelAdimSayisi> temelAdimlar{};  // ticked rows 1 to 13
    OgrenciAktarimSecenekleri ogrenci;                   // its ticked classes also feed step 2

    bool temelAdim(int satir) const { return temelAdimlar[static_cast<std::size_t>(satir - 1)]; }
    bool herhangiBirAdim() const;
};

// What the window shows while the run goes on; every member may be left empty.
struct AktarimGozlemcisi {
    std::function<void()> basliyor;  // confirmed: the steps are about to run
    std::function<void(int satir)> temelAdimBasliyor;
    std::function<void(int satir, bool basarili)> temelAdimBitti;
    std::function<void()> ogrenciAdimiBasliyor;
    std::function<void(bool basarili)> ogrenciAdimiBitti;
    IlerlemeBildirimi ilerleme;
    std::function<void(const QString&)> durum;  // the status line
};

struct GecmisYilAktarimSonucu {
    enum class Durum {
        Baslamadi,   // refused or not confirmed: nothing was written
        Bitti,       // every ticked step was tried
        Durduruldu,  // the user stopped after a failed step: the window closes
        IptalEdildi, // the user stopped the run ("İptal"): the step at hand rolled back
    };
    Durum durum = Durum::Baslamadi;
    // The step at hand when the run was stopped: a base row, or 0 for the student step.
    int iptalEdilenAdim = -1;
    QList<int> yapilanAdimlar;     // base rows written
    QList<int> basarisizAdimlar;   // base rows that failed and were rolled back
    bool ogrenciAdimiYapildi = false;
    bool ogrenciAdimiBasarisiz = false;
    OgrenciAktarimSonucu ogrenciler;
};

// The run. Needs the working context's databases open (VeritabaniAc).
GecmisYilAktarimSonucu GecmisYilVerileriniAktar(const GecmisYilAktarimIstegi& istek,
                                                const AktarimGozlemcisi& gozlemci = {});

// The message of a failed step (title "UYARI", Yes and No, No preselected).
QString AdimHatasiMetni(const QString& rutin, long hataKodu, const QString& aciklama);

}  // namespace nuvri::gecmisyil
