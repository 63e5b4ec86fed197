/*
 * Brings the program up in a fixed order and takes it down again. The formats and the data root
 * come first, then the single-copy lock, the completion of an interrupted restore, the jobs
 * registered by other parts, and last the main window with its event loop. The lock is a local of
 * the start routine, so it is held for the whole run.
 */
#include "core/startup/frmSplash.h"

#include "core/lib/DataRoot.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/SystemHelpers.h"
#include "core/startup/ANA_FORM.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/GeriYuklemeGunlugu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Locale.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QVBoxLayout>

#include <map>

#include <unistd.h>

namespace nuvri {

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setStyleSheet(QStringLiteral("#frmSplash { background: #1f3a68; } QLabel { color: white; }"));
    auto* baslik = new QLabel(QStringLiteral("Nuvri MESLEKİ EĞİTİM PROGRAMI"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont f = baslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    baslik->setFont(f);
    baslik->setAlignment(Qt::AlignCenter);
    auto* surum = new QLabel(QStringLiteral("Ver. :") + QCoreApplication::applicationVersion(), this);
    surum->setObjectName(QStringLiteral("Label2"));
    surum->setAlignment(Qt::AlignCenter);
    auto* duzen = new QVBoxLayout(this);
    duzen->addStretch();
    duzen->addWidget(baslik);
    duzen->addWidget(surum);
    duzen->addStretch();
    setFixedSize(460, 200);
}

void BolgeselAyarlariYap()
{
    ui::setTurkishLocale();
    ui::installQtTranslations();
    ui::installButtonKeys();
}

namespace {

// The map is a static inside the function, so it is built at first use. Code that registers a job
// while static objects are still being set up therefore finds it ready.
std::map<QString, std::function<void()>>& acilisIsleri()
{
    static std::map<QString, std::function<void()>> isler;
    return isler;
}

}  // namespace

void AcilisIsiKaydet(const QString& ad, std::function<void()> is)
{
    // An empty function removes the job of that name, so each stored entry can be called without a
    // test.
    if (is)
        acilisIsleri()[ad] = std::move(is);
    else
        acilisIsleri().erase(ad);
}

QString TekKopyaKilitDosyasi(const QString& programYolu)
{
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Falls back to the temporary folder when the system names no runtime folder.
    if (klasor.isEmpty())
        klasor = QDir::tempPath();
    const QFileInfo kok(programYolu);
    // The canonical path resolves links, so two spellings of one folder share a lock. It is empty
    // for a folder that does not exist, and then the absolute path stands in.
    const QString yol = kok.canonicalFilePath().isEmpty() ? kok.absoluteFilePath() : kok.canonicalFilePath();
    // The hash turns a path of any length into a fixed file name part: 64 hex digits, cut to the
    // first 32.
    const QByteArray ozet = QCryptographicHash::hash(yol.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(klasor).filePath(QStringLiteral("nuvri-%1-%2.lock").arg(::getuid()).arg(QString::fromLatin1(ozet)));
}

std::unique_ptr<QLockFile> TekKopyaKilidi(const QString& programYolu)
{
    // The folder is created before the lock is named, so the canonical path exists from the first
    // start on.
    QDir().mkpath(programYolu);
    auto kilit = std::make_unique<QLockFile>(TekKopyaKilitDosyasi(programYolu));
    // A lock left by a copy that crashed is taken over once its process is gone.
    kilit->setStaleLockTime(0);
    if (kilit->tryLock(0))
        return kilit;
    // The lock is per computer: one another computer wrote (a runtime folder in a shared home)
    // cannot be checked and never stands for a copy running here.
    qint64 pid = 0;
    QString bilgisayar;
    QString uygulama;
    // The lock is removed only when its data could be read and names another computer. An unknown
    // host name leaves it in place, and the start is refused.
    if (kilit->error() == QLockFile::LockFailedError && kilit->getLockInfo(&pid, &bilgisayar, &uygulama) &&
        !bilgisayar.isEmpty() && bilgisayar != QSysInfo::machineHostName() && kilit->removeStaleLockFile() &&
        kilit->tryLock(0))
        return kilit;
    return nullptr;
}

int ProgramiBaslat(const QStringList& argumanlar)
{
    BolgeselAyarlariYap();
    // A context set up before the call is kept; the arguments decide the data root only when none
    // is set.
    if (oturum().gProgramYolu.trimmed().isEmpty())
        CalismaBaglamiKur(resolveDataRoot(argumanlar));

    auto acilis = std::make_unique<frmSplash>();
    FormuEkranaOrtala(acilis.get());
    acilis->show();
    // Lets the window paint itself, since the event loop does not run yet.
    QApplication::processEvents();

    // Checked after the formats, as the program always did.
    const std::unique_ptr<QLockFile> kilit = TekKopyaKilidi(oturum().gProgramYolu);
    acilis.reset();
    QApplication::processEvents();
    if (!kilit)
        return 0;
    // Before anything opens a database: a restore cut off last time is finished or undone.
    YarimKalanGeriYuklemeleriBildir(YarimKalanGeriYuklemeleriBitir(oturum().gProgramYolu));
    // The map is sorted, so jobs run in the order of their names, not of their registration.
    for (const auto& [ad, is] : acilisIsleri())
        is();

    ANA_FORM anaForm;
    if (!anaForm.Yukle()) {
        TumVeritabanlariniKapat();
        return 0;
    }
    const int kod = QApplication::exec();
    // The databases are closed while the lock is still held; it is released only when this
    // function returns.
    TumVeritabanlariniKapat();
    return kod;
}

}  // namespace nuvri
