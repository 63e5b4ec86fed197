// The folder pickers' data.
#include "core/pickers/KlasorSecimi.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <algorithm>

namespace nuvri {

// Supplies the folder pickers with the volumes to offer, the state of a chosen one and the sorted
// subfolders of a folder. The functions keep no state and ask the file system anew on each call.
QStringList SurucuListesi()
{
    // "/" is put in first, so the contains test below skips the root volume when it turns up among
    // the mounted ones.
    QStringList suruculer{QStringLiteral("/")};
    for (const QStorageInfo& birim : QStorageInfo::mountedVolumes()) {
        const QString kok = birim.rootPath();
        if (birim.isValid() && !suruculer.contains(kok))
            suruculer.append(kok);
    }
    return suruculer;
}

SurucuDurumu SurucuDurumuOku(const QString& surucu)
{
    const QFileInfo bilgi(surucu);
    if (surucu.isEmpty() || !bilgi.exists() || !bilgi.isDir())
        return SurucuDurumu::HazirDegil;
    const QStorageInfo birim(surucu);
    if (!birim.isValid() || !birim.isReady())
        return SurucuDurumu::HazirDegil;
    // Tested last: a volume that is gone should count as HazirDegil, not as unreadable. A
    // directory needs the execute right to be entered, besides the read right to be listed.
    if (!bilgi.isReadable() || !bilgi.isExecutable())
        return SurucuDurumu::Okunamiyor;
    return SurucuDurumu::Hazir;
}

QString SurucuHazirDegilMesaji()
{
    return QStringLiteral("Sürücüye disketin takılı olup olmadığını kontrol ediniz.");
}

QStringList AltKlasorler(const QString& klasor)
{
    const QDir dizin(klasor);
    QStringList adlar = dizin.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Plain string order would put "ç" after "z"; the Turkish collation places it right after "c".
    QCollator siralama{QLocale(QLocale::Turkish, QLocale::Turkey)};
    siralama.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(adlar.begin(), adlar.end(), [&](const QString& a, const QString& b) { return siralama.compare(a, b) < 0; });
    QStringList yollar;
    // filePath only joins the names to klasor, so the results are absolute just when klasor is.
    for (const QString& ad : adlar)
        yollar.append(dizin.filePath(ad));
    return yollar;
}

}  // namespace nuvri
