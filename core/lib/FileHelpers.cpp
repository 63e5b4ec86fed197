/*
 * Wraps Qt's file, process and desktop calls so that callers get a plain result: a bool, a code or
 * a text, with the reason in an optional `hata` or in a warning box. Deleting goes through
 * dosyayiKaldir, for single files, wildcards and whole folders alike. Opening goes through
 * hedefAdresi, which turns typed text into a URL; DosyaAc acts on it, AcilamadiMesaji explains a
 * failure from the same text and the result code, and Gotoweb joins the two. Nothing is kept
 * between calls.
 */
#include "core/lib/FileHelpers.h"

#include "core/lib/TextHelpers.h"
#include "platform/db/FileMode.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace nuvri {

namespace {

// Read-only files must go too, as they did where deleting meant clearing the attributes first.
bool dosyayiKaldir(const QString& yol)
{
    QFile f(yol);
    // Setting permissions follows a link and would change the mode of the file it points to, while
    // remove takes away the link alone.
    if (!QFileInfo(yol).isSymLink())
        f.setPermissions(f.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return f.remove();
}

// Only "*" and "?" are wildcards here; brackets are ordinary characters of a file name.
QString adFiltresi(QString desen)
{
    // Taken literally, "*.*" would ask for a dot and miss a name such as "README".
    if (desen == QStringLiteral("*.*"))
        return QStringLiteral("*");
    // "[[]" is a set holding just the bracket, so "a[1]*.txt" becomes "a[[]1]*.txt" and matches
    // "a[1]x.txt".
    desen.replace(QLatin1Char('['), QStringLiteral("[[]"));
    return desen;
}

QUrl hedefAdresi(const QString& hedef)
{
    const QString t = hedef.trimmed();
    const QUrl url(t, QUrl::StrictMode);
    static const QStringList adresTurleri = {QStringLiteral("http"), QStringLiteral("https"),
                                             QStringLiteral("ftp"), QStringLiteral("mailto"),
                                             QStringLiteral("file")};
    // Plain file names have no scheme, and a text such as "C:/x" parses with the scheme "c"; the
    // list keeps both from being taken for addresses, and they end as local paths below.
    if (url.isValid() && adresTurleri.contains(url.scheme().toLower()))
        return url;
    if (t.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + t);
    // A relative name is resolved against the process's current folder.
    return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
}

QWidget* anaForm()
{
    const QWidgetList pencereler = QApplication::topLevelWidgets();
    for (QWidget* w : pencereler) {
        if (w->objectName() == QStringLiteral("ANA_FORM"))
            return w;
    }
    return nullptr;
}

}  // namespace

bool DosyaVarmi(const QString& yol, bool klasorDe)
{
    if (yol.isEmpty())
        return false;
    const QFileInfo fi(yol);
    if (klasorDe)
        return fi.exists();
    // Beyond being a regular file it must really open: one that exists but may not be read gives
    // false here, yet true with klasorDe.
    if (!fi.isFile())
        return false;
    QFile f(yol);
    return f.open(QIODevice::ReadOnly);
}

void DosyaSil(const QString& yol)
{
    if (yol.isEmpty())
        return;
    const QFileInfo fi(yol);
    const QString ad = fi.fileName();
    // Only the last part of the path is searched for wildcards; a "*" in the folder part is not
    // expanded.
    if (!ad.contains(QLatin1Char('*')) && !ad.contains(QLatin1Char('?'))) {
        if (!fi.isDir())
            dosyayiKaldir(yol);
        return;
    }
    QDir klasor = fi.dir();
    klasor.setNameFilters({adFiltresi(ad)});
    // Without QDir::Dirs a folder whose name matches is not listed, so it is never handed to the
    // deletion. Hidden adds the names that begin with a dot.
    klasor.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    const QStringList adlar = klasor.entryList();
    for (const QString& a : adlar)
        dosyayiKaldir(klasor.filePath(a));
}

QStringList VeriDosyalariListele(const QString& veriKlasoru)
{
    QDir veri(veriKlasoru);
    veri.setNameFilters({QStringLiteral("*.MDB")});
    QStringList adlar = veri.entryList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
    // Upper-case letters sort before lower-case ones: "B.MDB" comes before "a.MDB". The cut below
    // follows the sort, so the names dropped are the last in this order.
    std::sort(adlar.begin(), adlar.end());  // exact comparison of the characters
    if (adlar.size() > 255)
        adlar = adlar.mid(0, 255);
    return adlar;
}

QImage ResimYukle(const QString& yol, QString* hata)
{
    // An empty path means no picture rather than an error, so `hata` stays untouched.
    if (yol.isEmpty())
        return QImage();
    QImageReader okuyucu(yol);
    okuyucu.setDecideFormatFromContent(true);
    QImage resim = okuyucu.read();
    if (resim.isNull() && hata)
        *hata = okuyucu.errorString();
    return resim;
}

bool ResimJpgYaz(const QString& yol, const QImage& resim, QString* hata)
{
    if (resim.isNull()) {
        if (hata)
            *hata = QStringLiteral("Kaydedilecek resim yok.");
        return false;
    }
    // The result is not tested here: if the folder could not be made, the open below fails and
    // reports it.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QSaveFile dosya(yol);
    // The steps stop at the first failure. Until commit succeeds, an earlier file under this name
    // stays as it was, and the unfinished temporary one is discarded with `dosya`.
    if (!dosya.open(QIODevice::WriteOnly) || !resim.save(&dosya, "JPG", 92) || !dosya.commit()) {
        if (hata)
            *hata = QStringLiteral("Fotoğraf dosyası yazılamadı: ") + yol;
        return false;
    }
    return true;
}

bool DiskeYaz(const QString& yol)
{
    // Reading is the one mode in which a folder can be opened too, and fsync needs no more than
    // that.
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool tamam = ::fsync(fd) == 0;
    ::close(fd);
    return tamam;
}

bool DosyaKopyalaYerineKoy(const QString& kaynak, const QString& hedef, bool degistir, QString* hata)
{
    const auto basarisiz = [&](const QString& neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    if (!QFileInfo::exists(kaynak))
        return basarisiz(QStringLiteral("%1 bulunamadı").arg(QDir::toNativeSeparators(kaynak)));
    const QFileInfo hedefBilgisi(hedef);
    // Tested before mkpath, so a refused copy leaves no new folder behind.
    if (!degistir && hedefBilgisi.exists())
        return basarisiz(QStringLiteral("%1 zaten var").arg(QDir::toNativeSeparators(hedef)));
    QDir().mkpath(hedefBilgisi.absolutePath());
    // The copy has the mode and group of the file it replaces from its first byte (a new file's
    // where none stands), not the source's: a restored database of a folder a group of clerks
    // shares stays theirs to write and nobody else's to read.
    const QString neden = degistir ? db::copyFileOver(kaynak, hedef, hedef) : db::copyFile(kaynak, hedef, hedef);
    // Both copy functions answer with the reason of a failure; an empty text is success.
    if (!neden.isEmpty())
        return basarisiz(QStringLiteral("%1, %2 olarak kopyalanamadı: %3")
                             .arg(QDir::toNativeSeparators(kaynak), QDir::toNativeSeparators(hedef), neden));
    return true;
}

QString YedekDosyaAdi(const QDate& tarih)
{
    // The weekday number makes the name repeat after seven days. An invalid date has weekday 0 and
    // gives "Yedek0.Arj".
    return QStringLiteral("Yedek") + QString::number(tarih.dayOfWeek()) + QStringLiteral(".Arj");
}

QString GuvenliDosyaAdiParcasi(const QString& metin)
{
    QString sonuc;
    for (const QChar c : metin.trimmed()) {
        // Format characters, such as the direction mark U+200E, are invisible and would make two
        // different names look the same.
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            continue;
        sonuc += c;
    }
    // Done after the separators are gone, because dropping one can join two dots: "./." has become
    // ".." by now and ends empty. The result can therefore be empty for a text that was not.
    while (sonuc.contains(QStringLiteral("..")))
        sonuc.replace(QStringLiteral(".."), QString());
    return sonuc;
}

bool DosyaKlasorunIcinde(const QString& klasor, const QString& yol)
{
    const QString k = QDir::cleanPath(QFileInfo(klasor).absoluteFilePath());
    // A comparison of texts, with no look at the disk: links are not resolved and the file need
    // not exist. For the folder "/veri", "/veri/alt/../a.txt" is inside and "/veri/alt/a.txt" is
    // not.
    return QDir::cleanPath(QFileInfo(yol).absolutePath()) == k;
}

bool KlasorOlustur(const QString& klasor)
{
    if (klasor.trimmed().isEmpty())
        return false;
    return QDir().mkpath(klasor) && QFileInfo(klasor).isDir();
}

bool KlasorIcerigiSil(const QString& klasor)
{
    const QDir dir(klasor);
    // The empty path must stop here: QDir takes it for the current folder, whose content would be
    // deleted.
    if (klasor.isEmpty() || !dir.exists())
        return true;
    const QFileInfoList girdiler =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& g : girdiler) {
        // isDir is also true for a link to a folder; the second test sends such a link to
        // dosyayiKaldir instead of descending into its target.
        if (g.isDir() && !g.isSymLink()) {
            // The recursion comes first because rmdir removes only an empty folder.
            if (!KlasorIcerigiSil(g.filePath()) || !QDir().rmdir(g.filePath()))
                return false;
        } else if (!dosyayiKaldir(g.filePath())) {
            return false;
        }
    }
    return true;
}

QString YolParcasi(const QString& yol, int parca)
{
    // "//sunucu/ortak/a.mdb" gives "//SUNUCU/ORTAK/" for 1, "A.MDB" for 2 and "//SUNUCU/" for 3.
    // With the letter case changed, a piece is for comparing or showing; on a case-sensitive file
    // system it may not open the file.
    const QString y = TurkceBuyukHarf(yol).trimmed();
    const QChar ayrac = QLatin1Char('/');
    switch (parca) {
    case 1: {
        const qsizetype son = y.lastIndexOf(ayrac);
        return son < 0 ? y : y.left(son + 1);
    }
    case 2:
        // Without a "/" lastIndexOf gives -1, so the text is taken from 0, whole.
        return y.mid(y.lastIndexOf(ayrac) + 1);
    case 3: {
        if (!y.startsWith(QStringLiteral("//")))
            return QString();
        // The search starts behind the two leading slashes, which would otherwise be found
        // themselves.
        const qsizetype sonraki = y.indexOf(ayrac, 2);
        return sonraki < 0 ? y : y.left(sonraki + 1);
    }
    default:
        return QString();
    }
}

QString AcilamadiMesaji(const QString& hedef, long sonucKodu)
{
    // Resolved again as in DosyaAc, so the message shows the full path that was tried, not the
    // typed text.
    const QUrl url = hedefAdresi(hedef);
    if (!url.isLocalFile())
        return QStringLiteral("\"%1\" adresi açılamadı: bu adresi açacak bir program bulunamadı.").arg(hedef.trimmed());
    const QString yol = QDir::toNativeSeparators(url.toLocalFile());
    if (sonucKodu == 2)
        return QStringLiteral("\"%1\" dosyası bulunamadı.").arg(yol);
    return QStringLiteral("\"%1\" açılamadı: bu dosyayı açacak bir program bulunamadı.").arg(yol);
}

bool Gotoweb(const QString& hedef)
{
    const long sonuc = DosyaAc(hedef);
    if (sonuc > 32)
        return true;
    ui::messageBox(AcilamadiMesaji(hedef, sonuc), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    return false;
}

long DosyaAc(const QString& hedef)
{
    const QUrl url = hedefAdresi(hedef);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return 2;
    // The code tells that the desktop accepted the request, not that the program then managed to
    // open the target.
    return QDesktopServices::openUrl(url) ? 33 : 31;
}

namespace {

void baslatilamadi(const QString& program)
{
    ui::messageBox(QStringLiteral("\"%1\" programı başlatılamadı: bilgisayarda bulunamadı ya da çalıştırılamıyor.")
                       .arg(program),
                   ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

}  // namespace

bool ShellBekle(const QString& program, const QStringList& argumanlar)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, argumanlar);
    if (!p.waitForStarted()) {
        baslatilamadi(program);
        return false;
    }
    p.closeWriteChannel();  // nothing to type in: a program that reads its input ends
    // Short steps keep the window painting while the outside program runs.
    while (!p.waitForFinished(100)) {
        // waitForFinished also returns false for a process that has already ended, which can be
        // noticed while events are processed; without this test the loop would never stop.
        if (p.state() == QProcess::NotRunning)
            break;
        // The user can click meanwhile, so a caller must expect its own window's handlers to run
        // before this function returns.
        QCoreApplication::processEvents();
    }
    // Tells that the program was started and has ended; its exit code is not looked at.
    return true;
}

bool ProgramBaslat(const QString& program, const QStringList& argumanlar, const QString& klasor)
{
    // The started program outlives this one. With an empty folder it inherits the current one.
    if (QProcess::startDetached(program, argumanlar, klasor))
        return true;
    baslatilamadi(program);
    return false;
}

bool IlkBulunaniBaslat(const QList<MasaustuAraci>& araclar)
{
    for (const MasaustuAraci& a : araclar) {
        const QString yol = QStandardPaths::findExecutable(a.program);
        // The first tool found decides: if it fails to start, the later ones are not tried.
        if (!yol.isEmpty())
            return QProcess::startDetached(yol, a.argumanlar);
    }
    return false;
}

bool WordAc()
{
    // The same suite may be installed under either command name.
    return IlkBulunaniBaslat({{QStringLiteral("libreoffice"), {QStringLiteral("--writer")}},
                              {QStringLiteral("soffice"), {QStringLiteral("--writer")}}});
}

bool ExcelAc()
{
    return IlkBulunaniBaslat({{QStringLiteral("libreoffice"), {QStringLiteral("--calc")}},
                              {QStringLiteral("soffice"), {QStringLiteral("--calc")}}});
}

void FormuOrtala(QWidget* pencere)
{
    if (!pencere)
        return;
    QWidget* ana = anaForm();
    if (!ana || ana == pencere) {
        FormuEkranaOrtala(pencere);
        return;
    }
    const QRect a = ana->frameGeometry();
    const QRect p = pencere->frameGeometry();
    // Half the difference in size is the offset: over a main window at left 100 and 1000 wide, one
    // 400 wide goes to 100 + 300 = 400. A wider one gets a negative offset and sticks out on both
    // sides.
    pencere->move(a.left() + (a.width() - p.width()) / 2, a.top() + (a.height() - p.height()) / 2);
}

void FormuEkranaOrtala(QWidget* pencere)
{
    if (!pencere)
        return;
    QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    // The available area leaves out the desktop's panels, so the window is centred in what
    // remains.
    const QRect e = ekran->availableGeometry();
    const QRect p = pencere->frameGeometry();
    pencere->move(e.left() + (e.width() - p.width()) / 2, e.top() + (e.height() - p.height()) / 2);
}

}  // namespace nuvri
