// The duty list with student detail: "GÖSTER" fills one row per teacher, workplace and student;
// "&Liste Al" prints the rows teacher-workplace-student or student-workplace-teacher.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"

class QRadioButton;

namespace nuvri {

class Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1 : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1(QWidget* parent = nullptr);

    // "GÖSTER"
    void Goster();
    // "&Liste Al": the rows the grid holds now, in the layout of the chosen list type.
    void Yazdir();

    grid::SpreadGrid* SPR_DETAY() const { return m_izgara; }
    QRadioButton* OPT_LISTE_TURU(int i) const { return i == 0 ? m_tur0 : m_tur1; }

private:
    grid::SpreadGrid* m_izgara = nullptr;
    QDateEdit* m_tarih = nullptr;
    QRadioButton* m_tur0 = nullptr;
    QRadioButton* m_tur1 = nullptr;
};

}  // namespace nuvri
