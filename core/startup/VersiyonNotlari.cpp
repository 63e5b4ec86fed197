/*
 * Compares the notes built into the program byte for byte with the copy under the data root and
 * rewrites that copy only when they differ, so an unchanged file is not touched at a start.
 */
#include "core/startup/VersiyonNotlari.h"

#include "core/startup/OturumBilgisi.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace nuvri {

namespace {

const QString kDosyaAdi = QStringLiteral("Nuvri_YAPILANLAR.RTF");

}  // namespace

QByteArray YapilanlarMetni()
{
    // The ":/" prefix is a Qt resource path; an open that fails gives an empty text, which is
    // never written out below.
    QFile f(QStringLiteral(":/docs/Nuvri_YAPILANLAR.RTF"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString YapilanlarDosyasiHazirla()
{
    const QString yol = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, kDosyaAdi);
    const QByteArray metin = YapilanlarMetni();
    QFile mevcut(yol);
    if (mevcut.open(QIODevice::ReadOnly) && mevcut.readAll() == metin)
        return yol;
    mevcut.close();

    QDir().mkpath(QFileInfo(yol).absolutePath());
    // QSaveFile replaces the target only in commit(), so a write that breaks off leaves the older
    // copy whole.
    QSaveFile yeni(yol);
    if (!metin.isEmpty() && yeni.open(QIODevice::WriteOnly) && yeni.write(metin) == metin.size() && yeni.commit())
        return yol;
    ui::messageBox(QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(yol), yeni.errorString()),
                   ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    return QFileInfo::exists(yol) ? yol : QString();
}

}  // namespace nuvri
