// Student photos: finding, writing and moving a student's photo file, whose folder and name
// (after the TC identity number) core/startup/OgrenciFotoDosyalari gives. Writes go through a
// temporary file renamed into place.
#pragma once

#include "core/startup/OgrenciFotoDosyalari.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace nuvri {

// The first existing photo of the TC number among the extensions; empty when there is none.
QString OgrenciFotoBul(const QString& tc);

// Writes the picture as the student's ".jpg" photo, replacing an older one. False with the
// reason in `hata` when the TC number names no file or the file could not be written.
bool OgrenciFotoYaz(const QString& tc, const QImage& resim, QString* hata = nullptr);

// Moves the ".jpg" photo of the old TC number to the new one, replacing a photo already
// there. Nothing happens when the old photo does not exist; false when either number names no
// file or the move failed (the old photo then stays).
bool OgrenciFotoTasi(const QString& eskiTc, const QString& yeniTc);

// After a student save: the photo follows the TC number. The same number does nothing; an
// emptied number deletes the photo of the loaded one; a changed number moves it.
void FotografAdiniGuncelle(const QString& yukluTc, const QString& yeniTc);

}  // namespace nuvri
