// Small system helpers: the version prefix of captions, the program number, the computer's
// name and the hourglass.
#pragma once

#include <QString>

class QWidget;

namespace nuvri {

// "(major.minor.revision) " of the program's version (QCoreApplication::applicationVersion).
QString VersiyonOneki();
// The caption with the version prefix in front, unless it already begins with "(".
QString BaslikVersiyonEkle(const QString& baslik);
void BaslikVersiyonEkle(QWidget* pencere);

// The text up to the first NUL character; the whole text when there is none.
QString NulaKadarAl(const QString& metin);

// The computer's network name; "????" when it cannot be read.
QString BilgisayarAdi();

// The hourglass, and back to the normal pointer however many hourglass calls came before.
void ImlecBekle();
void ImlecNormal();

// The program number sent to outside services.
inline QString gProgramNo()
{
    return QStringLiteral("15");
}

}  // namespace nuvri
