// The photos of the student documents.
#include "students/documents/BelgeFotograflari.h"

#include "students/records/OgrenciFoto.h"

#include <QDir>
#include <QFileInfo>

namespace nuvri {

// Looks up a student's photo on disk by number, trying the program's own names first and then, in
// name order, any other extension; an empty path means no photo.
QString OgrenciFotoHerUzanti(const QString& tc)
{
    if (const QString yol = OgrenciFotoBul(tc); !yol.isEmpty())
        return yol;
    if (!TcKimlikNoBicimindeMi(tc))
        return {};
    const QString ad = tc.trimmed();
    const QFileInfoList dosyalar =
        QDir(OgrenciResimKlasoru())
            .entryInfoList({ad + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    // The pattern also matches "123.old.jpg". Its suffix is "jpg", and "123.jpg" differs from the
    // file name, so it is passed over.
    for (const QFileInfo& dosya : dosyalar)
        if (dosya.fileName() == ad + QLatin1Char('.') + dosya.suffix())
            return dosya.absoluteFilePath();
    return {};
}

QString OgrenciFotoJpg(const QString& tc)
{
    const QString yol = OgrenciFotoYolu(tc);
    return !yol.isEmpty() && QFileInfo(yol).isFile() ? yol : QString();
}

} // namespace nuvri
