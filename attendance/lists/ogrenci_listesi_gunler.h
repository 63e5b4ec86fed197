// "Gün Bazında İşletmeye Giden Öğrenci Listesi": work-day patterns and classes ticked, their
// students listed, sorted and printed one group per pattern.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;
class QRadioButton;

namespace nuvri {

class ogrenci_listesi_gunler : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_listesi_gunler(QWidget* parent = nullptr);

    grid::SpreadGrid* vaSpread1() const { return m_desenler; }
    grid::SpreadGrid* v2() const { return m_siniflar; }
    grid::SpreadGrid* v1() const { return m_ogrenciler; }

    // "&Öğrenci Göster".
    void OgrenciGoster();
    // The sort of the chosen option (1 to 4).
    void Sirala(int secenek);
    // "&Liste Al": the list in the preview when the grid has rows.
    void ListeAl();

private:
    void kur();

    grid::SpreadGrid* m_desenler = nullptr;
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
};

}  // namespace nuvri
