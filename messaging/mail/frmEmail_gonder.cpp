/*
 * Shows a modal window of read-only boxes and mails one file with no further input from the user.
 * The constructor connects the mail object's signals to the status list and to m_sonuc and
 * m_gonderildi. The first show event queues ilkEtkinlesme, which fills the boxes, sends through
 * TekDosyaGonder and closes the dialog as Accepted or Rejected. The result of sending is read from
 * the two members the signal handlers set, so those signals must have arrived by the time
 * TekDosyaGonder returns.
 */
#include "messaging/mail/frmEmail_gonder.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/mail/EPostaAyarlama.h"
#include "messaging/mail/EPostaDurumu.h"
#include "messaging/mail/EPostaListesi.h"
#include "messaging/mail/clsSendMAilTLS.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvri {

namespace {

QString destekAdresi()
{
    // A missing entry falls back to an empty string, so the recipient box then simply starts
    // blank.
    return IniDegeriOku(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini")),
                        QStringLiteral("Uretici"), QStringLiteral("DestekPostasi"))
        .value_or(QString())
        .trimmed();
}

} // namespace

frmEmail_gonder::frmEmail_gonder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEmail_gonder"));
    setWindowTitle(QStringLiteral("Email İşlemleri"));
    setModal(true);

    auto* cerceve = new QGroupBox(this);
    cerceve->setObjectName(QStringLiteral("Fra_Status"));
    auto* form = new QFormLayout;
    m_kutular = EPostaKutulariniKur(cerceve, form);
    // This address stands until the first activation, which replaces it with m_gidecekMail. The
    // subject below stays unless setKonu changes it.
    m_kutular.kime->setText(destekAdresi());
    m_kutular.konu->setText(QStringLiteral("SSK Prim Bildirgesi"));
    m_durum = new QListWidget(cerceve);
    m_durum->setObjectName(QStringLiteral("Lst_Status"));
    m_durum->setWordWrap(true);
    auto* cerceveDuzeni = new QVBoxLayout(cerceve);
    cerceveDuzeni->addLayout(form);
    cerceveDuzeni->addWidget(m_durum, 1);
    // Nothing can be edited: the window only shows what it sends, readable.
    for (QLineEdit* kutu : {m_kutular.kime, m_kutular.konu, m_kutular.dosya})
        kutu->setReadOnly(true);
    // A combo box has no read-only switch like that of the line edits, so it is disabled instead.
    m_kutular.gonderen->setEnabled(false);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(cerceve);
    resize(560, 330);

    m_posta = new clsSendMAilTLS(this);
    connect(m_posta, &clsSendMAilTLS::Status, this,
            [this](const QString& durum) { m_durum->addItem(EPostaDurumMetni(durum)); });
    // The list gets the full failure sentence, while m_sonuc keeps the bare reason: gonderilemedi
    // later wraps that reason in the same sentence itself.
    connect(m_posta, &clsSendMAilTLS::SendFailed, this, [this](const QString& aciklama) {
        m_durum->addItem(EPostaGonderilemediMetni(aciklama));
        m_sonuc = EPostaHatasiniCevir(aciklama).trimmed();
    });
    connect(m_posta, &clsSendMAilTLS::SendSuccesful, this, [this] {
        m_gonderildi = true;
        m_sonuc = QStringLiteral("Gönderildi");
    });
    EMail_Ayarla(*m_posta, EPostaPenceresi::DosyaGonder, this);
}

void frmEmail_gonder::setKonu(const QString& v)
{
    m_kutular.konu->setText(v);
}

void frmEmail_gonder::showEvent(QShowEvent* event)
{
    // The zero timer runs the work once control is back in the event loop, so the dialog is not
    // closed from inside its own show event.
    QDialog::showEvent(event);
    if (m_ilkEtkinlesme)
        QTimer::singleShot(0, this, &frmEmail_gonder::ilkEtkinlesme);
}

void frmEmail_gonder::ilkEtkinlesme()
{
    if (!m_ilkEtkinlesme)
        return;
    // Cleared before any events are processed: a second queued call then returns at the check
    // above and the file is not mailed twice.
    m_ilkEtkinlesme = false;
    m_kutular.dosya->setText(m_gidecekDosya);
    m_kutular.kime->setText(m_gidecekMail);
    const EPostaListeSonucu liste = EMail_Liste(this);
    m_kutular.gonderen->clear();
    m_kutular.gonderen->addItems(liste.adlar);
    // Without an account the dialog ends here, before any attempt to connect.
    if (!liste.ayarVar) {
        ui::dialogs().resetBusy();
        gonderilemedi(QStringLiteral("E-posta ayarları eksik: SMTP sunucusu girilmemiş."));
        reject();
        return;
    }
    // Set after the names are added, because filling an empty combo box selects its first entry
    // and would overwrite this text.
    m_kutular.gonderen->setEditText(liste.gonderen);
    QCoreApplication::processEvents();
    TekDosyaGonder();
    if (!m_gonderildi)
        gonderilemedi(m_sonuc);
    done(m_gonderildi ? Accepted : Rejected);
}

void frmEmail_gonder::TekDosyaGonder()
{
    m_durum->clear();
    const QString dosya = m_kutular.dosya->text().trimmed();
    // A message without its file is worth nothing to the recipient: refuse it.
    if (dosya.isEmpty() || !QFileInfo(dosya).isFile()) {
        m_sonuc = EPostaHatasi::ekDosya();
        m_durum->addItem(EPostaGonderilemediMetni(m_sonuc));
        return;
    }
    ui::BusyCursor kum;
    // Send's outcome is not tested here; it comes through the connected signals. Disconnect runs
    // whether or not Connect succeeded.
    if (m_posta->Connect()) {
        m_posta->setRecipient(m_kutular.kime->text());
        m_posta->setSubject(m_kutular.konu->text());
        m_posta->setMessage(QString());
        m_posta->setAttachment(dosya);
        m_posta->Send();
    }
    m_posta->Disconnect();
}

void frmEmail_gonder::gonderilemedi(const QString& neden)
{
    // The caller may pass m_sonuc itself, as ilkEtkinlesme does; the assignment then leaves the
    // text as it was.
    m_sonuc = neden;
    ui::messageBox(EPostaGonderilemediMetni(neden), ui::Buttons::Ok, ui::Icon::Warning, windowTitle());
}

} // namespace nuvri
