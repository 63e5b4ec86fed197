// Where a student's photo lies: one file per student in the student photo folder of the
// working school and year, named after the TC identity number with ".jpg" (older photos may be
// ".bmp", ".jpeg" or ".JPG"). The TC number comes from a text box, so only a number of exactly
// 11 digits ever becomes part of a path; any other text names no file and touches nothing.
// Every path is built by OgrenciFotoYolu. Reading, writing and moving photos is the student
// record's (students/records/OgrenciFoto); deleting one belongs here, beside the cascades that
// delete students.
#pragma once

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

// Deletes the ".jpg" photo of the TC number when there is one; failures are ignored.
void OgrenciFotoDosyasiniSil(const QString& tc);

}  // namespace nuvri
