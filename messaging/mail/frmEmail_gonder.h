// The send-a-file window "Email İşlemleri": mails one file to one address through the
// school's SMTP account as soon as it is first shown, then closes.
//
// The opener sets GidecekDosya (the file) and GidecekMail (the address) and the text of
// Txt_Konu (the subject), shows the window modally, and afterwards reads Gonderildi and
// Sonuc: "Gönderildi", or the reason the message did not go (no file, no account, or the
// server's refusal, translated). A message that did not go has also been told to the user.
#pragma once

#include "messaging/mail/EPostaPencereParcalari.h"

#include <QDialog>

class QListWidget;

namespace nuvri {

class clsSendMAilTLS;

class frmEmail_gonder : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString GidecekDosya MEMBER m_gidecekDosya)
    Q_PROPERTY(QString GidecekMail MEMBER m_gidecekMail)
    Q_PROPERTY(bool Gonderildi READ Gonderildi)
    Q_PROPERTY(QString Sonuc READ Sonuc)
public:
    explicit frmEmail_gonder(QWidget* parent = nullptr);

    void setGidecekDosya(const QString& v) { m_gidecekDosya = v; }
    void setGidecekMail(const QString& v) { m_gidecekMail = v; }
    void setKonu(const QString& v);

    bool Gonderildi() const { return m_gonderildi; }
    QString Sonuc() const { return m_sonuc; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ilkEtkinlesme();
    void TekDosyaGonder();
    void gonderilemedi(const QString& neden);

    EPostaKutulari m_kutular;
    QListWidget* m_durum = nullptr;
    clsSendMAilTLS* m_posta = nullptr;
    QString m_gidecekDosya;
    QString m_gidecekMail;
    bool m_ilkEtkinlesme = true;
    bool m_gonderildi = false;
    QString m_sonuc;
};

} // namespace nuvri
