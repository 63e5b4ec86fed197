// " ÖĞRENCİ SGK HESABI İPTAL ETME": lists the students of the marked classes with their stored
// figures of the working month and deletes the marked students' rows of the working month as
// it stands at the cancellation (a month chosen after the listing included).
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

    void SiniflariYukle();
    void SinifOgrencileriniGoster();
    // The month picker; the list is left as it is.
    void cmdAySec_Click();
    void SGKHesabiIptalEt();
    void reject() override;

private:
    void ayEtiketi();

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QLabel* m_ayYil = nullptr;
};

} // namespace nuvri
