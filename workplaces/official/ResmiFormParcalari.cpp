// The parts the official form windows share.
#include "workplaces/official/ResmiFormParcalari.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/settings/IsletmeKarti.h"
#include "settings/workplaces/IsletmeKayit.h"

#include <QFrame>

namespace nuvri {

QFrame* GizliPanel(QWidget* ust, const QString& ad)
{
    auto* panel = new QFrame(ust);
    panel->setObjectName(ad);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->hide();
    return panel;
}

void PaneliGosterGizle(QWidget* panel)
{
    // isHidden tells the panel's own state. isVisible would also be false while the parent window
    // is not shown, and the panel would then be opened instead of closed.
    panel->setVisible(panel->isHidden());
}

void IsletmeKartlariniListele(
    grid::SpreadGrid& izgara,
    const std::function<QStringList(const QString& ad, const IsletmeKarti& kart)>& hucreler,
    bool bosAdlarHaric)
{
    for (const QString& ad : IsletmeAdlari()) {
        if (bosAdlarHaric && ad.trimmed().isEmpty())
            continue;
        // The card must be loaded before isletmeKarti() hands it on. The callback gets the name
        // untrimmed; trimming serves the blank test alone.
        IsletmeBilgileriYukle(ad);
        SatirEkle(izgara, hucreler(ad, isletmeKarti()));
    }
}

} // namespace nuvri
