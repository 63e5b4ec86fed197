/*
 * Lets the user pick between two browser routes and leaves the answer in a process-wide string.
 * The modern route first runs the kit's preparation through SigortaAktarim; the other one sets its
 * answer and closes at once.
 */
#include "jobnotice/kit/FrmTarayiciSecim.h"

#include "jobnotice/kit/SigortaAktarim.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Returns a reference to the one stored string, so callers read and set the choice through the
// same function.
QString& gTarayiciSecimi()
{
    static QString secim;
    return secim;
}

FrmTarayiciSecim::FrmTarayiciSecim(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTarayiciSecim"));
    setWindowTitle(QStringLiteral("Tarayıcı Seçimi"));
    auto* aciklama = new QLabel(QStringLiteral("SGK işlemleri için kullanılacak tarayıcıyı seçiniz."), this);
    aciklama->setObjectName(QStringLiteral("Label1"));
    m_modern = new QPushButton(QStringLiteral("Chrome Aç"), this);
    m_modern->setObjectName(QStringLiteral("cmdModern"));
    m_eski = new QPushButton(QStringLiteral("İnternet Explorer"), this);
    m_eski->setObjectName(QStringLiteral("cmdEski"));
    for (QPushButton* b : {m_modern, m_eski}) {
        // Without this, Enter in the dialog could press one of the buttons.
        b->setAutoDefault(false);
        b->setMinimumHeight(48);
    }
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_modern);
    dugmeler->addWidget(m_eski);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(aciklama);
    duzen->addLayout(dugmeler);
    connect(m_modern, &QPushButton::clicked, this, &FrmTarayiciSecim::cmdModern_Click);
    connect(m_eski, &QPushButton::clicked, this, &FrmTarayiciSecim::cmdEski_Click);
}

void FrmTarayiciSecim::cmdModern_Click()
{
    using namespace sigortakiti;
    SigortaAktarim aktarim(m_ortam.value_or(VarsayilanKitOrtami()), Yol::TarayiciSecimi);
    try {
        aktarim.KapatPythonProcess();
        // False leaves the window open and the old choice in place. On this route that is also the
        // answer after the setup was started successfully.
        if (!aktarim.SigortaAktarimVarmi())
            return;
        // The default manifest must exist before the check, which compares its versions with the
        // server's.
        aktarim.VarsayilanVersiyonYaz();
        aktarim.GuncellemeKontrol();
    } catch (const KitHatasi& e) {
        ui::messageBox(QStringLiteral("Hazırlık/Güncelleme sırasında hata oluştu!\n") + e.metin(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Hata"));
        return;
    }
    // Reached also when the server gave no manifest or the user declined the update, because
    // GuncellemeKontrol then returns normally.
    gTarayiciSecimi() = QStringLiteral("Modern");
    accept();
}

void FrmTarayiciSecim::cmdEski_Click()
{
    gTarayiciSecimi() = QStringLiteral("IE");
    accept();
}

}  // namespace nuvri
