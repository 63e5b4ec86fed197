/*
 * Builds the login form, fills it from the stored record and, on confirmation, stores the typed
 * values, publishes them in the shared sgkGiris() object and forwards them to the open channels,
 * in that order. Construction ends by loading the record, which also takes back an earlier
 * confirmation. cmdOk_Click is the one place here that sets gSgkGirisTamam to true, and the query
 * window reads that flag after exec() instead of the dialog's result. The channel switches and the
 * optional environment are read when OK is pressed, so a caller sets them between construction and
 * exec().
 */
#include "jobnotice/sgk/Frm_IseGirisCikisLogin.h"

#include "core/startup/AcikVeritabanlari.h"
#include "jobnotice/sgk/KitKanali.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace nuvri {

Frm_IseGirisCikisLogin::Frm_IseGirisCikisLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_IseGirisCikisLogin"));
    setWindowTitle(QStringLiteral("Kayıtlı Şifre Girişi"));
    // The order of these first four boxes is also the order of KayitliGiris::degerler and of the
    // array in cmdOk_Click; a change in one place has to be made in all three.
    m_kullanici1 = kutu("txtKullaniciAdi1", false);
    m_kullanici2 = kutu("txtKullaniciAdi2", false);
    m_sistemSifresi = kutu("txtSistemSifresi", true);
    m_isyeriSifresi = kutu("txtIsyeriSifresi", true);
    m_guvenlik = kutu("txtGuvenlikAnahtari", false);
    m_hatirla = new QCheckBox(QStringLiteral("Son Girilen Şifreleri Sakla"), this);
    m_hatirla->setObjectName(QStringLiteral("ChkHatirla"));
    m_tamam = new QPushButton(QStringLiteral("TAMAM"), this);
    m_tamam->setObjectName(QStringLiteral("cmdOk"));
    m_tamam->setDefault(true);
    m_iptal = new QPushButton(QStringLiteral("İPTAL"), this);
    m_iptal->setObjectName(QStringLiteral("cmdIptal"));
    m_kayitIptal = new QPushButton(QStringLiteral("Kayıtlı Şifreleri İptal Et"), this);
    m_kayitIptal->setObjectName(QStringLiteral("cmdKayitIptal"));

    auto* izgara = new QGridLayout;
    const auto etiket = [&](const QString& metin, QWidget* alan) {
        auto* l = new QLabel(metin, this);
        l->setBuddy(alan);
        return l;
    };
    auto* kullanici = new QHBoxLayout;
    kullanici->addWidget(m_kullanici1, 3);
    kullanici->addWidget(m_kullanici2, 2);
    izgara->addWidget(etiket(QStringLiteral(" Kullanıcı Adı"), m_kullanici1), 0, 0);
    izgara->addLayout(kullanici, 0, 1);
    izgara->addWidget(etiket(QStringLiteral(" Sistem Şifresi"), m_sistemSifresi), 1, 0);
    izgara->addWidget(m_sistemSifresi, 1, 1);
    izgara->addWidget(etiket(QStringLiteral(" İşyeri Şifresi"), m_isyeriSifresi), 2, 0);
    izgara->addWidget(m_isyeriSifresi, 2, 1);
    izgara->addWidget(etiket(QStringLiteral(" Güvenlik Anahtarı"), m_guvenlik), 3, 0);
    izgara->addWidget(m_guvenlik, 3, 1);
    izgara->addWidget(m_hatirla, 4, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_kayitIptal);
    dugmeler->addStretch();
    dugmeler->addWidget(m_tamam);
    dugmeler->addWidget(m_iptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(izgara);
    duzen->addLayout(dugmeler);
    setMinimumWidth(460);

    connect(m_tamam, &QPushButton::clicked, this, &Frm_IseGirisCikisLogin::cmdOk_Click);
    connect(m_iptal, &QPushButton::clicked, this, &Frm_IseGirisCikisLogin::cmdIptal_Click);
    connect(m_kayitIptal, &QPushButton::clicked, this, &Frm_IseGirisCikisLogin::cmdKayitIptal_Click);
    // Stands last because it writes into the boxes and the tick created above.
    KayitliGirisYukle();
}

// Password echo hides the characters on screen only; text() still returns what was typed, which
// cmdOk_Click relies on.
QLineEdit* Frm_IseGirisCikisLogin::kutu(const char* ad, bool gizli)
{
    auto* k = new QLineEdit(this);
    k->setObjectName(QString::fromLatin1(ad));
    if (gizli)
        k->setEchoMode(QLineEdit::Password);
    return k;
}

sigortakiti::KitOrtami Frm_IseGirisCikisLogin::ortam() const
{
    return m_ortam ? *m_ortam : sigortakiti::VarsayilanKitOrtami();
}

