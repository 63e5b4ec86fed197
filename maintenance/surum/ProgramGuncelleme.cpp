/*
 * Replaces the program file with the newest published version and starts it again.
 * ProgramiGuncelle leads the stages in a fixed order: find the version, ask, download, verify the
 * package, unpack, verify the program inside, replace, restart. Each stage needs the one before
 * it, and the first failure ends the run before the program file is touched or with the old file
 * still in place. Helpers hand their reason back through a text pointer, and ProgramiGuncelle
 * shows it.
 */
#include "maintenance/surum/ProgramGuncelleme.h"

#include "core/lib/ImzaliIndirme.h"
#include "core/lib/Shutdown.h"
#include "core/startup/MenuCalistir.h"
#include "maintenance/surum/SurumDenetimi.h"
#include "platform/archive/Archive.h"
#include "platform/archive/Signature.h"
#include "platform/net/Download.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

#include <ctime>
#include <vector>

#include <unistd.h>

namespace nuvri::surum {

namespace {

const QString kBaslik = QStringLiteral("Güncelleme");

void hata(const QString& metin, const QString& neden = {})
{
    ui::messageBox(neden.isEmpty() ? metin : metin + u'\n' + neden, ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
}

// Its result is always false, so a failing check can store its reason and leave in one statement.
// A null pointer means the caller wants no reason; an empty text overwrites an earlier one.
bool hatali(QString* hata, const QString& metin)
{
    if (hata)
        *hata = metin;
    return false;
}

// The bytes of an ELF header that say for which machine the file is: class, byte order
// (e_ident[4], [5]) and machine (e_machine, bytes 18 and 19). Empty when it is no ELF file.
QByteArray elfTuru(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bas = f.read(20);
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the \x escape.
    if (bas.size() < 20 || !bas.startsWith("\x7f" "ELF"))
        return {};
    // Four bytes in all: a 64-bit little-endian x86-64 program gives 02 01 3E 00.
    return bas.mid(4, 2) + bas.mid(18, 2);
}

// The program file's own signature, which the package carries beside it.
bool programImzasiGecerli(const QString& program, QString* neden)
{
    // Without a configured key the check fails; an update is never accepted unverified.
    const QString anahtar = UreticiAyari(IndirmeAnahtariAyari());
    if (anahtar.isEmpty())
        return hatali(neden, QStringLiteral("İndirmelerin imza anahtarı tanımlı değil (Nuvri.ini, [Uretici] bölümü, %1).")
                                 .arg(IndirmeAnahtariAyari()));
    QFile imza(program + QStringLiteral(".sig"));
    if (!imza.open(QIODevice::ReadOnly))
        return hatali(neden, QStringLiteral("Pakette programın imzası yok."));
    return archive::verifyFileSignature(program, imza.readAll(), anahtar.toLatin1(), neden);
}

}  // namespace

GuncellemeOrtami VarsayilanGuncellemeOrtami()
{
    GuncellemeOrtami o;
    o.programDosyasi = QCoreApplication::applicationFilePath();
    // Drops the program's name, which YeniSurumuBaslat puts in front again.
    o.argumanlar = QCoreApplication::arguments().mid(1);
    o.geciciKlasor = QDir::tempPath();
    o.yenidenBaslat = YeniSurumuBaslat;
    return o;
}

bool ExeBasligiVarMi(const QString& yol, const QString& ornek)
{
    const QByteArray tur = elfTuru(yol);
    // The empty test is needed because two files that are not ELF would both give an empty value
    // and compare as equal.
    return !tur.isEmpty() && tur == elfTuru(ornek);
}

bool GuncellemePaketiAc(const QString& arsiv, const QString& hedef, const QString& programAdi, const QString& ornek,
                        QString* neden)
{
    const archive::ExpandResult cikan = archive::expandFresh(arsiv, hedef);
    if (!cikan.ok)
        return hatali(neden, cikan.error);
    const QString program = QDir(hedef).filePath(programAdi);
    if (!QFileInfo(program).isFile()) {
        // The message is shown here and the reason handed back empty, so the caller's own message
        // follows without a second line.
        hata(QStringLiteral("Güncelleme paketi ") + programAdi + QStringLiteral(" içermiyor."));
        return hatali(neden, {});
    }
    if (!ExeBasligiVarMi(program, ornek)) {
        hata(QStringLiteral("Çıkan dosya exe değil veya bozuk görünüyor."));
        return hatali(neden, {});
    }
    return true;
}

bool ProgramDosyasiniDegistir(const QString& yeni, const QString& programDosyasi, QString* neden)
{
    QFile kaynak(yeni);
    if (!kaynak.open(QIODevice::ReadOnly))
        return hatali(neden, QStringLiteral("%1 okunamadı: %2").arg(yeni, kaynak.errorString()));
    // Only adds rights for the owner: 0644 becomes 0744, while 0755 stays as it is.
    const QFileDevice::Permissions izinler = QFileInfo(programDosyasi).permissions() | QFileDevice::ExeOwner |
                                             QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Written whole beside the program and renamed over it: the program file is either the
    // old one or the new one, never a part of it.
    QSaveFile hedef(programDosyasi);
    if (!hedef.open(QIODevice::WriteOnly))
        return hatali(neden, QStringLiteral("%1 yazılamadı: %2").arg(programDosyasi, hedef.errorString()));
    while (!kaynak.atEnd()) {
        const QByteArray parca = kaynak.read(1 << 20);
        // An empty piece before the end of the file means a read error; without this test the loop
        // would not end. A short write, as on a full disk, stops here too.
        if (parca.isEmpty() || hedef.write(parca) != parca.size()) {
            hedef.cancelWriting();
            return hatali(neden, QStringLiteral("%1 yazılamadı: %2").arg(programDosyasi, hedef.errorString()));
        }
    }
    // The permissions are set before the rename, so the program is never in place without its
    // execute bit.
    if (!hedef.setPermissions(izinler) || !hedef.commit())
        return hatali(neden, QStringLiteral("%1 yazılamadı: %2").arg(programDosyasi, hedef.errorString()));
    return true;
}

void YeniSurumuBaslat(const QString& program, const QStringList& argumanlar)
{
    // Everything the waiting process needs is made before it exists: after the fork it may
    // only wait and exec.
    std::vector<QByteArray> parcalar{QFile::encodeName(program)};
    for (const QString& a : argumanlar)
        parcalar.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    // These pointers lead into the buffers of parcalar, so that vector must not change or go away
    // before the exec.
    for (QByteArray& p : parcalar)
        argv.push_back(p.data());
    argv.push_back(nullptr);
    // Noted before the fork for the child to compare: when this program ends, the child gets
    // another parent and getppid() no longer returns this number.
    const pid_t ben = ::getpid();

    const pid_t bekleyen = ::fork();
    if (bekleyen == 0) {
        ::setsid();
        // The single-copy lock is free once this program has ended; a minute at most.
        const timespec adim{0, 100'000'000};
        // 600 steps of 0.1 seconds make the minute. When it runs out, the program is started all
        // the same.
        for (int i = 0; i < 600 && ::getppid() == ben; ++i)
            ::nanosleep(&adim, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // The program file has already been replaced at this point, so this program keeps running and
    // the user is asked to reopen it by hand.
    if (bekleyen < 0) {
        hata(QStringLiteral("Yeni sürüm başlatılamadı. Programı kapatıp yeniden açınız."));
        return;
    }
    ProgramiSonlandir(0);
}

bool ProgramiGuncelle(const GuncellemeOrtami& ortam)
{
    const SurumAyarlari ayarlar = SurumAyarlariniOku();
    BulunanSurum bulunan;
    if (!SonVersiyonBul(ayarlar, bulunan) || !VersiyonEskiMi(ortam.mevcutSurum, bulunan.surum))
        return false;
    if (ui::messageBox(QStringLiteral("Yeni sürüm bulundu: ") + bulunan.surum + QStringLiteral("\nMevcut sürüm: ") +
                           ortam.mevcutSurum +
                           QStringLiteral("\n\nProgramı güncellemek ve yeniden başlatmak ister misiniz?"),
                       ui::Buttons::YesNo, ui::Icon::Question, kBaslik) != ui::Answer::Yes)
        return false;

    // A folder of this user only, made afresh: nothing anyone left in the temporary folder
    // can take the package's place.
    QTemporaryDir klasor(QDir(ortam.geciciKlasor).filePath(QStringLiteral("nuvri-guncelleme-XXXXXX")));
    const QString indirilemedi = QStringLiteral("Güncelleme dosyası indirilemedi.");
    if (!klasor.isValid()) {
        hata(indirilemedi, klasor.errorString());
        return false;
    }
    // The package name replaces the last part of the page's address:
    // ".../yeniversiyon/yeniversiyon.html" with "Nuvri_5_4_21.rar" gives
    // ".../yeniversiyon/Nuvri_5_4_21.rar".
    const QString paketAdresi = QUrl(ayarlar.sayfaAdresi).resolved(QUrl(bulunan.dosyaAdi)).toString();
    // The name comes from a pattern of fixed text and digits, so it holds no path separator and
    // stays inside the folder.
    const QString paket = klasor.filePath(bulunan.dosyaAdi);
    net::HttpRequest istek;
    istek.url = paketAdresi;
    const net::DownloadResult indirme = net::download(istek, paket, false);
    QString neden;
    // The signature is checked only after a complete download and before anything is unpacked. The
    // message takes its reason from whichever of the two failed.
    if (!indirme.ok || !IndirilenDosyaDogrula(paket, paketAdresi, &neden)) {
        QFile::remove(paket);
        hata(indirilemedi, indirme.ok ? neden : indirme.error);
        return false;
    }

    // The package must hold a file with the name the installed program has now; a renamed
    // installation would not find its program in it.
    const QString programAdi = QFileInfo(ortam.programDosyasi).fileName();
    // A subfolder of its own, because the target is emptied before unpacking and the package lies
    // in the folder above.
    const QString cikan = klasor.filePath(QStringLiteral("extracted"));
    if (!GuncellemePaketiAc(paket, cikan, programAdi, ortam.programDosyasi, &neden)) {
        hata(QStringLiteral("Güncelleme paketi açılamadı."), neden);
        return false;
    }
    const QString yeniProgram = QDir(cikan).filePath(programAdi);
    if (!programImzasiGecerli(yeniProgram, &neden)) {
        hata(QStringLiteral("Güncelleme paketindeki programın imzası doğrulanamadı; program değiştirilmedi."), neden);
        return false;
    }
    if (!ProgramDosyasiniDegistir(yeniProgram, ortam.programDosyasi, &neden)) {
        hata(QStringLiteral("Program dosyası değiştirilemedi; program olduğu gibi kaldı."), neden);
        return false;
    }
    // Removed by hand, because yenidenBaslat may end the process and the destructor would then not
    // run.
    klasor.remove();
    ui::messageBox(QStringLiteral("Program şimdi kapatılacak ve yeni sürüm açılacak."), ui::Buttons::Ok,
                   ui::Icon::Information, kBaslik);
    // With no function set, the file is still replaced and the result is true, but nothing
    // restarts.
    if (ortam.yenidenBaslat)
        ortam.yenidenBaslat(ortam.programDosyasi, ortam.argumanlar);
    return true;
}

}  // namespace nuvri::surum
