// The folder picker windows.
#include "core/pickers/Frm_KlasorSec.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/pickers/KlasorSecimi.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Lets the user walk the folder tree through a drive box and a folder list, and hands the chosen
// folder over in yardimciSonuclar().gSecilenKlasor. m_klasor holds the open folder as a cleaned
// absolute path, and m_sonSurucu the drive to fall back to. setKlasor derives the drive from the
// folder, SurucuDegisti takes the folder from the drive, and both end by rebuilding the list. exec
// empties the result before the modal loop and Tamam fills it, so leaving the window without Tamam
// yields an empty result.
QString temizYol(const QString& yol)
{
    return QDir::cleanPath(QFileInfo(yol).absoluteFilePath());
}

}  // namespace

Frm_KlasorSec::Frm_KlasorSec(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_KlasorSec"));
    setWindowTitle(QStringLiteral("Çalışma Yolu"));

    m_etiket = new QLabel(QStringLiteral("Programınızın çalışma yolunu aşağıdaki listeden seçiniz."), this);
    m_etiket->setObjectName(QStringLiteral("Label1"));
    m_etiket->setWordWrap(true);
    m_surucu = new QComboBox(this);
    m_surucu->setObjectName(QStringLiteral("Drive1"));
    m_klasorler = new QListWidget(this);
    m_klasorler->setObjectName(QStringLiteral("Dir1"));
    m_tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    m_tamam->setObjectName(QStringLiteral("Command1"));
    m_tamam->setAutoDefault(false);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_etiket);
    duzen->addWidget(m_surucu);
    duzen->addWidget(m_klasorler, 1);
    duzen->addWidget(m_tamam, 0, Qt::AlignRight);
    resize(420, 420);

    // The drives must be listed before setKlasor runs, because surucuOf looks for the folder's
    // drive among the entries of the box. m_klasor is still empty here, so setSurucular selects no
    // drive itself.
    setSurucular(SurucuListesi());
    const QString baslangic = oturum().gProgramYolu;
    // A start folder that is unset or no longer a directory is replaced by the home folder.
    setKlasor(!baslangic.isEmpty() && QFileInfo(baslangic).isDir() ? baslangic : QDir::homePath());

    connect(m_surucu, &QComboBox::activated, this, &Frm_KlasorSec::SurucuDegisti);
    // setKlasor clears the list and thereby deletes the activated item, so the path is first read
    // out of it into a string of its own.
    connect(m_klasorler, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* oge) { setKlasor(oge->data(Qt::UserRole).toString()); });
    connect(m_tamam, &QPushButton::clicked, this, &Frm_KlasorSec::Tamam);
}

void Frm_KlasorSec::setSurucular(const QStringList& suruculer)
{
    // Refilling the box moves its current index; the blocker keeps that from reaching listeners as
    // if the drive had changed.
    const QSignalBlocker durdur(m_surucu);
    m_surucu->clear();
    m_surucu->addItems(suruculer);
    if (!m_klasor.isEmpty())
        surucuGoster(surucuOf(m_klasor));
}

QString Frm_KlasorSec::surucuOf(const QString& klasor) const
{
    // The drive of a folder is the longest listed volume root that holds it.
    QString en;
    for (int i = 0; i < m_surucu->count(); ++i) {
        const QString kok = temizYol(m_surucu->itemText(i));
        // The slash is appended so that "/media/usb" does not claim "/media/usb2". The root needs
        // its own test, since "/" plus a slash gives "//", with which no cleaned path here begins.
        // With "/" and "/media/usb" listed, "/media/usb/a" matches both and the longer one wins.
        const bool icinde = kok == QLatin1String("/") || klasor == kok || klasor.startsWith(kok + QLatin1Char('/'));
        if (icinde && kok.size() > en.size())
            en = m_surucu->itemText(i);
    }
    return en;
}

