// The duty chart with student detail: the coordinator teachers with lesson hours and placed
// students to tick, the workplaces and students of the teacher in focus, and "&Liste Al",
// which prints one chart per ticked teacher into one collector preview.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"

class QLabel;

namespace nuvri {

class Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci(QWidget* parent = nullptr);

    void OgretmenleriDoldur();
    // The workplace grid of the teacher in row `satir` of the teacher grid.
    void IsletmeleriDoldur(int satir);
    // "&Liste Al": the pages of every ticked teacher in the collector, then its preview.
    void Yazdir();

    grid::SpreadGrid* SPR_OGRETMENLER() const { return m_ogretmenler; }
    grid::SpreadGrid* SPR_ISLETMELER() const { return m_isletmeler; }
    QLabel* LBL_ACIKLAMA() const { return m_aciklama; }

private:
    // Makes the teacher's second cell the active one and shows his workplaces.
    void odakla(int satir);

    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    QLabel* m_aciklama = nullptr;
    QDateEdit* m_tarih = nullptr;
    int m_gosterilen = 0;
};

}  // namespace nuvri
