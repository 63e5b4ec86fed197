/*
 * Edits the stored SMS settings through one form structure: SabitBilgiler_Oku copies it into the
 * widgets and form() gathers it back for saving. The enabled state of the save button doubles as
 * the mark for unsaved changes. degisti switches it on, the end of loading and a successful save
 * switch it off, and reject reads it to decide whether to ask. m_yukleniyor keeps the values
 * written while loading from counting as edits. Closing runs through done, which also closes the
 * SMS database if it is open.
 */
#include "messaging/sms/Frm_SMSSabitBilgiler.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/SystemHelpers.h"
#include "messaging/mail/EPostaPencereParcalari.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsMetinleri.h"
#include "messaging/sms/SmsVeritabani.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// A limit of 0 leaves the line edit's own default maximum length in place.
QLineEdit* kutu(QWidget* ust, const char* ad, int enFazla = 0)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QString::fromLatin1(ad));
    if (enFazla > 0)
        k->setMaxLength(enFazla);
    return k;
}

QLabel* aciklama(QWidget* ust, const char* ad, const QString& yazi)
{
    auto* l = new QLabel(yazi, ust);
    // A null name is allowed and leaves the label without an object name.
    if (ad)
        l->setObjectName(QString::fromLatin1(ad));
    l->setWordWrap(true);
    return l;
}

} // namespace

