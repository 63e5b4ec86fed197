/*
 * Builds the path of a student's photo and deletes the photo. OgrenciFotoYolu is the gate: it
 * refuses a number that is not 11 digits or an extension outside the list, and
 * OgrenciFotoDosyasiniSil treats its empty answer as nothing to do.
 */
#include "core/startup/OgrenciFotoDosyalari.h"

#include "core/lib/FileHelpers.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nuvri {

QString OgrenciResimKlasoru()
{
    const OturumBilgisi& o = oturum();
    if (!o.gOgrenciResimYolu.isEmpty())
        return QDir::cleanPath(o.gOgrenciResimYolu);
    return QDir::cleanPath(VeriKlasoru() + QStringLiteral("/ResimOgrenci/") + o.gOkulNo + QLatin1Char('/') +
                           o.gDersYili);
}

bool TcKimlikNoBicimindeMi(const QString& tc)
{
    const QString t = tc.trimmed();
    if (t.size() != 11)
        return false;
    // Compares with '0' to '9' rather than using QChar::isDigit, which also accepts the digits of
    // other scripts.
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString OgrenciFotoYolu(const QString& tc, const QString& uzanti)
{
    if (!TcKimlikNoBicimindeMi(tc) || !OgrenciFotoUzantilari().contains(uzanti))
        return {};
    return OgrenciResimKlasoru() + QLatin1Char('/') + tc.trimmed() + QLatin1Char('.') + uzanti;
}

const QStringList& OgrenciFotoUzantilari()
{
    static const QStringList uzantilar{QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("jpeg"),
                                       QStringLiteral("JPG")};
    return uzantilar;
}

void OgrenciFotoDosyasiniSil(const QString& tc)
{
    const QString yol = OgrenciFotoYolu(tc);
    if (yol.isEmpty() || !QFileInfo(yol).isFile())
        return;
    QFile dosya(yol);
    // A read-only file cannot be removed on Windows, so the owner's write right is added first.
    dosya.setPermissions(dosya.permissions() | QFileDevice::WriteOwner);
    dosya.remove();
}

}  // namespace nuvri
