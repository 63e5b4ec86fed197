// "Koordinatör Öğretmen Bazında Öğrencilerin İşletme Devamsızlık Durumları": teachers ticked,
// their students listed with the working month's arrival status, and the list of those whose
// notification came back (or did not) printed per teacher.
#pragma once

#include "attendance/lists/OgretmenDevamDurumu.h"
#include "core/documents/BelgePenceresi.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace nuvri {

class ogretmen_ogrenci_devamsizlik : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogretmen_ogrenci_devamsizlik(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_ogretmenler; }

    // "&Öğrenci Göster".
    void OgrenciGoster();
    // The sort of option 1 to 4, the teacher first with "Öğretmen Bazında".
    void Sirala(int secenek);
    // "&Liste Al".
    void ListeAl();

private:
    void kur();
    QList<KoordinatorOgretmen> isaretliOgretmenler() const;

    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QLabel* m_ay = nullptr;
    QRadioButton* m_gelenler = nullptr;
    QRadioButton* m_gelmeyenler = nullptr;
    QCheckBox* m_ayriSayfa = nullptr;
    QCheckBox* m_ogretmenBazinda = nullptr;
};

}  // namespace nuvri
