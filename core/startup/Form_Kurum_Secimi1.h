// The school and school-year selection "Nuvri-Kurum Seçimi": pick the year and the school
// (the school's row is its number), add or rename a school by typing in its row, delete a
// school's year, or leave the program. OK makes the choice the working context.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Form_Kurum_Secimi1 : public QDialog {
    Q_OBJECT
public:
    explicit Form_Kurum_Secimi1(QWidget* parent = nullptr);

    grid::SpreadGrid* spOkul() const { return m_spOkul; }
    QComboBox* ders_yili() const { return m_dersYili; }
    QPushButton* cmdTamam() const { return m_tamam; }
    QPushButton* cmdSil() const { return m_sil; }
    QPushButton* cmdIptal() const { return m_iptal; }

    // Loads the window (the institution database opened and upgraded, the active year, the
    // school list), then shows it modally. Accepted: the context holds the choice and its
    // databases are open. Rejected: the user chose to leave (gGirisIptal is set).
    int exec() override;

    void FormYukle();
    void OkulListesiDoldur();
    void cmdTamam_Click();
    void cmdSil_Click();
    void cmdIptal_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void dersYiliSecildi(int index);
    void sonSatirdaEnter(int row);

    grid::SpreadGrid* m_spOkul = nullptr;
    QComboBox* m_dersYili = nullptr;
    QLabel* m_yilEtiketi = nullptr;
    QPushButton* m_sil = nullptr;
    QPushButton* m_iptal = nullptr;
    QPushButton* m_tamam = nullptr;
};

}  // namespace nuvri
