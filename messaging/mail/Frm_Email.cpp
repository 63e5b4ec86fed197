/*
 * Lets the user write one message with an optional attachment and send it, and shows the progress
 * in a status frame. The constructor builds the boxes and connects the mail instance; account and
 * name list are loaded just after the window first appears. Pressing send collects the texts,
 * configures the instance afresh and calls Send. The outcome comes back through signals, and both
 * success and failure close the window.
 */
#include "messaging/mail/Frm_Email.h"

#include "core/lib/IniFiles.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/mail/EPostaAyarlama.h"
#include "messaging/mail/EPostaListesi.h"
#include "messaging/mail/clsSendMAilTLS.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvri {

Frm_Email::Frm_Email(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Email"));
    setWindowTitle(QStringLiteral("Elektronik Posta (e-mail)  Gönderme"));
    setModal(true);

    auto* dosyaDugmesi = DugmeOlustur(this, QStringLiteral("..."), QStringLiteral("Command1"));
    // Push buttons in a dialog are auto-default, so Enter could otherwise open the file chooser.
    dosyaDugmesi->setAutoDefault(false);
    auto* form = new QFormLayout;
    m_kutular = EPostaKutulariniKur(this, form, dosyaDugmesi);
    // This text is set before textChanged is connected further down, so it does not enable the
    // send button; ilkEtkinlesme does that.
    m_kutular.kime->setText(IniDegeriOku(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini")),
                                         QStringLiteral("Uretici"), QStringLiteral("DestekPostasi"))
                                .value_or(QString())
                                .trimmed());
    m_mesaj = new QPlainTextEdit(this);
    m_mesaj->setObjectName(QStringLiteral("Txt_Mesaj"));
    m_mesaj->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the message box instead of being typed into the text, which keeps the tab order
    // below usable from the keyboard.
    m_mesaj->setTabChangesFocus(true);

    m_gonder = DugmeOlustur(this, QStringLiteral("&Gönder"), QStringLiteral("Cmd_Send"));
    m_gonder->setEnabled(false);
    m_cikis = DugmeOlustur(this, QStringLiteral("Çı&kış (ESC)"), QStringLiteral("Cmd_Exit"));
    auto* ayarlar = DugmeOlustur(this, QStringLiteral("&E-MAIL Ayarları"), QStringLiteral("Command2"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(ayarlar);
    dugmeler->addStretch();
    dugmeler->addWidget(m_gonder);
    dugmeler->addWidget(m_cikis);

    auto* cerceve = new QGroupBox(QStringLiteral("Gönderim Durumu"), this);
    cerceve->setObjectName(QStringLiteral("Fra_Status"));
    m_durumCercevesi = cerceve;
    m_durum = new QListWidget(cerceve);
    m_durum->setObjectName(QStringLiteral("List1"));
    m_durum->setWordWrap(true);
    (new QVBoxLayout(cerceve))->addWidget(m_durum);
    cerceve->hide();

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(new QLabel(QStringLiteral("Mesaj"), this));
    duzen->addWidget(m_mesaj, 1);
    duzen->addWidget(cerceve);
    duzen->addLayout(dugmeler);
    resize(620, 460);

    // The settings button stands first in its row but last in the tab order, so tabbing from the
    // message leads straight to sending.
    const QList<QWidget*> sira{m_kutular.gonderen, m_kutular.kime, m_kutular.konu, m_kutular.dosya,
                               dosyaDugmesi, m_mesaj, m_gonder, m_cikis, ayarlar};
    for (qsizetype i = 1; i < sira.size(); ++i)
        setTabOrder(sira[i - 1], sira[i]);
    for (QWidget* kutu : {static_cast<QWidget*>(m_kutular.gonderen), static_cast<QWidget*>(m_kutular.kime),
                          static_cast<QWidget*>(m_kutular.konu), static_cast<QWidget*>(m_kutular.dosya)})
        kutu->installEventFilter(this);

    // Only the presence of "@" is tested here; clearing the recipient disables the button again.
    connect(m_kutular.kime, &QLineEdit::textChanged, this,
            [this](const QString& metin) { m_gonder->setEnabled(metin.contains(u'@')); });
    // textActivated fires for a choice by the user, not for changes made in code, so filling the
    // list in ilkEtkinlesme leaves the recipient alone.
    connect(m_kutular.gonderen, &QComboBox::textActivated, this, &Frm_Email::adSecildi);
    connect(dosyaDugmesi, &QPushButton::clicked, this, &Frm_Email::dosyaSec);
    connect(ayarlar, &QPushButton::clicked, this, [this] { EPostaAyarPenceresiniGoster(this); });
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_gonder, &QPushButton::clicked, this, &Frm_Email::gonder);

    // One instance, owned by the window, serves every send; sendemail sets its account and message
    // each time.
    m_posta = new clsSendMAilTLS(this);
    connect(m_posta, &clsSendMAilTLS::Status, this, [this](const QString& durum) {
        m_durum->addItem(durum);
        m_durum->scrollToBottom();
    });
    connect(m_posta, &clsSendMAilTLS::SendSuccesful, this, [this] {
        m_durum->addItem(QStringLiteral("BİLGİLERİNİZ GÖNDERİLMİŞTİR."));
        ui::messageBox(QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"), ui::Buttons::Ok, ui::Icon::Warning);
        accept();
    });
    // Failure closes the window as well, with a rejected result; the explanation is shown
    // untranslated.
    connect(m_posta, &clsSendMAilTLS::SendFailed, this, [this](const QString& aciklama) {
        m_durum->addItem(aciklama);
        m_durum->addItem(QStringLiteral("MAİL GÖNDERİLEMEDİ."));
        ui::messageBox(QStringLiteral(" MAİL GÖNDERİLEMEDİ. \r\n\r\n") + aciklama, ui::Buttons::Ok, ui::Icon::None);
        reject();
    });
}

void Frm_Email::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Deferred until the show event has returned, because the first activation may open the
    // settings window or close this one.
    if (m_ilkEtkinlesme)
        QTimer::singleShot(0, this, &Frm_Email::ilkEtkinlesme);
}

void Frm_Email::ilkEtkinlesme()
{
    // Showing the window again before the timer fires can queue a second call; the flag lets only
    // the first one work.
    if (!m_ilkEtkinlesme)
        return;
    m_ilkEtkinlesme = false;
    const EPostaListeSonucu liste = EMail_Liste(this);
    m_kutular.gonderen->clear();
    m_kutular.gonderen->addItems(liste.adlar);
    // Without a server name nothing can be sent, so the window closes.
    if (!liste.ayarVar) {
        ui::dialogs().resetBusy();
        reject();
        return;
    }
    // Must follow addItems: adding to an empty combo box selects its first entry, which would
    // replace the sender's address.
    m_kutular.gonderen->setEditText(liste.gonderen);
    m_gonder->setEnabled(m_kutular.kime->text().contains(u'@'));
}

bool Frm_Email::eventFilter(QObject* nesne, QEvent* olay)
{
    // The filter runs before the box handles the focus event itself, so the selection waits for
    // the next pass of the event loop to survive that handling.
    if (nesne == m_kutular.kime && olay->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_kutular.kime, &QLineEdit::selectAll);
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        // Enter moves to the next field, and returning true swallows the key, so it cannot reach
        // the dialog and press a default button. Key_Enter is the one on the number pad.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void Frm_Email::adSecildi(const QString& ad)
{
    // A name without a remembered address empties the recipient box, and the send button goes off
    // with it.
    m_kutular.kime->setText(EPostaListesiAdresi(ad));
}

void Frm_Email::dosyaSec()
{
    const QString secilen =
        ui::dialogs().openFile(QStringLiteral("Dosya Seçiniz"), oturum().gProgramYolu, QStringLiteral("Tüm Dosyalar (*)"));
    if (!secilen.isEmpty())
        m_kutular.dosya->setText(secilen);
}

// Everything needed is copied out of the boxes first, since the outcome handlers may close the
// window while sendemail is still running.
void Frm_Email::gonder()
{
    ui::BusyCursor kum;
    const QString alici = m_kutular.kime->text();
    const QString konu = m_kutular.konu->text();
    // The box ends its lines with LF; the message text's lines end with CR LF.
    const QString metin = m_mesaj->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    const QString ad = m_kutular.gonderen->currentText();
    const QString dosyaYolu = m_kutular.dosya->text();
    // An empty path, a folder or a file that does not exist becomes empty text, which sendemail
    // takes as no attachment.
    const QString dosya = !dosyaYolu.isEmpty() && QFileInfo(dosyaYolu).isFile() ? dosyaYolu : QString();
    sendemail(alici, konu, metin, dosya);
    // The recipient is remembered whatever the outcome, even when the outcome closed the window.
    EPostaListesineYaz(ad, alici);
}

// True means only that the message was handed to Send; success or failure is reported by the
// signals connected in the constructor.
bool Frm_Email::sendemail(const QString& alici, const QString& konu, const QString& metin, const QString& dosya)
{
    const EPostaAyarSonucu ayar = EMail_Ayarla(*m_posta, EPostaPenceresi::Tekli, this);
    // For this window a refusal is an incomplete account or a port that is not a number, and both
    // supply neden for the message.
    if (!ayar.yapilandirildi) {
        ui::messageBox(ayar.neden + QStringLiteral("\r\nE-posta gönderilmedi."), ui::Buttons::Ok, ui::Icon::Warning,
                       windowTitle());
        return false;
    }
    m_posta->setRecipient(alici);
    m_posta->setCcRecipient(QString());
    m_posta->setBccRecipient(QString());
    m_posta->setSubject(konu);
    m_posta->setMessage(metin);
    if (!dosya.isEmpty())
        m_posta->setAttachment(dosya);
    m_durumCercevesi->show();
    m_durumCercevesi->raise();
    m_durum->clear();
    // Lets the frame and the emptied list be painted before Send begins.
    QCoreApplication::processEvents();
    m_posta->Send();
    m_durumCercevesi->hide();
    return true;
}

} // namespace nuvri
