// Student photo files.
#include "students/records/OgrenciFoto.h"

#include "core/lib/FileHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace nuvri {

// Extensions are tried in the order OgrenciFotoUzantilari gives them, so when a student has photos
// under two extensions the earlier one wins. A number without a path is skipped for each extension
// and ends in the empty result; isFile keeps a folder of that name from counting as a photo.
QString OgrenciFotoBul(const QString& tc)
{
    for (const QString& uzanti : OgrenciFotoUzantilari()) {
        const QString yol = OgrenciFotoYolu(tc, uzanti);
        if (!yol.isEmpty() && QFileInfo(yol).isFile())
            return yol;
    }
    return {};
}

bool OgrenciFotoYaz(const QString& tc, const QImage& resim, QString* hata)
{
    const QString yol = OgrenciFotoYolu(tc);
    if (yol.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("T.C. Kimlik Numarası 11 haneli olmadığından fotoğraf dosyası adı oluşturulamadı.");
        return false;
    }
    return ResimJpgYaz(yol, resim, hata);
}

bool OgrenciFotoTasi(const QString& eskiTc, const QString& yeniTc)
{
    const QString eski = OgrenciFotoYolu(eskiTc);
    const QString yeni = OgrenciFotoYolu(yeniTc);
    if (eski.isEmpty() || yeni.isEmpty())
        return false;
    // Having nothing to move counts as success. The equal-path test also protects the photo: the
    // steps below delete the target and later the source, which would then be one file.
    if (!QFileInfo(eski).isFile() || eski == yeni)
        return true;
    // The copy is made complete under a temporary name first, so a failure never leaves a
    // half-written photo under the new number.
    QTemporaryFile ara(OgrenciResimKlasoru() + QStringLiteral("/.foto-XXXXXX"));
    ara.setAutoRemove(true);
    QFile kaynak(eski);
    if (!ara.open() || !kaynak.open(QIODevice::ReadOnly) || ara.write(kaynak.readAll()) < 0 || !ara.flush())
        return false;
    // The temporary file is closed before it is renamed; its name stays available through
    // fileName.
    kaynak.close();
    ara.close();
    if (QFileInfo::exists(yeni))
        QFile::remove(yeni);
    if (!QFile::rename(ara.fileName(), yeni))
        return false;
    ara.setAutoRemove(false);
    QFile::remove(eski);
    return true;
}

void FotografAdiniGuncelle(const QString& yukluTc, const QString& yeniTc)
{
    const QString eski = yukluTc.trimmed();
    const QString yeni = yeniTc.trimmed();
    if (eski == yeni)
        return;
    if (!eski.isEmpty() && yeni.isEmpty()) {
        OgrenciFotoDosyasiniSil(eski);
        return;
    }
    // When the loaded number was empty there is no old path, so the move ends at once without
    // touching a file.
    OgrenciFotoTasi(eski, yeni);
}

}  // namespace nuvri
