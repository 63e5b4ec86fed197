// "KEMRU MORVU Programından Öğrenci Bilgileri Alma": a Morvu school's students in a tick grid
// (those the year holds in blue), and the ticked ones written into the year with their
// classes and, when asked, their photos.
#pragma once

#include "imports/morvu/MorvuPenceresi.h"

class QCheckBox;
class QToolButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class IsaretResimCifti;

class Frm_Morvu_Ogrenci_Al : public MorvuPenceresi {
    Q_OBJECT
public:
    explicit Frm_Morvu_Ogrenci_Al(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_OGRENCILER() const { return m_ogrenciler; }
    QCheckBox* CHK_YENI_OGRENCI_AKTAR() const { return m_yeni; }
    QCheckBox* CHK_RESIM_AKTAR() const { return m_resim; }
    QToolButton* picSelect() const;
    QToolButton* picDeselect() const;

    void CmdGoster_Click();
    void CmdKaydet_Click();
    void picSelect_Click();
    void picDeselect_Click();

private:
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_yeni = nullptr;
    QCheckBox* m_resim = nullptr;
    IsaretResimCifti* m_secimler = nullptr;
};

} // namespace nuvri
