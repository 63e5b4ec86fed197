// Teacher photos: one file per teacher in the teacher photo folder, named after the first
// name and the surname run together, with ".jpg". The name comes from what the user typed,
// so it is made safe before it touches the file system: path separators, ".." and control
// characters are dropped (Turkish letters stay, so existing photos are still found) and the
// result must lie inside the photo folder. Every read, write, copy and delete goes through
// OgretmenFotoYolu.
#pragma once

#include <QImage>
#include <QString>

namespace nuvri {

// The teacher photo folder: the context's gOgretmenResimYolu, else <data root>/Data/ResimOgretmen.
QString OgretmenResimKlasoru();

// "<Ad><Soyad>.jpg" from the trimmed names, with separators, ".." and control characters
// removed; empty when nothing usable remains.
QString OgretmenFotoDosyaAdi(const QString& ad, const QString& soyad);

// The program's "e_mail" folder, where the forms mailed to teachers are written (not created).
QString EPostaKlasoru();

// A teacher's file in the "e_mail" folder: the trimmed names run together and made safe as for
// the photo, then `sonEk` (as "GorevFormu.PDF"); empty when the names give nothing usable, so a
// name never leads outside the folder.
QString OgretmenEPostaDosyasi(const QString& ad, const QString& soyad, const QString& sonEk);
// The same rule for a teacher's file in any folder.
QString OgretmenDosyasi(const QString& klasor, const QString& ad, const QString& soyad, const QString& sonEk);

// The photo's path in the folder: an existing file whose name differs only in letter case
// (Turkish rules) is found; empty when the names give no safe file name.
QString OgretmenFotoYolu(const QString& ad, const QString& soyad);

// The teacher's photo (JPEG or bitmap content whatever the extension); a null image when
// there is none or it cannot be read.
QImage FotoOku(const QString& ad, const QString& soyad);

// Writes the picture as the teacher's photo (through a temporary file renamed into place,
// replacing an older photo). False with the reason in `hata` when it could not be written.
bool FotoKaydet(const QString& ad, const QString& soyad, const QImage& resim, QString* hata = nullptr);

// Deletes the teacher's photo when there is one; failures are ignored.
void FotoSil(const QString& ad, const QString& soyad);

// Moves the photo of the old names to the new names: nothing when there is no old photo or
// both names give the same file; a change of letter case only renames the file. False when
// the photo could not be moved (the old one then stays).
bool FotoAdDegistir(const QString& eskiAd, const QString& eskiSoyad, const QString& yeniAd, const QString& yeniSoyad);

}  // namespace nuvri
