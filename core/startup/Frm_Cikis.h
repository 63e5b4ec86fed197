// The exit window "Kemru - Nuvri Programı": "&EVET" closes every database the program has
// open and ends it; "&HAYIR" (or Esc) returns to the main window.
#pragma once

#include <QDialog>

class QPushButton;

namespace nuvri {

class Frm_Cikis : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Cikis(QWidget* parent = nullptr);

    QPushButton* Cmd_Cikis() const { return m_evet; }
    QPushButton* Cmd_Vazgec() const { return m_hayir; }

    void Cmd_Cikis_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPushButton* m_evet = nullptr;
    QPushButton* m_hayir = nullptr;
};

}  // namespace nuvri
