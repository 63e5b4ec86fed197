/*
 * Signs a user in to the year database of a chosen school. Loading prepares the institution
 * database and the settings template; each press of the login button then goes through selection,
 * column upgrade, field checks and the user check in that order, and stops at the first step that
 * fails. A failed step leaves the window open for another try, while a cancelled selection closes
 * it. Success puts the user's name into the session and accepts the dialog.
 */
#include "core/startup/frmLogin1.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/IniFiles.h"
#include "core/lib/SystemHelpers.h"
#include "core/schema/GirisAlanGuncellemesi.h"
#include "core/schema/KurumGuncelle.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Form_Kurum_Secimi1.h"
#include "core/startup/Kullanicilar.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

QString VarsayilanKullaniciAdi()
{
    return QStringLiteral("kemru");
}

QString KullaniciAyarDosyasi(const QString& kullaniciAdi)
{
    // Blanks around the name are dropped before the checks, so " ali " and "ali" both give
    // ali.INI.
    const QString ad = kullaniciAdi.trimmed();
    // The typed name becomes a file name: nothing that leaves the data root or hides the file.
    if (ad.isEmpty() || ad.startsWith(QLatin1Char('.')) || ad.contains(QLatin1Char('/')) ||
        ad.contains(QLatin1Char('\\')) || ad.contains(QChar(0)))
        return {};
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, ad + QStringLiteral(".INI"));
}

frmLogin1::frmLogin1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmLogin1"));
    setWindowTitle(QStringLiteral("Nuvri Programına Giriş"));

    m_baslik = new QLabel(QStringLiteral("Nuvri Programına Giriş"), this);
    m_baslik->setObjectName(QStringLiteral("Label1"));
    m_baslik->setAlignment(Qt::AlignCenter);
    QFont f = m_baslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    m_baslik->setFont(f);

    auto* adEtiketi = new QLabel(QStringLiteral(" Kullanıcı Adı"), this);
    adEtiketi->setObjectName(QStringLiteral("lblLabels_0"));
    auto* sifreEtiketi = new QLabel(QStringLiteral(" Kullanıcı Şifresi"), this);
    sifreEtiketi->setObjectName(QStringLiteral("lblLabels_1"));

    m_ad = new QLineEdit(this);
    m_ad->setObjectName(QStringLiteral("txtUserName"));
    m_ad->setAlignment(Qt::AlignCenter);
    m_ad->setMaxLength(kKullaniciAdiUzunlugu);
    m_sifre = new QLineEdit(this);
    m_sifre->setObjectName(QStringLiteral("txtPassword"));
    m_sifre->setAlignment(Qt::AlignCenter);
    m_sifre->setMaxLength(kSifreUzunlugu);
    m_sifre->setEchoMode(QLineEdit::Password);
    m_sifre->setStyleSheet(QStringLiteral("lineedit-password-character: 8226"));

    m_tamam = new QPushButton(QStringLiteral("&Giriş"), this);
    m_tamam->setObjectName(QStringLiteral("cmdOK"));
    m_iptal = new QPushButton(QStringLiteral("Çı&kış"), this);
    m_iptal->setObjectName(QStringLiteral("cmdCancel"));
    // With auto-default off, neither button becomes the dialog's default, so Enter in a text box
    // is left to the event filter, which moves the focus.
    m_tamam->setAutoDefault(false);
    m_iptal->setAutoDefault(false);

    auto* alanlar = new QGridLayout;
    alanlar->addWidget(adEtiketi, 0, 0);
    alanlar->addWidget(m_ad, 0, 1);
    alanlar->addWidget(sifreEtiketi, 1, 0);
    alanlar->addWidget(m_sifre, 1, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_tamam);
    dugmeler->addWidget(m_iptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(18, 14, 18, 14);
    duzen->addWidget(m_baslik);
    duzen->addSpacing(8);
    duzen->addLayout(alanlar);
    duzen->addSpacing(8);
    duzen->addLayout(dugmeler);
    setStyleSheet(QStringLiteral("frmLogin1 { border: 2px solid #1f3a68; }"));
    setFixedSize(380, 190);

    // Both boxes send their events through eventFilter first, which can act on a key before the
    // box sees it.
    m_ad->installEventFilter(this);
    m_sifre->installEventFilter(this);
    connect(m_tamam, &QPushButton::clicked, this, &frmLogin1::cmdOK_Click);
    connect(m_iptal, &QPushButton::clicked, this, &frmLogin1::cmdCancel_Click);
}

int frmLogin1::exec()
{
    // Loading comes before the window is shown, so the databases are open by the first press of a
    // button.
    FormYukle();
    FormuOrtala(this);
    m_ad->setFocus();
    return QDialog::exec();
}

