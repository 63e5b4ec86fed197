// Where the SGK helper kit lives and where its updates come from. The kit root is the folder
// "zerumbo_kit" in the user's data folder ($XDG_DATA_HOME, else ~/.local/share); the kit
// folder "zerumbo" inside it holds the kit's programs, its version manifest and the update
// log; the kit counts as installed exactly when the kit folder exists. The update server is
// a setting of the installation (Nuvri.ini, [Uretici] SigortaKitiSunucu), a base address.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri::sigortakiti {

struct KitOrtami {
    QString kitKoku;       // .../zerumbo_kit
    QString kitKlasoru;    // .../zerumbo_kit/zerumbo
    QString geciciKlasor;  // the system's temporary folder
    QString sunucu;        // the update server's base address, ending in "/"; "" when unset
    // A pause of that many milliseconds during which the windows repaint.
    std::function<void(int ms)> bekle;

    QString kitDosyasi(const QString& ad) const { return kitKlasoru + u'/' + ad; }
    QString updatesKlasoru() const { return kitKoku + QStringLiteral("/updates"); }
    QString logDosyasi() const { return kitDosyasi(QStringLiteral("guncelleme.log")); }
    QString surumDosyasi() const { return kitDosyasi(QStringLiteral("sigortaversion.json")); }
    QString geciciDosya(const QString& ad) const { return geciciKlasor + u'/' + ad; }
};

// The setting of the update server's address.
inline QString SunucuAyari()
{
    return QStringLiteral("SigortaKitiSunucu");
}

// The kit's places for the logged-in user, the server from the settings, pauses that let the
// windows repaint.
KitOrtami VarsayilanKitOrtami();

// The pause VarsayilanKitOrtami uses: the windows repaint, the user's input waits.
void PencereyiBekle(int ms);
// A pause during which the windows also take the user's input (a wait the user may leave).
void GirdiyleBekle(int ms);

// One line of the kit's update log (guncelleme.log): "yyyy-mm-dd hh:nn:ss - " and the text.
// Nothing while the kit folder does not exist (writing must never make it, as it marks the kit
// installed).
void KitLogYaz(const KitOrtami& ortam, const QString& metin);

// Whether the file exists and a process has it open.
bool DosyaKullanimdaMi(const QString& yol);

// The image names of the kit's processes, in the order they are ended.
const QStringList& KitSurecAdlari();

}  // namespace nuvri::sigortakiti
