// The folder pickers' data: the drives (mounted volumes) to choose from, whether a drive can
// be shown, and the folders below a folder.
#pragma once

#include <QString>
#include <QStringList>

namespace nuvri {

// The root folders of the mounted volumes, "/" first, each once.
QStringList SurucuListesi();

// Why a drive cannot be shown.
enum class SurucuDurumu {
    Hazir,
    HazirDegil,  // no medium, or the volume is gone: the user is asked to check the drive
    Okunamiyor,  // there, but its folders cannot be read
};
SurucuDurumu SurucuDurumuOku(const QString& surucu);

// The message for a drive that is not ready.
QString SurucuHazirDegilMesaji();

// The folders directly inside `klasor`, in Turkish order, as full paths; hidden ones left out.
QStringList AltKlasorler(const QString& klasor);

}  // namespace nuvri
