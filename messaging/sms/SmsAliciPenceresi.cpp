/*
 * Builds the common part of the recipient windows and carries a send from the ticked rows to the
 * send window. The constructor opens the databases and loads the settings before a derived window
 * fills its lists. On a send, the derived class turns its ticked rows into recipients through
 * alicilar, these go into the send window being filled, and that window is then shown either to
 * send or on its no-phone frame. The shared SMS database is opened at the start of each send and
 * closed at its end. The header text is loaded when the window is built and stored again when it
 * closes.
 */
#include "messaging/sms/SmsAliciPenceresi.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "messaging/mail/EPostaPencereParcalari.h"
#include "messaging/sms/Frm_SendSms.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsMetinleri.h"
#include "messaging/sms/SmsVeritabani.h"
#include "messaging/sms/frmMesajKaliplari.h"
#include "platform/ui/Dialogs.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

QPlainTextEdit* kutu(QWidget* ust, const char* ad, int satir)
{
    auto* k = new QPlainTextEdit(ust);
    k->setObjectName(QString::fromLatin1(ad));
    // Tab moves on to the next control instead of typing a tab character into the message.
    k->setTabChangesFocus(true);
    // Equal minimum and maximum fix the height: with a line spacing of 16, five lines give 16 * 5
    // + 12 = 92 pixels.
    const int boy = k->fontMetrics().lineSpacing() * satir + 12;
    k->setMinimumHeight(boy);
    k->setMaximumHeight(boy);
    return k;
}

void renkVer(QWidget* kutu, const QColor& renk)
{
    // The palette is copied and only its Base colour replaced, so the other colours of the box
    // stay.
    QPalette p = kutu->palette();
    p.setColor(QPalette::Base, renk);
    kutu->setPalette(p);
}

} // namespace

// The pair of tick-all buttons: a click brings the other one to the front.
QWidget* SmsIsaretCifti(QWidget* ust, const QString& ad1, const QString& ad2, const std::function<void(bool)>& isaretle,
                        bool isaretli)
{
    auto* kutu = new QWidget(ust);
    auto* sec = DugmeOlustur(kutu, QStringLiteral("Tümünü Seç"), ad1);
    auto* birak = DugmeOlustur(kutu, QStringLiteral("Seçimi Kaldır"), ad2);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(sec);
    duzen->addWidget(birak);
    (isaretli ? sec : birak)->hide();
    // The lambdas hold their own copy of isaretle, so whatever that callback refers to must live
    // as long as the buttons.
    QObject::connect(sec, &QPushButton::clicked, kutu, [=] {
        isaretle(true);
        sec->hide();
        birak->show();
    });
    QObject::connect(birak, &QPushButton::clicked, kutu, [=] {
        isaretle(false);
        birak->hide();
        sec->show();
    });
    return kutu;
}

