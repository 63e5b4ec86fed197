// What the definition windows share: the outcome of a save.
#pragma once

namespace nuvri {

// The outcome of a save: nothing to store, a new row, or a stored row changed.
enum class KayitSonucu { Bos, Yeni, Guncellendi };

}  // namespace nuvri
