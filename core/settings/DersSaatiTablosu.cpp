#include "core/settings/DersSaatiTablosu.h"

namespace nuvri {

DersSaatiTablosu& dersSaatiTablosu()
{
    static DersSaatiTablosu tablo;
    return tablo;
}

} // namespace nuvri
