/*
 * Collects two password entries and returns them uncompared; checking that they match is left to
 * the caller. YeniSifreSor() runs the window modally and reads the results afterwards. The entries
 * reach the result fields only through "Tamam", while reject() empties them, so two empty strings
 * stand for a cancelled window.
 */
#include "core/startup/Form_SifreDegistir1.h"

#include "core/lib/FileHelpers.h"
#include "core/startup/Kullanicilar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

Form_SifreDegistir1::Form_SifreDegistir1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form_SifreDegistir1"));
    setWindowTitle(QStringLiteral("Şifre Tanımlama"));

    auto* etiket1 = new QLabel(QStringLiteral("Yeni Şifreyi Giriniz"), this);
    etiket1->setObjectName(QStringLiteral("Label1"));
    auto* etiket2 = new QLabel(QStringLiteral("Yeni Şifreyi Tekrar Giriniz"), this);
    etiket2->setObjectName(QStringLiteral("Label2"));
    m_sifre1 = new QLineEdit(this);
    m_sifre1->setObjectName(QStringLiteral("txtSifre1"));
    m_sifre2 = new QLineEdit(this);
    m_sifre2->setObjectName(QStringLiteral("txtSifre2"));
    for (QLineEdit* k : {m_sifre1, m_sifre2}) {
        k->setEchoMode(QLineEdit::Password);
        // 42 is the character code of the asterisk.
        k->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
        // What can be set here must fit the login's password box.
        k->setMaxLength(kSifreUzunlugu);
        k->installEventFilter(this);
    }
    m_tamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_tamam->setObjectName(QStringLiteral("cmdTamam"));
    m_iptal = new QPushButton(QStringLiteral("İptal"), this);
    m_iptal->setObjectName(QStringLiteral("Command1"));
    // Keeps the dialog from making either button its default for Enter.
    m_tamam->setAutoDefault(false);
    m_iptal->setAutoDefault(false);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_tamam);
    dugmeler->addWidget(m_iptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(etiket1);
    duzen->addWidget(m_sifre1);
    duzen->addWidget(etiket2);
    duzen->addWidget(m_sifre2);
    duzen->addLayout(dugmeler);
    setFixedSize(300, 170);

    connect(m_tamam, &QPushButton::clicked, this, [this] {
        // Copied before accept(), which ends the modal loop whose caller reads these fields.
        m_sonuc1 = m_sifre1->text();
        m_sonuc2 = m_sifre2->text();
        accept();
    });
    connect(m_iptal, &QPushButton::clicked, this, &Form_SifreDegistir1::reject);
}

// Esc and closing the window arrive here too, since QDialog routes both through this virtual
// method, so they give the same empty entries as "İptal".
void Form_SifreDegistir1::reject()
{
    m_sonuc1.clear();
    m_sonuc2.clear();
    QDialog::reject();
}

// Enter walks on instead of confirming: from the first field to the second, then to "Tamam".
// Returning true swallows the key so that the dialog never sees it; other events pass through.
bool Form_SifreDegistir1::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// The result of exec() can be ignored because a cancelled window has emptied both entries. They
// are returned as copies, as the window is destroyed on return.
std::pair<QString, QString> YeniSifreSor(QWidget* sahip)
{
    Form_SifreDegistir1 pencere(sahip);
    FormuOrtala(&pencere);
    pencere.exec();
    return {pencere.YeniSifre1(), pencere.Yenisifre2()};
}

}  // namespace nuvri
