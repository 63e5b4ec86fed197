// Sends the school year's databases, packed under the work password, to the data-backup
// service (menu item 107).
#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri {

class frmSendCalismaToKemru : public QDialog {
    Q_OBJECT
public:
    explicit frmSendCalismaToKemru(QWidget* parent = nullptr);

    // Enabled exactly when consent is given and the trimmed password is not empty.
    void GonderDugmesiAyarla();
    // The send of the "Bilgilerimi İnternete Gönder" button.
    void gonder();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    QLabel* m_calismaNo;
    QLabel* m_calismaAdi;
    QLineEdit* m_sifre;
    QCheckBox* m_onay;
    QPushButton* m_gonder;
    QFrame* m_gonderimCercevesi;
    QLabel* m_mesaj;
};

}  // namespace nuvri
