// The coordinator duty chart of the school year: every teacher's workplaces with their phones,
// addresses, students and lesson hours per weekday, filled when the window opens and printed
// with "&Liste Al".
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"

namespace nuvri {

class Frm_KoordinatorOgretmenGorevCizelgesi : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_KoordinatorOgretmenGorevCizelgesi(QWidget* parent = nullptr);

    void IzgarayiDoldur();
    // "&Liste Al": the grid's rows in the preview.
    void Yazdir();

    grid::SpreadGrid* SPR_OGRETMENLER() const { return m_izgara; }
    QDateEdit* TXT_TARIH() const { return m_tarih; }

private:
    grid::SpreadGrid* m_izgara = nullptr;
    QDateEdit* m_tarih = nullptr;
};

}  // namespace nuvri
