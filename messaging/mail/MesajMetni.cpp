/*
 * Breaks over-long lines by splitting the text at its separator, cutting each long line into
 * pieces and joining everything with that same separator.
 */
#include "messaging/mail/MesajMetni.h"

#include <QStringList>

namespace nuvri {

namespace {

constexpr qsizetype kSatirSiniri = 998;

} // namespace

QString MesajMetniHazirla(const QString& metin)
{
    if (metin.isEmpty())
        return metin;
    const QString ayirici = metin.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n")
                            : metin.contains(u'\r')                ? QStringLiteral("\r")
                                                                   : QStringLiteral("\r\n");
    QStringList satirlar = metin.contains(ayirici) ? metin.split(ayirici) : QStringList{metin};
    for (QString& satir : satirlar) {
        if (satir.size() <= kSatirSiniri)
            continue;
        QStringList parcalar;
        QString kalan = satir;
        while (kalan.size() > kSatirSiniri) {
            // The search runs backwards from index 997, the 998th character. A blank at index 997
            // gives a piece of 998; one at index 0 still gives 1, so the loop always advances.
            // Without blanks, 2000 characters become 998, 998 and 4.
            const qsizetype bosluk = kalan.lastIndexOf(u' ', kSatirSiniri - 1);
            const qsizetype boy = bosluk >= 0 ? bosluk + 1 : kSatirSiniri;
            parcalar.append(kalan.left(boy));
            kalan = kalan.mid(boy);
        }
        parcalar.append(kalan);
        satir = parcalar.join(ayirici);
    }
    return satirlar.join(ayirici);
}

} // namespace nuvri
