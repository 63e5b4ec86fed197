// Student photos: one file per student in the student photo folder of the school and year,
// named after the TC identity number with ".jpg" (older photos may be ".bmp", ".jpeg" or
// ".JPG"). The TC number comes from a text box, so only a number of exactly 11 digits ever
// becomes part of a path; any other text names no file and touches nothing. Every path is
// built by OgrenciFotoYolu. Writes go through a temporary file renamed into place.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace nuvri {

// The student photo folder: the context's gOgrenciResimYolu, else
// <data root>/Data/ResimOgrenci/<school number>/<school year>.
QString OgrenciResimKlasoru();

// True for exactly 11 digits (surrounding blanks ignored).
bool TcKimlikNoBicimindeMi(const QString& tc);

// The photo file of a TC number with the extension; empty when the trimmed TC number is not
// 11 digits.
QString OgrenciFotoYolu(const QString& tc, const QString& uzanti = QStringLiteral("jpg"));

// The extensions a stored photo may have, in the order they are looked for.
const QStringList& OgrenciFotoUzantilari();

// The first existing photo of the TC number among the extensions; empty when there is none.
QString OgrenciFotoBul(const QString& tc);

// Writes the picture as the student's ".jpg" photo, replacing an older one. False with the
// reason in `hata` when the TC number names no file or the file could not be written.
bool OgrenciFotoYaz(const QString& tc, const QImage& resim, QString* hata = nullptr);

// Deletes the ".jpg" photo of the TC number when there is one; failures are ignored.
void OgrenciFotoDosyasiniSil(const QString& tc);

// Moves the ".jpg" photo of the old TC number to the new one, replacing a photo already
// there. Nothing happens when the old photo does not exist; false when either number names no
// file or the move failed (the old photo then stays).
bool OgrenciFotoTasi(const QString& eskiTc, const QString& yeniTc);

// After a student save: the photo follows the TC number. The same number does nothing; an
// emptied number deletes the photo of the loaded one; a changed number moves it.
void FotografAdiniGuncelle(const QString& yukluTc, const QString& yeniTc);

}  // namespace nuvri