// Clears everything before reading, and reads the whole record before the first setText, so a
// failed read leaves an empty form that can still be filled by hand. The security key is emptied
// but not loaded: the record supplies the other four values and the tick.
void Frm_IseGirisCikisLogin::KayitliGirisYukle()
{
    sgkGiris().gSgkGirisTamam = false;
    sgkGiris().gSgkGuvenlikAnahtari.clear();
    for (QLineEdit* k : {m_kullanici1, m_kullanici2, m_sistemSifresi, m_isyeriSifresi, m_guvenlik})
        k->clear();
    m_hatirla->setChecked(false);
    try {
        const KayitliGiris kayit = KayitliGirisOku(kurumDb());
        m_kullanici1->setText(kayit.degerler[0]);
        m_kullanici2->setText(kayit.degerler[1]);
        m_sistemSifresi->setText(kayit.degerler[2]);
        m_isyeriSifresi->setText(kayit.degerler[3]);
        m_hatirla->setChecked(kayit.hatirla);
    } catch (const std::exception& e) {
        const auto* vt = dynamic_cast<const db::Error*>(&e);
        ui::messageBox(QStringLiteral("Kayıtlı giriş bilgileri okunamadı: ") +
                           (vt ? vt->message() : QString::fromUtf8(e.what())),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("UYARI"));
    }
}

void Frm_IseGirisCikisLogin::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The focus goes to the one box the record cannot fill. The zero timer sets it once the event
    // loop runs again, and with m_guvenlik as context the call is dropped if the box is gone by
    // then.
    QTimer::singleShot(0, m_guvenlik, [this] { m_guvenlik->setFocus(); });
}

// A failed store returns early: the dialog stays open and the shared login is not touched.
void Frm_IseGirisCikisLogin::cmdOk_Click()
{
    // Blanks around a value are cut in the passwords too: " 1234 " is stored and forwarded as
    // "1234".
    const std::array<QString, 4> degerler = {m_kullanici1->text().trimmed(), m_kullanici2->text().trimmed(),
                                             m_sistemSifresi->text().trimmed(), m_isyeriSifresi->text().trimmed()};
    try {
        KayitliGirisSakla(kurumDb(), degerler, m_hatirla->isChecked());
    } catch (const std::exception& e) {
        const auto* vt = dynamic_cast<const db::Error*>(&e);
        // The prefix belongs to the second branch only, since + binds tighter than ?:, so a
        // database error is shown by its own text alone.
        ui::messageBox(vt ? vt->message() : QStringLiteral("Giriş bilgileri saklanamadı: ") + QString::fromUtf8(e.what()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("UYARI"));
        return;
    }
    SgkGirisBilgisi& g = sgkGiris();
    g.gSgkGirisTamam = true;
    g.gSgkKullaniciAdi1 = degerler[0];
    g.gSgkKullaniciAdi2 = degerler[1];
    g.gSgkSistemSifresi = degerler[2];
    g.gSgkIsyeriSifresi = degerler[3];
    g.gSgkGuvenlikAnahtari = m_guvenlik->text().trimmed();

    bool yazildi = true;
    // The write stands to the left of && so that it runs whatever came before; with yazildi first,
    // a failed browser channel would keep the query channel from being written.
    if (m_tarayiciKanali)
        yazildi = sigortakiti::TarayiciKanali(ortam()).AramaYaz(g) && yazildi;
    if (m_sorguKanali)
        yazildi = sigortakiti::SorguKanali(ortam()).AramaYaz(g) && yazildi;
    if (!yazildi)
        ui::messageBox(QStringLiteral("Giriş bilgileri SGK yardımcı programına iletilemedi."), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("UYARI"));
    accept();
}

// Calls QDialog::reject by its qualified name: the virtual reject() below leads back here and
// would recurse without end.
void Frm_IseGirisCikisLogin::cmdIptal_Click()
{
    sgkGiris().gSgkGirisTamam = false;
    QDialog::reject();
}

// Escape and the window's close button arrive here, so they withdraw the confirmation just as the
// cancel button does.
void Frm_IseGirisCikisLogin::reject()
{
    cmdIptal_Click();
}

// Deletes from the database first and empties the form and the shared login afterwards, so a
// failed deletion leaves both as they were. The dialog stays open for a new login.
void Frm_IseGirisCikisLogin::cmdKayitIptal_Click()
{
    const QString soru = QStringLiteral("ŞİFRELER İPTAL EDİLECEKTİR.\r\n\r\nDEVAM ETMEK İSTİYORMUSUNUZ?\r\n\r\n");
    if (ui::messageBox(soru, ui::Buttons::YesNoCancel, ui::Icon::Question, QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    try {
        KayitliGirisleriSil(kurumDb());
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Kayıtlı şifreler silinemedi: ") + e.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("UYARI"));
        return;
    }
    for (QLineEdit* k : {m_kullanici1, m_kullanici2, m_sistemSifresi, m_isyeriSifresi, m_guvenlik})
        k->clear();
    m_hatirla->setChecked(false);
    sgkGiris().MetinleriBosalt();
}

} // namespace nuvri
