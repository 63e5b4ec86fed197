// "Öğrenci Numarası ve T.C. Kimlik Numarası Kontrolü": the students who share a school number
// (with new numbers proposed) or an identity number, the save of the accepted values and the
// printed list.
#pragma once

#include "eokul/aktarim/CiftNumaralar.h"

#include <QDialog>

#include <vector>

class QLabel;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_CiftOlanNumaralar : public QDialog {
    Q_OBJECT
public:
    explicit Frm_CiftOlanNumaralar(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_OGRENCI() const { return m_izgara; }
    // 0 school numbers, 1 identity numbers.
    int taramaTuru() const { return m_taramaTuru; }

    void Goster_Click();
    void gosterTC_Click();
    void kaydet_Click();
    void Yazdir_Click();

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void tara(int tur);
    void gruplariYerlestir();
    void doldur(const std::vector<eokul::CiftNumaraSatiri>& satirlar);

    grid::SpreadGrid* m_izgara = nullptr;
    QWidget* m_gruplar = nullptr;
    QLabel* m_eski = nullptr;
    QLabel* m_yeni = nullptr;
    int m_taramaTuru = 0;
};

} // namespace nuvri