Frm_SMSSabitBilgiler::Frm_SMSSabitBilgiler(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_SMSSabitBilgiler"));
    setWindowTitle(QStringLiteral("Mesaj Parametreleri"));
    setModal(true);

    // The number format.
    auto* gsm = new QGroupBox(QStringLiteral("GSM Numarası"), this);
    gsm->setObjectName(QStringLiteral("Frame1"));
    m_ulkeKodu = kutu(gsm, "Txt_UlkeKodu", 4);
    m_kodHane = kutu(gsm, "Txt_GSMKoduHane");
    m_noHane = kutu(gsm, "Txt_GSMNoHane");
    auto* gsmForm = new QFormLayout;
    gsmForm->addRow(QStringLiteral("Ülke Kodu"), m_ulkeKodu);
    gsmForm->addRow(QStringLiteral("GSM Kodu Hane Sayısı"), m_kodHane);
    gsmForm->addRow(QStringLiteral("GSM No Hane Sayısı"), m_noHane);
    auto* gsmDuzen = new QVBoxLayout(gsm);
    gsmDuzen->addLayout(gsmForm);
    gsmDuzen->addWidget(aciklama(gsm, "Label1",
                                 QStringLiteral("*** Not : İlk karakteri yıldız (*) olan GSM numaralarına Kısa Mesaj "
                                                "gönderilmeyecektir.")));

    // The gateway account.
    auto* hesap = new QGroupBox(QStringLiteral("SMS Hesabı"), this);
    hesap->setObjectName(QStringLiteral("Frame2"));
    m_kullanici = kutu(hesap, "Txt_SMSUser", 15);
    m_sifre = kutu(hesap, "Txt_SMSPass", 15);
    // The typed characters are masked on screen; text() still returns the real password for
    // form().
    m_sifre->setEchoMode(QLineEdit::Password);
    auto* hesapForm = new QFormLayout(hesap);
    hesapForm->addRow(QStringLiteral("Kullanıcı Adı : "), m_kullanici);
    hesapForm->addRow(QStringLiteral("Kullanıcı Şifre : "), m_sifre);

    // Messages per request.
    auto* paket = new QGroupBox(QStringLiteral("Mesaj Miktarları"), this);
    paket->setObjectName(QStringLiteral("Frame3"));
    // The group makes the buttons exclusive, so choosing one packet size clears the previous
    // choice.
    auto* paketGrubu = new QButtonGroup(this);
    auto* secenekler = new QGridLayout;
    for (int i = 0; i < int(std::size(kSmsPaketleri)); ++i) {
        auto* r = new QRadioButton(QStringLiteral("%1 mesaj").arg(kSmsPaketleri[i]), paket);
        r->setObjectName(QStringLiteral("OpPaket_%1").arg(i));
        // The button carries the message count itself, so loading and saving compare counts and do
        // not depend on the button's position in the table.
        r->setProperty("Tag", kSmsPaketleri[i]);
        paketGrubu->addButton(r);
        // Four buttons to a row: index 5 lands in row 1, column 1, both counted from 0.
        secenekler->addWidget(r, i / 4, i % 4);
        m_paketler << r;
    }
    auto* paketDuzen = new QVBoxLayout(paket);
    paketDuzen->addLayout(secenekler);
    paketDuzen->addWidget(aciklama(
        paket, "lblAciklama",
        QStringLiteral("Internet hızınıza bağlı olarak bir seferde gönderebileceğiniz mesaj sayıları farklılık "
                       "göstermektedir. Mesajlarınızı sorunsuz gönderebilmek için size uygun mesaj miktarını "
                       "seçiniz. Başarısız olduğunuzda daha düşük mesaj miktarı seçiniz.")));

    // Long messages.
    auto* uzun = new QGroupBox(this);
    uzun->setObjectName(QStringLiteral("Frame4"));
    m_uzunMesaj = new QCheckBox(QStringLiteral("Uzun mesaj gönderilsin"), uzun);
    m_uzunMesaj->setObjectName(QStringLiteral("Chk_UzunMesaj"));
    auto* uzunDuzen = new QVBoxLayout(uzun);
    uzunDuzen->addWidget(m_uzunMesaj);
    uzunDuzen->addWidget(aciklama(
        uzun, "Label5",
        QStringLiteral("Not : 160 karakterden daha uzun mesaj göndermek istiyorsanız işaretleyiniz. Uzun mesajlar "
                       "otomatik olarak birkaç kısa mesaja bölünecektir. Her mesaj için mesaj sayısında düşüm "
                       "olacaktır.")));

    // Credits.
    auto* kontor = new QGroupBox(QStringLiteral("Kontör"), this);
    kontor->setObjectName(QStringLiteral("Frame5"));
    m_mesajiBitenler = new QCheckBox(QStringLiteral("Kontörü Biten Öğrencilere Kısa Mesaj Gönderilmesin"), kontor);
    m_mesajiBitenler->setObjectName(QStringLiteral("Chk_MesajiBitenler"));
    m_kontorSayisi = kutu(kontor, "Txt_KontorSayisi", 4);
    m_kontorSayisi->setMaximumWidth(60);
    auto* birinci = new QHBoxLayout;
    birinci->addWidget(new QLabel(QStringLiteral("1-"), kontor));
    birinci->addWidget(m_mesajiBitenler, 1);
    auto* ikinci = new QHBoxLayout;
    ikinci->addWidget(new QLabel(QStringLiteral("2-"), kontor));
    ikinci->addWidget(m_kontorSayisi);
    ikinci->addWidget(new QLabel(QStringLiteral(" Kontör Sayısı ve altına düşen öğrencilerin kontör sayıları "
                                                "mesajda çıksın."),
                                 kontor),
                      1);
    auto* kontorDuzen = new QVBoxLayout(kontor);
    kontorDuzen->addLayout(birinci);
    kontorDuzen->addLayout(ikinci);

    m_kaydet = DugmeOlustur(this, QStringLiteral("Ka&ydet"), QStringLiteral("Command1"));
    m_cikis = DugmeOlustur(this, QStringLiteral("Çı&kış"), QStringLiteral("Command2"));
    m_hizmetler = DugmeOlustur(this, QStringLiteral("Kemru Mesaj &Hizmetleri"), QStringLiteral("Command3"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_hizmetler);
    dugmeler->addStretch();
    dugmeler->addWidget(m_kaydet);
    dugmeler->addWidget(m_cikis);

    auto* ust = new QHBoxLayout;
    ust->addWidget(gsm, 1);
    ust->addWidget(hesap, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(paket);
    duzen->addWidget(uzun);
    duzen->addWidget(kontor);
    duzen->addLayout(dugmeler);
    resize(720, 560);

    // These five boxes send their key presses through eventFilter, which moves on at Enter and
    // checks digits in the first three. The credit box is not among them, but its changes are
    // tracked below.
    for (QLineEdit* k : {m_ulkeKodu, m_kodHane, m_noHane, m_kullanici, m_sifre}) {
        k->installEventFilter(this);
    }
    for (QLineEdit* k : {m_ulkeKodu, m_kodHane, m_noHane, m_kullanici, m_sifre, m_kontorSayisi})
        connect(k, &QLineEdit::textChanged, this, &Frm_SMSSabitBilgiler::degisti);
    for (QCheckBox* c : {m_uzunMesaj, m_mesajiBitenler})
        connect(c, &QCheckBox::toggled, this, &Frm_SMSSabitBilgiler::degisti);
    // Changing the choice fires toggled twice, for the button going off and the one going on. This
    // does no harm, since degisti just enables the save button again.
    for (QRadioButton* r : std::as_const(m_paketler))
        connect(r, &QRadioButton::toggled, this, &Frm_SMSSabitBilgiler::degisti);
    connect(m_kaydet, &QPushButton::clicked, this, &Frm_SMSSabitBilgiler::kaydet);
    connect(m_cikis, &QPushButton::clicked, this, &Frm_SMSSabitBilgiler::reject);
    connect(m_hizmetler, &QPushButton::clicked, this, &Frm_SMSSabitBilgiler::hesapSayfasiniAc);

    // Load.
    BaslikVersiyonEkle(this);
    FormuOrtala(this);
    // Loading comes after the connections are made, so it relies on m_yukleniyor to keep degisti
    // quiet.
    SabitBilgiler_Oku();
    // A new push button is enabled by default. Without this line an untouched window would ask
    // about saving when it is closed.
    m_kaydet->setEnabled(false);
    m_ulkeKodu->setFocus();
}

Frm_SMSSabitBilgiler::~Frm_SMSSabitBilgiler() = default;

void Frm_SMSSabitBilgiler::SabitBilgiler_Oku()
{
    const SmsSabitBilgiFormu f = SmsSabitBilgileriOku();
    // setText and setChecked emit the same change signals as the user's typing and clicking, so
    // the flag must surround all of them.
    m_yukleniyor = true;
    m_ulkeKodu->setText(f.ulkeKodu);
    m_kodHane->setText(f.gsmKoduHane);
    m_noHane->setText(f.gsmNoHane);
    m_kullanici->setText(f.kullanici);
    m_sifre->setText(f.sifre);
    // If no count is stored, or the stored one matches no button, no button is checked here.
    for (QRadioButton* r : std::as_const(m_paketler))
        if (f.paket && r->property("Tag").toInt() == *f.paket)
            r->setChecked(true);
    m_uzunMesaj->setChecked(f.uzunMesaj);
    m_mesajiBitenler->setChecked(f.kontoruBitenlereGonderme);
    m_kontorSayisi->setText(f.kontorSayisi);
    m_yukleniyor = false;
}

// Texts are taken over exactly as typed; nothing is checked or converted at this point.
SmsSabitBilgiFormu Frm_SMSSabitBilgiler::form() const
{
    SmsSabitBilgiFormu f;
    f.ulkeKodu = m_ulkeKodu->text();
    f.gsmKoduHane = m_kodHane->text();
    f.gsmNoHane = m_noHane->text();
    f.kullanici = m_kullanici->text();
    f.sifre = m_sifre->text();
    // Cleared first, so that with no button chosen the form clearly says "no packet" whatever the
    // structure starts with.
    f.paket.reset();
    for (QRadioButton* r : m_paketler)
        if (r->isChecked())
            f.paket = r->property("Tag").toInt();
    f.uzunMesaj = m_uzunMesaj->isChecked();
    f.kontoruBitenlereGonderme = m_mesajiBitenler->isChecked();
    f.kontorSayisi = m_kontorSayisi->text();
    return f;
}

bool Frm_SMSSabitBilgiler::SabitBilgiler_Kayit()
{
    // Any result other than Kaydedildi counts as not saved. kaydet then leaves the button enabled
    // and reject keeps the window open.
    return SmsSabitBilgileriKaydet(form()) == SmsSabitKayitSonucu::Kaydedildi;
}

void Frm_SMSSabitBilgiler::degisti()
{
    // Changes are not compared with the stored values: typing a character and deleting it again
    // still leaves the save button enabled.
    if (!m_yukleniyor)
        m_kaydet->setEnabled(true);
}

void Frm_SMSSabitBilgiler::kaydet()
{
    // A save that did not happen keeps the button, so the changes are not taken for stored.
    if (SabitBilgiler_Kayit())
        m_kaydet->setEnabled(false);
}

void Frm_SMSSabitBilgiler::reject()
{
    // The conditions run from left to right. With no changes there is no question; answering No
    // goes on to close and drops the edits; answering Yes tries to save, and the window stays open
    // if that fails. The exit button, Escape and the title bar's close button all lead here.
    if (m_kaydet->isEnabled() &&
        ui::messageBox(QStringLiteral("Değişiklikleri kaydetmek istiyor musunuz?"), ui::Buttons::YesNo,
                       ui::Icon::Question, QStringLiteral("UYARI!")) == ui::Answer::Yes &&
        !SabitBilgiler_Kayit())
        return;
    QDialog::reject();
}

void Frm_SMSSabitBilgiler::done(int sonuc)
{
    // QDialog::reject ends in this virtual method, so the database is closed here and not in
    // reject, where a failed save can still cancel the closing. The flag avoids closing a database
    // that is not open.
    if (smsAyarlari().gSmsDbAcik)
        SMSVeritabaniKapat(1);
    QDialog::done(sonuc);
}

bool Frm_SMSSabitBilgiler::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return QDialog::eventFilter(nesne, olay);
    auto* tus = static_cast<QKeyEvent*>(olay);
    // Both the main Enter key and the one on the keypad move to the next field. Returning true
    // swallows the key, so it does not also press the dialog's default button.
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    // The digit check covers the country code and the two length boxes; user name and password
    // take any character. Keys without printable text, such as the arrows or Backspace, go on to
    // the normal handling so that editing still works.
    const bool rakamKutusu = nesne == m_ulkeKodu || nesne == m_kodHane || nesne == m_noHane;
    if (!rakamKutusu || tus->text().isEmpty() || !tus->text()[0].isPrint())
        return QDialog::eventFilter(nesne, olay);
    // A result of 0 means the key is refused: the comparison gives true and the box does not
    // receive it. Any other result gives false and the key goes through to the box.
    return RakamTusSuzgeci(tus->text()[0].unicode()) == 0;
}

void Frm_SMSSabitBilgiler::hesapSayfasiniAc()
{
    QString neden;
    // An empty result means there is no address to open; neden is passed in to receive the reason,
    // which is shown to the user in place of the page.
    if (const std::optional<QString> adres = SmsHesapSayfasiAdresi(&neden))
        Gotoweb(*adres);
    else
        ui::messageBox(neden, ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Uyarı"));
}

} // namespace nuvri
