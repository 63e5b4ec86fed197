// " ÖĞRENCİ SGK HESABI İPTAL ETME": lists the students of the marked classes with their stored
// figures of the working month and deletes the marked students' rows of that same month.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_SGK_Hesap_Iptali : public QDialog {
    Q_OBJECT
public:
    explicit Frm_SGK_Hesap_Iptali(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_SINIF() const { return m_siniflar; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }
    QLabel* LBL_AY_YIL() const { return m_ayYil; }
    int listelenenYil() const { return m_yil; }
    int listelenenAy() const { return m_ay; }

    void SiniflariYukle();
    void SinifOgrencileriniGoster();
    // The month picker; the list follows the chosen month at once.
    void cmdAySec_Click();
    void SGKHesabiIptalEt();
    // Marks or unmarks every row of a grid.
    static void TumunuIsaretle(grid::SpreadGrid* izgara, bool isaret);

private:
    void ayEtiketi();

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QLabel* m_ayYil = nullptr;
    int m_yil = 0; // the month the student list shows
    int m_ay = 0;
};

} // namespace nuvri
