/*
 * Builds a two-button dialog and turns each click into a page name for the launcher function. The
 * launcher can be passed in, which lets the window work without starting the real program; both
 * buttons end in the same method.
 */
#include "eokul/Frm_devamsizTipisec.h"

#include "eokul/AktarimOrtami.h"
#include "eokul/AktarimProgrami.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace nuvri::eokul {

Frm_devamsizTipisec::Frm_devamsizTipisec(QWidget* ust, Baslatici baslat)
    : QDialog(ust)
    , m_baslat(std::move(baslat))
{
    setObjectName(QStringLiteral("Frm_devamsizTipisec"));
    setWindowTitle(QStringLiteral("Devamsızlık Türünü Seç"));
    // Calling an empty std::function throws, so the default is put in before a button can be
    // pressed.
    if (!m_baslat)
        m_baslat = [](const QString& sayfa) { AktarimProgramiAc(VarsayilanAktarimOrtami(), sayfa); };

    m_isletme = new QPushButton(QStringLiteral("İşletme Devamsızlık"), this);
    m_isletme->setObjectName(QStringLiteral("cmd_isletme"));
    m_okul = new QPushButton(QStringLiteral("Okul Devamsızlık"), this);
    m_okul->setObjectName(QStringLiteral("cmd_okul"));
    for (QPushButton* d : {m_isletme, m_okul}) {
        d->setMinimumSize(180, 56);
        d->setAutoDefault(true);
    }
    // Enter presses this button until the focus moves to the other.
    m_isletme->setDefault(true);

    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(18, 18, 18, 18);
    duzen->setSpacing(12);
    duzen->addWidget(m_isletme);
    duzen->addWidget(m_okul);

    connect(m_isletme, &QPushButton::clicked, this, [this] { sec(QStringLiteral("pagethree")); });
    connect(m_okul, &QPushButton::clicked, this, [this] { sec(QStringLiteral("pagefour")); });
}

void Frm_devamsizTipisec::sec(const QString& sayfa)
{
    // Hidden first, because the launcher may show its own questions and wait window before it
    // returns. The dialog is then accepted whatever came of the start.
    hide();
    m_baslat(sayfa);
    accept();
}

}  // namespace nuvri::eokul
