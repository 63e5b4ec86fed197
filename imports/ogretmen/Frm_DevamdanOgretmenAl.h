// Vocational teachers of a teaching period of the teacher-attendance program into
// KoordinatorBilgisi with their branch, opened from the teacher record window.
#pragma once

#include "imports/ogretmen/DevamKaynagi.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_DevamdanOgretmenAl : public QDialog {
    Q_OBJECT
public:
    explicit Frm_DevamdanOgretmenAl(QWidget* parent = nullptr);

    QLineEdit* Dir1() const { return m_klasor; }
    QPushButton* CMD_YOL_SEC() const { return m_yolSec; }
    QLabel* Dir2() const { return m_veri; }
    QComboBox* Combo1() const { return m_donem; }
    grid::SpreadGrid* vaSpread1() const { return m_grid; }
    QCheckBox* Check1() const { return m_hepsi; }
    QPushButton* Command1() const { return m_kaydet; }
    QPushButton* Command2() const { return m_cikis; }

    // The program folder: its periods are listed again.
    void Dir1_Change(const QString& klasor);
    void CMD_YOL_SEC_Click();
    // The teachers of the chosen period.
    void Combo1_Click();
    void Check1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    QLineEdit* m_klasor = nullptr;
    QPushButton* m_yolSec = nullptr;
    QLabel* m_veri = nullptr;
    QComboBox* m_donem = nullptr;
    grid::SpreadGrid* m_grid = nullptr;
    QCheckBox* m_hepsi = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_cikis = nullptr;
};

} // namespace nuvri
