/*
 * Shows the mail settings in a modal form and writes them back when the user saves. The
 * constructor builds the boxes and then calls yukle, which fills them; kaydet runs the same copy
 * in the other direction. The two must list the same fields, or a setting would be shown but not
 * stored, or stored from its default. The checks on the values are made in EPostaAyarlariKaydet,
 * whose result decides whether the window closes or which box gets the cursor.
 */
#include "settings/school/Frm_EMailProperties.h"

#include "platform/ui/Dialogs.h"
#include "settings/school/EPostaAyarlari.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

Frm_EMailProperties::Frm_EMailProperties(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_EMailProperties"));
    setWindowTitle(QStringLiteral("E-Mail Bilgileri"));
    setModal(true);

    auto* baslik = new QLabel(QStringLiteral("E-Mail Ayarları"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont yazi = baslik->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * 1.3);
    baslik->setFont(yazi);

    auto* form = new QFormLayout;
    // Makes a box, names it and adds it as the next row, so the order of the calls below is the
    // order on screen.
    const auto kutu = [this, form](const char* ad, const QString& etiket) {
        auto* k = new QLineEdit(this);
        k->setObjectName(QString::fromLatin1(ad));
        form->addRow(etiket, k);
        return k;
    };
    m_smtp = kutu("Txt_Smtp", QStringLiteral("SMTP Server : "));
    m_adSoyad = kutu("Txt_AdSoyad", QStringLiteral("Adı Soyadı : "));
    m_eMail = kutu("Txt_EMail", QStringLiteral("E-Mail Adresi : "));
    m_kullaniciAdi = kutu("Txt_UserName", QStringLiteral("Kullanıcı Adı : "));
    m_sifre = kutu("Txt_User_Pass", QStringLiteral("Kullanıcı Şifre :"));
    // Only the display is masked: text() still gives the typed characters, which kaydet reads.
    m_sifre->setEchoMode(QLineEdit::Password);
    m_port = kutu("Txt_Smtp_Port", QStringLiteral("SMTP Portu : "));

    const auto secim = [this, form](const char* ad, const QString& yazi) {
        auto* k = new QCheckBox(yazi, this);
        k->setObjectName(QString::fromLatin1(ad));
        form->addRow(k);
        return k;
    };
    m_smtpAuth = secim("chkSMTPAuth", QStringLiteral("SMTP Kullanıcı Bilgi Kontrolü"));
    m_ssl = secim("chkSSL", QStringLiteral("SSL Kullan"));
    m_kemruMail = secim("chkKemruMail", QStringLiteral("Kemru E-MAİL Server'ı Kullan"));

    m_tamam = new QPushButton(QStringLiteral("Kaydet"), this);
    m_tamam->setObjectName(QStringLiteral("Cmd_Ok"));
    m_kapat = new QPushButton(QStringLiteral("Kapat"), this);
    m_kapat->setObjectName(QStringLiteral("Cmd_Cancel"));
    // Push buttons in a QDialog are auto-default, so Enter in one of the boxes would press a
    // button; with this off it does not.
    for (QPushButton* d : {m_tamam, m_kapat})
        d->setAutoDefault(false);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_tamam);
    dugmeler->addWidget(m_kapat);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(form);
    duzen->addLayout(dugmeler);

    connect(m_tamam, &QPushButton::clicked, this, &Frm_EMailProperties::kaydet);
    connect(m_kapat, &QPushButton::clicked, this, [this] {
        ui::dialogs().resetBusy();
        reject();
    });
    ui::dialogs().resetBusy();
    // Comes last because it writes into the boxes and check boxes made above.
    yukle();
}

void Frm_EMailProperties::yukle()
{
    const EPostaAyarlari a = EPostaAyarlariOku();
    m_smtp->setText(a.smtp);
    m_adSoyad->setText(a.adSoyad);
    m_eMail->setText(a.eMail);
    m_kullaniciAdi->setText(a.kullaniciAdi);
    m_sifre->setText(a.sifre);
    m_port->setText(a.port);
    m_smtpAuth->setChecked(a.smtpAuth);
    m_ssl->setChecked(a.ssl);
    m_kemruMail->setChecked(a.kemruMail);
}

void Frm_EMailProperties::kaydet()
{
    // The texts go over as they stand in the boxes, untrimmed.
    EPostaAyarlari a;
    a.smtp = m_smtp->text();
    a.adSoyad = m_adSoyad->text();
    a.eMail = m_eMail->text();
    a.kullaniciAdi = m_kullaniciAdi->text();
    a.sifre = m_sifre->text();
    a.port = m_port->text();
    a.smtpAuth = m_smtpAuth->isChecked();
    a.ssl = m_ssl->isChecked();
    a.kemruMail = m_kemruMail->isChecked();
    switch (EPostaAyarlariKaydet(a)) {
    case EPostaKayitSonucu::Kaydedildi:
        accept();
        break;
    // A refusal for an empty box keeps the window open with everything typed and puts the cursor
    // where the value is wanted.
    case EPostaKayitSonucu::SmtpBos:
        m_smtp->setFocus();
        break;
    case EPostaKayitSonucu::AdSoyadBos:
        m_adSoyad->setFocus();
        break;
    case EPostaKayitSonucu::EMailBos:
        m_eMail->setFocus();
        break;
    // Any other result also leaves the window open, with the focus where it was.
    default:
        break;
    }
}

} // namespace nuvri
