#include "core/startup/KurulumDugmeleri.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/ImzaliIndirme.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/archive/Archive.h"
#include "platform/net/Download.h"
#include "platform/proc/Process.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <optional>

namespace nuvri {

namespace {

QHash<QString, std::function<void()>>& eylemler()
{
    static QHash<QString, std::function<void()>> e;
    return e;
}

void hata(const QString& metin, const QString& baslik = QStringLiteral("Hata"))
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Critical, baslik);
}

// The please-wait window, closed on every way out.
struct BeklemePenceresi {
    explicit BeklemePenceresi(const QString& metin)
    {
        ui::dialogs().showProgress(metin, 0);
        QCoreApplication::processEvents();
    }
    ~BeklemePenceresi() { ui::dialogs().hideProgress(); }
};

}  // namespace

bool KurulumPaketiniIndirKur(const KurulumPaketi& paket)
{
    if (paket.adres.isEmpty()) {
        hata(QStringLiteral("Kurulum dosyasının indirme adresi tanımlı değil (Nuvri.ini, [Uretici] bölümü, %1).")
                 .arg(paket.adresAyari));
        return false;
    }
    ui::messageBox(paket.ilkMesaj, ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("İndiriliyor"));
    std::optional<BeklemePenceresi> bekle(std::in_place, paket.beklemeMetni);

    // A folder of this run's own, made atomically and open to this user alone: nobody else who
    // can write into the temporary folder can have made it first or put a program into it.
    // It stays for the user to look into, as the expansion folder always did.
    QTemporaryDir ozel(QDir(QDir::tempPath()).filePath(paket.cikarmaKlasoru + QStringLiteral("-XXXXXX")));
    ozel.setAutoRemove(false);
    if (!ozel.isValid()) {
        bekle.reset();
        hata(QStringLiteral("Geçici klasör oluşturulamadı: ") + ozel.errorString());
        return false;
    }
    const QString arsiv = ozel.filePath(paket.arsivAdi);
    net::HttpRequest istek;
    istek.url = paket.adres;
    istek.localFiles = true;
    istek.followRedirects = true;
    const net::DownloadResult indirme = net::download(istek, arsiv);
    QString neden;
    if (!indirme.ok || !IndirilenDosyaDogrula(arsiv, paket.adres, &neden)) {
        // A file that did not pass is not kept: nothing in it may run later by mistake.
        ozel.remove();
        bekle.reset();
        hata(QStringLiteral("Dosya indirilemedi, lütfen tekrar deneyin.\n") + (indirme.ok ? neden : indirme.error));
        return false;
    }

    const QString klasor = ozel.filePath(paket.cikarmaKlasoru);
    const archive::ExpandResult cikan = archive::expand(arsiv, klasor);
    if (!cikan.ok) {
        bekle.reset();
        hata(QStringLiteral("ZIP dosyası açılamadı!\n") + cikan.error);
        return false;
    }

    const QString kurulum = DosyaYoluHarfDuyarsiz(klasor, paket.kurulumProgrami);
    if (!QFileInfo(kurulum).isFile()) {
        ui::messageBox(paket.eksikKurulumMesaji, ui::Buttons::Ok, ui::Icon::Critical);
        DosyaAc(klasor);
        return false;
    }
    QFile::setPermissions(kurulum, QFile::permissions(kurulum) | QFile::ExeOwner | QFile::ExeUser);
    proc::StartOptions secenek;
    secenek.workingFolder = klasor;
    secenek.hidden = false;
    const proc::RunResult calisma = proc::run(kurulum, {}, secenek, [] { QCoreApplication::processEvents(); });
    bekle.reset();
    QCoreApplication::processEvents();
    QFile::remove(arsiv);
    if (!calisma.started) {
        hata(calisma.error);
        return false;
    }
    ui::messageBox(paket.bitisMesaji, ui::Buttons::Ok, ui::Icon::Information);
    return true;
}

void KurulumDugmesiKaydet(const QString& dugmeAdi, std::function<void()> eylem)
{
    if (eylem)
        eylemler().insert(dugmeAdi, std::move(eylem));
    else
        eylemler().remove(dugmeAdi);
}

std::function<void()> KurulumDugmesiEylemi(const QString& dugmeAdi)
{
    return eylemler().value(dugmeAdi);
}

}  // namespace nuvri
