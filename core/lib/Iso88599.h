// ISO-8859-9 (Latin-5), the Turkish code page that the SGK and tax declaration files declare.
// It differs from Windows-1254 in the bytes 0x80 to 0x9F, which Latin-5 leaves to control
// characters.
#pragma once

#include <QByteArray>
#include <QString>

namespace nuvri {

// Characters that have no place in ISO-8859-9 become "?".
QByteArray toIso88599(const QString& text);
QString fromIso88599(const QByteArray& bytes);

}  // namespace nuvri
