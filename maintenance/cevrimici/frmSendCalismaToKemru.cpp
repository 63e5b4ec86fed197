/*
 * Takes a password and the user's consent and sends the current school year's work to the service.
 * GonderDugmesiAyarla opens the send button only when both are given; gonder then hands the
 * password to CalismaGonder, which packs and posts the files and reports its stages through a
 * callback. The call runs on the window's own thread, so the callback itself has to get the
 * progress text painted. The window stays open afterwards, whatever the result.
 */
#include "maintenance/cevrimici/frmSendCalismaToKemru.h"

#include "core/startup/OturumBilgisi.h"
#include "maintenance/cevrimici/CevrimiciYedek.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Builds one wrapped explanation line; the labels made here all carry the same object name, so
// that name does not tell them apart.
QLabel* aciklama(const QString& metin, QWidget* ust)
{
    auto* l = new QLabel(metin, ust);
    l->setObjectName(QStringLiteral("Label1"));
    l->setWordWrap(true);
    return l;
}

}  // namespace

frmSendCalismaToKemru::frmSendCalismaToKemru(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSendCalismaToKemru"));
    setWindowTitle(QStringLiteral("Calışmanın internet üzerinde saklanması"));
    const OturumBilgisi& o = oturum();

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(aciklama(QStringLiteral("Bu bölümde çalışmanız internet üzerindeki sunuculara şifreli olarak aktarılacaktır."), this));

    auto* form = new QFormLayout;
    // The number and the name are read from the session once, when the window is built, and only
    // shown; neither is passed to CalismaGonder.
    m_calismaNo = new QLabel(o.gOkulNo, this);
    m_calismaNo->setObjectName(QStringLiteral("LblCalismaNo"));
    m_calismaAdi = new QLabel(CevrimiciCalismaAdi(o.gOkulNo, o.gDersYili), this);
    m_calismaAdi->setObjectName(QStringLiteral("LblCalismaAdi"));
    m_sifre = new QLineEdit(this);
    m_sifre->setObjectName(QStringLiteral("txtSifre"));
    // The receive window has the same limit of ten characters, so a password accepted here can
    // also be typed there. The two limits must change together.
    m_sifre->setMaxLength(10);
    m_sifre->setEchoMode(QLineEdit::Password);
    m_sifre->setMaximumWidth(180);
    form->addRow(QStringLiteral("Çalışma No :"), m_calismaNo);
    form->addRow(QStringLiteral("Çalışma Adı :"), m_calismaAdi);
    form->addRow(QStringLiteral("Çalışma Şifresi :"), m_sifre);
    ana->addLayout(form);

    ana->addWidget(aciklama(QStringLiteral("Bu şifreyi kullanarak herhangi bir yerden çalışmalarınızı bilgisayara tekrar indirebilirsiniz."), this));
    ana->addWidget(aciklama(QStringLiteral("Şifrenizi kesinlikle kaybetmeyiniz. Çünkü bilgileriniz bu şifre ile sıkıştırılarak "
                                           "internete atılacak ve daha sonra aynı şifre ile açılacaktır."), this));
    ana->addWidget(aciklama(QStringLiteral("İnternet üzerine gönderdiğiniz bilgiler belirli bir süre sonunda otomatik olarak "
                                           "silinmektedir. Bilgisayarınızdaki yedekleri almayı unutmayınız."), this));

    m_onay = new QCheckBox(QStringLiteral("Bilgilerimin Şifreli olarak İnternette saklanmasını kabul ediyorum."), this);
    m_onay->setObjectName(QStringLiteral("chkOnay"));
    ana->addWidget(m_onay);

    // The frame holds the progress text and is visible only while gonder runs.
    m_gonderimCercevesi = new QFrame(this);
    m_gonderimCercevesi->setObjectName(QStringLiteral("fraSend"));
    m_gonderimCercevesi->setFrameShape(QFrame::StyledPanel);
    auto* cerceve = new QVBoxLayout(m_gonderimCercevesi);
    m_mesaj = new QLabel(m_gonderimCercevesi);
    m_mesaj->setObjectName(QStringLiteral("lblMesaj"));
    cerceve->addWidget(m_mesaj);
    m_gonderimCercevesi->hide();
    ana->addWidget(m_gonderimCercevesi);
    ana->addStretch();

    auto* dugmeler = new QHBoxLayout;
    m_gonder = new QPushButton(QStringLiteral("Bilgilerimi İnternete Gönder"), this);
    m_gonder->setObjectName(QStringLiteral("cmdKaydet"));
    m_gonder->setEnabled(false);
    m_gonder->setDefault(true);
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    cikis->setObjectName(QStringLiteral("Command7"));
    dugmeler->addStretch();
    dugmeler->addWidget(m_gonder);
    dugmeler->addWidget(cikis);
    ana->addLayout(dugmeler);

    // clicked fires when the user operates the box, not on setChecked; code that sets the consent
    // has to call GonderDugmesiAyarla itself.
    connect(m_onay, &QCheckBox::clicked, this, &frmSendCalismaToKemru::GonderDugmesiAyarla);
    connect(m_sifre, &QLineEdit::textChanged, this, &frmSendCalismaToKemru::GonderDugmesiAyarla);
    connect(m_gonder, &QPushButton::clicked, this, &frmSendCalismaToKemru::gonder);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 340);
}

void frmSendCalismaToKemru::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // Done at each showing, so that typing goes straight into the password field.
    m_sifre->setFocus();
}

void frmSendCalismaToKemru::GonderDugmesiAyarla()
{
    // The text is trimmed for this test because the work is packed under the trimmed password; "
    // " would otherwise pass as a password and end up empty.
    m_gonder->setEnabled(m_onay->isChecked() && !m_sifre->text().trimmed().isEmpty());
}

void frmSendCalismaToKemru::gonder()
{
    m_gonderimCercevesi->show();
    CevrimiciSonuc s;
    {
        ui::BusyCursor kum;
        // The callback runs between the stages of the blocking send. repaint draws the new text at
        // once, and processEvents lets other windows redraw while holding back user input, so a
        // second click on the still enabled button cannot start another send inside this one.
        s = CalismaGonder(m_sifre->text(), [this](const QString& metin) {
            m_mesaj->setText(metin);
            m_mesaj->repaint();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    m_gonderimCercevesi->hide();
    // The password and the consent are left in place, so a failed send can be repeated with one
    // click.
    if (s.basarili)
        ui::messageBox(QStringLiteral("Bilgileriniz internet üzerine gönderilmiştir."), ui::Buttons::Ok, ui::Icon::Information);
    else
        ui::messageBox(s.mesaj, ui::Buttons::Ok, ui::Icon::Critical);
}

}  // namespace nuvri
