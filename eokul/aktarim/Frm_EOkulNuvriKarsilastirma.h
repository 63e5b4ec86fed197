// "E_OKUL İLE Nuvri KARŞILAŞTIRMA": the year's students that e-Okul's staged students lack
// (by identity number), those with a job exit date in red, and their printed list.
#pragma once

#include <QDialog>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_EOkulNuvriKarsilastirma : public QDialog {
    Q_OBJECT
public:
    explicit Frm_EOkulNuvriKarsilastirma(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_OGRENCI() const { return m_izgara; }

    void gosterTC_Click();
    void Yazdir_Click();

private:
    grid::SpreadGrid* m_izgara = nullptr;
};

} // namespace nuvri