SmsBeklemeImleci::SmsBeklemeImleci()
{
    // Qt keeps override cursors on a stack, so these objects may be nested; each one takes off
    // exactly the cursor it put on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

SmsBeklemeImleci::~SmsBeklemeImleci()
{
    QGuiApplication::restoreOverrideCursor();
}

SmsAliciPenceresi::SmsAliciPenceresi(QWidget* parent, const QString& ad, const QString& baslik) : QDialog(parent)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    smsAyarlari().gPrgTuru = 1;
    VeritabaniAc();
    SMSVeritabaniAc(1);
    SMSAyarlariYukle();

    // Made without a parent; the main layout takes ownership when it is added below. Its stretch
    // of 1 gives the lists the spare height, since the boxes are fixed.
    m_listeAlani = new QVBoxLayout;
    m_kutular.Text2 = kutu(this, "Text2", 2);
    m_kutular.Text1 = kutu(this, "Text1", 5);
    m_kutular.Label2 = new QLabel(this);
    m_kutular.Label2->setObjectName(QStringLiteral("Label2"));
    // Room for five digits is reserved, so the row does not shift while the count grows up to that
    // width.
    m_kutular.Label2->setMinimumWidth(m_kutular.Label2->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    m_kutular.Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_kutular.Command2 = DugmeOlustur(this, QStringLiteral("SMS &Gönder"), QStringLiteral("Command2"));
    auto* havuz = DugmeOlustur(this, QStringLiteral("&Mesaj Havuzundan Seç"), QStringLiteral("Cmd_MesajHavuzu"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("Çı&kış"), QStringLiteral("Command1"));

    auto* baslikSatiri = new QHBoxLayout;
    auto* baslikEtiketi = new QLabel(QStringLiteral("Başlık"), this);
    baslikEtiketi->setBuddy(m_kutular.Text2);
    baslikSatiri->addWidget(baslikEtiketi);
    baslikSatiri->addStretch();
    baslikSatiri->addWidget(new QLabel(QStringLiteral("Karakter :"), this));
    baslikSatiri->addWidget(m_kutular.Label2);
    auto* mesajEtiketi = new QLabel(QStringLiteral("Mesaj"), this);
    mesajEtiketi->setBuddy(m_kutular.Text1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(havuz);
    dugmeler->addStretch();
    dugmeler->addWidget(m_kutular.Command2);
    dugmeler->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(m_listeAlani, 1);
    duzen->addLayout(baslikSatiri);
    duzen->addWidget(m_kutular.Text2);
    duzen->addWidget(mesajEtiketi);
    duzen->addWidget(m_kutular.Text1);
    duzen->addLayout(dugmeler);

    SMSMetinSiniriAyarla(m_kutular);
    m_kutular.Text2->setPlainText(SMSBaslikOku());
    // The textChanged signals are connected only below, so the counter is refreshed by hand for
    // the header just loaded.
    SMSSayaciGuncelle(m_kutular, true);
    for (QPlainTextEdit* k : {m_kutular.Text1, m_kutular.Text2}) {
        k->installEventFilter(this);
        connect(k, &QPlainTextEdit::textChanged, this, [this] { SMSSayaciGuncelle(m_kutular, true); });
    }
    connect(havuz, &QPushButton::clicked, this, &SmsAliciPenceresi::havuzdanSec);
    connect(m_kutular.Command2, &QPushButton::clicked, this, &SmsAliciPenceresi::gonder);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    m_kutular.Command2->setDefault(true);
    resize(760, 620);
}

bool SmsAliciPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Only colours the box that gains or loses the focus; the event still goes on to the base
    // class, so the box handles it as usual.
    if (auto* k = qobject_cast<QPlainTextEdit*>(nesne)) {
        if (olay->type() == QEvent::FocusIn)
            renkVer(k, QColor(250, 250, 200));
        else if (olay->type() == QEvent::FocusOut)
            renkVer(k, Qt::white);
    }
    return QDialog::eventFilter(nesne, olay);
}

void SmsAliciPenceresi::havuzdanSec()
{
    frmMesajKaliplari havuz(this);
    havuz.exec();
    // The result of exec is not looked at: an empty message means nothing was chosen, and both
    // boxes keep their text. Otherwise both are replaced, and their textChanged signals bring the
    // counter up to date.
    if (havuz.MESAJ().isEmpty())
        return;
    m_kutular.Text2->setPlainText(havuz.MesajBasligi());
    m_kutular.Text1->setPlainText(havuz.MESAJ());
    // The pool closed the shared SMS database; the send opens it again.
}

void SmsAliciPenceresi::gonder()
{
    // Needed on every send, because the pool window and the previous send both leave the database
    // closed.
    SMSVeritabaniAc(1);
    const QList<SmsAlicisi> liste = alicilar(m_kutular.Text2->toPlainText(), m_kutular.Text1->toPlainText());
    for (const SmsAlicisi& a : liste)
        SMSListesineEkle(a);
    // Null when alicilar returned nobody, as the window is made by the first recipient added. It
    // can also exist with an empty send list, for example when no recipient has a usable number.
    Frm_SendSms* pencere = DolanSmsPenceresi();
    if (!pencere || pencere->liste().gonderilecekler.isEmpty()) {
        ui::messageBox(QStringLiteral("Geçerli mesajınız bulunmamaktadır.\n\nGSM Numaralarını ve Mesaj Metinlerinizi "
                                      "lütfen kontrol ediniz."),
                       ui::Buttons::Ok, ui::Icon::Information, windowTitle());
        // Besides showing who has no number, this drops the window being filled, so the next click
        // does not start with the recipients of this one.
        SMSTelefonsuzlariGoster();
        SMSVeritabaniKapat(1);
        return;
    }
    // gUzunMesaj 1 sends with method 3, any other value with method 5. No run id is passed, so the
    // send gets a new one.
    SMSGonderPenceresiAc(smsAyarlari().gUzunMesaj == 1 ? 3 : 5, QStringLiteral("O"));
    SMSVeritabaniKapat(1);
}

void SmsAliciPenceresi::done(int sonuc)
{
    // Every way of closing a QDialog, the "Çı&kış" button and the title bar included, ends in
    // done, so the header is stored even when nothing was sent.
    SMSBaslikYaz(m_kutular.Text2->toPlainText().trimmed());
    QDialog::done(sonuc);
}

} // namespace nuvri
