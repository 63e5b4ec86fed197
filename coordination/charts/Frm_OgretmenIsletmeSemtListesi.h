// The teacher and workplace list by district: the duty rows whose teacher has students at the
// workplace, with the workplace's district, the counts, the hours and the first visiting day,
// built once when the window opens, sorted four ways in the grid and printed in its order.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"

#include <QList>

class QRadioButton;

namespace nuvri {

class Frm_OgretmenIsletmeSemtListesi : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_OgretmenIsletmeSemtListesi(QWidget* parent = nullptr);

    void listeyi_olustur();
    // A click on sort option 0..3: the grid's rows in that order.
    void Sirala(int secenek);
    // "&Liste Al": the grid's rows, in their current order, in the preview.
    void Yazdir();

    grid::SpreadGrid* SPR_OGRETMENLER() const { return m_izgara; }
    QRadioButton* OPT_SIRALAMA(int i) const { return m_secenekler.value(i); }

private:
    grid::SpreadGrid* m_izgara = nullptr;
    QDateEdit* m_tarih = nullptr;
    QList<QRadioButton*> m_secenekler;
};

}  // namespace nuvri
