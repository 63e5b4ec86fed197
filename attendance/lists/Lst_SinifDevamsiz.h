// "Sınıf Devamsızlık Listesi": classes ticked, their students listed and ticked, and the list
// of their absence days over the school year printed class by class.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;
class QLineEdit;

namespace nuvri {

class Lst_SinifDevamsiz : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Lst_SinifDevamsiz(QWidget* parent = nullptr);

    grid::SpreadGrid* vaSpread1() const { return m_siniflar; }
    grid::SpreadGrid* vaSpread2() const { return m_ogrenciler; }

    // "&Göster": the students of the ticked classes, ticked; with "Sınıf Bazında" by class.
    void ogrencileri_yukle();
    // "Liste Al": the list of the ticked students in the preview.
    void ListeAl();

private:
    void kur();

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_sinifBazinda = nullptr;
    QCheckBox* m_yarimGun = nullptr;
    QLineEdit* m_tarih = nullptr;
};

}  // namespace nuvri