void Frm_KlasorSec::surucuGoster(const QString& surucu)
{
    const QSignalBlocker durdur(m_surucu);
    // A drive that is not listed gives -1, and the box then keeps what it shows.
    const int index = m_surucu->findText(surucu);
    if (index >= 0)
        m_surucu->setCurrentIndex(index);
}

void Frm_KlasorSec::setKlasor(const QString& klasor)
{
    m_klasor = temizYol(klasor);
    m_sonSurucu = surucuOf(m_klasor);
    surucuGoster(m_sonSurucu);
    klasorleriGoster();
}

void Frm_KlasorSec::klasorleriGoster()
{
    // As the old folder list: the open folder's chain from the root, then the folders inside it.
    m_klasorler->clear();
    const QIcon acik = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon kapali = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QStringList zincir;
    // Climbs from the open folder and prepends each step, so "/srv/data" becomes "/", "/srv",
    // "/srv/data". The climb also ends where cdUp fails, which leaves a shorter chain instead of
    // looping on.
    for (QDir d(m_klasor);; ) {
        zincir.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int derinlik = 0;
    auto ekle = [this](const QString& yol, int girinti, const QIcon& simge) {
        // fileName() is empty for a root, so a root shows its whole path.
        const QString ad = QDir(yol).isRoot() ? yol : QFileInfo(yol).fileName();
        auto* oge = new QListWidgetItem(simge, QString(girinti * 2, QLatin1Char(' ')) + ad, m_klasorler);
        // The label is only an indented name; the full path travels in UserRole, where the
        // activation handler reads it.
        oge->setData(Qt::UserRole, yol);
        return oge;
    };
    for (const QString& yol : zincir)
        ekle(yol, derinlik++, acik);
    // Has to come before the subfolders are added: at this point the last row is the open folder
    // itself. derinlik now equals the chain's length, so after three chain rows the subfolders are
    // indented by six spaces.
    m_klasorler->setCurrentRow(m_klasorler->count() - 1);
    for (const QString& yol : AltKlasorler(m_klasor))
        ekle(yol, derinlik, kapali);
}

int Frm_KlasorSec::exec()
{
    FormuYukle();
    // yerlestir is virtual, so a derived window changes its placement without repeating the rest
    // of exec.
    yerlestir();
    return QDialog::exec();
}

void Frm_KlasorSec::FormuYukle()
{
    m_sonSurucu = m_surucu->currentText();
    yardimciSonuclar().gSecilenKlasor.clear();
}

void Frm_KlasorSec::yerlestir()
{
    FormuOrtala(this);
}

void Frm_KlasorSec::SurucuDegisti(int index)
{
    const QString surucu = m_surucu->itemText(index);
    // Choosing the drive already shown keeps the open folder instead of jumping back to the
    // drive's root.
    if (surucu == m_sonSurucu)
        return;
    const SurucuDurumu durum = SurucuDurumuOku(surucu);
    if (durum == SurucuDurumu::Hazir) {
        m_sonSurucu = surucu;
        m_klasor = temizYol(surucu);
        klasorleriGoster();
        return;
    }
    // Only HazirDegil brings a message; an unreadable drive is turned down silently.
    if (durum == SurucuDurumu::HazirDegil)
        ui::messageBox(SurucuHazirDegilMesaji(), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    // m_sonSurucu was not touched on this path, so the box returns to the drive whose folders are
    // still listed.
    surucuGoster(m_sonSurucu);
}

void Frm_KlasorSec::Tamam()
{
    yardimciSonuclar().gSecilenKlasor = m_klasor;
    accept();
}

Frm_Klasor_Sec::Frm_Klasor_Sec(QWidget* parent) : Frm_KlasorSec(parent)
{
    setObjectName(QStringLiteral("Frm_Klasor_Sec"));
}

void Frm_Klasor_Sec::yerlestir()
{
    FormuEkranaOrtala(this);
}

}  // namespace nuvri
