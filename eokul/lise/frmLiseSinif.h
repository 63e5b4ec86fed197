// The e-Okul class reading window: reads the class table of one e-Okul sub-institution from
// the page in the e-Okul browser window, lets the user pair each e-Okul class with a class of
// the school, and saves the pairs into the staging tables. Opened by the browser window's
// "Sınıf Bilgileri" button.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::eokul {

class LiseIsaretResimleri;

class frmLiseSinif : public QWidget {
    Q_OBJECT
public:
    explicit frmLiseSinif(QWidget* ust = nullptr);

    grid::SpreadGrid* vaSpreadSinif() const { return m_izgara; }
    QComboBox* eOkulCombo() const { return m_kurumlar; }
    QCheckBox* CHK_ESKILER_IPTAL() const { return m_eskiler; }
    QPushButton* CmdAktar() const { return m_al; }
    QPushButton* kaydetCmd() const { return m_kaydet; }

    // Lists the classes of the page shown (the class page opened when the browser is elsewhere).
    void SiniflariListele();
    // Saves the ticked rows as the pairs of the chosen institution; false when nothing was saved.
    bool Kaydet();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void kurumlariDoldur();
    void kurumSecildi();
    void kapat();

    QComboBox* m_kurumlar = nullptr;
    grid::SpreadGrid* m_izgara = nullptr;
    QCheckBox* m_eskiler = nullptr;
    QCheckBox* m_yeniAktarim = nullptr;
    QPushButton* m_al = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_kapat = nullptr;
    LiseIsaretResimleri* m_isaretler = nullptr;
};

}  // namespace nuvri::eokul
