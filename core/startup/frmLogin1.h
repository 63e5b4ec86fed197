// The login "Nuvri Programına Giriş". Every press of "&Giriş" first runs the school and
// school-year selection (users belong to a school's year database), then the login-time
// column upgrade of that database, and only then checks the user. The password typed here
// is not kept: later checks verify against the stored digest again.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri {

class frmLogin1 : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin1(QWidget* parent = nullptr);

    QLineEdit* txtUserName() const { return m_ad; }
    QLineEdit* txtPassword() const { return m_sifre; }
    QPushButton* cmdOK() const { return m_tamam; }
    QPushButton* cmdCancel() const { return m_iptal; }
    bool LoginSucceeded() const { return m_basarili; }
    // After a change of school the selection has just run: the first press of "&Giriş" then
    // checks the user without showing it again.
    void setOkulSecildi(bool secildi) { m_okulSecildi = secildi; }

    // Loads the window (Kurum.mdb created when missing, the template user-settings file),
    // then shows it modally. Accepted after a successful check; rejected when the user left
    // (gGirisIptal is set).
    int exec() override;
    void FormYukle();

    void cmdOK_Click();
    void cmdCancel_Click();
    void reject() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void hataGoster(const QString& mesaj, QLineEdit* kutu);

    QLabel* m_baslik = nullptr;
    QLineEdit* m_ad = nullptr;
    QLineEdit* m_sifre = nullptr;
    QPushButton* m_tamam = nullptr;
    QPushButton* m_iptal = nullptr;
    bool m_basarili = false;
    bool m_okulSecildi = false;
};

// The name of the default account that Ctrl+B fills in.
QString VarsayilanKullaniciAdi();

// <data root>/<name>.INI, the user's own settings file, copied from KEMRU1.INI at the first
// login of that name. Empty when the name cannot be a plain file name.
QString KullaniciAyarDosyasi(const QString& kullaniciAdi);

}  // namespace nuvri
