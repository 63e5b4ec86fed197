// "Staj Sona Erme Belgesi": the workplaces that have students ticked, and one end notice
// printed per ticked workplace.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QDateEdit;

namespace nuvri {

class Frm_StajSonaErmeBelgesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_StajSonaErmeBelgesi(QWidget* parent = nullptr);

    grid::SpreadGrid* isletmeler() const { return m_isletmeler; }

    // "&Liste Al": the notices of the ticked workplaces in the preview.
    void ListeAl();

private:
    void kur();

    grid::SpreadGrid* m_isletmeler = nullptr;
    QLineEdit* m_sayi = nullptr;
    QDateEdit* m_listeTarihi = nullptr;
    QDateEdit* m_bitisTarihi = nullptr;
};

} // namespace nuvri
