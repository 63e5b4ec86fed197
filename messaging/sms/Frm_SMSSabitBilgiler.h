// "Mesaj Parametreleri": the SMS settings of the installation (the number format of mobile
// numbers, the gateway account, messages per request, the splitting of long messages and the
// two credit options), and the button that opens the operator's account page logged in.
#pragma once

#include "messaging/sms/SmsSabitBilgileri.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri {

class Frm_SMSSabitBilgiler : public QDialog {
    Q_OBJECT
public:
    explicit Frm_SMSSabitBilgiler(QWidget* parent = nullptr);
    ~Frm_SMSSabitBilgiler() override;

    // Fill the boxes from the settings row; store the boxes into it (true when stored).
    void SabitBilgiler_Oku();
    bool SabitBilgiler_Kayit();

    SmsSabitBilgiFormu form() const;

    void reject() override;

protected:
    void done(int sonuc) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void degisti();
    void kaydet();
    void hesapSayfasiniAc();

    QLineEdit* m_ulkeKodu = nullptr;
    QLineEdit* m_kodHane = nullptr;
    QLineEdit* m_noHane = nullptr;
    QLineEdit* m_kullanici = nullptr;
    QLineEdit* m_sifre = nullptr;
    QList<QRadioButton*> m_paketler;
    QCheckBox* m_uzunMesaj = nullptr;
    QCheckBox* m_mesajiBitenler = nullptr;
    QLineEdit* m_kontorSayisi = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_cikis = nullptr;
    QPushButton* m_hizmetler = nullptr;
    bool m_yukleniyor = false;
};

} // namespace nuvri
