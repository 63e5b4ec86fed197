// The mail window of the tool menu, "Elektronik Posta (e-mail)  Gönderme": one message with
// an optional file through the school's SMTP account. The recipients it sent to are
// remembered under names in email.lst. Either outcome is told in a message box and closes
// the window; an account that is incomplete, or a port that is not a number, is told and
// the window stays open.
#pragma once

#include "messaging/mail/EPostaPencereParcalari.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace nuvri {

class clsSendMAilTLS;

class Frm_Email : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Email(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void ilkEtkinlesme();
    void adSecildi(const QString& ad);
    void dosyaSec();
    void gonder();
    bool sendemail(const QString& alici, const QString& konu, const QString& metin, const QString& dosya);

    EPostaKutulari m_kutular;
    QPlainTextEdit* m_mesaj = nullptr;
    QPushButton* m_gonder = nullptr;
    QPushButton* m_cikis = nullptr;
    QWidget* m_durumCercevesi = nullptr;
    QListWidget* m_durum = nullptr;
    clsSendMAilTLS* m_posta = nullptr;
    bool m_ilkEtkinlesme = true;
};

} // namespace nuvri
