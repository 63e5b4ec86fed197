// Teacher photo files.
#include "settings/teachers/OgretmenFoto.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace nuvri {

QString OgretmenResimKlasoru()
{
    const QString yol = oturum().gOgretmenResimYolu;
    if (!yol.isEmpty())
        return QDir::cleanPath(yol);
    return QDir::cleanPath(VeriKlasoru() + QStringLiteral("/ResimOgretmen"));
}

QString OgretmenFotoDosyaAdi(const QString& ad, const QString& soyad)
{
    // Each name is made safe on its own and the two are joined without a space: "Ayşe" and "Kaya"
    // give "AyşeKaya.jpg".
    const QString govde = GuvenliDosyaAdiParcasi(ad) + GuvenliDosyaAdiParcasi(soyad);
    if (govde.isEmpty() || govde == QStringLiteral("."))
        return {};
    return govde + QStringLiteral(".jpg");
}

QString EPostaKlasoru()
{
    return QDir::cleanPath(oturum().gProgramYolu + QStringLiteral("/e_mail"));
}

QString OgretmenDosyasi(const QString& klasor, const QString& ad, const QString& soyad, const QString& sonEk)
{
    const QString govde = GuvenliDosyaAdiParcasi(ad) + GuvenliDosyaAdiParcasi(soyad);
    if (govde.isEmpty() || govde == QStringLiteral("."))
        return {};
    // `sonEk` is appended as given, without the cleaning the names get, so the finished path is
    // checked against the folder once more.
    const QString yol = QDir(klasor).filePath(govde + sonEk);
    return DosyaKlasorunIcinde(klasor, yol) ? yol : QString();
}

QString OgretmenEPostaDosyasi(const QString& ad, const QString& soyad, const QString& sonEk)
{
    return OgretmenDosyasi(EPostaKlasoru(), ad, soyad, sonEk);
}

// Also serves for a photo that does not exist yet: when neither the exact name nor a case variant
// is found, the path of the exact name is returned, and FotoKaydet writes there.
QString OgretmenFotoYolu(const QString& ad, const QString& soyad)
{
    const QString dosya = OgretmenFotoDosyaAdi(ad, soyad);
    if (dosya.isEmpty())
        return {};
    const QString klasor = OgretmenResimKlasoru();
    const QDir dir(klasor);
    QString yol = dir.filePath(dosya);
    // An exact match wins, and the folder is searched only without one. "AYŞEKAYA.JPG" is then
    // found for "AyşeKaya.jpg", because both sides are compared in upper case, extension included.
    if (!QFileInfo::exists(yol)) {
        // Photos of older installations may differ in letter case.
        const QString aranan = TurkceBuyukHarf(dosya);
        const QStringList dosyalar = dir.entryList(QDir::Files | QDir::Hidden);
        for (const QString& d : dosyalar)
            if (TurkceBuyukHarf(d) == aranan) {
                yol = dir.filePath(d);
                break;
            }
    }
    return DosyaKlasorunIcinde(klasor, yol) ? yol : QString();
}

QImage FotoOku(const QString& ad, const QString& soyad)
{
    const QString yol = OgretmenFotoYolu(ad, soyad);
    if (yol.isEmpty() || !QFileInfo(yol).isFile())
        return {};
    return ResimYukle(yol);
}

bool FotoKaydet(const QString& ad, const QString& soyad, const QImage& resim, QString* hata)
{
    const QString yol = OgretmenFotoYolu(ad, soyad);
    if (yol.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("Öğretmen adı ve soyadından fotoğraf dosyası adı oluşturulamadı.");
        return false;
    }
    return ResimJpgYaz(yol, resim, hata);
}

void FotoSil(const QString& ad, const QString& soyad)
{
    const QString yol = OgretmenFotoYolu(ad, soyad);
    if (yol.isEmpty() || !QFileInfo(yol).isFile())
        return;
    QFile dosya(yol);
    // Windows refuses to delete a read-only file, so the owner's write permission is added first.
    dosya.setPermissions(dosya.permissions() | QFileDevice::WriteOwner);
    dosya.remove();
}

bool FotoAdDegistir(const QString& eskiAd, const QString& eskiSoyad, const QString& yeniAd, const QString& yeniSoyad)
{
    const QString eski = OgretmenFotoYolu(eskiAd, eskiSoyad);
    // A teacher without a photo counts as success; otherwise each such rename would end in the
    // photo warning.
    if (eski.isEmpty() || !QFileInfo(eski).isFile())
        return true;
    const QString yeniDosya = OgretmenFotoDosyaAdi(yeniAd, yeniSoyad);
    if (yeniDosya.isEmpty())
        return false;
    const QDir dir(OgretmenResimKlasoru());
    const QString yeni = dir.filePath(yeniDosya);
    if (!DosyaKlasorunIcinde(dir.path(), yeni))
        return false;
    // Compares with the name as it is on the disk, which may differ in case from the one built
    // from the old names.
    if (QFileInfo(eski).fileName() == yeniDosya)
        return true;
    // Example: "AYŞEKAYA.jpg" becoming "AyşeKaya.jpg" takes this branch, as both are equal in
    // upper case.
    if (TurkceBuyukHarf(QFileInfo(eski).fileName()) == TurkceBuyukHarf(yeniDosya)) {
        // Only the letter case changes: rename through a temporary name, so that a file
        // system that ignores case never sees the new name as another file to replace.
        const QString ara = dir.filePath(QStringLiteral(".foto-") + QUuid::createUuid().toString(QUuid::Id128));
        if (!QFile::rename(eski, ara))
            return false;
        // If the second step fails, the photo is put back under its old name; otherwise it would
        // stay under a temporary name that no lookup finds.
        if (!QFile::rename(ara, yeni)) {
            QFile::rename(ara, eski);
            return false;
        }
        return true;
    }
    // A photo already under the new name gives way to the one of the renamed teacher.
    const QString mevcut = OgretmenFotoYolu(yeniAd, yeniSoyad);
    // QFile::rename does not overwrite an existing file, so the one in the way has to go first.
    if (!mevcut.isEmpty() && QFileInfo(mevcut).isFile())
        QFile::remove(mevcut);
    if (QFile::rename(eski, yeni))
        return true;
    // Where renaming fails, a copy still brings the photo to the new name, and the old file is
    // removed only after the copy succeeded.
    if (!QFile::copy(eski, yeni))
        return false;
    QFile::remove(eski);
    return true;
}

}  // namespace nuvri
