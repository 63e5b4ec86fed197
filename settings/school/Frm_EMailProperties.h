// The mail account settings window ("E-Mail Bilgileri"): shows emailsmtp.ini, and "Kaydet"
// stores it after the checks and closes; "Kapat" closes without storing.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace nuvri {

class Frm_EMailProperties : public QDialog {
    Q_OBJECT
public:
    explicit Frm_EMailProperties(QWidget* parent = nullptr);

private:
    void yukle();
    void kaydet();

    QLineEdit* m_smtp = nullptr;
    QLineEdit* m_adSoyad = nullptr;
    QLineEdit* m_eMail = nullptr;
    QLineEdit* m_kullaniciAdi = nullptr;
    QLineEdit* m_sifre = nullptr;
    QLineEdit* m_port = nullptr;
    QCheckBox* m_smtpAuth = nullptr;
    QCheckBox* m_ssl = nullptr;
    QCheckBox* m_kemruMail = nullptr;
    QPushButton* m_tamam = nullptr;
    QPushButton* m_kapat = nullptr;
};

} // namespace nuvri
