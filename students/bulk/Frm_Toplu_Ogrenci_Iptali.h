// "Toplu Öğrenci İptali": deletes many students at once, such as the leavers of whole classes
// at the end of a school year: mark classes, list their students, mark and delete.
#pragma once

#include "students/bulk/TopluOgrenciIptali.h"

#include <QDialog>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Toplu_Ogrenci_Iptali : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Toplu_Ogrenci_Iptali(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_SINIF() const { return m_siniflar; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }

    void SiniflariListele();
    void IptalOgrencileriniListele(); // "Öğrencileri Göster"
    void IsaretliOgrencileriSil();    // "İşaretli Öğrencileri İptal Et"
    void reject() override;

private:
    QList<IptalSatiri> ogrenciSatirlari() const;

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
};

} // namespace nuvri
