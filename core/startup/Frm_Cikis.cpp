/*
 * Asks whether to leave the program. Yes closes the databases and then ends the process, while no
 * merely rejects the dialog and touches nothing. Enter confirms when the window opens, since yes
 * is the default button and gets the focus.
 */
#include "core/startup/Frm_Cikis.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/Shutdown.h"
#include "core/startup/AcikVeritabanlari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

Frm_Cikis::Frm_Cikis(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Frm_Cikis"));
    setWindowTitle(QStringLiteral("Kemru - Nuvri Programı"));

    auto* soru = new QLabel(QStringLiteral("Programdan çıkmak istiyor musunuz ?"), this);
    soru->setObjectName(QStringLiteral("Label1"));
    soru->setAlignment(Qt::AlignCenter);
    m_evet = new QPushButton(QStringLiteral("&EVET"), this);
    m_evet->setObjectName(QStringLiteral("Cmd_Cikis"));
    m_evet->setDefault(true);
    m_hayir = new QPushButton(QStringLiteral("&HAYIR"), this);
    m_hayir->setObjectName(QStringLiteral("Cmd_Vazgeç"));
    m_hayir->setAutoDefault(false);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(m_evet);
    dugmeler->addWidget(m_hayir);
    dugmeler->addStretch();
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(soru, 1);
    duzen->addLayout(dugmeler);
    setFixedSize(320, 120);

    connect(m_evet, &QPushButton::clicked, this, &Frm_Cikis::Cmd_Cikis_Click);
    connect(m_hayir, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs at every showing, so a reused window is centred again and starts on yes even if the focus
// was last on no.
void Frm_Cikis::showEvent(QShowEvent* e)
{
    FormuOrtala(this);
    QDialog::showEvent(e);
    m_evet->setFocus();
}

// The databases are closed first because ending the program normally does not return here.
void Frm_Cikis::Cmd_Cikis_Click()
{
    TumVeritabanlariniKapat();
    ProgramiSonlandir(0);
    // Reached only where ending is intercepted (the tests): the window closes as confirmed.
    accept();
}

}  // namespace nuvri