void frmLogin1::FormYukle()
{
    const QString kok = oturum().gProgramYolu;
    // The institution database is created only when its file is missing. A failure is told and
    // then passed over, so the window still opens.
    if (!QFileInfo::exists(KurumVeritabaniYolu())) {
        try {
            schema::KurumVeritabaniGuncelle();
        } catch (const db::Error& e) {
            ui::messageBox(QStringLiteral("Kurum veri tabanı oluşturulamadı.\n%1").arg(e.message()),
                           ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Giriş"));
        }
        QCoreApplication::processEvents();
    }
    // Reopens the databases after the creation above, so a file made just now is included.
    VeritabaniYenidenAc();
    // An existing template is left alone, so changes made to it survive later starts.
    if (!QFileInfo::exists(DosyaYoluHarfDuyarsiz(kok, QStringLiteral("KEMRU1.INI"))))
        KullaniciAyarSablonuYaz(kok);
}

bool frmLogin1::eventFilter(QObject* nesne, QEvent* olay)
{
    // Anything but a key press in one of the two boxes takes the base class's normal path.
    if (olay->type() != QEvent::KeyPress || (nesne != m_ad && nesne != m_sifre))
        return QDialog::eventFilter(nesne, olay);
    const auto* tus = static_cast<QKeyEvent*>(olay);
    const bool enter = tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
    const bool ctrlB = tus->key() == Qt::Key_B && (tus->modifiers() & Qt::ControlModifier);
    // Enter moves from the name to the password and from there to the login button. Returning true
    // ends the event here, so neither the box nor the dialog handles the same key again.
    if (nesne == m_ad && (enter || ctrlB)) {
        if (ctrlB)
            m_ad->setText(VarsayilanKullaniciAdi());
        m_sifre->setFocus();
        return true;
    }
    if (nesne == m_sifre && (enter || ctrlB)) {
        // No password is built into the program, so Ctrl+B only moves on to "&Giriş".
        m_tamam->setFocus();
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

// The common end of a failed user check: the message comes first, then the box at fault gets the
// focus with its text selected, so typing replaces it.
void frmLogin1::hataGoster(const QString& mesaj, QLineEdit* kutu)
{
    ImlecNormal();
    ui::messageBox(mesaj, ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Giriş"));
    kutu->setFocus();
    kutu->selectAll();
    m_basarili = false;
}

void frmLogin1::cmdOK_Click()
{
    // The flag serves for one press only. If the check then fails, the next press shows the
    // selection again.
    if (m_okulSecildi) {
        m_okulSecildi = false;
    } else {
        Form_Kurum_Secimi1 secim(this);
        secim.exec();
    }
    // The base class's reject is called directly because the cancel flag is already set, and
    // setting it is all the override adds.
    if (oturum().gGirisIptal) {
        QDialog::reject();
        return;
    }
    // Without an open year database there is no user table to check against, so the window just
    // stays open.
    if (!acikVeritabanlari().gOgrenciDb)
        return;

    try {
        // The busy cursor lives only in this block; an exception destroys it before the handler
        // opens its message box.
        ui::BusyCursor kum;
        schema::GirisAlanGuncellemesi();
    } catch (const db::Error& e) {
        ImlecNormal();
        ui::messageBox(QStringLiteral("Okulun veri tabanı güncellenemediği için giriş yapılamıyor.\n%1")
                           .arg(e.message()),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Giriş"));
        // A database whose columns could not be upgraded is not left open, so a later press cannot
        // check a user against it.
        VeritabaniKapat();
        return;
    }

    // The name is judged without its surrounding blanks, but the password is not trimmed: one made
    // of spaces counts as typed.
    if (m_ad->text().trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen Kullanıcı Adını Giriniz !"));
        m_ad->setFocus();
        return;
    }
    if (m_sifre->text().isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen Kullanıcı Şifresini Giriniz !"));
        m_sifre->setFocus();
        return;
    }

    GirisSonucu sonuc;
    try {
        // The check opens the account itself when it reports a first user, which is why that case
        // below only informs and then goes on like a success.
        sonuc = KullaniciGirisKontrol(ogrenciDb(), m_ad->text(), m_sifre->text());
    } catch (const db::Error& e) {
        hataGoster(QStringLiteral("Kullanıcı bilgileri okunamadı.\n%1").arg(e.message()), m_ad);
        return;
    }
    switch (sonuc.durum) {
    case GirisSonucu::Durum::AdGecersiz:
        hataGoster(QStringLiteral("Geçersiz Kullanıcı Adı, Tekrar Deneyiniz."), m_ad);
        return;
    case GirisSonucu::Durum::SifreGecersiz:
        hataGoster(QStringLiteral("Geçersiz Şifre, Tekrar Deneyiniz."), m_sifre);
        return;
    case GirisSonucu::Durum::IlkKullanici:
        ui::messageBox(QStringLiteral("Bu okul ve ders yılının ilk kullanıcısı \"%1\" olarak açıldı. "
                                      "Girdiğiniz şifre bu kullanıcının şifresidir.")
                           .arg(sonuc.kullaniciAdi),
                       ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Giriş"));
        break;
    case GirisSonucu::Durum::Basarili:
        break;
    }

    m_basarili = true;
    // The typed password is wiped from the box as soon as it has served.
    m_sifre->clear();
    // The session takes the name the check returned, while the settings file is named after the
    // text as typed.
    oturum().gKullaniciAdi = sonuc.kullaniciAdi;
    const QString ayarDosyasi = KullaniciAyarDosyasi(m_ad->text());
    // The template is copied only when the user has no file yet. The result of the copy is not
    // looked at, so the login goes on without one.
    if (!ayarDosyasi.isEmpty() && !QFileInfo::exists(ayarDosyasi))
        QFile::copy(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("KEMRU1.INI")), ayarDosyasi);
    accept();
    QCoreApplication::processEvents();
    ImlecNormal();
}

void frmLogin1::cmdCancel_Click()
{
    reject();
}

// Qt also calls this when Escape is pressed, so leaving by key sets the cancel flag just as the
// exit button does.
void frmLogin1::reject()
{
    oturum().gGirisIptal = true;
    QDialog::reject();
}

}  // namespace nuvri
