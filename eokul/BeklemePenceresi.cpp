/*
 * Keeps the bar's position, its last step and whether it is open in one shared record, and passes
 * each change on to the dialog layer. Opening sets the number of steps that the later calls count
 * against, so it comes first.
 */
#include "eokul/BeklemePenceresi.h"

#include "platform/ui/Dialogs.h"

namespace nuvri::eokul {

namespace {

// The please-wait window's state as its callers set it.
struct Bekleme {
    bool acik = false;
    int deger = 0;
    int enFazla = 0;
};

Bekleme& bekleme()
{
    static Bekleme b;
    return b;
}

}  // namespace

void BeklemePenceresiAc(int adim)
{
    Bekleme& b = bekleme();
    b = {true, 0, adim};
    ui::dialogs().showProgress(QStringLiteral("İşlem devam ediyor, lütfen bekleyiniz..."), adim);
}

void IlerlemeArtir()
{
    Bekleme& b = bekleme();
    // Stops at the last step: with 50 steps, further calls at 50 change nothing.
    if (b.deger < b.enFazla)
        ui::dialogs().setProgress(++b.deger);
}

void BeklemeMesajiYaz(const QString& metin)
{
    Bekleme& b = bekleme();
    // Reopening starts at 0 but keeps the step count of the last opening, which closing does not
    // clear.
    if (!b.acik) {
        b.acik = true;
        b.deger = 0;
        ui::dialogs().showProgress(metin, b.enFazla);
        return;
    }
    ui::dialogs().setProgress(b.deger, metin);
}

void BeklemePenceresiKapat()
{
    bekleme().acik = false;
    ui::dialogs().hideProgress();
}

void BeklemeAdimiDondur()
{
    Bekleme& b = bekleme();
    // With 50 steps the bar goes 49, 50, 0; with a count of 0 it stays at 0.
    b.deger = b.deger >= b.enFazla ? 0 : b.deger + 1;
    ui::dialogs().setProgress(b.deger);
}

}  // namespace nuvri::eokul
