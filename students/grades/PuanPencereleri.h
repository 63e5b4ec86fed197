// Registration of the grade windows.
#pragma once

namespace nuvri {

// puan_bildirim_formu (menu item "(Form 8, 8/a, 8/b, 8/c, 8/d) Puan Bildirim Formları").
void PuanPencereleriniKaydet();

} // namespace nuvri
