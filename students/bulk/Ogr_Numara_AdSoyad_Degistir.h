// "Öğrenci Numarası, Adı,Soyadı Değiştirme Formu": the students of the year database side by
// side with their new number, first name and surname, which the user overwrites and saves
// together.
#pragma once

#include "students/bulk/TopluNumaraDegisimi.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Ogr_Numara_AdSoyad_Degistir : public QDialog {
    Q_OBJECT
public:
    explicit Ogr_Numara_AdSoyad_Degistir(QWidget* parent = nullptr);

    grid::SpreadGrid* vaSpread1() const { return m_izgara; }

    void SinifSuzgeciniYukle();
    void Goster(); // "&Göster"
    void Kaydet(); // "K&ayıt "
    void reject() override;

    // The grid's rows as the save takes them.
    QList<NumaraSatiri> satirlar() const;

private:
    void sirala(int kolon, bool artan);

    grid::SpreadGrid* m_izgara = nullptr;
    QComboBox* m_sinif = nullptr;
    QLineEdit* m_baslangic = nullptr;
    QLineEdit* m_bitis = nullptr;
    QRadioButton* m_numara = nullptr;
    QRadioButton* m_ad = nullptr;
};

} // namespace nuvri
