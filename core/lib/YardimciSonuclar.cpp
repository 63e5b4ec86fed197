/*
 * Keeps the one shared result record, built on the first call.
 */
#include "core/lib/YardimciSonuclar.h"

namespace nuvri {

YardimciSonuclar& yardimciSonuclar()
{
    static YardimciSonuclar sonuclar;
    return sonuclar;
}

}  // namespace nuvri
