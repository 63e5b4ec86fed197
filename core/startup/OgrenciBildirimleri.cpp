/*
 * Raises the deleted-students signal from one shared sender object, created at its first use.
 */
#include "core/startup/OgrenciBildirimleri.h"

namespace nuvri {

OgrenciBildirimleri& OgrenciBildirimleri::tek()
{
    static OgrenciBildirimleri bildirimler;
    return bildirimler;
}

void OgrencilerSilindiBildir()
{
    Q_EMIT OgrenciBildirimleri::tek().ogrencilerSilindi();
}

}  // namespace nuvri
